// Row-wise superposition arithmetic: initialise, update, add, the flagged
// forms and the tie rules, with origins kept in step.
#include "prestressed/run/superposition_primitive.h"

#include "definitionen/def_kopf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int N = 2;  // components N, My

// Rows of load-case values.
struct Werte {
    std::vector<double> v;
    Wertematrix m;
    explicit Werte(std::vector<double> w) : v(std::move(w)) {
        m = Wertematrix{v.data(), static_cast<int32_t>(v.size() / N), N, N};
    }
};

// An extreme block of some rows with its origin table, min part first.
struct Block {
    std::vector<double> v;
    Extremblock b;
    HerkunftstabellePtr t;
    explicit Block(int zeilen) : v(static_cast<size_t>(zeilen) * 2 * N * N + zeilen, -99.0) {
        b = Extremblock{v.data(), zeilen, N, 2 * N * N + 1, 0, N * N};
        t.reset(Create_Herkunftstabelle(zeilen, N, 0));
    }
    // Component k of vector j of the min (seite 0) or max part of a row.
    double W(int zeile, int seite, int j, int k) const {
        return v[static_cast<size_t>(zeile * b.stride + (seite ? b.max_offset : 0) + j * N + k)];
    }
    std::string Label(int zeile, int j, int seite) {
        char puffer[200];
        Format_Herkunft(puffer, sizeof puffer, Get_Herkunftszelle(t.get(), zeile, j, seite), 0, nullptr);
        return puffer;
    }
};

DefKopf Kopf(int32_t id) { return DefKopf{0, id, id, nullptr}; }

TEST(Superposition, Combination610ByHandWithLabels) {
    // One point; G gives N = -100, My = 50; Q1 N = -20, My = 30; Q2 N = 10,
    // My = -40.  EN 1990 (6.10), DIN-FB 101: gamma_G 1.35/1.0, gamma_Q 1.5/0,
    // Q1 leading, Q2 accompanying with psi0 0.6 (factor 0.9, one-sided).
    Werte g({-100, 50}), q1({-20, 30}), q2({10, -40});
    DefKopf lf1 = Kopf(1), lf2 = Kopf(2), lf3 = Kopf(3);
    Herkunftseintrag g_sup{HERKUNFT_LASTFALL, 1.35f, 1.0f, &lf1}, g_inf{HERKUNFT_LASTFALL, 1.0f, 1.0f, &lf1};
    Herkunftseintrag e_q1{HERKUNFT_LASTFALL, 1.5f, 1.0f, &lf2}, e_q2{HERKUNFT_LASTFALL, 1.5f, 0.6f, &lf3};
    Block x(1);
    Herkunftsangabe h;
    h.ziel = x.t.get();
    h.eintrag[0] = &g_sup;
    h.eintrag[1] = &g_inf;
    ASSERT_EQ(Init_Extrem_Werte_Herkunft(g.m, 0, N, {&x.b}, 1.35, 1.0, h), 1);
    h.eintrag[0] = &e_q1;
    h.eintrag[1] = nullptr;
    ASSERT_EQ(Add_Extrem_Werte_Herkunft(q1.m, 0, N, {&x.b}, 1.5, 0.0, h), 1);
    h.eintrag[0] = &e_q2;
    ASSERT_EQ(Add_Extrem_Werte_Herkunft(q2.m, 0, N, {&x.b}, 0.9, -0.0, h), 1);

    // max My = 1.35*50 + 1.5*30 = 112.5; Q2 (My < 0) stays out; N with it:
    // -135 - 30 = -165.
    EXPECT_DOUBLE_EQ(x.W(0, 1, 1, 1), 112.5);
    EXPECT_DOUBLE_EQ(x.W(0, 1, 1, 0), -165.0);
    EXPECT_EQ(x.Label(0, 1, 1), "1.35*Lf1+1.5*Lf2");
    // min My = 1.0*50 + 0.9*(-40) = 14; N = -100 + 9 = -91.
    EXPECT_DOUBLE_EQ(x.W(0, 0, 1, 1), 14.0);
    EXPECT_DOUBLE_EQ(x.W(0, 0, 1, 0), -91.0);
    EXPECT_EQ(x.Label(0, 1, 0), "Lf1+0.6*1.5*Lf3");
    // min N = 1.35*(-100) + 1.5*(-20) = -165 (My 67.5 + 45 = 112.5).
    EXPECT_DOUBLE_EQ(x.W(0, 0, 0, 0), -165.0);
    EXPECT_DOUBLE_EQ(x.W(0, 0, 0, 1), 112.5);
    EXPECT_EQ(x.Label(0, 0, 0), "1.35*Lf1+1.5*Lf2");
    // max N = -100 + 0.9*10 = -91.
    EXPECT_DOUBLE_EQ(x.W(0, 1, 0, 0), -91.0);
    EXPECT_EQ(x.Label(0, 0, 1), "Lf1+0.6*1.5*Lf3");
}

TEST(Superposition, TieAndOneSidedRules) {
    DefKopf a = Kopf(1), b = Kopf(2);
    Herkunftseintrag ea{HERKUNFT_LASTFALL, 1.5f, 1.0f, &a}, eb{HERKUNFT_LASTFALL, 1.0f, 1.0f, &b};
    struct Fall {
        const char* name;
        double f, g;
        std::vector<double> x;
        double min0, max0;  // component 0 of min vector 0 and max vector 0 after initialising
        const char *min_label, *max_label;
    };
    const Fall faelle[] = {
        {"g*x > f*x: min f, max g", 1.0, 1.5, {10, 0}, 10, 15, "Lf1", "1.5*Lf2"},
        {"g*x < f*x: min g, max f", 1.5, 1.0, {10, 0}, 10, 15, "Lf2", "1.5*Lf1"},
        {"negative value swaps", 1.5, 1.0, {-10, 0}, -15, -10, "1.5*Lf1", "Lf2"},
        {"equal factors: min from g, max from f", 1.5, 1.5, {10, 0}, 15, 15, "1.5*Lf2", "1.5*Lf1"},
        {"zero value is a tie", 1.5, 1.0, {0, 0}, 0, 0, "Lf2", "1.5*Lf1"},
    };
    for (const Fall& f : faelle) {
        Werte w(f.x);
        Block x(1);
        Herkunftseintrag e1 = ea, e2 = eb;
        e1.faktor1 = static_cast<float>(f.f);
        e2.faktor1 = static_cast<float>(f.g);
        Herkunftsangabe h;
        h.ziel = x.t.get();
        h.eintrag[0] = &e1;
        h.eintrag[1] = &e2;
        ASSERT_EQ(Init_Extrem_Werte_Herkunft(w.m, 0, N, {&x.b}, f.f, f.g, h), 1);
        EXPECT_DOUBLE_EQ(x.W(0, 0, 0, 0), f.min0) << f.name;
        EXPECT_DOUBLE_EQ(x.W(0, 1, 0, 0), f.max0) << f.name;
        EXPECT_EQ(x.Label(0, 0, 0), f.min_label) << f.name;
        EXPECT_EQ(x.Label(0, 0, 1), f.max_label) << f.name;
    }

    // One-sided adding: x = 0 goes to the max side; negative to the min side.
    struct Einseitig {
        double x, g;
        double min_danach, max_danach;
    };
    const Einseitig einseitig[] = {{0, 0.0, 1, 1}, {-2, 0.0, -3, 1}, {3, -0.0, 1, 7}};
    for (const Einseitig& e : einseitig) {
        Werte eins({1, 1}), w({e.x, 0});
        Block x(1);
        Herkunftsangabe h;
        h.ziel = x.t.get();
        h.eintrag[0] = &ea;
        ASSERT_EQ(Init_Extrem_Werte(eins.m, 0, N, {&x.b}, 1, 1), 1);
        ASSERT_EQ(Add_Extrem_Werte_Herkunft(w.m, 0, N, {&x.b}, 2.0, e.g, h), 1);
        EXPECT_DOUBLE_EQ(x.W(0, 0, 0, 0), e.min_danach) << e.x;
        EXPECT_DOUBLE_EQ(x.W(0, 1, 0, 0), e.max_danach) << e.x;
        EXPECT_EQ(x.Label(0, 0, e.x < 0 ? 0 : 1), "1.5*Lf1") << e.x;
        EXPECT_EQ(x.Label(0, 0, e.x < 0 ? 1 : 0), "") << e.x;
    }
}

TEST(Superposition, UpdateKeepsTheFirstOfEqualExtremes) {
    // Two load cases with the same max My: the first one's vector and origin stay.
    DefKopf a = Kopf(1), b = Kopf(2), c = Kopf(3);
    Herkunftseintrag ea{HERKUNFT_LASTFALL, 1, 1, &a}, eb{HERKUNFT_LASTFALL, 1, 1, &b}, ec{HERKUNFT_LASTFALL, 1, 1, &c};
    Werte w1({1, 5}), w2({2, 5}), w3({3, -1});
    Block x(1);
    Herkunftsangabe h;
    h.ziel = x.t.get();
    h.eintrag[0] = h.eintrag[1] = &ea;
    ASSERT_EQ(Init_Extrem_Werte_Herkunft(w1.m, 0, N, {&x.b}, 1, 1, h), 1);
    h.eintrag[0] = h.eintrag[1] = &eb;
    ASSERT_EQ(Update_Extrem_Werte_Herkunft(w2.m, 0, N, {&x.b}, 1, 1, h), 1);
    h.eintrag[0] = h.eintrag[1] = &ec;
    ASSERT_EQ(Update_Extrem_Werte_Herkunft(w3.m, 0, N, {&x.b}, 1, 1, h), 1);
    EXPECT_DOUBLE_EQ(x.W(0, 1, 1, 0), 1.0);  // max My vector is the first one's
    EXPECT_EQ(x.Label(0, 1, 1), "Lf1");
    EXPECT_EQ(x.Label(0, 1, 0), "Lf3");  // min My -1
    EXPECT_EQ(x.Label(0, 0, 1), "Lf3");  // max N 3
    EXPECT_EQ(x.Label(0, 0, 0), "Lf1");  // min N 1
    // Two factors: the smaller product updates the min, with its own entry.
    Werte w4({-4, 10});
    Herkunftseintrag ef{HERKUNFT_LASTFALL, 2, 1, &b}, eg{HERKUNFT_LASTFALL, 0.5f, 1, &c};
    h.eintrag[0] = &ef;
    h.eintrag[1] = &eg;
    ASSERT_EQ(Update_Extrem_Werte_Herkunft(w4.m, 0, N, {&x.b}, 2, 0.5, h), 1);
    EXPECT_DOUBLE_EQ(x.W(0, 1, 1, 1), 20.0);
    EXPECT_EQ(x.Label(0, 1, 1), "2*Lf2");
    EXPECT_DOUBLE_EQ(x.W(0, 0, 0, 0), -8.0);
    EXPECT_EQ(x.Label(0, 0, 0), "2*Lf2");
    // A count of 0 changes nothing.
    std::vector<double> vorher = x.v;
    ASSERT_EQ(Update_Extrem_Werte(w4.m, 0, 0, {&x.b}, 100, 100), 1);
    ASSERT_EQ(Add_Extrem_Extrem(x.b, 0, -1, {&x.b}, 1, 1), 1);
    EXPECT_EQ(x.v, vorher);
}

TEST(Superposition, ExtremeOfExtremesWithCandidatesAndChains) {
    // A sub-result (two rows) and a destination; candidates of f=1.35, g=1.0.
    DefKopf a = Kopf(1), b = Kopf(2);
    Herkunftseintrag ea{HERKUNFT_LASTFALL, 1, 1, &a}, eb{HERKUNFT_LASTFALL, 1, 1, &b};
    Werte w1({-10, 4, 2, -6}), w2({6, -8, -3, 9});
    Block teil(2);
    Herkunftsangabe h;
    h.ziel = teil.t.get();
    h.eintrag[0] = h.eintrag[1] = &ea;
    ASSERT_EQ(Init_Extrem_Werte_Herkunft(w1.m, 0, N, {&teil.b}, 1, 1, h), 1);
    h.eintrag[0] = h.eintrag[1] = &eb;
    ASSERT_EQ(Update_Extrem_Werte_Herkunft(w2.m, 0, N, {&teil.b}, 1, 1, h), 1);
    // Row 0: min N -10 (Lf1), max N 6 (Lf2).
    Extremkandidat kmin, kmax;
    Select_Extremkandidaten(teil.b, 0, 0, 0, 1.35, 1.0, &kmin, &kmax);
    EXPECT_EQ(kmin.faktor, 1.35);  // 1.35 * -10
    EXPECT_EQ(kmin.seite, 0);
    EXPECT_EQ(kmax.faktor, 1.35);  // 1.35 * 6
    EXPECT_EQ(kmax.seite, 1);

    Block ziel(3);
    Herkunftsangabe k;
    k.quelle = teil.t.get();
    k.ziel = ziel.t.get();
    ASSERT_EQ(Init_Extrem_Extrem_Kette(teil.b, 0, N, {&ziel.b, 1}, 1.35, 1.0, k), 1);
    EXPECT_DOUBLE_EQ(ziel.W(1, 0, 0, 0), -13.5);
    EXPECT_DOUBLE_EQ(ziel.W(1, 0, 0, 1), 5.4);
    EXPECT_EQ(ziel.Label(1, 0, 0), "1.35*Lf1");
    EXPECT_DOUBLE_EQ(ziel.W(2, 1, 1, 1), 1.35 * 9);
    EXPECT_EQ(ziel.Label(2, 1, 1), "1.35*Lf2");
    EXPECT_DOUBLE_EQ(ziel.W(0, 0, 0, 0), -99.0);  // row 0 untouched
    // Adding with factors 1 adds min to min and max to max, chains appended.
    ASSERT_EQ(Add_Extrem_Extrem_Kette(teil.b, 0, N, {&ziel.b, 1}, 1, 1, k), 1);
    EXPECT_DOUBLE_EQ(ziel.W(1, 1, 0, 0), 6 * 1.35 + 6);
    EXPECT_EQ(ziel.Label(1, 0, 1), "1.35*Lf2+Lf2");
    // Update with factors 1 only takes strictly better vectors.
    ASSERT_EQ(Update_Extrem_Extrem_Kette(teil.b, 0, N, {&ziel.b, 1}, 1, 1, k), 1);
    EXPECT_EQ(ziel.Label(1, 0, 1), "1.35*Lf2+Lf2");
}

TEST(Superposition, FlaggedMergeCopiesIntoUnflaggedRows) {
    Werte w({5, 1, 7, 2, 9, 3});
    std::vector<int32_t> qf = {1, 0, 4};
    Block x(3);
    std::vector<int32_t> zf = {0, 0, 2};
    // Row 2 is set already: min 8 / max 8 in both vectors.
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j < N; ++j)
            for (int c = 0; c < N; ++c) x.v[static_cast<size_t>(2 * x.b.stride + s * x.b.max_offset + j * N + c)] = 8;
    ASSERT_EQ(Merge_Extrem_Werte_Punktweise(w.m, qf.data(), 0, N, {&x.b, 0, 0, zf.data()}), 1);
    // Row 0 had flag 0: copied, not compared with -99.
    EXPECT_DOUBLE_EQ(x.W(0, 0, 0, 0), 5);
    EXPECT_DOUBLE_EQ(x.W(0, 1, 0, 0), 5);
    // Row 1: source flag 0, skipped.
    EXPECT_DOUBLE_EQ(x.W(1, 0, 0, 0), -99);
    // Row 2: compared: max N 9 > 8 taken, min N 9 > 8 not.
    EXPECT_DOUBLE_EQ(x.W(2, 1, 0, 0), 9);
    EXPECT_DOUBLE_EQ(x.W(2, 0, 0, 0), 8);
    EXPECT_EQ(zf, (std::vector<int32_t>{1, 0, 6}));

    // Extremblock to Extremblock, flagged initialise sets the flags.
    Block y(3);
    std::vector<int32_t> yf = {7, 7, 7};
    ASSERT_EQ(Init_Extrem_Extrem_Punktweise(x.b, zf.data(), 0, N, {&y.b, 0, 0, yf.data()}), 1);
    EXPECT_EQ(yf, (std::vector<int32_t>{1, 7, 6}));
    EXPECT_DOUBLE_EQ(y.W(2, 1, 0, 0), 9);
    EXPECT_DOUBLE_EQ(y.W(1, 1, 0, 0), -99);
}

TEST(Superposition, ValueRowsSetAndAddWithExtraCell) {
    Werte a({1, 2, 3, 4}), z({0, 0, 0, 0});
    DefKopf lf = Kopf(4);
    Herkunftseintrag e{HERKUNFT_LASTFALL, 1.5f, 0.8f, &lf};
    HerkunftstabellePtr t(Create_Herkunftstabelle(2, 0, 1));
    Herkunftsangabe h;
    h.ziel = t.get();
    h.eintrag[0] = &e;
    ASSERT_EQ(Set_Werte_Herkunft(a.m, 0, N, {&z.m}, 1.5, h), 1);
    ASSERT_EQ(Add_Werte_Herkunft(a.m, 0, N, {&z.m}, 1.5, h), 1);
    EXPECT_EQ(z.v, (std::vector<double>{3, 6, 9, 12}));
    char puffer[64];
    Format_Herkunft(puffer, sizeof puffer, Get_Herkunftszelle_Extra(t.get(), 1, 0), 0, nullptr);
    EXPECT_STREQ(puffer, "0.8*1.5*(Lf4+Lf4)");
    // Source rows beyond the destination are not written.
    Werte klein({0, 0});
    ASSERT_EQ(Set_Werte(a.m, 0, N, {&klein.m}, 1.0), 1);
    EXPECT_EQ(klein.v, (std::vector<double>{1, 2}));
}

TEST(Superposition, InvalidDestinationWritesNothing) {
    Werte w({5, 1, 7, 2});
    std::vector<int32_t> qf = {1, 1};
    Block x(2);
    Extremblock ohne_werte{nullptr, 2, N, 2 * N * N + 1, 0, N * N};
    Extremblock negativ = x.b;
    negativ.n = -1;
    struct Fall {
        const char* name;
        Extremziel ziel;
    };
    const Fall faelle[] = {
        {"no block", {nullptr}},
        {"no values", {&ohne_werte}},
        {"negative size", {&negativ}},
        {"negative first row", {&x.b, -1}},
        {"negative column", {&x.b, 0, -1}},
    };
    const std::vector<double> vorher = x.v;
    for (const Fall& f : faelle) {
        EXPECT_FALSE(Is_Gueltig_Extremziel(f.ziel)) << f.name;
        EXPECT_EQ(Init_Extrem_Werte(w.m, 0, N, f.ziel, 1, 1), 0) << f.name;
        EXPECT_EQ(Add_Extrem_Extrem(x.b, 0, N, f.ziel, 1, 1), 0) << f.name;
        EXPECT_EQ(Init_Extrem_Werte_Punktweise(w.m, qf.data(), 0, N, f.ziel), 0) << f.name;
        EXPECT_EQ(x.v, vorher) << f.name;
    }
    // A block without rows or components needs no values.
    Extremblock leer{nullptr, 0, N, 0, 0, 0};
    EXPECT_TRUE(Is_Gueltig_Extremziel({&leer}));
    EXPECT_EQ(Init_Extrem_Werte(w.m, 0, N, {&leer}, 1, 1), 1);

    Werte z({0, 0, 0, 0});
    Wertematrix ohne{nullptr, 2, N, N};
    EXPECT_FALSE(Is_Gueltig_Werteziel({nullptr}));
    EXPECT_FALSE(Is_Gueltig_Werteziel({&ohne}));
    EXPECT_FALSE(Is_Gueltig_Werteziel({&z.m, -1}));
    EXPECT_EQ(Set_Werte(w.m, 0, N, {&z.m, 0, -1}, 1.0), 0);
    EXPECT_EQ(Add_Werte(w.m, 0, N, {&ohne}, 1.0), 0);
    EXPECT_EQ(z.v, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(Set_Werte(w.m, 0, N, {&z.m, 1}, 1.0), 1);  // row 1 only
    EXPECT_EQ(z.v, (std::vector<double>{0, 0, 5, 1}));
}

TEST(Superposition, SearchByHalving) {
    const int feld[] = {2, 3, 5, 8, 13, 21};
    auto vergleich = [](const void* a, const void* b) {
        return *static_cast<const int*>(a) - *static_cast<const int*>(b);
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Search_Sortiert(&feld[i], feld, 6, sizeof(int), vergleich), &feld[i]);
    }
    for (int k : {0, 4, 22}) EXPECT_EQ(Search_Sortiert(&k, feld, 6, sizeof(int), vergleich), nullptr);
    EXPECT_EQ(Search_Sortiert(&feld[0], feld, 0, sizeof(int), vergleich), nullptr);
}

}  // namespace
