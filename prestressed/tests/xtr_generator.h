// Authored exchange files for the readers: a result file of any counts,
// ids of both kinds, values that tell entity, point and component apart,
// and the means to damage its header.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace xtr_test {

// The value of entity e, point k, component j: readable in a failure.
inline double Wert(int e, int k, int j) { return 1000.0 * e + k + 0.01 * j; }

struct Ergebnisdatei {
    int32_t n = 0, frei = 0, p = 0, c = 0;
    int64_t s = -1;       // -1: p * c
    int64_t offset = -1;  // -1: (n + 6) * 4
    std::vector<int32_t> ids;  // empty: 1..n
    int64_t abschneiden = 0;   // bytes taken off the end

    std::string Bytes() const {
        int32_t ss = static_cast<int32_t>(s < 0 ? static_cast<int64_t>(p) * c : s);
        int32_t oo = static_cast<int32_t>(offset < 0 ? (static_cast<int64_t>(n) + 6) * 4 : offset);
        std::string b;
        auto i32 = [&b](int32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
        i32(n);
        i32(frei);
        i32(p);
        i32(c);
        i32(ss);
        i32(oo);
        for (int e = 0; e < n; ++e) i32(ids.empty() ? e + 1 : ids[static_cast<size_t>(e)]);
        if (oo > static_cast<int32_t>(b.size())) b.resize(static_cast<size_t>(oo), '\0');
        b.resize(static_cast<size_t>(oo));
        for (int e = 0; e < n; ++e) {
            for (int64_t v = 0; v < ss; ++v) {
                double x = 0.0;
                if (c > 0 && v < static_cast<int64_t>(p) * c) {
                    x = Wert(e, static_cast<int>(v / c), static_cast<int>(v % c));
                } else {
                    x = -77.0;  // padding beyond p * c
                }
                b.append(reinterpret_cast<const char*>(&x), 8);
            }
        }
        if (abschneiden > 0) b.resize(b.size() - static_cast<size_t>(std::min<int64_t>(abschneiden, static_cast<int64_t>(b.size()))));
        return b;
    }
};

inline void Schreibe(const std::string& pfad, const std::string& bytes) {
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace xtr_test
