// STAND-INS for the update of the verifications after a change of the load
// model and for showing the current extremisation rule's panel again; both
// come with the management sheet of the verifications.  Until then the
// national-annex take-over of the Eurocode factors calls them and nothing
// more happens.
#pragma once

void Update_Nachweise_nach_Lastaenderung_Vorlaeufig();
// 0: there is no panel to show.
int Show_Aktuelle_Extremierung_Vorlaeufig();
