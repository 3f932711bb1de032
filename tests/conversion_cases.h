#pragma once

// The routine's cases as plain data, with the checks that walk them, for the
// GoogleTest suites and for the runner on machines too small for GoogleTest.
// C++11 with the C library alone, for a microcontroller's compiler that has
// no C++ library (avr-g++).

// NOLINTBEGIN(modernize-deprecated-headers)
#include <stddef.h>
#include <stdint.h>
#include <string.h>
// NOLINTEND(modernize-deprecated-headers)

#if __has_include(<charconv>)
#include <charconv>
#else
#include <stdio.h>  // NOLINT(modernize-deprecated-headers)
#endif

#include <decimal/int_to_decimal.h>

namespace conversion_cases {

// stdint.h gives C++ its limits only with __STDC_LIMIT_MACROS on some C
// libraries (avr-libc).
constexpr int32_t largest = 0x7fffffff;
constexpr int32_t smallest = -largest - 1;

struct Conversion {
    int32_t value;
    const char* text;
};

constexpr Conversion zero_and_one_digit[] = {
    {0, "0"}, {1, "1"}, {-1, "-1"}, {7, "7"}, {-7, "-7"}, {9, "9"}, {-9, "-9"},
};

// Where the digit count changes, and zeros that end or sit inside a number.
constexpr Conversion digit_count_changes[] = {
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
constexpr Conversion limits[] = {
    {largest, "2147483647"},
    {smallest, "-2147483648"},
    {smallest + 1, "-2147483647"},
    {-345678910, "-345678910"},
};

// Two calls in a row, the pointer from the first kept: the second call's text,
// and what the kept pointer shows after it. Run in order in one process, each
// row also follows the one before it.
struct Sequence {
    int32_t earlier;
    int32_t value;
    const char* text;
    const char* kept_shows;
};

constexpr Sequence sequences[] = {
    {0, -7, "-7", "7"},                                     // zero must leave the sign byte alone
    {-7, 0, "0", "-0"},          {smallest, 5, "5", "-5"},  // a short text hides the longest one
    {largest, -42, "-42", "42"}, {-345678910, 345678910, "345678910", "-345678910"},
    {-7, 5, "5", "-5"},          {5, -7, "-7", "7"},
    {largest, 0, "0", "0"},
};

// Where a negative text starts: one byte before any other.
inline ptrdiff_t offset_of(int32_t value)
{
    return value < 0 ? -1 : 0;
}

// The first value of a checked range whose text or start differs from
// std::to_chars, with both texts and their offsets from the start of a text
// that is not negative.
struct Mismatch {
    static constexpr size_t text_size = DECIMAL_TEXT_SIZE;

    int32_t value;
    char expected[text_size];
    char produced[text_size];
    ptrdiff_t produced_offset;
};

// The standard library's text of value, the C++ library's where there is one.
inline void reference_text(int32_t value, char (&text)[Mismatch::text_size])
{
#if __has_include(<charconv>)
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
#else
    snprintf(text, sizeof text, "%ld", static_cast<long>(value));
#endif
}

// Checks first, first + step, ... up to last against std::to_chars, whole text
// and start, and stops at the first mismatch. The bounds are wider than 32
// bits so that a range ending at the largest value still ends.
inline bool matches_standard_library(int64_t first, int64_t last, int64_t step, Mismatch& mismatch)
{
    const char* const non_negative_start = int_to_decimal(0);
    for (int64_t wide = first; wide <= last; wide += step) {
        const auto value = static_cast<int32_t>(wide);
        const char* const produced = int_to_decimal(value);

        char expected[sizeof mismatch.expected];
        reference_text(value, expected);
        if (produced - non_negative_start != offset_of(value) || strcmp(produced, expected) != 0) {
            mismatch.value = value;
            memcpy(mismatch.expected, expected, sizeof expected);
            strncpy(mismatch.produced, produced, sizeof mismatch.produced - 1);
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

// A board too slow for the default stride sets a longer one in its
// toolchain file.
#ifndef DECIMAL_SAMPLED_STRIDE
#define DECIMAL_SAMPLED_STRIDE 101
#endif

inline bool sampled_part_matches(int part, Mismatch& mismatch)
{
    constexpr int64_t reach = 1000;
    constexpr int64_t stride = DECIMAL_SAMPLED_STRIDE;
    constexpr int64_t strides_per_part =
        (int64_t{largest} - smallest) / stride / sampled_part_count + 1;

    if (part == 0) {
        if (!matches_standard_library(smallest, smallest + reach, 1, mismatch) ||
            !matches_standard_library(largest - reach, largest, 1, mismatch) ||
            !matches_standard_library(-reach, reach, 1, mismatch)) {
            return false;
        }
        for (int64_t power = 10; power <= largest; power *= 10) {
            if (!matches_standard_library(power - reach, power + reach, 1, mismatch) ||
                !matches_standard_library(-power - reach, -power + reach, 1, mismatch)) {
                return false;
            }
        }
    }
    const int64_t first = smallest + part * strides_per_part * stride;
    const int64_t part_end = first + strides_per_part * stride - 1;
    const int64_t last = part_end < largest ? part_end : largest;
    return matches_standard_library(first, last, stride, mismatch);
}

// The whole range in shards, so that separate processes can share it: the
// routine's one area rules out threads. CMake and the documents' check read
// the count from this line.
constexpr int shard_count = 128;
constexpr int64_t shard_size = (int64_t{largest} - smallest + 1) / shard_count;

inline bool shard_matches(int shard, Mismatch& mismatch)
{
    const int64_t first = smallest + shard * shard_size;
    return matches_standard_library(first, first + shard_size - 1, 1, mismatch);
}

}  // namespace conversion_cases
