// The material and verification settings record: defaults, the packed
// form, writing and reading every record version, and damaged records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/orvi.h"
#include "prestressed/model/materialeinstellungen.h"

namespace {

std::string Bytes(const Materialeinstellungen& m)
{
    unsigned char b[MATERIALEINSTELLUNGEN_BYTES + 8];
    std::memset(b, 0xAA, sizeof b);
    EXPECT_EQ(Pack_Materialeinstellungen(m, b), MATERIALEINSTELLUNGEN_BYTES);
    return std::string(reinterpret_cast<const char*>(b), MATERIALEINSTELLUNGEN_BYTES);
}

std::string Text(const Materialeinstellungen& m)
{
    FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Materialeinstellungen(f, 0, &m), 0);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    std::fclose(f);
    return s;
}

// Reads the text into m; the result, and in rest what follows the record.
int Lies(const std::string& text, Materialeinstellungen* m, std::string* rest = nullptr)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    const int r = Read_Materialeinstellungen(f, 0, m);
    if (rest) {
        rest->clear();
        for (int c; (c = std::fgetc(f)) != EOF;) *rest += char(c);
    }
    std::fclose(f);
    return r;
}

class MaterialeinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_("");
    }
};

TEST_F(MaterialeinstellungenTest, DefaultsAndPackedForm)
{
    MaterialeinstellungenPtr m(Init_Materialeinstellungen());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->beton_fb102, 8) << "C25/30";
    EXPECT_EQ(m->stahl_fb102, 4) << "BSt 500 S(B)";
    EXPECT_EQ(m->anforderungsklasse, KLASSE_C);
    EXPECT_EQ(m->hebelarm_modus, HEBELARM_FAKTOR);
    EXPECT_EQ(m->alt_int[2], 1);
    // Packed: fields in order without gaps.  Offsets by hand: 3 ints (12),
    // 6 doubles (48), 2 longs (8) -> the prestress byte at 68; the six
    // DIN 4227 switches at 69..92, the stirrup angle at 93.
    const std::string b = Bytes(*m);
    EXPECT_EQ(b[68], 0);
    int32_t schalter;
    std::memcpy(&schalter, b.data() + 69, 4);
    EXPECT_EQ(schalter, 1);
    double winkel;
    std::memcpy(&winkel, b.data() + 93, 8);
    EXPECT_EQ(winkel, 90.0);
    // The last field before the exchange int: E_s at 389.
    double Es;
    std::memcpy(&Es, b.data() + 389, 8);
    EXPECT_EQ(Es, 2.0e8);
}

TEST_F(MaterialeinstellungenTest, DefaultRecordRoundTrip)
{
    Materialeinstellungen m;
    const std::string text = Text(m);
    EXPECT_EQ(text.rfind("8  0 0 0 0 0.000000", 0), 0u) << text;
    Materialeinstellungen r;
    r.robustheit = 0;
    r.beton_fb102 = 3;
    std::string rest;
    ASSERT_EQ(Lies(text + "NEXT", &r, &rest), MATERIAL_GELESEN);
    EXPECT_EQ(Bytes(r), Bytes(m));
    EXPECT_EQ(r.robustheit, 1) << "robustness 1 stays 1";
    EXPECT_EQ(rest, "\nNEXT") << "the stream stands right behind the record";
}

TEST_F(MaterialeinstellungenTest, ChangedRecordRoundTrip)
{
    Materialeinstellungen m;
    m.modulindex[0] = m.modulindex[1] = 4;
    m.alt_int[0] = m.alt_int[1] = 1;
    m.alt_wert[3] = 2.5;
    m.vorspanngrad = VORSPANNUNG_VOLL;
    m.beton_4227 = 4;
    m.stahl_4227 = 0;
    m.quervorspannung = 1;
    m.quervorspannkraft = 125.5;
    m.beton_fb102 = BETON_FB102_FREI;
    m.stahl_fb102 = STAHL_FB102_FREI;
    m.anforderungsklasse = KLASSE_E;
    m.biegung_situation[2] = 0;
    m.querkraft_situation[1] = 0;
    m.druckstrebenneigung = 40.0;
    m.hebelarm_modus = HEBELARM_BRUCHZUSTAND;
    m.hebelarm_faktor = 0.85;
    m.nom_c = 5.5;
    m.mindestquerkraft_platte = 1;
    m.bh_grenze = 4.0;
    m.zwangmodus = ZWANG_K_VORGEGEBEN;
    m.k = 0.8;
    m.ermuedung_faktor[3] = 1.25;
    m.frei_fck = 30000.0;
    m.frei_Ecm = 2.8e7;
    m.frei_Es = 1.95e8;
    Materialeinstellungen r;
    ASSERT_EQ(Lies(Text(m), &r), MATERIAL_GELESEN);
    EXPECT_EQ(Bytes(r), Bytes(m));
    EXPECT_EQ(Text(r), Text(m));
}

// The record of a version as its writer wrote it: every version has lines
// 1, 3, 4; the other lines by version.
std::string Satz(int v)
{
    std::string s = std::to_string(v) + " ";
    // Line 2: v >= 7 eleven values; 4..6 ten; 3 longs, ints, four doubles; <= 2 longs.
    if (v >= 7) s += " 2 2 1 1 0.1 0.2 0.3 0.4 0.5 0.6 0\n";
    else if (v >= 4) s += " 2 2 1 1 0.1 0.2 0.3 0.4 0.5 0.6\n";
    else if (v == 3) s += " 2 2 1 1 0.3 0.4 0.5 0.6\n";
    else s += " 2 2\n";
    s += " 1 0 1 1 1 1 60.000000 1 3 1 1 0 0.000000 0\n";
    s += " 2 12 1 1 1 1 75.000000 1 0.300000 1.100000 3 1 1 1 1 1 1 1 1 35.000000 1 2\n";
    if (v >= 2) s += " 1.1 1.2 1.3 1.4 1.5 1.6\n";
    if (v == 8) s += " 1 0.800000 5.000000 1 4.000000 2 0.700000\n";
    else if (v >= 5) s += " 1 0.800000\n";
    if (v >= 6) s += " 30000 -0.002 -0.0035 2 28000000 500000 525000 0.025 200000000\n";
    else s += " 30000 -0.002 -0.0035 2 500000 525000 0.025 200000000\n";
    // Version 0: 33 lines are skipped, the first of them the rest of the last line.
    if (v == 0)
        for (int i = 0; i < 32; ++i) s += "alte Zeile " + std::to_string(i) + "\n";
    return s;
}

TEST_F(MaterialeinstellungenTest, EveryRecordVersion)
{
    for (int v = 0; v <= 8; ++v) {
        SCOPED_TRACE(v);
        Materialeinstellungen m;
        m.nom_c = 7.0;  // overwritten by every version (taken from the file or reset)
        std::string rest;
        ASSERT_EQ(Lies(Satz(v) + "NEXT\n", &m, &rest), MATERIAL_GELESEN);
        EXPECT_EQ(rest, v == 0 ? "NEXT\n" : "\nNEXT\n") << "the stream stands behind the record";
        EXPECT_EQ(m.modulindex[0], 2);
        // Legacy values by version.
        EXPECT_EQ(m.alt_int[0], v >= 3 ? 1 : 0);
        EXPECT_EQ(m.alt_wert[0], v >= 4 ? 0.1 : 0.0);
        EXPECT_EQ(m.alt_wert[2], v >= 3 ? 0.3 : 0.0);
        EXPECT_EQ(m.alt_int[2], v >= 7 ? 0 : 1);
        // Lines 3 and 4 in every version.
        EXPECT_EQ(m.riss_4227, 0);
        EXPECT_EQ(m.buegelneigung_4227, 60.0);
        EXPECT_EQ(m.beton_4227, 3);
        EXPECT_EQ(m.vorspanngrad, 1);
        EXPECT_EQ(m.stahl_fb102, 2);
        EXPECT_EQ(m.beton_fb102, 12);
        EXPECT_EQ(m.robustheit, 1) << "robustness 3 reads as 1";
        EXPECT_EQ(m.druckstrebenneigung, 35.0);
        EXPECT_EQ(m.anforderungsklasse, 2);
        // Fatigue factors from version 2 on, else the defaults.
        EXPECT_EQ(m.ermuedung_faktor[3], v >= 2 ? 1.4 : 1.5);
        EXPECT_EQ(m.ermuedung_faktor[0], v >= 2 ? 1.1 : 1.3);
        // Lever arm from version 5 on; the rest of line 6 only in version 8.
        EXPECT_EQ(m.hebelarm_modus, v >= 5 ? 1 : 2);
        EXPECT_EQ(m.hebelarm_faktor, v >= 5 ? 0.8 : 0.9);
        EXPECT_EQ(m.nom_c, v == 8 ? 5.0 : 4.5);
        EXPECT_EQ(m.bh_grenze, v == 8 ? 4.0 : 5.0);
        EXPECT_EQ(m.zwangmodus, v == 8 ? 2 : 1);
        EXPECT_EQ(m.k, v == 8 ? 0.7 : 1.0);
        // E_cm from version 6 on; the steel behind it in every version.
        EXPECT_EQ(m.frei_Ecm, v >= 6 ? 2.8e7 : 3.15e7);
        EXPECT_EQ(m.frei_fck, 30000.0);
        EXPECT_EQ(m.frei_Es, 2.0e8);
    }
}

TEST_F(MaterialeinstellungenTest, NewerRecordIsLeftAlone)
{
    Materialeinstellungen m;
    m.beton_fb102 = 3;
    EXPECT_EQ(Lies("9  1 2 3\n", &m), MATERIAL_ZU_NEU);
    EXPECT_EQ(m.beton_fb102, 3);
    EXPECT_EQ(std::string(Orvi_Test_Transcript_()).find("Fehler"), std::string::npos);
    EXPECT_EQ(Read_Materialeinstellungen(nullptr, 0, nullptr), MATERIAL_GELESEN);
}

TEST_F(MaterialeinstellungenTest, DamagedRecordsGiveTheirMessage)
{
    const std::string gut = Satz(8);
    struct Fall {
        const char* alt;
        const char* neu;
        int code;
        const char* meldung;
    } const faelle[] = {
        {"8 ", "x ", MATERIAL_FEHLER_VERSION, "Fehler 1 "},
        {" 2 2 1 1 0.1", " 2 2 1 nan 0.1", MATERIAL_FEHLER_VERSION, "Fehler 1 "},
        {" 60.000000 1 3 ", " 60.000000 1 5 ", MATERIAL_FEHLER_1, "Fehler 1 "},  // B 65 does not exist
        {" 60.000000 1 3 1 1 ", " 60.000000 1 3 1 2 ", MATERIAL_FEHLER_1, "Fehler 1 "},  // prestress degree 2
        {" 0.000000 0\n", " inf 0\n", MATERIAL_FEHLER_1, "Fehler 1 "},
        {" 2 12 1", " 2 21 1", MATERIAL_FEHLER_2, "Fehler 2 "},  // grade 21 beyond "frei"
        {" 2 12 1", " 6 12 1", MATERIAL_FEHLER_2, "Fehler 2 "},
        {" 35.000000 1 2\n", " 35.000000 1 C\n", MATERIAL_FEHLER_2, "Fehler 2 "},
        {" 1.1 1.2", " 1.1 1e400", MATERIAL_FEHLER_3, "Fehler 3 "},
        {" 0.700000\n", " x\n", MATERIAL_FEHLER_4B, "Fehler 4b "},
        {" 200000000\n", "\n", MATERIAL_FEHLER_5, "Fehler 5 "},
    };
    for (const Fall& f : faelle) {
        std::string text = gut;
        const size_t p = text.find(f.alt);
        ASSERT_NE(p, std::string::npos) << f.alt;
        text.replace(p, std::strlen(f.alt), f.neu);
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_("");
        Materialeinstellungen m;
        EXPECT_EQ(Lies(text, &m), f.code) << f.neu;
        EXPECT_NE(std::string(Orvi_Test_Transcript_()).find(std::string("PRINTMESSAGE \"") + f.meldung +
                                                              "beim Einlesen der Materialeinstellungen\""),
                  std::string::npos)
            << f.neu << Orvi_Test_Transcript_();
    }
    // The short forms of the older versions.
    Materialeinstellungen m;
    std::string v7 = Satz(7);
    v7.replace(v7.find(" 1 0.800000\n"), 12, " 1 -\n");
    EXPECT_EQ(Lies(v7, &m), MATERIAL_FEHLER_4A);
    std::string v5 = Satz(5);
    v5.replace(v5.find(" 200000000\n"), 11, "\n");
    EXPECT_EQ(Lies(v5, &m), MATERIAL_FEHLER_6);
}

// Every real number is read within what its sheet field can enter (a field
// of w characters at most 10^w - 1, either sign), and the writer never
// writes what its reader refuses.  The bounds by hand from the sheets:
// stirrup and strut inclinations "%2.0f" in fields of 3 -> 999; z,t and k
// "%4.2f" in 4 -> 9999, nom c "%3.1f" in 4 -> 9999; lever-arm factor
// "%5.3f" in 5 and the fatigue table "%5.3f" in 5 -> 99999; b/h limit
// "%6.2f" in 6 -> 999999; transverse prestress force "%8.2f" in 8 ->
// 99999999 kN/m.  "FREI DEFINIERT" in MN/m² and per mille, the record in
// kN/m² and as ratios: f_ck, f_yk, f_tk "%5.1f" in 5 -> 99999 MN/m² =
// 9.9999e7 kN/m²; E_cm "%8.1f", E_s "%8.2f" in 8 -> 99999999 MN/m² =
// 9.9999999e10 kN/m²; the strains "%4.1f" in 4 -> 9999 per mille = 9.999;
// n "%8.2f" in 8 -> 99999999.  The values no sheet edits: 1e15.
TEST_F(MaterialeinstellungenTest, LargestValuesEachFieldTakesReadBack)
{
    struct Feld {
        const char* was;
        double* (*wert)(Materialeinstellungen&);
        double groesster;
    } const felder[] = {
        {"stirrup inclination DIN 4227", [](Materialeinstellungen& m) { return &m.buegelneigung_4227; }, 999.0},
        {"transverse prestress force", [](Materialeinstellungen& m) { return &m.quervorspannkraft; }, 99999999.0},
        {"stirrup inclination FB 102", [](Materialeinstellungen& m) { return &m.buegelneigung_fb102; }, 999.0},
        {"strut inclination", [](Materialeinstellungen& m) { return &m.druckstrebenneigung; }, 999.0},
        {"factor z,t", [](Materialeinstellungen& m) { return &m.faktor_zt; }, 9999.0},
        {"k", [](Materialeinstellungen& m) { return &m.k; }, 9999.0},
        {"nom c", [](Materialeinstellungen& m) { return &m.nom_c; }, 9999.0},
        {"lever-arm factor", [](Materialeinstellungen& m) { return &m.hebelarm_faktor; }, 99999.0},
        {"fatigue factor 1", [](Materialeinstellungen& m) { return &m.ermuedung_faktor[0]; }, 99999.0},
        {"fatigue factor 4", [](Materialeinstellungen& m) { return &m.ermuedung_faktor[3]; }, 99999.0},
        {"b/h limit", [](Materialeinstellungen& m) { return &m.bh_grenze; }, 999999.0},
        {"free f_ck", [](Materialeinstellungen& m) { return &m.frei_fck; }, 9.9999e7},
        {"free f_yk", [](Materialeinstellungen& m) { return &m.frei_fyk; }, 9.9999e7},
        {"free f_tk", [](Materialeinstellungen& m) { return &m.frei_ftk; }, 9.9999e7},
        {"free E_cm", [](Materialeinstellungen& m) { return &m.frei_Ecm; }, 9.9999999e10},
        {"free E_s", [](Materialeinstellungen& m) { return &m.frei_Es; }, 9.9999999e10},
        {"free eps_c2", [](Materialeinstellungen& m) { return &m.frei_eps_c2; }, 9.999},
        {"free eps_cu", [](Materialeinstellungen& m) { return &m.frei_eps_cu; }, 9.999},
        {"free eps_uk", [](Materialeinstellungen& m) { return &m.frei_eps_uk; }, 9.999},
        {"free n", [](Materialeinstellungen& m) { return &m.frei_n; }, 99999999.0},
        {"legacy value", [](Materialeinstellungen& m) { return &m.alt_wert[4]; }, 1e15},
        {"carried value", [](Materialeinstellungen& m) { return &m.mitgefuehrt_wert; }, 1e15},
        {"fatigue factor 6", [](Materialeinstellungen& m) { return &m.ermuedung_faktor[5]; }, 1e15},
    };
    for (const Feld& f : felder) {
        for (const double vorzeichen : {1.0, -1.0}) {
            SCOPED_TRACE(std::string(f.was) + (vorzeichen > 0 ? " +" : " -"));
            Materialeinstellungen m;
            *f.wert(m) = vorzeichen * f.groesster;
            Orvi_Test_Reset_();
            Orvi_Test_Set_Script_("");
            const std::string text = Text(m);
            Materialeinstellungen r;
            ASSERT_EQ(Lies(text, &r), MATERIAL_GELESEN) << text;
            EXPECT_EQ(*f.wert(r), vorzeichen * f.groesster);
            EXPECT_EQ(Bytes(r), Bytes(m));

            // Ten times that: the writer refuses and writes nothing.
            Materialeinstellungen zu_gross = m;
            *f.wert(zu_gross) = vorzeichen * f.groesster * 10.0;
            Orvi_Test_Reset_();
            Orvi_Test_Set_Script_("ok\n");
            FILE* t = std::tmpfile();
            EXPECT_EQ(Write_Materialeinstellungen(t, 0, &zu_gross), 1);
            EXPECT_EQ(std::ftell(t), 0L) << "nothing written";
            std::fclose(t);
            EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("Datenfehler !!!"), std::string::npos);

            // Put into a file by hand, the reader refuses it.
            char alt[48], neu[48];
            std::snprintf(alt, sizeof alt, " %f", vorzeichen * f.groesster);
            std::snprintf(neu, sizeof neu, " %f", vorzeichen * f.groesster * 10.0);
            std::string hand = text;
            const size_t p = hand.find(alt);
            ASSERT_NE(p, std::string::npos) << alt << " in " << text;
            ASSERT_EQ(hand.find(alt, p + 1), std::string::npos) << text;
            hand.replace(p, std::strlen(alt), neu);
            Orvi_Test_Reset_();
            Orvi_Test_Set_Script_("");
            EXPECT_GT(Lies(hand, &r), MATERIAL_GELESEN) << hand;
        }
    }
}

// The lever-arm and restraint modes are radio buttons: a value beyond
// their choice is neither read nor written.  (A requirement class outside
// A..E is read: the check run refuses it with its own message.)
TEST_F(MaterialeinstellungenTest, ModesOutsideTheirButtonsAreRefused)
{
    struct Fall {
        int32_t Materialeinstellungen::*feld;
        int32_t wert;
    } const faelle[] = {
        {&Materialeinstellungen::hebelarm_modus, 3},
        {&Materialeinstellungen::zwangmodus, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        Materialeinstellungen m;
        m.*f.feld = f.wert;
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_("ok\n");
        FILE* t = std::tmpfile();
        EXPECT_EQ(Write_Materialeinstellungen(t, 0, &m), 1);
        EXPECT_EQ(std::ftell(t), 0L);
        std::fclose(t);
    }
    // By hand: line 6 begins with the lever-arm mode and holds the
    // restraint mode as its sixth value.
    const std::string gut = Satz(8);
    const struct {
        const char* alt;
        const char* neu;
        int code;
    } hand[] = {
        {" 1 0.800000 5.000000", " 3 0.800000 5.000000", MATERIAL_FEHLER_4B},
        {" 4.000000 2 0.700000", " 4.000000 0 0.700000", MATERIAL_FEHLER_4B},
    };
    for (const auto& h : hand) {
        std::string text = gut;
        const size_t p = text.find(h.alt);
        ASSERT_NE(p, std::string::npos) << h.alt;
        text.replace(p, std::strlen(h.alt), h.neu);
        Materialeinstellungen m;
        EXPECT_EQ(Lies(text, &m), h.code) << h.neu;
    }
}

}  // namespace
