#pragma once

// The small timer of the benchmark programs that do not use Google Benchmark.

#include <algorithm>
#include <chrono>
#include <functional>

namespace Bench {

// Best of n runs of f, in milliseconds.
inline double timeIt(int n, const std::function<void()>& f)
{
    double best = 1e30;
    for (int i = 0; i < n; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
    }
    return best;
}

} // namespace Bench
