#pragma once

// The routine's cases as plain data, with the checks that walk them, for the
// GoogleTest suites and for the runner on machines too small for GoogleTest.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include <decimal/int_to_decimal.h>

namespace conversion_cases {

constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

struct Conversion {
    std::int32_t value;
    const char* text;
};

inline constexpr Conversion zero_and_one_digit[] = {
    {0, "0"}, {1, "1"}, {-1, "-1"}, {7, "7"}, {-7, "-7"}, {9, "9"}, {-9, "-9"},
};

// Where the digit count changes, and zeros that end or sit inside a number.
inline constexpr Conversion digit_count_changes[] = {
    {10, "10"},
    {-10, "-10"},
    {99, "99"},
    {100, "100"},
    {-100, "-100"},
    {101, "101"},
    {999999999, "999999999"},
    {1000000000, "1000000000"},
    {-1000000000, "-1000000000"},
    {1020304050, "1020304050"},
};

// The most negative value fills the area exactly: sign, ten digits, terminator.
inline constexpr Conversion limits[] = {
    {largest, "2147483647"},
    {smallest, "-2147483648"},
    {smallest + 1, "-2147483647"},
    {-345678910, "-345678910"},
};

// Two calls in a row, the pointer from the first kept: the second call's text,
// and what the kept pointer shows after it. Run in order in one process, each
// row also follows the one before it.
struct Sequence {
    std::int32_t earlier;
    std::int32_t value;
    const char* text;
    const char* kept_shows;
};

inline constexpr Sequence sequences[] = {
    {0, -7, "-7", "7"},                                     // zero must leave the sign byte alone
    {-7, 0, "0", "-0"},          {smallest, 5, "5", "-5"},  // a short text hides the longest one
    {largest, -42, "-42", "42"}, {-345678910, 345678910, "345678910", "-345678910"},
    {-7, 5, "5", "-5"},          {5, -7, "-7", "7"},
    {largest, 0, "0", "0"},
};

// Where a negative text starts: one byte before any other.
inline std::ptrdiff_t offset_of(std::int32_t value)
{
    return value < 0 ? -1 : 0;
}

// The first value of a checked range whose text or start differs from
// std::to_chars, with both texts and their offsets from the start of a text
// that is not negative.
struct Mismatch {
    // Room for the longest text, the most negative value's, and its terminator.
    static constexpr std::size_t text_size = sizeof "-2147483648";

    std::int32_t value;
    char expected[text_size];
    char produced[text_size];
    std::ptrdiff_t produced_offset;
};

// Checks first, first + step, ... up to last against std::to_chars, whole text
// and start, and stops at the first mismatch. The bounds are wider than 32
// bits so that a range ending at the largest value still ends.
inline bool matches_standard_library(std::int64_t first, std::int64_t last, std::int64_t step,
                                     Mismatch& mismatch)
{
    const char* const non_negative_start = int_to_decimal(0);
    for (std::int64_t wide = first; wide <= last; wide += step) {
        const auto value = static_cast<std::int32_t>(wide);
        const char* const produced = int_to_decimal(value);

        char expected[sizeof mismatch.expected];
        *std::to_chars(expected, expected + sizeof expected - 1, value).ptr = '\0';
        if (produced - non_negative_start != offset_of(value) ||
            std::strcmp(produced, expected) != 0) {
            mismatch.value = value;
            std::memcpy(mismatch.expected, expected, sizeof expected);
            std::strncpy(mismatch.produced, produced, sizeof mismatch.produced - 1);
            mismatch.produced[sizeof mismatch.produced - 1] = '\0';
            mismatch.produced_offset = produced - non_negative_start;
            return false;
        }
    }
    return true;
}

// A slice cheap enough for slow builds and emulated machines: every value near
// the places where the digit count or the sign changes, and a stride through
// all. It comes in parts, so that separate processes can share it: the first
// takes the values near the changes, and each takes an equal run of the
// stride. CMake reads the count from this line.
constexpr int sampled_part_count = 4;

inline bool sampled_part_matches(int part, Mismatch& mismatch)
{
    constexpr std::int64_t reach = 1000;
    constexpr std::int64_t stride = 101;
    constexpr std::int64_t strides_per_part =
        (std::int64_t{largest} - smallest) / stride / sampled_part_count + 1;

    if (part == 0) {
        if (!matches_standard_library(smallest, smallest + reach, 1, mismatch) ||
            !matches_standard_library(largest - reach, largest, 1, mismatch) ||
            !matches_standard_library(-reach, reach, 1, mismatch)) {
            return false;
        }
        for (std::int64_t power = 10; power <= largest; power *= 10) {
            if (!matches_standard_library(power - reach, power + reach, 1, mismatch) ||
                !matches_standard_library(-power - reach, -power + reach, 1, mismatch)) {
                return false;
            }
        }
    }
    const std::int64_t first = smallest + part * strides_per_part * stride;
    const std::int64_t last =
        std::min(first + strides_per_part * stride - 1, std::int64_t{largest});
    return matches_standard_library(first, last, stride, mismatch);
}

// The whole range in shards, so that separate processes can share it: the
// routine's one area rules out threads. CMake reads the count from this line;
// on an emulated microcontroller a shard takes a minute or two.
constexpr int shard_count = 128;
constexpr std::int64_t shard_size = (std::int64_t{largest} - smallest + 1) / shard_count;

inline bool shard_matches(int shard, Mismatch& mismatch)
{
    const std::int64_t first = smallest + shard * shard_size;
    return matches_standard_library(first, first + shard_size - 1, 1, mismatch);
}

}  // namespace conversion_cases
