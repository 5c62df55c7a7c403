// Recording from the viewer as a user does it: the recording plug-in loaded
// with the viewer's plug-ins, an emulated camera opened, F10 pressed. The
// program runs twice on the same settings: the second run checks that the
// recording settings survived the restart.

#include "TestSupport.h"
#include "ViewerPlugins.h"

#include "CameraHandler.h"
#include "ZeltoscopeApp.h"

#include "Zeltoscope/Constants.h"

#include <DeviceRoster/Services.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Tapedeck/ITapedeckOptionsService.h>
#include <Tapedeck/ITapedeckService.h>
#include <Tunables/ITunables.h>
#include <Tunables/ZTCamera.h>
#include <Ventrix/IPlugin.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>
#include <Zelto/Mirrox.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <Diarist/Logging.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;
namespace TD = Plugin::Tapedeck;
using namespace Plugin::Zeltoscope::Constants;

namespace {

QString recordingFolder() { return QString::fromLocal8Bit(qgetenv("ZS_RECORDING_FOLDER")); }

// The message log's lines, as the message pane receives them.
class CLogCollector : public Core::Logging::ILogListener
{
public:
    CLogCollector() { Core::Logging::registerLogListener(this); }
    ~CLogCollector() override { Core::Logging::removeLogListener(this); }
    void log(Core::Logging::ELogLevel level, const QString& message, const QString&, QDateTime) override
    {
        QMutexLocker lock(&m_mutex);
        m_lines << message;
        if (level == Core::Logging::ELogLevel::Warning)
            m_warnings << message;
    }
    QStringList warnings() const
    {
        QMutexLocker lock(&m_mutex);
        return m_warnings;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
    QStringList m_warnings;
};

// One value of ffprobe about the video stream of a file ("" on failure).
QString probeStream(const QString& file, const QString& entry)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                   QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=") + entry, QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"),
                   file});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

class RecordingViewer : public ViewerPluginsTest
{
protected:
    void SetUp() override
    {
        loadViewer();
        // The start notice is confirmed as a user would; anything else that
        // comes up modally is remembered.
        QObject::connect(&m_closer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_boxes << box->text();
                box->accept();
                box->close();
            }
        });
        m_closer.start(30);
    }
    void TearDown() override
    {
        m_closer.stop();
        unloadViewer();
    }
    QWidget* pane() const { return window()->findChild<QWidget*>(QStringLiteral("containingFrame")); }
    template <class T>
    T* paneChild(const char* name) const
    {
        return window()->findChild<T*>(QLatin1String(name));
    }
    // The first emulated camera, opened by the viewer and made active.
    DR::CameraInfoPtr openCamera() const
    {
        DR::CameraInfoPtr camera;
        waitFor([&] {
            for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& c : layer->getCameraInfoList())
                    if (c && !camera)
                        camera = c;
            return bool(camera);
        });
        if (!camera || !handler()->openZeltoscopeControlledDevice(camera, false))
            return {};
        service<DR::ICameraStatusService>()->setActiveDevice(camera);
        return camera;
    }
    QStatusBar* recordingBar() const
    {
        for (QStatusBar* bar : window()->findChildren<QStatusBar*>())
            if (QLatin1String(bar->metaObject()->className()).endsWith(QLatin1String("RecordingStatusBar")))
                return bar;
        return nullptr;
    }

    // A key as the user presses it in the main window. The keys are the
    // window's shortcuts, which act only while it is the active window; a
    // notice box closed just before leaves no window active when nothing
    // manages the windows (the test's X server), so the window is activated
    // first, as the user's click would.
    ::testing::AssertionResult pressInWindow(Qt::Key key)
    {
        window()->activateWindow();
        if (!waitFor([&] { return QApplication::activeWindow() == window(); })) {
            QWidget* active = QApplication::activeWindow();
            return ::testing::AssertionFailure()
                << "the main window is not active but " << (active ? active->metaObject()->className() : "none")
                << "; boxes: " << m_boxes.join(QLatin1Char('|')).toStdString();
        }
        QTest::keyClick(window(), key);
        return ::testing::AssertionSuccess();
    }

    QTimer m_closer;
    QStringList m_boxes;
};

} // namespace

TEST_F(RecordingViewer, F10RecordsTheActiveCameraIntoTheChosenFolder)
{
    ASSERT_FALSE(recordingFolder().isEmpty());
    // The files of earlier runs go; the folders of the tests that record
    // beside this one at the same time stay.
    QDir recordings(recordingFolder());
    for (const QString& file : recordings.entryList(QDir::Files))
        ASSERT_TRUE(recordings.remove(file)) << file.toStdString();
    ASSERT_TRUE(waitFor([&] { return window() && window()->isVisible(); }));
    window()->resize(1280, 1000);
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(waitFor([&] { return paneChild<QScrollArea>("scrollArea")->isEnabled() && pane()->isEnabled(); }));
    auto options = service<TD::ITapedeckOptionsService>()->getRecordingOptions(camera);
    ASSERT_TRUE(options);
    // A VGA image keeps the encoder quick on a loaded machine.
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(camera);
    ASSERT_TRUE(tunables);
    tunables->get(Tunables::ZTCamera::Width)->setValue(640, true);
    tunables->get(Tunables::ZTCamera::Height)->setValue(480, true);
    // The Recording Settings pane is opened from the Window menu.
    QAction* paneEntry = nullptr;
    for (QAction* menu : window()->menuBar()->actions())
        if (menu->menu() && menu->text() == QLatin1String("&Window"))
            for (QAction* entry : menu->menu()->actions())
                if (entry->text() == QLatin1String("Recording Settings"))
                    paneEntry = entry;
    ASSERT_TRUE(paneEntry);
    if (!pane()->isVisible())
        paneEntry->trigger();
    for (QWidget* w = pane(); w; w = w->parentWidget())
        if (auto* dock = qobject_cast<QDockWidget*>(w)) {
            dock->raise(); // in front of the panels it shares its place with
            break;
        }
    ASSERT_TRUE(waitFor([&] { return pane()->isVisible(); }));
    // The pane is where the user chooses: video, every frame, this folder.
    paneChild<QRadioButton>("rbVideo")->click();
    paneChild<QSpinBox>("sampleRate")->setValue(1);
    paneChild<QSpinBox>("queueBufferSize")->setValue(20);
    auto* unit = paneChild<QComboBox>("sampleRateUnit");
    unit->setCurrentIndex(unit->findData(quint32(TD::ETimeUnit::Frames)));
    paneChild<QLineEdit>("outputFolder")->setText(recordingFolder());
    EXPECT_EQ(options->getOutputFolder(), recordingFolder());
    EXPECT_EQ(options->getOutputType(), TD::EOutputType::Video);

    QAction* record = command(A_ZELTOSCOPE_TAPEDECK_START);
    ASSERT_TRUE(record);
    EXPECT_EQ(service<HX::IMenuService>()->command(Core::CId(A_ZELTOSCOPE_TAPEDECK_START))->keySequence(),
              QKeySequence(Qt::Key_F10));
    ASSERT_TRUE(waitFor([&] { return record->isEnabled(); }));
    // The key goes to the active main window, as the user's would.
    ASSERT_TRUE(pressInWindow(Qt::Key_F10));
    auto tapedeck = service<TD::ITapedeckService>();
    ASSERT_TRUE(waitFor([&] { return tapedeck->isRecording(camera); }))
        << m_boxes.join(QLatin1Char('|')).toStdString() << " grabbing "
        << service<DR::ICameraStatusService>()->isCameraGrabbing(camera);
    // While it runs: the status bar in the image window, the pane locked.
    ASSERT_TRUE(waitFor([&] { return recordingBar() && recordingBar()->isVisible(); }));
    EXPECT_TRUE(waitFor([&] { return !paneChild<QScrollArea>("scrollArea")->isEnabled(); }));
    // The commands follow the service's signals, which arrive queued.
    EXPECT_TRUE(waitFor([&] { return !record->isEnabled(); }));
    EXPECT_TRUE(waitFor([&] { return command(A_ZELTOSCOPE_TAPEDECK_PAUSE)->isEnabled(); }));
    // Frames for the video, more than the check of its length below needs
    // (the queue holds all of them should the encoder lag).
    int grabbed = 0;
    auto counting =
        QObject::connect(service<DR::ICameraStatusService>().data(), &DR::ICameraStatusService::cameraImageGrabbed,
                         [&grabbed](DR::CameraInfoPtr, Zelto::CGrabResultPtr) { ++grabbed; });
    EXPECT_TRUE(waitFor([&] { return grabbed >= 10; })) << grabbed << " frames while recording";
    QObject::disconnect(counting);
    saveScreenshot(window(), QStringLiteral("recording_main_window"));
    saveScreenshot(recordingBar()->parentWidget(), QStringLiteral("recording_image_window"));

    // F8 stops grabbing, which ends the recording after the queue is written.
    // (The start notice came and went before: the window is made active.)
    ASSERT_TRUE(waitFor([&] { return command(A_ZELTOSCOPE_CAMERA_STOP_GRAB)->isEnabled(); }));
    ASSERT_TRUE(pressInWindow(Qt::Key_F8));
    ASSERT_TRUE(waitFor([&] { return !service<DR::ICameraStatusService>()->isCameraGrabbing(camera); }))
        << "F8 did not stop the grab; focus in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    ASSERT_TRUE(waitFor([&] { return !tapedeck->isRecording(camera) && record->isEnabled(); }, 120000));
    EXPECT_TRUE(waitFor([&] { return paneChild<QScrollArea>("scrollArea")->isEnabled(); }));
    EXPECT_TRUE(waitFor([&] { return !recordingBar() || !recordingBar()->isVisible(); }));
    const QStringList files = QDir(recordingFolder()).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << QDir(recordingFolder()).entryList().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("Mirrox_Emulation__0815-0000__")));
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"),
                 QStringLiteral("default=nw=1:nk=1"), QDir(recordingFolder()).filePath(files.first())});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_GT(probe.readAllStandardOutput().trimmed().toInt(), 5);
    saveScreenshot(window(), QStringLiteral("recording_stopped"));

    // Choices for the next run, stored when the camera closes.
    paneChild<QSpinBox>("sampleRate")->setValue(3);
    command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
    EXPECT_TRUE(waitFor([&] { return !service<DR::ICameraStatusService>()->isDeviceOpen(camera); }));
}

// The camera vanishes while it records (the emulation takes it away as a
// pulled cable would): the recording ends, its video keeps the frames
// written, and the message log says so with warnings, the summary among
// them. The window is served all the while.
TEST_F(RecordingViewer, ACameraThatVanishesWhileRecordingEndsItsRecordingWithAWarning)
{
    CLogCollector log;
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    const QString folder = QDir(recordingFolder()).filePath(QStringLiteral("vanish"));
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(camera);
    tunables->get(Tunables::ZTCamera::Width)->setValue(640, true);
    tunables->get(Tunables::ZTCamera::Height)->setValue(480, true);
    auto options = service<TD::ITapedeckOptionsService>()->getRecordingOptions(camera);
    ASSERT_TRUE(options);
    options->setOutputType(TD::EOutputType::Video);
    options->setOutputFolder(folder);
    options->setSampleRateUnit(TD::ETimeUnit::Frames);
    options->setSampleRate(1);
    options->setStopSamplingLimitEnabled(false);

    QAction* record = command(A_ZELTOSCOPE_TAPEDECK_START);
    ASSERT_TRUE(record);
    ASSERT_TRUE(waitFor([&] { return record->isEnabled(); }));
    auto tapedeck = service<TD::ITapedeckService>();
    auto status = service<DR::ICameraStatusService>();
    std::atomic<int> grabbed{0};
    const auto counting = QObject::connect(status.data(), &DR::ICameraStatusService::cameraImageGrabbed,
                                           [&](const DR::CameraInfoPtr&, const Zelto::CGrabResultPtr&) {
                                               if (tapedeck->isRecording(camera))
                                                   ++grabbed;
                                           });
    ASSERT_TRUE(pressInWindow(Qt::Key_F10));
    ASSERT_TRUE(waitFor([&] { return tapedeck->isRecording(camera); })) << m_boxes.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(waitFor([&] { return grabbed.load() >= 15; }));
    QObject::disconnect(counting);

    CEventLoopLateness lateness;
    Zelto::Mirrox::SetPresent(camera->getZeltoDeviceInfo().GetSerialNumber(), false);
    ASSERT_TRUE(waitFor([&] { return !tapedeck->isRecording(camera); }));
    const QString name = camera->getFriendlyName();
    const auto lines = [&](const QString& text) { return log.warnings().filter(text); };
    EXPECT_TRUE(waitFor([&] { return lines(QStringLiteral("holds")).size() == 1; }))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(
        lines(QStringLiteral("The recording of \"%1\" ends because the camera's connection was lost").arg(name)).size(),
        1)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(lateness.worstMs(), kHeldEventLoopMs);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_GE(probeStream(QDir(folder).filePath(files.first()), QStringLiteral("nb_read_frames")).toInt(), 15);
    Zelto::Mirrox::SetPresent(camera->getZeltoDeviceInfo().GetSerialNumber(), true);
}

// The record command on a camera whose last grab was a single shot grabs
// continuously, and the log says so; a recording that cannot start (its
// folder cannot be made) is told by its message and never logged as
// stopped, since it never ran.
TEST_F(RecordingViewer, TheRecordCommandLogsTheContinuousGrabAndNoStopOfARecordingThatNeverRan)
{
    CLogCollector log;
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    const QString name = camera->getFriendlyName();
    auto status = service<DR::ICameraStatusService>();
    QAction* singleShot = command(A_ZELTOSCOPE_CAMERA_SINGLE_SHOT);
    ASSERT_TRUE(singleShot);
    ASSERT_TRUE(waitFor([&] { return singleShot->isEnabled(); }));
    singleShot->trigger();
    const QString singleShotLine = QStringLiteral("Single shot on \"%1\" has been started.").arg(name);
    ASSERT_TRUE(waitFor([&] { return log.lines().contains(singleShotLine); }));
    ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera) && singleShot->isEnabled(); }));

    // A folder below a file cannot be made.
    const QString blocker = QDir(recordingFolder()).filePath(QStringLiteral("not-a-folder"));
    ASSERT_TRUE(QDir().mkpath(recordingFolder()));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    auto options = service<TD::ITapedeckOptionsService>()->getRecordingOptions(camera);
    ASSERT_TRUE(options);
    options->setOutputType(TD::EOutputType::Video);
    options->setOutputFolder(blocker + QStringLiteral("/videos"));
    QAction* record = command(A_ZELTOSCOPE_TAPEDECK_START);
    ASSERT_TRUE(waitFor([&] { return record->isEnabled(); }));
    ASSERT_TRUE(pressInWindow(Qt::Key_F10));
    ASSERT_TRUE(waitFor([&] { return m_boxes.filter(QStringLiteral("could not be created")).size() == 1; }))
        << m_boxes.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(waitFor([&] { return record->isEnabled(); }));
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Continuous shot on \"%1\" has been started.").arg(name)))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.count(singleShotLine), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("Recording has been stopped.")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("Recording has been started.")));
    EXPECT_TRUE(lines.filter(QStringLiteral("The recording ")).isEmpty()) << "no summary of a recording that never ran";

    ASSERT_TRUE(waitFor([&] { return command(A_ZELTOSCOPE_CAMERA_STOP_GRAB)->isEnabled(); }));
    ASSERT_TRUE(pressInWindow(Qt::Key_F8));
    ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(camera); }));
    QFile::remove(blocker);
    command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
    EXPECT_TRUE(waitFor([&] { return !status->isDeviceOpen(camera); }));
}

TEST_F(RecordingViewer, TheSettingsSurviveARestart)
{
    ASSERT_TRUE(waitFor([&] { return window() && window()->isVisible(); }));
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    auto options = service<TD::ITapedeckOptionsService>()->getRecordingOptions(camera);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->getOutputFolder(), recordingFolder());
    EXPECT_EQ(options->getSampleRate(), 3);
    EXPECT_EQ(options->getOutputType(), TD::EOutputType::Video);
    ASSERT_TRUE(waitFor([&] { return paneChild<QSpinBox>("sampleRate")->value() == 3; }));
    EXPECT_EQ(paneChild<QLineEdit>("outputFolder")->text(), recordingFolder());
    EXPECT_TRUE(paneChild<QRadioButton>("rbVideo")->isChecked());
    command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
}

// Ten seconds at the camera's full rate (30 frames per second), every frame
// taken: the file holds every frame the camera delivered less the ones
// counted as dropped, and plays as long as the camera took to deliver them
// (by the camera's own time stamps, however busy the computer).
TEST_F(RecordingViewer, TenSecondsAtFullRateKeepEveryFrameAndTheirTime)
{
    ASSERT_FALSE(recordingFolder().isEmpty());
    const QString folder = recordingFolder() + QStringLiteral("/full-rate");
    QDir(folder).removeRecursively();
    CLogCollector log;
    ASSERT_TRUE(waitFor([&] { return window() && window()->isVisible(); }));
    const DR::CameraInfoPtr camera = openCamera();
    ASSERT_TRUE(camera);
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(camera);
    ASSERT_TRUE(tunables);
    tunables->get(Tunables::ZTCamera::Width)->setValue(640, true);
    tunables->get(Tunables::ZTCamera::Height)->setValue(480, true);
    auto options = service<TD::ITapedeckOptionsService>()->getRecordingOptions(camera);
    ASSERT_TRUE(options);
    options->setOutputType(TD::EOutputType::Video);
    options->setOutputFolder(folder);
    options->setSampleRateUnit(TD::ETimeUnit::Frames);
    options->setSampleRate(1);
    options->setFixedFpsPlaybackEnabled(false);
    options->setStopSamplingLimitEnabled(true);
    options->setStopSamplingTimeUnit(TD::ETimeUnit::Seconds);
    options->setStopSamplingLimit(10);

    QAction* record = command(A_ZELTOSCOPE_TAPEDECK_START);
    ASSERT_TRUE(record);
    ASSERT_TRUE(waitFor([&] { return record->isEnabled(); }));
    auto tapedeck = service<TD::ITapedeckService>();
    auto status = service<DR::ICameraStatusService>();
    // The frames the viewer got while the camera recorded: their numbers and
    // the camera's time stamps (nanoseconds).
    QMutex seenMutex;
    QVector<QPair<quint64, quint64>> seen;
    const auto counting = QObject::connect(status.data(), &DR::ICameraStatusService::cameraImageGrabbed,
                                           [&](const DR::CameraInfoPtr&, const Zelto::CGrabResultPtr& result) {
                                               if (!tapedeck->isRecording(camera) || !result.IsValid())
                                                   return;
                                               QMutexLocker lock(&seenMutex);
                                               seen.append({result->GetBlockID(), result->GetTimeStamp()});
                                           });
    QElapsedTimer running; // from before the recording starts to after it ended
    running.start();
    ASSERT_TRUE(pressInWindow(Qt::Key_F10));
    ASSERT_TRUE(waitFor([&] { return tapedeck->isRecording(camera); })) << m_boxes.join(QLatin1Char('|')).toStdString();
    // The recording ends itself after ten seconds.
    ASSERT_TRUE(waitFor([&] { return !tapedeck->isRecording(camera) && record->isEnabled(); }, 120000));
    QObject::disconnect(counting);
    // Not before the ten seconds (later on a busy computer).
    const qint64 ranMs = running.elapsed();
    EXPECT_GE(ranMs, 9500);

    const QStringList files = QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString file = QDir(folder).filePath(files.first());
    // The recorder says where the video is, what it kept and what it dropped.
    const QRegularExpression summary(
        QStringLiteral("The recording (.+) holds (\\d+) frames?\\. Of the (\\d+) frames? the "
                       "camera delivered, (\\d+) (?:was|were) dropped"));
    QRegularExpressionMatch match;
    ASSERT_TRUE(waitFor([&] {
        for (const QString& line : log.lines())
            if ((match = summary.match(line)).hasMatch())
                return true;
        return false;
    })) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(match.captured(1))), QDir::cleanPath(file));
    const int written = match.captured(2).toInt();
    const int delivered = match.captured(3).toInt();
    const int dropped = match.captured(4).toInt();
    // The viewer saw the camera's frames over the recorder's span, give or
    // take the frames around the start; it goes on seeing frames while the
    // recorder writes its queue. (Frames the camera sent that reached neither
    // are counted as delivered and dropped by the recorder.)
    QMutexLocker seenLock(&seenMutex);
    ASSERT_GE(seen.size(), 2);
    EXPECT_GE(qint64(seen.last().first - seen.first().first) + 1, delivered - 3);
    // The camera's own time between two frames.
    const double period =
        double(seen.last().second - seen.first().second) / 1e9 / double(seen.last().first - seen.first().first);

    const qint64 buffers = tunables->get(Tunables::IntegerParameterName(QStringLiteral("@StreamGrabber0/MaxNumBuffer")))
                               ->getValueOrDefault(0);
    ASSERT_GT(buffers, 0);
    const int frames = probeStream(file, QStringLiteral("nb_read_frames")).toInt();
    const double duration = probeStream(file, QStringLiteral("duration")).toDouble();
    EXPECT_EQ(frames, written);
    EXPECT_EQ(frames, delivered - dropped);
    // The frames keep the time they reached the recorder, on the video's
    // grid of frames: the video lasts no longer than the recording ran (a
    // loaded machine hands frames over late, never early) but for the frames
    // that came at once, and at least the camera's time of the written
    // frames less what the grab's buffers can hold back. A frame waits in a
    // buffer while the machine is busy and the frames behind it then come at
    // once, but no more of them than there are buffers (the camera drops the
    // rest, which widens the camera's time of the written frames as much);
    // frames that come at once take the grid's next places, so each of them
    // can end the video a frame later.
    const QString figures = QStringLiteral("%1 frames, %2 dropped, %3 ms a frame, ran %4 ms, %5 buffers")
                                .arg(frames)
                                .arg(dropped)
                                .arg(period * 1000.0)
                                .arg(ranMs)
                                .arg(buffers);
    EXPECT_LE(duration, ranMs / 1000.0 + double(buffers) * period) << figures.toStdString();
    EXPECT_GE(duration, (written - 2 - buffers) * period) << figures.toStdString();
    saveScreenshot(window(), QStringLiteral("recording_full_rate"));
    command(A_ZELTOSCOPE_CAMERA_OPEN_CLOSE)->trigger();
    EXPECT_TRUE(waitFor([&] { return !status->isDeviceOpen(camera); }));
}
