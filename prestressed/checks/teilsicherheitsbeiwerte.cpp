#include "prestressed/checks/teilsicherheitsbeiwerte.h"

double Get_Gamma_Stahl(int situation, const BeiwerteTabelle& block)
{
    switch (static_cast<unsigned>(situation)) {
    case NACHWEISSITUATION_CHARAKTERISTISCH: return 1.0;
    case NACHWEISSITUATION_GRUNDKOMBINATION:
    case NACHWEISSITUATION_ERDBEBEN: return block.gamma_s[0];
    case NACHWEISSITUATION_AUSSERGEWOEHNLICH: return block.gamma_s[1];
    case NACHWEISSITUATION_ERMUEDUNG: return block.gamma_s[2];
    default: return block.gamma_s[3];
    }
}
