// Counts the heap allocations of the whole process (every thread, every
// library) while counting is switched on: the C allocator is interposed in
// the program that places ZS_DEFINE_ALLOCATION_COUNTER() in one of its
// source files, so allocations made inside Qt or the SDK are counted too.
// glibc only; under a sanitizer (which owns the allocator) nothing is
// counted and available() answers false.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace ZsTest {

struct SAllocationCount
{
    uint64_t count = 0; // malloc, calloc and realloc calls
    uint64_t bytes = 0;
    uint64_t large = 0;   // of them at least largeBytes
    uint64_t largest = 0; // the largest single request
};

class CAllocationCounter
{
public:
    static bool available() { return s_installed.load(); }
    // Starts counting from zero; requests of at least largeBytes are also
    // counted apart.
    static void start(size_t largeBytes = 64 * 1024)
    {
        s_large.store(largeBytes);
        s_count.store(0);
        s_bytes.store(0);
        s_largeCount.store(0);
        s_largest.store(0);
        s_on.store(true);
    }
    static SAllocationCount stop()
    {
        s_on.store(false);
        return current();
    }
    static SAllocationCount current()
    {
        SAllocationCount c;
        c.count = s_count.load();
        c.bytes = s_bytes.load();
        c.large = s_largeCount.load();
        c.largest = s_largest.load();
        return c;
    }
    static void record(size_t bytes)
    {
        if (!s_on.load(std::memory_order_relaxed))
            return;
        s_count.fetch_add(1, std::memory_order_relaxed);
        s_bytes.fetch_add(bytes, std::memory_order_relaxed);
        if (bytes >= s_large.load(std::memory_order_relaxed))
            s_largeCount.fetch_add(1, std::memory_order_relaxed);
        uint64_t largest = s_largest.load(std::memory_order_relaxed);
        while (bytes > largest && !s_largest.compare_exchange_weak(largest, bytes, std::memory_order_relaxed)) {
        }
    }

    static inline std::atomic<bool> s_installed{false};
    static inline std::atomic<bool> s_on{false};
    static inline std::atomic<size_t> s_large{64 * 1024};
    static inline std::atomic<uint64_t> s_count{0};
    static inline std::atomic<uint64_t> s_bytes{0};
    static inline std::atomic<uint64_t> s_largeCount{0};
    static inline std::atomic<uint64_t> s_largest{0};
};

} // namespace ZsTest

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZS_SANITIZED_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZS_SANITIZED_ALLOCATOR 1
#endif
#endif

#if defined(ZS_SANITIZED_ALLOCATOR) || !defined(__GLIBC__)
#define ZS_DEFINE_ALLOCATION_COUNTER()
#else
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
}
// The program's malloc, calloc and realloc count and hand over to glibc's.
#define ZS_DEFINE_ALLOCATION_COUNTER()                                                                                 \
    extern "C" void* malloc(size_t bytes)                                                                              \
    {                                                                                                                  \
        ZsTest::CAllocationCounter::record(bytes);                                                                     \
        return __libc_malloc(bytes);                                                                                   \
    }                                                                                                                  \
    extern "C" void* calloc(size_t n, size_t size)                                                                     \
    {                                                                                                                  \
        ZsTest::CAllocationCounter::record(n* size);                                                                   \
        return __libc_calloc(n, size);                                                                                 \
    }                                                                                                                  \
    extern "C" void* realloc(void* p, size_t bytes)                                                                    \
    {                                                                                                                  \
        ZsTest::CAllocationCounter::record(bytes);                                                                     \
        return __libc_realloc(p, bytes);                                                                               \
    }                                                                                                                  \
    [[maybe_unused]] static const bool zsAllocationCounterInstalled = (ZsTest::CAllocationCounter::s_installed = true);
#endif
