#pragma once

#include <cstdint>

// std::to_chars of value into text, with a terminator, compiled apart from its
// caller: the fair peer of a library routine that is not inlined.
void to_chars_out_of_line(char* text, std::int32_t value);
