// Numeric services: extreme values and sorting of double arrays with a
// tolerance, value pairs, near-duplicates, interpolation in one- and two-way
// tables and in unsorted point lists, rounding to decimals, and Brent's
// methods for a root and a minimum of a function of one variable.
//
// Two doubles count as equal when their difference lies strictly between
// -NUMERIK_TOLERANZ and +NUMERIK_TOLERANZ.  An interpolation between two
// points with equal keys but different values gives the vertical step value
// NUMERIK_SENKRECHT with the sign of the argument.
#pragma once

inline constexpr double NUMERIK_TOLERANZ = 1e-5;
inline constexpr double NUMERIK_SENKRECHT = 1e100;

// Index of the largest (largest = 1) or smallest (0) value; the first one on
// ties; 0 for n < 1.
int Find_Extremum_Index(int n, const double* values, int largest);

void Swap_Doubles(double* a, double* b);

// In place; ascending = 1 ascending, 0 descending.  Values equal within the
// tolerance keep their order.
void Sort_Doubles(int n, double* values, int ascending);

// index becomes 0..n-1 ordered by values[index]; the values stay unchanged.
void Sort_Index_By_Doubles(int n, const double* values, int* index, int ascending);
void Sort_Index_Ascending(const double* values, int* index, int n);

// The pair sort, the unique sort and the interpolation in an unsorted list
// are general services; no routine here calls them yet.
// Reorders the pairs (xs[i], ys[i]) by xs (xOrder 1 ascending, 0
// descending); with yOrder > 0 every run of neighbours whose xs differ by an
// amount that rounds to 0 at `decimals` places is ordered by ys ascending.
void Sort_Double_Pairs(int n, double* xs, int xOrder, double* ys, int yOrder, int decimals);

// Sorts, keeps the first value and every value whose difference to its
// predecessor in the sorted order does not round to 0 at `decimals` places;
// the kept values are moved to the front.  Returns their count.
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);

// Table of nRows rows of `stride` doubles; keys in keyColumn (ascending or
// descending), values in valueColumn.  Without extrapolate, x is clamped to
// the first or last row.
double Interpolate_Table_Column(const double* table, int nRows, int stride, double x,
                                int keyColumn, int valueColumn, int extrapolate);

// Two-way table: a header row of nCols + 1 doubles (corner cell, then the
// column keys), then nRows rows of nCols + 1 doubles (row key, values).
// Value at row key x and column key y.
double Interpolate_Table_2D(const double* table, int nRows, int nCols, double x, double y,
                            int extrapolate);

// Linear interpolation (or extrapolation) in a point list in any order.
double Interpolate_Unsorted(int n, const double* xs, const double* ys, double x);

// x rounded to n decimals, halves upwards: floor(x 10^n + 0.5) / 10^n, so
// -1.25 gives -1.2.
// A negative n rounds to tens, hundreds, ...
double Runden_Dezimalstellen(double x, int n);

typedef double (*Brent_Funktion)(double x, void* userData);

// Root of f in [a, b].  status: the iteration number (>= 1) when |f| <= fTol,
// -1 when the bracket shrank below the tolerance (root returned), -2 when
// maxIter was reached or is below 1 (result 0), -3 when f has the same sign
// at both ends (result 0).
double Find_Root_Brent(double a, double b, Brent_Funktion f, int maxIter, double tol,
                       double fTol, void* userData, int* status);

// Minimum of f in [a, b] (swapped when a > b); tol <= 0 means 1e-6.  Ends
// when the bracket, which holds the minimum, is narrower than
// 4 (sqrt(eps) |x| + tol / 3) and x lies near its middle; width is then the
// bracket's width.
// Returns 1 when converged, else 0.  status 0 converged, 1 no function given
// (xMin = midpoint, fMin = 0), 2 iteration limit reached.  Every output
// pointer may be none.
int Find_Minimum_Brent(Brent_Funktion f, void* userData, double a, double b, double tol,
                       int maxIter, double* xMin, double* fMin, double* width, int* iterations,
                       int* status);
