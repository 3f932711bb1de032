#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include <decimal/int_to_decimal.h>

namespace {

constexpr std::int64_t smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();

// Checks first, first + step, ... up to last against std::to_chars, whole text
// and start position, and stops at the first mismatch. The bounds are wider
// than 32 bits so that a range ending at the largest value still ends.
::testing::AssertionResult matches_standard_library(std::int64_t first, std::int64_t last,
                                                    std::int64_t step)
{
    const char* const non_negative_start = int_to_decimal(0);
    for (std::int64_t wide = first; wide <= last; wide += step) {
        const auto value = static_cast<std::int32_t>(wide);
        const char* const produced = int_to_decimal(value);

        char expected[12];
        *std::to_chars(expected, expected + sizeof expected - 1, value).ptr = '\0';
        const char* const expected_start = value < 0 ? non_negative_start - 1 : non_negative_start;

        if (produced != expected_start || std::strcmp(produced, expected) != 0) {
            return ::testing::AssertionFailure()
                   << "value " << value << ": expected \"" << expected << "\" at offset "
                   << (expected_start - non_negative_start) << ", produced \"" << produced
                   << "\" at offset " << (produced - non_negative_start);
        }
    }
    return ::testing::AssertionSuccess();
}

// Each shard runs as a test of its own, so CTest can spread the whole range
// over processes: the routine's one shared area rules out threads.
constexpr int shard_count = 32;
constexpr std::int64_t shard_size = (largest - smallest + 1) / shard_count;

class EveryValue : public ::testing::TestWithParam<int> {};

TEST_P(EveryValue, MatchesStandardLibrary)
{
    const std::int64_t first = smallest + GetParam() * shard_size;
    EXPECT_TRUE(matches_standard_library(first, first + shard_size - 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryValue, ::testing::Range(0, shard_count));

// A slice cheap enough for slow instrumented builds: every value near the
// places where the digit count or the sign changes, and a stride through all.
TEST(SampledValues, MatchStandardLibrary)
{
    constexpr std::int64_t reach = 1000;
    constexpr std::int64_t stride = 101;

    EXPECT_TRUE(matches_standard_library(smallest, smallest + reach, 1));
    EXPECT_TRUE(matches_standard_library(largest - reach, largest, 1));
    EXPECT_TRUE(matches_standard_library(-reach, reach, 1));
    for (std::int64_t power = 10; power <= largest; power *= 10) {
        EXPECT_TRUE(matches_standard_library(power - reach, power + reach, 1));
        EXPECT_TRUE(matches_standard_library(-power - reach, -power + reach, 1));
    }
    EXPECT_TRUE(matches_standard_library(smallest, largest, stride));
}

}  // namespace
