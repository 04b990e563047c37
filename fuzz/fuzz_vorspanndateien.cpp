// The tendon geometry files on one input: the bytes up to the first zero
// byte are the index file "0000.VSP", the rest the set file "0001.VSP".
// Read, then every query on the members 0..9 at the ends, a joint and
// inside, with both side flags.
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "fuzz/fuzz_rahmen.h"
#include "prestressed/checks/vorspanndateien.h"

namespace {

void Schreibe(const std::string& pfad, const unsigned char* p, size_t n)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return;
    std::fwrite(p, 1, n, f);
    std::fclose(f);
}

}  // namespace

void Fuzz_Datei(FILE*, const unsigned char* daten, size_t laenge)
{
    static const std::string ordner = "/tmp/fuzz_vsp_" + std::to_string(getpid());
    static const bool angelegt = [] {
        ::mkdir(ordner.c_str(), 0700);
        Set_Bauteil_Prefix((ordner + "/P").c_str());
        return true;
    }();
    (void)angelegt;
    const unsigned char* null = static_cast<const unsigned char*>(std::memchr(daten, 0, laenge));
    const size_t n = null ? static_cast<size_t>(null - daten) : laenge;
    Schreibe(ordner + "/P0000.VSP", daten, n);
    if (null)
        Schreibe(ordner + "/P0001.VSP", null + 1, laenge - n - 1);
    else
        std::remove((ordner + "/P0001.VSP").c_str());
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\nok\nok\nok\n");
    Reset_Vorspanndateien();
    (void)Read_Vorspanndateien();
    for (int stab = 0; stab < 10; ++stab) {
        int lf[4];
        (void)Get_Vorspannlastfaelle(stab, lf);
        int anzahl = 0, satz = 0;
        double laenge_stab = 0;
        (void)Get_Vorspannstab(stab, &anzahl, &satz, &laenge_stab);
        for (double x : {0.0, 0.25, 0.5, 1.0})
            for (int seite : {0, 1}) {
                double k[6];
                for (int g = 0; g <= 5; ++g) (void)Get_Vorspannkraefte(stab, g, seite, x, k);
                const Spanngliedpunkt* p = nullptr;
                const int m = Get_Spanngliedpunkte(stab, seite, x, &p);
                for (int i = 0; i < m; ++i)
                    if (p[i].spannglied >= 0) (void)Get_Vorspannspannglied(p[i].spannglied);
            }
    }
    Reset_Vorspanndateien();
}
