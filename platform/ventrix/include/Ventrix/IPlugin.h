#pragma once

#include "Ventrix/IPluginInitializer.h"
#include "Ventrix/PluginIid.h"

#include <QPointer>
#include <QString>

namespace Core {
namespace Plugin {
namespace Internal {
class PluginServicePrivate;
}

// The base of every plug-in's root object. The manager drives the life cycle,
// always on the GUI thread and in dependency order:
//   initialize        every enabled plug-in, dependencies first: create and
//                     register services and features;
//   postInitialize    every initialized plug-in, dependencies first: all
//                     services are registered now, fetch what you need;
//   aboutToUninitialize, then unInitialize
//                     in reverse order when the application quits.
// A plug-in whose initialize or postInitialize returns false is marked in
// error; setErrorString() says why.
class VENTRIX_EXPORT IPlugin : public QObject
{
    Q_OBJECT
public:
    explicit IPlugin(QObject* parent = nullptr);
    ~IPlugin() override;

    virtual bool initialize(QPointer<IPluginInitializer> initializer) = 0;
    virtual bool postInitialize() = 0;
    virtual bool unInitialize(QPointer<IPluginInitializer> initializer) = 0;
    // Called on every initialized plug-in, in reverse order, before the first
    // unInitialize. The default does nothing and answers false.
    virtual bool aboutToUninitialize();
    // The user's language code ("en", "zh", ...); the manager calls it once
    // before initialize. The base ignores it; see ALocalizedPlugin.
    virtual void setLanguage(const QString& language);

    // The name from the plug-in's metadata ("Name"), set by the manager
    // before setLanguage and initialize.
    QString pluginName() const;
    // Why initialize or postInitialize failed, if the plug-in said so.
    QString errorString() const;

protected:
    void setErrorString(const QString& errorString);

private:
    friend class Internal::PluginServicePrivate;
    QString m_pluginName;
    QString m_errorString;
};

} // namespace Plugin
} // namespace Core
