#include "prestressed/bridge/querschnitt_dialoge.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "frame/orvi.h"
#include "frame/view_area.h"
#include "frame/view_area_items.h"
#include "materials/blattmitte.h"
#include "prestressed/bridge/brueckenquerschnittswerte.h"
#include "prestressed/bridge/schlaffstahllagen.h"

namespace {

Blattmitte name_mitte, check_mitte, steg_mitte, lage_mitte, vorgabe_mitte;

// Where the units stand, right of the fields.
constexpr int EINHEIT_X = 212;

constexpr const char* STABLISTE[STAB_INDIZES] = {" 6", " 8", "10", "12", "14", "16", "18", "20", "22", "25", "28"};

void Fuelle_Stabliste(int liste)
{
    for (const char* s : STABLISTE) {
        char zeile[16];
        std::snprintf(zeile, sizeof zeile, "%-15s", s);
        Fill_Stringlist_of_PS_(liste, _BLACK_CI, zeile);
    }
}

// Frame of the two reinforcement sheets: picture, cancel, help, OK, the bar
// list (code 17), the spacing s (code 10) and the axis distance c (code
// 12).  Returns the spacing field.
int Bewehrungsmaske(Blattmitte* mitte, int breite, int hoehe, const char* titel, int elemente, const char* bild,
                    int* stab, double* s, double* c, int* x1, int* y1, int* x2, int* y2)
{
    Blatt_Rahmen(mitte, breite, hoehe, x1, y1, x2, y2);
    Define_Prop_Sheet_(*x1, *y1, *x2, *y2, 1, 1, titel, elemente, 1);
    pxDrawTransparentDIB_(bild, *x1 + 8, *y1 + 30, *x1 + 100, *y1 + 125, 0, -1, 255, 255, 255);
    Add_Single_Button_to_PS_(*x1 + 15, *y2 - 35, 1, 1, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS_((*x1 + *x2) / 2 - 11, *y2 - 34, 1, 0, nullptr, "BST_INPUT_FB");
    Add_Single_Button_to_PS_(*x2 - 45, *y2 - 35, 1, 3, nullptr, &_SYMBOLIC_OK_RASTER);
    Draw_Funny_Text_to_PS_(*x1 + 110, *y1 + 45, "\x8C", 0x1000, 0);
    const int liste = Add_Stringlist_to_PS_(*x1 + 150, *y1 + 35, 1, 17, 5, 1, STAB_INDIZES, stab);
    Fuelle_Stabliste(liste);
    Add_SingleStep_to_Stringlist_(liste);
    Draw_Funny_Text_to_PS_(*x1 + 110, *y1 + 70, "s", 0x1000, 0);
    const int fs = Add_Float_to_PS_(*x1 + 150, *y1 + 60, 6, "%4.1f", 1, 10, s);
    Add_SingleStep_to_Float_(fs, 0.5, 0.5, 50.0);
    Draw_Funny_Text_to_PS_(*x1 + 110, *y1 + 95, "c", 0x1000, 0);
    const int fc = Add_Float_to_PS_(*x1 + 150, *y1 + 85, 6, "%4.1f", 1, 12, c);
    Add_SingleStep_to_Float_(fc, 0.5, 0.5, 100.0);
    return fs;
}

// The units after the bar list, the spacing and the axis distance (and the
// area), drawn after the elements so that these keep their numbers.
void Einheiten(int x1, int y1, bool mitFlaeche)
{
    Draw_Funny_Text_to_PS_(x1 + EINHEIT_X, y1 + 45, "mm", 0x1000, 0);
    Draw_Funny_Text_to_PS_(x1 + EINHEIT_X, y1 + 70, "cm", 0x1000, 0);
    Draw_Funny_Text_to_PS_(x1 + EINHEIT_X, y1 + 95, "cm", 0x1000, 0);
    if (mitFlaeche) Draw_Funny_Text_to_PS_(x1 + EINHEIT_X, y1 + 120, "cm²", 0x1000, 0);
}

}  // namespace

int Edit_Querschnittsname(const char* titel, char name[QUERSCHNITTSNAME_BYTES])
{
    int x1, y1, x2, y2;
    Blatt_Rahmen(&name_mitte, 250, 168, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, titel, 4, 1);
    char feld[QUERSCHNITTSNAME_ZEICHEN + 2];
    std::snprintf(feld, sizeof feld, "%-20.20s", name);
    Draw_Funny_Area_to_PS_(1, x1 + 10, y1 + 35, x2 - 10, y2 - 50, 0);
    Draw_Funny_Text_to_PS_(x1 + 20, y1 + 60, "Name", 0x1000, 0);
    Add_Text_to_PS_(x1 + 70, y1 + 50, QUERSCHNITTSNAME_ZEICHEN, 1, 1, feld);
    Add_Single_Button_to_PS_(x1 + 15, y2 - 35, 1, 2, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS_((x1 + x2) / 2 - 11, y2 - 34, 1, 0, nullptr, "QUER_INPUT_FB");
    Add_Single_Button_to_PS_(x2 - 45, y2 - 35, 1, 4, nullptr, &_SYMBOLIC_OK_RASTER);
    Activate_Prop_Sheet_();
    int ergebnis = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet_();
        if (code == 2 || code < 0) break;
        if (code == 4) {
            std::snprintf(name, QUERSCHNITTSNAME_BYTES, "%-20.20s", feld);
            ergebnis = 1;
            break;
        }
    }
    Blatt_Schliessen(&name_mitte);
    return ergebnis;
}

int Show_Datencheck_Querschnitt(int typ, const Querschnittsblatt& b, const BrueckenQuerschnitt* q)
{
    const Datencheck c = Check_Querschnitt_Felder(typ, b, q, nullptr);
    const int breite = std::min(560, _NPIXEL_X - 15), hoehe = std::min(350, _NPIXEL_Y - 15);
    int x1, y1, x2, y2;
    Blatt_Rahmen(&check_mitte, breite, hoehe, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "Überpüfung des aktuellen Zustandes", 10, 1);
    Set_Windows_Break_Button_(1, x2 - 20, y1 + 5);
    const int area = Add_Scrollable_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    const int gruen = Nearest_Color_Index_(0, 120, 0);
    Add_Picture_to_View_Area(area, "checkpic.bmp", 8, 15, 80, 70, Nearest_RGB_Color_(255, 255, 0));
    Add_Text_to_View_Area(area, 70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)",
                          0x1000 | VIEW_AREA_BOLD, _BLACK_CI, 0);
    Add_Text_to_View_Area(area, 80, 40, "normal gesetzte Meldungen (weisen auf aussergewöhnliche Zustände hin)", 0x1000,
                          _BLACK_CI, 0);
    Add_Text_to_View_Area(area, 90, 60, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)", 0x1000,
                          gruen, 0);
    Add_Text_to_View_Area(area, 100, 80, "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)",
                          0x1002, Nearest_Color_Index_(30, 160, 180), 0);
    Add_Line_to_View_Area(area, 10, 92, 510, 92, _BLACK_CI);
    std::vector<Pruefzeile> zeilen;
    const int n = Print_Datencheck(&zeilen, 105, typ, c, b);
    for (const Pruefzeile& z : zeilen) {
        const int font = z.stil == ZEILE_FETT ? (0x1000 | VIEW_AREA_BOLD) : z.stil == ZEILE_BLASS ? 0x1002 : 0x1000;
        const int farbe = z.stil == ZEILE_STATUS || (n == 0 && z.stil == ZEILE_FETT) ? gruen : _BLACK_CI;
        Add_Text_to_View_Area(area, 10, z.y, z.text.c_str(), font, farbe, 0);
    }
    Redraw_Scrollable_View_Area(area);
    Activate_Prop_Sheet_();
    (void)Edit_Prop_Sheet_();
    Remove_Scrollable_View_Area(area);
    Blatt_Schliessen(&check_mitte);
    return n;
}

int Edit_Stegkoordinaten(int steg, const double* y, const double* z, int n, double ys[4], double zs[4],
                         int32_t* automatisch)
{
    double wy[4], wz[4];
    std::copy(ys, ys + 4, wy);
    std::copy(zs, zs + 4, wz);
    int autom = *automatisch ? 1 : 0;
    int x1, y1, x2, y2;
    Blatt_Rahmen(&steg_mitte, 245, 308, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, steg == 0 ? "STEG LINKS" : "STEG RECHTS", 29, 1);
    Draw_Funny_Text_to_PS_(x1 + 15, y1 + 40, "Stegkoordinaten", 0x1000, 0);
    Draw_Funny_Text_to_PS_(x1 + 15, y1 + 60, "Pkt.       y                 z", 0x1000, 0);
    Draw_Funny_Text_to_PS_(x1 + 60, y1 + 75, "cm                    cm", 0x1002, 0);
    int felder[8];
    for (int i = 0; i < 4; ++i) {
        char nr[4];
        std::snprintf(nr, sizeof nr, "%d", i + 1);
        Draw_Funny_Text_to_PS_(x1 + 20, y1 + 100 + 30 * i, nr, 0x1000, 0);
        felder[i] = Add_Float_to_PS_(x1 + 50, y1 + 90 + 30 * i, 8, "%7.1f", 1, i + 1, &wy[i]);
        felder[4 + i] = Add_Float_to_PS_(x1 + 140, y1 + 90 + 30 * i, 8, "%7.1f", 1, i + 5, &wz[i]);
        Add_SingleStep_to_Float_(felder[i], 0.0, 5.0, 100.0);
        Add_SingleStep_to_Float_(felder[4 + i], 0.0, 5.0, 100.0);
    }
    Add_Logical_Button_to_PS_(x1 + 20, y1 + 215, 1, 13, &autom, "Automatisch", &_CHBOX_BUTTON_LAYOUT);
    Draw_Funny_Text_to_PS_(x1 + 20, y1 + 245, "Grafische Kontrolle", 0x1002, 0);
    Draw_Funny_Text_to_PS_(x1 + 20, y1 + 258, "über Druckvorschau", 0x1002, 0);
    const int abbruch = Add_Single_Button_to_PS_(x1 + 15, y2 - 35, 1, 10, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Set_Comment_to_Button_PS_(abbruch, "Abbruch");
    const int hilfe = Add_Help_to_PS_((x1 + x2) / 2 - 11, y2 - 34, 1, 0, nullptr, "QUER_INPUT_FB");
    Set_Comment_to_Button_PS_(hilfe, "Hilfe");
    const int ok = Add_Single_Button_to_PS_(x2 - 45, y2 - 35, 1, 12, nullptr, &_SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS_(ok, "Bestätigen und\nverlassen");
    Activate_Prop_Sheet_();
    int ergebnis = 0;
    for (;;) {
        if (autom) Calc_Hohlkasten_Stegbereich(steg, y, z, n, wy, wz);
        for (int f : felder) Change_Activity_PS_(f, autom ? -2 : 1);
        const int code = Edit_Prop_Sheet_();
        if (code == 10 || code < 0) break;
        if (code == 12) {
            std::copy(wy, wy + 4, ys);
            std::copy(wz, wz + 4, zs);
            *automatisch = autom;
            ergebnis = 1;
            break;
        }
    }
    Blatt_Schliessen(&steg_mitte);
    return ergebnis;
}

int Edit_Bewehrungslage(Schlaffstahllage* lage, double cmax)
{
    const double b = lage->laenge;
    if (b < 3.0) {
        lage->As = 0.0;
        return 0;
    }
    double s = lage->s, As = lage->As, c = lage->c;
    int stab = std::clamp<int>(lage->iDs, 0, STAB_INDIZES - 1);
    int modus = lage->modus == LAGE_AS_GEGEBEN ? 2 : 1;
    char titel[64];
    std::snprintf(titel, sizeof titel, "BEWEHRUNG, b = %.2lf cm", b);
    int x1, y1, x2, y2;
    // Room for the four units as well.
    const int fs = Bewehrungsmaske(&lage_mitte, 309, 167, titel, 18, "BST_Pos.bmp", &stab, &s, &c, &x1, &y1, &x2, &y2);
    Draw_Funny_Text_to_PS_(x1 + 110, y1 + 120, "As", 0x1000, 0);
    const int fa = Add_Float_to_PS_(x1 + 150, y1 + 110, 7, "%6.2f", 1, 11, &As);
    // The mode switches stand right of the units.
    Add_Alternativ_Button_to_PS_(x1 + 250, y1 + 60, 1, 21, 1, 1, "s", &_RADIO_BUTTON_LAYOUT, &modus);
    Add_Alternativ_Button_to_PS_(x1 + 250, y1 + 110, 1, 22, 1, 2, "As", &_RADIO_BUTTON_LAYOUT, &modus);
    Einheiten(x1, y1, true);
    Activate_Prop_Sheet_();
    int ergebnis = 0;
    for (;;) {
        Change_Activity_PS_(fs, modus == 1 ? 1 : -2);
        Change_Activity_PS_(fa, modus == 1 ? -2 : 1);
        const int code = Edit_Prop_Sheet_();
        if (code == 1 || code < 0) break;
        if (code == 10) {
            if (s < 1.0) s = 5.0;
            if (s > b) s = b;
        } else if (code == 11) {
            if (As < 0.0) As = 0.0;
        } else if (code == 12) {
            if (c < 0.5) c = 0.5;
            if (c > cmax) c = cmax;
        }
        const double a = Get_Stabflaeche(stab);
        if (modus == 1 && s >= 0.8) As = a * b / s;
        else if (modus == 2 && As > 0.01) s = a * b / As;
        if (code == 3) {
            lage->s = s;
            lage->c = c;
            lage->As = As;
            lage->iDs = stab;
            lage->modus = modus;
            ergebnis = 1;
            break;
        }
    }
    Blatt_Schliessen(&lage_mitte);
    return ergebnis;
}

int Edit_Bewehrung_Vorbelegen(BrueckenQuerschnitt* q)
{
    double s = q->vorgabe_abstand, c = q->vorgabe_rand;
    int stab = std::clamp<int>(q->vorgabe_stab, 0, STAB_INDIZES - 1);
    int x1, y1, x2, y2;
    (void)Bewehrungsmaske(&vorgabe_mitte, 239, 169, "BEWEHRUNG VORBELEGEN", 12, "BST_vor.bmp", &stab, &s, &c, &x1, &y1,
                          &x2, &y2);
    Einheiten(x1, y1, false);
    Activate_Prop_Sheet_();
    int ergebnis = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet_();
        if (code == 1 || code < 0) break;
        if (code == 10) {
            if (s < 1.0) s = 5.0;
            if (s > 30.0) s = 30.0;
        } else if (code == 12) {
            if (c < 0.5) c = 0.5;
            if (c > 15.0) c = 15.0;
        } else if (code == 3) {
            q->vorgabe_abstand = s;
            q->vorgabe_rand = c;
            q->vorgabe_stab = stab;
            for (int i = 0; i < q->anzahl_rand; ++i) {
                q->lagen[i].s = s;
                q->lagen[i].c = c;
                q->lagen[i].iDs = stab;
                q->lagen[i].modus = LAGE_S_GEGEBEN;
            }
            Calc_Schlaffstahllagen(q);
            for (int i = 0; i < q->anzahl_rand; ++i)
                q->lagen[i].As = s > 0.0 ? Get_Stabflaeche(stab) * q->lagen[i].laenge / s : 0.0;
            ergebnis = 1;
            break;
        }
    }
    Blatt_Schliessen(&vorgabe_mitte);
    return ergebnis;
}
