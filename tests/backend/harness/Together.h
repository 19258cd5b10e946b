#pragma once

#include <future>
#include <latch>
#include <vector>

namespace harness {

/// Runs `work(0)` to `work(count - 1)` on threads that start at the same moment, and waits for them all.
/// An exception in any of them comes out here.
void Together(int count, const auto& work) {
    std::latch ready(count);
    std::vector<std::future<void>> threads;
    for (int index = 0; index < count; ++index) {
        threads.push_back(std::async(std::launch::async, [&, index] {
            ready.arrive_and_wait();
            work(index);
        }));
    }
    for (auto& thread : threads) thread.get();
}

}  // namespace harness
