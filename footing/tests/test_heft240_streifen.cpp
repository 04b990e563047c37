// Strip shares of the bottom reinforcement of a column footing after
// DAfStb Heft 240: the table shares, the uniform cases, the trimming of an
// off-centre column and the refused column position.
#include "footing/slab/heft240_streifen.h"
#include "slabtools/meldungslisten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

namespace {

struct Streifen {
    int n = -1;
    double w[HEFT240_STREIFEN_MAX];
    double s[HEFT240_STREIFEN_MAX];
    int r;
    Streifen(double b, double b_c, double c, double d) { r = MomVertHeft240(b, b_c, c, d, &n, w, s); }
    double Breite() const { return std::accumulate(w, w + n, 0.0); }
    double Summe() const { return std::accumulate(s, s + n, 0.0); }
};

}  // namespace

TEST(Heft240, CentredColumnTakesTheTableShares)
{
    // b = 3.0, b_c = 0.4 centred: L = 3.0, b_c/L = 0.1333, so strips 1/8 get
    // 0.07 + 0.0333 * 0.01 = 0.07333 and strips 4/5 0.19 - 0.000333... = 0.18667.
    Streifen st(3.0, 0.4, 1.5, 0.5);
    ASSERT_EQ(st.r, 0);
    ASSERT_EQ(st.n, 8);
    const double erwartet[] = {0.073333, 0.10, 0.14, 0.186667, 0.186667, 0.14, 0.10, 0.073333};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(st.w[i], 0.375, 1e-12);
        EXPECT_NEAR(st.s[i], erwartet[i], 1e-6) << i;
    }
    EXPECT_NEAR(st.Summe(), 1.0, 1e-12);
    // Small columns extrapolate below 0.1: b_c/L = 0.05 gives 0.065 and 0.195.
    Streifen klein(4.0, 0.2, 2.0, 0.5);
    ASSERT_EQ(klein.n, 8);
    EXPECT_NEAR(klein.s[0], 0.065, 1e-12);
    EXPECT_NEAR(klein.s[3], 0.195, 1e-12);
}

TEST(Heft240, UniformCases)
{
    // b_c/L = 0.3 still gives eight strips (0.09, 0.11, 0.14, 0.16); 0.301 one.
    Streifen grenze(2.0, 0.6, 1.0, 0.3);
    ASSERT_EQ(grenze.n, 8);
    EXPECT_NEAR(grenze.s[0], 0.09, 1e-12);
    EXPECT_NEAR(grenze.s[3], 0.16, 1e-12);
    Streifen breit(2.0, 0.602, 1.0, 0.3);
    ASSERT_EQ(breit.n, 1);
    EXPECT_DOUBLE_EQ(breit.w[0], 2.0);
    EXPECT_DOUBLE_EQ(breit.s[0], 1.0);
    // An overhang shorter than d: a = 0.8 < d = 0.85.
    Streifen kurz(2.0, 0.4, 1.0, 0.85);
    EXPECT_EQ(kurz.r, 0);
    EXPECT_EQ(kurz.n, 1);
}

TEST(Heft240, OffCentreColumnIsTrimmedOnTheShorterSide)
{
    // b = 2.6, b_c = 0.4 at c = 1.0: a_1 = 0.8, a_2 = 1.4, L = 3.2, strips of
    // 0.4, excess 0.6 cut from the first strip on: strip 1 goes whole (0.0725),
    // strip 2 keeps half its width and share (0.05 cut).  The cut 0.1225 is
    // spread by width over 2.6 m.
    Streifen st(2.6, 0.4, 1.0, 0.5);
    ASSERT_EQ(st.r, 0);
    ASSERT_EQ(st.n, 7);
    EXPECT_NEAR(st.Breite(), 2.6, 1e-12);
    EXPECT_NEAR(st.w[0], 0.2, 1e-12);
    const double S = 0.0725 + 0.05;
    EXPECT_NEAR(st.s[0], 0.05 + S * 0.2 / 2.6, 1e-12);
    EXPECT_NEAR(st.s[1], 0.14 + S * 0.4 / 2.6, 1e-12);
    EXPECT_NEAR(st.s[6], 0.0725 + S * 0.4 / 2.6, 1e-12);
    EXPECT_NEAR(st.Summe(), 1.0, 1e-12);
    // The mirrored position trims from the last strip backward.
    Streifen spiegel(2.6, 0.4, 1.6, 0.5);
    ASSERT_EQ(spiegel.n, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(spiegel.w[i], st.w[6 - i], 1e-12);
        EXPECT_NEAR(spiegel.s[i], st.s[6 - i], 1e-12);
    }
    // A face on the edge is accepted.
    Streifen rand(2.0, 0.4, 0.2, 0.3);
    EXPECT_EQ(rand.r, 0);
    EXPECT_NEAR(rand.Breite(), 2.0, 1e-12);
    EXPECT_NEAR(rand.Summe(), 1.0, 1e-12);
}

TEST(Heft240, ColumnFaceOutsideTheSlab)
{
    Clear_Meldungsliste(MELDUNGEN_FEHLER);
    Streifen st(2.0, 0.4, 0.1, 0.3);
    EXPECT_EQ(st.r, 1);
    ASSERT_EQ(Count_Meldungsliste(MELDUNGEN_FEHLER), 1);
    EXPECT_STREQ(Get_Meldung(MELDUNGEN_FEHLER, 0), "Stützenrand ausserhalb des Plattenrandes");
    Clear_Meldungsliste(MELDUNGEN_FEHLER);
}
