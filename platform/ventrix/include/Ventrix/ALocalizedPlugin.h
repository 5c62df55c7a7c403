#pragma once

#include "Ventrix/IPlugin.h"

class QTranslator;

namespace Core {
namespace Plugin {

// A plug-in with its own translations: setLanguage(code) installs the
// catalogue ":/translation/<Name>_<code>.qm" of the plug-in's resources (Name
// is the metadata name) and removes the one installed before. A language
// without a catalogue installs nothing and is no error.
class VENTRIX_EXPORT ALocalizedPlugin : public IPlugin
{
    Q_OBJECT
public:
    explicit ALocalizedPlugin(QObject* parent = nullptr);
    ~ALocalizedPlugin() override;

    void setLanguage(const QString& language) override;

    // The installed translator, or null when none is installed.
    QTranslator* translator() const;

private:
    QTranslator* m_translator = nullptr;
};

} // namespace Plugin
} // namespace Core
