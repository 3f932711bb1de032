// int_to_decimal writes the digits into one static area, conversion_area,
// whose first byte holds a minus sign from start-up: a negative text starts
// at that byte, any other one after it. Digits come least significant first,
// by division by 10, and are then reversed in place. Two forms do that:
//
// - Built for size (-Os, or DECIMAL_SMALL_FORM defined at any level): one
//   loop of divisions, then one loop of swaps.
// - Otherwise, built for speed: comparisons of the magnitude with powers of
//   10 give the digit count, and each count up to eight has a straight path
//   of its own, with no branch between its digits and every byte at a fixed
//   place. Nine and ten digits share a path that makes their eight common
//   divisions before it tests the magnitude for the tenth digit. The last
//   digit of each path needs no division.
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

static_assert(DECIMAL_TEXT_SIZE == sizeof "-2147483648",
              "the area holds the longest text and its terminator");

// Byte 0 holds the minus sign from start-up and is never written again: a
// negative result starts one byte earlier instead of storing a sign. The bytes
// after it take the digits and the terminator of the latest conversion. The
// sign is initialised data, so it is there only once start-up has copied
// .data.
char conversion_area[DECIMAL_TEXT_SIZE] = {'-'};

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

// A core that multiplies 32 by 32 bits into 64 divides by 10 with a
// multiplication by a reciprocal, as a compiler writes `/ 10`. One that does
// not would take a call to a general division (libgcc's __udivsi3, 266
// bytes on a Cortex-M0) or a 64-bit multiplication: Thumb-1 code (Cortex-M0,
// M23), RISC-V without the M extension, and the 8-bit AVR. There a division
// by 10 is shifts and additions in the widths the core has: q approaches
// 8n / 10 by n/2 + n/4 and three doublings of precision, shifted by 3, and is
// then short by at most one, which the remainder shows (exact for every
// 32-bit n, as the sweep over all inputs checks).
// The tests define DECIMAL_DIVIDES_BY_SHIFTS on other cores too, to check
// this division there on all 2^32 inputs in seconds.
#if !defined(DECIMAL_DIVIDES_BY_SHIFTS) &&                                                         \
    (defined(__AVR__) || (defined(__riscv) && !defined(__riscv_mul)) ||                            \
     (defined(__thumb__) && !defined(__thumb2__)))
#define DECIMAL_DIVIDES_BY_SHIFTS
#endif

// Hides where a value came from, where the compiler has a way to say so, so
// that it works with the value in its register as it stands. g++ tests a
// quotient against zero as "the number it came from was above 9", which
// keeps that number alive across the division, a copy a digit; and it forms
// the area's address anew wherever it is used, two instructions on a 32-bit
// core (an upper and a lower half, or a literal load) where a register
// holding it would do.
#if defined(__GNUC__) || defined(__clang__)
#define DECIMAL_HIDE_ORIGIN(value) __asm__("" : "+r"(value))
#else
#define DECIMAL_HIDE_ORIGIN(value)
#endif

// An AVR forms a 16-bit address in two one-word loads, as cheap as copying
// it, and has few register pairs to hold one: there the compiler places its
// addresses itself, and the small form makes the text's start last.
#if UINTPTR_MAX > 0xFFFFU
#define DECIMAL_HOLDS_ADDRESSES
#define DECIMAL_HOLD_ADDRESS(pointer) DECIMAL_HIDE_ORIGIN(pointer)
#else
#define DECIMAL_HOLD_ADDRESS(pointer)
#endif

// A division by 10: the quotient, and the remainder as its digit.
struct Division {
    uint32_t quotient;
    char digit;
};

// Divides magnitude, any 32-bit number, by 10. Taken and returned by value,
// the numbers stay in registers where the compiler keeps it out of line
// (avr-g++ at -O2), instead of going through the stack.
inline Division divide_by_base(uint32_t magnitude)
{
#if defined(DECIMAL_DIVIDES_BY_SHIFTS)
    uint32_t quotient = magnitude >> 1;
    quotient += quotient >> 1;
    quotient += quotient >> 4;
    quotient += quotient >> 8;
    quotient += quotient >> 16;
    quotient >>= 3;
    // The remainder is below 20, so the low bytes of magnitude and of ten
    // times the quotient give it exactly: the core's fastest type of at
    // least 8 bits, a register on most, one byte on an AVR, is enough. Ten
    // times is 8q + 2q, which a core without a multiplier (an ATtiny) would
    // otherwise call libgcc for.
    constexpr uint_fast8_t base_in_a_byte = decimal_base;
    auto remainder =
        static_cast<uint_fast8_t>(static_cast<uint_fast8_t>(magnitude) -
                                  static_cast<uint_fast8_t>((quotient << 3) + (quotient << 1)));
    if (remainder >= base_in_a_byte) {
        ++quotient;
        remainder = static_cast<uint_fast8_t>(remainder - base_in_a_byte);
    }
#else
    // The remainder first: a core that divides then takes it and the
    // quotient in two instructions, the quotient straight into magnitude's
    // register, with no copy a digit (RISC-V's remu, divu).
    const uint32_t remainder = magnitude % decimal_base;
    const uint32_t quotient = magnitude / decimal_base;
#endif
    return {quotient, static_cast<char>('0' + remainder)};
}

// Divides magnitude by 10 and returns the digit of the remainder.
inline char divide_digit_out(uint32_t& magnitude)
{
    const Division division = divide_by_base(magnitude);
    magnitude = division.quotient;
    return division.digit;
}

// The small form where the build optimises for size, or asks for it at any
// level (a firmware debug build) by defining DECIMAL_SMALL_FORM.
#if defined(DECIMAL_SMALL_FORM) || defined(__OPTIMIZE_SIZE__)

// Swaps the bytes from left to right, ends inward, until the ends cross; a
// byte between them swaps with itself. The first swap is always made: a run
// has at least one digit.
void reverse(char* left, char* right)
{
    do {
        const char swapped = *left;
        *left = *right;
        *right = swapped;
        ++left;
        --right;
    } while (right >= left);
}

}  // namespace

// Built for size: every digit takes a division in one loop (zero still gives
// "0"), then the run is reversed.
const char* int_to_decimal(int32_t value)
{
    uint32_t magnitude = magnitude_of(value);
    char* leftmost = conversion_area + 1;
#if defined(DECIMAL_HOLDS_ADDRESSES)
    DECIMAL_HOLD_ADDRESS(leftmost);
    // Made first and held, the text's start frees value's register, and the
    // reversal moves leftmost's own.
    const char* text = leftmost - static_cast<ptrdiff_t>(value < 0);
    DECIMAL_HOLD_ADDRESS(text);
#endif
    // The place of the latest digit, which the loop moves on before storing.
    char* last = leftmost - 1;
    do {
        *++last = divide_digit_out(magnitude);
        DECIMAL_HIDE_ORIGIN(magnitude);
    } while (magnitude != 0);
    last[1] = '\0';
    reverse(leftmost, last);
#if defined(DECIMAL_HOLDS_ADDRESSES)
    return text;
#else
    return leftmost - static_cast<ptrdiff_t>(value < 0);
#endif
}

#else

// Built for speed. What limits it is the chain of divisions: each digit's
// quotient waits for the one before it, a multiplication and a shift, 4
// cycles on current x86-64 cores, 36 for ten digits. A branch on the length
// that tested a quotient would be settled only when the chain reached it, and
// a wrong guess would cost the chain's work up to there. Every branch here
// tests the magnitude instead, which is there from the start, so a wrong
// guess is found at once; and the digits of one count take no branch between
// them, so independent conversions overlap.

// Where a text starts: the sign byte sits right before the digits, so a
// negative text starts one byte earlier. Computed rather than chosen, the
// start keeps g++ from branching on the sign, which a caller with numbers of
// both signs would mispredict.
const char* text_start(ptrdiff_t sign_bytes)
{
    return conversion_area + 1 - sign_bytes;
}

// The power of 10 with `exponent` zeros: the smallest magnitude of
// exponent + 1 digits. Each use names it as a constant, which makes every
// compiler work it out: avr-g++ 5 otherwise multiplied it out at run time.
constexpr uint32_t power_of_base(size_t exponent)
{
    return exponent == 0 ? 1 : decimal_base * power_of_base(exponent - 1);
}

// The divisions of numbers below 2^30 (every quotient, at most 2^32 / 10, and
// a magnitude of up to eight digits) are written as a multiplication by
// R = 2^32 / 10 rounded up, 429,496,730. As
// R = (2^32 + 4) / 10, q * R = (q / 10) * 2^32 + (q % 10) * 2^32 / 10 + 4q / 10:
// the product's high half is q / 10 while the last two terms stay below 2^32,
// that is for every q below 2^30, and ten times its low half is
// (q % 10) * 2^32 + 4q, whose high half is q % 10. A compiler divides by 10
// with 2^35 / 10 and a shift of 35, exact for all 32-bit numbers, which the
// first division of nine or ten digits takes. Written out, each step also
// stays one step on the quotient before it: left to themselves, g++ and clang
// turned the unrolled steps into divisions of the magnitude by 100, 1000 and
// so on.
constexpr int half_bits = 32;
constexpr uint64_t two_to_the_half = uint64_t{1} << half_bits;
constexpr uint64_t low_half = two_to_the_half - 1;
constexpr uint64_t reciprocal_of_base = two_to_the_half / decimal_base + 1;
// The proof's condition, 4q below 2^32, for the largest quotient.
static_assert((reciprocal_of_base * decimal_base - two_to_the_half) * (low_half / decimal_base) <
                  two_to_the_half,
              "the reciprocal divides every quotient exactly");

// Divides quotient by 10 and returns the character of the remainder, in a
// whole register: made as a char, it would be worked out in 8 bits, which a
// core that keeps bytes zero-extended in registers (RISC-V) masks twice a
// digit.
#if defined(DECIMAL_DIVIDES_BY_SHIFTS)
uint32_t next_digit(uint32_t& quotient)
{
    return static_cast<unsigned char>(divide_digit_out(quotient));
}
#elif UINTPTR_MAX > 0xFFFFFFFFU
// A 64-bit core takes the digit from the product's low half, one instruction
// fewer than a remainder.
uint32_t next_digit(uint32_t& quotient)
{
    const uint64_t product = quotient * reciprocal_of_base;
    quotient = static_cast<uint32_t>(product >> half_bits);
    // Ten times the low half, shifted by 32, is five times it shifted by 31:
    // one lea and one shift, which clang otherwise spends three on. Kept to a
    // byte, the digit lets g++ schedule runs of four to nine digits 5 %
    // faster in throughput than it does a whole register's.
    return static_cast<unsigned char>(
        '0' + (((product & low_half) * (decimal_base / 2)) >> (half_bits - 1)));
}
#else
// A 32-bit core multiplies once a digit and takes the remainder, where the
// low half would take a second multiplication.
uint32_t next_digit(uint32_t& quotient)
{
    const auto next = static_cast<uint32_t>((quotient * reciprocal_of_base) >> half_bits);
    const uint32_t digit = '0' + (quotient - next * decimal_base);
    quotient = next;
    return digit;
}
#endif

// Asks for a loop of known count to be unrolled where the compiler knows the
// pragma (g++ 8 and later, clang); another, such as avr-g++ 5 or MSVC, builds
// the same loop.
#if defined(__clang__) || (defined(__GNUC__) && __GNUC__ >= 8)
#define DECIMAL_UNROLL _Pragma("GCC unroll 10")
#else
#define DECIMAL_UNROLL
#endif

// Keeps a function out of line where the compiler has a way to say so; one
// without gets the same code, perhaps inlined.
#if defined(__GNUC__) || defined(__clang__)
#define DECIMAL_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define DECIMAL_NOINLINE __declspec(noinline)
#else
#define DECIMAL_NOINLINE
#endif

// Stores the `count` lowest digits of number, below 2^30, from leftmost on,
// ones first, and returns what is left.
template <size_t count> uint32_t store_low_digits(uint32_t number, char* const leftmost)
{
    uint32_t quotient = number;
    DECIMAL_UNROLL
    for (size_t place = 0; place < count; ++place) {
        leftmost[place] = static_cast<char>(next_digit(quotient));
    }
    return quotient;
}

// Ends a text of `length` digits whose last, the most significant, is
// last_digit, below 10 and so its own digit: stores it, the terminator, and
// reverses the run. Every place is fixed and every swap known, so the
// compiler stores each byte once, at its place, from the register that
// computed it.
template <size_t length> void finish_digits(uint32_t last_digit, char* const leftmost)
{
    leftmost[length - 1] = static_cast<char>('0' + last_digit);
    leftmost[length] = '\0';
    DECIMAL_UNROLL
    for (size_t outer = 0; outer < length / 2; ++outer) {
        const char swapped = leftmost[outer];
        leftmost[outer] = leftmost[length - 1 - outer];
        leftmost[length - 1 - outer] = swapped;
    }
}

// The text of a magnitude of exactly `length` digits, two to eight, so below
// 2^30: its first division takes the reciprocal too, a shift fewer. Each
// count is a function of its own, out of line: with the paths inlined, clang
// saves two registers on every call, the one-digit route's too.
template <size_t length>
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the text's two parts, in its order
DECIMAL_NOINLINE const char* convert_digits(uint32_t magnitude, ptrdiff_t sign_bytes)
{
    static_assert(power_of_base(length) <= two_to_the_half / 4,
                  "the magnitude is below 2^30, where the reciprocal divides exactly");
    char* leftmost = conversion_area + 1;
    DECIMAL_HOLD_ADDRESS(leftmost);
    finish_digits<length>(store_low_digits<length - 1>(magnitude, leftmost), leftmost);
    return leftmost - sign_bytes;
}

// Ends a path that clang would otherwise merge with the one beside it: it
// sinks the stores that two paths end with into one tail whose addresses it
// takes from registers, which cost the nine- and ten-digit paths four saved
// registers and 17 % in throughput. An empty statement of its own at the end
// of one path leaves them no tail in common. Other compilers keep the paths
// apart by themselves.
#if defined(__clang__)
#define DECIMAL_KEEP_PATHS_APART __asm__ volatile("")
#else
#define DECIMAL_KEEP_PATHS_APART
#endif

// A 32-bit magnitude has at most ten digits.
constexpr size_t most_digits = 10;

// The text of a magnitude of nine or ten digits. Their first eight divisions
// are the same, so the path makes them before it tests the magnitude for the
// tenth digit: a wrong guess of that test, as numbers drawn from the whole
// range make half the time, then discards only what follows the test, not
// the chain under way.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the text's two parts, in its order
DECIMAL_NOINLINE const char* convert_nine_or_ten(uint32_t magnitude, ptrdiff_t sign_bytes)
{
    char* const leftmost = conversion_area + 1;
    uint32_t quotient = magnitude;
    leftmost[0] = divide_digit_out(quotient);
    quotient = store_low_digits<most_digits - 3>(quotient, leftmost + 1);
    constexpr uint32_t ten_digits = power_of_base(most_digits - 1);
    if (magnitude < ten_digits) {
        finish_digits<most_digits - 1>(quotient, leftmost);
    } else {
        leftmost[most_digits - 2] = static_cast<char>(next_digit(quotient));
        finish_digits<most_digits>(quotient, leftmost);
        DECIMAL_KEEP_PATHS_APART;
    }
    return text_start(sign_bytes);
}

// The text of a magnitude of `length` digits or more, and at most eight:
// one comparison a count, from the shortest up.
template <size_t length> const char* convert_shorter(uint32_t magnitude, ptrdiff_t sign_bytes)
{
    constexpr uint32_t longer = power_of_base(length);
    if (magnitude < longer) {
        return convert_digits<length>(magnitude, sign_bytes);
    }
    return convert_shorter<length + 1>(magnitude, sign_bytes);
}

// Eight digits: what is left of the comparisons has them.
template <> const char* convert_shorter<most_digits - 2>(uint32_t magnitude, ptrdiff_t sign_bytes)
{
    return convert_digits<most_digits - 2>(magnitude, sign_bytes);
}

// The text of a magnitude of two digits or more: comparisons alone, which
// touch no memory, then a path.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the text's two parts, in its order
DECIMAL_NOINLINE const char* convert_two_or_more_digits(uint32_t magnitude, ptrdiff_t sign_bytes)
{
    constexpr uint32_t nine_digits = power_of_base(most_digits - 2);
    if (magnitude < nine_digits) {
        return convert_shorter<2>(magnitude, sign_bytes);
    }
    return convert_nine_or_ten(magnitude, sign_bytes);
}

// On x86, the entry starts a 64-byte line, so that the one-digit route, a
// nanosecond or two, takes the same time wherever a link places the routine:
// unaligned, its throughput moved by up to a fifth with the address.
// Elsewhere, and for a compiler without the attribute, the default alignment
// keeps the code small.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define DECIMAL_ALIGN_ENTRY __attribute__((aligned(64)))
#else
#define DECIMAL_ALIGN_ENTRY
#endif

}  // namespace

// Below 10 the magnitude is its own digit, with no division: the route that
// falls through.
DECIMAL_ALIGN_ENTRY const char* int_to_decimal(int32_t value)
{
    const uint32_t magnitude = magnitude_of(value);
    const auto sign_bytes = static_cast<ptrdiff_t>(value < 0);
    if (magnitude >= decimal_base) {
        return convert_two_or_more_digits(magnitude, sign_bytes);
    }
    finish_digits<1>(magnitude, conversion_area + 1);
    return text_start(sign_bytes);
}

#endif
