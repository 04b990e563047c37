// The geometry sheet "GEOMETRIE" and the load sheet of the load
// introduction.  Both edit copies; the record changes only on confirmation.
#pragma once

#include "special/lasteinleitung.h"

// 1 confirmed (the record updated through Set_Lasteinleitung_Geometrie), 0
// cancelled.
int Edit_Geometrie_Lasteinleitung(BauteilLasteinleitung* b);
// 1 confirmed (both loads stored), 0 cancelled.
int Edit_Belastung_Lasteinleitung(Werkstoffnormfamilie familie, LasteinleitungBelastung* l,
                                  const BauteilLasteinleitung* b);
