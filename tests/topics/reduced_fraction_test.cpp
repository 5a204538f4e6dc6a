/*
 * Pins how fractions are written: reduced, with any minus sign in front, as a whole number where
 * the denominator comes to 1, and as plain 0.
 */
#include <gtest/gtest.h>

#include "topics/complex/complex_numbers/topic.h"

namespace drills::complex_numbers {
namespace {

TEST(reduced_fraction, is_in_lowest_terms_with_its_sign_in_front) {
    EXPECT_EQ(format_reduced_fraction(-14, 26), "-7/13");
    EXPECT_EQ(format_reduced_fraction(6, -4), "-3/2");
    EXPECT_EQ(format_reduced_fraction(-6, -3), "2");
    EXPECT_EQ(format_reduced_fraction(-20, 20), "-1");
    EXPECT_EQ(format_reduced_fraction(0, -5), "0");
}

}  // namespace
}  // namespace drills::complex_numbers
