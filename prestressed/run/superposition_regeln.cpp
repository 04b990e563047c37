#include "prestressed/run/superposition_regeln.h"

#include "definitionen/def_nachweise.h"
#include "definitionen/einwirkungen.h"

#include <algorithm>
#include <new>
#include <optional>
#include <unordered_set>

namespace {

bool Ist_Alternativ(int art) { return art >= LASTFALL_ART_ALTERNATIV_ERSTE && art <= UEBERLAGERUNG_ORDNER_ALTERNATIV; }

int Zuteilen(std::vector<double>& v, size_t n)
{
    try {
        v.assign(n, 0.0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

// Allocates the values of a target without values (standard layout).
int Bereite_Ziel(Extremkontext& k)
{
    if (k.ziel.werte) return 1;
    const size_t nn = static_cast<size_t>(k.ziel.n) * static_cast<size_t>(k.ziel.n);
    if (!Zuteilen(k.eigene_werte, std::max<size_t>(1, 2 * nn * static_cast<size_t>(std::max(k.ziel.zeilen, 0)))))
        return 0;
    k.ziel.werte = k.eigene_werte.data();
    k.ziel.min_offset = 0;
    k.ziel.max_offset = static_cast<int32_t>(nn);
    k.ziel.stride = static_cast<int32_t>(2 * nn);
    k.initialisiert = 0;
    (void)Reset_Herkunftstabelle(k.tabelle);
    return 1;
}

int Bereite_Ziel(Kollektivkontext& k)
{
    if (k.ziel.werte) return 1;
    const size_t n = static_cast<size_t>(std::max(k.ziel.spalten, 0)) * static_cast<size_t>(std::max(k.ziel.zeilen, 0));
    if (!Zuteilen(k.eigene_werte, std::max<size_t>(1, n))) return 0;
    k.ziel.werte = k.eigene_werte.data();
    k.ziel.stride = k.ziel.spalten;
    k.initialisiert = 0;
    (void)Reset_Herkunftstabelle(k.tabelle);
    return 1;
}

void Leere(Extremkontext& k)
{
    k.initialisiert = 0;
    (void)Reset_Herkunftstabelle(k.tabelle);
}

// A context for further variants: same source, rows and components, its
// own values and (when the main one has a table) its own table.
struct Hilfskontext {
    Extremkontext k;
    HerkunftstabellePtr tabelle;
    explicit Hilfskontext(const Extremkontext& haupt)
    {
        k.quelle = haupt.quelle;
        k.quelldaten = haupt.quelldaten;
        k.ziel.zeilen = haupt.ziel.zeilen;
        k.ziel.n = haupt.ziel.n;
        if (haupt.tabelle) {
            tabelle.reset(Create_Herkunftstabelle(haupt.tabelle->zeilen, haupt.tabelle->komponenten, 0));
            k.tabelle = tabelle.get();
        }
    }
};

enum class Verbindung { Extrem, Summe };

// Merges a helper result into the main context (factors 1).
int Verbinde(Extremkontext& haupt, const Extremkontext& hilfe, Verbindung art)
{
    if (!hilfe.initialisiert) return 1;
    if (!Bereite_Ziel(haupt)) return 0;
    const int n = haupt.ziel.n;
    const Extremziel ziel{&haupt.ziel};
    if (haupt.tabelle && hilfe.tabelle) {
        Herkunftsangabe h;
        h.quelle = hilfe.tabelle;
        h.ziel = haupt.tabelle;
        (void)(art == Verbindung::Extrem ? Update_Extrem_Extrem_Kette(hilfe.ziel, 0, n, ziel, 1.0, 1.0, h)
                                         : Add_Extrem_Extrem_Kette(hilfe.ziel, 0, n, ziel, 1.0, 1.0, h));
    } else {
        (void)(art == Verbindung::Extrem ? Update_Extrem_Extrem(hilfe.ziel, 0, n, ziel, 1.0, 1.0)
                                         : Add_Extrem_Extrem(hilfe.ziel, 0, n, ziel, 1.0, 1.0));
    }
    haupt.initialisiert = 1;
    return 1;
}

const DefEinwirkung* Einwirkung_der_Zeile(const DefExtremierungZeile* z)
{
    if (!z || !z->objekt) return nullptr;
    if (z->art == DEF_ZEILE_EINWIRKUNG) return reinterpret_cast<const DefEinwirkung*>(z->objekt);
    if (z->art == DEF_ZEILE_LASTFALL) return reinterpret_cast<const DefLastfall*>(z->objekt)->einwirkung;
    return nullptr;
}

const DefExtremierungZeile* Zeile(const DefExtremierung* x, int i)
{
    return static_cast<const DefExtremierungZeile*>(Get_PtrArray_Item(x->zeilen, i));
}

int Zeilenanzahl(const DefExtremierung* x) { return x ? Get_Def_Listenlaenge(x->zeilen) : 0; }

// Calls fn for every load case a row stands for (an action row: all the
// action's load cases).
template <typename Fn>
int Fuer_Lastfaelle(const DefExtremierungZeile* z, Fn fn)
{
    if (z->art == DEF_ZEILE_EINWIRKUNG) {
        const DefEinwirkung* e = reinterpret_cast<const DefEinwirkung*>(z->objekt);
        for (int i = 0; i < Get_Lastfall_Anzahl(e); ++i)
            if (!fn(Get_Lastfall(e, i))) return 0;
        return 1;
    }
    if (z->art == DEF_ZEILE_LASTFALL) return fn(reinterpret_cast<const DefLastfall*>(z->objekt));
    return 1;
}

int Beitrag_Lastfall(const DefLastfall* lf, const DefExtremierungZeile* z, Extremkontext& k,
                     const DefEinwirkung* leitend, int durchgang, const DefLastfallordner* ordner)
{
    if (!lf || lf->ordner != ordner) return 1;
    const int s = Get_Lastfall_Ueberlagerungsart_Kontext(lf, const_cast<DefExtremierung*>(z->extremierung));
    const bool alt = Ist_Alternativ(s);
    if (s != durchgang && (alt || Ist_Alternativ(durchgang))) return 1;
    if (s == 0 && lf->unter) {
        DefExtremierungZeile unter = *z;
        unter.art = DEF_ZEILE_EINWIRKUNG;
        unter.objekt = const_cast<DefKopf*>(&lf->unter->kopf);
        return Add_Extremierung_Zeile_Beitrag(&unter, k, leitend, durchgang, ordner);
    }
    Wertematrix q;
    if (!k.quelle || !k.quelle(lf->kopf.id, lf->kopf.nummer, k.quelldaten, &q)) return 1;
    if (!Bereite_Ziel(k)) return 0;
    const bool leitet = leitend && lf->einwirkung == leitend;
    const double psi = leitet ? z->faktoren[3] : z->faktoren[2];
    const double f = psi * z->faktoren[1];  // unfavourable
    const double g = psi * z->faktoren[0];  // favourable
    const int anzahl = std::min(q.spalten, k.ziel.n);
    const Extremziel ziel{&k.ziel};
    if (k.tabelle) {
        Herkunftseintrag e1{HERKUNFT_LASTFALL | HERKUNFT_UNGUENSTIG | (leitet ? HERKUNFT_LEITEND : 0),
                            static_cast<float>(z->faktoren[1]), static_cast<float>(psi), lf};
        Herkunftseintrag e2{HERKUNFT_LASTFALL, static_cast<float>(z->faktoren[0]), static_cast<float>(psi), lf};
        Herkunftsangabe h;
        h.eintrag[0] = &e1;
        h.eintrag[1] = &e2;
        h.ziel = k.tabelle;
        if (!k.initialisiert)
            (void)Init_Extrem_Werte_Herkunft(q, 0, anzahl, ziel, f, g, h);
        else if (alt)
            (void)Update_Extrem_Werte_Herkunft(q, 0, anzahl, ziel, f, g, h);
        else
            (void)Add_Extrem_Werte_Herkunft(q, 0, anzahl, ziel, f, g, h);
    } else {
        if (!k.initialisiert)
            (void)Init_Extrem_Werte(q, 0, anzahl, ziel, f, g);
        else if (alt)
            (void)Update_Extrem_Werte(q, 0, anzahl, ziel, f, g);
        else
            (void)Add_Extrem_Werte(q, 0, anzahl, ziel, f, g);
    }
    k.initialisiert = 1;
    return 1;
}

bool Hat_Lastfall_im_Ordner(const DefEinwirkung* e, const DefLastfallordner* ordner)
{
    for (int i = 0; i < Get_Lastfall_Anzahl(e); ++i)
        if (Get_Lastfall(e, i)->ordner == ordner) return true;
    return false;
}

}  // namespace

// ---- sources ---------------------------------------------------------------------

int Call_Lastfallquelle(int32_t id, int32_t nummer, void* daten, Wertematrix* aus)
{
    const auto* b = static_cast<const Komponentenbeschreibung*>(daten);
    return b && b->lastfall ? b->lastfall(id, nummer, b->daten, aus) : 0;
}

int Call_Lastkollektivquelle(int32_t id, int32_t nummer, void* daten, Wertematrix* aus)
{
    const auto* b = static_cast<const Komponentenbeschreibung*>(daten);
    return b && b->lastkollektiv ? b->lastkollektiv(id, nummer, b->daten, aus) : 0;
}

int Call_Lastfallquelle_Punkt(int32_t id, int32_t nummer, void* daten, Wertematrix* aus)
{
    const auto* p = static_cast<const Punktquelle*>(daten);
    const Komponentenbeschreibung* b = p ? p->beschreibung : nullptr;
    return b && b->lastfall_punkt ? b->lastfall_punkt(id, nummer, p->punkt, b->daten, aus) : 0;
}

int Call_Lastkollektivquelle_Punkt(int32_t id, int32_t nummer, void* daten, Wertematrix* aus)
{
    const auto* p = static_cast<const Punktquelle*>(daten);
    const Komponentenbeschreibung* b = p ? p->beschreibung : nullptr;
    return b && b->lastkollektiv_punkt ? b->lastkollektiv_punkt(id, nummer, p->punkt, b->daten, aus) : 0;
}

// ---- load collectives ----------------------------------------------------------------

int Calc_Lastkollektiv_Vektor(const DefLastkollektiv* lk, Kollektivkontext& k)
{
    k.initialisiert = 0;
    (void)Reset_Herkunftstabelle(k.tabelle);
    if (!lk) return 1;
    if (k.lastfallquelle) {
        for (int i = 0; i < Get_Def_Listenlaenge(lk->zeilen); ++i) {
            const auto* z = static_cast<const DefLastkollektivZeile*>(Get_PtrArray_Item(lk->zeilen, i));
            if (z && z->objekt && !Add_Lastkollektiv_Zeile_Vektor(z, k)) return 0;
        }
        return 1;
    }
    if (!k.lastkollektivquelle) return 1;
    Wertematrix q;
    if (!k.lastkollektivquelle(lk->kopf.id, lk->kopf.nummer, k.quelldaten, &q)) return 1;
    if (!Bereite_Ziel(k)) return 0;
    const int anzahl = std::min(q.spalten, k.ziel.spalten);
    const Werteziel ziel{&k.ziel};
    if (k.tabelle) {
        Herkunftspfad pfad;
        pfad.lastkollektiv = lk;
        Herkunftseintrag e{HERKUNFT_PFAD | HERKUNFT_PFAD_OHNE_LK | HERKUNFT_PFAD_LK_ZEILEN, 1.0f, 1.0f, &pfad};
        Herkunftsangabe h;
        h.eintrag[0] = &e;
        h.ziel = k.tabelle;
        (void)Set_Werte_Herkunft(q, 0, anzahl, ziel, 1.0, h);
    } else {
        (void)Set_Werte(q, 0, anzahl, ziel, 1.0);
    }
    k.initialisiert = 1;
    return 1;
}

int Add_Lastkollektiv_Zeile_Vektor(const DefLastkollektivZeile* z, Kollektivkontext& k)
{
    if (!z || !z->objekt) return 1;
    if (z->art == DEF_ZEILE_EINWIRKUNG) {
        const DefEinwirkung* e = reinterpret_cast<const DefEinwirkung*>(z->objekt);
        for (int i = 0; i < Get_Lastfall_Anzahl(e); ++i) {
            DefLastkollektivZeile lz = *z;
            lz.art = DEF_ZEILE_LASTFALL;
            lz.objekt = &Get_Lastfall(e, i)->kopf;
            if (!Add_Lastkollektiv_Zeile_Vektor(&lz, k)) return 0;
        }
        return 1;
    }
    if (z->art != DEF_ZEILE_LASTFALL) return 1;
    const DefLastfall* lf = reinterpret_cast<const DefLastfall*>(z->objekt);
    if (Get_Lastfall_Ueberlagerungsart(lf) == 0 && lf->unter) {
        DefLastkollektivZeile ez = *z;
        ez.art = DEF_ZEILE_EINWIRKUNG;
        ez.objekt = &lf->unter->kopf;
        return Add_Lastkollektiv_Zeile_Vektor(&ez, k);
    }
    Wertematrix q;
    if (!k.lastfallquelle || !k.lastfallquelle(lf->kopf.id, lf->kopf.nummer, k.quelldaten, &q)) return 1;
    if (!Bereite_Ziel(k)) return 0;
    const double faktor = z->faktoren[0] * z->faktoren[1];
    const int anzahl = std::min(q.spalten, k.ziel.spalten);
    const Werteziel ziel{&k.ziel};
    if (k.tabelle) {
        Herkunftseintrag e{HERKUNFT_LASTFALL, static_cast<float>(z->faktoren[0]), static_cast<float>(z->faktoren[1]),
                           lf};
        Herkunftsangabe h;
        h.eintrag[0] = &e;
        h.ziel = k.tabelle;
        (void)(k.initialisiert ? Add_Werte_Herkunft(q, 0, anzahl, ziel, faktor, h)
                               : Set_Werte_Herkunft(q, 0, anzahl, ziel, faktor, h));
    } else {
        (void)(k.initialisiert ? Add_Werte(q, 0, anzahl, ziel, faktor)
                               : Set_Werte(q, 0, anzahl, ziel, faktor));
    }
    k.initialisiert = 1;
    return 1;
}

// ---- extremisations --------------------------------------------------------------------

int Calc_Extremierung_Extremwerte(const DefExtremierung* x, Extremkontext& k)
{
    Leere(k);
    if (!x) return 1;
    std::optional<Hilfskontext> hilfe;
    int varianten = 0;
    int nicht_leitend = (x->kopf.art & EXTREMIERUNG_NUR_LEITENDE) ? 1 : 0;
    std::unordered_set<const DefEinwirkung*> leitende;
    auto variante = [&](const DefEinwirkung* leitend) -> int {
        if (k.initialisiert && !hilfe) hilfe.emplace(k);
        Extremkontext& ziel = k.initialisiert ? hilfe->k : k;
        if (&ziel != &k) Leere(ziel);
        if (!Calc_Extremierung_Variante(x, ziel, leitend)) return 0;
        if (!ziel.initialisiert) return 1;
        ++varianten;
        return &ziel == &k ? 1 : Verbinde(k, ziel, Verbindung::Extrem);
    };
    const int n = Zeilenanzahl(x);
    for (int i = 0; i < n; ++i) {
        const DefExtremierungZeile* z = Zeile(x, i);
        const DefEinwirkung* e = Einwirkung_der_Zeile(z);
        if (!e || e->kopf.art == EINWIRKUNG_ART_STAENDIG) continue;
        if (z->faktoren[3] == z->faktoren[2]) {
            ++nicht_leitend;
            continue;
        }
        // One variant per action, at its first row that may lead.
        if (leitende.insert(e).second && !variante(e)) return 0;
    }
    if (varianten > 0 && nicht_leitend == 0) return 1;
    return variante(nullptr);
}

int Calc_Extremierung_Variante(const DefExtremierung* x, Extremkontext& k, const DefEinwirkung* leitend)
{
    return Calc_Extremierung_Ordner(x, k, leitend, nullptr);
}

int Calc_Extremierung_Ordner(const DefExtremierung* x, Extremkontext& k, const DefEinwirkung* leitend,
                             const DefLastfallordner* ordner)
{
    const int n = Zeilenanzahl(x);
    // Rows of the same action ask the same: each action once.
    std::unordered_set<const DefEinwirkung*> gesehen;
    for (int i = 0; i < n; ++i) {
        const DefEinwirkung* e = Einwirkung_der_Zeile(Zeile(x, i));
        if (e && gesehen.insert(e).second && Hat_Lastfall_im_Ordner(e, ordner)) {
            if (!Calc_Extremierung_Ebene(x, k, leitend, ordner)) return 0;
            break;
        }
    }
    gesehen.clear();
    const Verbindung art = Get_Ordner_Ueberlagerungsart(ordner, const_cast<DefExtremierung*>(x)) ==
                                   ORDNER_ART_ALTERNATIV
                               ? Verbindung::Extrem
                               : Verbindung::Summe;
    std::optional<Hilfskontext> hilfe;  // made on the first merge
    for (int i = 0; i < n; ++i) {
        const DefEinwirkung* e = Einwirkung_der_Zeile(Zeile(x, i));
        if (!e || !gesehen.insert(e).second) continue;  // the action's folders are done at its first row
        for (int o = 0; o < Get_Lastfallordner_Anzahl(e); ++o) {
            const DefLastfallordner* unter = Get_Lastfallordner(e, o);
            if (unter->eltern != ordner) continue;
            if (!k.initialisiert) {
                if (!Calc_Extremierung_Ordner(x, k, leitend, unter)) return 0;
                continue;
            }
            if (!hilfe) hilfe.emplace(k);
            Leere(hilfe->k);
            if (!Calc_Extremierung_Ordner(x, hilfe->k, leitend, unter)) return 0;
            if (!Verbinde(k, hilfe->k, art)) return 0;
        }
    }
    return 1;
}

int Calc_Extremierung_Ebene(const DefExtremierung* x, Extremkontext& k, const DefEinwirkung* leitend,
                            const DefLastfallordner* ordner)
{
    Leere(k);
    const bool nur_leitende = leitend && (x->kopf.art & EXTREMIERUNG_NUR_LEITENDE);
    const int n = Zeilenanzahl(x);
    auto laufe = [&](Extremkontext& ziel, int durchgang) -> int {
        for (int i = 0; i < n; ++i) {
            const DefExtremierungZeile* z = Zeile(x, i);
            if (!z || !z->objekt) continue;
            const DefEinwirkung* e = Einwirkung_der_Zeile(z);
            if (nur_leitende && e && e->kopf.art != EINWIRKUNG_ART_STAENDIG && e != leitend) continue;
            if (!Add_Extremierung_Zeile_Beitrag(z, ziel, leitend, durchgang, ordner)) return 0;
        }
        return 1;
    };
    if (!laufe(k, -1)) return 0;
    int zaehler[UEBERLAGERUNG_ORDNER_ALTERNATIV - LASTFALL_ART_ALTERNATIV_ERSTE + 1] = {};
    bool alternativen = false;
    for (int i = 0; i < n; ++i) {
        const DefExtremierungZeile* z = Zeile(x, i);
        if (!z || !z->objekt) continue;
        (void)Fuer_Lastfaelle(z, [&](const DefLastfall* lf) {
            if (!lf || lf->ordner != ordner) return 1;
            const int s = Get_Lastfall_Ueberlagerungsart_Kontext(lf, const_cast<DefExtremierung*>(x));
            if (Ist_Alternativ(s)) {
                ++zaehler[s - LASTFALL_ART_ALTERNATIV_ERSTE];
                alternativen = true;
            }
            return 1;
        });
    }
    if (!alternativen) return 1;
    std::optional<Hilfskontext> hilfe;
    for (int s = LASTFALL_ART_ALTERNATIV_ERSTE; s <= UEBERLAGERUNG_ORDNER_ALTERNATIV; ++s) {
        if (!zaehler[s - LASTFALL_ART_ALTERNATIV_ERSTE]) continue;
        if (!k.initialisiert) {
            if (!laufe(k, s)) return 0;
            continue;
        }
        if (!hilfe) hilfe.emplace(k);
        Leere(hilfe->k);
        if (!laufe(hilfe->k, s)) return 0;
        if (!Verbinde(k, hilfe->k, Verbindung::Summe)) return 0;
    }
    return 1;
}

int Count_Extremierung_Beiwertpaare(const DefExtremierung* x)
{
    int n = 0;
    for (int i = 0; i < Zeilenanzahl(x); ++i) {
        const DefExtremierungZeile* z = Zeile(x, i);
        if (!z || !z->objekt || (z->art != DEF_ZEILE_EINWIRKUNG && z->art != DEF_ZEILE_LASTFALL)) continue;
        if (z->faktoren[0] > 0.0 && z->faktoren[0] != z->faktoren[1]) ++n;
    }
    return n;
}

int Add_Extremierung_Zeile_Beitrag(const DefExtremierungZeile* z, Extremkontext& k, const DefEinwirkung* leitend,
                                   int durchgang, const DefLastfallordner* ordner)
{
    if (!z || !z->objekt) return 1;
    if (z->art != DEF_ZEILE_EINWIRKUNG && z->art != DEF_ZEILE_LASTFALL) return 1;
    return Fuer_Lastfaelle(z, [&](const DefLastfall* lf) {
        return Beitrag_Lastfall(lf, z, k, leitend, durchgang, ordner);
    });
}
