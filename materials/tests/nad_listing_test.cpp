// The national-annex pages of the result document.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "materials/nad_dokument.h"
#include "materials/nad_listing.h"

namespace {

// The page a writer puts out for a project with `nachweise` switched-on
// verifications of the check types 41 to 44.
template <typename F>
std::string seite(F schreibe, int nachweise = 0) {
  FILE* f = std::tmpfile();
  schreibe(f, nachweise);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

class NadListing : public testing::Test {
 protected:
  void SetUp() override {
    Free_NAD_Datenbank();
    unsetenv("DRAM");
  }
  void TearDown() override {
    unsetenv("ZEV_APPNUMBER");
    Free_NAD_Datenbank();
  }
  static void anwendung(const char* nummer) { setenv("ZEV_APPNUMBER", nummer, 1); }
};

TEST_F(NadListing, SeitenNachAnwendung) {
  for (const char* nr : {"0", "32", "41", "55"}) {
    anwendung(nr);
    EXPECT_EQ(seite(Print_NAD_Parameter), "") << nr;
    EXPECT_EQ(seite(Print_NAD_Lastfaktoren), "") << nr;
  }
  for (const char* nr : {"50", "54", "56"}) {
    anwendung(nr);
    EXPECT_NE(seite(Print_NAD_Parameter), "") << nr;
    EXPECT_NE(seite(Print_NAD_Lastfaktoren), "") << nr;
  }
  // Any application gets both pages when the project holds verifications of
  // the types 41 to 44; application 32 then also the cover rows.
  for (const char* nr : {"0", "32", "41", "55"}) {
    anwendung(nr);
    EXPECT_NE(seite(Print_NAD_Parameter, 1), "") << nr;
    EXPECT_NE(seite(Print_NAD_Lastfaktoren, 3), "") << nr;
    EXPECT_EQ(seite(Print_NAD_Parameter, 2).find("4.4.1.2(5)") != std::string::npos, std::string(nr) == "32") << nr;
  }
}

TEST_F(NadListing, Materialseite) {
  anwendung("50");
  const std::string text = seite(Print_NAD_Parameter);
  const std::string kopf =
      "#NEWPAGE\n#OLI_FLAGS 0x380\n#SHOWTABLE\n1 1 0\n"
      " Ausgew\204hlte Parameter des nationalen Anhangs zur EN 1992-1-1:2005 (Eurocode 2)\n"
      " EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 3.1.6(1)P    \340\316\\cc\316r = 1.00                    Beiwert zur Ber\201cksichtigung von "
      "Langzeitauswirkungen auf\n"
      "                                            die Betondruckfestigkeit\n"
      " 3.1.6(2)P    \340\316\\ct\316r = 1.00                    Beiwert zur Ber\201cksichtigung von "
      "Langzeitauswirkungen auf\n";
  EXPECT_EQ(text.rfind(kopf, 0), 0u);
  // Without checks of the types 41 to 44: no cover and redistribution rows.
  EXPECT_EQ(text.find("4.4.1.2"), std::string::npos);
  EXPECT_EQ(text.find("5.5(4)"), std::string::npos);
  // Factor of the formula (mode 2) and the lightweight strut limits.
  EXPECT_NE(text.find(" 6.2.2(1)     C\316\\Rd,c\316r = 0.18 / \300\316\\c\316r             Beiwerte"),
            std::string::npos);
  EXPECT_NE(text.find("              \307\316\\min\316r = 0.035 k\316/2/3\316r f\316\\ck\316r\316/1/2\316r      s.o.\n"),
            std::string::npos);
  EXPECT_NE(text.find(" 9.2.1.1(1)   A\316\\s,min\316r = 0.26 f\316\\ctm\316r/f\316\\yk\316r b\316\\t\316r d\n"
                      "                     \362 0.0013 b\316\\t\316r d          Mindestbewehrung f\201r Balken [cm\375]\n"),
            std::string::npos);
  EXPECT_NE(text.find(" 6.2.3(2)     min cot \260 = 1.00              untere"), std::string::npos);
  EXPECT_NE(text.find("              max cot \260 = 2.50              obere"), std::string::npos);
  EXPECT_NE(text.find("Druckstrebenneigung innerhalb der Grenzen frei w\204hlbar\n"), std::string::npos);
  EXPECT_EQ(text.find("6.7aDE"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");
}

// A page with the German rules names the variable bound of the strut and
// the factor c of V_Rd,cc.
TEST_F(NadListing, DeutscherAnhangNenntDieVariableGrenze) {
  anwendung("50");
  Init_NAD_Materialseite_DE(Get_NAD_Materialseite());
  const std::string text = seite(Print_NAD_Parameter);
  EXPECT_NE(text.find(" 3.1.6(1)P    \340\316\\cc\316r = 0.85 "), std::string::npos);
  EXPECT_NE(text.find("              max cot \260 = 3.00 "), std::string::npos);
  EXPECT_NE(text.find("Druckstrebenneigung nach DIN EN 1992-1-1/NA, Gl. (6.7aDE)\n"), std::string::npos);
  EXPECT_NE(text.find("c = 0.50   (6.7bDE)\n"), std::string::npos);
  EXPECT_NE(text.find(" 9.2.2(5)     \313\316\\w,min\316r = 0.160 f\316\\ctm\316r / f\316\\yk\316r     Mindest"),
            std::string::npos);
  EXPECT_NE(text.find(" 6.2.2(6)     \307 = 0.68 (1.1 - f\316\\ck\316r/500 \363 1)  Festigkeits"), std::string::npos);
}

TEST_F(NadListing, FesteWerteUndLeichtbetongrenzen) {
  anwendung("54");
  NadMaterialseite* s = Get_NAD_Materialseite();
  s->modus_v_min = NAD_MODUS_WERT;
  s->modus_as_min_stuetzen = NAD_MODUS_WERT;
  s->cot_theta_l_min = 1.2;
  s->cot_theta_l_max = 2.0;
  const std::string text = seite(Print_NAD_Parameter);
  EXPECT_NE(text.find("              \307\316\\min\316r = 0.035                  s.o.\n"), std::string::npos);
  EXPECT_NE(text.find(" 9.5.2(2)     A\316\\s,min\316r =  0.10 cm\375            Mindestbewehrung f\201r St\201tzen"),
            std::string::npos);
  EXPECT_NE(text.find(" 11.6.2       min cot \260\316\\l\316r = 1.20 "), std::string::npos);
  EXPECT_NE(text.find("              max cot \260\316\\l\316r = 2.00 "), std::string::npos);
  EXPECT_NE(text.find(" 6.2.3(2)     min cot \260 = 1.00 "), std::string::npos);
  EXPECT_NE(text.find("              max cot \260 = 2.50 "), std::string::npos);
}

TEST_F(NadListing, Lastfaktoren) {
  anwendung("56");
  const std::string text = seite(Print_NAD_Lastfaktoren);
  EXPECT_EQ(text.rfind("#NEWPAGE\n#OLI_FLAGS 0x380\n#SHOWTABLE\n1 1 0\n Lastfaktoren der EN 1990:2002 (Eurocode)\n"
                       " EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_STORE_Y 4\n#OLI_MARGINS 1 0.00 0.00\n"
                       "#SHOWTABLE\n0 1 1\n \316bTeilsicherheitsfaktoren f\201r Einwirkungen\n",
                       0),
            0u);
  const std::string zeile = std::string(" ") + "ständige Lasten" + std::string(33 - 15, ' ') + "    1.35    1.00\n";
  EXPECT_NE(text.find(zeile), std::string::npos);
  // The seismic table shows earthquake, not the accidental kind.
  const size_t erdbeben = text.find("Erdbebenbemessungssituation");
  ASSERT_NE(erdbeben, std::string::npos);
  EXPECT_NE(text.find(" Erdbeben", erdbeben + 30), std::string::npos);
  EXPECT_NE(text.find("#OLI_RESTORE_Y 4\n#OLI_MARGINS 65537 9.50 0.00\n"), std::string::npos);
  EXPECT_NE(text.find(" Wohn-, Büroräume" + std::string(30 - 16, ' ') + "   A, B      0.70    0.50    0.30\n"),
            std::string::npos);
  EXPECT_NE(text.find(" Wind" + std::string(26, ' ') + "   " + std::string(5, ' ') + "     0.60    0.20    0.00\n"),
            std::string::npos);
  const std::string ende = "            sind nicht Teil der EN 1990:2002 (Eurocode).\n#END_OF_TEXT\n";
  EXPECT_EQ(text.substr(text.size() - ende.size()), ende);
}

}  // namespace
