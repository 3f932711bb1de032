#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(FOOTPRINT_INT_TO_DECIMAL)
#include <decimal/int_to_decimal.h>
#elif defined(FOOTPRINT_TO_CHARS)
#include <charconv>
#elif defined(FOOTPRINT_FMT_FORMAT_INT)
#include <fmt/format.h>
#elif defined(FOOTPRINT_ABSL_ALPHANUM)
#include <absl/strings/str_cat.h>
#elif defined(FOOTPRINT_TO_STRING)
#include <string>
#endif

// Writes the text of its argument count; the bare program writes its last
// argument instead, so that it too writes a text it cannot know in advance.
// The text goes out through write(2), not stdio, so that only a converter
// that uses stdio pays for it.
int main(int argc, [[maybe_unused]] char** argv)
{
    const auto value = static_cast<std::int32_t>(argc);
#if defined(FOOTPRINT_INT_TO_DECIMAL)
    const char* const text = int_to_decimal(value);
    const std::size_t size = std::strlen(text);
#elif defined(FOOTPRINT_TO_CHARS)
    char text[11];
    const auto size =
        static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text);
#elif defined(FOOTPRINT_FMT_FORMAT_INT)
    const fmt::format_int formatted(value);
    const char* const text = formatted.data();
    const std::size_t size = formatted.size();
#elif defined(FOOTPRINT_ABSL_ALPHANUM)
    const absl::AlphaNum formatted(value);
    const char* const text = formatted.data();
    const std::size_t size = formatted.size();
#elif defined(FOOTPRINT_SNPRINTF)
    char text[12];
    const auto size =
        static_cast<std::size_t>(std::snprintf(text, sizeof text, "%ld", static_cast<long>(value)));
#elif defined(FOOTPRINT_ITOA)
    char text[12];
    const std::size_t size = std::strlen(itoa(value, text, 10));
#elif defined(FOOTPRINT_TO_STRING)
    const std::string formatted = std::to_string(value);
    const char* const text = formatted.data();
    const std::size_t size = formatted.size();
#else
    const char* const text = argv[value - 1];
    const std::size_t size = std::strlen(text);
#endif
    return ::write(STDOUT_FILENO, text, size) == static_cast<ssize_t>(size) ? 0 : 1;
}
