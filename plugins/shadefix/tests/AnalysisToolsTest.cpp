// The vignetting correction and the sharpness indicator inside the viewer:
// the real plug-ins loaded by the plug-in manager, emulated cameras with a
// lens (flat field with fall-off, focus target with a focus ring).

#include "SharpnessExtractor.h"
#include "SharpnessWindow.h"
#include "shadefix.h"
#include "shadefixplugin.h"
#include "sharpnessplugin.h"
#include "sharpnesswidgetfactory.h"

#include <DeviceRoster/JsonData.h>
#include <DeviceRoster/Services.h>
#include <Diarist/Logging.h>
#include <Flowbase/INodeService.h>
#include <Flowbase/NodeScene.h>
#include <Hubrix/IActionContainer.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Picturepane/IPicturepaneStatusService.h>
#include <Tunables/ZTCamera.h>
#include <Ventrix/IPluginInitializer.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginService.h>
#include <Zelto/Mirrox.h>
#include <Zelto/ZeltoImage.h>
#include <ZsTest/EventLoop.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QMutex>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h" // of the image-processing node tests

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;

namespace {

// Collects the categorized log lines.
class CLogCollector : public Core::Logging::ILogListener
{
public:
    void log(Core::Logging::ELogLevel level, const QString& message, const QString& category, QDateTime) override
    {
        QMutexLocker locker(&m_mutex);
        m_lines << QStringLiteral("%1|%2|%3").arg(int(level)).arg(category, message);
    }
    bool contains(const QString& text) const
    {
        QMutexLocker locker(&m_mutex);
        for (const QString& line : m_lines)
            if (line.contains(text))
                return true;
        return false;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

QString saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZS_SCREENSHOTS"));
    if (folder.isEmpty() || !widget)
        return QString();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

// Mean of the top-left block over the mean of the centre block, blocks of a
// sixteenth of the image each way.
double cornerToCentre(const Zelto::CZeltoImage& image)
{
    const uint32_t w = image.GetWidth() / 16, h = image.GetHeight() / 16;
    auto mean = [&](uint32_t x0, uint32_t y0) {
        double sum = 0;
        for (uint32_t y = y0; y < y0 + h; ++y)
            for (uint32_t x = x0; x < x0 + w; ++x)
                sum += image.GetRow(y)[x];
        return sum / (double(w) * h);
    };
    return mean(0, 0) / mean(image.GetWidth() / 2 - w / 2, image.GetHeight() / 2 - h / 2);
}

} // namespace

class AnalysisTools : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QSettings().clear();
        Core::Logging::initLogger();
        s_log = new CLogCollector;
        Core::Logging::registerLogListener(s_log);
        s_manager = new Core::Plugin::PluginService(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        s_manager->setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VIEWER_PLUGINS"))});
        s_manager->loadPlugins();
    }
    static void TearDownTestSuite()
    {
        if (s_manager) {
            s_manager->shutdown();
            delete s_manager;
            s_manager = nullptr;
        }
        Core::Logging::removeLogListener(s_log);
        delete s_log;
        s_log = nullptr;
    }

    template <class T>
    static QSharedPointer<T> service()
    {
        return s_manager->initializer()->getService<T>();
    }
    template <class T>
    static T* plugin(const char* name)
    {
        Core::Plugin::PluginInfo* info = s_manager->plugin(QLatin1String(name));
        return info ? qobject_cast<T*>(info->plugin()) : nullptr;
    }
    static QMainWindow* window() { return service<HX::IWindowService>()->mainWindow(); }
    static DR::CameraInfoPtr camera(int index)
    {
        DR::CameraInfoPtr found;
        waitFor([&] {
            QList<DR::CameraInfoPtr> all;
            for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& c : layer->getCameraInfoList())
                    if (c && c->getModelName().contains(QLatin1String("Emulation")))
                        all << c;
            std::sort(all.begin(), all.end(), [](const DR::CameraInfoPtr& a, const DR::CameraInfoPtr& b) {
                return a->getSerialNumber() < b->getSerialNumber();
            });
            if (all.size() > index)
                found = all.at(index);
            return bool(found);
        });
        return found;
    }
    // Opens the camera as the viewer's open command does (its scene is
    // completed from the graph templates) and makes it the active one.
    static bool open(const DR::CameraInfoPtr& camera)
    {
        auto status = service<DR::ICameraStatusService>();
        if (!status->isDeviceOpen(camera)) {
            if (!service<DR::ICameraControlService>()->open(camera, false))
                return false;
            service<Plugin::Flowbase::INodeService>()->autoConnect();
        }
        status->setActiveDevice(camera);
        return true;
    }
    static QSharedPointer<Tunables::ITunables> tunables(const DR::CameraInfoPtr& camera)
    {
        return service<DR::IDeviceParameterService>()->getTunables(camera);
    }

    static Core::Plugin::PluginService* s_manager;
    static CLogCollector* s_log;
};

Core::Plugin::PluginService* AnalysisTools::s_manager = nullptr;
CLogCollector* AnalysisTools::s_log = nullptr;

TEST_F(AnalysisTools, TheCameraMenuOffersVignettingCorrectionDisabledWithoutACamera)
{
    for (const char* name : {"Shadefix", "Focusgauge"}) {
        Core::Plugin::PluginInfo* info = s_manager->plugin(QLatin1String(name));
        ASSERT_TRUE(info) << name;
        EXPECT_FALSE(info->hasError()) << info->errorString().toStdString();
        EXPECT_EQ(info->version(), "6.2.3");
    }
    ASSERT_TRUE(waitFor([] { return window() && window()->isVisible(); }));
    HX::ICommand* command = service<HX::IMenuService>()->command(Core::CId("Shadefix.Execution"));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->action()->text(), "Vignetting Correction");
    EXPECT_FALSE(command->action()->isEnabled());
    QMenu* cameraMenu = service<HX::IMenuService>()->actionContainer(Core::CId("Zeltoscope.Menu.Camera"))->menu();
    ASSERT_TRUE(cameraMenu);
    EXPECT_TRUE(cameraMenu->actions().contains(command->action()));

    window()->resize(1200, 800);
    cameraMenu->popup(window()->mapToGlobal(QPoint(60, 30)));
    ASSERT_TRUE(waitFor([&] { return cameraMenu->isVisible(); }));
    EXPECT_FALSE(saveScreenshot(cameraMenu, QStringLiteral("analysis_camera_menu")).isEmpty());
    cameraMenu->hide();
}

TEST_F(AnalysisTools, TheSharpnessGaugeFollowsTheFocusRingOfTheActiveCamera)
{
    auto* sharpness = plugin<Plugin::Sharpness::CSharpnessPlugin>("Focusgauge");
    ASSERT_TRUE(sharpness);
    const DR::CameraInfoPtr first = camera(0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(open(first));
    auto parameters = tunables(first);
    parameters->get(Tunables::ZTCamera::Width)->setValue(1024, true);
    parameters->get(Tunables::ZTCamera::Height)->setValue(768, true);
    parameters->get(Tunables::ZTCamera::OffsetX)->setValue(1536, true);
    parameters->get(Tunables::ZTCamera::OffsetY)->setValue(1116, true);
    parameters->get(QStringLiteral("@CameraDevice/EmulatedScene"))->parseAndSetValue(QStringLiteral("FocusTarget"));

    // The template put the chain behind the decompressor: read from the
    // scene's document, the edges by model name.
    auto scene = service<Plugin::Flowbase::INodeService>()->getActiveScene();
    ASSERT_TRUE(scene);
    const QJsonObject document = QJsonDocument::fromJson(scene->saveToMemory()).object();
    QHash<QString, QJsonObject> models; // by node id
    QStringList names;
    for (const QJsonValue node : document.value("nodes").toArray()) {
        models.insert(node.toObject().value("id").toString(), node.toObject().value("model").toObject());
        names << node.toObject().value("model").toObject().value("name").toString();
    }
    EXPECT_EQ(names.count("SharpnessExtractor"), 1) << names.join(',').toStdString();
    EXPECT_EQ(names.count("Sharpness"), 1);
    EXPECT_EQ(names.count("DecouplerCI"), 2) << "the image window's and the indicator's";
    QStringList edges;
    for (const QJsonValue c : document.value("connections").toArray()) {
        const QJsonObject from = models.value(c.toObject().value("out_id").toString());
        const QJsonObject to = models.value(c.toObject().value("in_id").toString());
        QString edge = from.value("name").toString() + "->" + to.value("name").toString();
        if (to.value("name") == "DecouplerCI")
            edge += QString::number(to.value("property").toObject().value("frames_per_second").toDouble());
        if (from.value("name") == "DecouplerCI")
            edge.prepend(QString::number(from.value("property").toObject().value("frames_per_second").toDouble()));
        edges << edge;
    }
    for (const char* edge :
         {"ImageDecompressor->DecouplerCI10", "10DecouplerCI->SharpnessExtractor", "SharpnessExtractor->Sharpness"})
        EXPECT_TRUE(edges.contains(QLatin1String(edge))) << edge << " in " << edges.join(", ").toStdString();
    ASSERT_TRUE(sharpness->currentExtractor());
    EXPECT_EQ(sharpness->currentExtractor()->cameraSerialNumber(), first->getSerialNumber());

    // The tool-bar button opens the panel; the measure starts.
    window()->resize(1280, 900);
    QAction* button = sharpness->toggleAction();
    ASSERT_TRUE(button);
    QAction* panelToggle =
        service<HX::IMenuService>()->command(Core::CId("Focusgauge.Widget").withSuffix("ToggleView"))->action();
    // A layout restored at start may have shown the panel: the button follows.
    EXPECT_EQ(button->isChecked(), service<HX::IWindowService>()->isPanelVisible(Core::CId("Focusgauge.Widget")));
    if (button->isChecked())
        panelToggle->trigger();
    ASSERT_TRUE(waitFor([&] { return !button->isChecked(); }));
    EXPECT_EQ(button->toolTip(), "Open Sharpness Indicator");
    button->trigger();
    ASSERT_TRUE(waitFor([&] { return service<HX::IWindowService>()->isPanelVisible(Core::CId("Focusgauge.Widget")); }));
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(button->toolTip(), "Close Sharpness Indicator");
    auto* gaugeWindow = sharpness->factory()->getSharpnessWindow();
    gaugeWindow->pages()->setCurrentIndex(0);
    processFor(200);
    EXPECT_FALSE(saveScreenshot(gaugeWindow, QStringLiteral("analysis_sharpness_help")).isEmpty());
    gaugeWindow->pages()->setCurrentIndex(1);

    // Live images: the image window puts its area-of-interest frame in the
    // middle third of the first image and reports it, which reaches the
    // extractor. The gauge starts afresh once the window has settled.
    service<DR::ICameraStreamControlService>()->startGrabbing(first);
    ASSERT_TRUE(waitFor([&] { return sharpness->currentExtractor()->lastSums().positions > 0; }, 10000))
        << "the image window's area of interest reached the extractor";
    processFor(1000);
    gaugeWindow->onResetButton();
    // The results the window has taken since: counted behind its own slot.
    int evaluated = 0;
    auto counting = QObject::connect(sharpness->currentProxy(), &Plugin::Flowbase::CNodeDataFlowProxy::newDataAvailable,
                                     gaugeWindow, [&evaluated] { ++evaluated; });
    auto focus = parameters->get(Tunables::FloatParameterName(QStringLiteral("@CameraDevice/EmulatedFocus")));
    auto* gauge = gaugeWindow->gauge();
    auto shown = [gauge] { return gauge->text().section(QLatin1Char(' '), 0, 0).toInt(); };
    // Once through the focus range, then back to sharp: the gauge at its top;
    // blurred again: at its bottom. A sharp result first (the focus is at its
    // sharp point); each end is held until the window has taken results
    // measured there: a blurred one shows at the bottom of the range.
    ASSERT_TRUE(waitFor([&] { return evaluated > 0; }, 10000)) << "a result after the reset";
    focus->setValue(0.0);
    EXPECT_TRUE(waitFor([&] { return gauge->lowerStyle() == 2 && shown() <= 5; }, 10000))
        << gauge->text().toStdString();
    focus->setValue(100.0);
    const int atZero = evaluated;
    EXPECT_TRUE(waitFor([&] { return evaluated >= atZero + 5; }, 10000)) << "results at 100";
    QObject::disconnect(counting);
    focus->setValue(50.0);
    EXPECT_TRUE(waitFor([&] { return shown() >= 95; }, 10000)) << gauge->text().toStdString();
    focus->setValue(0.0);
    EXPECT_TRUE(waitFor([&] { return shown() <= 5; }, 10000)) << gauge->text().toStdString();
    focus->setValue(50.0);
    EXPECT_TRUE(waitFor([&] { return shown() >= 95; }, 10000)) << gauge->text().toStdString();

    processFor(300);
    EXPECT_FALSE(saveScreenshot(window(), QStringLiteral("analysis_sharpness_main_window")).isEmpty());
    EXPECT_FALSE(saveScreenshot(gaugeWindow, QStringLiteral("analysis_sharpness_panel")).isEmpty());

    // A second camera: its scene gets its own chain; the window shows the
    // active camera's results, also after switching back.
    const DR::CameraInfoPtr second = camera(1);
    ASSERT_TRUE(second);
    ASSERT_TRUE(open(second));
    tunables(second)->get(Tunables::ZTCamera::Width)->setValue(640, true);
    tunables(second)->get(Tunables::ZTCamera::Height)->setValue(480, true);
    ASSERT_TRUE(
        waitFor([&] { return sharpness->currentExtractor()->cameraSerialNumber() == second->getSerialNumber(); }));
    service<DR::ICameraStreamControlService>()->startGrabbing(second);
    // The serial numbers of the next results that reach the window.
    auto reaching = [&] {
        QStringList seen;
        auto connection =
            QObject::connect(sharpness->currentProxy(), &Plugin::Flowbase::CNodeDataFlowProxy::newDataAvailable,
                             [&](Plugin::Flowbase::CNodeDataPtr data) {
                                 if (auto json = data.dynamicCast<Plugin::Flowworks::CJsonData>())
                                     seen << json->jsonObject().value("sharpness_camera_serialnumber").toString();
                             });
        waitFor([&] { return seen.size() >= 3; }, 10000);
        QObject::disconnect(connection);
        seen.removeDuplicates();
        return seen;
    };
    EXPECT_EQ(reaching(), QStringList{second->getSerialNumber()});
    EXPECT_TRUE(waitFor([&] { return gaugeWindow->evaluatorCount() == 2; }, 10000));
    service<DR::ICameraStatusService>()->setActiveDevice(first);
    ASSERT_TRUE(
        waitFor([&] { return sharpness->currentExtractor()->cameraSerialNumber() == first->getSerialNumber(); }));
    EXPECT_EQ(reaching(), QStringList{first->getSerialNumber()});
    focus->setValue(0.0);
    EXPECT_TRUE(waitFor([&] { return shown() <= 5; }, 10000)) << "the first camera's range still holds";

    // Closing another camera leaves the gauge alone; closing the active one
    // resets it.
    focus->setValue(50.0);
    EXPECT_TRUE(waitFor([&] { return shown() >= 95; }, 10000)) << gauge->text().toStdString();
    service<DR::ICameraStreamControlService>()->stopGrabbing(second);
    service<DR::ICameraControlService>()->close(second);
    processFor(200);
    EXPECT_GT(shown(), 50);

    // The panel closed by the window framework (its own toggle) takes the
    // button along, and the measure stops: only -1 arrives.
    panelToggle->trigger();
    EXPECT_TRUE(waitFor([&] { return !button->isChecked(); }));
    EXPECT_EQ(button->toolTip(), "Open Sharpness Indicator");
    QList<double> values;
    auto connection =
        QObject::connect(sharpness->currentProxy(), &Plugin::Flowbase::CNodeDataFlowProxy::newDataAvailable,
                         [&](Plugin::Flowbase::CNodeDataPtr data) {
                             if (auto json = data.dynamicCast<Plugin::Flowworks::CJsonData>())
                                 values << json->jsonObject().value("sharpness_percent").toDouble();
                         });
    processFor(300); // results measured before the switch may still be on their way
    values.clear();
    EXPECT_TRUE(waitFor([&] { return values.size() >= 3; }, 10000));
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](double v) { return v == -1.0; }));
    QObject::disconnect(connection);

    service<DR::ICameraStreamControlService>()->stopGrabbing(first);
    service<DR::ICameraControlService>()->close(first);
    EXPECT_TRUE(waitFor([&] { return gauge->text() == "0 %"; }));
}

namespace {

// A device description that is no camera.
class CFakeDeviceInfo : public DR::IBaseInfo
{
public:
    QString getFriendlyName() const override { return QStringLiteral("Interface"); }
    QString getFullName() const override { return QStringLiteral("Interface"); }
    QString getVendorName() const override { return {}; }
    QString getTLType() const override { return {}; }
    int getType() const override { return 1; }
    QString errorString() const override { return {}; }
    void clearError() override {}
};

} // namespace

TEST_F(AnalysisTools, VignettingWorkersComeAndGoWithTheCameras)
{
    auto* shadefix = plugin<Plugin::Shadefix::CShadefixPlugin>("Shadefix");
    ASSERT_TRUE(shadefix);
    auto status = service<DR::ICameraStatusService>();
    // A camera the roster does not know has no parameters: its worker is
    // never available, and starting it changes nothing.
    const DR::CameraInfoPtr unknown(new FlowworksTest::CFakeCameraInfo(QStringLiteral("Unknown")));
    emit status->deviceOpened(unknown);
    Plugin::Shadefix::Internal::CShadefix* worker = shadefix->worker(unknown);
    ASSERT_TRUE(worker);
    EXPECT_FALSE(worker->isAvailable());
    EXPECT_FALSE(shadefix->action(unknown)->isEnabled());
    worker->startShadefix();
    EXPECT_FALSE(worker->isAvailable());
    // A second announcement keeps the one worker; a device that is no camera
    // gets none; closing a camera without a worker changes nothing.
    emit status->deviceOpened(unknown);
    EXPECT_EQ(shadefix->worker(unknown), worker);
    const DR::BaseInfoPtr device(new CFakeDeviceInfo);
    emit status->deviceOpened(device);
    emit status->deviceClosed(device);
    const DR::CameraInfoPtr other(new FlowworksTest::CFakeCameraInfo(QStringLiteral("Other")));
    emit status->deviceClosed(other);
    EXPECT_EQ(shadefix->worker(unknown), worker);
    emit status->deviceClosed(unknown);
    EXPECT_FALSE(shadefix->worker(unknown));

    // The file header for a 640 x 480 image: 83 bytes plus the digits.
    const QByteArray header = Plugin::Shadefix::Internal::CShadefix::fileHeader(640, 480);
    EXPECT_EQ(header.size(), 89);
    EXPECT_EQ(header.split('\n').value(3), "AOI: 640x480\r");
    EXPECT_TRUE(header.endsWith("\r\n\r\nDATA_START:\r\n"));
}

TEST_F(AnalysisTools, VignettingCorrectionFlattensTheFieldAndTheCameraGrabsAgain)
{
    auto* shadefix = plugin<Plugin::Shadefix::CShadefixPlugin>("Shadefix");
    ASSERT_TRUE(shadefix);
    const DR::CameraInfoPtr cam = camera(0);
    ASSERT_TRUE(cam);
    ASSERT_TRUE(open(cam));
    auto parameters = tunables(cam);
    parameters->get(Tunables::ZTCamera::Width)->setValue(640, true);
    parameters->get(Tunables::ZTCamera::Height)->setValue(480, true);
    parameters->get(Tunables::ZTCamera::OffsetX)->setValue(64, true);
    parameters->get(Tunables::ZTCamera::OffsetY)->setValue(32, true);
    // A lens with strong shading: the light stays until far out and the
    // corners lose three quarters of it.
    parameters->get(QStringLiteral("@CameraDevice/EmulatedScene"))->parseAndSetValue(QStringLiteral("FlatField"));
    parameters->get(QStringLiteral("@CameraDevice/EmulatedFallOff"))->parseAndSetValue(QStringLiteral("Corners"));
    parameters->get(QStringLiteral("@CameraDevice/EmulatedVignetting"))->parseAndSetValue(QStringLiteral("0.75"));
    Plugin::Shadefix::Internal::CShadefix* worker = shadefix->worker(cam);
    QAction* action = shadefix->action(cam);
    ASSERT_TRUE(worker && action);
    EXPECT_TRUE(worker->isAvailable());
    EXPECT_TRUE(action->isEnabled());
    // The Camera menu's entry acts on the active camera's action.
    HX::ICommand* command = service<HX::IMenuService>()->command(Core::CId("Shadefix.Execution"));
    ASSERT_TRUE(command);
    EXPECT_TRUE(waitFor([&] { return command->activeAction() == action && command->action()->isEnabled(); }));

    auto status = service<DR::ICameraStatusService>();
    auto stream = service<DR::ICameraStreamControlService>();
    Zelto::CGrabResultPtr last;
    auto grabbed = QObject::connect(status.data(), &DR::ICameraStatusService::cameraImageGrabbed,
                                    [&](DR::CameraInfoPtr info, Zelto::CGrabResultPtr result) {
                                        if (info == cam)
                                            last = result;
                                    });
    auto nextImage = [&] {
        last = Zelto::CGrabResultPtr();
        waitFor([&] { return last.IsValid() && last->GrabSucceeded(); }, 10000);
        Zelto::CZeltoImage image;
        if (last.IsValid())
            image.AttachGrabResultBuffer(last);
        return image;
    };

    // A run on an idle camera whose grab fails: the camera is given back with
    // its area of interest and receives one single shot of its own, the
    // correction stays off. The failed image comes while the grab still winds
    // down (the camera takes its time to stop).
    Zelto::Mirrox::FailNextGrab(cam->getSerialNumber().toStdString().c_str());
    Zelto::Mirrox::SlowNextStop(cam->getSerialNumber().toStdString().c_str(), 500);
    last = Zelto::CGrabResultPtr();
    action->trigger();
    ASSERT_TRUE(waitFor([&] { return worker->isAvailable(); }, 20000));
    EXPECT_TRUE(waitFor([&] { return last.IsValid() && last->GrabSucceeded(); }, 10000))
        << "the idle camera's extra single shot";
    EXPECT_TRUE(waitFor([&] { return !status->isCameraGrabbing(cam); })) << "one shot, no continuous grabbing";
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::ShadefixMode)->getValue(), "Off");
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::Width)->getValue(), 640);
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::OffsetX)->getValue(), 64);

    // A run that fails: far too dark for a table. The camera grabs again and
    // the correction stays off.
    const double exposure = parameters->get(Tunables::ZTCamera::ExposureTime)->getValue();
    parameters->get(Tunables::ZTCamera::ExposureTime)->setValue(100.0);
    stream->startGrabbing(cam);
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(cam); }));
    action->trigger();
    EXPECT_FALSE(action->isEnabled()) << "unavailable while the run is under way";
    ASSERT_TRUE(
        waitFor([&] { return s_log->contains("Vignetting correction failed to determine parameters"); }, 20000));
    ASSERT_TRUE(waitFor([&] { return worker->isAvailable() && status->isCameraGrabbing(cam); }, 10000));
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::ShadefixMode)->getValue(), "Off");
    EXPECT_FALSE(s_log->contains("completed successfully"));

    // A scene that is not a flat field (the focus target: a star inside a
    // chequer board) is refused with the reason; the correction stays off.
    parameters->get(Tunables::ZTCamera::ExposureTime)->setValue(exposure);
    parameters->get(QStringLiteral("@CameraDevice/EmulatedScene"))->parseAndSetValue(QStringLiteral("FocusTarget"));
    action->trigger();
    ASSERT_TRUE(waitFor(
        [&] {
            return s_log->contains("Vignetting correction failed to determine parameters")
                && s_log->contains("not of an evenly lit, featureless scene");
        },
        30000));
    ASSERT_TRUE(waitFor([&] { return worker->isAvailable() && status->isCameraGrabbing(cam); }, 10000));
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::ShadefixMode)->getValue(), "Off");
    EXPECT_FALSE(s_log->contains("completed successfully"));
    // The refusals say why in plain words: no exception kind, no source file.
    EXPECT_FALSE(s_log->contains("Exception")) << "an exception's kind in the message log";
    EXPECT_FALSE(s_log->contains(".cpp")) << "a source file in the message log";
    parameters->get(QStringLiteral("@CameraDevice/EmulatedScene"))->parseAndSetValue(QStringLiteral("FlatField"));

    // With light, the run succeeds: the full sensor is measured, the table
    // uploaded and loaded, the correction switched on.
    command->action()->trigger(); // the Camera menu's entry
    ASSERT_TRUE(waitFor(
        [&] { return s_log->contains("Vignetting correction has completed successfully with an error value of"); },
        30000));
    EXPECT_TRUE(
        s_log->contains(QStringLiteral("1|%1|Vignetting correction has completed").arg(cam->getFriendlyName())));
    ASSERT_TRUE(waitFor([&] { return worker->isAvailable() && status->isCameraGrabbing(cam); }, 10000));
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::ShadefixMode)->getValue(), "On");
    // The full sensor was measured; the user's area of interest is back (the
    // emulated camera has no binning).
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::Width)->getValue(), 640);
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::Height)->getValue(), 480);
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::OffsetX)->getValue(), 64);
    EXPECT_EQ(parameters->get(Tunables::ZTCamera::OffsetY)->getValue(), 32);
    // The flatness is judged on the full sensor.
    stream->stopGrabbing(cam);
    ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(cam); }));
    parameters->get(Tunables::ZTCamera::OffsetX)->setValue(0, true);
    parameters->get(Tunables::ZTCamera::OffsetY)->setValue(0, true);
    parameters->get(Tunables::ZTCamera::Width)->setToMaximum();
    parameters->get(Tunables::ZTCamera::Height)->setToMaximum();
    stream->startGrabbing(cam);
    ASSERT_TRUE(waitFor([&] { return status->isCameraGrabbing(cam); }));
    const Zelto::CZeltoImage corrected = nextImage();
    ASSERT_TRUE(corrected.IsValid());
    EXPECT_GE(cornerToCentre(corrected), 0.97);

    // Off again, the lens fall-off is back.
    parameters->get(Tunables::ZTCamera::ShadefixMode)->setValue(QStringLiteral("Off"));
    // (frames made before the switch may still be on their way)
    double rawRatio = 1;
    EXPECT_TRUE(waitFor(
        [&] {
            const Zelto::CZeltoImage raw = nextImage();
            rawRatio = raw.IsValid() ? cornerToCentre(raw) : 1;
            return rawRatio < 0.7;
        },
        10000))
        << rawRatio;
    QObject::disconnect(grabbed);
    stream->stopGrabbing(cam);
    ASSERT_TRUE(waitFor([&] { return !status->isCameraGrabbing(cam); }));

    // A single shot the camera never answers (it waits for a trigger that
    // does not come): the worker gives the camera back after its time-out.
    auto triggerMode = parameters->get(Tunables::EnumParameterName(QStringLiteral("@CameraDevice/TriggerMode")));
    triggerMode->setValue(QStringLiteral("On"));
    worker->setImageTimeout(1000);
    action->trigger();
    EXPECT_FALSE(worker->isAvailable());
    EXPECT_TRUE(waitFor([&] { return worker->isAvailable(); }, 8000));
    EXPECT_FALSE(status->isCameraOpenExclusive(cam)) << "the camera is given back";
    stream->stopGrabbing(cam);
    triggerMode->setValue(QStringLiteral("Off"));
    parameters->get(QStringLiteral("@CameraDevice/EmulatedScene"))->parseAndSetValue(QStringLiteral("TestImage"));
    service<DR::ICameraControlService>()->close(cam);
    EXPECT_FALSE(shadefix->worker(cam)) << "the worker goes with the camera";
}
