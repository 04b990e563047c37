#include "components/base/schluesseldatei.h"

#include <cstring>

#include "frame/fehlerliste.h"

const char SCHLUESSEL_PARKNAME[] = "\n\r\t";
int (*Schluesseldatei_Schreiben)(ZEV_KEY_CURSOR* cursor, const void* daten, int laenge) = ZEVKeyFileWrite_;

void Schluessel_Int_Schreiben(unsigned char* p, int32_t w) {
  const uint32_t u = static_cast<uint32_t>(w);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

int32_t Schluessel_Int_Lesen(const unsigned char* p) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
  return static_cast<int32_t>(u);
}

void Schluessel_Double_Schreiben(unsigned char* p, double w) {
  uint64_t u;
  std::memcpy(&u, &w, 8);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

double Schluessel_Double_Lesen(const unsigned char* p) {
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
  double w;
  std::memcpy(&w, &u, 8);
  return w;
}

int Schluesselersatz_Beginnen(Schluesselersatz* e, int datei, int typ, const char* name) {
  e->datei = datei;
  e->typ = typ;
  e->name = name;
  e->geparkt = e->neu = false;
  e->cursor = ZEV_KEY_CURSOR{};
  // A record left under the temporary key by an earlier failure is removed
  // so that parking can succeed.
  if (ZEVKeyFileSearch_(datei, typ, name, &e->cursor) == 0) {
    ZEV_KEY_CURSOR alt{};
    if (ZEVKeyFileSearch_(datei, typ, SCHLUESSEL_PARKNAME, &alt) == 0) ZEVKeyFileDelete_(datei, typ, SCHLUESSEL_PARKNAME, 0);
    if (ZEVKeyFileRename_(datei, typ, name, SCHLUESSEL_PARKNAME) != 0) return Schluesselersatz_Verwerfen(e);
    e->geparkt = true;
  }
  if (ZEVKeyFileNew_(datei, typ, name, &e->cursor) != 0) return Schluesselersatz_Verwerfen(e);
  e->neu = true;
  return 0;
}

void Schluesselersatz_Abschliessen(Schluesselersatz* e) {
  if (e->geparkt) ZEVKeyFileDelete_(e->datei, e->typ, SCHLUESSEL_PARKNAME, 0);
  e->geparkt = e->neu = false;
}

int Schluesselersatz_Verwerfen(Schluesselersatz* e) {
  if (e->neu) ZEVKeyFileDelete_(e->datei, e->typ, e->name, 0);
  if (e->geparkt) ZEVKeyFileRename_(e->datei, e->typ, SCHLUESSEL_PARKNAME, e->name);
  e->geparkt = e->neu = false;
  Show_Schreibfehler();
  return -1;
}
