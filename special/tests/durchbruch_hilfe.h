// A beam web opening on its defaults (material completed) and the input
// file as text, for the tests of the member's data, design and document.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"
#include "special/traegerdurchbruch.h"

namespace durchbruch_test {

inline std::string Lies_Alles(FILE* f)
{
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

// The record owns its material entries; the fixture releases them.
struct Bauteil {
  BauteilTraegerdurchbruch b{};
  Bauteil()
  {
    EXPECT_EQ(Init_Traegerdurchbruch(&b), 0);
    EXPECT_EQ(Check_Traegerdurchbruch_Daten(&b), 0);
  }
  ~Bauteil() { Free_Traegerdurchbruch(&b); }
  Bauteil(const Bauteil&) = delete;
  Bauteil& operator=(const Bauteil&) = delete;
  BauteilTraegerdurchbruch* operator->() { return &b; }
  BauteilTraegerdurchbruch* get() { return &b; }
};

// The text against the golden file special/tests/daten/<name>, byte for
// byte; DREVO_GOLDEN_NEU=1 writes the file anew.
inline void Vergleiche_Golden(const std::string& text, const std::string& name)
{
  const std::string pfad = std::string(DREVO_SOURCE_DIR) + "/special/tests/daten/" + name;
  if (std::getenv("DREVO_GOLDEN_NEU")) std::ofstream(pfad, std::ios::binary) << text;
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_TRUE(text == s.str()) << pfad << " (DREVO_GOLDEN_NEU=1 writes it anew)\n" << text;
}

// A position folder of its own (component "B1", process 1) for the
// document tests; removed with the object.
struct Position {
  std::string ordner;
  Position()
  {
    char muster[] = "/tmp/sonder_pos_XXXXXX";
    if (mkdtemp(muster)) ordner = muster;
    const std::string id = ordner + "/B1";
    Build_Prozessdateien(id.c_str(), 1, 1);
    Set_Bauteil_Prefix(id.c_str());
  }
  ~Position() { std::system(("rm -rf '" + ordner + "'").c_str()); }
  Position(const Position&) = delete;
  Position& operator=(const Position&) = delete;
  std::string Dokument() const
  {
    std::ifstream in(ordner + "/B1_01.OLI", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

inline std::string Als_Text(const BauteilTraegerdurchbruch* b)
{
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Traegerdurchbruch(f, b), 0);
  std::string text = Lies_Alles(f);
  std::fclose(f);
  return text;
}

inline int Lies_Text(const std::string& text, BauteilTraegerdurchbruch* b)
{
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  const int r = Read_Traegerdurchbruch(f, b);
  std::fclose(f);
  return r;
}

}  // namespace durchbruch_test
