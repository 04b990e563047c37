#include "section/element_integration.h"

#include <cmath>
#include <utility>

#include "section/linienabschnitte.h"

namespace {

const double PI = 4.0 * std::atan(1.0);

const double GAUSS3_T[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double GAUSS3_W[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
const double GAUSS5_T[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                            0.9530899229693319};
const double GAUSS5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                            0.1184634425280945};

// Integrals of one element: of sigma (s, times y', times z') and of the
// tangent modulus (k, times y', z', y'^2, y'z', z'^2).
struct Momente {
  double s = 0, sy = 0, sz = 0;
  double k = 0, ky = 0, kz = 0, kyy = 0, kyz = 0, kzz = 0;
};

inline void addiere(Schnittgroessenintegral* I, double f, const Momente& m, int flags) {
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
inline double spannung(const Linienabschnitt& a, double eps, double* et) {
  double t = (eps - a.von) * a.skala;
  if (et) *et = a.skala * a.amplitude * Abschnitt_Form_Ableitung(a.art, t, a.parameter);
  return a.amplitude * Abschnitt_Form(a.art, t, a.parameter) + a.offset;
}

// Walks the chord from (y1, z1) to (y2, z2) in the direction of rising
// strain and hands every piece that lies in one non-empty segment to `stueck`.
template <class Stueck>
void gehe_sehne(const Integrand* tab, double e0, double k, double y1, double z1, double y2, double z2,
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

void integriere_punkt(const Integrand* tab, double e0, double k, const Gruppenglied* m, double f,
                      Schnittgroessenintegral* I, int flags) {
  if (!m || !m->knoten) return;
  double y = m->knoten->y_bezug, z = m->knoten->z_bezug;
  double eps = e0 + k * y;
  const Linienabschnitt* a = Find_Linienabschnitt(tab, eps);
  if (!a || a->art == ABSCHNITT_LEER) return;
  double A = f * m->wert;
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

void integriere_linie(const Integrand* tab, double e0, double k, const Querschnittskante* kante, double f,
                      Schnittgroessenintegral* I, int flags) {
  if (!kante || !kante->anfang || !kante->ende) return;
  Momente mo;
  bool steif = flags & INTEGRATION_STEIFIGKEIT;
  gehe_sehne(tab, e0, k, kante->anfang->y_bezug, kante->anfang->z_bezug, kante->ende->y_bezug,
             kante->ende->z_bezug, [&](const Linienabschnitt& a, double ya, double za, double yb, double zb) {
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
void integriere_flaechenkante(const Integrand* tab, double e0, double k, const Querschnittskante* kante,
                              double f, Schnittgroessenintegral* I, int flags) {
  if (!kante || !kante->anfang || !kante->ende) return;
  const Querschnittsknoten* p1 = kante->anfang;
  const Querschnittsknoten* p2 = kante->ende;
  if (p1->y_bezug == p2->y_bezug) return;
  if (p2->y_bezug < p1->y_bezug) {
    std::swap(p1, p2);
    f = -f;
  }
  // Sums over the pieces, each already multiplied by -dy.
  double sN = 0, sMy = 0, sMz = 0;
  double kz = 0, kz2 = 0, kz3 = 0, kyz = 0, kyz2 = 0, ky2z = 0;
  bool steif = flags & INTEGRATION_STEIFIGKEIT;
  gehe_sehne(tab, e0, k, p1->y_bezug, p1->z_bezug, p2->y_bezug, p2->z_bezug,
             [&](const Linienabschnitt& a, double ya, double za, double yb, double zb) {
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

int integriere_kreis(const Integrand* tab, double e0, double k, const Querschnittsgruppe* g, double f,
                     Schnittgroessenintegral* I, int flags) {
  if (!g->mittelpunkt) return 1;
  double r = g->radius;
  if (r == 0.0) return 1;
  if (r < 0) {
    r = -r;
    f = -f;
  }
  double yc = g->mittelpunkt->y_bezug, zc = g->mittelpunkt->z_bezug;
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
  return 1;
}

}  // namespace

int Integrate_Gruppe_Dehnung(const Integrand* tab, double e0, double k, const Querschnittsgruppe* g, double f,
                             Schnittgroessenintegral* I, int flags) {
  if (!tab || !g || !I) return 0;
  switch (g->art) {
    case GRUPPE_PUNKTE:
      if (tab->gesetze && tab->gesetze->punktbeitrag) {
        for (int i = 0; i < g->glieder.count; ++i)
          tab->gesetze->punktbeitrag(tab, e0, k, static_cast<const Gruppenglied*>(g->glieder.items[i]), f, I,
                                     flags);
        return 1;
      }
      for (int i = 0; i < g->glieder.count; ++i)
        integriere_punkt(tab, e0, k, static_cast<const Gruppenglied*>(g->glieder.items[i]), f, I, flags);
      return 1;
    case GRUPPE_FLAECHE:
      for (int i = 0; i < g->glieder.count; ++i)
        integriere_flaechenkante(tab, e0, k, static_cast<const Querschnittskante*>(g->glieder.items[i]), f, I,
                                 flags);
      return 1;
    case GRUPPE_KREIS:
      return integriere_kreis(tab, e0, k, g, f, I, flags);
    case GRUPPE_LINIEN:
      for (int i = 0; i < g->glieder.count; ++i) {
        const Gruppenglied* m = static_cast<const Gruppenglied*>(g->glieder.items[i]);
        if (m) integriere_linie(tab, e0, k, m->kante, f * m->wert, I, flags);
      }
      return 1;
    default:
      return 0;
  }
}

int Calc_Dehnungsebene_Summe(const Dehnungsebene* a, const Dehnungsebene* b, Dehnungsebene* e) {
  if (!e) return 0;
  Dehnungsebene n{0, 0, 0};
  if (!a) a = &n;
  if (!b) b = &n;
  double h = a->kappa * std::cos(a->alpha) + b->kappa * std::cos(b->alpha);
  double l = a->kappa * std::sin(a->alpha) + b->kappa * std::sin(b->alpha);
  e->eps0 = a->eps0 + b->eps0;
  e->kappa = std::sqrt(h * h + l * l);
  e->alpha = e->kappa > 0 ? std::atan2(l, h) : 0.0;
  return 1;
}

int Integrate_Querschnittsgruppe(const Dehnungsebene* ebene, Querschnittsgruppe* g, double bemessungsfaktor,
                                 Schnittgroessenintegral* I, int flags) {
  if (!ebene || !g || !I || !g->linie) return 0;
  if (g->art < GRUPPE_PUNKTE || g->art > GRUPPE_LINIEN) return 0;
  Spannungsdehnungslinie* l = g->linie;
  if (l->vordehnung.kappa == 0.0 && ebene->kappa >= 0.0) {
    // No prestrain curvature: the sum keeps the given direction (no trigonometry).
    l->arbeit.ebene = Dehnungsebene{ebene->alpha, ebene->eps0 + l->vordehnung.eps0, ebene->kappa};
  } else {
    Calc_Dehnungsebene_Summe(ebene, &l->vordehnung, &l->arbeit.ebene);
  }
  double f = (Linie_Typ(l) == LINIE_STAHL && g->bemessung != 0) ? bemessungsfaktor : 1.0;
  f *= g->flaechenfaktor;
  if (f == 0.0) return 1;
  // The reference system is turned by the given plane's angle; the working
  // plane acts along its own angle, so its curvature is taken along the
  // given direction (negative when it bends the other way).
  const Dehnungsebene& w = l->arbeit.ebene;
  double k = w.alpha == ebene->alpha ? w.kappa : w.kappa * std::cos(w.alpha - ebene->alpha);
  return Integrate_Gruppe_Dehnung(&l->arbeit, w.eps0, k, g, f, I, flags);
}

static int integriere_art(const Integrand* arbeit, const Querschnittsgruppe* g, int art, double f,
                          Schnittgroessenintegral* I, int flags) {
  if (!arbeit || !g || g->art != art) return 0;
  return Integrate_Gruppe_Dehnung(arbeit, arbeit->ebene.eps0, arbeit->ebene.kappa, g, f, I, flags);
}

int Integrate_Punktgruppe(const Integrand* a, const Querschnittsgruppe* g, double f, Schnittgroessenintegral* I,
                          int flags) {
  return integriere_art(a, g, GRUPPE_PUNKTE, f, I, flags);
}
int Integrate_Querschnittsflaeche(const Integrand* a, const Querschnittsgruppe* g, double f,
                                  Schnittgroessenintegral* I, int flags) {
  return integriere_art(a, g, GRUPPE_FLAECHE, f, I, flags);
}
int Integrate_Querschnittskreis(const Integrand* a, const Querschnittsgruppe* g, double f,
                                Schnittgroessenintegral* I, int flags) {
  return integriere_art(a, g, GRUPPE_KREIS, f, I, flags);
}
int Integrate_Liniengruppe(const Integrand* a, const Querschnittsgruppe* g, double f, Schnittgroessenintegral* I,
                           int flags) {
  return integriere_art(a, g, GRUPPE_LINIEN, f, I, flags);
}
