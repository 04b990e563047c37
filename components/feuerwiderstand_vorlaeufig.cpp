#include "components/feuerwiderstand_vorlaeufig.h"

int Get_Feuerwiderstandsklasse_Wand_Vorlaeufig(int, double, double, double, double*, double*, char*, std::size_t)
{
    return -1;
}
