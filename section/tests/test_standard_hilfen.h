// Shared fixtures of the standard-section tests.
#pragma once

#include "materials/material_record.h"
#include "section/standardquerschnitt.h"

// An EN 1992-1-1 record: C30/37 (f_cd 20 MN/m²) with BSt 500 (A) in both
// steel entries (f_yd 434.78 MN/m², k 1.05, 25 per mille, E_s 200000).
// The record has no annex page, so its steel line is the one of the
// recommended values (3.2.7(2): eps_ud = 0.9 eps_uk = 22.5 per mille); these
// tests of the section solver take the line the German annex keeps, up to
// k f_yk / gamma_s at 25 per mille, which their hand values assume.
inline void Baue_Material_EC2(MaterialRecord* m)
{
    *m = MaterialRecord{};
    Alloc_MaterialRecord_Eintraege(m, 1, 2);
    m->Normfamilie = Werkstoffnormfamilie::NEUE_NORMEN;
    m->EC2 = 1;
    m->gamma_c = 1.5;
    m->gamma_s = 1.15;
    m->Betoneintraege[0].Guete = 9;
    m->Betoneintraege[0].Rohdichte = 2200;
    m->Stahleintraege[0].Guete = 3;
    m->Stahleintraege[1].Guete = 3;
    Calc_Material_Kennwerte(m);
    for (int i = 0; i < 2; ++i) {
        StahlEintrag& s = m->Stahleintraege[i];
        s.eps_uk = 25.0;
        s.f_td = s.f_tk / m->gamma_s;
    }
}

// Section of the given form and dimensions (cm) with the EN 1992-1-1 record.
inline Standardquerschnitt Baue_Querschnitt(int form, double d1, double d2, double d3, double d4,
                                            double d5, double d6, double d7, double d8, double d9)
{
    MaterialRecord m;
    Baue_Material_EC2(&m);
    Standardquerschnitt q;
    Init_Standardquerschnitt(&q);
    Build_Standardquerschnitt(&q, form, d1, d2, d3, d4, d5, d6, d7, d8, d9, &m);
    Free_MaterialRecord_Eintraege(&m);
    return q;
}

// The rectangle 30 cm wide and 50 cm high, layers 5 cm from both edges,
// moments about mid-height.
inline Standardquerschnitt Rechteck_30_50()
{
    return Baue_Querschnitt(0, 50, 30, 0, 0, 0, 0, 5, 5, 25);
}

// The same rectangle with the hardening-free steel law (k = 1).
inline Standardquerschnitt Rechteck_30_50_ohne_Verfestigung()
{
    Standardquerschnitt q = Rechteck_30_50();
    for (auto& s : q.Stahl) s.k_Zug = s.k_Druck = 1.0;
    return q;
}

// A DIN 1045 (7.88) record: B 25 (f_cd 17.5 MN/m²) with BSt 500 in both steel
// entries (500 MN/m², no hardening, 5 per mille, limit strain 3 per mille).
inline Standardquerschnitt Baue_Querschnitt_DIN1045(int form, double d1, double d2, double d3,
                                                    double d4, double d5, double d6, double d7,
                                                    double d8, double d9)
{
    MaterialRecord m = MaterialRecord{};
    Alloc_MaterialRecord_Eintraege(&m, 1, 2);
    m.Normfamilie = Werkstoffnormfamilie::DIN1045_88;
    m.Betoneintraege[0].Guete = 1;
    m.Stahleintraege[0].Guete = 2;
    m.Stahleintraege[1].Guete = 2;
    Calc_Material_Kennwerte(&m);
    Standardquerschnitt q;
    Init_Standardquerschnitt(&q);
    Build_Standardquerschnitt(&q, form, d1, d2, d3, d4, d5, d6, d7, d8, d9, &m);
    Free_MaterialRecord_Eintraege(&m);
    return q;
}
