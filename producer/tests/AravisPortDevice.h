// An aravis device whose memory is a GenTL port, so that aravis evaluates a
// module description against the registers the producer really serves.
// Include it in one source file per test program.
#pragma once

#include <GenTL/GenTL.h>

#include <arv.h>

#include <functional>
#include <string>
#include <vector>

// Reads (write false) or writes the port's bytes; returns the GenTL status.
using ZsPortAccess = GC_ERROR (*)(void* context, uint64_t address, void* buffer, size_t size, bool write);

// The macros declare the type functions and the ZS_PORT_DEVICE cast. G_DEFINE_TYPE below defines
// zs_port_device_get_type with external linkage, so a second source file including this header
// would clash at link time.
G_BEGIN_DECLS
#define ZS_TYPE_PORT_DEVICE (zs_port_device_get_type())
G_DECLARE_FINAL_TYPE(ZsPortDevice, zs_port_device, ZS, PORT_DEVICE, ArvDevice)
G_END_DECLS

struct _ZsPortDevice
{
    // Must stay the first member, because GObject treats a pointer to the instance as a pointer to
    // its parent.
    ArvDevice parent_instance;
    ZsPortAccess access;
    // Handed back to access unchanged and never freed here.
    void* context;
};

G_DEFINE_TYPE(ZsPortDevice, zs_port_device, ARV_TYPE_DEVICE)

static gboolean zs_port_device_transfer(ArvDevice* device, guint64 address, guint32 size, void* buffer, GError** error,
                                        bool write)
{
    ZsPortDevice* self = ZS_PORT_DEVICE(device);
    // The size goes by value, so the accessor cannot report a short transfer; the status alone
    // decides success.
    GC_ERROR status = self->access(self->context, address, buffer, size, write);
    if (status != GC_ERR_SUCCESS) {
        // Keeps the direction, address and GenTL status in the message: a read at 0x200 answered
        // with -1005 gives "port read at 0x200 failed: -1005".
        g_set_error(error, ARV_DEVICE_ERROR, ARV_DEVICE_ERROR_TRANSFER_ERROR, "port %s at 0x%llx failed: %d",
                    write ? "write" : "read", static_cast<unsigned long long>(address), status);
        return FALSE;
    }
    return TRUE;
}

static gboolean zs_port_device_read_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer,
                                           GError** error)
{
    return zs_port_device_transfer(device, address, size, buffer, error, false);
}

static gboolean zs_port_device_write_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer,
                                            GError** error)
{
    return zs_port_device_transfer(device, address, size, buffer, error, true);
}

// Nothing to set, since GObject zero-fills new instances; access stays null until AravisNodeMap
// assigns it.
static void zs_port_device_init(ZsPortDevice*) {}

static void zs_port_device_class_init(ZsPortDeviceClass* klass)
{
    // Only memory access is overridden, which is what register nodes need to reach the port.
    ARV_DEVICE_CLASS(klass)->read_memory = zs_port_device_read_memory;
    ARV_DEVICE_CLASS(klass)->write_memory = zs_port_device_write_memory;
}

// A node map over a port: the description bytes and the port's accessor.
class AravisNodeMap
{
public:
    AravisNodeMap(const std::vector<char>& xml, ZsPortAccess access, void* context)
    {
        m_device = ZS_PORT_DEVICE(g_object_new(ZS_TYPE_PORT_DEVICE, nullptr));
        // The accessor is in place before the node map exists, so no node can reach the device
        // without it. The context must stay valid as long as nodes are evaluated.
        m_device->access = access;
        m_device->context = context;
        m_gc = arv_gc_new(ARV_DEVICE(m_device), xml.data(), xml.size());
    }
    ~AravisNodeMap()
    {
        // The node map is released before the device its nodes read through, and may be null here.
        if (m_gc)
            g_object_unref(m_gc);
        g_object_unref(m_device);
    }
    // A copy would release the same two references again.
    AravisNodeMap(const AravisNodeMap&) = delete;
    AravisNodeMap& operator=(const AravisNodeMap&) = delete;

    ArvGc* gc() const { return m_gc; }

    // Reads every implemented, non-command feature under Root; the names of
    // those that fail, with the error text.
    std::vector<std::string> ReadAll(size_t* count = nullptr)
    {
        std::vector<std::string> failures;
        size_t read = 0;
        // A std::function, so that the lambda can call itself for nested categories. A feature
        // listed in two categories is read and counted twice.
        std::function<void(ArvGcCategory*)> walk = [&](ArvGcCategory* category) {
            for (const GSList* item = arv_gc_category_get_features(category); item; item = item->next) {
                const char* name = static_cast<const char*>(item->data);
                ArvGcNode* node = arv_gc_get_node(m_gc, name);
                if (node == nullptr) {
                    failures.push_back(std::string(name) + ": missing");
                    continue;
                }
                if (ARV_IS_GC_CATEGORY(node)) {
                    walk(ARV_GC_CATEGORY(node));
                    continue;
                }
                GError* error = nullptr;
                const bool implemented = arv_gc_feature_node_is_implemented(ARV_GC_FEATURE_NODE(node), &error);
                // GLib expects a null error on entry, so it is cleared before the next call reuses
                // it. A failed check counts through its false result only.
                g_clear_error(&error);
                if (!implemented || ARV_IS_GC_COMMAND(node))
                    continue;
                const char* value = arv_gc_feature_node_get_value_as_string(ARV_GC_FEATURE_NODE(node), &error);
                // Counts attempted reads, including those that fail; missing nodes, categories and
                // commands are left out.
                ++read;
                if (error || value == nullptr)
                    failures.push_back(std::string(name) + ": " + (error ? error->message : "no value"));
                g_clear_error(&error);
            }
        };
        // A missing Root is reported as a failure, so an empty result cannot come from a
        // description without one.
        ArvGcNode* root = arv_gc_get_node(m_gc, "Root");
        if (root && ARV_IS_GC_CATEGORY(root))
            walk(ARV_GC_CATEGORY(root));
        else
            failures.push_back("Root: missing");
        if (count)
            *count = read;
        return failures;
    }

    // Returns the outcome as text: "missing" for an unknown feature, "error: " plus the message
    // for a failed read, otherwise the value, or an empty string if there is none.
    std::string Value(const char* feature)
    {
        ArvGcNode* node = arv_gc_get_node(m_gc, feature);
        if (node == nullptr)
            return "missing";
        GError* error = nullptr;
        const char* value = arv_gc_feature_node_get_value_as_string(ARV_GC_FEATURE_NODE(node), &error);
        // Copies the message before the error that owns it is cleared.
        std::string text = error ? std::string("error: ") + error->message : value ? value : "";
        g_clear_error(&error);
        return text;
    }

    // Reports only whether aravis raised an error, for example from a refused port write, and
    // drops the message.
    bool Set(const char* feature, const char* value)
    {
        GError* error = nullptr;
        arv_gc_feature_node_set_value_from_string(ARV_GC_FEATURE_NODE(arv_gc_get_node(m_gc, feature)), value, &error);
        const bool ok = error == nullptr;
        g_clear_error(&error);
        return ok;
    }

private:
    ZsPortDevice* m_device = nullptr;
    ArvGc* m_gc = nullptr;
};
