#include "prestressed/settings/kombinationsbeiwerte_maske.h"

#include "frame/orvi.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "prestressed/settings/einstellungsmasken.h"

namespace {

constexpr int ZEILEN = 13, FAKTOREN = 4;
constexpr int ZEILE_LM71 = 0, ZEILE_HINTERFUELLUNG = 6, ZEILE_WIND = 11, ZEILE_TEMPERATUR = 12;
constexpr int PSI0 = 0, PSI1 = 1;

double kopie[ZEILEN][FAKTOREN];
double gleise[3];
int feld[ZEILEN][FAKTOREN];  // 0: not on the sheet
Blattmitte mitte, mitteGleise, mitteTemperatur;

int Typ(int t) { return t >= 0 && t <= 2 ? t : BRUECKE_STRASSE; }

// Which cells of a row a type shows: a bit per factor, and whether the
// fields are inactive.
struct Zeilenbild {
    int faktoren;  // bit k: factor k shown
    bool inaktiv;
};
Zeilenbild Zeile(int typ, int l)
{
    constexpr int ALLE = 0xF, OHNE_PSI0 = 0xE;
    if (l == ZEILE_TEMPERATUR) return {OHNE_PSI0, false};
    if (l == 0 || l == 1 || l == ZEILE_WIND) return {ALLE, false};
    switch (typ) {
    case BRUECKE_STRASSE:
        if (l == 2) return {ALLE, true};
        if (l == 3 || l == 4 || l == 10) return {ALLE, false};
        return {0, false};
    case BRUECKE_FUSS_RAD: return l == 2 ? Zeilenbild{ALLE, true} : Zeilenbild{0, false};
    default: return l == 3 ? Zeilenbild{1, false} : Zeilenbild{ALLE, false};
    }
}

// The "1)" and "5)" buttons: an arrow and the footnote.
constexpr unsigned char PFEIL_BITS[17][6] = {
    {0, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 0, 0},
    {0, 0, 0x40, 0, 0x20, 0x00}, {0, 0, 0x60, 0, 0x60, 0x80}, {0, 0, 0x70, 0, 0xA0, 0x40},
    {0xFF, 0xFF, 0xF8, 0, 0x20, 0x40}, {0xFF, 0xFF, 0xFC, 0, 0x20, 0x40}, {0xFF, 0xFF, 0xF8, 0, 0x20, 0x40},
    {0, 0, 0x70, 0, 0x20, 0x40}, {0, 0, 0x60, 0, 0x20, 0x80}, {0, 0, 0x40, 0, 0xF8, 0x00},
    {0, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 0, 0},
};
ORVI_RASTER pfeil{45, 17, 6, &PFEIL_BITS[0][0]};

const char* const* Zeilentexte(int typ)
{
    static const char* const strasse[ZEILEN] = {" gr 1  /   TS", "(LM 1) /  UDL", " Einzelachse (LM 2)",
                                                 " gr 2 (Horiz. Last)", " gr 3 (Fußg. Last)", nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, " Horizontallsten", nullptr, nullptr};
    static const char* const fuss[ZEILEN] = {" gr 1", " Q", " gr 2"};
    static const char* const bahn[ZEILEN] = {"LM 71", "SW/0", "SW/2", "Unbeladener Zug", "Seitenstoß",
                                             "Lasten auf nicht öffentlichen Gehwegen", "Lasten auf Hinterfüllung",
                                             "Aerodynamische Einwirkungen", "gr 11 - gr 17 (1 Gleis)",
                                             "gr 21 - gr 27 (2 Gleise)", "gr 31 (3 Gleise und mehr)"};
    return typ == BRUECKE_EISENBAHN ? bahn : typ == BRUECKE_FUSS_RAD ? fuss : strasse;
}

void Spaltenkoepfe(int x, int y)
{
    Add_Maskentext_Index(x, y, "\270", "o");
    Add_Maskentext_Index(x + 55, y, "\270", "1");
    Add_Maskentext_Index(x + 110, y, "\270", "2");
    Add_Maskentext_Index(x + 165, y, "\270'", "1");
}

}  // namespace

void Set_Kombinationsbeiwerte_Maske(int brueckentyp, const BeiwerteTabelle& bild)
{
    const int typ = Typ(brueckentyp);
    for (int l = 0; l < ZEILEN; ++l)
        for (int k = 0; k < FAKTOREN; ++k)
            if (l != ZEILE_TEMPERATUR || k != PSI0) kopie[l][k] = bild.psi[typ][k][l];
    for (int g = 0; g < 3; ++g) gleise[g] = bild.psi1_gleise[g];
    if (typ == BRUECKE_EISENBAHN) {
        int fall = BRIDGE_GLOBAL_BRIDGE_OPTIONS.gleisanzahl_anzeige;
        if (fall < 1 || fall > 3) fall = 1;
        kopie[ZEILE_LM71][PSI1] = kopie[ZEILE_HINTERFUELLUNG][PSI1] = bild.psi1_gleise[fall - 1];
    }
}

int Show_Kombinationsbeiwerte_Abweichungen(int brueckentyp, const BeiwerteTabelle& standard)
{
    const int typ = Typ(brueckentyp);
    int n = 0;
    for (int l = 0; l < ZEILEN; ++l)
        for (int k = 0; k < FAKTOREN; ++k)
            if (feld[l][k] > 0) n += Show_Abweichung(feld[l][k], kopie[l][k], standard.psi[typ][k][l]);
    return n;
}

int Edit_Kombinationsbeiwerte(int brueckentyp)
{
    const int typ = Typ(brueckentyp);
    const Maskenrahmen r = Open_Einstellungsmaske(&mitte, 620, 560, "\270-FAKTOREN", 75);
    const char* kopf[3] = {"Einwirkungen gemäß Tab. C.2", "Einwirkungen gemäß Tab. D.2", "Einwirkungen gemäß Tab. G.2"};
    Add_Maskentext(r.x1 + 15, r.y1 + 45, kopf[typ]);
    const int xs = r.x1 + 330;  // first factor column
    Spaltenkoepfe(xs, r.y1 + 45);
    Set_Kombinationsbeiwerte_Maske(typ, BRIDGE_GLOBAL_BRIDGE_OPTIONS);
    // Group labels by type.
    if (typ == BRUECKE_EISENBAHN) {
        Add_Maskentext(r.x1 + 15, r.y1 + 75, "Einzelne Verkehrs-");
        Add_Maskentext(r.x1 + 15, r.y1 + 91, "Einwirkung");
        Add_Maskentext(r.x1 + 15, r.y1 + 251, "Lastgruppen");
    } else {
        Add_Maskentext(r.x1 + 15, r.y1 + 75, "Verkehrslasten");
        if (typ == BRUECKE_STRASSE) Add_Maskentext(r.x1 + 15, r.y1 + 185, "Horizontall.");
    }
    const char* const* texte = Zeilentexte(typ);
    for (auto& z : feld)
        for (int& f : z) f = 0;
    int y = r.y1 + 75;
    for (int l = 0; l < ZEILEN; ++l) {
        const Zeilenbild bild = Zeile(typ, l);
        if (!bild.faktoren && l != ZEILE_TEMPERATUR) continue;
        if (l == ZEILE_WIND) {
            Add_Maskentext(r.x1 + 15, y, "Wind");
            Add_Maskentext_Index(r.x1 + 130, y, "F", "Wk");
        } else if (l == ZEILE_TEMPERATUR) {
            Add_Maskentext(r.x1 + 15, y, "Temp.");
            Add_Maskentext_Index(r.x1 + 130, y, "T", "k");
        } else if (l == 1 && typ == BRUECKE_FUSS_RAD) {
            Add_Maskentext_Index(r.x1 + 130, y, texte[l], "fwk");
        } else if (texte[l]) {
            Add_Maskentext(r.x1 + 130, y, texte[l]);
        }
        for (int k = 0; k < FAKTOREN; ++k) {
            const int x = xs + 55 * k - 8;
            if (l == ZEILE_TEMPERATUR && k == PSI0) {
                const int b = Add_Single_Button_to_PS_(x, y - 13, 1, MASKE_UNTERMASKE_2, nullptr, &pfeil);
                Reset_Button_Frame_(b, "Psi gemäß Tab C.2/G.2 5)");
                continue;
            }
            if (!(bild.faktoren & (1 << k))) continue;
            const bool verdeckt = typ == BRUECKE_EISENBAHN && k == PSI1 && (l == ZEILE_LM71 || l == ZEILE_HINTERFUELLUNG);
            feld[l][k] = Add_Float_to_PS_(x, y - 12, 4, "%4.2f", bild.inaktiv || verdeckt ? -1 : 1, MASKE_FELD, &kopie[l][k]);
            if (verdeckt) {
                const int b = Add_Single_Button_to_PS_(x, y - 13, 1, MASKE_UNTERMASKE_1, nullptr, &pfeil);
                Reset_Button_Frame_(b, "Psi gemäß Tab G.2 1)");
            }
        }
        y += 22;
    }
    Add_Maskenknoepfe(r, "SICHERHEITSBEIWERTE_FB", "Standardwerte gemäß\nDIN-FB 101 setzen");
    Activate_Prop_Sheet_();
    const int ergebnis = Run_Einstellungsmaske(
        [typ] { (void)Show_Kombinationsbeiwerte_Abweichungen(typ, Standardbild_Brueckeneinstellungen); }, nullptr,
        [typ](int code) {
            if (code == MASKE_STANDARDWERTE) Set_Kombinationsbeiwerte_Maske(typ, Standardbild_Brueckeneinstellungen);
            if (code == MASKE_UNTERMASKE_1) (void)Edit_Psi1_Gleise();
            if (code == MASKE_UNTERMASKE_2)
                (void)Edit_Psi0_Temperatur(typ, &BRIDGE_GLOBAL_BRIDGE_OPTIONS.psi0_temperatur_gzt[typ],
                                           &BRIDGE_GLOBAL_BRIDGE_OPTIONS.psi0_temperatur_gzg[typ]);
        });
    Close_Einstellungsmaske(&mitte);
    for (auto& z : feld)
        for (int& f : z) f = 0;
    if (ergebnis) {
        BeiwerteTabelle& b = BRIDGE_GLOBAL_BRIDGE_OPTIONS;
        for (int g = 0; g < 3; ++g) b.psi1_gleise[g] = gleise[g];
        // Every copy of the type, shown or not; psi0 of temperature lives in
        // its own fields.
        for (int l = 0; l < ZEILEN; ++l)
            for (int k = 0; k < FAKTOREN; ++k)
                if (l != ZEILE_TEMPERATUR || k != PSI0) b.psi[typ][k][l] = kopie[l][k];
    }
    return ergebnis;
}

// ---------------------------------------------------------------------------
// psi1 per number of loaded tracks

namespace {
int gleisfeld[3];
double gleisKopie[3];
}  // namespace

int Show_Psi1_Gleise_Abweichungen(const BeiwerteTabelle& standard)
{
    int n = 0;
    for (int g = 0; g < 3; ++g)
        if (gleisfeld[g] > 0) n += Show_Abweichung(gleisfeld[g], gleisKopie[g], standard.psi1_gleise[g]);
    return n;
}

int Edit_Psi1_Gleise()
{
    const Maskenrahmen r = Open_Einstellungsmaske(&mitteGleise, 420, 170, "\270 1", 6);
    const char* zeilen[3] = {"  bei einem belasteten Gleis", "  bei zwei belasteten Gleisen",
                             "  bei drei oder mehr belasteten Gleisen"};
    for (int g = 0; g < 3; ++g) {
        const int y = r.y1 + 50 + 24 * g;
        gleisKopie[g] = gleise[g];
        Add_Maskentext_Index(r.x1 + 15, y, "\270", "1");
        Add_Maskentext(r.x1 + 35, y, zeilen[g]);
        gleisfeld[g] = Add_Float_to_PS_(r.x2 - 70, y - 12, 4, "%4.2f", 1, MASKE_FELD, &gleisKopie[g]);
    }
    Add_Maskenknoepfe(r, "SICHERHEITSBEIWERTE_FB", nullptr);
    Activate_Prop_Sheet_();
    const int ergebnis =
        Run_Einstellungsmaske([] { (void)Show_Psi1_Gleise_Abweichungen(Standardbild_Brueckeneinstellungen); }, nullptr, nullptr);
    Close_Einstellungsmaske(&mitteGleise);
    for (int& f : gleisfeld) f = 0;
    if (ergebnis)
        for (int g = 0; g < 3; ++g) gleise[g] = gleisKopie[g];
    return ergebnis;
}

// ---------------------------------------------------------------------------
// psi0 of temperature

namespace {
int temperaturfeld[2];
double temperaturKopie[2];
}  // namespace

int Show_Psi0_Temperatur_Abweichungen(int brueckentyp, const BeiwerteTabelle& standard)
{
    const int typ = Typ(brueckentyp);
    const double soll[2] = {standard.psi0_temperatur_gzt[typ], standard.psi0_temperatur_gzg[typ]};
    int n = 0;
    for (int i = 0; i < 2; ++i)
        if (temperaturfeld[i] > 0) n += Show_Abweichung(temperaturfeld[i], temperaturKopie[i], soll[i]);
    return n;
}

int Edit_Psi0_Temperatur(int brueckentyp, double* gzt, double* gzg)
{
    if (!gzt || !gzg) return 0;
    const Maskenrahmen r = Open_Einstellungsmaske(&mitteTemperatur, 380, 150, "\270o TEMPERATUR", 5);
    const char* zeilen[2] = {"  für Tragfähigkeitsnachweise", "  für Gebrauchsnachweise"};
    temperaturKopie[0] = *gzt;
    temperaturKopie[1] = *gzg;
    for (int i = 0; i < 2; ++i) {
        const int y = r.y1 + 50 + 24 * i;
        Add_Maskentext_Index(r.x1 + 15, y, "\270", "o");
        Add_Maskentext(r.x1 + 35, y, zeilen[i]);
        temperaturfeld[i] = Add_Float_to_PS_(r.x2 - 70, y - 12, 4, "%4.2f", 1, MASKE_FELD, &temperaturKopie[i]);
    }
    Add_Maskenknoepfe(r, "SICHERHEITSBEIWERTE_FB", nullptr);
    Activate_Prop_Sheet_();
    const int ergebnis = Run_Einstellungsmaske(
        [brueckentyp] { (void)Show_Psi0_Temperatur_Abweichungen(brueckentyp, Standardbild_Brueckeneinstellungen); },
        nullptr, nullptr);
    Close_Einstellungsmaske(&mitteTemperatur);
    for (int& f : temperaturfeld) f = 0;
    if (ergebnis) {
        *gzt = temperaturKopie[0];
        *gzg = temperaturKopie[1];
    }
    return ergebnis;
}
