// Utilisation and fire-protection sheets of both components: the plain
// utilisation of a member in tension or bending, or the utilisation factor
// of the simplified fire protection of columns with its three factors.
#include "components/base/detailblatt.h"
#include "components/details/nachweis_detailmasken.h"

namespace {

constexpr int ZUG = 1, DRUCK = 3, ABBRUCH = 8, OK = 9;

Blattmitte mitte_einachsig, mitte_zweiachsig;

template <class P>
int Ausnutzungsblatt(P* p, Blattmitte* mitte, const char* titel, const char* zweite_zeile, bool nur_zug) {
  int wahl = nur_zug ? 1 : (p->ausnutzung_art == 1 ? 2 : 1);
  double alpha = p->brand_korrekturfaktor, eta = p->brand_eta_fi, alpha1 = p->brand_alpha1_zul;
  Detailblatt s(mitte, 295, 288, titel, 10);
  Add_Alternativ_Button_to_PS_(s.x1 + 21, s.y1 + 48, 1, ZUG, 1, 1, "vorwiegend zug-/biegebeanspr. Bauteil",
                               &_RADIO_BUTTON_LAYOUT, &wahl);
  Add_Alternativ_Button_to_PS_(s.x1 + 21, s.y1 + 68, 1, DRUCK, 1, 2, "vorwiegend druckbeanspruchtes Bauteil",
                               &_RADIO_BUTTON_LAYOUT, &wahl);
  Draw_Funny_Area_to_PS_(1, s.x1 + 13, s.y1 + 95, s.x1 + 284, s.y1 + 241, 0);
  const int lbl1 = s.Text(20, 112, "zur Ermittlung der Feuerwiderstandsklasse");
  const int lbl2 = s.Text(20, 130, zweite_zeile);
  const int el_a = Add_Float_to_PS_(s.x1 + 95, s.y1 + 163, 4, "%4.2f", 1, 5, &alpha);
  const int lbl_a = s.Text(40, 175, "\272*");
  const int el_e = Add_Float_to_PS_(s.x1 + 95, s.y1 + 187, 4, "%4.2f", 1, 7, &eta);
  const int lbl_e = s.Text(40, 199, "S/S");
  const int el_z = Add_Float_to_PS_(s.x1 + 95, s.y1 + 213, 4, "%4.2f", 1, 11, &alpha1);
  const int lbl_z = s.Text(40, 225, "\272");
  s.Endknoepfe(259, 18, ABBRUCH, 133, "CALC_021k", 248, OK);
  auto zeichnen = [&] {
    const bool druck = wahl == 2;
    // The picture names the three factors; active look from column 0, grey from column 260.
    pxDrawTransparentDIB_("brandgl.bmp", s.x1 + 35, s.y1 + 132, s.x1 + 275, s.y1 + 237, druck ? 0 : 260, -1, 255,
                          255, 255);
    for (int el : {lbl1, lbl2, lbl_a, lbl_e, lbl_z}) Normal_Wenn(el, druck);
    for (int el : {el_a, el_e, el_z}) Aktiv_Wenn(el, druck);
  };
  zeichnen();
  Activate_Prop_Sheet_();
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case ZUG: case DRUCK: zeichnen(); break;
      case ABBRUCH: return 0;
      case OK:
        p->ausnutzung_art = wahl - 1;
        if (wahl == 2) {
          p->brand_korrekturfaktor = alpha >= 0.001 ? alpha : 2.0;
          p->brand_eta_fi = eta >= 0.001 ? eta : 0.7;
          p->brand_alpha1_zul = alpha1 >= 0.001 ? alpha1 : 1.0;
        }
        return 1;
      default: break;
    }
  }
}

}  // namespace

int Edit_Ausnutzung_Einachsig(NachweisparameterEinachsig* p, int typ, Bemessungsnorm norm) {
  const bool nur_zug = typ == BAUTEIL_PLATTE || norm == Bemessungsnorm::OENORM_B4700 || norm == Bemessungsnorm::EC2;
  return Ausnutzungsblatt(p, &mitte_einachsig, "AUSNUTZUNG / BRANDSCHUTZ", "von Stützen (Brandschutz):", nur_zug);
}

int Edit_Ausnutzung_Zweiachsig(NachweisparameterZweiachsig* p) {
  return Ausnutzungsblatt(p, &mitte_zweiachsig, "AUSNUTZUNG / VEREINF. BRANDSCHUTZ", "von Stützen (DIN 4102):",
                          false);
}
