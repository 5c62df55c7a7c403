#include "SupportPlugin.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The offline help pages are compiled into the plug-in.
static void initSupportResources() { Q_INIT_RESOURCE(support_help); }

namespace Plugin {
namespace Support {

CSupportService::~CSupportService()
{
    if (QCoreApplication::instance())
        delete m_window.data();
}

bool CSupportService::openHelpTopic(const QString& topic)
{
    if (topic.isEmpty())
        return false;
    return DocumentationHelper::CallSoftwareHelp(topic);
}

QString CSupportService::pageOf(const QString& softwareTopic)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!name.match(softwareTopic).hasMatch())
        return QString();
    return QStringLiteral(":/support/help/%1.html").arg(softwareTopic);
}

bool CSupportService::hasTopic(const QString& softwareTopic) const
{
    const QString page = pageOf(softwareTopic);
    return !page.isEmpty() && QFile::exists(page);
}

bool CSupportService::openTopic(const QString& softwareTopic)
{
    if (!hasTopic(softwareTopic))
        return false;
    if (!m_window) {
        m_window = new QWidget(nullptr, Qt::Window);
        m_window->setObjectName(QStringLiteral("SupportHelpWindow"));
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->resize(720, 640);
        auto* layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_browser = new QTextBrowser(m_window);
        m_browser->setObjectName(QStringLiteral("SupportHelpBrowser"));
        // Links between the pages stay in the window; a web address goes to
        // the browser.
        m_browser->setOpenExternalLinks(true);
        layout->addWidget(m_browser);
        connect(m_browser, &QTextBrowser::sourceChanged, m_window.data(),
                [this] { m_window->setWindowTitle(tr("Zeltoscope Help - %1").arg(m_browser->documentTitle())); });
    }
    m_browser->setSource(QUrl(QStringLiteral("qrc") + pageOf(softwareTopic)));
    // Help asked for from a modal dialog (F1 on an option page) belongs to
    // that dialog: a window of its own would be shut out of input by it and
    // may open behind it. Asked for without one, the window stands alone again.
    QWidget* const modal = QApplication::activeModalWidget();
    if (m_window->parentWidget() != modal)
        m_window->setParent(modal, Qt::Window);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

QTextBrowser* CSupportService::helpBrowser() const { return m_window ? m_browser : nullptr; }

CSupportPlugin::CSupportPlugin(QObject* parent) : IPlugin(parent) { initSupportResources(); }

CSupportPlugin::~CSupportPlugin() = default;

bool CSupportPlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (!initializer)
        return false;
    m_service = QSharedPointer<CSupportService>::create();
    initializer->registerService(m_service);
    DocumentationHelper::m_offlineHelp = m_service.data();
    return true;
}

bool CSupportPlugin::postInitialize() { return true; }

bool CSupportPlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (DocumentationHelper::m_offlineHelp == m_service.data())
        DocumentationHelper::m_offlineHelp = nullptr;
    if (initializer && m_service)
        initializer->deRegisterService(m_service);
    m_service.reset();
    return true;
}

} // namespace Support
} // namespace Plugin
