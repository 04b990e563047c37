#include "components/base/lastblatt.h"

#include <cstdio>

#include "frame/orvi.h"

void Draw_Erlaeuterung_Lastgruppe(int x, int y, const char* const* texte, int* elemente, int maximum) {
  bool ende = false;
  for (int i = 0; i < maximum; ++i) {
    elemente[i] = -1;
    if (ende || !texte[i]) {
      ende = true;
      continue;
    }
    elemente[i] = Draw_Funny_Text_to_PS_(x, y + 13 * i, texte[i], 0x1002, 2);
    Change_Activity_PS_(elemente[i], 0);
  }
}

void Zeige_Erlaeuterung_Lastgruppe(const int* elemente, int gruppen, int maximum, int gruppe) {
  for (int g = 0; g < gruppen; ++g)
    for (int j = 0; j < maximum; ++j)
      if (elemente[g * maximum + j] > 0) Change_Activity_PS_(elemente[g * maximum + j], g + 1 == gruppe ? 1 : 0);
}

void Show_Keine_Schnittgroessen() {
  Init_Message_();
  Fill_Message_("Es wurden keine Schnittgrößenkombinationen eingelesen.");
  Fill_Message_("Bitte überprüfen Sie das Dateiformat.");
  Draw_Message_();
}

void Show_Importhinweis_Schnittgroessen(int max_zeilen, const char* werte) {
  char zeile[80];
  std::snprintf(zeile, sizeof zeile, "Es werden maximal %d Lastkombinationen", max_zeilen);
  Init_Message_();
  Fill_Message_("Steuerwort #Schnittgrößen");
  Fill_Message_(zeile);
  Fill_Message_(werte);
  Draw_Message_();
}
