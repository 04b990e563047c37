// Strain-state search of a polygonal section: the plane whose integrated
// stresses reproduce given forces N, My, Mz, solved with the hybrid method
// and the analytic tangent stiffness; with a retry from the scaled failure
// state when a solve fails.  Also the search context shared by the
// searches of the resistance engine.
#pragma once

#include "section/querschnitt.h"
#include "section/querschnittswerte.h"
#include "section/schnittgroessen.h"

struct Loeseroptionen {
  double toleranz;  // residual tolerance; the step tolerance is 0.001 times it
  int iterationen;  // step limit; 0 or less means 200
};
inline constexpr Loeseroptionen STANDARD_LOESEROPTIONEN = {0.0001, 100};

struct Dehnungsebene_Loesung {
  double alpha, eps0, kappa;
  double residuum;
  int iterationen;
  int status;  // 0 converged, else the solver's info + 1
  Dehnungsebene ebene() const { return Dehnungsebene{alpha, eps0, kappa}; }
  void setze(const Dehnungsebene& e) {
    alpha = e.alpha;
    eps0 = e.eps0;
    kappa = e.kappa;
  }
};

// Data of one running search, handed to its residual routine through the
// solver's user pointer; nested searches each have their own.
struct Suchkontext {
  Querschnitt* modell = nullptr;
  Schnittgroessen* ziel = nullptr;  // the search's transformed copy of the target
  double bemessungsfaktor = 1.0;
  double toleranz2 = 0.0;
  double yr = 0.0, zr = 0.0;        // point about which moments are compared
  double wN = 1.0, wMy = 1.0, wMz = 1.0;
  double ziel_moment = 0.0;
  int basis_gebaut = 0;
  int residuenform = 2;
  double ziel_ausnutzung = 1.0;
  double sicherheit_erforderlich = 0.0;
  double f_lo = 0.0, f_hi = 0.0, ln_lo = 0.0, ln_hi = 0.0;
  double wNM = 1.0, wMM = 1.0;
  double d[3] = {0, 0, 0}, e1[3] = {0, 0, 0}, e2[3] = {0, 0, 0};
  // Section values of all groups; they do not depend on the load, so a
  // search takes them once (Set_Suchkontext_Querschnittswerte) and its start
  // estimate and weights read them from here.
  Querschnittswerte werte{};
  bool werte_bekannt = false;
  // The last residual evaluation of the safety search (Residuum_Ausnutzung:
  // the forces about (yr, zr)) or of the design search (Residuum_Bemessung:
  // the weighted forces) at the variables x, with its utilisation.  The
  // Jacobian at that point takes them over.
  struct Letzte_Auswertung {
    double x[4] = {0, 0, 0, 0};
    double ausnutzung = 0.0;
    Schnittgroessen kraefte{0, 0, 0};
    bool gueltig = false;
  } letzte;
  // The forces of Newton's last evaluation in the safety and design
  // searches (Residuum_Ausnutzung, Residuum_Bemessung: about the model's
  // reference point, with the factor of that evaluation) at the variables x:
  // the converged point's resultant.
  Letzte_Auswertung newton;
  // The integral of forces and stiffness at the variables start_x (Newton's
  // start of the strain-state solve), taken over by its residual routine;
  // null when there is none.
  const Schnittgroessenintegral* start_integral = nullptr;
  int start_ok = 0;
  double start_x[3] = {0, 0, 0};
};

// Newton's evaluations of the safety and design searches keep their forces
// R (about the model's reference point) at x (n variables); the converged
// point takes them over: true when x is that point, with R written.
void merke_newton(Suchkontext* k, const double* x, int n, const Schnittgroessen& R);
bool newton_kraefte(const Suchkontext* k, const double* x, int n, Schnittgroessen* R);

// Newton's start for the safety and design searches: the plane of x (its
// first three variables) scaled so that its strain utilisation is s.  The
// ratios of the strains to their limits grow with the plane, so the scaled
// plane mostly lies on the failure surface, where only its direction is
// left to find.  Unchanged where the plane has no utilisation.
void Skaliere_auf_Ausnutzung(Querschnitt* q, double s, double* x);

// Section values of all groups of the context's model into the context, and
// their centroid as the point about which moments are compared.
void Set_Suchkontext_Querschnittswerte(Suchkontext* k);

// flags bit 0: start from the plane in the record.  1 when converged.
// Newton's method (newton_solver.h) first, at most 12 steps and never more
// evaluations than the step limit, with the stiffness integrated only at
// the points it goes on from (where it foresees convergence it asks for the
// forces alone); without a plane from the caller it starts from a uniform
// strain of -0.0001, whose integral does not depend on the load and is kept
// (Calc_Schnittgroessen_Gemerkt).  When it gives up, the hybrid method from
// the elastic estimate (or the caller's plane), with the outcome the hybrid
// method alone gives and the Newton evaluations added to the step count.
// Both meet the same residual test, so their planes differ only within the
// tolerance.
int Calc_Dehnungszustand_Loeser(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                                const Loeseroptionen* optionen, Dehnungsebene_Loesung* ebene, int flags);
// How the solves of the searches run: Newton first (the default), or the
// hybrid method alone; for tests and benchmarks comparing the two through
// whole searches.  It holds for the strain-state solve and, where their
// tolerance allows it (Sicherheitssuche_Newton_zuerst), for the direct
// solves of the safety and design searches.  Per thread; returns the
// previous setting.
enum class Dehnungssuche_Verfahren { Newton_dann_Hybrid, Nur_Hybrid };
Dehnungssuche_Verfahren Set_Dehnungssuche_Verfahren(Dehnungssuche_Verfahren wahl);
Dehnungssuche_Verfahren Get_Dehnungssuche_Verfahren();

// With retry from the failure state; flags bit 1: no retry.
int Calc_Dehnungszustand_Polygon(Querschnitt* q, const Schnittgroessen* kraefte, double bemessungsfaktor,
                                 const Loeseroptionen* optionen, Dehnungsebene_Loesung* ebene, int flags);
// Short form: factor 1, tolerance 1e-6, 100 steps; the plane is written only on success.
int Calc_Dehnungsebene_Polygon(Querschnitt* q, const Schnittgroessen* kraefte, Dehnungsebene* ebene);  // for tests

// Both take the section values from the context when it holds them, else
// they compute them from its model.
void Schaetze_Dehnungsebene_Elastisch(const Suchkontext* k, const Schnittgroessen* kraefte, Dehnungsebene* ebene);
void Calc_Residuengewichte(Suchkontext* k, const Schnittgroessen* kraefte);
Schnittgroessen* Transform_Schnittgroessen_Bezugspunkt(const Suchkontext* k, Schnittgroessen* kraefte);
Schnittgroessen* Transform_Schnittgroessen_Gewichtet(const Suchkontext* k, Schnittgroessen* kraefte);
// Answers the request codes 1 to 3 of the hybrid method and the Newton
// request (both at once; 0 when the plane cannot be evaluated).
void Residuum_Dehnungszustand(void* kontext, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                              int* anfrage);

// Variables of the three-unknown solves: x1 = -eps0, x2 = kappa cos a, x3 = kappa sin a.
void Ebene_zu_Variablen(const Dehnungsebene& e, double x[3]);
Dehnungsebene Variablen_zu_Ebene(const double x[3]);
// Angle brought to 0..2 pi (raised by 2 pi when negative).
double Winkel_Positiv(double alpha);
