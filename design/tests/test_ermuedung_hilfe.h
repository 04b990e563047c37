// Material record of the fatigue, stress-limit and watertightness tests:
// one concrete entry (f_cd 17, E_cm 30000, parabola to -2 per mille, no
// tensile branch) and two steel entries B500 (f_yd 434.8, f_td 456.5,
// E_s 200000).  The concrete is a user grade of normal weight (grade index
// and density filled in, so that no code that looks them up finds an old
// B 15 or a lightweight concrete); the steel is BSt 500 B.
#pragma once

#include "materials/gueten.h"
#include "materials/material_record.h"

namespace erm_test {

struct Material {
  MaterialRecord m{};

  explicit Material(double fck = 30.0) {
    Alloc_MaterialRecord_Eintraege(&m, 1, 2);
    m.Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
    m.EC2 = 1;
    m.gamma_c = 1.5;
    BetonEintrag& b = m.Betoneintraege[0];
    b.Guete = BETON_FREI;
    b.Leichtbeton = 0;
    b.Rohdichte = 2400.0;
    b.eta_1 = 1.0;
    b.f_ck = fck;
    b.f_ctm = 2.9;
    b.E_cm = 30000.0;
    b.eps_c2 = -2.0;
    b.eps_c2u = -3.5;
    b.n_Exponent = 2.0;
    b.f_cd = 17.0;
    b.eps_ct = 0.0;
    for (int i = 0; i < 2; ++i) {
      StahlEintrag& s = m.Stahleintraege[i];
      s.Guete = STAHL_BST500B;
      s.f_yk = 500.0;
      s.f_tk = 525.0;
      s.f_yd = 500.0 / 1.15;
      s.f_td = 525.0 / 1.15;
      s.eps_uk = 25.0;
      s.eps_su = 25.0;
      s.E_s = 200000.0;
    }
    m.Nad->gamma_f_fat = 1.0;
  }
  ~Material() { Free_MaterialRecord_Eintraege(&m); }
  Material(const Material&) = delete;
  Material& operator=(const Material&) = delete;
};

}  // namespace erm_test
