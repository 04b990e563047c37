// TEMPORARY STAND-INS for the sections of the uniaxial result document that
// come with a later change (torsion and shear with torsion, shear by DIN 1045
// (7.88), joints, wall stresses and longitudinal summary, check internal
// forces, crack width, fatigue, stress limits, watertightness).  Each writes
// nothing.
#include "components/bericht_abschnitte_einachsig.h"


void Write_Schubbemessung_DIN1045_Vorlaeufig(FILE*, const BauteilEinachsig*, BerichtZustandEinachsig*) {}
void Write_Torsion_Einachsig_Vorlaeufig(FILE*, const BauteilEinachsig*, BerichtZustandEinachsig*) {}
void Write_Fugen_Einachsig_Vorlaeufig(FILE*, const BauteilEinachsig*, BerichtZustandEinachsig*) {}
void Write_Nachweisschnittgroessen_Einachsig_Vorlaeufig(FILE*, const BauteilEinachsig*, BerichtZustandEinachsig*,
                                                        int)
{
}
void Write_Gebrauchsnachweise_Einachsig_Vorlaeufig(FILE*, const BauteilEinachsig*, BerichtZustandEinachsig*) {}
