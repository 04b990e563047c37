#include "prestressed/model/spannbeton_daten.h"

namespace {

SpannbetonBauteil bauteil;
Spannbeton_Spiegel spiegel{};

}  // namespace

int Get_Modulindex(int nachweistyp)
{
    static const int index[5] = {0, 1, 2, 4, 3};
    return nachweistyp >= 31 && nachweistyp <= 35 ? index[nachweistyp - 31] : -1;
}

SpannbetonBauteil& Get_Spannbeton_Bauteil() { return bauteil; }

const Spannbeton_Spiegel& Get_Spannbeton_Spiegel() { return spiegel; }

void Refresh_Spannbeton_Spiegel()
{
    const SpannbetonBauteil& b = bauteil;
    spiegel.anforderungsklasse = b.material ? b.material->anforderungsklasse : KLASSE_C;
    spiegel.spannglied_typen = b.spannstahl.typ_anzahl;
    spiegel.normfamilie = b.normfamilie;
    spiegel.modulindex[0] = spiegel.modulindex[1] = b.modulindex;
}
