#include "prestressed/program/material_frei_definiert.h"

#include <algorithm>
#include <cmath>

#include "frame/orvi.h"
#include "materials/blattmitte.h"
#include "prestressed/settings/einstellungsmasken.h"

namespace {

constexpr int CODE_OK = 1;
constexpr int CODE_ABBRUCH = 2;
constexpr int CODE_KOPIE = 3;
constexpr int CODE_HEFT525 = 70;

Blattmitte mitte;

bool Pruefe_Beton(double fck, double ratio, double eps_c2, double eps_cu, double n)
{
    if (fck < ratio * fck) {
        PrintMessage_("%s", "Betondruckfestigkeit < seinem Rechenwert !");
        return false;
    }
    if (eps_cu < eps_c2) {
        PrintMessage_("%s", "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !");
        return false;
    }
    if (n < 0.0 || !(fck > 0.0) || !(eps_c2 > 0.0)) {
        PrintMessage_("%s", "Daten überprüfen !");
        return false;
    }
    return true;
}

bool Pruefe_Stahl(double fyk, double ftk, double eps_uk, double Es)
{
    if (!(Es > 0.0) || !(fyk > 0.0) || ftk < fyk || !(eps_uk > 0.0)) {
        PrintMessage_("%s", "Daten überprüfen !");
        return false;
    }
    return true;
}

void Feld(int x, int y, const char* text, const char* einheit)
{
    Add_Maskentext(x - 70, y + 12, text);
    Add_Maskentext(x + 80, y + 12, einheit);
}

}  // namespace

double Calc_Ecm_Heft525(double fck)
{
    const double faktor = std::min(1.0, 0.8 + 0.2 * (fck + 8.0) / 88.0);
    return faktor * 9500.0 * std::cbrt(fck + 8.0);
}

int Edit_Material_Frei(Werkstoffnormfamilie /*norm*/, int beton, double* festigkeit, double* zweiter_wert,
                       double* erste_dehnung, double* zweite_dehnung, double* dritter_wert, double* modul)
{
    auto wert = [](const double* p) { return p ? *p : 0.0; };
    double fest = wert(festigkeit);
    // Concrete: the design strength is shown as its ratio to f_ck.
    double zweit = wert(zweiter_wert);
    if (beton) zweit = fest > 0.001 ? zweit / fest : 0.0;
    double eps1 = wert(erste_dehnung), eps2 = wert(zweite_dehnung), dritt = wert(dritter_wert);
    double E = beton ? wert(modul) : wert(dritter_wert);

    int x1, y1, x2, y2;
    Blatt_Rahmen(&mitte, 491, 233, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "FREI DEFINIERT", 30, 1);
    Add_Maskentext(x1 + 10, y1 + 40, beton ? "Nicht zugfestes Material (Beton)" : "Zugfestes Material (Betonstahl)",
                   0x11000);
    pxDrawTransparentDIB_(beton ? "zrv_mat3.bmp" : "zrv_mat4.bmp", x1 + 10, y1 + 50, x1 + 230, y1 + 190, 0, 0, 255,
                          255, 255);
    const int xf = x1 + 330;
    int y = y1 + 50;
    struct Zeile {
        const char* text;
        const char* einheit;
        int breite;
        const char* format;
        double* wert;
    };
    const Zeile betonzeilen[] = {
        {"fck", "MN/m²", 5, "%5.1f", &fest},  {"fcd / fck", "-", 5, "%5.3f", &zweit}, {"\276c2", "\211", 4, "%4.1f", &eps1},
        {"\276cu", "\211", 4, "%4.1f", &eps2}, {"n", "-", 8, "%8.2f", &dritt},          {"Ecm", "MN/m²", 8, "%8.1f", &E},
    };
    const Zeile stahlzeilen[] = {
        {"fyk", "MN/m²", 5, "%5.1f", &fest},
        {"ftk", "MN/m²", 5, "%5.1f", &zweit},
        {"\276uk", "\211", 4, "%4.1f", &eps2},
        {"Es", "MN/m²", 8, "%8.2f", &E},
    };
    const Zeile* zeilen = beton ? betonzeilen : stahlzeilen;
    const int anzahl = beton ? 6 : 4;
    for (int i = 0; i < anzahl; ++i, y += 22) {
        Feld(xf, y, zeilen[i].text, zeilen[i].einheit);
        Add_Float_to_PS_(xf, y, zeilen[i].breite, zeilen[i].format, 1, 0, zeilen[i].wert);
    }
    if (beton)
        Add_Single_Button_to_PS_(x1 + 240, y2 - 70, 1, CODE_HEFT525, "E-Modul nach Heft 525,\nDAfStb berechnen",
                                 nullptr);
    Add_Single_Button_to_PS_(x1 + 15, y2 - 30, 1, CODE_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Add_Copy_Button_to_PS_(x1 + 491 / 2 - 40, y2 - 30, CODE_KOPIE, 9999);
    Change_Activity_PS_(Add_Help_to_PS_(x1 + 491 / 2, y2 - 30, 1, 0, nullptr, nullptr), -1);
    Add_Single_Button_to_PS_(x2 - 45, y2 - 30, 1, CODE_OK, nullptr, &_SYMBOLIC_OK_RASTER);
    Activate_Prop_Sheet_();

    int ergebnis = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet_();
        if (code == CODE_ABBRUCH || code <= 0) break;
        if (code == CODE_HEFT525 && beton) {
            E = Calc_Ecm_Heft525(fest);
            continue;
        }
        if (code != CODE_OK) continue;
        if (beton) {
            if (!Pruefe_Beton(fest, zweit, eps1, eps2, dritt)) continue;
            if (E < 0.001) {
                PrintMessage_("%s", "E-Modul wird nach DIN 1045-1 ermittelt !");
                E = Calc_Ecm_Heft525(fest);
            }
        } else if (!Pruefe_Stahl(fest, zweit, eps2, E)) {
            continue;
        }
        ergebnis = 1;
        break;
    }
    Blatt_Schliessen(&mitte);
    if (!ergebnis) return 0;
    auto setze = [](double* p, double v) {
        if (p) *p = v;
    };
    setze(festigkeit, fest);
    setze(zweiter_wert, beton ? zweit * fest : zweit);
    setze(zweite_dehnung, eps2);
    if (beton) {
        setze(erste_dehnung, eps1);
        setze(dritter_wert, dritt);
        setze(modul, E);
    } else {
        setze(dritter_wert, E);
    }
    return 1;
}
