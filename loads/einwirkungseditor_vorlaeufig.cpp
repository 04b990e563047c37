#include "loads/einwirkungseditor_vorlaeufig.h"

void Clear_Einwirkungsbaum_Vorlaeufig(int) {}
void Build_Einwirkungsbaum_Vorlaeufig(int) {}
void Reset_Einwirkung_Panel_Vorlaeufig() {}
void Refresh_Einwirkung_Panel_Vorlaeufig() {}
