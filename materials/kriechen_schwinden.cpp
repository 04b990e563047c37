#include "materials/kriechen_schwinden.h"

#include <algorithm>
#include <cmath>

#include "frame/interpolation.h"

const char* const Zementklasse_Text[ANZAHL_ZEMENTKLASSEN] = {
    "32.5 N         ", "32.5 R         ", "42.5 N         ",
    "42.5 R         ", "52.5 N         ", "52.5 R         "};

Bemessungsnorm Kriechnorm = Bemessungsnorm::DIN1045_1;

namespace {

struct Gruppenwerte {
  double alpha;      // equivalent age
  double ads1_ec2, ads2_ec2;
  double aas, ads1, ads2;  // other codes
  double s_ec2;      // strength development
};

const Gruppenwerte gruppen[3] = {
    {-1, 3, 0.13, 800, 3, 0.13, 0.38},
    {0, 4, 0.12, 700, 4, 0.12, 0.25},
    {1, 6, 0.11, 600, 6, 0.12, 0.20},
};

const Gruppenwerte& gruppe(int zementklasse) { return gruppen[Get_Zement_Gruppe(zementklasse)]; }

}  // namespace

int Get_Zement_Gruppe(int zementklasse) {
  static const int tabelle[ANZAHL_ZEMENTKLASSEN] = {0, 1, 1, 2, 2, 2};
  if (zementklasse < 0 || zementklasse >= ANZAHL_ZEMENTKLASSEN) zementklasse = 1;
  return tabelle[zementklasse];
}

double Calc_Endkriechzahl(double RH, int zementklasse, double h0, double t0, double t, double fcm) {
  double a1 = 0, a2 = 0, a3 = 0, beta_fcm = 0, phi_RH = 0;
  if (fcm > 0.0001) {
    a1 = std::pow(35.0 / fcm, 0.7);
    a2 = std::pow(35.0 / fcm, 0.2);
    a3 = std::pow(35.0 / fcm, 0.5);
    beta_fcm = 16.76 / std::sqrt(fcm);
  }
  if (h0 > 0.0001) phi_RH = (1.0 + (1.0 - RH / 100.0) / (0.1 * std::cbrt(h0)) * a1) * a2;
  const double t0_pos = std::max(t0, 0.0);
  const double t0_eff =
      std::max(t0_pos * std::pow(9.0 / (2.0 + std::pow(t0_pos, 1.2)) + 1.0, gruppe(zementklasse).alpha),
               0.5);
  const double beta_t0 = 1.0 / (0.1 + std::pow(t0_eff, 0.20));
  const double beta_H =
      std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18.0)) * h0 + 250.0 * a3, 1500.0 * a3);
  const double dt = t - t0;
  const double beta_c = dt > 0.0 && beta_H + dt > 0.0 ? std::pow(dt / (beta_H + dt), 0.3) : 0.0;
  return phi_RH * beta_fcm * beta_t0 * beta_c;
}

double Calc_Beiwert_kh(double h0) {
  if (h0 < 0.0001) return 0.0;
  static const double x[] = {100, 200, 300, 500}, y[] = {1.0, 0.85, 0.75, 0.70};
  if (h0 <= x[0]) return y[0];
  if (h0 >= x[3]) return y[3];
  double kh = y[0];
  for (int i = 0; i < 3; ++i)
    if (h0 <= x[i + 1]) {
      Calc_Lineare_Interpolation(x[i], y[i], x[i + 1], y[i + 1], h0, &kh);
      break;
    }
  return kh;
}

double Calc_Endschwindmass(double RH, int zementklasse, double h0, double t_s, double t, double fcm,
                           double fck) {
  const Gruppenwerte& g = gruppe(zementklasse);
  const double dt = std::max(t - t_s, 0.0);
  const double beta_as = 1.0 - std::exp(-0.2 * std::sqrt(std::max(t, 0.0)));
  double trocknung = 0, autogen = 0;
  if (Kriechnorm == Bemessungsnorm::EC2) {
    const double beta_RH = 1.55 * (1.0 - std::pow(RH / 100.0, 3.0));
    const double eps_cd0 =
        0.85 * (220.0 + 110.0 * g.ads1_ec2) * std::exp(-g.ads2_ec2 * fcm / 10.0) * 1e-6 * beta_RH;
    const double nenner = dt + 0.04 * std::pow(std::max(h0, 0.0), 1.5);
    const double beta_ds = nenner > 0.0 ? dt / nenner : 0.0;
    trocknung = Calc_Beiwert_kh(h0) * beta_ds * eps_cd0 * 1000.0;
    autogen = beta_as * 2.5 * (fck - 10.0) * 1e-6 * 1000.0;
  } else {
    double eps_cas0 = 0, beta_s1 = 0;
    if (fcm > 0.0001) {
      eps_cas0 = g.aas * std::pow(fcm / (fcm + 60.0), 2.5) * 1e-6;
      beta_s1 = std::min(std::pow(35.0 / fcm, 0.1), 1.0);
    }
    autogen = beta_as * eps_cas0 * 1000.0;
    const double eps_cds0 = (220.0 + 110.0 * g.ads1) * std::exp(-g.ads2 * fcm / 10.0) * 1e-6;
    const double beta_RH = RH < 99.0 * beta_s1 ? 1.55 * (1.0 - std::pow(RH / 100.0, 3.0)) : 0.25;
    double beta_ds = 0;
    if (h0 > 0.0001) {
      const double nenner = 350.0 * (h0 / 100.0) * (h0 / 100.0) + dt;
      beta_ds = nenner > 0.0 ? std::sqrt(dt / nenner) : 0.0;
    }
    trocknung = eps_cds0 * beta_RH * beta_ds * 1000.0;
  }
  double eps = 0.0;
  if (trocknung > 0.0001) eps -= trocknung;
  if (autogen > 0.0001) eps -= autogen;
  return eps;
}

double Calc_Beta_cc_Zement(int zementklasse, double t) {
  if (t <= 0.0) return 0.0;
  const double s = Kriechnorm == Bemessungsnorm::EC2 ? gruppe(zementklasse).s_ec2 : 0.2;
  return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}
