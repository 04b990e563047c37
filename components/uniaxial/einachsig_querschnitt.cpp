#include "components/uniaxial/einachsig_querschnitt.h"

#include <algorithm>
#include <cmath>

#include "components/base/einachsig_normalisieren.h"
#include "frame/orvi.h"

namespace {

constexpr double TOL = 0.001;
const double PI = 4.0 * std::atan(1.0);

int Fehler(const char* text) {
  PrintMessage_("%s", text);
  return 1;
}

constexpr const char* MASSE = "Fehler: Querschnittsabmessungen";
constexpr const char* RAND = "Fehler: Stahlrandabstände";

// The section part of the record: the fields from `typ` to
// `transformationsverfahren`.
void Querschnitt_Kopieren(const BauteilEinachsig& von, BauteilEinachsig& nach) {
  nach.typ = von.typ;
  nach.wendelbewehrung = von.wendelbewehrung;
  nach.hoehe = von.hoehe;
  nach.gurtdicke_oben = von.gurtdicke_oben;
  nach.gurtdicke_unten = von.gurtdicke_unten;
  nach.stegbreite = von.stegbreite;
  nach.gurtbreite_oben = von.gurtbreite_oben;
  nach.gurtbreite_unten = von.gurtbreite_unten;
  nach.randabstand_oben = von.randabstand_oben;
  nach.randabstand_unten = von.randabstand_unten;
  nach.flaeche = von.flaeche;
  nach.traegheitsmoment = von.traegheitsmoment;
  nach.schwerpunkt_oben = von.schwerpunkt_oben;
  nach.randabstand_oben_y = von.randabstand_oben_y;
  nach.randabstand_unten_y = von.randabstand_unten_y;
  nach.richtungsanordnung = von.richtungsanordnung;
  nach.winkel_1 = von.winkel_1;
  nach.winkel_2 = von.winkel_2;
  nach.x_m = von.x_m;
  nach.y_m = von.y_m;
  nach.x_p = von.x_p;
  nach.y_p = von.y_p;
  nach.koordinatensystem = von.koordinatensystem;
  nach.transformationsverfahren = von.transformationsverfahren;
}

}  // namespace

int Check_Querschnitt_Einachsig(BauteilEinachsig* b) {
  const double h = b->hoehe, d_o = b->randabstand_oben, d_u = b->randabstand_unten;
  const double d_min = std::min(d_o, d_u);
  for (double w : {h, b->gurtdicke_oben, b->gurtdicke_unten, b->stegbreite, b->gurtbreite_oben, b->gurtbreite_unten,
                   d_o, d_u, b->randabstand_oben_y, b->randabstand_unten_y})
    if (!(std::fabs(w) <= ABMESSUNG_MAX_EINACHSIG)) return Fehler(MASSE);
  double A = 0.0;
  switch (b->typ) {
    case BAUTEIL_RECHTECK: {
      const double bw = b->stegbreite;
      if (h < TOL || bw < TOL) return Fehler(MASSE);
      if (d_o < TOL || d_u < TOL || d_o + d_u > h || bw < d_min) return Fehler(RAND);
      b->gurtdicke_oben = b->gurtdicke_unten = b->gurtbreite_oben = b->gurtbreite_unten = 0.0;
      A = h * bw;
      break;
    }
    case BAUTEIL_PLATTENBALKEN: {
      const double hf = b->gurtdicke_oben, bf = b->gurtbreite_oben, bw = b->stegbreite;
      if (h < TOL || hf < TOL || bf < TOL || bw < TOL || h - hf < TOL) return Fehler(MASSE);
      if (d_o < TOL || d_u < TOL || hf - d_o < TOL || h - hf - d_u < TOL || bw - d_min < TOL)
        return Fehler(RAND);
      b->gurtdicke_unten = b->gurtbreite_unten = 0.0;
      A = bw * (h - hf) + hf * bf;
      break;
    }
    case BAUTEIL_I_QUERSCHNITT: {
      const double bw = b->stegbreite, hfo = b->gurtdicke_oben, bfo = b->gurtbreite_oben;
      const double hfu = b->gurtdicke_unten, bfu = b->gurtbreite_unten;
      if (h < TOL || bw < TOL || hfo < TOL || bfo < TOL || hfu < TOL || bfu < TOL ||
          h - hfo - hfu < TOL || bfo - bw < TOL || bfu - bw < TOL)
        return Fehler(MASSE);
      if (d_o < TOL || d_u < TOL || hfo - d_o < TOL || hfu - d_u < TOL || bw - d_min < TOL)
        return Fehler(RAND);
      A = hfo * bfo + hfu * bfu + bw * (h - hfo - hfu);
      break;
    }
    case BAUTEIL_KREIS: {
      const double ra = Kreis_Aussenradius(*b), ri = Kreis_Innenradius(*b);
      if (ra < TOL) return Fehler(MASSE);
      if (d_u < TOL || (ri > TOL && d_o < TOL) || ra - ri - d_o - d_u < TOL) return Fehler(RAND);
      if (b->wendelbewehrung) {
        const double sw = b->gurtbreite_unten, sk = b->gurtdicke_unten, rw = b->stegbreite;
        const double dsw = b->gurtbreite_oben;
        if (sw < TOL || sk < TOL || rw < TOL || dsw < TOL || ra - rw - 0.1 * dsw < TOL)
          return Fehler("Fehler: Wendelbewehrung");
      }
      A = PI * (ra * ra - ri * ri);
      break;
    }
    case BAUTEIL_PLATTE:
    case BAUTEIL_SCHEIBE:
    case BAUTEIL_FALTWERK:
      if (h < TOL) return Fehler("Fehler: Dicke");
      if (d_o < TOL || d_u < TOL || b->randabstand_oben_y < TOL ||
          std::max(d_o, b->randabstand_oben_y) + std::max(d_u, b->randabstand_unten_y) > h)
        return Fehler(RAND);
      b->gurtdicke_oben = b->gurtdicke_unten = b->gurtbreite_oben = b->gurtbreite_unten = 0.0;
      A = 100.0 * h;
      break;
    default:
      break;
  }
  b->flaeche = A * 0.0001;
  if (b->flaeche < 0.001) return Fehler("Fehler: Fläche negativ");
  return 0;
}

int Normalize_Querschnitt_Einachsig(BauteilEinachsig* b) {
  for (double* w : {&b->hoehe, &b->gurtdicke_oben, &b->gurtdicke_unten, &b->stegbreite,
                    &b->gurtbreite_oben, &b->gurtbreite_unten, &b->randabstand_oben,
                    &b->randabstand_unten, &b->randabstand_oben_y, &b->randabstand_unten_y})
    *w = std::fabs(*w);
  if (b->typ == BAUTEIL_KREIS && Kreis_Innenradius(*b) > 0.0) b->wendelbewehrung = 0;
  return Check_Querschnitt_Einachsig(b);
}

int Set_Querschnitt_Einachsig(BauteilEinachsig* b, int typ, double hoehe, double gurtdicke_oben,
                              double gurtdicke_unten, double stegbreite, double gurtbreite_oben,
                              double gurtbreite_unten, double randabstand_oben,
                              double randabstand_unten) {
  static BauteilEinachsig kopie;
  Querschnitt_Kopieren(*b, kopie);
  kopie.typ = typ;
  kopie.hoehe = hoehe;
  kopie.gurtdicke_oben = gurtdicke_oben;
  kopie.gurtdicke_unten = gurtdicke_unten;
  kopie.stegbreite = stegbreite;
  kopie.gurtbreite_oben = gurtbreite_oben;
  kopie.gurtbreite_unten = gurtbreite_unten;
  kopie.randabstand_oben = kopie.randabstand_oben_y = randabstand_oben;
  kopie.randabstand_unten = kopie.randabstand_unten_y = randabstand_unten;
  if (Normalize_Querschnitt_Einachsig(&kopie)) return 1;
  Querschnitt_Kopieren(kopie, *b);
  return 0;
}

bool Querschnitt_Leer_Einachsig(const BauteilEinachsig* b) {
  for (double w : {b->hoehe, b->gurtdicke_oben, b->gurtdicke_unten, b->stegbreite, b->gurtbreite_oben,
                   b->gurtbreite_unten, b->randabstand_oben, b->randabstand_unten, b->randabstand_oben_y,
                   b->randabstand_unten_y})
    if (w != 0.0) return false;
  return true;
}

int Check_Eingabe_Einachsig(BauteilEinachsig* b) {
  if (Normalize_Querschnitt_Einachsig(b)) return 1;
  if (Calc_Material_Kennwerte(&b->material)) return 1;
  if (Normalize_Lasten_Einachsig(b)) return 1;
  if (Normalize_Nachweisparameter_Einachsig(b)) return 1;
  return 0;
}
