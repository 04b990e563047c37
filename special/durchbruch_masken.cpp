#include "special/durchbruch_masken.h"

#include <algorithm>

#include "frame/orvi.h"
#include "materials/blattmitte.h"

namespace {

Blattmitte mitte_geometrie, mitte_belastung;

constexpr int LISTE = 1, G_ABBRUCH = 69, G_OK = 71;
constexpr int L_ABBRUCH = 86, L_OK = 88;

void Text(int x1, int y1, int x, int y, const char* t) { Draw_Funny_Text_to_PS_(x1 + x, y1 + y, t, 0x1000, 2); }
void Index(int x1, int y1, int x, int y, const char* t) { Draw_Funny_Text_to_PS_(x1 + x + 9, y1 + y + 4, t, 0x1002, 2); }

}  // namespace

int Edit_Traegerdurchbruch_Geometrie(BauteilTraegerdurchbruch* b)
{
  TraegerdurchbruchGeometrie& g = b->geometrie;
  const int puffer = pxBuff_(-1);
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte_geometrie, 487, 339, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "GEOMETRIE", 17, 1);
  const bool bekannt = g.Querschnittstyp >= DURCHBRUCH_RECHTECK && g.Querschnittstyp <= DURCHBRUCH_DOPPEL_T;
  int typ = bekannt ? g.Querschnittstyp : DURCHBRUCH_RECHTECK;
  double w[13] = {g.b1, g.b2, g.b3, g.d1, g.d2, g.d3, g.h_o1, g.h_u1, g.h_o2, g.h_u2, g.l_A, g.h_A, g.e};

  Text(x1, y1, 19, 62, "Querschnitt");
  const char* const Ziffer[3] = {"1", "2", "3"};
  for (int i = 0; i < 3; ++i) {
    Text(x1, y1, 19, 89 + 25 * i, "b");
    Index(x1, y1, 19, 89 + 25 * i, Ziffer[i]);
    Text(x1, y1, 143, 89 + 25 * i, "d");
    Index(x1, y1, 143, 89 + 25 * i, Ziffer[i]);
  }
  Text(x1, y1, 19, 170, "Randabstände der Bewehrung");
  const struct {
    int x, y;
    const char* index;
  } Rand[4] = {{19, 196, "o1"}, {19, 221, "u1"}, {143, 196, "o2"}, {143, 221, "u2"}};
  for (const auto& r : Rand) {
    Text(x1, y1, r.x, r.y, "h");
    Index(x1, y1, r.x, r.y, r.index);
  }
  Text(x1, y1, 19, 256, "Aussparung");
  Text(x1, y1, 124, 256, "Länge");
  Text(x1, y1, 19, 282, "h");
  Index(x1, y1, 19, 282, "A");
  Text(x1, y1, 151, 282, "e");
  for (int y : {89, 114, 139, 196, 221, 282}) {
    Text(x1, y1, 110, y, "cm");
    Text(x1, y1, 234, y, "cm");
  }
  Text(x1, y1, 234, 256, "cm");

  const int liste = Add_Stringlist_to_PS_(x1 + 114, y1 + 50, 1, LISTE, 13, 1, 3, &typ);
  for (const char* t : {"Rechteck       ", "Plattenbalken  ", "Doppel-T       "}) Fill_Stringlist_of_PS_(liste, _BLACK_CI, t);
  const struct {
    int x, y, breite;
  } Felder[13] = {{39, 77, 6},  {39, 102, 6},  {39, 127, 6},  {163, 77, 6},  {163, 102, 6}, {163, 127, 6}, {47, 184, 5},
                  {47, 209, 5}, {171, 184, 5}, {171, 209, 5}, {163, 244, 6}, {39, 270, 6},  {163, 270, 6}};
  int feld[13];
  for (int i = 0; i < 13; ++i)
    feld[i] = Add_Float_to_PS_(x1 + Felder[i].x, y1 + Felder[i].y, Felder[i].breite,
                               Felder[i].breite == 6 ? "%6.1f" : "%5.1f", 1, 0, &w[i]);
  const int abbruch = Add_Single_Button_to_PS_(x1 + 27, y1 + 311, 1, G_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  (void)abbruch;
  Add_Help_to_PS_(x1 + 234, y1 + 311, 1, 0, nullptr, "GEOMETRY_001");
  Add_Single_Button_to_PS_(x1 + 439, y1 + 311, 1, G_OK, nullptr, &_SYMBOLIC_OK_RASTER);
  msStCu_(0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  pxBuff_(puffer);

  auto bild = [&] {
    static const char* const Bilder[3] = {"btnq001r.bmp", "btnq001p.bmp", "btnq001t.bmp"};
    Draw_Funny_Area_to_PS_(6, x1 + 268, y1 + 50, x1 + 471, y1 + 290, 1);
    pxDrawPartialTransparentDIB_(Bilder[typ], x1 + 270, y1 + 52, x1 + 469, y1 + 288, 0, -1, 255, 255, 255);
    // b1 and d1 always; b2, d2 from the T-beam on; b3, d3 for the I-section.
    Change_Activity_PS_(feld[1], typ >= DURCHBRUCH_PLATTENBALKEN ? 1 : -1);
    Change_Activity_PS_(feld[4], typ >= DURCHBRUCH_PLATTENBALKEN ? 1 : -1);
    Change_Activity_PS_(feld[2], typ == DURCHBRUCH_DOPPEL_T ? 1 : -1);
    Change_Activity_PS_(feld[5], typ == DURCHBRUCH_DOPPEL_T ? 1 : -1);
  };
  bild();
  int gespeichert = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == LISTE) {
      bild();
    } else if (code == G_ABBRUCH || code <= 0) {
      break;
    } else if (code == G_OK) {
      if (Set_Traegerdurchbruch_Geometrie(&g, typ, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10],
                                          w[11], w[12]) == 0) {
        gespeichert = 1;
        break;
      }
    }
  }
  Blatt_Schliessen(&mitte_geometrie);
  return gespeichert;
}

int Edit_Traegerdurchbruch_Belastung(Werkstoffnormfamilie familie, BauteilTraegerdurchbruch* b,
                                     TraegerdurchbruchBelastung* l)
{
  const bool neu = familie != Werkstoffnormfamilie::DIN1045_88;
  const int puffer = pxBuff_(-1);
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte_belastung, 254, 273, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "BELASTUNG im Schnitt m", 11, 1);
  Draw_Funny_Line_to_PS_(1, x1, y1 + 175, x1 + 254, y1 + 175);
  double N = l->N, V = l->V, M = l->M, kappa = b->geometrie.Verteilungszahl;
  int verfahren = (l->Nachweisverfahren >= 0 && l->Nachweisverfahren <= 2) ? l->Nachweisverfahren : 0;
  int hauptdruck = (l->Hauptdruckverfahren >= 0 && l->Hauptdruckverfahren <= 1) ? l->Hauptdruckverfahren : 0;
  const char* const index = neu ? "Ed" : "m";
  Text(x1, y1, 28, 52, "---  Bemessungsschnittgrößen  ---");
  const struct {
    int y;
    const char* name;
    const char* symbol;
    const char* einheit;
  } Zeilen[3] = {{78, "Normalkraft", "N", "kN"}, {104, "Querkraft", neu ? "V" : "Q", "kN"}, {130, "Biegemoment", "M", "kNm"}};
  for (const auto& z : Zeilen) {
    Text(x1, y1, 16, z.y, z.name);
    Text(x1, y1, 100, z.y, z.symbol);
    Draw_Funny_Text_to_PS_(x1 + 111, y1 + z.y + 3, index, 0x1002, 2);
    Text(x1, y1, 216, z.y, z.einheit);
  }
  Text(x1, y1, 16, 157, neu ? "Verteilungszahl für V" : "Verteilungszahl für Q");
  Draw_Funny_Text_to_PS_(x1 + 139, y1 + 160, index, 0x1002, 2);
  Text(x1, y1, 16, 198, "Nachweis nach");
  if (!neu) Text(x1, y1, 16, 225, "Hauptdruckspannungen");
  Add_Float_to_PS_(x1 + 128, y1 + 64, 8, "%8.2f", 1, 72, &N);
  Add_Float_to_PS_(x1 + 128, y1 + 90, 8, "%8.2f", 1, 76, &V);
  Add_Float_to_PS_(x1 + 128, y1 + 116, 8, "%8.2f", 1, 80, &M);
  const int k = Add_Float_to_PS_(x1 + 160, y1 + 143, 4, "%4.2f", 1, 84, &kappa);
  Add_SingleStep_to_Float_(k, 0.0, 0.1, 1.0);
  const int liste = Add_Stringlist_to_PS_(x1 + 127, y1 + 184, 1, 85, 10, 1, 3, &verfahren);
  Fill_Stringlist_of_PS_(liste, _BLACK_CI, "Lehrbuch T.3   ");
  Fill_Stringlist_of_PS_(liste, _BLACK_CI, "Heft 399       ");
  // The method of the 2005 article is not offered; a position that has it
  // keeps it.
  if (verfahren == DURCHBRUCH_JAHRBUCH_2005) Fill_Stringlist_of_PS_(liste, _BLACK_CI, "BK 2005        ");
  const int hd = Add_Stringlist_to_PS_(x1 + 159, y1 + 211, neu ? -1 : 1, 92, 6, 1, 2, &hauptdruck);
  Fill_Stringlist_of_PS_(hd, _BLACK_CI, "Heft 400       ");
  Fill_Stringlist_of_PS_(hd, _BLACK_CI, "BK 1989        ");
  const int abbruch = Add_Single_Button_to_PS_(x1 + 16, y1 + 245, 1, L_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Help_to_PS_(x1 + 117, y1 + 245, 1, 0, nullptr, "LOADS_001");
  Add_Single_Button_to_PS_(x1 + 216, y1 + 245, 1, L_OK, nullptr, &_SYMBOLIC_OK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(abbruch);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  pxBuff_(puffer);
  int gespeichert = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == L_ABBRUCH || code <= 0) break;
    if (code == L_OK) {
      Set_Traegerdurchbruch_Belastung(l, N, V, M, verfahren, hauptdruck);
      b->geometrie.Verteilungszahl = std::min(kappa, 1.0);  // typed beyond the step arrows' 1
      gespeichert = 1;
      break;
    }
  }
  Blatt_Schliessen(&mitte_belastung);
  return gespeichert;
}
