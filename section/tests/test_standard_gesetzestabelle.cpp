// The law table of a standard section: a program with material laws of its
// own routes the steel and concrete stresses, the concrete-zone integration,
// the force placement on the ranks and the design case through its routines.
// A section without a table (or with an empty one) gives the engine's
// results unchanged.
#include <gtest/gtest.h>

#include <cmath>

#include "section/standardquerschnitt_bemessung.h"
#include "section/standardquerschnitt_gesetze.h"
#include "section/standardquerschnitt_raenge.h"
#include "section/standardquerschnitt_schnittgroessen.h"
#include "section/standardquerschnitt_zweilagen.h"
#include "section/tests/test_standard_hilfen.h"

namespace {

// ---- a table with every stress doubled ------------------------------------------

double Stahl_Doppelt(const Stahlgesetz* s, const Betongesetz*, double eps) { return 2 * Calc_Stahlspannung_Gesetz(s, eps); }

void Zone_Doppelt(const Betongesetz* b, int teile, const double* zo, const double* zu, const double* bs,
                  const double* b0, double ea, double eb, double za, double zb, double* N, double* M)
{
    Integrate_Betondruckzone(b->f_c, b->f_ct, b->eps_c2, b->eps_ct, b->n_Parabel, teile, zo, zu, bs, b0, ea, eb, za,
                             zb, N, M);
    *N *= 2;
    *M *= 2;
}

// Twice the stress: half the force on the engine's ranks gives the same
// area, and twice its moment.
double Raenge_Doppelt(const Bewehrungsrang* r, const Dehnungsgrenzen* g, const Betongesetz*, double kraft,
                      double da, double db, double oa, double ob, double* flaeche, int n, const double* As,
                      const double* z)
{
    return 2 * Calc_Stahlkraefte_Raenge(r, g, kraft / 2, da, db, oa, ob, flaeche, n, As, z);
}

const Standardgesetze doppelt{nullptr, Stahl_Doppelt, Zone_Doppelt, Raenge_Doppelt, nullptr};

struct Zustand {
    double eps_oben, eps_unten;
};
const Zustand zustaende[] = {{-0.0035, 0.01}, {-0.002, -0.0005}, {0.001, 0.02}, {-0.0035, 0.0}, {0.004, -0.001}};

TEST(Standardgesetze, DoubledStressesDoubleTheResultants)
{
    Standardquerschnitt a = Rechteck_30_50();
    a.Stabanzahl = 1;
    a.Stab_As[0] = 3e-4;
    a.Stab_z[0] = 0.25;
    Standardquerschnitt b = a;
    b.Gesetze = &doppelt;
    const double As[2] = {8e-4, 15e-4};
    const double z[2] = {a.z_Lage_oben, a.z_Lage_unten};
    for (const Zustand& s : zustaende) {
        for (int flag : {0, 1}) {
            double Na = 0, Ma = 0, Nb = 0, Mb = 0;
            Calc_Spannungsresultierende_Standardquerschnitt(&a, As, z, 2, s.eps_oben, s.eps_unten, flag, &Na, &Ma);
            Calc_Spannungsresultierende_Standardquerschnitt(&b, As, z, 2, s.eps_oben, s.eps_unten, flag, &Nb, &Mb);
            EXPECT_NE(Na, 0.0);
            // scaling by two is exact: twice every term, twice every sum
            EXPECT_DOUBLE_EQ(Nb, 2 * Na) << s.eps_oben << " " << s.eps_unten;
            EXPECT_DOUBLE_EQ(Mb, 2 * Ma) << s.eps_oben << " " << s.eps_unten;
        }
        double ta[2] = {8e-4, 15e-4}, tb[2] = {8e-4, 15e-4};
        const Stahlgesetz g[2] = {a.Stahl[0], a.Stahl[1]};
        EXPECT_EQ(Calc_Lage_Stahlzug(2, g, z, ta, s.eps_oben, s.eps_unten, a.Hoehe, 0, 0.0, &a),
                  Calc_Lage_Stahlzug(2, g, z, tb, s.eps_oben, s.eps_unten, b.Hoehe, 0, 0.0, &b));
    }
}

// Designing the doubled section for doubled forces needs the same areas at
// the same strains: the design reaches every law through the table.
TEST(Standardgesetze, DesignOfTheDoubledSectionForDoubledForces)
{
    struct Last {
        double N, M;
    };
    const Last lasten[] = {
        {0.0, 150.0},     // rank distribution
        {-200.0, 250.0},  // rank distribution with compression
        {-1000.0, 100.0}, // compression between the layers: bending design
        {-1000.0, -100.0}, // the same on the mirrored copy
        {300.0, 30.0},    // tension between the layers
    };
    for (const Last& l : lasten) {
        Standardquerschnitt a = Rechteck_30_50();
        Standardquerschnitt b = Rechteck_30_50();
        b.Gesetze = &doppelt;
        Bemessungsergebnis ea{}, eb{};
        const int ra = Calc_Bemessung_Standardquerschnitt(&a, l.N, l.M, 1.0, STQ_MODUS_FREI, &ea);
        const int rb = Calc_Bemessung_Standardquerschnitt(&b, 2 * l.N, 2 * l.M, 1.0, STQ_MODUS_FREI, &eb);
        ASSERT_LE(ra, 0) << l.N << " " << l.M;
        EXPECT_EQ(rb, ra) << l.N << " " << l.M;
        EXPECT_NEAR(eb.As_oben, ea.As_oben, 1e-4 * ea.As_gesamt + 1e-9) << l.N << " " << l.M;
        EXPECT_NEAR(eb.As_unten, ea.As_unten, 1e-4 * ea.As_gesamt + 1e-9) << l.N << " " << l.M;
        EXPECT_NEAR(eb.eps_oben, ea.eps_oben, 1e-6) << l.N << " " << l.M;
        EXPECT_NEAR(eb.eps_unten, ea.eps_unten, 1e-6) << l.N << " " << l.M;
    }
}

// ---- a no-tension constant concrete block ----------------------------------------

constexpr double BLOCK = 20000.0;

void Zone_Block(const Betongesetz*, int teile, const double* zo, const double* zu, const double* bs, const double* b0,
                double ea, double eb, double za, double zb, double* N, double* M)
{
    *N = *M = 0.0;
    for (int i = 0; i < teile; ++i) {
        double z1 = zo[i], z2 = zu[i];
        if (eb != ea) {  // the compressed side of the zero-strain depth
            const double z0 = za - ea * (zb - za) / (eb - ea);
            if ((eb - ea) / (zb - za) > 0) z2 = std::fmin(z2, z0);
            else z1 = std::fmax(z1, z0);
        } else if (ea >= 0.0) {
            continue;
        }
        if (z2 > z1) Integrate_Linearstreifen(BLOCK, bs[i], b0[i], z1, z2, N, M);
    }
}
const Standardgesetze block{nullptr, nullptr, Zone_Block, nullptr, nullptr};

TEST(Standardgesetze, NoTensionConstantBlockByHand)
{
    Standardquerschnitt q = Rechteck_30_50();
    q.Gesetze = &block;
    const double As[2] = {0.0, 0.0};
    const double z[2] = {q.z_Lage_oben, q.z_Lage_unten};
    double N = 0, M = 0;
    // Zero strain at mid-height: N = -20000 * 0.3 * 0.25 = -1500 kN at depth
    // 0.125 m, M about z_Bezug 0.25 = -1500 * (0.125 - 0.25) = 187.5 kNm.
    Calc_Spannungsresultierende_Standardquerschnitt(&q, As, z, 2, -0.002, 0.002, 0, &N, &M);
    EXPECT_NEAR(N, -1500.0, 1e-9);
    EXPECT_NEAR(M, 187.5, 1e-9);
    // uniform compression: the whole section, N = -3000 kN, M = 0
    Calc_Spannungsresultierende_Standardquerschnitt(&q, As, z, 2, -0.001, -0.001, 0, &N, &M);
    EXPECT_NEAR(N, -3000.0, 1e-9);
    EXPECT_NEAR(M, 0.0, 1e-9);
    // tension everywhere: nothing
    Calc_Spannungsresultierende_Standardquerschnitt(&q, As, z, 2, 0.001, 0.003, 0, &N, &M);
    EXPECT_EQ(N, 0.0);
}

// ---- a steel law that deducts the concrete stress --------------------------------

double Beton_Parabel(const Betongesetz* b, double eps)
{
    if (eps > 0.0) return 0.0;
    if (eps <= b->eps_c2) return -b->f_c;
    return -b->f_c * (1.0 - Calc_Parabel_Term(1.0 - eps / b->eps_c2, b->n_Parabel));
}

double Stahl_Mit_Abzug(const Stahlgesetz* s, const Betongesetz* b, double eps)
{
    const double sigma = Calc_Stahlspannung_Gesetz(s, eps);
    return s->Abzug && b ? sigma - Beton_Parabel(b, eps) : sigma;
}
const Standardgesetze abzug{Beton_Parabel, Stahl_Mit_Abzug, nullptr, nullptr, nullptr};

TEST(Standardgesetze, DeductionFlagReachesTheTableOnly)
{
    Standardquerschnitt q = Rechteck_30_50();
    q.Stabanzahl = 1;
    q.Stab_As[0] = 10e-4;
    q.Stab_z[0] = 0.05;
    const double As[2] = {0.0, 0.0};
    const double z[2] = {q.z_Lage_oben, q.z_Lage_unten};
    double N0 = 0, M0 = 0;
    Calc_Spannungsresultierende_Standardquerschnitt(&q, As, z, 2, -0.001, -0.001, 0, &N0, &M0);
    // The engine ignores the flag.
    Standardquerschnitt f = q;
    f.Stahl[3].Abzug = 1;
    double N = 0, M = 0;
    Calc_Spannungsresultierende_Standardquerschnitt(&f, As, z, 2, -0.001, -0.001, 0, &N, &M);
    EXPECT_EQ(N, N0);
    EXPECT_EQ(M, M0);
    // With the table the bar displaces concrete of -f_c (1 - 0.5²) at -1 per mille.
    f.Gesetze = &abzug;
    Calc_Spannungsresultierende_Standardquerschnitt(&f, As, z, 2, -0.001, -0.001, 0, &N, &M);
    EXPECT_NEAR(N - N0, 0.75 * q.Beton.f_c * 10e-4, 1e-9);
    EXPECT_NEAR(M - M0, 0.75 * q.Beton.f_c * 10e-4 * (0.05 - 0.25), 1e-9);
    // The same table with the flag clear: the engine's values.
    f.Stahl[3].Abzug = 0;
    Calc_Spannungsresultierende_Standardquerschnitt(&f, As, z, 2, -0.001, -0.001, 0, &N, &M);
    EXPECT_EQ(N, N0);
    EXPECT_EQ(M, M0);
}

// ---- routing of the design case and the ranks; copies carry the table ------------

int faelle = 0, raenge = 0;

int Fall_Zaehlen(Standardquerschnitt* q, double N, double M, double gamma, Bemessungsergebnis* e)
{
    ++faelle;
    return Calc_Bemessung_Zweilagig(q, N, M, gamma, e);
}

double Raenge_Zaehlen(const Bewehrungsrang* r, const Dehnungsgrenzen* g, const Betongesetz*, double kraft, double da,
                      double db, double oa, double ob, double* flaeche, int n, const double* As, const double* z)
{
    ++raenge;
    return Calc_Stahlkraefte_Raenge(r, g, kraft, da, db, oa, ob, flaeche, n, As, z);
}
const Standardgesetze zaehlend{nullptr, nullptr, nullptr, Raenge_Zaehlen, Fall_Zaehlen};
const Standardgesetze leer{nullptr, nullptr, nullptr, nullptr, nullptr};

TEST(Standardgesetze, DesignCaseAndRanksAreRoutedAndResultsStayTheEngines)
{
    struct Last {
        double N, M;
        int modus;
    };
    const Last lasten[] = {{0.0, 150.0, STQ_MODUS_FREI},
                           {-200.0, -250.0, STQ_MODUS_FREI},
                           {-1000.0, -100.0, STQ_MODUS_FREI},
                           {-300.0, 120.0, STQ_MODUS_SYMMETRISCH}};
    for (const Last& l : lasten) {
        for (const Standardgesetze* t : {&zaehlend, &leer}) {
            Standardquerschnitt a = Rechteck_30_50(), b = Rechteck_30_50();
            b.Gesetze = t;
            Bemessungsergebnis ea{}, eb{};
            faelle = raenge = 0;
            const int ra = Calc_Bemessung_Standardquerschnitt(&a, l.N, l.M, 1.0, l.modus, &ea);
            EXPECT_EQ(faelle + raenge, 0);
            const int rb = Calc_Bemessung_Standardquerschnitt(&b, l.N, l.M, 1.0, l.modus, &eb);
            EXPECT_EQ(rb, ra);
            EXPECT_EQ(eb.As_oben, ea.As_oben) << l.N << " " << l.M;
            EXPECT_EQ(eb.As_unten, ea.As_unten) << l.N << " " << l.M;
            EXPECT_EQ(eb.eps_oben, ea.eps_oben) << l.N << " " << l.M;
            EXPECT_EQ(eb.eps_unten, ea.eps_unten) << l.N << " " << l.M;
            EXPECT_EQ(eb.z_Stahlzug, ea.z_Stahlzug) << l.N << " " << l.M;
            // the free design goes through the design case; the symmetric one
            // only where it falls back to the free design
            if (t == &zaehlend && l.modus == STQ_MODUS_FREI) {
                EXPECT_GT(faelle, 0) << l.N << " " << l.M;
            }
        }
    }
    // rank distribution (no force between the layers) reaches the rank routine
    Standardquerschnitt q = Rechteck_30_50();
    q.Gesetze = &zaehlend;
    Bemessungsergebnis e{};
    raenge = 0;
    ASSERT_LE(Calc_Bemessung_Standardquerschnitt(&q, 0.0, 150.0, 1.0, STQ_MODUS_FREI, &e), 0);
    EXPECT_GT(raenge, 0);
    Standardquerschnitt s;
    Spiegel_Standardquerschnitt(&q, &s);
    EXPECT_EQ(s.Gesetze, &zaehlend);
    Init_Standardquerschnitt(&s);
    EXPECT_EQ(s.Gesetze, nullptr);
    EXPECT_EQ(s.Beton.eps_ct_peak, 0.0);
    EXPECT_EQ(s.Stahl[0].Abzug, 0);
}

}  // namespace
