#pragma once

#include "Support/ISupportService.h"

#include <Ventrix/IPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

namespace Plugin {
namespace Support {

// Opens a topic as a software topic of the product documentation, through
// the documentation helper of libSidekick (online or offline, as chosen in
// the options).
class CSupportService : public ISupportService
{
    Q_OBJECT
public:
    using ISupportService::ISupportService;
    bool openHelpTopic(const QString& topic) override;
};

// The Support plug-in: registers the help service while it is initialized.
class CSupportPlugin : public Core::Plugin::IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZELTOSCOPE_PLUGIN_IID FILE "Support.json")
public:
    explicit CSupportPlugin(QObject* parent = nullptr);
    ~CSupportPlugin() override;

    bool initialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;
    bool postInitialize() override;
    bool unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer) override;

private:
    QSharedPointer<CSupportService> m_service;
};

} // namespace Support
} // namespace Plugin
