// STAND-INS for the property panel of extremisation rules and the overview
// sheet of load collectives, which come with the management sheet of the
// verifications.  Until then nothing is shown.
#pragma once

struct Extremierungsvorschrift;
struct NachweisLastkollektiv;

// 0: there is no panel to show.
int Show_Extremierung_Panel_Vorlaeufig(Extremierungsvorschrift* r);
void Show_Lastkollektiv_Uebersicht_Vorlaeufig(NachweisLastkollektiv* erstes);
