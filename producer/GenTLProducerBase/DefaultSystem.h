// The transport-layer module: root of the module tree, its interface list and
// interface selector, and its register map as System.xml describes it.
#pragma once

#include "DefaultModule.h"
#include "ModuleIndex.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

// Gives a GenTL producer its root module: identity and interface facts held in info objects, and a
// system class that offers them through API calls and a register map. The library's file name
// comes from the dynamic loader and feeds the id, name and path. Initialize() fills the register
// map and must run before the API methods answer with data. Opening an interface looks up its
// entry in m_moduleIndex, refreshes the list once if the id is missing, and passes the entry to
// the concrete system's CreateInterface(). Register accesses arrive through OnRegisterWrite() and
// OnRegisterRead(), which share m_selectedIndex with the list update. The API methods hold m_lock,
// which they may take again when one calls another.
enum class ProducerPathKind
{
    FullPath,
    BaseName
};

namespace GenTLDetail {
// An address inside the producer for dladdr to look up; the function has no work of its own, so
// the body stays empty.
inline void ProducerAnchor() {}
} // namespace GenTLDetail

// The path of the file that holds the producer's own code, as the dynamic
// loader reports it; empty when the loader cannot tell.
inline std::string GetProducerPath(ProducerPathKind kind)
{
    Dl_info info;
    std::memset(&info, 0, sizeof info);
    // dladdr returns 0 on failure, unlike most POSIX calls. dlerror() may have no text for it,
    // hence the fallback word in the trace.
    if (dladdr(reinterpret_cast<void*>(&GenTLDetail::ProducerAnchor), &info) == 0 || info.dli_fname == nullptr) {
        const char* error = dlerror();
        GENTL_TRACE(GENTL_TRACE_LOADER, 2, "dladdr failed: %s", error ? error : "unknown");
        return std::string();
    }
    std::string path = info.dli_fname;
    if (kind == ProducerPathKind::FullPath)
        return path;
    // "/opt/gentl/a.cti" gives "a.cti"; a path without a slash is already a base name and is
    // returned whole.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The library's transport-layer identity.
class CDefaultSystemInfo : public IEnumerationInfo
{
public:
    CDefaultSystemInfo(std::string id, std::string vendor, std::string model, std::string version, std::string tlType,
                       int32_t tlTypeValue, std::string displayName)
        : m_id(std::move(id))
        , m_vendor(std::move(vendor))
        , m_model(std::move(model))
        , m_version(std::move(version))
        , m_tlType(std::move(tlType))
        , m_tlTypeValue(tlTypeValue)
        , m_displayName(std::move(displayName))
    {}

    // The producer file's base name with its model suffix removed
    // ("vardek-alder5-imx8.cti" gives "vardek-alder5.cti").
    static std::string ShortenedId(const std::string& name)
    {
        // Both searches run backwards, so the last "cti" counts and then the last dash before it.
        // In "vardek-alder5-imx8.cti" these are positions 19 and 13. A dash behind the extension
        // is ignored.
        const size_t cti = name.rfind("cti");
        const size_t dash = name.rfind('-', cti == std::string::npos ? std::string::npos : cti);
        // Without a dash there is no suffix to cut. A name that starts with its only "cti" also
        // leaves here, so the subtraction below cannot wrap below zero.
        if (dash == std::string::npos)
            return name;
        if (cti == std::string::npos)
            return name.substr(0, dash);
        // Joins the text before the dash to the text from the dot on: positions 0 to 12 and 18 to
        // 21 in the example. Only one part is cut per call, so applying this to its own result
        // would shorten "vardek-alder5.cti" further, to "vardek.cti".
        return name.substr(0, dash) + name.substr(cti - 1 >= dash ? cti - 1 : cti);
    }

    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        switch (command) {
        case TL_INFO_ID:
            // This id is derived from the library's file name at each query, so renaming the file
            // changes it. GetID() returns the constructor's id instead.
            return CopyStringInfo(type, buffer, size, ShortenedId(GetProducerPath(ProducerPathKind::BaseName)),
                                  "TL_INFO_ID");
        case TL_INFO_VENDOR:
            return CopyStringInfo(type, buffer, size, m_vendor, "TL_INFO_VENDOR");
        case TL_INFO_MODEL:
            return CopyStringInfo(type, buffer, size, m_model, "TL_INFO_MODEL");
        case TL_INFO_VERSION:
            return CopyStringInfo(type, buffer, size, m_version, "TL_INFO_VERSION");
        case TL_INFO_TLTYPE:
            return CopyStringInfo(type, buffer, size, m_tlType, "TL_INFO_TLTYPE");
        case TL_INFO_NAME:
            return CopyStringInfo(type, buffer, size, GetProducerPath(ProducerPathKind::BaseName), "TL_INFO_NAME");
        case TL_INFO_PATHNAME:
            return CopyStringInfo(type, buffer, size, GetProducerPath(ProducerPathKind::FullPath), "TL_INFO_PATHNAME");
        case TL_INFO_DISPLAYNAME:
            return CopyStringInfo(type, buffer, size, m_displayName, "TL_INFO_DISPLAYNAME");
        case TL_INFO_CHAR_ENCODING:
            return CopyInt32Info(type, buffer, size, TL_CHAR_ENCODING_UTF8, "TL_INFO_CHAR_ENCODING");
        case TL_INFO_GENTL_VER_MAJOR:
            return CopyUInt32Info(type, buffer, size, 1, "TL_INFO_GENTL_VER_MAJOR");
        case TL_INFO_GENTL_VER_MINOR:
            return CopyUInt32Info(type, buffer, size, 5, "TL_INFO_GENTL_VER_MINOR");
        default:
            return NotImplementedInfo(type, size);
        }
    }
    GC_ERROR GetPrivateInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        if (command == MODULE_PRIVATE_INFO_TL_TYPE_VALUE)
            return CopyInt32Info(type, buffer, size, m_tlTypeValue, "MODULE_PRIVATE_INFO_TL_TYPE_VALUE");
        return NotImplementedInfo(type, size);
    }
    // The pointer refers to this object's own string, so a caller must not keep it beyond the
    // object's life.
    const char* GetID() override { return m_id.c_str(); }
    // The copy owns its own strings and stays usable after the original is gone.
    boost::shared_ptr<IEnumerationInfo> Clone() override { return boost::make_shared<CDefaultSystemInfo>(*this); }

private:
    std::string m_id, m_vendor, m_model, m_version, m_tlType;
    int32_t m_tlTypeValue;
    std::string m_displayName;
};

// What the system knows about one interface.
class CDefaultInterfaceInfo : public IEnumerationInfo
{
public:
    CDefaultInterfaceInfo(std::string id, std::string tlType, std::string displayName, int32_t tlTypeValue)
        : m_id(std::move(id))
        , m_tlType(std::move(tlType))
        , m_displayName(std::move(displayName))
        , m_tlTypeValue(tlTypeValue)
    {}

    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        switch (command) {
        case INTERFACE_INFO_ID:
            return CopyStringInfo(type, buffer, size, m_id, "INTERFACE_INFO_ID");
        case INTERFACE_INFO_DISPLAYNAME:
            return CopyStringInfo(type, buffer, size, m_displayName, "INTERFACE_INFO_DISPLAYNAME");
        case INTERFACE_INFO_TLTYPE:
            return CopyStringInfo(type, buffer, size, m_tlType, "INTERFACE_INFO_TLTYPE");
        default:
            return NotImplementedInfo(type, size);
        }
    }
    GC_ERROR GetPrivateInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        if (command == MODULE_PRIVATE_INFO_TL_TYPE_VALUE)
            return CopyInt32Info(type, buffer, size, m_tlTypeValue, "MODULE_PRIVATE_INFO_TL_TYPE_VALUE");
        return NotImplementedInfo(type, size);
    }
    // Valid only as long as this info object lives; copy the text to keep it longer.
    const char* GetID() override { return m_id.c_str(); }
    boost::shared_ptr<IEnumerationInfo> Clone() override { return boost::make_shared<CDefaultInterfaceInfo>(*this); }

private:
    std::string m_id, m_tlType, m_displayName;
    int32_t m_tlTypeValue;
};

// The transport-layer module. A concrete producer supplies the port info
// (CreatePortInfo), the interface list (UpdateInterfaceList) and the interface
// factory (CreateInterface).
class CDefaultSystem
    : public CDefaultModule<ISystem>
    , public IRegisterSpace
{
public:
    enum : uint64_t
    {
        // Addresses must agree with the XML description and with the lengths declared in
        // Initialize(). The text registers lie back to back: 64 bytes of vendor from 0x48 end at
        // 0x88, where the model starts, and 1024 bytes of path from 0x200 end at 0x600, where the
        // display name starts. Lengthening one means moving its neighbours.
        REG_INTERFACE_COUNT = 0x4,
        REG_INTERFACE_SELECTOR = 0x8,
        REG_INTERFACE_SELECTOR_MAX = 0xC,
        REG_INTERFACE_UPDATE_LIST = 0x44,
        REG_TL_VENDOR = 0x48,
        REG_TL_MODEL = 0x88,
        REG_TL_VERSION = 0xC8,
        REG_GENTL_VERSION_MINOR = 0xD8,
        REG_GENTL_VERSION_MAJOR = 0xDC,
        REG_SFNC_VERSION_MINOR = 0xE8,
        REG_SFNC_VERSION_MAJOR = 0xEC,
        REG_TL_FILENAME = 0x100,
        REG_TL_PATH = 0x200,
        REG_TL_DISPLAYNAME = 0x600,
        REG_TL_TYPE_TEXT = 0x700,
        REG_INTERFACE_ID = 0x740,
        REG_INTERFACE_DISPLAYNAME = 0x840,
        REG_TL_TYPE = 0x940,
        REG_XML = 0x944,
    };

    explicit CDefaultSystem(const boost::shared_ptr<IEnumerationInfo>& systemInfo)
        : CDefaultModule<ISystem>(0), m_systemInfo(systemInfo)
    {}

    // Closes interfaces that are still open when the system is destroyed without a preceding
    // Close().
    ~CDefaultSystem() override { m_moduleIndex.CloseAll(); }

    GC_ERROR Initialize() override
    {
        RecursiveLock lock(m_lock);
        CDefaultModule<ISystem>::Initialize();
        CRegisterMap& map = m_registerMap;
        map.DeclareUInt32(REG_INTERFACE_COUNT, REGISTER_ACCESS_READ, static_cast<uint32_t>(m_moduleIndex.size()),
                          nullptr);
        // The three registers declared with this are the ones whose addresses the OnRegister
        // handlers below serve, because their values change or a write has an effect. A new active
        // register needs both a declaration here and a case there.
        map.DeclareUInt32(REG_INTERFACE_SELECTOR, REGISTER_ACCESS_RW, 0, this);
        map.DeclareUInt32(REG_INTERFACE_SELECTOR_MAX, REGISTER_ACCESS_READ, 0, this);
        map.DeclareUInt32(REG_INTERFACE_UPDATE_LIST, REGISTER_ACCESS_RW, 0, this);
        map.DeclareString(REG_TL_VENDOR, REGISTER_ACCESS_READ, GetInfoString(m_systemInfo, TL_INFO_VENDOR, false), 64,
                          nullptr);
        map.DeclareString(REG_TL_MODEL, REGISTER_ACCESS_READ, GetInfoString(m_systemInfo, TL_INFO_MODEL, false), 64,
                          nullptr);
        map.DeclareString(REG_TL_VERSION, REGISTER_ACCESS_READ, GetInfoString(m_systemInfo, TL_INFO_VERSION, false), 16,
                          nullptr);
        map.DeclareString(REG_TL_TYPE_TEXT, REGISTER_ACCESS_READ, GetInfoString(m_systemInfo, TL_INFO_TLTYPE, false),
                          64, nullptr);
        map.DeclareUInt32(REG_TL_TYPE, REGISTER_ACCESS_READ, static_cast<uint32_t>(GetTLTypeValue(m_systemInfo)),
                          nullptr);
        map.DeclareString(REG_TL_DISPLAYNAME, REGISTER_ACCESS_READ,
                          GetInfoString(m_systemInfo, TL_INFO_DISPLAYNAME, false), 256, nullptr);
        map.DeclareUInt32(REG_GENTL_VERSION_MINOR, REGISTER_ACCESS_READ, 5, nullptr);
        map.DeclareUInt32(REG_GENTL_VERSION_MAJOR, REGISTER_ACCESS_READ, 1, nullptr);
        map.DeclareUInt32(REG_SFNC_VERSION_MINOR, REGISTER_ACCESS_READ, 1, nullptr);
        map.DeclareUInt32(REG_SFNC_VERSION_MAJOR, REGISTER_ACCESS_READ, 1, nullptr);
        // Placeholder texts until a write to the selector makes SelectInterface() replace them.
        map.DeclareString(REG_INTERFACE_ID, REGISTER_ACCESS_READ, "No Interface selected", 256, nullptr);
        map.DeclareString(REG_INTERFACE_DISPLAYNAME, REGISTER_ACCESS_READ, "No interface selected", 256, nullptr);
        map.DeclareString(REG_TL_PATH, REGISTER_ACCESS_READ, GetProducerPath(ProducerPathKind::FullPath), 1024,
                          nullptr);
        map.DeclareString(REG_TL_FILENAME, REGISTER_ACCESS_READ, GetProducerPath(ProducerPathKind::BaseName), 256,
                          nullptr);
        map.WriteUInt32(REG_INTERFACE_SELECTOR, 0);
        MapModuleXml(REG_XML);
        // Set last: the API methods and register handlers test this flag first, so they do not
        // work on a half-declared map.
        m_initialized = true;
        return GC_ERR_SUCCESS;
    }

    void Close() override
    {
        RecursiveLock lock(m_lock);
        m_selectedIndex = 0;
        // Interfaces are closed while the system still has its info and its handle; only then are
        // these given up, and the base class closes last.
        m_moduleIndex.CloseAll();
        m_systemInfo.reset();
        HandleRegistry::Instance().Remove(m_handle);
        CDefaultModule<ISystem>::Close();
    }

    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        // Close() drops the info object, so the pointer is tested as well as the flag.
        if (!m_initialized || !m_systemInfo)
            return GC_ERR_NOT_INITIALIZED;
        return m_systemInfo->GetInfo(command, type, buffer, size);
    }

    // The framework's list knows no interfaces; a concrete system replaces it.
    GC_ERROR UpdateInterfaceList(bool8_t* changed, uint64_t) override
    {
        // OpenInterface() calls this method with the lock already held, so the lock has to be
        // recursive. An override that locks relies on the same property.
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (changed)
            *changed = 0;
        // An override that changes the list should do this too, or the selector can point behind
        // the end of a shortened list.
        ClampSelectedIndex();
        return GC_ERR_SUCCESS;
    }

    GC_ERROR GetNumInterfaces(uint32_t* count) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        *count = static_cast<uint32_t>(m_moduleIndex.size());
        return GC_ERR_SUCCESS;
    }

    GC_ERROR GetInterfaceID(uint32_t index, char* id, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (index >= m_moduleIndex.size())
            return GC_ERR_INVALID_INDEX;
        // An entry without an info object yields an empty id instead of a null dereference.
        const auto& info = m_moduleIndex.at(index).info;
        return CopyIdText(info ? info->GetID() : "", id, size);
    }

    GC_ERROR GetInterfaceInfo(const char* id, int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        // An empty list is reported as not initialized, whereas an unknown id in a filled list
        // gives GC_ERR_INVALID_ID. Callers can thus tell that the list has yet to be filled.
        if (m_moduleIndex.empty())
            return GC_ERR_NOT_INITIALIZED;
        const size_t index = m_moduleIndex.Find(id);
        // Find() signals a miss by returning the size of the index, so this test must come before
        // at().
        if (index == m_moduleIndex.size())
            return GC_ERR_INVALID_ID;
        return m_moduleIndex.at(index).info->GetInfo(command, type, buffer, size);
    }

    GC_ERROR OpenInterface(const char* id, GenTLHandle_t* handle) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (id == nullptr || handle == nullptr)
            return GC_ERR_INVALID_PARAMETER;
        size_t index = m_moduleIndex.Find(id);
        if (index == m_moduleIndex.size()) {
            // The interface may have appeared since the last update, so the list is refreshed
            // once. The call's own result is not used; the second lookup decides.
            UpdateInterfaceList(nullptr, 1000);
            // Looked up again because the update may have rebuilt or reordered the list, which
            // makes the earlier index meaningless.
            index = m_moduleIndex.Find(id);
            if (index == m_moduleIndex.size())
                return GC_ERR_INVALID_ID;
        }
        // An entry holds at most one open module. A second open is refused rather than sharing the
        // first handle.
        if (m_moduleIndex.at(index).module)
            return GC_ERR_RESOURCE_IN_USE;
        return CreateInterface(index, handle);
    }

    GC_ERROR CloseInterface(const char* id) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        const size_t index = m_moduleIndex.Find(id);
        if (index == m_moduleIndex.size() || !m_moduleIndex.at(index).module)
            return GC_ERR_INVALID_PARAMETER;
        auto& entry = m_moduleIndex.at(index);
        // This extra reference keeps the interface alive until its Close() has returned, even if
        // the entry lets go of it meanwhile.
        boost::shared_ptr<IInterface> module = entry.module;
        module->Close();
        entry.module.reset();
        return GC_ERR_SUCCESS;
    }

    bool OnRegisterWrite(uint64_t address, uint8_t* data, size_t size) override
    {
        if (!m_initialized)
            return true;
        switch (address) {
        case REG_INTERFACE_SELECTOR:
            // The index is stored as written, even when it is out of range. With three interfaces,
            // writing 7 makes the selector read back 7 and the texts say that nothing is selected,
            // until ClampSelectedIndex() lowers it to 2.
            m_selectedIndex = GetRegisterDataUInt32(data, size);
            SelectInterface(m_selectedIndex);
            return true;
        case REG_INTERFACE_UPDATE_LIST:
            // The write itself is the trigger: the value is not looked at, and whether the list
            // changed is not reported.
            UpdateInterfaceList(nullptr, 500);
            return true;
        default:
            return false;
        }
    }

    bool OnRegisterRead(uint64_t address, uint8_t* data, size_t size) override
    {
        if (!m_initialized)
            return true;
        switch (address) {
        case REG_INTERFACE_SELECTOR:
            SetRegisterDataUInt32(m_selectedIndex, data, size);
            return true;
        case REG_INTERFACE_SELECTOR_MAX:
            // Computed at each read so that it follows the list. The empty case is separate
            // because 0 - 1 would wrap to a huge value; a maximum of 0 therefore means either one
            // interface or none.
            SetRegisterDataUInt32(m_moduleIndex.empty() ? 0 : static_cast<uint32_t>(m_moduleIndex.size() - 1), data,
                                  size);
            return true;
        default:
            return false;
        }
    }

    void SelectInterface(uint32_t index)
    {
        if (index < m_moduleIndex.size()) {
            const auto& info = m_moduleIndex.at(index).info;
            // The host may only read these two registers, so they change through this method,
            // which has to run whenever another interface is selected.
            m_registerMap.WriteString(REG_INTERFACE_ID, GetInfoString(info, INTERFACE_INFO_ID, false));
            m_registerMap.WriteString(REG_INTERFACE_DISPLAYNAME,
                                      GetInfoString(info, INTERFACE_INFO_DISPLAYNAME, false));
        } else {
            m_registerMap.WriteString(REG_INTERFACE_ID, "No Interface selected");
            m_registerMap.WriteString(REG_INTERFACE_DISPLAYNAME, "No Interface selected");
        }
    }

    // Null once Close() has run, so the caller has to test it.
    boost::shared_ptr<IEnumerationInfo> SystemInfo() const { return m_systemInfo; }

protected:
    // The child factory: creates, initialises and registers the interface of the
    // entry, stores it in the index and writes its handle.
    virtual GC_ERROR CreateInterface(size_t index, GenTLHandle_t* handle) = 0;

    // Keeps the selector within the list and writes it without callback.
    void ClampSelectedIndex()
    {
        const uint32_t count = static_cast<uint32_t>(m_moduleIndex.size());
        // With two interfaces left, a selector of 5 becomes 1; with none it becomes 0, because
        // count - 1 would wrap.
        if (m_selectedIndex >= count)
            m_selectedIndex = count == 0 ? 0 : count - 1;
        m_registerMap.WriteUInt32(REG_INTERFACE_SELECTOR, m_selectedIndex);
    }

    // The string size contract of the id functions.
    CModuleIndex<IInterface> m_moduleIndex;
    // Index into m_moduleIndex as last written by the host. It can lie beyond the end of the list,
    // so compare it with the size before using it.
    uint32_t m_selectedIndex = 0;
    boost::shared_ptr<IEnumerationInfo> m_systemInfo;
};
