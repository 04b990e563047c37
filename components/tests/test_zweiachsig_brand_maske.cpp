// The fire design sheet of the biaxial component driven by scripts: the
// rows of both states, what OK stores (rounded duration, at least three
// zones, side bits, radio values), what it refuses, and cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "components/biaxial/zweiachsig_brand_maske.h"
#include "frame/orvi.h"

namespace {

// Screen positions on the 1024 × 768 test screen: the view area starts at
// (192, 187); items are placed at their view coordinates below.
std::string Klick(int x, int y) {  // check box or radio button at (x, y)
  const std::string a = std::to_string(192 + x - 10) + " " + std::to_string(187 + y - 4);
  return "drag " + a + " " + a + "\n";
}
// Number field at (x, y): Enter in its short input goes on to the next
// field of the area, whose short input OK closes unchanged (not after the
// last field).
std::string Zahl(int x, int y, const std::string& wert, bool letztes = false) {
  const std::string a = std::to_string(192 + x + 12) + " " + std::to_string(187 + y - 4);
  return "drag " + a + " " + a + "\nset #1 " + wert + "\n" + (letztes ? "" : "press 2\n");
}
const std::string PROFIL = Klick(330, 20);
// with the profile analysis on
const std::string OBEN = Klick(30, 66), RECHTS = Klick(270, 66);
std::string Dauer(const std::string& w) { return Zahl(230, 88, w); }
std::string Feuchte(const std::string& w) { return Zahl(230, 108, w); }
std::string Zonen(const std::string& w) { return Zahl(500, 236, w); }
const std::string KALKSTEIN = Klick(150, 190), KALTVERFORMT = Klick(470, 190), STUETZE = Klick(470, 274);
const std::string OBERE_GRENZE = Klick(30, 146);
// without it
std::string Betontemperatur(const std::string& w) { return Zahl(230, 46, w); }
std::string Stahltemperatur(int j, const std::string& w) { return Zahl(60 + 150 * j, 86, w); }
std::string Randzone(int j, const std::string& w) { return Zahl(60 + 150 * j, 126, w, j == 3); }
const std::string KALKSTEIN_OHNE_PROFIL = Klick(150, 170);

class Brandmaske : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&p, 0, sizeof p);
    p.rohdichte = 2400, p.waermeuebergang = 25, p.emissionswert = 0.7, p.anfangsfeuchte = 1.5;
    p.betontemperatur = 300;
    for (int j = 0; j < 4; ++j) p.gruppen[j].stahltemperatur = 400;
    p.brand_dauer = 60;
    Orvi_Test_Reset_();
  }
  int Run(const std::string& script) {
    Orvi_Test_Set_Script_(script.c_str());
    const int r = Edit_Brandbemessung_Zweiachsig(&p);
    transcript = Orvi_Test_Transcript_();
    return r;
  }
  bool Zeigt(const std::string& t) const { return transcript.find(t) != std::string::npos; }
  NachweisparameterZweiachsig p;
  std::string transcript;
};

TEST_F(Brandmaske, WithoutZonesTheTemperatureRowsShowAndAreStored) {
  EXPECT_EQ(Run("dump\n" + Betontemperatur("350") + Stahltemperatur(2, "500") + Randzone(3, "2.5") + KALKSTEIN_OHNE_PROFIL +
                "press 2\n"),
            1)
      << transcript;
  EXPECT_TRUE(Zeigt("mittlere Betontemperatur"));
  EXPECT_TRUE(Zeigt("Stahltemperaturen"));
  EXPECT_FALSE(Zeigt("Anzahl Zonen"));
  EXPECT_TRUE(Zeigt("topic=\"zrv021_brand\""));
  EXPECT_EQ(p.brand_zonen, 0);
  EXPECT_DOUBLE_EQ(p.betontemperatur, 350);
  EXPECT_DOUBLE_EQ(p.gruppen[2].stahltemperatur, 500);
  EXPECT_DOUBLE_EQ(p.gruppen[1].stahltemperatur, 400);
  EXPECT_DOUBLE_EQ(p.randzone_rechts, 2.5);
  EXPECT_EQ(p.brand_zuschlag, 1);
}

// Two zones store three; the duration is truncated after adding 0.1; "oben"
// and "rechts" give the side bits 4 + 2.
TEST_F(Brandmaske, ProfileStoresZonesDurationSidesAndChoices) {
  struct Fall {
    std::string dauer, zonen;
    int brand_dauer, brand_zonen;
  };
  for (const Fall& f : {Fall{"89.95", "2", 90, 3}, Fall{"89.85", "7", 89, 7}}) {
    SetUp();
    EXPECT_EQ(Run(PROFIL + OBEN + RECHTS + Dauer(f.dauer) + Zonen(f.zonen) + KALTVERFORMT + STUETZE + OBERE_GRENZE +
                  "press 2\n"),
              1)
        << transcript;
    EXPECT_EQ(p.brand_dauer, f.brand_dauer);
    EXPECT_EQ(p.brand_zonen, f.brand_zonen);
    EXPECT_EQ(p.brand_seiten, 6);
    EXPECT_EQ(p.brand_stahl, 1);
    EXPECT_EQ(p.brand_tragverhalten, 1);
    EXPECT_EQ(p.brand_leitfaehigkeit, 1);
    // the temperatures of the other state stay as they were
    EXPECT_DOUBLE_EQ(p.betontemperatur, 300);
  }
}

// Switching the profile off and OK stores zones 0 and the temperatures; the
// material choices stay stored in both states; the zone count of the last
// OK comes back when the profile is switched on again.
TEST_F(Brandmaske, SwitchingTheProfileOffStoresTheTemperatures) {
  p.brand_zonen = 6;
  p.brand_seiten = 8;
  p.brand_zuschlag = 1;
  EXPECT_EQ(Run("press 2\n"), 1);
  EXPECT_EQ(p.brand_zonen, 6);
  EXPECT_EQ(Run(PROFIL + "dump\n" + Betontemperatur("250") + "press 2\n"), 1) << transcript;
  EXPECT_TRUE(Zeigt("mittlere Betontemperatur"));
  EXPECT_EQ(p.brand_zonen, 0);
  EXPECT_DOUBLE_EQ(p.betontemperatur, 250);
  EXPECT_EQ(p.brand_zuschlag, 1);
  EXPECT_EQ(Run(PROFIL + "press 2\n"), 1);
  EXPECT_EQ(p.brand_zonen, 6);
}

// OK refuses what the fire design cannot take, with a message, and keeps
// the sheet open; cancel leaves the block as it was.
TEST_F(Brandmaske, RefusesValuesOutOfRangeAndCancelKeepsTheBlock) {
  p.brand_zonen = 5;
  p.brand_seiten = 15;
  const NachweisparameterZweiachsig vorher = p;
  struct Fall {
    std::string eingabe, meldung;
  };
  for (const Fall& f : {Fall{Feuchte("4"), "Fehler: Anfangsfeuchte (0 ... 3 %)"},
                        Fall{Zonen("21"), "Fehler: Anzahl Zonen (3 ... 20)"},
                        Fall{Dauer("300"), "Fehler: Beflammungsdauer (1 ... 240 min)"},
                        Fall{PROFIL + Betontemperatur("1250"), "Fehler: Betontemperatur (20 ... 1200 °C)"},
                        Fall{PROFIL + Randzone(0, "-1"), "Fehler: geschädigte Randzone"}}) {
    EXPECT_EQ(Run(f.eingabe + "press 2\nok\npress 1\n"), 0) << transcript;
    EXPECT_TRUE(Zeigt(f.meldung)) << f.meldung << transcript;
    EXPECT_EQ(std::memcmp(&vorher, &p, sizeof p), 0);
  }
}

}  // namespace
