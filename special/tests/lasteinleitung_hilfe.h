// A load introduction on its defaults (material completed) and the input
// file as text, for the tests of the member's data, design and document.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "special/lasteinleitung.h"

namespace lasteinleitung_test {

inline std::string Lies_Alles(FILE* f)
{
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

// The record owns its material entries; the fixture releases them.
struct Bauteil {
  BauteilLasteinleitung b{};
  Bauteil()
  {
    EXPECT_EQ(Init_Lasteinleitung(&b), 0);
    EXPECT_EQ(Check_Lasteinleitung_Daten(&b), 0);
  }
  ~Bauteil() { Free_Lasteinleitung(&b); }
  Bauteil(const Bauteil&) = delete;
  Bauteil& operator=(const Bauteil&) = delete;
  BauteilLasteinleitung* operator->() { return &b; }
  BauteilLasteinleitung* get() { return &b; }
};

// What a writer puts into a stream.
template <class Schreiber>
std::string Ausgabe(Schreiber schreiben)
{
  FILE* f = std::tmpfile();
  schreiben(f);
  std::string text = Lies_Alles(f);
  std::fclose(f);
  return text;
}

inline size_t Anzahl(const std::string& t, const std::string& teil)
{
  size_t n = 0;
  for (size_t p = 0; (p = t.find(teil, p)) != std::string::npos; ++p) ++n;
  return n;
}

inline std::string Als_Text(const BauteilLasteinleitung* b)
{
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Lasteinleitung(f, b), 0);
  std::string text = Lies_Alles(f);
  std::fclose(f);
  return text;
}

inline int Lies_Text(const std::string& text, BauteilLasteinleitung* b)
{
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  const int r = Read_Lasteinleitung(f, b);
  std::fclose(f);
  return r;
}

}  // namespace lasteinleitung_test
