#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelto {
namespace Internal {

// Runs a loop over the rows of an image in bands, one band per thread: the
// calling thread takes the first band and a few threads of its own the
// others. The threads start with the first image that is split and stay
// until the owner goes, so a run creates no thread and allocates nothing.
// One run at a time (the owner converts on one thread at a time).
class CRowBands
{
public:
    // At most `maxBands` bands (the calling thread included).
    explicit CRowBands(unsigned maxBands);
    ~CRowBands();
    CRowBands(const CRowBands&) = delete;
    CRowBands& operator=(const CRowBands&) = delete;

    // The name of the threads (as the system lists them).
    static constexpr const char* ThreadName = "zs-rowbands";

    unsigned maxBands() const { return m_maxBands; }
    // Bands worth making for an image: one for small images, where waking
    // threads costs more than it saves.
    unsigned bandsFor(uint32_t rows, uint64_t bytes) const;

    // Calls body(begin, end, band) for the bands of rows [0, rows) and
    // returns when all are done. The body must not throw.
    template <class Body>
    void run(uint32_t rows, unsigned bands, Body& body)
    {
        if (bands <= 1 || rows < 2 * bands) {
            body(0u, rows, 0u);
            return;
        }
        runBands(rows, bands, &CRowBands::call<Body>, &body);
    }

    // The band of rows [begin, end) of `rows` rows split into `bands`.
    static void bandRows(uint32_t rows, unsigned bands, unsigned band, uint32_t& begin, uint32_t& end);

private:
    using Function = void (*)(void* body, uint32_t begin, uint32_t end, unsigned band);
    template <class Body>
    static void call(void* body, uint32_t begin, uint32_t end, unsigned band)
    {
        (*static_cast<Body*>(body))(begin, end, band);
    }
    void runBands(uint32_t rows, unsigned bands, Function function, void* body);
    void work(unsigned band);

    const unsigned m_maxBands;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads; // thread i runs band i + 1
    uint64_t m_generation = 0;
    unsigned m_pending = 0;
    bool m_stop = false;
    // The run in progress (under m_mutex).
    Function m_function = nullptr;
    void* m_body = nullptr;
    uint32_t m_rows = 0;
    unsigned m_bands = 0;
};

} // namespace Internal
} // namespace Zelto
