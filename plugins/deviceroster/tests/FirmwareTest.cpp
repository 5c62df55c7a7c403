// Firmware updates through the roster: packages, matching, ordering, update
// jobs with their progress signals, and failures that leave the camera
// working with its old firmware. Emulated cameras only.

#include "TestSupport.h"

#include "DeviceFirmwareUpdate.h"
#include "ServicesImpl.h"
#include "support/FirmwarePackageWriter.h"

#include <Tunables/ParameterName.h>
#include <Utils/Exceptions.h>
#include <Zelto/InstantCamera.h>
#include <Zelto/ZeltoBase.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Plugin::DeviceRoster;
using namespace Plugin::DeviceRoster::Internal;

namespace {

// Checks how firmware packages are read, ordered, matched to a camera and installed, using plain
// version lists, two emulated cameras and the packaging tool run as a separate process. Sorting
// and direction need no camera and work on bare versions. The fixture tests follow one path: the
// service reads a package into entries, keeps those that fit the camera and makes a job from one
// entry, and the job emits its signals while apply runs. A job holds the camera exclusively until
// its last reference goes. The emulation's state lies outside the fixture's objects, so it is
// reset before and after each fixture test.
class CPlainInfo : public IFirmwareUpdateInfo
{
public:
    explicit CPlainInfo(const QString& version) : m_version(version) {}
    QString getVersion() const override { return m_version; }
    QString getDescription() const override { return {}; }
    QString getReleaseNotes() const override { return {}; }
    QString getUpdateFilename() const override { return {}; }

private:
    QString m_version;
};

// Keeps the order of the entries, so one comparison of string lists checks both which entries are
// there and how they are sorted.
QStringList versionsOf(const QVector<QSharedPointer<IFirmwareUpdateInfo>>& infos)
{
    QStringList versions;
    for (const auto& info : infos)
        versions << info->getVersion();
    return versions;
}

QVector<QSharedPointer<IFirmwareUpdateInfo>> plain(const QStringList& versions)
{
    QVector<QSharedPointer<IFirmwareUpdateInfo>> infos;
    for (const QString& version : versions)
        infos.append(QSharedPointer<IFirmwareUpdateInfo>(new CPlainInfo(version)));
    return infos;
}

} // namespace

TEST(FirmwareVersions, OrderAndDirection)
{
    // One version that is no number stops the sort: the list keeps its given order, even with 2
    // behind 1.10.
    auto infos = plain({"1.10", "1.9.3", "2", "abc"});
    EXPECT_FALSE(CDeviceFirmwareUpdateService::sortFirmwareUpdateInfos(infos));
    EXPECT_EQ(versionsOf(infos), QStringList({"1.10", "1.9.3", "2", "abc"}));
    infos = plain({"3.0.0.1", "1.1234567890", "3.0.1"});
    EXPECT_FALSE(CDeviceFirmwareUpdateService::sortFirmwareUpdateInfos(infos));
    EXPECT_EQ(versionsOf(infos), QStringList({"3.0.1", "3.0.0.1", "1.1234567890"}));
    // A trailing dot does not stop the sort. Just the first place is checked, so the order of
    // "1.2" and "1." is left open.
    infos = plain({"1.2", "1.", "4.0.0.0"});
    EXPECT_TRUE(CDeviceFirmwareUpdateService::sortFirmwareUpdateInfos(infos));
    EXPECT_EQ(versionsOf(infos).first(), "4.0.0.0");
    // An empty list also gives false, so false alone is no sign of a bad version.
    infos.clear();
    EXPECT_FALSE(CDeviceFirmwareUpdateService::sortFirmwareUpdateInfos(infos));

    // The direction is seen from the device: an entry newer than the device's version is an
    // upgrade.
    struct SCase
    {
        const char* device;
        const char* entry;
        EFirmwareUpdateDirection direction;
    };
    // Parts are compared as numbers: 1.10.0 is above 1.2.3 because 10 > 2, though as text it would
    // sort below. Missing parts count as zero, so 1.2 equals 1.2.0.0. Versions that are not
    // numbers can only be found equal; "abc" against "abd" gives Unknown.
    for (const SCase& c : {SCase{"1.2.3", "1.10.0", EFirmwareUpdateDirection::Upgrade},
                           SCase{"2.0", "1.99.99.99", EFirmwareUpdateDirection::Downgrade},
                           SCase{"1.2", "1.2.0.0", EFirmwareUpdateDirection::Sidegrade},
                           SCase{"abc", "abc", EFirmwareUpdateDirection::Sidegrade},
                           SCase{"abc", "abd", EFirmwareUpdateDirection::Unknown}})
        EXPECT_EQ(CDeviceFirmwareUpdate::directionOf(c.device, c.entry), c.direction) << c.device << " " << c.entry;

    // The numbers of the enumerators are pinned here because the job test below compares steps by
    // number. The lookup by name works only while the enums stay registered with Qt's meta-object
    // system.
    const QMetaEnum step = QMetaEnum::fromType<EFirmwareUpdateStep>();
    EXPECT_STREQ(step.valueToKey(6), "DeviceReset");
    EXPECT_STREQ(QMetaEnum::fromType<EFirmwareUpdateDirection>().valueToKey(2), "Sidegrade");
}

class RosterFirmware : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("ZELTO_MIRROX", "2");
        Zelto::ZeltoInitialize();
        // Firmware versions and faults set by an earlier test would otherwise carry over; the
        // tests count on cameras that start at 1.4.0.
        Zelto::Mirrox::ResetEmulation();
        for (int i = 0; i < 2; ++i)
            Zelto::Mirrox::SetRebootTime(Zelto::Mirrox::SerialNumberOf(i), 200);
        // A fatal failure here skips the test body, but TearDown still runs and then finds the
        // pointers not yet set as null.
        ASSERT_TRUE(dir.isValid());
        package = dir.filePath("update.guf");
        // The second entry has the higher version but is built for another model, so a match that
        // went by version alone would pick 9.0.0 instead of 1.5.0. It also leaves out the
        // description and notes, to show what the reader returns for them.
        ASSERT_TRUE(
            FirmwareTest::WritePackage(package.toStdString(),
                                       {{"1.5.0", Zelto::Mirrox::MakeFirmwareImage("1.5.0"), "Mirrox Emulation",
                                         "Faster start-up", "https://example.invalid/notes"},
                                        {"9.0.0", Zelto::Mirrox::MakeFirmwareImage("9.0.0", "Other"), "Other Model"}}));
        roster.reset(new CDeviceRoster);
        service.reset(new CDeviceFirmwareUpdateService(roster.data()));
        camera = emulatedCamera(0);
        ASSERT_TRUE(camera);
    }
    // Takes things down in the reverse order of SetUp: the service was given a plain pointer to
    // the roster, so it goes first, and both go before the library is terminated.
    void TearDown() override
    {
        service.reset();
        roster.reset();
        Zelto::Mirrox::ResetEmulation();
        Zelto::ZeltoTerminate(true);
    }
    // Returns the first entry that fits the camera, or a null pointer when none does, so callers
    // assert on the result. It uses EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    QSharedPointer<IFirmwareUpdateInfo> matchingEntry()
    {
        QVector<QSharedPointer<IFirmwareUpdateInfo>> matching;
        bool sorted = false;
        EXPECT_TRUE(
            service->getUpdatesMatchingTheDevice(camera, service->getUpdates(package, QString()), matching, sorted));
        return matching.value(0);
    }

    QTemporaryDir dir;
    QString package;
    QScopedPointer<CDeviceRoster> roster;
    QScopedPointer<CDeviceFirmwareUpdateService> service;
    QSharedPointer<CCameraInfo> camera;
};

TEST_F(RosterFirmware, ReadsPackagesMatchesCamerasAndRethrowsReaderErrors)
{
    const auto updates = service->getUpdates(package, QString());
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates[0]->getDescription(), "Faster start-up");
    EXPECT_EQ(updates[0]->getReleaseNotes(), "https://example.invalid/notes");
    EXPECT_EQ(updates[1]->getReleaseNotes(), "");
    EXPECT_EQ(updates[0]->getUpdateFilename(), package);

    // A camera the viewer has open is closed by the check and stays closed.
    ASSERT_TRUE(roster->openDevice(camera, false));
    QVector<QSharedPointer<IFirmwareUpdateInfo>> matching;
    bool sorted = false;
    EXPECT_TRUE(service->getUpdatesMatchingTheDevice(camera, updates, matching, sorted));
    EXPECT_EQ(versionsOf(matching), QStringList({"1.5.0"}));
    EXPECT_TRUE(sorted);
    EXPECT_FALSE(roster->isDeviceOpen(camera));

    // The outputs still hold the previous result (1.5.0 and true), so this also shows that they
    // are overwritten. Nothing to match is a success with an empty list, unlike the failure below.
    EXPECT_TRUE(service->getUpdatesMatchingTheDevice(camera, {}, matching, sorted));
    EXPECT_TRUE(matching.isEmpty());
    EXPECT_FALSE(sorted);

    // Another program holds the camera.
    {
        // Created straight from the factory, past the roster, so the roster does not know of this
        // open. The block ends its lifetime before the later steps.
        Zelto::CInstantCamera other(Zelto::CTlFactory::GetInstance().CreateDevice(camera->getZeltoDeviceInfo()));
        other.Open();
        // False means the camera could not be examined, not that no entry fits; the reason is left
        // on the camera's description.
        EXPECT_FALSE(service->getUpdatesMatchingTheDevice(camera, updates, matching, sorted));
        EXPECT_TRUE(matching.isEmpty());
        EXPECT_EQ(camera->errorString(), "Failed to acquire exclusive camera access.");
    }

    FirmwareTest::WriteZip(dir.filePath("bad.guf").toStdString(), {{"../evil", {1}}});
    EXPECT_THROW(service->getUpdates(dir.filePath("bad.guf"), QString()), Core::Exception::FormatException);
    EXPECT_THROW(service->getUpdates(dir.filePath("absent.guf"), QString()), Core::Exception::FileNotFoundException);
    // An entry that did not come from the service's reader gives a null job rather than an
    // exception, even though its version is one the package has.
    EXPECT_FALSE(service->update(camera, QSharedPointer<IFirmwareUpdateInfo>(new CPlainInfo("1.5.0"))));
}

TEST_F(RosterFirmware, AJobUpdatesTheCameraWithProgressAndGivesItBack)
{
    const auto entry = matchingEntry();
    ASSERT_TRUE(entry);
    QSharedPointer<IDeviceFirmwareUpdate> job = service->update(camera, entry);
    ASSERT_TRUE(job);
    // The job takes the camera when it is made, before apply is called.
    EXPECT_TRUE(roster->isCameraOpenExclusive(camera));
    EXPECT_EQ(job->getDeviceVersion(), "1.4.0");
    EXPECT_EQ(job->getFirmwareUpdateDirection(), EFirmwareUpdateDirection::Upgrade);
    EXPECT_EQ(job->getInfoOfDeviceToUpdate(), BaseInfoPtr(camera));

    // The roster leaves registering the step type to its receivers.
    qRegisterMetaType<EFirmwareUpdateStep>("Plugin::DeviceRoster::EFirmwareUpdateStep");
    // The spies must be connected before apply: it emits its signals before it returns, and the
    // counts are read right after it without running an event loop.
    QSignalSpy begin(job.data(), &IDeviceFirmwareUpdate::firmwareUpdateBegin);
    QSignalSpy steps(job.data(), &IDeviceFirmwareUpdate::firmwareUpdateProgressStepBegin);
    QSignalSpy stepsDone(job.data(), &IDeviceFirmwareUpdate::firmwareUpdateProgressStepDone);
    QSignalSpy done(job.data(), &IDeviceFirmwareUpdate::firmwareUpdateDone);
    QSignalSpy error(job.data(), &IDeviceFirmwareUpdate::firmwareUpdateError);
    EXPECT_TRUE(job->apply());
    EXPECT_EQ(begin.count(), 1);
    EXPECT_EQ(begin.at(0).at(0).value<QSharedPointer<IFirmwareUpdateInfo>>(), entry);
    QList<int> order;
    for (const auto& s : steps)
        order << int(s.at(0).value<EFirmwareUpdateStep>());
    // The numbers do not rise in the order the steps run: step 6, DeviceReset, comes before step
    // 4. Steps 2 and 3 do not occur in this update.
    EXPECT_EQ(order, QList<int>({0, 1, 5, 6, 4}));
    EXPECT_EQ(stepsDone.count(), 5);
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(error.count(), 0);
    EXPECT_EQ(job->getDeviceVersion(), "1.5.0");
    // The direction follows the device's current version: it was Upgrade from 1.4.0 to 1.5.0, and
    // is Sidegrade now that both are 1.5.0.
    EXPECT_EQ(job->getFirmwareUpdateDirection(), EFirmwareUpdateDirection::Sidegrade);
    EXPECT_EQ(camera->getCameraVersion(), "1.5.0");
    // The second camera is the same model and would fit the entry too, so its old version shows
    // that the update went to the chosen camera alone.
    EXPECT_EQ(Zelto::Mirrox::FirmwareVersionOf(Zelto::Mirrox::SerialNumberOf(1)), "1.4.0");

    // Dropping the last reference gives up the exclusive access and closes the camera; no separate
    // call is needed.
    job.reset();
    EXPECT_FALSE(roster->isCameraOpenExclusive(camera));
    EXPECT_FALSE(roster->isDeviceOpen(camera));
}

// The package a user makes as the README says, with zs_firmware_package,
// updates the emulated camera.
TEST_F(RosterFirmware, TheToolsPackageUpdatesTheEmulatedCamera)
{
    const QString made = dir.filePath("made.guf");
    QProcess tool;
    // Just the output path and a version are given, so the match below also shows that the tool's
    // default model list fits the emulated camera.
    tool.start(QStringLiteral(ZS_FIRMWARE_PACKAGE_TOOL), {made, QStringLiteral("1.6.0")});
    // The wait, in milliseconds, also fails when the tool cannot be started, so the exit code is
    // read only from a process that ran.
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const auto updates = service->getUpdates(made, QString());
    QVector<QSharedPointer<IFirmwareUpdateInfo>> matching;
    bool sorted = false;
    ASSERT_TRUE(service->getUpdatesMatchingTheDevice(camera, updates, matching, sorted));
    ASSERT_EQ(versionsOf(matching), QStringList({"1.6.0"}));
    QSharedPointer<IDeviceFirmwareUpdate> job = service->update(camera, matching[0]);
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->apply());
    EXPECT_EQ(camera->getCameraVersion(), "1.6.0");
    job.reset();

    // Arguments it cannot put in a manifest are refused, nothing written.
    tool.start(QStringLiteral(ZS_FIRMWARE_PACKAGE_TOOL), {dir.filePath("bad.guf"), QStringLiteral("1.0\nModels: x")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    // The line break in the version would otherwise begin a manifest line of its own, "Models: x".
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("bad.guf")));
}

// What would give a package that cannot work (the camera installing another
// version than the manifest names, a manifest the reader refuses, an image
// for no listed model) and output paths that are no regular file or lie in
// no folder are refused with the reason and a non-zero exit; nothing is
// written, and what lay at the path is left as it was.
TEST(FirmwarePackageTool, RefusesWhatWouldGiveAPackageThatCannotWork)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Opening a FIFO for writing normally blocks until a reader comes, so a tool that opened this
    // path before checking it would hang until the wait below runs out.
    const QString fifo = dir.filePath("fifo.guf");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A link to a device node of the test's own (the null device's numbers)
    // where it may make one, never to the system's.
    const QString device = dir.filePath("device.guf");
    const QString node = dir.filePath("null");
    // Making a device node needs root rights. Other users get a FIFO as the link's target, and the
    // expected reason and the final check change with it.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    } else {
        ASSERT_EQ(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
    }
    ASSERT_TRUE(QFile::link(node, device));
    const QString folder = dir.filePath("folder.guf");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.guf"));
    // Never created by the test, so finding it after a run means that the tool wrote something.
    const QString fresh = dir.filePath("fresh.guf");
    // The length cases go just past the limit: 33 characters against 32, 65 against 64, and 65537
    // against 65536 for the description. The long device-version pattern follows a short valid
    // one, so the limit has to be checked for each pattern in the list.
    struct
    {
        const char* what;
        QStringList arguments; // after the output path
        QString path;          // the output path, fresh.guf when empty
        const char* reason;
    } cases[] = {
        {"version over 32 characters", {QString(33, QLatin1Char('1'))}, {}, "longer than 32 characters"},
        {"version of white space only", {QStringLiteral("   ")}, {}, "only white space"},
        {"version with a control character", {QStringLiteral("1.5	0")}, {}, "control character"},
        {"version with a backslash", {QStringLiteral("1.5\\0")}, {}, "backslash"},
        {"version the camera reports otherwise", {QStringLiteral("v1.5")}, {}, "would report the version"},
        {"description over 64 KiB",
         {QStringLiteral("1.5"), QStringLiteral("--description"), QString(64 * 1024 + 1, QLatin1Char('x'))},
         {},
         "the description is too long"},
        {"device-version pattern over 64 characters",
         {QStringLiteral("1.5"), QStringLiteral("--device-versions"),
          QStringLiteral("1.*, ") + QString(65, QLatin1Char('1'))},
         {},
         "longer than 64 characters"},
        {"model list the image fits none of",
         {QStringLiteral("1.5"), QStringLiteral("--model"), QStringLiteral("Mirrox Emulation, Other Model")},
         {},
         "does not name"},
        {"model name the image holds cut",
         {QStringLiteral("1.5"), QStringLiteral("--model"), QString(33, QLatin1Char('M'))},
         {},
         "does not name"},
        {"escape the reader refuses",
         {QStringLiteral("1.5"), QStringLiteral("--description"), QStringLiteral("a\\q")},
         {},
         "escape"},
        {"output path a FIFO", {QStringLiteral("1.5")}, fifo, "is a FIFO"},
        {"output path a link to a device", {QStringLiteral("1.5")}, device, root ? "is a device" : "is a FIFO"},
        {"output path a folder", {QStringLiteral("1.5")}, folder, "is a folder"},
        {"output path in a missing folder",
         {QStringLiteral("1.5")},
         dir.filePath("missing/update.guf"),
         "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.path.isEmpty() ? fresh : c.path;
        QProcess tool;
        tool.start(QStringLiteral(ZS_FIRMWARE_PACKAGE_TOOL), QStringList{path} + c.arguments);
        ASSERT_TRUE(tool.waitForFinished(60000));
        // Checked apart from the exit code, since a crash must not pass for a refusal and the exit
        // code means nothing after one.
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(tool.exitCode(), 0);
        const QString error = QString::fromLocal8Bit(tool.readAllStandardError());
        // Matching the reason keeps a case from passing because the tool refused it for something
        // else.
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(fresh));
    }
    EXPECT_EQ(QFileInfo(fifo).isFile(), false);
    struct stat info
    {};
    // lstat looks at the path itself, while stat further down follows links; together with the
    // link target they show that neither the link nor what it points to was replaced.
    ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(QFileInfo(device).symLinkTarget(), node);
    ASSERT_EQ(stat(QFile::encodeName(node).constData(), &info), 0);
    EXPECT_TRUE(root ? S_ISCHR(info.st_mode) : S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// Whichever step fails, the job reports the error (never success) and the
// camera goes on working with its previous firmware.
TEST_F(RosterFirmware, AFailedUpdateReportsTheErrorAndKeepsTheOldFirmware)
{
    const auto entry = matchingEntry();
    ASSERT_TRUE(entry);
    // One fault strikes during the upload and one at the restart. The job of the first round ends
    // with its loop pass and gives the camera back, so the second round can take it again.
    for (auto fault : {Zelto::Mirrox::EFirmwareFault::FileUpload, Zelto::Mirrox::EFirmwareFault::DeviceReset}) {
        SCOPED_TRACE(int(fault));
        Zelto::Mirrox::FailFirmwareUpdate(Zelto::Mirrox::SerialNumberOf(0), fault);
        QSharedPointer<IDeviceFirmwareUpdate> job = service->update(camera, entry);
        ASSERT_TRUE(job);
        QSignalSpy done(job.data(), &IDeviceFirmwareUpdate::firmwareUpdateDone);
        QSignalSpy error(job.data(), &IDeviceFirmwareUpdate::firmwareUpdateError);
        job->apply();
        // A failed job ends with exactly one error signal and no done signal, so a receiver may
        // treat the two as exclusive.
        EXPECT_EQ(done.count(), 0);
        ASSERT_EQ(error.count(), 1);
        EXPECT_FALSE(error.at(0).at(0).toString().isEmpty());
        EXPECT_EQ(job->getDeviceVersion(), "1.4.0");
        // Reads a value through the open camera while the job still holds it; the version above
        // alone would not show that the camera can be used.
        auto model = roster->findDevice(camera).dynamicCast<ICamera>()->getTunables()->get(
            Tunables::StringParameterName(QStringLiteral("DeviceModelName")));
        EXPECT_EQ(model->getValue(), "Mirrox Emulation") << "the camera still answers";
    }
    // Asks the emulation itself, not the job or the roster, which might report a version they had
    // stored.
    EXPECT_EQ(Zelto::Mirrox::FirmwareVersionOf(Zelto::Mirrox::SerialNumberOf(0)), "1.4.0");
}

// A camera listed again before it answers refuses the first open after its
// restart: the next attempt finds it once (not twice) and the update ends
// well, without running out of attempts.
TEST_F(RosterFirmware, ACameraStillBootingIsOpenedAtTheNextAttempt)
{
    const auto entry = matchingEntry();
    ASSERT_TRUE(entry);
    // One refused open after the restart, so the second attempt has to succeed.
    Zelto::Mirrox::SetSlowBoot(Zelto::Mirrox::SerialNumberOf(0), 1);
    QSharedPointer<IDeviceFirmwareUpdate> job = service->update(camera, entry);
    ASSERT_TRUE(job);
    QSignalSpy error(job.data(), &IDeviceFirmwareUpdate::firmwareUpdateError);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(job->apply());
    EXPECT_EQ(error.count(), 0) << (error.isEmpty() ? "" : error.at(0).at(0).toString().toStdString());
    EXPECT_EQ(job->getDeviceVersion(), "1.5.0");
    // The bound, in milliseconds, tells one retry from a job that goes on through its attempts;
    // success alone would not show the difference.
    EXPECT_LT(elapsed.elapsed(), 10000);
}
