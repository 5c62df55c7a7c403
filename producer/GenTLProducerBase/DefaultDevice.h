// The device module: its register map as DeviceMCM.xml describes it, the
// index of its data streams and the stream selector.
#pragma once

#include "DefaultInterface.h"
#include "DefaultModule.h"
#include "ModuleIndex.h"

// Describes a data stream before it is opened.
class CDefaultStaticStreamInfo : public IEnumerationInfo
{
public:
    CDefaultStaticStreamInfo(std::string id, std::string tlType, int32_t tlTypeValue)
        : m_id(std::move(id)), m_tlType(std::move(tlType)), m_tlTypeValue(tlTypeValue)
    {}

    // The string arguments are only labels for the copy helpers; the case label decides which
    // field is reported. Any command not listed here goes to NotImplementedInfo.
    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        switch (command) {
        case STREAM_INFO_ID:
            return CopyStringInfo(type, buffer, size, m_id, "STREAM_INFO_ID");
        case STREAM_INFO_TLTYPE:
            return CopyStringInfo(type, buffer, size, m_tlType, "STREAM_INFO_TLTYPE");
        default:
            return NotImplementedInfo(type, size);
        }
    }
    // Private commands have their own switch, so their numbers may coincide with those of the
    // public commands without a clash.
    GC_ERROR GetPrivateInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        if (command == MODULE_PRIVATE_INFO_TL_TYPE_VALUE)
            return CopyInt32Info(type, buffer, size, m_tlTypeValue, "MODULE_PRIVATE_INFO_TL_TYPE_VALUE");
        return NotImplementedInfo(type, size);
    }
    // The pointer refers to m_id's own buffer, so it is valid only while this object lives.
    const char* GetID() override { return m_id.c_str(); }
    boost::shared_ptr<IEnumerationInfo> Clone() override { return boost::make_shared<CDefaultStaticStreamInfo>(*this); }

private:
    std::string m_id, m_tlType;
    int32_t m_tlTypeValue;
};

// The device module. A concrete device supplies the port info
// (CreatePortInfo), the remote port (GetPort), the stream factory
// (CreateDataStream) and fills the stream index in its Initialize.
class CDefaultDevice
    : public CDefaultModule<IDevice>
    , public IRegisterSpace
{
public:
    // Offsets must leave room for the lengths declared in Initialize. For example, REG_STREAM_ID
    // at 0x8 with 256 (0x100) bytes ends exactly where REG_DEVICE_ID starts, at 0x108, and
    // REG_USER_DEFINED_NAME at 0x950 with 64 bytes ends at 0x990, below REG_EVENT_SELECTOR.
    // REG_XML comes last because the length of the description file is not fixed.
    enum : uint64_t
    {
        REG_STREAM_SELECTOR = 0x0,
        REG_STREAM_SELECTOR_MAX = 0x4,
        REG_STREAM_ID = 0x8,
        REG_DEVICE_ID = 0x108,
        REG_SERIAL_NUMBER = 0x208,
        REG_VENDOR = 0x308,
        REG_MODEL = 0x408,
        REG_PRODUCT = 0x508,
        REG_VERSION = 0x608,
        REG_MANUFACTURER = 0x708,
        REG_DEVICE_TYPE = 0x808,
        REG_DISPLAYNAME = 0x840,
        REG_ACCESS_STATUS = 0x940,
        REG_UNUSED_944 = 0x944,
        REG_UNUSED_948 = 0x948,
        REG_ENDIANNESS_MECHANISM = 0x94C,
        REG_USER_DEFINED_NAME = 0x950,
        REG_EVENT_SELECTOR = 0x9A0,
        REG_EVENT_NOTIFICATION = 0x9A4,
        REG_XML = 0x1000,
    };

    CDefaultDevice(const boost::shared_ptr<IEnumerationInfo>& info, GenTLHandle_t parent, int32_t accessMode)
        : CDefaultModule<IDevice>(parent)
        , m_info(info)
        , m_accessMode(accessMode)
        , m_accessStatus(AccessStatusFor(accessMode))
    {}

    // Closes streams that are still open when the device is destroyed without a Close; the body
    // runs before the members are destroyed, so the streams go first.
    ~CDefaultDevice() override { m_streams.CloseAll(); }

    // Translates the mode requested at opening into the status reported afterwards. The
    // constructor calls it once, so GetAccessStatus returns this fixed result until Close sets it
    // to 0.
    static int32_t AccessStatusFor(int32_t accessMode)
    {
        switch (accessMode) {
        case DEVICE_ACCESS_NONE:
            return DEVICE_ACCESS_STATUS_NOACCESS;
        case DEVICE_ACCESS_READONLY:
            return DEVICE_ACCESS_STATUS_READONLY;
        // Control and exclusive access both become read-write, so the status alone does not tell
        // which of the two was requested.
        case DEVICE_ACCESS_CONTROL:
        case DEVICE_ACCESS_EXCLUSIVE:
            return DEVICE_ACCESS_STATUS_READWRITE;
        default:
            return DEVICE_ACCESS_STATUS_UNKNOWN;
        }
    }

    // The stream index must be filled before this runs, because the highest selector value is
    // computed here once. Registers declared with this as their last argument are tied to
    // OnRegisterWrite and OnRegisterRead; those with nullptr hold plain stored values.
    GC_ERROR Initialize() override
    {
        RecursiveLock lock(m_lock);
        CRegisterMap& map = m_registerMap;
        map.DeclareString(REG_DEVICE_ID, REGISTER_ACCESS_READ, GetInfoString(m_info, DEVICE_INFO_ID, false), 256,
                          nullptr);
        // The last argument of GetInfoString is true for the DEVICE_PRIVATE_INFO commands and
        // false for the DEVICE_INFO commands; it has to match the command, since the two sets are
        // answered by different methods.
        map.DeclareString(REG_SERIAL_NUMBER, REGISTER_ACCESS_READ,
                          GetInfoString(m_info, DEVICE_PRIVATE_INFO_SERIAL_NUMBER, true), 256, nullptr);
        map.DeclareString(REG_VENDOR, REGISTER_ACCESS_READ, GetInfoString(m_info, DEVICE_INFO_VENDOR, false), 256,
                          nullptr);
        map.DeclareString(REG_MODEL, REGISTER_ACCESS_READ, GetInfoString(m_info, DEVICE_INFO_MODEL, false), 256,
                          nullptr);
        map.DeclareString(REG_PRODUCT, REGISTER_ACCESS_READ, GetInfoString(m_info, DEVICE_PRIVATE_INFO_PRODUCT, true),
                          256, nullptr);
        map.DeclareString(REG_VERSION, REGISTER_ACCESS_READ, GetInfoString(m_info, DEVICE_PRIVATE_INFO_VERSION, true),
                          256, nullptr);
        map.DeclareString(REG_MANUFACTURER, REGISTER_ACCESS_READ,
                          GetInfoString(m_info, DEVICE_PRIVATE_INFO_MANUFACTURER, true), 256, nullptr);
        map.DeclareUInt32(REG_DEVICE_TYPE, REGISTER_ACCESS_READ, static_cast<uint32_t>(GetTLTypeValue(m_info)),
                          nullptr);
        map.DeclareString(REG_DISPLAYNAME, REGISTER_ACCESS_READ, GetInfoString(m_info, DEVICE_INFO_DISPLAYNAME, false),
                          256, nullptr);
        map.DeclareString(REG_USER_DEFINED_NAME, REGISTER_ACCESS_READ,
                          GetInfoString(m_info, DEVICE_INFO_USER_DEFINED_NAME, false), 64, nullptr);
        map.DeclareUInt32(REG_EVENT_SELECTOR, REGISTER_ACCESS_RW, 0, this);
        map.DeclareUInt32(REG_EVENT_NOTIFICATION, REGISTER_ACCESS_RW, 0, this);
        map.DeclareUInt32(REG_ACCESS_STATUS, REGISTER_ACCESS_READ, 1, nullptr);
        map.DeclareUInt32(REG_UNUSED_944, REGISTER_ACCESS_READ, 2, nullptr);
        map.DeclareUInt32(REG_UNUSED_948, REGISTER_ACCESS_READ, 2, nullptr);
        map.DeclareUInt32(REG_ENDIANNESS_MECHANISM, REGISTER_ACCESS_RW, 1, nullptr);
        map.DeclareUInt32(REG_STREAM_SELECTOR, REGISTER_ACCESS_RW, 0, this);
        // Highest valid index, not the count: three streams give 2. The empty case is separate
        // because 0 - 1 would wrap to a huge unsigned value, so no stream and one stream both give
        // 0.
        map.DeclareUInt32(REG_STREAM_SELECTOR_MAX, REGISTER_ACCESS_READ,
                          m_streams.empty() ? 0 : static_cast<uint32_t>(m_streams.size() - 1), nullptr);
        // This text stays until the selector register is written, even though m_selectedStream
        // already starts at 0.
        map.DeclareString(REG_STREAM_ID, REGISTER_ACCESS_READ, "No Stream selected", 256, nullptr);
        // Must come before MapModuleXml, which looks up the description file by the id of the port
        // info. The base Initialize is not called here, so this is where the port info gets built.
        CreatePortInfo();
        MapModuleXml(REG_XML);
        // Set last, so that port and stream calls are refused until every register is in place.
        m_initialized = true;
        return GC_ERR_SUCCESS;
    }

    void Close() override
    {
        RecursiveLock lock(m_lock);
        // The streams are closed first, while the device still has its info, its handle and its
        // register map.
        m_streams.CloseAll();
        m_info.reset();
        m_selectedStream = 0;
        m_accessStatus = 0;
        // The handle is taken out of the registry before the base class clears the register map
        // and the URL list and resets the initialised flag.
        HandleRegistry::Instance().Remove(m_handle);
        CDefaultModule<IDevice>::Close();
    }

    GC_ERROR GetNumDataStreams(uint32_t* count) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        *count = static_cast<uint32_t>(m_streams.size());
        return GC_ERR_SUCCESS;
    }

    GC_ERROR GetDataStreamID(uint32_t index, char* id, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (index >= m_streams.size())
            return GC_ERR_INVALID_INDEX;
        // A reference suffices, as the lock keeps the entry in place during the copy. An entry
        // without info yields an empty id.
        const auto& info = m_streams.at(index).info;
        return CopyIdText(info ? info->GetID() : "", id, size);
    }

    // Looks up the entry by id and leaves creation and the writing of the handle to
    // CreateDataStream. A stream can be open only once: a second open before CloseDataStream gives
    // GC_ERR_RESOURCE_IN_USE.
    GC_ERROR OpenDataStream(const char* id, GenTLHandle_t* handle) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        const size_t index = m_streams.Find(id);
        // Find returns the size of the index when no entry has the id.
        if (index == m_streams.size())
            return GC_ERR_INVALID_PARAMETER;
        if (m_streams.at(index).module)
            return GC_ERR_RESOURCE_IN_USE;
        return CreateDataStream(index, handle);
    }

    // Closes the module but keeps its entry and info, so the same id can be opened again. An
    // unknown id and a stream that is not open give the same error.
    GC_ERROR CloseDataStream(const char* id) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        const size_t index = m_streams.Find(id);
        if (index == m_streams.size() || !m_streams.at(index).module)
            return GC_ERR_INVALID_PARAMETER;
        auto& entry = m_streams.at(index);
        entry.module->Close();
        entry.module.reset();
        return GC_ERR_SUCCESS;
    }

    int32_t GetAccessStatus() override
    {
        RecursiveLock lock(m_lock);
        return m_accessStatus;
    }

    std::string GetID() override
    {
        RecursiveLock lock(m_lock);
        return GetInfoString(m_info, DEVICE_INFO_ID, false);
    }

    // Takes no lock itself; WritePort already holds the module lock around the register map's
    // Write. The result is true for addresses handled here and false for the others.
    bool OnRegisterWrite(uint64_t address, uint8_t* data, size_t size) override
    {
        switch (address) {
        case REG_STREAM_SELECTOR: {
            m_selectedStream = GetRegisterDataUInt32(data, size);
            // An index out of range is kept, not refused: with two streams, writing 5 makes the
            // selector read back 5 while REG_STREAM_ID shows the placeholder text.
            if (m_selectedStream < m_streams.size())
                m_registerMap.WriteString(REG_STREAM_ID,
                                          GetInfoString(m_streams.at(m_selectedStream).info, STREAM_INFO_ID, false));
            else
                m_registerMap.WriteString(REG_STREAM_ID, "No Stream selected");
            return true;
        }
        case REG_EVENT_NOTIFICATION:
            // Only event selector 0 has a stored notification value; for other selectors the write
            // is accepted and dropped.
            if (m_registerMap.ReadUInt32(REG_EVENT_SELECTOR) != 0)
                return true;
            m_deviceLostNotification = GetRegisterDataUInt32(data, size);
            return true;
        default:
            return false;
        }
    }

    // Supplies the values held in members instead of in the register map.
    bool OnRegisterRead(uint64_t address, uint8_t* data, size_t size) override
    {
        switch (address) {
        case REG_STREAM_SELECTOR:
            SetRegisterDataUInt32(m_selectedStream, data, size);
            return true;
        case REG_EVENT_NOTIFICATION:
            // For other selectors the data is left as it was passed in.
            if (m_registerMap.ReadUInt32(REG_EVENT_SELECTOR) != 0)
                return true;
            SetRegisterDataUInt32(m_deviceLostNotification, data, size);
            return true;
        default:
            return false;
        }
    }

protected:
    // The stream factory: creates, initialises and registers the stream of the
    // entry, stores it in the index and writes its handle.
    virtual GC_ERROR CreateDataStream(size_t index, GenTLHandle_t* handle) = 0;

    boost::shared_ptr<IEnumerationInfo> m_info;
    int32_t m_accessMode;
    // Derived from the access mode by AccessStatusFor; 0 after Close.
    int32_t m_accessStatus;
    // As last written to the selector register, so it may lie beyond the end of m_streams and must
    // be checked before use.
    uint32_t m_selectedStream = 0;
    uint32_t m_deviceLostNotification = 0;
    // One entry per known stream; the entry's module is set only while that stream is open.
    CModuleIndex<IStream> m_streams;
};
