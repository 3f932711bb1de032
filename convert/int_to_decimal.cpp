#include <decimal/int_to_decimal.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint32_t decimal_base = 10;

// Sign, ten digits of the largest magnitude, terminator.
constexpr std::size_t conversion_area_size = 12;

// Byte 0 holds the minus sign from start-up and is never written again: a
// negative result starts one byte earlier instead of storing a sign. Bytes 1
// to 11 take the digits and the terminator of the latest conversion.
char conversion_area[conversion_area_size] = {'-'};

// Divides the last digit out of magnitude, stores it at next and moves next
// on; returns the digit.
char take_last_digit(std::uint32_t& magnitude, char*& next)
{
    const std::uint32_t quotient = magnitude / decimal_base;
    const auto digit = static_cast<char>('0' + (magnitude - quotient * decimal_base));
    *next = digit;
    ++next;
    magnitude = quotient;
    return digit;
}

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

    // Digits come out least significant first. Below 10 the magnitude is its
    // own last digit, so that division is skipped: d digits cost d - 1
    // divisions, and zero still gives "0". The first digit is kept for the
    // reversal; a single digit is its own first.
    char* const first_digit = conversion_area + 1;
    char* last_digit = first_digit;
    auto least_significant = static_cast<char>('0' + magnitude);
    if (magnitude >= decimal_base) {
        least_significant = take_last_digit(magnitude, last_digit);
        while (magnitude >= decimal_base) {
            take_last_digit(magnitude, last_digit);
        }
    }
    const auto most_significant = static_cast<char>('0' + magnitude);
    *last_digit = most_significant;
    last_digit[1] = '\0';

    // Reverse the digits in place. The first swap takes both of its digits
    // from the registers that computed them, the most significant stored
    // last, so that a caller reading the text waits for one store of each
    // rather than for a store, a load and a store.
    char* left = first_digit;
    char* right = last_digit;
    *right = least_significant;
    *left = most_significant;
    for (++left, --right; right >= left; ++left, --right) {
        const char swapped = *left;
        *left = *right;
        *right = swapped;
    }

    // The sign byte sits right before the digits. Computed rather than
    // chosen, the start keeps g++ from branching on the sign, which a caller
    // with numbers of both signs would mispredict.
    return first_digit - static_cast<std::ptrdiff_t>(negative);
}
