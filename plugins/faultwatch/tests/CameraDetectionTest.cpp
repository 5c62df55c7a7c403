// The problem detectors on the real roster: emulated GigE and USB3 cameras
// and aravis's fake GigE camera.
#include "gige/GigETestSupport.h"

#include "Faultwatch.h"
#include "ParameterFaultwatch.h"

#include <DeviceRoster/Services.h>
#include <Faultguide/IFaultguideService.h>
#include <Tunables/ITunables.h>
#include <Tunables/ZTCamera.h>
#include <Tunables/ZTStream.h>
#include <Zelto/GigE.h>
#include <ZsTest/EventLoop.h>
#include <ZsTest/LogCollector.h>
#include <ZsTest/PluginHarness.h>

#include <QSettings>

#include <gtest/gtest.h>

namespace DR = Plugin::DeviceRoster;
namespace FG = Plugin::Faultguide;

// Starts a fresh set of plug-ins for each test, with camera emulation switched on through the
// environment. The helpers look their services up in the current harness on every call, so a test
// may replace m_plugins halfway and go on using camera(), open() and reported().
class CameraDetection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The variables have to be in place before the harness below starts the plug-ins.
        qputenv("ZELTO_MIRROX", "0");
        qputenv("ZELTO_GIGE_EMULATION", "1");
        qputenv("ZELTO_USB_EMULATION", "2");
        // One entry for each of the two emulated USB cameras. The USB test relies on the entries
        // being different: it expects problem 1001 for U3V7000101 and not for U3V7000100.
        qputenv("ZELTO_USB_EMULATION_PORTS", "0x0300,0x0210");
        // No problem muted by an earlier run.
        QSettings().remove(QStringLiteral("Faultguide"));
        m_plugins = std::make_unique<CPluginHarness>();
    }
    void TearDown() override { m_plugins.reset(); }
    template <class T>
    QSharedPointer<T> service()
    {
        return m_plugins->service<T>();
    }
    // Enumerates again and again until a layer lists the serial number. The result is null if the
    // wait ends without a match, so callers check it or hand it to open(), which refuses null.
    DR::CameraInfoPtr camera(const QString& serial)
    {
        DR::CameraInfoPtr found;
        waitFor([&] {
            for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& info : layer->getCameraInfoList())
                    if (info->getSerialNumber() == serial)
                        found = info;
            return bool(found);
        });
        return found;
    }
    // The emulated GigE camera, once the roster lists it.
    DR::CameraInfoPtr gigeCamera()
    {
        DR::CameraInfoPtr found;
        // Nothing breaks out of the loops, so with several GEV cameras listed the last one is
        // returned.
        waitFor([&] {
            for (const auto& layer : service<DR::ICameraEnumerationService>()->enumerate())
                for (const auto& c : layer->getCameraInfoList())
                    if (c->getTLType() == "GEV")
                        found = c;
            return bool(found);
        });
        return found;
    }
    // Gives the IDs in the order of the service. Comparing the result with a one-element list
    // therefore also proves that nothing else is reported for the device.
    QStringList reported(const DR::CameraInfoPtr& device)
    {
        QStringList ids;
        for (const FG::Problem& p : service<FG::IFaultguideService>()->getReportedProblems(device))
            ids << p.getProperty<QString>("ID");
        return ids;
    }
    // The null check comes first, so a camera that was never found yields false and the caller's
    // ASSERT_TRUE ends the test.
    bool open(const DR::CameraInfoPtr& info) { return info && service<DR::ICameraControlService>()->open(info, false); }

    // Owns the running plug-ins. service() dereferences it unchecked, so it must be set whenever a
    // helper is used.
    std::unique_ptr<CPluginHarness> m_plugins;
};

TEST_F(CameraDetection, TheTenProblemsAreAnnouncedAndNoneIsReported)
{
    // An announced problem has to come without a Source property. The catalogue test in
    // DetectorTest.cpp expects the same of problem 1000 with no service involved.
    auto faultguide = service<FG::IFaultguideService>();
    ASSERT_TRUE(faultguide);
    EXPECT_EQ(faultguide->getAnnouncedProblems().size(), 10);
    for (const FG::Problem& p : faultguide->getAnnouncedProblems())
        EXPECT_FALSE(p.hasProperty("Source"));
}

TEST_F(CameraDetection, PacketSizeBelow1500IsReportedAtOpenAndResolvedBy1500)
{
    const DR::CameraInfoPtr info = gigeCamera();
    ASSERT_TRUE(open(info));
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(info);
    auto packetSize = tunables->get(Tunables::ZTCamera::GevSCPSPacketSize);
    // The size is lowered in a first session and the camera then reopened, so that 1000 is already
    // set when the second session begins.
    packetSize->setValue(1000, true);
    service<DR::ICameraControlService>()->close(info);
    ASSERT_TRUE(open(info));
    // Read without waiting: the check made at opening has to be finished when open() returns.
    EXPECT_EQ(reported(info), QStringList{"3001"});
    // 1500 is the limit itself and no longer below it, so the problem must go away. This happens
    // while the session runs, hence the wait.
    tunables->get(Tunables::ZTCamera::GevSCPSPacketSize)->setValue(1500, true);
    EXPECT_TRUE(waitFor([&] { return reported(info).isEmpty(); }, 10000));
}

TEST_F(CameraDetection, EachTransportLayerGetsItsDetectorsInTableOrder)
{
    // A watch of the test's own, created before the cameras open so that it exists when they do.
    // As a local it is destroyed before TearDown() ends the plug-ins it was built on.
    Plugin::Faultwatch::Internal::CFaultwatch watch(m_plugins->manager().initializer(), nullptr);
    const auto ids = [&](const DR::CameraInfoPtr& info) {
        QStringList list;
        for (const auto* detector : watch.detectorsOf(info))
            list << detector->problem().getProperty<QString>("ID");
        return list;
    };
    const DR::CameraInfoPtr gige = gigeCamera();
    const DR::CameraInfoPtr usb = camera(QStringLiteral("U3V7000100"));
    ASSERT_TRUE(open(gige));
    ASSERT_TRUE(open(usb));
    // The order counts in both comparisons. It is not numeric: for the USB camera 3002 stands
    // before 2040.
    EXPECT_EQ(ids(gige), QStringList({"2010", "3001"}));
    EXPECT_EQ(ids(usb), QStringList({"2020", "2030", "3002", "2040"}));
    service<DR::ICameraControlService>()->close(gige);
    // Checked without waiting, so the detectors must be gone by the time close() returns.
    EXPECT_TRUE(ids(gige).isEmpty());
}

// The camera is lost just as the problem detection first reads its packet
// size at open (the emulated camera falls silent at that register): one
// warning in the message log names the camera, and the viewer goes on.
TEST_F(CameraDetection, ACameraLostAtOpenEndsItsDetectionWithOneWarning)
{
    CLogCollector log;
    const DR::CameraInfoPtr info = gigeCamera();
    ASSERT_TRUE(info);
    // Set after the roster has found the camera and before it is opened, so that the search itself
    // still gets its answers.
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AT", "0x0D04"); // GevSCPSPacketSize
    // The result is ignored on purpose: the test is about the warning, whether or not open() still
    // succeeds.
    open(info);
    const auto failed = [&] { return log.matching(QStringLiteral("Camera problem detection failed")); };
    EXPECT_TRUE(waitFor([&] { return !failed().isEmpty(); }, 20000));
    // Done ahead of the ASSERT below, which would leave the test body on failure and skip it.
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AT", nullptr);
    // Gives a second warning time to appear. Without this the count of one would only prove that
    // the first had arrived.
    processFor(500);
    ASSERT_EQ(failed().size(), 1) << failed().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(failed().first().contains(info->getFriendlyName())) << failed().first().toStdString();
    EXPECT_TRUE(reported(info).isEmpty());
    service<DR::ICameraControlService>()->close(info);
}

// A packet size below 1500 on the emulated GigE camera: one warning line in
// the message log names the camera and the problem. The user mutes it; after
// a restart of the plug-ins it is still muted and logs nothing when the
// camera opens with the same packet size again.
TEST_F(CameraDetection, APacketSizeProblemWarnsOnceAndStaysMutedAfterARestart)
{
    CLogCollector log;
    QString name;
    // Captures name by reference. It is filled in once the camera is found, which must happen
    // before the first call.
    const auto warnings = [&] {
        QStringList lines;
        for (const QString& line : log.matching(QStringLiteral("|Problem: ")))
            if (line.startsWith(QLatin1String("2|")) && line.contains(name))
                lines << line;
        return lines;
    };
    DR::CameraInfoPtr info = gigeCamera();
    ASSERT_TRUE(info);
    name = info->getFriendlyName();
    ASSERT_TRUE(open(info));
    service<DR::IDeviceParameterService>()
        ->getTunables(info)
        ->get(Tunables::ZTCamera::GevSCPSPacketSize)
        ->setValue(1000, true);
    service<DR::ICameraControlService>()->close(info);
    ASSERT_TRUE(open(info));
    ASSERT_EQ(reported(info), QStringList{"3001"});
    EXPECT_TRUE(waitFor([&] { return !warnings().isEmpty(); }, 10000));
    processFor(500);
    ASSERT_EQ(warnings().size(), 1) << warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings().first().contains(QLatin1String("Packet Size"))) << warnings().first().toStdString();

    auto faultguide = service<FG::IFaultguideService>();
    faultguide->muteProblem(faultguide->getReportedProblems(info).first());
    service<DR::ICameraControlService>()->close(info);
    // The test drops its references to plug-in objects before the harness goes, so that they do
    // not outlive the plug-ins.
    info.reset();
    faultguide.reset();
    m_plugins.reset();
    // Read while no plug-ins run: the muted ID must have reached the settings and not just the
    // memory of the service.
    EXPECT_EQ(QSettings().value(QStringLiteral("Faultguide/MutedProblemIDs")).value<QVector<QString>>(),
              QVector<QString>{QStringLiteral("3001")});

    // This harness is created without the cleaning done in SetUp(), so the stored ID is there for
    // it to load.
    m_plugins = std::make_unique<CPluginHarness>();
    QStringList muted;
    for (const FG::Problem& p : service<FG::IFaultguideService>()->getMutedProblems())
        muted << p.getProperty<QString>("ID");
    EXPECT_EQ(muted, QStringList{"3001"});
    // The earlier camera info was released with the old plug-ins, so the camera is looked up again
    // in the new roster.
    info = gigeCamera();
    ASSERT_TRUE(open(info));
    auto packetSize =
        service<DR::IDeviceParameterService>()->getTunables(info)->get(Tunables::ZTCamera::GevSCPSPacketSize);
    // Proves that the camera kept its 1000 across the restart. Otherwise the silence checked next
    // would mean nothing, as there would be no problem to warn of.
    EXPECT_EQ(packetSize->getValue(), 1000);
    processFor(1000);
    // The collector has lived through the restart and still holds the first warning, so a count of
    // 1 means that none was added.
    EXPECT_EQ(warnings().size(), 1) << warnings().join(QLatin1Char('\n')).toStdString();
    // The packet size and the settings both outlast a harness, so they are put back for the tests
    // that follow.
    packetSize->setValue(1500, true);
    service<DR::ICameraControlService>()->close(info);
    QSettings().remove(QStringLiteral("Faultguide"));
}

TEST_F(CameraDetection, UsbCamerasReportSlowPortsTransferSizeAndMissedFrames)
{
    const DR::CameraInfoPtr fast = camera(QStringLiteral("U3V7000100"));
    const DR::CameraInfoPtr slow = camera(QStringLiteral("U3V7000101"));
    ASSERT_TRUE(fast && slow);
    service<DR::ICameraEnumerationService>()->forceUpdate();
    // The port problem is expected from enumeration alone, as neither camera has been opened yet.
    EXPECT_TRUE(waitFor([&] { return reported(slow).contains("1001"); }, 20000));
    // Asked only after the slow camera's report has come in, so that the check is not passed
    // merely by being early.
    EXPECT_FALSE(reported(fast).contains("1001"));

    ASSERT_TRUE(open(fast));
    EXPECT_TRUE(reported(fast).isEmpty());
    auto tunables = service<DR::IDeviceParameterService>()->getTunables(fast);
    // 262144 must be reported and 1048576 must not, so both directions of the change are covered
    // within one session.
    tunables->get(Tunables::ZTStream::MaxTransferSize)->setValue(262144, true);
    EXPECT_TRUE(waitFor([&] { return reported(fast).contains("3002"); }, 10000));
    tunables->get(Tunables::ZTStream::MaxTransferSize)->setValue(1048576, true);
    EXPECT_TRUE(waitFor([&] { return !reported(fast).contains("3002"); }, 10000));

    // 200 per mille is a fifth of the frames, so the problem should show up soon after grabbing
    // starts.
    tunables->get(Tunables::IntegerParameterName(QStringLiteral("@StreamGrabber0/EmulationMissedFramePerMille")))
        ->setValue(200, true);
    service<DR::ICameraStreamControlService>()->startGrabbing(fast);
    EXPECT_TRUE(waitFor([&] { return reported(fast).contains("2030"); }, 20000));
    service<DR::ICameraStreamControlService>()->stopGrabbing(fast);
}

TEST_F(CameraDetection, LostPacketsOfTheFakeCameraReportAnIncompleteBuffer)
{
    GIGE_REQUIRE_FAKE();
    // Started with packet loss, which leaves buffers incomplete. The object has to live until
    // grabbing has stopped.
    GigETest::CFakeCamera fake({"-r", "300"});
    // The fake camera must be discoverable before the roster is searched for its serial number.
    ASSERT_TRUE(fake.WaitForDevice().IsSerialNumberAvailable());
    const DR::CameraInfoPtr info = camera(QStringLiteral("GV01"));
    ASSERT_TRUE(open(info));
    service<DR::ICameraStreamControlService>()->startGrabbing(info);
    EXPECT_TRUE(waitFor([&] { return reported(info).contains("2000"); }, 20000));
    service<DR::ICameraStreamControlService>()->stopGrabbing(info);
}

// A problem found in one session of a camera ends with it: closing the
// camera takes it from the reported problems without a "Problem resolved"
// row (the camera going away solved nothing), and the same problem found
// in the next session is told anew, as that session's own.
TEST_F(CameraDetection, AProblemOfAClosedSessionEndsWithoutBeingToldResolved)
{
    CLogCollector log;
    const DR::CameraInfoPtr usb = camera(QStringLiteral("U3V7000100"));
    ASSERT_TRUE(usb);
    const QString name = usb->getFriendlyName();
    // Field 1, counted from 0 between the bars, must equal the camera name exactly. In a row such
    // as "2|Cam|Problem: Missed Frame" that field is "Cam", so a camera whose name merely contains
    // this one is not counted.
    const auto rows = [&](const char* text) {
        QStringList lines;
        for (const QString& line : log.matching(QLatin1String(text)))
            if (line.contains(QLatin1String("Missed Frame")) && line.section(QLatin1Char('|'), 1, 1) == name)
                lines << line;
        return lines;
    };
    auto stream = service<DR::ICameraStreamControlService>();
    // Fetches the tunables on each call, because the camera is closed and reopened between the
    // calls.
    const auto missing = [&](int perMille) {
        service<DR::IDeviceParameterService>()
            ->getTunables(usb)
            ->get(Tunables::IntegerParameterName(QStringLiteral("@StreamGrabber0/EmulationMissedFramePerMille")))
            ->setValue(perMille, true);
    };
    ASSERT_TRUE(open(usb));
    missing(200);
    stream->startGrabbing(usb);
    ASSERT_TRUE(waitFor([&] { return reported(usb).contains("2030"); }, 20000));
    // The row is awaited separately from the report, so that it is counted before the session
    // closes and the next session's row makes the count exactly 2.
    ASSERT_TRUE(waitFor([&] { return rows("|Problem: ").size() == 1; }, 10000));
    stream->stopGrabbing(usb);
    service<DR::ICameraControlService>()->close(usb);
    EXPECT_TRUE(waitFor([&] { return reported(usb).isEmpty(); }, 10000)) << "the closed session's problem stays";

    // The next session finds the problem anew and warns of it again; nothing
    // was told resolved on the way.
    ASSERT_TRUE(open(usb));
    missing(200);
    stream->startGrabbing(usb);
    EXPECT_TRUE(waitFor([&] { return rows("|Problem: ").size() == 2; }, 20000))
        << rows("|Problem: ").join('\n').toStdString();
    // Looked at only after the second warning has arrived, which leaves a row from the first
    // closing time to show.
    EXPECT_TRUE(rows("|Problem resolved: ").isEmpty()) << rows("|Problem resolved: ").join('\n').toStdString();
    stream->stopGrabbing(usb);
    // Set back while the camera is still open, so that later tests do not inherit the missed
    // frames.
    missing(0);
    service<DR::ICameraControlService>()->close(usb);
    EXPECT_TRUE(waitFor([&] { return reported(usb).isEmpty(); }, 10000));
    EXPECT_TRUE(rows("|Problem resolved: ").isEmpty()) << rows("|Problem resolved: ").join('\n').toStdString();
}
