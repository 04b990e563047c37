// The parameters of a result point as the check engine keeps them in its
// point-parameter file (one 400-byte record per point: nine ints, 86
// floats, a text), read for a point of the current block, and the small
// rotation of a pair of internal forces by the section angle.
//
// The records come from the reader the run hands over
// (Set_Nachweisparameterleser), else from the run's Get_Nachweisdefinition;
// outside a run no point is a check point.
#pragma once

#include <cstdint>

#include "prestressed/checks/nachweispunkt.h"
#include "prestressed/run/laufuebergabe.h"

inline constexpr int PUNKTART_NACHWEISPUNKT = 7;  // a check point of the prestressed checks


// Reinforcement layout of a point (int 5 of the record's head).
enum Bewehrungslayout : int {
    BEWEHRUNG_OBEN_UNTEN = 1,
    BEWEHRUNG_STEGE_GURTE = 2,
    BEWEHRUNG_SECHS_POSITIONEN = 3,
    BEWEHRUNG_KREIS = 4,
};

// The values of a record: 1 for a point of kind 7 (p filled), else 0 with
// only *art written.  Floats of the block at the byte offsets 64 (record),
// 80, 84 (sections a, b), 88 (x), 92 (segment length), 96 (tendon
// geometry member), 100 (side flag), 320 (section angle, rad); whole
// numbers cut toward zero.  *layout (may be null) gets int 5 of the head.
int Decode_Punktparameter(const int32_t kopf[9], const unsigned char block[344], int* art, Punktparameter_Werte* p,
                          int* layout);
// The same for a point of the current block; 0 (kind 0) without record.
int Get_Punktparameter(int punkt_im_block, int* art, Punktparameter_Werte* p, int* layout = nullptr);

// a' = a cos - b sin, b' = a sin + b cos.
void Rotate_Schnittgroessenpaar(double c, double s, double a, double b, double* a_neu, double* b_neu);
