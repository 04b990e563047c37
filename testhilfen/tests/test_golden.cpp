#include "testhilfen/golden.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Golden, EqualTextsPass) {
  EXPECT_TRUE(golden::Gleich("a\nb\n", "a\nb\n"));
  EXPECT_TRUE(golden::Gleich("", ""));
}

// The report names the first differing line and shows its neighbours from
// both texts, code page 850 bytes as octal escapes.
TEST(Golden, MismatchShowsTheFirstDifferentLineWithItsNeighbours) {
  const std::string soll = "1\n2\n3\n4 \204\n5\n6\n7\n8\n";
  const std::string ist = "1\n2\n3\n4 \201\n5\n6\nX\n8\n";
  ::testing::AssertionResult r = golden::Gleich(ist, soll, "probe.txt");
  ASSERT_FALSE(r);
  const std::string text = r.message();
  EXPECT_NE(text.find("probe.txt: first difference in line 4 (8 lines written, 8 expected)"), std::string::npos)
      << text;
  EXPECT_NE(text.find("written:\n  2: 2\n  3: 3\n> 4: 4 \\201\n  5: 5\n  6: 6\nexpected:\n  2: 2\n  3: 3\n> 4: 4 \\204\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("1: 1"), std::string::npos) << text;  // two lines either side only
  EXPECT_NE(text.find("DREVO_GOLDEN_NEU=1"), std::string::npos);
}

TEST(Golden, ShorterTextEndsBeforeTheDifference) {
  ::testing::AssertionResult r = golden::Gleich("a\nb\n", "a\nb\nc\n");
  ASSERT_FALSE(r);
  const std::string text = r.message();
  EXPECT_NE(text.find("first difference in line 3 (2 lines written, 3 expected)"), std::string::npos) << text;
  EXPECT_NE(text.find("> 3: (end of text)"), std::string::npos) << text;
  // Only the last line end differs.
  r = golden::Gleich("a\nb", "a\nb\n");
  ASSERT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("differ in their last line end"), std::string::npos) << r.message();
}

TEST(Golden, MissingFileFails) {
  EXPECT_FALSE(golden::Vergleiche_Datei("x", std::string(DREVO_BINARY_DIR) + "/keine/golden.txt"));
}

}  // namespace
