#include <cstdio>

#include <decimal/int_to_decimal.h>

// Prints the decimal text of -345678910, with no line end, and exits with the
// number of characters printed (10). Standard output is flushed here rather
// than at exit, so that text lost on the way out (a full disk, a closed
// descriptor) ends the program with EOF, status 255, instead of success.
int main()
{
    const int printed = std::printf("%s", int_to_decimal(-345678910));
    if (printed < 0 || std::fflush(stdout) == EOF) {
        return EOF;
    }
    return printed;
}
