/*
 * Ends the digits from std::to_chars with a zero byte.
 */
#include "to_chars_out_of_line.h"

#include <charconv>

#include "converters.h"

// text needs 12 bytes: "-2147483648" fills 11, the terminator one.
void to_chars_out_of_line(char* text, std::int32_t value)
{
    *std::to_chars(text, text + converters::longest_text, value).ptr = '\0';
}
