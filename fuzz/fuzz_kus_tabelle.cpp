// The creep-report table "KuS.tmp" on one input: read for the points
// 0..99; every name handed out must have the form "%04d.KuS".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/bauteil_dateien.h"
#include "fuzz/fuzz_rahmen.h"
#include "prestressed/checks/lastfallergebnisse.h"

void Fuzz_Datei(FILE*, const unsigned char* daten, size_t laenge)
{
    static const std::string ordner = "/tmp/fuzz_kus_" + std::to_string(getpid());
    static const bool angelegt = [] {
        ::mkdir(ordner.c_str(), 0700);
        Set_Bauteil_Prefix((ordner + "/P").c_str());
        return true;
    }();
    (void)angelegt;
    FILE* f = std::fopen((ordner + "/PKuS.tmp").c_str(), "wb");
    if (!f) return;
    std::fwrite(daten, 1, laenge, f);
    std::fclose(f);
    Reset_KuS_Tabelle();
    for (int punkt = -1; punkt < 100; ++punkt) {
        char name[9];
        while (Get_KuS_Berichtsdatei(punkt, name))
            if (std::strlen(name) != 8 || std::strcmp(name + 4, ".KuS") != 0) std::abort();
    }
}
