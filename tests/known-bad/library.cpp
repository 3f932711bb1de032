// A library with what the project's own must not have: a symbol other than
// the routine, and a need from outside the toolchain (the maths library).
#include <cmath>

extern "C" double known_bad_root(double number)
{
    return std::sqrt(number);
}
