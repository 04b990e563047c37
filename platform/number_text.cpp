// Reading the numbers of texts.
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orvi {

namespace {

// A word of decimal digits with at most one point and a leading "-", of at
// most 15 digits: the digits are a whole number that a double holds
// exactly, the power of ten of the decimals too, and the one quotient of
// the two is rounded as strtod rounds the decimal.  Reads from p as long as
// the word is such a decimal and returns where it stopped; `count` is 0
// (and the value unset) when it met no digit, 16 when it met too many.
const char* Read_Short_Decimal(const char* p, const char* end, int& count, double& value) {
    static const double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    unsigned long long digits = 0;
    int decimals = 0;
    bool point = false;
    count = 0;
    for (; p < end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit <= 9) {
            if (++count > 15) return p;
            digits = digits * 10 + digit;
            decimals += point ? 1 : 0;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (count > 0) {
        const double v = static_cast<double>(digits) / kPow10[decimals];
        value = negative ? -v : v;
    }
    return p;
}

// strtod and from_chars for the words that are no short decimal.
const char* Read_Any_Number(const char* begin, const char* end, double& value) {
    const void* nul = std::memchr(begin, '\0', static_cast<size_t>(end - begin));
    const char* stop = nul ? static_cast<const char*>(nul) : end;
    // from_chars rounds correctly as strtod does; what it does not read to
    // the end of the word (a sign "+", hexadecimal digits, "nan", "inf", a
    // value outside the range of double) goes to strtod.
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(begin, stop, v);
    if (r.ec == std::errc() && r.ptr == stop && std::isfinite(v)) {
        value = v;
        return stop;
    }
    const std::string word(begin, stop);
    char* e = nullptr;
    v = std::strtod(word.c_str(), &e);
    if (e == word.c_str()) return begin;
    value = v;
    return begin + (e - word.c_str());
}

}  // namespace

const char* Read_Number(const char* begin, const char* end, double& value) {
    int count = 0;
    double v = 0.0;
    if (Read_Short_Decimal(begin, end, count, v) == end && count > 0 && count <= 15) {
        value = v;
        return end;
    }
    return Read_Any_Number(begin, end, value);
}

const char* Read_Number_Word(const char*& p, const char* end, double& value) {
    const char* const begin = p;
    int count = 0;
    double v = 0.0;
    const char* q = Read_Short_Decimal(begin, end, count, v);
    if (count > 0 && count <= 15 && (q == end || Is_Word_Gap(*q))) {
        p = q;
        value = v;
        return q;
    }
    while (q < end && !Is_Word_Gap(*q)) ++q;
    p = q;
    return Read_Any_Number(begin, q, value);
}

}  // namespace orvi
