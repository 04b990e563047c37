// Title block of the uniaxial report: the check description by run mode,
// the pictogram, the concrete text, the second column of a plate; and the
// shear summary lines.
#include <gtest/gtest.h>

#include "components/tests/bericht_test_hilfe.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "components/reports/bericht_abschnitte_einachsig.h"
#include "components/reports/bericht_einachsig.h"
#include "frame/bauteil_dateien.h"
#include "frame/prozessdateien.h"

namespace {

bool Hat(const std::string& s, const std::string& teil) { return s.find(teil) != std::string::npos; }

class Titel : public PositionsOrdner {
 protected:
  void SetUp() override {
    PositionsOrdner::SetUp();
    b_ = BauteilEinachsig{};
    b_.material.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
    // A section with area (one without is refused before any document),
    // but no material: the design refuses the record, the title block is
    // written all the same.
    b_.hoehe = 60.0;
    b_.stegbreite = 30.0;
  }
  std::string Dokument() {
    EXPECT_EQ(Write_Bericht_Einachsig(&b_, 0), 0);
    return Lies_Datei(ordner_ + "/B1_01.OLI");
  }
  BauteilEinachsig b_;
};

struct Beschreibung {
  int riss, ermued, spann;
  int familie;
  const char* text;
};

TEST_F(Titel, CheckDescriptionOfServiceabilityRuns) {
  b_.parameter.rechenmodus = 4;
  const Beschreibung faelle[] = {
      {0, 0, 1, 1, " Spannungsnachweis (DIN 1045-1"},
      {1, 1, 1, 1, " Riss-, Ermüdungs-, Spannungsnachweis (DIN 1045-1"},
      {1, 1, 0, 0, " Riss-, Schwingbreitennachweis (DIN 1045"},
      {0, 0, 0, 1, " Gebrauchsnachweis (DIN 1045-1"},
  };
  for (const Beschreibung& f : faelle) {
    b_.parameter.riss_status = f.riss;
    b_.parameter.ermued_status = f.ermued;
    b_.parameter.spann_status = f.spann;
    b_.material.Normfamilie = Normfamilie_Aus_Zahl(f.familie);
    const std::string s = Dokument();
    EXPECT_TRUE(Hat(s, f.text)) << f.text << s.substr(0, 400);
  }
}

TEST_F(Titel, DesignDescriptionAndPictogram) {
  b_.parameter.schub_status = 1;
  std::string s = Dokument();
  EXPECT_TRUE(Hat(s, " Biege- und Schubbemessung (DIN 1045-1"));
  EXPECT_TRUE(Hat(s, "%FONT%\\ZRV_515.OCM"));
  b_.typ = BAUTEIL_PLATTENBALKEN;
  b_.stegbreite = 40.0;
  b_.gurtbreite_oben = 30.0;  // web wider than the flange
  EXPECT_TRUE(Hat(Dokument(), "%FONT%\\ZRV_616.OCM"));
  b_.material.Normfamilie = Werkstoffnormfamilie::DIN1045_88;
  EXPECT_TRUE(Hat(Dokument(), "%FONT%\\ZRV_116.OCM"));
  b_.typ = BAUTEIL_SCHEIBE;
  s = Dokument();
  EXPECT_TRUE(Hat(s, " Normalkraft- und Schubbemessung"));
  EXPECT_TRUE(Hat(s, "Bemessung einer Wandscheibe (reine Normalkraft)"));
  EXPECT_TRUE(Hat(s, "ZRVkoorp.OCM"));
}

TEST_F(Titel, PlateDirectionsOrthogonalOrSkew) {
  b_.typ = BAUTEIL_PLATTE;
  b_.winkel_1 = 0.0;
  b_.winkel_2 = 90.0;
  auto spalte = [&]() {
    FILE* f = std::tmpfile();
    Print_Titelblock_Bewehrung_Einachsig(f, &b_);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
  };
  std::string s = spalte();
  EXPECT_EQ(s.rfind(" \316bBewehrungsanordnung orthogonal\n   B1 und B2 achsenparallel\n", 0), 0u) << s;
  EXPECT_FALSE(Hat(s, "ZRVbew"));
  b_.winkel_2 = 89.99;
  s = spalte();
  EXPECT_EQ(s.rfind(" \316bBewehrungsanordnung schiefwinklig\n", 0), 0u);
  EXPECT_TRUE(Hat(s, "ZRVbew0.OCM"));
}

std::string Summe(const BauteilEinachsig& b, BerichtZustandEinachsig& z) {
  FILE* f = std::tmpfile();
  Write_Schubzusammenfassung_Einachsig(f, &b, &z);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  std::fclose(f);
  return s;
}

TEST(Schubsumme, NoShearNotDeterminableAndBasicStirrups) {
  BauteilEinachsig b{};
  BerichtZustandEinachsig z{};
  z.neu = true;
  EXPECT_TRUE(Hat(Summe(b, z), " \316b \210  Keine Schubbelastung vorhanden !\n"));
  z.schub_vorhanden = true;
  z.nicht_ermittelbar = true;
  EXPECT_TRUE(Hat(Summe(b, z), "Maximale Schubbewehrung nicht ermittelbar !\n"));
  EXPECT_TRUE(z.stern);
  z.nicht_ermittelbar = false;
  b.ergebnis.asbue_max[0] = 4.22;
  b.parameter.buegel_flaeche = 4.22;
  EXPECT_TRUE(Hat(Summe(b, z), " \316b \210  Schubbewehrung:    erf a\316\\s,bü \316r\316b =   4.22 cm\316/2\316r\316b/m\n"
                               "     \316S(incl. Grundbew.)\316r\n"));
  b.parameter.buegel_flaeche = 4.21;  // only an exact match names the basic stirrups
  EXPECT_FALSE(Hat(Summe(b, z), "Grundbew."));
}

}  // namespace
