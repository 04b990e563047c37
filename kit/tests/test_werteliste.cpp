#include "kit/werteliste.h"

#include <gtest/gtest.h>

namespace {

const int32_t karte[] = {0, 1, 2, -1, 7};
const Nachweisgruppenbeschreibung gruppe{5, karte, 3, nullptr, 0, nullptr, nullptr, nullptr, {nullptr, nullptr}};

const Nachweisgruppenbeschreibung* Suche(int id, int) { return id == 351 ? &gruppe : nullptr; }

TEST(Werteliste, CreateSizesTheFlagsFromTheDescription)
{
    WertelistePtr w(Create_Werteliste(351, WERTELISTE_WERTE, WERTELISTE_WERTE, Suche));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->id, 351);
    EXPECT_EQ(w->n, 10);
    EXPECT_EQ(w->m, 10);
    EXPECT_EQ(w->flaggenanzahl, 3);
    EXPECT_EQ(w->beschreibung, &gruppe);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w->werte[i], 0.0);
        EXPECT_EQ(w->ints[i], 0);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->elementflags[i], 0);
    // the arrays lie one behind the other in one block
    EXPECT_EQ(static_cast<void*>(w->ints), static_cast<void*>(w->werte + 10));
    EXPECT_EQ(w->elementflags, w->ints + 10);
}

TEST(Werteliste, NegativeCountsBecomeZeroAndHugeOnesAreRefused)
{
    WertelistePtr w(Create_Werteliste(1, -3, -1, nullptr));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->n, 0);
    EXPECT_EQ(w->m, 0);
    EXPECT_EQ(w->flaggenanzahl, 0);
    EXPECT_EQ(w->beschreibung, nullptr);
    EXPECT_EQ(Create_Werteliste(1, WERTELISTE_MAX + 1, 0, nullptr), nullptr);
    Free_Werteliste(nullptr);
}

TEST(Werteliste, ActivePoints)
{
    WertelistePtr w(Create_Werteliste(351, 10, 10, Suche));
    ASSERT_TRUE(w);
    w->elementflags[1] = ELEMENTFLAG_AKTIV;
    EXPECT_EQ(Is_Punkt_Aktiv(w.get(), 0), 0);  // element 0, flag clear
    EXPECT_EQ(Is_Punkt_Aktiv(w.get(), 1), 1);
    EXPECT_EQ(Is_Punkt_Aktiv(w.get(), 3), 1);  // map entry outside the elements
    EXPECT_EQ(Is_Punkt_Aktiv(w.get(), 4), 1);
    WertelistePtr ohne(Create_Werteliste(2, 10, 10, Suche));
    EXPECT_EQ(Is_Punkt_Aktiv(ohne.get(), 0), 1);  // no description, no map
}

}  // namespace
