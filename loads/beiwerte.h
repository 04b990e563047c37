// Partial safety and combination factors of the superposition rules, and
// the classification of bridge folder codes (101 + bridge load type).
#pragma once

// 1 for the codes whose load cases exclude one another (115, 118, 119, 120,
// 121), else 0.
int Is_Einwirkungstyp_alternativ(int code);
// Design situation a folder code imposes: 2 seismic (119), 1 accidental
// (120), else 0.
int Get_Bemessungssituation_Ordnercode(int code);
