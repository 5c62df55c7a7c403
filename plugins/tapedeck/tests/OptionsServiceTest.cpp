// The options service: one options object per opened camera, restored and
// saved under the camera's name, announced for the active camera.

#include "TestSupport.h" // the fake camera descriptions of the node tests

#include "ActiveCameraStatus.h"
#include "RecordingOptionsHelper.h"

#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Plugin::Tapedeck;
using namespace Plugin::Tapedeck::Internal;
namespace DR = Plugin::DeviceRoster;

namespace {
// A camera whose user-defined name, and so its friendly name, can change.
class CRenamableCamera : public FlowworksTest::CFakeCameraInfo
{
public:
    explicit CRenamableCamera(const QString& n) : name(n) {}
    QString getFriendlyName() const override { return name; }
    QString name;
};
} // namespace

TEST(RecordingOptionsService, FollowsTheCamerasOfTheRoster)
{
    CRecordingOptionsHelper service;
    auto status = QSharedPointer<CActiveCameraStatus>::create();
    auto* renamable = new CRenamableCamera(QStringLiteral("Options A"));
    const DR::CameraInfoPtr a(renamable);
    const DR::CameraInfoPtr b(new FlowworksTest::CFakeCameraInfo(QStringLiteral("Options B")));
    // Not yet connected to the roster: nothing is followed.
    emit status->deviceOpened(a);
    EXPECT_FALSE(service.getRecordingOptions(a));
    EXPECT_FALSE(service.getActiveRecordingOptions());

    service.injectStatusService(status);
    QSignalSpy announced(&service, &CRecordingOptionsHelper::activeRecordingOptionsChanged);
    emit status->deviceOpened(a); // not the active device: created, not announced
    auto options = service.getRecordingOptions(a);
    ASSERT_TRUE(options);
    EXPECT_EQ(announced.count(), 0);
    emit status->deviceOpened(a); // a second notice changes nothing
    EXPECT_EQ(service.getRecordingOptions(a), options);
    EXPECT_EQ(announced.count(), 0);
    status->setActiveDevice(a);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.last().at(0).value<QSharedPointer<CRecordingOptions>>(), options);
    EXPECT_EQ(service.getActiveRecordingOptions(), options);

    // Closing saves under the name as it reads then and announces none,
    // even while another camera is active.
    emit status->deviceOpened(b);
    status->setActiveDevice(b);
    options->setSampleRate(77);
    renamable->name = QStringLiteral("Options A renamed");
    emit status->deviceClosed(a);
    EXPECT_FALSE(service.getRecordingOptions(a));
    EXPECT_FALSE(announced.last().at(0).value<QSharedPointer<CRecordingOptions>>());
    EXPECT_EQ(QSettings()
                  .value(CRecordingOptions::settingsGroup(QStringLiteral("Options A renamed"))
                         + QStringLiteral("/sampleRate"))
                  .toInt(),
              77);
    // The next opening restores it.
    emit status->deviceOpened(a);
    EXPECT_EQ(service.getRecordingOptions(a)->getSampleRate(), 77);
    status->setActiveDevice({});
    EXPECT_FALSE(announced.last().at(0).value<QSharedPointer<CRecordingOptions>>());
    QSettings().remove(QStringLiteral("Tapedeck"));
}
