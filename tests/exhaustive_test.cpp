#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

#include "conversion_cases.h"

namespace conversion_cases {

std::ostream& operator<<(std::ostream& out, const Mismatch& mismatch)
{
    return out << "value " << mismatch.value << ": expected \"" << mismatch.expected
               << "\" at offset " << offset_of(mismatch.value) << ", produced \""
               << mismatch.produced << "\" at offset " << mismatch.produced_offset;
}

}  // namespace conversion_cases

namespace {

// Each shard runs as a test of its own, so CTest can spread the whole range
// over processes: the routine's one shared area rules out threads.
constexpr int shard_count = 32;
constexpr std::int64_t shard_size =
    (std::int64_t{conversion_cases::largest} - conversion_cases::smallest + 1) / shard_count;

class EveryValue : public ::testing::TestWithParam<int> {};

TEST_P(EveryValue, MatchesStandardLibrary)
{
    const std::int64_t first = conversion_cases::smallest + GetParam() * shard_size;
    conversion_cases::Mismatch mismatch{};
    EXPECT_TRUE(
        conversion_cases::matches_standard_library(first, first + shard_size - 1, 1, mismatch))
        << mismatch;
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryValue, ::testing::Range(0, shard_count));

TEST(SampledValues, MatchStandardLibrary)
{
    conversion_cases::Mismatch mismatch{};
    EXPECT_TRUE(conversion_cases::sampled_values_match(mismatch)) << mismatch;
}

}  // namespace
