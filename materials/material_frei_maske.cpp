#include "materials/material_frei_maske.h"

#include <cstdio>

#include "frame/orvi.h"
#include "materials/blattmitte.h"
#include "materials/kennwerte.h"

int Frei_E_Modul_berechnen = 0;
int Frei_fctm_berechnen = 0;

namespace {

constexpr int CODE_OK = 1;
constexpr int CODE_ABBRUCH = 2;
constexpr int CODE_FESTIGKEIT = 20;
constexpr int CODE_FCTM = 74;
constexpr int CODE_E_BERECHNEN = 80;
constexpr int CODE_FCTM_BERECHNEN = 83;
constexpr int CODE_BLOCK = 86;
constexpr int FREIE_GUETE = 30;

Blattmitte mitte;

int aktiv(bool a) { return a ? 1 : -1; }

}  // namespace

int Edit_Material_Frei(Bemessungsnorm norm, int beton, double dichte, double* festigkeit, double* zweiter_wert,
                       double* eps_parabel, double* eps_bruch, double* n, double* E, double* f_ctm) {
  auto wert = [](const double* p) { return p ? *p : 0.0; };
  double w_fest = wert(festigkeit), w_zweit = wert(zweiter_wert), w_e1 = wert(eps_parabel),
         w_eu = wert(eps_bruch), w_n = wert(n), w_E = wert(E), w_fctm = wert(f_ctm);
  int block = beton && w_n > 1000.0;
  int e_ber = Frei_E_Modul_berechnen, f_ber = Frei_fctm_berechnen;
  const bool neu = norm != Bemessungsnorm::DIN1045_88;
  if (beton && block) w_n = Calc_n_Parabel(norm, FREIE_GUETE, w_fest);
  // The newer codes show the reduction factor, the old code beta_R.
  if (beton && neu) w_zweit = w_fest > 0.001 ? w_zweit / w_fest : 0.0;

  const int breite = beton ? 609 : 475, hoehe = 233;
  int x1, y1, x2, y2;
  Blatt_Rahmen(&mitte, breite, hoehe, &x1, &y1, &x2, &y2);
  char titel[64];
  std::snprintf(titel, sizeof titel, "FREI DEFINIERT (%s)",
                !beton ? "BEWEHRUNG" : dichte >= 2200.0 ? "NORMALBETON" : "LEICHTBETON");
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, titel, 40, 1);
  Draw_Funny_Text_to_PS_(x1 + 10, y1 + 40,
                         beton ? "Nicht zugfestes Material (Beton)" : "Zugfestes Material (Bewehrung)", 0, 2);
  const char* bild = beton ? (neu ? "zrv_mat3.bmp" : "zrv_mat1.bmp") : (neu ? "zrv_mat4.bmp" : "zrv_mat2.bmp");
  pxDrawTransparentDIB_(bild, x1 + 10, y1 + 50, x1 + 250, y1 + 190, 0, 0, 255, 255, 255);
  const int xf = x1 + 300;
  int y = y1 + 50;
  Draw_Funny_Text_to_PS_(xf - 40, y + 12, beton ? (neu ? "fck" : "\273WN") : "fyk", 0, 2);
  Add_Float_to_PS_(xf, y, 5, "%5.1f", 1, CODE_FESTIGKEIT, &w_fest);
  y += 22;
  Draw_Funny_Text_to_PS_(xf - 40, y + 12, beton ? (neu ? "\272" : "\273R") : "ftk", 0, 2);
  Add_Float_to_PS_(xf, y, 60, beton && neu ? "%5.3f" : "%5.1f", aktiv(!(beton && neu)), 0, &w_zweit);
  int feld_n = -1, feld_E = -1, feld_fctm = -1;
  if (beton) {
    y += 22;
    Draw_Funny_Text_to_PS_(xf - 40, y + 12, neu ? "\276c2" : "\276b1", 0, 2);
    Add_Float_to_PS_(xf, y, 5, "%5.2f", 1, 0, &w_e1);
  }
  y += 22;
  Draw_Funny_Text_to_PS_(xf - 40, y + 12, beton ? (neu ? "\276c2u" : "\276b1u") : "\276su", 0, 2);
  Add_Float_to_PS_(xf, y, 5, "%5.2f", 1, 0, &w_eu);
  if (beton) {
    y += 22;
    Draw_Funny_Text_to_PS_(xf - 40, y + 12, "n", 0, 2);
    feld_n = Add_Float_to_PS_(xf, y, 5, "%5.2f", aktiv(!block), 0, &w_n);
    y += 22;
    Draw_Funny_Text_to_PS_(xf - 40, y + 12, neu ? "Ecm" : "Eb", 0, 2);
    feld_E = Add_Float_to_PS_(xf, y, 8, "%8.1f", aktiv(!e_ber), 0, &w_E);
    y += 22;
    Draw_Funny_Text_to_PS_(xf - 40, y + 12, "fctm", 0, 2);
    feld_fctm = Add_Float_to_PS_(xf, y, 5, "%5.2f", aktiv(!f_ber), CODE_FCTM, &w_fctm);
    Add_Logical_Button_to_PS_(xf + 120, y1 + 72, 1, CODE_E_BERECHNEN, &e_ber, "E-Modul berechnen",
                              &_CHBOX_BUTTON_LAYOUT);
    Add_Logical_Button_to_PS_(xf + 120, y1 + 94, 1, CODE_FCTM_BERECHNEN, &f_ber, "fctm berechnen",
                              &_CHBOX_BUTTON_LAYOUT);
    Add_Logical_Button_to_PS_(xf + 120, y1 + 116, 1, CODE_BLOCK, &block, "Spannungsblock",
                              &_CHBOX_BUTTON_LAYOUT);
  } else {
    y += 22;
    Draw_Funny_Text_to_PS_(xf - 40, y + 12, "Es", 0, 2);
    Add_Float_to_PS_(xf, y, 8, "%8.2f", 1, 0, &w_E);
  }
  Add_Single_Button_to_PS_(x1 + 15, y2 - 30, 1, CODE_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Change_Activity_PS_(Add_Copy_Button_to_PS_(x1 + breite / 2 - 40, y2 - 30, 3, 9999), -1);
  Add_Help_to_PS_(x1 + breite / 2, y2 - 30, 1, 0, nullptr, "CALC_material");
  Add_Single_Button_to_PS_(x2 - 45, y2 - 30, 1, CODE_OK, nullptr, &_SYMBOLIC_OK_RASTER);

  auto neu_berechnen = [&] {
    if (!beton) return;
    if (e_ber) w_E = Calc_Ecm(norm, FREIE_GUETE, w_fest, dichte, nullptr);
    if (f_ber) w_fctm = Calc_fctm(norm, FREIE_GUETE, w_fest, dichte);
    Change_Activity_PS_(feld_E, aktiv(!e_ber));
    Change_Activity_PS_(feld_fctm, aktiv(!f_ber));
  };
  neu_berechnen();
  Activate_Prop_Sheet_();
  int ergebnis = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == CODE_ABBRUCH || code <= 0) break;
    if (code == CODE_FESTIGKEIT || code == CODE_E_BERECHNEN || code == CODE_FCTM_BERECHNEN) {
      neu_berechnen();
      continue;
    }
    if (code == CODE_BLOCK) {
      Change_Activity_PS_(feld_n, aktiv(!block));
      continue;
    }
    if (code != CODE_OK) continue;
    if (beton) {
      if (!neu && w_fest < w_zweit) {
        PrintMessage_("%s", "Betondruckfestigkeit < seinem Rechenwert !");
        continue;
      }
      if (w_fest < 0.001) {
        PrintMessage_("%s", "Betondruckfestigkeit = 0 !");
        continue;
      }
      if (w_eu < w_e1) {
        PrintMessage_("%s", "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !");
        continue;
      }
      if (w_n < 0.0) {
        PrintMessage_("%s", "Daten überprüfen !");
        continue;
      }
      if (w_E < 0.001) {
        PrintMessage_("%s", "E-Modul wird berechnet !");
        w_E = Calc_Ecm(norm, FREIE_GUETE, w_fest, dichte, nullptr);
      }
      if (w_fctm < 0.001) {
        PrintMessage_("%s", "fctm wird berechnet !");
        w_fctm = Calc_fctm(norm, FREIE_GUETE, w_fest, dichte);
      }
      if (block) w_n = 10000.0;
    }
    ergebnis = 1;
    break;
  }
  Blatt_Schliessen(&mitte);
  if (!ergebnis) return 0;
  auto setze = [](double* p, double v) {
    if (p) *p = v;
  };
  setze(festigkeit, w_fest);
  setze(zweiter_wert, beton && neu ? w_zweit * w_fest : w_zweit);
  setze(eps_bruch, w_eu);
  if (beton) {
    setze(eps_parabel, w_e1);
    setze(n, w_n);
    setze(E, w_E);
    setze(f_ctm, w_fctm);
    Frei_E_Modul_berechnen = e_ber;
    Frei_fctm_berechnen = f_ber;
  } else {
    setze(E, w_E);
  }
  return 1;
}
