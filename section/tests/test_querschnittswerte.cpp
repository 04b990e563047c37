#include "section/querschnittswerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

#include "section/querschnittszustand.h"
#include "section/tests/querschnitt_bau.h"

namespace {

using bau::PI;

struct ModellLoeschen {
  void operator()(Querschnitt* q) const { Free_Querschnitt(q); }
};
using Modell = std::unique_ptr<Querschnitt, ModellLoeschen>;

const Spannungsdehnungslinie* B25() { return Find_Spannungsdehnungslinie_Bibliothek("B25"); }

TEST(Querschnittswerte, PolygonsAgainstTheShoelaceFormulas) {
  bau::Polygon faelle[] = {
      bau::rechteck(0.3, 0.7),
      bau::rechteck(0.3, 0.7, 0.3, 0.2, -0.4),
      bau::rechteck(2.0, 1.0, 1.2, -1.0, 0.5),
      {{0, 0.5, 0.5, 0.2, 0.2, 0}, {0, 0, 0.1, 0.1, 0.6, 0.6}},  // L-shape
      {{0, 1, 1.3, 0.4, -0.2}, {0, -0.2, 0.7, 1.1, 0.6}},       // irregular pentagon
  };
  for (const bau::Polygon& p : faelle) {
    Modell q(bau::modell(p, B25()));
    bau::Flaechenwerte s = bau::schnuersenkel(p);
    Querschnittswerte w;
    ASSERT_EQ(Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &w), 1);
    EXPECT_NEAR(w.A, s.A, 1e-14);
    EXPECT_NEAR(w.ys, s.Sy / s.A, 1e-13);
    EXPECT_NEAR(w.zs, s.Sz / s.A, 1e-13);
    EXPECT_NEAR(w.Iy0, s.Izz, 1e-13);
    EXPECT_NEAR(w.Iz0, s.Iyy, 1e-13);
    EXPECT_NEAR(w.Iyz0, s.Iyz, 1e-13);
    // Principal moments: invariants of the centroidal tensor.
    double a = s.Izz - s.A * w.zs * w.zs, b = s.Iyy - s.A * w.ys * w.ys, c = s.Iyz - s.A * w.ys * w.zs;
    EXPECT_NEAR(w.I1 + w.I2, a + b, 1e-13);
    EXPECT_NEAR(w.I1 * w.I2, a * b - c * c, 1e-13);
    EXPECT_GE(w.phi, -PI / 4 - 1e-15);
    EXPECT_LE(w.phi, PI / 4 + 1e-15);
    // I1 belongs to the axis turned by phi from the y axis.
    double cs = std::cos(w.phi), sn = std::sin(w.phi);
    EXPECT_NEAR(w.I1, a * cs * cs + b * sn * sn - 2 * c * sn * cs, 1e-12);
    // The reference system is left as it was.
    EXPECT_EQ(q->bezug.winkel, 0.0);
  }
}

TEST(Querschnittswerte, TurnedRectanglesGiveTheirPrincipalAxes) {
  struct { double winkel, I1, I2, phi; } faelle[] = {
      {0.0, 1.0 / 6, 2.0 / 3, 0.0},
      {PI / 6, 1.0 / 6, 2.0 / 3, PI / 6},
      {PI / 3, 2.0 / 3, 1.0 / 6, -PI / 6},
      {PI / 2, 2.0 / 3, 1.0 / 6, 0.0},
  };
  for (auto f : faelle) {
    Modell q(bau::modell(bau::rechteck(2, 1, f.winkel), B25()));
    Querschnittswerte w;
    Calc_Querschnittswerte(q.get(), QW_BETON, 2, &w);
    EXPECT_NEAR(w.A, 2.0, 1e-14);
    EXPECT_NEAR(w.I1, f.I1, 1e-12) << f.winkel;
    EXPECT_NEAR(w.I2, f.I2, 1e-12) << f.winkel;
    EXPECT_NEAR(w.phi, f.phi, 1e-9) << f.winkel;
  }
}

TEST(Querschnittswerte, CirclesHolesAndPoints) {
  Modell q(bau::modell(bau::rechteck(2, 2), B25()));
  Spannungsdehnungslinie* l = Get_Spannungsdehnungslinie(q.get(), 0);
  bau::kreis(q.get(), l, 0.3, -0.2, -0.4);  // a hole
  Querschnittswerte w;
  Calc_Querschnittswerte(q.get(), QW_BETON, 0, &w);
  double Ah = PI * 0.16;
  EXPECT_NEAR(w.A, 4 - Ah, 1e-13);
  EXPECT_NEAR(w.ys * w.A, -0.3 * Ah, 1e-13);
  EXPECT_NEAR(w.zs * w.A, 0.2 * Ah, 1e-13);
  // Second moment of the hole: pi r^4 / 4 + A d^2.  The fixed 5-point rule
  // in the sweep angle misses the circle's own part by about 1.7 %.
  const double eigen = PI * std::pow(0.4, 4) / 4;
  EXPECT_NEAR(w.Iz0, 16.0 / 12 - (eigen + Ah * 0.09), 0.02 * eigen);
  EXPECT_NEAR(w.Iy0, 16.0 / 12 - (eigen + Ah * 0.04), 0.02 * eigen);

  // Four bars of area a at (+-d, +-d): only A y^2 and so on.
  const double a = 3e-4, d = 0.2;
  Modell p(Create_Querschnitt_aus_Polygon(1, 0, nullptr, nullptr, 4, std::vector<double>{-d, d, d, -d}.data(),
                                          std::vector<double>{-d, -d, d, d}.data(),
                                          std::vector<double>{a, a, a, a}.data(), nullptr,
                                          Find_Spannungsdehnungslinie_Bibliothek("BSt 500 S")));
  Calc_Querschnittswerte(p.get(), QW_ALLE, 0, &w);
  EXPECT_NEAR(w.A, 4 * a, 1e-16);
  EXPECT_NEAR(w.Iy0, 4 * a * d * d, 1e-16);
  EXPECT_NEAR(w.Iz0, 4 * a * d * d, 1e-16);
  EXPECT_NEAR(w.Iyz0, 0.0, 1e-18);
}

TEST(Querschnittswerte, MasksLevelsAndFactors) {
  Modell q(bau::modell(bau::rechteck(1, 1), B25(), {0.2}, {0.1}, {0.01}));
  Querschnittsgruppe* stab = Get_Querschnittsgruppe(q.get(), 1);
  Querschnittswerte w;
  struct { int maske; double A; } faelle[] = {{0, 0.0}, {QW_BETON, 1.0}, {QW_STAHL_FEST, 0.01}, {QW_STAHL_BEMESSUNG, 0.0}};
  for (auto f : faelle) {
    EXPECT_EQ(Calc_Querschnittswerte(q.get(), f.maske, 0, &w), 1);
    EXPECT_NEAR(w.A, f.A, 1e-15) << f.maske;
  }
  stab->bemessung = 1;
  stab->flaechenfaktor = 3.0;
  Calc_Querschnittswerte(q.get(), QW_STAHL_BEMESSUNG, 1, &w);
  EXPECT_NEAR(w.A, 0.03, 1e-15);
  EXPECT_NEAR(w.ys, 0.2, 1e-15);
  EXPECT_EQ(w.Iy0, 0.0);  // level 1: area and centroid only
  EXPECT_EQ(w.I1, 0.0);
  Calc_Querschnittswerte(q.get(), QW_STAHL_FEST, 0, &w);
  EXPECT_EQ(w.A, 0.0);
  EXPECT_EQ(Calc_Querschnittswerte(nullptr, QW_ALLE, 0, &w), 0);
  EXPECT_EQ(Calc_Querschnittswerte(q.get(), QW_ALLE, 0, nullptr), 0);
}

}  // namespace

namespace {

// Every kind of group: an outline with a circular hole, a circle of its own
// away from the reference point, bars and a line member.
Modell alle_gruppenarten() { return Modell(bau::alle_gruppenarten(B25())); }

}  // namespace

// int z'^2 is taken without turning the model; turning the reference system
// by 90 degrees makes it int y''^2 of the turned model, which the stress
// y'' measures.  Both must agree for every kind of group.
TEST(Querschnittswerte, SecondMomentsAgreeWithTheModelTurnedByAQuarter) {
  for (double theta : {0.0, 0.4, -1.1, 2.5}) {
    Modell q = alle_gruppenarten();
    Querschnittswerte w, v;
    Set_Bezugssystem_Werte(q.get(), 0.05, -0.1, theta, 0);
    ASSERT_EQ(Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &w), 1);
    Set_Bezugssystem_Werte(q.get(), 0.05, -0.1, theta + PI / 2, 0);
    ASSERT_EQ(Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &v), 1);
    EXPECT_NEAR(w.A, v.A, 1e-14) << theta;
    EXPECT_NEAR(w.Iy0, v.Iz0, 1e-13) << theta;
    EXPECT_NEAR(w.Iz0, v.Iy0, 1e-13) << theta;
    EXPECT_NEAR(w.Iyz0, -v.Iyz0, 1e-13) << theta;
    EXPECT_NEAR(w.I1 + w.I2, v.I1 + v.I2, 1e-13) << theta;
    // The reference system is the one set, and the caller finds the nodes in it.
    EXPECT_EQ(q->bezug.winkel, theta + PI / 2);
  }
}

// The sweep-angle rule of a circle treats y'^2 and z'^2 alike only when
// both come from it: a circle about the reference point stays round.
TEST(Querschnittswerte, ACircleStaysRound) {
  Modell q(Create_Querschnitt(1, 0));
  Spannungsdehnungslinie* l = Copy_Spannungsdehnungslinie(B25());
  Add_Spannungsdehnungslinie(q.get(), l);
  bau::kreis(q.get(), l, 0.0, 0.0, 0.5);
  Querschnittswerte w;
  ASSERT_EQ(Calc_Querschnittswerte(q.get(), QW_ALLE, 0, &w), 1);
  EXPECT_NEAR(w.A, PI * 0.25, 1e-14);
  EXPECT_NEAR(w.Iy0, w.Iz0, 1e-15);
  EXPECT_NEAR(w.I1, w.I2, 1e-15);
  EXPECT_EQ(w.phi, 0.0);
}

namespace {

// The values computed afresh: on a thread of its own, which has kept none.
int frisch(Querschnitt* q, int maske, int stufe, Querschnittswerte* w) {
  int ok = 0;
  std::thread([&] { ok = Calc_Querschnittswerte(q, maske, stufe, w); }).join();
  return ok;
}

Querschnittsgruppe* gruppe(Querschnitt* q, int art, int welche = 0) {
  for (int i = 0; i < Count_Querschnittsgruppen(q); ++i)
    if (Get_Querschnittsgruppe(q, i)->art == art && welche-- == 0) return Get_Querschnittsgruppe(q, i);
  return nullptr;
}

}  // namespace

// The values of an unchanged model are kept from one call to the next; a
// change of anything they come from, through the model's routines or its
// fields, gives the values a fresh computation gives, to the last bit.
TEST(Querschnittswerte, KeptValuesFollowEveryInput) {
  using Aenderung = void (*)(Querschnitt*);
  struct Fall {
    const char* was;
    Aenderung aendere;
  } faelle[] = {
      {"nothing", [](Querschnitt*) {}},
      {"outline node", [](Querschnitt* q) {
         Get_Querschnittsflaeche_Kante(gruppe(q, GRUPPE_FLAECHE), 1)->ende->y += 0.01;
         Invalidate_Querschnitt(q, QS_KNOTEN_TRANSFORMIERT);
       }},
      {"outline edge to another node", [](Querschnitt* q) {
         Querschnittskante* k = Get_Querschnittsflaeche_Kante(gruppe(q, GRUPPE_FLAECHE), 0);
         Querschnittsknoten* n = Create_Querschnittsknoten(0, 0.52, -0.31);
         Add_Querschnittsknoten(q, n);
         --k->ende->kopf.referenzen;
         k->ende = n;
         ++n->kopf.referenzen;
       }},
      {"edge added to the outline", [](Querschnitt* q) {
         Querschnittskante* k = Get_Querschnittsflaeche_Kante(gruppe(q, GRUPPE_FLAECHE), 0);
         Querschnittskante* r = Create_Querschnittskante(0, k->ende, k->anfang, 0.0);
         Add_Querschnittskante(q, r);
         Add_Querschnittsflaeche_Kante(gruppe(q, GRUPPE_FLAECHE), r);
       }},
      {"bar node", [](Querschnitt* q) {
         Get_Punktgruppe_Punkt(gruppe(q, GRUPPE_PUNKTE, 1), 0)->knoten->z = -0.31;
         Invalidate_Querschnitt(q, QS_KNOTEN_TRANSFORMIERT);
       }},
      {"bar area", [](Querschnitt* q) { Get_Punktgruppe_Punkt(gruppe(q, GRUPPE_PUNKTE, 2), 0)->wert = 7e-4; }},
      {"bar added to a group", [](Querschnitt* q) {
         Querschnittsknoten* n = Create_Querschnittsknoten(0, 0.2, 0.1);
         Add_Querschnittsknoten(q, n);
         Add_Punktgruppe_Punkt(gruppe(q, GRUPPE_PUNKTE), n, 1e-4);
       }},
      {"group added", [](Querschnitt* q) {
         Querschnittsknoten* n = Create_Querschnittsknoten(0, -0.1, 0.2);
         Add_Querschnittsknoten(q, n);
         Querschnittsgruppe* g = Create_Punktgruppe(0, Get_Spannungsdehnungslinie(q, 1));
         Add_Querschnittsgruppe(q, g);
         Add_Punktgruppe_Punkt(g, n, 4e-4);
       }},
      {"group removed", [](Querschnitt* q) {
         Querschnittsgruppe* g = Remove_Querschnittsgruppe(q, Index_Querschnittsgruppe(q, gruppe(q, GRUPPE_PUNKTE, 1)));
         Free_Querschnittsgruppe(g);
       }},
      {"area factor", [](Querschnitt* q) { gruppe(q, GRUPPE_PUNKTE)->flaechenfaktor = 0.6; }},
      {"area factor zero", [](Querschnitt* q) { gruppe(q, GRUPPE_KREIS, 1)->flaechenfaktor = 0.0; }},
      {"design flag", [](Querschnitt* q) {
         Bewehrungsfaktor b{1, 1.0};
         Set_Gruppe_Bewehrungsfaktor(gruppe(q, GRUPPE_PUNKTE, 2), &b);
       }},
      {"line type", [](Querschnitt* q) { Get_Spannungsdehnungslinie(q, 1)->typwort = LINIE_EXTERN | 7; }},
      {"line of a group", [](Querschnitt* q) { gruppe(q, GRUPPE_PUNKTE)->linie = Get_Spannungsdehnungslinie(q, 0); }},
      {"circle radius", [](Querschnitt* q) { gruppe(q, GRUPPE_KREIS)->radius = -0.1; }},
      {"circle centre", [](Querschnitt* q) {
         gruppe(q, GRUPPE_KREIS, 1)->mittelpunkt->y = 0.8;
         Invalidate_Querschnitt(q, QS_KNOTEN_TRANSFORMIERT);
       }},
      {"line thickness", [](Querschnitt* q) { Get_Liniengruppe_Linie(gruppe(q, GRUPPE_LINIEN), 0)->wert = 0.006; }},
      {"line node", [](Querschnitt* q) {
         Get_Liniengruppe_Linie(gruppe(q, GRUPPE_LINIEN), 0)->kante->anfang->z = -0.3;
         Invalidate_Querschnitt(q, QS_KNOTEN_TRANSFORMIERT);
       }},
      {"reference system", [](Querschnitt* q) { Set_Bezugssystem_Werte(q, 0.05, -0.1, 0.3, 0); }},
  };
  const int masken[] = {QW_ALLE, QW_BETON, QW_STAHL_BEMESSUNG, QW_STAHL_FEST | QW_SONSTIGE};
  for (const Fall& f : faelle) {
    for (int stufe : {0, 1}) {
      for (int maske : masken) {
        Modell q = alle_gruppenarten();
        Querschnittswerte w, v;
        Calc_Querschnittswerte(q.get(), maske, stufe, &w);
        f.aendere(q.get());
        const int ok = Calc_Querschnittswerte(q.get(), maske, stufe, &w);
        EXPECT_EQ(ok, frisch(q.get(), maske, stufe, &v)) << f.was;
        EXPECT_EQ(std::memcmp(&w, &v, sizeof w), 0)
            << f.was << ", selection " << maske << ", level " << stufe << ": A " << w.A << " / " << v.A << ", Iy0 "
            << w.Iy0 << " / " << v.Iy0;
      }
    }
  }
}
