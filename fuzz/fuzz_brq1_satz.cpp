// The records of the check run's exchange files on one input: the input as
// a sequence of records (4-byte little-endian length, then the bytes)
// written as "Brq1.ein" (record 0 the section count) and loaded as the
// run's section library inside a run frame (a damaged record ends the run
// with its message); each record also unpacked on its own as a section, a
// member record and a cached check context.
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "fuzz/fuzz_rahmen.h"
#include "kit/meldung.h"
#include "prestressed/checks/laufzustand.h"
#include "prestressed/checks/nachweiskontext.h"
#include "prestressed/checks/nachweispunkt.h"

void Fuzz_Datei(FILE*, const unsigned char* daten, size_t laenge)
{
    static const std::string ordner = "/tmp/fuzz_brq1_" + std::to_string(getpid());
    static const bool angelegt = [] {
        ::mkdir(ordner.c_str(), 0700);
        Set_Bauteil_Prefix((ordner + "/P").c_str());
        return true;
    }();
    (void)angelegt;
    std::vector<std::vector<unsigned char>> saetze;
    for (size_t pos = 0; pos + 4 <= laenge && saetze.size() < 64;) {
        uint32_t n = 0;
        std::memcpy(&n, daten + pos, 4);
        pos += 4;
        if (n > laenge - pos) n = static_cast<uint32_t>(laenge - pos);
        saetze.emplace_back(daten + pos, daten + pos + n);
        pos += n;
    }
    for (const auto& s : saetze) {
        BrueckenQuerschnitt q{};
        if (!Unpack_Brueckenquerschnitt(s.data(), s.size(), &q)) Free_Brueckenquerschnitt(&q);
        if (s.size() >= PUNKTSATZ_KOPF_BYTES + PUNKTSATZ_KOERPER_BYTES) {
            Nachweispunktsatz p{};
            Unpack_Nachweispunktsatz(s.data(), &p);
            (void)Check_Nachweispunktsatz(p);
        }
        Nachweiskontext k{};
        if (Unpack_Kontextsatz(s.data(), s.size(), &k)) (void)Pack_Kontextsatz(k);
        Free_Nachweiskontext(&k);
    }
    const std::string pfad = ordner + "/PBrq1.ein";
    (void)vioUnlink_(pfad.c_str());
    if (vioCreat_(pfad.c_str(), 0, 0) == 0) {
        const int h = vioOpen_(pfad.c_str(), 2, 0);
        for (size_t i = 0; h >= 0 && i < saetze.size(); ++i)
            (void)vioWrite_(h, static_cast<int>(i), saetze[i].data(), static_cast<int>(saetze[i].size()));
        if (h >= 0) (void)vioClose_(h);
    }
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\nok\nok\n");
    (void)Run_Im_Laufrahmen([] {
        Load_Querschnittsbibliothek();
        return 0;
    });
    Reset_Laufzustand_Punkte();
}
