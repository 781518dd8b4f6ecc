/*
 * Checks DifferingSpan, which finds the first and last differing byte of two equally long rows,
 * against a plain loop over the bytes. Every start is tried with ends at the same byte, the next,
 * 31 further on and the last.
 */
#include "platform/differing_span.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The span as one byte at a time finds it.
bool ByteByByte(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int* first,
                int* last) {
    *first = -1;
    for (int i = 0; i < static_cast<int>(a.size()); ++i) {
        if (a[i] == b[i]) continue;
        if (*first < 0) *first = i;
        *last = i;
    }
    // When the rows are equal, first stays at -1 and last is not written.
    return *first >= 0;
}

TEST(DifferingSpanTest, FindsTheFirstAndLastDifferenceAtEveryPlaceAndLength) {
    // Lengths and places around the 8- and 32-byte steps, up to a whole screen row.
    for (int count : {1, 7, 8, 9, 31, 32, 33, 63, 64, 65, 100, 640}) {
        std::vector<uint8_t> a(count);
        // Since 37 is odd, any 256 bytes in a row are all different, so comparing bytes from
        // shifted places would show up as a difference.
        for (int i = 0; i < count; ++i) a[i] = static_cast<uint8_t>(i * 37 + 5);
        int first = 0, last = 0;
        EXPECT_FALSE(platform::DifferingSpan(a.data(), a.data(), count, &first, &last)) << count;
        for (int from = 0; from < count; ++from) {
            for (int to :
                 {from, std::min(count - 1, from + 1), std::min(count - 1, from + 31), count - 1}) {
                std::vector<uint8_t> b = a;
                // The two flips use different bits so that they do not cancel when from equals to:
                // that byte changes by 0x81. Each is a single bit, at the top and the bottom of
                // the byte.
                b[from] ^= 0x80;
                b[to] ^= 0x01;
                int wantFirst = 0, wantLast = 0;
                ASSERT_TRUE(ByteByByte(a, b, &wantFirst, &wantLast));
                ASSERT_TRUE(platform::DifferingSpan(a.data(), b.data(), count, &first, &last));
                ASSERT_EQ(first, wantFirst) << count << " " << from << "-" << to;
                ASSERT_EQ(last, wantLast) << count << " " << from << "-" << to;
            }
        }
    }
}

}  // namespace
