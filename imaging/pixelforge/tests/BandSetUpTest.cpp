// The band set-up's copies on the pool against the rules they keep: images
// copied in pieces of the pool are their source byte for byte, at one, three
// and all threads.
#include "TestSupport.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace ipl;

namespace {

std::vector<std::string> setUpThreadCounts() {
    return {"1", "3", std::to_string(std::max(1u, std::thread::hardware_concurrency()))};
}

} // namespace

TEST(BandSetUp, ImageCopiesOnThePoolAreTheirSourceByteForByte) {
    // Below, at and above the size from which copies run on the pool, and a
    // band of a 24-megapixel photo with its context rows (an odd length).
    const std::vector<uint16_t> photo =
        pf_test::photo(6000, 420, {17, 41, 23, 12000, 45000, 9, 1800, 4095});
    const std::vector<uint8_t> bytes = pf_test::bytesOf(photo);
    const size_t lengths[] = {(size_t{1} << 20) - 1, size_t{1} << 20,
                              (size_t{1} << 20) + 65536 * 3 + 11, bytes.size() - 5};
    for (const std::string& threads : setUpThreadCounts()) {
        const mqt_test::ThreadCount scope(threads.c_str());
        for (size_t length : lengths) {
            SCOPED_TRACE(testing::Message() << length << " bytes, " << threads << " threads");
            const IplImage made(bytes.data(), length, {1, 1}, kIplGray8, 0, nullptr, 0);
            ASSERT_EQ(made.dataSize(), length);
            EXPECT_EQ(0, std::memcmp(made.data(), bytes.data(), length));
            const IplImage copied(made);
            EXPECT_EQ(0, std::memcmp(copied.data(), bytes.data(), length));
            IplImage assigned;
            assigned = made;
            EXPECT_EQ(0, std::memcmp(assigned.data(), bytes.data(), length));
        }
    }
}
