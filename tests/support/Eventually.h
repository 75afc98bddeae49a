#pragma once

#include <chrono>
#include <thread>

namespace Vasker::Engine
{
/// Asks again and again for something that another thread or process brings about. False after a time that no loaded
/// machine needs.
template <class Condition>
[[nodiscard]] bool Eventually(Condition isMet)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{60};
    while (!isMet())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}
}
