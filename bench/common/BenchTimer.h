#pragma once

// The small timer of the benchmark programs that do not use Google Benchmark.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace Bench {

// The times of n runs of f, in milliseconds, in the order they ran.
inline std::vector<double> runTimes(int n, const std::function<void()>& f)
{
    std::vector<double> times;
    times.reserve(n > 0 ? size_t(n) : 0);
    for (int i = 0; i < n; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return times;
}

// Best of n runs of f, in milliseconds.
inline double timeIt(int n, const std::function<void()>& f)
{
    const std::vector<double> times = runTimes(n, f);
    return times.empty() ? 1e30 : *std::min_element(times.begin(), times.end());
}

// Median of n runs of f (at least one), in milliseconds.
inline double medianOf(int n, const std::function<void()>& f)
{
    std::vector<double> times = runTimes(std::max(1, n), f);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace Bench
