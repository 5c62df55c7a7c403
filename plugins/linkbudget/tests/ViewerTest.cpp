// The network tools in the running viewer: the action-command pane docked in
// the main window, the bandwidth manager opened with Ctrl+B and from the
// problem assistant's solution, and the problems the detectors report.
#include "gige/GigETestSupport.h"

#include "BandwidthDialog.h"
#include "LinkbudgetPlugin.h"

#include <DeviceRoster/Services.h>
#include <Faultguide/IFaultguideService.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Tunables/ITunables.h>
#include <Tunables/ZTCamera.h>
#include <ZsTest/ShownText.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <ZsTest/EventLoop.h>
#include <ZsTest/PluginHarness.h>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;
namespace FG = Plugin::Faultguide;
namespace HX = Plugin::Hubrix;
using namespace Plugin::Linkbudget;

namespace {
QString screenshot(QWidget* widget, const QString& name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZS_SCREENSHOTS"));
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

// Runs `inspect` on the bandwidth manager once it is up, then closes it.
void whenBandwidthManagerOpens(const std::function<void(BandwidthDialog*)>& inspect)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
        auto* dialog = qobject_cast<BandwidthDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        inspect(dialog);
        dialog->done(0);
    });
    poll->start(50);
}
} // namespace

class NetworkToolsViewer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QSettings().clear();
        QSettings().setValue(QStringLiteral("DoNotShowAgain/LinkbudgetGigePopup"), int(QMessageBox::Ok));
        qputenv("ZELTO_MIRROX", "1");
        qputenv("ZELTO_GIGE_EMULATION", "2");
        qputenv("ZELTO_USB_EMULATION", "1");
        qputenv("ZELTO_USB_EMULATION_PORTS", "0x0210");
        s_plugins = new CPluginHarness;
    }
    static void TearDownTestSuite()
    {
        delete s_plugins;
        s_plugins = nullptr;
    }
    template <class T>
    static QSharedPointer<T> service()
    {
        return s_plugins->service<T>();
    }
    static QMainWindow* window() { return service<HX::IWindowService>()->mainWindow(); }
    static QVector<DR::CameraInfoPtr> cameras(const char* tlType, int count)
    {
        QVector<DR::CameraInfoPtr> found;
        waitFor([&] {
            found.clear();
            for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& info : layer->getCameraInfoList())
                    if (info->getTLType() == QLatin1String(tlType))
                        found << info;
            return found.size() >= count;
        });
        return found;
    }
    static CPluginHarness* s_plugins;
};

CPluginHarness* NetworkToolsViewer::s_plugins = nullptr;

TEST_F(NetworkToolsViewer, ActionCommandPaneListsTheOpenedGigECameras)
{
    ASSERT_TRUE(waitFor([] { return window() && window()->isVisible(); }));
    const auto gige = cameras("GEV", 2);
    ASSERT_EQ(gige.size(), 2);
    for (const auto& camera : gige)
        ASSERT_TRUE(service<DR::ICameraControlService>()->open(camera, false));
    service<HX::IWindowService>()->showPanel(Core::CId("Signalcast.Widget"), true);
    QDockWidget* dock = service<HX::IWindowService>()->dockPanel(Core::CId("Signalcast.Widget"));
    ASSERT_TRUE(dock);
    auto* table = dock->findChild<QTableWidget*>(QStringLiteral("cameraTable"));
    ASSERT_TRUE(table);
    EXPECT_TRUE(waitFor([&] { return table->rowCount() == 2 && !table->cellWidget(0, 0); }));
    // The narrow camera column elides the names: the tool tip gives them
    // whole, and the column keeps their ends, the serial numbers that tell
    // cameras of one model apart (here at the width the pane has beside a
    // wide image).
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = table->item(row, 0)->text();
        EXPECT_EQ(shownText(table->item(row, 0)->toolTip()), name);
        const QString shown = table->fontMetrics().elidedText(name, table->textElideMode(), 120);
        EXPECT_NE(shown, name);
        EXPECT_TRUE(shown.endsWith(name.mid(name.lastIndexOf(QLatin1Char('(')))))
            << name.toStdString() << " shows " << shown.toStdString();
    }
    window()->resize(1280, 900);
    dock->raise();
    processFor(300);
    // In the pane as it opens beside the image, the check columns give way:
    // the table needs no scrolling and the names show their serial numbers.
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = table->item(row, 0)->text();
        const int room = table->visualItemRect(table->item(row, 0)).width() - 10; // the items' padding
        EXPECT_TRUE(table->fontMetrics()
                        .elidedText(name, table->textElideMode(), room)
                        .endsWith(name.mid(name.lastIndexOf(QLatin1Char('(')))))
            << name.toStdString() << " in " << room << " px";
    }
    EXPECT_FALSE(screenshot(window(), QStringLiteral("signalcast_pane_in_viewer")).isEmpty());
    EXPECT_FALSE(screenshot(dock, QStringLiteral("signalcast_pane")).isEmpty());
}

TEST_F(NetworkToolsViewer, CtrlBAndTheProblemSolutionOpenTheBandwidthManager)
{
    ASSERT_TRUE(waitFor([] { return window() && window()->isVisible(); }));
    auto* plugin = dynamic_cast<CLinkbudgetPlugin*>(s_plugins->plugin(QStringLiteral("Linkbudget")));
    ASSERT_TRUE(plugin);
    EXPECT_EQ(plugin->toolsAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    // The bandwidth manager is the solution of five problems.
    auto faultguide = service<FG::IFaultguideService>();
    ASSERT_TRUE(faultguide);
    for (const char* id : {"2000", "2010", "2020", "2030", "3001"})
        EXPECT_EQ(faultguide->getSolutions(FG::Problem(QString::fromLatin1(id))).size(), 1) << id;
    EXPECT_TRUE(faultguide->getSolutions(FG::Problem(QStringLiteral("3000"))).isEmpty());

    int treeCameras = 0;
    whenBandwidthManagerOpens(
        [&](BandwidthDialog* dialog) { treeCameras = int(dialog->form().treeBandwidth->countCameras()); });
    // The window framework activates its command contexts once the viewer
    // has a camera open.
    const auto gige = cameras("GEV", 1);
    ASSERT_TRUE(service<DR::ICameraControlService>()->open(gige.first(), false));
    // The Tools entry of the menu, with its shortcut Ctrl+B.
    QAction* entry = service<HX::IMenuService>()->command(Core::CId("Linkbudget.Start"))->action();
    ASSERT_TRUE(waitFor([&] { return entry->isEnabled(); })) << "the command's context is active";
    EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    entry->trigger();
    EXPECT_EQ(treeCameras, 3); // two GigE cameras and the USB3 camera

    bool opened = false;
    whenBandwidthManagerOpens([&](BandwidthDialog*) { opened = true; });
    const auto solution = faultguide->getSolutions(FG::Problem(QStringLiteral("3001"))).first();
    solution->executeSolution(FG::Problem(QStringLiteral("3001")), QString());
    EXPECT_TRUE(opened);
}

TEST_F(NetworkToolsViewer, ProblemsOfTheOpenedCamerasAreListed)
{
    // A GigE camera with a small packet size and a USB3 camera on a USB 2 port.
    const auto gige = cameras("GEV", 2);
    const auto usb = cameras("U3V", 1);
    ASSERT_EQ(usb.size(), 1);
    auto control = service<DR::ICameraControlService>();
    control->close(gige[0]);
    ASSERT_TRUE(waitFor([&] { return !service<DR::ICameraStatusService>()->isDeviceOpen(gige[0]); }));
    ASSERT_TRUE(control->open(gige[0], false));
    service<DR::IDeviceParameterService>()
        ->getTunables(gige[0])
        ->get(Tunables::ZTCamera::GevSCPSPacketSize)
        ->setValue(1000, true);
    service<DR::ICameraEnumerationService>()->forceUpdate();
    auto faultguide = service<FG::IFaultguideService>();
    ASSERT_TRUE(waitFor([&] {
        QStringList ids;
        for (const FG::Problem& p : faultguide->getReportedProblems())
            ids << p.getProperty<QString>("ID");
        return ids.contains("3001") && ids.contains("1001");
    }));

    // The list as a rich-text viewer shows it: title, device and severity,
    // and the description (device names escaped, descriptions as mark-up).
    QString html;
    const char* severities[] = {"Info", "Warning", "Error"};
    for (const FG::Problem& problem : faultguide->getReportedProblems())
        html +=
            QStringLiteral("<h3>%1</h3><p><i>%2 &mdash; %3</i></p><p>%4</p>")
                .arg(problem.getProperty<QString>("Title").toHtmlEscaped(),
                     problem.getProperty<QSharedPointer<DR::IBaseInfo>>("Source")->getFriendlyName().toHtmlEscaped(),
                     QString::fromLatin1(severities[problem.getProperty("Severity").value<FG::ESeverity>()]),
                     // The catalogue's texts break lines with "</br>", which
                     // rich text ignores.
                     problem.getProperty<QString>("Description")
                         .replace(QStringLiteral("</br>"), QStringLiteral("<br>")));
    QTextBrowser list;
    list.setHtml(html);
    list.resize(900, 520);
    list.show();
    processFor(100);
    EXPECT_FALSE(screenshot(&list, QStringLiteral("faultguide_problem_list")).isEmpty());
}
