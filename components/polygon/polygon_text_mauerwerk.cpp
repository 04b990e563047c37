#include "components/polygon/polygon_text_mauerwerk.h"

#include <climits>

#include "frame/zahlen_lesen.h"

int Write_Mauerwerk_Text(FILE* f, const MauerwerkRecord* r) {
  if (!f || !r) return 1;
  if (std::fprintf(f, " %d\n", MAUERWERK_TEXT_VERSION) < 0) return 1;
  if (std::fprintf(f, " %d %d\n", r->SFK, r->MG) < 0) return 1;
  if (std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf\n", r->k0, r->gamma_M0, r->f_k, r->eta, 0.0, 0.0, 0.0) < 0)
    return 1;
  return 0;
}

int Read_Mauerwerk_Text(FILE* f, MauerwerkRecord* r) {
  if (!f || !r) return 1;
  // Through the checked readers: "1e309" trapped inside fscanf.
  int version;
  if (!Lies_Ganzzahl(f, &version, INT_MIN, MAUERWERK_TEXT_VERSION)) return 1;
  Clear_Mauerwerk_Record(r);
  if (!Lies_Zahlen(f, &r->SFK, &r->MG)) return 1;
  double rest[3];
  if (!Lies_Zahlen(f, &r->k0, &r->gamma_M0, &r->f_k, &r->eta, &rest[0], &rest[1], &rest[2])) return 1;
  if (Check_Mauerwerk_Indices(r)) return 1;
  return Complete_Mauerwerk_Record(r) ? 1 : 0;
}
