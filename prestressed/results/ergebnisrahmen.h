// The frame of the result tables of the check document: the group heading
// rows that name the load collective or extremisation of an entry, the
// selection of the entries by the point's output kind, the error block of
// an empty result, the section-state line, the verdict rule, and the
// corner-stress tables of the load combinations and the load cases.
//
// Verdicts: a check is fulfilled by a utilisation from 0 up to and
// including 1.0; a negative utilisation (not determinable, or a section
// that cannot carry the load) is not fulfilled.
#pragma once

#include <cstdio>

#include "prestressed/results/nachweisergebnisse.h"
#include "prestressed/run/nachweisplugin.h"

// The output kinds of a check point.
enum Ausgabeart : int {
    AUSGABE_KEINE = 0,
    AUSGABE_ALLE = 1,          // every active entry
    AUSGABE_JE_GRUPPE = 2,     // per group the entry of the largest ratio
    AUSGABE_MASSGEBEND = 3,    // the governing entry only
};

// 0 <= eta <= 1.0.
bool Nachweis_Erfuellt(double eta);
// The entry is switched on: nothing switched it off (no engine entry, no
// flag pair, or computed set).
bool Ist_Aktiv(const Ergebniseintrag* e);

// 0 for no entry; 1 when it has no group or the remembered one; 2 when it
// differs (the group is then remembered).
int Check_Gruppenwechsel(const Ergebniseintrag* e, const DefKopf** gemerkt);
// The same, writing the heading row of a new group: " \316{\316R0xf00}
// \316bLastkollektiv %d" (a whole load collective) or "... Extremierung %d",
// ": %s" with a name, "\316r\n".
int Print_Gruppenzeile(std::FILE* o, const Ergebniseintrag* e, const DefKopf** gemerkt);

// Walks the n entries of a result by the output kind: 3 the governing
// entry; 2 per run of entries of one group the one of the largest ratio
// (the first of equal ones); 1 every active entry.  Each printed entry gets
// its group heading, then `zeilen(entry)`.
// `gemerkt` is the remembered group (a table that spans several blocks
// keeps one).
template <typename E, typename Ergebnis, typename Quote, typename Zeilen>
void Print_Eintraege(std::FILE* o, int art, E* e, int n, int massgebend, Ergebnis eintrag, Quote quote, Zeilen zeilen,
                     const DefKopf** gemerkt)
{
    const DefKopf*& gruppe = *gemerkt;
    if (!e || n < 1) return;
    if (art == AUSGABE_MASSGEBEND) {
        if (massgebend < 0 || massgebend >= n) return;
        (void)Print_Gruppenzeile(o, eintrag(e[massgebend]), &gruppe);
        zeilen(e[massgebend]);
    } else if (art == AUSGABE_JE_GRUPPE) {
        for (int i = 0; i < n;) {
            (void)Print_Gruppenzeile(o, eintrag(e[i]), &gruppe);
            const DefKopf* kopie = gruppe;
            int beste = i, j = i + 1;
            for (; j < n && Check_Gruppenwechsel(eintrag(e[j]), &kopie) != 2; ++j)
                if (quote(e[j]) > quote(e[beste])) beste = j;
            zeilen(e[beste]);
            i = j;
        }
    } else if (art == AUSGABE_ALLE) {
        for (int i = 0; i < n; ++i) {
            if (!Ist_Aktiv(eintrag(e[i]))) continue;
            (void)Print_Gruppenzeile(o, eintrag(e[i]), &gruppe);
            zeilen(e[i]);
        }
    }
}
template <typename E, typename Ergebnis, typename Quote, typename Zeilen>
void Print_Eintraege(std::FILE* o, int art, E* e, int n, int massgebend, Ergebnis eintrag, Quote quote, Zeilen zeilen)
{
    const DefKopf* gruppe = nullptr;
    Print_Eintraege(o, art, e, n, massgebend, eintrag, quote, zeilen, &gruppe);
}

// "Fehler, der Nachweis konnte nicht geführt werden!" in its own block.
void Print_Nachweis_Fehlertabelle(std::FILE* o);
// The plain text block that follows a table: "#END_OF_TEXT", then a block
// of free lines opened.
void Write_Textblock_Anfang(std::FILE* o);

// The section-state line of a result table (check 342 against 0, the
// others against f_ctm; at the limit state I).
void Print_Querschnittszustand(std::FILE* o, int nachweis, const Zustandssatz& z);

// Corner stresses of the load combinations (flag word f: bit 4 adds the
// origin column), written only when the bit of value 1 of the flags byte
// is set and the set holds an active load collective or corner-stress
// extreme.  Returns 0 without output or set.
int Print_Eckspannungen_Kombinationen(std::FILE* o, int flagwort, int flagbyte, const Ergebnissatz* satz);
int Print_Eckspannungskopf_Kombinationen(std::FILE* o, int flagwort);
int Print_Eckspannungszeile_Kombination(std::FILE* o, int flagwort, int komponente, int maxflag, const double* v,
                                        const Herkunftszelle* herkunft);
// The underline command of the corner component 12..15, or null (static
// buffer, valid until the next call).
const char* Format_Unterstreichung_Eckspannung(int komponente);
// Corner stresses of the load cases: the checks' header and row printers
// of a detail point's load-case table (its option 15; Print_Lastfalltabelle,
// prestressed/run/ergebnisausgabe.h), with the flag word and flags byte of
// that table.  The header writes nothing while bit 1 of the flags byte is
// clear, its title in plain type for a flag word of 0; a row writes
// nothing for a flag word of 0.  A load case whose corner stresses were
// not computed at the point (all four exactly 0: it has no N, M_y, M_z
// there, or the point has no check data) says so in place of four zeros,
// which would read as a load case free of stress.
int Print_Eckspannungskopf_Lastfall(std::FILE* o, int flagwort, int flagbyte);
int Print_Eckspannungszeile_Lastfall(std::FILE* o, int flagwort, int nummer, const char* name, const double* v);

// "Faktorisierung der Nachweisergebnisse": the largest utilisation U of the
// point (value 8 of its Punktextremsatz) with the load combination that
// produced it (extra cell 8 of row `zeile` of the origin table), through
// Print_Extremwerttabelle.  Written only when the bit of value 1 of the
// point's flags byte asks for it.  0 without output, values or origin
// table, or on a write error; else 1.
int Print_Ausnutzung_Faktorisierung(std::FILE* o, int flagbyte, const double* punktextremsatz, Herkunftstabelle* tabelle,
                                    int zeile);
