// The firmware update wizard inside the viewer, driven like a user: the
// plug-ins loaded by the plug-in manager as the launcher does, emulated
// cameras only. Pictures of every page go to the build's tests folder.

#include "flashwrightservice.h"
#include "support/FirmwarePackageWriter.h"
#include "wizarddialogs.h"

#include "Zeltoscope/Constants.h"

#include <DeviceRoster/Services.h>
#include <Devicepicker/IDeviceSelectorService.h>
#include <Hubrix/ICommand.h>
#include <Hubrix/IMenuService.h>
#include <Hubrix/IWindowService.h>
#include <Ventrix/PluginIid.h>
#include <Ventrix/PluginInfo.h>
#include <Ventrix/PluginService.h>
#include <Zelto/InstantCamera.h>
#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>
#include <ZsTest/EventLoop.h>
#include <ZsTest/LogCollector.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;
namespace HX = Plugin::Hubrix;
using Plugin::Flashwright::Internal::Entity::CFirmwareUpdateEntity;
using Plugin::Flashwright::Internal::Service::CFlashwrightService;
namespace View = Plugin::Flashwright::Internal::View;

namespace {

// Pictures are optional: without ZS_SCREENSHOTS in the environment, or without a widget, nothing
// is saved and the path comes back empty. The widening below stays after the call, so size checks
// that follow must measure the widget anew.
QString saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZS_SCREENSHOTS"));
    if (folder.isEmpty() || !widget)
        return QString();
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    // Wide enough for the emulated cameras' names; the columns follow the width.
    widget->resize(std::max(widget->width(), 760), widget->height());
    processFor(200); // the views lay their items out on the next pass of the event loop
    widget->grab().save(path);
    return path;
}

// Index 0 to 2 here is taken to name the same camera as that index in cameras(); the tests set a
// fault or version by serial and then look at the camera's row or roster entry by index.
std::string serial(int index) { return Zelto::Mirrox::SerialNumberOf(index); }

} // namespace

// The plug-ins are loaded once for the suite, while the temporary folder, the package and the
// wizard pointer are new for each test. State inside the plug-ins and the emulation therefore
// outlives a test, and TearDown has to bring it back to rest.
class Wizard : public ::testing::Test
{
protected:
    // The order matters: settings are emptied and the emulation is set to three cameras before the
    // plug-ins load, so that they start with no remembered state and their enumeration can find
    // the cameras SetUp waits for.
    static void SetUpTestSuite()
    {
        QSettings().clear();
        qputenv("ZELTO_MIRROX", "3");
        Zelto::Mirrox::ResetEmulation();
        s_manager = new Core::Plugin::PluginService(QStringLiteral(ZELTOSCOPE_PLUGIN_IID));
        s_manager->setPluginPaths({QString::fromLocal8Bit(qgetenv("ZS_VIEWER_PLUGINS"))});
        s_manager->loadPlugins();
    }
    // The plug-ins are shut down before their manager is deleted, and the emulation is reset only
    // when no plug-in can be using its cameras any more. The null check covers a manager that was
    // never made.
    static void TearDownTestSuite()
    {
        if (s_manager) {
            s_manager->shutdown();
            delete s_manager;
            s_manager = nullptr;
        }
        Zelto::Mirrox::ResetEmulation();
        qunsetenv("ZELTO_MIRROX");
    }
    // A fatal assertion here skips the test body, but GoogleTest still calls TearDown, so the
    // wizard pointer may still be null there.
    void SetUp() override
    {
        Core::Plugin::PluginInfo* info = s_manager->plugin(QStringLiteral("Flashwright"));
        ASSERT_NE(info, nullptr);
        ASSERT_FALSE(info->hasError()) << info->errorString().toStdString();
        ASSERT_TRUE(dir.isValid());
        for (int i = 0; i < 3; ++i)
            Zelto::Mirrox::SetRebootTime(serial(i), 300);
        // The tests need the concrete class for its dialogs, state machine and models, which they
        // reach directly. The cast gives null if the registered service is of another class, and
        // the next line catches that.
        wizard = service<Plugin::Flashwright::IFlashwrightService>().dynamicCast<CFlashwrightService>();
        ASSERT_TRUE(wizard);
        // cameras() returns what it has when its wait times out; checking the count here lets the
        // tests index 0 to 2 afterwards.
        ASSERT_EQ(cameras().size(), 3);
        // One package serves most tests: a single update to 1.5.0 for the emulated model. Cameras
        // still at 1.4.0 are upgraded by it.
        matching = writePackage("update-1.5.0.guf",
                                {{"1.5.0", Zelto::Mirrox::MakeFirmwareImage("1.5.0"), "Mirrox Emulation",
                                  "Faster start-up and lower noise.", "https://www.vardek.com/notes/1.5.0"}});
    }
    // Ends a wizard the test left open, by the same reject buttons a user has, and waits until its
    // state machine stops. Otherwise the next test would meet a running wizard when it triggers
    // the menu entry.
    void TearDown() override
    {
        if (wizard && wizard->stateMachine()->isRunning()) {
            for (QDialog* dialog : wizard->dialogs())
                if (dialog->isVisible())
                    button(dialog, QDialogButtonBox::RejectRole)->click();
            // The long limit leaves room for an update under way: cancelling does not break it
            // off, the camera being updated is finished first.
            waitFor([this] { return !wizard->stateMachine()->isRunning(); }, 60000);
        }
        // The emulation is reset only around the whole suite, so a fault or version left on a
        // camera would reach the next test.
        for (int i = 0; i < 3; ++i) {
            Zelto::Mirrox::FailFirmwareUpdate(serial(i), Zelto::Mirrox::EFirmwareFault::None);
            Zelto::Mirrox::SetFirmwareVersion(serial(i), "");
        }
    }

    template <class T>
    static QSharedPointer<T> service()
    {
        // Looks the service up by its interface type, so it can be used only between
        // SetUpTestSuite and TearDownTestSuite, while the manager exists.
        return s_manager->initializer()->getService<T>();
    }
    // The emulated cameras in full-name order, once the roster lists them.
    static QVector<DR::CameraInfoPtr> cameras()
    {
        QVector<DR::CameraInfoPtr> found;
        // Each poll starts from an empty list. Without the clear, a poll that saw one camera and a
        // later one that saw two would add up to three and end the wait too early.
        waitFor([&found] {
            found.clear();
            for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& camera : layer->getCameraInfoList())
                    found.append(camera);
            return found.size() == 3;
        });
        // The enumeration order is not relied on; sorting by full name keeps an index on the same
        // camera from call to call, also after a camera has rebooted.
        std::sort(found.begin(), found.end(), [](const DR::CameraInfoPtr& a, const DR::CameraInfoPtr& b) {
            return a->getFullName() < b->getFullName();
        });
        return found;
    }
    // The file lies in the test's own temporary folder and goes with it. EXPECT is used because
    // GoogleTest's fatal assertions cannot stand in a function that returns a value.
    QString writePackage(const QString& name, const std::vector<FirmwareTest::SUpdate>& updates)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(FirmwareTest::WritePackage(path.toStdString(), updates));
        return path;
    }
    // Null as long as no command is registered under this id, which is why startWithPickedCamera
    // tests the pointer before asking whether the action is enabled.
    QAction* toolsAction() const
    {
        HX::ICommand* command = service<HX::IMenuService>()->command(Core::CId("Flashwright.Menu.Start"));
        return command ? command->action() : nullptr;
    }
    // Finds a button by its role, not its caption, so the tests do not depend on wording. Page 1
    // goes forward with AcceptRole, pages 2 and 3 with DestructiveRole, and RejectRole cancels.
    // With several buttons of one role the first is taken; with none the answer is null.
    static QAbstractButton* button(QDialog* dialog, QDialogButtonBox::ButtonRole role)
    {
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == role)
                return b;
        return nullptr;
    }
    // The page getters rely on dialogs() holding the pages in wizard order, page 1 at index 0 to
    // page 5 at index 4. If that order changes, qobject_cast answers null instead of a pointer of
    // the wrong type.
    View::CCameraSelectionDialog* page1() const
    {
        return qobject_cast<View::CCameraSelectionDialog*>(wizard->dialogs()[0]);
    }
    View::CUpdateSelectionDialog* page2() const
    {
        return qobject_cast<View::CUpdateSelectionDialog*>(wizard->dialogs()[1]);
    }
    View::CUpdateSummaryDialog* page3() const
    {
        return qobject_cast<View::CUpdateSummaryDialog*>(wizard->dialogs()[2]);
    }
    View::CFirmwareUpdateDialog* page4() const
    {
        return qobject_cast<View::CFirmwareUpdateDialog*>(wizard->dialogs()[3]);
    }
    View::CResultSummaryDialog* page5() const
    {
        return qobject_cast<View::CResultSummaryDialog*>(wizard->dialogs()[4]);
    }
    // Object name and type must both match, or the answer is null. Callers use the result
    // directly, so renaming a widget in a form means changing the names here too.
    template <class T>
    static T* child(QWidget* page, const char* name)
    {
        return page->findChild<T*>(QString::fromLatin1(name));
    }

    // Tools -> Firmware Updater with the camera picked in the Devices pane.
    void startWithPickedCamera(int index)
    {
        // The Devices pane lists the camera once it has seen the enumeration.
        auto picker = service<Plugin::Devicepicker::IDeviceSelectorService>();
        const DR::CameraInfoPtr camera = cameras()[index];
        ASSERT_TRUE(waitFor([&] {
            picker->setSelectedDevice(camera);
            return picker->getSelectedDevice() == camera;
        }));
        // The entry may be missing or disabled until the plug-in has taken note of the selection,
        // and triggering a disabled action does nothing, so the wait comes first.
        ASSERT_TRUE(waitFor([this] { return toolsAction() && toolsAction()->isEnabled(); }));
        toolsAction()->trigger();
        ASSERT_TRUE(waitFor([this] { return page1()->isVisible(); }));
    }
    // Ticks the camera model row, which ticks every camera of that model.
    void tickAllCameras()
    {
        auto model = wizard->cameraSelectionModel();
        // The model row is reached as the parent of a camera's row, because the lookup used here
        // takes a camera, by transport layer and full name.
        const QModelIndex modelRow = model->parent(
            model->getModelIndexForCameraId(cameras()[0]->getTransportLayerName(), cameras()[0]->getFullName(), 0));
        model->setData(modelRow, true, Qt::EditRole);
        model->updateAllNodesBySelection(modelRow);
    }
    // Types the path key by key, so the field reports edits as it does for a user;
    // QLineEdit::setText would not emit textEdited. Selecting all first lets the first key replace
    // the old path, and the page also sees every half-typed path on the way.
    void choosePackage(const QString& path)
    {
        QLineEdit* edit = child<QLineEdit>(page2(), "updateFileLineEdit");
        edit->selectAll();
        QTest::keyClicks(edit, path);
    }
    // From page 1 with the cameras ticked to page 3 with the package.
    void goToSummary(const QString& package)
    {
        button(page1(), QDialogButtonBox::AcceptRole)->click();
        ASSERT_TRUE(waitFor([this] { return page2()->isVisible(); }));
        choosePackage(package);
        // Clicking a disabled button does nothing, so a refused package is reported here and not
        // as a timeout while waiting for page 3.
        ASSERT_TRUE(button(page2(), QDialogButtonBox::DestructiveRole)->isEnabled());
        button(page2(), QDialogButtonBox::DestructiveRole)->click();
        ASSERT_TRUE(waitFor([this] { return page3()->isVisible(); }));
    }
    // Answers one number per camera in row order, to compare with the entity's result values. The
    // field constants of CFirmwareUpdateEntity serve as column numbers of the model.
    QList<int> results() const
    {
        QList<int> list;
        auto model = wizard->cameraUpdateModel();
        for (int row = 0; row < model->rowCount(); ++row)
            list << model->data(model->index(row, CFirmwareUpdateEntity::UpdateResult)).toInt();
        return list;
    }
    // Reads the whole file anew on each call. It has to be called while the wizard still runs: at
    // its end the service's path becomes empty, and this then answers an empty text.
    QString logText() const
    {
        QFile file(wizard->getCurrentTemporaryLogFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
    QSharedPointer<CFlashwrightService> wizard;
    QString matching;
    // Static because SetUpTestSuite and TearDownTestSuite run without a fixture object.
    static Core::Plugin::PluginService* s_manager;
};

Core::Plugin::PluginService* Wizard::s_manager = nullptr;

TEST_F(Wizard, ToolsEntryListsLayerModelAndCamerasWithThePickedCameraTicked)
{
    QMenu* tools = nullptr;
    QMainWindow* window = service<HX::IWindowService>()->mainWindow();
    // The menu is recognised by holding the wizard's action, not by its title, so the check works
    // whatever the menu is called.
    for (QAction* action : window->menuBar()->actions())
        if (action->menu() && action->menu()->actions().contains(toolsAction()))
            tools = action->menu();
    ASSERT_NE(tools, nullptr) << "the entry is in a menu of the main window";
    startWithPickedCamera(1);

    auto* tree = child<QTreeView>(page1(), "cameraTreeView");
    // Goes through the tree's own model to check the rows as the page shows them: one transport
    // layer, in it one camera model, in that three cameras.
    const QAbstractItemModel* model = tree->model();
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex layer = model->index(0, 0);
    ASSERT_EQ(model->rowCount(layer), 1);
    const QModelIndex cameraModel = model->index(0, 0, layer);
    EXPECT_EQ(model->data(cameraModel).toString(), "Mirrox Emulation");
    ASSERT_EQ(model->rowCount(cameraModel), 3);
    QStringList ticked;
    for (const auto& entity : wizard->cameraSelectionModel()->getSelectedCameraList())
        ticked << entity->getCameraInfo()->getFullName();
    EXPECT_EQ(ticked, QStringList({cameras()[1]->getFullName()}));
    EXPECT_TRUE(tree->isExpanded(cameraModel));
    EXPECT_TRUE(button(page1(), QDialogButtonBox::AcceptRole)->isEnabled());
    saveScreenshot(page1(), QStringLiteral("wizard_1_select_cameras"));

    // Escape only asks to close; the wizard then ends and closes its log.
    const QString log = wizard->getCurrentTemporaryLogFilePath();
    // The path is fetched while the wizard runs, because the service forgets it at the end, yet
    // the file's permissions are checked after that.
    EXPECT_FALSE(log.isEmpty());
    QTest::keyClick(page1(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([this] { return !wizard->stateMachine()->isRunning(); }));
    EXPECT_FALSE(page1()->isVisible());
    EXPECT_TRUE(wizard->getCurrentTemporaryLogFilePath().isEmpty());
    // The mask must leave nothing: a file with mode 0600 gives 0, while 0644 would leave ReadGroup
    // and ReadOther set.
    EXPECT_EQ(QFile(log).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0)
        << "the log is the user's alone";
}

TEST_F(Wizard, PackageDetailsCompatibilityAndPlannedDirections)
{
    // Together with camera 0 at 1.4.0 these versions make the 1.5.0 package take each direction
    // once: 1.4.0 to 1.5.0 is an upgrade, 1.5.0 to 1.5.0 a sidegrade, 1.6.0 to 1.5.0 a downgrade.
    Zelto::Mirrox::SetFirmwareVersion(serial(1), "1.5.0");
    Zelto::Mirrox::SetFirmwareVersion(serial(2), "1.6.0");
    startWithPickedCamera(0);
    tickAllCameras();
    button(page1(), QDialogButtonBox::AcceptRole)->click();
    ASSERT_TRUE(waitFor([this] { return page2()->isVisible(); }));
    EXPECT_EQ(child<QLabel>(page2(), "updateDescriptionTextLabel")->text(), "No file selected");
    EXPECT_FALSE(button(page2(), QDialogButtonBox::DestructiveRole)->isEnabled());

    // This package is well formed and differs in the model only, so its refusal comes from the
    // compatibility check and not from a damaged file.
    const QString other = writePackage(
        "other-model.guf",
        {{"9.0.0", Zelto::Mirrox::MakeFirmwareImage("9.0.0", "Other"), "Other Model", "Firmware of another model."}});
    choosePackage(other);
    EXPECT_TRUE(child<QLabel>(page2(), "errorTextLabel")->isVisible());
    EXPECT_EQ(child<QLabel>(page2(), "updateDescriptionTextLabel")->text(), "No details available");
    EXPECT_FALSE(button(page2(), QDialogButtonBox::DestructiveRole)->isEnabled());
    saveScreenshot(page2(), QStringLiteral("wizard_2_select_update_incompatible"));

    // Choosing the right package after the wrong one also shows that the error and the empty
    // details of the refusal are taken back.
    choosePackage(matching);
    EXPECT_FALSE(child<QLabel>(page2(), "errorTextLabel")->isVisible());
    EXPECT_EQ(child<QLabel>(page2(), "updateDescriptionTextLabel")->text(), "Faster start-up and lower noise.");
    EXPECT_EQ(child<QLabel>(page2(), "updateVersionTextLabel")->text(), "1.5.0");
    EXPECT_TRUE(child<QLabel>(page2(), "updateNotesTextLabel")->text().contains("Firmware Release Notes"));
    EXPECT_TRUE(button(page2(), QDialogButtonBox::DestructiveRole)->isEnabled());
    saveScreenshot(page2(), QStringLiteral("wizard_2_select_update"));

    // Return in the path field stays on this page with the package's texts.
    QTest::keyClick(child<QLineEdit>(page2(), "updateFileLineEdit"), Qt::Key_Return);
    // Return and the keypad's Enter are different keys in Qt, and a dialog may pass either to its
    // default button, so both are tried.
    QTest::keyClick(child<QLineEdit>(page2(), "updateFileLineEdit"), Qt::Key_Enter);
    // Lets a page change that was only queued happen now, so that the checks below would notice
    // it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(page2()->isVisible());
    EXPECT_FALSE(page3()->isVisible());
    EXPECT_EQ(child<QLabel>(page2(), "updateVersionTextLabel")->text(), "1.5.0");

    // The check closes and re-opens the camera once per package and camera:
    // further keystrokes and showings of the page keep its answer, even
    // while another program holds the camera.
    {
        const auto checked = wizard->cameraSelectionModel()->getSelectedCameraList().first()->getCameraInfo();
        // Opened directly through the camera library, past the viewer. If the page ran its check
        // again now, it would need a camera that is already held, and the error text would appear.
        Zelto::CInstantCamera holder(Zelto::CTlFactory::GetInstance().CreateDevice(checked->getZeltoDeviceInfo()));
        holder.Open();
        QLineEdit* edit = child<QLineEdit>(page2(), "updateFileLineEdit");
        // Moves the cursor to the end without selecting, so Backspace removes one character: the
        // path goes from ".guf" to ".gu", and typing the last letter makes it ".guf" again. The
        // package is thus chosen twice with another text between.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, matching.right(1));
        // The field shows the path with the platform's separators, while QTemporaryDir answers
        // forward slashes.
        EXPECT_EQ(edit->text(), QDir::toNativeSeparators(matching));
        page2()->hide();
        page2()->show();
        EXPECT_FALSE(child<QLabel>(page2(), "errorTextLabel")->isVisible());
        EXPECT_TRUE(button(page2(), QDialogButtonBox::DestructiveRole)->isEnabled());
    }

    button(page2(), QDialogButtonBox::DestructiveRole)->click();
    ASSERT_TRUE(waitFor([this] { return page3()->isVisible(); }));
    auto model = wizard->cameraUpdateModel();
    ASSERT_EQ(model->rowCount(), 3);
    QList<int> directions;
    // The rows are expected in the order of cameras(), so the list compares position by position
    // with the versions set at the start.
    for (int row = 0; row < 3; ++row)
        directions << model->data(model->index(row, CFirmwareUpdateEntity::UpdateDetails)).toInt();
    EXPECT_EQ(directions,
              QList<int>({int(DR::EFirmwareUpdateDirection::Upgrade), int(DR::EFirmwareUpdateDirection::Sidegrade),
                          int(DR::EFirmwareUpdateDirection::Downgrade)}));
    EXPECT_TRUE(child<QLabel>(page3(), "warningTextLabel_1")->isVisible());
    EXPECT_TRUE(child<QLabel>(page3(), "warningTextLabel_2")->isVisible());
    const QString log = logText();
    EXPECT_TRUE(log.contains("Created update: Update will update camera Mirrox Emulation"));
    EXPECT_TRUE(log.contains("Created update: Update will reinstall camera"));
    EXPECT_TRUE(log.contains("Created update: Update will downgrade camera"));
    // At the wizard's default (and smallest) size every caption of the
    // summary shows whole, bold as it is, and the columns still fit the tree.
    {
        auto* view = child<QTreeView>(page3(), "cameraTreeView");
        const int wide = view->width();
        page3()->resize(page3()->minimumSize());
        // The tree gets its new width only when the layout has run, so the columns are measured
        // after the tree has really become narrower.
        ASSERT_TRUE(waitFor([&] { return view->width() < wide; }));
        const QFontMetrics bold = view->header()->fontMetrics();
        int total = 0;
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            // A hidden column takes no room and shows no caption, so it counts neither for the
            // captions nor for the total.
            if (view->isColumnHidden(column))
                continue;
            const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(view->columnWidth(column), bold.horizontalAdvance(caption) + (column ? 11 : 0))
                << caption.toStdString();
            total += view->columnWidth(column);
        }
        EXPECT_LE(total, view->width());
        // At the default size the cameras' names show whole too.
        page3()->resize(wide + page3()->width() - view->width(), page3()->height());
        ASSERT_TRUE(waitFor([&] { return view->width() >= wide; }));
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex name = view->model()->index(row, 0);
            // The left edge of the item's rectangle already contains the tree's indentation, so
            // left edge plus text width is where the name ends within column 0.
            EXPECT_LE(view->visualRect(name).left() + view->fontMetrics().horizontalAdvance(name.data().toString()),
                      view->columnWidth(0))
                << name.data().toString().toStdString() << " in " << view->columnWidth(0);
        }
    }
    saveScreenshot(page3(), QStringLiteral("wizard_3_update_summary"));
}

TEST_F(Wizard, SecondOfThreeFailsTheFirstIsUpdatedAndTheThirdSkipped)
{
    // Made before the wizard starts, so that it hears the messages of the whole run.
    CLogCollector messages;
    // Set on the second camera only and before the update starts: the first must succeed, the
    // second fail at its reset step, and the third never begin.
    Zelto::Mirrox::FailFirmwareUpdate(serial(1), Zelto::Mirrox::EFirmwareFault::DeviceReset);
    startWithPickedCamera(0);
    tickAllCameras();
    goToSummary(matching);
    saveScreenshot(page3(), QStringLiteral("wizard_3_update_summary"));
    button(page3(), QDialogButtonBox::DestructiveRole)->click();
    ASSERT_TRUE(waitFor([this] { return page4()->isVisible(); }));
    auto model = wizard->cameraUpdateModel();
    // Both conditions are needed: the first camera is marked as updating and the bar has moved.
    // The label and the picture then show an update in progress, not the moment before it.
    ASSERT_TRUE(waitFor([&] {
        return model->data(model->index(0, CFirmwareUpdateEntity::UpdateStatus)).toInt()
            == CFirmwareUpdateEntity::Updating
            && child<QProgressBar>(page4(), "progressBar")->value() > 0;
    }));
    EXPECT_EQ(child<QLabel>(page4(), "progressIndicatorLabel")->text(), "1/3");
    // In the dialog's default size the state and the names show whole, as
    // they are painted (bold, in the tree's small font, beside the state's
    // icon), none cut while another column has room.
    {
        auto* view = child<QTreeView>(page4(), "cameraTreeView");
        QFont font = view->font();
        font.setPointSize(8);
        font.setWeight(75);
        const QFontMetrics bold(font);
        EXPECT_GE(view->columnWidth(CFirmwareUpdateEntity::UpdateStatus) - 14 - 37,
                  bold.horizontalAdvance(QStringLiteral("Updating")))
            << "Details " << view->columnWidth(CFirmwareUpdateEntity::UpdateStatus);
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex name = view->model()->index(row, 0);
            // Subtracting the column's position in the viewport leaves the indentation alone, also
            // if the tree is scrolled sideways.
            const int indent = view->visualRect(name).left() - view->header()->sectionViewportPosition(0);
            EXPECT_GE(view->columnWidth(0) - indent - 15, bold.horizontalAdvance(name.data().toString()))
                << name.data().toString().toStdString() << " in " << view->columnWidth(0);
        }
    }
    saveScreenshot(page4(), QStringLiteral("wizard_4_updating"));

    // The limit covers a complete first update, reboot included, and the second one up to its
    // failure.
    ASSERT_TRUE(waitFor([this] { return page5()->isVisible(); }, 90000));
    EXPECT_EQ(results(),
              QList<int>({CFirmwareUpdateEntity::OK, CFirmwareUpdateEntity::Failed, CFirmwareUpdateEntity::Skipped}));
    EXPECT_EQ(child<QLabel>(page5(), "successfulUpdatesLabel")->text(), "Successful updates: 1");
    EXPECT_EQ(child<QLabel>(page5(), "failedUpdatesLabel")->text(), "Failed updates: 1");
    EXPECT_EQ(child<QLabel>(page5(), "skippedUpdatesLabel")->text(), "Skipped updates: 1");
    EXPECT_TRUE(child<QLabel>(page5(), "errorTextLabel")->text().contains("The subsequent updates have been skipped"));
    EXPECT_TRUE(child<QLabel>(page5(), "errorTextLabel")->isVisible());
    saveScreenshot(page5(), QStringLiteral("wizard_5_result_summary"));

    const QString log = logText();
    // The step lines show that the second camera got past the upload and failed at the reset,
    // where the fault was set; the line after them shows that the failure ended the series.
    for (const char* line : {"Starting firmware update (1/3) for camera", "Finished firmware update (1/3)",
                             "Starting firmware update (2/3) for camera", "Entering update step: FileUpload",
                             "Entering update step: DeviceReset", "Firmware update (2/3) failed.",
                             "Further firmware updates will be skipped", "Finished all firmware updates"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
    EXPECT_FALSE(log.contains("Starting firmware update (3/3)"));
    // The message log keeps each camera's result under the camera; the
    // summary names where the update's own log file is.
    const QString first = cameras()[0]->getFriendlyName(), second = cameras()[1]->getFriendlyName();
    // QString::arg replaces every %1, so one argument fills both the field before the text and the
    // name within it. These entries begin with 1 for an updated camera, and with 3 for a failed
    // one below.
    EXPECT_EQ(messages.matching(QStringLiteral("has been updated")),
              QStringList{QStringLiteral("1|%1|The firmware of \"%1\" has been updated.").arg(first)});
    const QStringList failed = messages.matching(QStringLiteral("The firmware update of"));
    ASSERT_EQ(failed.size(), 1);
    // Only the beginning is compared, since the reason of the failure follows it.
    EXPECT_TRUE(failed.first().startsWith(QStringLiteral("3|%1|The firmware update of \"%1\" failed: ").arg(second)))
        << failed.first().toStdString();
    // The label holds HTML, so the path must be brought into the same form, first native
    // separators and then escaping, before it can be found in the text.
    EXPECT_TRUE(child<QLabel>(page5(), "infoTextLabel_3")
                    ->text()
                    .contains(QDir::toNativeSeparators(wizard->getCurrentTemporaryLogFilePath()).toHtmlEscaped()))
        << child<QLabel>(page5(), "infoTextLabel_3")->text().toStdString();

    EXPECT_EQ(Zelto::Mirrox::FirmwareVersionOf(serial(0)), "1.5.0");
    EXPECT_EQ(Zelto::Mirrox::FirmwareVersionOf(serial(1)), "1.4.0");
    EXPECT_EQ(Zelto::Mirrox::FirmwareVersionOf(serial(2)), "1.4.0");
    // The emulated camera already reports the new version above; the roster has to notice the
    // change first, hence the wait.
    EXPECT_TRUE(waitFor([] { return cameras()[0]->getCameraVersion() == "1.5.0"; }));
    EXPECT_EQ(cameras()[1]->getCameraVersion(), "1.4.0");
}

TEST_F(Wizard, CancelDuringTheFirstUpdateFinishesItAndSkipsTheRest)
{
    startWithPickedCamera(0);
    tickAllCameras();
    goToSummary(matching);
    button(page3(), QDialogButtonBox::DestructiveRole)->click();
    auto model = wizard->cameraUpdateModel();
    // Cancelling has to fall into the first update. Before it, the first camera might be skipped
    // as well, and the expected result of one OK and two skipped would not hold.
    ASSERT_TRUE(waitFor([&] {
        return page4()->isVisible()
            && model->data(model->index(0, CFirmwareUpdateEntity::UpdateStatus)).toInt()
            == CFirmwareUpdateEntity::Updating;
    }));
    QAbstractButton* cancel = button(page4(), QDialogButtonBox::RejectRole);
    cancel->click();
    EXPECT_FALSE(cancel->isEnabled());
    QTest::keyClick(page4(), Qt::Key_Escape); // a second request changes nothing
    ASSERT_TRUE(waitFor([this] { return page5()->isVisible(); }, 60000));
    EXPECT_EQ(results(),
              QList<int>({CFirmwareUpdateEntity::OK, CFirmwareUpdateEntity::Skipped, CFirmwareUpdateEntity::Skipped}));
    const QString log = logText();
    // Exactly one line although cancel was asked for twice, by the button and by Escape: the
    // second request was not taken as a new one.
    EXPECT_EQ(log.count("User canceled firmware update"), 1);
    EXPECT_TRUE(log.contains("Firmware updates have been canceled by the user"));
    EXPECT_FALSE(child<QLabel>(page5(), "errorTextLabel")->isVisible()) << "a cancellation is no failure";
    EXPECT_EQ(Zelto::Mirrox::FirmwareVersionOf(serial(0)), "1.5.0");
    EXPECT_EQ(Zelto::Mirrox::FirmwareVersionOf(serial(1)), "1.4.0");
    saveScreenshot(page5(), QStringLiteral("wizard_5_result_summary_canceled"));
}

// A package is refused with its reason before any camera is asked: the
// camera the viewer has open stays open (matching would close it).
TEST_F(Wizard, BadPackagesAreRefusedBeforeAnyCameraIsTouched)
{
    auto control = service<DR::ICameraControlService>();
    auto status = service<DR::ICameraStatusService>();
    // The camera is opened before the wizard starts, so that its open state can serve as the probe
    // in each case below.
    ASSERT_TRUE(control->open(cameras()[0], false));
    startWithPickedCamera(0);
    button(page1(), QDialogButtonBox::AcceptRole)->click();
    ASSERT_TRUE(waitFor([this] { return page2()->isVisible(); }));

    const std::vector<uint8_t> image = Zelto::Mirrox::MakeFirmwareImage("1.5.0");
    std::vector<uint8_t> wrong = image;
    // Flips one bit of byte 100. The size stays the same, so this copy differs from the image the
    // manifest describes in content only, and the checksum has to find it.
    wrong[100] ^= 1;
    // Written from the unchanged image, so it fits the entry "image0.bin" in the first two cases
    // and contradicts the altered copy in the third.
    const std::string manifest = FirmwareTest::Manifest({{"1.5.0", image}});
    // A broken archive and a fragment of the reason the log must give for refusing it.
    struct SCase
    {
        const char* name;
        std::vector<FirmwareTest::SEntry> entries;
        const char* reason;
    };
    // Each case spoils one thing in an otherwise good package: an entry whose path climbs out of
    // the folder, 8 << 20 = 8388608 zero bytes that compress to almost nothing, an altered image,
    // and a manifest whose first line is not accepted.
    const std::vector<SCase> cases = {
        {"escape.guf",
         {{"manifest.txt", FirmwareTest::Bytes(manifest)}, {"image0.bin", image}, {"../../x", {1}}},
         "leaves the archive"},
        {"bomb.guf",
         {{"manifest.txt", FirmwareTest::Bytes(manifest)},
          {"image0.bin", image},
          {"zeros", std::vector<uint8_t>(8 << 20)}},
         "compressed beyond"},
        {"checksum.guf", {{"manifest.txt", FirmwareTest::Bytes(manifest)}, {"image0.bin", wrong}}, "checksum"},
        {"manifest.guf",
         {{"manifest.txt", FirmwareTest::Bytes("Version 1.5.0\n")}, {"image0.bin", image}},
         "manifest line 1"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        // WriteZip takes the entries as they are, while WritePackage is given updates and not
        // entries, so it could not produce these archives.
        ASSERT_TRUE(FirmwareTest::WriteZip(path.toStdString(), c.entries));
        choosePackage(path);
        EXPECT_TRUE(child<QLabel>(page2(), "errorTextLabel")->isVisible());
        EXPECT_EQ(child<QLabel>(page2(), "updateDescriptionTextLabel")->text(), "No details available");
        EXPECT_FALSE(button(page2(), QDialogButtonBox::DestructiveRole)->isEnabled());
        EXPECT_TRUE(logText().contains(QStringLiteral("CRITICAL Failed to check for compatible update: ")));
        // All cases run in one wizard session and share its log, so the fragments must stay
        // distinct: each one is then evidence for its own case and not for an earlier one.
        EXPECT_TRUE(logText().contains(QLatin1String(c.reason)));
        EXPECT_TRUE(status->isDeviceOpen(cameras()[0])) << "no camera was touched";
    }
    saveScreenshot(page2(), QStringLiteral("wizard_2_select_update_refused"));
    EXPECT_EQ(Zelto::Mirrox::FirmwareVersionOf(serial(0)), "1.4.0");
}
