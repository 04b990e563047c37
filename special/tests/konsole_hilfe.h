// A corbel on its defaults, or with a DIN 1045-1 material (C30/37,
// BSt 500 (B)), for the tests of its data, design and document.
#pragma once

#include <gtest/gtest.h>

#include "materials/gueten.h"
#include "special/konsole.h"

namespace konsole_test {

struct Konsole {
  BauteilKonsole k{};
  explicit Konsole(bool neu = false)
  {
    EXPECT_EQ(Init_Konsole(&k), 0);
    if (neu) {
      MaterialRecord& m = k.material;
      m.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
      m.Bemessungssituation = 0;
      m.gamma_c = 1.5;
      m.gamma_s = 1.15;
      m.Betoneintraege[0].Guete = BETON_ERSTE_NEU + 4;  // C30/37, normal weight
      m.Betoneintraege[0].Rohdichte = 2200.0;
      m.Stahleintraege[0].Guete = STAHL_BST500B;
      m.Stahleintraege[1].Guete = STAHL_BST500B;
      k.lasten.verfahren = KONSOLE_HEFT_525;
    }
    EXPECT_EQ(Check_Konsole(&k), 0);
  }
  ~Konsole() { Free_Konsole(&k); }
  Konsole(const Konsole&) = delete;
  Konsole& operator=(const Konsole&) = delete;
  BauteilKonsole* operator->() { return &k; }
  BauteilKonsole* get() { return &k; }
};

}  // namespace konsole_test
