// The calibration wizard on the emulated colour camera: its QML loads without
// warnings, and each page shows the live chart. Screenshots of the pages go
// to the build's tests folder, to be looked at.

#include "WizardPages.h"
#include "chromafitplugin.h"
#include "colorcorrectionmodel.h"
#include "colorcorrectiontooldlg.h"
#include "qmldatamodelinterface.h"
#include "qmlfiledialog.h"

#include "DeviceInfoImpl.h"
#include "DeviceRoster.h"
#include "InterfacePool.h"
#include "ServicesImpl.h"

#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>
#include <ZsTest/EventLoop.h>
#include <ZsTest/ShownText.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Plugin::DeviceRoster;

namespace {

QStringList g_qmlWarnings;
QtMessageHandler g_previous = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QLatin1String("qrc:/Chromix")) || message.contains(QLatin1String("QML"))))
        g_qmlWarnings << message;
    if (g_previous)
        g_previous(type, context, message);
}

QSharedPointer<Internal::CCameraInfo> emulatedCamera()
{
    Zelto::DeviceInfoList devices;
    Zelto::CTlFactory::GetInstance().EnumerateDevices(devices);
    for (const auto& device : devices)
        if (device.GetSerialNumber() == Zelto::Mirrox::SerialNumberOf(0))
            return Internal::CCameraInfo::fromDeviceInfo(device);
    return {};
}

// The dialog as it is on the screen (the view renders through the window
// system), once the view has put what the test waited for on the screen.
void screenshot(QQuickView* view, const char* name)
{
    QSignalSpy rendered(view, &QQuickWindow::frameSwapped);
    rendered.wait(10000);
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    const QRect area(view->mapToGlobal(QPoint(0, 0)), view->size());
    if (!shot.isNull() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        shot.copy(area).save(path);
    else
        view->grabWindow().save(path);
}

// Moves the pointer onto the middle of the named item and answers the tool
// tip that shows then ("" when none shows).
QString hover(QQuickView* view, const char* name)
{
    auto* item = view->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
    QObject* tip = view->rootObject()->findChild<QObject*>(QStringLiteral("toolTip"));
    if (!item || !item->isVisible() || !tip)
        return QStringLiteral("<no %1>").arg(QLatin1String(name));
    const auto shown = [tip] { return tip->property("visible").toBool(); };
    QTest::mouseMove(view, QPoint(0, 0));
    waitFor([&] { return !shown(); }, 5000);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(view, centre.toPoint());
    return waitFor([&] { return shown() && !tip->property("text").toString().isEmpty(); })
        ? tip->property("text").toString()
        : QString();
}

} // namespace

namespace {
// The calibration model with its services, on the emulated camera that sees
// the colour chart.
struct SChartCamera
{
    SChartCamera()
    {
        qputenv("ZELTO_MIRROX_SCENE", "ColorChart");
        Zelto::Mirrox::ResetEmulation();
        info = emulatedCamera();
        model.injectCameraStatusService(status);
        model.injectCameraControlService(control);
    }

    QSharedPointer<Internal::CCameraInfo> info;
    Internal::CDeviceRoster pool;
    Internal::CInterfacePool interfaces;
    QSharedPointer<Internal::CStatusService> status =
        QSharedPointer<Internal::CStatusService>::create(&pool, &interfaces);
    QSharedPointer<Internal::CControlService> control =
        QSharedPointer<Internal::CControlService>::create(&pool, &interfaces);
    ColorCorrectionModel model;
};
} // namespace

// The automatic brightness grabs and measures the chart a few times: on a
// busy machine (two cores shared with other test programs) that takes over a
// minute. The bound only catches an adjustment that never ends.
constexpr int AdjustmentHangsAfterMs = 300000;

TEST(Wizard, RunsThroughItsPagesOnTheEmulatedColourCamera)
{
    SChartCamera chart;
    const auto& info = chart.info;
    ASSERT_TRUE(info);
    ColorCorrectionModel& model = chart.model;

    g_previous = qInstallMessageHandler(collectWarnings);
    auto* backEnd = new QmlDataModelInterface(&model);
    ASSERT_TRUE(backEnd->view()->rootObject());
    ASSERT_TRUE(model.Open(info));
    backEnd->reset();
    {
        ColorCorrectionToolDlg dialog(backEnd, nullptr);
        dialog.resize(1100, 860);
        dialog.show();
        QQuickView* view = backEnd->view();
        QObject* root = view->rootObject();
        ASSERT_TRUE(root);
        // The grid page: the live chart, then the grid placed automatically.
        ASSERT_TRUE(waitFor([&] { return showsLivePictureAfter(view, 0); })) << "the live chart";
        QSignalSpy found(backEnd, &QmlDataModelInterface::autoChartFindFinished);
        backEnd->findChartAsync();
        ASSERT_TRUE(found.wait(300000)); // the search takes over a minute on two busy cores
        EXPECT_TRUE(found.first().at(0).toBool()) << "the chart was found in the live image";
        int picture = pictureNumber(view);
        EXPECT_TRUE(waitFor([&] { return showsLivePictureAfter(view, picture); })) << "the live chart with the grid";
        screenshot(view, "chromafit_grid_page.png");

        // The brightness page after the automatic adjustment.
        QMetaObject::invokeMethod(root, "next");
        EXPECT_EQ(backEnd->activeStep(), 2);
        QSignalSpy adjusted(backEnd, &QmlDataModelInterface::autoAdjustGray80PercentPatchFinished);
        QMetaObject::invokeMethod(root, "runAuto");
        ASSERT_TRUE(adjusted.wait(AdjustmentHangsAfterMs));
        picture = pictureNumber(view);
        EXPECT_TRUE(waitFor([&] { return showsLivePictureAfter(view, picture); })) << "the adjusted live chart";
        screenshot(view, "chromafit_brightness_page.png");
        EXPECT_NEAR(backEnd->gray80PercentHitRate(), 100.0, 10.0);
        EXPECT_EQ(hover(view, "gainSlider"), "Set the gain.");
        EXPECT_EQ(hover(view, "exposureSlider"), "Set the exposure time.");
        screenshot(view, "chromafit_brightness_page_tooltip.png");

        // The review page after the calibration.
        picture = pictureNumber(view);
        QMetaObject::invokeMethod(root, "next");
        EXPECT_EQ(backEnd->activeStep(), 3);
        EXPECT_TRUE(waitFor([&] { return showsLivePictureAfter(view, picture); })) << "the calibrated live chart";
        screenshot(view, "chromafit_review_page.png");
        {
            // The report table: framed black while it has the focus, grey
            // otherwise; no column narrower than 60 pixels (50 for "Original").
            auto* table = root->findChild<QQuickItem*>(QStringLiteral("reportTable"));
            QObject* frame = root->findChild<QObject*>(QStringLiteral("reportTableFrame"));
            ASSERT_TRUE(table && frame);
            QObject* border = frame->property("border").value<QObject*>();
            ASSERT_TRUE(border);
            EXPECT_EQ(border->property("width").toInt(), 1);
            EXPECT_EQ(border->property("color").value<QColor>(), QColor("#828790"));
            table->forceActiveFocus();
            EXPECT_TRUE(waitFor([&] { return border->property("color").value<QColor>() == QColor(Qt::black); }))
                << border->property("color").value<QColor>().name().toStdString();
            EXPECT_EQ(hover(view, "reportCombo"),
                      "Show an overview of the original and new camera settings by parameter.");
            screenshot(view, "chromafit_review_page_tooltip.png");
            const int columns = table->property("columnCount").toInt();
            ASSERT_GT(columns, 5);
            for (int i = 0; i < columns; ++i) {
                QVariant column;
                ASSERT_TRUE(
                    QMetaObject::invokeMethod(table, "getColumn", Q_RETURN_ARG(QVariant, column), Q_ARG(QVariant, i)));
                QObject* c = column.value<QObject*>();
                ASSERT_TRUE(c);
                c->setProperty("width", 10);
                EXPECT_EQ(c->property("width").toInt(), c->property("role").toString() == "Initial" ? 50 : 60)
                    << c->property("role").toString().toStdString();
            }
        }

        picture = pictureNumber(view);
        QMetaObject::invokeMethod(root, "next");
        EXPECT_EQ(backEnd->activeStep(), 4);
        // The live chart beside the picture from before the calibration.
        EXPECT_TRUE(waitFor([&] {
            const auto items = root->findChildren<QQuickItem*>();
            return showsLivePictureAfter(view, picture)
                && std::any_of(items.cbegin(), items.cend(),
                               [](const QQuickItem* item) { return item->property("beforeWidth").toInt() > 0; });
        })) << "the live chart and the one from before";
        screenshot(view, "chromafit_save_page.png");
        EXPECT_EQ(hover(view, "userSetCombo"), "Save camera settings in a user set.");
        EXPECT_EQ(hover(view, "saveAsDefault"), "Save settings as default.");
        EXPECT_EQ(hover(view, "saveButton"), "Execute all selected save options.");
        screenshot(view, "chromafit_save_page_tooltip.png");
        {
            // Save with a report path that is a FIFO: the box names it and
            // why; the FIFO stays.
            QTemporaryDir saves;
            const QString fifo = saves.filePath(QStringLiteral("report.html"));
            ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            backEnd->setSummaryFileToSave(fifo);
            QObject* save = root->findChild<QObject*>(QStringLiteral("saveButton"));
            QObject* box = root->findChild<QObject*>(QStringLiteral("errorBox"));
            ASSERT_TRUE(save && box);
            QMetaObject::invokeMethod(save, "clicked");
            EXPECT_TRUE(waitFor([&] { return box->property("visible").toBool(); }));
            const QString shown = shownText(box->property("text").toString(), Qt::AutoText);
            EXPECT_TRUE(shown.contains(QStringLiteral("Couldn't save summary!")) && shown.contains(fifo)
                        && shown.contains(QStringLiteral("is a FIFO")))
                << shown.toStdString();
            QMetaObject::invokeMethod(box, "close");
            struct stat kept
            {};
            ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &kept), 0);
            EXPECT_TRUE(S_ISFIFO(kept.st_mode));
            backEnd->setSummaryFileToSave(QString());
        }
        {
            // At the dialog's smallest size the file fields end before the
            // user set's label.
            dialog.resize(0, 0);
            QQuickItem* field = root->findChild<QQuickItem*>(QStringLiteral("settingsFileField"));
            QQuickItem* label = root->findChild<QQuickItem*>(QStringLiteral("userSetLabel"));
            ASSERT_TRUE(field && label);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return view->width() == dialog.width() && dialog.width() < 1100; }, 10000));
            EXPECT_LT(field->mapToScene(QPointF(field->width(), 0)).x(), label->mapToScene(QPointF(0, 0)).x());
            dialog.resize(1100, 860);
        }
        QMetaObject::invokeMethod(root, "next");
        EXPECT_TRUE(backEnd->finishedSuccessfully());
        EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); })) << "Finish closes the wizard";
    }
    qInstallMessageHandler(g_previous);
    EXPECT_TRUE(g_qmlWarnings.isEmpty()) << g_qmlWarnings.join(QLatin1Char('\n')).toStdString();
    delete backEnd;
    model.Close();
    qunsetenv("ZELTO_MIRROX_SCENE");
}

// A previous calibration the camera refuses (a value out of range after one
// it takes) leaves the camera as it was; the error box and the message log
// name the file and the reason, and the grid page's live picture goes on.
TEST(Wizard, ARefusedPreviousCalibrationIsNamedAndTheGridPageStaysLive)
{
    SChartCamera chart;
    const auto& info = chart.info;
    ASSERT_TRUE(info);
    ColorCorrectionModel& model = chart.model;
    auto* backEnd = new QmlDataModelInterface(&model);
    QStringList messages;
    QObject::connect(backEnd, &QmlDataModelInterface::forwardLogMessage,
                     [&](const QString& message, Core::Logging::ELogLevel) { messages << message; });
    ASSERT_TRUE(model.Open(info));
    backEnd->reset();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("previous <b>calibration.zefs"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("# GenApi feature stream, format 1\nGain\t3\nExposureTime\t-5\n");
    }
    {
        ColorCorrectionToolDlg dialog(backEnd, nullptr);
        dialog.resize(1100, 860);
        dialog.show();
        QQuickView* view = backEnd->view();
        QObject* root = view->rootObject();
        ASSERT_TRUE(root);
        ASSERT_TRUE(waitFor([&] { return showsLivePictureAfter(view, 0); })) << "the live chart";
        const double gain = model.GetGainValue(), exposure = model.GetExposureTimeValue();
        ASSERT_NE(gain, 3.0);
        backEnd->setPreviousCalibrationFile(file);
        QMetaObject::invokeMethod(root, "next");
        EXPECT_EQ(backEnd->activeStep(), 1);
        QObject* box = root->findChild<QObject*>(QStringLiteral("errorBox"));
        ASSERT_TRUE(box);
        EXPECT_TRUE(waitFor([&] { return box->property("visible").toBool(); }));
        const QString shown = shownText(box->property("text").toString(), Qt::AutoText);
        EXPECT_TRUE(shown.contains(QStringLiteral("Could not load previous settings.")) && shown.contains(file)
                    && shown.contains(QStringLiteral("ExposureTime")))
            << shown.toStdString();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().contains(file) && messages.first().contains(QStringLiteral("ExposureTime")))
            << messages.first().toStdString();
        QMetaObject::invokeMethod(box, "close");
        EXPECT_EQ(model.GetGainValue(), gain) << "the camera is as it was";
        EXPECT_EQ(model.GetExposureTimeValue(), exposure);
        const int picture = pictureNumber(view);
        EXPECT_TRUE(waitFor([&] { return showsLivePictureAfter(view, picture); })) << "the grid page stays live";
    }
    delete backEnd;
    model.Close();
    qunsetenv("ZELTO_MIRROX_SCENE");
}

// A calibration that fails on leaving the brightness page (a grid left off
// the chart measures other colours than the chart's) gives the camera back
// its settings from before the page and stays on it: its live picture goes
// on with those settings, as its "Continuous Shot" says, instead of standing
// still on the last picture taken before the failure.
TEST(Wizard, AFailedCalibrationLeavesTheBrightnessPageLive)
{
    SChartCamera chart;
    const auto& info = chart.info;
    ASSERT_TRUE(info);
    ColorCorrectionModel& model = chart.model;
    auto* backEnd = new QmlDataModelInterface(&model);
    ASSERT_TRUE(model.Open(info));
    // The first grid of a fresh start: a tenth of the picture in from its
    // edges, not on the chart.
    ASSERT_TRUE(
        model.SetGridPositon(CTrapezoid(QPoint(128, 96), QPoint(1152, 96), QPoint(128, 864), QPoint(1152, 864))));
    backEnd->reset();
    {
        ColorCorrectionToolDlg dialog(backEnd, nullptr);
        dialog.resize(1100, 860);
        dialog.show();
        QQuickView* view = backEnd->view();
        QObject* root = view->rootObject();
        ASSERT_TRUE(root);
        ASSERT_TRUE(waitFor([&] { return showsLivePictureAfter(view, 0); })) << "the live chart";
        QMetaObject::invokeMethod(root, "next");
        ASSERT_EQ(backEnd->activeStep(), 2);
        QSignalSpy adjusted(backEnd, &QmlDataModelInterface::autoAdjustGray80PercentPatchFinished);
        QMetaObject::invokeMethod(root, "runAuto");
        ASSERT_TRUE(adjusted.wait(AdjustmentHangsAfterMs));
        int picture = pictureNumber(view);
        ASSERT_TRUE(waitFor([&] { return showsLivePictureAfter(view, picture); })) << "the adjusted live chart";

        QMetaObject::invokeMethod(root, "next");
        EXPECT_EQ(backEnd->activeStep(), 2) << "the calibration failed and the page stays";
        QObject* box = root->findChild<QObject*>(QStringLiteral("errorBox"));
        ASSERT_TRUE(box);
        EXPECT_TRUE(waitFor([&] { return box->property("visible").toBool(); }));
        EXPECT_EQ(box->property("text").toString(), QStringLiteral("Calibration process failed.<br>"));
        QMetaObject::invokeMethod(box, "close");
        // Two pictures in a row: the continuous grab, not one single shot.
        for (int i = 0; i < 2; ++i) {
            picture = pictureNumber(view);
            EXPECT_TRUE(waitFor([&] { return showsLivePictureAfter(view, picture); }))
                << "the brightness page stays live, picture " << i;
        }
    }
    delete backEnd;
    model.Close();
    qunsetenv("ZELTO_MIRROX_SCENE");
}

// A click into a field of the page can make the window manager focus the
// dialog's own window; the keyboard goes back to the page and the field
// keeps its cursor, so the first click is enough to type.
TEST(Wizard, PageKeepsTheKeyboardWhenTheDialogWindowTakesTheFocus)
{
    ColorCorrectionModel model;
    auto* backEnd = new QmlDataModelInterface(&model);
    QQuickView* view = backEnd->view();
    ASSERT_TRUE(view->rootObject());
    {
        ColorCorrectionToolDlg dialog(backEnd, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == view; }, 10000));
        QQuickItem* field = nullptr;
        for (auto* item : view->rootObject()->findChildren<QQuickItem*>())
            if (item->inherits("QQuickTextInput") && item->isVisible())
                field = item;
        ASSERT_TRUE(field) << "the page has a text field";
        field->forceActiveFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(field->hasActiveFocus());

        // What the window manager does on the click.
        dialog.windowHandle()->requestActivate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == view; }, 10000))
            << "the keyboard stays with the dialog window";
        EXPECT_TRUE(field->hasActiveFocus());
        // The keyboard types into the window that has the focus.
        for (char key : {'a', 'b'})
            QTest::keyClick(QGuiApplication::focusWindow(), key);
        EXPECT_EQ(field->property("text").toString(), QStringLiteral("ab"));
    }
    delete backEnd;
}

// The previous calibration the user names is read only when it is a regular
// file of bounded size: a FIFO does not block the page, a device is not read
// without end, and each refusal says why.
TEST(Wizard, PreviousCalibrationFilesAreReadOnlyWhenRegularAndOfBoundedSize)
{
    ColorCorrectionModel model;
    auto* backEnd = new QmlDataModelInterface(&model);
    QStringList messages;
    QObject::connect(backEnd, &QmlDataModelInterface::forwardLogMessage,
                     [&](const QString& message, Core::Logging::ELogLevel) { messages << message; });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("previous.pfs"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.pfs"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString huge = dir.filePath(QStringLiteral("huge.pfs"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize((qint64(256) << 20) + 1)); // sparse
    }
    const std::pair<QString, const char*> refused[] = {{huge, "larger than"}, {fifo, "FIFO"}, {zero, "device"}};
    for (const auto& file : refused) {
        messages.clear();
        EXPECT_FALSE(backEnd->loadSettings(file.first)) << file.first.toStdString();
        ASSERT_EQ(messages.size(), 1) << file.first.toStdString();
        EXPECT_TRUE(messages.first().contains(QLatin1String(file.second))) << messages.first().toStdString();
    }
    delete backEnd;
}

TEST(ChromafitPlugin, TellsTheCamerasTheCalibrationSupportsByTheirModelNames)
{
    using Plugin::Chromafit::ZeltoCompatibilityHelper;
    EXPECT_TRUE(ZeltoCompatibilityHelper::isMedicalCamera(QStringLiteral("xx cKVT 12")));
    EXPECT_FALSE(ZeltoCompatibilityHelper::isMedicalCamera(QStringLiteral("ckvt")));
    const std::pair<const char*, bool> names[] = {
        {"x9A12-3gcZZ", true},  {"ab L1-22ucQ", false},     {"abL1234-5ccX", true}, {"abA12345-3gcZZ", false},
        {"ABA12-3gcZZ", false}, {"Mirrox Emulation", true}, {"emulation", false},
    };
    for (const auto& n : names)
        EXPECT_EQ(ZeltoCompatibilityHelper::isCustomCamera(QLatin1String(n.first)), n.second) << n.first;
}

// The failure box shows the camera's reason, or the camera's name in the
// box's own sentence, as they are: never read as markup.
TEST(ChromafitPlugin, TheFailureBoxShowsCameraTextsAsTheyAre)
{
    using Plugin::Chromafit::CChromafitPlugin;
    const QStringList texts = {"<b>bold</b>", "<img src=\"file:///etc/passwd\">", "<a href=\"http://x\">x</a>",
                               "a & b < c"};
    for (const QString& text : texts) {
        const auto withReason = CChromafitPlugin::createFailureBox(text, QStringLiteral("camera"), nullptr);
        EXPECT_EQ(shownText(withReason->text(), withReason->textFormat()).toStdString(), text.toStdString());
        const auto withName = CChromafitPlugin::createFailureBox(QStringLiteral("  "), text, nullptr);
        const QString shown = shownText(withName->text(), withName->textFormat());
        EXPECT_TRUE(shown.contains(QStringLiteral("camera ") + text + QStringLiteral(". Another tool")))
            << shown.toStdString();
    }
}

// A file or folder chosen in the wizard's file dialogs reaches it with its
// name as it is on disk: signs and escapes of web addresses in a name are
// part of the name.
TEST(WizardFileDialogs, ChosenNamesArriveAsTheyAreOnDisk)
{
    qmlRegisterType<QMLFileDialog>("com.vardek.chromafit.filedialog", 1, 0, "QMLFileDialog");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Report%201 #2 Zürich 漢字 -x"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/settings%20v2?%E4%B8%AD.zefs");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    const std::pair<const char*, QString> dialogs[] = {{"qrc:/Chromix/qml/FiledialogCalibration.qml", file},
                                                       {"qrc:/Chromix/qml/FiledialogSave.qml", folder}};
    QQmlEngine engine;
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.first);
        QQmlComponent component(&engine, QUrl(QLatin1String(dialog.first)));
        std::unique_ptr<QObject> wrapper(component.create());
        ASSERT_TRUE(wrapper) << component.errorString().toStdString();
        QSignalSpy named(wrapper.get(), SIGNAL(signalFileName(QString)));
        // The user picks the name in the dialog once it is up: goes to the
        // folder and types the file's name (none for a folder).
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* shown = qobject_cast<QFileDialog*>(top);
                auto* name = shown ? shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                if (!name || !shown->isVisible())
                    continue;
                const QFileInfo chosen(dialog.second);
                shown->setDirectory(chosen.isDir() ? chosen.filePath() : chosen.path());
                name->setText(chosen.isDir() ? QString() : chosen.fileName());
                QMetaObject::invokeMethod(shown, "accept");
            }
        });
        chooser.start(20);
        QMetaObject::invokeMethod(wrapper.get(), "openDialog");
        chooser.stop();
        ASSERT_EQ(named.count(), 1);
        EXPECT_EQ(named.first().first().toString().toStdString(), dialog.second.toStdString());
    }
}

// A grab that fails says what failed; a camera that still streams for the
// one who had it before (its continuous grab not stopped yet) gives the
// calibrator its next image instead of a failure.
TEST(Wizard, AGrabSaysWhatFailedAndWaitsForACameraStillStreaming)
{
    SChartCamera chart;
    ASSERT_TRUE(chart.info);
    QImage image;
    EXPECT_FALSE(chart.model.GrabImage(image, true));
    EXPECT_EQ(chart.model.LastGrabFailure(), QStringLiteral("The camera is not open."));

    ASSERT_TRUE(chart.control->open(chart.info, false));
    QSharedPointer<Plugin::DeviceRoster::ICamera> camera = chart.control->tryLock(chart.info);
    ASSERT_TRUE(camera);
    camera->startGrabbing();
    ASSERT_TRUE(chart.control->unlock(camera));
    ASSERT_TRUE(camera->isGrabbing());
    ASSERT_TRUE(chart.model.Open(chart.info));
    EXPECT_TRUE(chart.model.GrabImage(image, false)) << chart.model.LastGrabFailure().toStdString();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(chart.model.LastGrabFailure().isEmpty());
    chart.model.StopGrab();
    chart.model.Close();
    chart.control->close();
}

// The main window grabs, the calibrator takes the camera, grabs on its own
// and gives it back: the count the main window shows is its own grab's and
// does not go back to the calibrator's smaller one (its frames are numbered
// from one again), neither from the calibrator's last frames still on their
// way nor from the camera's report when no frame has come for a while.
TEST(Wizard, TheMainWindowsCountDoesNotGoBackWhenTheCalibratorGivesTheCameraBack)
{
    SChartCamera chart;
    ASSERT_TRUE(chart.info);
    ASSERT_TRUE(chart.control->open(chart.info, false));
    QSharedPointer<Plugin::DeviceRoster::ICamera> camera = chart.control->tryLock(chart.info);
    ASSERT_TRUE(camera);
    ASSERT_TRUE(chart.control->unlock(camera));
    qint64 shown = 0, latest = 0;
    bool wentBack = false;
    QObject::connect(&chart.pool, &Internal::CDeviceRoster::cameraStatisticUpdated, &chart.pool,
                     [&](CameraInfoPtr, qint64 grabbed, qint64, double, uint64_t, CCompressionStatistic) {
                         wentBack = wentBack || grabbed < shown;
                         shown = std::max(shown, grabbed);
                         latest = grabbed;
                     });
    // The camera's report of a grab gone quiet: from the GUI thread, with the
    // number of the last frame the grab thread told.
    std::atomic<qint64> lastFrame{0};
    bool quietAfterCalibrator = false, calibrating = false;
    QObject::connect(
        camera.data(), &Plugin::DeviceRoster::ICamera::cameraStatisticChanged, &chart.pool,
        [&](qint64 number, qint64, double, uint64_t, CCompressionStatistic) {
            if (QThread::currentThread() != qApp->thread())
                lastFrame = number;
            else if (calibrating && number == lastFrame)
                quietAfterCalibrator = true;
        },
        Qt::DirectConnection);

    // The main window's grab runs ahead of what the calibrator will grab
    // (its three images take some tens of the camera's frames on a busy
    // machine).
    chart.pool.startGrabbing(chart.info);
    ASSERT_TRUE(waitFor([&] { return shown >= 400; }, 120000)) << shown;
    chart.pool.stopGrabbing(chart.info);
    ASSERT_TRUE(waitFor([&] { return !chart.pool.isCameraGrabbing(chart.info); }));
    const qint64 mainCount = shown;

    ASSERT_TRUE(chart.model.Open(chart.info));
    QImage image;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(chart.model.GrabImage(image, false)) << chart.model.LastGrabFailure().toStdString();
    calibrating = true;
    ASSERT_LT(lastFrame.load(), mainCount) << "the calibrator grabbed fewer frames than the main window";
    chart.model.StopGrab();
    chart.model.Close();
    ASSERT_TRUE(waitFor([&] { return quietAfterCalibrator; }, 120000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(wentBack);
    EXPECT_EQ(shown, mainCount);

    // The next grab of the main window is counted again from its start.
    chart.pool.startGrabbing(chart.info);
    EXPECT_TRUE(waitFor([&] { return latest > 0 && latest < mainCount; }, 120000)) << latest;
    chart.pool.stopGrabbing(chart.info);
    chart.control->close();
}
