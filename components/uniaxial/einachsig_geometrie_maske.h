// Geometry sheets of the uniaxial component: rectangle, T-beam and
// I-section; circle or ring with optional spiral reinforcement; plate, wall
// panel and folded plate.  Each sheet edits copies of the section fields and
// stores them only when the section check accepts them.
#pragma once

#include "design/bauteil_einachsig.h"

// Code index 0..4 of the component (0 DIN 1045 (7.88), 1 DIN 1045-1,
// 2 DIN-Fachbericht 102, 3 ÖNORM B 4700, 4 EC 2) from its code flags.
Bemessungsnorm Norm_Einachsig(const MaterialRecord* m);
// The short code name of the sheet titles, at most 11 characters.
const char* Norm_Kurzname_Einachsig(Bemessungsnorm norm);

// 1 a sheet closed with OK and the values were stored, 0 cancelled or no
// sheet for the shape kind.
int Edit_Geometrie_Einachsig(BauteilEinachsig* b);
int Edit_Rechteckquerschnitt_Einachsig(BauteilEinachsig* b, Bemessungsnorm norm);
int Edit_Kreisquerschnitt_Einachsig(BauteilEinachsig* b, Bemessungsnorm norm);
int Edit_Plattenquerschnitt_Einachsig(BauteilEinachsig* b, Bemessungsnorm norm);
