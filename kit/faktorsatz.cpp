#include "kit/faktorsatz.h"

#include <cmath>
#include <cstdlib>

Faktorsatz* Create_Faktorsatz(DefZusatz* besitzer, DefLastfall* lastfall, DefEinwirkung* einwirkung)
{
    auto* f = static_cast<Faktorsatz*>(std::calloc(1, sizeof(Faktorsatz)));
    if (!f) return nullptr;
    f->besitzer = besitzer;
    f->lastfall = lastfall;
    f->einwirkung = einwirkung;
    return f;
}

void Free_Faktorsatz(Faktorsatz* f) { std::free(f); }

int Write_Faktorsatz(FILE* stream, const Faktorsatz* f)
{
    if (!stream || !f) return 1;
    std::fprintf(stream, "%d", 1);
    std::fprintf(stream, " %d", f->wert);
    std::fprintf(stream, "\n");
    std::fprintf(stream, "%d", FAKTORSATZ_KRAEFTE);
    for (double k : f->kraefte) std::fprintf(stream, " %.4lf", k);
    std::fprintf(stream, "\n");
    return std::ferror(stream) ? 1 : 0;
}

Faktorsatz* Read_Faktorsatz(FILE* stream, DefZusatz* besitzer, DefLastfall* lastfall, DefEinwirkung* einwirkung)
{
    if (!stream) return nullptr;
    FaktorsatzPtr f(Create_Faktorsatz(besitzer, lastfall, einwirkung));
    if (!f) return nullptr;
    int n = 0;
    if (std::fscanf(stream, " %d", &n) != 1 || n < 0 || n > FAKTORSATZ_MAX_ANZAHL) return nullptr;
    for (int i = 0; i < n; ++i) {
        int wert = 0;
        if (std::fscanf(stream, " %d", &wert) != 1) return nullptr;
        if (i == 0) f->wert = wert;
    }
    int m = 0;
    if (std::fscanf(stream, " %d", &m) != 1 || m < 0 || m > FAKTORSATZ_MAX_ANZAHL) return nullptr;
    for (int i = 0; i < m; ++i) {
        double wert = 0.0;
        if (std::fscanf(stream, " %lf", &wert) != 1 || !std::isfinite(wert)) return nullptr;
        if (i < FAKTORSATZ_KRAEFTE) f->kraefte[i] = wert;
    }
    return f.release();
}
