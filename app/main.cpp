// The C library's header, which a microcontroller's C++ compiler may have alone.
#include <stdio.h>  // NOLINT(modernize-deprecated-headers)

#include <decimal/int_to_decimal.h>

// Prints the decimal text of -345678910, with no line end, and exits with the
// number of characters printed (10). Standard output is flushed here rather
// than at exit, so that text lost on the way out (a full disk, a closed
// descriptor) ends the program with status 255 instead of success. The
// stream's error indicator counts too: Windows' C runtimes write an
// unbuffered device as they print, and report the characters as printed
// even when the write failed.
int main()
{
    // 255, not EOF: a POSIX parent sees -1 as 255 too, but a Windows parent
    // reads the whole 32 bits, 0xFFFFFFFF.
    const int lost_output_status = 255;
    const int printed = printf("%s", int_to_decimal(-345678910));
    if (printed < 0 || fflush(stdout) == EOF || ferror(stdout) != 0) {
        return lost_output_status;
    }
    return printed;
}
