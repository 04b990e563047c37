// Text form of a polygonal section inside data files: the model header, then
// nodes, edges, stress-strain lines and groups, each as a count and its
// records; references are internal numbers; numbers written with "%.6g".
#pragma once

#include <cstdio>

#include "section/querschnitt.h"

int Write_Querschnitt(FILE* f, const Querschnitt* q);
// A new model, or null on any format error (the stream stays where it was met).
Querschnitt* Read_Querschnitt(FILE* f);

struct Elementkopf {
  int benutzernummer;
  int interne_nummer;
};

int Read_Querschnittselement_Kopf(FILE* f, const Querschnittselementart* art, Elementkopf* kopf);
Querschnittsknoten* Read_Querschnittsknoten(FILE* f, Querschnitt* q);
Querschnittskante* Read_Querschnittskante(FILE* f, Querschnitt* q);
Spannungsdehnungslinie* Read_Spannungsdehnungslinie(FILE* f, Querschnitt* q);
Querschnittsgruppe* Read_Querschnittsgruppe(FILE* f, Querschnitt* q);

int Write_Querschnittselement_Kopf(FILE* f, const Querschnittselement* e);
int Write_Querschnittsknoten(FILE* f, const Querschnittsknoten* k);
int Write_Querschnittskante(FILE* f, const Querschnittskante* k);
int Write_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l);
int Write_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g);
