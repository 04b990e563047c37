#include "loads/nachweis_val_vorlaeufig.h"

void Read_Nachweis_Val_Vorlaeufig() {}
