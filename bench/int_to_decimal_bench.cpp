#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <decimal/int_to_decimal.h>

namespace {

// A power of two, so that the index wraps with a mask; a few thousand values
// fit the first-level cache with room to spare.
constexpr std::size_t input_count = 4096;
constexpr int most_digits = 10;
constexpr int longest_text = most_digits + 1;
constexpr std::int64_t decimal_base = 10;
constexpr double negative_share = 0.5;

using Inputs = std::vector<std::int32_t>;

// Values of exactly `digits` digits, half of them negative, from a fixed seed.
Inputs values_with_digits(int digits)
{
    std::int64_t lowest = 1;
    for (int place = 1; place < digits; ++place) {
        lowest *= decimal_base;
    }
    const std::int64_t highest = digits == most_digits ? std::numeric_limits<std::int32_t>::max()
                                                       : lowest * decimal_base - 1;
    std::mt19937 generator(static_cast<std::mt19937::result_type>(digits));
    std::uniform_int_distribution<std::int64_t> magnitude(digits == 1 ? 0 : lowest, highest);
    std::bernoulli_distribution negative(negative_share);

    Inputs values(input_count);
    std::generate(values.begin(), values.end(), [&] {
        const std::int64_t drawn = magnitude(generator);
        return static_cast<std::int32_t>(negative(generator) ? -drawn : drawn);
    });
    return values;
}

// Values drawn uniformly from the whole signed 32-bit range, from a fixed seed.
Inputs uniform_values()
{
    std::mt19937 generator(0);
    std::uniform_int_distribution<std::int32_t> drawn(std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max());
    Inputs values(input_count);
    std::generate(values.begin(), values.end(), [&] { return drawn(generator); });
    return values;
}

struct IntToDecimal {
    static void convert(std::int32_t value) { benchmark::DoNotOptimize(int_to_decimal(value)); }
};

struct ToChars {
    static void convert(std::int32_t value)
    {
        std::array<char, longest_text + 1> text;
        *std::to_chars(text.data(), text.data() + longest_text, value).ptr = '\0';
        benchmark::DoNotOptimize(text);
    }
};

struct Snprintf {
    static void convert(std::int32_t value)
    {
        std::array<char, longest_text + 1> text;
        benchmark::DoNotOptimize(std::snprintf(text.data(), sizeof text, "%d", value));
        benchmark::DoNotOptimize(text);
    }
};

struct ToString {
    static void convert(std::int32_t value)
    {
        std::string text = std::to_string(value);
        benchmark::DoNotOptimize(text);
    }
};

// One conversion per iteration, so the reported time is the time per
// conversion; the inputs were made before timing starts.
template <typename Converter> void convert_each(benchmark::State& state, const Inputs& values)
{
    std::size_t next = 0;
    for (auto _ : state) {
        Converter::convert(values[next]);
        next = (next + 1) & (input_count - 1);
    }
}

template <typename Converter>
void register_converter(const std::string& name, const std::vector<Inputs>& digit_classes,
                        const Inputs& mix)
{
    for (std::size_t index = 0; index < digit_classes.size(); ++index) {
        benchmark::RegisterBenchmark((name + "/digits:" + std::to_string(index + 1)).c_str(),
                                     convert_each<Converter>, digit_classes[index]);
    }
    benchmark::RegisterBenchmark((name + "/mix").c_str(), convert_each<Converter>, mix);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Inputs> digit_classes;
    for (int digits = 1; digits <= most_digits; ++digits) {
        digit_classes.push_back(values_with_digits(digits));
    }
    const Inputs mix = uniform_values();

    register_converter<IntToDecimal>("int_to_decimal", digit_classes, mix);
    register_converter<ToChars>("to_chars", digit_classes, mix);
    register_converter<Snprintf>("snprintf", digit_classes, mix);
    register_converter<ToString>("to_string", digit_classes, mix);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
