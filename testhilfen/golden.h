// Golden files of the tests: a file in the source tree holds what a writer
// must put out, byte for byte.  One environment variable regenerates every
// golden file of every test program:
//
//     DREVO_GOLDEN_NEU=1 ctest --test-dir build -R <tests>
//
// writes the files anew from what the code puts out now (the tests then
// pass); `git diff --text` shows what changed (the files are marked binary
// in .gitattributes, so that their bytes are never converted), and that
// diff is what gets reviewed.
// A mismatch names the first differing line, with its neighbours from both
// sides, so that a failing test says where the document went wrong.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace golden {

inline constexpr const char* REGENERIEREN = "DREVO_GOLDEN_NEU";

// True when the golden files are to be written anew (the variable is set
// and not "0").
inline bool Neu_Schreiben() {
  const char* v = std::getenv(REGENERIEREN);
  return v && *v && std::strcmp(v, "0") != 0;
}

// The whole file, bytes as stored; empty when it cannot be read.
inline std::string Lies(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace detail {

inline std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> z;
  size_t a = 0;
  while (a < text.size()) {
    size_t e = text.find('\n', a);
    if (e == std::string::npos) e = text.size();
    z.push_back(text.substr(a, e - a));
    a = e + 1;
  }
  return z;
}

// A line as readable ASCII: bytes outside 32..126 (code page 850 letters,
// escape bytes, tabs, carriage returns) as octal escapes.
inline std::string lesbar(const std::string& z) {
  std::string r;
  for (unsigned char c : z) {
    if (c >= 32 && c < 127 && c != '\\') {
      r += static_cast<char>(c);
    } else {
      char b[8];
      std::snprintf(b, sizeof b, "\\%03o", c);
      r += b;
    }
  }
  return r;
}

}  // namespace detail

// Equal texts, or a failure that shows the first differing line (1-based)
// and up to `umfeld` lines either side of it from both texts.
inline ::testing::AssertionResult Gleich(const std::string& ist, const std::string& soll,
                                         const std::string& name = "golden file", int umfeld = 2) {
  if (ist == soll) return ::testing::AssertionSuccess();
  const std::vector<std::string> a = detail::zeilen(ist), b = detail::zeilen(soll);
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  ::testing::AssertionResult r = ::testing::AssertionFailure();
  r << name << ": first difference in line " << n + 1 << " (" << a.size() << " lines written, " << b.size()
    << " expected";
  if (n == a.size() && n == b.size()) r << "; the texts differ in their last line end";
  r << ")\n";
  const size_t von = n > static_cast<size_t>(umfeld) ? n - umfeld : 0;
  auto zeige = [&](const char* wer, const std::vector<std::string>& z) {
    r << wer << ":\n";
    for (size_t i = von; i < std::min(z.size(), n + umfeld + 1); ++i)
      r << (i == n ? "> " : "  ") << i + 1 << ": " << detail::lesbar(z[i]) << "\n";
    if (n >= z.size()) r << "> " << n + 1 << ": (end of text)\n";
  };
  zeige("written", a);
  zeige("expected", b);
  r << "(" << REGENERIEREN << "=1 writes the golden files anew)";
  return r;
}

// Compares a text with its golden file; when the files are to be written
// anew, writes the text there first.
inline ::testing::AssertionResult Vergleiche_Datei(const std::string& ist, const std::string& pfad) {
  if (Neu_Schreiben()) {
    std::ofstream out(pfad, std::ios::binary);
    out << ist;
    if (!out) return ::testing::AssertionFailure() << "cannot write " << pfad;
  }
  std::ifstream probe(pfad, std::ios::binary);
  if (!probe) return ::testing::AssertionFailure() << "golden file missing: " << pfad;
  return Gleich(ist, Lies(pfad), pfad);
}

}  // namespace golden
