// The embedded GenICam descriptions: every node reference resolves, aravis
// loads every file, and, through a device whose memory is a producer port,
// aravis reads every feature of the system and interface modules.

#include "AravisPortDevice.h"
#include "GenApiPortCheck.h"
#include "TestConsumer.h"

#include <arv.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads in binary mode so that the bytes stay unchanged. A file that cannot be opened yields an
// empty string and no error, so the caller has to check for that.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The folder prefix decides which base directory Path() uses. Entries must stay distinct once
// other characters are replaced by '_', since they become the test names.
const char* const kFiles[] = {"common/System.xml",        "common/Interface.xml", "common/DeviceMCM.xml",
                              "common/DataStreamMCM.xml", "Alder5C/genicam.xml",  "Birch13C/genicam.xml"};

class DescriptionFile : public ::testing::TestWithParam<const char*>
{
protected:
    // The per-model descriptions are made from a template at build time.
    std::string Path() const
    {
        const std::string name = GetParam();
        // rfind with position 0 can match only at the start, so this is a prefix test.
        // "Alder5C/genicam.xml" gives npos and is taken from the generated directory.
        const bool common = name.rfind("common/", 0) == 0;
        return std::string(common ? ZS_MODELS_DIR : ZS_GENERATED_MODELS_DIR) + "/" + name;
    }
};

// Every pointer element (pValue, pFeature, pMin, pInvalidator, ...) names a node of the same file.
TEST_P(DescriptionFile, EveryNodeReferenceResolves)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(Path().c_str())) << Path();
    pugi::xml_node root = doc.child("RegisterDescription");
    ASSERT_TRUE(root);
    EXPECT_STREQ(root.attribute("VendorName").value(), "Vardek");
    EXPECT_STREQ(root.attribute("StandardNameSpace").value(), "None");
    EXPECT_STREQ(root.attribute("SchemaMajorVersion").value(), "1");
    EXPECT_STREQ(root.attribute("SchemaMinorVersion").value(), "1");
    // All names are collected before any reference is checked, because a node may refer to one
    // that comes later in the file. Only direct children of the root are collected, so a node
    // nested deeper would count as missing.
    std::set<std::string> names;
    for (pugi::xml_node node : root.children()) {
        EXPECT_TRUE(names.insert(node.attribute("Name").value()).second)
            << "duplicate " << node.attribute("Name").value();
    }
    EXPECT_EQ(names.count("Root"), 1u);
    size_t references = 0;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node node) {
        for (pugi::xml_node child : node.children()) {
            const std::string tag = child.name();
            // Pointer elements are recognised by a 'p' followed by a capital: pValue counts, a tag
            // such as "p" or "port" does not. The cast is needed because isupper is undefined for
            // negative char values.
            if (tag.size() > 1 && tag[0] == 'p' && std::isupper(static_cast<unsigned char>(tag[1]))) {
                ++references;
                EXPECT_EQ(names.count(child.text().get()), 1u) << tag << " -> " << child.text().get();
            }
            walk(child);
        }
    };
    walk(root);
    // Guards against an empty pass: if the walk recognised no pointer element, the checks above
    // would not have run at all.
    EXPECT_GT(references, 10u);
}

// aravis builds the node map and finds every feature that a category lists.
TEST_P(DescriptionFile, LoadsInAravis)
{
    const std::string xml = ReadFile(Path());
    ASSERT_FALSE(xml.empty());
    // No device is passed, so this covers the structure of the description and reads no registers.
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(gc, nullptr);
    ArvGcNode* root = arv_gc_get_node(gc, "Root");
    ASSERT_TRUE(root && ARV_IS_GC_CATEGORY(root));
    size_t features = 0;
    // A failed ASSERT leaves only the current call of the lambda; the outer walk goes on. Visited
    // nodes are not recorded, so the categories must not form a cycle, and a feature listed in two
    // categories counts twice.
    std::function<void(ArvGcCategory*)> walk = [&](ArvGcCategory* category) {
        for (const GSList* item = arv_gc_category_get_features(category); item; item = item->next) {
            const char* name = static_cast<const char*>(item->data);
            ArvGcNode* node = arv_gc_get_node(gc, name);
            ASSERT_NE(node, nullptr) << name;
            ++features;
            if (ARV_IS_GC_CATEGORY(node))
                walk(ARV_GC_CATEGORY(node));
        }
    };
    walk(ARV_GC_CATEGORY(root));
    EXPECT_GT(features, 5u);
    g_object_unref(gc);
}

// Our GenICam engine builds the node map (it checks references, formulas and
// cycles) and finds every feature that a category lists.
TEST_P(DescriptionFile, LoadsInOurGenApiEngine)
{
    std::unique_ptr<GenApi::INodeMap> map;
    // The engine reports a bad description by throwing, so the message is turned into a normal
    // test failure.
    try {
        map = GenApi::CreateNodeMapFromFile(Path().c_str());
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    ASSERT_TRUE(map);
    GenApi::INode* root = map->GetNode("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetPrincipalInterfaceType(), GenApi::intfICategory);
    size_t features = 0;
    std::function<void(GenApi::INode*)> walk = [&](GenApi::INode* node) {
        GenApi::FeatureList_t list;
        // Nested calls are made just for nodes whose principal type is a category, so the cast
        // finds the interface.
        dynamic_cast<GenApi::ICategory*>(node)->GetFeatures(list);
        for (GenApi::IValue* value : list) {
            ++features;
            if (value->GetNode()->GetPrincipalInterfaceType() == GenApi::intfICategory)
                walk(value->GetNode());
        }
    };
    walk(root);
    EXPECT_GT(features, 5u);
}

INSTANTIATE_TEST_SUITE_P(Embedded, DescriptionFile, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<const char*>& paramInfo) {
                             std::string name = paramInfo.param;
                             // gtest allows only letters, digits and underscores in names:
                             // "common/System.xml" becomes "common_System_xml".
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace

namespace {

// Opens a producer as far as its interface, so that tests can use both module ports. The order in
// SetUp matters: the interface can be opened by its ID once the list update has found it.
class LiveDescription : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        g = &Consumer(GetParam());
        ASSERT_EQ(g->GCInitLib(), GC_ERR_SUCCESS);
        ASSERT_EQ(g->TLOpen(&tl), GC_ERR_SUCCESS);
        ASSERT_EQ(g->TLUpdateInterfaceList(tl, nullptr, 0), GC_ERR_SUCCESS);
        ASSERT_EQ(g->TLOpenInterface(tl, "Vardek Klix GenTL Interface Module", &iface), GC_ERR_SUCCESS);
    }
    void TearDown() override { g->GCCloseLib(); }

    struct PortContext
    {
        TestConsumer* consumer;
        PORT_HANDLE port;
    };

    // Static, so that it can be passed as a plain function pointer; the context carries what would
    // otherwise be members. size is a local copy that serves as the in/out argument, so the byte
    // count the port reports back is dropped and just the error code is returned.
    static GC_ERROR Access(void* context, uint64_t address, void* buffer, size_t size, bool write)
    {
        auto* c = static_cast<PortContext*>(context);
        return write ? c->consumer->GCWritePort(c->port, address, buffer, &size)
                     : c->consumer->GCReadPort(c->port, address, buffer, &size);
    }

    // Loads the port's description from the port itself into aravis, reads every
    // implemented feature through the port and hands the node map to the check.
    void WithNodeMap(PORT_HANDLE port, const std::function<void(AravisNodeMap&)>& check)
    {
        char url[256] = {};
        size_t size = sizeof url;
        ASSERT_EQ(g->GCGetPortURL(port, url, &size), GC_ERR_SUCCESS);
        unsigned long long address = 0, length = 0;
        const char* fields = std::strchr(url, ';');
        ASSERT_NE(fields, nullptr);
        ASSERT_EQ(std::sscanf(fields, ";%llx;%llx", &address, &length), 2) << url;
        std::vector<char> xml(length);
        size = length;
        ASSERT_EQ(g->GCReadPort(port, address, xml.data(), &size), GC_ERR_SUCCESS);
        // Declared before map, so it outlives the node map that holds a pointer to it.
        PortContext context{g, port};
        AravisNodeMap map(xml, &LiveDescription::Access, &context);
        ASSERT_NE(map.gc(), nullptr);
        size_t count = 0;
        // Comparing with an empty list makes gtest print the returned strings when there are any.
        EXPECT_EQ(map.ReadAll(&count), std::vector<std::string>());
        EXPECT_GT(count, 5u);
        // Runs before the second engine reads. Registers that the check writes, such as the
        // interface selector, keep their new value in the producer for the comparison below.
        check(map);

        // Our engine reads the same features through the same port.
        std::unique_ptr<GenApi::INodeMap> ours =
            GenApi::CreateNodeMapFromXml(GenICam::gcstring(xml.data(), xml.size()));
        ForwardingPort forward([&](uint64_t a, void* buffer, size_t bytes, bool write) {
            return Access(&context, a, buffer, bytes, write);
        });
        ASSERT_TRUE(ours->Connect(&forward));
        size_t oursCount = 0;
        EXPECT_EQ(ReadAllFeatures(*ours, &oursCount), std::vector<std::string>());
        EXPECT_EQ(oursCount, count) << "both engines read the same features";
        // The system and interface descriptions have different features, so names the current port
        // does not know are skipped.
        for (const char* feature :
             {"TLVendorName", "TLModelName", "TLType", "InterfaceType", "InterfaceDisplayName", "DeviceID"}) {
            if (ours->GetNode(feature)) {
                EXPECT_EQ(FeatureText(*ours, feature), map.Value(feature)) << feature;
            }
        }
    }

    TestConsumer* g = nullptr;
    TL_HANDLE tl = nullptr;
    IF_HANDLE iface = nullptr;
};

TEST_P(LiveDescription, SystemFeaturesReadThroughTheTransportLayerPort)
{
    WithNodeMap(tl, [&](AravisNodeMap& map) {
        EXPECT_EQ(map.Value("TLVendorName"), "Vardek");
        EXPECT_EQ(map.Value("TLModelName"),
                  std::string(GetParam()).find("alder5") != std::string::npos ? "Alder5C" : "Birch13C");
        EXPECT_EQ(map.Value("TLType"), "Custom");
        EXPECT_EQ(map.Value("TLVersion"), "1.0.0.0");
        EXPECT_EQ(map.Value("GenTLVersionMinor"), "5");
        EXPECT_EQ(map.Value("TLPath"), GetParam());
        // The interface ID and display name belong to the selected entry, so the selector is set
        // first.
        EXPECT_TRUE(map.Set("InterfaceSelector", "0"));
        EXPECT_EQ(map.Value("InterfaceID"), "Vardek Klix GenTL Interface Module");
        EXPECT_EQ(map.Value("InterfaceDisplayName"), "MIPI CSI-2");
    });
}

TEST_P(LiveDescription, InterfaceFeaturesReadThroughTheInterfacePort)
{
    WithNodeMap(iface, [&](AravisNodeMap& map) {
        EXPECT_EQ(map.Value("InterfaceID"), "Vardek Klix GenTL Interface Module");
        EXPECT_EQ(map.Value("InterfaceDisplayName"), "MIPI CSI-2");
        EXPECT_EQ(map.Value("InterfaceType"), "Custom");
        EXPECT_EQ(map.Value("InterfaceTLVersionMajor"), "1");
        // No device is listed, so both features give placeholder texts. They differ in the capital
        // of "Device", and the comparison is exact.
        EXPECT_EQ(map.Value("DeviceID"), "No device selected");
        EXPECT_EQ(map.Value("DeviceSerialNumber"), "No Device selected");
        // The node must exist in the description yet be reported as not implemented. GLib needs
        // the error pointer to start as null, and g_clear_error accepts it whether or not an error
        // was set.
        GError* error = nullptr;
        EXPECT_FALSE(arv_gc_feature_node_is_implemented(
            ARV_GC_FEATURE_NODE(arv_gc_get_node(map.gc(), "GevDeviceIPAddress")), &error));
        g_clear_error(&error);
    });
}

// The parameters are paths, which gtest does not accept as names, so the name comes from the
// position. The order of the values must therefore match the two names below.
INSTANTIATE_TEST_SUITE_P(Producers, LiveDescription, ::testing::Values(ZS_ALDER5_CTI, ZS_BIRCH13_CTI),
                         [](const ::testing::TestParamInfo<const char*>& paramInfo) {
                             return std::string(paramInfo.index == 0 ? "Alder5C" : "Birch13C");
                         });

} // namespace
