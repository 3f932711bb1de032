#pragma once

// Every converter that the benchmark and the footprint programs compare,
// adapted once. Each has the name that the figures show it by, and
// convert(value, use), which hands the text of value to use while the text is
// alive and returns what use returns. A converter from another library joins
// where its DECIMAL_BENCH_ definition says it is installed; newlib's itoa
// where DECIMAL_BENCH_ITOA says the C library has one.

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#ifdef DECIMAL_BENCH_FMT
#include <fmt/format.h>
#endif
#ifdef DECIMAL_BENCH_ABSL
#include <absl/strings/str_cat.h>
#endif
#ifdef DECIMAL_BENCH_ITOA
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): itoa is newlib's, not the standard's
#endif

#include <decimal/int_to_decimal.h>

#include "to_chars_out_of_line.h"

namespace converters {

using Text = std::array<char, DECIMAL_TEXT_SIZE>;
constexpr std::size_t longest_text = Text().size() - 1;

struct IntToDecimal {
    static constexpr const char* name = "int_to_decimal";
    template <typename Use> static auto convert(std::int32_t value, Use use)
    {
        return use(int_to_decimal(value));
    }
};

struct ToChars {
    static constexpr const char* name = "to_chars";
    template <typename Use> static auto convert(std::int32_t value, Use use)
    {
        Text text;
        *std::to_chars(text.data(), text.data() + longest_text, value).ptr = '\0';
        return use(text.data());
    }
};

// std::to_chars compiled apart from its caller: the fair peer of a library
// routine that is not inlined.
struct ToCharsOutOfLine {
    static constexpr const char* name = "to_chars_out_of_line";
    template <typename Use> static auto convert(std::int32_t value, Use use)
    {
        Text text;
        to_chars_out_of_line(text.data(), value);
        return use(text.data());
    }
};

#ifdef DECIMAL_BENCH_FMT
struct FormatInt {
    static constexpr const char* name = "fmt_format_int";
    template <typename Use> static auto convert(std::int32_t value, Use use)
    {
        const fmt::format_int text(value);
        return use(text.c_str());
    }
};
#endif

#ifdef DECIMAL_BENCH_ABSL
struct AlphaNum {
    static constexpr const char* name = "absl_alphanum";
    template <typename Use> static auto convert(std::int32_t value, Use use)
    {
        // An integer's AlphaNum holds its digits in a buffer of its own, with
        // a terminator after them.
        const absl::AlphaNum text(value);
        return use(text.data());
    }
};
#endif

#ifdef DECIMAL_BENCH_ITOA
struct Itoa {
    static constexpr const char* name = "itoa";
    template <typename Use> static auto convert(std::int32_t value, Use use)
    {
        constexpr int decimal_base = 10;
        Text text;
        return use(itoa(static_cast<int>(value), text.data(), decimal_base));
    }
};
#endif

struct Snprintf {
    static constexpr const char* name = "snprintf";
    template <typename Use> static auto convert(std::int32_t value, Use use)
    {
        Text text;
        static_cast<void>(std::snprintf(text.data(), sizeof text, "%" PRId32, value));
        return use(text.data());
    }
};

struct ToString {
    static constexpr const char* name = "to_string";
    template <typename Use> static auto convert(std::int32_t value, Use use)
    {
        const std::string text = std::to_string(value);
        return use(text.c_str());
    }
};

}  // namespace converters
