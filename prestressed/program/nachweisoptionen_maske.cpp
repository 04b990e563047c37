#include "prestressed/program/nachweisoptionen_maske.h"

#include <algorithm>
#include <functional>

#include "frame/orvi.h"
#include "materials/blattmitte.h"
#include "prestressed/program/material_frei_definiert.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "prestressed/settings/einstellungsmasken.h"

namespace {

Nachweisoptionen_Arbeitskopie kopie, geladen;
Blattmitte mitte4227, mitteFB102;

// Codes of the elements whose change re-evaluates the sheet.
enum : int {
    CODE_BETON = 10,
    CODE_STAHL = 11,
    CODE_SCHALTER = 12,       // a switch other fields depend on
    CODE_STREBE = 13,
    CODE_HEBELARM = 14,
    CODE_FREI_BETON = 15,
    CODE_FREI_STAHL = 16,
};

constexpr double STREBE_MIN = 30.0, STREBE_MAX = 60.0;
constexpr double HEBELARM_MIN = 0.05, HEBELARM_MAX = 0.95;

int Aktiv(bool a) { return a ? 1 : -1; }

const char* Titel()
{
    return CurOb_Application_Number_() == ANWENDUNG_ZWEI_NORMEN ? "Nachweisoptionen" : "Stabbezogene Nachweisoptionen";
}

void Liste(int liste, const char* const* eintraege, int n, int grau = -1)
{
    for (int i = 0; i < n; ++i) Fill_Stringlist_of_PS_(liste, i == grau ? _DGREY_CI : _BLACK_CI, eintraege[i]);
}

int Schalter(int x, int y, int* wert, const char* text, int code = CODE_SCHALTER, int aktiv = 1)
{
    return Add_Logical_Button_to_PS_(x, y, aktiv, code, wert, text, &_CHBOX_BUTTON_LAYOUT);
}

int Zahl(int x, int y, int breite, const char* format, double* wert, double min, double schritt, double max,
         int code = 0)
{
    const int feld = Add_Float_to_PS_(x, y, breite, format, 1, code, wert);
    Add_SingleStep_to_Float_(feld, min, schritt, max);
    return feld;
}

void Knoepfe(int x1, int x2, int y2, const char* hilfe)
{
    Add_Single_Button_to_PS_(x1 + 15, y2 - 35, 1, NACHWEISOPTIONEN_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS_((x1 + x2) / 2 - 11, y2 - 34, 1, 0, nullptr, hilfe);
    Add_Single_Button_to_PS_(x2 - 45, y2 - 35, 1, NACHWEISOPTIONEN_OK, nullptr, &_SYMBOLIC_OK_RASTER);
}

// A value of the sheet back into the record unit (MN/m² -> kN/m²: times
// 1000; per mille -> ratio: divided by 1000, compression negative), unless
// it is unchanged.
enum Einheit { KN_M2, PROMILLE_DRUCK, PROMILLE, OHNE };
void Zurueck(double sheet, double alt_sheet, Einheit e, double* ziel)
{
    if (sheet == alt_sheet) return;
    switch (e) {
    case KN_M2: *ziel = sheet * 1000.0; break;
    case PROMILLE_DRUCK: *ziel = sheet / -1000.0; break;
    case PROMILLE: *ziel = sheet / 1000.0; break;
    case OHNE: *ziel = sheet; break;
    }
}

const char* const BETON_4227[BETON_4227_ANZAHL] = {"B15", "B25", "B35", "B45", "B55"};
const char* const STAHL_4227[STAHL_4227_ANZAHL] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
const char* const BETON_FB102[BETON_FB102_ANZAHL] = {
    "B15",     "B25",     "B35",     "B45",     "B55",     "C12/15",  "C16/20",   "C20/25",   "C25/30",  "C30/37", "C35/45",
    "C40/50",  "C45/55",  "C50/60",  "C55/67",  "C60/75",  "C70/85",  "C80/95",   "C90/105",  "C100/115", "frei"};
const char* const STAHL_FB102[STAHL_FB102_ANZAHL] = {"BSt 220/340",  "BSt 420 S",    "BSt 500 S",
                                                     "BSt 500 S(A)", "BSt 500 S(B)", "frei"};
const char* const VORSPANNGRAD[2] = {"beschränkt", "voll"};

}  // namespace

void Load_Nachweisoptionen_Maske(const Materialeinstellungen* m)
{
    if (!m) return;
    const double fcd = kopie.fcd;  // kept while the program runs
    kopie = Nachweisoptionen_Arbeitskopie{};
    kopie.satz = *m;
    kopie.fck = m->frei_fck / 1000.0;
    kopie.eps_c2 = m->frei_eps_c2 * -1000.0;
    kopie.eps_cu = m->frei_eps_cu * -1000.0;
    kopie.n = m->frei_n;
    kopie.Ecm = m->frei_Ecm / 1000.0;
    kopie.fyk = m->frei_fyk / 1000.0;
    kopie.ftk = m->frei_ftk / 1000.0;
    kopie.eps_uk = m->frei_eps_uk * 1000.0;
    kopie.Es = m->frei_Es / 1000.0;
    kopie.fcd = fcd;
    kopie.robustheit_schalter = m->robustheit & ROBUSTHEIT_SCHALTER ? 1 : 0;
    kopie.robustheit_merker = m->robustheit & ROBUSTHEIT_MERKER ? 1 : 0;
    kopie.quervorspannung = m->quervorspannung;
    geladen = kopie;
}

void Store_Nachweisoptionen_Maske(Materialeinstellungen* m)
{
    if (!m) return;
    Materialeinstellungen neu = kopie.satz;
    // The free materials as the record holds them, where the sheet left them.
    neu.frei_fck = m->frei_fck;
    neu.frei_eps_c2 = m->frei_eps_c2;
    neu.frei_eps_cu = m->frei_eps_cu;
    neu.frei_n = m->frei_n;
    neu.frei_Ecm = m->frei_Ecm;
    neu.frei_fyk = m->frei_fyk;
    neu.frei_ftk = m->frei_ftk;
    neu.frei_eps_uk = m->frei_eps_uk;
    neu.frei_Es = m->frei_Es;
    Zurueck(kopie.fck, geladen.fck, KN_M2, &neu.frei_fck);
    Zurueck(kopie.eps_c2, geladen.eps_c2, PROMILLE_DRUCK, &neu.frei_eps_c2);
    Zurueck(kopie.eps_cu, geladen.eps_cu, PROMILLE_DRUCK, &neu.frei_eps_cu);
    Zurueck(kopie.n, geladen.n, OHNE, &neu.frei_n);
    Zurueck(kopie.Ecm, geladen.Ecm, KN_M2, &neu.frei_Ecm);
    Zurueck(kopie.fyk, geladen.fyk, KN_M2, &neu.frei_fyk);
    Zurueck(kopie.ftk, geladen.ftk, KN_M2, &neu.frei_ftk);
    Zurueck(kopie.eps_uk, geladen.eps_uk, PROMILLE, &neu.frei_eps_uk);
    Zurueck(kopie.Es, geladen.Es, KN_M2, &neu.frei_Es);
    neu.robustheit = 2 * kopie.robustheit_merker + kopie.robustheit_schalter;
    neu.quervorspannung = kopie.quervorspannung;
    *m = neu;
}

// The loop of an activated options sheet: every code but cancel and OK goes
// to `ereignis`, then the activities are renewed; OK runs `bestaetigen` and
// stores the working copy into the record.  1 confirmed, 0 cancelled.
int Run_Optionsmaske(Blattmitte* mitte, Materialeinstellungen* m, const std::function<void()>& aktualisiere,
                     const std::function<void(int)>& ereignis, const std::function<void()>& bestaetigen)
{
    aktualisiere();
    Activate_Prop_Sheet_();
    int ergebnis = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet_();
        if (code == NACHWEISOPTIONEN_ABBRUCH || code <= 0) break;
        ereignis(code);
        if (code == NACHWEISOPTIONEN_OK) {
            bestaetigen();
            Store_Nachweisoptionen_Maske(m);
            ergebnis = 1;
            break;
        }
        aktualisiere();
    }
    Blatt_Schliessen(mitte);
    return ergebnis;
}

// ---- DIN 4227 ------------------------------------------------------------------

int Edit_Nachweisoptionen_4227(Materialeinstellungen* m)
{
    if (!m) return 0;
    Load_Nachweisoptionen_Maske(m);
    Materialeinstellungen& s = kopie.satz;
    int x1, y1, x2, y2;
    Blatt_Rahmen(&mitte4227, 616, 431, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, Titel(), 60, 1);
    const int xl = x1 + 20, xr = x1 + 320;
    int y = y1 + 40;
    Add_Maskentext(xl, y, "Material", 0x11000);
    Add_Maskentext(xl, y + 26, "Beton");
    Liste(Add_Stringlist_to_PS_(xl + 110, y + 12, 1, CODE_BETON, 12, 5, BETON_4227_ANZAHL, &s.beton_4227), BETON_4227,
          BETON_4227_ANZAHL, 0);
    Add_Maskentext(xl, y + 50, "Betonstahl");
    Liste(Add_Stringlist_to_PS_(xl + 110, y + 36, 1, 0, 12, 3, STAHL_4227_ANZAHL, &s.stahl_4227), STAHL_4227,
          STAHL_4227_ANZAHL);
    Add_Maskentext(xl, y + 74, "Vorspanngrad");
    int vorspanngrad = s.vorspanngrad;
    Liste(Add_Stringlist_to_PS_(xl + 110, y + 60, 1, 0, 12, 2, 2, &vorspanngrad), VORSPANNGRAD, 2);

    y = y1 + 150;
    Add_Maskentext(xl, y, "Nachweise der Gebrauchsfähigkeit", 0x11000);
    Schalter(xl, y + 10, &s.spannungen_4227, "zulässige Stahl- und Betonsp.", 0);
    Schalter(xl, y + 32, &s.riss_4227, "Rissbreitenbeschränkung", 0);
    Add_Maskentext(xl, y + 80, "Nachweise der Tragfähigkeit", 0x11000);
    Schalter(xl, y + 90, &s.bruch_4227, "Bruchsicherheit", 0);

    y = y1 + 40;
    Add_Maskentext(xr, y, "Nachweise der Hauptspannungen", 0x11000);
    Add_Maskentext(xr, y + 16, "und der Schubdeckung", 0x11000);
    Schalter(xr, y + 26, &s.hauptspannung_gebrauch, "Im Gebrauchszustand", 0);
    Schalter(xr, y + 48, &s.hauptspannung_bruch, "Im rechnerischen Bruchzustand", 0);
    Schalter(xr, y + 80, &s.schub_4227, "Schubbewehrung aus Querkr. (+ Torsion)");
    Add_Maskentext(xr + 20, y + 122, "Neigung der Schubbügel");
    const int buegel = Zahl(xr + 200, y + 108, 3, "%2.0f", &s.buegelneigung_4227, 30.0, 5.0, 90.0);
    Add_Maskentext(xr + 240, y + 122, "°");

    y = y1 + 300;
    Schalter(xl, y, &kopie.quervorspannung, "Kraft aus Quervorspannung", CODE_SCHALTER, -1);
    const int quer = Add_Float_to_PS_(xl + 250, y, 8, "%8.2f", 1, 0, &s.quervorspannkraft);
    Add_Maskentext(xl + 330, y + 12, "kN/m");
    Knoepfe(x1, x2, y2, "DIN_STAB_OPTIONS_4227");

    auto aktualisiere = [&] {
        Change_Activity_PS_(buegel, Aktiv(s.schub_4227 != 0));
        Change_Activity_PS_(quer, Aktiv(kopie.quervorspannung != 0));
    };
    return Run_Optionsmaske(
        &mitte4227, m, aktualisiere,
        [&](int code) {
            if (code == CODE_BETON && s.beton_4227 == 0) s.beton_4227 = 1;  // B 15 is not offered for prestressing
        },
        [&] { s.vorspanngrad = static_cast<uint8_t>(vorspanngrad == VORSPANNUNG_VOLL); });
}

// ---- DIN-Fachbericht 102 -------------------------------------------------------

int Edit_Nachweisoptionen_FB102(Materialeinstellungen* m)
{
    if (!m) return 0;
    Load_Nachweisoptionen_Maske(m);
    Materialeinstellungen& s = kopie.satz;
    const bool zwei_normen = CurOb_Application_Number_() == ANWENDUNG_ZWEI_NORMEN;
    if (!zwei_normen) s.hebelarm_modus = HEBELARM_FAKTOR;
    int x1, y1, x2, y2;
    Blatt_Rahmen(&mitteFB102, 617, 507, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, Titel(), 100, 1);
    const int xl = x1 + 20, xr = x1 + 320;

    // Material and requirement class.
    int y = y1 + 40;
    Add_Maskentext(xl, y, "Material", 0x11000);
    Add_Maskentext(xl, y + 26, "Beton");
    Liste(Add_Stringlist_to_PS_(xl + 90, y + 12, 1, CODE_BETON, 10, 8, BETON_FB102_ANZAHL, &s.beton_fb102),
          BETON_FB102, BETON_FB102_ANZAHL);
    const int freiBeton = Add_Single_Button_to_PS_(xl + 190, y + 10, -1, CODE_FREI_BETON,
                                                   "Freie Betonparameter\ndefinieren", nullptr);
    Add_Maskentext(xl, y + 58, "Betonstahl");
    Liste(Add_Stringlist_to_PS_(xl + 90, y + 46, 1, CODE_STAHL, 10, 6, STAHL_FB102_ANZAHL, &s.stahl_fb102),
          STAHL_FB102, STAHL_FB102_ANZAHL);
    const int freiStahl = Add_Single_Button_to_PS_(xl + 190, y + 44, -1, CODE_FREI_STAHL,
                                                   "Freie Stahlparameter\ndefinieren", nullptr);
    Add_Maskentext(xr, y, "Kategorie", 0x11000);
    static const char* const klassen[5] = {"A", "B", "C", "D", "E"};
    for (int k = 0; k < 5; ++k)
        Add_Alternativ_Button_to_PS_(xr + 90 + 35 * k, y - 12, 1, 0, 1, KLASSE_A + k, klassen[k], &_RADIO_BUTTON_LAYOUT,
                                     &s.anforderungsklasse);

    // Serviceability.
    y = y1 + 120;
    Add_Maskentext(xl, y, "Nachweise der Gebrauchsfähigkeit", 0x11000);
    Schalter(xl, y + 8, &s.dekompression, "Dekompression", 0);
    Schalter(xl, y + 28, &s.randspannungen, "Rand- und Stahlspannungen", 0);
    Schalter(xl, y + 48, &s.mindestbewehrung, "Mindestbewehrung gemäß 4.4.2.2");
    Add_Maskentext(xl + 20, y + 80, "z,t");
    const int zt = Zahl(xl + 60, y + 68, 4, "%4.2f", &s.faktor_zt, 0.3, 0.05, 1.3);
    Add_Maskentext(xl + 110, y + 80, "Tage    3   7   28", 0x1002);
    Add_Alternativ_Button_to_PS_(xl + 20, y + 90, 1, CODE_SCHALTER, 2, ZWANG_BIEGEZWANG, "Biegezwang (Gl. 4.195)",
                                 &_RADIO_BUTTON_LAYOUT, &s.zwangmodus);
    Add_Alternativ_Button_to_PS_(xl + 20, y + 110, 1, CODE_SCHALTER, 2, ZWANG_K_VORGEGEBEN, "k   vorgeben",
                                 &_RADIO_BUTTON_LAYOUT, &s.zwangmodus);
    const int k = Zahl(xl + 150, y + 110, 4, "%4.2f", &s.k, 0.0, 0.1, 1.1);
    Schalter(xl, y + 132, &s.riss_fb102, "Rissbreitenbeschränkung", 0);
    Schalter(xl, y + 152, &kopie.robustheit_schalter, "Robustheitsbewehrung oben/unten", 0);

    // Ultimate limit state.
    y = y1 + 120;
    Add_Maskentext(xr, y, "Nachweise der Tragfähigkeit", 0x11000);
    Schalter(xr, y + 8, &s.biegung, "Biegung mit Längskraft");
    static const char* const situationen[3] = {"ständige u. vorübergehende Situation", "Aussergewöhnliche Situation",
                                               "Erdbeben"};
    int biegSit[3], qkSit[3];
    for (int i = 0; i < 3; ++i) biegSit[i] = Schalter(xr + 20, y + 28 + 18 * i, &s.biegung_situation[i], situationen[i], 0);
    Schalter(xr, y + 84, &s.querkraft_torsion, "Querkraft und Torsion");
    for (int i = 0; i < 3; ++i)
        qkSit[i] = Schalter(xr + 20, y + 104 + 18 * i, &s.querkraft_situation[i], situationen[i], 0);
    Add_Maskentext(xr + 20, y + 172, "Druckstrebenneigung");
    const int strebe = Zahl(xr + 200, y + 160, 3, "%2.0f", &s.druckstrebenneigung, 30.0, 5.0, 60.0, CODE_STREBE);
    Schalter(xr, y + 182, &s.schub_fb102, "Schubbewehrung aus Querkr. (+ Torsion)");
    Add_Maskentext(xr + 20, y + 214, "Neigung der Schubbügel");
    const int buegel = Zahl(xr + 200, y + 202, 3, "%2.0f", &s.buegelneigung_fb102, 30.0, 5.0, 90.0);
    Schalter(xr, y + 224, &s.mindestquerkraft_platte, "Mindestquerkraftbewehrung als Platte");
    Add_Maskentext(xr + 20, y + 256, "erzwingen gemäß 5.4.3.3 (2)*P");
    const int bh = Add_Float_to_PS_(xr + 230, y + 244, 6, "%6.2f", 1, 0, &s.bh_grenze);

    // Lever arm and cover.
    y = y1 + 390;
    int hebel = 0;
    if (zwei_normen) {
        Add_Alternativ_Button_to_PS_(xr, y - 12, 1, CODE_SCHALTER, 3, HEBELARM_BRUCHZUSTAND,
                                     "Hebelarm z aus Bruchzustand", &_RADIO_BUTTON_LAYOUT, &s.hebelarm_modus);
        Add_Alternativ_Button_to_PS_(xr, y + 8, 1, CODE_SCHALTER, 3, HEBELARM_FAKTOR, "Hebelarm z =",
                                     &_RADIO_BUTTON_LAYOUT, &s.hebelarm_modus);
        hebel = Zahl(xr + 140, y + 8, 5, "%5.3f", &s.hebelarm_faktor, 0.1, 0.05, 0.9, CODE_HEBELARM);
    } else {
        Add_Maskentext(xr, y + 20, "Hebelarm z =");
        hebel = Zahl(xr + 140, y + 8, 5, "%5.3f", &s.hebelarm_faktor, 0.1, 0.05, 0.9, CODE_HEBELARM);
    }
    Add_Maskentext(xr + 200, y + 20, "* d");
    Add_Maskentext(xr, y + 52, "nom c");
    Zahl(xr + 140, y + 40, 4, "%3.1f", &s.nom_c, 0.5, 0.5, 9.0);
    Add_Maskentext(xr + 190, y + 52, "cm");

    // Fatigue and its factors (start and end of the member).
    y = y1 + 310;
    Schalter(xl, y, &s.ermuedung, "Ermüdung");
    Add_Maskentext(xl + 120, y + 36, "Stabanfang");
    if (!zwei_normen) Add_Maskentext(xl + 210, y + 36, "Stabende");
    Add_Maskentext(xl, y + 58, "Betonstahl");
    Add_Maskentext(xl, y + 80, "Spannstahl");
    const int faktor[4] = {
        Add_Float_to_PS_(xl + 120, y + 46, 5, "%5.3f", 1, 0, &s.ermuedung_faktor[0]),
        Add_Float_to_PS_(xl + 200, y + 46, 5, "%5.3f", 1, 0, &s.ermuedung_faktor[1]),
        Add_Float_to_PS_(xl + 120, y + 68, 5, "%5.3f", 1, 0, &s.ermuedung_faktor[2]),
        Add_Float_to_PS_(xl + 200, y + 68, 5, "%5.3f", 1, 0, &s.ermuedung_faktor[3]),
    };
    Knoepfe(x1, x2, y2, "DIN_STAB_OPTIONS_FB");

    auto klemme = [&] {
        s.druckstrebenneigung = std::clamp(s.druckstrebenneigung, STREBE_MIN, STREBE_MAX);
        s.hebelarm_faktor = std::clamp(s.hebelarm_faktor, HEBELARM_MIN, HEBELARM_MAX);
    };
    auto aktualisiere = [&] {
        Change_Activity_PS_(freiBeton, Aktiv(s.beton_fb102 == BETON_FB102_FREI));
        Change_Activity_PS_(freiStahl, Aktiv(s.stahl_fb102 == STAHL_FB102_FREI));
        Change_Activity_PS_(zt, Aktiv(s.mindestbewehrung != 0));
        Change_Activity_PS_(k, Aktiv(s.zwangmodus == ZWANG_K_VORGEGEBEN));
        for (int i = 0; i < 3; ++i) {
            Change_Activity_PS_(biegSit[i], Aktiv(s.biegung != 0));
            Change_Activity_PS_(qkSit[i], Aktiv(s.querkraft_torsion != 0));
        }
        Change_Activity_PS_(strebe, Aktiv(s.querkraft_torsion != 0));
        Change_Activity_PS_(buegel, Aktiv(s.schub_fb102 != 0));
        Change_Activity_PS_(bh, Aktiv(s.mindestquerkraft_platte != 0));
        Change_Activity_PS_(hebel, Aktiv(s.hebelarm_modus == HEBELARM_FAKTOR));
        for (int i = 0; i < 4; ++i) {
            const bool ende = i == 1 || i == 3;
            Change_Activity_PS_(faktor[i], ende && zwei_normen ? -1 : Aktiv(s.ermuedung != 0));
        }
    };
    return Run_Optionsmaske(
        &mitteFB102, m, aktualisiere,
        [&](int code) {
            klemme();
            if (code == CODE_FREI_BETON)
                (void)Edit_Material_Frei(Werkstoffnormfamilie::NEUE_NORMEN, 1, &kopie.fck, &kopie.fcd, &kopie.eps_c2,
                                         &kopie.eps_cu, &kopie.n, &kopie.Ecm);
            else if (code == CODE_FREI_STAHL)
                (void)Edit_Material_Frei(Werkstoffnormfamilie::NEUE_NORMEN, 0, &kopie.fyk, &kopie.ftk,
                                         &kopie.stahl_kratzwert, &kopie.eps_uk, &kopie.Es, nullptr);
        },
        [&] {
            if (!zwei_normen) s.hebelarm_modus = HEBELARM_FAKTOR;
            if (zwei_normen) {
                s.ermuedung_faktor[1] = s.ermuedung_faktor[0];
                s.ermuedung_faktor[3] = s.ermuedung_faktor[2];
            }
        });
}
