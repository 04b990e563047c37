#include "special/lasteinleitung_masken.h"

#include "frame/orvi.h"
#include "frame/programmstart.h"

namespace {

// A sheet's remembered centre; the screen centre on first use.
struct Mitte {
  int x = -1, y = -1;
};
Mitte mitte_geometrie, mitte_belastung;

constexpr int VARIANTE = 1, G_ABBRUCH = 66, G_OK = 67, L_ABBRUCH = 69, L_OK = 71;

// The sheet rectangle (left/right and top/bottom extents about the centre),
// corrected into the screen; the centre follows the correction.
void Rahmen(Mitte* m, int links, int rechts, int oben, int unten, int* x1, int* y1, int* x2, int* y2)
{
  if (m->x < 0) {
    m->x = _NPIXEL_X / 2;
    m->y = _NPIXEL_Y / 2;
  }
  *x1 = m->x - links, *x2 = m->x + rechts, *y1 = m->y - oben, *y2 = m->y + unten;
  Check_Prop_Sheet_Frames_(x1, y1, x2, y2);
  m->x = *x1 + links;
  m->y = *y1 + oben;
}

void Schliessen(Mitte* m)
{
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  m->x += dx;
  m->y += dy;
  Undefine_Prop_Sheet_();
}

struct Blatt {
  int x1, y1;
  void Text(int x, int y, const char* t) const { Draw_Funny_Text_to_PS_(x1 + x, y1 + y, t, 4096, 2); }
  void Index(int x, int y, const char* t) const { Draw_Funny_Text_to_PS_(x1 + x, y1 + y, t, 4098, 2); }
};

}  // namespace

int Edit_Geometrie_Lasteinleitung(BauteilLasteinleitung* b)
{
  int x1, y1, x2, y2;
  Rahmen(&mitte_geometrie, 299, 298, 196, 195, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "GEOMETRIE", 15, 1);
  const Blatt s{x1, y1};
  Draw_Funny_Area_to_PS_(0, x1 + 9, y1 + 225, x1 + 210, y1 + 351, 0);
  Draw_Funny_Area_to_PS_(0, x1 + 9, y1 + 40, x1 + 210, y1 + 221, 0);
  Draw_Funny_Area_to_PS_(0, x1 + 214, y1 + 225, x1 + 588, y1 + 351, 0);
  s.Text(66, 277, "Ausführungsart");
  s.Text(21, 71, "Systemabmessungen");
  const struct {
    int y;
    const char* name;
    int xs;
    const char* symbol;
    int xi;
    const char* index;
  } Zeilen[5] = {{96, "Höhe", 107, "d", 0, nullptr},
                 {120, "Plattendicke", 102, "d", 111, "1"},
                 {144, "Breite", 102, "b", 110, "k"},
                 {168, "Breite", 103, "b", 111, "1"},
                 {192, "Abstand", 111, "l", 0, nullptr}};
  for (const auto& z : Zeilen) {
    s.Text(21, z.y, z.name);
    s.Text(z.xs, z.y, z.symbol);
    if (z.index) s.Index(z.xi, z.y + 2, z.index);
    s.Text(183, z.y, "cm");
  }
  s.Text(321, 241, "Angaben zur Krafteinleitung");
  s.Text(229, 263, "Lastgruppe");
  s.Text(426, 263, "Einzellast");
  const char* const Namen[3] = {"Höhe", "Breite", "Abstand"};
  const char* const Gruppe[3] = {"H", "B", "E"};
  const char* const Einzel[3] = {"h", "b", "e"};
  for (int i = 0; i < 3; ++i) {
    const int y = 288 + 24 * i;
    s.Text(229, y, Namen[i]);
    s.Text(426, y, Namen[i]);
    s.Text(286, y, Gruppe[i]);
    s.Text(483, y, Einzel[i]);
    s.Text(362, y, "cm");
    s.Text(559, y, "cm");
  }
  Set_RPC_Color_(-1, _DGREY_CI, _DGREY_CI, programmfarben.blue1, _BLACK_CI, _RED_CI, _RED_CI);

  const LasteinleitungGeometrie& g = b->geometrie;
  int variante = b->variante == LASTEINLEITUNG_VARIANTE_2 ? 1 : 0;
  double w[11] = {g.d, g.d1, g.bK, g.b1, g.l, g.H, g.B, g.E, g.h, g.b, g.e};
  const int liste = Add_Stringlist_to_PS_(x1 + 63, y1 + 286, 1, VARIANTE, 8, 1, 2, &variante);
  Fill_Stringlist_of_PS_(liste, _BLACK_CI, "Variante 1");
  Fill_Stringlist_of_PS_(liste, _BLACK_CI, "Variante 2");
  const int Felder[11][2] = {{120, 82},  {120, 106}, {120, 130}, {120, 154}, {120, 178}, {299, 274},
                             {299, 298}, {299, 322}, {496, 274}, {496, 298}, {496, 322}};
  for (int i = 0; i < 11; ++i) Add_Float_to_PS_(x1 + Felder[i][0], y1 + Felder[i][1], 5, "%5.1f", 1, 0, &w[i]);
  Add_Single_Button_to_PS_(x1 + 28, y1 + 363, 1, G_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Single_Button_to_PS_(x1 + 544, y1 + 363, 1, G_OK, nullptr, &_SYMBOLIC_OK_RASTER);
  Add_Help_to_PS_(x1 + 287, y1 + 364, 1, 0, nullptr, "GEOMETRY_004");
  Init_Mouse_Position_(x1 + 36, y1 + 371);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();

  int gespeichert = 0;
  int code = VARIANTE;
  for (;;) {
    if (code == VARIANTE) {
      int dx = 0, dy = 0;
      Prop_Sheet_Displacement_(&dx, &dy);
      const int px1 = x1 + dx + 214, py1 = y1 + dy + 40, px2 = x1 + dx + 588, py2 = y1 + dy + 221;
      Draw_Funny_Area_to_PS_(1, px1, py1, px2, py2, 1);
      pxDrawPartialTransparentDIB_(variante == 0 ? "zrv_204.bmp" : "zrv_104.bmp", 0, 0, -1, -1, px1, py1, px2, py2,
                                   201, -1, 255, 255, 255);
    }
    code = Edit_Prop_Sheet_();
    if (code == G_ABBRUCH || code < 0) break;
    if (code == G_OK) {
      Set_Lasteinleitung_Geometrie(b, variante == 0 ? LASTEINLEITUNG_VARIANTE_1 : LASTEINLEITUNG_VARIANTE_2, w[0], w[1],
                                   w[2], w[3], w[4], w[6], w[5], w[7], w[9], w[8], w[10]);
      gespeichert = 1;
      break;
    }
  }
  Schliessen(&mitte_geometrie);
  return gespeichert;
}

int Edit_Belastung_Lasteinleitung(Werkstoffnormfamilie familie, LasteinleitungBelastung* l,
                                  const BauteilLasteinleitung* b)
{
  const bool neu = familie != Werkstoffnormfamilie::DIN1045_88;
  int x1, y1, x2, y2;
  Rahmen(&mitte_belastung, 141, 141, 76, 76, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, b->variante != 0 ? "BELASTUNG (VARIANTE 1)" : "BELASTUNG (VARIANTE 2)", 9,
                     1);
  const Blatt s{x1, y1};
  s.Text(13, 78, "Einzellast");
  s.Text(13, 101, "Lastgruppe");
  s.Text(199, 78, "kN");
  s.Text(199, 101, "kN");
  const int xs = neu ? 93 : 103;
  s.Text(xs, 78, "v");
  s.Text(xs, 101, "V");
  char kopf[64];
  std::snprintf(kopf, sizeof kopf, "%sröße der eingeleiteten", neu ? "Bemessungsg" : "G");
  s.Text(13, 55, kopf);
  if (neu) {
    s.Index(101, 82, "Ed");
    s.Index(101, 105, "Ed");
  }
  s.Text(226, 101, "= \262v");
  s.Index(255, 105, neu ? "Ed,i" : "i");
  double v = l->v, V = l->V;
  Add_Float_to_PS_(x1 + 118, y1 + 64, 7, "%7.1f", 1, 0, &v);
  Add_Float_to_PS_(x1 + 118, y1 + 88, 7, "%7.1f", 1, 0, &V);
  Add_Single_Button_to_PS_(x1 + 25, y1 + 125, 1, L_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Help_to_PS_(x1 + 128, y1 + 126, 1, 0, nullptr, "LOADS_004");
  Add_Single_Button_to_PS_(x1 + 229, y1 + 125, 1, L_OK, nullptr, &_SYMBOLIC_OK_RASTER);
  Init_Mouse_Position_(x1 + 33, y1 + 133);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  int gespeichert = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == L_ABBRUCH || code < 0) break;
    if (code == L_OK) {
      Set_Lasteinleitung_Belastung(l, v, V);
      gespeichert = 1;
      break;
    }
  }
  Schliessen(&mitte_belastung);
  return gespeichert;
}
