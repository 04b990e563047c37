// STAND-IN for showing the current extremisation rule's panel again, which
// comes with the management sheet of the verifications.  Until then there
// is no panel and nothing is shown.
#pragma once

// 0: there is no panel to show.
int Show_Aktuelle_Extremierung_Vorlaeufig();
