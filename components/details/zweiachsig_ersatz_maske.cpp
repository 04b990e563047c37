#include "components/details/zweiachsig_ersatz_maske.h"

#include "components/base/detailblatt.h"
#include "components/base/zweiachsig_normalisieren.h"
#include "frame/orvi.h"
#include "frame/programmstart.h"
#include "materials/blattmitte.h"

namespace {

constexpr int NORMAL = 0x1000;
constexpr int KLEIN = 0x1002;

Blattmitte mitte_hohl;

struct Symbol {
  const char* buchstabe;
  const char* index;
};

}  // namespace

int Edit_Ersatzrechteck(NachweisparameterZweiachsig* p, Bemessungsnorm norm, int hohl_erlaubt) {
  if (!hohl_erlaubt) return Edit_Schub_Ersatzrechteck(p, norm);
  constexpr int OK = 1, ABBRUCH = 2, HOHL = 14;
  const bool alt = norm == Bemessungsnorm::DIN1045_88;
  // height, width, top, bottom, left, right | wall top, bottom, left, right
  double w[10] = {p->ersatz_h,         p->ersatz_b,          p->ersatz_rand_oben, p->ersatz_rand_unten,
                  p->ersatz_rand_links, p->ersatz_rand_rechts, p->ersatz_wand_oben, p->ersatz_wand_unten,
                  p->ersatz_wand_links, p->ersatz_wand_rechts};
  int hohl = p->ersatz_wand_links > 0.001 ? 1 : 0;

  Detailblatt blatt(&mitte_hohl, 376, 216, "ERSATZRECHTECK", 14);
  const Symbol neu[10] = {{"h", nullptr}, {"b", nullptr}, {"d", "o"}, {"d", "u"}, {"d", "l"},
                          {"d", "r"},     {"h", "o"},     {"h", "u"}, {"b", "l"}, {"b", "r"}};
  const Symbol din[10] = {{"d", nullptr}, {"b", nullptr}, {"h", "so"}, {"h", "su"}, {"h", "sl"},
                          {"h", "sr"},    {"d", "o"},     {"d", "u"},  {"b", "l"},  {"b", "r"}};
  const Symbol* s = alt ? din : neu;
  blatt.Text(279, 47, "Hohl-");
  blatt.Text(279, 59, "querschnitt");
  Set_RPC_Color_(-1, programmfarben.pictureColour[1], programmfarben.pictureColour[1],
                 programmfarben.pictureColour[0], _BLACK_CI, 0, 0);
  const int feld_x[10] = {178, 178, 178, 178, 178, 178, 287, 287, 287, 287};
  const int feld_y[10] = {40, 63, 86, 109, 132, 155, 86, 109, 132, 155};
  int el[10];
  for (int i = 0; i < 10; ++i) {
    el[i] = Add_Float_to_PS_(blatt.x1 + feld_x[i], blatt.y1 + feld_y[i], 5, "%5.1f", 1, 0, &w[i]);
    const int lx = feld_x[i] == 178 ? 156 : 270;
    blatt.Text(lx, feld_y[i] + 13, s[i].buchstabe);
    if (s[i].index) blatt.Index(lx + 8, feld_y[i] + 14 + (alt ? 2 : 0), s[i].index);
    blatt.Text(feld_x[i] == 178 ? 239 : 348, feld_y[i] + 12, "cm");
  }
  const int el_hohl = Add_Logical_Button_to_PS_(blatt.x1 + 342, blatt.y1 + 41, 1, HOHL, &hohl, &_SYMBOLIC_YES_RASTER,
                                                &_SYMBOLIC_NO_RASTER);
  (void)el_hohl;
  // Leaving without storing: the cancel button beside OK.
  Add_Single_Button_to_PS_(blatt.x1 + 15, blatt.y1 + 188, 1, ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  const int el_ok = Add_Single_Button_to_PS_(blatt.x1 + 328, blatt.y1 + 188, 1, OK, nullptr, &_SYMBOLIC_OK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(el_ok);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();

  auto bild = [&] {
    Draw_Funny_Area_to_PS_(4, blatt.x1 + 11, blatt.y1 + 40, blatt.x1 + 146, blatt.y1 + 175, 0);
    const char* datei = hohl ? (alt ? "ZRV_021S.bmp" : "ZRV_121S.bmp") : (alt ? "ZRV_021H.bmp" : "ZRV_121H.bmp");
    pxDrawTransparentDIB_(datei, blatt.x1 + 16, blatt.y1 + 50, blatt.x1 + 137, blatt.y1 + 161, 0, -1, 255, 255, 255);
    for (int i = 6; i < 10; ++i) Aktiv_Wenn(el[i], hohl != 0);
  };
  bild();
  Activate_Prop_Sheet_();
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == HOHL) {
      bild();
      continue;
    }
    if (code == ABBRUCH) return 1;
    if (code != OK) continue;
    if (!hohl) w[6] = w[7] = w[8] = w[9] = 0.0;
    if (Set_Schub_Ersatzquerschnitt_Zweiachsig(p, w[0], w[1], w[2], w[3], w[4], w[5], w[8], w[9], w[6], w[7]) == 0)
      return 0;
  }
}

int Edit_Schub_Ersatzrechteck(NachweisparameterZweiachsig* p, Bemessungsnorm norm) {
  constexpr int ABBRUCH = 3, OK = 4;
  const bool alt = norm == Bemessungsnorm::DIN1045_88;
  double w[5] = {p->ersatz_h, p->ersatz_b, p->ersatz_rand_oben, p->ersatz_rand_unten, p->ersatz_rand_links};
  const int mx = _NPIXEL_X / 2, my = _NPIXEL_Y / 2;
  const int x1 = mx - 133, y1 = my - 96;
  const int puffer = pxBuff_(1);
  Define_Prop_Sheet_(x1, y1, mx + 132, my + 95, 1, 1, "SCHUB-ERSATZRECHTECK", 9, 1);
  Set_RPC_Color_(-1, programmfarben.pictureColour[1], programmfarben.pictureColour[1],
                 programmfarben.pictureColour[0], _BLACK_CI, 0, 0);
  Draw_Funny_Area_to_PS_(4, x1 + 11, my - 53, x1 + 147, my + 52, 0);
  Draw_RPC_File_(alt ? "ZRVQ021S.RPC" : "ZRVQ121S.RPC", x1 + 23, my - 48, x1 + 140, my + 48);
  const Symbol neu[5] = {{"h", nullptr}, {"b", nullptr}, {"d", "o"}, {"d", "u"}, {"d", "s"}};
  const Symbol din[5] = {{"d", nullptr}, {"b", nullptr}, {"h", "so"}, {"h", "su"}, {"h", "ss"}};
  const Symbol* s = alt ? din : neu;
  const int dy[5] = {-56, -33, -10, 13, 36};
  for (int i = 0; i < 5; ++i) {
    Add_Float_to_PS_(x1 + 178, my + dy[i], 5, "%5.1f", 1, 0, &w[i]);
    Draw_Funny_Text_to_PS_(x1 + 156, my + dy[i] + 13, s[i].buchstabe, NORMAL, 2);
    if (s[i].index) Draw_Funny_Text_to_PS_(x1 + 164, my + dy[i] + 16, s[i].index, KLEIN, 2);
    Draw_Funny_Text_to_PS_(x1 + 238, my + dy[i] + 12, "cm", NORMAL, 2);
  }
  const int el_abbruch = Add_Single_Button_to_PS_(x1 + 15, my + 67, 1, ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Single_Button_to_PS_(x1 + 231, my + 67, 1, OK, nullptr, &_SYMBOLIC_OK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(el_abbruch);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  int ergebnis = -1;
  while (ergebnis < 0) {
    const int code = Edit_Prop_Sheet_();
    if (code == ABBRUCH) ergebnis = 1;
    if (code == OK &&
        Set_Schub_Ersatzquerschnitt_Zweiachsig(p, w[0], w[1], w[2], w[3], w[4], w[4], 0.0, 0.0, 0.0, 0.0) == 0)
      ergebnis = 0;
  }
  Undefine_Prop_Sheet_();
  pxBuff_(puffer);
  return ergebnis;
}
