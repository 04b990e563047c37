// The record helpers of the footing loads: a new image, the release of an
// image's arrays, and the copy of one collective.
#include <gtest/gtest.h>

#include <cstring>

#include "footing/model/fundament_lasten.h"

namespace {

TEST(Zusatzlastbild, NewImageAndRelease)
{
    Zusatzlastbild b;
    b.nummer = 4;
    std::strcpy(b.name, "Kran");
    b.einzellasten.push_back({10.0, 0.5, 0.5});
    b.linienlasten.push_back({2.0, 0, 0, 1, 0});
    b.wert = 3.0;
    b.zuordnung = {1, 0};
    Init_Zusatzlastbild(&b);
    EXPECT_EQ(b.nummer, 0);
    EXPECT_STREQ(b.name, "neues Zusatzlastbild");
    EXPECT_TRUE(b.einzellasten.empty());
    EXPECT_TRUE(b.linienlasten.empty());
    EXPECT_TRUE(b.zuordnung.empty());
    EXPECT_EQ(b.wert, 0.0);
    b.einzellasten.assign(3, Einzellast{1, 2, 3});
    b.zuordnung = {1};
    Free_Zusatzlastbild(&b);
    EXPECT_EQ(b.einzellasten.capacity(), 0u);
    EXPECT_EQ(b.zuordnung.capacity(), 0u);
    EXPECT_STREQ(b.name, "neues Zusatzlastbild");  // only the arrays go
    Free_Zusatzlastbild(nullptr);
}

TEST(Lastkollektiv, CopyTakesEveryFieldAndOwnArrays)
{
    Lastkollektiv q{};
    std::strcpy(q.name, "LK 2");
    q.satz[1][LAST_N] = 1500.0;
    q.satz[3][LAST_MY] = -20.0;
    q.bilder = {0, 2};
    for (auto& f : q.faktoren) f = {1.35, 1.5};
    q.satz3_aus_satz1 = 1;
    q.faktor3 = 0.74;
    q.situation = 1;
    q.gamma_c = 1.3;
    q.stuetzenstellung = STUETZE_ECKE;
    q.lastfallklasse = LASTFALL_FREI;
    q.eta[4] = 1.07;
    Lastkollektiv z{};
    Copy_Lastkollektiv(&z, &q);
    EXPECT_STREQ(z.name, "LK 2");
    EXPECT_EQ(z.satz[1][LAST_N], 1500.0);
    EXPECT_EQ(z.satz[3][LAST_MY], -20.0);
    EXPECT_EQ(z.bilder, q.bilder);
    EXPECT_EQ(z.faktoren[2], q.faktoren[2]);
    EXPECT_EQ(z.faktor3, 0.74);
    EXPECT_EQ(z.situation, 1);
    EXPECT_EQ(z.gamma_c, 1.3);
    EXPECT_EQ(z.stuetzenstellung, STUETZE_ECKE);
    EXPECT_EQ(z.lastfallklasse, LASTFALL_FREI);
    EXPECT_EQ(z.eta[4], 1.07);
    // the copy's arrays are its own
    q.faktoren[0][1] = 9.0;
    q.bilder.push_back(5);
    EXPECT_EQ(z.faktoren[0][1], 1.5);
    EXPECT_EQ(z.bilder.size(), 2u);
    Copy_Lastkollektiv(&z, &z);  // onto itself: unchanged
    EXPECT_STREQ(z.name, "LK 2");
}

}  // namespace
