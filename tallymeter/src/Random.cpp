// The library's own pseudo-random numbers.
#include "Random.h"

#include <array>
#include <mutex>
#include <random>

namespace tallymeter::detail {

// Draws evenly from 0 to 2147483647 out of one engine shared by the whole process, seeded by the
// first call.
std::int32_t nextRandom() {
    static std::mutex mutex;
    static std::mt19937_64 engine = [] {
        std::random_device device;
        std::array<std::uint32_t, 8> words{};
        for (auto& word : words)
            word = device();
        std::seed_seq seed(words.begin(), words.end());
        return std::mt19937_64(seed);
    }();
    std::uniform_int_distribution<std::int32_t> range(0, 2147483647);
    // Each draw changes the engine's state, so threads take turns.
    std::lock_guard lock(mutex);
    return range(engine);
}

} // namespace tallymeter::detail
