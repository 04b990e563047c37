#include "components/polygon/polygon_schluesseldatei.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "components/polygon/polygon_pruefung.h"
#include "frame/bauteil_dateien.h"
#include "frame/fehlerliste.h"
#include "frame/prozessdateien.h"
#include "section/querschnitt.h"
#include "section/querschnitt_text.h"

namespace {

// Offsets of the stored head.
constexpr int O_TYP = 0, O_VARIANTE = 4, O_MASSE = 8, O_REFERENZ = 88, O_UMKEHRUNG = 92, O_GRUPPEN = 116,
              O_BOX = 136, O_BEZUG = 168, O_FLAECHE = 176;

double* Masse(BauteilZweiachsig* k, int i) {
  double* m[10] = {&k->hoehe,           &k->gurtdicke_oben,    &k->gurtdicke_unten,   &k->stegbreite,
                   &k->gurtbreite_oben, &k->gurtbreite_unten,  &k->randabstand_oben,  &k->randabstand_unten,
                   &k->randabstand_seitlich, &k->randabstand_rechts};
  return m[i];
}

int* Gruppen(BauteilZweiachsig* k, int i) {
  int* g[5] = {&k->gruppe_berandung, &k->gruppe_aussparungen, &k->gruppe_einzelbewehrung,
               &k->gruppe_linienbewehrung, &k->gruppe_punktaussparungen};
  return g[i];
}

double* Box(BauteilZweiachsig* k, int i) {
  double* b[4] = {&k->y_min, &k->y_max, &k->z_min, &k->z_max};
  return b[i];
}

std::string Temporaere_Datei() {
  char name[260];
  if (!Build_Bauteil_Dateiname(name, prozessdateien.tmpName, sizeof name)) return {};
  return Native_Dateiname(name);
}

int Lesefehler(FILE* f, const std::string& tmp) {
  if (f) std::fclose(f);
  if (!tmp.empty()) std::remove(tmp.c_str());
  Show_Lesefehler();
  return -1;
}

}  // namespace

void Pack_Polygonkopf(const BauteilZweiachsig* kopf, unsigned char b[SCHLUESSEL_KOPF_BYTES]) {
  std::memset(b, 0, SCHLUESSEL_KOPF_BYTES);
  BauteilZweiachsig* k = const_cast<BauteilZweiachsig*>(kopf);
  Schluessel_Int_Schreiben(b + O_TYP, k->typ);
  if (k->typ != ZWEIACHSIG_POLYGON) Schluessel_Int_Schreiben(b + O_VARIANTE, k->variante);
  const int masse = k->typ == ZWEIACHSIG_POLYGON ? 3 : 10;
  for (int i = 0; i < masse; ++i) Schluessel_Double_Schreiben(b + O_MASSE + 8 * i, *Masse(k, i));
  Schluessel_Int_Schreiben(b + O_REFERENZ, 0);
  if (k->typ == ZWEIACHSIG_POLYGON) {
    for (int i = 0; i < ZWEIACHSIG_UMKEHRUNGEN; ++i) Schluessel_Int_Schreiben(b + O_UMKEHRUNG + 4 * i, k->umkehrung[i]);
    for (int i = 0; i < 5; ++i) Schluessel_Int_Schreiben(b + O_GRUPPEN + 4 * i, *Gruppen(k, i));
  }
  for (int i = 0; i < 4; ++i) Schluessel_Double_Schreiben(b + O_BOX + 8 * i, *Box(k, i));
  Schluessel_Double_Schreiben(b + O_BEZUG, k->bezugsmass);
  Schluessel_Double_Schreiben(b + O_FLAECHE, k->betonflaeche);
}

int Unpack_Polygonkopf(const unsigned char b[SCHLUESSEL_KOPF_BYTES], BauteilZweiachsig* kopf) {
  BauteilZweiachsig k;
  std::memcpy(&k, kopf, offsetof(BauteilZweiachsig, material));
  k.typ = Schluessel_Int_Lesen(b + O_TYP);
  if (k.typ < ZWEIACHSIG_RECHTECK || k.typ > ZWEIACHSIG_POLYGON) return 1;
  const bool polygon = k.typ == ZWEIACHSIG_POLYGON;
  k.variante = polygon ? 0 : Schluessel_Int_Lesen(b + O_VARIANTE);
  if (k.variante < 0 || k.variante > 2) return 1;
  for (int i = 0; i < 10; ++i) {
    const double w = i < 3 || !polygon ? Schluessel_Double_Lesen(b + O_MASSE + 8 * i) : 0.0;
    if (!std::isfinite(w)) return 1;
    *Masse(&k, i) = w;
  }
  k.querschnitt = nullptr;
  for (int i = 0; i < ZWEIACHSIG_UMKEHRUNGEN; ++i) k.umkehrung[i] = polygon ? Schluessel_Int_Lesen(b + O_UMKEHRUNG + 4 * i) : 0;
  for (int i = 0; i < 5; ++i) *Gruppen(&k, i) = polygon ? Schluessel_Int_Lesen(b + O_GRUPPEN + 4 * i) : 0;
  for (int i = 0; i < 4; ++i) *Box(&k, i) = Schluessel_Double_Lesen(b + O_BOX + 8 * i);
  k.bezugsmass = Schluessel_Double_Lesen(b + O_BEZUG);
  k.betonflaeche = Schluessel_Double_Lesen(b + O_FLAECHE);
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(*Box(&k, i))) return 1;
  if (!std::isfinite(k.bezugsmass) || !std::isfinite(k.betonflaeche)) return 1;
  if (polygon) {
    // Whole counts within the editor's ranges, the groups together at most 49.
    const double n[3] = {k.hoehe, k.gurtdicke_oben, k.gurtdicke_unten};
    const int maximum[3] = {POLYGON_MAX_AUSSPARUNGEN, POLYGON_MAX_GRUPPEN, POLYGON_MAX_GRUPPEN};
    for (int i = 0; i < 3; ++i)
      if (!(n[i] >= 0.0 && n[i] <= maximum[i]) || n[i] != std::floor(n[i])) return 1;
    if (n[1] + n[2] > POLYGON_MAX_GRUPPEN) return 1;
    for (int u : k.umkehrung)
      if (u != 0 && u != 1) return 1;
  }
  std::memcpy(kopf, &k, offsetof(BauteilZweiachsig, material));
  return 0;
}

int Write_Polygonquerschnitt_Schluesseldatei(const BauteilZweiachsig* kopf, int datei, int typ, const char* name) {
  if (!kopf || !name) return -1;
  Schluesselersatz e;
  if (Schluesselersatz_Beginnen(&e, datei, typ, name) != 0) return -1;
  unsigned char bytes[SCHLUESSEL_KOPF_BYTES];
  Pack_Polygonkopf(kopf, bytes);
  if (Schluesseldatei_Schreiben(&e.cursor, bytes, SCHLUESSEL_KOPF_BYTES) != SCHLUESSEL_KOPF_BYTES)
    return Schluesselersatz_Verwerfen(&e);
  if (kopf->typ == ZWEIACHSIG_POLYGON) {
    const std::string tmp = Temporaere_Datei();
    auto verwerfen = [&](FILE* f) {
      if (f) std::fclose(f);
      if (!tmp.empty()) std::remove(tmp.c_str());
      return Schluesselersatz_Verwerfen(&e);
    };
    FILE* f = tmp.empty() ? nullptr : Open_Schreibdatei(tmp.c_str(), "w");
    bool ok = f && kopf->querschnitt && Write_Querschnitt(f, kopf->querschnitt) == 1;
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) return verwerfen(nullptr);
    f = Open_Lesedatei(tmp.c_str(), "rb");
    if (!f) return verwerfen(nullptr);
    unsigned char stueck[SCHLUESSEL_STUECK];
    for (;;) {
      const int n = static_cast<int>(std::fread(stueck, 1, sizeof stueck, f));
      if (n <= 0) break;
      if (Schluesseldatei_Schreiben(&e.cursor, stueck, n) != n) return verwerfen(f);
    }
    const bool lesefehler = std::ferror(f) != 0;
    std::fclose(f);
    std::remove(tmp.c_str());
    if (lesefehler) return Schluesselersatz_Verwerfen(&e);
  }
  Schluesselersatz_Abschliessen(&e);
  return 0;
}

int Read_Polygonquerschnitt_Schluesseldatei(BauteilZweiachsig* kopf, int datei, int typ, const char* name) {
  if (!kopf || !name) return -1;
  ZEV_KEY_CURSOR cursor{};
  unsigned char bytes[SCHLUESSEL_KOPF_BYTES];
  if (ZEVKeyFileSearch_(datei, typ, name, &cursor) != 0 ||
      ZEVKeyFileRead_(&cursor, bytes, SCHLUESSEL_KOPF_BYTES) != SCHLUESSEL_KOPF_BYTES)
    return Lesefehler(nullptr, {});
  BauteilZweiachsig neu;
  std::memcpy(&neu, kopf, offsetof(BauteilZweiachsig, material));
  if (Unpack_Polygonkopf(bytes, &neu) != 0) return Lesefehler(nullptr, {});
  if (neu.typ == ZWEIACHSIG_POLYGON) {
    const std::string tmp = Temporaere_Datei();
    FILE* f = tmp.empty() ? nullptr : Open_Schreibdatei(tmp.c_str(), "wb");
    if (!f) return Lesefehler(nullptr, tmp);
    unsigned char stueck[SCHLUESSEL_STUECK];
    for (;;) {
      const int n = ZEVKeyFileRead_(&cursor, stueck, sizeof stueck);
      if (n <= 0) break;
      if (std::fwrite(stueck, 1, static_cast<std::size_t>(n), f) != static_cast<std::size_t>(n))
        return Lesefehler(f, tmp);
    }
    if (std::fclose(f) != 0) return Lesefehler(nullptr, tmp);
    f = Open_Lesedatei(tmp.c_str(), "r");
    if (!f) return Lesefehler(nullptr, tmp);
    neu.querschnitt = Read_Querschnitt(f);
    std::fclose(f);
    std::remove(tmp.c_str());
    if (!neu.querschnitt) return Lesefehler(nullptr, {});
  }
  std::memcpy(kopf, &neu, offsetof(BauteilZweiachsig, material));
  return 0;
}

void Kopiere_Polygonquerschnitt(NachweisparameterZweiachsig* params, BauteilZweiachsig* kopf, Polygoneingabe* t) {
  static BauteilZweiachsig kopf2;
  std::memcpy(&kopf2, kopf, offsetof(BauteilZweiachsig, material));
  kopf2.querschnitt = nullptr;
  static NachweisparameterZweiachsig params2;
  params2 = *params;

  const char* dram = std::getenv("DRAM");
  if (!dram || !*dram) return;
  char pfad[260];
  std::snprintf(pfad, sizeof pfad, "%s\\9G-DREVO", dram);
  const int datei = ZEVKeyFileOpen_(pfad);
  if (datei < 0) return;
  const int aktion = Edit_CopyAction_of_PS_(datei, SCHLUESSEL_TYP_QUERSCHNITT, pfad, "9G-DREVO");
  auto uebernehmen = [&] {
    Free_Querschnitt(kopf->querschnitt);
    std::memcpy(kopf, &kopf2, offsetof(BauteilZweiachsig, material));
    *params = params2;
    kopf2.querschnitt = nullptr;
  };
  if (aktion == 1) {
    if (Build_Polygonquerschnitt(&params2, &kopf2, t) != 0) {
      Free_Querschnitt(kopf2.querschnitt);
      kopf2.querschnitt = nullptr;
      Show_Datenfehler();
    } else {
      (void)Write_Polygonquerschnitt_Schluesseldatei(&kopf2, datei, SCHLUESSEL_TYP_QUERSCHNITT, pfad);
      uebernehmen();
    }
  } else if (aktion == 2) {
    if (Read_Polygonquerschnitt_Schluesseldatei(&kopf2, datei, SCHLUESSEL_TYP_QUERSCHNITT, pfad) == 0) {
      // A pasted rectangle, T or I has no model: the editor keeps its own.
      if (kopf2.typ != ZWEIACHSIG_POLYGON) {
        Show_Datenfehler();
      } else if (Fill_Polygontabellen(&params2, &kopf2, t) == 0 || Check_Polygonquerschnitt(&kopf2) != 0) {
        Free_Querschnitt(kopf2.querschnitt);
        kopf2.querschnitt = nullptr;
        Show_Datenfehler();
      } else {
        uebernehmen();
      }
    }
  }
  ZEVKeyFileClose_(datei);
}
