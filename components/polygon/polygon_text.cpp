#include "components/polygon/polygon_text.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "components/polygon/polygon_eingabe.h"
#include "frame/zahlen_lesen.h"

namespace {

constexpr size_t MAX_WERTLAENGE = 255;

// One line without its line end (LF, or CR LF); false at the end of the file.
bool Zeile(FILE* f, std::string* zeile) {
  zeile->clear();
  int c;
  bool gelesen = false;
  while ((c = std::fgetc(f)) != EOF) {
    gelesen = true;
    if (c == '\n') break;
    zeile->push_back(static_cast<char>(c));
  }
  if (!zeile->empty() && zeile->back() == '\r') zeile->pop_back();
  return gelesen;
}

// A decimal number in single precision; false for no number (and for the
// infinities, not-a-number and what single precision cannot hold, which no
// coordinate or force can be).  Converted with the traps masked: "%f" of
// "1e39" trapped inside sscanf.
bool Zahl(const std::string& text, double* wert) {
  double d = 0.0;
  if (!Text_Gleitzahl(text.c_str(), &d, nullptr, FLT_MAX)) return false;
  *wert = static_cast<float>(d);
  return true;
}

}  // namespace

int Read_Steuerwortgruppe(FILE* f, double* werte, int k, int kapazitaet, char buchstabe, int* anzahl) {
  if (!f || !werte || !anzahl || k <= 0 || k > STEUERWORT_MAX_WERTE) return 0;
  *anzahl = 0;
  if (kapazitaet <= k) return 0;
  const int n_max = kapazitaet / k;
  char gruppe = 0;  // none at the start of a call
  bool geliefert = false;
  std::vector<std::string> offen;  // values of the entry being collected
  std::string zeile;
  for (;;) {
    const long anfang = std::ftell(f);
    if (!Zeile(f, &zeile)) break;
    if (!zeile.empty() && zeile[0] == '#') {
      if (geliefert) {
        if (anfang >= 0) std::fseek(f, anfang, SEEK_SET);
        break;
      }
      gruppe = zeile.size() > 1 ? zeile[1] : 0;
      offen.clear();
      continue;
    }
    if (gruppe != buchstabe || gruppe == 0) continue;
    geliefert = true;
    std::string wert;
    bool ende = false;
    for (size_t i = 0; i <= zeile.size() && !ende; ++i) {
      const bool trenner = i == zeile.size() || zeile[i] == ' ' || zeile[i] == ',';
      if (!trenner) {
        if (wert.size() < MAX_WERTLAENGE) wert.push_back(zeile[i]);
        continue;
      }
      if (wert.empty()) continue;
      offen.push_back(wert);
      wert.clear();
      if (static_cast<int>(offen.size()) < k) continue;
      double* eintrag = werte + static_cast<size_t>(*anzahl) * k;
      for (int j = 0; j < k; ++j)
        if (!Zahl(offen[j], &eintrag[j])) return *anzahl > 0 ? 1 : 0;
      offen.clear();
      if (++*anzahl == n_max) ende = true;
    }
    if (ende) break;
  }
  return *anzahl > 0 ? 1 : 0;
}

int Read_Polygontabelle_aus_Datei(FILE* f, double* y, double* z, double* w, int k, int* anzahl, int n,
                                  char buchstabe) {
  if (!y || !z || !anzahl || (k != 2 && k != 3) || (k == 3 && !w)) return 0;
  *anzahl = 0;
  if (n <= 0) return 0;
  if (n > POLYGON_MAX_PUNKTE) n = POLYGON_MAX_PUNKTE;
  std::vector<double> werte(static_cast<size_t>(k) * n);
  const int r = Read_Steuerwortgruppe(f, werte.data(), k, k * n, buchstabe, anzahl);
  for (int i = 0; i < *anzahl; ++i) {
    y[i] = werte[i * k];
    z[i] = werte[i * k + 1];
    if (k == 3) w[i] = werte[i * k + 2];
  }
  return r;
}

int Write_Steuerwortgruppe(FILE* f, const double* werte, int anzahl, char buchstabe, int je_zeile) {
  if (!f || je_zeile <= 0 || (anzahl > 0 && !werte)) return 0;
  if (std::fprintf(f, "#%c\n", buchstabe) < 0) return 0;
  for (int i = 0; i < anzahl; ++i) {
    if (std::fprintf(f, " %f", werte[i]) < 0) return 0;
    if ((i + 1) % je_zeile == 0 || i == anzahl - 1)
      if (std::fputc('\n', f) == EOF) return 0;
  }
  return std::fputc('\n', f) == EOF ? 0 : 1;
}

int Write_Steuerwortgruppe_Spalten(FILE* f, const double* spalte1, const double* spalte2, const double* spalte3,
                                   int spalten, int zeilen, char buchstabe) {
  if (spalten < 1 || spalten > 3 || zeilen < 0) return 0;
  const double* quelle[3] = {spalte1, spalte2, spalte3};
  for (int s = 0; s < spalten; ++s)
    if (!quelle[s] && zeilen > 0) return 0;
  std::vector<double> werte;
  werte.reserve(static_cast<size_t>(spalten) * static_cast<size_t>(zeilen));
  for (int i = 0; i < zeilen; ++i)
    for (int s = 0; s < spalten; ++s) werte.push_back(quelle[s][i]);
  return Write_Steuerwortgruppe(f, werte.data(), spalten * zeilen, buchstabe, spalten);
}

int Write_Kreisring_Vorlage_Datei(FILE* f, double r_a, double r_i, double d_a, double d_i, int linienzuege,
                                  int segmente) {
  if (!f) return 0;
  const int n = segmente < 1 ? 32 : segmente;
  const double schritt = 2.0 * std::numbers::pi / n;
  bool ok = true;
  const auto text = [&](const char* t) { ok = ok && std::fputs(t, f) >= 0; };
  const auto kreis = [&](const char* kopf, double r) {
    text(kopf);
    for (int i = 0; i < n && ok; ++i)
      ok = std::fprintf(f, " %f %f\n", r * std::cos(i * schritt), r * std::sin(i * schritt)) >= 0;
    text("\n");
  };
  // The comment is in the Windows code page (0xF6 ö, 0xE4 ä), as an editor
  // shows it.
  text("#Kommentar\n");
  text(" Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile\n");
  text(" eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n");
  text(" In den folgenden Zeilen k\xf6nnen bis zu 6 verschiedene Argumente folgen, die mittels eines Leerzeichens,\n");
  text(" Kommas oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xe4" "chsten Steuerwort gelesen.\n");
  text("\n");
  kreis("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n", r_a);
  kreis(linienzuege ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                    : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n",
        r_a - d_a);
  if (r_i > 0.01) {
    kreis("#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n", r_i);
    kreis(linienzuege ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                      : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n",
          r_i + d_i);
  }
  return ok ? 1 : 0;
}
