#include "components/biaxial/zweiachsig_querschnitt.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "components/polygon/polygon_pruefung.h"
#include "components/base/zweiachsig_normalisieren.h"
#include "frame/orvi.h"

namespace {

constexpr double T = 0.001;
constexpr double E = -1.1920928955078125e-07;

int Fehler_Abmessungen() {
  PrintMessage_("%s", "Fehler: Querschnittsabmessungen");
  return 1;
}

int Fehler_Randabstaende() {
  PrintMessage_("%s", "Fehler: Stahlrandabstände");
  return 1;
}

}  // namespace

int Check_Querschnitt_Zweiachsig(BauteilZweiachsig* b) {
  const double h = b->hoehe, bw = b->stegbreite;
  const double d_o = b->randabstand_oben, d_u = b->randabstand_unten;
  const double d_l = b->randabstand_seitlich, d_r = b->randabstand_rechts;
  double a = 0.0;
  switch (b->typ) {
    case ZWEIACHSIG_RECHTECK:
      if (h < T || bw < T) return Fehler_Abmessungen();
      if (h - d_o - d_u < E || bw - d_l - d_r < E) return Fehler_Randabstaende();
      b->gurtdicke_oben = b->gurtdicke_unten = b->gurtbreite_oben = b->gurtbreite_unten = 0.0;
      a = bw * h;
      break;
    case ZWEIACHSIG_PLATTENBALKEN: {
      const double hf = b->gurtdicke_oben, bf = b->gurtbreite_oben;
      if (h < T || hf < T || bw < T || bf < T || h - hf < E) return Fehler_Abmessungen();
      if (h - d_o - d_u < E || bf - d_l - d_r < E || bw - d_l - d_r < E) return Fehler_Randabstaende();
      b->gurtdicke_unten = b->gurtbreite_unten = 0.0;
      a = bw * (h - hf) + bf * hf;
      break;
    }
    case ZWEIACHSIG_I_QUERSCHNITT: {
      const double hfo = b->gurtdicke_oben, bfo = b->gurtbreite_oben;
      const double hfu = b->gurtdicke_unten, bfu = b->gurtbreite_unten;
      if (h < T || bw < T || hfo < T || bfo < T || hfu < T || bfu < T || h - hfo - hfu < E ||
          bfo - bw < E || bfu - bw < E)
        return Fehler_Abmessungen();
      if (h - d_o - d_u < E || bw - d_l - d_r < E) return Fehler_Randabstaende();
      a = hfo * bfo + hfu * bfu + (h - hfo - hfu) * bw;
      break;
    }
    default:
      break;
  }
  if (d_o < T || d_u < T || d_l < T || d_r < T) return Fehler_Randabstaende();
  b->betonflaeche = a * 0.0001;
  if (b->betonflaeche < 0.001) {
    PrintMessage_("%s", "Fehler: Fläche negativ");
    return 1;
  }
  b->y_min = b->y_max = b->z_min = b->z_max = 0.0;
  b->bezugsmass = 1.0;
  if (b->variante == 0) b->randabstand_rechts = b->randabstand_seitlich;
  return 0;
}

int Normalize_Querschnitt_Zweiachsig(BauteilZweiachsig* b) {
  double* werte[] = {&b->hoehe,           &b->gurtdicke_oben,    &b->gurtdicke_unten,
                     &b->stegbreite,      &b->gurtbreite_oben,   &b->gurtbreite_unten,
                     &b->randabstand_oben, &b->randabstand_unten, &b->randabstand_seitlich,
                     &b->randabstand_rechts};
  for (double* w : werte) *w = std::fabs(*w);
  return Check_Querschnitt_Zweiachsig(b);
}

int Set_Querschnitt_Zweiachsig(BauteilZweiachsig* b, int typ, int variante, double hoehe,
                               double gurtdicke_oben, double gurtdicke_unten, double stegbreite,
                               double gurtbreite_oben, double gurtbreite_unten,
                               double randabstand_oben, double randabstand_unten,
                               double randabstand_seitlich, double randabstand_rechts) {
  // The section part is every field before the material.
  BauteilZweiachsig kopie;
  std::memcpy(&kopie, b, offsetof(BauteilZweiachsig, material));
  kopie.typ = typ;
  kopie.variante = variante;
  kopie.hoehe = hoehe;
  kopie.gurtdicke_oben = gurtdicke_oben;
  kopie.gurtdicke_unten = gurtdicke_unten;
  kopie.stegbreite = stegbreite;
  kopie.gurtbreite_oben = gurtbreite_oben;
  kopie.gurtbreite_unten = gurtbreite_unten;
  kopie.randabstand_oben = randabstand_oben;
  kopie.randabstand_unten = randabstand_unten;
  kopie.randabstand_seitlich = randabstand_seitlich;
  kopie.randabstand_rechts = randabstand_rechts;
  if (Normalize_Querschnitt_Zweiachsig(&kopie)) return 1;
  std::memcpy(b, &kopie, offsetof(BauteilZweiachsig, material));
  return 0;
}

int Check_Eingabe_Zweiachsig(BauteilZweiachsig* b) {
  const int querschnitt = b->typ == ZWEIACHSIG_POLYGON ? Check_Polygonquerschnitt(b)
                                                       : Normalize_Querschnitt_Zweiachsig(b);
  if (querschnitt) return 1;
  if (Calc_Material_Kennwerte(&b->material)) return 1;
  if (Normalize_Lasten_Zweiachsig(b)) return 1;
  if (Normalize_Nachweisparameter_Zweiachsig(b)) return 1;
  return 0;
}
