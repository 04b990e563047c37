// The invariant check: under the build option DREVO_PRUEFUNGEN a failed
// condition stops the program with its text; without it the condition is
// not evaluated and the program goes on.
#include "frame/pruefung.h"

#include <gtest/gtest.h>

namespace {

TEST(Pruefung, StopsOnlyUnderTheBuildOption)
{
    int ausgewertet = 0;
    auto zaehle = [&] {
        ++ausgewertet;
        return true;
    };
    DREVO_PRUEFE(zaehle(), "holds");
#if defined(DREVO_PRUEFUNGEN) && DREVO_PRUEFUNGEN
    EXPECT_EQ(ausgewertet, 1);
    EXPECT_DEATH(DREVO_PRUEFE(1 + 1 == 3, "one and one make three"),
                 "Programmfehler: one and one make three \\(1 \\+ 1 == 3\\)");
#else
    EXPECT_EQ(ausgewertet, 0);
    DREVO_PRUEFE(1 + 1 == 3, "not evaluated");
    SUCCEED() << "a failed condition without the option goes on";
#endif
}

}  // namespace
