// Integrals of the single elements of a section (a bar, an area edge, a
// line of reinforcement, a circle) for a strain eps0 + kappa * y' in the
// turned coordinates y', z', added into a running record.  Shared by the
// group integrators and the compact evaluation of the searches, so that
// both do the same arithmetic.  Internal to the section engine.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "section/element_integration.h"
#include "section/linienabschnitte.h"

namespace elementintegrale {

inline const double PI = 4.0 * std::atan(1.0);

inline const double GAUSS3_T[3] = {0.11270166537926, 0.5, 0.88729833462074};
inline const double GAUSS3_W[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
inline const double GAUSS5_T[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                            0.9530899229693319};
inline const double GAUSS5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                            0.1184634425280945};

// Integrals of one element: of sigma (s, times y', times z') and of the
// tangent modulus (k, times y', z', y'^2, y'z', z'^2).
struct Momente {
  double s = 0, sy = 0, sz = 0;
  double k = 0, ky = 0, kz = 0, kyy = 0, kyz = 0, kzz = 0;
};

[[gnu::always_inline]] inline void addiere(Schnittgroessenintegral* I, double f, const Momente& m, int flags) {
  double* w = I->w;
  if (flags & INTEGRATION_KRAEFTE) {
    w[SG_N] += f * m.s;
    w[SG_MY] += f * m.sz;
    w[SG_MZ] -= f * m.sy;
  }
  if (flags & INTEGRATION_STEIFIGKEIT) {
    w[SG_N_E] += f * m.k;
    w[SG_MY_E] += f * m.kz;
    w[SG_MZ_E] -= f * m.ky;
    w[SG_N_KY] += f * m.ky;
    w[SG_MY_KY] += f * m.kyz;
    w[SG_MZ_KY] -= f * m.kyy;
    w[SG_N_KZ] += f * m.kz;
    w[SG_MY_KZ] += f * m.kzz;
    w[SG_MZ_KZ] -= f * m.kyz;
  }
}

// Stress of a segment at a strain, and its tangent when et is given (the
// forces alone need no tangent).
[[gnu::always_inline]] inline double spannung(const Linienabschnitt& a, double eps, double* et) {
  double t = (eps - a.von) * a.skala;
  if (et) *et = a.skala * a.amplitude * Abschnitt_Form_Ableitung(a.art, t, a.parameter);
  return a.amplitude * Abschnitt_Form(a.art, t, a.parameter) + a.offset;
}

// Walks the chord from (y1, z1) to (y2, z2) in the direction of rising
// strain and hands every piece that lies in one non-empty segment to `stueck`.
template <class Stueck>
[[gnu::always_inline]] inline void gehe_sehne(const Integrand* tab, double e0, double k, double y1, double z1, double y2, double z2,
                Stueck&& stueck) {
  double ea = e0 + k * y1, eb = e0 + k * y2;
  if (ea > eb) {
    std::swap(y1, y2);
    std::swap(z1, z2);
    std::swap(ea, eb);
  }
  double cy = y1, cz = z1, ce = ea;
  for (int i = 0; i < tab->anzahl; ++i) {
    const Linienabschnitt& a = tab->abschnitt[i];
    if (a.bis <= ce) continue;
    bool letztes = eb <= a.bis;
    double ny = y2, nz = z2;
    if (!letztes) {
      double w = (a.bis - ea) / (eb - ea);
      ny = y1 + w * (y2 - y1);
      nz = z1 + w * (z2 - z1);
    }
    if (a.art != ABSCHNITT_LEER) stueck(a, cy, cz, ny, nz);
    if (letztes) return;
    cy = ny;
    cz = nz;
    ce = a.bis;
  }
}

[[gnu::always_inline]] inline void integriere_punkt(const Integrand* tab, double e0, double k, double y, double z,
                                                    double wert, double f, Schnittgroessenintegral* I, int flags) {
  double eps = e0 + k * y;
  const Linienabschnitt* a = Find_Linienabschnitt(tab, eps);
  if (!a || a->art == ABSCHNITT_LEER) return;
  double A = f * wert;
  bool steif = flags & INTEGRATION_STEIFIGKEIT;
  double et = 0.0;
  double sigma = spannung(*a, eps, steif ? &et : nullptr);
  Momente mo;
  mo.s = sigma;
  mo.sy = sigma * y;
  mo.sz = sigma * z;
  if (steif && a->art >= ABSCHNITT_LINEAR) {
    mo.k = et;
    mo.ky = et * y;
    mo.kz = et * z;
    mo.kyy = et * y * y;
    mo.kyz = et * y * z;
    mo.kzz = et * z * z;
  }
  addiere(I, A, mo, flags);
}

[[gnu::always_inline]] inline void integriere_linie(const Integrand* tab, double e0, double k, double y1, double z1,
                                                    double y2, double z2, double f, Schnittgroessenintegral* I,
                                                    int flags) {
  Momente mo;
  bool steif = flags & INTEGRATION_STEIFIGKEIT;
  gehe_sehne(tab, e0, k, y1, z1, y2, z2, [&](const Linienabschnitt& a, double ya, double za, double yb, double zb) {
               double dy = yb - ya, dz = zb - za;
               double L = std::sqrt(dy * dy + dz * dz);
               if (a.art == ABSCHNITT_KONSTANT) {
                 mo.s += a.offset * L;
                 mo.sy += a.offset * L * (ya + yb) / 2;
                 mo.sz += a.offset * L * (za + zb) / 2;
                 return;
               }
               for (int i = 0; i < 3; ++i) {
                 double y = ya + GAUSS3_T[i] * dy, z = za + GAUSS3_T[i] * dz;
                 double et = 0.0;
                 double s = spannung(a, e0 + k * y, steif ? &et : nullptr) * GAUSS3_W[i] * L;
                 mo.s += s;
                 mo.sy += s * y;
                 mo.sz += s * z;
                 if (steif) {
                   et *= GAUSS3_W[i] * L;
                   mo.k += et;
                   mo.ky += et * y;
                   mo.kz += et * z;
                   mo.kyy += et * y * y;
                   mo.kyz += et * y * z;
                   mo.kzz += et * z * z;
                 }
               }
             });
  addiere(I, f, mo, flags);
}

// The strip between the chord and the axis z' = 0; boundary integral
// int int g dA = -oint (int g dz) dy.
[[gnu::always_inline]] inline void integriere_flaechenkante(const Integrand* tab, double e0, double k, double y1,
                                                            double z1, double y2, double z2, double f,
                                                            Schnittgroessenintegral* I, int flags) {
  if (y1 == y2) return;
  if (y2 < y1) {
    std::swap(y1, y2);
    std::swap(z1, z2);
    f = -f;
  }
  // Sums over the pieces, each already multiplied by -dy.
  double sN = 0, sMy = 0, sMz = 0;
  double kz = 0, kz2 = 0, kz3 = 0, kyz = 0, kyz2 = 0, ky2z = 0;
  bool steif = flags & INTEGRATION_STEIFIGKEIT;
  gehe_sehne(tab, e0, k, y1, z1, y2, z2,
             [&](const Linienabschnitt& a, double ya, double za, double yb, double zb) __attribute__((always_inline)) {
               double m = -std::fabs(yb - ya);  // -dy along rising y'
               if (a.art == ABSCHNITT_KONSTANT) {
                 double s0 = a.offset * m;
                 sN += s0 * (za + zb) / 2;
                 sMy += s0 * (za * za + za * zb + zb * zb) / 3;
                 sMz += s0 * (2 * ya * za + ya * zb + yb * za + 2 * yb * zb) / 6;
                 return;
               }
               double dy = yb - ya, dz = zb - za;
               for (int i = 0; i < 3; ++i) {
                 double y = ya + GAUSS3_T[i] * dy, z = za + GAUSS3_T[i] * dz;
                 double et = 0.0;
                 double wz = GAUSS3_W[i] * z * m;
                 double s = spannung(a, e0 + k * y, steif ? &et : nullptr) * wz;
                 sN += s;
                 sMy += s * z;
                 sMz += s * y;
                 if (steif) {
                   et *= wz;
                   kz += et;
                   kz2 += et * z;
                   kz3 += et * z * z;
                   kyz += et * y;
                   kyz2 += et * y * z;
                   ky2z += et * y * y;
                 }
               }
             });
  Momente mo;
  mo.s = sN;
  mo.sz = 0.5 * sMy;
  mo.sy = sMz;
  mo.k = kz;
  mo.ky = kyz;
  mo.kyy = ky2z;
  mo.kz = 0.5 * kz2;
  mo.kyz = 0.5 * kyz2;
  mo.kzz = kz3 / 3;
  addiere(I, f, mo, flags);
}

[[gnu::always_inline]] inline void integriere_kreis(const Integrand* tab, double e0, double k, double yc, double zc,
                                                    double r, double f, Schnittgroessenintegral* I, int flags) {
  if (r == 0.0) return;
  if (r < 0) {
    r = -r;
    f = -f;
  }
  // Sweep angle theta: y = yc - r cos(theta); the strain is monotone in theta.
  double ea = e0 + k * (yc - r), eb = e0 + k * (yc + r);
  bool rueck = ea > eb;
  double e_ende = rueck ? ea : eb;
  double ce = rueck ? eb : ea;
  double th = rueck ? PI : 0.0;
  double s = 0, sy = 0, kk = 0, ky = 0, kyy = 0, kzz = 0;
  bool steif = flags & INTEGRATION_STEIFIGKEIT;
  for (int i = 0; i < tab->anzahl; ++i) {
    const Linienabschnitt& a = tab->abschnitt[i];
    if (a.bis <= ce) continue;
    bool letztes = e_ende <= a.bis;
    double th_neu = rueck ? 0.0 : PI;
    if (!letztes) {
      double yt = (a.bis - e0) / k;
      double arg = (yc - yt) / r;
      arg = arg < -1 ? -1 : arg > 1 ? 1 : arg;
      th_neu = std::acos(arg);
    }
    if (a.art != ABSCHNITT_LEER) {
      double tha = std::min(th, th_neu), thb = std::max(th, th_neu);
      double dth = thb - tha;
      if (a.art == ABSCHNITT_KONSTANT) {
        double teil = dth - std::sin(dth) * std::cos(tha + thb);
        double sa = std::sin(tha), sb = std::sin(thb);
        s += r * r * a.offset * teil;
        sy += r * r * a.offset * (yc * teil + (2.0 / 3.0) * r * (sa * sa * sa - sb * sb * sb));
      } else {
        for (int j = 0; j < 5; ++j) {
          double y = yc - r * std::cos(tha + GAUSS5_T[j] * dth);
          double h2 = (y - (yc - r)) * ((yc + r) - y);
          double w = GAUSS5_W[j] * h2 * 2 * dth;
          double et = 0.0;
          double sig = spannung(a, e0 + k * y, steif ? &et : nullptr);
          s += sig * w;
          sy += sig * w * y;
          if (steif) {
            kk += et * w;
            ky += et * w * y;
            kyy += et * w * y * y;
            kzz += et * GAUSS5_W[j] * 2 * dth * (zc * zc * h2 + h2 * h2 / 3);
          }
        }
      }
    }
    if (letztes) break;
    th = th_neu;
    ce = a.bis;
  }
  Momente mo;
  mo.s = s;
  mo.sy = sy;
  mo.sz = zc * s;
  mo.k = kk;
  mo.ky = ky;
  mo.kz = zc * kk;
  mo.kyy = kyy;
  mo.kyz = zc * ky;
  mo.kzz = kzz;
  addiere(I, f, mo, flags);
}

}  // namespace elementintegrale
