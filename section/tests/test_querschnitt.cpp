#include "section/querschnitt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct ModellTest : ::testing::Test {
  Querschnitt* q = Create_Querschnitt(5, 16);
  ~ModellTest() override { Free_Querschnitt(q); }
  Spannungsdehnungslinie* linie(const char* name) {
    Spannungsdehnungslinie* l = Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie_Bibliothek(name));
    Add_Spannungsdehnungslinie(q, l);
    return l;
  }
  Querschnittsknoten* knoten(double y, double z) {
    Querschnittsknoten* k = Create_Querschnittsknoten(0, y, z);
    Add_Querschnittsknoten(q, k);
    return k;
  }
};

TEST_F(ModellTest, NumberingKeepsGivenNumbersAndContinuesAboveThem) {
  Querschnittsknoten* a = knoten(0, 0);
  knoten(1, 0);
  knoten(2, 0);
  EXPECT_EQ(a->kopf.interne_nummer, 1);
  EXPECT_EQ(q->hoechste_nummer, 3);
  Querschnittsknoten* b = Create_Querschnittsknoten(0, 3, 0);
  b->kopf.interne_nummer = 7;
  EXPECT_EQ(Add_Querschnittsknoten(q, b), 1);
  EXPECT_EQ(b->kopf.interne_nummer, 7);
  EXPECT_EQ(q->hoechste_nummer, 7);
  // The counter is shared by all kinds.
  Spannungsdehnungslinie* l = linie("B25");
  EXPECT_EQ(l->kopf.interne_nummer, 8);
  EXPECT_EQ(Find_Querschnittsknoten(q, 7), b);
  EXPECT_EQ(Find_Querschnittsknoten(q, 8), nullptr);
  EXPECT_EQ(Find_Spannungsdehnungslinie_Benutzernummer(q, -25), l);
  EXPECT_EQ(Index_Querschnittsknoten(q, b), 3);
  EXPECT_EQ(Index_Querschnittsknoten(q, nullptr), -1);
}

TEST_F(ModellTest, ReferenceCountsFollowThePointersToAnElement) {
  Spannungsdehnungslinie* st = linie("BSt 500 S");
  const int basis = st->kopf.referenzen;  // a copy keeps the count of the built-in record
  Querschnittsknoten* a = knoten(0, 0);
  Querschnittsknoten* b = knoten(1, 0);
  Querschnittskante* e1 = Create_Querschnittskante(0, a, b, 0);
  Querschnittskante* e2 = Create_Querschnittskante(0, b, a, 0);
  Add_Querschnittskante(q, e1);
  Add_Querschnittskante(q, e2);
  Querschnittsgruppe* g = Create_Punktgruppe(1, st);
  Add_Querschnittsgruppe(q, g);
  ASSERT_NE(Add_Punktgruppe_Punkt(g, a, 0.0002), nullptr);
  EXPECT_EQ(a->kopf.referenzen, 3);
  EXPECT_EQ(st->kopf.referenzen, basis + 1);
  EXPECT_EQ(Remove_Querschnittskante(q, 0), e1);
  Free_Querschnittskante(e1);
  EXPECT_EQ(a->kopf.referenzen, 2);
  EXPECT_EQ(Count_Querschnittskanten(q), 1);
  EXPECT_EQ(Get_Querschnittskante(q, 0), e2);
  // Out-of-range removal changes nothing.
  EXPECT_EQ(Remove_Querschnittsknoten(q, Count_Querschnittsknoten(q)), nullptr);
  EXPECT_EQ(Remove_Querschnittsknoten(q, -1), nullptr);
  EXPECT_EQ(Count_Querschnittsknoten(q), 2);
  // Switching the line moves the count.
  Spannungsdehnungslinie* st2 = linie("BSt 420 S");
  EXPECT_EQ(Set_Gruppe_Spannungsdehnungslinie(g, st2), 1);
  EXPECT_EQ(st->kopf.referenzen, basis);
  EXPECT_EQ(st2->kopf.referenzen, basis + 1);
}

TEST_F(ModellTest, MemberAccessChecksTheGroupKind) {
  Spannungsdehnungslinie* c = linie("C30/37");
  Querschnittsknoten* a = knoten(0, 0);
  Querschnittsknoten* b = knoten(1, 0);
  Querschnittskante* e = Create_Querschnittskante(0, a, b, 0);
  Add_Querschnittskante(q, e);
  Querschnittsgruppe* pg = Create_Punktgruppe(1, c);
  Querschnittsgruppe* fl = Create_Querschnittsflaeche(2, c);
  Add_Querschnittsgruppe(q, pg);
  Add_Querschnittsgruppe(q, fl);
  EXPECT_EQ(Add_Querschnittsflaeche_Kante(pg, e), 0);
  EXPECT_EQ(Add_Querschnittsflaeche_Kante(fl, e), 1);
  EXPECT_EQ(Get_Querschnittsflaeche_Kante(pg, 0), nullptr);
  EXPECT_EQ(Get_Querschnittsflaeche_Kante(fl, 0), e);
  EXPECT_EQ(Count_Punktgruppe_Punkte(fl), 0);
  EXPECT_EQ(Add_Liniengruppe_Linie(fl, e, 0.01), nullptr);
  EXPECT_EQ(Set_Querschnittskreis_Radius(fl, 1.0), 0);
  EXPECT_EQ(Create_Querschnittskreis(3, c, nullptr, 1.0), nullptr);
  EXPECT_EQ(Create_Punktgruppe(4, nullptr), nullptr);
  EXPECT_EQ(fl->flaechenfaktor, 1.0);
  EXPECT_EQ(fl->bemessung, 0);
}

TEST_F(ModellTest, EdgeKindFollowsTheRise) {
  Querschnittsknoten* a = knoten(0, 0);
  Querschnittsknoten* b = knoten(1, 0);
  struct { double stich; int art; } faelle[] = {{0.0, 0}, {-0.0, 0}, {1e-300, 1}, {-0.2, 1}};
  for (auto f : faelle) {
    Querschnittskante* e = Create_Querschnittskante(0, a, b, f.stich);
    EXPECT_EQ(e->art, f.art) << f.stich;
    Set_Querschnittskante_Stich(e, 0.0);
    EXPECT_EQ(e->art, 0);
    Free_Querschnittskante(e);
  }
  EXPECT_EQ(Create_Querschnittskante(0, a, nullptr, 0), nullptr);
}

TEST_F(ModellTest, KeepFlagProtectsTheModelAndUserBlockIsZeroed) {
  unsigned char* b = static_cast<unsigned char*>(Get_Querschnitt_Benutzerblock(q));
  ASSERT_NE(b, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(b[i], 0);
  knoten(1, 1);
  q->status |= QS_BEHALTEN;
  Free_Querschnitt(q);
  EXPECT_EQ(Count_Querschnittsknoten(q), 1);
  q->status &= ~QS_BEHALTEN;
  Querschnitt* ohne = Create_Querschnitt(1, 0);
  EXPECT_EQ(Get_Querschnitt_Benutzerblock(ohne), nullptr);
  Free_Querschnitt(ohne);
}

TEST(Bibliothek, FindsLinesByExactName) {
  struct { const char* name; int nummer; double betaD, epsD, epsu, exponent; unsigned typ; } faelle[] = {
      {"C12/15", -1215, 10500, -2.0, -3.5, 2.0, 0x8001},
      {"C100/115", -100115, 30000, -2.2, -2.2, 1.55, 0x8001},
      {"BSt 500 S", -500, 500000, -2.381, 5.0, 1.0, 0x8002},
      {"BSt 500 SB", -5002, 500000, -2.5, 25.0, 1.0, 0x8002},
  };
  for (auto f : faelle) {
    const Spannungsdehnungslinie* l = Find_Spannungsdehnungslinie_Bibliothek(f.name);
    ASSERT_NE(l, nullptr) << f.name;
    EXPECT_EQ(l->kopf.benutzernummer, f.nummer);
    EXPECT_EQ(l->parameter[P_BETA_D], f.betaD);
    EXPECT_EQ(l->parameter[P_BETA_Z], f.betaD);
    EXPECT_EQ(l->parameter[P_EPS_D], f.epsD);
    EXPECT_EQ(l->parameter[P_EPS_U], f.epsu);
    EXPECT_EQ(l->parameter[P_EXPONENT], f.exponent);
    EXPECT_EQ(l->typwort, f.typ);
    EXPECT_EQ(l->kopf.referenzen, 1);
    EXPECT_EQ(l->arbeit.anzahl, 0);
  }
  EXPECT_EQ(Count_Spannungsdehnungslinienbibliothek(), 25);
  for (const char* falsch : {"c12/15", "C12/15 ", "", "BSt 500"})
    EXPECT_EQ(Find_Material_Law_By_Name(falsch), nullptr) << falsch;
  EXPECT_EQ(Find_Material_Law_By_Name(nullptr), nullptr);
}

TEST(Linie, CopyAndAssignOwnTheirNames) {
  double p[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Spannungsdehnungslinie* a = Create_Spannungsdehnungslinie(3, 2, "Stahl", p);
  Spannungsdehnungslinie* b = Copy_Spannungsdehnungslinie(a);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a->name, b->name);
  EXPECT_STREQ(b->name, "Stahl");
  EXPECT_EQ(b->kopf.benutzernummer, 3);
  Spannungsdehnungslinie* c = Create_Spannungsdehnungslinie(4, 1, "X", p);
  c->parameter[0] = 99;
  EXPECT_EQ(Assign_Spannungsdehnungslinie(a, c), 1);
  EXPECT_STREQ(a->name, "X");
  EXPECT_EQ(a->parameter[0], 99);
  EXPECT_EQ(a->kopf.benutzernummer, 3);
  EXPECT_EQ(Create_Spannungsdehnungslinie(1, 1, "X", nullptr), nullptr);
  Free_Spannungsdehnungslinie(a);
  Free_Spannungsdehnungslinie(b);
  Free_Spannungsdehnungslinie(c);
}

}  // namespace
