// libFuzzer target: drives sequences of exported GenTL calls with arbitrary
// handles, commands, addresses and sizes. Its corpus (fuzz/gentl_call_fuzzer)
// is replayed in the suite; the fuzz build and how to run it are in
// docs/DEVELOPING.md, e.g.
//   build-fuzz/bin/gentl_call_fuzzer -max_total_time=600 <copy of the corpus>

#include <GenTL/GenTL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Reads the fuzz input byte by byte; zeros when it runs out.
class Input
{
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool more() const { return m_pos < m_size; }
    // Once the data is used up this yields 0 without moving m_pos, so a call cut short at the end
    // of the input still gets its remaining arguments.
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint32_t u32()
    {
        // The first byte read ends up highest: 00 00 01 02 gives 0x102, while an input ending
        // after 12 34 gives 0x12340000.
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | byte();
        return value;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Handles the calls have returned, mixed with null, stale and made-up values.
struct HandlePool
{
    // Must equal the number of initial entries in handles. pick() tells invented values from
    // returned ones by index alone, so a changed list with an unchanged count would make the abort
    // check misjudge calls.
    static constexpr size_t MadeUp = 5; // the first five: null and made-up values
    std::vector<void*> handles{nullptr, reinterpret_cast<void*>(0x10), reinterpret_cast<void*>(0x56),
                               reinterpret_cast<void*>(0x33), reinterpret_cast<void*>(~uintptr_t(0))};
    bool pickedMadeUp = false; // since the last call
    // Entries are never removed, so a handle that has since been closed stays available as a stale
    // one. Null is skipped, and beyond 64 entries new handles are dropped.
    void add(void* handle)
    {
        if (handle && handles.size() < 64)
            handles.push_back(handle);
    }
    void* pick(Input& in)
    {
        // The pool starts with five entries, so the modulo never divides by zero. With seven
        // entries, byte 12 gives index 5, the first returned handle.
        const size_t index = in.byte() % handles.size();
        // Accumulates rather than assigns because one call may pick twice, as DSGetBufferInfo
        // does; a single made-up handle is enough to forbid success.
        pickedMadeUp = pickedMadeUp || index < MadeUp;
        return handles[index];
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    HandlePool pool;
    alignas(8) uint8_t buffer[4096];
    // Cleared once per input, not per call: later write calls send whatever earlier reads left
    // here, yet a replayed input does not depend on the previous one.
    std::memset(buffer, 0, sizeof buffer);
    GCInitLib();
    while (in.more()) {
        const uint8_t op = in.byte();
        // The largest value is 255 * 16 = 4080, below the 4096 bytes of the buffer.
        size_t length = in.byte() * 16u; // never more than the buffer
        GC_ERROR result = GC_ERR_ERROR;
        pool.pickedMadeUp = false;
        INFO_DATATYPE type = 0;
        void* handle = nullptr;
        uint32_t count = 0;
        // Values 0 to 22 have their own case and 23 falls to the default, so op 47 calls
        // GCGetLastError. Changing the modulus or renumbering cases gives existing corpus inputs a
        // different meaning.
        switch (op % 24) {
        case 0:
            result = GCInitLib();
            break;
        case 1:
            result = GCCloseLib();
            break;
        case 2:
            result = TLOpen(reinterpret_cast<TL_HANDLE*>(&handle));
            // Added whatever the result was; add() ignores the null left by a call that stored
            // nothing.
            pool.add(handle);
            break;
        case 3:
            result = TLClose(pool.pick(in));
            break;
        case 4: {
            bool8_t changed = 0;
            // The low bit of an input byte decides whether the optional output pointer is null,
            // here and in the similar calls below.
            result = TLUpdateInterfaceList(pool.pick(in), in.byte() & 1 ? &changed : nullptr, 0);
            break;
        }
        case 5:
            result = TLGetInfo(pool.pick(in), in.byte(), &type, in.byte() & 1 ? buffer : nullptr, &length);
            break;
        case 6:
            result = TLOpenInterface(pool.pick(in), "Vardek Klix GenTL Interface Module",
                                     reinterpret_cast<IF_HANDLE*>(&handle));
            pool.add(handle);
            break;
        case 7:
            result = TLGetInterfaceID(pool.pick(in), in.byte() % 3,
                                      in.byte() & 1 ? reinterpret_cast<char*>(buffer) : nullptr, &length);
            break;
        case 8:
            result = GCReadPort(pool.pick(in), in.u32(), buffer, &length);
            break;
        case 9:
            result = GCWritePort(pool.pick(in), in.u32(), buffer, &length);
            break;
        case 10:
            result = GCGetPortURL(pool.pick(in), in.byte() & 1 ? reinterpret_cast<char*>(buffer) : nullptr, &length);
            break;
        case 11:
            result = GCGetPortInfo(pool.pick(in), in.byte(), &type, buffer, &length);
            break;
        case 12:
            result = GCGetPortURLInfo(pool.pick(in), in.byte() % 3, in.byte(), &type, buffer, &length);
            break;
        case 13: {
            // All four entries are filled even when fewer are passed, so the input consumed does
            // not depend on the count. Each size is at most 63, and entries with a pointer share
            // the one buffer.
            PORT_REGISTER_STACK_ENTRY entries[4];
            for (auto& entry : entries)
                entry = {in.u32(), in.byte() & 1 ? buffer : nullptr, static_cast<size_t>(in.byte() % 64)};
            // Gives 0 to 4, so the count never exceeds the array and the empty list is tried too.
            size_t n = in.byte() % 5;
            if (in.byte() & 1)
                result = GCReadPortStacked(pool.pick(in), entries, &n);
            else
                result = GCWritePortStacked(pool.pick(in), entries, &n);
            break;
        }
        case 14:
            result = IFUpdateDeviceList(pool.pick(in), nullptr, 0);
            break;
        case 15:
            result = IFGetNumDevices(pool.pick(in), &count);
            break;
        case 16:
            result = IFGetDeviceInfo(pool.pick(in), "SimCam0", in.byte(), &type, buffer, &length);
            break;
        case 17:
            result = IFOpenDevice(pool.pick(in), "x", in.byte(), reinterpret_cast<DEV_HANDLE*>(&handle));
            break;
        case 18:
            result = IFClose(pool.pick(in));
            break;
        case 19:
            result = GCRegisterEvent(pool.pick(in), in.byte() % 3, reinterpret_cast<EVENT_HANDLE*>(&handle));
            break;
        case 20:
            result = EventGetData(pool.pick(in), buffer, &length, 0);
            break;
        case 21:
            result = DSGetBufferInfo(pool.pick(in), pool.pick(in), in.byte(), &type, buffer, &length);
            break;
        case 22:
            result = DevGetInfo(pool.pick(in), in.byte(), &type, buffer, &length);
            break;
        default: {
            GC_ERROR code = 0;
            // Takes no handle, so pickedMadeUp stays false and success is acceptable.
            result = GCGetLastError(&code, reinterpret_cast<char*>(buffer), &length);
            break;
        }
        }
        // No call succeeds on a handle nobody was given: null, or a value
        // no call returned.
        if (pool.pickedMadeUp && result == GC_ERR_SUCCESS)
            std::abort();
    }
    // Many inputs run in one process, so the library is closed before the next one. The result is
    // ignored because case 1 may already have closed it.
    GCCloseLib();
    return 0;
}
