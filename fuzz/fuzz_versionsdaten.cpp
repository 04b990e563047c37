// Versioned data files: the material choice under both code families, with
// free concrete and steel definitions of every record version.
#include <cstdio>

#include "fuzz/fuzz_rahmen.h"
#include "kit/versionsdaten.h"
#include "kit/werkstoffauswahl.h"

void Fuzz_Datei(FILE* f, const unsigned char* daten, size_t laenge)
{
    const Werkstoffnormfamilie erste =
        laenge > 0 && (daten[0] & 1) == 0 ? Werkstoffnormfamilie::DIN1045_88 : Werkstoffnormfamilie::NEUE_NORMEN;
    const Werkstoffnormfamilie zweite = erste == Werkstoffnormfamilie::NEUE_NORMEN ? Werkstoffnormfamilie::DIN1045_88
                                                                                   : Werkstoffnormfamilie::NEUE_NORMEN;
    const double hoechste = laenge > 0 && (daten[0] & 2) ? BETONKENNWERTE_VERSION_FUND : BETONKENNWERTE_VERSION_SPANN;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        std::rewind(f);
        if (laenge > 0) std::fgetc(f);  // the selector byte
        if (Open_Versionsdaten(f, 2.46) != 0) return;
        Werkstoffauswahl w;
        const Werkstoffnormfamilie norm = durchgang == 0 ? erste : zweite;
        Init_Werkstoffauswahl(&w, norm);
        if (Read_Werkstoffauswahl(&w, norm, hoechste) == 0)
            std::fprintf(Fuzz_Ausgabe(), "%s %g %g %s\n", w.beton.name, w.beton.fck, w.beton.Ecm, w.stahl[0].name);
    }
}
