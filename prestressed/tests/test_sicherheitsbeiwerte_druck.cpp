// The printout of the global safety and combination factors: golden
// documents for the standard settings and for each changed group, the
// comparison threshold, and the earthquake row that is compared as well.
#include "testhilfen/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "prestressed/model/sicherheitsbeiwerte_druck.h"
#include "prestressed/settings/brueckeneinstellungen.h"

namespace {

std::string Druck(const BeiwerteTabelle& b, int modus = DRUCK_VOLLSTAENDIG)
{
    FILE* f = std::tmpfile();
    Print_Materialsicherheitsbeiwerte_Block(f, modus, b, Standardbild_Brueckeneinstellungen);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    std::fclose(f);
    return s;
}

// Compares with the golden document (testhilfen/golden.h).
void Vergleiche(const std::string& ist, const char* name)
{
    EXPECT_TRUE(golden::Vergleiche_Datei(ist, std::string(PRESTRESSED_FIXTURES) + "/" + name));
}

bool Hat(const std::string& s, const char* teil) { return s.find(teil) != std::string::npos; }

TEST(SicherheitsbeiwerteDruck, StandardSettingsPrintOnlyTheTablesAlwaysPrinted)
{
    const BeiwerteTabelle& s = Standardbild_Brueckeneinstellungen;
    const std::string doc = Druck(s);
    Vergleiche(doc, "sicherheitsbeiwerte_standard.oli");
    EXPECT_FALSE(Hat(doc, "Materialsicherheitsbeiwerte"));
    EXPECT_FALSE(Hat(doc, "Tabelle C.1"));
    EXPECT_FALSE(Hat(doc, "Kombinationsbeiwerte"));
    EXPECT_TRUE(Hat(doc, "Querschnittswerte f\201r Spannungsberechnungen nach Zustand I"));
    // Standard choice of the section values: G1 net (2), G2..Vorspannung
    // ohne Verbund ideal A_p+A_s (5), traffic brutto (1), the rest 2 and 5.
    EXPECT_TRUE(Hat(doc, "Setzung = "));
    EXPECT_TRUE(Hat(doc, "Spannstahlrelaxation"));
    // The other mode prints neither the factor tables nor the relaxation.
    const std::string kurz = Druck(s, 0);
    EXPECT_FALSE(Hat(kurz, "Spannstahlrelaxation"));
    EXPECT_TRUE(Hat(kurz, "Setzung = "));
}

TEST(SicherheitsbeiwerteDruck, EachChangedGroupPrintsItsTable)
{
    {
        // Fatigue gamma_s changed: the material table with all four rows.
        BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
        b.gamma_s[2] = 1.25;
        const std::string doc = Druck(b);
        Vergleiche(doc, "sicherheitsbeiwerte_material.oli");
        EXPECT_TRUE(Hat(doc, " Erm\201dung           1.500       1.250\n"));
        EXPECT_TRUE(Hat(doc, " Erdbeben           1.500       1.150\n"));
        EXPECT_FALSE(Hat(doc, "Kombinationsbeiwerte"));
    }
    {
        // gamma_P of the road bridge: the action table and the scatter table.
        BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
        b.gamma_f[BRUECKE_STRASSE][0][4] = 1.1;
        const std::string doc = Druck(b);
        Vergleiche(doc, "sicherheitsbeiwerte_einwirkungen.oli");
        EXPECT_TRUE(Hat(doc, "Tabelle C.1"));
        EXPECT_TRUE(Hat(doc, "   1.100   1.000\n")) << doc;
        EXPECT_TRUE(Hat(doc, " gem. 2.5.4.2 (4)\n"));
        EXPECT_FALSE(Hat(doc, "Materialsicherheitsbeiwerte"));
    }
    {
        // psi1 of two loaded tracks of a railway bridge: the combination
        // table with its track footnote table.
        BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
        b.brueckenart = BRUECKE_EISENBAHN;
        b.psi1_gleise[1] = 0.65;
        const std::string doc = Druck(b);
        Vergleiche(doc, "sicherheitsbeiwerte_gleise.oli");
        EXPECT_TRUE(Hat(doc, "Eisenbahnbr\201cke"));
        EXPECT_TRUE(Hat(doc, " Tabelle G.2 "));
        EXPECT_TRUE(Hat(doc, "   0.650"));
        EXPECT_TRUE(Hat(doc, "Tragf\204higkeit"));
    }
    {
        // psi0 of temperature of a foot bridge: the combination table.
        BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
        b.brueckenart = BRUECKE_FUSS_RAD;
        b.psi0_temperatur_gzg[BRUECKE_FUSS_RAD] = 0.4;
        const std::string doc = Druck(b);
        Vergleiche(doc, "sicherheitsbeiwerte_temperatur.oli");
        EXPECT_TRUE(Hat(doc, " Tabelle D.2 "));
        EXPECT_FALSE(Hat(doc, "Belastete Gleise"));
        // A changed factor of another bridge type is not this one's.
        BeiwerteTabelle c = Standardbild_Brueckeneinstellungen;
        c.psi0_temperatur_gzg[BRUECKE_EISENBAHN] = 0.4;
        EXPECT_FALSE(Hat(Druck(c), "Kombinationsbeiwerte"));
    }
}

TEST(SicherheitsbeiwerteDruck, EarthquakeRowIsComparedToo)
{
    // A changed earthquake gamma_c is used by the checks; it must show.
    BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
    b.gamma_c[3] = 1.3;
    const std::string doc = Druck(b);
    EXPECT_TRUE(Hat(doc, " Erdbeben           1.300       1.150\n")) << doc;
    EXPECT_EQ(Count_Abweichungen_Material(b, Standardbild_Brueckeneinstellungen), 1);
}

TEST(SicherheitsbeiwerteDruck, ThresholdOfTheComparison)
{
    struct Fall {
        double d;
        bool anders;
    } const faelle[] = {{0.000009, false}, {-0.000009, false}, {0.00002, true}, {-0.00002, true}, {0.0, false}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(Differs_Beiwert(1.5 + f.d, 1.5), f.anders) << f.d;
        BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
        b.gamma_c[0] += f.d;
        EXPECT_EQ(Hat(Druck(b), "Materialsicherheitsbeiwerte"), f.anders) << f.d;
    }
}

TEST(SicherheitsbeiwerteDruck, RelaxationLineBySetting)
{
    struct Fall {
        int wert;
        const char* text;
    } const faelle[] = {
        {1, "Ohne Ber\201cksichtigung der Spannstahlrelaxation\n"},
        {2, "gem\204\341 Fachbericht 102, 1. Auflage\n"},
        {3, "gem\204\341 Zulassung Z-12.3-6(36) mit normaler Relaxation\n"},
        {4, "gem\204\341 Zulassung Z-12.3-6(36) mit sehr niedriger Relaxation\n"},
        {0, "Fehlerhafte Einstellungsoption zur Ber\201cksichtigung der Spannstahlrelaxation\n"},
        {5, "Fehlerhafte Einstellungsoption"},
    };
    for (const Fall& f : faelle) {
        BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
        b.relaxation = f.wert;
        EXPECT_TRUE(Hat(Druck(b), f.text)) << f.wert;
    }
}

}  // namespace
