#include <cstdint>
#include <cstdio>
#include <cstring>

#include <decimal/int_to_decimal.h>

#if defined(DECIMAL_EXPECTED_VERSION) && DECIMAL_VERSION != DECIMAL_EXPECTED_VERSION
#error "the header's DECIMAL_VERSION is not the release's"
#endif

// Links the library the way a user's project does and checks a few texts, so
// that a broken export, include path or archive fails here first.
int main()
{
    struct Conversion {
        std::int32_t value;
        const char* text;
    };
    const Conversion conversions[] = {
        {0, "0"}, {-7, "-7"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};

    int failures = 0;
    for (const Conversion& conversion : conversions) {
        const char* const produced = int_to_decimal(conversion.value);
        if (std::strcmp(produced, conversion.text) != 0) {
            std::printf("expected \"%s\", produced \"%s\"\n", conversion.text, produced);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
