// The numbers of documents and drawings read as strtod reads them: the
// short decimals the documents write are converted by hand, every other
// word by the library, and both give strtod's value to the last bit and
// stop where strtod stops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "platform/number_text.h"

namespace {

// What strtod gives for the word (read up to a zero byte in it): the value
// and how many bytes it read.
struct Strtod {
    double value;
    size_t read;
};

Strtod Strtod_of(const std::string& word) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    return {v, static_cast<size_t>(end - word.c_str())};
}

// The same bits (a NaN matches any NaN; the sign of a zero counts).
bool Same(double a, double b) {
    if (a != a || b != b) return a != a && b != b;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

::testing::AssertionResult Reads_As_Strtod(const std::string& word) {
    const Strtod soll = Strtod_of(word);
    const double unset = 4711.0;
    double v = unset;
    const char* begin = word.data();
    const char* stop = orvi::Read_Number(begin, begin + word.size(), v);
    const size_t read = static_cast<size_t>(stop - begin);
    // No number: the value is left as it was.
    const double expected = soll.read == 0 ? unset : soll.value;
    if (read != soll.read || !Same(v, expected))
        return ::testing::AssertionFailure() << "\"" << word << "\": read " << read << " bytes as " << v
                                             << ", strtod " << soll.read << " as " << soll.value;
    return ::testing::AssertionSuccess();
}

TEST(NumberText, WordsAreReadAsStrtodReadsThem) {
    const std::string woerter[] = {
        "0", "-0", "12", "-12.5", "0.000123", ".5", "5.", "-.5", "+5", "-", ".", "-.", "..5", "1.2.3",
        "1e3", "1E-3", "1e", "1e+", "12abc", "1,5", "0x1A", "0X1p3", "nan", "-nan", "NaN(12)", "inf",
        "-Infinity", "1e400", "-1e400", "1e-400", "4.9e-324", "2.2250738585072011e-308",
        // 15 digits are converted by hand; one more goes to the library.
        "123456789012345", "1234567890123456", "0.12345678901234", "0.123456789012345", "-999999999999999",
        "9007199254740993", "00000000000000001", "0.000000000000001", "0.1234567890123456789",
        "3.0285405", "1.971459", "0.1", "0.3", "2.675", "1.005", "0.000001", "999999.5",
        std::string("12\0" "5", 4), std::string("\0" "5", 2), std::string("-1.5\0x", 6)};
    for (const std::string& w : woerter) EXPECT_TRUE(Reads_As_Strtod(w));
}

TEST(NumberText, RandomDecimalsAreReadAsStrtodReadsThem) {
    std::mt19937_64 zufall(20260216);
    for (int n = 0; n < 200000; ++n) {
        std::string w;
        if (zufall() % 4 == 0) w += '-';
        const int ziffern = 1 + static_cast<int>(zufall() % 18);
        const int punkt = static_cast<int>(zufall() % (ziffern + 2));
        for (int k = 0; k < ziffern; ++k) {
            if (k == punkt) w += '.';
            w += static_cast<char>('0' + zufall() % 10);
        }
        if (punkt == ziffern) w += '.';
        ASSERT_TRUE(Reads_As_Strtod(w));
    }
}

// A word of a line: read up to the next gap, the reading moved past it.
TEST(NumberText, WordOfALineIsReadToItsGap) {
    struct Fall {
        std::string line;
        size_t stop;  // where the number stops
        size_t next;  // where the word ends
        double value;
    };
    const Fall faelle[] = {
        {"12 34", 2, 2, 12.0},          {"-0.25\t7", 5, 5, -0.25},    {"1e2\n", 3, 3, 100.0},
        {"12abc def", 2, 5, 12.0},      {"abc 1", 0, 3, 4711.0},      {"7", 1, 1, 7.0},
        {"1234567890123456 1", 16, 16, 1234567890123456.0},           {"+3\r", 2, 2, 3.0},
    };
    for (const Fall& f : faelle) {
        const char* p = f.line.data();
        double v = 4711.0;
        const char* stop = orvi::Read_Number_Word(p, f.line.data() + f.line.size(), v);
        EXPECT_EQ(static_cast<size_t>(stop - f.line.data()), f.stop) << f.line;
        EXPECT_EQ(static_cast<size_t>(p - f.line.data()), f.next) << f.line;
        EXPECT_EQ(v, f.value) << f.line;
    }
}

}  // namespace
