#include "special/ausklinkung_masken.h"

#include <algorithm>

#include "frame/orvi.h"
#include "materials/blattmitte.h"

namespace {

Blattmitte mitte_geometrie, mitte_belastung;

void Text(int x1, int y1, int x, int y, const char* t, int stil = 2) { Draw_Funny_Text_to_PS_(x1 + x, y1 + y, t, 0x1000, stil); }
void Klein(int x1, int y1, int x, int y, const char* t) { Draw_Funny_Text_to_PS_(x1 + x, y1 + y, t, 0x1002, 2); }

void Bild(int x1, int y1, int xa, int ya, int xb, int yb, bool variante2)
{
  Draw_Funny_Area_to_PS_(1, x1 + xa, y1 + ya, x1 + xb, y1 + yb, 1);
  pxDrawPartialTransparentDIB_(variante2 ? "zrv_203.bmp" : "zrv_103.bmp", x1 + xa, y1 + ya, x1 + xb, y1 + yb, 201, -1, 255,
                               255, 255);
}

}  // namespace

int Edit_Geometrie_Ausgeklinktes_Traegerende(BauteilAusgeklinktesTraegerende* a)
{
  AusklinkungGeometrie& g = a->geometrie;
  const int puffer = pxBuff_(-1);
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte_geometrie, 363, 432, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "GEOMETRIE", 14, 1);
  Set_RPC_Color_(-1, _BUTTON_CI, _MENUE_CI, _MENUE_SHAD_CI, _MENUE_LIN_CI, _RED_CI, _YELLOW_CI);
  int variante = g.Ausfuehrungsart == 0 ? 1 : 0;
  double b = g.b, d = g.d, dK = g.d_K, lK = g.l_K, ds = g.d_Strich, dKs = g.dK_Strich, nei = g.Neigung, e = g.e_Strich;
  double l1 = g.l_1, b1 = g.b_1;
  Text(x1, y1, 18, 103, "Ausführungsart");
  const int liste = Add_Stringlist_to_PS_(x1 + 15, y1 + 112, 1, 99, 8, 1, 2, &variante);
  Fill_Stringlist_of_PS_(liste, _BLACK_CI, "Variante 1");
  Fill_Stringlist_of_PS_(liste, _BLACK_CI, "Variante 2");
  Text(x1, y1, 14, 203, "Balkenabmessungen");
  Text(x1, y1, 14, 282, "Konsolabmessungen");
  Text(x1, y1, 185, 203, "Bewehrungsangaben");
  Text(x1, y1, 14, 361, "Lagerplatte");
  const struct {
    const char* name;
    const char* sym;
    int x, y, fx, code;
    double* w;
    const char* einheit;
  } F[] = {{"Breite", "b", 14, 226, 80, 0, &b, "cm"},     {"Höhe", "d", 14, 251, 80, 0, &d, "cm"},
           {"Höhe", "d", 14, 305, 80, 0, &dK, "cm"},      {"Länge", "l", 14, 330, 80, 0, &lK, "cm"},
           {"Abstand", "d'", 185, 226, 271, 0, &ds, "cm"}, {"Abstand", "d'", 185, 251, 271, 0, &dKs, "cm"},
           {"Abstand", "e'", 185, 305, 271, 0, &e, "cm"},  {"Länge", "l", 14, 384, 80, 142, &l1, "cm"},
           {"Breite", "b", 185, 384, 271, 146, &b1, "cm"}};
  for (const auto& f : F) {
    Text(x1, y1, f.x, f.y, f.name);
    Text(x1, y1, f.x + 47, f.y, f.sym);
    Text(x1, y1, f.x + 129, f.y, f.einheit);
    Add_Float_to_PS_(x1 + f.fx, y1 + f.y - 13, 5, "%5.1f", 1, f.code, f.w);
  }
  Klein(x1, y1, 70, 308, "k");
  Klein(x1, y1, 70, 333, "k");
  Klein(x1, y1, 261, 254, "k");
  Klein(x1, y1, 71, 387, "1");
  Klein(x1, y1, 260, 387, "1");
  Klein(x1, y1, 189, 322, "vom Betonrand zum Schwerpunkt");
  Klein(x1, y1, 189, 332, "der Aufhängebewehrung");
  const int f_nei = Add_Float_to_PS_(x1 + 271, y1 + 263, 5, "%5.1f", variante ? 1 : -1, 129, &nei);
  const int abbruch = Add_Single_Button_to_PS_(x1 + 22, y1 + 404, 1, 69, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Help_to_PS_(x1 + 171, y1 + 404, 1, 0, nullptr, "GEOMETRY_003");
  Add_Single_Button_to_PS_(x1 + 318, y1 + 404, 1, 71, nullptr, &_SYMBOLIC_OK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(abbruch);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  pxBuff_(puffer);
  auto zeichne = [&] {
    Bild(x1, y1, 121, 44, 348, 182, variante == 1);
    pxFgc_(_LGREY_CI);
    pxRect_(x1 + 185, y1 + 264, x1 + 270, y1 + 280);
    pxText_(x1 + 185, y1 + 276, "Neigung  \272", -1);
    pxText_(x1 + 334, y1 + 276, "\370", -1);
    if (variante == 1 && nei < 0.001) nei = 45.0;
    Change_Activity_PS_(f_nei, variante == 1 ? 1 : -1);
  };
  zeichne();
  int gespeichert = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == 99) {
      zeichne();
    } else if (code == 129) {
      nei = std::clamp(nei, 0.0, 90.0);
      Change_Activity_PS_(f_nei, 1);
    } else if (code == 69 || code <= 0) {
      break;
    } else if (code == 71) {
      int art = variante == 0 ? 1 : 0;
      if (nei > 89.0 || nei < 1.0) art = 1;
      Set_Ausklinkung_Geometrie(&g, art, b, d, lK, dK, e, ds, dKs, nei, l1, b1);
      gespeichert = 1;
      break;
    }
  }
  Blatt_Schliessen(&mitte_geometrie);
  return gespeichert;
}

int Edit_Belastung_Ausgeklinktes_Traegerende(Werkstoffnormfamilie familie, AusklinkungBelastung* L,
                                             BauteilAusgeklinktesTraegerende* a)
{
  const bool neu = familie != Werkstoffnormfamilie::DIN1045_88;
  const bool var2 = a->geometrie.Ausfuehrungsart == 0;
  const int puffer = pxBuff_(-1);
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte_belastung, 257, 422, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, var2 ? "BELASTUNG (VARIANTE 2)" : "BELASTUNG (VARIANTE 1)", 11, 1);
  Set_RPC_Color_(-1, _BUTTON_CI, _MENUE_CI, _MENUE_SHAD_CI, _MENUE_LIN_CI, _RED_CI, _YELLOW_CI);
  double A = L->A, H = L->H, Da = L->Delta_a, Dh = L->Delta_h, lambda = L->Verteilungszahl;
  int v = std::clamp(L->Bemessungsverfahren, 0, 4);
  if (!neu && v > 2) v = 1;
  if (neu && v < 2) v = 3;
  Text(x1, y1, 29, 202, "---  Bemessungsschnittgrößen  ---");
  const struct {
    const char* name;
    const char* sym;
    int xs, y, fy, code;
    double* w;
    const char* einheit;
  } F[] = {{"Auflagerkraft", "A", 133, 225, 211, 0, &A, "kN"}, {"Horizontalkraft", "H", 133, 248, 235, 0, &H, "kN"},
           {"Lastangriff", "\243a", 124, 280, 266, 102, &Da, "cm"}, {"Lastangriff", "\243h", 124, 303, 290, 104, &Dh, "cm"}};
  for (const auto& f : F) {
    Text(x1, y1, 14, f.y, f.name);
    Text(x1, y1, f.xs, f.y, f.sym);
    Text(x1, y1, 228, f.y, f.einheit);
    Add_Float_to_PS_(x1 + 147, y1 + f.fy, 7, "%7.1f", 1, f.code, f.w);
  }
  Text(x1, y1, 14, 329, "Verteilungszahl für", var2 ? 2 : 1);
  Text(x1, y1, 14, 344, "Aufhängebewehrung", var2 ? 2 : 1);
  const int f_l = Add_Float_to_PS_(x1 + 171, y1 + 321, 4, "%4.2f", var2 ? 1 : -1, 94, &lambda);
  Add_SingleStep_to_Float_(f_l, 0.0, 0.1, 1.0);
  Text(x1, y1, 14, 371, "Bemessung nach");
  const int liste = Add_Stringlist_to_PS_(x1 + 133, y1 + 357, 1, 98, 9, 1, 5, &v);
  const char* const E[5] = {"Lehrbuch T.2/3 ", "Heft 399       ", "Heft 430       ", "Heft 525       ", "BK 2005        "};
  for (int i = 0; i < 5; ++i) Fill_Stringlist_of_PS_(liste, (neu ? i <= 1 : i >= 3) ? 9 : _BLACK_CI, E[i]);
  Bild(x1, y1, 15, 45, 242, 183, var2);
  const int abbruch = Add_Single_Button_to_PS_(x1 + 14, y1 + 394, 1, 69, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Help_to_PS_(x1 + 117, y1 + 394, 1, 0, nullptr, "LOADS_003");
  Add_Single_Button_to_PS_(x1 + 218, y1 + 394, 1, 71, nullptr, &_SYMBOLIC_OK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(abbruch);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  pxBuff_(puffer);
  int gespeichert = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == 94) {
      lambda = std::clamp(lambda, 0.0, 1.0);
      Change_Activity_PS_(f_l, 1);
    } else if (code == 98) {
      if (neu && v < 2) v = 3;
      if (!neu && v > 2) v = 1;
      Change_Activity_PS_(liste, 1);
    } else if (code == 69 || code <= 0) {
      break;
    } else if (code == 71) {
      Set_Ausklinkung_Belastung(L, A, H, lambda, v);
      L->Delta_a = std::max(Da, 0.0);
      L->Delta_h = std::max(Dh, 0.0);
      gespeichert = 1;
      break;
    }
  }
  Blatt_Schliessen(&mitte_belastung);
  return gespeichert;
}
