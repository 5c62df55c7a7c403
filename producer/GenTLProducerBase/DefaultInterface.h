// The interface module: its device list, the device-selector registers and its
// opened device modules.
#pragma once

#include "DefaultModule.h"
#include "DefaultSystem.h"
#include "ModuleIndex.h"

// Private device info commands.
enum : int32_t
{
    // Passed to GetPrivateInfo, not to GetInfo. Serial number and version can also be asked for
    // through public commands and come from the same fields.
    DEVICE_PRIVATE_INFO_PRODUCT = 10,
    DEVICE_PRIVATE_INFO_MANUFACTURER = 20,
    DEVICE_PRIVATE_INFO_SERIAL_NUMBER = 30,
    DEVICE_PRIVATE_INFO_VERSION = 40,
};

// What an interface knows about one device; a derived class fills the fields.
class CDefaultDeviceInfo : public IEnumerationInfo
{
public:
    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        switch (command) {
        case DEVICE_INFO_ID:
            return CopyStringInfo(type, buffer, size, m_id, "DEVICE_INFO_ID");
        case DEVICE_INFO_VENDOR:
            return CopyStringInfo(type, buffer, size, m_vendor, "DEVICE_INFO_VENDOR");
        case DEVICE_INFO_MODEL:
            return CopyStringInfo(type, buffer, size, m_model, "DEVICE_INFO_MODEL");
        case DEVICE_INFO_TLTYPE:
            return CopyStringInfo(type, buffer, size, m_tlType, "DEVICE_INFO_TLTYPE");
        case DEVICE_INFO_DISPLAYNAME:
            return CopyStringInfo(type, buffer, size, m_displayName, "DEVICE_INFO_DISPLAYNAME");
        // The status stored at discovery. For an open device, CDefaultInterface::GetDeviceInfo
        // answers this command from the device module and does not get here.
        case DEVICE_INFO_ACCESS_STATUS:
            return CopyInt32Info(type, buffer, size, m_accessStatus, "DEVICE_INFO_ACCESS_STATUS");
        case DEVICE_INFO_USER_DEFINED_NAME:
            return CopyStringInfo(type, buffer, size, m_userDefinedName, "DEVICE_INFO_USER_DEFINED_NAME");
        case DEVICE_INFO_SERIAL_NUMBER:
            return CopyStringInfo(type, buffer, size, m_serialNumber, "DEVICE_INFO_SERIAL_NUMBER");
        case DEVICE_INFO_VERSION:
            return CopyStringInfo(type, buffer, size, m_version, "DEVICE_INFO_VERSION");
        // Every unknown command, the timestamp frequency included, reports type and size 0.
        default:
            return NotImplementedInfo(type, size);
        }
    }
    GC_ERROR GetPrivateInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        switch (command) {
        case DEVICE_PRIVATE_INFO_PRODUCT:
            return CopyStringInfo(type, buffer, size, m_product, "DEVICE_PRIVATE_INFO_PRODUCT");
        case DEVICE_PRIVATE_INFO_MANUFACTURER:
            return CopyStringInfo(type, buffer, size, m_manufacturer, "DEVICE_PRIVATE_INFO_MANUFACTURER");
        case DEVICE_PRIVATE_INFO_SERIAL_NUMBER:
            return CopyStringInfo(type, buffer, size, m_serialNumber, "DEVICE_PRIVATE_INFO_SERIAL_NUMBER");
        case DEVICE_PRIVATE_INFO_VERSION:
            return CopyStringInfo(type, buffer, size, m_version, "DEVICE_PRIVATE_INFO_VERSION");
        case MODULE_PRIVATE_INFO_TL_TYPE_VALUE:
            return CopyInt32Info(type, buffer, size, m_tlTypeValue, "MODULE_PRIVATE_INFO_TL_TYPE_VALUE");
        default:
            return NotImplementedInfo(type, size);
        }
    }
    const char* GetID() override { return m_id.c_str(); }
    // Copies exactly this class. A derived class with fields of its own must override Clone, or
    // the copy loses them.
    boost::shared_ptr<IEnumerationInfo> Clone() override { return boost::make_shared<CDefaultDeviceInfo>(*this); }

    std::string m_id, m_vendor, m_model, m_tlType, m_displayName;
    // Stays unknown unless the discovery sets it.
    int32_t m_accessStatus = DEVICE_ACCESS_STATUS_UNKNOWN;
    int32_t m_tlTypeValue = 0;
    std::string m_product, m_manufacturer, m_serialNumber, m_version, m_userDefinedName;
};

// The interface module. A concrete interface supplies the port info
// (CreatePortInfo), the device discovery (UpdateDeviceList) and the device
// factory (CreateDevice).
class CDefaultInterface
    : public CDefaultModule<IInterface>
    , public IRegisterSpace
{
public:
    // Offsets must leave room for the lengths declared in Initialize: REG_DEVICE_VENDOR at 0x488
    // with 64 (0x40) bytes ends exactly at REG_DEVICE_MODEL, 0x4C8, and that one ends at
    // REG_DEVICE_TYPE, 0x508. Lengthening a string therefore means moving its neighbours. REG_XML
    // is last because the file's length varies.
    enum : uint64_t
    {
        REG_INTERFACE_ID = 0x000,
        REG_INTERFACE_DISPLAYNAME = 0x100,
        REG_UPDATE_DEVICE_LIST = 0x280,
        REG_INTERFACE_TYPE = 0x284,
        REG_TL_VERSION_MAJOR = 0x288,
        REG_TL_VERSION_MINOR = 0x28C,
        REG_DEVICE_SELECTOR_MAX = 0x290,
        REG_DEVICE_ID = 0x380,
        REG_UNUSED_480 = 0x480,
        REG_DEVICE_SELECTOR = 0x484,
        REG_DEVICE_VENDOR = 0x488,
        REG_DEVICE_MODEL = 0x4C8,
        REG_DEVICE_TYPE = 0x508,
        REG_UNUSED_548 = 0x548,
        REG_DEVICE_ACCESS_STATUS = 0x54C,
        REG_DEVICE_SERIAL_NUMBER = 0x550,
        REG_UNUSED_590 = 0x590,
        REG_DEVICE_TL_VERSION_MAJOR = 0x5A0,
        REG_DEVICE_TL_VERSION_MINOR = 0x5A4,
        REG_XML = 0x700,
    };

    CDefaultInterface(const boost::shared_ptr<IEnumerationInfo>& info, GenTLHandle_t parent)
        : CDefaultModule<IInterface>(parent), m_info(info)
    {}

    // Closes devices still open when the interface is destroyed without a Close, before the index
    // itself is destroyed.
    ~CDefaultInterface() override { m_devices.CloseAll(); }

    // Declares the registers with their placeholder values; it does not search for devices. The
    // device registers get real contents from a list update or from a write to the selector.
    GC_ERROR Initialize() override
    {
        RecursiveLock lock(m_lock);
        // The base call builds the port info through the virtual CreatePortInfo. It must precede
        // MapModuleXml below, which finds the description file by the port info's id.
        CDefaultModule<IInterface>::Initialize();
        CRegisterMap& map = m_registerMap;
        // Write-only, as it works as a command: OnRegisterWrite starts a list update whatever
        // value is written.
        map.DeclareUInt32(REG_UPDATE_DEVICE_LIST, REGISTER_ACCESS_WRITE, 0, this);
        map.DeclareString(REG_INTERFACE_ID, REGISTER_ACCESS_READ, GetInfoString(m_info, INTERFACE_INFO_ID, false), 256,
                          nullptr);
        map.DeclareString(REG_INTERFACE_DISPLAYNAME, REGISTER_ACCESS_READ,
                          GetInfoString(m_info, INTERFACE_INFO_DISPLAYNAME, false), 256, nullptr);
        map.DeclareUInt32(REG_TL_VERSION_MAJOR, REGISTER_ACCESS_READ, 1, this);
        map.DeclareUInt32(REG_TL_VERSION_MINOR, REGISTER_ACCESS_READ, 5, this);
        map.DeclareUInt32(REG_INTERFACE_TYPE, REGISTER_ACCESS_READ, static_cast<uint32_t>(GetTLTypeValue(m_info)),
                          nullptr);
        map.DeclareUInt32(REG_UNUSED_480, REGISTER_ACCESS_READ, 1, this);
        map.DeclareUInt32(REG_DEVICE_SELECTOR, REGISTER_ACCESS_RW, 0, this);
        // The declared 0 is only a start value; OnRegisterRead computes the maximum from the
        // current list, so it follows a list that grows or shrinks.
        map.DeclareUInt32(REG_DEVICE_SELECTOR_MAX, REGISTER_ACCESS_READ, 0, this);
        map.DeclareString(REG_DEVICE_ID, REGISTER_ACCESS_READ, "No device selected", 256, nullptr);
        map.DeclareString(REG_DEVICE_VENDOR, REGISTER_ACCESS_READ, "No device selected", 64, nullptr);
        map.DeclareString(REG_DEVICE_MODEL, REGISTER_ACCESS_READ, "No device selected", 64, nullptr);
        map.DeclareString(REG_DEVICE_SERIAL_NUMBER, REGISTER_ACCESS_READ, "No Device selected", 64, nullptr);
        // Text of the interface's own transport type. SelectDevice does not touch it, so it reads
        // the same for every selected device.
        map.DeclareString(REG_DEVICE_TYPE, REGISTER_ACCESS_READ, GetInfoString(m_info, INTERFACE_INFO_TLTYPE, false),
                          32, nullptr);
        map.DeclareUInt32(REG_DEVICE_TL_VERSION_MAJOR, REGISTER_ACCESS_READ, 1, this);
        map.DeclareUInt32(REG_DEVICE_TL_VERSION_MINOR, REGISTER_ACCESS_READ, 5, this);
        map.DeclareUInt32(REG_UNUSED_548, REGISTER_ACCESS_READ, 0, nullptr);
        map.DeclareUInt32(REG_UNUSED_590, REGISTER_ACCESS_READ, 0, nullptr);
        // A stored value without a handler, so it must be rewritten when the selection changes or
        // the selected device is opened.
        map.DeclareUInt32(REG_DEVICE_ACCESS_STATUS, REGISTER_ACCESS_READ, 0, nullptr);
        MapModuleXml(REG_XML);
        // Set last, so that calls from outside are refused until all registers exist.
        m_initialized = true;
        return GC_ERR_SUCCESS;
    }

    // Also forgets the list state: with m_updated false, GetNumDevices needs a new update after
    // the module is initialised again.
    void Close() override
    {
        RecursiveLock lock(m_lock);
        m_info.reset();
        m_updated = false;
        m_selectedIndex = 0;
        // Devices are closed before the interface's handle leaves the registry and its register
        // map is cleared.
        m_devices.CloseAll();
        HandleRegistry::Instance().Remove(m_handle);
        CDefaultModule<IInterface>::Close();
    }

    // The framework's list finds no devices; a concrete interface replaces it by
    // its discovery and leaves the same state behind (SetDeviceListUpdated).
    GC_ERROR UpdateDeviceList(bool8_t* changed, uint64_t) override
    {
        // The mutex is recursive, which is needed here: GetDeviceInfo and OpenDevice call this
        // method with the lock already held.
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        // The pointer may be null, and an override has to allow that too, because the calls from
        // inside this class pass nullptr.
        if (changed)
            *changed = 0;
        SetDeviceListUpdated();
        return GC_ERR_SUCCESS;
    }

    // Does not start an update itself, unlike GetDeviceInfo and OpenDevice; before the first
    // update the caller gets GC_ERR_NOT_AVAILABLE rather than a count of 0.
    GC_ERROR GetNumDevices(uint32_t* count) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (!m_updated)
            return GC_ERR_NOT_AVAILABLE;
        *count = static_cast<uint32_t>(m_devices.size());
        return GC_ERR_SUCCESS;
    }

    GC_ERROR GetDeviceID(uint32_t index, char* id, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        // Valid indexes run from 0 to size - 1; an empty list refuses every index.
        if (index >= m_devices.size())
            return GC_ERR_INVALID_INDEX;
        const auto& info = m_devices.at(index).info;
        return CopyIdText(info ? info->GetID() : "", id, size);
    }

    // Works by id and without opening the device. If no update has run yet it performs one first,
    // and an error from that update is passed on unchanged.
    GC_ERROR GetDeviceInfo(const char* id, int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (!m_updated) {
            GC_ERROR status = UpdateDeviceList(nullptr, 1000);
            if (status != GC_ERR_SUCCESS)
                return status;
        }
        // A list that is empty after the update gives this code; an unknown id in a list with
        // devices gives GC_ERR_INVALID_ID.
        if (m_devices.empty())
            return GC_ERR_NOT_INITIALIZED;
        const size_t index = m_devices.Find(id);
        if (index == m_devices.size())
            return GC_ERR_INVALID_ID;
        auto& entry = m_devices.at(index);
        // An open device is asked for its current status, since the info in the list holds only
        // what the discovery stored. Every other command is answered from the list, open or not.
        if (command == DEVICE_INFO_ACCESS_STATUS && entry.module)
            return CopyInt32Info(type, buffer, size, entry.module->GetAccessStatus(), "DEVICE_INFO_ACCESS_STATUS");
        return entry.info->GetInfo(command, type, buffer, size);
    }

    // Finds the entry, updating the list first if needed, and lets CreateDevice build the module
    // and write the handle. One module per entry is allowed, so opening an open device gives
    // GC_ERR_RESOURCE_IN_USE.
    GC_ERROR OpenDevice(const char* id, int32_t openFlags, GenTLHandle_t* handle) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        if (!m_updated) {
            GC_ERROR status = UpdateDeviceList(nullptr, 1000);
            if (status != GC_ERR_SUCCESS)
                return status;
        }
        const size_t index = m_devices.Find(id);
        if (index == m_devices.size())
            return GC_ERR_INVALID_ID;
        if (m_devices.at(index).module)
            return GC_ERR_RESOURCE_IN_USE;
        GC_ERROR status = CreateDevice(index, openFlags, handle);
        // The access status register holds a stored copy, so it is refreshed when the device just
        // opened is the selected one. For other devices SelectDevice fills it in once they are
        // selected.
        if (m_selectedIndex == index) {
            // Read again from the entry, as the factory stores the module there. If it failed and
            // left none, the register gets 0, and the factory's error is still returned below.
            const auto& module = m_devices.at(index).module;
            m_registerMap.WriteUInt32(REG_DEVICE_ACCESS_STATUS,
                                      module ? static_cast<uint32_t>(module->GetAccessStatus()) : 0);
        }
        return status;
    }

    // Closes the module but keeps the entry, so the device stays in the list and can be opened
    // again. Here an unknown id and a device that is not open have different error codes.
    GC_ERROR CloseDevice(const char* id) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        const size_t index = m_devices.Find(id);
        if (index == m_devices.size())
            return GC_ERR_INVALID_ID;
        auto& entry = m_devices.at(index);
        if (!entry.module)
            return GC_ERR_INVALID_PARAMETER;
        // A second owner keeps the module alive until the method returns, even after the entry has
        // let go of it.
        boost::shared_ptr<IDevice> module = entry.module;
        module->Close();
        entry.module.reset();
        return GC_ERR_SUCCESS;
    }

    std::string GetID() override
    {
        RecursiveLock lock(m_lock);
        return GetInfoString(m_info, INTERFACE_INFO_ID, false);
    }

    // Takes no lock itself; WritePort holds the module lock around the register map's Write.
    // Returns false for addresses without special treatment.
    bool OnRegisterWrite(uint64_t address, uint8_t* data, size_t size) override
    {
        switch (address) {
        case REG_UPDATE_DEVICE_LIST:
            // The result of the update is dropped, as a register write has no way to report it
            // here.
            UpdateDeviceList(nullptr, 500);
            return true;
        case REG_DEVICE_SELECTOR:
            // The index is kept even if it is out of range: with two devices, writing 7 reads back
            // 7 and shows the placeholder texts, until the next list update reduces it to 1.
            m_selectedIndex = GetRegisterDataUInt32(data, size);
            SelectDevice(m_selectedIndex);
            return true;
        default:
            return false;
        }
    }

    bool OnRegisterRead(uint64_t address, uint8_t* data, size_t size) override
    {
        switch (address) {
        case REG_DEVICE_SELECTOR_MAX:
            // Highest index, not the count: four devices give 3. The empty list is handled apart
            // because 0 - 1 would wrap round, so a maximum of 0 means either no device or one.
            SetRegisterDataUInt32(m_devices.empty() ? 0 : static_cast<uint32_t>(m_devices.size() - 1), data, size);
            return true;
        case REG_DEVICE_SELECTOR:
            SetRegisterDataUInt32(m_selectedIndex, data, size);
            return true;
        default:
            return false;
        }
    }

    // Copies the data of one entry into the registers that describe the selected device. It does
    // not set m_selectedIndex; the callers do that first. These are copies, so a later change of
    // the entry shows only after another call.
    void SelectDevice(uint32_t index)
    {
        if (index < m_devices.size()) {
            auto& entry = m_devices.at(index);
            m_registerMap.WriteString(REG_DEVICE_VENDOR, GetInfoString(entry.info, DEVICE_INFO_VENDOR, false));
            m_registerMap.WriteString(REG_DEVICE_MODEL, GetInfoString(entry.info, DEVICE_INFO_MODEL, false));
            m_registerMap.WriteString(REG_DEVICE_ID, GetInfoString(entry.info, DEVICE_INFO_ID, false));
            m_registerMap.WriteString(REG_DEVICE_SERIAL_NUMBER,
                                      GetInfoString(entry.info, DEVICE_PRIVATE_INFO_SERIAL_NUMBER, true));
            // A device that is not open shows 0 here, whatever status its info in the list holds.
            m_registerMap.WriteUInt32(REG_DEVICE_ACCESS_STATUS,
                                      entry.module ? static_cast<uint32_t>(entry.module->GetAccessStatus()) : 0);
        } else {
            // An index beyond the list is no error; the registers go back to placeholder text so
            // that nothing of the previous device remains.
            for (uint64_t reg : {REG_DEVICE_VENDOR, REG_DEVICE_MODEL, REG_DEVICE_ID, REG_DEVICE_SERIAL_NUMBER})
                m_registerMap.WriteString(reg, "No Device selected");
            m_registerMap.WriteUInt32(REG_DEVICE_ACCESS_STATUS, 0);
        }
    }

    // The first entry with this device id, or the list's size when none.
    size_t FindDeviceEntry(const char* id) const { return m_devices.Find(id); }

protected:
    // The device factory: creates the device module of the entry with the open
    // flags, initialises and registers it, stores it in the entry, writes its handle.
    virtual GC_ERROR CreateDevice(size_t index, int32_t openFlags, GenTLHandle_t* handle) = 0;

    // The state a device-list update leaves behind (called under the module lock).
    void SetDeviceListUpdated()
    {
        // Set for an empty list as well: it records that a search has run, not that it found
        // something. GetNumDevices then reports 0 as a valid count.
        m_updated = true;
        if (m_devices.empty()) {
            m_selectedIndex = 0;
            m_registerMap.WriteUInt32(REG_DEVICE_SELECTOR, 0);
            m_registerMap.WriteUInt32(REG_DEVICE_SELECTOR_MAX, 0);
            m_registerMap.WriteString(REG_DEVICE_ID, "No device selected");
            m_registerMap.WriteString(REG_DEVICE_VENDOR, "No device selected");
            m_registerMap.WriteString(REG_DEVICE_MODEL, "No device selected");
            m_registerMap.WriteString(REG_DEVICE_SERIAL_NUMBER, "No Device selected");
            return;
        }
        // Keeps the selection if it still exists, otherwise moves it to the last device: with
        // index 4 selected and a new list of two, it becomes 1. The empty list has returned above,
        // so size - 1 cannot wrap.
        if (m_selectedIndex >= m_devices.size())
            m_selectedIndex = static_cast<uint32_t>(m_devices.size() - 1);
        m_registerMap.WriteUInt32(REG_DEVICE_SELECTOR, m_selectedIndex);
        // Needed even when the index is unchanged, because after an update the same index may
        // belong to another device.
        SelectDevice(m_selectedIndex);
    }

    boost::shared_ptr<IEnumerationInfo> m_info;
    // As written to the selector register, so it can exceed the list until the next update; check
    // it against m_devices.size() before use.
    uint32_t m_selectedIndex = 0;
    // True once a list update has completed, false again after Close.
    bool m_updated = false;
    // One entry per device found; its module is empty unless the device is open.
    CModuleIndex<IDevice> m_devices;
};
