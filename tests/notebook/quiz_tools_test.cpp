/*
 * Checks that the label size steps between fixed bounds and back, and that the report address is
 * joined in the right form.
 */
#include <gtest/gtest.h>

#include "scenes/quiz/quiz_tools.h"

namespace {

using namespace app::quiz;

TEST(QuizTools, FontStepsReachTheirBoundsInElevenTapsAndStop) {
    double down = kDefaultLabelSize, up = kDefaultLabelSize;
    for (int i = 0; i < 11; ++i) down = smallerLabelSize(down), up = largerLabelSize(up);
    // Compared exactly, without a tolerance, so repeated steps must not build up a rounding error.
    EXPECT_EQ(down, 7.7);
    EXPECT_EQ(up, 25.3);
    EXPECT_EQ(smallerLabelSize(down), 7.7);
    EXPECT_EQ(largerLabelSize(up), 25.3);
    // Back again lands on the default exactly.
    for (int i = 0; i < 11; ++i) down = largerLabelSize(down);
    EXPECT_EQ(down, kDefaultLabelSize);
}

TEST(QuizTools, ReportAddressEndsWithIdAndVersion) {
    EXPECT_EQ(reportAddress("http://f/viewform?entry.1=", "e2_110_1_1", "1.0"),
              "http://f/viewform?entry.1=e2_110_1_1(1.0)");
}

}  // namespace
