// The GigE transport layer's interface objects: the loopback interface's
// features, records that name no interface of the layer, and the cameras
// DeviceUpdateList finds on the interface.
#include "GigETestSupport.h"

#include "gige/GigEEmulation.h"
#include "gige/GigEInterface.h"

#include <GenApi/GenApi.h>
#include <ZsTest/Polling.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

using namespace Zelto;

namespace {

using ZeltoTest::Node;

// Each test gets a transport layer of its own, limited to the loopback. Interface objects made
// through Create are returned to that layer, so they must be gone before TearDown releases it; as
// locals of a test body they are.
class GigEInterfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetGigEDiscoveryInterfaces("lo");
        m_tl = CTlFactory::GetInstance().CreateTl(GigEDeviceClass);
        ASSERT_NE(m_tl, nullptr);
    }
    // Runs after a failed ASSERT in a test as well, so the emulated cameras are switched off even
    // when the test ends early.
    void TearDown() override
    {
        CTlFactory::GetInstance().ReleaseTl(m_tl);
        setenv("ZELTO_GIGE_EMULATION", "0", 1);
        Internal::GigE::CGigEEmulation::Sync();
    }

    using InterfacePtr = std::unique_ptr<IInterface, std::function<void(IInterface*)>>;
    // The deleter hands the object back to the layer that made it instead of deleting it. When the
    // layer refuses the record the pointer is null, and unique_ptr then never calls the deleter.
    InterfacePtr Create(const CInterfaceInfo& info)
    {
        ITransportLayer* tl = m_tl;
        return InterfacePtr(tl->CreateInterface(info), [tl](IInterface* i) { tl->DestroyInterface(i); });
    }
    // Gives an empty record when the layer does not list the loopback; callers check for that,
    // through the record's ID or the created interface.
    CInterfaceInfo Loopback()
    {
        InterfaceInfoList list;
        m_tl->EnumerateInterfaces(list);
        for (const CInterfaceInfo& info : list)
            if (info.GetInterfaceID() == "lo")
                return info;
        return CInterfaceInfo();
    }

    ITransportLayer* m_tl = nullptr;
};

bool Available(GenApi::INodeMap& map, const char* name) { return GenApi::IsAvailable(map.GetNode(name)); }

} // namespace

TEST_F(GigEInterfaceTest, LoopbackShowsItsNameAndAddressesReadOnly)
{
    const CInterfaceInfo lo = Loopback();
    ASSERT_TRUE(lo.IsInterfaceIDAvailable());
    InterfacePtr iface = Create(lo);
    ASSERT_TRUE(iface);
    EXPECT_FALSE(iface->IsOpen());
    EXPECT_EQ(iface->GetNodeMap(), nullptr);

    // Close takes the node map away, so the second round fetches the map and each node again
    // rather than keeping pointers from the first.
    for (int round = 0; round < 2; ++round) { // opened, closed and opened again
        iface->Open();
        ASSERT_TRUE(iface->IsOpen());
        ASSERT_NE(iface->GetNodeMap(), nullptr);
        GenApi::INodeMap& map = *iface->GetNodeMap();
        EXPECT_EQ(Node<GenApi::IString>(map, "InterfaceID")->GetValue(), "lo");
        auto* ip = Node<GenApi::IInteger>(map, "GevInterfaceSubnetIPAddress");
        auto* mask = Node<GenApi::IInteger>(map, "GevInterfaceSubnetMask");
        auto* mac = Node<GenApi::IInteger>(map, "GevInterfaceMACAddress");
        // The first octet is the highest byte: 0x7F is 127, so 0x7F000001 is 127.0.0.1.
        EXPECT_EQ(ip->GetValue(), 0x7F000001);
        // The literal is unsigned, so the 64-bit feature must hold 4278190080 and not a negative,
        // sign-extended number.
        EXPECT_EQ(mask->GetValue(), 0xFF000000);
        EXPECT_EQ(ip->GetRepresentation(), GenApi::IPV4Address);
        EXPECT_EQ(ip->ToString(), "127.0.0.1");
        EXPECT_EQ(mask->ToString(), "255.0.0.0");
        EXPECT_EQ(mac->GetValue(), 0); // the loopback has no hardware address
        EXPECT_EQ(mac->GetRepresentation(), GenApi::HexNumber);
        // The four device features are checked here with no DeviceUpdateList executed: their nodes
        // must exist already, and must not be writable.
        for (const char* name :
             {"InterfaceID", "GevInterfaceMACAddress", "GevInterfaceSubnetIPAddress", "GevInterfaceSubnetMask",
              "DeviceID", "DeviceVendorName", "DeviceModelName", "GevDeviceIPAddress"}) {
            GenApi::INode* node = map.GetNode(name);
            ASSERT_NE(node, nullptr) << name;
            EXPECT_FALSE(GenApi::IsWritable(node)) << name;
        }
        iface->Close();
        EXPECT_FALSE(iface->IsOpen());
        EXPECT_EQ(iface->GetNodeMap(), nullptr);
    }
}

TEST_F(GigEInterfaceTest, OnlyAnInterfaceTheLayerListsIsCreated)
{
    const std::string lo = std::string(GigEDeviceClass) + "::lo";
    const std::string none = std::string(GigEDeviceClass) + "::nosuch0";
    struct SCase
    {
        const char* id;
        const char* fullName;
        bool created;
    };
    // A null leaves that field of the record unset, while "" sets it to an empty text. Either name
    // is enough alone, but when both are given they must agree: "lo" with the full name of nosuch0
    // is refused.
    const SCase cases[] = {
        {"lo", nullptr, true},       {nullptr, lo.c_str(), true},    {"lo", lo.c_str(), true},
        {"nosuch0", nullptr, false}, {nullptr, none.c_str(), false}, {"lo", none.c_str(), false},
        {"", nullptr, false},        {"../lo", nullptr, false},      {nullptr, nullptr, false},
    };
    for (const SCase& c : cases) {
        CInterfaceInfo record;
        record.SetDeviceClass(GigEDeviceClass);
        if (c.id)
            record.SetInterfaceID(c.id);
        if (c.fullName)
            record.SetFullName(c.fullName);
        InterfacePtr iface = Create(record);
        const std::string label = std::string(c.id ? c.id : "-") + " / " + (c.fullName ? c.fullName : "-");
        ASSERT_EQ(bool(iface), c.created) << label;
        gcstring ip;
        if (iface) { // the layer's own record, with the addresses
            EXPECT_TRUE(iface->GetInterfaceInfo().GetPropertyValue(Key::IpAddress, ip) && ip == "127.0.0.1") << label;
        }
    }
    // An interface the discovery setting leaves out is not the layer's.
    SetGigEDiscoveryInterfaces("none");
    CInterfaceInfo record;
    record.SetInterfaceID("lo");
    EXPECT_FALSE(Create(record));
    // TearDown does not put the discovery setting back, so the test does.
    SetGigEDiscoveryInterfaces("lo");
}

TEST(GigEInterfaceMac, SysfsTextGivesSixOctetsOrZero)
{
    // The first octet lands in the highest of the six bytes, and one trailing newline is accepted.
    // Zero is the answer both for an all-zero address and for a refused text. "001a2b3c4d5e00000"
    // has the 17 characters of a proper address, so length alone must not let it pass.
    const std::pair<const char*, uint64_t> cases[] = {
        {"00:1a:2b:3c:4d:5e\n", 0x001A2B3C4D5Eull},
        {"FF:fe:01:02:03:04", 0xFFFE01020304ull},
        {"00:00:00:00:00:00\n", 0},
        {"", 0},
        {"00:1a:2b:3c:4d\n", 0},
        {"00-1a-2b-3c-4d-5e", 0},
        {"0g:1a:2b:3c:4d:5e", 0},
        {" 0:1a:2b:3c:4d:5e", 0},
        {"001a2b3c4d5e00000", 0},
        {"80:00:00:48:fe:80:00:00:00:00:00:00:00:11:75:00:00:71:d5:fe", 0}, // 20 octets
    };
    for (const auto& c : cases)
        EXPECT_EQ(Internal::GigE::MacOfText(c.first), c.second) << '"' << c.first << '"';
    for (const char* name : {"nosuch0", "../lo", "..", ""})
        EXPECT_EQ(Internal::GigE::MacOfInterface(name), 0u) << name;
}

// DeviceUpdateList lists the emulated cameras on the loopback, DeviceSelector
// picks one and the camera features follow it; an update that finds fewer
// cameras keeps the selector in range.
TEST_F(GigEInterfaceTest, DeviceUpdateListFindsTheCamerasOnTheInterface)
{
    setenv("ZELTO_GIGE_EMULATION", "2", 1);
    InterfacePtr iface = Create(Loopback());
    ASSERT_TRUE(iface);
    iface->Open();
    GenApi::INodeMap& map = *iface->GetNodeMap();
    auto* update = Node<GenApi::ICommand>(map, "DeviceUpdateList");
    auto* selector = Node<GenApi::IInteger>(map, "DeviceSelector");
    // No camera before the first update.
    EXPECT_FALSE(Available(map, "DeviceSelector"));
    EXPECT_FALSE(Available(map, "DeviceID"));

    // Address -> id, vendor, model of every camera an update lists.
    using Camera = std::tuple<std::string, std::string, std::string>;
    std::map<std::string, Camera> listed;
    // Reads every camera by moving DeviceSelector over its range, as the other features show the
    // selected camera only. It leaves the selector on the last camera. With no camera the selector
    // is unavailable, and the list stays empty.
    const auto updateList = [&] {
        update->Execute();
        EXPECT_TRUE(update->IsDone());
        listed.clear();
        if (!Available(map, "DeviceSelector"))
            return;
        EXPECT_EQ(selector->GetMin(), 0);
        for (int64_t i = 0; i <= selector->GetMax(); ++i) {
            selector->SetValue(i);
            listed[Node<GenApi::IInteger>(map, "GevDeviceIPAddress")->ToString().c_str()] =
                Camera(Node<GenApi::IString>(map, "DeviceID")->GetValue(),
                       Node<GenApi::IString>(map, "DeviceVendorName")->GetValue(),
                       Node<GenApi::IString>(map, "DeviceModelName")->GetValue());
        }
    };
    // Updates are repeated until both cameras appear, since a single one need not find them.
    // Looking up with count adds no empty entries to the map.
    ASSERT_TRUE(WaitUntil([&] {
        updateList();
        return listed.count("127.0.1.1") && listed.count("127.0.1.2");
    }));
    DeviceInfoList records;
    m_tl->EnumerateDevices(records);
    int compared = 0;
    for (const CDeviceInfo& record : records) {
        // Cameras at other addresses may be listed too; only the emulated ones are compared.
        if (record.GetIpAddress().rfind("127.0.1.", 0) != 0)
            continue;
        EXPECT_EQ(record.GetInterfaceID(), "lo");
        // An address the interface did not list gives an empty Camera here, which fails the
        // comparison.
        EXPECT_EQ(listed[record.GetIpAddress()],
                  Camera(record.GetFullName(), record.GetVendorName(), record.GetModelName()))
            << record.GetIpAddress();
        ++compared;
    }
    // Without this count the loop would pass when the layer lists no emulated camera at all.
    EXPECT_EQ(compared, 2);

    // The second camera selected, then gone: the selector comes back into range.
    int64_t second = -1;
    for (int64_t i = 0; i <= selector->GetMax(); ++i) {
        selector->SetValue(i);
        if (Node<GenApi::IInteger>(map, "GevDeviceIPAddress")->ToString() == "127.0.1.2")
            second = i;
    }
    // Still -1 if the camera was not found, which must not reach the selector.
    ASSERT_GE(second, 0);
    // The search runs on to the last index, so the camera is selected again.
    selector->SetValue(second);
    setenv("ZELTO_GIGE_EMULATION", "1", 1);
    // Executes the command directly: updateList would set the selector itself and hide whether the
    // update brings it back into range. If only the emulated cameras are listed and index 1 was
    // selected, the maximum drops to 0 and the selector has to follow.
    ASSERT_TRUE(WaitUntil([&] {
        update->Execute();
        // Availability comes first, because an update may find no camera and leave no address to
        // read.
        return Available(map, "GevDeviceIPAddress")
            && Node<GenApi::IInteger>(map, "GevDeviceIPAddress")->ToString() != "127.0.1.2";
    }));
    EXPECT_LE(selector->GetValue(), selector->GetMax());
    updateList();
    EXPECT_EQ(listed.count("127.0.1.1"), 1u);
    EXPECT_EQ(listed.count("127.0.1.2"), 0u);

    setenv("ZELTO_GIGE_EMULATION", "0", 1);
    ASSERT_TRUE(WaitUntil([&] {
        updateList();
        return !listed.count("127.0.1.1");
    }));
    if (GigETest::g_privateNetwork) { // nothing else serves cameras here
        EXPECT_FALSE(Available(map, "DeviceSelector"));
        EXPECT_FALSE(Available(map, "DeviceID"));
    }
}
