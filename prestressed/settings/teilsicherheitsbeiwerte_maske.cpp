#include "prestressed/settings/teilsicherheitsbeiwerte_maske.h"

#include "frame/orvi.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "prestressed/settings/einstellungsmasken.h"

namespace {

// The shown cells: row label, sub-row, gamma subscript, element l, and the
// situations shown (S/V, A).
struct Zelle {
    const char* zeile;
    const char* unterzeile;
    const char* index;
    int l;
    bool sv, a;
};
constexpr Zelle ZELLEN[] = {
    {"Dauernde Einwirkungen", "ungünstig", "Gsup", 0, true, true},
    {nullptr, "günstig", "Ginf", 1, true, true},
    {"Horizontaler Erddruck", "ungünstig", "Gsup", 2, true, false},
    {nullptr, "günstig", "Ginf", 3, true, false},
    {"Vorspannung", nullptr, "P", 4, true, true},
    {"Setzungen", nullptr, "Gset", 5, true, false},
    {"Verkehr", "ungünstig", "Q", 6, true, true},
    {nullptr, "günstig", nullptr, 7, true, true},
    {"Andere variable Einw.", "ungünstig", "Q", 8, true, true},
    {nullptr, "günstig", nullptr, 9, true, true},
    {"Außergewöhnliche Einw.", nullptr, "A", 10, false, true},
};
constexpr int ZEILEN = sizeof ZELLEN / sizeof ZELLEN[0];
constexpr int ZELLE_VORSPANNUNG = 4;

double kopie[ZEILEN][2];  // [row][0 S/V, 1 A]
int feld[ZEILEN][2];
Blattmitte mitte, mitteStreuung;

int Typ(int t) { return t >= 0 && t <= 2 ? t : BRUECKE_STRASSE; }
bool Gezeigt(const Zelle& z, int k) { return k == 0 ? z.sv : z.a; }

}  // namespace

void Set_Einwirkungen_Maske(int brueckentyp, const BeiwerteTabelle& bild)
{
    const int typ = Typ(brueckentyp);
    for (int i = 0; i < ZEILEN; ++i)
        for (int k = 0; k < 2; ++k)
            if (Gezeigt(ZELLEN[i], k)) kopie[i][k] = bild.gamma_f[typ][k][ZELLEN[i].l];
}

int Show_Einwirkungen_Abweichungen(int brueckentyp, const BeiwerteTabelle& standard)
{
    const int typ = Typ(brueckentyp);
    int n = 0;
    for (int i = 0; i < ZEILEN; ++i)
        for (int k = 0; k < 2; ++k)
            if (feld[i][k] > 0) n += Show_Abweichung(feld[i][k], kopie[i][k], standard.gamma_f[typ][k][ZELLEN[i].l]);
    return n;
}

int Edit_Teilsicherheitsbeiwerte_Einwirkungen(int brueckentyp)
{
    const int typ = Typ(brueckentyp);
    const bool bahn = typ == BRUECKE_EISENBAHN;
    const Maskenrahmen r = Open_Einstellungsmaske(&mitte, 520, 420,
                                                  bahn ? "EINWIRKUNGEN EISENBAHN" : "EINWIRKUNGEN STRASSE/RADWEG", 23);
    Add_Maskentext(r.x1 + 15, r.y1 + 45, "Einwirkung");
    Add_Maskentext(r.x1 + 15, r.y1 + 61, bahn ? "gem. Tabelle G.1" : "gem. Tabelle C.1");
    Add_Maskentext(r.x1 + 250, r.y1 + 45, "Bezeichnung");
    Add_Maskentext(r.x1 + 350, r.y1 + 45, "Bemessungssituation");
    Add_Maskentext(r.x1 + 370, r.y1 + 61, "S/V");
    Add_Maskentext(r.x1 + 440, r.y1 + 61, "A");
    Draw_Funny_Line_to_PS_(0, r.x1 + 10, r.y1 + 68, r.x2 - 10, r.y1 + 68);
    Set_Einwirkungen_Maske(typ, BRIDGE_GLOBAL_BRIDGE_OPTIONS);
    for (auto& z : feld) z[0] = z[1] = 0;
    int y = r.y1 + 90;
    for (int i = 0; i < ZEILEN; ++i) {
        const Zelle& z = ZELLEN[i];
        if (z.zeile && i > 0) {
            Draw_Funny_Line_to_PS_(0, r.x1 + 10, y - 15, r.x2 - 10, y - 15);
            y += 4;
        }
        if (z.zeile) Add_Maskentext(r.x1 + 15, y, z.zeile);
        if (z.unterzeile) Add_Maskentext(r.x1 + 190, y, z.unterzeile);
        if (z.index) Add_Maskentext_Index(r.x1 + 270, y, "\300", z.index);
        for (int k = 0; k < 2; ++k)
            if (Gezeigt(z, k)) feld[i][k] = Add_Float_to_PS_(r.x1 + 365 + 70 * k, y - 12, 4, "%4.2f", 1, MASKE_FELD, &kopie[i][k]);
        if (i == ZELLE_VORSPANNUNG) {
            const int mehr = Add_Single_Button_to_PS_(r.x1 + 475, y - 14, 1, MASKE_UNTERMASKE_1, nullptr,
                                                      &_SYMBOLIC_MORE_RASTER);
            Set_Comment_to_Button_PS_(mehr, "Beiwerte zur Streuung\nder Vorspannung");
        }
        y += 22;
    }
    Add_Maskenknoepfe(r, "SICHERHEITSBEIWERTE_FB", "Standardwerte gemäß\nDIN-FB 101 setzen");
    Activate_Prop_Sheet_();
    const int ergebnis = Run_Einstellungsmaske(
        [typ] { (void)Show_Einwirkungen_Abweichungen(typ, Standardbild_Brueckeneinstellungen); }, nullptr,
        [typ](int code) {
            if (code == MASKE_STANDARDWERTE) Set_Einwirkungen_Maske(typ, Standardbild_Brueckeneinstellungen);
            if (code == MASKE_UNTERMASKE_1) (void)Edit_Streuung_Vorspannung();
        });
    Close_Einstellungsmaske(&mitte);
    for (auto& z : feld) z[0] = z[1] = 0;
    if (ergebnis)
        for (int i = 0; i < ZEILEN; ++i)
            for (int k = 0; k < 2; ++k)
                if (Gezeigt(ZELLEN[i], k)) BRIDGE_GLOBAL_BRIDGE_OPTIONS.gamma_f[typ][k][ZELLEN[i].l] = kopie[i][k];
    return ergebnis;
}

// ---------------------------------------------------------------------------
// Scatter of prestress: [0] immediate or no bond, [1] subsequent bond.

namespace {
double rSup[2], rInf[2];
int supFeld[2], infFeld[2];
}  // namespace

void Set_Streuung_Vorspannung(const BeiwerteTabelle& bild)
{
    for (int i = 0; i < 2; ++i) {
        rSup[i] = bild.r_sup[i];
        rInf[i] = bild.r_inf[i];
    }
}

int Show_Streuung_Abweichungen(const BeiwerteTabelle& standard)
{
    int n = 0;
    for (int i = 0; i < 2; ++i) {
        if (supFeld[i] > 0) n += Show_Abweichung(supFeld[i], rSup[i], standard.r_sup[i]);
        if (infFeld[i] > 0) n += Show_Abweichung(infFeld[i], rInf[i], standard.r_inf[i]);
    }
    return n;
}

int Edit_Streuung_Vorspannung()
{
    const Maskenrahmen r = Open_Einstellungsmaske(&mitteStreuung, 360, 200, "STREUUNG DER VORSPANNUNG", 8);
    Add_Maskentext(r.x1 + 15, r.y1 + 45, "Vorspannung");
    Add_Maskentext(r.x1 + 15, r.y1 + 61, "gem. 2.5.4.2 (4)");
    Add_Maskentext_Index(r.x1 + 205, r.y1 + 61, "r", "sup");
    Add_Maskentext_Index(r.x1 + 275, r.y1 + 61, "r", "inf");
    const char* zeilen[2][2] = {{"Sofortiger/ohne", "Verbund"}, {"Nachträglicher", "Verbund"}};
    Set_Streuung_Vorspannung(BRIDGE_GLOBAL_BRIDGE_OPTIONS);
    for (int i = 0; i < 2; ++i) {
        const int y = r.y1 + 90 + 36 * i;
        Add_Maskentext(r.x1 + 15, y, zeilen[i][0]);
        Add_Maskentext(r.x1 + 15, y + 16, zeilen[i][1]);
        supFeld[i] = Add_Float_to_PS_(r.x1 + 200, y - 12, 4, "%4.2f", 1, MASKE_FELD, &rSup[i]);
        infFeld[i] = Add_Float_to_PS_(r.x1 + 270, y - 12, 4, "%4.2f", 1, MASKE_FELD, &rInf[i]);
    }
    Add_Maskenknoepfe(r, "SICHERHEITSBEIWERTE_FB", "Werte gem. DIN FB 102\neinsetzen");
    Activate_Prop_Sheet_();
    const int ergebnis = Run_Einstellungsmaske(
        [] { (void)Show_Streuung_Abweichungen(Standardbild_Brueckeneinstellungen); }, nullptr, [](int code) {
            if (code == MASKE_STANDARDWERTE) Set_Streuung_Vorspannung(Standardbild_Brueckeneinstellungen);
        });
    Close_Einstellungsmaske(&mitteStreuung);
    supFeld[0] = supFeld[1] = infFeld[0] = infFeld[1] = 0;
    if (ergebnis)
        for (int i = 0; i < 2; ++i) {
            BRIDGE_GLOBAL_BRIDGE_OPTIONS.r_sup[i] = rSup[i];
            BRIDGE_GLOBAL_BRIDGE_OPTIONS.r_inf[i] = rInf[i];
        }
    return ergebnis;
}
