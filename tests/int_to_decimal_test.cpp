#include <cstdint>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include <decimal/int_to_decimal.h>

namespace {

constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

struct Conversion {
    std::int32_t value;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const Conversion& conversion)
{
    return out << conversion.value;
}

class IntToDecimal : public ::testing::TestWithParam<Conversion> {};

TEST_P(IntToDecimal, GivesWholeText)
{
    const Conversion& conversion = GetParam();
    EXPECT_STREQ(int_to_decimal(conversion.value), conversion.text);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndOneDigit, IntToDecimal,
                         ::testing::Values(Conversion{0, "0"}, Conversion{1, "1"},
                                           Conversion{-1, "-1"}, Conversion{7, "7"},
                                           Conversion{-7, "-7"}, Conversion{9, "9"},
                                           Conversion{-9, "-9"}));

// Where the digit count changes, and zeros that end or sit inside a number.
INSTANTIATE_TEST_SUITE_P(DigitCountChanges, IntToDecimal,
                         ::testing::Values(Conversion{10, "10"}, Conversion{-10, "-10"},
                                           Conversion{99, "99"}, Conversion{100, "100"},
                                           Conversion{-100, "-100"}, Conversion{101, "101"},
                                           Conversion{999999999, "999999999"},
                                           Conversion{1000000000, "1000000000"},
                                           Conversion{-1000000000, "-1000000000"},
                                           Conversion{1020304050, "1020304050"}));

// The most negative value fills the area exactly: sign, ten digits, terminator.
INSTANTIATE_TEST_SUITE_P(Limits, IntToDecimal,
                         ::testing::Values(Conversion{largest, "2147483647"},
                                           Conversion{smallest, "-2147483648"},
                                           Conversion{smallest + 1, "-2147483647"},
                                           Conversion{-345678910, "-345678910"}));

TEST(IntToDecimalArea, NegativeTextStartsOneByteBeforeNonNegative)
{
    const char* non_negative = int_to_decimal(5);
    const char* negative = int_to_decimal(-7);
    EXPECT_EQ(negative + 1, non_negative);
    EXPECT_EQ(int_to_decimal(largest), non_negative);
    EXPECT_EQ(int_to_decimal(smallest), negative);
}

TEST(IntToDecimalArea, ShortTextAfterLongEndsAtItsOwnTerminator)
{
    int_to_decimal(smallest);
    EXPECT_STREQ(int_to_decimal(5), "5");
    int_to_decimal(largest);
    EXPECT_STREQ(int_to_decimal(-42), "-42");
}

TEST(IntToDecimalArea, NonNegativeAfterNegativeHasNoSign)
{
    int_to_decimal(-345678910);
    EXPECT_STREQ(int_to_decimal(345678910), "345678910");
    int_to_decimal(-7);
    EXPECT_STREQ(int_to_decimal(0), "0");
}

TEST(IntToDecimalArea, KeptPointerShowsLatestDigits)
{
    const char* kept = int_to_decimal(-7);
    const char* latest = int_to_decimal(5);
    EXPECT_STREQ(kept, "-5");
    EXPECT_STREQ(latest, "5");
}

}  // namespace
