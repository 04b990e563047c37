#include "prestressed/run/xtr_dateien.h"

#include "frame/bauteil_dateien.h"
#include "kit/meldung.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <sys/stat.h>

static_assert(std::endian::native == std::endian::little, "the exchange files are little-endian");

namespace {

// Largest window in doubles (2 GiB of memory): beyond that the block is
// refused instead of asking for an allocation that cannot succeed.
constexpr int64_t FENSTER_MAX = int64_t(1) << 28;

bool Schreibe32(FILE* f, int32_t v) { return fwrite(&v, 4, 1, f) == 1; }
bool SchreibeF(FILE* f, float v) { return fwrite(&v, 4, 1, f) == 1; }
bool Lies32(FILE* f, int32_t* v) { return fread(v, 4, 1, f) == 1; }

int Schliessen(FILE* f, bool ok) {
    if (ferror(f)) ok = false;
    if (fclose(f) != 0) ok = false;
    return ok ? 1 : 0;
}

// Size of an open file, -1 when unknown.
int64_t Dateigroesse(FILE* f) {
    struct stat st;
    if (fstat(fileno(f), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

// Bytes from the current position to the end.
int64_t Rest(FILE* f) {
    int64_t g = Dateigroesse(f);
    off_t pos = ftello(f);
    if (g < 0 || pos < 0) return -1;
    return g - static_cast<int64_t>(pos);
}

}  // namespace

// ---- writers --------------------------------------------------------------------

int Write_Xtr_Ergebnisdatei(const char* name, const XtrErgebnisOptionen& o) {
    if (!name || o.anzahl < 0 || o.punkte < 0 || o.komponenten < 0) return 0;
    const int64_t s = static_cast<int64_t>(o.punkte) * o.komponenten;
    const int64_t offset = (static_cast<int64_t>(o.anzahl) + 6) * 4;
    if (s > std::numeric_limits<int32_t>::max() || offset > std::numeric_limits<int32_t>::max()) return 0;
    FILE* f = Open_Schreibdatei(name, "wb");
    if (!f) return 0;
    bool ok = Schreibe32(f, o.anzahl) && Schreibe32(f, 0) && Schreibe32(f, o.punkte) && Schreibe32(f, o.komponenten) &&
              Schreibe32(f, static_cast<int32_t>(s)) && Schreibe32(f, static_cast<int32_t>(offset));
    for (int e = 0; ok && e < o.anzahl; ++e) ok = Schreibe32(f, o.id ? o.id(e) : 0);
    for (int e = 0; ok && e < o.anzahl; ++e) {
        for (int k = 0; ok && k < o.punkte; ++k) {
            const double* w = o.werte ? o.werte(e, k) : nullptr;
            ok = w && fwrite(w, sizeof(double), static_cast<size_t>(o.komponenten), f) ==
                          static_cast<size_t>(o.komponenten);
        }
    }
    return Schliessen(f, ok);
}

int Write_Xtr_Saetze(const char* name, int anzahl, int groesse, const std::function<const void*(int)>& satz) {
    if (!name || anzahl < 0 || groesse < 0) return 0;
    FILE* f = Open_Schreibdatei(name, "wb");
    if (!f) return 0;
    bool ok = true;
    for (int i = 0; ok && i < anzahl; ++i) {
        const void* s = satz ? satz(i) : nullptr;
        ok = s && fwrite(s, 1, static_cast<size_t>(groesse), f) == static_cast<size_t>(groesse);
    }
    return Schliessen(f, ok);
}

int Write_Xtr_System(const char* name, const XtrSystemOptionen& o) {
    if (!name || o.punkte < 0 || o.koordinaten < 0 || o.details < 0 || o.koordinaten > 64) return 0;
    FILE* f = Open_Schreibdatei(name, "wb");
    if (!f) return 0;
    bool ok = Schreibe32(f, o.elemente) && Schreibe32(f, o.punkte) && Schreibe32(f, 0) && Schreibe32(f, 0);
    double k[64];
    for (int i = 0; ok && i < o.punkte; ++i) {
        int32_t element = 0;
        ok = o.punkt && o.punkt(i, &element, k) && Schreibe32(f, element);
        for (int j = 0; ok && j < o.koordinaten; ++j) ok = SchreibeF(f, static_cast<float>(k[j]));
    }
    ok = ok && Schreibe32(f, o.details);
    for (int i = 0; ok && i < o.details; ++i) {
        int32_t punkt = 0, detail = 0;
        ok = o.detail && o.detail(i, &punkt, &detail) && Schreibe32(f, punkt) && Schreibe32(f, detail);
    }
    return Schliessen(f, ok);
}

int Write_Sys2_Xtr(const char* name) {
    XtrSystemOptionen o;
    o.elemente = 1;
    o.punkte = 1;
    o.koordinaten = 1;
    o.details = 1;
    o.punkt = [](int, int32_t* element, double* k) {
        *element = -1;
        k[0] = 0.0;
        return 1;
    };
    o.detail = [](int, int32_t* punkt, int32_t* detail) {
        *punkt = 0;
        *detail = 1;
        return 1;
    };
    return Write_Xtr_System(name, o);
}

void Fill_Nachweisparameter_Satz(unsigned char satz[XTR_SATZ_NWP], int modulindex, double winkel_grad) {
    memset(satz, 0, XTR_SATZ_NWP);
    auto i32 = [satz](int pos, int32_t v) { memcpy(satz + pos, &v, 4); };
    auto f32 = [satz](int pos, double v) {
        float x = static_cast<float>(v);
        memcpy(satz + pos, &x, 4);
    };
    i32(0, 7);
    i32(20, modulindex + 1);
    f32(100, 0.0);
    f32(116, modulindex + 0.1);
    f32(120, modulindex + 0.1);
    i32(124, 0);
    f32(128, 1.0);
    f32(132, 1.0);
    f32(136, 0.1);
    f32(356, winkel_grad * 0.005555555555555556 * 3.14159265359);
}

int Write_Nwp2_Xtr(const char* name, int modulindex, double winkel_grad) {
    unsigned char satz[XTR_SATZ_NWP];
    Fill_Nachweisparameter_Satz(satz, modulindex, winkel_grad);
    return Write_Xtr_Saetze(name, 1, XTR_SATZ_NWP, [&satz](int) -> const void* { return satz; });
}

// ---- result sources ---------------------------------------------------------------

namespace {

void Reset_Quelle(Ergebnisquelle& q) {
    if (q.datei) fclose(q.datei);
    q.datei = nullptr;
    q.ids.clear();
    q.arten.clear();
    q.n = q.p = q.c = 0;
    q.s = q.offset = 0;
    q.gesamt = 0;
    q.r = q.m = q.f = q.w = 0;
    q.fenster.clear();
    q.fenster.shrink_to_fit();
    q.gelesen = false;
}

void Free_Fenster(Ergebnisquelle& q) {
    q.fenster.clear();
    q.fenster.shrink_to_fit();
    q.r = q.m = q.f = q.w = 0;
}

}  // namespace

Ergebnisquelle::~Ergebnisquelle() {
    if (datei) fclose(datei);
}

void Close_Xtr_Ergebnisdatei(Ergebnisquelle& quelle) { Reset_Quelle(quelle); }

int Read_Xtr_Ergebnisdatei(const char* name, const XtrLeseOptionen& o, Ergebnisquelle& q) {
    Reset_Quelle(q);
    if (!name) return 0;
    const char* modus = o.modus ? o.modus : "rb";
    FILE* f = modus[0] == 'r' ? Open_Lesedatei(name, modus) : Open_Schreibdatei(name, modus);
    if (!f) return errno == ENOENT ? 1 : 0;
    q.datei = f;
    auto fehler = [&q]() {
        Reset_Quelle(q);
        return 0;
    };
    int32_t kopf[6];
    if (fread(kopf, 4, 6, f) != 6) return fehler();
    for (int i = 0; i < 4; ++i) {
        if (kopf[i] < 0) return fehler();
    }
    q.n = kopf[0];
    q.p = kopf[2];
    q.c = kopf[3];
    q.s = kopf[4];
    q.offset = kopf[5];
    if (q.s < static_cast<int64_t>(q.p) * q.c || q.offset < 0) return fehler();
    // The window holds every entity (the extra ones too, whose values are
    // not in the file) with all components of the points of a block: more
    // components per point than a description takes are damage, even in a
    // file without entities whose value block bounds nothing.
    if (q.c > XTR_KOMPONENTEN_MAX) return fehler();
    const int64_t groesse = Dateigroesse(f);
    // The ids and the whole value block must lie in the file.
    if (groesse < 0 || 24 + 4 * static_cast<int64_t>(q.n) > groesse) return fehler();
    if (q.n > 0 && q.s > (groesse - q.offset) / 8 / q.n) return fehler();
    if (q.offset + static_cast<int64_t>(q.n) * q.s * 8 > groesse) return fehler();
    const int64_t gesamt = static_cast<int64_t>(q.n) + static_cast<int64_t>(o.extra_ids.size());
    if (gesamt > std::numeric_limits<int32_t>::max()) return fehler();
    q.gesamt = static_cast<int32_t>(gesamt);
    std::vector<int32_t> roh;
    try {
        roh.resize(static_cast<size_t>(q.n));
        q.ids.resize(static_cast<size_t>(gesamt));
        q.arten.resize(static_cast<size_t>(gesamt));
    } catch (const std::bad_alloc&) {
        return fehler();
    }
    if (q.n > 0 && fread(roh.data(), 4, roh.size(), f) != roh.size()) return fehler();
    roh.insert(roh.end(), o.extra_ids.begin(), o.extra_ids.end());
    for (size_t i = 0; i < roh.size(); ++i) {
        q.arten[i] = roh[i] / XTR_ID_ART;
        q.ids[i] = roh[i] % XTR_ID_ART;
    }
    q.gelesen = true;
    return 1;
}

int Read_Lastkollektivergebnisse_Xtr(const char* name, Ergebnisquelle& quelle) {
    return Read_Xtr_Ergebnisdatei(name, XtrLeseOptionen{}, quelle);
}

int Load_Xtr_Fenster(int r, int f, int w, Ergebnisquelle& q, const Xtr_Punkt_Callback& callback) {
    Free_Fenster(q);
    if (!q.gelesen) return 1;
    if (f < 0 || w < 0 || r < 0 || static_cast<int64_t>(f) + w > q.p) return 0;
    const int32_t m = std::max(q.c, static_cast<int32_t>(r));
    const int64_t je_entitaet = static_cast<int64_t>(w) * m;
    int64_t doubles = static_cast<int64_t>(q.gesamt) * je_entitaet;
    doubles = std::max({doubles, je_entitaet, static_cast<int64_t>(r), int64_t(1)});
    if (doubles > FENSTER_MAX) return 0;
    try {
        q.fenster.assign(static_cast<size_t>(doubles), 0.0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    q.r = r;
    q.m = m;
    q.f = f;
    q.w = w;
    auto fehler = [&q]() {
        Free_Fenster(q);
        return 0;
    };
    FILE* d = q.datei;
    double* ziel = q.fenster.data();
    if (q.n > 0 && je_entitaet > 0) {
        const int64_t start = q.offset + static_cast<int64_t>(f) * q.c * 8;
        if (m == q.c && q.s == je_entitaet) {
            const size_t anzahl = static_cast<size_t>(q.n) * static_cast<size_t>(je_entitaet);
            if (fseeko(d, start, SEEK_SET) != 0 || fread(ziel, 8, anzahl, d) != anzahl) return fehler();
        } else if (m == q.c) {
            for (int32_t e = 0; e < q.n; ++e) {
                if (fseeko(d, start + static_cast<int64_t>(e) * q.s * 8, SEEK_SET) != 0 ||
                    fread(ziel + e * je_entitaet, 8, static_cast<size_t>(je_entitaet), d) !=
                        static_cast<size_t>(je_entitaet)) {
                    return fehler();
                }
            }
        } else if (q.c > 0) {
            for (int32_t e = 0; e < q.n; ++e) {
                for (int k = 0; k < w; ++k) {
                    int64_t pos = q.offset + (static_cast<int64_t>(e) * q.s + static_cast<int64_t>(f + k) * q.c) * 8;
                    if (fseeko(d, pos, SEEK_SET) != 0 ||
                        fread(ziel + e * je_entitaet + static_cast<int64_t>(k) * m, 8, static_cast<size_t>(q.c), d) !=
                            static_cast<size_t>(q.c)) {
                        return fehler();
                    }
                }
            }
        }
        const size_t gelesen = static_cast<size_t>(q.n) * static_cast<size_t>(je_entitaet);
        for (size_t i = 0; i < gelesen; ++i) {
            if (!std::isfinite(ziel[i])) return fehler();
        }
    }
    if (callback) {
        for (int32_t e = 0; e < q.n; ++e) {
            for (int k = 0; k < w; ++k) {
                if (!callback(e, k, ziel + e * je_entitaet + static_cast<int64_t>(k) * m)) return fehler();
            }
        }
    }
    return 1;
}

int Report_Lastfallergebnis_Fehler(int32_t nummer) {
    if (nummer <= 0) {
        Show_Meldung(0, MELDUNGSMODUS_FATAL, "Fehler beim Lesen der Lastfallergebnisse !!!");
    } else {
        Show_Meldung(0, MELDUNGSMODUS_FATAL, "Fehler beim Lesen der Lastfallergebnisse (LF %d) !!!", nummer);
    }
    return 0;
}

namespace {

int Werte_Suchen(int32_t id, int32_t nummer, int punkt, int anzahl_punkte, const Ergebnisquelle& q, int punkte,
                 int komponenten, XtrWerte* aus) {
    if (!aus) return 0;
    *aus = XtrWerte{};
    if (punkte <= 0) return 1;
    const int32_t e = nummer - 1;
    if (e < 0 || e >= q.gesamt || (!q.ids.empty() && q.ids[static_cast<size_t>(e)] != id) || q.fenster.empty() ||
        punkt < 0 || punkt + anzahl_punkte > q.w) {
        return Report_Lastfallergebnis_Fehler(id);
    }
    aus->werte = q.fenster.data() + static_cast<int64_t>(e) * q.w * q.m + static_cast<int64_t>(punkt) * q.m;
    aus->punkte = anzahl_punkte;
    aus->komponenten = komponenten;
    aus->stride = q.m;
    return 1;
}

}  // namespace

int Get_Xtr_Lastfallwerte(int32_t id, int32_t nummer, const Ergebnisquelle& q, int punkte, int komponenten,
                          XtrWerte* aus) {
    return Werte_Suchen(id, nummer, 0, std::min(punkte, q.w), q, punkte, komponenten, aus);
}

int Get_Xtr_Punktwerte(int32_t id, int32_t nummer, int punkt, const Ergebnisquelle& q, int punkte, int komponenten,
                       XtrWerte* aus) {
    return Werte_Suchen(id, nummer, punkt, 1, q, punkte, komponenten, aus);
}

// ---- result points ------------------------------------------------------------------

namespace {

void Leeren(Ergebnispunktteil& t) { t = Ergebnispunktteil{}; }

// Counts, then the entries of one part (points or nodes).  kapazitaet is
// the element count of the file.
int Lies_Teil(FILE* f, Ergebnispunktteil& t, int32_t kapazitaet, int32_t anzahl, int koordinaten) {
    if (kapazitaet < 0 || anzahl < 0) return 0;
    const int64_t je_punkt = 4 + 4 * static_cast<int64_t>(koordinaten);
    const int64_t rest = Rest(f);
    if (rest < 0 || static_cast<int64_t>(anzahl) * je_punkt > rest) return 0;
    // An element table larger than the points cannot fill.
    const int32_t tabelle = std::min(kapazitaet, anzahl);
    try {
        t.element.assign(static_cast<size_t>(anzahl), -1);
        t.element_roh.assign(static_cast<size_t>(anzahl), 0);
        t.koordinaten.assign(static_cast<size_t>(anzahl) * static_cast<size_t>(koordinaten), 0.0f);
        t.detail.assign(static_cast<size_t>(anzahl), -1);
        t.detail_index.assign(static_cast<size_t>(anzahl), -1);
        t.elementnummern.reserve(static_cast<size_t>(tabelle));
        t.elementfolge.reserve(static_cast<size_t>(tabelle));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    t.anzahl = anzahl;
    int32_t letztes = -1;
    bool erstes = true;
    for (int32_t i = 0; i < anzahl; ++i) {
        int32_t e = 0;
        if (!Lies32(f, &e)) return 0;
        t.element_roh[static_cast<size_t>(i)] = e;
        int32_t betrag = e == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(e);
        t.element[static_cast<size_t>(i)] = betrag;
        if ((erstes || betrag != letztes) && static_cast<int32_t>(t.elementnummern.size()) < tabelle) {
            t.elementnummern.push_back(betrag);
            t.elementfolge.push_back(static_cast<int32_t>(t.elementfolge.size()));
        }
        erstes = false;
        letztes = betrag;
        float* k = t.koordinaten.data() + static_cast<size_t>(i) * static_cast<size_t>(koordinaten);
        if (koordinaten > 0 && fread(k, 4, static_cast<size_t>(koordinaten), f) != static_cast<size_t>(koordinaten)) {
            return 0;
        }
        for (int j = 0; j < koordinaten; ++j) {
            if (!std::isfinite(k[j])) return 0;
        }
    }
    // Detail entries; a missing count reads as 0.
    int32_t d = 0;
    bool ok = true;
    if (Lies32(f, &d)) {
        const int64_t rest_d = Rest(f);
        if (d < 0 || rest_d < 0 || static_cast<int64_t>(d) * 8 > rest_d) {
            ok = false;
            d = 0;
        }
        for (int32_t i = 0; i < d; ++i) {
            int32_t punkt = 0, detail = 0;
            if (!Lies32(f, &punkt) || !Lies32(f, &detail)) {
                ok = false;
                break;
            }
            if (punkt < 0 || punkt >= anzahl) continue;
            t.detail[static_cast<size_t>(punkt)] = detail;
            t.detail_index[static_cast<size_t>(punkt)] = i;
        }
    }
    // Sort the table by element number (keeping the order of appearance
    // beside it), then map every point to its index in the table.
    std::vector<size_t> folge(t.elementnummern.size());
    for (size_t i = 0; i < folge.size(); ++i) folge[i] = i;
    std::stable_sort(folge.begin(), folge.end(),
                     [&t](size_t a, size_t b) { return t.elementnummern[a] < t.elementnummern[b]; });
    std::vector<int32_t> nummern(folge.size()), reihenfolge(folge.size());
    for (size_t i = 0; i < folge.size(); ++i) {
        nummern[i] = t.elementnummern[folge[i]];
        reihenfolge[i] = t.elementfolge[folge[i]];
    }
    t.elementnummern.swap(nummern);
    t.elementfolge.swap(reihenfolge);
    for (int32_t& e : t.element) {
        auto it = std::lower_bound(t.elementnummern.begin(), t.elementnummern.end(), e);
        e = it != t.elementnummern.end() && *it == e ? static_cast<int32_t>(it - t.elementnummern.begin()) : -1;
    }
    t.erster = 0;
    return ok ? 1 : 0;
}

}  // namespace

int Read_Systeminformation_Xtr(FILE* f, Ergebnispunktsatz& satz, int koordinaten, int knotenkoordinaten) {
    Free_Systeminformation(satz);
    if (!f || koordinaten < 0 || knotenkoordinaten < 0 || koordinaten > 64 || knotenkoordinaten > 64) return 0;
    int32_t elemente = 0, punkte = 0, knotenelemente = 0, knoten = 0;
    if (!Lies32(f, &elemente) || !Lies32(f, &punkte) || !Lies32(f, &knotenelemente) || !Lies32(f, &knoten)) return 0;
    if (!Lies_Teil(f, satz.punkte, elemente, punkte, koordinaten)) return 0;
    if (knoten > 0 && !Lies_Teil(f, satz.knoten, knotenelemente, knoten, knotenkoordinaten)) return 0;
    if (knoten < 0) return 0;
    return 1;
}

void Free_Systeminformation(Ergebnispunktsatz& satz) {
    Leeren(satz.punkte);
    Leeren(satz.knoten);
}

// ---- check parameters ------------------------------------------------------------------

int Read_Nachweisparameter(Nachweisparameterleser& l, int satz) {
    if (!l.datei || satz < 0) return 0;
    if (satz == l.index) return 1;
    unsigned char puffer[XTR_SATZ_NWP];
    if (fseeko(l.datei, static_cast<off_t>(satz) * XTR_SATZ_NWP, SEEK_SET) != 0 ||
        fread(puffer, 1, XTR_SATZ_NWP, l.datei) != XTR_SATZ_NWP) {
        return 0;
    }
    memcpy(l.kopf, puffer, 36);
    memcpy(l.block, puffer + 36, 344);
    memcpy(l.text, puffer + 380, 20);
    l.text[19] = '\0';
    if (l.kopf[0] == 3) l.kopf[7] = 4;
    l.index = satz;
    return 1;
}
