// The bandwidth manager with the roster, two emulated GigE cameras and an
// emulated USB3 camera.
#include "gige/GigETestSupport.h"

#include "BandwidthDialog.h"
#include "BandwidthLimitEditors.h"
#include "CameraConfiguration.h"

#include <DeviceRoster/Services.h>
#include <Tunables/ITunables.h>
#include <Utils/Exceptions.h>
#include <Zelto/GigE.h>
#include <Zelto/GrabResult.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <Widgetry/NodetreeWidget.h>

#include <ZsTest/EventLoop.h>
#include <ZsTest/LogCollector.h>
#include <ZsTest/PluginHarness.h>
#include <ZsTest/WallClock.h>

#include <gtest/gtest.h>

#include <atomic>

#include <unistd.h>

namespace DR = Plugin::DeviceRoster;
using namespace Plugin::Linkbudget;

namespace {
void screenshot(QWidget* widget, const QString& name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZS_SCREENSHOTS"));
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

class BandwidthManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        // The GigE question is answered "OK" once and for all.
        QSettings().setValue(QStringLiteral("DoNotShowAgain/LinkbudgetGigePopup"), int(QMessageBox::Ok));
        qputenv("ZELTO_MIRROX", "0");
        qputenv("ZELTO_GIGE_EMULATION", "2");
        qputenv("ZELTO_USB_EMULATION", "1");
        m_plugins = std::make_unique<CPluginHarness>();
        ASSERT_TRUE(waitFor([&] {
            int gige = 0, usb = 0;
            for (const auto& layer : m_plugins->service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& info : layer->getCameraInfoList()) {
                    gige += info->getTLType() == "GEV";
                    usb += info->getTLType() == "U3V";
                }
            return gige == 2 && usb == 1;
        }));
    }
    void TearDown() override { m_plugins.reset(); }
    // Whether every emulated GigE camera can be opened (and is closed
    // again). A camera lost in the middle of a call comes back with its
    // control still held by the lost session until its heartbeat runs out.
    bool gigeCamerasAreFree()
    {
        auto control = m_plugins->service<DR::ICameraControlService>();
        int free = 0;
        for (const auto& layer : m_plugins->service<DR::ICameraEnumerationService>()->enumerate())
            for (const auto& info : layer->getCameraInfoList())
                if (info->getTLType() == "GEV") {
                    if (!control->open(info, false))
                        return false;
                    control->close(info);
                    ++free;
                }
        return free == 2;
    }
    qint64 value(const DR::CameraInfoPtr& camera, const char* name)
    {
        return m_plugins->service<DR::IDeviceParameterService>()
            ->getTunables(camera)
            ->get(Tunables::IntegerParameterName(QString::fromLatin1(name)))
            ->getValue();
    }
    // The transport-layer settings Optimize may change, as the camera has
    // them, with the names its text gives them.
    QMap<QString, qint64> optimizedSettings(const DR::CameraInfoPtr& camera)
    {
        return {{QStringLiteral("Packet Size"), value(camera, "GevSCPSPacketSize")},
                {QStringLiteral("Inter-Packet Delay"), value(camera, "GevSCPD")},
                {QStringLiteral("Frame Transmission Delay"), value(camera, "GevSCFTD")},
                {QStringLiteral("Device Link Throughput Limit"), value(camera, "DeviceLinkThroughputLimit")}};
    }
    // The settings Optimize's text names as optimized are exactly those
    // whose values differ; "No changes" only when none does.
    static void expectTextNamesTheChanges(const QString& text, const QList<QMap<QString, qint64>>& before,
                                          const QList<QMap<QString, qint64>>& after)
    {
        const QString first = text.section(QStringLiteral("<br>"), 0, 0);
        bool any = false;
        for (const QString& name : before.value(0).keys()) {
            bool changed = false;
            for (int i = 0; i < before.size(); ++i)
                changed |= before[i].value(name) != after.value(i).value(name);
            any |= changed;
            EXPECT_EQ(first.contains(QStringLiteral("<b>%1</b>").arg(name)), changed)
                << name.toStdString() << ": " << text.toStdString();
        }
        EXPECT_EQ(first.contains(QStringLiteral("No changes have been made.")), !any) << text.toStdString();
    }
    std::unique_ptr<CPluginHarness> m_plugins;
};

TEST_F(BandwidthManager, AnalysisMeasuresEveryCameraAndOptimizeSharesTheAdapter)
{
    BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
    BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
    const FlatTree* flat = tree->flatTree();

    // GigE layer > adapter > two cameras; USB3 layer > one camera.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* gigeLayer = nullptr;
    QTreeWidgetItem* usbLayer = nullptr;
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        (row->childCount() && row->child(0)->childCount() ? gigeLayer : usbLayer) = row;
    }
    ASSERT_TRUE(gigeLayer && usbLayer);
    ASSERT_EQ(gigeLayer->childCount(), 1);
    QTreeWidgetItem* adapter = gigeLayer->child(0);
    EXPECT_EQ(adapter->text(0), "lo");
    EXPECT_EQ(adapter->childCount(), 2);
    EXPECT_EQ(usbLayer->childCount(), 1);
    EXPECT_EQ(tree->countCameras(), 3u);
    EXPECT_FALSE(dialog.form().btnStart->isEnabled());

    // The user checks every camera.
    for (const FlatTreeItem& item : flat->items) {
        if (item.isCamera)
            item.pTreeItem->setCheckState(0, Qt::Checked);
    }
    EXPECT_EQ(tree->countEnabledCameras(), 3u);
    // Tall enough for the longest hint text (the user can resize the dialog).
    dialog.resize(1150, 820);
    dialog.show();
    ASSERT_TRUE(waitFor([&] { return dialog.form().btnStart->isEnabled(); }));
    // Every camera's name shows whole beside its check box, bold as the
    // checked ones are: the names that do not.
    const auto cutNames = [&] {
        QStringList cut;
        for (const FlatTreeItem& item : flat->items) {
            if (!item.isCamera)
                continue;
            int indent = tree->rootIsDecorated() ? tree->indentation() : 0;
            for (QTreeWidgetItem* parent = item.pTreeItem->parent(); parent; parent = parent->parent())
                indent += tree->indentation();
            const int needed = QFontMetrics(item.pTreeItem->font(0)).horizontalAdvance(item.pTreeItem->text(0))
                + tree->style()->pixelMetric(QStyle::PM_IndicatorWidth);
            if (tree->columnWidth(0) - indent < needed)
                cut << QStringLiteral("%1 (%2 < %3)")
                           .arg(item.pTreeItem->text(0))
                           .arg(tree->columnWidth(0) - indent)
                           .arg(needed);
        }
        return cut;
    };
    EXPECT_TRUE(waitFor([&] { return cutNames().isEmpty(); })) << cutNames().join(", ").toStdString();
    dialog.form().btnStart->click();
    EXPECT_TRUE(dialog.isRunning());

    // Received frames and payload come within 10 percent of what each camera sends.
    auto within = [](double measured, double expected) {
        return expected > 0 && measured > 0.9 * expected && measured < 1.1 * expected;
    };
    EXPECT_TRUE(waitFor(
        [&] {
            for (const FlatTreeItem& item : flat->items)
                if (item.isCamera
                    && (!within(item.fpsReceived, item.fpsSent)
                        || !within(double(item.payloadBytesPerSecond), double(item.bandwidthBytesPerSecond))))
                    return false;
            return true;
        },
        30000));
    screenshot(&dialog, QStringLiteral("linkbudget_analysis"));
    EXPECT_TRUE(dialog.form().labelHintText->text().contains("Analyzing bandwidth."));
    dialog.form().btnStop->click();
    EXPECT_FALSE(dialog.isRunning());

    // Optimize: the adapter's 112.5 MB/s go to two cameras (56 MB/s each),
    // the second camera sends one packet later.
    tree->OptimizeAllGigE();
    EXPECT_TRUE(dialog.form().labelHintText2->isVisible());
    std::vector<const FlatTreeItem*> gigeCameras;
    for (const FlatTreeItem& item : flat->items)
        if (item.isCamera && item.isGigE)
            gigeCameras.push_back(&item);
    ASSERT_EQ(gigeCameras.size(), 2u);
    for (size_t position = 0; position < 2; ++position) {
        const DR::CameraInfoPtr camera = gigeCameras[position]->cameraInfo;
        const qint64 packetSize = value(camera, "GevSCPSPacketSize");
        EXPECT_GE(packetSize, 1500);
        EXPECT_EQ(value(camera, "GevSCFTD"), (packetSize + 18) * qint64(position));
        EXPECT_EQ(value(camera, "DeviceLinkThroughputLimit"), 56000000);
        EXPECT_EQ(qobject_cast<DeviceLinkThroughputLimitEditor*>(gigeCameras[position]->pEditor)->value(), 56000000);
    }
    screenshot(&dialog, QStringLiteral("linkbudget_optimized"));
    dialog.done(0);
}

// Optimize while the analysis grabs: the probe would take the cameras'
// stream channels, so the packet sizes stay and the text says why; the
// frame transmission delays and the shares are set, the text names exactly
// what the cameras' registers show changed, and the images keep coming.
TEST_F(BandwidthManager, OptimizeDuringAnAnalysisKeepsTheImagesComingAndSaysWhatItChanged)
{
    BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
    BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
    const FlatTree* flat = tree->flatTree();
    std::vector<size_t> gige;
    for (size_t index = 0; index < flat->items.size(); ++index)
        if (flat->items[index].isCamera && flat->items[index].isGigE) {
            flat->items[index].pTreeItem->setCheckState(0, Qt::Checked);
            gige.push_back(index);
        }
    ASSERT_EQ(gige.size(), 2u);
    dialog.resize(1150, 820);
    dialog.show();
    dialog.form().btnStart->click();
    const auto imagesAbove = [&](const std::vector<quint64>& floor) {
        for (size_t i = 0; i < gige.size(); ++i)
            if (flat->items[gige[i]].imageCount <= floor[i])
                return false;
        return true;
    };
    ASSERT_TRUE(waitFor([&] { return imagesAbove({2, 2}); }, 30000));

    QList<QMap<QString, qint64>> before, after;
    for (size_t index : gige)
        before << optimizedSettings(flat->items[index].cameraInfo);
    tree->OptimizeAllGigE();
    for (size_t index : gige)
        after << optimizedSettings(flat->items[index].cameraInfo);
    const QString text = dialog.form().labelHintText2->text();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(after[i].value("Packet Size"), before[i].value("Packet Size"));
        EXPECT_EQ(after[i].value("Device Link Throughput Limit"), 56000000);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("has not been checked because the camera is grabbing images")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("largest value"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("checked and are ok"))) << text.toStdString();
    expectTextNamesTheChanges(text, before, after);

    // The analysis goes on: every camera's count grows, without errors.
    std::vector<quint64> counts;
    for (size_t index : gige)
        counts.push_back(flat->items[index].imageCount + 5);
    EXPECT_TRUE(waitFor([&] { return imagesAbove(counts); }, 30000));
    for (size_t index : gige)
        EXPECT_EQ(flat->items[index].errorCount, 0u);
    EXPECT_TRUE(dialog.isRunning());
    screenshot(&dialog, QStringLiteral("linkbudget_optimized_during_analysis"));

    // Stopped, Optimize probes the packet sizes, and its text again names
    // what changed (the second time around nothing but the probe's result).
    dialog.form().btnStop->click();
    for (int round = 0; round < 2; ++round) {
        before = after;
        after.clear();
        tree->OptimizeAllGigE();
        for (size_t index : gige)
            after << optimizedSettings(flat->items[index].cameraInfo);
        const QString stopped = dialog.form().labelHintText2->text();
        EXPECT_FALSE(stopped.contains(QStringLiteral("grabbing"))) << stopped.toStdString();
        expectTextNamesTheChanges(stopped, before, after);
    }
    dialog.done(0);
}

// A camera unplugged during an analysis (held by the manager alone, so
// nobody else notices): the manager says so above its hint and in the
// message log, once, and the other camera's analysis goes on, with no frame
// lost while the first one's loss is found out (nothing holds the GUI
// thread for the silent camera, nor the other camera's buffers while the
// GUI thread is busy). The analysis leaves the cameras' heartbeat time-out
// as it was: a loss is found out as fast as in the viewer.
TEST_F(BandwidthManager, ACameraUnpluggedDuringAnAnalysisIsToldInTheManager)
{
    CLogCollector log;
    const QString unplugged = QDir::temp().filePath(QStringLiteral("linkbudget-unplugged-%1").arg(getpid()));
    QDir(unplugged).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(unplugged));
    auto control = m_plugins->service<DR::ICameraControlService>();
    QMap<QString, qint64> heartbeats;
    QMap<QString, DR::CameraInfoPtr> gige;
    for (const auto& layer : m_plugins->service<DR::ICameraEnumerationService>()->enumerate())
        for (const auto& info : layer->getCameraInfoList())
            if (info->getTLType() == "GEV") {
                ASSERT_TRUE(control->open(info, false));
                gige[info->getSerialNumber()] = info;
                heartbeats[info->getSerialNumber()] = value(info, "GevHeartbeatTimeout");
                control->close(info);
            }
    ASSERT_EQ(heartbeats.size(), 2);
    {
        BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
        BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
        const FlatTree* flat = tree->flatTree();
        for (const FlatTreeItem& item : flat->items)
            if (item.isCamera && item.isGigE)
                item.pTreeItem->setCheckState(0, Qt::Checked);
        dialog.resize(1150, 820);
        dialog.show();
        dialog.form().btnStart->click();
        const auto images = [&](const char* serial) -> qint64 {
            for (const FlatTreeItem& item : flat->items)
                if (item.isCamera && item.cameraInfo->getFriendlyName().contains(QLatin1String(serial)))
                    return qint64(item.imageCount);
            return -1;
        };
        ASSERT_TRUE(waitFor([&] { return images("GE0000") > 2 && images("GE0001") > 2; }, 30000));
        for (const QString& serial : heartbeats.keys())
            EXPECT_EQ(value(gige[serial], "GevHeartbeatTimeout"), heartbeats[serial]) << serial.toStdString();
        const auto errors = [&](const char* serial) -> qint64 {
            for (const FlatTreeItem& item : flat->items)
                if (item.isCamera && item.cameraInfo->getFriendlyName().contains(QLatin1String(serial)))
                    return qint64(item.errorCount);
            return -1;
        };
        const auto underruns = [&] { return value(gige["GE0001"], "@StreamGrabber0/Statistic_Buffer_Underrun_Count"); };
        const qint64 errorsBefore = errors("GE0001"), underrunsBefore = underruns();

        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_UNPLUGGED", qPrintable(unplugged));
        QFile(QDir(unplugged).filePath(QStringLiteral("GE0000"))).open(QIODevice::WriteOnly);
        const QString told = QStringLiteral("Connection lost \"Emulated GigE Camera (GE0000)\"");
        EXPECT_TRUE(waitFor([&] { return dialog.form().labelHintText2->text().contains(told); }, 60000))
            << dialog.form().labelHintText2->text().toStdString();
        EXPECT_TRUE(dialog.form().labelHintText2->isVisible());
        EXPECT_EQ(images("GE0000"), -1);
        EXPECT_EQ(log.matching(QStringLiteral("Connection lost \"Emulated GigE Camera (GE0000)\"")).size(), 1)
            << log.matching(QStringLiteral("Connection lost")).join(QLatin1Char('\n')).toStdString();
        // Told until the user acts; the other camera goes on meanwhile.
        const qint64 other = images("GE0001");
        EXPECT_TRUE(waitFor([&] { return images("GE0001") > other + 5; }, 30000));
        EXPECT_TRUE(dialog.form().labelHintText2->text().contains(told));
        EXPECT_EQ(errors("GE0001"), errorsBefore);
        EXPECT_EQ(underruns(), underrunsBefore);
        screenshot(&dialog, QStringLiteral("linkbudget_connection_lost"));
        dialog.form().btnStop->click();
        EXPECT_FALSE(dialog.form().labelHintText2->isVisible());
        QFile::remove(QDir(unplugged).filePath(QStringLiteral("GE0000")));
        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_UNPLUGGED", nullptr);
        dialog.done(0);
    }
    QDir(unplugged).removeRecursively();
    EXPECT_TRUE(waitFor([&] { return gigeCamerasAreFree(); }, 60000));
    // As the analysis found it.
    ASSERT_TRUE(control->open(gige["GE0001"], false));
    EXPECT_EQ(value(gige["GE0001"], "GevHeartbeatTimeout"), heartbeats["GE0001"]);
    control->close(gige["GE0001"]);
}

// ProbePacketSize run on a grabbing camera, as the feature tree runs it:
// refused with the reason, and the images keep coming.
TEST_F(BandwidthManager, ProbePacketSizeOnAGrabbingCameraIsRefusedWithTheReasonAndTheImagesGoOn)
{
    DR::CameraInfoPtr info;
    for (const auto& layer : m_plugins->service<DR::ICameraEnumerationService>()->enumerate())
        for (const auto& candidate : layer->getCameraInfoList())
            if (!info && candidate->getTLType() == "GEV")
                info = candidate;
    ASSERT_TRUE(info);
    auto control = m_plugins->service<DR::ICameraControlService>();
    const QSharedPointer<DR::ICamera> camera = control->openCameraExclusive(info);
    ASSERT_TRUE(camera);
    std::atomic<int> grabbed{0};
    QObject::connect(
        camera.data(), &DR::ICamera::cameraImageGrabbed, camera.data(),
        [&](const Zelto::CGrabResultPtr& result) { grabbed += result->GrabSucceeded() ? 1 : 0; }, Qt::DirectConnection);
    camera->startGrabbing();
    ASSERT_TRUE(waitFor([&] { return grabbed > 2; }));
    auto tunables = m_plugins->service<DR::IDeviceParameterService>()->getTunables(info);
    QString why;
    try {
        tunables->get(Tunables::CommandParameterName(QStringLiteral("@StreamGrabber0/ProbePacketSize")))->execute(true);
    } catch (const Core::Exception::BaseException& e) {
        why = e.message();
    }
    EXPECT_TRUE(why.contains(QStringLiteral("cannot be probed while the camera grabs"))) << why.toStdString();
    const int after = grabbed;
    EXPECT_TRUE(waitFor([&] { return grabbed > after + 5; }));
    EXPECT_TRUE(camera->isGrabbing());
    camera->stopGrabbing();
    QObject::disconnect(camera.data(), &DR::ICamera::cameraImageGrabbed, camera.data(), nullptr);
    control->unlock(camera);
    control->close(info);
}

// The "..." button of a camera row: as wide as its column, it opens the
// camera's features without the favourites view, and when the dialog closes
// the row's editor commits and the manager refreshes its hint. After a
// refresh of the rows it is there again.
TEST_F(BandwidthManager, TheConfigureButtonOpensTheFeaturesAndCommitsWhenClosed)
{
    BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
    BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
    QTreeWidgetItem* row = nullptr;
    for (const FlatTreeItem& item : tree->flatTree()->items)
        if (item.isCamera && !row) {
            item.pTreeItem->setCheckState(0, Qt::Checked);
            row = item.pTreeItem;
        }
    ASSERT_TRUE(row);
    dialog.resize(1150, 820);
    dialog.show();
    auto* button = qobject_cast<CameraConfigurationEditor*>(tree->itemWidget(row, 2));
    ASSERT_TRUE(button);
    EXPECT_TRUE(waitFor([&] { return button->width() == tree->columnWidth(2); }))
        << button->width() << " in a column of " << tree->columnWidth(2);
    EXPECT_EQ(button->minimumWidth(), button->maximumWidth()) << "a fixed width";

    QSignalSpy closed(button, &CameraConfigurationEditor::configureDialogClosed);
    QSignalSpy committed(tree->itemDelegateForColumn(2), &QAbstractItemDelegate::commitData);
    bool favouritesOff = false;
    QTimer::singleShot(300, [&] {
        auto* features = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!features)
            return;
        if (auto* nodes = features->findChild<NodetreeWidget*>())
            favouritesOff = !nodes->getViewAllFavorites();
        features->close();
    });
    button->click();
    EXPECT_TRUE(favouritesOff);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.at(0).at(0).value<QWidget*>(), button);

    // A refresh (an enumeration change, a camera lost) makes the rows anew
    // before the view has laid them out: the button comes back as wide as
    // its column, not as wide as a row not placed yet.
    tree->refreshTree();
    QTreeWidgetItem* rebuilt = nullptr;
    for (const FlatTreeItem& item : tree->flatTree()->items)
        if (item.isCamera && item.pCamera && !rebuilt)
            rebuilt = item.pTreeItem;
    ASSERT_TRUE(rebuilt);
    auto* again = qobject_cast<CameraConfigurationEditor*>(tree->itemWidget(rebuilt, 2));
    ASSERT_TRUE(again);
    EXPECT_TRUE(waitFor([&] { return again->width() > 0 && again->width() == tree->columnWidth(2); }))
        << again->width() << " in a column of " << tree->columnWidth(2);
}

// Each GigE camera is lost as Optimize reaches its frame transmission delay
// (the emulated camera falls silent at the first access of that register):
// the parameter layer throws, the camera's optimization ends with one line in
// the message log and the dialog goes on.
TEST_F(BandwidthManager, ACameraLostDuringOptimizeEndsItsOptimizationWithOneMessage)
{
    CLogCollector log;
    {
        BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
        BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
        QStringList gigeCameras;
        for (const FlatTreeItem& item : tree->flatTree()->items)
            if (item.isCamera) {
                item.pTreeItem->setCheckState(0, Qt::Checked);
                if (item.isGigE)
                    gigeCameras << item.cameraInfo->getFullName();
            }
        ASSERT_EQ(gigeCameras.size(), 2);
        dialog.show();
        processFor(100);

        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AT", "0x102C"); // GevSCFTD
        tree->OptimizeAllGigE();
        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AT", nullptr);

        const auto failed = [&] { return log.matching(QStringLiteral("The optimization failed")); };
        EXPECT_TRUE(waitFor([&] { return failed().size() >= 2; })) << failed().join(QLatin1Char('\n')).toStdString();
        const QStringList lines = failed();
        EXPECT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
        for (const QString& camera : gigeCameras)
            EXPECT_EQ(lines.filter(camera).size(), 1) << camera.toStdString();
        EXPECT_TRUE(dialog.isVisible());
        dialog.done(0);
    }
    // The cameras answer again once the variable is cleared and their lost
    // sessions have gone with the dialog; the next test finds them free.
    EXPECT_TRUE(waitFor([&] { return gigeCamerasAreFree(); }, 60000));
}

// The tree is refreshed (as on an enumeration change, a lost camera or a
// reset) while a camera's configuration dialog runs: the row's button goes
// with its dialog, and the process goes on.
TEST_F(BandwidthManager, ARefreshWhileACamerasConfigurationDialogIsOpenClosesIt)
{
    BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
    BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
    for (const FlatTreeItem& item : tree->flatTree()->items)
        if (item.isCamera)
            item.pTreeItem->setCheckState(0, Qt::Checked);
    dialog.show();
    processFor(100);
    const auto openDialogs = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<BandwidthCameraConfigureDialog*>(widget) && widget->isVisible();
        return count;
    };
    const QList<CameraConfigurationEditor*> editors = tree->findChildren<CameraConfigurationEditor*>();
    ASSERT_FALSE(editors.isEmpty());
    QPointer<CameraConfigurationEditor> editor(editors.first());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        // Inside the configuration dialog's own event loop.
        waitFor([&] { return openDialogs() == 1; }, 10000);
        shown = openDialogs() == 1;
        tree->refreshTree();
        // Should the dialog survive the refresh, the test fails and ends.
        QTimer::singleShot(5000, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* left = qobject_cast<BandwidthCameraConfigureDialog*>(widget))
                    left->reject();
        });
    });
    editor->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(waitFor([&] { return openDialogs() == 0; })) << openDialogs() << " configuration dialogs open";
    EXPECT_FALSE(tree->findChildren<CameraConfigurationEditor*>().isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    dialog.done(0);
}

// The user answers the GigE question with "Optimize GigE Bandwidth". The
// window manager activates the dialog when it likes, often after the
// optimization has run; the tree then takes a current row of its own, which
// is no choice of the user and leaves the optimization's result in view. The
// shares the optimization wrote stay too.
TEST_F(BandwidthManager, TheGigEQuestionsOptimizationKeepsItsResultAndItsShares)
{
    QSettings().remove(QStringLiteral("DoNotShowAgain/LinkbudgetGigePopup"));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("Optimize GigE Bandwidth"))
                    button->click();
    });
    answer.start(20);
    BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
    answer.stop();
    BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
    QSignalSpy optimized(tree, &BandwidthTreeWidget::optimizedGigECamera);
    ASSERT_TRUE(waitFor([&] { return optimized.count() > 0; }));
    EXPECT_FALSE(dialog.form().labelHintText2->isHidden());

    dialog.show();
    QApplication::setActiveWindow(&dialog);
    tree->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(waitFor([&] { return tree->hasFocus(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.form().labelHintText2->isVisible()) << dialog.form().labelHintText->text().toStdString();
    EXPECT_TRUE(dialog.form().labelHintText2->text().contains(QStringLiteral("No changes have been made"))
                || dialog.form().labelHintText2->text().contains(QStringLiteral("optimized")))
        << dialog.form().labelHintText2->text().toStdString();

    // The snapshots of the limits that the parameter layer had queued from
    // its own thread (the editors set the limit mode when they were made)
    // arrive after the shares were written; each camera keeps its share.
    for (const FlatTreeItem& item : tree->flatTree()->items) {
        if (!item.isCamera || !item.isGigE || !item.pEditor)
            continue;
        const auto limit = m_plugins->service<DR::IDeviceParameterService>()
                               ->getTunables(item.cameraInfo)
                               ->get(Tunables::IntegerParameterName(QStringLiteral("DeviceLinkThroughputLimit")));
        // A forced check queued behind the others, twice: once its snapshot
        // has reached a receiver here, the editor had every earlier one,
        // and the second round catches what the editor wrote in answer.
        for (int round = 0; round < 2; ++round) {
            QObject receiver;
            bool arrived = false;
            QObject::connect(limit.data(), &Tunables::IParameter::parameterDataChangedDecoupled, &receiver,
                             [&arrived] { arrived = true; });
            limit->scheduleParameterDataChangedCheck(true);
            ASSERT_TRUE(waitFor([&] { return arrived; }));
        }
        EXPECT_EQ(value(item.cameraInfo, "DeviceLinkThroughputLimit"), 56000000) << item.key.toStdString();
        EXPECT_EQ(qobject_cast<DeviceLinkThroughputLimitEditor*>(item.pEditor)->value(), 56000000)
            << item.key.toStdString();
    }
    dialog.done(0);
}

// The bandwidth editors of the camera rows show their numbers whole: the
// rows are as tall as a spin box asks, and each editor's text has the height
// of its font.
TEST_F(BandwidthManager, TheBandwidthEditorsFitTheirRows)
{
    BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
    BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
    for (const FlatTreeItem& item : tree->flatTree()->items)
        if (item.isCamera)
            item.pTreeItem->setCheckState(0, Qt::Checked);
    dialog.resize(1150, 820);
    dialog.show();
    const int spinBoxHeight = QSpinBox().sizeHint().height();
    const auto squeezed = [&] {
        QStringList cut;
        int editors = 0;
        for (const FlatTreeItem& item : tree->flatTree()->items) {
            if (!item.isCamera)
                continue;
            const QLineEdit* text = item.pEditor ? item.pEditor->findChild<QLineEdit*>() : nullptr;
            if (!text)
                continue;
            ++editors;
            const int row = tree->visualItemRect(item.pTreeItem).height();
            if (row < spinBoxHeight || text->height() < text->fontMetrics().height())
                cut << QStringLiteral("%1 (row %2 of %3, text %4 of %5)")
                           .arg(item.pTreeItem->text(0))
                           .arg(row)
                           .arg(spinBoxHeight)
                           .arg(text->height())
                           .arg(text->fontMetrics().height());
        }
        // A camera another test left held may not open; the others show it.
        return editors > 0 ? cut : cut << QStringLiteral("no editor");
    };
    EXPECT_TRUE(waitFor([&] { return squeezed().isEmpty(); })) << squeezed().join(", ").toStdString();
    screenshot(&dialog, QStringLiteral("linkbudget_editors"));
    dialog.done(0);
}

// A camera that sends nothing while it is measured is marked stalled after a
// few frame times, also when the wall clock was set back meanwhile (an NTP
// step): that time runs on the monotonic clock.
TEST_F(BandwidthManager, ACameraThatSendsNothingIsMarkedStalledAfterTheWallClockWasSetBack)
{
    ZS_REQUIRE_WALL_CLOCK();
    // The viewer has the camera open, waiting for an action command that
    // never comes.
    DR::CameraInfoPtr waiting;
    for (const auto& layer : m_plugins->service<DR::ICameraEnumerationService>()->enumerate())
        for (const auto& info : layer->getCameraInfoList())
            if (info->getTLType() == "GEV" && !waiting)
                waiting = info;
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(m_plugins->service<DR::ICameraControlService>()->open(waiting, false));
    const auto tunables = m_plugins->service<DR::IDeviceParameterService>()->getTunables(waiting);
    ASSERT_TRUE(tunables);
    tunables->get(Tunables::EnumParameterName(QStringLiteral("TriggerSource")))->setValue(QStringLiteral("Action1"));
    tunables->get(Tunables::EnumParameterName(QStringLiteral("TriggerMode")))->setValue(QStringLiteral("On"));

    BandwidthDialog dialog(m_plugins->manager().initializer(), nullptr, nullptr, nullptr);
    BandwidthTreeWidget* tree = dialog.form().treeBandwidth;
    const FlatTreeItem* camera = nullptr;
    for (const FlatTreeItem& item : tree->flatTree()->items)
        if (item.isCamera && item.cameraInfo == waiting)
            camera = &item;
    ASSERT_TRUE(camera);
    camera->pTreeItem->setCheckState(0, Qt::Checked);
    dialog.show();
    ASSERT_TRUE(waitFor([&] { return dialog.form().btnStart->isEnabled(); }));
    dialog.form().btnStart->click();
    ASSERT_TRUE(dialog.isRunning());
    // The count starts again once the camera grabs, then the clock goes back.
    const auto status = m_plugins->service<DR::ICameraStatusService>();
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(waiting); }));
    dialog.form().btnReset->click();
    ASSERT_TRUE(camera->countStart.isValid());
    ASSERT_TRUE(ZsTest::SetWallClockShift(-3600));
    const bool stalled = waitFor([&] { return !camera->pTreeItem->icon(5).isNull(); });
    ASSERT_TRUE(ZsTest::SetWallClockShift(0));
    EXPECT_TRUE(stalled);
    EXPECT_EQ(camera->imageCount, 0u);
    dialog.form().btnStop->click();
    dialog.done(0);
    m_plugins->service<DR::ICameraControlService>()->close(waiting);
}
