#include <decimal/int_to_decimal.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint32_t decimal_base = 10;

// Sign, ten digits of the largest magnitude, terminator.
constexpr std::size_t conversion_area_size = 12;

// Byte 0 holds the minus sign from start-up and is never written again: a
// negative result starts one byte earlier instead of storing a sign. Bytes 1
// to 11 take the digits and the terminator of the latest conversion. The sign
// is initialised data, so it is there only once start-up has copied .data.
char conversion_area[conversion_area_size] = {'-'};

// Divides the ones digit out of magnitude, stores it at next and moves next
// on; returns the digit.
char store_ones_digit(std::uint32_t& magnitude, char*& next)
{
    const std::uint32_t quotient = magnitude / decimal_base;
    const auto digit = static_cast<char>('0' + (magnitude - quotient * decimal_base));
    *next = digit;
    ++next;
    magnitude = quotient;
    return digit;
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

#if defined(__OPTIMIZE_SIZE__)

// Writes the digits of magnitude, most significant first, from leftmost on,
// and the terminator after them. Built for size: every digit takes a
// division in one loop (zero still gives "0"), then the run is reversed.
void write_digits(std::uint32_t magnitude, char* const leftmost)
{
    char* next = leftmost;
    do {
        store_ones_digit(magnitude, next);
    } while (magnitude != 0);
    *next = '\0';
    reverse(leftmost, next - 1);
}

#else

// Writes the digits of magnitude, most significant first, from leftmost on,
// and the terminator after them. Built for speed: below 10 the magnitude is
// its own ones digit, so that division is skipped: d digits cost d - 1
// divisions, and zero still gives "0".
void write_digits(std::uint32_t magnitude, char* const leftmost)
{
    char* rightmost = leftmost;
    auto ones_digit = static_cast<char>('0' + magnitude);
    if (magnitude >= decimal_base) {
        ones_digit = store_ones_digit(magnitude, rightmost);
        while (magnitude >= decimal_base) {
            store_ones_digit(magnitude, rightmost);
        }
    }
    const auto leading_digit = static_cast<char>('0' + magnitude);
    *rightmost = leading_digit;
    rightmost[1] = '\0';

    // The outermost swap takes both of its digits from the registers that
    // computed them, the leading digit stored last, so that a caller reading
    // the text waits for one store of each rather than for a store, a load
    // and a store. A single digit is both, and swaps with itself.
    *rightmost = ones_digit;
    *leftmost = leading_digit;
    reverse(leftmost + 1, rightmost - 1);
}

#endif

}  // namespace

const char* int_to_decimal(std::int32_t value)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic is defined for the most negative value,
    // whose magnitude has no signed 32-bit form.
    auto magnitude = static_cast<std::uint32_t>(value);
    if (negative) {
        magnitude = 0U - magnitude;
    }

    char* const digits = conversion_area + 1;
    write_digits(magnitude, digits);

    // The sign byte sits right before the digits. Computed rather than
    // chosen, the start keeps g++ from branching on the sign, which a caller
    // with numbers of both signs would mispredict.
    return digits - static_cast<std::ptrdiff_t>(negative);
}
