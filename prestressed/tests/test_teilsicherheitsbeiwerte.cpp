// gamma_s by design-situation code, from the block the caller hands in.
#include <gtest/gtest.h>

#include <climits>

#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/settings/brueckeneinstellungen.h"

namespace {

TEST(GammaStahl, EveryDesignSituationCode)
{
    // A block whose four rows differ from each other and from 1.0.
    BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
    b.gamma_s[0] = 1.16;  // basic combination
    b.gamma_s[1] = 1.01;  // accidental
    b.gamma_s[2] = 1.17;  // fatigue
    b.gamma_s[3] = 1.18;  // earthquake
    b.gamma_c[3] = 9.0;   // concrete rows play no part
    struct Fall {
        int code;
        double soll;
        const char* warum;
    } const faelle[] = {
        {0, 1.0, "characteristic values: no partial factor"},
        {1, 1.16, "persistent and transient: basic combination"},
        {2, 1.01, "accidental"},
        {3, 1.16, "earthquake situation of the checks works with the basic combination"},
        {4, 1.17, "fatigue"},
        {5, 1.18, "5 (fixed concrete factor) gives the earthquake row for steel"},
        {6, 1.18, "beyond the codes: earthquake row"},
        {-1, 1.18, "negative codes count as out of range"},
        {INT_MIN, 1.18, "negative codes count as out of range"},
        {INT_MAX, 1.18, "out of range"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Get_Gamma_Stahl(f.code, b), f.soll) << f.code << ": " << f.warum;
    // Code 0 is 1.0 whatever the block holds.
    b.gamma_s[0] = 0.5;
    EXPECT_EQ(Get_Gamma_Stahl(NACHWEISSITUATION_CHARAKTERISTISCH, b), 1.0);
    // It follows the block handed in, not the live settings.
    EXPECT_EQ(Get_Gamma_Stahl(NACHWEISSITUATION_GRUNDKOMBINATION, b), 0.5);
    EXPECT_EQ(Get_Gamma_Stahl(NACHWEISSITUATION_GRUNDKOMBINATION, Standardbild_Brueckeneinstellungen), 1.15);
    EXPECT_EQ(Get_Gamma_Stahl(NACHWEISSITUATION_ERMUEDUNG, Standardbild_Brueckeneinstellungen), 1.15);
    EXPECT_EQ(Get_Gamma_Stahl(NACHWEISSITUATION_AUSSERGEWOEHNLICH, Standardbild_Brueckeneinstellungen), 1.0);
}

}  // namespace

namespace {

TEST(GammaBeton, EveryDesignSituationCodeFromTheRunCopy)
{
    BeiwerteTabelle b = Standardbild_Brueckeneinstellungen;
    b.gamma_c[0] = 1.5;   // basic combination
    b.gamma_c[1] = 1.3;   // accidental
    b.gamma_c[2] = 1.4;   // fatigue
    b.gamma_c[3] = 1.35;  // earthquake
    Set_Nachweislauf_Brueckeneinstellungen(b);
    struct Fall {
        int code;
        double soll;
    } const faelle[] = {{0, 1.0}, {1, 1.5}, {2, 1.3}, {3, 1.5}, {4, 1.4},
                        {5, 1.8}, {6, 1.35}, {-1, 1.35}, {INT_MIN, 1.35}};
    for (const Fall& f : faelle) EXPECT_EQ(Get_Gamma_Beton(f.code), f.soll) << f.code;
    // A change of the live settings does not reach the run copy.
    BRIDGE_GLOBAL_BRIDGE_OPTIONS.gamma_c[0] = 9.0;
    EXPECT_EQ(Get_Gamma_Beton(1), 1.5);
    BRIDGE_GLOBAL_BRIDGE_OPTIONS = Standardbild_Brueckeneinstellungen;
    Set_Nachweislauf_Brueckeneinstellungen(Standardbild_Brueckeneinstellungen);
}

}  // namespace
