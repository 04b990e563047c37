// The run files a check-point benchmark works on: one library section of
// the given type, the settings with their member record 0, and one tendon
// layer (strands of 15 cm², post-tensioned), written under a folder of the
// process's own; the member record read back.
#pragma once

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "prestressed/bridge/austauschdateien.h"
#include "prestressed/bridge/brueckenquerschnitt.h"
#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/model/materialeinstellungen.h"
#include "prestressed/model/spannstahl.h"

struct Bench_Spannglied {
    double z;        // cm below the top edge
    double anzahl;   // tendons of the layer
    bool litze;      // seven-wire strand with its wire diameter given
};

inline void Write_Bench_Laufdateien(const char* name, int typ, const char* querschnitt, int anforderungsklasse,
                                    const Bench_Spannglied& glied, Nachweispunktsatz* satz)
{
    const std::string ordner = std::string("/tmp/") + name + "_" + std::to_string(getpid());
    ::mkdir(ordner.c_str(), 0700);
    Set_Bauteil_Prefix((ordner + "/P").c_str());
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("");
    Querschnittsbibliothek().Leeren();
    (void)Add_Brueckenquerschnitt(typ, querschnitt);
    (void)Write_Brq1_Ein();
    (void)Write_Brgl_Ein();
    MaterialeinstellungenPtr m(Init_Materialeinstellungen());
    if (anforderungsklasse > 0) m->anforderungsklasse = anforderungsklasse;
    (void)Write_Brd1_Ein_Satz(0, *m);
    Spannstahldaten sp{};
    sp.typ_anzahl = sp.lagen_anzahl = 1;
    Alloc_Spannstahl_Felder(&sp);
    sp.typen[0].E = 195000;
    sp.typen[0].fp01k = 1500;
    sp.typen[0].fpk = 1770;
    sp.typen[0].A_p = 15;
    sp.typen[0].A_huellrohr = 30;
    sp.typen[0].verbundart = VERBUND_NACHTRAEGLICH;
    if (glied.litze) {
        sp.typen[0].stahlart = SPANNSTAHL_LITZE_7;
        sp.typen[0].d_p = 5.0;
    }
    sp.lagen[0].y = 0;
    sp.lagen[0].z = glied.z;
    sp.lagen[0].anzahl = glied.anzahl;
    sp.lagen[0].vordehnung = 5.0;
    (void)Write_Spannstahl_Datei("BrAp.tmp", &sp, Normfamilie::FB102);
    Free_Spannstahl_Felder(&sp);
    (void)Read_Nachweispunktsatz(0, satz);
}
