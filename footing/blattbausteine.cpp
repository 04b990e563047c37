#include "footing/blattbausteine.h"

#include <cstring>

#include "frame/orvi.h"

void Draw_Text_Farbe(int x, int y, const char* text, int font, int farbe) {
  const int alt = pxQFgc_();
  Pop_RFont_(font);
  pxFgc_(farbe < 0 ? GetZEVColor_(farbe) : farbe);
  pxText_(x, y, text, static_cast<int>(std::strlen(text)));
  Push_RFont_();
  pxFgc_(alt);
}

void Draw_Text_Status(int x, int y, const char* text, int font, int zustand) {
  const int farbe = zustand == 0 ? -1 : (zustand == -1 ? -6 : -9);
  Draw_Text_Farbe(x, y, text, font, farbe);
}

void Draw_Wertebalken_Farbe(int x, int y, double wert, int farbe) {
  const int alt = pxQFgc_();
  pxFgc_(farbe);
  pxRect_(x - 1, y + 3, x + static_cast<int>(wert * 8.0), y - 10);
  pxFgc_(alt);
}

void Draw_Wertebalken(int x, int y, double wert) { Draw_Wertebalken_Farbe(x, y, wert, GetZEVColor_(-1)); }
