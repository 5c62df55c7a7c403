#pragma once

#include "Support/ISupportService.h"

#include <Sidekick/HelpHelper.h>
#include <Ventrix/IPlugin.h>
#include <Ventrix/PluginIid.h>

#include <QPointer>
#include <QSharedPointer>

class QTextBrowser;

namespace Plugin {
namespace Support {

// Opens a topic as a software topic of the product documentation, through
// the documentation helper of libSidekick. The plug-in carries an offline
// help page of its own for every topic the viewer's tools ask for; the
// helper shows those in a help window unless the user chose the online
// documentation (offered only when an online address is configured).
class CSupportService
    : public ISupportService
    , public IOfflineHelp
{
    Q_OBJECT
public:
    using ISupportService::ISupportService;
    ~CSupportService() override;

    bool openHelpTopic(const QString& topic) override;

    bool hasTopic(const QString& softwareTopic) const override;
    bool openTopic(const QString& softwareTopic) override;

    // The help window's page view; null before the first page was shown.
    QTextBrowser* helpBrowser() const;

    // The resource of a topic's page; empty for a name that is no topic.
    static QString pageOf(const QString& softwareTopic);

private:
    QPointer<QWidget> m_window; // top-level, owned
    QTextBrowser* m_browser = nullptr;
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
