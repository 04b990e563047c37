// STAND-IN for the property panel of extremisation rules, which comes with
// the management sheet of the verifications.  Until then nothing is shown.
#pragma once

struct Extremierungsvorschrift;

// 0: there is no panel to show.
int Show_Extremierung_Panel_Vorlaeufig(Extremierungsvorschrift* r);
