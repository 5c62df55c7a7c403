// The calibration model end to end on the emulated colour camera, headless:
// chart finding, neutral settings, white balance, automatic brightness, the
// fit written to the camera, results, saving and restoring the settings.

#include "ChartRendering.h"

#include "colorcorrectionautochartfinder.h"
#include "colorcorrectionmodel.h"
#include "colorcorrectionmodel_impl.h"
#include "colorspace.h"
#include "convertingimagecamera.h"

#include "DeviceInfoImpl.h"
#include "DeviceRoster.h"
#include "InterfacePool.h"
#include "ServicesImpl.h"

#include <Tunables/ZTCamera.h>
#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;

namespace {

QSharedPointer<Internal::CCameraInfo> emulatedCamera()
{
    Zelto::DeviceInfoList devices;
    Zelto::CTlFactory::GetInstance().EnumerateDevices(devices);
    for (const auto& device : devices)
        if (device.GetSerialNumber() == Zelto::Mirrox::SerialNumberOf(0))
            return Internal::CCameraInfo::fromDeviceInfo(device);
    return {};
}

class Calibration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("ZELTO_MIRROX_SCENE", "ColorChart");
        Zelto::Mirrox::ResetEmulation();
        info = emulatedCamera();
        ASSERT_TRUE(info);
        pool.reset(new Internal::CDeviceRoster);
        interfaces.reset(new Internal::CInterfacePool);
        status.reset(new Internal::CStatusService(pool.get(), interfaces.get()));
        control.reset(new Internal::CControlService(pool.get(), interfaces.get()));
        model.reset(new ColorCorrectionModel);
        model->injectCameraStatusService(status);
        model->injectCameraControlService(control);
    }
    void TearDown() override
    {
        model.reset();
        control.reset();
        status.reset();
        pool.reset();
        qunsetenv("ZELTO_MIRROX_SCENE");
    }
    QSharedPointer<Tunables::ITunables> tunables() { return pool->findDevice(info)->getTunables(); }

    QSharedPointer<Internal::CCameraInfo> info;
    std::unique_ptr<Internal::CDeviceRoster> pool;
    std::unique_ptr<Internal::CInterfacePool> interfaces;
    QSharedPointer<Internal::CStatusService> status;
    QSharedPointer<Internal::CControlService> control;
    std::unique_ptr<ColorCorrectionModel> model;
};

double meanDeltaE(const QVector<QColor>& colours, bool encoded)
{
    const ColorSpace cs;
    const auto chart = ColorCorrectionModelImpl::ColoursToChart(colours, encoded);
    const auto targets = ColorChecker().GetTargetRgb();
    double sum = 0;
    for (long i = 0; i < 24; ++i)
        sum += cs.DeltaE2000(cs.RGB_To_Lab(dlib::rowm(chart, i)), cs.RGB_To_Lab(dlib::rowm(targets, i)), false);
    return sum / 24;
}

} // namespace

TEST_F(Calibration, HeadlessCalibrationOfTheEmulatedColourCamera)
{
    ASSERT_TRUE(model->Open(info));
    const QString original = tunables()->saveFeatureStreamToString(QStringLiteral("@CameraDevice"));

    // Step 1: the chart finder places the grid on the live image.
    // The first wait is short (200 ms); a loaded machine may need another try.
    QImage image;
    bool grabbed = false;
    for (int attempt = 0; attempt < 5 && !grabbed; ++attempt)
        grabbed = model->GrabImage(image, true);
    ASSERT_TRUE(grabbed);
    ASSERT_EQ(image.size(), QSize(1280, 960));
    ColorCorrectionAutoChartFinder finder;
    const auto found = finder.GetChartPosition(image);
    ASSERT_TRUE(found.valid);
    model->SetGridPositon(CTrapezoid(found.topLeft, found.topRight, found.bottomLeft, found.bottomRight));
    ASSERT_TRUE(model->CreateSettingsBackup(false));
    ASSERT_TRUE(model->CreateSettingsBackup(true));

    // Step 2: neutral settings, white balance, mono image, brightness.
    ASSERT_TRUE(model->SetNeutralSettings());
    ASSERT_TRUE(model->ExecuteWhitebalance());
    model->ActivateMonoImage();
    model->DisableAutoFunctions();
    QSignalSpy adjusted(model.get(), &ColorCorrectionModel::AutoAdjustGray80PercentPatchFinished);
    QSignalSpy hitRate(model.get(), &ColorCorrectionModel::Gray80PercentHitRateChanged);
    ASSERT_TRUE(model->AutoAdjustGray80PercentPatch());
    ASSERT_TRUE(adjusted.wait(60000));
    ASSERT_FALSE(hitRate.isEmpty());
    EXPECT_NEAR(hitRate.last().at(0).toDouble(), 100.0, 10.0);

    // Step 3: the initial image in the camera's own settings, then the fit.
    ASSERT_TRUE(model->StoreDetectedExposureAndGain());
    ASSERT_TRUE(model->RestoreSettingsBackup(true));
    ASSERT_TRUE(model->RestoreDetectedExposureAndGain());
    ASSERT_TRUE(model->ApplyInitialCameraImageAndPatchValues());
    ASSERT_TRUE(model->SetNeutralSettings());
    ASSERT_TRUE(model->RestoreDetectedExposureAndGain());
    ASSERT_TRUE(model->ApplyInitialColorPatchValues());
    QSignalSpy finished(model.get(), &ColorCorrectionModel::CalibrationFinished);
    ASSERT_TRUE(model->ExecuteCalibrationAndApply());
    EXPECT_EQ(finished.count(), 1);

    QVector<QColor> initial;
    ASSERT_EQ(model->GetColorPatchInitialValues(initial), 24);
    const double before = meanDeltaE(initial, false);
    QVector<QColor> current;
    ASSERT_EQ(model->GetColorPatchValues(current, true), 24);
    const double after = meanDeltaE(current, true);
    EXPECT_GT(before, 10.0);
    EXPECT_LT(after, 3.0);
    std::cout << "mean CIEDE2000 before " << before << ", after " << after << std::endl;

    // The results document: settings before and after, 24 patches.
    const QJsonObject results = model->GetCalibrationsResultsJson();
    const QJsonObject colours = results.value(QStringLiteral("Colors")).toObject();
    ASSERT_EQ(colours.size(), 24);
    EXPECT_TRUE(colours.contains(QStringLiteral("Patch09")));
    EXPECT_EQ(
        results.value(QStringLiteral("Calibrated")).toObject().value(QStringLiteral("Gamma")).toString().toDouble(),
        0.45);
    EXPECT_EQ(results.value(QStringLiteral("Original")).toObject().value(QStringLiteral("Gamma")).toString().toDouble(),
              1.0);

    // Saving: the settings folder and the report folder with its five files.
    QTemporaryDir base;
    ASSERT_TRUE(model->SaveSettingsToFilePath(base.path()));
    ASSERT_TRUE(model->SaveSummaryToFilePath(base.path() + QLatin1Char('/')));
    const QStringList folders = QDir(base.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_EQ(folders.size(), 2);
    EXPECT_TRUE(folders[0].startsWith(QLatin1String("Calibration_Report_")));
    EXPECT_TRUE(folders[1].startsWith(QLatin1String("Camera_Settings_Vardek_")));
    const QDir report(base.path() + QLatin1Char('/') + folders[0]);
    EXPECT_EQ(
        report.entryList(QDir::Files, QDir::Name),
        QStringList({"calibrated.png", "calibrated.zefs", "calibration_report.html", "original.png", "original.zefs"}));
    QFile html(report.filePath(QStringLiteral("calibration_report.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html.readAll()));
    const QTextTable* table = nullptr;
    for (QTextBlock block = document.begin(); block.isValid() && !table; block = block.next())
        table = qobject_cast<QTextTable*>(QTextCursor(block).currentTable());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 25) << "a header row and one row per patch";
    EXPECT_EQ(table->columns(), 6);

    // The calibrated settings file loads back into the camera.
    QFile saved(QDir(base.path() + QLatin1Char('/') + folders[1]).filePath(QStringLiteral("Calibrated.zefs")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(model->LoadSettings(QString::fromUtf8(saved.readAll())));

    // Cancelling gives the camera back its settings as they were.
    ASSERT_TRUE(model->RestoreOriginalSettings());
    EXPECT_EQ(tunables()->saveFeatureStreamToString(QStringLiteral("@CameraDevice")).toStdString(),
              original.toStdString());
    EXPECT_TRUE(model->Close());
    EXPECT_FALSE(status->isDeviceOpen(info)) << "opened by the model, closed by it";
}

// The grid of the last calibration comes back from the settings; corners
// written there as text, or a grid without room for its patches, give the
// first grid instead of corners at 0 and a calibration of no colours.
TEST_F(Calibration, AStoredGridOfTextOrWithoutAreaStartsFromTheFirstGrid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QVariant text(QStringLiteral("0.2, 0.2"));
    const struct
    {
        const char* name;
        QVariant corners[4]; // top left, top right, bottom left, bottom right
        QRect expected;      // from its top left and bottom right corners
    } cases[] = {
        {"as stored",
         {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)},
         QRect(QPoint(320, 240), QPoint(960, 720))},
        {"text", {text, text, text, text}, QRect(QPoint(128, 96), QPoint(1152, 864))},
        {"one point",
         {QPointF(0.5, 0.5), QPointF(0.5, 0.5), QPointF(0.5, 0.5), QPointF(0.5, 0.5)},
         QRect(QPoint(128, 96), QPoint(1152, 864))},
        {"one line",
         {QPointF(0.1, 0.5), QPointF(0.9, 0.5), QPointF(0.1, 0.5), QPointF(0.9, 0.5)},
         QRect(QPoint(128, 96), QPoint(1152, 864))},
        {"no number",
         {QPointF(nan, nan), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)},
         QRect(QPoint(128, 96), QPoint(960, 720))},
    };
    const char* const keys[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    for (const auto& c : cases) {
        {
            QSettings settings;
            settings.beginGroup(QStringLiteral("ChromixPlugin/GridPosition ") + info->getFriendlyName());
            for (int i = 0; i < 4; ++i)
                settings.setValue(QLatin1String(keys[i]), c.corners[i]);
        }
        ASSERT_TRUE(model->Open(info)) << c.name;
        const CTrapezoid grid = model->GetGridPosition();
        EXPECT_EQ(grid.getTopLeft(), c.expected.topLeft()) << c.name;
        EXPECT_EQ(grid.getBottomRight(), c.expected.bottomRight()) << c.name;
        EXPECT_TRUE(model->Close()) << c.name;
    }
    QSettings().remove(QStringLiteral("ChromixPlugin"));
}

TEST_F(Calibration, OpenLocksAnOpenCameraAndUnlocksItOnClose)
{
    ASSERT_TRUE(control->open(info, false));
    ASSERT_TRUE(model->Open(info));
    EXPECT_FALSE(control->tryLock(info)) << "held by the model";
    EXPECT_TRUE(model->Close());
    EXPECT_TRUE(status->isDeviceOpen(info)) << "still open elsewhere in the viewer";
    const auto again = control->tryLock(info);
    EXPECT_TRUE(again);
    control->unlock(again);

    // Without a camera the operations fail quietly.
    EXPECT_FALSE(model->SetNeutralSettings());
    EXPECT_EQ(model->GetExposureTimeValue(), -1);
    EXPECT_TRUE(model->GetCalibrationsResultsJson().isEmpty());
    EXPECT_FALSE(model->SaveSettingsToFilePath(QDir::tempPath()));
}

// The first grab waits only 200 ms; a camera whose image takes longer (here
// a triggered camera whose first trigger comes after 350 ms, as a long
// exposure or a busy computer would) still delivers it instead of failing.
TEST_F(Calibration, AFirstImageLaterThan200MsIsStillTaken)
{
    ASSERT_TRUE(control->open(info, false));
    const auto camera = control->tryLock(info);
    ASSERT_TRUE(camera);
    const auto parameters = camera->getTunables();
    parameters->get(Tunables::ZTCamera::TriggerMode)->setValue(QStringLiteral("On"));
    parameters->get(Tunables::ZTCamera::TriggerSource)->setValue(QStringLiteral("Software"));
    ConvertingImageCamera source;
    source.attachCamera(camera);
    std::atomic<bool> taken{false};
    // Timed from before the trigger thread starts: the first trigger comes
    // 350 ms after this, however late the grab begins to wait.
    QElapsedTimer elapsed;
    elapsed.start();
    std::thread trigger([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(350));
        while (!taken) {
            parameters->get(Tunables::ZTCamera::TriggerSoftware)->execute(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    Plugin::Flowworks::CImage image;
    const bool grabbed = source.GrabImage(image, true);
    taken = true;
    trigger.join();
    EXPECT_TRUE(grabbed);
    EXPECT_TRUE(image.isValid());
    EXPECT_GT(elapsed.elapsed(), 300);
    source.detachCamera();
    parameters->get(Tunables::ZTCamera::TriggerMode)->setValue(QStringLiteral("Off"));
    control->unlock(camera);
    control->close(info);
}
