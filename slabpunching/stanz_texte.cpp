#include "slabpunching/stanz_texte.h"

#include "frame/texte.h"

const char* Get_Normname(int index, int mit_datum) {
  if (index < 0 || index > Norm_Zahl(Bemessungsnorm::DIN_FB104)) return Get_Norm_Name(-1, 0, 0);
  return Get_Norm_Name(index, mit_datum, 0);
}

const char* Get_Stanz_Versionstext() { return Read_Version_Text("9G-DREVO"); }
