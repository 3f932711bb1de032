// The C library's headers: a microcontroller's compiler may have no C++ library.
// NOLINTBEGIN(modernize-deprecated-headers)
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
// NOLINTEND(modernize-deprecated-headers)

#include <decimal/int_to_decimal.h>

#include "conversion_cases.h"

// The routine's cases where GoogleTest does not fit (a microcontroller with
// 16 KB of RAM): the suites' own tables, the sequences in one process, the
// part of the sampled sweep, or one shard of the full sweep, as the arguments say.
// Prints each failure and exits with their count.

namespace {

int failures = 0;

void fail_text(long value, const char* produced, const char* expected)
{
    printf("%ld: produced \"%s\", expected \"%s\"\n", value, produced, expected);
    ++failures;
}

template <size_t count> void check(const conversion_cases::Conversion (&table)[count])
{
    for (const conversion_cases::Conversion& conversion : table) {
        const char* const produced = int_to_decimal(conversion.value);
        if (strcmp(produced, conversion.text) != 0) {
            fail_text(conversion.value, produced, conversion.text);
        }
    }
}

void check_sequences()
{
    for (const conversion_cases::Sequence& sequence : conversion_cases::sequences) {
        const char* const kept = int_to_decimal(sequence.earlier);
        const char* const produced = int_to_decimal(sequence.value);
        if (strcmp(produced, sequence.text) != 0) {
            fail_text(sequence.value, produced, sequence.text);
        }
        if (strcmp(kept, sequence.kept_shows) != 0) {
            fail_text(sequence.earlier, kept, sequence.kept_shows);
        }
        if (produced - kept != conversion_cases::offset_of(sequence.value) -
                                   conversion_cases::offset_of(sequence.earlier)) {
            printf("%ld then %ld: the texts start %d bytes apart\n",
                   static_cast<long>(sequence.earlier), static_cast<long>(sequence.value),
                   static_cast<int>(produced - kept));
            ++failures;
        }
    }
}

void report(bool matched, const conversion_cases::Mismatch& mismatch)
{
    if (!matched) {
        printf("%ld: produced \"%s\" at offset %d, expected \"%s\" at offset %d\n",
               static_cast<long>(mismatch.value), mismatch.produced,
               static_cast<int>(mismatch.produced_offset), mismatch.expected,
               static_cast<int>(conversion_cases::offset_of(mismatch.value)));
        ++failures;
    }
}

// Whether the arguments name the numbered part `name` with a number below
// count, which is then stored in number.
bool numbered_part(int argc, char** argv, const char* name, int count, int& number)
{
    if (argc != 3 || strcmp(argv[1], name) != 0) {
        return false;
    }
    char* end = nullptr;
    const long parsed = strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || parsed < 0 || parsed >= count) {
        return false;
    }
    number = static_cast<int>(parsed);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* const part = argc == 2 ? argv[1] : "";
    int number = 0;
    conversion_cases::Mismatch mismatch{};
    if (strcmp(part, "tables") == 0) {
        check(conversion_cases::zero_and_one_digit);
        check(conversion_cases::digit_count_changes);
        check(conversion_cases::limits);
    } else if (strcmp(part, "sequences") == 0) {
        check_sequences();
    } else if (numbered_part(argc, argv, "sampled", conversion_cases::sampled_part_count, number)) {
        report(conversion_cases::sampled_part_matches(number, mismatch), mismatch);
    } else if (numbered_part(argc, argv, "shard", conversion_cases::shard_count, number)) {
        report(conversion_cases::shard_matches(number, mismatch), mismatch);
    } else {
        // The start-up gives no arguments at all when the host's command line
        // does not fit its buffer.
        printf("usage: %s tables | sequences | sampled 0-%d | shard 0-%d\n",
               argc > 0 ? argv[0] : "decimal_small_runner",
               conversion_cases::sampled_part_count - 1, conversion_cases::shard_count - 1);
        return EXIT_FAILURE;
    }
    return failures;
}
