// The tendon library: the input read as the system library "SPANN_02",
// then once more as a user library "SPANN_03" behind the system library
// read before, and every entry of the result taken into a tendon row.
#include <cstdio>

#include "fuzz/fuzz_rahmen.h"
#include "prestressed/model/spannstahl.h"
#include "prestressed/inputs/spannverfahren.h"

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  Spannverfahrensbibliothek bib;
  (void)Read_Spannverfahren_System(f, &bib);
  std::rewind(f);
  (void)Read_Spannverfahren_Benutzer(f, &bib);
  for (size_t h = 0; h < bib.hersteller.size(); ++h)
    for (size_t t = 0; t < bib.hersteller[h].typen.size() && t < 4; ++t) {
      Spanngliedeintrag e;
      e.hersteller_index = static_cast<int>(h);
      e.typ_index = static_cast<int>(t);
      Set_Spannglied_aus_Bibliothek(&e, bib);
      Spanngliedtyp typ{};
      Spanngliedtyp_aus_Eintrag(e, &typ);
      (void)Get_Spannverfahren_Eigenschaften(bib, e.hersteller_index, e.typ_index, 0);
    }
}
