/*
 * Exercises a regular expression type on UTF-8 text: named and numbered groups, whole matches,
 * replacement and errors. Bad syntax is reported on construction, a runaway search only while it
 * runs.
 */
#include "engine/base/text/Pattern.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Pattern, FindsGroups) {
    const auto match = Pattern(R"((?<word>\w+)_(\d)?)").Find("- été_x").value();
    EXPECT_EQ(match.Offset(), 2U);
    EXPECT_EQ(match["word"], "été");
    // The optional digit isn't there, so its group exists but is marked unmatched.
    EXPECT_FALSE(match.groups[2].matched);
    EXPECT_TRUE(Pattern("É", Pattern::Case::Ignore).FoundIn("\xFF é"));
}

TEST(Pattern, WholeMatchLeavesNothingOver) {
    const Pattern digits(R"(^\d+$)");
    EXPECT_TRUE(digits.MatchesWhole("12"));
    // In a search, $ also matches before a final newline; a whole match must not let that newline
    // slip through.
    EXPECT_FALSE(digits.MatchesWhole("12\n"));
    EXPECT_FALSE(Pattern(R"(\d+)").MatchesWhole("12\xFF"));
}

TEST(Pattern, ReplacesEveryMatch) {
    EXPECT_EQ(Pattern(R"((?<key>\w)=(\d))").Replace("a=1 b=2", "$2${key}$$$9[$&]"), "1a$$9[a=1] 2b$$9[b=2]");
    // The empty matches before é and at the end count too, which makes three dashes in all.
    EXPECT_EQ(Pattern("x*").Replace("éx", "-"), "-é--");
}

TEST(Pattern, ReportsBadAndRunawayExpressions) {
    EXPECT_THROW(Pattern("(a"), PatternError);
    EXPECT_THROW(Pattern("(*LIMIT_MATCH=1000)^(a+)+$").FoundIn(std::string(40, 'a') + "!"), PatternError);
}

} // namespace
