// A complete description: aravis's fake camera. Our engine and aravis read
// the same device through the same description; every readable feature must
// agree, before and after writes made through our engine.
#include <GenApi/GenApi.h>

#include <arv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace GenApi;

namespace {

// Sends our engine's register accesses to an aravis device, so that both engines work on one
// memory and a write through one is visible to the other.
class FakeDevicePort : public CPortImpl
{
public:
    explicit FakeDevicePort(ArvDevice* device) : m_device(device) {}
    // Translates aravis's error reporting into the exception that GenApi callers expect. The
    // length is passed as 32 bits, so it must fit in that range.
    void Read(void* buffer, int64_t address, int64_t length) override
    {
        GError* error = nullptr;
        if (!arv_device_read_memory(m_device, static_cast<guint64>(address), static_cast<guint32>(length), buffer,
                                    &error)) {
            // The message is copied first because g_clear_error frees it; throwing before the
            // clear would leak the error.
            const std::string why = error ? error->message : "read failed";
            g_clear_error(&error);
            GCTHROW(AccessException, why);
        }
    }
    void Write(const void* buffer, int64_t address, int64_t length) override
    {
        GError* error = nullptr;
        if (!arv_device_write_memory(m_device, static_cast<guint64>(address), static_cast<guint32>(length),
                                     const_cast<void*>(buffer), &error)) {
            const std::string why = error ? error->message : "write failed";
            g_clear_error(&error);
            GCTHROW(AccessException, why);
        }
    }

private:
    // Borrowed: no reference is taken, so the device must outlive use of the port.
    ArvDevice* m_device;
};

// Sets up both engines on one fake device. If the device cannot be created the other members stay
// empty, so callers must check device before using map or CompareAll.
struct Both
{
    Both()
    {
        GError* error = nullptr;
        device = arv_fake_device_new("TEST0", &error);
        if (!device) {
            g_clear_error(&error);
            return;
        }
        size_t size = 0;
        const char* xml = arv_device_get_genicam_xml(device, &size);
        // Copied with its explicit size, so both engines work from the same description text.
        text.assign(xml, size);
        // The device keeps ownership of this object, which is why the destructor does not release
        // it.
        gc = arv_device_get_genicam(device);
        port = std::make_unique<FakeDevicePort>(device);
        map = CreateNodeMapFromXml(text);
        map->Connect(port.get());
    }
    ~Both()
    {
        // The map goes first because it is connected to a port that holds a raw device pointer.
        // Members are otherwise destroyed only after this body, when the device reference has
        // already been given up.
        map.reset();
        if (device)
            g_object_unref(device);
    }

    // Compares every readable value node; returns the number compared.
    int CompareAll()
    {
        // Drops cached values so the comparison reads the device as it is now, including after
        // writes.
        map->InvalidateNodes();
        NodeList_t nodes;
        map->GetNodes(nodes);
        int compared = 0;
        for (INode* node : nodes) {
            ArvGcNode* theirs = arv_gc_get_node(gc, node->GetName().c_str());
            if (!theirs || !IsReadable(node))
                continue;
            GError* error = nullptr;
            std::string a, b;
            try {
                // A continue inside this switch moves on to the next node, so nodes whose type
                // differs between the engines, or that have no comparable value, are not counted.
                switch (node->GetPrincipalInterfaceType()) {
                case intfIInteger:
                    if (!ARV_IS_GC_INTEGER(theirs))
                        continue;
                    a = std::to_string(CIntegerPtr(node)->GetValue());
                    b = std::to_string(arv_gc_integer_get_value(ARV_GC_INTEGER(theirs), &error));
                    break;
                case intfIFloat: {
                    if (!ARV_IS_GC_FLOAT(theirs))
                        continue;
                    const double x = CFloatPtr(node)->GetValue();
                    const double y = arv_gc_float_get_value(ARV_GC_FLOAT(theirs), &error);
                    a = std::to_string(x);
                    // The tolerance is relative above 1 and absolute below: 2000 allows a
                    // difference of 2e-6. Within it b takes over a's text, so a tiny difference
                    // cannot turn into different printed digits.
                    b = std::fabs(x - y) <= 1e-9 * std::max(1.0, std::fabs(x)) ? a : std::to_string(y);
                    break;
                }
                case intfIEnumeration: {
                    if (!ARV_IS_GC_ENUMERATION(theirs))
                        continue;
                    a = CEnumerationPtr(node)->ToString().c_str();
                    const char* s = arv_gc_enumeration_get_string_value(ARV_GC_ENUMERATION(theirs), &error);
                    b = s ? s : "";
                    break;
                }
                case intfIBoolean:
                    if (!ARV_IS_GC_BOOLEAN(theirs))
                        continue;
                    a = CBooleanPtr(node)->GetValue() ? "1" : "0";
                    b = arv_gc_boolean_get_value(ARV_GC_BOOLEAN(theirs), &error) ? "1" : "0";
                    break;
                case intfIString: {
                    if (!ARV_IS_GC_STRING(theirs))
                        continue;
                    a = CStringPtr(node)->GetValue().c_str();
                    const char* s = arv_gc_string_get_value(ARV_GC_STRING(theirs), &error);
                    b = s ? s : "";
                    break;
                }
                default:
                    continue;
                }
            } catch (const GenICam::GenericException& e) {
                // Our engine is read before aravis in each case, so b is still empty here and the
                // comparison below fails with the exception's text.
                a = std::string("error: ") + e.GetDescription();
            }
            if (error) {
                g_clear_error(&error);
                continue; // aravis cannot read it: nothing to compare
            }
            EXPECT_EQ(a, b) << node->GetName();
            // Mismatches count too; the total tells the caller how many nodes were really
            // compared.
            ++compared;
        }
        return compared;
    }

    // The reference released in the destructor; gc and port depend on it.
    ArvDevice* device = nullptr;
    ArvGc* gc = nullptr;
    std::string text;
    std::unique_ptr<FakeDevicePort> port;
    std::unique_ptr<INodeMap> map;
};

} // namespace

// Compares the untouched device, writes a few features through our engine, then compares again.
TEST(AravisFakeCamera, EveryReadableFeatureAgrees)
{
    Both both;
    if (!both.device)
        GTEST_SKIP() << "aravis's fake device is not available";
    // These lower bounds keep the test from passing on a description that loaded only in part, or
    // with nearly everything skipped.
    EXPECT_GE(both.map->GetNumNodes(), 86u);
    EXPECT_GT(both.CompareAll(), 50);

    // Writes through our engine land where aravis reads them.
    struct Write
    {
        // Values are text because FromString parses them by node type, so one table serves
        // integers, floats and enumerations.
        const char* node;
        const char* value;
    } writes[] = {{"Width", "320"},           {"Height", "200"},           {"OffsetX", "16"},
                  {"BinningHorizontal", "2"}, {"ExposureTimeAbs", "2000"}, {"GainRaw", "3"},
                  {"TriggerMode", "On"},      {"PixelFormat", "Mono16"}};
    for (const Write& w : writes) {
        // Features that are absent or not writable at the moment are passed over without failing.
        CValuePtr v = both.map->GetNode(w.node);
        if (!v || !IsWritable(v))
            continue;
        try {
            v->FromString(w.value);
        } catch (const GenICam::GenericException& e) {
            // Records the failure and goes on with the remaining writes.
            ADD_FAILURE() << w.node << ": " << e.GetDescription();
        }
    }
    EXPECT_GT(both.CompareAll(), 50);
    GError* error = nullptr;
    // CompareAll would also agree if no write had reached the device, so this reads Width through
    // aravis alone and requires the new value.
    EXPECT_EQ(arv_gc_integer_get_value(ARV_GC_INTEGER(arv_gc_get_node(both.gc, "Width")), &error), 320);
    g_clear_error(&error);
}
