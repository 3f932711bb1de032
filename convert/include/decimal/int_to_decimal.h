#ifndef DECIMAL_INT_TO_DECIMAL_H
#define DECIMAL_INT_TO_DECIMAL_H

/* C callers include this header too, from C89 on, so it takes the types' C
 * names and C comments. */
#include <stdint.h> /* NOLINT(modernize-deprecated-headers) */

/* The release, for a caller's #if: DECIMAL_VERSION is 10203 for 1.2.3. The
 * build reads its version from these lines. */
#define DECIMAL_VERSION_MAJOR 1
#define DECIMAL_VERSION_MINOR 0
#define DECIMAL_VERSION_PATCH 0
#define DECIMAL_VERSION                                                                            \
    (DECIMAL_VERSION_MAJOR * 10000 + DECIMAL_VERSION_MINOR * 100 + DECIMAL_VERSION_PATCH)

/* Room for the longest text, the most negative value's "-2147483648", with
 * its terminator: the size of the routine's own area, and all that a
 * caller's copy of a text needs. */
#define DECIMAL_TEXT_SIZE 12

/*
 * How a shared library exports the routine and a DLL's callers import it;
 * nothing for a static library. A shared build defines DECIMAL_SHARED for
 * itself and for its callers (the CMake package and decimal.pc say so), and
 * DECIMAL_EXPORTS while it builds itself.
 */
#if defined(DECIMAL_SHARED) && defined(_WIN32)
#if defined(DECIMAL_EXPORTS)
#define DECIMAL_API __declspec(dllexport)
#else
#define DECIMAL_API __declspec(dllimport)
#endif
#elif defined(DECIMAL_SHARED) && defined(__GNUC__)
#define DECIMAL_API __attribute__((visibility("default")))
#else
#define DECIMAL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Returns the decimal text of value: an optional minus sign, then 1 to 10
 * digits with no leading zeros, ended by a zero byte. No length is returned.
 *
 * The text lives in one static area shared by every call, so it is valid
 * only until the next call, and the routine must not run on two threads at
 * once. A pointer kept from an earlier call stays usable but shows the
 * latest digits: one to a negative text shows its minus sign in front of
 * them, a wrong number whatever the latest value's sign.
 *
 * An interrupt handler that converts is a second caller too: it can change
 * the text between a call and its use. Convert in one context only, or mask
 * interrupts from before the call until the text has been read or copied.
 * The area's minus sign is initialised data: before start-up has copied
 * .data into RAM, a negative value's text is empty or wrong.
 */
DECIMAL_API const char* int_to_decimal(int32_t value);

#ifdef __cplusplus
}
#endif

#endif
