#include "frame/warteanzeige.h"

#include <cstring>

#include "frame/bildschirm.h"
#include "frame/orvi.h"

namespace {

bool offen = false;
int schritte = 0;

}  // namespace

void Open_Warteanzeige() {
  if (offen) return;
  const int x = _NPIXEL_X / 2 - 165, y = _NPIXEL_Y / 2 - 50;
  Init_Message_();
  Set_Message_Symbol_(4);
  Fill_Message_("  Bitte      ");
  Fill_Message_("  etwas      ");
  Fill_Message_("  Geduld ....");
  Show_Message_();
  Start_Sand_Clock(x + 15, y + 5, _BLACK_CI);
  offen = true;
  schritte = 0;
}

void Update_Warteanzeige(const char* text) {
  if (!offen) return;
  ++schritte;
  const int mx = _NPIXEL_X / 2, my = _NPIXEL_Y / 2;
  // the progress strip in the desktop colour, then the text ending 3 pixels inside its right edge
  const int alt = pxFgc_(_LGREY_CI);
  pxRect_(mx - 149, my + 20, mx - 19, my + 32);
  pxFgc_(_BLACK_CI);
  if (text && *text) {
    const int n = static_cast<int>(std::strlen(text));
    pxText_(mx - 19 - 3 - pxTextExtent_(text, n), my + 30, text, n);
  }
  pxFgc_(alt);
  pxFlsh_();
  Animate_Sand_Clock();
}

void Close_Warteanzeige() {
  if (!offen) return;
  Quit_Message_();
  pxFlsh_();
  offen = false;
}

int Is_Warteanzeige_Offen() { return offen ? 1 : 0; }
int Get_Warteanzeige_Schritte() { return schritte; }
