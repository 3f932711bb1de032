#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

#include <decimal/int_to_decimal.h>

#include "conversion_cases.h"

namespace conversion_cases {

// Names a failing row by its value.
std::ostream& operator<<(std::ostream& out, const Conversion& conversion)
{
    return out << conversion.value;
}

}  // namespace conversion_cases

namespace {

using conversion_cases::Conversion;

class IntToDecimal : public ::testing::TestWithParam<Conversion> {};

TEST_P(IntToDecimal, GivesWholeText)
{
    const Conversion& conversion = GetParam();
    EXPECT_STREQ(int_to_decimal(conversion.value), conversion.text);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndOneDigit, IntToDecimal,
                         ::testing::ValuesIn(conversion_cases::zero_and_one_digit));
INSTANTIATE_TEST_SUITE_P(DigitCountChanges, IntToDecimal,
                         ::testing::ValuesIn(conversion_cases::digit_count_changes));
INSTANTIATE_TEST_SUITE_P(Limits, IntToDecimal, ::testing::ValuesIn(conversion_cases::limits));

// Each case above runs in a process of its own; the area lives across calls,
// so the sequences run in one test, in order.
TEST(IntToDecimalArea, SequencesInOneProcess)
{
    for (const conversion_cases::Sequence& sequence : conversion_cases::sequences) {
        SCOPED_TRACE(::testing::Message() << sequence.earlier << " then " << sequence.value);
        const char* const kept = int_to_decimal(sequence.earlier);
        const char* const produced = int_to_decimal(sequence.value);
        EXPECT_STREQ(produced, sequence.text);
        EXPECT_STREQ(kept, sequence.kept_shows);
        EXPECT_EQ(produced - kept, conversion_cases::offset_of(sequence.value) -
                                       conversion_cases::offset_of(sequence.earlier));
    }
}

}  // namespace
