// Masonry material: stone strength class, mortar group, kind and form of
// stone, with the characteristic and design strengths that follow from them.
// Strengths in MN/m².  A complete module for a future component: no
// program here uses masonry yet.
#pragma once

#include <cstdio>

constexpr int MW_ANZAHL_SFK = 12;
constexpr int MW_ANZAHL_MG = 8;
constexpr int MW_ANZAHL_STEINART = 5;
constexpr int MW_ANZAHL_STEINFORM = 3;

struct MauerwerkRecord {
  int SFK;        // stone strength class 0..11
  int MG;         // mortar group 0..7
  int Steinart;   // 0..4
  int Steinform;  // 0..2
  int fvk0_abgemindert;
  double k0;
  double gamma_M0;
  double f_k;
  double eta;
  double E_M;
  double zusatzwert;
  char SFK_Name[20];
  char MG_Name[20];
  char Steinart_Name[20];
  char Steinform_Name[20];
  double gamma_M;
  double f_d;
  double f_bk;
  double f_bz;
  double f_vk0;
};

extern const char* const Mauerwerk_SFK_Text[MW_ANZAHL_SFK];
extern const char* const Mauerwerk_MG_Text[MW_ANZAHL_MG];
extern const char* const Mauerwerk_Steinart_Text[MW_ANZAHL_STEINART];
extern const char* const Mauerwerk_Steinform_Text[MW_ANZAHL_STEINFORM];

// 1 when an index lies outside its table, else 0.
int Check_Mauerwerk_Indices(const MauerwerkRecord* r);
// 1 when the check fails (the record stays as it was), else completes: the
// names, defaults for values below 0.001, then gamma_M, f_d, f_vk0, f_bz.
int Complete_Mauerwerk_Record(MauerwerkRecord* r);
int Clear_Mauerwerk_Record(MauerwerkRecord* r);
void Copy_Mauerwerk_Record(const MauerwerkRecord* quelle, MauerwerkRecord* ziel);

// Table accessors; 0 for an index outside the table.
double Get_Steindruckfestigkeit(int sfk);
double Get_Mauerwerksdruckfestigkeit(int sfk, int mg);
double Get_Haftscherfestigkeit(int mg, int abgemindert);
double Calc_Steinzugfestigkeit(int steinform, double f_bk);
double Get_E_Modul_Faktor(int steinart);
double Calc_Mauerwerk_E_Modul(double f_k, int steinart);
double Get_Steinart_Faktor(int steinart);

void Print_Mauerwerk_Tabelle(FILE* f, const MauerwerkRecord* r);
