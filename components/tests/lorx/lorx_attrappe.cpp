// Test double of the sibling cross-section program 9G-LORX: started as
// "L.EXE 2 <exchange file> <title>", it checks the exchange file the editor
// wrote and tells the test in the side file named by LORX_PROTOKOLL, then
// leaves the answer that LORX_ANTWORT picks:
//   echo           the same polygons with the object numbers 17 and 23
//   sieben         an outline and 7 openings
//   knoten         120 outline points and openings of 50, 50 and 40 points
//   bogen          one opening point with the fourth value 0.5
//   typ1           object type 1 (not thick-walled)
//   negativ        a negative number of outline points
//   unendlich      a coordinate "inf"
//   riesig         an outline of 300 points
//   keine          no file at all
//   abgeschnitten  a file cut in the middle of the outline
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Polygon {
  std::vector<double> y, z, w;
};

struct Export {
  bool gelesen = false;
  int typ = 0, o1 = 0, o2 = 0;
  std::string name;
  std::vector<Polygon> polygone;  // outline first
};

// The export as the editor writes it; false on any deviation.
bool Lies(const char* pfad, Export* e) {
  FILE* f = std::fopen(pfad, "rb");
  if (!f) return false;
  char zeile[512];
  bool ok = std::fgets(zeile, sizeof zeile, f) && std::strcmp(zeile, "\n") == 0;
  ok = ok && std::fgets(zeile, sizeof zeile, f) && std::strcmp(zeile, "OBJECT\n") == 0;
  ok = ok && std::fscanf(f, "%d %d %d\n", &e->typ, &e->o1, &e->o2) == 3;
  ok = ok && std::fgets(zeile, sizeof zeile, f) && static_cast<unsigned char>(zeile[0]) == 0xAE;
  if (ok) {
    char* ende = std::strchr(zeile, '\xAF');
    ok = ende != nullptr;
    if (ok) e->name.assign(zeile + 1, ende);
  }
  ok = ok && std::fgets(zeile, sizeof zeile, f) && std::strcmp(zeile, "\n") == 0;
  int n_auss = -1;
  ok = ok && std::fscanf(f, "POLYS %d\n", &n_auss) == 1 && n_auss >= 0 && n_auss <= 5;
  int nummer = 1;
  for (int p = 0; ok && p <= n_auss; ++p) {
    int n = 0;
    ok = std::fscanf(f, "%d\n", &n) == 1 && n > 0;
    Polygon poly;
    for (int i = 0; ok && i < n; ++i) {
      int k;
      double y, z, w;
      ok = std::fscanf(f, "%d %lf %lf %lf\n", &k, &y, &z, &w) == 4 && k == nummer++ && w == 0.0;
      poly.y.push_back(y), poly.z.push_back(z), poly.w.push_back(w);
    }
    e->polygone.push_back(poly);
  }
  ok = ok && std::fgetc(f) == EOF;
  std::fclose(f);
  e->gelesen = ok;
  return ok;
}

void Schreib_Polygon(FILE* f, const Polygon& p, int* nummer) {
  std::fprintf(f, "%d\n", static_cast<int>(p.y.size()));
  for (size_t i = 0; i < p.y.size(); ++i)
    std::fprintf(f, "%d %g %g %g\n", (*nummer)++, p.y[i], p.z[i], p.w.empty() ? 0.0 : p.w[i]);
}

Polygon Kreis(double ym, double zm, double r, int n, bool gegen) {
  Polygon p;
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * M_PI * i / n * (gegen ? 1.0 : -1.0);
    p.y.push_back(ym + r * std::cos(a)), p.z.push_back(zm + r * std::sin(a)), p.w.push_back(0.0);
  }
  return p;
}

Polygon Quadrat(double y, double z, double a) {
  // Clockwise as openings are entered.
  return {{y, y, y + a, y + a}, {z, z + a, z + a, z}, {0, 0, 0, 0}};
}

void Antwort(FILE* f, int typ, int o1, int o2, const std::string& name, const std::vector<Polygon>& p, int polys) {
  std::fprintf(f, "\nOBJECT 9G\n%d %d %d\n\xAE%s\xAF\n\nPOLYS %d\n", typ, o1, o2, name.c_str(), polys);
  int nummer = 1;
  for (const Polygon& q : p) Schreib_Polygon(f, q, &nummer);
}

}  // namespace

int main(int argc, char** argv) {
  const char* datei = argc > 2 ? argv[2] : "";
  Export e;
  const bool vorhanden = argc > 2 && Lies(datei, &e);
  if (const char* protokoll = std::getenv("LORX_PROTOKOLL")) {
    if (FILE* p = std::fopen(protokoll, "w")) {
      std::fprintf(p, "argumente %d %s %s\n", argc, argc > 1 ? argv[1] : "", argc > 3 ? argv[3] : "");
      std::fprintf(p, "export %s\n", vorhanden ? "gelesen" : "fehlt");
      if (vorhanden) {
        std::fprintf(p, "objekt %d %d %d\nname %s\n", e.typ, e.o1, e.o2, e.name.c_str());
        std::fprintf(p, "polygone %d\n", static_cast<int>(e.polygone.size()));
        for (const Polygon& q : e.polygone) std::fprintf(p, "punkte %d\n", static_cast<int>(q.y.size()));
      }
      std::fclose(p);
    }
  }
  const std::string modus = std::getenv("LORX_ANTWORT") ? std::getenv("LORX_ANTWORT") : "echo";
  if (modus == "keine") {
    std::remove(datei);
    return 0;
  }
  FILE* f = std::fopen(datei, "wb");
  if (!f) return 1;
  const Polygon rand = Kreis(50, 50, 50, 16, true);
  if (modus == "echo") {
    Antwort(f, 2, 17, 23, e.name, e.polygone, static_cast<int>(e.polygone.size()) - 1);
  } else if (modus == "sieben") {
    std::vector<Polygon> p{{{0, 100, 100, 0}, {0, 0, 100, 100}, {0, 0, 0, 0}}};
    for (int i = 0; i < 7; ++i) p.push_back(Quadrat(5 + 12 * i, 40, 8));
    Antwort(f, 2, 5, 6, "sieben", p, 7);
  } else if (modus == "knoten") {
    std::vector<Polygon> p{Kreis(100, 100, 100, 120, true), Kreis(60, 100, 15, 50, false),
                           Kreis(140, 100, 15, 50, false), Kreis(100, 50, 15, 40, false)};
    Antwort(f, 2, 5, 6, "knoten", p, 3);
  } else if (modus == "bogen") {
    std::vector<Polygon> p{{{0, 100, 100, 0}, {0, 0, 100, 100}, {0, 0, 0, 0}}, Quadrat(40, 40, 20)};
    p[1].w[2] = 0.5;
    Antwort(f, 2, 5, 6, "bogen", p, 1);
  } else if (modus == "typ1") {
    Antwort(f, 1, 5, 6, "duennwandig", {rand}, 0);
  } else if (modus == "negativ") {
    std::fprintf(f, "\nOBJECT\n2 5 6\n\xAEx\xAF\n\nPOLYS 0\n-4\n");
  } else if (modus == "unendlich") {
    std::fprintf(f, "\nOBJECT\n2 5 6\n\xAEx\xAF\n\nPOLYS 0\n3\n1 0 0 0\n2 inf 0 0\n3 0 10 0\n");
  } else if (modus == "riesig") {
    Antwort(f, 2, 5, 6, "riesig", {Kreis(100, 100, 100, 300, true)}, 0);
  } else if (modus == "abgeschnitten") {
    std::fprintf(f, "\nOBJECT\n2 5 6\n\xAEx\xAF\n\nPOLYS 0\n16\n1 0 0 0\n2 10 0 0\n3 10");
  }
  std::fclose(f);
  return 0;
}
