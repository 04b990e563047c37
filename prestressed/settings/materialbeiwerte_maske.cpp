#include "prestressed/settings/materialbeiwerte_maske.h"

#include "frame/orvi.h"
#include "frame/view_area.h"
#include "frame/view_area_interaktion.h"
#include "frame/view_area_items.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "prestressed/settings/einstellungsmasken.h"

namespace {

constexpr int KOMBINATIONEN = 4;
double gammaC[KOMBINATIONEN], gammaS[KOMBINATIONEN];
int feldC[KOMBINATIONEN], feldS[KOMBINATIONEN];
Blattmitte mitte, mitteAbminderung, mitteRelaxation;

}  // namespace

void Set_Materialbeiwerte_Maske(const BeiwerteTabelle& bild)
{
    for (int i = 0; i < KOMBINATIONEN; ++i) {
        gammaC[i] = bild.gamma_c[i];
        gammaS[i] = bild.gamma_s[i];
    }
}

int Show_Materialbeiwerte_Abweichungen(const BeiwerteTabelle& standard)
{
    int n = 0;
    for (int i = 0; i < KOMBINATIONEN; ++i) {
        if (feldC[i] > 0) n += Show_Abweichung(feldC[i], gammaC[i], standard.gamma_c[i]);
        if (feldS[i] > 0) n += Show_Abweichung(feldS[i], gammaS[i], standard.gamma_s[i]);
    }
    return n;
}

int Edit_Materialsicherheitsbeiwerte()
{
    const Maskenrahmen r = Open_Einstellungsmaske(&mitte, 400, 300, "BAUSTOFFE", 12);
    Add_Maskentext(r.x1 + 15, r.y1 + 45, "Kombination");
    Add_Maskentext(r.x1 + 15, r.y1 + 61, "gem. Tabelle 2.3");
    Add_Maskentext(r.x1 + 190, r.y1 + 45, "Beton");
    Add_Maskentext_Index(r.x1 + 200, r.y1 + 61, "\300", "c");
    Add_Maskentext(r.x1 + 280, r.y1 + 29, "Beton- oder");
    Add_Maskentext(r.x1 + 280, r.y1 + 45, "Spannstahl");
    Add_Maskentext_Index(r.x1 + 300, r.y1 + 61, "\300", "s");
    const char* zeilen[KOMBINATIONEN][2] = {
        {"Grund-", "Kombination"}, {"Außergewöhnliche", "Kombination"}, {"Nachweis der", "Ermüdung"}, {"Erdbeben", nullptr}};
    Set_Materialbeiwerte_Maske(BRIDGE_GLOBAL_BRIDGE_OPTIONS);
    for (int i = 0; i < KOMBINATIONEN; ++i) {
        const int y = r.y1 + 90 + 36 * i;
        Add_Maskentext(r.x1 + 15, y, zeilen[i][0]);
        if (zeilen[i][1]) Add_Maskentext(r.x1 + 15, y + 16, zeilen[i][1]);
        feldC[i] = Add_Float_to_PS_(r.x1 + 195, y - 12, 4, "%4.2f", 1, MASKE_FELD, &gammaC[i]);
        feldS[i] = Add_Float_to_PS_(r.x1 + 295, y - 12, 4, "%4.2f", 1, MASKE_FELD, &gammaS[i]);
    }
    Add_Maskenknoepfe(r, "SICHERHEITSBEIWERTE_FB", "Werte gem. DIN FB 102\neinsetzen");
    Activate_Prop_Sheet_();
    const int ergebnis = Run_Einstellungsmaske(
        [] { (void)Show_Materialbeiwerte_Abweichungen(Standardbild_Brueckeneinstellungen); },
        // f_ck / gamma_c and f_yk / gamma_s: no factor <= 0.
        [] { return Check_Divisoren(gammaC, KOMBINATIONEN) && Check_Divisoren(gammaS, KOMBINATIONEN); },
        [](int code) {
            if (code == MASKE_STANDARDWERTE) Set_Materialbeiwerte_Maske(Standardbild_Brueckeneinstellungen);
        });
    Close_Einstellungsmaske(&mitte);
    for (int i = 0; i < KOMBINATIONEN; ++i) feldC[i] = feldS[i] = 0;
    if (ergebnis)
        for (int i = 0; i < KOMBINATIONEN; ++i) {
            BRIDGE_GLOBAL_BRIDGE_OPTIONS.gamma_c[i] = gammaC[i];
            BRIDGE_GLOBAL_BRIDGE_OPTIONS.gamma_s[i] = gammaS[i];
        }
    return ergebnis;
}

int Edit_Lastfaktoren_Abminderung(double* setzung, double* temperatur, double*)
{
    if (!setzung || !temperatur) return 0;
    const Maskenrahmen r = Open_Einstellungsmaske(&mitteAbminderung, 320, 190, "Lastfaktoren", 12);
    Draw_Funny_Area_to_PS_(0, r.x1 + 10, r.y1 + 30, r.x2 - 10, r.y2 - 50, 0);
    Add_Maskentext(r.x1 + 20, r.y1 + 50, "Abminderungsfaktor infolge:");
    double werte[2] = {*setzung, *temperatur};
    const char* zeilen[2] = {"Setzung", "Temperatur"};
    for (int i = 0; i < 2; ++i) {
        const int y = r.y1 + 80 + 26 * i;
        Add_Maskentext(r.x1 + 40, y, zeilen[i]);
        const int f = Add_Float_to_PS_(r.x1 + 200, y - 12, 5, "%5.3f", 1, 0, &werte[i]);
        Add_SingleStep_to_Float_(f, 0.0, 0.1, 1.0);
    }
    Add_Maskenknoepfe(r, "GLOBALOPTIONS_FB", nullptr);
    Activate_Prop_Sheet_();
    const int ok = Run_Einstellungsmaske(nullptr, nullptr, nullptr);
    Close_Einstellungsmaske(&mitteAbminderung);
    if (!ok) return 0;
    *setzung = werte[0];
    *temperatur = werte[1];
    return 1;
}

int Edit_Relaxationsansatz()
{
    const Maskenrahmen r = Open_Einstellungsmaske(&mitteRelaxation, 360, 250, "RELAXATION", 11);
    Add_Maskenknoepfe(r, "SPANNSTAHLRELAXATION_FB", nullptr);
    const int x0 = r.x1 + 8, y0 = r.y1 + 30, x1 = r.x2 - 8, y1 = r.y2 - 45;
    Add_Escape_Area_to_PS_(x0, y0, x1, y1, 0, MASKE_BEREICH);
    const int area = Add_Scrollable_View_Area(x0, y0, x1, y1, 0, 1);
    int wahl = BRIDGE_GLOBAL_BRIDGE_OPTIONS.relaxation;
    int aktiv = 1;
    if (area >= 0) {
        Add_Text_to_View_Area(area, 10, 20, "Relaxationsparameter", 0x11000, _BLACK_CI, 0);
        const int breite = View_Area_Text_Width("Relaxationsparameter", 0x11000);
        Add_Line_to_View_Area(area, 10, 25, 10 + breite, 25, _BLACK_CI);
        Add_Line_to_View_Area(area, 10, 26, 10 + breite, 26, _BLACK_CI);
        Add_Radio_Button_to_View_Area(area, 40, 50, "keine Relaxation berücksichtigen", 0x1000, _BLACK_CI,
                                      RELAXATION_KEINE, &wahl, &aktiv);
        Add_Radio_Button_to_View_Area(area, 40, 72, "FB 102, 1. Auflage", 0x1000, _BLACK_CI, RELAXATION_FB102, &wahl,
                                      &aktiv);
        Add_Text_to_View_Area(area, 20, 100, "gemäß Zulassung Z-12.3-6, (36)", 0x1000, _BLACK_CI, 0);
        Add_Line_to_View_Area(area, 20, 105, 20 + View_Area_Text_Width("gemäß Zulassung Z-12.3-6, (36)", 0x1000), 105,
                              _BLACK_CI);
        Add_Radio_Button_to_View_Area(area, 40, 126, "mit normaler Relaxation", 0x1000, _BLACK_CI, RELAXATION_NORMAL,
                                      &wahl, &aktiv);
        Add_Radio_Button_to_View_Area(area, 40, 148, "mit sehr niedriger Relaxation", 0x1000, _BLACK_CI,
                                      RELAXATION_SEHR_NIEDRIG, &wahl, &aktiv);
        Redraw_Scrollable_View_Area(area);
    }
    Activate_Prop_Sheet_();
    int code;
    for (;;) {
        code = Edit_Prop_Sheet_();
        if (code == MASKE_BEREICH && area >= 0) (void)Edit_Scrollable_View_Area(area);
        if (code == MASKE_OK || code == MASKE_ABBRUCH) break;
    }
    if (area >= 0) Remove_Scrollable_View_Area(area);
    Close_Einstellungsmaske(&mitteRelaxation);
    if (code != MASKE_OK) return 0;
    BRIDGE_GLOBAL_BRIDGE_OPTIONS.relaxation = wahl;
    return 1;
}
