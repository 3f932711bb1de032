// int_to_decimal writes the digits into one static area, conversion_area,
// whose first byte holds a minus sign from start-up: a negative text starts
// at that byte, any other one after it. Digits come least significant first,
// by division by 10, and are then reversed in place. Two forms do that:
//
// - Built for size (-Os, or DECIMAL_SMALL_FORM defined at any level): one
//   loop of divisions, then one loop of swaps.
// - Otherwise, built for speed: one digit needs no division; from two on,
//   each digit count has its own straight path, unrolled by templates, so
//   that every byte has a fixed place and every swap is known. Its divisions
//   after the first are multiplications by a reciprocal of 10 that is exact
//   for every quotient they meet, all below 2^29.
//
// tests/exhaustive_test.cpp checks either form against std::to_chars on all
// 2^32 inputs; tests/conversion_cases.h has the edges it looks at first.
#include <decimal/int_to_decimal.h>

// The C headers, which every C and C++ compiler ships: a microcontroller's
// compiler often has no C++ library.
#include <stddef.h>  // NOLINT(modernize-deprecated-headers)
#include <stdint.h>  // NOLINT(modernize-deprecated-headers)

namespace {

constexpr uint32_t decimal_base = 10;

// Room for the longest text, the most negative value's, and its terminator.
constexpr size_t conversion_area_size = sizeof "-2147483648";

// Byte 0 holds the minus sign from start-up and is never written again: a
// negative result starts one byte earlier instead of storing a sign. The bytes
// after it take the digits and the terminator of the latest conversion. The
// sign is initialised data, so it is there only once start-up has copied
// .data.
char conversion_area[conversion_area_size] = {'-'};

// Negating in unsigned arithmetic is defined for the most negative value,
// whose magnitude has no signed 32-bit form.
uint32_t magnitude_of(int32_t value)
{
    auto magnitude = static_cast<uint32_t>(value);
    if (value < 0) {
        magnitude = 0U - magnitude;
    }
    return magnitude;
}

// Where a text starts: the sign byte sits right before the digits, so a
// negative text starts one byte earlier. Computed rather than chosen, the
// start keeps g++ from branching on the sign, which a caller with numbers of
// both signs would mispredict.
const char* text_start(ptrdiff_t sign_bytes)
{
    return conversion_area + 1 - sign_bytes;
}

// The small form where the build optimises for size, or asks for it at any
// level (a firmware debug build) by defining DECIMAL_SMALL_FORM.
#if defined(DECIMAL_SMALL_FORM) || defined(__OPTIMIZE_SIZE__)

// Divides the ones digit out of magnitude, stores it at next and moves next
// on.
void store_ones_digit(uint32_t& magnitude, char*& next)
{
    const uint32_t quotient = magnitude / decimal_base;
    *next = static_cast<char>('0' + (magnitude - quotient * decimal_base));
    ++next;
    magnitude = quotient;
}

// Swaps the bytes from left to right, ends inward, until the ends cross; a
// byte between them swaps with itself.
void reverse(char* left, char* right)
{
    for (; right >= left; ++left, --right) {
        const char swapped = *left;
        *left = *right;
        *right = swapped;
    }
}

}  // namespace

// Built for size: every digit takes a division in one loop (zero still gives
// "0"), then the run is reversed.
const char* int_to_decimal(int32_t value)
{
    uint32_t magnitude = magnitude_of(value);
    char* const leftmost = conversion_area + 1;
    char* next = leftmost;
    do {
        store_ones_digit(magnitude, next);
    } while (magnitude != 0);
    *next = '\0';
    reverse(leftmost, next - 1);
    return text_start(static_cast<ptrdiff_t>(value < 0));
}

#else

// Built for speed: each digit count has its own straight path, so that every
// byte sits at a fixed place and every swap is known, with no loop to count.

// A 32-bit magnitude has at most ten digits.
constexpr size_t most_digits = 10;

// The divisions after the first take a quotient, below 2^29, and are
// written as a multiplication by 2^32 / 10, rounded up: the product's high
// half is the next quotient and its low half the remainder as a share of
// 2^32, which a multiplication by 10 turns into the digit. A compiler divides
// by 10 with 2^35 / 10 and a shift of 35, exact for all 32-bit numbers; this
// one is exact only below 2^29 (the assertion below), and its low half gives
// the digit with no multiplication back. Written out, each step also stays
// one step on the quotient before it: left to itself, clang turned the
// unrolled steps into divisions of the magnitude by 100, 1000 and so on.
constexpr int half_bits = 32;
constexpr uint64_t two_to_the_half = uint64_t{1} << half_bits;
constexpr uint64_t low_half = two_to_the_half - 1;
constexpr uint64_t reciprocal_of_base = two_to_the_half / decimal_base + 1;
// Quotient and digit are exact while the rounding error times the quotient
// stays below 2^32.
static_assert((reciprocal_of_base * decimal_base - two_to_the_half) * (low_half / decimal_base) <
                  two_to_the_half,
              "the reciprocal divides every quotient exactly");

void store_ones_digit_of_quotient(uint64_t& quotient, char* const place)
{
    const uint64_t product = quotient * reciprocal_of_base;
    *place = static_cast<char>('0' + (((product & low_half) * decimal_base) >> half_bits));
    quotient = product >> half_bits;
}

// Reverses the run of length digits from leftmost on and stores the
// terminator after it. Every place is fixed, so the compiler takes each byte
// from the register that computed it rather than from memory: a caller
// reading the text waits for one store of each byte, not for a store, a load
// and a store.
// Asks for every swap to be unrolled where the compiler knows the pragma (g++
// 8 and later, clang); another, such as avr-g++ 5 or MSVC, builds the same
// loop.
#if defined(__clang__) || (defined(__GNUC__) && __GNUC__ >= 8)
#define DECIMAL_UNROLL_SWAPS _Pragma("GCC unroll 5")
#else
#define DECIMAL_UNROLL_SWAPS
#endif

template <size_t length> void reverse_digits(char* const leftmost)
{
    leftmost[length] = '\0';
    DECIMAL_UNROLL_SWAPS
    for (size_t outer = 0; outer < length / 2; ++outer) {
        const char swapped = leftmost[outer];
        leftmost[outer] = leftmost[length - 1 - outer];
        leftmost[length - 1 - outer] = swapped;
    }
}

// With `stored` digits from leftmost on, stores the digits of quotient after
// them, the last one, below 10, without a division, then reverses them all.
template <size_t stored> void write_more_digits(uint64_t quotient, char* const leftmost)
{
    if (quotient >= decimal_base) {
        store_ones_digit_of_quotient(quotient, leftmost + stored);
        write_more_digits<stored + 1>(quotient, leftmost);
        return;
    }
    leftmost[stored] = static_cast<char>('0' + quotient);
    reverse_digits<stored + 1>(leftmost);
}

// With nine digits stored, what is left is the tenth.
template <> void write_more_digits<most_digits - 1>(uint64_t quotient, char* const leftmost)
{
    leftmost[most_digits - 1] = static_cast<char>('0' + quotient);
    reverse_digits<most_digits>(leftmost);
}

// Keeps a function out of line where the compiler has a way to say so; one
// without gets the same code, perhaps inlined.
#if defined(__GNUC__) || defined(__clang__)
#define DECIMAL_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define DECIMAL_NOINLINE __declspec(noinline)
#else
#define DECIMAL_NOINLINE
#endif

// The text of a magnitude of two digits or more. Kept out of line: g++ and
// clang would both inline it, and then save the registers its longer paths
// use on every call, the one-digit case's too.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the text's two parts, in its order
DECIMAL_NOINLINE const char* convert_two_or_more_digits(uint32_t magnitude, ptrdiff_t sign_bytes)
{
    char* const leftmost = conversion_area + 1;
    const uint32_t quotient = magnitude / decimal_base;
    leftmost[0] = static_cast<char>('0' + (magnitude - quotient * decimal_base));
    write_more_digits<1>(quotient, leftmost);
    return text_start(sign_bytes);
}

}  // namespace

// Below 10 the magnitude is its own digit, so that division is skipped:
// d digits cost d - 1 divisions.
const char* int_to_decimal(int32_t value)
{
    const uint32_t magnitude = magnitude_of(value);
    const auto sign_bytes = static_cast<ptrdiff_t>(value < 0);
    if (magnitude >= decimal_base) {
        return convert_two_or_more_digits(magnitude, sign_bytes);
    }
    conversion_area[1] = static_cast<char>('0' + magnitude);
    conversion_area[2] = '\0';
    return text_start(sign_bytes);
}

#endif
