// The abstract module interfaces of the producer framework. Each GenTL level
// (system, interface, device, data stream, buffer) is a module; every module
// is a port and an event source.
#pragma once

#include "GenTLCommon.h"

#include <string>

// Declares the contracts through which the producer reaches modules, ports and events without
// knowing their concrete classes. A parent opens a child by its text id and hands back a handle,
// from system through interface and device to stream; buffers are instead announced to a stream
// and addressed through it. HandleRegistry turns a handle back into an IModule, IPort,
// IEventSource or IEvent, so one module handle serves port access, event registration and module
// calls. Methods returning a GC_ERROR deliver their results through pointer arguments.
class IPort
{
public:
    virtual ~IPort() = default;
    virtual GC_ERROR GetNumPortURLs(uint32_t* count) = 0;
    virtual GC_ERROR GetPortInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) = 0;
    virtual GC_ERROR GetPortURL(char* buffer, size_t* size) = 0;
    virtual GC_ERROR GetPortURLInfo(uint32_t index, int32_t command, INFO_DATATYPE* type, void* buffer,
                                    size_t* size) = 0;
    virtual GC_ERROR WritePort(uint64_t address, const void* buffer, size_t* size) = 0;
    // The size is the number of bytes wanted on entry and, by GenTL convention, the number
    // transferred on return.
    virtual GC_ERROR ReadPort(uint64_t address, void* buffer, size_t* size) = 0;
};

class IEventSource
{
public:
    virtual ~IEventSource() = default;
    virtual GC_ERROR RegisterEvent(EVENT_TYPE type, GenTLHandle_t* handle) = 0;
    // Removal names the type and not the handle, so a source can tell apart just one registration
    // per type.
    virtual GC_ERROR UnregisterEvent(EVENT_TYPE type) = 0;
};

// Both bases are needed by HandleRegistry, whose module map also answers LookupPort() and
// LookupEventSource().
class IModule
    : public IPort
    , public IEventSource
{
public:
    virtual GenTLHandle_t GetParent() = 0;
    virtual GenTLHandle_t GetGenTLModuleHandle() = 0;
    // Set after construction because HandleRegistry::InsertModule() needs the finished object
    // before it can issue a handle.
    virtual void SetGenTLModuleHandle(GenTLHandle_t handle) = 0;
    virtual GC_ERROR Initialize() = 0;
    // CModuleIndex::CloseAll() calls this before it drops its reference and swallows exceptions,
    // so one failing child does not keep its siblings open. The registry may still hold a
    // reference, so the object can outlive this call.
    virtual void Close() = 0;
};

class ISystem : public IModule
{
public:
    virtual GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) = 0;
    virtual GC_ERROR UpdateInterfaceList(bool8_t* changed, uint64_t timeout) = 0;
    virtual GC_ERROR GetNumInterfaces(uint32_t* count) = 0;
    // Ids are sized with their terminating NUL, as in CopyIdText(): for "if0" it reports 4 when
    // the buffer is null and refuses a buffer of 3 bytes.
    virtual GC_ERROR GetInterfaceID(uint32_t index, char* id, size_t* size) = 0;
    virtual GC_ERROR GetInterfaceInfo(const char* id, int32_t command, INFO_DATATYPE* type, void* buffer,
                                      size_t* size) = 0;
    virtual GC_ERROR OpenInterface(const char* id, GenTLHandle_t* handle) = 0;
    // Takes the id rather than the handle; CModuleIndex::Find() locates a child by the same key.
    virtual GC_ERROR CloseInterface(const char* id) = 0;
};

class IInterface : public IModule
{
public:
    virtual GC_ERROR UpdateDeviceList(bool8_t* changed, uint64_t timeout) = 0;
    virtual GC_ERROR GetNumDevices(uint32_t* count) = 0;
    virtual GC_ERROR GetDeviceID(uint32_t index, char* id, size_t* size) = 0;
    virtual GC_ERROR GetDeviceInfo(const char* id, int32_t command, INFO_DATATYPE* type, void* buffer,
                                   size_t* size) = 0;
    virtual GC_ERROR OpenDevice(const char* id, int32_t openFlags, GenTLHandle_t* handle) = 0;
    virtual GC_ERROR CloseDevice(const char* id) = 0;
    // Returned by value, so the text stays valid after the module is gone.
    virtual std::string GetID() = 0;
};

class IDevice : public IModule
{
public:
    virtual GC_ERROR GetNumDataStreams(uint32_t* count) = 0;
    virtual GC_ERROR GetDataStreamID(uint32_t index, char* id, size_t* size) = 0;
    // In GenTL this is the port of the remote device, distinct from the device module's own port,
    // which answers on the module handle.
    virtual GC_ERROR GetPort(GenTLHandle_t* handle) = 0;
    virtual GC_ERROR OpenDataStream(const char* id, GenTLHandle_t* handle) = 0;
    virtual GC_ERROR CloseDataStream(const char* id) = 0;
    virtual int32_t GetAccessStatus() = 0;
    virtual std::string GetID() = 0;
};

class IStream : public IModule
{
public:
    virtual GC_ERROR AllocAndAnnounceBuffer(size_t size, void* userPointer, GenTLHandle_t* handle) = 0;
    // The memory stays the consumer's and must remain valid until RevokeBuffer() has given the
    // buffer back.
    virtual GC_ERROR AnnounceBuffer(void* memory, size_t size, void* userPointer, GenTLHandle_t* handle) = 0;
    // Buffer handles are resolved by the stream because the registry never stores them: index 5
    // gives 0x56, whose kind 6 makes LookupModule() return an empty pointer.
    virtual GC_ERROR RevokeBuffer(GenTLHandle_t handle, void** memory, void** userPointer) = 0;
    virtual GC_ERROR GetBufferID(uint32_t index, GenTLHandle_t* handle) = 0;
    virtual GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) = 0;
    virtual GC_ERROR QueueBuffer(GenTLHandle_t handle) = 0;
    virtual GC_ERROR FlushQueue(int32_t operation) = 0;
    virtual GC_ERROR StartAcquisition(int32_t flags, uint64_t numToAcquire) = 0;
    virtual GC_ERROR StopAcquisition(int32_t flags) = 0;
    virtual GC_ERROR GetBufferInfo(GenTLHandle_t handle, int32_t command, INFO_DATATYPE* type, void* buffer,
                                   size_t* size) = 0;
    virtual GC_ERROR GetBufferChunkData(GenTLHandle_t handle, SINGLE_CHUNK_DATA* chunks, size_t* count) = 0;
    virtual GC_ERROR DeliverBuffer(void* item, size_t* size) = 0;
    virtual GC_ERROR GetNumBufferParts(GenTLHandle_t handle, uint32_t* count) = 0;
    virtual GC_ERROR GetBufferPartInfo(GenTLHandle_t handle, uint32_t part, int32_t command, INFO_DATATYPE* type,
                                       void* buffer, size_t* size) = 0;
    virtual std::string GetID() = 0;
};

class IStreamBuffer : public IModule
{
public:
    using IModule::Initialize;
    // The using-declaration keeps the parameterless Initialize() visible, which this overload
    // would otherwise hide.
    virtual GC_ERROR Initialize(size_t size, void* memory, void* userPointer) = 0;
    virtual GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) = 0;
    virtual GC_ERROR GetChunkData(SINGLE_CHUNK_DATA* chunks, size_t* count) = 0;
    virtual GC_ERROR GetNumParts(uint32_t* count) = 0;
    virtual GC_ERROR GetPartInfo(uint32_t part, int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) = 0;
    virtual void* GetMemory() = 0;
    virtual void* GetUserPointer() = 0;
    virtual bool IsProducerAllocated() = 0;
    virtual void ResetInfo() = 0;
};

// An event: one consumer thread waits for data while others may abort the wait.
class IEvent
{
public:
    virtual ~IEvent() = default;
    // Waits until data arrives, the timeout expires or Kill() ends the wait. The size holds the
    // buffer's capacity on entry.
    virtual GC_ERROR GetData(void* buffer, size_t* size, uint64_t timeout) = 0;
    virtual GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) = 0;
    // Reads a field out of data that GetData() delivered earlier, so the input size is passed by
    // value and just the output size is updated.
    virtual GC_ERROR GetDataInfo(const void* input, size_t inputSize, int32_t command, INFO_DATATYPE* type,
                                 void* output, size_t* outputSize) = 0;
    virtual GC_ERROR Flush() = 0;
    // Ends a wait in GetData(), which then reports GC_ERR_ABORT under GenTL rules.
    virtual GC_ERROR Kill() = 0;
};
