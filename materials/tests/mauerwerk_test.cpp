// Masonry records: completion from the class tables and the printed table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "materials/mauerwerk.h"

namespace {

MauerwerkRecord record(int sfk, int mg, int art, int form) {
  MauerwerkRecord r;
  Clear_Mauerwerk_Record(&r);
  r.SFK = sfk;
  r.MG = mg;
  r.Steinart = art;
  r.Steinform = form;
  return r;
}

TEST(Mauerwerk, VervollstaendigungAusDenTabellen) {
  MauerwerkRecord r = record(5, 2, 1, 2);  // SFK 12, IIa, Kalksandstein, Vollstein
  ASSERT_EQ(Complete_Mauerwerk_Record(&r), 0);
  EXPECT_STREQ(r.SFK_Name, "12");
  EXPECT_STREQ(r.MG_Name, "IIa");
  EXPECT_STREQ(r.Steinart_Name, "Kalksandstein");
  EXPECT_STREQ(r.Steinform_Name, "Vollstein");
  EXPECT_DOUBLE_EQ(r.f_k, 5.0);
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.5);
  EXPECT_DOUBLE_EQ(r.eta, 0.85);
  EXPECT_NEAR(r.f_d, 0.85 * 5.0 / 1.5, 1e-12);
  EXPECT_DOUBLE_EQ(r.E_M, 4750);
  EXPECT_DOUBLE_EQ(r.f_bk, 12.0);
  EXPECT_DOUBLE_EQ(r.f_vk0, 0.18);
  EXPECT_DOUBLE_EQ(r.f_bz, 0.48);
  r.fvk0_abgemindert = 1;
  ASSERT_EQ(Complete_Mauerwerk_Record(&r), 0);
  EXPECT_DOUBLE_EQ(r.f_vk0, 0.09);
}

TEST(Mauerwerk, GegebeneWerteBleiben) {
  MauerwerkRecord r = record(5, 2, 1, 2);
  r.f_k = 4.2;
  r.k0 = 1.25;
  ASSERT_EQ(Complete_Mauerwerk_Record(&r), 0);
  EXPECT_DOUBLE_EQ(r.f_k, 4.2);
  EXPECT_DOUBLE_EQ(r.E_M, 950 * 4.2);
  EXPECT_DOUBLE_EQ(r.gamma_M, 1.875);
  EXPECT_NEAR(r.f_d, 0.85 * 4.2 / 1.875, 1e-12);
  // A combination the table does not allow leaves f_k, E_M and f_d 0.
  MauerwerkRecord n = record(9, 0, 0, 0);
  ASSERT_EQ(Complete_Mauerwerk_Record(&n), 0);
  EXPECT_DOUBLE_EQ(n.f_k, 0.0);
  EXPECT_DOUBLE_EQ(n.E_M, 0.0);
  EXPECT_DOUBLE_EQ(n.f_d, 0.0);
  EXPECT_DOUBLE_EQ(n.f_bk, 36.0);
}

TEST(Mauerwerk, IndizesAusserhalbDerTabellen) {
  struct F {
    int sfk, mg, art, form;
  } faelle[] = {{12, 0, 0, 0}, {0, 8, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 3}, {-1, 0, 0, 0}};
  for (const auto& f : faelle) {
    MauerwerkRecord r = record(f.sfk, f.mg, f.art, f.form);
    r.f_k = 7.7;
    EXPECT_EQ(Check_Mauerwerk_Indices(&r), 1);
    EXPECT_EQ(Complete_Mauerwerk_Record(&r), 1);
    EXPECT_DOUBLE_EQ(r.f_k, 7.7);
    EXPECT_STREQ(r.SFK_Name, "");
  }
  EXPECT_DOUBLE_EQ(Get_Mauerwerksdruckfestigkeit(11, 4), 15.5);
  EXPECT_DOUBLE_EQ(Get_Mauerwerksdruckfestigkeit(12, 4), 0.0);
  EXPECT_DOUBLE_EQ(Get_Haftscherfestigkeit(8, 0), 0.0);
  EXPECT_DOUBLE_EQ(Get_Steinart_Faktor(2), 2.0);
  EXPECT_DOUBLE_EQ(Get_Steinart_Faktor(5), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Steinzugfestigkeit(1, 20), 0.66);
  EXPECT_EQ(Clear_Mauerwerk_Record(nullptr), 1);
}

TEST(Mauerwerk, KopieEinesGeloeschtenRecords) {
  MauerwerkRecord leer = record(0, 0, 0, 0), ziel = record(5, 2, 1, 2);
  Complete_Mauerwerk_Record(&ziel);
  Copy_Mauerwerk_Record(&leer, &ziel);
  EXPECT_STREQ(ziel.MG_Name, "");
  EXPECT_DOUBLE_EQ(ziel.f_k, 0.0);
  EXPECT_EQ(ziel.SFK, 0);
}

TEST(Mauerwerk, GedruckteTabelle) {
  MauerwerkRecord r = record(5, 2, 1, 2);
  r.k0 = 1.25;
  ASSERT_EQ(Complete_Mauerwerk_Record(&r), 0);
  FILE* f = std::tmpfile();
  Print_Mauerwerk_Tabelle(f, &r);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  EXPECT_EQ(text.rfind("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n  SFK      MG    f\316\\k\316r", 0), 0u);
  EXPECT_NE(text.find("\n   12      IIa  5.00  0.85  1.88  2.27    4750.0  12.00  0.18  0.48\n"
                      "#END_OF_TEXT\n#OLI_YPOS 1 -0.50\n#SHOWTABLE\n0 0 4\n"),
            std::string::npos);
  EXPECT_NE(text.find("k\316\\0\316r\316/.\316r\300\316\\M0\316r"), std::string::npos);
  const std::string ende = "\316\\bz\316r\n\n0 0 -1 -1\n#END_OF_TEXT\n";
  EXPECT_EQ(text.substr(text.size() - ende.size()), ende);
}

}  // namespace
