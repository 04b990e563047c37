#include "components/uniaxial/einachsig_schluesseldatei.h"

#include <cmath>
#include <cstring>

#include "components/base/schluesseldatei.h"
#include "frame/fehlerliste.h"

namespace {

constexpr int O_TYP = 0, O_WENDEL = 4, O_MASSE = 8, O_REFERENZ = 96, O_RAND_Y = 100, O_ANORDNUNG = 116,
              O_WINKEL = 120, O_KOORDINATEN = 168, O_TRANSFORMATION = 172;

// hoehe ... schwerpunkt_oben: the eleven doubles from byte 8.
double* Masse(BauteilEinachsig* b, int i) {
  double* m[11] = {&b->hoehe,           &b->gurtdicke_oben,   &b->gurtdicke_unten,  &b->stegbreite,
                   &b->gurtbreite_oben, &b->gurtbreite_unten, &b->randabstand_oben, &b->randabstand_unten,
                   &b->flaeche,         &b->traegheitsmoment, &b->schwerpunkt_oben};
  return m[i];
}

// winkel_1 ... y_p: the six doubles from byte 120.
double* Winkel(BauteilEinachsig* b, int i) {
  double* w[6] = {&b->winkel_1, &b->winkel_2, &b->x_m, &b->y_m, &b->x_p, &b->y_p};
  return w[i];
}

}  // namespace

void Pack_Querschnitt_Einachsig(const BauteilEinachsig* b, unsigned char bytes[SCHLUESSEL_EINACHSIG_BYTES]) {
  std::memset(bytes, 0, SCHLUESSEL_EINACHSIG_BYTES);
  BauteilEinachsig* k = const_cast<BauteilEinachsig*>(b);
  Schluessel_Int_Schreiben(bytes + O_TYP, k->typ);
  Schluessel_Int_Schreiben(bytes + O_WENDEL, k->wendelbewehrung);
  for (int i = 0; i < 11; ++i) Schluessel_Double_Schreiben(bytes + O_MASSE + 8 * i, *Masse(k, i));
  Schluessel_Int_Schreiben(bytes + O_REFERENZ, 0);
  Schluessel_Double_Schreiben(bytes + O_RAND_Y, k->randabstand_oben_y);
  Schluessel_Double_Schreiben(bytes + O_RAND_Y + 8, k->randabstand_unten_y);
  Schluessel_Int_Schreiben(bytes + O_ANORDNUNG, k->richtungsanordnung);
  for (int i = 0; i < 6; ++i) Schluessel_Double_Schreiben(bytes + O_WINKEL + 8 * i, *Winkel(k, i));
  Schluessel_Int_Schreiben(bytes + O_KOORDINATEN, k->koordinatensystem);
  Schluessel_Int_Schreiben(bytes + O_TRANSFORMATION, k->transformationsverfahren);
}

int Unpack_Querschnitt_Einachsig(const unsigned char bytes[SCHLUESSEL_EINACHSIG_BYTES], BauteilEinachsig* b) {
  const int typ = Schluessel_Int_Lesen(bytes + O_TYP);
  const int wendel = Schluessel_Int_Lesen(bytes + O_WENDEL);
  const int anordnung = Schluessel_Int_Lesen(bytes + O_ANORDNUNG);
  const int koordinaten = Schluessel_Int_Lesen(bytes + O_KOORDINATEN);
  const int transformation = Schluessel_Int_Lesen(bytes + O_TRANSFORMATION);
  if (typ < BAUTEIL_RECHTECK || typ > BAUTEIL_FALTWERK || typ == BAUTEIL_KEIN_STANDARD) return 1;
  if (wendel != 0 && wendel != 1) return 1;
  if (anordnung < 0 || anordnung > 3 || koordinaten < 0 || koordinaten > 1 || transformation < 0 ||
      transformation > 2)
    return 1;
  double masse[11], rand_y[2], winkel[6];
  for (int i = 0; i < 11; ++i) masse[i] = Schluessel_Double_Lesen(bytes + O_MASSE + 8 * i);
  for (int i = 0; i < 2; ++i) rand_y[i] = Schluessel_Double_Lesen(bytes + O_RAND_Y + 8 * i);
  for (int i = 0; i < 6; ++i) winkel[i] = Schluessel_Double_Lesen(bytes + O_WINKEL + 8 * i);
  for (double w : masse)
    if (!std::isfinite(w)) return 1;
  for (double w : rand_y)
    if (!std::isfinite(w)) return 1;
  for (double w : winkel)
    if (!std::isfinite(w)) return 1;

  b->typ = typ;
  b->wendelbewehrung = wendel;
  for (int i = 0; i < 11; ++i) *Masse(b, i) = masse[i];
  b->randabstand_oben_y = rand_y[0];
  b->randabstand_unten_y = rand_y[1];
  b->richtungsanordnung = anordnung;
  for (int i = 0; i < 6; ++i) *Winkel(b, i) = winkel[i];
  b->koordinatensystem = koordinaten;
  b->transformationsverfahren = transformation;
  return 0;
}

int Write_Querschnitt_Einachsig_Schluesseldatei(const BauteilEinachsig* b, int datei, int typ, const char* name) {
  if (!b || !name) return -1;
  Schluesselersatz e;
  if (Schluesselersatz_Beginnen(&e, datei, typ, name) != 0) return -1;
  unsigned char bytes[SCHLUESSEL_EINACHSIG_BYTES];
  Pack_Querschnitt_Einachsig(b, bytes);
  if (Schluesseldatei_Schreiben(&e.cursor, bytes, SCHLUESSEL_EINACHSIG_BYTES) != SCHLUESSEL_EINACHSIG_BYTES)
    return Schluesselersatz_Verwerfen(&e);
  Schluesselersatz_Abschliessen(&e);
  return 0;
}

int Read_Querschnitt_Einachsig_Schluesseldatei(BauteilEinachsig* b, int datei, int typ, const char* name) {
  if (!b || !name) return -1;
  ZEV_KEY_CURSOR cursor{};
  unsigned char bytes[SCHLUESSEL_EINACHSIG_BYTES];
  if (ZEVKeyFileSearch_(datei, typ, name, &cursor) != 0 ||
      ZEVKeyFileRead_(&cursor, bytes, SCHLUESSEL_EINACHSIG_BYTES) != SCHLUESSEL_EINACHSIG_BYTES ||
      Unpack_Querschnitt_Einachsig(bytes, b) != 0) {
    Show_Lesefehler();
    return -1;
  }
  return 0;
}
