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
// over processes.
class EveryValue : public ::testing::TestWithParam<int> {};

TEST_P(EveryValue, MatchesStandardLibrary)
{
    conversion_cases::Mismatch mismatch{};
    EXPECT_TRUE(conversion_cases::shard_matches(GetParam(), mismatch)) << mismatch;
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryValue, ::testing::Range(0, conversion_cases::shard_count));

// The slice that slow builds take in place of the shards, in its parts.
class SampledValues : public ::testing::TestWithParam<int> {};

TEST_P(SampledValues, MatchStandardLibrary)
{
    conversion_cases::Mismatch mismatch{};
    EXPECT_TRUE(conversion_cases::sampled_part_matches(GetParam(), mismatch)) << mismatch;
}

INSTANTIATE_TEST_SUITE_P(Parts, SampledValues,
                         ::testing::Range(0, conversion_cases::sampled_part_count));

}  // namespace
