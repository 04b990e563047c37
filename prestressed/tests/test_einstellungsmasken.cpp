// The settings sheets driven by script through the layer's test hooks:
// each case opens a sheet on a prepared record, plays its commands and
// checks what the record holds afterwards and what the sheet showed.
#include "einstellungen_hilfen.h"

#include <functional>
#include <vector>

#include "frame/view_area.h"
#include "prestressed/settings/einstellungsmasken.h"
#include "prestressed/settings/globale_einstellungen.h"
#include "prestressed/settings/kombinationsbeiwerte_maske.h"
#include "prestressed/settings/materialbeiwerte_maske.h"
#include "prestressed/settings/spannungsoptionen_maske.h"
#include "prestressed/settings/teilsicherheitsbeiwerte_maske.h"

using namespace einstellungen_test;

namespace {

std::string T() { return Orvi_Test_Transcript_(); }

// The element numbers of one kind ("float", "alternative", ...) in the
// first picture of the sheet with that title in the transcript.
std::vector<int> Elemente(const std::string& t, const std::string& titel, const std::string& art)
{
    std::vector<int> n;
    const size_t a = t.find("=== SHEET \"" + titel + "\"");
    if (a == std::string::npos) return n;
    const size_t e = t.find("=== END SHEET", a);
    for (size_t p = t.find("\n  #", a); p != std::string::npos && p < e; p = t.find("\n  #", p + 1)) {
        const size_t leer = t.find(' ', p + 4);
        if (t.compare(leer + 1, art.size() + 1, art + " ") == 0) n.push_back(std::stoi(t.substr(p + 4, leer - p - 4)));
    }
    return n;
}

// The line of element #n in the last picture of the transcript before the
// command `bis` (or in the last picture at all).
std::string Zeile(const std::string& t, int n, const std::string& bis = "")
{
    const size_t ende = bis.empty() ? std::string::npos : t.find("> " + bis);
    const size_t a = t.rfind("=== SHEET", ende);
    const std::string kopf = "\n  #" + std::to_string(n) + " ";
    const size_t p = t.find(kopf, a);
    if (a == std::string::npos || p == std::string::npos) return "";
    return t.substr(p + 1, t.find('\n', p + 1) - p - 1);
}

std::string Gruen() { return " colour=" + std::to_string(Nearest_Color_Index_(171, 255, 171)); }

class Masken : public Einstellungen {
protected:
    // Opens the sheet once with break to learn its element numbers (the
    // record as it was), then runs it with the script.
    template <typename M>
    std::vector<int> Felder(const char* titel, M maske, const char* abbruch = "press 2\n", const char* art = "float")
    {
        const BeiwerteTabelle vorher = B();
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_(abbruch);
        (void)maske();
        const std::vector<int> f = Elemente(T(), titel, art);
        B() = vorher;
        Orvi_Test_Reset_();
        return f;
    }
    static std::string Nr(int n) { return "#" + std::to_string(n); }
};

// ---------------------------------------------------------------------------
// Deviation colouring

TEST_F(Masken, DeviationIsOneHundredThousandth)
{
    EXPECT_FALSE(Is_Abweichung(0.80001, 0.8));
    EXPECT_TRUE(Is_Abweichung(0.8001, 0.8));
    EXPECT_TRUE(Is_Abweichung(0.79, 0.8));
    EXPECT_FALSE(Is_Abweichung(0.799991, 0.8));
    EXPECT_TRUE(Is_Abweichung(1.0 + 1e-5, 1.0));  // 1e-5 itself counts
    EXPECT_FALSE(Is_Abweichung(0.8, 0.8));
}

// Road bridge, row gr 1 / TS: psi'1 at 0.8001 is coloured, psi'1 of UDL at
// 0.80001 is not, though both show "0.80"; "Standardwerte" takes the colour
// away again.
TEST_F(Masken, CombinationSheetColoursWhatDiffers)
{
    const auto f = Felder("\270-FAKTOREN", [] { return Edit_Kombinationsbeiwerte(BRUECKE_STRASSE); });
    ASSERT_GE(f.size(), 8u);
    const int ts = f[3], udl = f[7];
    Orvi_Test_Set_Script_(("set " + Nr(ts) + " 0.8001\nset " + Nr(udl) + " 0.80001\npress \"Standardwerte\"\npress 2\n").c_str());
    EXPECT_EQ(Edit_Kombinationsbeiwerte(BRUECKE_STRASSE), 0);
    const std::string t = T();
    const std::string nachTs = Zeile(t, ts, "set " + Nr(udl));
    EXPECT_NE(nachTs.find("value=\"0.80\""), std::string::npos) << nachTs;
    EXPECT_TRUE(nachTs.ends_with(Gruen())) << nachTs;
    EXPECT_EQ(Zeile(t, udl, "press \"Standardwerte\"").find("colour="), std::string::npos);
    EXPECT_EQ(Zeile(t, ts, "press 2").find("colour="), std::string::npos);
}

// ---------------------------------------------------------------------------
// The sheets as a table of scripts.  The script is built from the element
// numbers of the sheet's number fields (f) in the order they were added.

struct Fall {
    const char* name;
    const char* titel;                                    // of the sheet whose fields f are
    std::function<void(BeiwerteTabelle&)> vorher;         // the record before
    std::function<int()> maske;                           // opens the sheet
    std::function<std::string(const std::vector<int>&)> skript;
    int ergebnis;                                         // of the sheet
    std::function<void(const BeiwerteTabelle&, const std::string&)> pruefe;
};

std::string S_(int n) { return "#" + std::to_string(n); }

const Fall FAELLE[] = {
    // psi sheet, rail: floats row by row; LM 71 = 0..3 (psi1 hidden), row 6
    // "Lasten auf Hinterfüllung" = 21..24 (22 hidden).
    {"break keeps the record", "\270-FAKTOREN", nullptr, [] { return Edit_Kombinationsbeiwerte(BRUECKE_EISENBAHN); },
     [](const std::vector<int>& f) { return "set " + S_(f[0]) + " 0.55\npress 2\n"; }, 0,
     [](const BeiwerteTabelle& b, const std::string&) { EXPECT_EQ(b.psi[2][0][0], 0.8); }},
    {"OK stores", "\270-FAKTOREN", nullptr, [] { return Edit_Kombinationsbeiwerte(BRUECKE_EISENBAHN); },
     [](const std::vector<int>& f) { return "set " + S_(f[0]) + " 0.55\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string&) {
         EXPECT_EQ(b.psi[2][0][0], 0.55);
         EXPECT_EQ(b.psi[2][0][12], 0.8);  // psi0 of temperature is not the sheet's
     }},
    {"hidden rail psi1 take the per-track value of Gleisfall_psi1", "\270-FAKTOREN",
     [](BeiwerteTabelle& b) {
         b.gleisanzahl_anzeige = 3;
         b.psi1_gleise[0] = 0.85;
         b.psi1_gleise[2] = 0.65;
     },
     [] { return Edit_Kombinationsbeiwerte(BRUECKE_EISENBAHN); }, [](const std::vector<int>&) { return "press 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_EQ(b.psi[2][1][0], 0.65);
         EXPECT_EQ(b.psi[2][1][6], 0.65);
         EXPECT_NE(t.find("inactive value=\"0.65\""), std::string::npos);
     }},
    // The sub-sheet changes the per-track copies only: OK stores them into
    // psi1_Gleise, but LM 71 keeps the value the sheet opened with.
    {"per-track psi1 changed while the sheet is open", "\270 1", nullptr,
     [] { return Edit_Kombinationsbeiwerte(BRUECKE_EISENBAHN); },
     [](const std::vector<int>&) { return "press 4\nset #4 0.9\npress 1\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_NE(t.find("=== SHEET \"\270 1\""), std::string::npos);
         EXPECT_EQ(b.psi1_gleise[0], 0.9);
         EXPECT_EQ(b.psi[2][1][0], 0.8);
     }},
    {"the next opening carries the per-track value over", "\270-FAKTOREN",
     [](BeiwerteTabelle& b) { b.psi1_gleise[0] = 0.9; }, [] { return Edit_Kombinationsbeiwerte(BRUECKE_EISENBAHN); },
     [](const std::vector<int>&) { return "press 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string&) {
         EXPECT_EQ(b.psi[2][1][0], 0.9);
         EXPECT_EQ(b.psi[2][1][6], 0.9);
     }},
    {"break drops the per-track change", "\270-FAKTOREN", nullptr,
     [] { return Edit_Kombinationsbeiwerte(BRUECKE_EISENBAHN); },
     [](const std::vector<int>&) { return "press 4\nset #4 0.9\npress 1\npress 2\n"; }, 0,
     [](const BeiwerteTabelle& b, const std::string&) { EXPECT_EQ(b.psi1_gleise[0], 0.8); }},
    {"Standardwerte on rail: hidden cells from the standard per-track value", "\270-FAKTOREN",
     [](BeiwerteTabelle& b) {
         b.gleisanzahl_anzeige = 2;
         b.psi[2][1][0] = b.psi[2][1][6] = 0.3;
         b.psi[2][3][9] = 0.4;
         b.psi1_gleise[1] = 0.1;
     },
     [] { return Edit_Kombinationsbeiwerte(BRUECKE_EISENBAHN); },
     [](const std::vector<int>&) { return "press \"Standardwerte\"\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string&) {
         EXPECT_EQ(b.psi[2][1][0], 0.7);
         EXPECT_EQ(b.psi[2][1][6], 0.7);
         EXPECT_EQ(b.psi[2][3][9], 1.0);
         EXPECT_EQ(b.psi1_gleise[1], 0.7);
     }},
    // Foot bridges show rows 0-2, 11 and 12; the rest comes back as it was.
    {"foot bridge rows not shown are kept", "\270-FAKTOREN",
     [](BeiwerteTabelle& b) {
         for (int l = 3; l <= 10; ++l) b.psi[1][1][l] = 0.01 * l;
     },
     [] { return Edit_Kombinationsbeiwerte(BRUECKE_FUSS_RAD); },
     [](const std::vector<int>& f) { return "set " + S_(f[0]) + " 0.45\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_NE(t.find("Einwirkungen gem\204\341 Tab. D.2"), std::string::npos);
         EXPECT_EQ(b.psi[1][0][0], 0.45);
         for (int l = 3; l <= 10; ++l) EXPECT_EQ(b.psi[1][1][l], 0.01 * l) << l;
     }},
    {"psi0 of temperature is written at once", "\270-FAKTOREN", nullptr,
     [] { return Edit_Kombinationsbeiwerte(BRUECKE_STRASSE); },
     [](const std::vector<int>&) { return "press 5\nset #4 0.7\nset #8 0.25\npress 1\npress 2\n"; }, 0,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_NE(t.find("=== SHEET \"\270o TEMPERATUR\""), std::string::npos);
         EXPECT_EQ(b.psi0_temperatur_gzt[0], 0.7);
         EXPECT_EQ(b.psi0_temperatur_gzg[0], 0.25);
         EXPECT_EQ(b.psi0_temperatur_gzt[2], 0.8);
     }},
    // Actions sheet: S/V and A per row; road floats: 0,1 permanent unfav.,
    // 2,3 permanent fav., 4 earth unfav., 5 earth fav., 6,7 prestress, 8
    // settlement, 9,10 traffic unfav. ...
    {"rail actions: Standardwerte restores 1.45 and 1.5, hidden cells kept", "EINWIRKUNGEN EISENBAHN",
     [](BeiwerteTabelle& b) {
         b.gamma_f[2][0][6] = 1.3;
         b.gamma_f[2][0][5] = 1.2;
         b.gamma_f[2][1][2] = 0.7;   // A of earth pressure: not shown
         b.gamma_f[2][0][10] = 0.6;  // S/V of accidental actions: not shown
         b.gamma_f[2][1][11] = 0.5;
     },
     [] { return Edit_Teilsicherheitsbeiwerte_Einwirkungen(BRUECKE_EISENBAHN); },
     [](const std::vector<int>&) { return "press \"Standardwerte\"\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_NE(t.find("gem. Tabelle G.1"), std::string::npos);
         EXPECT_EQ(b.gamma_f[2][0][6], 1.45);
         EXPECT_EQ(b.gamma_f[2][0][5], 1.5);
         EXPECT_EQ(b.gamma_f[2][1][2], 0.7);
         EXPECT_EQ(b.gamma_f[2][0][10], 0.6);
         EXPECT_EQ(b.gamma_f[2][1][11], 0.5);
     }},
    {"road actions: Standardwerte restores 1.5 and 1.0", "EINWIRKUNGEN STRASSE/RADWEG",
     [](BeiwerteTabelle& b) {
         b.gamma_f[0][0][6] = 1.3;
         b.gamma_f[0][0][5] = 1.2;
     },
     [] { return Edit_Teilsicherheitsbeiwerte_Einwirkungen(BRUECKE_STRASSE); },
     [](const std::vector<int>&) { return "press \"Standardwerte\"\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_NE(t.find("gem. Tabelle C.1"), std::string::npos);
         EXPECT_EQ(b.gamma_f[0][0][6], 1.5);
         EXPECT_EQ(b.gamma_f[0][0][5], 1.0);
     }},
    {"foot bridge actions edit their own rows", "EINWIRKUNGEN STRASSE/RADWEG", nullptr,
     [] { return Edit_Teilsicherheitsbeiwerte_Einwirkungen(BRUECKE_FUSS_RAD); },
     [](const std::vector<int>& f) { return "set " + S_(f[9]) + " 1.4\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string&) {
         EXPECT_EQ(b.gamma_f[1][0][6], 1.4);
         EXPECT_EQ(b.gamma_f[0][0][6], 1.5);
     }},
    // The scatter sheet stores on its own OK; breaking the actions sheet
    // afterwards keeps it.
    {"scatter written at once", "STREUUNG DER VORSPANNUNG", nullptr,
     [] { return Edit_Teilsicherheitsbeiwerte_Einwirkungen(BRUECKE_STRASSE); },
     [](const std::vector<int>&) { return "press 4\nset #9 1.07\nset #14 0.88\npress 1\npress 2\n"; }, 0,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_NE(t.find("gem. 2.5.4.2 (4)"), std::string::npos);
         EXPECT_EQ(b.r_sup[0], 1.07);
         EXPECT_EQ(b.r_inf[1], 0.88);
     }},
    {"scatter break and Standardwerte", "STREUUNG DER VORSPANNUNG", [](BeiwerteTabelle& b) { b.r_sup[1] = 1.3; },
     Edit_Streuung_Vorspannung, [](const std::vector<int>&) { return "press \"Standardwerte\"\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string&) { EXPECT_EQ(b.r_sup[1], 1.1); }},
    // Materials: the earthquake row is there; a factor <= 0 is refused.
    {"material factor 0 is refused, the sheet stays", "BAUSTOFFE", nullptr, Edit_Materialsicherheitsbeiwerte,
     [](const std::vector<int>& f) {
         return "set " + S_(f[1]) + " 0\npress 1\nok\nset " + S_(f[1]) + " 1.2\nset " + S_(f[6]) + " 1.4\npress 1\n";
     },
     1,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_NE(t.find("| Daten \201berpr\201fen !"), std::string::npos);
         EXPECT_EQ(b.gamma_s[0], 1.2);
         EXPECT_EQ(b.gamma_c[3], 1.4);
         EXPECT_NE(t.find("Erdbeben"), std::string::npos);
     }},
    {"negative material factor refused, break leaves", "BAUSTOFFE", nullptr, Edit_Materialsicherheitsbeiwerte,
     [](const std::vector<int>& f) { return "set " + S_(f[0]) + " -1.5\npress 1\nok\npress 2\n"; }, 0,
     [](const BeiwerteTabelle& b, const std::string&) { EXPECT_EQ(b.gamma_c[0], 1.5); }},
    {"material Standardwerte", "BAUSTOFFE", [](BeiwerteTabelle& b) { b.gamma_c[2] = 1.7; }, Edit_Materialsicherheitsbeiwerte,
     [](const std::vector<int>&) { return "press \"Standardwerte\"\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string&) { EXPECT_EQ(b.gamma_c[2], 1.5); }},
    // Reduction factors: three decimals, stepping 0 to 1 by 0.1.
    {"reduction factors", "Lastfaktoren", nullptr,
     [] {
         BeiwerteTabelle& b = BRIDGE_GLOBAL_BRIDGE_OPTIONS;
         return Edit_Lastfaktoren_Abminderung(&b.faktor_setzung, &b.faktor_temperatur, &b.faktor_global);
     },
     [](const std::vector<int>& f) { return "dump\nset " + S_(f[0]) + " 0.35\nset " + S_(f[1]) + " 0.5\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string& t) {
         EXPECT_NE(t.find("value=\"0.400\""), std::string::npos);
         EXPECT_NE(t.find("value=\"0.600\""), std::string::npos);
         EXPECT_EQ(b.faktor_setzung, 0.35);
         EXPECT_EQ(b.faktor_temperatur, 0.5);
         EXPECT_EQ(b.faktor_global, 1.0);
     }},
    {"reduction factors: break", "Lastfaktoren", nullptr,
     [] {
         BeiwerteTabelle& b = BRIDGE_GLOBAL_BRIDGE_OPTIONS;
         return Edit_Lastfaktoren_Abminderung(&b.faktor_setzung, &b.faktor_temperatur, &b.faktor_global);
     },
     [](const std::vector<int>& f) { return "set " + S_(f[0]) + " 0.35\npress 2\n"; }, 0,
     [](const BeiwerteTabelle& b, const std::string&) { EXPECT_EQ(b.faktor_setzung, 0.4); }},
    // Relaxation: the view area of 360 x 250 at the screen centre (332, 259),
    // its origin 8 / 30 inside; "mit sehr niedriger Relaxation" at (40, 148).
    {"relaxation chosen in the view area", "RELAXATION", nullptr, Edit_Relaxationsansatz,
     [](const std::vector<int>&) { return "drag 370 433 370 433\npress 1\n"; }, 1,
     [](const BeiwerteTabelle& b, const std::string&) { EXPECT_EQ(b.relaxation, RELAXATION_SEHR_NIEDRIG); }},
    {"relaxation: break", "RELAXATION", nullptr, Edit_Relaxationsansatz,
     [](const std::vector<int>&) { return "drag 370 433 370 433\npress 2\n"; }, 0,
     [](const BeiwerteTabelle& b, const std::string&) { EXPECT_EQ(b.relaxation, RELAXATION_FB102); }},
};

TEST_F(Masken, SheetsByScript)
{
    for (const Fall& fall : FAELLE) {
        SCOPED_TRACE(fall.name);
        Reset_Globale_Brueckeneinstellungen();
        if (fall.vorher) fall.vorher(B());
        // The fields of the sheet the case opens (none when the title is
        // that of a sub-sheet: its script names the fields itself).
        const std::vector<int> f = Felder(fall.titel, fall.maske);
        Orvi_Test_Set_Script_(fall.skript(f).c_str());
        EXPECT_EQ(fall.maske(), fall.ergebnis);
        fall.pruefe(B(), T());
        EXPECT_EQ(T().find("! refused"), std::string::npos) << T();
    }
}

// ---------------------------------------------------------------------------
// "Optionen Spannungsberechnungen"

class Spannungsoptionen : public Masken {
protected:
    std::vector<int> Alternativen()
    {
        return Felder("Optionen Spannungsberechnungen", Edit_Optionen_Spannungsberechnungen, "press 2\n", "alternative");
    }
};

// The standard record as the sheet shows it.
TEST_F(Spannungsoptionen, StandardRecord)
{
    Orvi_Test_Set_Script_("press 2\n");
    EXPECT_EQ(Edit_Optionen_Spannungsberechnungen(), 0);
    const std::string t = T();
    EXPECT_NE(t.find("cells=\"Netto       \",\"ideell Ap+As\",\"ideell Ap+As\",\"ideell Ap+As\",\"Brutto      \","
                     "\"Netto       \",\"ideell Ap+As\",\"ideell Ap+As\",\"ideell Ap+As\",\"ideell Ap+As\",\"ideell "
                     "Ap+As\",\"ideell Ap+As\""),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("value=\" 10.00\""), std::string::npos);
    const auto a = Alternativen();
    ASSERT_EQ(a.size(), 9u);
    // normal force: full (1), moment: effective (2); line Fig. 4.1; mode 1.
    EXPECT_NE(Zeile(t, a[0]).find("value=\"1\""), std::string::npos);
    EXPECT_NE(Zeile(t, a[3]).find("value=\"1\""), std::string::npos);
    EXPECT_NE(Zeile(t, a[5]).find("value=\"1\""), std::string::npos);
    EXPECT_NE(Zeile(t, a[7]).find("inactive value=\"1\""), std::string::npos);
}

// 0 and 9 in a state-I element show "ideell Ap+As" and the record holds 5
// there, also after break.
TEST_F(Spannungsoptionen, OutOfRangeValuesBecomeFiveAlsoOnBreak)
{
    B().zustand1_lastfallwahl[0] = 0;
    B().zustand1_lastfallwahl[7] = 9;
    B().zustand1_lastfallwahl[15] = 7;  // not shown, kept
    Orvi_Test_Set_Script_("press 2\n");
    EXPECT_EQ(Edit_Optionen_Spannungsberechnungen(), 0);
    EXPECT_EQ(B().zustand1_lastfallwahl[0], 5);
    EXPECT_EQ(B().zustand1_lastfallwahl[7], 5);
    EXPECT_EQ(B().zustand1_lastfallwahl[15], 7);
    EXPECT_NE(T().find("cells=\"ideell Ap+As\",\"ideell Ap+As\""), std::string::npos);
}

// Linear with a given ratio makes the value editable; back to Fig. 4.1
// greys the value and both modes, and OK stores the untouched mode and
// value.  A ratio of 0 in use is refused.
TEST_F(Spannungsoptionen, LinearOptionsAndTheirActivity)
{
    const auto a = Alternativen();
    ASSERT_EQ(a.size(), 9u);
    const int linear = a[6], vorgabe = a[8], abb41 = a[5];
    const std::vector<int> wert = Felder("Optionen Spannungsberechnungen", Edit_Optionen_Spannungsberechnungen);
    ASSERT_EQ(wert.size(), 1u);
    const std::string w = Nr(wert[0]);
    Orvi_Test_Set_Script_(("press " + Nr(linear) + "\npress " + Nr(vorgabe) + "\nset " + w + " 0\npress 1\nok\nset " + w +
                           " 8.5\npress " + Nr(abb41) + "\ncell #8 3 1 \"ideell As   \"\npress " + Nr(a[2]) + "\npress 1\n")
                              .c_str());
    EXPECT_EQ(Edit_Optionen_Spannungsberechnungen(), 1);
    const std::string t = T();
    EXPECT_EQ(t.find("! refused"), std::string::npos) << t;
    EXPECT_NE(Zeile(t, wert[0], "press " + Nr(vorgabe)).find("inactive"), std::string::npos);
    EXPECT_NE(Zeile(t, wert[0], "set " + w + " 0").find(" active"), std::string::npos);
    EXPECT_NE(t.find("| Daten \201berpr\201fen !"), std::string::npos);
    EXPECT_NE(Zeile(t, wert[0], "cell #8").find("inactive value=\"  8.50\""), std::string::npos);
    EXPECT_NE(Zeile(t, vorgabe, "cell #8").find("inactive"), std::string::npos);
    EXPECT_EQ(B().zustand2_linie, BETONLINIE_ABB_4_1);
    EXPECT_EQ(B().zustand2_modus, LINEAR_VERHAELTNIS);
    EXPECT_EQ(B().zustand2_wert, 8.5);
    EXPECT_EQ(B().zustand1_lastfallwahl[3], QUERSCHNITT_IDEELL_AS);
    EXPECT_EQ(B().zustand1_normalkraft, 1);
    EXPECT_EQ(B().zustand1_moment, 1);
}

// ---------------------------------------------------------------------------
// "GLOBALE EINSTELLUNGEN": the list is drawn into a scratch area of the
// sheet's body to find where its items lie.

class Globale : public Masken {
protected:
    void TearDown() override
    {
        Remove_All_Scrollable_View_Areas();
        Masken::TearDown();
    }
    static std::string Klick(const char* text, int anwendung) { return Klick_Globale(text, anwendung); }
    static int Oeffnen(int* norm = nullptr, void** w = nullptr)
    {
        static void* leer[6] = {};
        void** r = w ? w : leer;
        return Edit_Globale_Einstellungen(norm, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
    }
    static int Zaehle(const std::string& s, const std::string& was)
    {
        int n = 0;
        for (size_t p = s.find(was); p != std::string::npos; p = s.find(was, p + 1)) ++n;
        return n;
    }
};

// Break still stores the bridge type; the record goes to the generator.
TEST_F(Globale, BreakStoresTheBridgeType)
{
    Anwendung(10);
    Orvi_Test_Set_Script_((Klick("Eisenbahnbrücke", 10) + "press 9\n").c_str());
    EXPECT_EQ(Oeffnen(), 1);
    EXPECT_EQ(B().brueckenart, BRUECKE_EISENBAHN);
    EXPECT_EQ(Get_BeiwerteTabelle().brueckenart, BRUECKE_EISENBAHN);
}

// A new bridge type is the one the sub-sheets edit before the sheet closes.
TEST_F(Globale, SubSheetsEditTheChosenType)
{
    Anwendung(10);
    Orvi_Test_Set_Script_((Klick("Geh- und Radwegbrücke", 10) + Klick("Kombinationsbeiwerte", 10) + "press 2\n" +
                           Klick("Einwirkungen", 10) + "press 2\n" + Klick("Tragfähigkeitsnachweise", 10) +
                           "press 2\n" + Klick("Spannungsberechnungen", 10) + "press 2\n" + Klick("Baustoffe", 10) +
                           "press 2\n" + Klick("Relaxationsansatz", 10) + "press 2\npress 8\n")
                              .c_str());
    EXPECT_EQ(Oeffnen(), 1);
    const std::string t = T();
    EXPECT_NE(t.find("Einwirkungen gem\204\341 Tab. D.2"), std::string::npos);
    EXPECT_NE(t.find("=== SHEET \"EINWIRKUNGEN STRASSE/RADWEG\""), std::string::npos);
    for (const char* titel : {"Lastfaktoren", "Optionen Spannungsberechnungen", "BAUSTOFFE", "RELAXATION"})
        EXPECT_NE(t.find(std::string("=== SHEET \"") + titel + "\""), std::string::npos) << titel;
    EXPECT_EQ(B().brueckenart, BRUECKE_FUSS_RAD);
    EXPECT_EQ(Zaehle(Orvi_Test_Draw_Log_(), "Button300i.bmp"), 0);
}

// Application 11: the four material and action entries are inactive and
// cannot be clicked.
TEST_F(Globale, Application11GreysFourEntries)
{
    Anwendung(11);
    Orvi_Test_Set_Script_((Klick("Baustoffe", 11) + "press 8\n").c_str());
    EXPECT_EQ(Oeffnen(), 1);
    EXPECT_EQ(T().find("=== SHEET \"BAUSTOFFE\""), std::string::npos);
    EXPECT_GE(Zaehle(Orvi_Test_Draw_Log_(), "\"Button300i.bmp\""), 4);
}

// Under DIN 4227 the four entries are listed at the terminal as the screen
// shows them, greyed, with the reason; choosing one is refused with it.
// Once DIN Fachbericht 102 is chosen, the same entry opens its sheet.
TEST_F(Globale, GreyedEntriesAreListedWithTheirReasonAndRefused)
{
    Anwendung(53);
    void* w[6] = {};
    int norm = 0;  // DIN 4227
    Orvi_Test_Set_Script_("choose #5 \"Baustoffe\"\nchoose #5 \"DIN Fachbericht 102\"\nchoose #5 \"Baustoffe\"\n"
                          "press 2\npress 9\n");
    EXPECT_EQ(Oeffnen(&norm, w), 1);
    const std::string t = T();
    for (const char* eintrag : {"Relaxationsansatz", "Baustoffe", "Einwirkungen", "Kombinationsbeiwerte"})
        EXPECT_NE(t.find(std::string(" (") + eintrag + ", nur nach DIN Fachbericht 102)\n"), std::string::npos)
            << eintrag << "\n" << t;
    EXPECT_NE(t.find("! refused (item 8 \"Baustoffe, nur nach DIN Fachbericht 102\" of area #5 is inactive): "
                     "choose #5 \"Baustoffe\""),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("    8 [Baustoffe]\n"), std::string::npos) << t;
    EXPECT_NE(t.find("=== SHEET \"BAUSTOFFE\""), std::string::npos) << t;
    EXPECT_EQ(norm, 1);
    // Application 11 works to DIN 4227 alone: the same four, and no code list.
    Orvi_Test_Reset_();
    Anwendung(11);
    Orvi_Test_Set_Script_("choose #5 \"Einwirkungen\"\npress 8\n");
    EXPECT_EQ(Oeffnen(), 1);
    EXPECT_NE(T().find("! refused (item 7 \"Einwirkungen, nur nach DIN Fachbericht 102\" of area #5 is inactive)"),
              std::string::npos)
        << T();
}

// Application 114: neither the creep group nor the stress options.
TEST_F(Globale, Application114WithoutCreepAndStressOptions)
{
    Anwendung(114);
    Orvi_Test_Set_Script_("press 8\n");
    EXPECT_EQ(Oeffnen(), 1);
    const std::string t = T();
    EXPECT_EQ(t.find("Kriecherzeugende"), std::string::npos);
    EXPECT_EQ(t.find("Spannungsberechnungen"), std::string::npos);
    EXPECT_NE(t.find("Tragf\204higkeitsnachweise"), std::string::npos);
}

// Application 53: choosing DIN 4227 greys the entries at the next rebuild;
// closing with a changed code swaps the roots and sets the code family.
TEST_F(Globale, Application53SwitchesTheDefinitionSets)
{
    Anwendung(53);
    int a = 1, b = 2, c = 3, d = 4, e = 5, f = 6;
    void* w[6] = {&a, &b, &c, &d, &e, &f};  // current, set A, set B (actions), the same for verifications
    int norm = 1;                           // DIN-Fachbericht 102: the current pair is set B's
    Orvi_Test_Set_Script_((Klick("DIN 4227", 53) + Klick("Baustoffe", 53) + "press 8\n").c_str());
    EXPECT_EQ(Oeffnen(&norm, w), 1);
    EXPECT_EQ(norm, 0);
    EXPECT_EQ(T().find("=== SHEET \"BAUSTOFFE\""), std::string::npos);
    EXPECT_EQ(w[0], &b);  // set A is current now
    EXPECT_EQ(w[3], &e);
    EXPECT_EQ(w[2], &a);  // the old current pair is kept as set B
    EXPECT_EQ(w[5], &d);
    EXPECT_EQ(w[1], &b);
    EXPECT_EQ(w[4], &e);
    // And back: the DIN 4227 pair goes to set A.
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_((Klick("DIN Fachbericht 102", 53) + "press 9\n").c_str());
    EXPECT_EQ(Oeffnen(&norm, w), 1);
    EXPECT_EQ(norm, 1);
    EXPECT_EQ(w[0], &a);
    EXPECT_EQ(w[1], &b);
    EXPECT_EQ(w[3], &d);
    // Unchanged code: nothing swapped.
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("press 8\n");
    EXPECT_EQ(Oeffnen(&norm, w), 1);
    EXPECT_EQ(w[0], &a);
    EXPECT_EQ(norm, 1);
}

// Without the address of the code family the code choice is shown and
// greys the entries, but nothing is switched.
TEST_F(Globale, Application53WithoutCodeFamilySwitchesNothing)
{
    Anwendung(53);
    int a = 1;
    void* w[6] = {&a, nullptr, nullptr, nullptr, nullptr, nullptr};
    Orvi_Test_Set_Script_((Klick("DIN 4227", 53) + Klick("Einwirkungen", 53) + "press 8\n").c_str());
    EXPECT_EQ(Oeffnen(nullptr, w), 1);
    EXPECT_EQ(T().find("=== SHEET \"EINWIRKUNGEN"), std::string::npos);
    EXPECT_EQ(w[0], &a);
}

// A bridge type chosen on the sheet is stored when the sheet closes: the
// creep loads opened before take the psi2 of the stored road bridge (UDL
// 0.2; a rail bridge has 0 and would leave the UDL case out).
TEST_F(Globale, CreepLoadsTakeTheStoredBridgeType)
{
    Anwendung(10);
    EinwirkungSatz* g = Einwirkung(1, EINWIRKUNG_STAENDIG, 0, "G");
    EinwirkungSatz* q = Einwirkung(2, EINWIRKUNG_VERAENDERLICH, UNTERART_SONSTIGE, "Q");
    Lastfall(1, g, Ordner(g, nullptr, ORDNER_BRUECKENBAU, 0, "G1"), "G1");
    Lastfall(8, q, Ordner(q, nullptr, ORDNER_BRUECKENBAU, 13, "UDL"), "UDL");
    Orvi_Test_Set_Script_(
        (Klick("Eisenbahnbrücke", 10) + Klick("Kriecherzeugende Lasten", 10) + "press 2\npress 8\n").c_str());
    EXPECT_EQ(Oeffnen(), 1);
    EXPECT_NE(T().find("=== SHEET \"Kriecherzeugende Lasten/Quasist\204ndige Einwirkungen\""), std::string::npos);
    ASSERT_NE(Kriechlasten_quasistaendig, nullptr);
    ASSERT_EQ(Kriechlasten_quasistaendig->anzahl, 2);
    EXPECT_EQ(Kriechlasten_quasistaendig->zeilen[1].nummer, 8);
    EXPECT_EQ(Kriechlasten_quasistaendig->zeilen[1].psi, 0.2);
    EXPECT_EQ(B().brueckenart, BRUECKE_EISENBAHN);
    // From now on the rail bridge's psi2 count.
    Update_Kriechlasttabellen(1);
    EXPECT_EQ(Kriechlasten_quasistaendig->anzahl, 1);
}

// The creep-load entry brings the table up to date and edits it under the
// family's title; without load cases the editor says so.
TEST_F(Globale, CreepLoadEntryOpensTheTableEditor)
{
    Anwendung(10);
    Orvi_Test_Set_Script_((Klick("Kriecherzeugende Lasten", 10) + "ok\npress 8\n").c_str());
    EXPECT_EQ(Oeffnen(), 1);
    EXPECT_NE(T().find("Es sind zur Zeit keine Lastf\204lle definiert!"), std::string::npos) << T();
}

}  // namespace

namespace {

// Every help topic of the settings sheets is in the shipped help file.
TEST(Einstellungshilfe, TopicsOfTheSheetsAreShipped)
{
    const std::string text = lastmodell_test::Slurp(std::string(DREVO_SOURCE_DIR) + "/data/HILFE/ZRV_035.hlp");
    for (const char* thema : {"GLOBALOPTIONS_FB", "SICHERHEITSBEIWERTE_FB", "SPANNSTAHLRELAXATION_FB"})
        EXPECT_NE(text.find(std::string("#TOPIC ") + thema + "\n"), std::string::npos) << thema;
}

}  // namespace
