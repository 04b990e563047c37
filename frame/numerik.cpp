#include "frame/numerik.h"

#include "frame/sortieren.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// -1, 0, +1 with the equality tolerance.
int Vergleich_Toleranz(double a, double b)
{
    double d = a - b;
    if (d > -NUMERIK_TOLERANZ && d < NUMERIK_TOLERANZ) {
        return 0;
    }
    return d < 0.0 ? -1 : 1;
}

bool Gleich(double a, double b) { return Vergleich_Toleranz(a, b) == 0; }

double Senkrecht(double argument) { return argument < 0.0 ? -NUMERIK_SENKRECHT : NUMERIK_SENKRECHT; }

// Comparator "a comes before b" for the given direction.
struct Vor_Wert {
    int ascending;
    bool operator()(double a, double b) const
    {
        int c = Vergleich_Toleranz(a, b);
        return ascending ? c < 0 : c > 0;
    }
};

const double Zehnerpotenzen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Interval [g, f] of x among n keys key(i); keys ascend or descend as the
// first against the last key says.  Without extrapolate an x beyond either
// end (by more than the tolerance) gives that end for both.
template <typename Key>
void Finde_Intervall(int n, Key key, double x, int extrapolate, int* g, int* f)
{
    if (n < 2) {
        *g = *f = 0;
        return;
    }
    bool ascending = !(key(0) > key(n - 1));
    int row = n - 1;
    for (int i = 1; i < n; ++i) {
        if (ascending ? key(i) >= x : key(i) <= x) {
            row = i;
            break;
        }
    }
    *f = row;
    *g = row - 1;
    if (!extrapolate) {
        double first = key(0), last = key(n - 1);
        bool beyond = ascending ? x > last + NUMERIK_TOLERANZ : x < last - NUMERIK_TOLERANZ;
        bool before = ascending ? x < first - NUMERIK_TOLERANZ : x > first + NUMERIK_TOLERANZ;
        if (beyond) {
            *g = *f = n - 1;
        } else if (before) {
            *g = *f = 0;
        }
    }
}

// The line through (kg, yg) and (kf, yf) at x; equal values give yg, equal
// keys with different values the vertical step.
double Zwischenwert(double kg, double yg, double kf, double yf, double x)
{
    if (Gleich(yg, yf)) {
        return yg;
    }
    if (!Gleich(kg, kf)) {
        return yg + (yf - yg) / (kf - kg) * (x - kg);
    }
    return Senkrecht(x);
}

}  // namespace

int Find_Extremum_Index(int n, const double* values, int largest)
{
    int best = 0;
    if (!values) {
        return 0;
    }
    for (int i = 1; i < n; ++i) {
        if (largest ? values[i] > values[best] : values[i] < values[best]) {
            best = i;
        }
    }
    return best;
}

void Swap_Doubles(double* a, double* b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

void Sort_Doubles(int n, double* values, int ascending)
{
    Stabil_Sortieren(values, n, Vor_Wert{ascending});
}

void Sort_Index_By_Doubles(int n, const double* values, int* index, int ascending)
{
    if (!values || !index) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        index[i] = i;
    }
    Vor_Wert before{ascending};
    Stabil_Sortieren(index, n, [&](int a, int b) { return before(values[a], values[b]); });
}

void Sort_Index_Ascending(const double* values, int* index, int n)
{
    Sort_Index_By_Doubles(n, values, index, 1);
}

void Sort_Double_Pairs(int n, double* xs, int xOrder, double* ys, int yOrder, int decimals)
{
    if (!xs || !ys || n < 2) {
        return;
    }
    std::vector<int> order(static_cast<size_t>(n));
    Sort_Index_By_Doubles(n, xs, order.data(), xOrder);
    if (yOrder > 0) {
        Vor_Wert by_y{1};
        int start = 0;
        for (int i = 1; i <= n; ++i) {
            bool same_run =
                i < n && Runden_Dezimalstellen(xs[order[i]] - xs[order[i - 1]], decimals) == 0.0;
            if (!same_run) {
                Stabil_Sortieren(order.data() + start, i - start,
                                 [&](int a, int b) { return by_y(ys[a], ys[b]); });
                start = i;
            }
        }
    }
    std::vector<double> x_old(xs, xs + n), y_old(ys, ys + n);
    for (int i = 0; i < n; ++i) {
        xs[i] = x_old[static_cast<size_t>(order[i])];
        ys[i] = y_old[static_cast<size_t>(order[i])];
    }
}

int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals)
{
    if (!values || n < 1) {
        return 0;
    }
    Sort_Doubles(n, values, ascending);
    int kept = 1;
    double predecessor = values[0];
    for (int i = 1; i < n; ++i) {
        double v = values[i];
        if (Runden_Dezimalstellen(v - predecessor, decimals) != 0.0) {
            values[kept++] = v;
        }
        predecessor = v;
    }
    return kept;
}

double Interpolate_Table_Column(const double* table, int nRows, int stride, double x,
                                int keyColumn, int valueColumn, int extrapolate)
{
    if (!table || nRows < 1) {
        return 0.0;
    }
    auto key = [&](int i) { return table[i * stride + keyColumn]; };
    auto value = [&](int i) { return table[i * stride + valueColumn]; };
    int g = 0, f = 0;
    Finde_Intervall(nRows, key, x, extrapolate, &g, &f);
    return Zwischenwert(key(g), value(g), key(f), value(f), x);
}

double Interpolate_Table_2D(const double* table, int nRows, int nCols, double x, double y,
                            int extrapolate)
{
    if (!table || nRows < 1 || nCols < 1) {
        return 0.0;
    }
    auto column_key = [&](int j) { return table[1 + j]; };
    int g = 0, f = 0;
    Finde_Intervall(nCols, column_key, y, extrapolate, &g, &f);
    const double* rows = table + (nCols + 1);
    double vg = Interpolate_Table_Column(rows, nRows, nCols + 1, x, 0, g + 1, extrapolate);
    double vf = Interpolate_Table_Column(rows, nRows, nCols + 1, x, 0, f + 1, extrapolate);
    return Zwischenwert(column_key(g), vg, column_key(f), vf, y);
}

double Interpolate_Unsorted(int n, const double* xs, const double* ys, double x)
{
    if (!xs || !ys || n < 1) {
        return 0.0;
    }
    if (n < 2) {
        return ys[0];
    }
    std::vector<int> order(static_cast<size_t>(n));
    Sort_Index_Ascending(xs, order.data(), n);
    int p = n - 2;
    if (x <= xs[order[0]]) {
        p = 0;
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            if (xs[order[i]] <= x && x <= xs[order[i + 1]]) {
                p = i;
                break;
            }
        }
    }
    double x1 = xs[order[p]], y1 = ys[order[p]];
    double x2 = xs[order[p + 1]], y2 = ys[order[p + 1]];
    if (!Gleich(x1, x2)) {
        return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    }
    return y1 == y2 ? y1 : Senkrecht(x);
}

double Runden_Dezimalstellen(double x, int n)
{
    if (n < 0) {
        double step = n >= -18 ? Zehnerpotenzen[-n] : std::pow(10.0, -n);
        if (!(std::fabs(x) < 4503599627370496.0 * step)) {
            return x;
        }
        return std::floor(x / step + 0.5) * step;
    }
    if (n <= 13) {
        double p = Zehnerpotenzen[n];
        // From 2^52 on a double has no fractional digits left; the product
        // could also overflow (and trap).
        if (!(std::fabs(x) < 4503599627370496.0 / p)) {
            return x;
        }
        return std::floor(x * p + 0.5) / p;
    }
    // Beyond 13 decimals the product would lose the digits: round in text.
    int decimals = n < 60 ? n : 60;
    double shifted = x + std::pow(10.0, -(n + 6));
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, shifted);
    return std::strtod(text, nullptr);
}

double Find_Root_Brent(double a, double b, Brent_Funktion f, int maxIter, double tol,
                       double fTol, void* userData, int* status)
{
    int dummy = 0;
    int* st = status ? status : &dummy;
    if (!f) {
        *st = -2;
        return 0.0;
    }
    double fa = f(a, userData);
    double fb = f(b, userData);
    if ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) {
        *st = -3;
        return 0.0;
    }
    *st = -2;
    if (maxIter < 1) {
        return 0.0;
    }
    double c = b, fc = fb;
    double d = b - a, e = d;
    for (int iter = 1; iter <= maxIter; ++iter) {
        if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        if (std::fabs(fb) <= fTol) {
            *st = iter;
            return b;
        }
        double tol1 = 2e-12 * std::fabs(b) + 0.5 * tol;
        double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol1) {
            *st = -1;
            return b;
        }
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                double qa = fa / fc;
                double r = fb / fc;
                p = s * (2.0 * m * qa * (qa - r) - (b - a) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) {
                q = -q;
            }
            p = std::fabs(p);
            if (2.0 * p < 3.0 * m * q - std::fabs(tol1 * q) && 2.0 * p < std::fabs(e * q)) {
                e = d;
                d = p / q;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : (m > 0.0 ? tol1 : -tol1);
        fb = f(b, userData);
    }
    *st = -2;
    return 0.0;
}

int Find_Minimum_Brent(Brent_Funktion f, void* userData, double a, double b, double tol,
                       int maxIter, double* xMin, double* fMin, double* width, int* iterations,
                       int* status)
{
    const double golden = 0.5 * (3.0 - std::sqrt(5.0));
    const double eps = std::sqrt(2.22e-16);
    if (a > b) {
        Swap_Doubles(&a, &b);
    }
    if (tol <= 0.0) {
        tol = 1e-6;
    }
    auto report = [&](double x, double fx, int iter, int st) {
        if (xMin) *xMin = x;
        if (fMin) *fMin = fx;
        if (width) *width = b - a;
        if (iterations) *iterations = iter;
        if (status) *status = st;
        return st == 0 ? 1 : 0;
    };
    if (!f) {
        return report(0.5 * (a + b), 0.0, 0, 1);
    }

    // Start: midpoint and lower end, then the upper end or a golden-section
    // point of the lower half, whichever half holds the lower values.
    double px[3], pf[3];
    px[0] = 0.5 * (a + b);
    pf[0] = f(px[0], userData);
    px[1] = a;
    pf[1] = f(a, userData);
    if (pf[1] < pf[0]) {
        b = px[0];
        px[2] = a + golden * (b - a);
    } else {
        px[2] = b;
    }
    pf[2] = f(px[2], userData);
    if (px[2] == b && pf[2] < pf[0]) {
        a = px[0];
    }
    int order[3] = {0, 1, 2};
    Stabil_Sortieren(order, 3, [&](int i, int j) { return pf[i] < pf[j]; });
    double x = px[order[0]], fx = pf[order[0]];
    double w = px[order[1]], fw = pf[order[1]];
    double v = px[order[2]], fv = pf[order[2]];
    if (maxIter <= 0) {
        return report(x, fx, 0, 2);
    }

    double d = 0.0, e = 0.0;
    for (int iter = 0;; ++iter) {
        double m = 0.5 * (a + b);
        double tol1 = eps * std::fabs(x) + tol / 3.0;
        double tol2 = 2.0 * tol1;
        if (2.0 * std::fabs(x - m) + (b - a) <= 4.0 * tol1) {
            return report(x, fx, iter, 0);
        }
        if (iter >= maxIter) {
            return report(x, fx, iter, 2);
        }
        bool golden_step = true;
        if (std::fabs(e) > tol1) {
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0) {
                p = -p;
            }
            q = std::fabs(q);
            double e_before = e;
            if (std::fabs(p) < std::fabs(0.5 * q * e_before) && p > q * (a - x) && p < q * (b - x)) {
                e = d;
                d = p / q;
                double u = x + d;
                if (u - a < tol2 || b - u < tol2) {
                    d = m > x ? tol1 : -tol1;
                }
                golden_step = false;
            }
        }
        if (golden_step) {
            e = x >= m ? a - x : b - x;
            d = golden * e;
        }
        double u = x + (std::fabs(d) >= tol1 ? d : (d > 0.0 ? tol1 : -tol1));
        double fu = f(u, userData);
        if (fu <= fx) {
            if (u >= x) {
                a = x;
            } else {
                b = x;
            }
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            if (u < x) {
                a = u;
            } else {
                b = u;
            }
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
}
