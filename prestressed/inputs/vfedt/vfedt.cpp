// Test double of the outside tendon-system editor: appends one user tendon
// type (of the first system manufacturer, number 1) and one duct for it to
// the user library "SPANN_03" in the folder DRAM, creating the library when
// there is none, and ends with 0.  The new file is written beside the old
// one and renamed over it.  Exit code 2: DRAM not set; 3: the library there
// is not in the user-library layout; 4: it cannot be written.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Woerter(FILE* f)
{
    std::vector<std::string> w;
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!t.empty()) w.push_back(t);
            t.clear();
        } else {
            t += static_cast<char>(c);
        }
    }
    if (!t.empty()) w.push_back(t);
    return w;
}

bool Zahl(const std::vector<std::string>& w, size_t i, long* wert)
{
    if (i >= w.size()) return false;
    char* ende = nullptr;
    *wert = std::strtol(w[i].c_str(), &ende, 10);
    return ende && *ende == '\0' && *wert >= 0 && *wert < 100000;
}

}  // namespace

int main()
{
    const char* dram = std::getenv("DRAM");
    if (!dram || !dram[0]) return 2;
    const std::string pfad = std::string(dram) + "/SPANN_03";
    std::vector<std::string> w;
    if (FILE* f = std::fopen(pfad.c_str(), "rb")) {
        w = Woerter(f);
        std::fclose(f);
    }
    long version = 2, m = 0, t = 0, d = 0;
    std::vector<std::string> hersteller, typen, rohre;
    if (!w.empty()) {
        size_t i = 0;
        if (!Zahl(w, i++, &version) || version < 1 || !Zahl(w, i, &m)) return 3;
        i += 4;
        for (long k = 0; k < 4 * m; ++k, ++i) {
            if (i >= w.size()) return 3;
            hersteller.push_back(w[i]);
        }
        if (!Zahl(w, i, &t)) return 3;
        i += 4;
        const long typwoerter = 2 + (version >= 2 ? 21 : 20);
        for (long k = 0; k < typwoerter * t; ++k, ++i) {
            if (i >= w.size()) return 3;
            typen.push_back(w[i]);
        }
        if (!Zahl(w, i, &d)) return 3;
        i += 3;
        for (long k = 0; k < 17 * d; ++k, ++i) {
            if (i >= w.size()) return 3;
            rohre.push_back(w[i]);
        }
    }
    const long nummer = 900 + t;
    const std::string neu = std::to_string(nummer);
    const std::string tmp = pfad + ".neu";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return 4;
    auto zeilen = [&](const std::vector<std::string>& woerter, long proZeile) {
        for (size_t k = 0; k < woerter.size(); ++k)
            std::fprintf(f, "%s%s", woerter[k].c_str(), (k + 1) % static_cast<size_t>(proZeile) ? " " : "\n");
    };
    std::fprintf(f, "%ld\n%ld 20061214 Benutzer Hersteller\n", version, m);
    zeilen(hersteller, 4);
    std::fprintf(f, "%ld 20061214 Benutzer Typen\n", t + 1);
    zeilen(typen, 2 + (version >= 2 ? 21 : 20));
    std::fprintf(f,
                 "Benutzer Typ\n0 %s 1 VFEDT\376Typ\376%s 0.2921 0.3825 195000.0 1500.0 1770.0 3.000 0.00 5.20 1 1 1 %s"
                 "0.00 2 1 0 1\n",
                 neu.c_str(), neu.c_str(), version >= 2 ? "0 " : "");
    std::fprintf(f, "%ld Benutzer Rohre\n", d + 1);
    zeilen(rohre, 17);
    std::fprintf(f, "Benutzer Rohr\n0 %s VFEDT\376Rohr\376%s 1 1 0.50 0.50 0.30 15.90 4.50 3.00 0.200 4.50 3.00 0.200\n",
                 neu.c_str(), neu.c_str());
    const bool ok = std::fclose(f) == 0;
    if (!ok || std::rename(tmp.c_str(), pfad.c_str()) != 0) {
        std::remove(tmp.c_str());
        return 4;
    }
    return 0;
}
