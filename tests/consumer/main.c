/*
 * Converts zero, a small negative and both 32-bit limits, compares each text with the expected
 * one, and exits with 1 if any differed.
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <decimal/int_to_decimal.h>

#if defined(DECIMAL_EXPECTED_VERSION) && DECIMAL_VERSION != DECIMAL_EXPECTED_VERSION
#error "the header's DECIMAL_VERSION is not the release's"
#endif

/* The C consumer: what main.cpp checks, from C and linked by the C compiler. */
struct conversion {
    int32_t value;
    const char* text;
};

int main(void)
{
    const struct conversion conversions[] = {
        {0, "0"}, {-7, "-7"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    int failures = 0;
    size_t index;

    for (index = 0; index < sizeof conversions / sizeof conversions[0]; ++index) {
        /* Every call writes the same area, so this text is compared and printed before the next
           pass converts again. */
        const char* const produced = int_to_decimal(conversions[index].value);
        if (strcmp(produced, conversions[index].text) != 0) {
            printf("expected \"%s\", produced \"%s\"\n", conversions[index].text, produced);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
