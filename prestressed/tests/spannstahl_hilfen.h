// A small tendon-data record for the tests: two layers of a St 1500/1770
// strand system, the first post-tensioned, the second pretensioned with
// reduced fatigue ranges.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "prestressed/model/spannstahl.h"

namespace spannstahl_test {

inline void Fuelle_Typ(Spanngliedtyp* t, const char* name, int verbund, int reduziert)
{
    *t = Spanngliedtyp{};
    t->hersteller_schluessel[0] = 1;
    t->hersteller_schluessel[1] = 12;
    t->hersteller_schluessel[2] = 3;
    std::strcpy(t->hersteller, "Spannverfahren A");
    t->typ_schluessel[0] = 2;
    t->typ_schluessel[1] = 1503;
    t->typ_schluessel[2] = 7;
    std::strcpy(t->typname, name);
    t->P_zul = 0.15;
    t->P_zul_FB102 = 0.14;
    t->E = 195000.0;
    t->fp01k = 1500.0;
    t->fpk = 1770.0;
    t->A_p = 1.4;
    t->d_p = 15.3;
    t->ermuedung_reduziert = reduziert;
    t->bibliothek_int[0] = 4;
    t->bibliothek_int[1] = 5;
    t->verbundart = verbund;
    t->stahlart = SPANNSTAHL_LITZE_7;
    t->buendel = 0;
    t->bibliothek_int3 = 6;
    t->huellrohr_schluessel[0] = 3;
    t->huellrohr_schluessel[1] = 40;
    std::strcpy(t->huellrohr, "HR 40");
    t->huellrohr_form[0] = 1;
    t->huellrohr_form[1] = HUELLROHR_KREIS;
    t->beta_0 = 0.3;
    t->A_huellrohr = 12.57;
    t->b = 4.0;
    t->r_min_schwach = 2.5;
    t->mu_schwach = 0.2;
    t->h = 4.0;
    t->r_min_stark = 2.5;
    t->mu_stark = 0.2;
}

// The record of two layers; the caller frees its arrays.
inline Spannstahldaten Zwei_Lagen()
{
    Spannstahldaten d{};
    d.typ_anzahl = d.lagen_anzahl = 2;
    d.vorgabeart = VORGABE_VORDEHNUNG;
    Alloc_Spannstahl_Felder(&d);
    Fuelle_Typ(&d.typen[0], "6-7 Litze 150", VERBUND_NACHTRAEGLICH, 0);
    Fuelle_Typ(&d.typen[1], "Litze sofort", VERBUND_SOFORTIG, 1);
    const double z[2] = {85.0, 90.0};
    for (int k = 0; k < 2; ++k) {
        Spanngliedlage& l = d.lagen[k];
        l.typ = k;
        l.y = 20.0 + 10.0 * k;
        l.z = z[k];
        l.h = 100.0 - z[k];
        l.exzentrizitaet = 0.5;
        l.anzahl = 2.0;
        l.vordehnung = k == 0 ? 5.0 : 10.0;
        std::snprintf(l.name, sizeof l.name, "Lage %d", k + 1);
    }
    return d;
}

inline std::string Als_Text(const Spannstahldaten& d, Normfamilie normfamilie, const BeiwerteTabelle& b)
{
    FILE* f = std::tmpfile();
    const int r = Write_Spannstahl(f, &d, normfamilie, b);
    std::string s;
    if (r == 0) {
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    }
    std::fclose(f);
    return s;
}

// Reads the text; the reader's result.
inline int Aus_Text(const std::string& text, Spannstahldaten* d, const BeiwerteTabelle& b)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    const int r = Read_Spannstahl(f, d, b);
    std::fclose(f);
    return r;
}

}  // namespace spannstahl_test
