// TEMPORARY STAND-INS for the sections of the uniaxial result document that
// come with a later change (crack width, fatigue, stress limits,
// watertightness).  Each writes nothing.
#include "components/bericht_abschnitte_einachsig.h"

void Write_Gebrauchsnachweise_Einachsig_Vorlaeufig(FILE*, const BauteilEinachsig*, BerichtZustandEinachsig*) {}
