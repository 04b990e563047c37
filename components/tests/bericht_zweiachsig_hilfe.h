// Helpers of the biaxial document tests: a position folder of its own for a
// component of the design tests, the document of a run, and a readable
// form of the document's text.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "components/reports/bericht_zweiachsig.h"
#include "components/tests/bericht_test_hilfe.h"
#include "design/tests/zweiachsig_hilfe.h"
#include "frame/bauteil_dateien.h"
#include "frame/prozessdateien.h"

namespace zb_test {

// A fresh position folder for component "B1", process 1; removed with the
// object.  Made after the component (whose helper sets a prefix of its own).
struct Position {
  std::string ordner;
  Position() {
    char muster[] = "/tmp/bericht_zw_XXXXXX";
    if (mkdtemp(muster)) ordner = muster;
    const std::string id = ordner + "/B1";
    Build_Prozessdateien(id.c_str(), 1, 1);
    Set_Bauteil_Prefix(id.c_str());
  }
  ~Position() { std::system(("rm -rf '" + ordner + "'").c_str()); }
  std::string Datei(const char* name) const { return ordner + "/B1" + name; }
  std::string Dokument() const { return Lies_Datei(Datei("_01.OLI")); }
};

// The body of a component whose run went through, as written.
inline std::string Inhalt(BauteilZweiachsig* b) {
  char* puffer = nullptr;
  size_t laenge = 0;
  FILE* f = open_memstream(&puffer, &laenge);
  Write_Berichtsinhalt_Zweiachsig(f, b);
  std::fclose(f);
  std::string s(puffer, laenge);
  std::free(puffer);
  return s;
}

template <class F>
std::string Text(F schreiben) {
  char* puffer = nullptr;
  size_t laenge = 0;
  FILE* f = open_memstream(&puffer, &laenge);
  schreiben(f);
  std::fclose(f);
  std::string s(puffer, laenge);
  std::free(puffer);
  return s;
}

inline bool Hat(const std::string& s, const std::string& teil) { return s.find(teil) != std::string::npos; }

}  // namespace zb_test
