// The port side of every module (URL list, port info) and the generic module
// (register map access, parent and own handle, default open and close).
#pragma once

#include "HandleRegistry.h"
#include "InfoUtilities.h"
#include "RegisterMap.h"
#include "UrlInfoVector.h"

#include <boost/make_shared.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <cassert>
#include <vector>

// The description-file service, supplied once by each producer (and by test
// programs): for a port id it knows, fills the bytes of the module's
// description file and a URL info for them at the given address.
bool LoadModuleXml(const char* portId, std::vector<uint8_t>& bytes, boost::shared_ptr<IEnumerationInfo>& urlInfo,
                   uint64_t address);

class CDefaultPortInfo : public IEnumerationInfo
{
public:
    CDefaultPortInfo(int32_t endianness, std::string id, std::string module, std::string portName, std::string vendor,
                     std::string model, std::string version, std::string tlType, std::string displayName)
        : m_endianness(endianness)
        , m_id(std::move(id))
        , m_module(std::move(module))
        , m_portName(std::move(portName))
        , m_vendor(std::move(vendor))
        , m_model(std::move(model))
        , m_version(std::move(version))
        , m_tlType(std::move(tlType))
        , m_displayName(std::move(displayName))
    {}

    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        switch (command) {
        case PORT_INFO_ID:
            return CopyStringInfo(type, buffer, size, m_id, "PORT_INFO_ID");
        case PORT_INFO_VENDOR:
            return CopyStringInfo(type, buffer, size, m_vendor, "PORT_INFO_VENDOR");
        case PORT_INFO_MODEL:
            return CopyStringInfo(type, buffer, size, m_model, "PORT_INFO_MODEL");
        case PORT_INFO_TLTYPE:
            return CopyStringInfo(type, buffer, size, m_tlType, "PORT_INFO_TLTYPE");
        case PORT_INFO_MODULE:
            return CopyStringInfo(type, buffer, size, m_module, "PORT_INFO_MODULE");
        case PORT_INFO_LITTLE_ENDIAN:
            return CopyBool8Info(type, buffer, size, m_endianness == 0, "PORT_INFO_LITTLE_ENDIAN");
        case PORT_INFO_BIG_ENDIAN:
            return CopyBool8Info(type, buffer, size, m_endianness == 1, "PORT_INFO_BIG_ENDIAN");
        case PORT_INFO_ACCESS_READ:
            return CopyBool8Info(type, buffer, size, true, "PORT_INFO_ACCESS_READ");
        case PORT_INFO_ACCESS_WRITE:
            return CopyBool8Info(type, buffer, size, true, "PORT_INFO_ACCESS_WRITE");
        case PORT_INFO_ACCESS_NA:
            return CopyBool8Info(type, buffer, size, false, "PORT_INFO_ACCESS_NA");
        case PORT_INFO_ACCESS_NI:
            return CopyBool8Info(type, buffer, size, false, "PORT_INFO_ACCESS_NI");
        case PORT_INFO_VERSION:
            return CopyStringInfo(type, buffer, size, m_version, "PORT_INFO_VERSION");
        case PORT_INFO_PORTNAME:
            return CopyStringInfo(type, buffer, size, m_portName, "PORT_INFO_PORTNAME");
        default:
            return NotImplementedInfo(type, size);
        }
    }
    GC_ERROR GetPrivateInfo(int32_t, INFO_DATATYPE*, void*, size_t*) override { return GC_ERR_NOT_IMPLEMENTED; }
    const char* GetID() override { return m_id.c_str(); }
    boost::shared_ptr<IEnumerationInfo> Clone() override { return boost::make_shared<CDefaultPortInfo>(*this); }

private:
    int32_t m_endianness;
    std::string m_id, m_module, m_portName, m_vendor, m_model, m_version, m_tlType, m_displayName;
};

// Opening and closing of a port; for the module kinds the same operations of
// IModule, for the stand-alone remote device port its own.
class IPortLifecycle
{
public:
    virtual ~IPortLifecycle() = default;
    virtual GC_ERROR Initialize() = 0;
    virtual void Close() = 0;
};

// The port operations shared by every module kind (T = ISystem, IInterface,
// IDevice, IStream) and by the stand-alone remote device port (T = IPort).
template <typename T>
class CDefaultPort
    : public T
    , public IPortLifecycle
{
public:
    GC_ERROR GetNumPortURLs(uint32_t* count) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        *count = static_cast<uint32_t>(m_urlList.size());
        return GC_ERR_SUCCESS;
    }

    GC_ERROR GetPortInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized || !m_portInfo)
            return GC_ERR_NOT_INITIALIZED;
        return m_portInfo->GetInfo(command, type, buffer, size);
    }

    GC_ERROR GetPortURL(char* buffer, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        return m_urlList.GetPortURL(buffer, size);
    }

    GC_ERROR GetPortURLInfo(uint32_t index, int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        return m_urlList.GetPortURLInfo(index, command, type, buffer, size);
    }

    // Builds the port info; the concrete module's Initialize then declares its
    // registers, adds its description URL and sets the initialised flag.
    GC_ERROR Initialize() override
    {
        RecursiveLock lock(m_lock);
        CreatePortInfo();
        return GC_ERR_SUCCESS;
    }

    void Close() override
    {
        RecursiveLock lock(m_lock);
        m_urlList.clear();
        m_initialized = false;
    }

    // The remote port's name for Close.
    void Finalize() { CDefaultPort::Close(); }

    // Builds the port info and replaces the previous one. Every module of a
    // producer replaces this default.
    virtual void CreatePortInfo()
    {
        m_portInfo = boost::make_shared<CDefaultPortInfo>(0, "DefaultPort", "PortModule", "Port", "OEM",
                                                          "GenTL Producer", "1.0.0.0", "Custom", "Custom");
    }

    virtual ~CDefaultPort() = default;

    boost::recursive_mutex& Lock() const { return m_lock; }
    bool IsInitialized() const { return m_initialized; }
    boost::shared_ptr<IEnumerationInfo> PortInfo() const { return m_portInfo; }

protected:
    mutable boost::recursive_mutex m_lock;
    CPortUrlList m_urlList;
    bool m_initialized = false;
    boost::shared_ptr<IEnumerationInfo> m_portInfo;
};

// The generic module: register-map access through the port, parent and own
// handle. T is ISystem, IInterface, IDevice or IStream.
template <typename T>
class CDefaultModule : public CDefaultPort<T>
{
    using Base = CDefaultPort<T>;

public:
    explicit CDefaultModule(GenTLHandle_t parent) : m_parent(parent) {}

    GC_ERROR WritePort(uint64_t address, const void* buffer, size_t* size) override
    {
        RecursiveLock lock(this->m_lock);
        if (!this->m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        m_registerMap.Write(address, buffer, *size);
        return GC_ERR_SUCCESS;
    }

    GC_ERROR ReadPort(uint64_t address, void* buffer, size_t* size) override
    {
        RecursiveLock lock(this->m_lock);
        if (!this->m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        m_registerMap.Read(address, buffer, *size);
        return GC_ERR_SUCCESS;
    }

    GenTLHandle_t GetParent() override { return m_parent; }
    GenTLHandle_t GetGenTLModuleHandle() override { return m_handle; }
    void SetGenTLModuleHandle(GenTLHandle_t handle) override
    {
        assert(m_handle == 0 && "a module gets its handle once");
        m_handle = handle;
    }

    GC_ERROR Initialize() override { return Base::Initialize(); }

    void Close() override
    {
        RecursiveLock lock(this->m_lock);
        m_registerMap.Clear();
        Base::Close();
    }

    // Module levels without events refuse every event type.
    GC_ERROR RegisterEvent(EVENT_TYPE, GenTLHandle_t*) override
    {
        RecursiveLock lock(this->m_lock);
        return this->m_initialized ? GC_ERR_NOT_IMPLEMENTED : GC_ERR_NOT_INITIALIZED;
    }
    GC_ERROR UnregisterEvent(EVENT_TYPE) override
    {
        RecursiveLock lock(this->m_lock);
        return this->m_initialized ? GC_ERR_NOT_IMPLEMENTED : GC_ERR_NOT_INITIALIZED;
    }

    CRegisterMap& RegisterMap() { return m_registerMap; }

protected:
    // Declares the module's description file as a read-only block at the address
    // and adds its URL; nothing happens when the port id names no file.
    void MapModuleXml(uint64_t address)
    {
        std::vector<uint8_t> bytes;
        boost::shared_ptr<IEnumerationInfo> urlInfo;
        const std::string id = this->m_portInfo ? this->m_portInfo->GetID() : "";
        if (!LoadModuleXml(id.c_str(), bytes, urlInfo, address))
            return;
        m_registerMap.DeclareRegister(address, REGISTER_ACCESS_READ, bytes.data(), bytes.size(), nullptr);
        this->m_urlList.addUrl(urlInfo);
    }

    CRegisterMap m_registerMap;
    GenTLHandle_t m_parent;
    GenTLHandle_t m_handle = 0;
};
