/*
 * Checks the label size steps and the report address of the quiz tools, both as plain function
 * calls without a scene: sizes are fed back into the step functions, and ids are appended to a
 * fixed form address.
 */
#include <gtest/gtest.h>

#include "scenes/quiz/quiz_tools.h"

namespace {

using namespace app::quiz;

TEST(QuizTools, FontStepsReachTheirBoundsInElevenTapsAndStop) {
    double down = kDefaultLabelSize, up = kDefaultLabelSize;
    for (int i = 0; i < 11; ++i) down = smallerLabelSize(down), up = largerLabelSize(up);
    // The doubles are compared exactly, so a rounding error gathered over eleven steps would fail
    // here.
    EXPECT_EQ(down, 7.7);
    EXPECT_EQ(up, 25.3);
    EXPECT_EQ(smallerLabelSize(down), 7.7);
    EXPECT_EQ(largerLabelSize(up), 25.3);
    // Back again lands on the default exactly.
    for (int i = 0; i < 11; ++i) down = largerLabelSize(down);
    EXPECT_EQ(down, kDefaultLabelSize);
}

TEST(QuizTools, ReportAddressEndsWithIdAndVersion) {
    struct Case {
        std::string id, address;
    };
    const Case cases[] = {
        {"e2_110_1_1", "http://f/viewform?entry.1=e2%5F110%5F1%5F1(1.0)"},
        // What would add a query field or a fragment stays inside the field.
        {"a&entry.2=x", "http://f/viewform?entry.1=a%26entry%2E2%3Dx(1.0)"},
        {"q#top", "http://f/viewform?entry.1=q%23top(1.0)"},
        {"a b", "http://f/viewform?entry.1=a+b(1.0)"},
    };
    for (const auto& c : cases) {
        std::string address = reportAddress("http://f/viewform?entry.1=", c.id, "1.0");
        EXPECT_EQ(address, c.address) << c.id;
        // The base address holds neither '#' nor '&', so one found here could only come from an id
        // left unescaped.
        EXPECT_EQ(address.find('#'), std::string::npos) << c.id;
        EXPECT_EQ(address.find('&'), std::string::npos) << c.id;
    }
}

}  // namespace
