// Context menus of the number fields of a sheet.  Each entry either calls
// a service of the GUI library (number storage, calculator) or opens a
// small calculator sheet (a tool) that computes one value; on acceptance
// the value is handed back to the number field being edited through
// _FLOAT_EXTERN_VALUE and _GET_FLOAT_EXTERN_MODE.
#pragma once

#include "frame/orvi.h"

// The library's menu record and entry, as the menus of number fields use them:
// entry count, four fixed words (14, 0, 0, 1), the entries; an entry holds its
// text, enabled flag, 0, comment, data word and handler.
using FloatFeldMenue = ORVI_MENU;
using FloatFeldMenuePunkt = ORVI_MENU_ENTRY;

extern const FloatFeldMenue Menue_Schwingbreite;
extern const FloatFeldMenue Menue_Mitwirkende_Breite;
extern const FloatFeldMenue Menue_Stabflaechen;

int Open_Calculator_Tool(int arg);
int Get_Stored_Number_Tool(int arg);
int Show_Tool_Asb(int arg);
int Show_Tool_As(int arg);
int Show_Tool_Schwingbreite(int arg);

// The results of the tools, for the sheets and for checking by hand.
// asb in cm²/m from legs, stirrup diameter (mm) and spacing (cm); 0 for a
// spacing below 0.01 cm.
double Calc_Tool_Asb(double legs, double dsMm, double spacingCm);
// As in cm² from the number of bars and the diameter (mm).
double Calc_Tool_As(double bars, double dsMm);
// Reduction factor of the fatigue stress range for bent bars:
// 0.35 + 0.026 |mandrel/bar diameter|, at most 1.0.
double Calc_Tool_Zeta(double ratio);

// --- The common form of a tool sheet -------------------------------------
// Return codes of the tool sheets' two end buttons.
constexpr int WERKZEUG_ABBRUCH = 25;
constexpr int WERKZEUG_UEBERNAHME = 27;

// Position of a tool sheet, remembered for the program run.
struct WerkzeugPosition {
    bool bekannt;
    int mx, my;  // centre
};

// Defines the sheet (centred at the remembered place) and adds the cancel
// and accept buttons; returns the sheet's width-independent origin in x0, y0.
void Open_Tool_Sheet(WerkzeugPosition* pos, const char* title, int width, int height,
                     int capacity, const char* acceptComment, int* x0, int* y0);
// Activates the sheet and loops: the input codes call recompute (which
// returns nothing); ends with 1 on accept, 0 on cancel.  The sheet stays
// defined until Close_Tool_Sheet.
int Run_Tool_Sheet(void (*recompute)(int code));
// Moves the remembered centre, hands the value back (mode 1) or nothing
// (mode 0), installs menu again and undefines the sheet.
void Close_Tool_Sheet(WerkzeugPosition* pos, int accepted, double value,
                      const FloatFeldMenue* menu);

// --- Creep and shrinkage --------------------------------------------------
// (The cover and edge-distance tools read the national-annex pages and sit
// with the materials: materials/werkzeug_deckung.h.)

extern const FloatFeldMenue Menue_Kriechen_Schwinden;

// The creep-and-shrinkage sheet the two creep tools open (mode 1 creep, 2
// shrinkage), set by whoever links the material part; without it the tools
// hand nothing back.  Same arguments as the material part's sheet.
typedef int (*WerkzeugKriechenSchwindenFct)(int modus, double* phi_eff, double* eps_cs,
                                            int* phi_berechnen, int* eps_cs_berechnen,
                                            int* zementklasse, double* RH, double* A, double* u,
                                            double* h0, double* t0, double* faktor, double fcm,
                                            double fck);
extern WerkzeugKriechenSchwindenFct Werkzeug_Kriechen_Schwinden;

// The creep tools' parameter block.
struct KriechenSchwindenDaten {
    double phi_eff, eps_cs;
    int phi_berechnen, eps_cs_berechnen, zementklasse;
    double RH, A, u, h0, t0, faktor, fck;
};
extern KriechenSchwindenDaten Werkzeug_Kriechen_Daten;

int Show_Tool_Endkriechzahl(int arg);
int Show_Tool_Endschwindmass(int arg);
