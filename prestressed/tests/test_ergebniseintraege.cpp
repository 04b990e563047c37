// Labels of the extremes and the generic result entry of the checks.
#include "prestressed/results/ergebniseintraege.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(Komponentenbezeichnung, LeadAndLabelOfEveryComponent)
{
    struct Fall {
        int komponente, flag;
        const char* text;
    } faelle[] = {
        {KOMPONENTE_MY, EXTREM_MAX, " max M\301"},
        // z as in the heads of the result tables: zeta (0xD3), not xi (0xD1).
        {KOMPONENTE_MZ, EXTREM_MIN, " min M\323"},
        {KOMPONENTE_KOLLEKTIV, EXTREM_MIN, " min - "},
        {KOMPONENTE_N, 5, "  ---N "},
        {KOMPONENTE_T, EXTREM_MAX, " max T "},
        {KOMPONENTE_UY, EXTREM_MAX, " max u\301"},
        {KOMPONENTE_QZ, EXTREM_MIN, " min Q\323"},
        {KOMPONENTE_UZ, EXTREM_MAX, " max u\323"},
        {KOMPONENTE_VZ, EXTREM_MIN, " min v\323"},
        {KOMPONENTE_ECKE1, EXTREM_MAX, " max \314\316\\1\316r"},
        {KOMPONENTE_ECKE4, EXTREM_MIN, " min \314\316\\4\316r"},
        {16, EXTREM_MAX, " max - "},
    };
    for (const Fall& f : faelle) {
        char text[KOMPONENTENBEZEICHNUNG_GROESSE];
        std::memset(text, 'x', sizeof text);
        EXPECT_STREQ(Format_Komponentenbezeichnung(f.komponente, f.flag, text), f.text) << f.komponente;
        EXPECT_LE(std::strlen(text), 11u);
    }
}

TEST(Nachweiseintrag, AppendedEntriesCarryTheirWordsAndTheRestIsZero)
{
    Nachweiseintrag* feld = nullptr;
    int anzahl = 0;
    ASSERT_EQ(Add_Nachweiseintrag(&feld, 50, &anzahl, 39, KOMPONENTE_MY, EXTREM_MAX, 38, 15, 16), EINTRAG_ANGEFUEGT);
    ASSERT_EQ(anzahl, 1);
    ASSERT_EQ(Add_Nachweiseintrag(&feld, 0, &anzahl, 0, KOMPONENTE_KOLLEKTIV, EXTREM_MIN, 0, 0, 0),
              EINTRAG_ANGEFUEGT);
    ASSERT_EQ(anzahl, 2);
    const Nachweiseintrag& e = feld[0];
    EXPECT_STREQ(Get_Eintragsbezeichnung(&e), " max M\301");
    for (int w = 5; w < NACHWEISEINTRAG_WORTE; ++w) {
        int erwartet = 0;
        switch (w) {
        case 15: erwartet = 15; break;
        case 16: erwartet = 16; break;
        case 35: erwartet = -1; break;
        case 36: erwartet = KOMPONENTE_MY; break;
        case 37: erwartet = EXTREM_MAX; break;
        case 38: erwartet = 38; break;
        case 39: erwartet = 39; break;
        case 50: erwartet = 50; break;
        }
        EXPECT_EQ(e.wort[w], erwartet) << "word " << w;
    }
    EXPECT_STREQ(Get_Eintragsbezeichnung(&feld[1]), " min - ");
    EXPECT_EQ(feld[1].wort[35], -1);
    std::free(feld);
}

TEST(Nachweiseintrag, NegativeCountChangesNothing)
{
    Nachweiseintrag* feld = nullptr;
    int anzahl = -1;
    EXPECT_EQ(Add_Nachweiseintrag(&feld, 0, &anzahl, 0, 0, 0, 0, 0, 0), EINTRAG_ANZAHL_UNGUELTIG);
    EXPECT_EQ(anzahl, -1);
    EXPECT_EQ(feld, nullptr);
}

}  // namespace
