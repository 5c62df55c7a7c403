/*
 * Splits the rows of an image between the calling thread and worker threads. runBands publishes
 * one job under m_mutex, does band 0 itself and waits until m_pending reaches 0. Workers start
 * when first needed and live until the destructor. There is a single job slot, so runs must not
 * overlap.
 */
#include "RowBands.h"

#include <algorithm>

#include <pthread.h>

namespace Zelto {
namespace Internal {

CRowBands::CRowBands(unsigned maxBands) : m_maxBands(std::max(1u, maxBands)) {}

CRowBands::~CRowBands()
{
    {
        // Set under the lock so that a worker about to sleep cannot miss it.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

unsigned CRowBands::bandsFor(uint32_t rows, uint64_t bytes) const
{
    // Below about a megabyte a frame converts in well under a millisecond.
    constexpr uint64_t BytesPerBand = 1u << 20;
    const uint64_t wanted = std::max<uint64_t>(1, bytes / BytesPerBand);
    return unsigned(std::min<uint64_t>({wanted, m_maxBands, std::max<uint32_t>(1, rows / 16)}));
}

void CRowBands::bandRows(uint32_t rows, unsigned bands, unsigned band, uint32_t& begin, uint32_t& end)
{
    // Each band ends where the next begins: 10 rows in 3 bands give 0-3, 3-6 and 6-10.
    begin = uint32_t(uint64_t(rows) * band / bands);
    end = uint32_t(uint64_t(rows) * (band + 1) / bands);
}

void CRowBands::runBands(uint32_t rows, unsigned bands, Function function, void* body)
{
    bands = std::min(bands, m_maxBands);
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_threads.size() + 1 < bands) {
            const unsigned band = unsigned(m_threads.size()) + 1;
            m_threads.emplace_back([this, band] { work(band); });
        }
        m_function = function;
        m_body = body;
        m_rows = rows;
        m_bands = bands;
        m_pending = bands - 1;
        // Workers compare this with the last value they saw, so a spurious wake-up does not repeat
        // a job.
        ++m_generation;
    }
    m_wake.notify_all();
    uint32_t begin, end;
    bandRows(rows, bands, 0, begin, end);
    function(body, begin, end, 0);
    std::unique_lock<std::mutex> lock(m_mutex);
    // body must stay valid until the last worker has finished.
    m_done.wait(lock, [this] { return m_pending == 0; });
    m_function = nullptr;
    m_body = nullptr;
}

void CRowBands::work(unsigned band)
{
    pthread_setname_np(pthread_self(), ThreadName);
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
        if (m_stop)
            return;
        seen = m_generation;
        if (band >= m_bands)
            continue; // this run has fewer bands
        const Function function = m_function;
        void* body = m_body;
        uint32_t begin, end;
        bandRows(m_rows, m_bands, band, begin, end);
        // Released while converting, so the bands run in parallel.
        lock.unlock();
        function(body, begin, end, band);
        lock.lock();
        if (--m_pending == 0)
            m_done.notify_one();
    }
}

} // namespace Internal
} // namespace Zelto
