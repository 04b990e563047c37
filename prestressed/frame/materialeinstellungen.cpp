#include "prestressed/frame/materialeinstellungen.h"

#include <climits>
#include <cstring>
#include <new>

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

int Write_Materialeinstellungen(FILE* f, int /*modulindex*/, const Materialeinstellungen* m)
{
    if (!m) return 0;
    if (!f) return 1;
    const bool ok =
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
    return ok ? 0 : 1;
}

namespace {

constexpr int ALT_UEBERSPRUNGENE_ZEILEN = 33;
constexpr int ALT_ZEILENLAENGE = 200;

bool Lies_Index(FILE* f, int32_t* ziel, int anzahl) { return Lies_Ganzzahl(f, ziel, 0, anzahl - 1); }

int Fehler(int code)
{
    static const char* const kennung[] = {"", "1", "2", "3", "4a", "4b", "5", "6", "1"};
    PrintMessage_("Fehler %s beim Einlesen der Materialeinstellungen", kennung[code]);
    return code;
}

}  // namespace

int Read_Materialeinstellungen(FILE* f, int /*modulindex*/, Materialeinstellungen* m)
{
    if (!m) return MATERIAL_GELESEN;
    int v;
    if (!f || !Lies_Ganzzahl(f, &v, 0)) return Fehler(MATERIAL_FEHLER_VERSION);
    if (v > MATERIALEINSTELLUNGEN_VERSION) return MATERIAL_ZU_NEU;

    // Line 2: what a version holds of the module indexes and legacy values.
    bool ok = Lies_Zahlen(f, &m->modulindex[0], &m->modulindex[1]);
    if (ok && v == 3)
        ok = Lies_Zahlen(f, &m->alt_int[0], &m->alt_int[1], &m->alt_wert[2], &m->alt_wert[3], &m->alt_wert[4],
                         &m->alt_wert[5]);
    if (ok && v >= 4) {
        ok = Lies_Zahlen(f, &m->alt_int[0], &m->alt_int[1], &m->alt_wert[0], &m->alt_wert[1], &m->alt_wert[2],
                         &m->alt_wert[3], &m->alt_wert[4], &m->alt_wert[5]);
        if (v <= 6) m->alt_int[2] = 1;
        else if (ok) ok = Lies_Zahl(f, &m->alt_int[2]);
    }
    if (!ok) return Fehler(MATERIAL_FEHLER_VERSION);

    int vorspanngrad = 0;
    if (!Lies_Zahlen(f, &m->spannungen_4227, &m->riss_4227, &m->bruch_4227, &m->hauptspannung_gebrauch,
                     &m->hauptspannung_bruch, &m->schub_4227, &m->buegelneigung_4227, &m->mitgefuehrt_4227_a) ||
        !Lies_Index(f, &m->beton_4227, BETON_4227_ANZAHL) || !Lies_Index(f, &m->stahl_4227, STAHL_4227_ANZAHL) ||
        !Lies_Ganzzahl(f, &vorspanngrad, 0, 1) ||
        !Lies_Zahlen(f, &m->mitgefuehrt_4227_b, &m->quervorspannkraft, &m->quervorspannung))
        return Fehler(MATERIAL_FEHLER_1);
    m->vorspanngrad = static_cast<uint8_t>(vorspanngrad);

    if (!Lies_Index(f, &m->stahl_fb102, STAHL_FB102_ANZAHL) || !Lies_Index(f, &m->beton_fb102, BETON_FB102_ANZAHL) ||
        !Lies_Zahlen(f, &m->dekompression, &m->riss_fb102, &m->biegung, &m->schub_fb102, &m->buegelneigung_fb102,
                     &m->mindestbewehrung, &m->mitgefuehrt_wert, &m->faktor_zt, &m->robustheit, &m->randspannungen,
                     &m->biegung_situation[0], &m->biegung_situation[1], &m->biegung_situation[2],
                     &m->querkraft_torsion, &m->querkraft_situation[0], &m->querkraft_situation[1],
                     &m->querkraft_situation[2], &m->druckstrebenneigung, &m->ermuedung, &m->anforderungsklasse))
        return Fehler(MATERIAL_FEHLER_2);
    if (m->robustheit > 0) m->robustheit = 1;

    if (v >= 2) {
        if (!Lies_Zahlen(f, &m->ermuedung_faktor[0], &m->ermuedung_faktor[1], &m->ermuedung_faktor[2],
                         &m->ermuedung_faktor[3], &m->ermuedung_faktor[4], &m->ermuedung_faktor[5]))
            return Fehler(MATERIAL_FEHLER_3);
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
        if (!Lies_Zahlen(f, &m->hebelarm_modus, &m->hebelarm_faktor, &m->nom_c, &m->mindestquerkraft_platte,
                         &m->bh_grenze, &m->zwangmodus, &m->k))
            return Fehler(MATERIAL_FEHLER_4B);
    } else if (v >= 5) {
        if (!Lies_Zahlen(f, &m->hebelarm_modus, &m->hebelarm_faktor)) return Fehler(MATERIAL_FEHLER_4A);
    }

    if (v >= 6) {
        if (!Lies_Zahlen(f, &m->frei_fck, &m->frei_eps_c2, &m->frei_eps_cu, &m->frei_n, &m->frei_Ecm, &m->frei_fyk,
                         &m->frei_ftk, &m->frei_eps_uk, &m->frei_Es))
            return Fehler(MATERIAL_FEHLER_5);
    } else if (!Lies_Zahlen(f, &m->frei_fck, &m->frei_eps_c2, &m->frei_eps_cu, &m->frei_n, &m->frei_fyk,
                            &m->frei_ftk, &m->frei_eps_uk, &m->frei_Es)) {
        return Fehler(MATERIAL_FEHLER_6);
    }

    if (v == 0) {
        char zeile[ALT_ZEILENLAENGE];
        for (int i = 0; i < ALT_UEBERSPRUNGENE_ZEILEN && std::fgets(zeile, sizeof zeile, f); ++i) {
        }
    }
    return MATERIAL_GELESEN;
}
