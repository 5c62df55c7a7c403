#pragma once

#include "Nodeseeker/INodetreeUseCaseService.h"

namespace Plugin {
namespace Nodeseeker {
namespace Internal {

// Reads the use-case files: a file of the same name in the installation's
// share folder comes first; one that cannot be read or parsed is reported
// and the built-in file of that name is read instead.
class CNodetreeUseCaseService : public INodetreeUseCaseService
{
    Q_OBJECT
public:
    explicit CNodetreeUseCaseService(QObject* parent = nullptr);

    bool initialize() override;
    QVariantMap getUseCaseMap() const override;
    QVariantMap getBasicUseCaseMap() const override;

    // The folders read, in order; tests point them elsewhere.
    void setFolders(const QString& installed, const QString& builtIn);
    // The user's language; empty means the stored language of the viewer.
    void setLanguage(const QString& code) { m_language = code; }

private:
    bool readFile(const QString& path, QString* why = nullptr);

    QVariantMap m_useCaseMap;
    QVariantMap m_basicUseCaseMap;
    QString m_installedFolder;
    QString m_builtInFolder;
    QString m_language;
};

} // namespace Internal
} // namespace Nodeseeker
} // namespace Plugin
