// The roster with a GigE camera: aravis's fake camera is listed beside the
// emulated cameras, and "Add Remote GigE Camera" finds it by unicast alone.
#include "TestSupport.h"

#include "DeviceRoster.h"
#include "Enumeration.h"
#include "InterfacePool.h"

#include "gige/GigETestSupport.h"

#include <Tunables/ITunables.h>
#include <Tunables/Tunables.h>
#include <Utils/Exceptions.h>
#include <Zelto/GigE.h>
#include <ZsTest/LogCollector.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

namespace {

int CountClass(CCameraEnumerationService& service, const char* deviceClass)
{
    int count = 0;
    for (const auto& layer : service.enumerate())
        for (const auto& camera : layer->getCameraInfoList())
            count += camera->getZeltoDeviceInfo().GetDeviceClass() == deviceClass;
    return count;
}

// The first GigE camera the enumeration lists, once it does (none if it
// never does).
CameraInfoPtr FirstGigECamera(CCameraEnumerationService& service)
{
    CameraInfoPtr gige;
    waitFor([&] {
        for (const auto& layer : service.enumerate())
            for (const auto& c : layer->getCameraInfoList())
                if (c->getTLType() == "GEV")
                    gige = c;
        return bool(gige);
    });
    return gige;
}

// A roster of its own with the emulated GigE cameras (the Mirrox emulation
// off) and the first of them; the emulation is switched off again when it
// goes. `unplugged`, if given, is the emulation's folder of unplugged
// cameras.
class CEmulatedGigERoster
{
    struct SEmulation
    {
        explicit SEmulation(const QByteArray& unplugged)
        {
            qputenv("ZELTO_MIRROX", "0");
            qputenv("ZELTO_GIGE_EMULATION", "1");
            if (unplugged.isEmpty())
                qunsetenv("ZELTO_GIGE_EMULATION_UNPLUGGED");
            else
                qputenv("ZELTO_GIGE_EMULATION_UNPLUGGED", unplugged);
        }
        ~SEmulation() { qunsetenv("ZELTO_GIGE_EMULATION"); }
    } m_emulation;

public:
    explicit CEmulatedGigERoster(const QByteArray& unplugged = QByteArray()) : m_emulation(unplugged) {}

    CDeviceRoster pool;
    CInterfacePool interfaces;
    CCameraEnumerationService service{&pool, &interfaces};
    const CameraInfoPtr gige = FirstGigECamera(service);
};

} // namespace

TEST(RosterGigE, FakeCameraListedBesideTheEmulatedOnesAndAddedByAddress)
{
    GIGE_REQUIRE_FAKE();
    qputenv("ZELTO_MIRROX", "1");
    GigETest::CFakeCamera fake;
    ASSERT_TRUE(fake.WaitForDevice().IsSerialNumberAvailable());
    CDeviceRoster cameraPool;
    CInterfacePool interfacePool;
    {
        CCameraEnumerationService service(&cameraPool, &interfacePool);
        ASSERT_TRUE(waitFor([&] { return CountClass(service, "VardekGigE") == 1; }, 10000));
        EXPECT_EQ(CountClass(service, Zelto::MirroxDeviceClass), 1);
    }

    // No interface named for discovery: only the added address finds it.
    Zelto::SetGigEDiscoveryInterfaces("none");
    CDeviceRoster remotePool;
    CInterfacePool remoteInterfaces;
    CCameraEnumerationService service(&remotePool, &remoteInterfaces);
    CFinishedPasses passes(service);
    ASSERT_TRUE(waitFor([&] { return passes.count() >= 1; }, 10000)) << "the first pass";
    EXPECT_EQ(CountClass(service, "VardekGigE"), 0);
    EXPECT_NO_THROW(remotePool.addRemoteGigECamera(QStringLiteral("127.0.0.1")));
    service.forceUpdate();
    EXPECT_TRUE(waitFor([&] { return CountClass(service, "VardekGigE") == 1; }, 10000));
    Zelto::SetGigEDiscoveryInterfaces("lo");
}

// A viewer whose emulated GigE cameras cannot be served, because another
// program (another viewer) holds their addresses, says so in the log, once,
// rather than listing the other program's cameras as its own in silence.
TEST(RosterGigE, EmulatedCamerasAnotherProgramServesAreToldInTheLog)
{
    // The other program: the first camera's control address taken.
    const int taken = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(taken, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(3956);
    address.sin_addr.s_addr = htonl((127u << 24) | (1u << 8) | 1u);
    ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    CLogCollector log;
    const QString told = QStringLiteral(
        "This program cannot serve its emulated GigE cameras from GE0000 on (Cannot bind a UDP socket to "
        "127.0.1.1:3956: Address already in use). Another program emulates GigE cameras at the same addresses: the "
        "emulated GigE cameras listed are that program's.");
    {
        qputenv("ZELTO_MIRROX", "0");
        qputenv("ZELTO_GIGE_EMULATION", "1");
        CDeviceRoster pool;
        CInterfacePool interfaces;
        CCameraEnumerationService service(&pool, &interfaces);
        CFinishedPasses passes(service);
        ASSERT_TRUE(waitFor([&] { return !log.matching(told).isEmpty(); }, 10000));
        // Told once, however many passes follow.
        const int seen = passes.count();
        service.forceUpdate();
        ASSERT_TRUE(waitFor([&] { return passes.count() >= seen + 2; }, 10000));
        const QStringList lines = log.matching(told);
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.first(), QStringLiteral("2|Zeltoscope|") + told);
        qunsetenv("ZELTO_GIGE_EMULATION");
    }
    ::close(taken);
}

// "Add Remote GigE Camera" says what was wrong with the address it was given:
// not an IPv4 address at all, or one where no camera answers, named.
TEST(RosterGigE, RemoteCameraRefusalsSayWhatIsWrongWithTheAddress)
{
    struct Case
    {
        const char* address;
        const char* says;
    };
    const Case cases[] = {
        {"300.1.1.1", "\"300.1.1.1\" is not a valid IPv4 address."},
        {"192.168.1", "\"192.168.1\" is not a valid IPv4 address."},
        {" 127.0.0.1", "\" 127.0.0.1\" is not a valid IPv4 address."},
        {"192.168.001.010", "\"192.168.001.010\" is not a valid IPv4 address."},
        {"fe80::1", "\"fe80::1\" is not a valid IPv4 address."},
        {"", "\"\" is not a valid IPv4 address."},
        {"255.255.255.255",
         "255.255.255.255 is the broadcast address: it reaches every device of a network and is "
         "no camera's address."},
        {"224.0.0.1", "224.0.0.1 is a multicast address: it names a group of receivers and is no camera's address."},
        {"239.1.2.3", "239.1.2.3 is a multicast address"},
        {"127.0.0.9", "No camera answered at 127.0.0.9."},
    };
    CDeviceRoster pool;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        QString message;
        try {
            pool.addRemoteGigECamera(QString::fromLatin1(c.address));
            ADD_FAILURE() << "accepted";
        } catch (const Core::Exception::ArgumentException& e) {
            message = e.message();
        }
        EXPECT_TRUE(message.startsWith(QLatin1String(c.says))) << message.toStdString();
    }
}

// A camera that stops answering while it is being opened: the plug-ins
// that react to the opening read its parameters in the GUI thread. The
// first read waits for its tries; every further one fails at once, so the
// GUI thread is held for one request only, and the camera is reported lost
// once its heartbeat ends.
TEST(RosterGigE, ACameraThatStopsAnsweringWhileItOpensHoldsTheGuiThreadForOneRequestOnly)
{
    QTemporaryDir unplugged;
    ASSERT_TRUE(unplugged.isValid());
    CEmulatedGigERoster roster(unplugged.path().toLocal8Bit());
    CDeviceRoster& pool = roster.pool;
    const CameraInfoPtr gige = roster.gige;
    ASSERT_TRUE(gige);
    QSignalSpy lost(&pool, &CDeviceRoster::cameraConnectionLost);
    int reads = 0, failed = 0;
    QObject::connect(&pool, &ADevicePool::deviceOpened, [&](BaseInfoPtr) {
        // From here the camera answers nothing: its cable is pulled (a file
        // in the folder the emulation looks at, so that no environment
        // variable changes while the camera's threads read them).
        QFile(unplugged.filePath(gige->getSerialNumber())).open(QIODevice::WriteOnly);
        const auto tunables = pool.findDevice(gige)->getTunables();
        QList<QSharedPointer<Tunables::IParameter>> parameters{
            tunables->get(Tunables::IntegerParameterName(QStringLiteral("@CameraDevice/GevSCPSPacketSize")))};
        parameters += tunables->getAllParameter().mid(0, 40);
        for (const auto& parameter : qAsConst(parameters)) {
            ++reads;
            try {
                parameter->toString();
            } catch (...) {
                ++failed;
            }
        }
    });
    CEventLoopLateness lateness;
    EXPECT_TRUE(pool.openDevice(gige, false));
    EXPECT_TRUE(waitFor([&] { return lost.count() == 1; }));
    EXPECT_GT(reads, 10);
    EXPECT_GT(failed, 0);
    // One unanswered request holds the GUI thread for its tries, about 0.8 s
    // on a quiet machine; every read waiting its tries held it for 28 s.
    EXPECT_LT(lateness.worstMs(), kHeldEventLoopMs) << reads << " reads, " << failed << " failed";
}

// A camera that falls silent while it is being opened (after it gave its
// control and its description, before the open is done) is not opened: one
// clear failure, nothing announced as opened, and no loss reported later.
TEST(RosterGigE, ACameraThatFallsSilentWhileItOpensIsNotOpened)
{
    CEmulatedGigERoster roster;
    CDeviceRoster& pool = roster.pool;
    const CameraInfoPtr gige = roster.gige;
    ASSERT_TRUE(gige);
    QSignalSpy opened(&pool, &ADevicePool::deviceOpened);
    QSignalSpy lost(&pool, &CDeviceRoster::cameraConnectionLost);
    // The heartbeat time-out is the last register the open reads.
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AFTER", "0x938");
    EXPECT_FALSE(pool.openDevice(gige, false));
    EXPECT_EQ(opened.count(), 0);
    EXPECT_FALSE(pool.isDeviceOpen(gige));
    EXPECT_TRUE(gige->errorString().contains(QStringLiteral("stopped answering while it was opened")))
        << qPrintable(gige->errorString());
    gige->clearError();
    // Answering again, it opens.
    Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_VANISH_AFTER", nullptr);
    EXPECT_TRUE(waitFor([&] { return pool.openDevice(gige, false); }, 20000)) << qPrintable(gige->errorString());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(lost.count(), 0);
    pool.closeDevice(BaseInfoPtr(gige));
}

// A grab in monitor mode shows only what the application that controls the
// camera has it stream: the message log says so, once per grab.
TEST(RosterGigE, AMonitorGrabSaysOnceThatImagesComeOnlyWhileTheControllerStreams)
{
    CEmulatedGigERoster roster;
    CDeviceRoster& pool = roster.pool;
    const CameraInfoPtr gige = roster.gige;
    ASSERT_TRUE(gige);
    CLogCollector log;
    const QString text = QStringLiteral("images come only while the application that controls the camera streams");
    ASSERT_TRUE(pool.openDevice(gige, true)) << qPrintable(gige->errorString());
    for (int grab = 1; grab <= 2; ++grab) {
        pool.startGrabbing(gige);
        ASSERT_TRUE(waitFor([&] { return pool.isCameraGrabbing(gige); }));
        pool.stopGrabbing(gige);
        ASSERT_TRUE(waitFor([&] { return !pool.isCameraGrabbing(gige); }));
        const QStringList lines = log.matching(text);
        ASSERT_EQ(lines.size(), grab) << qPrintable(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(lines.last(),
                  QStringLiteral("1|%1|").arg(gige->getFriendlyName()) + QStringLiteral("Grabbing in monitor mode: ")
                      + text + QStringLiteral(" to this viewer."));
    }
    pool.closeDevice(BaseInfoPtr(gige));
    // A grab of the viewer's own does not say it.
    ASSERT_TRUE(pool.openDevice(gige, false));
    pool.startGrabbing(gige);
    ASSERT_TRUE(waitFor([&] { return pool.isCameraGrabbing(gige); }));
    pool.stopGrabbing(gige);
    ASSERT_TRUE(waitFor([&] { return !pool.isCameraGrabbing(gige); }));
    EXPECT_EQ(log.matching(text).size(), 2);
    pool.closeDevice(BaseInfoPtr(gige));
}

// The Devices pane's "lo" row under the GigE layer opens: its features are
// the interface's ("@Interface"), and they go when it closes.
TEST(RosterGigE, TheLoopbackInterfaceOpensWithItsFeatures)
{
    qputenv("ZELTO_MIRROX", "0");
    Zelto::SetGigEDiscoveryInterfaces("lo");
    CDeviceRoster cameraPool;
    CInterfacePool interfaces;
    CCameraEnumerationService service(&cameraPool, &interfaces);
    InterfaceInfoPtr lo;
    ASSERT_TRUE(waitFor([&] {
        for (const auto& layer : service.enumerate())
            for (const auto& i : layer->getInterfaceInfoList())
                if (i->getZeltoInterfaceInfo().GetDeviceClass() == Zelto::GigEDeviceClass
                    && i->getInterfaceId() == "lo")
                    lo = i;
        return bool(lo);
    }));
    ASSERT_TRUE(interfaces.openDevice(lo, false)) << qPrintable(lo->errorString());
    const auto device = interfaces.findDevice(lo);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->isOpen());
    const auto tunables = device->getTunables();
    EXPECT_TRUE(tunables->getTunablesNames().contains(Tunables::ParameterPath::Interface));
    const auto id = tunables->get(Tunables::StringParameterName(QStringLiteral("@Interface/InterfaceID")));
    const auto ip =
        tunables->get(Tunables::IntegerParameterName(QStringLiteral("@Interface/GevInterfaceSubnetIPAddress")));
    ASSERT_TRUE(id && ip);
    EXPECT_EQ(id->getValue(), "lo");
    EXPECT_EQ(ip->getValue(), 0x7F000001);
    EXPECT_FALSE(ip->isWriteable());

    interfaces.closeDevice(device);
    EXPECT_FALSE(device->isOpen());
    EXPECT_FALSE(tunables->getTunablesNames().contains(Tunables::ParameterPath::Interface));
    EXPECT_TRUE(id->isEmpty());
}

// A camera whose frames describe no image (a width of 0, a height of 0, an
// unknown pixel format) before a whole payload: each frame is a failed
// grab, counted among the errors the statistics report, and the frames that
// describe their image again are counted as images only.
TEST(RosterGigE, FramesThatDescribeNoImageCountAsErrors)
{
    CEmulatedGigERoster roster;
    CDeviceRoster& pool = roster.pool;
    const CameraInfoPtr gige = roster.gige;
    ASSERT_TRUE(gige);
    qint64 grabbed = 0, failed = 0;
    QObject::connect(&pool, &CDeviceRoster::cameraStatisticUpdated,
                     [&](CameraInfoPtr, qint64 images, qint64 errors, double, uint64_t, CCompressionStatistic) {
                         grabbed = images;
                         failed = errors;
                     });
    const struct
    {
        const char* fault;
    } cases[] = {{"no_width"}, {"no_height"}, {"no_format"}};
    ASSERT_TRUE(pool.openDevice(gige, false)) << qPrintable(gige->errorString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_FRAME_FAULT", c.fault);
        pool.startGrabbing(gige);
        ASSERT_TRUE(waitFor([&] { return pool.isCameraGrabbing(gige); }));
        // Every frame of the grab fails (the counts start again with it).
        ASSERT_TRUE(waitFor([&] { return failed >= 5 && failed == grabbed; }, 20000))
            << grabbed << " images, " << failed << " errors";
        // The camera's frames describe their image again: images, no errors.
        Zelto::SetGigEEmulationVariable("ZELTO_GIGE_EMULATION_FRAME_FAULT", nullptr);
        const qint64 failedBefore = failed, grabbedBefore = grabbed;
        ASSERT_TRUE(waitFor([&] { return grabbed >= grabbedBefore + 10; }, 20000));
        // At most the frames under way when the fault went.
        EXPECT_LE(failed, failedBefore + 3);
        pool.stopGrabbing(gige);
        ASSERT_TRUE(waitFor([&] { return !pool.isCameraGrabbing(gige); }));
    }
    pool.closeDevice(BaseInfoPtr(gige));
}
