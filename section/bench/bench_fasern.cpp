// The yardstick of the polygonal engine: a plain fibre integrator of the same
// L-sections computing the same strain state and the same safety factor.
//
// Fibre mesh: the concrete in 1 mm x 1 mm fibres (every cell of a 1 mm grid
// whose centre lies inside the outline, at its centre), each bar one fibre
// of its area at its node.  Every fibre's stress and tangent come from
// Calc_Spannung_Integrand with the model's own built table of its line.
// Strain state: Newton's method on (eps0, ky, kz) with the fibre tangent and
// step halving, from the unstrained plane.  Safety factor: the load factor
// at which the strain state under the raised forces reaches the strain
// utilisation 1 (Calc_Dehnungsausnutzung of the model, so that both use one
// rule), by regula falsi (Illinois) with warm starts; a factor with no
// strain state counts as beyond the limit.
//
// The set-up of each benchmark checks that both engines agree within the
// mesh's error (forces at one plane, the strain state and the safety factor)
// and stops with an error when they do not.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "section/bench/bench_querschnitte.h"
#include "section/dehnungsgrenzen.h"
#include "section/dehnungssuche.h"
#include "section/linienabschnitte.h"
#include "section/querschnittszustand.h"
#include "section/sicherheit.h"

namespace {

constexpr double MASCHE = 0.001;  // fibre width, m

struct Faser {
  double y, z, A;
  const Integrand* tabelle;
};

// Forces N, My, Mz and their derivatives by (eps0, ky, kz), K[i][j] = d F_i / d x_j.
struct Faserkraefte {
  double F[3];
  double K[3][3];
};

struct Fasermodell {
  std::vector<Faser> fasern;
  double A_beton = 0.0;  // concrete area, for the residual scale
  double hoehe = 0.0;    // larger side of the bounding box
  double beta = 0.0;     // largest concrete strength

  // eps = eps0 + ky y + kz z in the model's reference system.
  void auswerten(const double x[3], Faserkraefte* r, bool steif) const {
    double N = 0, My = 0, Mz = 0;
    double k00 = 0, k01 = 0, k02 = 0, k11 = 0, k12 = 0, k22 = 0;
    for (const Faser& f : fasern) {
      const double eps = x[0] + x[1] * f.y + x[2] * f.z;
      double et = 0.0;
      const double s = Calc_Spannung_Integrand(f.tabelle, eps, steif ? &et : nullptr) * f.A;
      N += s;
      My += s * f.z;
      Mz -= s * f.y;
      if (steif) {
        et *= f.A;
        k00 += et;
        k01 += et * f.y;
        k02 += et * f.z;
        k11 += et * f.y * f.y;
        k12 += et * f.y * f.z;
        k22 += et * f.z * f.z;
      }
    }
    r->F[0] = N, r->F[1] = My, r->F[2] = Mz;
    // N by (eps0, ky, kz); My = int s z; Mz = -int s y.
    r->K[0][0] = k00, r->K[0][1] = k01, r->K[0][2] = k02;
    r->K[1][0] = k02, r->K[1][1] = k12, r->K[1][2] = k22;
    r->K[2][0] = -k01, r->K[2][1] = -k11, r->K[2][2] = -k12;
  }
};

// Even-odd test of a point against the edges of an area group.
bool innen(const Querschnittsgruppe* g, double y, double z) {
  bool drin = false;
  for (int i = 0; i < g->glieder.count; ++i) {
    const Querschnittskante* k = static_cast<const Querschnittskante*>(g->glieder.items[i]);
    const double y1 = k->anfang->y, z1 = k->anfang->z, y2 = k->ende->y, z2 = k->ende->z;
    if ((z1 > z) != (z2 > z) && y < y1 + (z - z1) * (y2 - y1) / (z2 - z1)) drin = !drin;
  }
  return drin;
}

// The fibres of a model of area groups and point groups of unprestrained
// lines with an unturned reference system at the origin; empty when the
// model holds anything else.
Fasermodell vernetze(Querschnitt* q) {
  Fasermodell m;
  if (!Update_Querschnitt(q, 0) || q->bezug.y0 != 0 || q->bezug.z0 != 0 || q->bezug.winkel != 0) return m;
  for (int i = 0; i < q->gruppen.count; ++i) {
    const Querschnittsgruppe* g = static_cast<const Querschnittsgruppe*>(q->gruppen.items[i]);
    const Spannungsdehnungslinie* l = g->linie;
    if (l->vordehnung.eps0 != 0 || l->vordehnung.kappa != 0 || g->flaechenfaktor != 1.0) return Fasermodell{};
    if (g->art == GRUPPE_PUNKTE) {
      for (int j = 0; j < g->glieder.count; ++j) {
        const Gruppenglied* s = static_cast<const Gruppenglied*>(g->glieder.items[j]);
        m.fasern.push_back(Faser{s->knoten->y, s->knoten->z, s->wert, &l->arbeit});
      }
    } else if (g->art == GRUPPE_FLAECHE) {
      double y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
      for (int j = 0; j < g->glieder.count; ++j) {
        const Querschnittskante* k = static_cast<const Querschnittskante*>(g->glieder.items[j]);
        for (const Querschnittsknoten* n : {k->anfang, k->ende}) {
          y0 = std::fmin(y0, n->y), y1 = std::fmax(y1, n->y);
          z0 = std::fmin(z0, n->z), z1 = std::fmax(z1, n->z);
        }
      }
      const int ny = (int)std::ceil((y1 - y0) / MASCHE), nz = (int)std::ceil((z1 - z0) / MASCHE);
      for (int a = 0; a < ny; ++a)
        for (int b = 0; b < nz; ++b) {
          const double y = y0 + (a + 0.5) * MASCHE, z = z0 + (b + 0.5) * MASCHE;
          if (!innen(g, y, z)) continue;
          m.fasern.push_back(Faser{y, z, MASCHE * MASCHE, &l->arbeit});
          m.A_beton += MASCHE * MASCHE;
        }
      m.hoehe = std::fmax(m.hoehe, std::fmax(y1 - y0, z1 - z0));
      m.beta = std::fmax(m.beta, l->parameter[P_BETA_D]);
    } else {
      return Fasermodell{};
    }
  }
  return m;
}

Dehnungsebene ebene(const double x[3]) {
  const double k = std::hypot(x[1], x[2]);
  return Dehnungsebene{k > 0 ? std::atan2(x[2], x[1]) : 0.0, x[0], k};
}

// Newton's method for the plane whose fibre forces are F, from the plane in
// x; true when the scaled residual fell below 1e-9.
bool dehnungszustand(const Fasermodell& m, const Schnittgroessen& F, double x[3]) {
  const double sN = m.beta * m.A_beton, sM = sN * m.hoehe;
  const double ziel[3] = {F.N, F.My, F.Mz}, skala[3] = {sN, sM, sM};
  auto residuum = [&](const Faserkraefte& r, double f[3]) {
    double n = 0;
    for (int i = 0; i < 3; ++i) f[i] = (r.F[i] - ziel[i]) / skala[i], n += f[i] * f[i];
    return n;
  };
  Faserkraefte r;
  double f[3];
  m.auswerten(x, &r, true);
  double norm = residuum(r, f);
  for (int schritt = 0; schritt < 50; ++schritt) {
    if (norm < 1e-18) return true;
    // J d = -f by Cramer's rule on the scaled rows.
    double J[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) J[i][j] = r.K[i][j] / skala[i];
    auto det3 = [](const double a[3][3]) {
      return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
             a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double D = det3(J);
    if (D == 0 || !std::isfinite(D)) return false;
    double d[3];
    for (int c = 0; c < 3; ++c) {
      double Jc[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Jc[i][j] = j == c ? -f[i] : J[i][j];
      d[c] = det3(Jc) / D;
    }
    double lambda = 1.0, neu = 0, xn[3], fn[3];
    for (int h = 0; h <= 10; ++h, lambda *= 0.5) {
      for (int i = 0; i < 3; ++i) xn[i] = x[i] + lambda * d[i];
      m.auswerten(xn, &r, true);
      neu = residuum(r, fn);
      if (neu < norm) break;
    }
    if (!(neu < norm)) return false;
    for (int i = 0; i < 3; ++i) x[i] = xn[i], f[i] = fn[i];
    norm = neu;
  }
  return norm < 1e-18;
}

struct Fasersicherheit {
  double sicherheit = -1.0;
  double x[3] = {0, 0, 0};
};

// The load factor at utilisation 1; false when no bracket is found.
bool sicherheit(const Fasermodell& m, Querschnitt* q, const Schnittgroessen& F, Fasersicherheit* s) {
  double x[3] = {0, 0, 0};
  auto g = [&](double lambda, double* u) {
    double xl[3] = {x[0], x[1], x[2]};
    if (!dehnungszustand(m, Schnittgroessen{lambda * F.N, lambda * F.My, lambda * F.Mz}, xl)) return false;
    Dehnungsausnutzung a;
    const Dehnungsebene e = ebene(xl);
    if (!Calc_Dehnungsausnutzung(q, &e, &a)) return false;
    *u = a.U1 - 1.0;
    for (int i = 0; i < 3; ++i) x[i] = xl[i];
    return true;
  };
  // Bracket: from 1, raise or lower by the utilisation until the sign changes.
  double lo = 0.0, glo = -1.0, hi = 0.0, ghi = 0.0, l = 1.0, u;
  for (int i = 0; i < 60 && hi == 0.0; ++i) {
    if (!g(l, &u)) u = 1.0;  // no strain state: beyond the limit
    if (u < 0) {
      lo = l, glo = u;
      l *= std::fmin(4.0, 1.0 / (1.0 + u));
    } else {
      hi = l, ghi = u;
    }
  }
  if (hi == 0.0) return false;
  int seite = 0;
  for (int i = 0; i < 100 && hi - lo > 1e-9 * hi; ++i) {
    const double t = hi - ghi * (hi - lo) / (ghi - glo);
    if (!g(t, &u)) u = 1.0;
    if (std::fabs(u) < 1e-10) {
      lo = hi = t;
      break;
    }
    if (u < 0) {
      lo = t, glo = u;
      if (seite < 0) ghi *= 0.5;
      seite = -1;
    } else {
      hi = t, ghi = u;
      if (seite > 0) glo *= 0.5;
      seite = 1;
    }
  }
  s->sicherheit = 0.5 * (lo + hi);
  g(s->sicherheit, &u);
  for (int i = 0; i < 3; ++i) s->x[i] = x[i];
  return true;
}

// The agreement of both engines for a model under F; the text of the first
// disagreement, empty when they agree.  The mesh's error: the cells tile an
// outline on the millimetre grid exactly, and the midpoint rule misses the
// stress variation within a cell and puts the edges of the stress blocks up
// to half a cell off, some 1e-7 of the squash load on these sections; the
// engine's own tolerance (1e-4 on its scaled residuals) is the larger part
// of the allowed difference.
std::string vergleiche(const Fasermodell& m, Querschnitt* q, const Schnittgroessen& F) {
  char text[200];
  const double sN = m.beta * m.A_beton, sM = sN * m.hoehe;
  Dehnungsebene_Loesung l{};
  if (!Calc_Dehnungszustand_Polygon(q, &F, 1.0, nullptr, &l, 0)) return "engine: no strain state";
  const Dehnungsebene e = l.ebene();
  const double xe[3] = {e.eps0, e.kappa * std::cos(e.alpha), e.kappa * std::sin(e.alpha)};
  Faserkraefte r;
  m.auswerten(xe, &r, false);
  const double dF[3] = {(r.F[0] - F.N) / sN, (r.F[1] - F.My) / sM, (r.F[2] - F.Mz) / sM};
  for (double d : dF)
    if (!(std::fabs(d) < 1e-5)) {
      std::snprintf(text, sizeof text, "forces at the engine's plane differ: %g %g %g", dF[0], dF[1], dF[2]);
      return text;
    }
  double x[3] = {0, 0, 0};
  if (!dehnungszustand(m, F, x)) return "fibres: no strain state";
  // Strains (mm/m) at the ends of the height.
  for (int i = 0; i < 3; ++i) {
    const double d = (x[i] - xe[i]) * (i == 0 ? 1.0 : m.hoehe);
    if (!(std::fabs(d) < 1e-3)) {
      std::snprintf(text, sizeof text, "strain states differ: eps0 %g %g, ky %g %g, kz %g %g", x[0], xe[0], x[1],
                    xe[1], x[2], xe[2]);
      return text;
    }
  }
  Ergebnis_Sicherheitsnachweis S{};
  if (!Calc_Sicherheitsnachweis_Polygon(q, &F, 1.0, nullptr, &S, 0)) return "engine: no safety factor";
  Fasersicherheit fs;
  if (!sicherheit(m, q, F, &fs)) return "fibres: no safety factor";
  if (!(std::fabs(fs.sicherheit - S.sicherheit) < 2e-4 * S.sicherheit)) {
    std::snprintf(text, sizeof text, "safety factors differ: fibres %.6f, engine %.6f", fs.sicherheit, S.sicherheit);
    return text;
  }
  return "";
}

// Meshes the model, checks both engines against each other and times one
// route of the fibres; frees the model.
template <class Route>
void fasern_messen(benchmark::State& state, Querschnitt* q, const Schnittgroessen& F, Route&& route) {
  const Fasermodell m = vernetze(q);
  const std::string fehler = m.fasern.empty() ? "model not meshed" : vergleiche(m, q, F);
  if (!fehler.empty()) {
    state.SkipWithError(fehler.c_str());
  } else {
    for (auto _ : state) route(m);
  }
  state.counters["Fasern"] = (double)m.fasern.size();
  Free_Querschnitt(q);
}

template <Querschnitt* (*Bau)(), Schnittgroessen (*Kraefte)()>
void BM_Fasern_Dehnungszustand(benchmark::State& state) {
  const Schnittgroessen F = Kraefte();
  fasern_messen(state, Bau(), F, [&](const Fasermodell& m) {
    double x[3] = {0, 0, 0};
    benchmark::DoNotOptimize(dehnungszustand(m, F, x));
    benchmark::DoNotOptimize(x);
  });
}

template <Querschnitt* (*Bau)(), Schnittgroessen (*Kraefte)()>
void BM_Fasern_Sicherheit(benchmark::State& state) {
  const Schnittgroessen F = Kraefte();
  Querschnitt* q = Bau();
  fasern_messen(state, q, F, [&](const Fasermodell& m) {
    Fasersicherheit s;
    benchmark::DoNotOptimize(sicherheit(m, q, F, &s));
    benchmark::DoNotOptimize(s.sicherheit);
  });
}

using bench_querschnitte::kraefte_l_form20;
using bench_querschnitte::kraefte_l_form8;
using bench_querschnitte::l_form20;
using bench_querschnitte::l_form8;

BENCHMARK(BM_Fasern_Dehnungszustand<l_form8, kraefte_l_form8>)
    ->Name("Fasern/Dehnungszustand/LForm8")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fasern_Sicherheit<l_form8, kraefte_l_form8>)->Name("Fasern/Sicherheit/LForm8")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fasern_Dehnungszustand<l_form20, kraefte_l_form20>)
    ->Name("Fasern/Dehnungszustand/LForm20")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fasern_Sicherheit<l_form20, kraefte_l_form20>)
    ->Name("Fasern/Sicherheit/LForm20")
    ->Unit(benchmark::kMillisecond);

}  // namespace
