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

int Write_Bericht_Zweiachsig_Vorlaeufig(BauteilZweiachsig*, int) {
  Nicht_Verfuegbar("Bericht zweiachsig");
  return 1;
}
