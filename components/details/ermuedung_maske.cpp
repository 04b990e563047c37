// Fatigue sheets of both components: the permissible stress range of DIN
// 1045 (7.88) ("SCHWINGNACHWEIS") and the fatigue check of the newer codes
// ("ERMÜDUNGSNACHWEIS") with its two methods, each keeping its own stress
// ranges of the longitudinal and of the shear reinforcement.
#include <cmath>

#include "components/base/detailblatt.h"
#include "components/base/einachsig_normalisieren.h"
#include "components/details/nachweis_detailmasken.h"
#include "components/base/zweiachsig_normalisieren.h"

namespace {

constexpr int NORMAL = 0x1000;

Blattmitte schwing_einachsig, schwing_zweiachsig, ermued_einachsig, ermued_zweiachsig;

struct Zwilling {
  Blattmitte* schwing;
  Blattmitte* ermued;
  const char* schwing_hilfe;
  const char* schwing_einheit;
  bool zweiachsig;
};

bool Schub_Moeglich(const NachweisparameterEinachsig*, int typ) {
  return typ != BAUTEIL_PLATTE && typ != BAUTEIL_SCHEIBE && typ != BAUTEIL_FALTWERK;
}
bool Schub_Moeglich(const NachweisparameterZweiachsig*, int typ) { return typ != ZWEIACHSIG_POLYGON; }

void Schubschwingbreite(NachweisparameterEinachsig*, double) {}
void Schubschwingbreite(NachweisparameterZweiachsig* p, double wert) { p->schwingbreite_querkraft = wert; }

double Anfangswert(const NachweisparameterEinachsig* p) { return p->schwingbreite_din1045; }
double Anfangswert(const NachweisparameterZweiachsig* p) { return p->schwingbreite; }

template <class P, class Setzen>
int Schwingblatt(P* p, const Zwilling& z, Setzen setzen) {
  constexpr int ABBRUCH = 1, OK = 3;
  double wert = Anfangswert(p);
  Detailblatt s(z.schwing, 212, 112, "SCHWINGNACHWEIS", 4);
  s.Text(10, 54, "Schwingbreite");
  s.Text(94, 54, "\243\314");
  s.Text(160, 54, z.schwing_einheit);
  s.Index(11, 68, "DIN 1045, 17.8");
  Add_Float_to_PS_(s.x1 + 114, s.y1 + 40, 3, "%3.0f", 1, 0, &wert);
  s.Endknoepfe(84, 16, ABBRUCH, 94, z.schwing_hilfe, 172, OK);
  Activate_Prop_Sheet_();
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == ABBRUCH) return 0;
    if (code == OK && setzen(p, wert) == 0) {
      p->schwingbreite_din1045 = wert;
      return 1;
    }
  }
}

template <class P, class Setzen>
int Ermuedungsblatt(P* p, int typ, Bemessungsnorm norm, const Zwilling& z, Setzen setzen) {
  constexpr int ABBRUCH = 1, OK = 3, LAENGS = 4, VERFAHREN = 5, STAHL = 12, BETON = 14, QUERKRAFT = 24,
                SCHUB = 29;
  const bool schub_moeglich = Schub_Moeglich(p, typ);
  int verfahren = p->ermued_verfahren == 1 ? 1 : 0;
  int stahl = p->ermued_stahl != 0, beton = p->ermued_beton != 0;
  int querkraft = schub_moeglich && p->ermued_querkraft != 0;
  double t0 = p->ermued_t0;
  // [method]: the values of each method as last entered in this sheet.
  double laengs_wert[2] = {p->ermued_dsigma_rsk, p->ermued_dsigma_s};
  double schub_wert[2] = {p->ermued_dsigma_rskv, p->ermued_dsigma_sv};
  double laengs = laengs_wert[verfahren], schub = schub_wert[verfahren];

  Detailblatt s(z.ermued, 211, 278, "ERMÜDUNGSNACHWEIS", 13);
  s.Text(16, 53, norm == Bemessungsnorm::EC2 ? "nach EC 2" : norm == Bemessungsnorm::DIN_FB102 ? "nach DIN-Fb 102" : "nach DIN 1045-1");
  const int el_verfahren = Add_Stringlist_to_PS_(s.x1 + 122, s.y1 + 40, 1, VERFAHREN, 5, 2, 2, &verfahren);
  const char* const* eintraege;
  static const char* const ec2[2] = {"6.8.5", "6.8.6"};
  static const char* const fb[2] = {"Stufe 2", "Stufe 1"};
  static const char* const din[2] = {"10.8.3", "10.8.4"};
  eintraege = norm == Bemessungsnorm::EC2 ? ec2 : norm == Bemessungsnorm::DIN_FB102 ? fb : din;
  for (int i = 0; i < 2; ++i) Fill_Stringlist_of_PS_(el_verfahren, _BLACK_CI, eintraege[i]);
  Draw_Funny_Area_to_PS_(2, s.x1 + 11, s.y1 + 63, s.x1 + 199, s.y1 + 101, 1);
  const char* klausel = norm == Bemessungsnorm::EC2 ? "nach 6.8.3" : norm == Bemessungsnorm::DIN_FB102 ? "nach Anhang 106" : "nach 10.8.3 (3)";
  const char* erklaerung[2][3] = {
      {"im Grenzzustand der Tragfähigkeit:", "maßgebende Einwirkungskombinationen", klausel},
      {"im Grenzzustand der Gebrauchstaug-", "lichkeit für die häufige Einwirkungs-", "kombination nach DIN 1055-100"}};
  int el_erklaerung[2][3];
  for (int v = 0; v < 2; ++v)
    for (int i = 0; i < 3; ++i) el_erklaerung[v][i] = s.Index(16, 72 + 12 * i, erklaerung[v][i]);

  const int el_stahl = Add_Logical_Button_to_PS_(s.x1 + 181, s.y1 + 106, 1, STAHL, &stahl, "", &_CHBOX_BUTTON_LAYOUT);
  const int lbl_stahl = s.Text(16, 117, "Nachweis für Bewehrung");
  const int lbl_ds = s.Text(40, 135, "\243\314");
  const int idx_rsk[2] = {s.Index(56, 139, "Rsk"), s.Index(56, 139, "s")};
  const int el_laengs = Add_Float_to_PS_(s.x1 + 74, s.y1 + 123, 5, "%5.1f", 1, LAENGS, &laengs);
  const int lbl_ds_e = s.Text(124, 135, "N/mm²");

  const int el_beton = Add_Logical_Button_to_PS_(s.x1 + 181, s.y1 + 150, 1, BETON, &beton, "", &_CHBOX_BUTTON_LAYOUT);
  const int lbl_beton = s.Text(16, 161, "Nachweis für Beton");
  const int lbl_t1 = s.Index(16, 173, "Zeitpunkt der");
  const int lbl_t2 = s.Index(16, 185, "Erstbelastung");
  const int lbl_t3 = s.Text(100, 178, "t");
  const int lbl_t4 = s.Index(106, 182, "0");
  const int el_t0 = Add_Float_to_PS_(s.x1 + 122, s.y1 + 166, 3, "%3.0f", 1, 0, &t0);
  const int lbl_t5 = s.Text(156, 178, "d");

  const int el_querkraft = Add_Logical_Button_to_PS_(s.x1 + 181, s.y1 + 197, 1, QUERKRAFT, &querkraft, "",
                                                     &_CHBOX_BUTTON_LAYOUT);
  const int lbl_querkraft = s.Text(16, 208, "Nachweis für Querkraft");
  const int lbl_dsv = s.Text(40, 226, "\243\314");
  const int idx_rskv[2] = {s.Index(56, 230, "RskV"), s.Index(56, 230, "sV")};
  const int el_schub = Add_Float_to_PS_(s.x1 + 74, s.y1 + 214, 5, "%5.1f", 1, SCHUB, &schub);
  const int lbl_dsv_e = s.Text(124, 226, "N/mm²");

  s.Endknoepfe(249, 16, ABBRUCH, 94, "CALC_015b", 172, OK);

  auto zeichnen = [&] {
    for (int v = 0; v < 2; ++v)
      for (int i = 0; i < 3; ++i) Change_Activity_PS_(el_erklaerung[v][i], v == verfahren ? 1 : 0);
    const bool schub_an = stahl && querkraft;
    for (int v = 0; v < 2; ++v) {
      Change_Activity_PS_(idx_rsk[v], v == verfahren ? (stahl ? 1 : -1) : 0);
      Change_Activity_PS_(idx_rskv[v], v == verfahren ? (schub_an ? 1 : -1) : 0);
    }
    for (int el : {lbl_stahl, lbl_ds, lbl_ds_e}) Normal_Wenn(el, stahl);
    for (int el : {lbl_beton, lbl_t1, lbl_t2, lbl_t3, lbl_t4, lbl_t5}) Normal_Wenn(el, beton);
    for (int el : {lbl_querkraft, lbl_dsv, lbl_dsv_e}) Normal_Wenn(el, schub_an);
    Aktiv_Wenn(el_laengs, stahl);
    Aktiv_Wenn(el_t0, beton);
    Aktiv_Wenn(el_schub, schub_an);
    Aktiv_Wenn(el_querkraft, schub_moeglich && (stahl || beton));
    (void)el_stahl;
    (void)el_beton;
  };
  int gezeigt = verfahren;
  zeichnen();
  Activate_Prop_Sheet_();
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case LAENGS: laengs_wert[verfahren] = laengs; continue;
      case SCHUB: schub_wert[verfahren] = schub; continue;
      case VERFAHREN:
        laengs_wert[gezeigt] = laengs;
        schub_wert[gezeigt] = schub;
        laengs = laengs_wert[verfahren];
        schub = schub_wert[verfahren];
        gezeigt = verfahren;
        break;
      case STAHL: case BETON: case QUERKRAFT: break;
      case ABBRUCH: return 0;
      case OK:
        if (beton && t0 < 1.0) {
          Init_Message_();
          Fill_Message_("Fehler: Zeitpunkt der Erstbelastung");
          Fill_Message_("t0 muss mindestens 1 Tag betragen.");
          Draw_Message_();
          continue;
        }
        if (setzen(p, laengs) != 0) continue;
        p->ermued_verfahren = verfahren;
        if (verfahren == 1) {
          p->ermued_dsigma_s = laengs;
          p->ermued_dsigma_sv = schub;
        } else {
          p->ermued_dsigma_rsk = laengs;
          p->ermued_dsigma_rskv = schub;
        }
        p->ermued_stahl = stahl;
        p->ermued_beton = beton;
        p->ermued_querkraft = schub_moeglich ? querkraft : 0;
        p->ermued_t0 = Ermuedung_Alter_Tage(t0);
        Schubschwingbreite(p, schub);
        return 1;
      default: continue;
    }
    zeichnen();
  }
}

const Zwilling EINACHSIG{&schwing_einachsig, &ermued_einachsig, "CALC_015b", "N/mm²", false};
const Zwilling ZWEIACHSIG{&schwing_zweiachsig, &ermued_zweiachsig, "CALC_021b", "N/mm²", true};

}  // namespace

int Ermuedung_Alter_Tage(double t0) {
  const double t = t0 + 0.1;
  if (!(t > 0.0)) return 0;
  if (t > 1e6) return 1000000;
  return static_cast<int>(std::trunc(t));
}

int Edit_Schwingnachweis_Einachsig(NachweisparameterEinachsig* p, int typ, Bemessungsnorm norm) {
  if (norm > Bemessungsnorm::DIN1045_88) return Edit_Ermuedungsnachweis_Einachsig(p, typ, norm);
  return Schwingblatt(p, EINACHSIG, Set_Ermuedungsnachweis_Einachsig);
}

int Edit_Schwingnachweis_Zweiachsig(NachweisparameterZweiachsig* p, int typ, Bemessungsnorm norm) {
  if (norm > Bemessungsnorm::DIN1045_88) return Edit_Ermuedungsnachweis_Zweiachsig(p, typ, norm);
  return Schwingblatt(p, ZWEIACHSIG, Set_Ermuedungsnachweis_Zweiachsig);
}

int Edit_Ermuedungsnachweis_Einachsig(NachweisparameterEinachsig* p, int typ, Bemessungsnorm norm) {
  return Ermuedungsblatt(p, typ, norm, EINACHSIG, Set_Ermuedungsnachweis_Einachsig);
}

int Edit_Ermuedungsnachweis_Zweiachsig(NachweisparameterZweiachsig* p, int typ, Bemessungsnorm norm) {
  return Ermuedungsblatt(p, typ, norm, ZWEIACHSIG, Set_Ermuedungsnachweis_Zweiachsig);
}
