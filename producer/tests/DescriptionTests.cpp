// The embedded GenICam descriptions: every node reference resolves, aravis
// loads every file, and, through a device whose memory is a producer port,
// aravis reads every feature of the system and interface modules.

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

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

const char* const kFiles[] = {"common/System.xml", "common/Interface.xml", "common/DeviceMCM.xml",
                              "common/DataStreamMCM.xml", "Alder5C/genicam.xml", "Birch13C/genicam.xml"};

class DescriptionFile : public ::testing::TestWithParam<const char*> {
protected:
  std::string Path() const { return std::string(ZS_MODELS_DIR) + "/" + GetParam(); }
};

// Every pointer element (pValue, pFeature, pMin, pInvalidator, ...) names a node of the same file.
TEST_P(DescriptionFile, EveryNodeReferenceResolves) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(Path().c_str())) << Path();
  pugi::xml_node root = doc.child("RegisterDescription");
  ASSERT_TRUE(root);
  EXPECT_STREQ(root.attribute("VendorName").value(), "Vardek");
  EXPECT_STREQ(root.attribute("StandardNameSpace").value(), "None");
  EXPECT_STREQ(root.attribute("SchemaMajorVersion").value(), "1");
  EXPECT_STREQ(root.attribute("SchemaMinorVersion").value(), "1");
  std::set<std::string> names;
  for (pugi::xml_node node : root.children()) {
    EXPECT_TRUE(names.insert(node.attribute("Name").value()).second) << "duplicate " << node.attribute("Name").value();
  }
  EXPECT_EQ(names.count("Root"), 1u);
  size_t references = 0;
  std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node node) {
    for (pugi::xml_node child : node.children()) {
      const std::string tag = child.name();
      if (tag.size() > 1 && tag[0] == 'p' && std::isupper(static_cast<unsigned char>(tag[1]))) {
        ++references;
        EXPECT_EQ(names.count(child.text().get()), 1u) << tag << " -> " << child.text().get();
      }
      walk(child);
    }
  };
  walk(root);
  EXPECT_GT(references, 10u);
}

// aravis builds the node map and finds every feature that a category lists.
TEST_P(DescriptionFile, LoadsInAravis) {
  const std::string xml = ReadFile(Path());
  ASSERT_FALSE(xml.empty());
  ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
  ASSERT_NE(gc, nullptr);
  ArvGcNode* root = arv_gc_get_node(gc, "Root");
  ASSERT_TRUE(root && ARV_IS_GC_CATEGORY(root));
  size_t features = 0;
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

INSTANTIATE_TEST_SUITE_P(Embedded, DescriptionFile, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c)))
                               c = '_';
                           return name;
                         });

}  // namespace

// A device whose memory is one GenTL port of a loaded producer.
G_BEGIN_DECLS
#define ZS_TYPE_PORT_DEVICE (zs_port_device_get_type())
G_DECLARE_FINAL_TYPE(ZsPortDevice, zs_port_device, ZS, PORT_DEVICE, ArvDevice)
G_END_DECLS

struct _ZsPortDevice {
  ArvDevice parent_instance;
  TestConsumer* consumer;
  PORT_HANDLE port;
};

G_DEFINE_TYPE(ZsPortDevice, zs_port_device, ARV_TYPE_DEVICE)

static gboolean zs_port_device_read_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer, GError** error) {
  ZsPortDevice* self = ZS_PORT_DEVICE(device);
  size_t length = size;
  GC_ERROR status = self->consumer->GCReadPort(self->port, address, buffer, &length);
  if (status != GC_ERR_SUCCESS) {
    g_set_error(error, ARV_DEVICE_ERROR, ARV_DEVICE_ERROR_TRANSFER_ERROR, "GCReadPort 0x%llx failed: %d",
                static_cast<unsigned long long>(address), status);
    return FALSE;
  }
  return TRUE;
}

static gboolean zs_port_device_write_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer, GError** error) {
  ZsPortDevice* self = ZS_PORT_DEVICE(device);
  size_t length = size;
  GC_ERROR status = self->consumer->GCWritePort(self->port, address, buffer, &length);
  if (status != GC_ERR_SUCCESS) {
    g_set_error(error, ARV_DEVICE_ERROR, ARV_DEVICE_ERROR_TRANSFER_ERROR, "GCWritePort 0x%llx failed: %d",
                static_cast<unsigned long long>(address), status);
    return FALSE;
  }
  return TRUE;
}

static void zs_port_device_init(ZsPortDevice*) {}

static void zs_port_device_class_init(ZsPortDeviceClass* klass) {
  ARV_DEVICE_CLASS(klass)->read_memory = zs_port_device_read_memory;
  ARV_DEVICE_CLASS(klass)->write_memory = zs_port_device_write_memory;
}

namespace {

class LiveDescription : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    g = &Consumer(GetParam());
    ASSERT_EQ(g->GCInitLib(), GC_ERR_SUCCESS);
    ASSERT_EQ(g->TLOpen(&tl), GC_ERR_SUCCESS);
    ASSERT_EQ(g->TLUpdateInterfaceList(tl, nullptr, 0), GC_ERR_SUCCESS);
    ASSERT_EQ(g->TLOpenInterface(tl, "Vardek Klix GenTL Interface Module", &iface), GC_ERR_SUCCESS);
  }
  void TearDown() override { g->GCCloseLib(); }

  // Loads the port's description from the port itself into aravis, reads every
  // implemented feature and hands the node map to the check.
  void WithNodeMap(PORT_HANDLE port, const std::function<void(ArvGc*)>& check) {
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

    ZsPortDevice* device = ZS_PORT_DEVICE(g_object_new(ZS_TYPE_PORT_DEVICE, nullptr));
    device->consumer = g;
    device->port = port;
    ArvGc* gc = arv_gc_new(ARV_DEVICE(device), xml.data(), xml.size());
    ASSERT_NE(gc, nullptr);

    std::function<void(ArvGcCategory*)> walk = [&](ArvGcCategory* category) {
      for (const GSList* item = arv_gc_category_get_features(category); item; item = item->next) {
        const char* name = static_cast<const char*>(item->data);
        ArvGcNode* node = arv_gc_get_node(gc, name);
        ASSERT_NE(node, nullptr) << name;
        if (ARV_IS_GC_CATEGORY(node)) {
          walk(ARV_GC_CATEGORY(node));
          continue;
        }
        GError* error = nullptr;
        if (!arv_gc_feature_node_is_implemented(ARV_GC_FEATURE_NODE(node), &error) || ARV_IS_GC_COMMAND(node)) {
          g_clear_error(&error);
          continue;
        }
        const char* value = arv_gc_feature_node_get_value_as_string(ARV_GC_FEATURE_NODE(node), &error);
        EXPECT_EQ(error, nullptr) << name << ": " << (error ? error->message : "");
        EXPECT_NE(value, nullptr) << name;
        g_clear_error(&error);
      }
    };
    walk(ARV_GC_CATEGORY(arv_gc_get_node(gc, "Root")));
    check(gc);
    g_object_unref(gc);
    g_object_unref(device);
  }

  std::string Value(ArvGc* gc, const char* feature) {
    GError* error = nullptr;
    const char* value = arv_gc_feature_node_get_value_as_string(ARV_GC_FEATURE_NODE(arv_gc_get_node(gc, feature)), &error);
    std::string text = error ? std::string("error: ") + error->message : value ? value : "";
    g_clear_error(&error);
    return text;
  }

  TestConsumer* g = nullptr;
  TL_HANDLE tl = nullptr;
  IF_HANDLE iface = nullptr;
};

TEST_P(LiveDescription, SystemFeaturesReadThroughTheTransportLayerPort) {
  WithNodeMap(tl, [&](ArvGc* gc) {
    EXPECT_EQ(Value(gc, "TLVendorName"), "Vardek");
    EXPECT_EQ(Value(gc, "TLModelName"), std::string(GetParam()).find("alder5") != std::string::npos ? "Alder5C" : "Birch13C");
    EXPECT_EQ(Value(gc, "TLType"), "Custom");
    EXPECT_EQ(Value(gc, "TLVersion"), "1.0.0.0");
    EXPECT_EQ(Value(gc, "GenTLVersionMinor"), "5");
    EXPECT_EQ(Value(gc, "TLPath"), GetParam());
    GError* error = nullptr;
    arv_gc_feature_node_set_value_from_string(ARV_GC_FEATURE_NODE(arv_gc_get_node(gc, "InterfaceSelector")), "0", &error);
    EXPECT_EQ(error, nullptr);
    g_clear_error(&error);
    EXPECT_EQ(Value(gc, "InterfaceID"), "Vardek Klix GenTL Interface Module");
    EXPECT_EQ(Value(gc, "InterfaceDisplayName"), "MIPI CSI-2");
  });
}

TEST_P(LiveDescription, InterfaceFeaturesReadThroughTheInterfacePort) {
  WithNodeMap(iface, [&](ArvGc* gc) {
    EXPECT_EQ(Value(gc, "InterfaceID"), "Vardek Klix GenTL Interface Module");
    EXPECT_EQ(Value(gc, "InterfaceDisplayName"), "MIPI CSI-2");
    EXPECT_EQ(Value(gc, "InterfaceType"), "Custom");
    EXPECT_EQ(Value(gc, "InterfaceTLVersionMajor"), "1");
    EXPECT_EQ(Value(gc, "DeviceID"), "No device selected");
    EXPECT_EQ(Value(gc, "DeviceSerialNumber"), "No Device selected");
    GError* error = nullptr;
    EXPECT_FALSE(arv_gc_feature_node_is_implemented(ARV_GC_FEATURE_NODE(arv_gc_get_node(gc, "GevDeviceIPAddress")), &error));
    g_clear_error(&error);
  });
}

INSTANTIATE_TEST_SUITE_P(Producers, LiveDescription, ::testing::Values(ZS_ALDER5_CTI, ZS_BIRCH13_CTI),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "Alder5C" : "Birch13C");
                         });

}  // namespace
