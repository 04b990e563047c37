#include "special/konsole_masken.h"

#include <algorithm>
#include <cmath>

#include "frame/orvi.h"
#include "materials/blattmitte.h"

namespace {

Blattmitte mitte_geometrie, mitte_belastung, mitte_ermuedung;

void Text(int x1, int y1, int x, int y, const char* t, int stil = 2) { Draw_Funny_Text_to_PS_(x1 + x, y1 + y, t, 0x1000, stil); }
void Klein(int x1, int y1, int x, int y, const char* t, int stil = 2) { Draw_Funny_Text_to_PS_(x1 + x, y1 + y, t, 0x1002, stil); }

void Farben() { Set_RPC_Color_(-1, _BUTTON_CI, _MENUE_CI, _MENUE_SHAD_CI, _MENUE_LIN_CI, _RED_CI, _YELLOW_CI); }

void Bild(int x1, int y1, int x, int y, int xb, int yb, bool direkt)
{
  Draw_Funny_Area_to_PS_(1, x1 + x, y1 + y, x1 + xb, y1 + yb, 1);
  pxDrawPartialTransparentDIB_(direkt ? "zrv_102.bmp" : "zrv_202.bmp", x1 + x + 1, y1 + y + 1, x1 + xb - 1, y1 + yb - 1,
                               201, -1, 255, 255, 255);
}

}  // namespace

int Edit_Geometrie_Konsole(BauteilKonsole* k)
{
  const int puffer = pxBuff_(-1);
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte_geometrie, 394, 269, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "GEOMETRIE", 10, 1);
  int art = k->lasteinleitungDirekt ? 0 : 1;
  double l = k->laenge, b = k->breite, d = k->hoehe, ds = k->randabstand, l1 = k->lagerLaenge, b1 = k->lagerBreite;
  Farben();
  Text(x1, y1, 14, 59, "Lasteinleitung");
  const int liste = Add_Stringlist_to_PS_(x1 + 116, y1 + 45, 1, 1, 6, 1, 2, &art);
  Fill_Stringlist_of_PS_(liste, _BLACK_CI, "direkt         ");
  Fill_Stringlist_of_PS_(liste, _BLACK_CI, "indirekt       ");
  const struct {
    const char* name;
    int y;
    double* wert;
  } Felder[4] = {{"Länge l", 83, &l}, {"Breite b", 107, &b}, {"Höhe d", 131, &d}, {"Abstand d'", 155, &ds}};
  for (const auto& F : Felder) {
    Text(x1, y1, 14, F.y, F.name);
    Text(x1, y1, 179, F.y, "cm");
    Add_Float_to_PS_(x1 + 116, y1 + F.y - 13, 5, "%5.1f", 1, 0, F.wert);
  }
  Klein(x1, y1, 17, 166, "zum Schwerpunkt");
  Klein(x1, y1, 17, 175, "der Zugbewehrung");
  const int f_l1 = Add_Float_to_PS_(x1 + 116, y1 + 179, 5, "%5.1f", 1, 88, &l1);
  const int f_b1 = Add_Float_to_PS_(x1 + 116, y1 + 203, 5, "%5.1f", 1, 85, &b1);
  Add_Single_Button_to_PS_(x1 + 23, y1 + 242, 1, 69, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Help_to_PS_(x1 + 183, y1 + 242, 1, 0, nullptr, "GEOMETRY_002");
  Add_Single_Button_to_PS_(x1 + 343, y1 + 242, 1, 71, nullptr, &_SYMBOLIC_OK_RASTER);
  Init_Mouse_Position_(x1 + 31, y1 + 250);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  pxBuff_(puffer);
  auto zeichne = [&] {
    const bool direkt = art == 0;
    const int stil = direkt ? 2 : 1;
    pxFgc_(_LGREY_CI);
    pxRect_(x1 + 14, y1 + 180, x1 + 112, y1 + 220);
    pxText_(x1 + 14, y1 + 192, "Lagerlänge l", -1);
    pxText_(x1 + 85, y1 + 196, "1", -1);
    pxText_(x1 + 14, y1 + 216, "Lagerbreite b", -1);
    pxText_(x1 + 90, y1 + 220, "1", -1);
    (void)stil;
    Change_Activity_PS_(f_l1, direkt ? 1 : -1);
    Change_Activity_PS_(f_b1, direkt ? 1 : -1);
    Bild(x1, y1, 213, 45, 379, 223, direkt);
  };
  Text(x1, y1, 179, 192, "cm");
  Text(x1, y1, 179, 216, "cm");
  zeichne();
  int gespeichert = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == 1) {
      zeichne();
    } else if (code == 69 || code <= 0) {
      break;
    } else if (code == 71) {
      if (b1 > b || l1 > l) {
        PrintMessage_("Geometriedaten überprüfen");
        continue;
      }
      Set_Konsole_Geometrie(k, art == 0 ? 1 : 0, l, d, b, ds, l1, b1);
      gespeichert = 1;
      break;
    }
  }
  Blatt_Schliessen(&mitte_geometrie);
  return gespeichert;
}

int Edit_Ermuedung_Konsole(int* t0, double* dsz, double* dss, double* p1, double* h1, double* p2, double* h2)
{
  const int puffer = pxBuff_(-1);
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte_ermuedung, 307, 201, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "ERMÜDUNGSNACHWEIS", 9, 1);
  double dsigma = *dsz, alter = *t0, P1 = *p1, H1 = *h1, P2 = *p2, H2 = *h2;
  (void)dss;
  Text(x1, y1, 13, 52, "Zuggurtbewehrung");
  Text(x1, y1, 182, 52, "Betondruckstrebe");
  Text(x1, y1, 31, 72, "\243\314");
  Klein(x1, y1, 49, 74, "s");
  Text(x1, y1, 116, 72, "N/mm\375");
  Add_Float_to_PS_(x1 + 71, y1 + 58, 3, "%3.0f", 1, 0, &dsigma);
  Text(x1, y1, 199, 72, "t");
  Klein(x1, y1, 205, 74, "0");
  Text(x1, y1, 258, 72, "d");
  Add_Float_to_PS_(x1 + 213, y1 + 58, 3, "%3.0f", 1, 0, &alter);
  Draw_Funny_Line_to_PS_(1, x1, y1 + 86, x1 + 307, y1 + 86);
  Text(x1, y1, 13, 106, "Schnittgrößen");
  Klein(x1, y1, 98, 105, "(Grenzzustand der Gebrauchstauglichkeit)");
  const struct {
    const char* s;
    const char* i;
    int x, y, fx, code;
    double* w;
  } F[4] = {{"P", "1", 22, 130, 43, 35, &P1}, {"H", "1", 22, 153, 43, 36, &H1}, {"P", "2", 170, 130, 192, 38, &P2},
            {"H", "2", 170, 153, 192, 39, &H2}};
  for (const auto& f : F) {
    Text(x1, y1, f.x, f.y, f.s);
    Klein(x1, y1, f.x + 11, f.y + 2, f.i);
    Text(x1, y1, f.x + 100, f.y, "kN");
    Add_Float_to_PS_(x1 + f.fx, y1 + f.y - 14, 7, "%7.1f", 1, f.code, f.w);
  }
  const int abbruch = Add_Single_Button_to_PS_(x1 + 20, y1 + 173, 1, 1, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Help_to_PS_(x1 + 142, y1 + 173, 1, 0, nullptr, "");
  Add_Single_Button_to_PS_(x1 + 264, y1 + 173, 1, 3, nullptr, &_SYMBOLIC_OK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(abbruch);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  pxBuff_(puffer);
  int gespeichert = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == 1 || code < 0) break;
    if (code == 3) {
      *dsz = *dss = dsigma;
      *t0 = static_cast<int>(std::trunc(std::clamp(alter, -1e6, 1e6)));
      *p1 = P1, *h1 = H1, *p2 = P2, *h2 = H2;
      gespeichert = 1;
      break;
    }
  }
  Blatt_Schliessen(&mitte_ermuedung);
  return gespeichert;
}

int Edit_Belastung_Konsole(Werkstoffnormfamilie familie, KonsoleLasten* L, BauteilKonsole* k)
{
  const bool neu = familie != Werkstoffnormfamilie::DIN1045_88;
  const bool direkt = k->lasteinleitungDirekt != 0;
  const int puffer = pxBuff_(-1);
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte_belastung, 415, 286, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, direkt ? "BELASTUNG (DIREKTE EINLEITUNG)" : "BELASTUNG (INDIREKTE EINLEITUNG)",
                     14, 1);
  double P = L->vertikalkraft, H = L->horizontalkraft, a = L->lastabstand, dh = L->hoeheH, nu = L->verteilungszahl;
  int verfahren = L->verfahren;
  if (!neu && verfahren > 3) verfahren = 0;
  if (neu && verfahren < 3) verfahren = 4;
  verfahren = std::clamp(verfahren, 0, 5);
  int ermuedung = L->ermuedung, t0 = L->belastungsalter;
  double dsz = L->dSigmaZuggurt, dss = L->dSigmaSpaltzug, p1 = L->pFat1, h1 = L->hFat1, p2 = L->pFat2, h2 = L->hFat2;
  Farben();
  const int d_stil = direkt ? 2 : 1, i_stil = direkt ? 1 : 2;
  Text(x1, y1, 18, 52, "---  Bemessungsschnittgrößen  ---");
  const struct {
    const char* name;
    const char* sym;
    int xs, y, stil, aktiv;
    double* w;
    const char* einheit;
  } Z[4] = {{"Vertikalkraft", "P", 110, 75, 2, 1, &P, "kN"},
            {"Horizontalkraft", "H", 110, 98, d_stil, direkt ? 1 : -1, &H, "kN"},
            {"Lastangriff", "a", 110, 122, 2, 1, &a, "cm"},
            {"Lastangriff", "\243h", 101, 146, d_stil, direkt ? 1 : -1, &dh, "cm"}};
  for (const auto& z : Z) {
    Text(x1, y1, 14, z.y, z.name, z.stil);
    Text(x1, y1, z.xs, z.y, z.sym, z.stil);
    Text(x1, y1, 205, z.y, z.einheit, z.stil);
    Add_Float_to_PS_(x1 + 124, y1 + z.y - 14, 7, "%7.1f", z.aktiv, 0, z.w);
  }
  Text(x1, y1, 14, 170, "Verteilungszahl für P", i_stil);
  const int f_nu = Add_Float_to_PS_(x1 + 148, y1 + 157, 4, "%4.2f", direkt ? -1 : 1, 94, &nu);
  Add_SingleStep_to_Float_(f_nu, 0.0, 0.1, 0.8);
  Text(x1, y1, 14, 207, "Bemessung nach");
  const int liste = Add_Stringlist_to_PS_(x1 + 124, y1 + 193, 1, 98, 7, 1, 6, &verfahren);
  const char* const Eintraege[6] = {"Lehrbuch T.2   ", "Handbuch 1985  ", "Heft 399       ",
                                    "Heft 430       ", "Heft 525       ", "Handbuch 2005  "};
  const int grau = 9;
  for (int i = 0; i < 6; ++i) {
    const bool g = neu ? i <= 2 : i >= 4;
    Fill_Stringlist_of_PS_(liste, g ? grau : _BLACK_CI, Eintraege[i]);
  }
  const bool erm_moeglich = neu && direkt;
  const int box = Add_Logical_Button_to_PS_(x1 + 14, y1 + 221, erm_moeglich ? 1 : -1, 101, &ermuedung,
                                            &_CHBOX_BUTTON_LAYOUT, &_CHBOX_BUTTON_LAYOUT);
  Add_Connected_Text_to_Button_of_PS_(box, x1 + 33, y1 + 232, "incl. Ermüdungsnachweis", 0x1000, 0, _BLACK_CI, _DGREY_CI);
  const int mehr = Add_Single_Button_to_PS_(x1 + 189, y1 + 216, (direkt && ermuedung) ? 1 : -1, 100, nullptr,
                                            &_SYMBOLIC_MORE_RASTER);
  Bild(x1, y1, 235, 61, 401, 237, direkt);
  const int abbruch = Add_Single_Button_to_PS_(x1 + 23, y1 + 258, 1, 69, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Help_to_PS_(x1 + 195, y1 + 258, 1, 0, nullptr, "LOADS_002");
  Add_Single_Button_to_PS_(x1 + 365, y1 + 258, 1, 71, nullptr, &_SYMBOLIC_OK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(abbruch);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  pxBuff_(puffer);
  int gespeichert = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == 94) {
      nu = std::clamp(nu, 0.0, 0.8);
      Change_Activity_PS_(f_nu, 1);
    } else if (code == 98) {
      if (neu && verfahren < 3) verfahren = 4;
      if (!neu && verfahren > 3) verfahren = 2;
      Change_Activity_PS_(liste, 1);
    } else if (code == 100) {
      Edit_Ermuedung_Konsole(&t0, &dsz, &dss, &p1, &h1, &p2, &h2);
    } else if (code == 101) {
      Change_Activity_PS_(mehr, ermuedung ? 1 : -1);
    } else if (code == 69) {
      break;
    } else if (code == 71) {
      Set_Konsole_Lasten(L, P, H, a, dh, nu, verfahren);
      L->ermuedung = ermuedung;
      if (ermuedung) {
        L->belastungsalter = t0, L->dSigmaZuggurt = dsz, L->dSigmaSpaltzug = dss;
        L->pFat1 = p1, L->hFat1 = h1, L->pFat2 = p2, L->hFat2 = h2;
      }
      gespeichert = 1;
      break;
    } else if (code <= 0) {
      break;
    }
  }
  Blatt_Schliessen(&mitte_belastung);
  return gespeichert;
}
