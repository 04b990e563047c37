// The components that drevo starts by check type.  Each returns its result
// code: 1 when the position was saved, 0 otherwise.
#pragma once

int Run_Bauteil_Einachsig(int variant);   // check types 15-18 (0-3), 26-28 (5-7)
int Run_Bauteil_Zweiachsig(int variant);  // check types 21-24 (0-3)
int Run_Traegerdurchbruch();              // 1: beam web opening
int Run_Konsole();                        // 2: corbel
int Run_Ausgeklinktes_Traegerende();      // 3: dapped beam end
int Run_Lasteinleitung();                 // 4: load introduction
