#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "converters.h"

namespace {

// Powers of two, so that the index wraps with a mask. Replayed millions of
// times, 1024 inputs (8 KiB, well inside a first-level data cache) are what
// a loop over a few values sees: the branch predictor learns their signs and
// lengths. 2^20 (8 MiB, streamed in order, so the prefetcher keeps ahead of
// the loads) are what a log or a report of varying values sees: more than a
// predictor can learn, however often they are replayed.
constexpr std::size_t repeating_count = 1024;
constexpr std::size_t varying_count = std::size_t{1} << 20;
constexpr bool wraps_with_mask(std::size_t count)
{
    return count != 0 && (count & (count - 1)) == 0;
}
static_assert(wraps_with_mask(repeating_count) && wraps_with_mask(varying_count),
              "the loops wrap their index with a mask");
constexpr int most_digits = 10;
constexpr std::uint32_t decimal_base = 10;
constexpr double negative_share = 0.5;

using converters::longest_text;
using converters::Text;

// An input, and where the first and the last digit of its text sit. The
// latency chain reads those two bytes because every converter writes them;
// int_to_decimal never writes its sign.
struct Input {
    std::int32_t value;
    std::uint8_t first_digit;
    std::uint8_t last_digit;
};
using Inputs = std::vector<Input>;

Input describe(std::int32_t value)
{
    Text text{};
    const char* const end = std::to_chars(text.data(), text.data() + longest_text, value).ptr;
    return {value, static_cast<std::uint8_t>(value < 0 ? 1 : 0),
            static_cast<std::uint8_t>(end - text.data() - 1)};
}

// Values of exactly `digits` digits, half of them negative, from a fixed seed.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a count and a digit count
Inputs inputs_with_digits(int digits, std::size_t count)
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

    Inputs inputs(count);
    std::generate(inputs.begin(), inputs.end(), [&] {
        const std::int64_t drawn = magnitude(generator);
        return describe(static_cast<std::int32_t>(negative(generator) ? -drawn : drawn));
    });
    return inputs;
}

// Values drawn uniformly from the whole signed 32-bit range, from a fixed seed
// (bench/README.md gives their share of ten-digit values).
Inputs uniform_inputs(std::size_t count)
{
    std::mt19937 generator(0);
    std::uniform_int_distribution<std::int32_t> drawn(std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max());
    Inputs inputs(count);
    std::generate(inputs.begin(), inputs.end(), [&] { return describe(drawn(generator)); });
    return inputs;
}

// Values as programs tend to print them, counts and sizes more often small
// than large: every digit count equally likely, the classes of one digit
// count each shuffled together from a fixed seed.
Inputs log_uniform_inputs(const std::vector<Inputs>& by_digit_count)
{
    Inputs inputs;
    for (const Inputs& some : by_digit_count) {
        inputs.insert(inputs.end(), some.begin(), some.end());
    }
    std::mt19937 generator(most_digits + 1);
    std::shuffle(inputs.begin(), inputs.end(), generator);
    inputs.resize(by_digit_count.front().size());
    return inputs;
}

// Hides a value from the optimiser and keeps it in a register. Under g++,
// benchmark::DoNotOptimize on a variable stores and reloads it, which would
// lengthen a dependent chain.
template <typename Value> void opaque(Value& value)
{
    asm volatile("" : "+r"(value));
}

// Passes the pointer to an empty statement that may read any memory, so that
// every store to the text is kept, and the pointer stays in a register. The
// loops below hold the inputs' address in a local of their own: read from the
// vector, it would be reloaded after every call, from an address that can
// share its page offset with a converter's buffer (4K aliasing).
void observe(const char* text)
{
    asm volatile("" : : "r"(text) : "memory");
}

// Independent conversions, one per iteration, which the processor may
// overlap: the cost of a conversion among many.
template <typename Converter> void throughput(benchmark::State& state, const Inputs* inputs)
{
    const Input* const input = inputs->data();
    const std::size_t last = inputs->size() - 1;
    std::size_t next = 0;
    for (auto _ : state) {
        Converter::convert(input[next].value, [](const char* text) {
            observe(text);
            return 0U;
        });
        next = (next + 1) & last;
    }
}

// Each input waits for the previous text: its first and last digit, and-ed
// with a zero the compiler cannot see, are folded into the next input without
// changing it. The cost of one call to a caller that waits for it.
template <typename Converter> void latency(benchmark::State& state, const Inputs* inputs)
{
    const Input* const input = inputs->data();
    const std::size_t last = inputs->size() - 1;
    unsigned zero = 0;
    opaque(zero);
    std::size_t next = 0;
    std::int32_t value = input[next].value;
    for (auto _ : state) {
        const Input& current = input[next];
        const unsigned ends = Converter::convert(value, [&current](const char* text) {
            observe(text);
            return static_cast<unsigned>(static_cast<unsigned char>(text[current.first_digit]) ^
                                         static_cast<unsigned char>(text[current.last_digit]));
        });
        next = (next + 1) & last;
        value = input[next].value ^ static_cast<std::int32_t>(zero & ends);
    }
}

// The latency floor of a method that divides by 10 once a digit: the
// multiply and shift of that division, each waiting for the one before, and
// nothing else.
// cppcheck-suppress constParameterCallback
void divide_by_ten_chain(benchmark::State& state)
{
    std::uint32_t magnitude = std::numeric_limits<std::uint32_t>::max();
    for (auto _ : state) {
        opaque(magnitude);
        magnitude /= decimal_base;
    }
    benchmark::DoNotOptimize(magnitude);
}

// The throughput floor: the core's limit on the arithmetic of one digit, as
// the routine does it after its first division (the multiplication by
// 2^32 / 10, the quotient from the product's high half, the digit from its
// low half, the character), when eight such steps are independent, as the
// steps of separate calls are. Written in assembly on x86-64, so that nothing
// but that arithmetic is timed: no store, and no compiler barrier between the
// lanes. One item is one step.
// cppcheck-suppress constParameterCallback
void independent_digit_steps(benchmark::State& state)
{
    constexpr int lanes = 8;
#if defined(__x86_64__)
    constexpr std::uint64_t start = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t lane0 = start;
    std::uint64_t lane1 = start;
    std::uint64_t lane2 = start;
    std::uint64_t lane3 = start;
    std::uint64_t lane4 = start;
    std::uint64_t lane5 = start;
    std::uint64_t lane6 = start;
    std::uint64_t lane7 = start;
    std::uint64_t digit = 0;
    for (auto _ : state) {
        // Each lane: m *= 429496730, digit = low half * 10 >> 32 plus '0',
        // m = high half.
#define DECIMAL_DIGIT_STEP(lane)                                                                   \
    "imul $429496730, %[" #lane "], %[" #lane "]\n\t"                                              \
    "mov %k[" #lane "], %k[digit]\n\t"                                                             \
    "shr $32, %[" #lane "]\n\t"                                                                    \
    "lea (%[digit],%[digit],4), %[digit]\n\t"                                                      \
    "shr $31, %[digit]\n\t"                                                                        \
    "add $48, %k[digit]\n\t"
        asm volatile(DECIMAL_DIGIT_STEP(lane0) DECIMAL_DIGIT_STEP(lane1) DECIMAL_DIGIT_STEP(lane2)
                         DECIMAL_DIGIT_STEP(lane3) DECIMAL_DIGIT_STEP(lane4)
                             DECIMAL_DIGIT_STEP(lane5) DECIMAL_DIGIT_STEP(lane6)
                                 DECIMAL_DIGIT_STEP(lane7)
                     : [lane0] "+r"(lane0), [lane1] "+r"(lane1), [lane2] "+r"(lane2),
                       [lane3] "+r"(lane3), [lane4] "+r"(lane4), [lane5] "+r"(lane5),
                       [lane6] "+r"(lane6), [lane7] "+r"(lane7), [digit] "=&r"(digit));
#undef DECIMAL_DIGIT_STEP
    }
#else
    std::array<std::uint32_t, lanes> magnitudes{};
    magnitudes.fill(std::numeric_limits<std::uint32_t>::max());
    for (auto _ : state) {
#pragma GCC unroll 8
        for (std::uint32_t& magnitude : magnitudes) {
            opaque(magnitude);
            const std::uint32_t quotient = magnitude / decimal_base;
            auto digit = static_cast<char>('0' + (magnitude - quotient * decimal_base));
            opaque(digit);
            magnitude = quotient;
        }
    }
#endif
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(lanes));
}

// A chain of dependent additions, one a cycle, measures the core clock, which
// on a virtual machine can differ from the rate the kernel reports.
void core_clock(benchmark::State& state)
{
    constexpr int additions = 256;
    std::uint64_t count = 0;
    for (auto _ : state) {
        // Unrolled, so that no loop branch stands between the additions.
#pragma GCC unroll 256
        for (int addition = 0; addition < additions; ++addition) {
            opaque(count);
            ++count;
        }
    }
    benchmark::DoNotOptimize(count);
    state.SetItemsProcessed(state.iterations() * additions);
}

struct InputClass {
    std::string name;
    Inputs inputs;
};

// The classes of one case, `count` inputs each, named "case/class".
void add_classes(std::vector<InputClass>& classes, const std::string& input_case, std::size_t count)
{
    std::vector<Inputs> by_digit_count;
    for (int digits = 1; digits <= most_digits; ++digits) {
        by_digit_count.push_back(inputs_with_digits(digits, count));
        classes.push_back(
            {input_case + "/digits:" + std::to_string(digits), by_digit_count.back()});
    }
    classes.push_back({input_case + "/mix", uniform_inputs(count)});
    classes.push_back({input_case + "/log-uniform", log_uniform_inputs(by_digit_count)});
}

template <typename Converter> void register_converter(const std::vector<InputClass>& classes)
{
    const std::string name = Converter::name;
    for (const InputClass& input_class : classes) {
        benchmark::RegisterBenchmark(("throughput/" + name + "/" + input_class.name).c_str(),
                                     throughput<Converter>, &input_class.inputs);
        benchmark::RegisterBenchmark(("latency/" + name + "/" + input_class.name).c_str(),
                                     latency<Converter>, &input_class.inputs);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<InputClass> classes;
    add_classes(classes, "repeating", repeating_count);
    add_classes(classes, "varying", varying_count);

    register_converter<converters::IntToDecimal>(classes);
    register_converter<converters::ToChars>(classes);
    register_converter<converters::ToCharsOutOfLine>(classes);
#ifdef DECIMAL_BENCH_FMT
    register_converter<converters::FormatInt>(classes);
#endif
#ifdef DECIMAL_BENCH_ABSL
    register_converter<converters::AlphaNum>(classes);
#endif
    register_converter<converters::Snprintf>(classes);
    register_converter<converters::ToString>(classes);
    benchmark::RegisterBenchmark("floor/divide_by_10", divide_by_ten_chain);
    benchmark::RegisterBenchmark("floor/independent_digit_steps", independent_digit_steps);
    benchmark::RegisterBenchmark("clock/add", core_clock);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
