#include "prestressed/model/materialeinstellungen.h"

#include <climits>
#include <cstring>
#include <new>

#include "frame/fehlerliste.h"
#include "frame/gegenlesen.h"
#include "frame/orvi.h"
#include "frame/zahlen_lesen.h"

void MaterialeinstellungenFree::operator()(Materialeinstellungen* m) const { Free_Materialeinstellungen(m); }

Materialeinstellungen* Init_Materialeinstellungen() { return new (std::nothrow) Materialeinstellungen(); }

void Free_Materialeinstellungen(Materialeinstellungen* m) { delete m; }

namespace {

class Packer {
public:
    explicit Packer(unsigned char* ziel) : ziel_(ziel) {}
    template <typename T>
    Packer& operator<<(const T& wert)
    {
        // The host is little-endian (x86-64), as the exchange files are.
        std::memcpy(ziel_ + stelle_, &wert, sizeof wert);
        stelle_ += sizeof wert;
        return *this;
    }
    template <typename T, size_t N>
    Packer& operator<<(const T (&feld)[N])
    {
        for (const T& w : feld) *this << w;
        return *this;
    }
    size_t Stelle() const { return stelle_; }
    // Nothing is written beyond the record.
    static_assert(MATERIALEINSTELLUNGEN_BYTES == 401);

private:
    unsigned char* ziel_;
    size_t stelle_ = 0;
};

}  // namespace

int Pack_Materialeinstellungen(const Materialeinstellungen& m, unsigned char bytes[MATERIALEINSTELLUNGEN_BYTES])
{
    Packer p(bytes);
    p << m.alt_int[0] << m.alt_int[1] << m.alt_int[2] << m.alt_wert << m.modulindex << m.vorspanngrad
      << m.spannungen_4227 << m.riss_4227 << m.bruch_4227 << m.hauptspannung_gebrauch << m.hauptspannung_bruch
      << m.schub_4227 << m.buegelneigung_4227 << m.mitgefuehrt_4227_a << m.beton_4227 << m.stahl_4227
      << m.mitgefuehrt_4227_b << m.quervorspannung << m.quervorspannkraft << m.stahl_fb102 << m.beton_fb102
      << m.anforderungsklasse << m.dekompression << m.riss_fb102 << m.biegung << m.schub_fb102
      << m.buegelneigung_fb102 << m.mindestbewehrung << m.zwangmodus << m.k << m.mitgefuehrt_wert << m.faktor_zt
      << m.robustheit << m.randspannungen << m.biegung_situation << m.querkraft_torsion << m.querkraft_situation
      << m.druckstrebenneigung << m.hebelarm_faktor << m.hebelarm_modus << m.nom_c << m.mindestquerkraft_platte
      << m.bh_grenze << m.ermuedung << m.ermuedung_faktor << m.frei_fck << m.frei_eps_c2 << m.frei_eps_cu << m.frei_n
      << m.frei_Ecm << m.frei_fyk << m.frei_ftk << m.frei_eps_uk << m.frei_Es << m.austausch;
    return static_cast<int>(p.Stelle());
}

namespace {

// The seven lines of the record.
bool Schreibe_Satz(FILE* f, const Materialeinstellungen* m)
{
    return
        std::fprintf(f, "%d ", MATERIALEINSTELLUNGEN_VERSION) >= 0 &&
        std::fprintf(f, " %d %d %d %d %lf %lf %lf %lf %lf %lf %d\n", m->modulindex[0], m->modulindex[1], m->alt_int[0],
                     m->alt_int[1], m->alt_wert[0], m->alt_wert[1], m->alt_wert[2], m->alt_wert[3], m->alt_wert[4],
                     m->alt_wert[5], m->alt_int[2]) >= 0 &&
        std::fprintf(f, " %d %d %d %d %d %d %lf %d %d %d %d %d %lf %d\n", m->spannungen_4227, m->riss_4227,
                     m->bruch_4227, m->hauptspannung_gebrauch, m->hauptspannung_bruch, m->schub_4227,
                     m->buegelneigung_4227, m->mitgefuehrt_4227_a, m->beton_4227, m->stahl_4227, int(m->vorspanngrad),
                     m->mitgefuehrt_4227_b, m->quervorspannkraft, m->quervorspannung) >= 0 &&
        std::fprintf(f, " %d %d %d %d %d %d %lf %d %lf %lf %d %d %d %d %d %d %d %d %d %lf %d %d\n", m->stahl_fb102,
                     m->beton_fb102, m->dekompression, m->riss_fb102, m->biegung, m->schub_fb102,
                     m->buegelneigung_fb102, m->mindestbewehrung, m->mitgefuehrt_wert, m->faktor_zt, m->robustheit,
                     m->randspannungen, m->biegung_situation[0], m->biegung_situation[1], m->biegung_situation[2],
                     m->querkraft_torsion, m->querkraft_situation[0], m->querkraft_situation[1],
                     m->querkraft_situation[2], m->druckstrebenneigung, m->ermuedung, m->anforderungsklasse) >= 0 &&
        std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", m->ermuedung_faktor[0], m->ermuedung_faktor[1],
                     m->ermuedung_faktor[2], m->ermuedung_faktor[3], m->ermuedung_faktor[4],
                     m->ermuedung_faktor[5]) >= 0 &&
        std::fprintf(f, " %d %lf %lf %d %lf %d %lf\n", m->hebelarm_modus, m->hebelarm_faktor, m->nom_c,
                     m->mindestquerkraft_platte, m->bh_grenze, m->zwangmodus, m->k) >= 0 &&
        std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", m->frei_fck, m->frei_eps_c2, m->frei_eps_cu,
                     m->frei_n, m->frei_Ecm, m->frei_fyk, m->frei_ftk, m->frei_eps_uk, m->frei_Es) >= 0;
}

constexpr int ALT_UEBERSPRUNGENE_ZEILEN = 33;
constexpr int ALT_ZEILENLAENGE = 200;

// Bounds of the numbers read, by what their sheet fields can enter: a field
// of w characters holds at most 10^w - 1 (either sign).  The stirrup and
// strut inclinations are fields of three characters, z,t, k and nom c of
// four, the lever-arm factor and the fatigue factors of five, the b/h limit
// of six, the transverse prestress force of eight.  The free materials are
// entered in MN/m² and per mille and stored in kN/m² and as ratios: f_ck,
// f_yk and f_tk fields of five characters, E_cm and E_s of eight, the
// strains of four, the exponent n of eight.
constexpr double NEIGUNG_GRENZE = 999.0;
constexpr double FELD4_GRENZE = 9999.0;
constexpr double FELD5_GRENZE = 99999.0;
constexpr double BH_GRENZE = 999999.0;
constexpr double FELD8_GRENZE = 99999999.0;
constexpr double FESTIGKEIT_GRENZE = FELD5_GRENZE * 1000.0;
constexpr double MODUL_GRENZE = FELD8_GRENZE * 1000.0;
constexpr double DEHNUNG_GRENZE = FELD4_GRENZE / 1000.0;
// The values no sheet edits (legacy values, the carried value, the last two
// fatigue factors) pass through; their defaults are 0, 0.3 and 1.3.
constexpr double MITGEFUEHRT_GRENZE = 1.0e15;

bool Lies_Index(FILE* f, int32_t* ziel, int anzahl) { return Lies_Ganzzahl(f, ziel, 0, anzahl - 1); }

// Real numbers within one bound, whole numbers in full, in order.
struct Begrenzt {
    FILE* f;
    double grenze;
    bool operator()(double* z) const { return Lies_Gleitzahl(f, z, grenze); }
    bool operator()(int32_t* z) const { return Lies_Ganzzahl(f, z); }
};
template <typename... A>
bool Lies_Begrenzt(FILE* f, double grenze, A*... ziele)
{
    const Begrenzt lies{f, grenze};
    return (lies(ziele) && ...);
}

// The free materials, with E_cm from version 6 on.
bool Lies_Freie_Werkstoffe(FILE* f, Materialeinstellungen* m, bool mit_Ecm)
{
    return Lies_Begrenzt(f, FESTIGKEIT_GRENZE, &m->frei_fck) &&
           Lies_Begrenzt(f, DEHNUNG_GRENZE, &m->frei_eps_c2, &m->frei_eps_cu) &&
           Lies_Begrenzt(f, FELD8_GRENZE, &m->frei_n) && (!mit_Ecm || Lies_Begrenzt(f, MODUL_GRENZE, &m->frei_Ecm)) &&
           Lies_Begrenzt(f, FESTIGKEIT_GRENZE, &m->frei_fyk, &m->frei_ftk) &&
           Lies_Begrenzt(f, DEHNUNG_GRENZE, &m->frei_eps_uk) && Lies_Begrenzt(f, MODUL_GRENZE, &m->frei_Es);
}

// Reads the record without a message: MATERIAL_GELESEN, MATERIAL_ZU_NEU or
// the code of the line that could not be read.
int Lies_Satz(FILE* f, Materialeinstellungen* m)
{
    int v;
    if (!f || !Lies_Ganzzahl(f, &v, 0)) return MATERIAL_FEHLER_VERSION;
    if (v > MATERIALEINSTELLUNGEN_VERSION) return MATERIAL_ZU_NEU;

    // Line 2: what a version holds of the module indexes and legacy values.
    bool ok = Lies_Zahlen(f, &m->modulindex[0], &m->modulindex[1]);
    if (ok && v == 3)
        ok = Lies_Begrenzt(f, MITGEFUEHRT_GRENZE, &m->alt_int[0], &m->alt_int[1], &m->alt_wert[2], &m->alt_wert[3],
                           &m->alt_wert[4], &m->alt_wert[5]);
    if (ok && v >= 4) {
        ok = Lies_Begrenzt(f, MITGEFUEHRT_GRENZE, &m->alt_int[0], &m->alt_int[1], &m->alt_wert[0], &m->alt_wert[1],
                           &m->alt_wert[2], &m->alt_wert[3], &m->alt_wert[4], &m->alt_wert[5]);
        if (v <= 6) m->alt_int[2] = 1;
        else if (ok) ok = Lies_Zahl(f, &m->alt_int[2]);
    }
    if (!ok) return MATERIAL_FEHLER_VERSION;

    int vorspanngrad = 0;
    if (!Lies_Begrenzt(f, NEIGUNG_GRENZE, &m->spannungen_4227, &m->riss_4227, &m->bruch_4227,
                       &m->hauptspannung_gebrauch, &m->hauptspannung_bruch, &m->schub_4227, &m->buegelneigung_4227,
                       &m->mitgefuehrt_4227_a) ||
        !Lies_Index(f, &m->beton_4227, BETON_4227_ANZAHL) || !Lies_Index(f, &m->stahl_4227, STAHL_4227_ANZAHL) ||
        !Lies_Ganzzahl(f, &vorspanngrad, 0, 1) ||
        !Lies_Begrenzt(f, FELD8_GRENZE, &m->mitgefuehrt_4227_b, &m->quervorspannkraft, &m->quervorspannung))
        return MATERIAL_FEHLER_1;
    m->vorspanngrad = static_cast<uint8_t>(vorspanngrad);

    if (!Lies_Index(f, &m->stahl_fb102, STAHL_FB102_ANZAHL) || !Lies_Index(f, &m->beton_fb102, BETON_FB102_ANZAHL) ||
        !Lies_Begrenzt(f, NEIGUNG_GRENZE, &m->dekompression, &m->riss_fb102, &m->biegung, &m->schub_fb102,
                       &m->buegelneigung_fb102, &m->mindestbewehrung) ||
        !Lies_Begrenzt(f, MITGEFUEHRT_GRENZE, &m->mitgefuehrt_wert) ||
        !Lies_Begrenzt(f, FELD4_GRENZE, &m->faktor_zt, &m->robustheit, &m->randspannungen, &m->biegung_situation[0],
                       &m->biegung_situation[1], &m->biegung_situation[2], &m->querkraft_torsion,
                       &m->querkraft_situation[0], &m->querkraft_situation[1], &m->querkraft_situation[2]) ||
        !Lies_Begrenzt(f, NEIGUNG_GRENZE, &m->druckstrebenneigung, &m->ermuedung, &m->anforderungsklasse))
        return MATERIAL_FEHLER_2;
    if (m->robustheit > 0) m->robustheit = 1;

    if (v >= 2) {
        if (!Lies_Begrenzt(f, FELD5_GRENZE, &m->ermuedung_faktor[0], &m->ermuedung_faktor[1], &m->ermuedung_faktor[2],
                           &m->ermuedung_faktor[3]) ||
            !Lies_Begrenzt(f, MITGEFUEHRT_GRENZE, &m->ermuedung_faktor[4], &m->ermuedung_faktor[5]))
            return MATERIAL_FEHLER_3;
    } else {
        const double standard[6] = {1.3, 1.3, 1.5, 1.5, 1.3, 1.3};
        std::memcpy(m->ermuedung_faktor, standard, sizeof standard);
    }

    m->hebelarm_modus = HEBELARM_FAKTOR;
    m->hebelarm_faktor = 0.9;
    m->nom_c = 4.5;
    m->mindestquerkraft_platte = 0;
    m->bh_grenze = 5.0;
    m->zwangmodus = ZWANG_BIEGEZWANG;
    m->k = 1.0;
    if (v == 8) {
        if (!Lies_Ganzzahl(f, &m->hebelarm_modus, HEBELARM_BRUCHZUSTAND, HEBELARM_FAKTOR) ||
            !Lies_Begrenzt(f, FELD5_GRENZE, &m->hebelarm_faktor) ||
            !Lies_Begrenzt(f, FELD4_GRENZE, &m->nom_c, &m->mindestquerkraft_platte) ||
            !Lies_Begrenzt(f, BH_GRENZE, &m->bh_grenze) ||
            !Lies_Ganzzahl(f, &m->zwangmodus, ZWANG_BIEGEZWANG, ZWANG_K_VORGEGEBEN) ||
            !Lies_Begrenzt(f, FELD4_GRENZE, &m->k))
            return MATERIAL_FEHLER_4B;
    } else if (v >= 5) {
        if (!Lies_Ganzzahl(f, &m->hebelarm_modus, HEBELARM_BRUCHZUSTAND, HEBELARM_FAKTOR) ||
            !Lies_Begrenzt(f, FELD5_GRENZE, &m->hebelarm_faktor))
            return MATERIAL_FEHLER_4A;
    }

    if (v >= 6) {
        if (!Lies_Freie_Werkstoffe(f, m, true)) return MATERIAL_FEHLER_5;
    } else if (!Lies_Freie_Werkstoffe(f, m, false)) {
        return MATERIAL_FEHLER_6;
    }

    if (v == 0) {
        char zeile[ALT_ZEILENLAENGE];
        for (int i = 0; i < ALT_UEBERSPRUNGENE_ZEILEN && std::fgets(zeile, sizeof zeile, f); ++i) {
        }
    }
    return MATERIAL_GELESEN;
}

}  // namespace

int Read_Materialeinstellungen(FILE* f, int /*modulindex*/, Materialeinstellungen* m)
{
    if (!m) return MATERIAL_GELESEN;
    const int code = Lies_Satz(f, m);
    if (code > MATERIAL_GELESEN) {
        static const char* const kennung[] = {"", "1", "2", "3", "4a", "4b", "5", "6", "1"};
        PrintMessage_("Fehler %s beim Einlesen der Materialeinstellungen", kennung[code]);
    }
    return code;
}

// The record goes into the file only as its reader takes it back; a value
// the next start would refuse fails the save ("Datenfehler !!!", nothing
// written) instead of the next start.
int Write_Materialeinstellungen(FILE* f, int /*modulindex*/, const Materialeinstellungen* m)
{
    if (!m) return 0;
    const Gegenlesung r = Write_Gegengelesen(
        f, [m](FILE* z) { return Schreibe_Satz(z, m); },
        [](FILE* z) {
            Materialeinstellungen probe;
            return Lies_Satz(z, &probe) == MATERIAL_GELESEN;
        });
    if (r == Gegenlesung::NICHT_LESBAR) (void)Show_Datenfehler();
    return r == Gegenlesung::GESCHRIEBEN ? 0 : 1;
}
