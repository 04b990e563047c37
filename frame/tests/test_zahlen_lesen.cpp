// The checked number readers of the files: whole numbers in range and
// without wrap-around, real numbers finite and bounded, converted with the
// program's floating-point traps armed but masked for the conversion.
#include "frame/zahlen_lesen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

FILE* Strom(const char* text)
{
    FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    return f;
}

// The text in a file read through a buffer of platz->size() bytes.
FILE* Strom_Mit_Puffer(const std::string& text, std::vector<char>* platz)
{
    FILE* f = std::tmpfile();
    if (!f || setvbuf(f, platz->data(), _IOFBF, platz->size()) != 0) return nullptr;
    std::fwrite(text.data(), 1, text.size(), f);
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

// The real-number reader takes from the stream exactly what " %lf" takes
// and gives the same value to the bit: every input that fscanf reads to a
// finite number is accepted with that number and leaves the same rest;
// every other input is refused.
TEST_F(ZahlenLesen, RealNumbersReadAsFscanfReadsThem)
{
    std::vector<std::string> texte = {
        "", " ", " \t\n\v\f\r 7", "0", "-0", "+0", "-0.0e5", "30.000000", "  -1.350000\n2", "+2.5 3",
        ".5", "5.", "-.25", ".", "-.", "+", "-", "+-5", "--5", "1..2", "1.2.3", "1.5x", "e5", ".e5", "-.e5",
        "1e", "1e ", "1e+", "1e-x", "1e+-5", "1e5", "1E5", "1e+5", "1E-05", "1e5.5", "1ee5", "1e5e6",
        "1.5e3,", "12345678901234567890", "123456789012345678901234567890.5", "9007199254740993",
        "9007199254740993.0000000000000000000000001", "0.1000000000000000055511151231257827021181583404541015625",
        "2.2250738585072011e-308", "2.2250738585072014e-308", "4.9e-324", "2.4703282292062327e-324",
        "2.4703282292062328e-324", "1e-320", "-1e-400", "1e-400", "1e308", "1.7976931348623157e308",
        "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "-1e309", "1e99999999999999999999",
        "0x", "0x ", "-0x", "0xg", "0x1", "0x1p3", "0X1P-3", "0x1.8p1", "0x.8", "0x.p1", "0xp3", "0x1p",
        "0x1p+", "0xAbC.dEfp-2", "0x1e3", "0x1e+3", "00x5", "0.0x5", "inf", "-inf", "INF", "infinity",
        "infinit", "in", "nan", "-nan", "NaN", "nan(123)", "na", "n", "i", "x", "abc", "\2567", "1\2567"};
    texte.push_back(std::string(300, '1') + ".5");         // a long mantissa
    for (size_t stellen = 60; stellen <= 66; ++stellen) {  // around 64 characters
        texte.push_back(std::string(stellen, '7'));
        texte.push_back("-0." + std::string(stellen - 3, '3') + "e-5 ");
    }
    texte.push_back("0." + std::string(400, '0') + "1e400");
    texte.push_back("1." + std::string(100, '9') + "e-5");
    // Pieces of numbers joined at random: every way the marks can meet.
    const char* teile[] = {"0", "1", "7", "9", "00", "123", ".", ".", "e", "E", "+", "-", "x", "X", "p",
                           "P", "a", "f", "i", "n", " ", "\n", "5e", "0x", "1e30", "e-3"};
    std::mt19937 zufall(68);
    std::uniform_int_distribution<int> teil(0, static_cast<int>(std::size(teile)) - 1), laenge(1, 7);
    for (int i = 0; i < 40000; ++i) {
        std::string t;
        for (int k = laenge(zufall); k > 0; --k) t += teile[teil(zufall)];
        texte.push_back(t);
    }
    for (const std::string& text : texte) {
        SCOPED_TRACE("\"" + text + "\"");
        FILE* a = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        FILE* b = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        ASSERT_TRUE(a && b);
        double erwartet = 0.0;
        int n;
        {
            GleitkommafallenMaskiert maskiert;
            n = std::fscanf(a, " %lf", &erwartet);
        }
        const bool ok = n == 1 && std::isfinite(erwartet);
        double v = 4711.0;
        ASSERT_EQ(Lies_Gleitzahl(b, &v), ok);
        if (ok) {
            ASSERT_EQ(std::memcmp(&v, &erwartet, sizeof v), 0) << v << " " << erwartet;
            ASSERT_EQ(Rest(b), Rest(a));
        } else {
            ASSERT_EQ(v, 4711.0);
        }
        std::fclose(a);
        std::fclose(b);
    }
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO), 0);
}

// The same over a stream whose buffer ends inside the numbers: a file of
// numbers as the writers print them (and some others) read one after the
// other, through buffers of a few bytes.
TEST_F(ZahlenLesen, RealNumbersReadAsFscanfReadsThemAcrossBufferEnds)
{
    std::mt19937 zufall(850);
    std::uniform_real_distribution<double> gleich(-1e5, 1e5);
    std::string text;
    char t[64];
    const char* formen[] = {" %f", "\n%.3f", "  %.0f", " %.17g", "\t%e", " %.1f", " %+.2f"};
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(t, sizeof t, formen[i % std::size(formen)], gleich(zufall));
        text += t;
    }
    text += " 0x1p3 1e 7";
    for (size_t puffer : {1, 2, 3, 5, 8, 64}) {
        SCOPED_TRACE(puffer);
        FILE* a = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        std::vector<char> platz(puffer);
        FILE* b = Strom_Mit_Puffer(text, &platz);
        ASSERT_TRUE(a && b);
        int n = 0;
        for (;; ++n) {
            double erwartet = 0.0, v = 0.0;
            int r;
            {
                GleitkommafallenMaskiert maskiert;
                r = std::fscanf(a, " %lf", &erwartet);
            }
            const bool ok = r == 1 && std::isfinite(erwartet);
            ASSERT_EQ(Lies_Gleitzahl(b, &v), ok) << n;
            if (!ok) break;
            ASSERT_EQ(std::memcmp(&v, &erwartet, sizeof v), 0) << n << " " << v << " " << erwartet;
        }
        EXPECT_GE(n, 3000);  // the whole file, not stopped early
        EXPECT_EQ(Rest(b), Rest(a));
        std::fclose(a);
        std::fclose(b);
    }
}

// Whole numbers one after the other through buffers that end inside them:
// what "%d" reads, and refused where they leave their range.
TEST_F(ZahlenLesen, WholeNumbersReadAlikeAcrossBufferEnds)
{
    std::mt19937 zufall(99);
    std::uniform_int_distribution<int> zahl(INT_MIN, INT_MAX), breite(0, 9);
    std::string text;
    const char* trenner[] = {" ", "\n", "  \t", " +"};
    for (int i = 0; i < 3000; ++i) {
        int w = std::max(zahl(zufall), INT_MIN + 1);
        for (int k = breite(zufall); k < 9; ++k) w /= 10;  // widths of 1 to 10 digits
        text += trenner[i % std::size(trenner)] + std::to_string(w < 0 && i % 4 == 3 ? -w : w);
    }
    text += " 123x";
    for (size_t puffer : {1, 2, 3, 5, 64}) {
        SCOPED_TRACE(puffer);
        FILE* a = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        std::vector<char> platz(puffer);
        FILE* b = Strom_Mit_Puffer(text, &platz);
        ASSERT_TRUE(a && b);
        int n = 0;
        for (int erwartet = 0, v = 0; std::fscanf(a, " %d", &erwartet) == 1; ++n) {
            ASSERT_TRUE(Lies_Ganzzahl(b, &v)) << n;
            ASSERT_EQ(v, erwartet) << n;
        }
        EXPECT_EQ(n, 3001);
        EXPECT_EQ(Rest(b), Rest(a));
        std::fclose(a);
        std::fclose(b);
    }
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
