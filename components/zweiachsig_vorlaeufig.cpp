// TEMPORARY STAND-INS, see the header.
#include "components/zweiachsig_vorlaeufig.h"

#include "frame/orvi.h"

namespace {

void Nicht_Verfuegbar(const char* name) {
  Init_Message_();
  Fill_Message_(name);
  Fill_Message_("ist in dieser Programmversion noch nicht verfügbar.");
  Draw_Message_();
}

}  // namespace

int Edit_Brandbemessung_Zweiachsig_Vorlaeufig(NachweisparameterZweiachsig*) {
  Nicht_Verfuegbar("Brandbemessung");
  return 0;
}
