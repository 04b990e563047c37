#include "loads/beiwerte.h"

int Is_Einwirkungstyp_alternativ(int code)
{
    return code == 115 || code == 118 || code == 119 || code == 120 || code == 121 ? 1 : 0;
}

int Get_Bemessungssituation_Ordnercode(int code)
{
    if (code == 119) return 2;
    if (code == 120) return 1;
    return 0;
}
