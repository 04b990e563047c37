// The punching program's default position under DIN 1045 (7.88): interior
// column 45 x 45 cm of a slab h = 26 cm, d = 22 cm, B25 (tau_011 500 / 350,
// tau_02 1800 kN/m²), BSt 500 S (beta_S 500 N/mm², alpha_s 1.4), a_s 19.5 /
// 19.0 cm²/m, V = 905.34 kN, no area load.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "kit/werkstoffauswahl.h"
#include "punching/durchstanz_ergebnis.h"

class DurchstanzAltnormFall : public ::testing::Test {
 protected:
  DurchstanzGeometrie g{};
  DurchstanzLasten l{};
  DurchstanzParameter p{};
  std::unique_ptr<DurchstanzErgebnis> e = std::make_unique<DurchstanzErgebnis>();
  void SetUp() override {
    Init_Durchstanz_Geometrie(&g);
    Init_Durchstanz_Lasten(&l);
    Init_Durchstanz_Parameter(&p);
    g.bauteil = static_cast<int>(Durchstanzbauteil::Deckenplatte);
    Set_Beton_DIN1045(&g.beton_788, 1);       // B25
    Set_Betonstahl_DIN1045(&g.stahl_788, 2);  // BSt 500 S
  }
  int Rechnen() { return Calc_Durchstanznachweis(&g, &l, &p, e.get(), nullptr); }
};
