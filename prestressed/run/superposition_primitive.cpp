/*
 * Combines rows of values into extremes. For each component j an Extremblock row keeps the whole
 * vector that made j smallest and the whole vector that made j largest, so the other components
 * stay those of the same combination. The Set, Init, Update, Add and Merge functions pack
 * operation, origin mode, factors and origins into a Schritt; the drivers behind them check the
 * destination, cut columns and rows to its size and run a row function per row. Update and Add
 * build on what the destination holds, so it must be filled first. No state is kept between calls.
 */
#include "prestressed/run/superposition_primitive.h"

#include <algorithm>
#include <cstring>

namespace {

// Keine records no origins. Eintrag writes the caller's entry that belongs to the chosen factor.
// Kette copies the origin chain of the source cell, scaled by the chosen factor.
enum class Modus { Keine, Eintrag, Kette };
// Init overwrites both sides without reading them, Update replaces a side only when the new value
// is strictly more extreme, and Add sums onto the vectors already there.
enum class Op { Init, Update, Add };

// One operation of the public forms: what it does to the destination, how
// it keeps the origins, its factors (g unused on a Wertematrix destination)
// and the origin arguments (null in mode Keine).
struct Schritt {
    Op op = Op::Init;
    Modus modus = Modus::Keine;
    double f = 1.0;
    double g = 1.0;
    const Herkunftsangabe* h = nullptr;
};

// The flags of the flagged forms: merge or initialise and the source's
// flags (the destination's are the destination record's).
struct Punktflags {
    // With merge a row that already has results is compared and its flags are ORed; without it the
    // row is overwritten, flags included.
    bool merge = false;
    const int32_t* quelle = nullptr;
};

// A factor is 1 only with the bit pattern of 1.0; then values are copied.
inline bool Ist_Eins(double f) { return f == 1.0; }

// n must be positive, because a negative count would turn into a huge size in the cast for
// memmove. The drivers return early on counts of 0 or less, so the row functions never pass one.
inline void Kopiere(double* d, const double* s, int n, double f) {
    if (Ist_Eins(f)) {
        memmove(d, s, static_cast<size_t>(n) * sizeof(double));
    } else {
        for (int k = 0; k < n; ++k) d[k] = f * s[k];
    }
}

inline void Addiere(double* d, const double* s, int n, double f) {
    if (Ist_Eins(f)) {
        for (int k = 0; k < n; ++k) d[k] += s[k];
    } else {
        for (int k = 0; k < n; ++k) d[k] += f * s[k];
    }
}

// Start of the extreme vector of component j on one side, side 0 being min and any other value
// max. With n = 3, stride 18 and max_offset 9, row 1, column 0, max side, j = 2 gives 18 + 9 + 0 +
// 2*3 = 33. The extreme value itself is element j of that vector, here 35; the other elements are
// its companions. The casts widen before multiplying, so large blocks do not overflow int.
inline double* Vektor(const Extremblock& b, int zeile, int spalte, int seite, int j) {
    return b.werte + static_cast<ptrdiff_t>(zeile) * b.stride + (seite ? b.max_offset : b.min_offset) + spalte +
           static_cast<ptrdiff_t>(j) * b.n;
}

inline const double* Zeile(const Wertematrix& m, int zeile, int spalte) {
    return m.werte + static_cast<ptrdiff_t>(zeile) * m.stride + spalte;
}

// Keeps the destination cell (row, component, side) in step.
int Herkunft(Modus modus, const Herkunftsangabe* h, Herkunftszelle* ziel, int wahl, double faktor,
             const Herkunftszelle* quelle, bool addieren) {
    // Nothing to record counts as success, so a missing table or cell does not turn the status of
    // a calculation to 0.
    if (modus == Modus::Keine || !h || !ziel) return 1;
    if (modus == Modus::Eintrag) {
        // wahl is 0 for the entry that goes with factor f and 1 for the one that goes with g. The
        // row functions must therefore swap it together with the factor.
        const Herkunftseintrag* e = h->eintrag[wahl];
        if (!e) return 1;
        return addieren ? Add_Herkunft(*e, ziel) : Set_Herkunft(*e, ziel);
    }
    // A source without a chain still has to clear the destination when it replaces the values;
    // otherwise the cell would go on naming the origins of the overwritten vector. When adding,
    // the earlier contributions remain valid and the chain stays as it is.
    if (!quelle) {
        if (!addieren) Release_Herkunftskette(ziel);
        return 1;
    }
    float fk = static_cast<float>(faktor);
    return addieren ? Add_Herkunft_Kopie(quelle, ziel, fk) : Set_Herkunft_Kopie(quelle, ziel, fk);
}

inline Herkunftszelle* Zielzelle(Modus modus, const Herkunftsangabe* h, int zeile, int j, int seite) {
    return modus == Modus::Keine || !h ? nullptr : Get_Herkunftszelle(h->ziel, zeile, j, seite);
}

// The source cell is looked up by the side the candidate was read from, which with a negative
// factor is not the side it is written to. The const_cast is there because the getter takes a
// mutable table; the result is handed on as const.
inline const Herkunftszelle* Quellzelle(Modus modus, const Herkunftsangabe* h, int zeile, int j, int seite) {
    if (modus != Modus::Kette || !h || !h->quelle) return nullptr;
    return Get_Herkunftszelle(const_cast<Herkunftstabelle*>(h->quelle), zeile, j, seite);
}

// A Wertematrix row is a single vector and so has one chain for all its components, kept in extra
// cell 0 of the row, unlike the cell per component and side of an Extremblock.
inline const Herkunftszelle* Quellzelle_Extra(Modus modus, const Herkunftsangabe* h, int zeile) {
    if (modus != Modus::Kette || !h || !h->quelle) return nullptr;
    return Get_Herkunftszelle_Extra(const_cast<Herkunftstabelle*>(h->quelle), zeile, 0);
}

// One row of a Wertematrix into one row of an Extremblock.
int Zeile_WE(const Schritt& s, const double* x, const Herkunftszelle* qz, int anzahl, Extremblock& z, int r,
             int zs) {
    const Op op = s.op;
    const Modus modus = s.modus;
    const double f = s.f, g = s.g;
    const Herkunftsangabe* h = s.h;
    // Collects the status of the origin bookkeeping only. A failure does not stop the loop, so the
    // values of the remaining components are still written and the row stays numerically complete.
    int ok = 1;
    bool einseitig = op == Op::Add && g == 0.0;
    for (int j = 0; j < anzahl; ++j) {
        double* mn = Vektor(z, r, zs, 0, j);
        double* mx = Vektor(z, r, zs, 1, j);
        double fx = f * x[j], gx = g * x[j];
        switch (op) {
            case Op::Init: {
                // The larger product decides the max side, the other factor goes to min. With f =
                // 1.35, g = 1.0 and x[j] = -10 the products are -13.5 and -10, so max takes x
                // times 1.0 and min takes x times 1.35. On equality max gets f and min gets g. The
                // whole vector is scaled by the factor that component j selects.
                double a = gx > fx ? g : f, b = gx > fx ? f : g;  // max, min factor
                int wa = gx > fx ? 1 : 0;
                Kopiere(mn, x, anzahl, b);
                Kopiere(mx, x, anzahl, a);
                ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, 0), 1 - wa, b, qz, false);
                ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, 1), wa, a, qz, false);
                break;
            }
            case Op::Update: {
                // a the larger, b the smaller; on equality a is f's.
                bool g_gross = gx > fx;
                double a = g_gross ? g : f, b = g_gross ? f : g;
                double ax = g_gross ? gx : fx, bx = g_gross ? fx : gx;
                int wa = g_gross ? 1 : 0;
                // Strict comparison: on a tie the stored vector and its origins stay, so the order
                // of the calls decides which of two equal combinations is kept. With f = 1, g = 0,
                // x[j] = -4 and stored extremes -2 and 3, the max candidate 0 loses against 3,
                // while -4 beats -2 and replaces the min vector.
                if (ax > mx[j]) {
                    Kopiere(mx, x, anzahl, a);
                    ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, 1), wa, a, qz, false);
                }
                if (bx < mn[j]) {
                    Kopiere(mn, x, anzahl, b);
                    ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, 0), 1 - wa, b, qz, false);
                }
                break;
            }
            case Op::Add: {
                if (einseitig) {
                    // With g = 0 the other side would only gain zeros, so it is left alone and its
                    // origins do not list a load that adds nothing. For f = 1.5 and x[j] = -4 the
                    // product -6 goes to the min vector and max stays unchanged. A product of
                    // exactly 0 counts for max, and its companion components are added there.
                    int seite = fx < 0.0 ? 0 : 1;
                    Addiere(seite ? mx : mn, x, anzahl, f);
                    ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, seite), 0, f, qz, true);
                } else {
                    // No comparison with the stored values is needed: the extreme of a sum is the
                    // sum of the extremes, so the smaller product always goes to min and the
                    // larger to max. The factor index passed on for the origins follows the same
                    // choice.
                    bool g_gross = gx > fx;
                    Addiere(mn, x, anzahl, g_gross ? f : g);
                    Addiere(mx, x, anzahl, g_gross ? g : f);
                    ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, 0), g_gross ? 0 : 1, g_gross ? f : g, qz, true);
                    ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, 1), g_gross ? 1 : 0, g_gross ? g : f, qz, true);
                }
                break;
            }
        }
    }
    return ok;
}

int Anzahl(int anzahl, int n) { return std::min(anzahl, n); }

// Rows that fit between the start row and the end of the destination; surplus source rows are
// dropped silently. 10 source rows from row 6 into 8 rows give 2; a start row at or past the end
// gives 0.
int Zeilen(int quellzeilen, int z_zeile, int zielzeilen) {
    if (z_zeile < 0) return 0;
    return std::max(0, std::min(quellzeilen, zielzeilen - z_zeile));
}

int WE(const Schritt& s, const Wertematrix& q, int qs, int anzahl, const Extremziel& ziel) {
    if (!Is_Gueltig_Extremziel(ziel)) return 0;
    Extremblock& z = *ziel.block;
    const int zz = ziel.zeile, zs = ziel.spalte;
    anzahl = Anzahl(anzahl, z.n);
    if (anzahl <= 0) return 1;
    int ok = 1;
    int zeilen = Zeilen(q.zeilen, zz, z.zeilen);
    for (int i = 0; i < zeilen; ++i) {
        // Source rows count from 0 while the destination starts at zz, so the source chain is
        // looked up with i and the destination cell with zz + i.
        ok &= Zeile_WE(s, Zeile(q, i, qs), Quellzelle_Extra(s.modus, s.h, i), anzahl, z, zz + i, zs);
    }
    return ok;
}

// The flagged forms: the mode and origins of `art`, the operation chosen
// per flagged source row, the factors 1.  `zeile(s, i, r, anzahl)` does
// source row i into destination row r.
template <class Zeilenschritt>
int Punktweise(const Schritt& art, const Punktflags& flags, int quellzeilen, int anzahl, const Extremziel& ziel,
               Zeilenschritt zeile) {
    if (!Is_Gueltig_Extremziel(ziel)) return 0;
    const Extremblock& z = *ziel.block;
    const int zz = ziel.zeile;
    anzahl = Anzahl(anzahl, z.n);
    const int32_t* qf = flags.quelle;
    int32_t* zf = ziel.flags;
    if (anzahl <= 0 || !qf) return 1;
    int ok = 1;
    int zeilen = Zeilen(quellzeilen, zz, z.zeilen);
    for (int i = 0; i < zeilen; ++i) {
        // A source flag of 0 means the row holds no result; the destination row and its flag are
        // then left untouched.
        if (qf[i] == 0) continue;
        int r = zz + i;
        // A destination flag of 0 marks a row without a result, whose content must not enter the
        // comparison, so the first contribution initialises it. Without destination flags, merging
        // always compares, and the caller must have filled the rows.
        bool vergleichen = flags.merge && (!zf || zf[r] != 0);
        ok &= zeile(Schritt{vergleichen ? Op::Update : Op::Init, art.modus, 1.0, 1.0, art.h}, i, r, anzahl);
        // Set only after the row step, which depends on the old value. When merging into flag 0, a
        // source flag 4 initialises the row and leaves 4; a following 2 compares and leaves 6.
        if (zf) zf[r] = flags.merge ? (zf[r] | qf[i]) : qf[i];
    }
    return ok;
}

int WE_Punktweise(const Schritt& art, const Punktflags& flags, const Wertematrix& q, int qs, int anzahl,
                  const Extremziel& z) {
    return Punktweise(art, flags, q.zeilen, anzahl, z, [&](const Schritt& s, int i, int r, int n) {
        return Zeile_WE(s, Zeile(q, i, qs), Quellzelle_Extra(s.modus, s.h, i), n, *z.block, r, z.spalte);
    });
}

// ---- Extremblock -> Extremblock ----------------------------------------------------

struct Kandidaten {
    Extremkandidat min, max;
};

// Tries both factors on both source extremes, since a negative factor swaps the sides. With source
// extremes -10 and 20, f = 1 and g = -1, the products are -10, 20, 10 and -20: min takes g with
// the source's max vector (-20), max takes f with the source's max vector (20).
Kandidaten Waehle(const Extremblock& q, int i, int qs, int j, double f, double g) {
    const double qmn = Vektor(q, i, qs, 0, j)[j];
    const double qmx = Vektor(q, i, qs, 1, j)[j];
    // Min: ties go to g, so g's candidates come first and only a strictly
    // smaller one replaces them; max the other way round.
    const Extremkandidat reihe_min[4] = {{g, 0, 1}, {g, 1, 1}, {f, 0, 0}, {f, 1, 0}};
    const Extremkandidat reihe_max[4] = {{f, 1, 0}, {f, 0, 0}, {g, 1, 1}, {g, 0, 1}};
    auto wert = [&](const Extremkandidat& k) { return k.faktor * (k.seite ? qmx : qmn); };
    Kandidaten k{reihe_min[0], reihe_max[0]};
    double wmin = wert(k.min), wmax = wert(k.max);
    for (int c = 1; c < 4; ++c) {
        double w = wert(reihe_min[c]);
        if (w < wmin) {
            wmin = w;
            k.min = reihe_min[c];
        }
        w = wert(reihe_max[c]);
        if (w > wmax) {
            wmax = w;
            k.max = reihe_max[c];
        }
    }
    return k;
}

int Zeile_EE(const Schritt& s, const Extremblock& q, int i, int qs, int anzahl, Extremblock& z, int r, int zs) {
    const Op op = s.op;
    const Modus modus = s.modus;
    const double f = s.f, g = s.g;
    const Herkunftsangabe* h = s.h;
    int ok = 1;
    bool eins = Ist_Eins(f) && Ist_Eins(g);
    bool addieren = op == Op::Add;
    for (int j = 0; j < anzahl; ++j) {
        double* mn = Vektor(z, r, zs, 0, j);
        double* mx = Vektor(z, r, zs, 1, j);
        Extremkandidat kmin, kmax;
        // With both factors 1 the min comes from min and the max from max without a search. This
        // relies on source min not exceeding source max; the factor indices 1 and 0 are those the
        // tie rule of Waehle would give.
        if (eins) {
            kmin = {1.0, 0, 1};
            kmax = {1.0, 1, 0};
        } else {
            Kandidaten k = Waehle(q, i, qs, j, f, g);
            kmin = k.min;
            kmax = k.max;
        }
        const double* smn = Vektor(q, i, qs, kmin.seite, j);
        const double* smx = Vektor(q, i, qs, kmax.seite, j);
        bool nimm_min = true, nimm_max = true;
        // Only Update compares; Init and Add take both sides. For Add with stored extremes -5 and
        // 8, source extremes -10 and 20, f = 1.5 and g = 0, the candidates are -15 and 30 and the
        // sums become -20 and 38.
        if (op == Op::Update) {
            nimm_min = kmin.faktor * smn[j] < mn[j];
            nimm_max = kmax.faktor * smx[j] > mx[j];
        }
        if (nimm_min) {
            if (addieren) {
                Addiere(mn, smn, anzahl, kmin.faktor);
            } else {
                Kopiere(mn, smn, anzahl, kmin.faktor);
            }
            ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, 0), kmin.faktorwahl, kmin.faktor,
                           Quellzelle(modus, h, i, j, kmin.seite), addieren);
        }
        if (nimm_max) {
            if (addieren) {
                Addiere(mx, smx, anzahl, kmax.faktor);
            } else {
                Kopiere(mx, smx, anzahl, kmax.faktor);
            }
            ok &= Herkunft(modus, h, Zielzelle(modus, h, r, j, 1), kmax.faktorwahl, kmax.faktor,
                           Quellzelle(modus, h, i, j, kmax.seite), addieren);
        }
    }
    return ok;
}

int EE(const Schritt& s, const Extremblock& q, int qs, int anzahl, const Extremziel& ziel) {
    if (!Is_Gueltig_Extremziel(ziel)) return 0;
    Extremblock& z = *ziel.block;
    const int zz = ziel.zeile, zs = ziel.spalte;
    anzahl = Anzahl(anzahl, z.n);
    if (anzahl <= 0) return 1;
    int ok = 1;
    int zeilen = Zeilen(q.zeilen, zz, z.zeilen);
    for (int i = 0; i < zeilen; ++i) ok &= Zeile_EE(s, q, i, qs, anzahl, z, zz + i, zs);
    return ok;
}

int EE_Punktweise(const Schritt& art, const Punktflags& flags, const Extremblock& q, int qs, int anzahl,
                  const Extremziel& z) {
    return Punktweise(art, flags, q.zeilen, anzahl, z, [&](const Schritt& s, int i, int r, int n) {
        return Zeile_EE(s, q, i, qs, n, *z.block, r, z.spalte);
    });
}

// Init copies, Add adds; factor f.
int WW(const Schritt& s, const Wertematrix& q, int qs, int anzahl, const Werteziel& ziel) {
    if (!Is_Gueltig_Werteziel(ziel)) return 0;
    Wertematrix& z = *ziel.matrix;
    const int zz = ziel.zeile, zs = ziel.spalte;
    const bool addieren = s.op == Op::Add;
    const Modus modus = s.modus;
    const double f = s.f;
    const Herkunftsangabe* h = s.h;
    // The width is cut to the columns left after the start column. The source is not checked, so
    // it must provide anzahl columns from qs on.
    anzahl = std::min(anzahl, z.spalten - zs);
    if (anzahl <= 0) return 1;
    int ok = 1;
    int zeilen = Zeilen(q.zeilen, zz, z.zeilen);
    for (int i = 0; i < zeilen; ++i) {
        double* d = z.werte + static_cast<ptrdiff_t>(zz + i) * z.stride + zs;
        if (addieren) {
            Addiere(d, Zeile(q, i, qs), anzahl, f);
        } else {
            Kopiere(d, Zeile(q, i, qs), anzahl, f);
        }
        if (modus != Modus::Keine && h) {
            // The row has one origin cell, the extra cell 0, and there is one factor, hence the
            // fixed index 0. No source chain is passed, so this serves Modus::Eintrag, the only
            // recording mode the Werte functions use.
            ok &= Herkunft(modus, h, Get_Herkunftszelle_Extra(h->ziel, zz + i, 0), 0, f, nullptr, addieren);
        }
    }
    return ok;
}

}  // namespace

bool Is_Gueltig_Werteziel(const Werteziel& z) {
    const Wertematrix* m = z.matrix;
    if (!m || m->zeilen < 0 || m->spalten < 0 || m->stride < 0 || z.zeile < 0 || z.spalte < 0) return false;
    // A null value pointer is accepted only for a matrix without cells, so an empty block counts
    // as success rather than failure. A start row beyond the end is also valid; Zeilen then yields
    // no rows.
    return m->werte || m->zeilen == 0 || m->spalten == 0;
}

bool Is_Gueltig_Extremziel(const Extremziel& z) {
    const Extremblock* b = z.block;
    if (!b || b->zeilen < 0 || b->n < 0 || b->stride < 0 || b->min_offset < 0 || b->max_offset < 0) return false;
    if (z.zeile < 0 || z.spalte < 0) return false;
    return b->werte || b->zeilen == 0 || b->n == 0;
}

int Set_Werte(const Wertematrix& q, int qs, int n, const Werteziel& z, double f) {
    return WW({Op::Init, Modus::Keine, f, 1.0, nullptr}, q, qs, n, z);
}
int Set_Werte_Herkunft(const Wertematrix& q, int qs, int n, const Werteziel& z, double f,
                       const Herkunftsangabe& h) {
    return WW({Op::Init, Modus::Eintrag, f, 1.0, &h}, q, qs, n, z);
}
int Add_Werte(const Wertematrix& q, int qs, int n, const Werteziel& z, double f) {
    return WW({Op::Add, Modus::Keine, f, 1.0, nullptr}, q, qs, n, z);
}
int Add_Werte_Herkunft(const Wertematrix& q, int qs, int n, const Werteziel& z, double f,
                       const Herkunftsangabe& h) {
    return WW({Op::Add, Modus::Eintrag, f, 1.0, &h}, q, qs, n, z);
}

int Init_Extrem_Werte(const Wertematrix& q, int qs, int n, const Extremziel& z, double f, double g) {
    return WE({Op::Init, Modus::Keine, f, g, nullptr}, q, qs, n, z);
}
int Init_Extrem_Werte_Herkunft(const Wertematrix& q, int qs, int n, const Extremziel& z, double f,
                               double g, const Herkunftsangabe& h) {
    return WE({Op::Init, Modus::Eintrag, f, g, &h}, q, qs, n, z);
}
int Init_Extrem_Werte_Kette(const Wertematrix& q, int qs, int n, const Extremziel& z, double f, double g,
                            const Herkunftsangabe& h) {
    return WE({Op::Init, Modus::Kette, f, g, &h}, q, qs, n, z);
}
// Compares with what is stored, so the row must have been initialised before. On a row still at
// zero, the values 5 and 7 would leave a min of 0, which no combination produced.
int Update_Extrem_Werte(const Wertematrix& q, int qs, int n, const Extremziel& z, double f, double g) {
    return WE({Op::Update, Modus::Keine, f, g, nullptr}, q, qs, n, z);
}
int Update_Extrem_Werte_Herkunft(const Wertematrix& q, int qs, int n, const Extremziel& z, double f,
                                 double g, const Herkunftsangabe& h) {
    return WE({Op::Update, Modus::Eintrag, f, g, &h}, q, qs, n, z);
}
int Update_Extrem_Werte_Kette(const Wertematrix& q, int qs, int n, const Extremziel& z, double f,
                              double g, const Herkunftsangabe& h) {
    return WE({Op::Update, Modus::Kette, f, g, &h}, q, qs, n, z);
}
int Add_Extrem_Werte(const Wertematrix& q, int qs, int n, const Extremziel& z, double f, double g) {
    return WE({Op::Add, Modus::Keine, f, g, nullptr}, q, qs, n, z);
}
int Add_Extrem_Werte_Herkunft(const Wertematrix& q, int qs, int n, const Extremziel& z, double f,
                              double g, const Herkunftsangabe& h) {
    return WE({Op::Add, Modus::Eintrag, f, g, &h}, q, qs, n, z);
}
int Merge_Extrem_Werte_Punktweise(const Wertematrix& q, const int32_t* qf, int qs, int n, const Extremziel& z) {
    // Op::Init is only a placeholder here: Punktweise takes the mode and origins from this step
    // and picks Init or Update itself for each row.
    return WE_Punktweise({Op::Init, Modus::Keine, 1.0, 1.0, nullptr}, {true, qf}, q, qs, n, z);
}
int Init_Extrem_Werte_Punktweise(const Wertematrix& q, const int32_t* qf, int qs, int n, const Extremziel& z) {
    return WE_Punktweise({Op::Init, Modus::Keine, 1.0, 1.0, nullptr}, {false, qf}, q, qs, n, z);
}
int Merge_Extrem_Werte_Punktweise_Kette(const Wertematrix& q, const int32_t* qf, int qs, int n, const Extremziel& z,
                                        const Herkunftsangabe& h) {
    return WE_Punktweise({Op::Init, Modus::Kette, 1.0, 1.0, &h}, {true, qf}, q, qs, n, z);
}
int Init_Extrem_Werte_Punktweise_Kette(const Wertematrix& q, const int32_t* qf, int qs, int n, const Extremziel& z,
                                       const Herkunftsangabe& h) {
    return WE_Punktweise({Op::Init, Modus::Kette, 1.0, 1.0, &h}, {false, qf}, q, qs, n, z);
}

int Init_Extrem_Extrem(const Extremblock& q, int qs, int n, const Extremziel& z, double f, double g) {
    return EE({Op::Init, Modus::Keine, f, g, nullptr}, q, qs, n, z);
}
int Init_Extrem_Extrem_Kette(const Extremblock& q, int qs, int n, const Extremziel& z, double f, double g,
                             const Herkunftsangabe& h) {
    return EE({Op::Init, Modus::Kette, f, g, &h}, q, qs, n, z);
}
int Update_Extrem_Extrem(const Extremblock& q, int qs, int n, const Extremziel& z, double f, double g) {
    return EE({Op::Update, Modus::Keine, f, g, nullptr}, q, qs, n, z);
}
int Update_Extrem_Extrem_Kette(const Extremblock& q, int qs, int n, const Extremziel& z, double f,
                               double g, const Herkunftsangabe& h) {
    return EE({Op::Update, Modus::Kette, f, g, &h}, q, qs, n, z);
}
int Add_Extrem_Extrem(const Extremblock& q, int qs, int n, const Extremziel& z, double f, double g) {
    return EE({Op::Add, Modus::Keine, f, g, nullptr}, q, qs, n, z);
}
int Add_Extrem_Extrem_Kette(const Extremblock& q, int qs, int n, const Extremziel& z, double f, double g,
                            const Herkunftsangabe& h) {
    return EE({Op::Add, Modus::Kette, f, g, &h}, q, qs, n, z);
}
int Merge_Extrem_Extrem_Punktweise(const Extremblock& q, const int32_t* qf, int qs, int n, const Extremziel& z) {
    return EE_Punktweise({Op::Init, Modus::Keine, 1.0, 1.0, nullptr}, {true, qf}, q, qs, n, z);
}
int Init_Extrem_Extrem_Punktweise(const Extremblock& q, const int32_t* qf, int qs, int n, const Extremziel& z) {
    return EE_Punktweise({Op::Init, Modus::Keine, 1.0, 1.0, nullptr}, {false, qf}, q, qs, n, z);
}
int Merge_Extrem_Extrem_Punktweise_Kette(const Extremblock& q, const int32_t* qf, int qs, int n, const Extremziel& z,
                                         const Herkunftsangabe& h) {
    return EE_Punktweise({Op::Init, Modus::Kette, 1.0, 1.0, &h}, {true, qf}, q, qs, n, z);
}
int Init_Extrem_Extrem_Punktweise_Kette(const Extremblock& q, const int32_t* qf, int qs, int n, const Extremziel& z,
                                        const Herkunftsangabe& h) {
    return EE_Punktweise({Op::Init, Modus::Kette, 1.0, 1.0, &h}, {false, qf}, q, qs, n, z);
}

// Gives callers the same choice that Zeile_EE makes, including its tie rule, without writing
// values. Either output may be null; row and component are not checked against the block.
void Select_Extremkandidaten(const Extremblock& q, int zeile, int qs, int j, double f, double g,
                             Extremkandidat* min_kandidat, Extremkandidat* max_kandidat) {
    Kandidaten k = Waehle(q, zeile, qs, j, f, g);
    if (min_kandidat) *min_kandidat = k.min;
    if (max_kandidat) *max_kandidat = k.max;
}

// Binary search that returns the matching element itself, or null if there is none. The array must
// be sorted ascending by the same comparison, which gets the key first and the element second.
// Among equal elements any one may be returned.
const void* Search_Sortiert(const void* schluessel, const void* feld, size_t anzahl, size_t groesse,
                            int (*vergleich)(const void*, const void*)) {
    if (!feld || !vergleich || anzahl == 0) return nullptr;
    const char* basis = static_cast<const char*>(feld);
    size_t lo = 0, hi = anzahl;  // [lo, hi)
    while (lo < hi) {
        // Halving the distance avoids the overflow lo + hi could have. Searching 9 in 2, 4, 6, 9,
        // 11 probes index 2 (lo becomes 3), index 4 (hi becomes 4) and then index 3, the hit.
        size_t mitte = lo + (hi - lo) / 2;
        const void* e = basis + mitte * groesse;
        int c = vergleich(schluessel, e);
        if (c == 0) return e;
        if (c < 0) {
            hi = mitte;
        } else {
            lo = mitte + 1;
        }
    }
    return nullptr;
}
