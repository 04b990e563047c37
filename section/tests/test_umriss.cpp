#include "section/umriss.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Umriss, BuildsOutlineAndBarsWithTheirNumbers) {
  double y[4] = {0, 1, 1, 0}, z[4] = {0, 0, 2, 2};
  double sy[2] = {0.1, 0.9}, sz[2] = {0.1, 0.1}, sa[2] = {1e-4, 2e-4};
  const Spannungsdehnungslinie* c = Find_Spannungsdehnungslinie_Bibliothek("C30/37");
  const Spannungsdehnungslinie* s = Find_Spannungsdehnungslinie_Bibliothek("BSt 500 S");
  Querschnitt* q = Create_Querschnitt_aus_Polygon(7, 4, y, z, 2, sy, sz, sa, c, s);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->kopf.benutzernummer, 7);
  EXPECT_EQ(Count_Querschnittsknoten(q), 6);
  EXPECT_EQ(Count_Querschnittskanten(q), 4);
  EXPECT_EQ(Count_Querschnittsgruppen(q), 3);
  EXPECT_STREQ(Get_Spannungsdehnungslinie(q, 0)->name, "C30/37");
  EXPECT_STREQ(Get_Spannungsdehnungslinie(q, 1)->name, "BSt 500 S");
  Querschnittsgruppe* fl = Get_Querschnittsgruppe(q, 0);
  EXPECT_EQ(fl->art, GRUPPE_FLAECHE);
  Querschnittskante* letzte = Get_Querschnittsflaeche_Kante(fl, 3);
  EXPECT_EQ(letzte->kopf.benutzernummer, 4);
  EXPECT_EQ(letzte->anfang->kopf.benutzernummer, 4);
  EXPECT_EQ(letzte->ende->kopf.benutzernummer, 1);
  Querschnittsgruppe* stab2 = Get_Querschnittsgruppe(q, 2);
  EXPECT_EQ(stab2->kopf.benutzernummer, 3);
  EXPECT_EQ(Get_Punktgruppe_Punkt(stab2, 0)->wert, 2e-4);
  EXPECT_EQ(Get_Punktgruppe_Punkt(stab2, 0)->knoten->kopf.benutzernummer, 2);
  Free_Querschnitt(q);
}

TEST(Umriss, DefaultsAndMissingInput) {
  double y[2] = {0, 1}, z[2] = {0, 0};
  Querschnitt* q = Create_Querschnitt_aus_Polygon(1, 2, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(Count_Querschnittsgruppen(q), 0);
  EXPECT_STREQ(Get_Spannungsdehnungslinie(q, 0)->name, "B25");
  EXPECT_STREQ(Get_Spannungsdehnungslinie(q, 1)->name, "BSt 500 SA");
  Free_Querschnitt(q);
  double sy[2] = {0, 1}, sz[2] = {0, 0}, sa[2] = {1, 1};
  q = Create_Querschnitt_aus_Polygon(1, 0, nullptr, nullptr, 2, sy, sz, sa, nullptr,
                                     Find_Spannungsdehnungslinie_Bibliothek("BSt 420 S"));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(Get_Querschnittsgruppe(q, 0)->kopf.benutzernummer, 2);
  EXPECT_EQ(Get_Querschnittsknoten(q, 1)->kopf.benutzernummer, 2);
  Free_Querschnitt(q);
  double r[4] = {0, 1, 1, 0};
  EXPECT_EQ(Create_Querschnitt_aus_Polygon(1, 4, r, r, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(Create_Querschnitt_aus_Polygon(1, 0, nullptr, nullptr, 2, sy, sz, sa, nullptr, nullptr), nullptr);
}

}  // namespace
