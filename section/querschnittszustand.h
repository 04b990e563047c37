// The current section and the state computation entry: registration of the
// section that `Calc_Querschnittszustand` evaluates, the result record, the
// group switches (material and design participation), and the derived data
// of a model (transformed node coordinates, strain limits, reference system).
#pragma once

#include "section/querschnitt.h"

inline constexpr int QZ_MAX_PUNKTE = 256;

// Result record of a section evaluation.  Mode 5 reuses fields as noted.
struct Querschnittszustand {
  double N_gegeben, My_gegeben, Mz_gegeben;
  double N, My, Mz;         // mode 5: Z, yZ, zZ
  double faktor;            // safety or design factor; mode 5: D
  double frei1;             // mode 5: yD
  double winkel;            // plane angle in degrees; mode 5: zD
  double nulllinie_winkel;  // degrees 0..360; mode 5: lever arm
  double nulllinie_y;       // mode 5: depth of the compression zone x
  double nulllinie_z;       // mode 5: effective depth d
  double eps0;
  double arbeit[2];         // work fields, 0 on return
  double eps_beton_min;     // mode 5: work field
  double eps_beton_max;     // mode 5: work field
  double eps_stahl_max;
  double bemessungswert;    // design factor of mode 4
  double frei2;
  double schwerpunkt_y, schwerpunkt_z;
  double spannung[QZ_MAX_PUNKTE];
  double dehnung[QZ_MAX_PUNKTE];
  double frei3;
};

// Design participation of a group.
struct Bewehrungsfaktor {
  int bemessung;
  double flaechenfaktor;
};

int Set_Aktueller_Querschnitt(const char* kennung, const char* text, double wert, Querschnitt* q,
                              int nummer, int ersetzen);
int Clear_Aktueller_Querschnitt();
Querschnitt* Get_Aktueller_Querschnitt();

// Modes: 1 resultants of an edge-strain plane, 2 strain state, 3 safety
// factor, 4 design factor, 5 lever arm.  1 on success; 0 (record all zero)
// on failure or for another mode.
int Calc_Querschnittszustand(int modus, const double* eingabe, Querschnittszustand* ergebnis);

// Group switches.
void Get_Gruppe_Werkstoffwerte(const Querschnittsgruppe* g, double werte[ANZAHL_LINIENPARAMETER]);
void Set_Gruppe_Werkstoffwerte(Querschnittsgruppe* g, const double* neu,
                               double vorher[ANZAHL_LINIENPARAMETER]);
Bewehrungsfaktor Get_Gruppe_Bewehrungsfaktor(const Querschnittsgruppe* g);
Bewehrungsfaktor Set_Gruppe_Bewehrungsfaktor(Querschnittsgruppe* g, const Bewehrungsfaktor* neu);

// Derived data.
int Prepare_Querschnitt(Querschnitt* q, int ungueltig);
inline int Update_Querschnitt(Querschnitt* q, int ungueltig) { return Prepare_Querschnitt(q, ungueltig); }
int Invalidate_Querschnitt(Querschnitt* q, int maske);
int Calc_Dehnungsgrenzen_Querschnitt(Querschnitt* q);
int Get_Dehnungsgrenzen(const Spannungsdehnungslinie* l, double* unten, double* oben);
int Set_Bezugssystem(Querschnitt* q, const Bezugssystem* s, int flags);
int Set_Bezugssystem_Werte(Querschnitt* q, double y0, double z0, double winkel, int flags);
int Invert_Bezugssystem(const Bezugssystem* quelle, Bezugssystem* ziel, int flags);
int Transform_Querschnittsknoten(Querschnitt* q);

// Turns the model's reference system by a plane angle for the length of a
// scope and brings the model up to date, so that inside the scope the node
// coordinates y', z' belong to the turned system.  Leaving the scope restores
// the reference system but keeps the turned coordinates: another turn by
// the same angle finds them current and transforms nothing, and the next
// `Update_Querschnitt` of the restored system brings them back.  Whoever
// reads y', z' brings the model up to date first.
class Bezugsdrehung {
 public:
  Bezugsdrehung(Querschnitt* q, double alpha) : q_(q), alt_(q->bezug), gedreht_(alpha != 0.0) {
    if (gedreht_) Set_Bezugssystem_Werte(q_, alt_.y0, alt_.z0, alt_.winkel + alpha, 0);
    ok_ = Update_Querschnitt(q_, 0);
  }
  ~Bezugsdrehung() {
    if (gedreht_) Set_Bezugssystem(q_, &alt_, 0);
  }
  Bezugsdrehung(const Bezugsdrehung&) = delete;
  Bezugsdrehung& operator=(const Bezugsdrehung&) = delete;
  int ok() const { return ok_; }

 private:
  Querschnitt* q_;
  Bezugssystem alt_;
  bool gedreht_;
  int ok_ = 0;
};
