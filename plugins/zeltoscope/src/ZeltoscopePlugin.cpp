#include "ZeltoscopePlugin.h"

#include "CentralFactories.h"
#include "LoggingWidget.h"
#include "MirroxCount.h"
#include "ZeltoscopeApp.h"

#include "Zeltoscope/Constants.h"

#include <Diarist/Logging.h>
#include <Hubrix/LanguageHelper.h>
#include <Widgetry/WheelGuard.h>
#include <Zelto/EmulationCount.h>

#include <QSettings>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Plugin {
namespace Zeltoscope {

using Plugin::Hubrix::LanguageHelper;

CZeltoscopePlugin::CZeltoscopePlugin()
{
    const QString language = LanguageHelper::loadLanguageId();
    for (const char* base : {"Widgetry", "Sidekick", "Hubrixparts"})
        LanguageHelper::loadLanguageFile(QStringLiteral("translation"), QLatin1String(base), language);
    QString mirrox;
    applyMirroxCount(&mirrox);
    m_environmentNotes << mirrox;
    for (const char* variable : {"ZELTO_GIGE_EMULATION", "ZELTO_USB_EMULATION"})
        m_environmentNotes << QString::fromUtf8(Zelto::EmulationCountFromEnvironment(variable).note.c_str());
    m_environmentNotes.removeAll(QString());
#ifdef __GLIBC__
    // Frame and display buffers are megabytes each and are made in many
    // threads. Left to itself the heap keeps such blocks, once freed, in
    // the arenas of those threads for good; from the mapping of their own
    // they go back to the system as soon as a camera closes.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

CZeltoscopePlugin::~CZeltoscopePlugin()
{
    m_initializer.clear();
    m_featureService.reset();
    m_windowService.reset();
}

bool CZeltoscopePlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    m_initializer = initializer;
    // Scrolling a feature tree or a settings pane with the wheel leaves the
    // values under the pointer alone; only the editor in use takes the wheel.
    new Widgetry::WheelGuard(this);
    m_loggingWidget = new CLoggingWidget(nullptr);
    m_loggingFactory =
        new CLoggingDockWidgetFactory(Core::CId(Constants::F_ZELTOSCOPE_LOGGING_WIDGET_FACTORY), m_loggingWidget, this);
    initializer->registerService(m_loggingWidget->loggingService());
    // Warnings: the user asked for a number the emulation does not use.
    for (const QString& note : qAsConst(m_environmentNotes))
        Core::Logging::log(Core::Logging::ELogLevel::Warning, note, QStringLiteral("Zeltoscope"));
    m_app = new CZeltoscopeApp(initializer, this);
    m_centralWidgetFactory = new CCentralWidgetFactory(Core::CId(Constants::F_ZELTOSCOPE_CENTRAL_WIDGET_FACTORY), this);
    m_statusBarFactory = new CCentralStatusBarFactory(Core::CId(Constants::F_ZELTOSCOPE_CENTRAL_STATUS_BAR_FACTORY),
                                                      m_app->statusBar(), this);
    return true;
}

bool CZeltoscopePlugin::postInitialize()
{
    m_windowService = m_initializer->getService<Plugin::Hubrix::IWindowService>();
    if (m_windowService)
        connect(m_windowService.data(), &Plugin::Hubrix::IWindowService::windowAboutToShow, this,
                &CZeltoscopePlugin::restoreWindowLayout);
    m_featureService = m_initializer->getService<Plugin::Hubrix::IFeatureInstantiationService>();
    if (m_featureService) {
        m_featureService->registerFactory(m_centralWidgetFactory);
        m_featureService->registerFactory(m_statusBarFactory);
        m_featureService->registerFactory(m_loggingFactory);
    }
    return m_app->postInitialize();
}

void CZeltoscopePlugin::restoreWindowLayout()
{
    if (!m_windowService)
        return;
    QSettings settings(this);
    const QString geometry = QLatin1String(Constants::C_WINDOWSTATE_GEOMETRY);
    const QString bars = QLatin1String(Constants::C_WINDOWSTATE_BARS);
    const QString panels = QLatin1String(Constants::C_WINDOWSTATE_PANELS);
    // A stored layout that cannot be used counts as none.
    if (!m_windowService->hasStoredLayout(&settings, geometry, bars, panels)
        || !m_windowService->restoreLayout(&settings, geometry, bars, panels)) {
        m_windowService->loadLayoutFile(QLatin1String(Constants::DEFAULT_LAYOUT_FILE));
        m_windowService->fitToScreen();
    }
}

bool CZeltoscopePlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    if (m_windowService) {
        QSettings settings(this);
        m_windowService->saveLayout(&settings, QLatin1String(Constants::C_WINDOWSTATE_GEOMETRY),
                                    QLatin1String(Constants::C_WINDOWSTATE_BARS),
                                    QLatin1String(Constants::C_WINDOWSTATE_PANELS));
    }
    // The camera command handler is a child of the application object and a
    // registered service: the registry lets go of it here, so that the
    // application object alone deletes it.
    if (m_app)
        m_app->releaseServices(initializer);
    return true;
}

} // namespace Zeltoscope
} // namespace Plugin
