// Reinforcement layers of the check section of one check point: the layers
// placed along the outline (edge layers on the edges of the layer polygon
// of the type, the extra layers of rectangle, T-beam and I-beam), the area
// or spacing of each layer, the code minimum of each face, the layers of
// the two reduced outlines (flange layers clipped to the effective widths)
// and the minimum shear reinforcement of each web.
//
// Units: cm and cm²; fck in kN/m²; asw,min in cm²/m.  Nothing is allocated
// and nothing is reported: a lost edge becomes a layer of zero length and
// area, a layer shorter than 0.1 cm loses its area.
#pragma once

#include "prestressed/crosssection/bewehrung_nachweis.h"
#include "prestressed/crosssection/nachweisquerschnitt.h"
#include "prestressed/crosssection/spann_werkstoffgesetze.h"

// What the layer routines read and write; the check context fills it.
struct Bewehrungslagendaten {
    const Nachweisumriss* umrisse = nullptr;            // [NACHWEIS_VARIANTEN], after the section values
    const Nachweisquerschnitt* querschnitte = nullptr;  // [NACHWEIS_VARIANTEN]
    const Stegdaten* webs = nullptr;                    // [STEGE_MAX], corners set by the check runner
    NachweisLage* lagen = nullptr;                      // edge layers, extra layers, third group
    int anzahl_rand = 0, anzahl_zusatz = 0, anzahl_dritte = 0;
    Normfamilie normfamilie = Normfamilie::FB102;  // code switch: 0 DIN 4227, 1 DIN FB 102
    int brueckenart = BRUECKE_STRASSE;
    int betonindex = 0;    // grade index of the material choice (DIN 4227 Table 4: 1 B 25 .. 4 B 55)
    double fck = 0.0;      // kN/m²
    double zp = 0.0;       // centroid depth of the prestressing steel, cm
    double alpha = 1.5707963267948966;  // stirrup angle, radians
    double plattenverhaeltnis = 0.0;    // given b/h of a slab-like web; <= 0 none
    // A profiled section (T-beam, I-beam, box girder) with a prestressed
    // tension chord: asw,min takes 1.6 times Table 29's ratio.
    bool vorgespannter_zuggurt = false;
    double asw_min[STEGE_MAX] = {0.0, 0.0};  // out
};

// Once per check point after the section values; the second argument is
// not used.
void Calc_Bewehrungslagen_Nachweis(Bewehrungslagendaten* d, double faktor);

// Layer polygon of a type (rectangle 4, T-beam 12, I-beam 16, box girder 36
// points) from the full outline, and the polygon edges of the two extra
// layers (-1 for none).  Returns the point count, 0 for another type or an
// outline with too few points.
inline constexpr int LAGENPOLYGON_MAX = UMRISS_PUNKTE_HOHLKASTEN;
int Get_Lagenpolygon(int typ, const Nachweisumriss* u, double* y, double* z, int zusatzkante[2]);

// Per-type layer routines: step 2 (minimum reinforcement of the faces;
// box girder: the shared axis distances and 10 mm at 20 cm everywhere;
// circle: the ring lengths).
void Set_Lagen_Rechteck(Bewehrungslagendaten* d);
void Set_Lagen_Plattenbalken(Bewehrungslagendaten* d);
void Set_Lagen_DoppelT(Bewehrungslagendaten* d);
void Set_Lagen_Hohlkasten(Bewehrungslagendaten* d);
void Set_Lagen_Kreis(Bewehrungslagendaten* d);

// Areas or spacings of every layer for one variant (its L and As), and the
// minimum bar set of the edge layers.
void Calc_Lagen_Flaechen(Bewehrungslagendaten* d, int variante);
