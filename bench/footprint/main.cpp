#include <unistd.h>

#include <cstdint>
#include <cstring>

#ifdef FOOTPRINT_CONVERTER
#include "converters.h"
#endif

namespace {

// Writes text through write(2), not stdio, so that only a converter that uses
// stdio pays for it.
bool write_text(const char* text)
{
    const std::size_t size = std::strlen(text);
    return ::write(STDOUT_FILENO, text, size) == static_cast<ssize_t>(size);
}

}  // namespace

// Writes the text of its argument count with the converter that
// FOOTPRINT_CONVERTER names; the bare program, with none, writes its last
// argument instead, so that it too writes a text it cannot know in advance.
int main(int argc, [[maybe_unused]] char** argv)
{
#ifdef FOOTPRINT_CONVERTER
    const bool written =
        converters::FOOTPRINT_CONVERTER::convert(static_cast<std::int32_t>(argc), write_text);
#else
    const bool written = write_text(argv[argc - 1]);
#endif
    return written ? 0 : 1;
}
