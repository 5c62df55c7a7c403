// The action-command pane with the roster, two emulated GigE cameras and
// aravis's fake GigE camera.
#include "gige/GigETestSupport.h"

#include "ActionCommandWidget.h"
#include "LogCapture.h"
#include "SignalcastPlugin.h"

#include <DeviceRoster/Services.h>
#include <Tunables/ITunables.h>
#include <Tunables/ZTCamera.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include <ZsTest/EventLoop.h>
#include <ZsTest/PluginHarness.h>
#include <ZsTest/ShownText.h>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;
using Plugin::Signalcast::ActionCommandWidget;

// Gives each test a fresh set of plugins with two emulated cameras, and the pane taken from the
// plugin's own factory, so that the tests drive the same widget the program would dock.
class SignalcastCameras : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pane restores its fields from the settings, so values left by an earlier test would
        // change what this one starts with.
        QSettings().clear();
        qputenv("ZELTO_MIRROX", "0");
        // Both variables are set before the harness is created, so they are in place when the
        // plugins start. The 2 is the number of emulated cameras the tests count on.
        qputenv("ZELTO_GIGE_EMULATION", "2");
        m_plugins = std::make_unique<CPluginHarness>();
        auto* factory = m_plugins->factory<Plugin::Signalcast::Internal::CDockWidgetFactory>();
        ASSERT_TRUE(factory);
        m_pane = factory->widget();
        ASSERT_TRUE(m_pane);
    }
    void TearDown() override
    {
        // The pane goes first, while the plugins and the services it holds still exist. The
        // factory's QPointer to it turns null as well.
        delete m_pane.data();
        m_plugins.reset();
    }
    // Enumerates again and again until at least count GigE cameras are found. When the wait runs
    // out it returns what the last round found, so the list can be shorter than asked for.
    QVector<DR::CameraInfoPtr> gigeCameras(int count)
    {
        QVector<DR::CameraInfoPtr> found;
        waitFor([&] {
            // Each round starts from an empty list; otherwise a camera seen in two rounds would
            // count twice.
            found.clear();
            for (const auto& layer : m_plugins->service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& info : layer->getCameraInfoList())
                    if (info->getTLType() == "GEV")
                        found << info;
            return found.size() >= count;
        });
        return found;
    }
    // Reads an integer feature from the camera itself rather than from the pane, so a test sees
    // what really was written.
    qint64 value(const DR::CameraInfoPtr& camera, const char* name)
    {
        return m_plugins->service<DR::IDeviceParameterService>()
            ->getTunables(camera)
            ->get(Tunables::IntegerParameterName(QString::fromLatin1(name)))
            ->getValue();
    }

    std::unique_ptr<CPluginHarness> m_plugins;
    QPointer<ActionCommandWidget> m_pane;
};

TEST_F(SignalcastCameras, AutoConfigureThenSendTriggersEveryListedCamera)
{
    GIGE_REQUIRE_FAKE();
    GigETest::CFakeCamera fake;
    ASSERT_TRUE(fake.WaitForDevice().IsSerialNumberAvailable());
    // Three are the two emulated cameras and the fake one.
    const auto cameras = gigeCameras(3);
    auto control = m_plugins->service<DR::ICameraControlService>();
    for (const auto& camera : cameras)
        ASSERT_TRUE(control->open(camera, false)) << camera->getFriendlyName().toStdString();
    // The fake camera has no action features: two rows, not three.
    ASSERT_TRUE(waitFor([&] { return m_pane->rows().size() == 2; }));
    // GV01 is the fake camera's serial number, so this shows that the row left out is the right
    // one.
    for (const auto& row : m_pane->rows())
        EXPECT_NE(row.cameraInfo->getSerialNumber(), "GV01");

    auto* ui = m_pane->form();
    ui->autoconfStartsGrab->setChecked(true);
    ui->autoConfigure->click();
    EXPECT_EQ(ui->broadcastAddress->text(), "127.255.255.255");
    quint32 deviceKey = 0;
    // The expected key is read back from the field, so the test holds for whatever key the pane
    // has put there.
    ASSERT_TRUE(Plugin::Signalcast::Internal::parseActionKey(ui->deviceKey->text(), &deviceKey));
    for (const auto& row : m_pane->rows()) {
        EXPECT_EQ(quint32(value(row.cameraInfo, "ActionDeviceKey")), deviceKey);
        EXPECT_EQ(value(row.cameraInfo, "ActionGroupMask"), 0xffffffffll);
        // Grabbing starts after the click has returned, so it is waited for; a trigger sent
        // earlier could find a camera that is not yet acquiring.
        EXPECT_TRUE(
            waitFor([&] { return m_plugins->service<DR::ICameraStatusService>()->isCameraGrabbing(row.cameraInfo); }));
    }

    // Every trigger gives one image per camera.
    QMap<QString, int> images;
    // Counts are kept by serial number, so a size of 2 means that both cameras delivered, not that
    // one delivered twice.
    QObject::connect(m_plugins->service<DR::ICameraStatusService>().data(),
                     &DR::ICameraStatusService::cameraImageGrabbed, m_pane,
                     [&](DR::CameraInfoPtr info, Zelto::CGrabResultPtr) { ++images[info->getSerialNumber()]; });
    CLogCapture log;
    ui->sendActionCommand->click();
    // The messages are checked without waiting: the click handler sends the command and logs the
    // answers before click() returns.
    EXPECT_TRUE(CLogCapture::contains("An action command has been sent."));
    EXPECT_TRUE(CLogCapture::contains("2 of 2 cameras have executed the action command."))
        << CLogCapture::lines().join("\n").toStdString();
    EXPECT_TRUE(waitFor([&] { return images.size() == 2; }, 10000));

    // A scheduled command fires at its time on the cameras' shared clock.
    images.clear();
    // The unit is chosen by index, which does not depend on the language; with 300 as the delay
    // the command is due 0.3 seconds ahead.
    ui->delayUnit->setCurrentIndex(2); // ms
    ui->delay->setText("300");
    ui->enableScheduledCommand->setChecked(true);
    ui->sendActionCommand->click();
    EXPECT_TRUE(CLogCapture::contains("A scheduled action command has been sent."))
        << CLogCapture::lines().join("\n").toStdString();
    EXPECT_TRUE(CLogCapture::contains("2 of 2 cameras have executed the scheduled action command."));
    EXPECT_TRUE(waitFor([&] { return images.size() == 2; }, 10000));

    // A key that is no 32-bit number is refused before anything is sent.
    const int before = CLogCapture::lines().size();
    // The log still holds "An action command has been sent." from the first send, so only lines
    // added after this count are searched.
    ui->enableScheduledCommand->setChecked(false);
    // Nine hexadecimal digits: the value needs 33 bits, one more than a key may have.
    ui->groupKey->setText("0x1FFFFFFFF");
    ui->sendActionCommand->click();
    const QStringList after = CLogCapture::lines().mid(before);
    EXPECT_TRUE(after.join("\n").contains("is not a 32-bit number"));
    EXPECT_FALSE(after.join("\n").contains("An action command has been sent."));

    for (const auto& camera : cameras)
        control->close(camera);
    EXPECT_TRUE(waitFor([&] { return m_pane->rows().isEmpty(); }));
    // With no camera left, the table still has the placeholder's row, although rows() is empty.
    EXPECT_EQ(ui->cameraTable->rowCount(), 1);
}

// The camera column's tool tip names each camera as it calls itself: markup
// in a camera's name is text.
TEST_F(SignalcastCameras, TheCameraToolTipShowsTheCamerasNameAsItIs)
{
    const auto cameras = gigeCameras(2);
    ASSERT_EQ(cameras.size(), 2);
    auto control = m_plugins->service<DR::ICameraControlService>();
    auto enumeration = m_plugins->service<DR::ICameraEnumerationService>();
    const QStringList names = {"<b>bold</b>", "<img src=/x>"}; // a camera keeps 16 bytes
    // A name is written while the camera is open, but the list shows it only after a new
    // enumeration. Each camera is therefore closed and enumerated until its friendly name contains
    // the new text, before both are opened for the pane. The names are 11 and 12 characters long
    // and so fit whole.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(control->open(cameras[i], false));
        m_plugins->service<DR::IDeviceParameterService>()
            ->getTunables(cameras[i])
            ->get(Tunables::ZTCamera::DeviceUserID)
            ->parseAndSetValue(names[i]);
        control->close(cameras[i]);
        ASSERT_TRUE(waitFor([&] {
            enumeration->enumerate();
            return cameras[i]->getFriendlyName().contains(names[i]);
        })) << cameras[i]->getFriendlyName().toStdString();
    }
    for (const auto& camera : cameras)
        ASSERT_TRUE(control->open(camera, false));
    ASSERT_TRUE(waitFor([&] { return m_pane->rows().size() == 2; }));
    QTableWidget* table = m_pane->form()->cameraTable;
    for (int row = 0; row < 2; ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        ASSERT_TRUE(item);
        // The tool tip is compared as it is displayed: if the name were taken as markup, its tags
        // would vanish from the shown text and the two would differ.
        EXPECT_EQ(shownText(item->toolTip()), item->text());
        // Either name is accepted because the order of the rows is not part of this test.
        EXPECT_TRUE(item->text().contains(names[0]) || item->text().contains(names[1])) << item->text().toStdString();
    }
    // The cameras keep their names for the life of the program: back to none.
    for (const auto& camera : cameras) {
        m_plugins->service<DR::IDeviceParameterService>()
            ->getTunables(camera)
            ->get(Tunables::ZTCamera::DeviceUserID)
            ->parseAndSetValue(QString());
        control->close(camera);
    }
}
