/*
 * Checks how emulated cameras are found and created: how many there are, what identifies them, and
 * what happens to counts, filters and names that do not fit. Most tests set the camera count in
 * the environment, enumerate through the transport layer factory and compare the resulting device
 * list. The count is read anew at each enumeration, so one process can go through many values.
 * Both the environment and the factory are shared by the whole process, so tests that change the
 * count clear it again at their end.
 */
#include "TestSupport.h"

#include <Zelto/EmulationCount.h>

#include <set>

using namespace Zelto;
using ZeltoTest::SetCameraCount;

namespace {

// Keeps only devices of the Mirrox class, so other cameras the factory may find cannot disturb the
// counts the tests expect.
DeviceInfoList Enumerate()
{
    DeviceInfoList devices;
    CTlFactory::GetInstance().EnumerateDevices(devices);
    DeviceInfoList emulated;
    for (const auto& device : devices)
        if (device.GetDeviceClass() == MirroxDeviceClass)
            emulated.push_back(device);
    return emulated;
}

} // namespace

TEST(Enumeration, CameraCountFollowsTheEnvironmentAtEveryEnumeration)
{
    // A null value stands for an unset variable, which is a different case from one set to empty
    // text.
    struct Case
    {
        const char* value;
        size_t expected;
    };
    // Numbers out of range are limited: 300 becomes 256 and -4 becomes 0. Text that is not wholly
    // a number is not read as far as it goes: "12abc" gives the default of 1, not 12, and "3.5"
    // does not give 3.
    const Case cases[] = {{nullptr, 1},
                          {"3", 3},
                          {"0", 0},
                          {"300", 256},
                          {"-4", 0},
                          {"2", 2},
                          // Not a whole number: a warning and the default.
                          {"", 1},
                          {"abc", 1},
                          {"1e9", 1},
                          {"12abc", 1},
                          {"3.5", 1}};
    for (const Case& c : cases) {
        SetCameraCount(c.value);
        EXPECT_EQ(Enumerate().size(), c.expected) << (c.value ? c.value : "(unset)");
    }
    SetCameraCount(nullptr);
}

// Enumerates twice with nothing changed in between and compares the lists entry by entry, so both
// the names and their order have to be stable.
TEST(Enumeration, DevicesHaveDistinctStableNamesAndTheRecordsTheRosterReads)
{
    SetCameraCount("3");
    const DeviceInfoList first = Enumerate();
    const DeviceInfoList second = Enumerate();
    ASSERT_EQ(first.size(), 3u);
    // Sets drop duplicates, so they reach a size of 3 only if all three cameras differ.
    std::set<std::string> fullNames, serials;
    for (size_t i = 0; i < first.size(); ++i) {
        const CDeviceInfo& d = first[i];
        fullNames.insert(d.GetFullName());
        serials.insert(d.GetSerialNumber());
        EXPECT_EQ(d.GetFullName(), second[i].GetFullName());
        // Ties the position in the list to the serial number. Other tests rely on this when they
        // take SerialNumberOf(0) for the first camera.
        EXPECT_EQ(d.GetSerialNumber(), Mirrox::SerialNumberOf(int(i)));
        EXPECT_NE(std::string(d.GetModelName()).find("Emulation"), std::string::npos);
        EXPECT_EQ(d.GetTLType(), "Mirrox");
        EXPECT_FALSE(d.GetVendorName().empty());
        EXPECT_FALSE(d.GetFriendlyName().empty());
        EXPECT_TRUE(d.IsUserDefinedNameAvailable());
        EXPECT_FALSE(d.GetDeviceFactory().empty());
    }
    EXPECT_EQ(fullNames.size(), 3u);
    EXPECT_EQ(serials.size(), 3u);
    SetCameraCount(nullptr);
}

TEST(Enumeration, TransportLayersAreStableAndCreatedByClassWithReferenceCounts)
{
    CTlFactory& factory = CTlFactory::GetInstance();
    TlInfoList tls;
    ASSERT_GE(factory.EnumerateTls(tls), 1);
    EXPECT_EQ(tls.front().GetDeviceClass(), MirroxDeviceClass);
    EXPECT_EQ(tls.front().GetTLType(), "Mirrox");

    // Asking by info record and asking by class name give the same object. Each CreateTl counts
    // one reference, so it takes two releases to balance them, and a third is an error that
    // throws.
    ITransportLayer* a = factory.CreateTl(tls.front());
    ITransportLayer* b = factory.CreateTl(gcstring(MirroxDeviceClass));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    factory.ReleaseTl(a);
    factory.ReleaseTl(b);
    EXPECT_THROW(factory.ReleaseTl(a), GenICam::LogicalErrorException);
    ITransportLayer* gige = factory.CreateTl(gcstring("VardekGigE"));
    // The cast checks that this class name gives a layer with the GigE interface, not merely some
    // transport layer.
    EXPECT_NE(dynamic_cast<IGigETransportLayer*>(gige), nullptr);
    factory.ReleaseTl(gige);
    // An unknown class gives a null pointer, not an exception, so a caller has to check the
    // result.
    EXPECT_EQ(factory.CreateTl(gcstring("NoSuchClass")), nullptr);

    InterfaceInfoList interfaces;
    EXPECT_EQ(a->EnumerateInterfaces(interfaces), 0);
}

// Properties set in a filter must all match, and those left unset are ignored. Of four cameras,
// class and serial number together leave exactly one, and a serial number that no camera has
// leaves none.
TEST(Enumeration, FilterByDeviceClassAndSerialNumber)
{
    SetCameraCount("4");
    CDeviceInfo filter;
    filter.SetDeviceClass(MirroxDeviceClass);
    filter.SetSerialNumber(Mirrox::SerialNumberOf(2));
    DeviceInfoList found;
    EXPECT_EQ(CTlFactory::GetInstance().EnumerateDevices(found, DeviceInfoList{filter}), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].GetSerialNumber(), Mirrox::SerialNumberOf(2));

    filter.SetSerialNumber("0815-9999");
    EXPECT_EQ(CTlFactory::GetInstance().EnumerateDevices(found, DeviceInfoList{filter}), 0);
    SetCameraCount(nullptr);
}

TEST(Enumeration, VanishedDevicesLeaveTheListAndComeBack)
{
    SetCameraCount("2");
    // The second camera is taken away, so the list shrinks from 2 to 1 although the count in the
    // environment stays the same. Presence is thus kept apart from the count, by serial number.
    const gcstring serial = Mirrox::SerialNumberOf(1);
    Mirrox::SetPresent(serial, false);
    EXPECT_EQ(Enumerate().size(), 1u);
    Mirrox::SetPresent(serial, true);
    EXPECT_EQ(Enumerate().size(), 2u);
    EXPECT_THROW(Mirrox::SetPresent("not-a-serial", true), GenICam::InvalidArgumentException);
    SetCameraCount(nullptr);
}

// First a known class with a serial number no camera has, then a class that does not exist. Both
// throw the same exception, whereas CreateTl answers an unknown class with null.
TEST(Enumeration, CreateDeviceRefusesUnknownDevices)
{
    CDeviceInfo info;
    info.SetDeviceClass(MirroxDeviceClass);
    info.SetSerialNumber("nope");
    EXPECT_THROW(CTlFactory::GetInstance().CreateDevice(info), GenICam::RuntimeException);
    info.SetDeviceClass("NoSuchClass");
    EXPECT_THROW(CTlFactory::GetInstance().CreateDevice(info), GenICam::RuntimeException);
}

TEST(ZeltoBase, InitializeTerminateNestAndVersionIsReported)
{
    // Initialization nests: two calls need two terminations, and one more than that must do no
    // harm.
    ZeltoInitialize();
    ZeltoInitialize();
    ZeltoTerminate(true);
    ZeltoTerminate(true);
    ZeltoTerminate(true); // unbalanced: tolerated
    unsigned major = 0, minor = 0, sub = 0, build = 0;
    GetZeltoVersion(&major, &minor, &sub, &build);
    // The four numbers and the version string must agree, so the string is rebuilt from the
    // numbers, joined by dots.
    EXPECT_EQ(std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(sub) + "."
                  + std::to_string(build),
              GetZeltoVersionString());
    int lo = 0, hi = 0;
    GetRTThreadPriorityCapabilities(lo, hi);
    EXPECT_LE(lo, hi);
}

namespace {
// Sets (or clears, for null) a variable for a scope and restores it.
struct ScopedEnv
{
    // The name is kept as a pointer and not copied, so it must outlive the object. The tests pass
    // string literals, which do.
    ScopedEnv(const char* variable, const char* value) : name(variable)
    {
        // The old value is copied into a string before the variable is changed, because the
        // pointer from getenv may no longer be valid after setenv. A separate flag tells an unset
        // variable from one set to empty text, so each is restored as it was.
        const char* old = std::getenv(name);
        had = old != nullptr;
        if (had)
            before = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (had)
            setenv(name, before.c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    bool had = false;
    std::string before;
};
} // namespace

// A count the emulation does not take as written is not refused: it is
// limited, or a text that is no number gives the default, and the reading
// says which number is used and why.
TEST(Enumeration, AnEmulationCountNotTakenAsWrittenSaysWhichIsUsedAndWhy)
{
    // The note is the exact text expected, and an empty note means that the value was taken as
    // written.
    struct Case
    {
        const char* variable;
        const char* text;
        int count;
        const char* note;
    };
    // The rows cover the edges of the rules. 16 is the GigE limit itself and brings no note, while
    // 17 does. A leading space is accepted, but a trailing one makes the text not a number. Twenty
    // digits, too many for a 64-bit integer, still count as too large and not as unreadable. The
    // wording follows the number used: "1 camera", "0 cameras", or "no camera" for a negative one.
    const Case cases[] = {
        {"ZELTO_MIRROX", "300", 256,
         "ZELTO_MIRROX=\"300\" is more than the 256 emulated cameras allowed: 256 cameras emulated instead."},
        {"ZELTO_GIGE_EMULATION", "17", 16,
         "ZELTO_GIGE_EMULATION=\"17\" is more than the 16 emulated cameras allowed: 16 cameras emulated instead."},
        {"ZELTO_USB_EMULATION", "abc", 0,
         "ZELTO_USB_EMULATION=\"abc\" is not a whole number: 0 cameras emulated instead."},
        {"ZELTO_MIRROX", "abc", 1, "ZELTO_MIRROX=\"abc\" is not a whole number: 1 camera emulated instead."},
        {"ZELTO_GIGE_EMULATION", "-3", 0, "ZELTO_GIGE_EMULATION=\"-3\" is negative: no camera emulated instead."},
        {"ZELTO_USB_EMULATION", "", 0, "ZELTO_USB_EMULATION=\"\" is not a whole number: 0 cameras emulated instead."},
        {"ZELTO_USB_EMULATION", "2 ", 0,
         "ZELTO_USB_EMULATION=\"2 \" is not a whole number: 0 cameras emulated instead."},
        {"ZELTO_GIGE_EMULATION", "99999999999999999999", 16,
         "ZELTO_GIGE_EMULATION=\"99999999999999999999\" is more than the 16 emulated cameras allowed: 16 cameras "
         "emulated instead."},
        {"ZELTO_GIGE_EMULATION", "16", 16, ""},
        {"ZELTO_MIRROX", " 12", 12, ""},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each variable has its former value back before the
        // next row, even if a check fails.
        ScopedEnv env(c.variable, c.text);
        const SEmulationCount read = EmulationCountFromEnvironment(c.variable);
        EXPECT_EQ(read.count, c.count) << c.variable << "=" << c.text;
        EXPECT_EQ(std::string(read.note.c_str()), c.note) << c.variable << "=" << c.text;
    }
    // Unset: the default, said nothing about.
    for (const char* variable : {"ZELTO_MIRROX", "ZELTO_GIGE_EMULATION", "ZELTO_USB_EMULATION"}) {
        ScopedEnv env(variable, nullptr);
        const SEmulationCount read = EmulationCountFromEnvironment(variable);
        // Only ZELTO_MIRROX emulates a camera by default; the GigE and USB emulations have to be
        // asked for.
        EXPECT_EQ(read.count, std::string(variable) == "ZELTO_MIRROX" ? 1 : 0) << variable;
        EXPECT_TRUE(read.note.empty()) << variable;
    }
}
