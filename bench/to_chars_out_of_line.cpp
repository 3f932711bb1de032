#include "to_chars_out_of_line.h"

#include <charconv>

void to_chars_out_of_line(char* text, std::int32_t value)
{
    constexpr int longest_text = 11;
    *std::to_chars(text, text + longest_text, value).ptr = '\0';
}
