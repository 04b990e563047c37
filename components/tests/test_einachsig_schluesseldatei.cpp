// The 240-byte section record of the uniaxial component in the key file:
// its fixed layout against bytes written field by field, that a paste
// changes the section part only, the safe replace under an injected write
// failure, and the refusal of damaged records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "components/uniaxial/einachsig_schluesseldatei.h"
#include "components/base/schluesseldatei.h"
#include "frame/orvi.h"
#include "components/tests/schluessel_bytes.h"

namespace fs = std::filesystem;

namespace {

constexpr int TYP = 3009;  // any record type; the caller chooses it


int schreib_aufrufe = 0;
int Schreiben_Mit_Fehler(ZEV_KEY_CURSOR* c, const void* d, int n) {
  ++schreib_aufrufe;
  (void)ZEVKeyFileWrite_(c, d, n / 2);
  return n / 2;
}

class EinachsigSchluessel : public ::testing::Test {
 protected:
  static inline BauteilEinachsig b{}, gelesen{};
  void SetUp() override {
    Orvi_Test_Reset_();
    std::string ok;
    for (int i = 0; i < 20; ++i) ok += "ok\n";
    Orvi_Test_Set_Script_(ok.c_str());
    char tmpl[] = "/tmp/einachsig_schluessel_XXXXXX";
    dir = ::mkdtemp(tmpl);
    datei = ZEVKeyFileOpen_((dir / "9G-DREVO").c_str());
    ASSERT_GE(datei, 0);
    b = BauteilEinachsig{};
    gelesen = BauteilEinachsig{};
    Schluesseldatei_Schreiben = ZEVKeyFileWrite_;
  }
  void TearDown() override {
    Schluesseldatei_Schreiben = ZEVKeyFileWrite_;
    ZEVKeyFileClose_(datei);
    fs::remove_all(dir);
  }
  // A folded plate with every field of the section part set to its own value.
  static void Faltwerk(BauteilEinachsig* k) {
    k->typ = BAUTEIL_FALTWERK;
    k->wendelbewehrung = 0;
    double* m[11] = {&k->hoehe,           &k->gurtdicke_oben,   &k->gurtdicke_unten,  &k->stegbreite,
                     &k->gurtbreite_oben, &k->gurtbreite_unten, &k->randabstand_oben, &k->randabstand_unten,
                     &k->flaeche,         &k->traegheitsmoment, &k->schwerpunkt_oben};
    for (int i = 0; i < 11; ++i) *m[i] = 10.0 + i;
    k->randabstand_oben_y = 4.5;
    k->randabstand_unten_y = 5.5;
    k->richtungsanordnung = 2;
    k->winkel_1 = 15.0;
    k->winkel_2 = 80.0;
    k->x_m = 1.25;
    k->y_m = -2.5;
    k->x_p = 3.75;
    k->y_p = -4.0;
    k->koordinatensystem = 1;
    k->transformationsverfahren = 2;
  }
  void Roh(const char* name, const std::vector<unsigned char>& bytes) {
    ZEV_KEY_CURSOR c{};
    ASSERT_EQ(ZEVKeyFileNew_(datei, TYP, name, &c), 0);
    ASSERT_EQ(ZEVKeyFileWrite_(&c, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
  }
  bool Gibt(const char* name) {
    ZEV_KEY_CURSOR c{};
    return ZEVKeyFileSearch_(datei, TYP, name, &c) == 0;
  }
  fs::path dir;
  int datei = -1;
};

}  // namespace

TEST_F(EinachsigSchluessel, RecordBytesEqualTheFixture) {
  Faltwerk(&b);
  Bytes f(240);
  f.Int(0, 7);
  f.Int(4, 0);
  for (int i = 0; i < 11; ++i) f.Double(8 + 8 * i, 10.0 + i);
  f.Int(96, 0);  // the reference slot
  f.Double(100, 4.5);
  f.Double(108, 5.5);
  f.Int(116, 2);
  const double w[6] = {15.0, 80.0, 1.25, -2.5, 3.75, -4.0};
  for (int i = 0; i < 6; ++i) f.Double(120 + 8 * i, w[i]);
  f.Int(168, 1);
  f.Int(172, 2);
  unsigned char gepackt[SCHLUESSEL_EINACHSIG_BYTES];
  Pack_Querschnitt_Einachsig(&b, gepackt);
  EXPECT_EQ(std::vector<unsigned char>(gepackt, gepackt + 240), f.b);

  ASSERT_EQ(Write_Querschnitt_Einachsig_Schluesseldatei(&b, datei, TYP, "Faltwerk"), 0);
  ZEV_KEY_CURSOR c{};
  ASSERT_EQ(ZEVKeyFileSearch_(datei, TYP, "Faltwerk", &c), 0);
  std::vector<unsigned char> gespeichert(300);
  ASSERT_EQ(ZEVKeyFileRead_(&c, gespeichert.data(), 300), 240);  // one piece, nothing after it
  gespeichert.resize(240);
  EXPECT_EQ(gespeichert, f.b);
}

TEST_F(EinachsigSchluessel, PasteTakesTheSectionPartOnly) {
  Faltwerk(&b);
  ASSERT_EQ(Write_Querschnitt_Einachsig_Schluesseldatei(&b, datei, TYP, "F"), 0);
  // The target holds materials, loads and results of its own.
  gelesen.typ = BAUTEIL_PLATTE;
  gelesen.material.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
  gelesen.lasten.n_stab = 3;
  gelesen.ergebnis.N_Rd = 12.5;
  ASSERT_EQ(Read_Querschnitt_Einachsig_Schluesseldatei(&gelesen, datei, TYP, "F"), 0);
  unsigned char a[240], z[240];
  Pack_Querschnitt_Einachsig(&b, a);
  Pack_Querschnitt_Einachsig(&gelesen, z);
  EXPECT_EQ(std::memcmp(a, z, 240), 0);
  EXPECT_EQ(gelesen.typ, BAUTEIL_FALTWERK);  // the shape kind as stored
  EXPECT_EQ(gelesen.material.Normfamilie, Werkstoffnormfamilie::NEUE_NORMEN);
  EXPECT_EQ(gelesen.lasten.n_stab, 3);
  EXPECT_DOUBLE_EQ(gelesen.ergebnis.N_Rd, 12.5);
}

TEST_F(EinachsigSchluessel, ReplacedRecordSurvivesAWriteFailure) {
  Faltwerk(&b);
  ASSERT_EQ(Write_Querschnitt_Einachsig_Schluesseldatei(&b, datei, TYP, "A"), 0);
  BauteilEinachsig neu = b;
  neu.hoehe = 99.0;
  Schluesseldatei_Schreiben = Schreiben_Mit_Fehler;
  EXPECT_EQ(Write_Querschnitt_Einachsig_Schluesseldatei(&neu, datei, TYP, "A"), -1);
  EXPECT_EQ(schreib_aufrufe, 1);
  EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("Schreibfehler"), std::string::npos);
  EXPECT_FALSE(Gibt(SCHLUESSEL_PARKNAME));
  ASSERT_EQ(Read_Querschnitt_Einachsig_Schluesseldatei(&gelesen, datei, TYP, "A"), 0);
  EXPECT_DOUBLE_EQ(gelesen.hoehe, 10.0);  // the old record, whole
  Schluesseldatei_Schreiben = ZEVKeyFileWrite_;
  ASSERT_EQ(Write_Querschnitt_Einachsig_Schluesseldatei(&neu, datei, TYP, "A"), 0);
  ASSERT_EQ(Read_Querschnitt_Einachsig_Schluesseldatei(&gelesen, datei, TYP, "A"), 0);
  EXPECT_DOUBLE_EQ(gelesen.hoehe, 99.0);
  EXPECT_FALSE(Gibt(SCHLUESSEL_PARKNAME));
}

TEST_F(EinachsigSchluessel, DamagedRecordsAreRefusedWithAReadError) {
  Faltwerk(&b);
  unsigned char gepackt[240];
  Pack_Querschnitt_Einachsig(&b, gepackt);
  const std::vector<unsigned char> gut(gepackt, gepackt + 240);
  struct Fall {
    const char* name;
    int at;
    bool ganzzahl;
    double wert;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const Fall faelle[] = {
      {"typ 4", 0, true, 4},           {"typ 8", 0, true, 8},           {"typ -1", 0, true, -1},
      {"wendel 2", 4, true, 2},        {"anordnung 4", 116, true, 4},   {"system 2", 168, true, 2},
      {"verfahren 3", 172, true, 3},   {"hoehe nan", 8, false, nan},    {"schwerpunkt inf", 88, false, inf},
      {"rand_y nan", 100, false, nan}, {"y_p -inf", 160, false, -inf},
  };
  for (const Fall& f : faelle) {
    Bytes x{gut};
    if (f.ganzzahl)
      x.Int(f.at, static_cast<int32_t>(f.wert));
    else
      x.Double(f.at, f.wert);
    Roh(f.name, x.b);
  }
  Roh("kurz", std::vector<unsigned char>(gut.begin(), gut.begin() + 200));
  std::vector<const char*> namen;
  for (const Fall& f : faelle) namen.push_back(f.name);
  namen.push_back("kurz");
  namen.push_back("fehlt");
  for (const char* name : namen) {
    Orvi_Test_Reset_();
    Orvi_Test_Set_Script_("ok\nok\n");
    gelesen = BauteilEinachsig{};
    gelesen.hoehe = 7.0;
    EXPECT_EQ(Read_Querschnitt_Einachsig_Schluesseldatei(&gelesen, datei, TYP, name), -1) << name;
    EXPECT_NE(std::string(Orvi_Test_Transcript_()).find("Lesefehler"), std::string::npos) << name;
    EXPECT_DOUBLE_EQ(gelesen.hoehe, 7.0) << name;
    EXPECT_EQ(gelesen.typ, 0) << name;
  }
}
