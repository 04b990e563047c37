#include "prestressed/model/teilsicherheitsbeiwerte.h"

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

BeiwerteTabelle Nachweislauf_Brueckeneinstellungen = Standard_BeiwerteTabelle();

void Set_Nachweislauf_Brueckeneinstellungen(const BeiwerteTabelle& block)
{
    Nachweislauf_Brueckeneinstellungen = block;
}

double Get_Gamma_Beton(int situation)
{
    const BeiwerteTabelle& block = Nachweislauf_Brueckeneinstellungen;
    switch (static_cast<unsigned>(situation)) {
    case NACHWEISSITUATION_CHARAKTERISTISCH: return 1.0;
    case NACHWEISSITUATION_GRUNDKOMBINATION:
    case NACHWEISSITUATION_ERDBEBEN: return block.gamma_c[0];
    case NACHWEISSITUATION_AUSSERGEWOEHNLICH: return block.gamma_c[1];
    case NACHWEISSITUATION_ERMUEDUNG: return block.gamma_c[2];
    case NACHWEISSITUATION_SCHUB_TORSION: return 1.8;
    default: return block.gamma_c[3];
    }
}
