#include "slabtools/werkstoffe_fund.h"

#include "slabtools/versionsdaten_fund.h"
#include "frame/meldungen.h"
#include "frame/orvi.h"

#include <cmath>

namespace {

const char* const beton_neu[15] = {"C12/15",  "C16/20",  "C20/25",  "C25/30", "C30/37",
                                   "C35/45",  "C40/50",  "C45/55",  "C50/60", "C55/67",
                                   "C60/75",  "C70/85",  "C80/95",  "C90/105", "C100/115"};
const char* const beton_alt[5] = {"B15", "B25", "B35", "B45", "B55"};

bool Gleiche_Staehle(const Werkstoffauswahl* w)
{
    return w->stahlindex[0] == w->stahlindex[1] &&
           std::round(w->stahl[0].fyk * 1e5) == std::round(w->stahl[1].fyk * 1e5);
}

void Block_Ende(FILE* stream)
{
    std::fputs("0 0 -1 -1\n", stream);
    std::fputs("#END_OF_TEXT\n", stream);
}

}  // namespace

double Get_Gamma_S_Situation(int situation) { return situation == SITUATION_AUSSERGEWOEHNLICH ? 1.0 : 1.15; }

double Get_Gamma_C_Situation(double fck, int situation)
{
    const double basis = situation == SITUATION_AUSSERGEWOEHNLICH ? 1.3 : 1.5;
    const double faktor = 1.0 / (1.1 - fck * 0.001 / 500.0);
    return basis * (faktor > 1.0 ? faktor : 1.0);
}

double Calc_Eta1_Leichtbeton(double dichte) { return 0.40 + 0.60 * dichte / 2200.0; }

double Round_Up(double x) { return -std::floor(-x); }

const char* Get_Betonname_Neu(int index)
{
    return index >= BETONINDEX_NEU_ERSTER && index < BETONINDEX_NEU_ERSTER + 15 ? beton_neu[index - 5] : "";
}

int Write_StahlKennwerte(const StahlKennwerte* s)
{
    return Write_Gruppenversion(STAHLKENNWERTE_VERSION) || Write_Versionsfeld(s->name, VFELD_TEXT) ||
                   Write_Versionsfeld(&s->fyk, VFELD_DOUBLE) || Write_Versionsfeld(&s->ftk, VFELD_DOUBLE) ||
                   Write_Versionsfeld(&s->eps_uk, VFELD_DOUBLE) || Write_Versionsfeld(&s->Es, VFELD_DOUBLE) ||
                   Write_Versionsfeld(&s->reserve, VFELD_DOUBLE) || Write_Versionszeilenende()
               ? 1
               : 0;
}

int Write_BetonKennwerte_Fund(const BetonKennwerte* b)
{
    const int leicht = b->leichtbeton;
    const int zusatz = b->zusatzwert;
    return Write_Gruppenversion(BETONKENNWERTE_VERSION_FUND) || Write_Versionsfeld(b->name, VFELD_TEXT) ||
                   Write_Versionsfeld(&b->fck, VFELD_DOUBLE) || Write_Versionsfeld(&b->alpha, VFELD_DOUBLE) ||
                   Write_Versionsfeld(&b->eps_c2, VFELD_DOUBLE) || Write_Versionsfeld(&b->eps_c2u, VFELD_DOUBLE) ||
                   Write_Versionsfeld(&b->n, VFELD_DOUBLE) || Write_Versionsfeld(&leicht, VFELD_INT) ||
                   Write_Versionsfeld(&b->dichte, VFELD_DOUBLE) || Write_Versionsfeld(&b->reserve, VFELD_DOUBLE) ||
                   Write_Versionsfeld(&zusatz, VFELD_INT) || Write_Versionsfeld(&b->Ecm, VFELD_DOUBLE) ||
                   Write_Versionszeilenende()
               ? 1
               : 0;
}

namespace {

int Write_Stahl(const Werkstoffauswahl* w, int k, Werkstoffnormfamilie norm)
{
    if (w->stahlindex[k] == STAHLINDEX_FREI) {
        const int frei = WERKSTOFF_FREI;
        if (Write_Versionsfeld(&frei, VFELD_INT)) return 1;
        if (norm != Werkstoffnormfamilie::DIN1045_88 && Write_StahlKennwerte(&w->stahl[k])) return 1;
    } else {
        if (Write_Versionsfeld(&w->stahlindex[k], VFELD_INT)) return 1;
        if (norm != Werkstoffnormfamilie::DIN1045_88 && Write_Versionsfeld(&w->stahl[k].reserve, VFELD_DOUBLE))
            return 1;
    }
    return Write_Versionszeilenende();
}

}  // namespace

int Write_Werkstoffauswahl(const Werkstoffauswahl* w, Werkstoffnormfamilie norm)
{
    const double eins = WERKSTOFFAUSWAHL_VERSION;
    if (Write_Versionsfeld(&eins, VFELD_DOUBLE)) return 1;
    if (w->betonindex == BETONINDEX_FREI) {
        const int frei = WERKSTOFF_FREI;
        if (Write_Versionsfeld(&frei, VFELD_INT)) return 1;
        if (norm != Werkstoffnormfamilie::DIN1045_88 && Write_BetonKennwerte_Fund(&w->beton)) return 1;
    } else {
        if (Write_Versionsfeld(&w->betonindex, VFELD_INT)) return 1;
        if (norm != Werkstoffnormfamilie::DIN1045_88) {
            const int leicht = w->beton.leichtbeton;
            if (Write_Versionsfeld(&leicht, VFELD_INT) || Write_Versionsfeld(&w->beton.dichte, VFELD_DOUBLE) ||
                Write_Versionsfeld(&w->beton.reserve, VFELD_DOUBLE))
                return 1;
        }
    }
    if (Write_Versionszeilenende()) return 1;
    return Write_Stahl(w, 0, norm) || Write_Stahl(w, 1, norm) ? 1 : 0;
}

void Print_BetonKennwerte(FILE* stream, const BetonKennwerte* b)
{
    if (!stream) return;
    std::fputs("#SHOWTABLE\n0 1 7\n", stream);
    std::fprintf(stream, " Betonfestigkeitsklasse \316b%s\n", b->name);
    std::fprintf(stream, "  charakteristische Zylinderdruckfestigkeit f\316\\ck\316r = %.1f MN/m\316/2\316r\n",
                 b->fck * 0.001);
    std::fprintf(stream, "  Abminderungswert zur Berücksichtigung der Langzeitwirkung %s = %.3f\n", "\272",
                 b->alpha);
    std::fprintf(stream, "  Dehnung bei Erreichen der Festigkeitsgrenze %s\316\\c2\316r = %.2f %s\n", "\276",
                 b->eps_c2 * 1000.0, "\211");
    std::fprintf(stream, "  maximale Dehnung %s\316\\c2u\316r = %.2f %s\n", "\276", b->eps_c2u * 1000.0, "\211");
    std::fprintf(stream, "  Exponent in Gl.65 (Parabelabschn. des Parabel-Rechteck Diagr.) n = %.2f\n", b->n);
    std::fprintf(stream, "  Dichte %s\316\\c\316r = %.f kg/m\316/3\316r\n", "\313", b->dichte);
    std::fprintf(stream, "  mittlerer Elastizitätsmodul E\316\\cm\316r = %.1f MN/m\316/2\316r\n", b->Ecm * 0.001);
    Block_Ende(stream);
    OLI_setYPositionCM_(stream, 1, -0.8);
}

void Print_StahlKennwerte(FILE* stream, const StahlKennwerte* s, int art)
{
    if (!stream) return;
    const char* zusatz = art == STAHLBLOCK_BIEGUNG ? "(Biegebewehrung) " : art == STAHLBLOCK_SCHUB ? "(Schubbewehrung) " : "";
    std::fputs("#SHOWTABLE\n0 1 4\n", stream);
    std::fprintf(stream, " Betonstahlsorte %s\316b%s\n", zusatz, s->name);
    std::fprintf(stream, "  charakteristischer Wert der Streckgrenze f\316\\yk\316r = %.1f MN/m\316/2\316r\n",
                 s->fyk * 0.001);
    std::fprintf(stream, "  charakteristischer Wert der Zugfestigkeit f\316\\tk\316r = %.1f MN/m\316/2\316r\n",
                 s->ftk * 0.001);
    std::fprintf(stream, "  rechnerische Bruchdehnung %s\316\\su\316r = %.2f %s\n", "\276", s->eps_uk * 1000.0,
                 "\211");
    std::fprintf(stream, "  Elastizitätsmodul E\316\\s\316r = %.1f MN/m\316/2\316r\n", s->Es * 0.001);
    Block_Ende(stream);
    OLI_setYPositionCM_(stream, 1, -0.8);
}

int Print_Werkstoffe(FILE* stream, const Werkstoffauswahl* w, Werkstoffnormfamilie norm, const char* titel)
{
    if (!stream) return 0;
    if (titel && titel[0]) {
        std::fputs("#SHOWTABLE\n0 1 0\n", stream);
        std::fprintf(stream, " \316_%s:\n", titel);
        Block_Ende(stream);
        OLI_setYPositionCM_(stream, 1, -0.8);
    }
    if (norm == Werkstoffnormfamilie::DIN1045_88) {
        if (w->stahlindex[0] == w->stahlindex[1]) {
            std::fputs("#SHOWTABLE\n0 2 0\n", stream);
            std::fprintf(stream, " Betonfestigkeitsklasse \316b%s\316r\n", w->beton_alt.name);
            std::fprintf(stream, " Betonstahlsorte \316b%s\n", w->stahl_alt[0].name);
        } else {
            std::fputs("#SHOWTABLE\n0 3 0\n", stream);
            std::fprintf(stream, " Betonfestigkeitsklasse \316b%s\316r\n", w->beton_alt.name);
            std::fprintf(stream, " Betonstahlsorte (Biegebewehrung) \316b%s\n", w->stahl_alt[0].name);
            std::fprintf(stream, " Betonstahlsorte (Schubbewehrung) \316b%s\n", w->stahl_alt[1].name);
        }
        Block_Ende(stream);
        return 0;
    }
    const bool tabelle = w->betonindex > 4 && w->betonindex != BETONINDEX_FREI && w->stahlindex[0] > 2 &&
                         w->stahlindex[0] != STAHLINDEX_FREI && w->stahlindex[1] > 2 &&
                         w->stahlindex[1] != STAHLINDEX_FREI;
    const bool gleich = Gleiche_Staehle(w);
    if (tabelle) {
        std::fputs(gleich ? "#SHOWTABLE\n0 2 0\n" : "#SHOWTABLE\n0 3 0\n", stream);
        std::fprintf(stream, " Betonfestigkeitsklasse \316b%s\316r", w->beton.name);
        if (Is_Leichtbeton(&w->beton))
            std::fprintf(stream, " mit %s\316\\c\316r = %.f kg/m\316/3\316r\n", "\313", w->beton.dichte);
        else
            std::fputs("\n", stream);
        if (gleich) {
            std::fprintf(stream, " Betonstahlsorte \316b%s\n", w->stahl[0].name);
        } else {
            std::fprintf(stream, " Betonstahlsorte (Biegebewehrung) \316b%s\n", w->stahl[0].name);
            std::fprintf(stream, " Betonstahlsorte (Schubbewehrung) \316b%s\n", w->stahl[1].name);
        }
        Block_Ende(stream);
        return 0;
    }
    Print_BetonKennwerte(stream, &w->beton);
    if (gleich) {
        Print_StahlKennwerte(stream, &w->stahl[0], STAHLBLOCK_EINFACH);
    } else {
        Print_StahlKennwerte(stream, &w->stahl[0], STAHLBLOCK_BIEGUNG);
        Print_StahlKennwerte(stream, &w->stahl[1], STAHLBLOCK_SCHUB);
    }
    return 0;
}

int Convert_Betonguete_Altnorm(int index, const char* bauteil)
{
    if (index <= 4) return index;
    int alt = 1;
    if (index == 5 || index == 6) alt = 0;
    else if (index == 9) alt = 2;
    else if (index == 10 || index == 11) alt = 3;
    if (bauteil)
        Print_Meldung("Betongüte %s (%s) wird in %s geändert", Get_Betonname_Neu(index), bauteil, beton_alt[alt]);
    return alt;
}

int Convert_Stahlguete_Altnorm(int index, const char* bauteil)
{
    if (index < 3) return index;
    if (bauteil) {
        const char* name = index == 3 ? "BSt 500 S(A)" : index == 4 ? "BSt 500 S(B)" : "";
        Print_Meldung("Stahlgüte %s (%s) wird in %s geändert", name, bauteil, "BSt 500 S");
    }
    return 2;
}
