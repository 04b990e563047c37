#include "prestressed/checks/punktparameter.h"

#include <cmath>
#include <cstring>

#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/run/nachweislauf.h"
#include "prestressed/run/xtr_dateien.h"

namespace {

float Float(const unsigned char* block, int offset)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(block[offset + i]) << (8 * i);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

int Ganz(const unsigned char* block, int offset)
{
    const double f = Float(block, offset);
    if (!std::isfinite(f) || f > 2e9 || f < -2e9) return -1;
    return static_cast<int>(f);
}

}  // namespace

int Decode_Punktparameter(const int32_t kopf[9], const unsigned char block[344], int* art, Punktparameter_Werte* p,
                          int* layout)
{
    *art = kopf[0];
    if (*art != PUNKTART_NACHWEISPUNKT) return 0;
    p->satznummer = Ganz(block, 64);
    p->a = Ganz(block, 80);
    p->b = Ganz(block, 84);
    p->x = Float(block, 88);
    p->laenge = Float(block, 92);
    p->vorspannstab = Ganz(block, 96);
    p->seite = Ganz(block, 100);
    p->winkel = Float(block, 320);
    if (layout) *layout = kopf[5];
    return 1;
}

int Get_Punktparameter(int punkt_im_block, int* art, Punktparameter_Werte* p, int* layout)
{
    *art = 0;
    if (Nachweisparameterleser* leser = Get_Nachweisparameterleser()) {
        if (Read_Nachweisparameter(*leser, Get_Globale_Punktnummer(punkt_im_block)) != 1) return 0;
        return Decode_Punktparameter(leser->kopf, leser->block, art, p, layout);
    }
    const int32_t* kopf = nullptr;
    const unsigned char* block = nullptr;
    if (Get_Nachweisdefinition(punkt_im_block, &kopf, &block, nullptr) != 1 || !kopf || !block) return 0;
    return Decode_Punktparameter(kopf, block, art, p, layout);
}

void Rotate_Schnittgroessenpaar(double c, double s, double a, double b, double* a_neu, double* b_neu)
{
    *a_neu = a * c - b * s;
    *b_neu = a * s + b * c;
}
