// Import of an "EINWIRK-2003" block into the actions model of the
// definitions, as the actions editor hands it back: merged into a model
// with every kind.  A refused block must leave the model exactly as it was
// (the target aborts otherwise); an accepted one is exported again.  The
// model: fuzz/fuzz_definitionen_modell.h.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "definitionen/austausch.h"
#include "definitionen/def_wurzeln.h"
#include "definitionen/einwirkungen.h"
#include "fuzz/fuzz_definitionen_modell.h"
#include "fuzz/fuzz_rahmen.h"
#include "fuzz/fuzz_text.h"

namespace {

std::string Text(const DefEinwirkungsliste* l)
{
    return Fuzz_Text([l](FILE* f) { return Write_Einwirkungsliste(f, l); });
}

}  // namespace

void Fuzz_Datei(FILE* f, const unsigned char*, size_t) {
  Set_Aktuelle_Einwirkungsliste(Fuzz_Einwirkungsmodell());
  const std::string vorher = Text(Get_Aktuelle_Einwirkungsliste());
  if (Import_Einwirk_2003(f)) {
    (void)Export_Einwirk_2003(Fuzz_Ausgabe());
  } else if (Text(Get_Aktuelle_Einwirkungsliste()) != vorher) {
    std::abort();
  }
  Free_Einwirkungsliste(Set_Aktuelle_Einwirkungsliste(nullptr));
}
