// Materials of the footing program: partial safety factors, the material
// group of the project file read back by the shared reader, the printed
// material block and the conversion to the old code.
#include "slabtools/versionsdaten_fund.h"
#include "slabtools/werkstoffe_fund.h"
#include "frame/meldungen.h"
#include "fund_testdatei.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Werkstoffe, PartialFactorsOfDin1045_1)
{
    // DIN 1045-1 5.3.3, Table 2: gamma_c 1.5 (permanent and transient), 1.3
    // (accidental); gamma_s 1.15 and 1.0.  From C55/67 on (9.1.6 (2))
    // gamma_c is multiplied by gamma'_c = 1/(1.1 - fck/500) >= 1.
    struct Fall {
        double fck;  // kN/m²
        int situation;
        double gamma_c;
        double gamma_s;
    };
    const Fall faelle[] = {
        {30000, 0, 1.5, 1.15},
        {50000, 0, 1.5, 1.15},                      // 1/(1.1 - 0.1) = 1: unchanged
        {60000, 0, 1.5 / 0.98, 1.15},               // 1.5306...
        {60000, 1, 1.3 / 0.98, 1.0},                // 1.3265...
        {100000, 0, 1.5 / 0.9, 1.15},               // C100/115: 1.6667
        {30000, 1, 1.3, 1.0},
        {30000, 2, 1.5, 1.15},                      // "frei" and every other value as permanent
        {30000, 7, 1.5, 1.15},
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(Get_Gamma_C_Situation(f.fck, f.situation), f.gamma_c, 1e-12) << f.fck << " " << f.situation;
        EXPECT_DOUBLE_EQ(Get_Gamma_S_Situation(f.situation), f.gamma_s) << f.situation;
    }
    EXPECT_NEAR(Get_Gamma_C_Situation(60000, 0), 1.5306122449, 1e-9);
}

TEST(Werkstoffe, SmallHelpers)
{
    EXPECT_NEAR(Calc_Eta1_Leichtbeton(1800), 0.40 + 0.60 * 1800 / 2200.0, 1e-15);  // 0.8909...
    EXPECT_DOUBLE_EQ(Calc_Eta1_Leichtbeton(2200), 1.0);
    EXPECT_DOUBLE_EQ(Round_Up(2.0), 2.0);
    EXPECT_DOUBLE_EQ(Round_Up(2.01), 3.0);
    EXPECT_DOUBLE_EQ(Round_Up(-2.5), -2.0);
}

namespace {

std::string Geschrieben(const Werkstoffauswahl& w, Werkstoffnormfamilie norm)
{
    Testdatei d;
    EXPECT_EQ(Open_Versionsdaten_Schreiben(d.get(), 2.46), 0);
    EXPECT_EQ(Write_Werkstoffauswahl(&w, norm), 0);
    return d.Text();
}

Werkstoffauswahl Gelesen(const std::string& text, Werkstoffnormfamilie norm, int* ergebnis)
{
    Testdatei d(text);
    Werkstoffauswahl w;
    Init_Werkstoffauswahl(&w, norm);
    EXPECT_EQ(Open_Versionsdaten_Fund(d.get(), 2.46), 0);
    *ergebnis = Read_Werkstoffauswahl(&w, norm, BETONKENNWERTE_VERSION_FUND);
    return w;
}

}  // namespace

TEST(Werkstoffe, SelectionRoundTripsThroughTheSharedReader)
{
    Werkstoffauswahl w;
    Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::NEUE_NORMEN);
    w.betonindex = 9;  // C30/37
    Set_Betonkennwerte(&w.beton, 4, 0, 2200.0);
    w.stahlindex[1] = 4;
    Set_Stahlkennwerte_BSt500(&w.stahl[1], 1);
    std::string text = Geschrieben(w, Werkstoffnormfamilie::NEUE_NORMEN);
    EXPECT_EQ(text, " 2.460000 \n 1.000000  9  0  2200.000000  0.000000 \n 3  0.000000 \n 4  0.000000 \n");
    int r = 1;
    Werkstoffauswahl g = Gelesen(text, Werkstoffnormfamilie::NEUE_NORMEN, &r);
    ASSERT_EQ(r, 0);
    EXPECT_EQ(g.betonindex, 9);
    EXPECT_EQ(g.stahlindex[0], 3);
    EXPECT_EQ(g.stahlindex[1], 4);
    EXPECT_STREQ(g.stahl[1].name, "BSt 500 S(B)");

    // Free grades of the new code carry their records (concrete 1.2 with the
    // further int, steel 1.0).
    w.betonindex = BETONINDEX_FREI;
    std::strcpy(w.beton.name, "eigener Beton");
    w.beton.fck = 33000;
    w.beton.zusatzwert = 7;
    w.stahlindex[0] = STAHLINDEX_FREI;
    std::strcpy(w.stahl[0].name, "S 600");
    w.stahl[0].fyk = 600000;
    text = Geschrieben(w, Werkstoffnormfamilie::NEUE_NORMEN);
    g = Gelesen(text, Werkstoffnormfamilie::NEUE_NORMEN, &r);
    ASSERT_EQ(r, 0);
    EXPECT_EQ(g.betonindex, BETONINDEX_FREI);
    EXPECT_STREQ(g.beton.name, "eigener Beton");
    EXPECT_DOUBLE_EQ(g.beton.fck, 33000);
    EXPECT_EQ(g.beton.zusatzwert, 7);
    EXPECT_NEAR(g.beton.Ecm, w.beton.Ecm, 1e-6);  // six decimals in the file
    EXPECT_STREQ(g.stahl[0].name, "S 600");
    EXPECT_DOUBLE_EQ(g.stahl[0].fyk, 600000);

    // Under the old code a free concrete writes 999 and nothing else.
    text = Geschrieben(w, Werkstoffnormfamilie::DIN1045_88);
    EXPECT_EQ(text, " 2.460000 \n 1.000000  999 \n 999 \n 4 \n");
}

// The largest value each field of the material group accepts (the bounds
// of the shared reader: what the fields of the concrete choice and of the
// free definitions can enter) is written and read back as it was.
TEST(Werkstoffe, LargestValuesOfEveryFieldReadBack)
{
    Werkstoffauswahl w;
    Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::NEUE_NORMEN);
    w.betonindex = BETONINDEX_FREI;
    BetonKennwerte& b = w.beton;
    b.fck = KENNWERT_FESTIGKEIT_GRENZE;         // 99999 MN/m²
    b.alpha = KENNWERT_VERHAELTNIS_GRENZE;      // 99999
    b.eps_c2 = b.eps_c2u = -KENNWERT_DEHNUNG_GRENZE;  // 9999 per mille
    b.n = KENNWERT_EXPONENT_GRENZE;             // 99999999
    b.leichtbeton = 1;
    b.dichte = KENNWERT_DICHTE_GRENZE;          // 99999 kg/m³
    b.reserve = KENNWERT_MITGEFUEHRT_GRENZE;    // 1e15
    b.Ecm = KENNWERT_MODUL_GRENZE;              // 99999999 MN/m²
    w.stahlindex[0] = STAHLINDEX_FREI;
    StahlKennwerte& s = w.stahl[0];
    s.fyk = s.ftk = KENNWERT_FESTIGKEIT_GRENZE;
    s.eps_uk = KENNWERT_DEHNUNG_GRENZE;
    s.Es = KENNWERT_MODUL_GRENZE;
    s.reserve = -KENNWERT_MITGEFUEHRT_GRENZE;
    w.stahl[1].reserve = KENNWERT_MITGEFUEHRT_GRENZE;  // beside a table grade
    int r = 1;
    Werkstoffauswahl g =
        Gelesen(Geschrieben(w, Werkstoffnormfamilie::NEUE_NORMEN), Werkstoffnormfamilie::NEUE_NORMEN, &r);
    ASSERT_EQ(r, 0);
    const double beton[][2] = {{g.beton.fck, b.fck},         {g.beton.alpha, b.alpha}, {g.beton.eps_c2, b.eps_c2},
                               {g.beton.eps_c2u, b.eps_c2u}, {g.beton.n, b.n},         {g.beton.dichte, b.dichte},
                               {g.beton.reserve, b.reserve}, {g.beton.Ecm, b.Ecm}};
    for (const auto& x : beton) EXPECT_DOUBLE_EQ(x[0], x[1]);
    const double stahl[][2] = {{g.stahl[0].fyk, s.fyk}, {g.stahl[0].ftk, s.ftk}, {g.stahl[0].eps_uk, s.eps_uk},
                               {g.stahl[0].Es, s.Es},   {g.stahl[0].reserve, s.reserve}};
    for (const auto& x : stahl) EXPECT_DOUBLE_EQ(x[0], x[1]);

    // A lightweight table grade with the largest density.
    Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::NEUE_NORMEN);
    w.betonindex = 8;
    w.beton.leichtbeton = 1;
    w.beton.dichte = KENNWERT_DICHTE_GRENZE;
    w.beton.reserve = -KENNWERT_MITGEFUEHRT_GRENZE;
    g = Gelesen(Geschrieben(w, Werkstoffnormfamilie::NEUE_NORMEN), Werkstoffnormfamilie::NEUE_NORMEN, &r);
    ASSERT_EQ(r, 0);
    EXPECT_DOUBLE_EQ(g.beton.dichte, KENNWERT_DICHTE_GRENZE);
}

TEST(Werkstoffe, MaterialBlockShortAndFull)
{
    Werkstoffauswahl w;
    Init_Werkstoffauswahl(&w, Werkstoffnormfamilie::NEUE_NORMEN);
    w.betonindex = 9;
    Set_Betonkennwerte(&w.beton, 4, 0, 2200.0);
    Testdatei d;
    Print_Werkstoffe(d.get(), &w, Werkstoffnormfamilie::NEUE_NORMEN, "Fundament");
    EXPECT_EQ(d.Text(),
              "#SHOWTABLE\n0 1 0\n \316_Fundament:\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_YPOS 1 -0.80\n"
              "#SHOWTABLE\n0 2 0\n Betonfestigkeitsklasse \316bC30/37\316r\n Betonstahlsorte \316bBSt 500 S(A)\n"
              "0 0 -1 -1\n#END_OF_TEXT\n");
    // A free concrete: the full concrete table and one steel table.
    w.betonindex = BETONINDEX_FREI;
    Testdatei f;
    Print_Werkstoffe(f.get(), &w, Werkstoffnormfamilie::NEUE_NORMEN, nullptr);
    const std::string text = f.Text();
    EXPECT_EQ(text.find("#SHOWTABLE\n0 1 7\n Betonfestigkeitsklasse \316bC30/37\n"), 0u);
    EXPECT_NE(text.find("f\316\\ck\316r = 30.0 MN/m\316/2\316r\n"), std::string::npos);
    EXPECT_NE(text.find("\276\316\\c2\316r = -2.00 \211\n"), std::string::npos);
    EXPECT_NE(text.find("#SHOWTABLE\n0 1 4\n Betonstahlsorte \316bBSt 500 S(A)\n"), std::string::npos);
    EXPECT_EQ(text.find("Biegebewehrung"), std::string::npos);
    // Different steels under the old code: three lines.
    Werkstoffauswahl a;
    Init_Werkstoffauswahl(&a, Werkstoffnormfamilie::DIN1045_88);
    a.stahlindex[1] = 1;
    Set_Betonstahl_DIN1045(&a.stahl_alt[1], 1);
    Testdatei o;
    Print_Werkstoffe(o.get(), &a, Werkstoffnormfamilie::DIN1045_88, "");
    EXPECT_EQ(o.Text(),
              "#SHOWTABLE\n0 3 0\n Betonfestigkeitsklasse \316bB25\316r\n Betonstahlsorte (Biegebewehrung) "
              "\316bBSt 500 S\n Betonstahlsorte (Schubbewehrung) \316bBSt 420 S\n0 0 -1 -1\n#END_OF_TEXT\n");
}

TEST(Werkstoffe, ConversionToTheOldCode)
{
    struct Fall {
        int neu, alt;
    };
    const Fall beton[] = {{0, 0}, {4, 4}, {5, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 2}, {10, 3}, {11, 3},
                          {12, 1}, {19, 1}, {20, 1}};
    for (const Fall& f : beton) EXPECT_EQ(Convert_Betonguete_Altnorm(f.neu, nullptr), f.alt) << f.neu;
    EXPECT_EQ(Convert_Stahlguete_Altnorm(1, nullptr), 1);
    EXPECT_EQ(Convert_Stahlguete_Altnorm(4, nullptr), 2);
    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    const int ebene = Open_Meldungsebene();
    EXPECT_EQ(Convert_Betonguete_Altnorm(12, "Fundament"), 1);
    EXPECT_EQ(Convert_Stahlguete_Altnorm(3, "Stütze"), 2);
    const Meldungsebene& e = Get_Meldungsstapel()->levels[ebene];
    ASSERT_EQ(e.count, 2);
    EXPECT_NE(std::string(e.lines).find("Betongüte C45/55 (Fundament) wird in B25 geändert"), std::string::npos);
    EXPECT_NE(std::string(e.lines + MELDUNG_ZEILE).find("Stahlgüte BSt 500 S(A) (Stütze) wird in BSt 500 S geändert"),
              std::string::npos);
    Close_Meldungsebene(ebene);
    Set_Meldungsausgabe(MELDUNG_KONSOLE);
}
