#include "kit/werkstoffauswahl.h"

#include <cstdio>
#include <cstring>

#include "kit/versionsdaten.h"

namespace {

constexpr Beton_DIN1045 beton_din1045[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 2.6e7},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 3.0e7},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 3.4e7},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 3.7e7},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 3.9e7},
};

constexpr Betonstahl_DIN1045 stahl_din1045[3] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 2.1e8},
    {"BSt 420 S", 420000, 0.005, 1.3, 2.1e8},
    {"BSt 500 S", 500000, 0.005, 1.4, 2.1e8},
};

constexpr const char* norm_alt = "DIN 1045 (7.88)";

int Clamp(int index, int hoechster) { return index < 0 ? 0 : (index > hoechster ? hoechster : index); }

int Read_Int(int* ziel) { return Read_Versionsfeld(ziel, VFELD_INT, Get_Datenversion(), 0.0); }

int Read_Beton(Werkstoffauswahl* w, Werkstoffnormfamilie norm, double hoechste_version)
{
    int index = 0;
    if (Read_Int(&index) != 0) return 1;
    if (index == WERKSTOFF_FREI) {
        if (norm != Werkstoffnormfamilie::DIN1045_88) {
            if (Read_Betonkennwerte_Frei(&w->beton, hoechste_version) != 0) return 1;
        } else {
            Set_Beton_Ersatz_DIN1045(&w->beton_alt);
        }
        w->betonindex = BETONINDEX_FREI;
        return 0;
    }
    if (index < 0) return Mark_Versionsfeld(1);  // the grade just read names its place
    if (norm == Werkstoffnormfamilie::DIN1045_88) {
        if (index > 3) index = 4;
        Set_Beton_DIN1045(&w->beton_alt, index);
        Set_Betonkennwerte_Altnorm(&w->beton, index);
        w->betonindex = index;
        return 0;
    }
    int leicht = 0;
    double dichte = 0.0, unbenutzt = 0.0;
    if (Read_Int(&leicht) != 0 || Read_Kennwert(&dichte, KENNWERT_DICHTE_GRENZE) != 0 ||
        Read_Kennwert(&unbenutzt, KENNWERT_MITGEFUEHRT_GRENZE) != 0)
        return 1;
    if (index < BETONINDEX_NEU_ERSTER) {
        Set_Betonkennwerte_Altnorm(&w->beton, index);
    } else if (Set_Betonkennwerte(&w->beton, index - BETONINDEX_NEU_ERSTER, leicht, dichte) != 1) {
        return 1;  // no such grade, or a lightweight density that is not positive
    }
    w->betonindex = index;
    return 0;
}

int Read_Stahl(Werkstoffauswahl* w, int k, Werkstoffnormfamilie norm)
{
    int index = 0;
    if (Read_Int(&index) != 0) return 1;
    if (index == WERKSTOFF_FREI) {
        if (norm != Werkstoffnormfamilie::DIN1045_88) {
            if (Read_Stahlkennwerte_Frei(&w->stahl[k]) != 0) return 1;
        } else {
            Set_Stahl_Ersatz_DIN1045(&w->stahl_alt[k]);
        }
        w->stahlindex[k] = STAHLINDEX_FREI;
        return 0;
    }
    if (index < 0) return Mark_Versionsfeld(1);  // the grade just read names its place
    if (norm == Werkstoffnormfamilie::DIN1045_88) {
        if (index > 1) index = 2;
        Set_Betonstahl_DIN1045(&w->stahl_alt[k], index);
        Set_Stahlkennwerte_Altnorm(&w->stahl[k], index);
        w->stahlindex[k] = index;
        return 0;
    }
    double unbenutzt = 0.0;
    if (Read_Kennwert(&unbenutzt, KENNWERT_MITGEFUEHRT_GRENZE) != 0) return 1;
    if (index < STAHLINDEX_NEU_ERSTER) {
        Set_Stahlkennwerte_Altnorm(&w->stahl[k], index);
    } else if (Set_Stahlkennwerte_BSt500(&w->stahl[k], index - STAHLINDEX_NEU_ERSTER) != 1) {
        return 1;
    }
    w->stahlindex[k] = index;
    return 0;
}

}  // namespace

void Set_Beton_DIN1045(Beton_DIN1045* b, int index) { *b = beton_din1045[Clamp(index, 4)]; }

void Set_Betonstahl_DIN1045(Betonstahl_DIN1045* s, int index) { *s = stahl_din1045[Clamp(index, 2)]; }

int Set_Beton_Ersatz_DIN1045(Beton_DIN1045* b)
{
    std::printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", norm_alt, "B25");
    Set_Beton_DIN1045(b, 1);
    return 1;
}

int Set_Stahl_Ersatz_DIN1045(Betonstahl_DIN1045* s)
{
    std::printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", norm_alt, "BSt 500 S");
    Set_Betonstahl_DIN1045(s, 2);
    return 1;
}

int Init_Werkstoffauswahl(Werkstoffauswahl* w, Werkstoffnormfamilie norm)
{
    w->betonindex = norm != Werkstoffnormfamilie::DIN1045_88 ? 8 : 1;
    w->stahlindex[0] = w->stahlindex[1] = norm != Werkstoffnormfamilie::DIN1045_88 ? 3 : 2;
    Set_Beton_DIN1045(&w->beton_alt, w->betonindex);
    Set_Betonstahl_DIN1045(&w->stahl_alt[0], w->stahlindex[0]);
    Set_Betonstahl_DIN1045(&w->stahl_alt[1], w->stahlindex[1]);
    std::memset(&w->beton, 0, sizeof w->beton);
    Set_Betonkennwerte(&w->beton, 3, 0, NORMALBETON_DICHTE);
    for (StahlKennwerte& s : w->stahl) {
        std::memset(&s, 0, sizeof s);
        Set_Stahlkennwerte_BSt500(&s, 0);
    }
    for (Spannungsdehnungslinie*& l : w->linien) l = nullptr;
    return 0;
}

int Read_Werkstoffauswahl(Werkstoffauswahl* w, Werkstoffnormfamilie norm, double hoechste_betonversion)
{
    double unbenutzt = 0.0;
    if (Read_Kennwert(&unbenutzt, KENNWERT_MITGEFUEHRT_GRENZE) != 0) return 1;
    if (Read_Beton(w, norm, hoechste_betonversion) != 0) return 1;
    if (Read_Stahl(w, 0, norm) != 0) return 1;
    if (Read_Stahl(w, 1, norm) != 0) return 1;
    for (Spannungsdehnungslinie*& l : w->linien) l = nullptr;
    return 0;
}
