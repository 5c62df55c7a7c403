// A minimal GenTL consumer for the tests: loads a producer with dlopen and
// resolves its exported functions, as any GenTL consumer does.
#pragma once

#include <GenTL/GenTL.h>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

// Keeps one typed pointer for each function on the ZS_GENTL_FUNCTIONS list, so a test calls the
// producer through members such as g.GCInitLib(). The list is expanded twice, once to declare the
// members and once in the constructor to look them up, so a name added there gets both.
// Construction throws when the library or an export is missing. Consumer() hands out one shared
// instance per path.
struct TestConsumer
{
// clang-format off
#define ZS_GENTL_FUNCTIONS(X)                                                                                    \
  X(GCInitLib) X(GCCloseLib) X(GCGetInfo) X(GCGetLastError) X(GCReadPort) X(GCWritePort) X(GCGetPortURL)        \
  X(GCGetPortInfo) X(GCGetNumPortURLs) X(GCGetPortURLInfo) X(GCReadPortStacked) X(GCWritePortStacked)           \
  X(GCRegisterEvent) X(GCUnregisterEvent) X(EventGetData) X(EventGetDataInfo) X(EventGetInfo) X(EventFlush)     \
  X(EventKill) X(TLOpen) X(TLClose) X(TLGetInfo) X(TLGetNumInterfaces) X(TLGetInterfaceID) X(TLGetInterfaceInfo) \
  X(TLOpenInterface) X(TLUpdateInterfaceList) X(IFClose) X(IFGetInfo) X(IFGetNumDevices) X(IFGetDeviceID)       \
  X(IFUpdateDeviceList) X(IFGetDeviceInfo) X(IFOpenDevice) X(IFGetParentTL) X(DevGetPort) X(DevGetNumDataStreams) \
  X(DevGetDataStreamID) X(DevOpenDataStream) X(DevGetInfo) X(DevClose) X(DevGetParentIF) X(DSAnnounceBuffer)     \
  X(DSAllocAndAnnounceBuffer) X(DSFlushQueue) X(DSStartAcquisition) X(DSStopAcquisition) X(DSGetInfo)           \
  X(DSGetBufferID) X(DSClose) X(DSRevokeBuffer) X(DSQueueBuffer) X(DSGetBufferInfo) X(DSGetBufferChunkData)     \
  X(DSGetParentDev) X(DSGetNumBufferParts) X(DSGetBufferPartInfo)
    // clang-format on

#define ZS_DECLARE(name) P##name name = nullptr;
    ZS_GENTL_FUNCTIONS(ZS_DECLARE)
#undef ZS_DECLARE

    void* library = nullptr;

    // The library is never closed: a producer stays loaded for the process.
    explicit TestConsumer(const std::string& path)
    {
        // RTLD_NOW makes unresolved symbols fail here, not at some later call. RTLD_LOCAL keeps
        // the exports out of the global lookup, so two producers with the same function names can
        // be loaded side by side.
        library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            throw std::runtime_error(std::string("cannot load ") + path + ": " + dlerror());
#define ZS_RESOLVE(name)                                                                                               \
    name = reinterpret_cast<P##name>(dlsym(library, #name));                                                           \
    if (name == nullptr)                                                                                               \
        throw std::runtime_error(std::string("missing export ") + #name);
        ZS_GENTL_FUNCTIONS(ZS_RESOLVE)
#undef ZS_RESOLVE
    }

    // The calling thread's last error as code and text.
    std::pair<GC_ERROR, std::string> LastError() const
    {
        // A positive code marks a failed query, as GenTL's own codes are zero or negative.
        GC_ERROR code = 1;
        char text[512] = {};
        size_t size = sizeof text;
        if (GCGetLastError(&code, text, &size) != GC_ERR_SUCCESS)
            return {1, "GCGetLastError failed"};
        return {code, text};
    }

    std::string StringInfo(TL_HANDLE tl, TL_INFO_CMD command) const
    {
        // Only for commands that answer with text: the returned type is not checked.
        char text[1024] = {};
        size_t size = sizeof text;
        INFO_DATATYPE type = 0;
        if (TLGetInfo(tl, command, &type, text, &size) != GC_ERR_SUCCESS)
            return "<error>";
        return text;
    }
};

// The consumer of one deliverable, loaded once per process.
inline TestConsumer& Consumer(const std::string& path)
{
    static std::string loadedPath;
    static TestConsumer* consumers[2] = {nullptr, nullptr};
    static std::string paths[2];
    // Paths are compared as written, so two spellings of one file take both slots, and a third
    // path throws.
    for (int i = 0; i < 2; ++i) {
        if (consumers[i] && paths[i] == path)
            return *consumers[i];
    }
    for (int i = 0; i < 2; ++i) {
        if (!consumers[i]) {
            // If the constructor throws, the slot's pointer stays null and the next call can use
            // the slot again.
            paths[i] = path;
            consumers[i] = new TestConsumer(path);
            return *consumers[i];
        }
    }
    throw std::runtime_error("too many producers");
}
