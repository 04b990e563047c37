// Powell's hybrid method for n nonlinear equations in n unknowns with an
// analytic Jacobian, built from MINPACK's building blocks.  Beyond the
// library's own driver: the caller's limit counts successful steps, the
// step count is handed back, and the residual routine may shorten every
// proposed dogleg step (request code 3).
//
// For the small systems of the section searches (n = 2, 3, 4) the building
// blocks run as fixed-size copies of the library's routines with the same
// arithmetic in the same order: the same steps and the same results to the
// last bit (tests hold the two against each other).  Other n call MINPACK.
#pragma once

// Request codes: 1 residuals at x into fvec; 2 Jacobian at x into fjac
// (column-major, leading dimension ldfjac); 3 the proposed step arrives in
// fvec and may be shortened in place.  Setting *anfrage to a negative value
// ends the iteration (convergence by the routine's own test).
typedef void (*Residuumfunktion)(void* kontext, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                                 int* anfrage);

// info: 0 bad input, -1 stopped by the residual routine, 1 step tolerance
// met, 2 step limit reached, 3 tolerance too small, 4 no good progress.
// Workspace length at least n (n + 13) / 2.  maxit <= 0 means 200.
[[nodiscard]] int Loese_Hybrid(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec, double* fjac,
                               int ldfjac, double tol, int maxit, double* wa, int lwa, int* schritte);

// The same method with MINPACK's own building blocks for every n.
[[nodiscard]] int Loese_Hybrid_Minpack(Residuumfunktion fcn, void* kontext, int n, double* x, double* fvec,
                                       double* fjac, int ldfjac, double tol, int maxit, double* wa, int lwa,
                                       int* schritte);

inline int Hybrid_Arbeitslaenge(int n) { return n * (n + 13) / 2; }

// Which building blocks Loese_Hybrid takes for the small systems: the
// fixed-size ones (the default) or MINPACK's.  For tests and benchmarks comparing the two paths
// through whole searches; returns the previous setting.  Per thread.
enum class Hybrid_Bausteine { Fest, Minpack };
Hybrid_Bausteine Set_Hybrid_Bausteine(Hybrid_Bausteine wahl);
