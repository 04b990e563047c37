// Input and results of one shear and torsion design, and the result word of
// the design routines.  Lengths in cm, areas in cm², stirrups in cm²/m,
// forces in kN, moments in kNm, stresses in MN/m², unless noted.  Where a
// field means different things under DIN 1045 (7.88) (old code) and the
// newer codes, both are named.
#pragma once

#include "materials/material_record.h"

// Section kinds of `art`.
constexpr int SCHUB_RECHTECK = 0;
constexpr int SCHUB_PLATTENBALKEN = 1;
constexpr int SCHUB_I_QUERSCHNITT = 2;
constexpr int SCHUB_KREIS = 3;
constexpr int SCHUB_ERSATZ = 4;  // equivalent section of a polygon (box)

// Bits of the result word.
constexpr int SB_FEHLER = 0x1;
constexpr int SB_HAUPTSPANNUNG = 0x2;  // old: principal stresses; new: minimum stirrups govern
constexpr int SB_ZUG = 0x4;            // section fully in tension
constexpr int SB_SCHUB_UNMOEGLICH = 0x8;
constexpr int SB_KEINE_TORSION = 0x10;
constexpr int SB_TORSION_UNMOEGLICH = 0x20;
constexpr int SB_INTERAKTION = 0x40;
constexpr int SB_ANSCHLUSS = 0x80;     // flange connection not possible
constexpr int SB_LAENGS = 0x100;       // shear steel avoided by longitudinal steel
constexpr int SB_STEILER = 0x200;      // strut made steeper
constexpr int SB_PLATTE_SCHMAL = 0x400;
constexpr int SB_FUGE_OHNE_BUEGEL = 0x800;
constexpr int SB_FUGE_WINKEL = 0x1000;

struct Schubbemessungsdaten {
  int art;
  double b_w;
  double b_o;
  double b_u;
  double h;
  double h_fo;  // circle: outer radius R
  double h_fu;  // circle: inner radius r
  double xi;
  double zeta;
  double d;
  double A_c;
  double I_c;
  double z_s;
  double c_o;
  double c_u;
  double t_w1, t_w2;
  double t_f1, t_f2;
  double c_vl;
  double anteil_o;
  double anteil_u;
  double alpha;
  double sigma_s;
  double A_s_druck;
  double N;
  double M;
  double A_sl;  // old: load factor (overwritten with z); new: longitudinal steel
  double V;
  double V_2;
  double V_red;
  double T;
  double dx;  // m
  double dM;
  const MaterialRecord* material;
  int platte;
  int stahl;
  int schub_opt;
  int winkel_opt;
  int verfahren;  // negative: wall panel
  int grenze_d;
  int v_min_an;
  int fuge;
  int rauigkeit;
  int fugen_winkel;
  double beta_fuge;
  double n_fuge;
  double b_i;
  double wirkung;
  double asw[3];
  double asw_T[3];
  double Asl_T[3];
  double tau0[3];
  double tau[3];
  double sigma_c;
  double grenze;
  double theta;
  double z;
  double asw_min;
  double asw_rechn;
  double tau_T[3];
  double T_Rdmax;
  double interaktion[3];
  double t_eff;
  double z_i;
  int bereich[3];
  double v_Edi;
  double v_Rdi_c;
  double fugen_theta;
  double a_si;
  double v_Rdi_max;
  double z_fuge;
  int fugen_bereich;
};

// Every field 0 (no material) except alpha 90, sigma_s 300 and wirkung 1;
// callers reset once before a series of shear designs.
int Reset_Schubbemessungsdaten(Schubbemessungsdaten* s);

// The concrete entry of the record's material (a zero entry when there is
// none) and the yield strength of its first steel entry.
const BetonEintrag& Schub_Beton(const Schubbemessungsdaten* s);
double Schub_fyd_Stahl(const Schubbemessungsdaten* s);
