#include "frame/speicher.h"

#include "frame/meldungen.h"
#include "frame/orvi.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(Speicher, Copy)
{
    double* d = nullptr;
    const double source[] = {1, 2, 3};
    Copy_Double_Array(3, &d, source);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d[2], 3.0);
    Copy_Double_Array(0, &d, source);
    EXPECT_EQ(d, nullptr);
}

TEST(SpeicherDeathTest, NoMemoryEndsTheRunWithExitCodeZero)
{
    // The child shows its transcript on the way out.
    EXPECT_EXIT(
        {
            Orvi_Test_Reset_();
            std::atexit([] { std::fputs(Orvi_Test_Transcript_(), stderr); });
            Set_Meldungsausgabe(MELDUNG_BENUTZER);
            Check_Allocation(nullptr);
        },
        ::testing::ExitedWithCode(0), "=== PRINTMESSAGE \"Speicher nicht aussreichend!\"");
    int x = 0;
    EXPECT_EQ(Check_Allocation(&x), &x);
}

}  // namespace
