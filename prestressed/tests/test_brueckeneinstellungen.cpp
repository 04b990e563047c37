// The settings block of a prestressed bridge: its standard values against
// the codes, the packed layout, the section of the input file in every
// version, and the creep-load tables by application number.
#include "einstellungen_hilfen.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "frame/texte.h"

using namespace einstellungen_test;
namespace lage = brueckeneinstellungen_lage;

namespace {

// ---------------------------------------------------------------------------
// Layout: the offsets of the exchange form, field by field, at compile time.
static_assert(lage::Brueckentyp == 0);
static_assert(lage::Querschnitt_Normalkraft == 1);
static_assert(lage::Querschnitt_Moment == 5);
static_assert(lage::Querschnittswerte_ZustandI == 9);
static_assert(lage::gamma_c == 89);
static_assert(lage::gamma_s == 121);
static_assert(lage::Teilsicherheitsbeiwerte_Einwirkungen == 153);
static_assert(lage::Teilsicherheitsbeiwert(2, 1, 11) == 153 + 576 - 8);
static_assert(lage::Kombinationsbeiwerte == 729);
static_assert(lage::Kombinationsbeiwert(2, 3, 12) == 729 + 1248 - 8);
static_assert(lage::psi0_Temperatur_GZT == 1977);
static_assert(lage::psi0_Temperatur_GZG == 2001);
static_assert(lage::Gleisfall_psi1 == 2025);
static_assert(lage::psi1_Gleise == 2029);
static_assert(lage::r_sup_sofort == 2053);
static_assert(lage::r_sup_nachtraeglich == 2061);
static_assert(lage::r_inf_sofort == 2069);
static_assert(lage::r_inf_nachtraeglich == 2077);
static_assert(lage::Relaxationsansatz == 2085);
static_assert(lage::Abminderung_Setzung == 2089);
static_assert(lage::Abminderung_Temperatur == 2097);
static_assert(lage::Abminderung_Reserve == 2105);
static_assert(lage::Zustand_II_Betonlinie == 2113);
static_assert(lage::Linear_Modus == 2117);
static_assert(lage::Linear_Wert == 2121);
static_assert(lage::Ende == 2129);

double Double_bei(const std::string& b, std::size_t offset)
{
    double d;
    std::memcpy(&d, b.data() + offset, sizeof d);
    return d;
}
int32_t Int_bei(const std::string& b, std::size_t offset)
{
    int32_t i;
    std::memcpy(&i, b.data() + offset, sizeof i);
    return i;
}

// The packer puts every field where the offsets say: each field gets a
// value of its own, then is found at its offset.
TEST(Brueckeneinstellungen, PackedFieldsLieAtTheirOffsets)
{
    BeiwerteTabelle t{};
    t.brueckenart = 2;
    t.zustand1_normalkraft = 11;
    t.zustand1_moment = 12;
    for (int i = 0; i < 20; ++i) t.zustand1_lastfallwahl[i] = 100 + i;
    for (int i = 0; i < 4; ++i) {
        t.gamma_c[i] = 1.1 + i;
        t.gamma_s[i] = 2.1 + i;
    }
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 2; ++k)
            for (int l = 0; l < 12; ++l) t.gamma_f[a][k][l] = 1000 * a + 100 * k + l;
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 4; ++k)
            for (int l = 0; l < 13; ++l) t.psi[a][k][l] = -(1000 * a + 100 * k + l);
    t.psi0_temperatur_gzt[2] = 3.3;
    t.psi0_temperatur_gzg[1] = 4.4;
    t.gleisanzahl_anzeige = 3;
    t.psi1_gleise[2] = 0.55;
    t.r_sup[0] = 1.01;
    t.r_sup[1] = 1.02;
    t.r_inf[0] = 0.93;
    t.r_inf[1] = 0.94;
    t.relaxation = 4;
    t.faktor_setzung = 0.41;
    t.faktor_temperatur = 0.61;
    t.faktor_global = 0.99;
    t.zustand2_linie = 3;
    t.zustand2_modus = 2;
    t.zustand2_wert = 7.5;
    const std::string b = Bytes(t);
    EXPECT_EQ(int8_t(b[lage::Brueckentyp]), 2);
    EXPECT_EQ(Int_bei(b, lage::Querschnitt_Normalkraft), 11);
    EXPECT_EQ(Int_bei(b, lage::Querschnitt_Moment), 12);
    EXPECT_EQ(Int_bei(b, lage::Querschnittswerte_ZustandI + 4 * 19), 119);
    EXPECT_EQ(Double_bei(b, lage::gamma_c + 8 * 3), 4.1);
    EXPECT_EQ(Double_bei(b, lage::gamma_s + 8 * 1), 3.1);
    EXPECT_EQ(Double_bei(b, lage::Teilsicherheitsbeiwert(1, 1, 7)), 1107);
    EXPECT_EQ(Double_bei(b, lage::Teilsicherheitsbeiwert(2, 0, 11)), 2011);
    EXPECT_EQ(Double_bei(b, lage::Kombinationsbeiwert(0, 3, 12)), -312);
    EXPECT_EQ(Double_bei(b, lage::Kombinationsbeiwert(2, 1, 0)), -2100);
    EXPECT_EQ(Double_bei(b, lage::psi0_Temperatur_GZT + 16), 3.3);
    EXPECT_EQ(Double_bei(b, lage::psi0_Temperatur_GZG + 8), 4.4);
    EXPECT_EQ(Int_bei(b, lage::Gleisfall_psi1), 3);
    EXPECT_EQ(Double_bei(b, lage::psi1_Gleise + 16), 0.55);
    EXPECT_EQ(Double_bei(b, lage::r_sup_sofort), 1.01);
    EXPECT_EQ(Double_bei(b, lage::r_sup_nachtraeglich), 1.02);
    EXPECT_EQ(Double_bei(b, lage::r_inf_sofort), 0.93);
    EXPECT_EQ(Double_bei(b, lage::r_inf_nachtraeglich), 0.94);
    EXPECT_EQ(Int_bei(b, lage::Relaxationsansatz), 4);
    EXPECT_EQ(Double_bei(b, lage::Abminderung_Setzung), 0.41);
    EXPECT_EQ(Double_bei(b, lage::Abminderung_Temperatur), 0.61);
    EXPECT_EQ(Double_bei(b, lage::Abminderung_Reserve), 0.99);
    EXPECT_EQ(Int_bei(b, lage::Zustand_II_Betonlinie), 3);
    EXPECT_EQ(Int_bei(b, lage::Linear_Modus), 2);
    EXPECT_EQ(Double_bei(b, lage::Linear_Wert), 7.5);
}

// ---------------------------------------------------------------------------
// Standard values, read from the packed image at their offsets, one row per
// value with the clause it comes from.
struct Sollwert {
    const char* klausel;
    const char* was;
    std::size_t offset;
    double soll;
};

constexpr int STR = BRUECKE_STRASSE, FUSS = BRUECKE_FUSS_RAD, BAHN = BRUECKE_EISENBAHN;
constexpr int SV = 0, A = 1;

TEST(Brueckeneinstellungen, StandardImageFollowsTheCodes)
{
    auto g = [](int t, int k, int l) { return lage::Teilsicherheitsbeiwert(t, k, l); };
    std::vector<Sollwert> zeilen = {
        {"FB 102 Tab. 2.3", "gamma_c Grundkombination", lage::gamma_c, 1.5},
        {"FB 102 Tab. 2.3", "gamma_c aussergewoehnlich", lage::gamma_c + 8, 1.3},
        {"FB 102 Tab. 2.3", "gamma_c Ermuedung", lage::gamma_c + 16, 1.5},
        {"FB 102 Tab. 2.3", "gamma_c Erdbeben (wie Grundkombination)", lage::gamma_c + 24, 1.5},
        {"FB 102 Tab. 2.3", "gamma_s Grundkombination", lage::gamma_s, 1.15},
        {"FB 102 Tab. 2.3", "gamma_s aussergewoehnlich", lage::gamma_s + 8, 1.0},
        {"FB 102 Tab. 2.3", "gamma_s Ermuedung", lage::gamma_s + 16, 1.15},
        {"FB 102 Tab. 2.3", "gamma_s Erdbeben (wie Grundkombination)", lage::gamma_s + 24, 1.15},
        {"FB 102 2.5.4.2 (4)", "r_sup sofortiger/ohne Verbund", lage::r_sup_sofort, 1.05},
        {"FB 102 2.5.4.2 (4)", "r_sup nachtraeglicher Verbund", lage::r_sup_nachtraeglich, 1.1},
        {"FB 102 2.5.4.2 (4)", "r_inf sofortiger/ohne Verbund", lage::r_inf_sofort, 0.95},
        {"FB 102 2.5.4.2 (4)", "r_inf nachtraeglicher Verbund", lage::r_inf_nachtraeglich, 0.9},
        {"FB 101 Tab. G.2 1)", "psi1 ein Gleis", lage::psi1_Gleise, 0.8},
        {"FB 101 Tab. G.2 1)", "psi1 zwei Gleise", lage::psi1_Gleise + 8, 0.7},
        {"FB 101 Tab. G.2 1)", "psi1 drei und mehr Gleise", lage::psi1_Gleise + 16, 0.6},
    };
    // Partial factors of actions: road and foot bridges Table C.1, rail
    // bridges Table G.1; S/V persistent and transient, A accidental.
    for (int t : {STR, FUSS, BAHN}) {
        const char* k = t == BAHN ? "FB 101 Tab. G.1" : "FB 101 Tab. C.1";
        zeilen.push_back({k, "gamma_G,sup S/V", g(t, SV, 0), 1.35});
        zeilen.push_back({k, "gamma_G,inf S/V", g(t, SV, 1), 1.0});
        zeilen.push_back({k, "Erddruck unguenstig S/V", g(t, SV, 2), 1.5});
        zeilen.push_back({k, "Erddruck guenstig S/V", g(t, SV, 3), 1.0});
        zeilen.push_back({k, "gamma_P S/V", g(t, SV, 4), 1.0});
        zeilen.push_back({k, "gamma_Gset S/V", g(t, SV, 5), t == BAHN ? 1.5 : 1.0});
        zeilen.push_back({k, "gamma_Q Verkehr S/V", g(t, SV, 6), t == BAHN ? 1.45 : 1.5});
        zeilen.push_back({k, "Verkehr guenstig S/V", g(t, SV, 7), 0.0});
        zeilen.push_back({k, "andere veraenderliche S/V", g(t, SV, 8), 1.5});
        zeilen.push_back({k, "andere veraenderliche guenstig S/V", g(t, SV, 9), 0.0});
        zeilen.push_back({k, "gamma_G,sup A", g(t, A, 0), 1.0});
        zeilen.push_back({k, "gamma_G,inf A", g(t, A, 1), 1.0});
        zeilen.push_back({k, "gamma_P A", g(t, A, 4), 1.0});
        zeilen.push_back({k, "gamma_Q Verkehr A", g(t, A, 6), 1.0});
        zeilen.push_back({k, "Verkehr guenstig A", g(t, A, 7), 0.0});
        zeilen.push_back({k, "andere veraenderliche A", g(t, A, 8), 1.0});
        zeilen.push_back({k, "andere veraenderliche guenstig A", g(t, A, 9), 0.0});
        zeilen.push_back({k, "gamma_A A", g(t, A, 10), 1.0});
        // Temperature psi0 0.8 (Tables C.2 and G.2, the button "5)") for the
        // ultimate and for the serviceability checks, also for foot bridges:
        // the rare combination takes it as the basic one does.
        zeilen.push_back({"FB 101 Tab. C.2/G.2 5)", "psi0 Temperatur GZT", lage::psi0_Temperatur_GZT + 8 * t, 0.8});
        zeilen.push_back({"FB 101 Tab. C.2/G.2 5)", "psi0 Temperatur GZG", lage::psi0_Temperatur_GZG + 8 * t, 0.8});
    }
    // Combination factors psi0 / psi1 / psi2 / psi'1 per action row.
    struct Psi {
        const char* klausel;
        int typ, zeile;
        const char* was;
        double w[4];
    };
    const Psi psi[] = {
        {"FB 101 Tab. C.2", STR, 0, "gr 1 / TS", {0.75, 0.75, 0.2, 0.8}},
        {"FB 101 Tab. C.2", STR, 1, "gr 1 / UDL", {0.4, 0.4, 0.2, 0.8}},
        {"FB 101 Tab. C.2", STR, 2, "Einzelachse LM 2", {0, 0.75, 0, 0.8}},
        {"FB 101 Tab. C.2", STR, 3, "gr 2 Horizontallasten", {0, 0, 0, 0}},
        {"FB 101 Tab. C.2", STR, 4, "gr 3 Fussgaengerlasten", {0, 0, 0, 0.8}},
        {"FB 101 Tab. C.2", STR, 10, "Horizontallasten", {0, 0, 0, 0}},
        {"FB 101 Tab. C.2", STR, 11, "Wind F_Wk", {0.3, 0.5, 0, 0.6}},
        {"FB 101 Tab. C.2", STR, 12, "Temperatur T_k", {0.8, 0.6, 0.5, 0.8}},
        {"FB 101 Tab. D.2", FUSS, 0, "gr 1", {0.4, 0.4, 0.2, 0.8}},
        {"FB 101 Tab. D.2", FUSS, 1, "Q_fwk", {0, 0, 0, 0}},
        {"FB 101 Tab. D.2", FUSS, 2, "gr 2", {0, 0, 0, 1.0}},
        {"FB 101 Tab. D.2", FUSS, 11, "Wind F_Wk", {0, 0.5, 0, 0.6}},
        {"FB 101 Tab. D.2", FUSS, 12, "Temperatur T_k", {0, 0.6, 0.5, 0.8}},
        {"FB 101 Tab. G.2", BAHN, 0, "LM 71", {0.8, 0.8, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 1, "SW/0", {0.8, 0.8, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 2, "SW/2", {0, 0.8, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 3, "unbeladener Zug", {1.0, 0, 0, 0}},
        {"FB 101 Tab. G.2", BAHN, 4, "Seitenstoss", {1.0, 0.8, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 5, "nicht oeffentliche Gehwege", {0.8, 0.5, 0, 0.8}},
        {"FB 101 Tab. G.2", BAHN, 6, "Lasten auf Hinterfuellung", {0.8, 0.8, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 7, "aerodynamische Einwirkungen", {0.8, 0.5, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 8, "gr 11 - gr 17 (1 Gleis)", {0.8, 0.8, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 9, "gr 21 - gr 27 (2 Gleise)", {0.8, 0.7, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 10, "gr 31 (3 Gleise und mehr)", {0.8, 0.6, 0, 1.0}},
        {"FB 101 Tab. G.2", BAHN, 11, "Wind F_Wk", {0.6, 0.5, 0, 0.6}},
        {"FB 101 Tab. G.2", BAHN, 12, "Temperatur T_k", {0.8, 0.6, 0.5, 0.8}},
    };
    for (const Psi& p : psi)
        for (int k = 0; k < 4; ++k) zeilen.push_back({p.klausel, p.was, lage::Kombinationsbeiwert(p.typ, k, p.zeile), p.w[k]});
    // Rows a bridge type does not use hold 0.
    for (int l : {5, 6, 7, 8, 9})
        for (int k = 0; k < 4; ++k) zeilen.push_back({"FB 101 Tab. C.2", "unbenutzt", lage::Kombinationsbeiwert(STR, k, l), 0});
    for (int l = 3; l <= 10; ++l)
        for (int k = 0; k < 4; ++k)
            zeilen.push_back({"FB 101 Tab. D.2", "unbenutzt", lage::Kombinationsbeiwert(FUSS, k, l), l == 4 && k == 3 ? 0.8 : 0});
    const std::string b = Bytes(Standardbild_Brueckeneinstellungen);
    for (const Sollwert& z : zeilen)
        EXPECT_DOUBLE_EQ(Double_bei(b, z.offset), z.soll) << z.klausel << ": " << z.was << " (offset " << z.offset << ")";
    // The options of the program, no code value behind them.
    const BeiwerteTabelle& s = Standardbild_Brueckeneinstellungen;
    EXPECT_EQ(s.brueckenart, BRUECKE_STRASSE);
    EXPECT_EQ(s.zustand1_normalkraft, 0);
    EXPECT_EQ(s.zustand1_moment, 1);
    const int wahl[20] = {2, 5, 5, 5, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(s.zustand1_lastfallwahl[i], wahl[i]) << i;
    EXPECT_EQ(s.gleisanzahl_anzeige, 1);
    EXPECT_EQ(s.relaxation, RELAXATION_FB102);
    EXPECT_EQ(s.faktor_setzung, 0.4);
    EXPECT_EQ(s.faktor_temperatur, 0.6);
    EXPECT_EQ(s.faktor_global, 1.0);
    EXPECT_EQ(s.zustand2_linie, BETONLINIE_ABB_4_1);
    EXPECT_EQ(s.zustand2_modus, LINEAR_EMODUL_BETON);
    EXPECT_EQ(s.zustand2_wert, 10.0);
    EXPECT_EQ(Bytes(BRIDGE_GLOBAL_BRIDGE_OPTIONS), b);  // the program starts with them
}

// ---------------------------------------------------------------------------
// Reading the versions 1 to 7.  Every fixture holds the same settings as far
// as its version can: bridge type 2, relaxation 3, reductions 0.5 / 0.7
// (reserve 0.9 from version 2), from version 3 the temperature psi0
// 0.7 0.75 0.65 / 0.1 0.2 0.3, state-I values 1 2 3 4 [x] 2 3 4 5 1 2 3 and
// 4 for the rest (x = 1 from version 4, earlier a 5 that the reader
// replaces by row 3), from version 5 concrete line 3, mode 2, ratio 12.5,
// Gleisfall_psi1 2, psi1 per track 0.75 0.65 0.55, scatter 1.04 1.09 0.96
// 0.91, gamma_c 1.6 1.35 1.55 [1.45], gamma_s 1.2 1.05 1.25 [1.1] (the
// earthquake factors from version 6), the standard factor tables except
// gamma_Q of rail 1.40 and psi1 of wind on foot bridges 0.45; then a
// creep table of two rows.
class Lesen : public Einstellungen {};

TEST_F(Lesen, EveryVersionOfTheSection)
{
    for (int v = 1; v <= 7; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        Reset_Globale_Brueckeneinstellungen();
        const std::string name = "globale_einstellungen_v" + std::to_string(v) + ".inp";
        ASSERT_EQ(Lies(Datei(name.c_str())), BRUECKENEINSTELLUNGEN_GELESEN);
        const BeiwerteTabelle& b = B();
        EXPECT_EQ(b.brueckenart, BRUECKE_EISENBAHN);
        EXPECT_EQ(b.zustand1_normalkraft, 0);
        EXPECT_EQ(b.zustand1_moment, 1);
        EXPECT_EQ(b.relaxation, RELAXATION_NORMAL);
        EXPECT_EQ(b.faktor_setzung, 0.5);
        EXPECT_EQ(b.faktor_temperatur, 0.7);
        EXPECT_EQ(b.faktor_global, v == 1 ? 1.0 : 0.9);
        // Before version 5 the concrete line is the parabola-rectangle and
        // the linear options keep their standard values.
        EXPECT_EQ(b.zustand2_linie, v >= 5 ? 3 : 1);
        EXPECT_EQ(b.zustand2_modus, v >= 5 ? 2 : 1);
        EXPECT_EQ(b.zustand2_wert, v >= 5 ? 12.5 : 10.0);
        const double gzt[3] = {0.7, 0.75, 0.65}, gzg[3] = {0.1, 0.2, 0.3};
        for (int t = 0; t < 3; ++t) {
            EXPECT_EQ(b.psi0_temperatur_gzt[t], v > 2 ? gzt[t] : 0.8);
            EXPECT_EQ(b.psi0_temperatur_gzg[t], v > 2 ? gzg[t] : 0.8);
        }
        const int wahl[12] = {1, 2, 3, 4, v >= 4 ? 1 : 4, 2, 3, 4, 5, 1, 2, 3};
        for (int i = 0; i < 12; ++i) EXPECT_EQ(b.zustand1_lastfallwahl[i], wahl[i]) << i;
        for (int i = 12; i < 20; ++i) EXPECT_EQ(b.zustand1_lastfallwahl[i], 4) << i;
        EXPECT_EQ(b.gleisanzahl_anzeige, 2);
        // The per-track psi1 come back as written (they were dropped).
        EXPECT_EQ(b.psi1_gleise[0], 0.75);
        EXPECT_EQ(b.psi1_gleise[1], 0.65);
        EXPECT_EQ(b.psi1_gleise[2], 0.55);
        EXPECT_EQ(b.r_sup[0], 1.04);
        EXPECT_EQ(b.r_sup[1], 1.09);
        EXPECT_EQ(b.r_inf[0], 0.96);
        EXPECT_EQ(b.r_inf[1], 0.91);
        const double gc[4] = {1.6, 1.35, 1.55, v >= 6 ? 1.45 : 1.5}, gs[4] = {1.2, 1.05, 1.25, v >= 6 ? 1.1 : 1.15};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(b.gamma_c[i], gc[i]) << i;
            EXPECT_EQ(b.gamma_s[i], gs[i]) << i;
        }
        BeiwerteTabelle erwartet = S();
        erwartet.gamma_f[2][0][6] = 1.40;
        erwartet.psi[1][1][11] = 0.45;
        EXPECT_EQ(0, std::memcmp(b.gamma_f, erwartet.gamma_f, sizeof b.gamma_f));
        EXPECT_EQ(0, std::memcmp(b.psi, erwartet.psi, sizeof b.psi));
        // Handed to the generator whole.
        EXPECT_EQ(Bytes(Get_BeiwerteTabelle()), Bytes(b));
        // Application 0: the one table after the section is the
        // quasi-permanent one.
        ASSERT_NE(Kriechlasten_quasistaendig, nullptr);
        EXPECT_EQ(Kriechlasten_quasistaendig->anzahl, 2);
        EXPECT_EQ(Kriechlasten_quasistaendig->zeilen[1].faktor, 1.35);
    }
}

// The coded fields and the divisors of a damaged file take sound values;
// what may be intended stays as read.
TEST_F(Lesen, OutOfRangeValuesTakeSoundValues)
{
    const std::string v6 = Datei("globale_einstellungen_v6.inp");
    auto ersetze = [&](const std::string& alt, const std::string& neu) {
        std::string s = v6;
        const size_t p = s.find(alt);
        EXPECT_NE(p, std::string::npos) << alt;
        if (p != std::string::npos) s.replace(p, alt.size(), neu);
        return s;
    };
    const std::string erste = "2 0 1 3 0.500000 0.700000 0.900000 3 2 12.500000\n";
    const std::string lang_anfang = "1 2 3 4 1 2 3 4 5 1 2 3 4 4 4 4 4 4 4 4 2 ";
    const std::string gammas = "1.600000 1.350000 1.550000 1.450000 1.200000 1.050000 1.250000 1.100000";
    struct Fall {
        const char* was;
        std::string text;
        void (*pruefe)(const BeiwerteTabelle&);
    };
    const Fall faelle[] = {
        {"relaxation 0", ersetze(erste, "2 0 1 0 0.5 0.7 0.9 3 2 12.5\n"),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.relaxation, RELAXATION_FB102); }},
        {"relaxation 7", ersetze(erste, "2 0 1 7 0.5 0.7 0.9 3 2 12.5\n"),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.relaxation, RELAXATION_FB102); }},
        // 258 has the low byte 2: it is no bridge type either.
        {"bridge type 258", ersetze(erste, "258 0 1 3 0.5 0.7 0.9 3 2 12.5\n"),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.brueckenart, BRUECKE_STRASSE); }},
        {"bridge type 3", ersetze(erste, "3 0 1 3 0.5 0.7 0.9 3 2 12.5\n"),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.brueckenart, BRUECKE_STRASSE); }},
        {"bridge type -1", ersetze(erste, "-1 0 1 3 0.5 0.7 0.9 3 2 12.5\n"),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.brueckenart, BRUECKE_STRASSE); }},
        {"ratio 0", ersetze(erste, "2 0 1 3 0.5 0.7 0.9 3 2 0\n"),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.zustand2_wert, 10.0); }},
        {"ratio -4", ersetze(erste, "2 0 1 3 0.5 0.7 0.9 3 2 -4\n"),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.zustand2_wert, 10.0); }},
        {"Gleisfall 0, section values 0 and 9",
         ersetze(lang_anfang, "0 2 3 9 1 2 3 4 5 1 2 3 4 4 4 4 4 4 4 -7 0 "),
         [](const BeiwerteTabelle& b) {
             EXPECT_EQ(b.gleisanzahl_anzeige, 1);
             EXPECT_EQ(b.zustand1_lastfallwahl[0], 5);
             EXPECT_EQ(b.zustand1_lastfallwahl[3], 5);
             EXPECT_EQ(b.zustand1_lastfallwahl[19], 5);
             EXPECT_EQ(b.zustand1_lastfallwahl[1], 2);
         }},
        {"Gleisfall 4", ersetze(lang_anfang, "1 2 3 4 1 2 3 4 5 1 2 3 4 4 4 4 4 4 4 4 4 "),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.gleisanzahl_anzeige, 1); }},
        {"Gleisfall 3 stays", ersetze(lang_anfang, "1 2 3 4 1 2 3 4 5 1 2 3 4 4 4 4 4 4 4 4 3 "),
         [](const BeiwerteTabelle& b) { EXPECT_EQ(b.gleisanzahl_anzeige, 3); }},
        {"material factors <= 0", ersetze(gammas, "0 1.35 -1.55 1.45 1.2 0.0 1.25 -0.1"),
         [](const BeiwerteTabelle& b) {
             EXPECT_EQ(b.gamma_c[0], 1.5);
             EXPECT_EQ(b.gamma_c[1], 1.35);
             EXPECT_EQ(b.gamma_c[2], 1.5);
             EXPECT_EQ(b.gamma_s[1], 1.0);
             EXPECT_EQ(b.gamma_s[3], 1.15);
             EXPECT_EQ(b.gamma_s[0], 1.2);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Reset_Globale_Brueckeneinstellungen();
        EXPECT_EQ(Lies(f.text), BRUECKENEINSTELLUNGEN_GELESEN);
        f.pruefe(B());
        EXPECT_EQ(Bytes(Get_BeiwerteTabelle()), Bytes(B()));
    }
}

// A number that is missing, not finite or does not fit ends reading: what
// came before stands, the rest keeps the standard values, neither the
// generator's table nor the creep table is touched.
TEST_F(Lesen, AMissingOrRefusedNumberEndsReading)
{
    const std::string v6 = Datei("globale_einstellungen_v6.inp");
    Lastfallfaktoren* vorher = Read_Lastfallfaktoren(nullptr, nullptr);
    EXPECT_EQ(vorher, nullptr);
    struct Fall {
        const char* was;
        std::string alt, neu;
    };
    const Fall faelle[] = {
        {"nan as gamma_c", "1.600000 1.350000", "nan 1.350000"},
        {"inf as r_sup", "1.040000", "inf"},
        {"1e999 as psi0", " 0.700000 0.750000", " 1e999 0.750000"},
        {"int overflow", "1 2 3 4 1 2 3 4 5", "1 2 3 4 1 2 3 4 99999999999"},
        {"a word", "3 2 12.500000", "3 zwei 12.500000"},
        // Beyond what the sheet fields can enter: four characters for the
        // factors, five for the reductions, six for the ratio.
        {"10000 as gamma_c", "1.600000 1.350000", "10000 1.350000"},
        {"-10000 as psi0", " 0.700000 0.750000", " -10000 0.750000"},
        {"1e60 as r_sup", "1.040000", "1e60"},
        {"100000 as the settlement reduction", "3 0.500000", "3 100000"},
        {"1000000 as the ratio", "3 2 12.500000", "3 2 1000000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Reset_Globale_Brueckeneinstellungen();
        BeiwerteTabelle generator = S();
        generator.psi[0][0][0] = 0.11;
        ASSERT_EQ(Set_Sicherheits_und_Kombinationsbeiwerte(generator), 1);
        std::string s = v6;
        s.replace(s.find(f.alt), f.alt.size(), f.neu);
        EXPECT_EQ(Lies(s), BRUECKENEINSTELLUNGEN_ABGEBROCHEN);
        EXPECT_EQ(B().brueckenart, BRUECKE_EISENBAHN);  // first value of the section, read
        EXPECT_EQ(Bytes(Get_BeiwerteTabelle()), Bytes(generator));
        EXPECT_EQ(Kriechlasten_quasistaendig, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(std::isfinite(B().gamma_c[i]));
            EXPECT_TRUE(std::isfinite(B().gamma_s[i]));
        }
        EXPECT_EQ(B().psi[2][1][12], 0.6);  // not reached: standard value
    }
    // Cut anywhere: never more than the text holds, always sound values.
    for (size_t n = 0; n < v6.size(); n += 7) {
        Reset_Globale_Brueckeneinstellungen();
        (void)Lies(v6.substr(0, n));
        EXPECT_GE(B().brueckenart, 0);
        EXPECT_LE(B().brueckenart, 2);
        EXPECT_GE(B().relaxation, 1);
        EXPECT_LE(B().relaxation, 4);
        EXPECT_GT(B().zustand2_wert, 0);
    }
}

TEST_F(Lesen, WithoutTheSectionNothingChanges)
{
    B().faktor_setzung = 0.25;
    EXPECT_EQ(Lies("POSITION 40430\nOPTIONEN 1\n"), BRUECKENEINSTELLUNGEN_FEHLT);
    EXPECT_EQ(B().faktor_setzung, 0.25);
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find(
                  "=== PRINTMESSAGE \"Fehler beim Einlesen der globalen Einstellungen!\""),
              std::string::npos);
}

// The creep tables after the section by application number.
TEST_F(Lesen, CreepTablesByApplicationNumber)
{
    const std::string v6 = Datei("globale_einstellungen_v6.inp");
    const std::string ohne = v6.substr(0, v6.find(" 2 0\n 1 0.50"));
    // 53: first the DIN 4227 table, then the quasi-permanent one.
    Anwendung(53);
    ASSERT_EQ(Lies(ohne + " 1 0\n 7 0.30 1.00\n 2 1\n 1 1.00 1.00\n 2 0.20 1.00\n"), BRUECKENEINSTELLUNGEN_GELESEN);
    ASSERT_NE(Kriechlasten_4227, nullptr);
    ASSERT_NE(Kriechlasten_quasistaendig, nullptr);
    EXPECT_EQ(Kriechlasten_4227->anzahl, 1);
    EXPECT_EQ(Kriechlasten_4227->zeilen[0].nummer, 7);
    EXPECT_EQ(Kriechlasten_quasistaendig->anzahl, 2);
    EXPECT_EQ(Kriechlasten_quasistaendig->typ, Lastfallfaktorentyp::Standard);
    // 114: nothing follows, the table read as none (the old one freed).
    Anwendung(114);
    ASSERT_EQ(Lies(ohne), BRUECKENEINSTELLUNGEN_GELESEN);
    EXPECT_EQ(Kriechlasten_quasistaendig, nullptr);
    EXPECT_NE(Kriechlasten_4227, nullptr);  // not this number's table: kept
    // 10 and 11 read the one table.
    for (int n : {10, 11}) {
        Anwendung(n);
        ASSERT_EQ(Lies(v6), BRUECKENEINSTELLUNGEN_GELESEN);
        ASSERT_NE(Kriechlasten_quasistaendig, nullptr);
        EXPECT_EQ(Kriechlasten_quasistaendig->anzahl, 2);
    }
}

// ---------------------------------------------------------------------------
// Writing

class Schreiben : public Einstellungen {};

// Every field gets a value of its own (six decimals, as the file keeps
// them); written and read back the record is the same, psi1 per track
// included.
TEST_F(Schreiben, VersionSixRoundTripGivesTheSameRecord)
{
    BeiwerteTabelle& b = B();
    b.brueckenart = BRUECKE_FUSS_RAD;
    b.zustand1_normalkraft = 1;
    b.zustand1_moment = 0;
    for (int i = 0; i < 20; ++i) b.zustand1_lastfallwahl[i] = 1 + i % 5;
    for (int i = 0; i < 4; ++i) {
        b.gamma_c[i] = 1.25 + 0.125 * i;
        b.gamma_s[i] = 1.0625 + 0.03125 * i;
    }
    double w = 0.0;
    for (auto& t : b.gamma_f)
        for (auto& k : t)
            for (double& x : k) x = (w += 0.015625);
    for (auto& t : b.psi)
        for (auto& k : t)
            for (double& x : k) x = (w += 0.003906);
    for (int t = 0; t < 3; ++t) {
        b.psi0_temperatur_gzt[t] = 0.5 + 0.1 * t;
        b.psi0_temperatur_gzg[t] = 0.05 * t;
    }
    b.gleisanzahl_anzeige = 3;
    b.psi1_gleise[0] = 0.85;
    b.psi1_gleise[1] = 0.725;
    b.psi1_gleise[2] = 0.575;
    b.r_sup[0] = 1.03;
    b.r_sup[1] = 1.08;
    b.r_inf[0] = 0.97;
    b.r_inf[1] = 0.92;
    b.relaxation = RELAXATION_SEHR_NIEDRIG;
    b.faktor_setzung = 0.45;
    b.faktor_temperatur = 0.65;
    b.faktor_global = 0.95;
    b.zustand2_linie = BETONLINIE_LINEAR;
    b.zustand2_modus = LINEAR_VERHAELTNIS;
    b.zustand2_wert = 6.25;
    // Through the text of six decimals the values are those the text holds.
    for (auto& t : b.psi)
        for (auto& k : t)
            for (double& x : k) x = std::strtod(Format_Text("%lf", x), nullptr);
    const std::string vorher = Bytes(b);
    Anwendung(114);
    const std::string text = Geschrieben();
    EXPECT_EQ(text.rfind("BRIDGE_GLOBAL_BRIDGE_OPTIONS 6\n", 0), 0u);
    EXPECT_NE(text.find("\n1 1 0 4 0.450000 0.650000 0.950000 3 2 6.250000\n"), std::string::npos);
    // 114 writes no table: the section ends with its bare line.
    EXPECT_EQ(text.substr(text.size() - 4), " \n \n");
    Reset_Globale_Brueckeneinstellungen();
    ASSERT_EQ(Lies(text), BRUECKENEINSTELLUNGEN_GELESEN);
    EXPECT_EQ(Bytes(B()), vorher);
    EXPECT_EQ(B().psi1_gleise[1], 0.725);
}

// The writer never writes what its reader refuses: every number of the
// block at the largest its sheet field can enter (four characters: 9999,
// or -999 for a sign; five: 99999; six: 999999) is saved and reads back.
TEST_F(Schreiben, LargestValuesEachFieldTakesReadBack)
{
    BeiwerteTabelle& b = B();
    for (int i = 0; i < 4; ++i) b.gamma_c[i] = b.gamma_s[i] = 9999.0;
    for (auto& t : b.gamma_f)
        for (auto& k : t)
            for (double& x : k) x = 9999.0;
    for (auto& t : b.psi)
        for (auto& k : t)
            for (double& x : k) x = -999.0;
    for (int t = 0; t < 3; ++t) b.psi0_temperatur_gzt[t] = b.psi0_temperatur_gzg[t] = b.psi1_gleise[t] = 9999.0;
    b.r_sup[0] = b.r_sup[1] = b.r_inf[0] = b.r_inf[1] = 9999.0;
    b.faktor_setzung = b.faktor_temperatur = b.faktor_global = 99999.0;
    b.zustand2_wert = 999999.0;
    const std::string vorher = Bytes(b);
    Anwendung(114);
    const std::string text = Geschrieben();
    Reset_Globale_Brueckeneinstellungen();
    ASSERT_EQ(Lies(text), BRUECKENEINSTELLUNGEN_GELESEN);
    EXPECT_EQ(Bytes(B()), vorher);
}

TEST_F(Schreiben, LinesOfTheSection)
{
    Anwendung(114);
    const std::string text = Geschrieben();
    const char* erwartet_anfang =
        "BRIDGE_GLOBAL_BRIDGE_OPTIONS 6\n"
        "0 0 1 2 0.400000 0.600000 1.000000 2 1 10.000000\n"
        " 0.800000 0.800000 0.800000 0.800000 0.800000 0.800000\n"
        "2 5 5 5 1 2 5 5 5 5 5 5 5 5 5 5 5 5 5 5 1 0.800000 0.700000 0.600000 1.050000 1.100000 0.950000 "
        "0.900000 1.500000 1.300000 1.500000 1.500000 1.150000 1.000000 1.150000 1.150000\n"
        " 1.350000 1.000000 1.500000 1.000000 1.000000 1.000000 1.500000 0.000000 1.500000 0.000000 0.000000 "
        "0.000000 \n";
    EXPECT_EQ(text.substr(0, std::strlen(erwartet_anfang)), erwartet_anfang);
    // 4 head lines, 6 + 1 partial-factor lines, 12 + 1 combination lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4 + 7 + 13);
}

TEST_F(Schreiben, AFullDiskEndsTheSectionWithANegativeResult)
{
    FILE* voll = std::fopen("/dev/full", "w");
    if (!voll) GTEST_SKIP() << "no /dev/full";
    std::setvbuf(voll, nullptr, _IONBF, 0);
    EXPECT_LT(Write_Globale_Brueckeneinstellungen(voll), 0);
    std::fclose(voll);
    EXPECT_LT(Write_Globale_Brueckeneinstellungen(nullptr), 0);
}

// 53 writes both tables as they are, the DIN 4227 one first; a missing one
// is written empty so that the other keeps its place.
TEST_F(Schreiben, BothFamiliesForApplication53)
{
    Anwendung(53);
    FILE* f = Strom(" 1 0\n 4 0.50 1.00\n");
    Kriechlasten_quasistaendig = Read_Lastfallfaktoren(f, nullptr);
    std::fclose(f);
    std::string text = Geschrieben();
    EXPECT_TRUE(text.ends_with(" \n \n 0 1\n 1 0\n 4 0.50 1.00\n")) << text;
    ASSERT_EQ(Lies(text), BRUECKENEINSTELLUNGEN_GELESEN);
    ASSERT_NE(Kriechlasten_4227, nullptr);
    EXPECT_EQ(Kriechlasten_4227->anzahl, 0);
    ASSERT_NE(Kriechlasten_quasistaendig, nullptr);
    EXPECT_EQ(Kriechlasten_quasistaendig->zeilen[0].nummer, 4);
}

// ---------------------------------------------------------------------------
// Creep tables: standard sets, the update of a pair and the pruning of the
// companion.

class Kriechlasten : public Einstellungen {
protected:
    // Load cases 1 (G1, code 101), 2 (G2, code 102), 5 (temperature, 111),
    // 8 (UDL, 114) and 9 (surcharge, 117).
    void Bruecke()
    {
        EinwirkungSatz* g = Einwirkung(1, EINWIRKUNG_STAENDIG, 0, "G");
        EinwirkungSatz* q = Einwirkung(2, EINWIRKUNG_VERAENDERLICH, UNTERART_SONSTIGE, "Q");
        Lastfall(1, g, Ordner(g, nullptr, ORDNER_BRUECKENBAU, 0, "G1"), "G1");
        Lastfall(2, g, Ordner(g, nullptr, ORDNER_BRUECKENBAU, 1, "G2"), "G2");
        Lastfall(5, q, Ordner(q, nullptr, ORDNER_BRUECKENBAU, 10, "T"), "T");
        Lastfall(8, q, Ordner(q, nullptr, ORDNER_BRUECKENBAU, 13, "UDL"), "UDL");
        Lastfall(9, q, Ordner(q, nullptr, ORDNER_BRUECKENBAU, 16, "Ueberlast"), "Ueberlast");
    }
    static std::string Zeilen(const Lastfallfaktoren* t)
    {
        if (!t) return "null";
        std::string s;
        for (int i = 0; i < t->anzahl; ++i)
            s += Format_Text("%d:%g*%g ", t->zeilen[i].nummer, t->zeilen[i].psi, t->zeilen[i].gamma);
        return s;
    }
    static Lastfallfaktoren* Tabelle(const char* text)
    {
        FILE* f = Strom(text);
        Lastfallfaktoren* t = Read_Lastfallfaktoren(f, nullptr);
        std::fclose(f);
        return t;
    }
};

// Quasi-permanent set of a road bridge: G 1.0 x 1.0; temperature (111)
// psi2 of T_k 0.5 x 1.0; UDL (114) psi2 of UDL 0.2 x 1.0; surcharge (117)
// 0.2 x 1.0; G1 companion only G1.  The DIN 4227 pair: G only.
TEST_F(Kriechlasten, UpdateBuildsStandardTablesOfBothPairs)
{
    Bruecke();
    Update_Kriechlasttabellen(1);
    EXPECT_EQ(Zeilen(Kriechlasten_quasistaendig), "1:1*1 2:1*1 5:0.5*1 8:0.2*1 9:0.2*1 ");
    EXPECT_EQ(Zeilen(Kriechlasten_G1), "1:1*1 ");
    EXPECT_EQ(Kriechlasten_4227, nullptr);
    Update_Kriechlasttabellen(0);
    EXPECT_EQ(Zeilen(Kriechlasten_4227), "1:1*1 2:1*1 ");
    EXPECT_EQ(Zeilen(Kriechlasten_G1_4227), "1:1*1 ");
    // The set registered last is that of the main table: a fresh standard
    // table now is the DIN 4227 one.
    Lastfallfaktoren* t = Build_Standard_Lastfallfaktoren();
    EXPECT_EQ(Zeilen(t), "1:1*1 2:1*1 ");
    Free_Lastfallfaktoren(t);
    // The psi2 are those of the bridge type at registering: rail, T_k 0.5,
    // traffic rows psi2 0.
    B().brueckenart = BRUECKE_EISENBAHN;
    Update_Kriechlasttabellen(1);
    EXPECT_EQ(Zeilen(Kriechlasten_quasistaendig), "1:1*1 2:1*1 5:0.5*1 9:0.2*1 ");
}

TEST_F(Kriechlasten, PruningZeroesTheRowsTheMainTableLacks)
{
    Lastfallfaktoren* haupt = Tabelle(" 2 0\n 1 1.00 1.00\n 5 0.50 1.00\n");
    Lastfallfaktoren* begleit = Tabelle(" 4 0\n 1 1.00 1.00\n 2 1.00 1.35\n 5 1.00 1.00\n 9 0.50 1.00\n");
    Prune_Kriechlasten_Begleittabelle(begleit, haupt);
    EXPECT_EQ(Zeilen(begleit), "1:1*1 2:0*0 5:1*1 9:0*0 ");
    EXPECT_EQ(begleit->zeilen[1].faktor, 0.0);
    Prune_Kriechlasten_Begleittabelle(begleit, nullptr);
    Prune_Kriechlasten_Begleittabelle(nullptr, haupt);
    Free_Lastfallfaktoren(haupt);
    Free_Lastfallfaktoren(begleit);
}

// The writer of a number other than 53 brings the main table up to date
// and writes it, rebuilds the companion and prunes it against the table.
TEST_F(Kriechlasten, WriterUpdatesAndPrunesForApplication10)
{
    Bruecke();
    Anwendung(10);
    Kriechlasten_quasistaendig = Tabelle(" 2 0\n 2 0.50 1.00\n 99 1.00 1.00\n");
    const std::string text = Geschrieben();
    EXPECT_TRUE(text.ends_with(" \n \n 1 0\n 2 0.50 1.00\n")) << text;
    // G1 of the companion is not in the user's table: zeroed, kept.
    EXPECT_EQ(Zeilen(Kriechlasten_G1), "1:0*0 ");
    ASSERT_EQ(Lies(text), BRUECKENEINSTELLUNGEN_GELESEN);
    EXPECT_EQ(Zeilen(Kriechlasten_quasistaendig), "2:0.5*1 ");
}

}  // namespace
