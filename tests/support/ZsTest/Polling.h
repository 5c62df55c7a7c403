// Waiting in tests without an event loop: polls a condition.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Polls the condition every few milliseconds until it holds or the time is
// up; answers whether it held. The time-out only bounds a failing test.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
