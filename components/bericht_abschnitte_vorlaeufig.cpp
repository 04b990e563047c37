// TEMPORARY STAND-INS for the sections of the uniaxial result document that
// come with a later change (shear by DIN 1045 (7.88), crack width, fatigue,
// stress limits, watertightness).  Each writes nothing.
#include "components/bericht_abschnitte_einachsig.h"

// Forms the flags of the shear block, which the torsion section and the
// summary read.
void Write_Schubbemessung_DIN1045_Vorlaeufig(FILE*, const BauteilEinachsig* b, BerichtZustandEinachsig* z)
{
    Form_Schubflags_Einachsig(b, z);
}
void Write_Gebrauchsnachweise_Einachsig_Vorlaeufig(FILE*, const BauteilEinachsig*, BerichtZustandEinachsig*) {}
