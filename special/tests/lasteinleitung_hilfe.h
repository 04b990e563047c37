// A load introduction on its defaults (material completed) and the input
// file as text, for the tests of the member's data, design and document.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sonder_hilfe.h"
#include "special/lasteinleitung.h"

namespace lasteinleitung_test {

using sonder_test::Ausgabe;
using sonder_test::Anzahl;
using sonder_test::Lies_Alles;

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

inline std::string Als_Text(const BauteilLasteinleitung* b)
{
  return sonder_test::Als_Text(b, Write_Lasteinleitung);
}

inline int Lies_Text(const std::string& text, BauteilLasteinleitung* b)
{
  return sonder_test::Lies_Text(text, b, Read_Lasteinleitung);
}

}  // namespace lasteinleitung_test
