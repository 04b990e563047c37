// Helpers of the punching document tests: a document written into a
// temporary stream and read back, the lists of the footing documents
// emptied before each document, and the line commands of a drawing.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "slabtools/meldungslisten.h"
#include "kit/symbolliste.h"
#include "punching/durchstanz_ergebnis.h"
#include "punching/durchstanz_zeichnung.h"

namespace bericht_test {

inline std::string Dokument(const std::function<void(FILE*)>& schreiben) {
  Clear_Symbolliste();
  Clear_Literaturliste();
  for (int i = 0; i < MELDUNGSLISTEN_ANZAHL; ++i) Clear_Meldungsliste(i);
  FILE* f = std::tmpfile();
  if (!f) return {};
  schreiben(f);
  std::fflush(f);
  std::rewind(f);
  std::string text;
  char puffer[4096];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) text.append(puffer, n);
  std::fclose(f);
  return text;
}

inline bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The line pieces " 1  x1 y1 x2 y2" of a drawing, in drawing units.
struct Linie {
  double x1, y1, x2, y2;
  double Laenge() const { return std::hypot(x2 - x1, y2 - y1); }
};
inline std::vector<Linie> Linien(const std::string& text) {
  std::vector<Linie> l;
  std::istringstream in(text);
  std::string z;
  while (std::getline(in, z)) {
    Linie a{};
    if (z.rfind(" 1  ", 0) == 0 && std::sscanf(z.c_str(), " 1 %lf %lf %lf %lf", &a.x1, &a.y1, &a.x2, &a.y2) == 4)
      l.push_back(a);
  }
  return l;
}

// The default case of the punching program after DIN 1045-1: interior
// column 45 x 45 cm, h = 26 cm, d = 22 cm, C25/30, BSt 500, a_s = 19.5 /
// 19.0 cm²/m, V_Ed = 905.34 kN, beta = 1.05; drawings at the fitted scale.
class Durchstanzfall : public ::testing::Test {
 protected:
  DurchstanzGeometrie g{};
  DurchstanzLasten l{};
  DurchstanzParameter p{};
  std::unique_ptr<DurchstanzErgebnis> e = std::make_unique<DurchstanzErgebnis>();
  void SetUp() override {
    Init_Durchstanz_Geometrie(&g);
    Init_Durchstanz_Lasten(&l);
    Init_Durchstanz_Parameter(&p);
    p.norm = Norm_Zahl(Bemessungsnorm::DIN1045_1);
    g.bauteil = static_cast<int>(Durchstanzbauteil::Deckenplatte);
    ASSERT_EQ(Set_Betonkennwerte(&g.beton, 3, 0, NORMALBETON_DICHTE), 1);  // C25/30
    ASSERT_EQ(Set_Stahlkennwerte_BSt500(&g.stahl, 0), 1);
    Set_Durchstanz_Zeichenmassstab(0.0);
  }
  void TearDown() override { Set_Durchstanz_Zeichenmassstab(0.0); }
  void Rechnen() { ASSERT_EQ(Calc_Durchstanznachweis(&g, &l, &p, e.get(), nullptr), 0); }
  const DurchstanzErgebnis1045_1& E() const { return e->e1045_1[0]; }
};

}  // namespace bericht_test
