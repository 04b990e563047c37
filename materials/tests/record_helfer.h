// Records for the tests: one concrete and two steel entries of the given
// grades under a code, before completion.
#pragma once

#include <gtest/gtest.h>

#include "materials/material_record.h"

struct Code {
  int familie, fb102, oenorm, ec2;
};
inline constexpr Code DIN88{0, 0, 0, 0}, DIN1045_1{1, 0, 0, 0}, DINFB{1, 1, 0, 0},
    OENORM{1, 0, 1, 0}, EC2{1, 0, 0, 1};

class Record : public testing::Test {
 public:
  MaterialRecord m{};
  void SetUp() override { ASSERT_EQ(Alloc_MaterialRecord_Eintraege(&m, 1, 2), 0); }
  void TearDown() override { Free_MaterialRecord_Eintraege(&m); }

  void setze(Code c, int beton, int stahl, double gc, double gs, int situation = 0) {
    Reset_MaterialRecord_Eintraege(&m);
    m.Normfamilie = Normfamilie_Aus_Zahl(c.familie);
    m.DIN_Fb_102 = c.fb102;
    m.OENORM = c.oenorm;
    m.EC2 = c.ec2;
    m.gamma_c = gc;
    m.gamma_s = gs;
    m.Bemessungssituation = situation;
    m.Betoneintraege[0].Guete = beton;
    m.Betoneintraege[0].Rohdichte = 2200;
    m.Stahleintraege[0].Guete = stahl;
    m.Stahleintraege[1].Guete = stahl;
  }
  BetonEintrag& b() { return m.Betoneintraege[0]; }
  StahlEintrag& s(int i = 0) { return m.Stahleintraege[i]; }
};
