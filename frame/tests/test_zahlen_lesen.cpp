// The checked number readers of the files: whole numbers in range and
// without wrap-around, real numbers finite and bounded, converted with the
// program's floating-point traps armed but masked for the conversion.
#include "frame/zahlen_lesen.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

FILE* Strom(const char* text)
{
    FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    return f;
}

std::string Rest(FILE* f)
{
    std::string r;
    for (int c; (c = std::fgetc(f)) != EOF;) r += static_cast<char>(c);
    return r;
}

// The programs run with zero-divide and overflow unmasked.
class ZahlenLesen : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        feenableexcept(FE_DIVBYZERO | FE_OVERFLOW);
    }
    void TearDown() override { fedisableexcept(FE_DIVBYZERO | FE_OVERFLOW); }
};

TEST_F(ZahlenLesen, WholeNumbersOutsideTheirRangeAreRefusedNotWrapped)
{
    struct Fall {
        const char* text;
        bool ok;
        int wert;
        const char* rest;
    };
    const Fall faelle[] = {
        {" 97659\n", true, 97659, "\n"},
        {"\n\t -12x", true, -12, "x"},
        {"+7 8", true, 7, " 8"},
        {"2147483647", true, INT_MAX, ""},
        {"-2147483648", true, INT_MIN, ""},
        {"2147483648", false, 0, ""},          // one beyond int
        {"-2147483649", false, 0, ""},
        {"4294967299", false, 0, ""},          // "%d" made 3 of it
        {"99999999999999999999999 5", false, 0, " 5"},
        {"abc", false, 0, "abc"},
        {"- 5", false, 0, " 5"},
        {"", false, 0, ""},
        {"1.5", true, 1, ".5"},                // as "%d" stops
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        FILE* f = Strom(fall.text);
        int v = 4711;
        EXPECT_EQ(Lies_Ganzzahl(f, &v), fall.ok);
        EXPECT_EQ(v, fall.ok ? fall.wert : 4711);  // unchanged on refusal
        EXPECT_EQ(Rest(f), fall.rest);
        std::fclose(f);
    }
}

TEST_F(ZahlenLesen, RangeAndBaseOfWholeNumbers)
{
    FILE* f = Strom(" 99 100 -1 -2 0x1F 010 012");
    int v = 0;
    EXPECT_TRUE(Lies_Ganzzahl(f, &v, -1, 99));
    EXPECT_EQ(v, 99);
    EXPECT_FALSE(Lies_Ganzzahl(f, &v, -1, 99));
    EXPECT_TRUE(Lies_Ganzzahl(f, &v, -1, 99));
    EXPECT_EQ(v, -1);
    EXPECT_FALSE(Lies_Ganzzahl(f, &v, -1, 99));
    EXPECT_TRUE(Lies_Ganzzahl(f, &v, INT_MIN, INT_MAX, Zahlbasis::WieScanfI));
    EXPECT_EQ(v, 31);
    EXPECT_TRUE(Lies_Ganzzahl(f, &v, INT_MIN, INT_MAX, Zahlbasis::WieScanfI));
    EXPECT_EQ(v, 8);
    EXPECT_TRUE(Lies_Ganzzahl(f, &v));
    EXPECT_EQ(v, 12);  // decimal: a leading zero is no octal mark
    std::fclose(f);

    int used = 0;
    EXPECT_TRUE(Text_Ganzzahl("  -42 7", &v, &used));
    EXPECT_EQ(v, -42);
    EXPECT_EQ(used, 5);
    EXPECT_FALSE(Text_Ganzzahl(" 4294967299", &v, &used));
    EXPECT_EQ(v, -42);
}

// "1e309" overflows inside the conversion: with the overflow trap armed the
// conversion itself would raise the signal.  Masked, it gives inf, which is
// refused; the caller's traps and flags are as they were afterwards.
TEST_F(ZahlenLesen, RealNumbersAreFiniteAndBoundedAndNeverTrap)
{
    struct Fall {
        const char* text;
        double grenze;
        bool ok;
        double wert;
    };
    const Fall faelle[] = {
        {" 30.000000", 1e8, true, 30.0},
        {"-1.5e3", 1e8, true, -1500.0},
        {"1e309", 1.7976931348623157e308, false, 0},
        {"-1e309", 1.7976931348623157e308, false, 0},
        {"1e308", 1.7976931348623157e308, true, 1e308},
        {"1e308", 99999999.0, false, 0},
        {"99999999", 99999999.0, true, 99999999.0},
        {"-100000000", 99999999.0, false, 0},
        {"1e-400", 1.0, true, 0.0},  // underflow is no damage
        {"inf", 1.7976931348623157e308, false, 0},
        {"nan", 1.7976931348623157e308, false, 0},
        {"x", 1.0, false, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        FILE* f = Strom(fall.text);
        double v = 4711.0;
        EXPECT_EQ(Lies_Gleitzahl(f, &v, fall.grenze), fall.ok);
        EXPECT_EQ(v, fall.ok ? fall.wert : 4711.0);
        std::fclose(f);
        double w = 4711.0;
        int used = -1;
        EXPECT_EQ(Text_Gleitzahl(fall.text, &w, &used, fall.grenze), fall.ok);
        EXPECT_EQ(w, fall.ok ? fall.wert : 4711.0);
    }
    EXPECT_EQ(fegetexcept() & (FE_DIVBYZERO | FE_OVERFLOW), FE_DIVBYZERO | FE_OVERFLOW);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW), 0);
}

TEST_F(ZahlenLesen, MaskedScopeRestoresTheTraps)
{
    volatile double gross = 1e308;
    double r;
    {
        GleitkommafallenMaskiert maskiert;
        r = gross * 10.0;  // would trap outside
        EXPECT_EQ(fegetexcept() & FE_OVERFLOW, 0);
    }
    EXPECT_TRUE(std::isinf(r));
    EXPECT_EQ(fegetexcept() & FE_OVERFLOW, FE_OVERFLOW);
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW), 0);
}

}  // namespace
