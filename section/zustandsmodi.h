// The five evaluation modes behind Calc_Querschnittszustand: resultants of
// an edge-strain plane, strain state, safety factor, design factor, and the
// tension and compression resultants with lever arm.  Moments are given and
// reported about the centroid of the concrete-like area, angles in degrees.
#pragma once

#include "section/bemessungssuche.h"
#include "section/querschnittswerte.h"
#include "section/querschnittszustand.h"

inline constexpr int UMKREIS_PUNKTZAHL = 32;

// kante: {angle in radians, e1, e2}; auswahl 16 concrete or 32 steel for e2.
int Calc_Zustand_Schnittgroessen(Querschnitt* q, const double kante[3], int auswahl, Querschnittszustand* z);
int Calc_Zustand_Dehnungszustand(Querschnitt* q, Schnittgroessen* kraefte, Querschnittszustand* z);
int Calc_Zustand_Sicherheit(Querschnitt* q, Schnittgroessen* kraefte, Querschnittszustand* z);
int Calc_Zustand_Bemessung(Querschnitt* q, Schnittgroessen* kraefte, const Bemessungsvorgaben* vorgaben,
                           Querschnittszustand* z);
int Calc_Zustand_Hebelarm(Querschnitt* q, const double kante[3], int auswahl, Querschnittszustand* z);
int Calc_Bemessung_Mindestfaktor(Querschnitt* q, Schnittgroessen* kraefte, const Bemessungsvorgaben* vorgaben,
                                 const Querschnittswerte* beton, Querschnittszustand* z);
// Stress and strain at the evaluation points; beyond the record's 256
// points nothing more is stored.
int Calc_Punktspannungen(Querschnitt* q, const Dehnungsebene* ebene, Querschnittszustand* z);
int Calc_Hebelarm_Randpunkte(Querschnitt* q, const Dehnungsebene* ebene, Querschnittszustand* z);
