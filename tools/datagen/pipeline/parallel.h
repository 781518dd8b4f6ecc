#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace datagen {

// Calls work(i) for every i below count on `jobs` threads (the caller's among them), each thread
// taking the next index as it finishes one, so that a few long jobs do not hold up the rest.
template <class Work>
void ForEachInParallel(size_t count, int jobs, Work work) {
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;) work(i);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::max(1, jobs); ++t) threads.emplace_back(run);
    run();
    for (std::thread& t : threads) t.join();
}

}  // namespace datagen
