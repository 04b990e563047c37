/*
 * Records which objects and factors produced a result value and turns that record into label text.
 * A cell is the head of a singly linked chain of entries in one pool shared by the whole table;
 * the last cell of the table heads the list of free entries, so adding and releasing move entries
 * between chains by relinking indices. Copy and path requests are expanded into plain entries on
 * adding, and objects are stored as indices into the table's object list. The dump writes cells
 * and pool as they stand, and the label functions walk a finished chain without changing it.
 */
#include "prestressed/run/herkunft.h"

#include "definitionen/def_kopf.h"
#include "definitionen/def_nachweise.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace {

// Multiplying spreads the address bits upwards and the shift folds the high half back down, since
// the mask keeps just the low bits. The mask must be a power of two minus one, otherwise some
// places could not be reached.
size_t Platz(const void* objekt, size_t maske) {
    uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(objekt)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(h ^ (h >> 32)) & maske;
}

// The index with twice the places (at least 64), every object placed anew.
bool Verdopple_Objektindex(Herkunftstabelle* t) {
    // The new index is built beside the old one and swapped in at the end, so running out of
    // memory leaves the old index usable.
    std::vector<Herkunftstabelle::Objektplatz> neu;
    try {
        neu.assign(std::max<size_t>(64, 2 * t->objektindex.size()), Herkunftstabelle::Objektplatz{nullptr, -1});
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Sizes run 64, 128, 256 and so on, which lets size minus one serve as the probe mask.
    const size_t maske = neu.size() - 1;
    for (size_t i = 0; i < t->objekte.size(); ++i) {
        // No comparison with existing objects is needed: Objekt_Index puts an object into the list
        // once, so probing just looks for an empty place.
        size_t p = Platz(t->objekte[i], maske);
        while (neu[p].objekt) p = (p + 1) & maske;
        neu[p] = {t->objekte[i], static_cast<int32_t>(i)};
    }
    t->objektindex.swap(neu);
    return true;
}

// Finds the object's index or appends the object. Gives -1 for a null object, which is a legal
// entry without object, and -2 when memory or the int32 index range runs out; callers must keep
// the two apart.
int32_t Objekt_Index(Herkunftstabelle* t, const void* objekt) {
    if (!objekt) return -1;
    // Chains tend to repeat an object, so the last hit skips the probing. It stays valid across
    // Reset_Herkunftstabelle and index growth because the object list is not shortened or
    // reordered.
    if (objekt == t->letztes_objekt) return t->letzter_index;
    if (t->objektindex.empty() && !Verdopple_Objektindex(t)) return -2;
    size_t maske = t->objektindex.size() - 1;
    size_t p = Platz(objekt, maske);
    // Linear probing ends at an empty place, which exists because at most half of the places are
    // taken. On a miss, p is the place where the new object belongs.
    for (; t->objektindex[p].objekt; p = (p + 1) & maske) {
        if (t->objektindex[p].objekt == objekt) {
            t->letztes_objekt = objekt;
            t->letzter_index = t->objektindex[p].index;
            return t->letzter_index;
        }
    }
    if (t->objekte.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max())) return -2;
    // Keeps the index at most half full: with 64 places the 32nd object still fits (2 * 32 = 64),
    // the 33rd (66 > 64) doubles the index to 128.
    if (2 * (t->objekte.size() + 1) > t->objektindex.size()) {
        if (!Verdopple_Objektindex(t)) return -2;
        maske = t->objektindex.size() - 1;
        // The old p belongs to the smaller index, so the empty place has to be searched again with
        // the new mask.
        for (p = Platz(objekt, maske); t->objektindex[p].objekt;) p = (p + 1) & maske;
    }
    try {
        // The list grows before the place is taken; if push_back fails, the index does not point
        // to an object that is missing from the list.
        t->objekte.push_back(objekt);
    } catch (const std::bad_alloc&) {
        return -2;
    }
    const int32_t index = static_cast<int32_t>(t->objekte.size() - 1);
    t->objektindex[p] = {objekt, index};
    return index;
}

// Turns an entry's index back into the address; -1 and indices outside the list give null.
const void* Objekt(const Herkunftstabelle* t, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= t->objekte.size()) return nullptr;
    return t->objekte[static_cast<size_t>(index)];
}

// Appends at the tail of the free list, so fresh entries are handed out in ascending pool order.
// The entries must not belong to a chain or to the free list already.
void Verkette_Frei(Herkunftstabelle* t, int32_t von, int32_t bis) {
    // Links pool entries von..bis-1 in index order behind the free list.
    Herkunftszelle* f = t->frei();
    for (int32_t i = von; i < bis; ++i) {
        t->pool[static_cast<size_t>(i)].naechster = -1;
        if (f->letzter >= 0) {
            t->pool[static_cast<size_t>(f->letzter)].naechster = i;
        } else {
            f->erster = i;
        }
        f->letzter = i;
        ++f->anzahl;
    }
}

// Enlarges the pool to the given capacity and frees the new entries. The resize may move the pool,
// so pointers and references to entries do not survive this call; indices do.
bool Grow_Herkunftspool(Herkunftstabelle* t, int64_t kapazitaet) {
    int64_t alt = static_cast<int64_t>(t->pool.size());
    if (kapazitaet <= alt) return true;
    // Chains link entries by int32 index, which limits the pool size.
    if (kapazitaet > std::numeric_limits<int32_t>::max()) return false;
    try {
        t->pool.resize(static_cast<size_t>(kapazitaet), Herkunftsglied{0, 0.0f, 0.0f, -1, -1});
    } catch (const std::bad_alloc&) {
        return false;
    }
    Verkette_Frei(t, static_cast<int32_t>(alt), static_cast<int32_t>(kapazitaet));
    return true;
}

// Takes a free pool entry and links it behind the cell's last entry.
Herkunftsglied* Alloc_Herkunftseintrag(Herkunftszelle* zelle) {
    // The result points into the pool and is good only until the pool grows again, so it has to be
    // filled at once. The free list head lies in the cell array, not in the pool, and therefore
    // stays valid when the pool grows.
    Herkunftstabelle* t = zelle->tabelle;
    Herkunftszelle* f = t->frei();
    // The pool grows only when the free list is empty, by two entries per row plus 100: a table of
    // 10 rows goes from 0 to 120 and then to 240.
    if (f->erster < 0 &&
        !Grow_Herkunftspool(t, static_cast<int64_t>(t->pool.size()) + 2 * static_cast<int64_t>(t->zeilen) + 100)) {
        return nullptr;
    }
    int32_t i = f->erster;
    if (i < 0 || static_cast<size_t>(i) >= t->pool.size()) return nullptr;
    Herkunftsglied* g = &t->pool[static_cast<size_t>(i)];
    f->erster = g->naechster;
    // Taking the last free entry must clear the tail too, because Verkette_Frei decides by it
    // whether the list is empty.
    if (f->erster < 0) f->letzter = -1;
    --f->anzahl;
    g->naechster = -1;
    if (zelle->letzter >= 0) {
        t->pool[static_cast<size_t>(zelle->letzter)].naechster = i;
    } else {
        zelle->erster = i;
    }
    zelle->letzter = i;
    ++zelle->anzahl;
    if (zelle->anzahl > t->laengste_kette) t->laengste_kette = zelle->anzahl;
    return g;
}

int Add_Einfach(int32_t art, float f1, float f2, const void* objekt, Herkunftszelle* zelle) {
    // The object is resolved before an entry is taken, so a failure here leaves the chain without
    // a half-filled entry. An index of -1 passes and is stored as "no object".
    int32_t index = Objekt_Index(zelle->tabelle, objekt);
    if (index < -1) return 0;
    Herkunftsglied* g = Alloc_Herkunftseintrag(zelle);
    if (!g) return 0;
    g->art = art;
    g->faktor1 = f1;
    g->faktor2 = f2;
    g->objekt = index;
    return 1;
}

// Copies the chain of the source (possibly of another table, possibly the
// cell itself) behind the cell, factor 1 scaled.
int Add_Kette(const Herkunftszelle* quelle, Herkunftszelle* zelle, float faktor) {
    // A missing or empty source counts as success and adds nothing. Factor 2 is copied unscaled.
    if (!quelle || !quelle->tabelle || quelle->anzahl <= 0) return 1;
    const Herkunftstabelle* qt = quelle->tabelle;
    if (qt != zelle->tabelle) {
        // Another table: its pool does not move while this one grows.
        for (int32_t i = quelle->erster, n = 0; i >= 0 && static_cast<size_t>(i) < qt->pool.size() && n < quelle->anzahl;
             ++n) {
            const Herkunftsglied& g = qt->pool[static_cast<size_t>(i)];
            // Indices are valid only within their own table, so the object goes over by address
            // and gets an index in the target table. A failure part way leaves the entries already
            // added in the cell.
            if (!Add_Einfach(g.art, g.faktor1 * faktor, g.faktor2, Objekt(qt, g.objekt), zelle)) return 0;
            i = g.naechster;
        }
        return 1;
    }
    struct Kopie {
        int32_t art;
        float f1, f2;
        const void* objekt;
    };
    // Within one table the chain is read out completely before anything is added. Adding may move
    // the pool under a reference, and if source and target are the same cell, its count would grow
    // with every step and the walk would not end.
    std::vector<Kopie> kopien;
    try {
        kopien.reserve(static_cast<size_t>(quelle->anzahl));
        const Herkunftstabelle* qt = quelle->tabelle;
        for (int32_t i = quelle->erster, n = 0; i >= 0 && static_cast<size_t>(i) < qt->pool.size() && n < quelle->anzahl;
             ++n) {
            const Herkunftsglied& g = qt->pool[static_cast<size_t>(i)];
            kopien.push_back({g.art, g.faktor1 * faktor, g.faktor2, Objekt(qt, g.objekt)});
            i = g.naechster;
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (const Kopie& k : kopien) {
        if (!Add_Einfach(k.art, k.f1, k.f2, k.objekt, zelle)) return 0;
    }
    return 1;
}

int Add_Herkunftseintrag(const Herkunftseintrag& e, Herkunftszelle* zelle) {
    // The copy bit is tested before the path bit, so a request with both is treated as a copy and
    // its object is read as a cell. The cast relies on the kind bit matching the object's real
    // type.
    if (e.art & HERKUNFT_KOPIE) {
        return Add_Kette(static_cast<const Herkunftszelle*>(e.objekt), zelle, e.faktor1);
    }
    if (e.art & HERKUNFT_PFAD) {
        const auto* p = static_cast<const Herkunftspfad*>(e.objekt);
        if (!p) return 0;
        // Headers are added in the order the label prints them: verification, extremisation, load
        // collective. Each part is optional, but a path request without a path object fails.
        if (p->nachweis && !Add_Einfach(HERKUNFT_NACHWEIS, 1.0f, 1.0f, p->nachweis, zelle)) return 0;
        if (p->extremierung &&
            !Add_Einfach(HERKUNFT_EXTREMIERUNG, p->faktor1, p->faktor2, p->extremierung, zelle)) {
            return 0;
        }
        if (p->lastkollektiv) {
            if (!(e.art & HERKUNFT_PFAD_OHNE_LK) &&
                !Add_Einfach(HERKUNFT_LASTKOLLEKTIV, 1.0f, 1.0f, p->lastkollektiv, zelle)) {
                return 0;
            }
            // The collective's rows enter with factor 1; the request's own factor 1 scales only
            // the chain copied at the end.
            if ((e.art & HERKUNFT_PFAD_LK_ZEILEN) && !Add_Lastkollektiv_Herkunft(p->lastkollektiv, zelle, 1.0f)) {
                return 0;
            }
        }
        return Add_Kette(p->zelle, zelle, e.faktor1);
    }
    return Add_Einfach(e.art, e.faktor1, e.faktor2, e.objekt, zelle);
}

bool Zelle_Gueltig(const Herkunftszelle* z) { return z && z->tabelle; }

}  // namespace

Herkunftstabelle* Create_Herkunftstabelle(int zeilen, int komponenten, int extra) {
    if (zeilen < 0) zeilen = 0;
    if (komponenten < 0) komponenten = 0;
    if (extra < 0) extra = 0;
    // A row holds the min cells, then the max cells, then the extra cells, and one more cell at
    // the very end heads the free list. With 10 rows, 6 components and 2 extra cells the width is
    // 14 and the table has 141 cells.
    int64_t breite = static_cast<int64_t>(extra) + 2 * static_cast<int64_t>(komponenten);
    int64_t zellen = static_cast<int64_t>(zeilen) * breite + 1;
    if (breite > std::numeric_limits<int32_t>::max() || zellen > std::numeric_limits<int32_t>::max()) return nullptr;
    auto* t = new (std::nothrow) Herkunftstabelle;
    if (!t) return nullptr;
    t->zeilen = zeilen;
    t->komponenten = komponenten;
    t->extra = extra;
    t->zeilenbreite = static_cast<int32_t>(breite);
    try {
        // Cells carry the address of their table, so the table must stay where it was created;
        // copying the struct would leave the copied cells pointing to the old one.
        t->zellen.assign(static_cast<size_t>(zellen), Herkunftszelle{0, -1, -1, t});
    } catch (const std::bad_alloc&) {
        delete t;
        return nullptr;
    }
    return t;
}

void Free_Herkunftstabelle(Herkunftstabelle* tabelle) { delete tabelle; }

int Reset_Herkunftstabelle(Herkunftstabelle* tabelle) {
    if (!tabelle) return 0;
    // The loop also empties the free list head, which has to happen before Verkette_Frei appends
    // the whole pool to it. The object list is kept, so indices written to an earlier dump still
    // name the same objects.
    for (Herkunftszelle& z : tabelle->zellen) {
        z.anzahl = 0;
        z.erster = z.letzter = -1;
    }
    tabelle->laengste_kette = 0;
    Verkette_Frei(tabelle, 0, static_cast<int32_t>(tabelle->pool.size()));
    return 1;
}

Herkunftszelle* Get_Herkunftszelle(Herkunftstabelle* t, int zeile, int komponente, int seite) {
    if (!t || zeile < 0 || zeile >= t->zeilen || komponente < 0 || komponente >= t->komponenten) return nullptr;
    // Any side other than 0 selects the max block. With width 14 and 6 components, row 2,
    // component 3, side 1 gives 2 * 14 + 3 + 6 = 37.
    size_t i = static_cast<size_t>(zeile) * static_cast<size_t>(t->zeilenbreite) +
               static_cast<size_t>(komponente) + (seite ? static_cast<size_t>(t->komponenten) : 0u);
    return &t->zellen[i];
}

Herkunftszelle* Get_Herkunftszelle_Extra(Herkunftstabelle* t, int zeile, int index) {
    if (!t || zeile < 0 || zeile >= t->zeilen || index < 0 || index >= t->extra) return nullptr;
    // The extra cells follow both component blocks: row 2, index 1 gives 28 + 12 + 1 = 41. The
    // bounds check keeps the free list head out of reach.
    size_t i = static_cast<size_t>(zeile) * static_cast<size_t>(t->zeilenbreite) +
               2 * static_cast<size_t>(t->komponenten) + static_cast<size_t>(index);
    return &t->zellen[i];
}

void Release_Herkunftskette(Herkunftszelle* zelle) {
    // A cell without table or chain has nothing to give back and is just set to the empty state.
    if (!Zelle_Gueltig(zelle) || zelle->anzahl <= 0 || zelle->erster < 0) {
        if (zelle) {
            zelle->anzahl = 0;
            zelle->erster = zelle->letzter = -1;
        }
        return;
    }
    Herkunftstabelle* t = zelle->tabelle;
    Herkunftszelle* f = t->frei();
    // Splices the whole chain in front of the free list without walking it. The old free head must
    // be linked behind the chain's last entry before it is overwritten; if the free list was
    // empty, the chain's tail becomes its tail.
    t->pool[static_cast<size_t>(zelle->letzter)].naechster = f->erster;
    if (f->erster < 0) f->letzter = zelle->letzter;
    f->erster = zelle->erster;
    f->anzahl += zelle->anzahl;
    zelle->anzahl = 0;
    zelle->erster = zelle->letzter = -1;
}

int Add_Herkunft(const Herkunftseintrag& eintrag, Herkunftszelle* zelle) {
    // A failed request may leave the entries added before the failure in the cell.
    if (!Zelle_Gueltig(zelle)) return 0;
    return Add_Herkunftseintrag(eintrag, zelle);
}

int Set_Herkunft(const Herkunftseintrag& eintrag, Herkunftszelle* zelle) {
    if (!Zelle_Gueltig(zelle)) return 0;
    if ((eintrag.art & (HERKUNFT_KOPIE | HERKUNFT_PFAD)) != 0) {
        // The request may name this very cell: expand first, then replace.
        Herkunftszelle neu{0, -1, -1, zelle->tabelle};
        // The new chain grows in a temporary head of the same table, so its entries can be handed
        // to the cell by copying three numbers. If the expansion fails, the cell still takes over
        // the part that was built and the status is 0.
        int ok = Add_Herkunftseintrag(eintrag, &neu);
        Release_Herkunftskette(zelle);
        zelle->anzahl = neu.anzahl;
        zelle->erster = neu.erster;
        zelle->letzter = neu.letzter;
        return ok;
    }
    // A plain entry does not read the cell, so the old chain is released first and its entries can
    // be reused at once.
    Release_Herkunftskette(zelle);
    return Add_Herkunftseintrag(eintrag, zelle);
}

int Prepend_Herkunft(const Herkunftseintrag& eintrag, Herkunftszelle* zelle) {
    if (!Zelle_Gueltig(zelle)) return 0;
    // The cell itself stays untouched while the request is expanded, so a request that copies this
    // cell sees the old chain.
    Herkunftszelle alt = *zelle;
    Herkunftszelle neu{0, -1, -1, zelle->tabelle};
    int ok = Add_Herkunftseintrag(eintrag, &neu);
    if (neu.anzahl == 0) return ok;  // chain unchanged
    Herkunftstabelle* t = zelle->tabelle;
    if (alt.anzahl > 0) {
        // Links the old chain behind the new one; no entry is moved. Two new entries before three
        // old ones give a count of 5, with the first of the new and the last of the old as ends.
        t->pool[static_cast<size_t>(neu.letzter)].naechster = alt.erster;
        neu.letzter = alt.letzter;
    }
    zelle->erster = neu.erster;
    zelle->letzter = neu.letzter;
    zelle->anzahl = neu.anzahl + alt.anzahl;
    // Alloc_Herkunftseintrag saw only the new part, so the joined length has to be compared here.
    if (zelle->anzahl > t->laengste_kette) t->laengste_kette = zelle->anzahl;
    return ok;
}

int Set_Herkunft_Kopie(const Herkunftszelle* quelle, Herkunftszelle* zelle, float faktor) {
    // A null or empty source empties the target cell and still gives 1. Source and target may be
    // the same cell, which then has its first factors scaled.
    return Set_Herkunft(Herkunftseintrag{HERKUNFT_KOPIE, faktor, 1.0f, quelle}, zelle);
}

int Add_Herkunft_Kopie(const Herkunftszelle* quelle, Herkunftszelle* zelle, float faktor) {
    return Add_Herkunft(Herkunftseintrag{HERKUNFT_KOPIE, faktor, 1.0f, quelle}, zelle);
}

int Add_Lastkollektiv_Herkunft(const DefLastkollektiv* lk, Herkunftszelle* zelle, float faktor) {
    // Unlike a missing chain in Add_Kette, a missing collective is a failure.
    if (!Zelle_Gueltig(zelle) || !lk) return 0;
    int n = Get_Lastkollektiv_Zeilenanzahl(lk);
    for (int i = 0; i < n; ++i) {
        const DefLastkollektivZeile* z = Get_Lastkollektiv_Zeile(lk, i);
        if (!z) continue;
        int32_t art;
        if (z->art == DEF_ZEILE_EINWIRKUNG) {
            art = HERKUNFT_EINWIRKUNG;
        } else if (z->art == DEF_ZEILE_LASTFALL) {
            art = HERKUNFT_LASTFALL;
        } else {
            continue;
        }
        // Only the row's first factor is scaled; the second is taken over, so the label can show
        // the two separately. Rows added before a failure stay in the chain.
        if (!Add_Einfach(art, faktor * static_cast<float>(z->faktoren[0]), static_cast<float>(z->faktoren[1]),
                         z->objekt, zelle)) {
            return 0;
        }
    }
    return 1;
}

// ---- dump -----------------------------------------------------------------------

// The dump holds the pool entries as they lie in memory: five 4-byte
// fields, no padding.
static_assert(sizeof(Herkunftsglied) == 20 && offsetof(Herkunftsglied, naechster) == 16);

int Write_Herkunftstabelle(FILE* stream, const Herkunftstabelle* t) {
    if (!stream || !t) return 0;
    // The count includes the free list head, so the dump holds the complete state of the pool,
    // free entries too.
    int32_t n = static_cast<int32_t>(t->zellen.size());
    if (fwrite(&n, 4, 1, stream) != 1) return 0;
    std::vector<int32_t> zellen;
    try {
        zellen.reserve(3 * t->zellen.size());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Only the three numbers of a cell are written, not its table pointer; the reader sets that
    // again.
    for (const Herkunftszelle& z : t->zellen) zellen.insert(zellen.end(), {z.anzahl, z.erster, z.letzter});
    if (fwrite(zellen.data(), 4, zellen.size(), stream) != zellen.size()) return 0;
    int32_t p = static_cast<int32_t>(t->pool.size());
    if (fwrite(&p, 4, 1, stream) != 1) return 0;
    if (!t->pool.empty() &&
        fwrite(t->pool.data(), sizeof(Herkunftsglied), t->pool.size(), stream) != t->pool.size()) {
        return 0;
    }
    // The object count lets the reader check that its table knows at least as many objects as the
    // dump refers to.
    int32_t o = static_cast<int32_t>(t->objekte.size());
    return fwrite(&o, 4, 1, stream) == 1 ? 1 : 0;
}

int Read_Herkunftstabelle(FILE* stream, Herkunftstabelle* t) {
    if (!stream || !t) return 0;
    // Once reading has begun, cells and pool may be half replaced, so every failure from here on
    // empties the table instead of leaving mixed chains.
    auto fehler = [t]() {
        Reset_Herkunftstabelle(t);
        return 0;
    };
    int32_t n = 0;
    if (fread(&n, 4, 1, stream) != 1 || n != static_cast<int32_t>(t->zellen.size())) return fehler();
    std::vector<int32_t> zellen;
    try {
        zellen.resize(static_cast<size_t>(n) * 3);
    } catch (const std::bad_alloc&) {
        return fehler();
    }
    if (fread(zellen.data(), 4, zellen.size(), stream) != zellen.size()) return fehler();
    int32_t p = 0;
    if (fread(&p, 4, 1, stream) != 1 || p < 0) return fehler();
    int32_t alt = static_cast<int32_t>(t->pool.size());
    // The pool is only enlarged, not cut. The new entries need no linking here, because the free
    // list is restored from the dump along with the other cells.
    if (p > alt) {
        try {
            t->pool.resize(static_cast<size_t>(p));
        } catch (const std::bad_alloc&) {
            return fehler();
        }
    }
    if (p > 0 && fread(t->pool.data(), sizeof(Herkunftsglied), static_cast<size_t>(p), stream) != static_cast<size_t>(p))
        return fehler();
    // Links and object indices are checked before the cells take them over, so that later walks
    // and lookups stay inside the pool and the object list.
    for (int32_t i = 0; i < p; ++i) {
        const Herkunftsglied& g = t->pool[static_cast<size_t>(i)];
        if (g.naechster < -1 || g.naechster >= p || g.objekt < -1 ||
            g.objekt >= static_cast<int32_t>(t->objekte.size())) {
            return fehler();
        }
    }
    int32_t o = 0;
    // The table may have gained objects since the dump was written, so a smaller count is
    // accepted; a larger one means the indices cannot belong to this table.
    if (fread(&o, 4, 1, stream) != 1 || o < 0 || o > static_cast<int32_t>(t->objekte.size())) return fehler();
    for (int32_t i = 0; i < n; ++i) {
        int32_t c = zellen[3 * static_cast<size_t>(i)], a = zellen[3 * static_cast<size_t>(i) + 1],
                b = zellen[3 * static_cast<size_t>(i) + 2];
        // Count, first and last must agree on whether the chain is empty: 0, -1, -1 passes, while
        // 0, 5, 5 or 2, 5, -1 is refused.
        if (c < 0 || c > p || a < -1 || a >= p || b < -1 || b >= p || ((c == 0) != (a < 0)) || ((a < 0) != (b < 0))) {
            return fehler();
        }
        Herkunftszelle& z = t->zellen[static_cast<size_t>(i)];
        z.anzahl = c;
        z.erster = a;
        z.letzter = b;
        z.tabelle = t;
    }
    // Entries the dump did not know are free as well.
    int32_t groesster = 0;
    for (int32_t i = 0; i < n; ++i) groesster = std::max(groesster, t->zellen[static_cast<size_t>(i)].anzahl);
    t->laengste_kette = std::max(t->laengste_kette, groesster);
    // Must follow the restoring of the cells, since it appends to the free list head just read. If
    // the dump held 120 entries and the pool now has 240, entries 120 to 239 are added.
    if (alt > p) Verkette_Frei(t, p, alt);
    return 1;
}

// ---- labels -----------------------------------------------------------------------

void Format_Faktor(char* puffer, int groesse, double faktor) {
    if (!puffer || groesse <= 0) return;
    snprintf(puffer, static_cast<size_t>(groesse), "%.3f", faktor);
    char* punkt = strchr(puffer, '.');
    // Without a point, as in a buffer too short to reach it, nothing is stripped; the zeros at the
    // end would belong to the whole number.
    if (!punkt) return;
    char* ende = puffer + strlen(puffer);
    while (ende > punkt + 1 && ende[-1] == '0') *--ende = '\0';
    // The stripping stops behind the point, so 10.000 becomes "10." and then "10", not "1".
    if (ende == punkt + 1) *punkt = '\0';
}

namespace {

// Collects the label in the caller's buffer and keeps it terminated after every append. Once full
// it ignores further text, so the callers need not check each piece.
struct Textpuffer {
    char* p;
    int groesse;
    int pos = 0;
    bool voll = false;
    // Appends; when the text does not fit, the last places before the
    // terminator become dots and the label stops.
    void Append(const char* text) {
        if (voll) return;
        int n = static_cast<int>(strlen(text));
        // The terminator needs a place as well, hence >=. With size 10, pos 6 and "Lf12", three
        // characters are copied and then overwritten by the dots, leaving the first six characters
        // and "...". A buffer below 4 gets as many dots as fit.
        if (n + pos >= groesse) {
            int rest = groesse - 1 - pos;
            if (rest > 0) memcpy(p + pos, text, static_cast<size_t>(rest));
            int punkte = groesse < 4 ? groesse - 1 : 3;
            for (int i = 0; i < punkte; ++i) p[groesse - 2 - i] = '.';
            pos = groesse - 1;
            p[pos] = '\0';
            voll = true;
            return;
        }
        memcpy(p + pos, text, static_cast<size_t>(n) + 1);
        pos += n;
    }
};

// Reads the object as a DefKopf, so every object named by a header or term entry must begin with
// one. Without an object the label shows 0.
int32_t Kopf_Id(const void* objekt) { return objekt ? static_cast<const DefKopf*>(objekt)->id : 0; }
// A load collective is named by its number: the run numbers the ids of
// collectives without stored results above 1000000.
int32_t Kopf_Nummer(const void* objekt) { return objekt ? static_cast<const DefKopf*>(objekt)->nummer : 0; }

}  // namespace

int Format_Herkunft(char* puffer, int groesse, const Herkunftszelle* zelle, int flags,
                    const char* const* komponentennamen) {
    if (!puffer || groesse <= 0) return -1;
    puffer[0] = '\0';
    if (!zelle) return -1;
    // Without names the component part is dropped, as the lookup below would go through a null
    // array.
    if (!komponentennamen) flags &= ~HERKUNFT_MIT_KOMPONENTE;
    const Herkunftstabelle* t = zelle->tabelle;
    if (!t || zelle->anzahl <= 0) return 0;
    // The chain is gathered first because a term has to look at its successor to decide about
    // brackets.
    std::vector<const Herkunftsglied*> kette;
    for (int32_t i = zelle->erster, n = 0; i >= 0 && static_cast<size_t>(i) < t->pool.size() && n < zelle->anzahl;
         ++n) {
        kette.push_back(&t->pool[static_cast<size_t>(i)]);
        i = kette.back()->naechster;
    }
    Textpuffer b{puffer, groesse};
    char text[160];
    bool erster_term = true;
    bool klammer = false;
    for (size_t k = 0; k < kette.size() && !b.voll; ++k) {
        const Herkunftsglied& g = *kette[k];
        const void* objekt = Objekt(t, g.objekt);
        if (g.art & HERKUNFT_NACHWEIS) {
            if (!(flags & HERKUNFT_OHNE_NACHWEIS)) {
                snprintf(text, sizeof text, "Nw%d:", Kopf_Id(objekt));
                b.Append(text);
            }
            continue;
        }
        if (g.art & HERKUNFT_EXTREMIERUNG) {
            if (!(flags & HERKUNFT_OHNE_EXTREMIERUNG)) {
                snprintf(text, sizeof text, "Ex%d", Kopf_Id(objekt));
                b.Append(text);
                if (flags & HERKUNFT_MIT_KOMPONENTE) {
                    // Component and side are kept in float factors; adding 0.5 before the cast
                    // rounds them to the nearest whole number.
                    int komponente = static_cast<int>(g.faktor1 + 0.5f);
                    const char* name = komponente >= 0 ? komponentennamen[komponente] : nullptr;
                    snprintf(text, sizeof text, "[%s %s]", static_cast<int>(g.faktor2 + 0.5f) ? "max" : "min",
                             name ? name : "");
                    b.Append(text);
                }
                b.Append(":");
            }
            continue;
        }
        if (g.art & HERKUNFT_LASTKOLLEKTIV) {
            if (!(flags & HERKUNFT_OHNE_LASTKOLLEKTIV)) {
                snprintf(text, sizeof text, "Lk%d:", Kopf_Nummer(objekt));
                b.Append(text);
            }
            continue;
        }
        // Skipped before the "+" is written, so a term without effect leaves no stray sign.
        if (g.faktor1 * g.faktor2 == 0.0f) continue;
        if (!erster_term) b.Append("+");
        erster_term = false;
        const Herkunftsglied* naechster = k + 1 < kette.size() ? kette[k + 1] : nullptr;
        // Neighbours with equal factors share one bracket. Factors (1.35, 1), (1.35, 1), (1.5,
        // 0.7) on load cases 1 to 3 give "1.35*(Lf1+Lf2)+0.7*1.5*Lf3"; factor 2 comes first and a
        // factor of 1 is left out.
        bool gleich = naechster && naechster->faktor1 == g.faktor1 && naechster->faktor2 == g.faktor2;
        if (!klammer) {
            bool geschrieben = false;
            if (g.faktor2 != 1.0f) {
                Format_Faktor(text, sizeof text, g.faktor2);
                b.Append(text);
                geschrieben = true;
            }
            if (g.faktor1 != 1.0f) {
                if (geschrieben) b.Append("*");
                Format_Faktor(text, sizeof text, g.faktor1);
                b.Append(text);
                geschrieben = true;
            }
            if (geschrieben) {
                // A bracket opens only behind a written factor; equal terms with both factors 1
                // are simply joined, as in "Lf1+Lf2".
                if (gleich) {
                    b.Append("*(");
                    klammer = true;
                } else {
                    b.Append("*");
                }
            }
        }
        int32_t id = Kopf_Id(objekt);
        if (g.art & HERKUNFT_LASTFALL) {
            // Imperfections share the load case kind and are told apart by an id above the offset,
            // which is subtracted for the label.
            if (id > IMPERFEKTION_OFFSET) {
                snprintf(text, sizeof text, "Ip%d", id - IMPERFEKTION_OFFSET);
            } else {
                snprintf(text, sizeof text, "Lf%d", id);
            }
        } else if (g.art & HERKUNFT_EINWIRKUNG) {
            snprintf(text, sizeof text, "Ew%d", id);
        } else {
            snprintf(text, sizeof text, "??");
        }
        b.Append(text);
        if (klammer && !gleich) {
            b.Append(")");
            klammer = false;
        }
    }
    // Closes a bracket left open when the loop stopped early; on a full buffer the append does
    // nothing.
    if (klammer) b.Append(")");
    return b.pos;
}

int Print_Extremwert_Herkunft(FILE* stream, const Herkunftszelle* zelle, int flags,
                              const char* const* komponentennamen, const Herkunftsumbruch& umbruch) {
    const char* vortext = umbruch.vortext;
    const int erste_breite = umbruch.erste_breite;
    const char* fortsetzung = umbruch.fortsetzung;
    const int fortsetzung_breite = umbruch.fortsetzung_breite;
    const char fuellzeichen = umbruch.fuellzeichen;
    if (!stream) return 0;
    char text[1000];
    int n = Format_Herkunft(text, sizeof text, zelle, flags, komponentennamen);
    if (n < 0) return 0;
    // An empty label is a success and prints nothing, not even the lead text.
    if (n == 0) return 1;
    if (vortext) fputs(vortext, stream);
    const char* prefix = fortsetzung ? fortsetzung : "";
    int breite = erste_breite;
    // No room on the first line: the label starts on a continuation line, or is left out if there
    // are none.
    if (breite <= 0) {
        if (fortsetzung_breite <= 0) return ferror(stream) ? 0 : 1;
        fputc('\n', stream);
        fputs(prefix, stream);
        breite = fortsetzung_breite;
    }
    const char* rest = text;
    while (static_cast<int>(strlen(rest)) > breite) {
        int stueck = breite;
        // Looks backwards for the last "+" inside the width. Width 12 cuts "1.35*Lf1+1.5*Lf2" into
        // "1.35*Lf1" and "+1.5*Lf2". Position 0 is excluded because a continuation usually starts
        // with "+", and a piece of length 0 would loop forever. Without a "+" the cut falls at the
        // full width.
        for (int i = breite - 1; i > 0; --i) {
            if (rest[i] == '+') {
                stueck = i;
                break;
            }
        }
        fwrite(rest, 1, static_cast<size_t>(stueck), stream);
        if (fuellzeichen) {
            for (int i = stueck; i < breite; ++i) fputc(fuellzeichen, stream);
        }
        rest += stueck;
        // Without continuation lines the rest of the label is dropped, and the status still
        // reports only the state of the stream.
        if (fortsetzung_breite <= 0) return ferror(stream) ? 0 : 1;
        fputc('\n', stream);
        fputs(prefix, stream);
        breite = fortsetzung_breite;
    }
    // The last piece is written without fill characters.
    fputs(rest, stream);
    return ferror(stream) ? 0 : 1;
}
