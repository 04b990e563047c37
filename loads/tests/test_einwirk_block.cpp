// The block "EINWIRK-2003": golden blocks of versions 4 and 3, every field
// written and read back, the older versions, and damaged and hostile
// blocks (bounded counts, finite numbers, references that point nowhere,
// cyclic parents).
#include "loads/tests/lastmodell_hilfen.h"

#include <cmath>
#include <random>

using namespace lastmodell_test;

namespace {

class EinwirkBlock : public Modell {
protected:
    // The example of one action, one alternative folder with two load cases
    // and group B named.
    void Beispiel()
    {
        EinwirkungSatz* wind = Einwirkung(1, EINWIRKUNG_VERAENDERLICH, UNTERART_WIND, "Wind");
        LastfallordnerSatz* o = Ordner(wind, nullptr, ORDNER_ALTERNATIV, 0, "Windrichtungen");
        Lastfall(1, wind, o, "Wind von links");
        Lastfall(2, wind, o, "Wind von rechts");
        Set_Alternativgruppe_Name(2, "Schnee");
    }

    static std::string Modellbild()
    {
        // Everything the block carries, as text, for comparisons.
        const Einwirkungsmodell& m = Get_Einwirkungsmodell();
        std::string s;
        char z[400];
        std::snprintf(z, sizeof z, "ids %d %d %d family %d\n", m.letzteEinwirkungId, m.letzteLastfallId,
                      m.letzteImperfektionId, m.normfamilie);
        s += z;
        for (const EinwirkungSatz* e = m.ersteEinwirkung; e; e = e->naechste) {
            std::snprintf(z, sizeof z, "A %d %d %d %d %d %d [%s]\n", e->id, e->nummer, e->art, e->unterart, e->ermuedung,
                          e->baumzustand, e->name);
            s += z;
        }
        for (const LastfallordnerSatz* o = m.ersterOrdner; o; o = o->naechste) {
            std::snprintf(z, sizeof z, "O %d %d parent %d action %d %d [%s]\n", o->art, o->brueckenlasttyp,
                          Get_Lastfallordner_Nummer(o->eltern), Get_Einwirkung_Index(o->einwirkung), o->baumzustand,
                          o->name);
            s += z;
        }
        for (const LastfallSatz* l = m.ersterLastfall; l; l = l->naechste) {
            std::snprintf(z, sizeof z, "L %d %d %d %d action %d folder %d [%s]\n", l->id, l->nummer, l->art, l->gruppe,
                          Get_Einwirkung_Index(l->einwirkung), Get_Lastfallordner_Nummer(l->ordner), l->name);
            s += z;
        }
        for (const ImperfektionSatz* p = m.ersteImperfektion; p; p = p->naechste) {
            std::snprintf(z, sizeof z, "I %d %d %d %d %d %d %.6f %.6f [%s]", p->id, p->nummer, p->typ, p->anzahl,
                          p->reserve, p->eigenform, p->ausmitte, p->kriechzahl, p->name);
            s += z;
            for (int i = 0; i < p->anzahl; ++i) {
                std::snprintf(z, sizeof z, " (%d %.6f)", p->eintraege[i].lastfall, p->eintraege[i].faktor);
                s += z;
            }
            s += "\n";
        }
        for (int g = 1; g <= ALTERNATIVGRUPPEN; ++g) s += std::string(m.gruppennamen[g - 1]) + "|";
        return s;
    }

    // Invariants every read must keep, however damaged the input.
    static void Pruefe_Konsistenz()
    {
        const Einwirkungsmodell& m = Get_Einwirkungsmodell();
        int n = 0;
        for (const EinwirkungSatz* e = m.ersteEinwirkung; e; e = e->naechste) ++n;
        ASSERT_EQ(n, m.anzahlEinwirkungen);
        n = 0;
        for (const LastfallordnerSatz* o = m.ersterOrdner; o; o = o->naechste) {
            ++n;
            int schritte = 0;
            for (const LastfallordnerSatz* p = o->eltern; p; p = p->eltern) {
                ASSERT_LE(++schritte, m.anzahlOrdner) << "cyclic parents";
                ASSERT_EQ(p->einwirkung, o->einwirkung);
            }
        }
        ASSERT_EQ(n, m.anzahlOrdner);
        n = 0;
        for (const LastfallSatz* l = m.ersterLastfall; l; l = l->naechste) ++n;
        ASSERT_EQ(n, m.anzahlLastfaelle);
        n = 0;
        for (const ImperfektionSatz* p = m.ersteImperfektion; p; p = p->naechste) {
            ++n;
            ASSERT_GE(p->anzahl, 0);
            ASSERT_LE(p->anzahl, IMPERFEKTION_MAX_EINTRAEGE);
            for (int i = 0; i < p->anzahl; ++i) ASSERT_TRUE(std::isfinite(p->eintraege[i].faktor));
            ASSERT_TRUE(std::isfinite(p->ausmitte));
            ASSERT_TRUE(std::isfinite(p->kriechzahl));
        }
        ASSERT_EQ(n, m.anzahlImperfektionen);
    }
};

const std::string Golden4 =
    "\nEINWIRK-2003 4\n"
    " 1 1 2 2 0 0 1 0\n"
    " 1 1 2 8 0 2 «Wind                    »\n"
    " -1\n"
    " 1 0 0 0 0 0 2 «Windrichtungen                 »\n"
    " -1\n"
    " 1 1 1 1 0 1 «Wind von links          »\n"
    " 2 2 1 1 0 1 «Wind von rechts         »\n"
    " -1\n"
    " -1\n"
    " 1 «Schnee»\n"
    " -1\n";

const std::string GoldenBild =
    "ids 1 2 0 family 0\nA 1 1 2 8 0 2 [Wind                    ]\n"
    "O 1 0 parent 0 action 0 2 [Windrichtungen                 ]\n"
    "L 1 1 1 1 action 0 folder 1 [Wind von links          ]\n"
    "L 2 2 1 1 action 0 folder 1 [Wind von rechts         ]\n";

TEST_F(EinwirkBlock, GoldenBlockVersionFour)
{
    Beispiel();
    EXPECT_EQ(Block(), Golden4);
}

// The prestressed program writes version 3: five numbers per action.
TEST_F(EinwirkBlock, GoldenBlockVersionThree)
{
    Beispiel();
    Get_Einwirkungsmodell().ersteEinwirkung->ermuedung = 1;
    Set_Einwirk_Schreibversion(3);
    std::string erwartet = Golden4;
    erwartet.replace(erwartet.find("EINWIRK-2003 4"), 14, "EINWIRK-2003 3");
    erwartet.replace(erwartet.find(" 1 1 2 8 0 2 "), 13, " 1 1 2 8 2 ");
    EXPECT_EQ(Block(), erwartet);
    // Read back: the version-3 block has no fatigue flag.
    ASSERT_EQ(Lies(erwartet), 1);
    EXPECT_EQ(Get_Einwirkungsmodell().ersteEinwirkung->ermuedung, 0);
    EXPECT_EQ(Get_Einwirkungsmodell().ersteEinwirkung->baumzustand, 2);
    Set_Einwirk_Schreibversion(5);  // ignored
    EXPECT_EQ(Get_Einwirk_Schreibversion(), 3);
}

TEST_F(EinwirkBlock, EveryFieldSurvivesWriteAndRead)
{
    Get_Einwirkungsmodell().normfamilie = LASTNORM_DIN1072_FB101;
    EinwirkungSatz* g = Einwirkung(3, EINWIRKUNG_STAENDIG, 0, "Eigengewicht");
    g->baumzustand = 0;
    EinwirkungSatz* v = Einwirkung(1, EINWIRKUNG_VERAENDERLICH, UNTERART_FAHRZEUG_160KN, "Verkehr");
    v->ermuedung = 1;
    LastfallordnerSatz* o1 = Ordner(v, nullptr, ORDNER_BRUECKENBAU, 15, "Hauptspur");
    LastfallordnerSatz* o2 = Ordner(v, o1, ORDNER_ALTERNATIV, 0, "Stellungen");
    o2->baumzustand = 0;
    Ordner(g, nullptr, ORDNER_AUFTEILEN, 0, "Abschnitte");
    Lastfall(5, v, o2, "Stellung 1");
    Lastfall(2, v, nullptr, "frei", LASTFALL_ALTERNATIV, 10);
    Lastfall(9, nullptr, nullptr, "ohne Einwirkung", LASTFALL_AUFTEILEN, 1);
    ImperfektionSatz* p = Imperfektion(1, IMPERFEKTION_EIGENWERT, "Knick", {{5, 1.35}, {2, -0.5}});
    p->reserve = 17;
    p->eigenform = 3;
    p->ausmitte = 0.0125;
    p->kriechzahl = 2.25;
    Imperfektion(2, IMPERFEKTION_MANUELL, "Schief");
    Get_Einwirkungsmodell().letzteLastfallId = 40;  // ids are not renumbered
    Set_Alternativgruppe_Name(1, "Nutzlast");
    Set_Alternativgruppe_Name(10, "Kran");
    Number_Lastfallordner();
    const std::string vorher = Modellbild();
    const std::string block = Block();
    Set_Alternativgruppe_Name(1, "");
    Set_Alternativgruppe_Name(10, "");
    ASSERT_EQ(Lies(block), 1);
    EXPECT_EQ(Modellbild(), vorher);
    EXPECT_EQ(Block(), block);
}

TEST_F(EinwirkBlock, EmptyModelWritesCountsAndFiveTerminators)
{
    Get_Einwirkungsmodell().normfamilie = 2;
    EXPECT_EQ(Block(), "\nEINWIRK-2003 4\n 0 0 0 0 0 0 0 2\n -1\n -1\n -1\n -1\n -1\n");
    const std::string block = Block();
    Get_Einwirkungsmodell().normfamilie = 0;
    ASSERT_EQ(Lies(block), 1);
    EXPECT_EQ(Get_Einwirkungsmodell().normfamilie, 2);
    EXPECT_EQ(Get_Einwirkungsmodell().anzahlEinwirkungen, 0);
}

// Reading the older versions and the choices the reader makes.
TEST_F(EinwirkBlock, EdgeCasesOfTheBlock)
{
    struct Fall {
        const char* was;
        std::string block;
        const char* script;
        int ergebnis;
        std::string bild;  // expected Modellbild() without the group names
    };
    const std::string v4Rumpf = Golden4.substr(Golden4.find(" 1 1 2 2"));
    const Fall faelle[] = {
        {"version 1: six counts, no folders, five numbers per load case",
         "text before\nEINWIRK-2001\n 1 4 1 7 0 0\n 4 1 2 7 2 «Schnee»\n -1\n 7 1 2 3 0 «LF»\n -1\n -1\n -1\n", "", 1,
         "ids 4 7 0 family 0\nA 4 1 2 7 0 2 [Schnee                  ]\n"
         "L 7 1 2 3 action 0 folder 0 [LF                      ]\n"},
        {"version 3: five numbers per action, fatigue flag 0",
         "\nEINWIRK-2003 3\n 1 1 0 0 0 0 0 1\n 1 1 4 9 0 «Zwang»\n -1\n -1\n -1\n -1\n -1\n", "", 1,
         "ids 1 0 0 family 1\nA 1 1 4 9 0 0 [Zwang                   ]\n"},
        {"version 5: warning, then read as version 4", "\nEINWIRK-2003 5\n" + v4Rumpf, "ok\n", 1,
         GoldenBild},
        {"key line without version reads as version 4", "\nEINWIRK-2003\n" + v4Rumpf, "", 1,
         GoldenBild},
        {"both key lines: the newer block is read",
         "EINWIRK-2001\n 1 9 0 0 0 0\n 9 1 1 0 2 «alt»\n -1\n -1\n -1\n -1\n\nEINWIRK-2003 4\n 0 0 0 0 0 0 0 3\n -1\n -1\n -1\n -1\n -1\n",
         "", 1, "ids 0 0 0 family 3\n"},
        {"action position -1 and folder past the end: none",
         "\nEINWIRK-2003 4\n 1 1 2 2 0 0 0 0\n 1 1 1 0 0 2 «G»\n -1\n -1\n 1 1 1 1 -1 0 «a»\n 2 2 1 1 0 7 «b»\n -1\n -1\n -1\n",
         "", 1,
         "ids 1 2 0 family 0\nA 1 1 1 0 0 2 [G                       ]\n"
         "L 1 1 1 1 action -1 folder 0 [a                       ]\nL 2 2 1 1 action 0 folder 0 [b                       ]\n"},
        {"names are cut to their field",
         "\nEINWIRK-2003 4\n 1 1 0 0 0 0 1 0\n 1 1 1 0 0 2 «123456789012345678901234567890»\n -1\n"
         " 0 0 0 0 0 0 2 «1234567890123456789012345678901234567890»\n -1\n -1\n -1\n -1\n",
         "", 1,
         "ids 1 0 0 family 0\nA 1 1 1 0 0 2 [123456789012345678901234]\n"
         "O 0 0 parent 0 action 0 2 [1234567890123456789012345678901]\n"},
        {"a count line that cannot be read", "\nEINWIRK-2003 4\n 1 1 x\n", "", 0, "ids 0 0 0 family 0\n"},
        {"a missing terminator ends the reading",
         "\nEINWIRK-2003 4\n 1 1 1 1 0 0 0 0\n 1 1 1 0 0 2 «G»\n 5\n 1 1 1 1 0 0 «a»\n -1\n", "", 1,
         "ids 1 1 0 family 0\nA 1 1 1 0 0 2 [G                       ]\n"},
        {"a damaged object line ends its list; the next number is the terminator",
         "\nEINWIRK-2003 4\n 2 2 1 1 0 0 0 0\n 1 1 1 0 0 2 «G»\n 2 x\n -1\n -1\n 1 1 1 1 0 0 «a»\n -1\n -1\n -1\n", "", 1,
         "ids 2 1 0 family 0\nA 1 1 1 0 0 2 [G                       ]\n"},
        {"no key line: empty model", "nothing here\n 1 1 1 1 1 1\n", "", 0, "ids 0 0 0 family 0\n"},
        {"a version below 1 is no block", "\nEINWIRK-2003 0\n 0 0 0 0 0 0 0 0\n", "", 0, "ids 0 0 0 family 0\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_(f.script);
        EXPECT_EQ(Lies(f.block), f.ergebnis);
        const std::string bild = Modellbild();
        EXPECT_EQ(bild.substr(0, bild.find("A: ")), f.bild);
    }
}

TEST_F(EinwirkBlock, NewerVersionShowsTheWarning)
{
    Orvi_Test_Set_Script_("ok\n");
    ASSERT_EQ(Lies("\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n"), 1);
    const std::string t = Orvi_Test_Transcript_();
    EXPECT_NE(t.find("=== MESSAGE \"Warnung\""), std::string::npos);
    EXPECT_NE(t.find("| Die das System beschreibende Datei wurde mit"), std::string::npos);
    EXPECT_NE(t.find("| Lastf\x84llen einzulesen, kann hierbei fehlschlagen!"), std::string::npos);
}

TEST_F(EinwirkBlock, GroupListEndsAtEmptyNameOrIndexOutsideRange)
{
    Set_Alternativgruppe_Name(1, "bleibt");
    Set_Alternativgruppe_Name(3, "auch");
    std::string kopf = "\nEINWIRK-2003 4\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n";
    // As the definitions model writes it: ten empty names.
    std::string leer;
    for (int g = 0; g < 10; ++g) leer += " " + std::to_string(g) + " «»\n";
    ASSERT_EQ(Lies(kopf + leer + " -1\n"), 1);
    EXPECT_STREQ(Get_Alternativgruppe_Name(1), "bleibt");
    EXPECT_STREQ(Get_Alternativgruppe_Name(3), "auch");
    ASSERT_EQ(Lies(kopf + " 1 «B neu»\n 10 «K»\n 2 «nicht mehr»\n -1\n"), 1);
    EXPECT_STREQ(Get_Alternativgruppe_Name(2), "B neu");
    EXPECT_STREQ(Get_Alternativgruppe_Name(3), "auch");
    EXPECT_STREQ(Get_Alternativgruppe_Name(1), "bleibt");
}

// The prestressed program used to take five numbers per action whatever the
// version: a version-4 entry read there lost its names silently.
TEST_F(EinwirkBlock, OneReaderForAllVersionsAlsoWhereVersionThreeIsWritten)
{
    Set_Einwirk_Schreibversion(3);
    ASSERT_EQ(Lies(Golden4), 1);
    const EinwirkungSatz* e = Get_Einwirkungsmodell().ersteEinwirkung;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->unterart, UNTERART_WIND);
    EXPECT_EQ(e->baumzustand, 2);
    EXPECT_STREQ(e->name, "Wind                    ");
    EXPECT_EQ(Get_Einwirkungsmodell().anzahlLastfaelle, 2);
}

TEST_F(EinwirkBlock, WithoutKeyLineTheHostReaderAnswers)
{
    static int gerufen = 0;
    Set_Read_Einwirk_Altformat([](FILE* f) {
        ++gerufen;
        return f ? 7 : 0;
    });
    EXPECT_EQ(Lies("LASTEN 1990\n 1 2 3\n"), 7);
    EXPECT_EQ(gerufen, 1);
    EXPECT_EQ(Lies(Golden4), 1);
    EXPECT_EQ(gerufen, 1);
}

// A folder that is its own ancestor, or whose parent lies in another action,
// sent every walk of the folder tree round for ever: it goes to the top
// level of its action.
TEST_F(EinwirkBlock, CyclicAndForeignParentsAreDropped)
{
    const std::string block =
        "\nEINWIRK-2003 4\n 2 2 0 0 0 0 5 0\n 1 1 1 0 0 2 «G»\n 2 2 2 1 0 2 «Q»\n -1\n"
        " 0 0 0 0 1 0 2 «selbst»\n"         // 1: its own parent
        " 0 0 0 0 3 0 2 «Ring a»\n"         // 2 -> 3
        " 0 0 0 0 2 0 2 «Ring b»\n"         // 3 -> 2
        " 0 0 0 0 2 1 2 «fremd»\n"          // 4: parent of action 0, itself of action 1
        " 0 0 0 0 3 0 2 «gut»\n"            // 5 -> 3, stays
        " -1\n -1\n -1\n -1\n";
    ASSERT_EQ(Lies(block), 1);
    Pruefe_Konsistenz();
    const LastfallordnerSatz* o = Get_Einwirkungsmodell().ersterOrdner;
    EXPECT_EQ(o->eltern, nullptr);
    const LastfallordnerSatz* a = o->naechste;
    const LastfallordnerSatz* b = a->naechste;
    EXPECT_EQ(a->eltern, nullptr);  // the first of the ring found it
    EXPECT_EQ(b->eltern, a);
    EXPECT_EQ(b->naechste->eltern, nullptr);
    EXPECT_EQ(b->naechste->naechste->eltern, b);
}

TEST_F(EinwirkBlock, HostileNumbersAreRefused)
{
    struct Fall {
        const char* was;
        std::string block;
        int imperfektionen;  // read
        int ergebnis;
    };
    const std::string kopf = "\nEINWIRK-2003 4\n";
    const std::string leer = " -1\n -1\n -1\n";
    const Fall faelle[] = {
        {"huge entry count allocates nothing",
         kopf + " 0 0 0 0 1 1 0 0\n -1\n" + leer.substr(0, 8) + " 1 1 2 2000000000 0 0 0.0 0.0 «p»\n -1\n -1\n", 0, 1},
        {"negative entry count", kopf + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 -3 0 0 0.0 0.0 «p»\n -1\n -1\n", 0, 1},
        {"not-a-number decimal", kopf + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 1 0 0 0 nan 0.0 «p»\n -1\n -1\n", 0, 1},
        {"infinite decimal", kopf + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 1 0 0 0 1e999 0.0 «p»\n -1\n -1\n", 0, 1},
        {"non-finite factor ends the entries",
         kopf + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 2 0 0 0.0 0.0 «p»\n     1 1e400\n -1\n -1\n", 1, 1},
        {"negative count", kopf + " -1 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n", 0, 0},
        {"overflowing count", kopf + " 99999999999 0 0 0 0 0 0 0\n", 0, 0},
        {"negative id counter", kopf + " 0 -5 0 0 0 0 0 0\n", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Lies(f.block), f.ergebnis);
        Pruefe_Konsistenz();
        EXPECT_EQ(Get_Einwirkungsmodell().anzahlImperfektionen, f.imperfektionen);
    }
    // The entries that could be read stay.
    ASSERT_EQ(Lies(kopf + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 3 0 0 0.0 0.0 «p»\n     4 1.5\n     x\n -1\n -1\n"), 1);
    EXPECT_EQ(Get_Einwirkungsmodell().ersteImperfektion->anzahl, 1);
}

TEST_F(EinwirkBlock, NameWithoutClosingGuillemetEndsItsList)
{
    const std::string block = "\nEINWIRK-2003 4\n 2 2 0 0 0 0 0 0\n 1 1 1 0 0 2 «G»\n 2 2 1 0 0 2 «" +
                              std::string(300, 'x') + "»\n -1\n -1\n -1\n -1\n -1\n";
    ASSERT_EQ(Lies(block), 1);
    EXPECT_EQ(Get_Einwirkungsmodell().anzahlEinwirkungen, 1);
    // 255 characters still are a name (cut to the field).
    ASSERT_EQ(Lies("\nEINWIRK-2003 4\n 1 1 0 0 0 0 0 0\n 1 1 1 0 0 2 «" + std::string(255, 'y') + "»\n -1\n"), 1);
    EXPECT_EQ(std::string(Get_Einwirkungsmodell().ersteEinwirkung->name), std::string(24, 'y'));
}

// Every cut and many damaged copies of a full block keep the model sound.
TEST_F(EinwirkBlock, TruncatedAndDamagedBlocksKeepTheModelSound)
{
    EinwirkungSatz* v = Einwirkung(1, 2, 8, "Wind");
    LastfallordnerSatz* o = Ordner(v, nullptr, 1, 0, "Richtungen");
    Ordner(v, o, 0, 0, "innen");
    Lastfall(1, v, o, "a");
    Imperfektion(1, 2, "k", {{1, 1.0}, {2, 2.0}});
    Set_Alternativgruppe_Name(4, "D");
    const std::string block = Block();
    for (size_t n = 0; n <= block.size(); ++n) {
        (void)Lies(block.substr(0, n));
        Pruefe_Konsistenz();
    }
    std::mt19937 zufall(1234);
    const char ersatz[] = "0123456789- \n-x.«»e";
    for (int runde = 0; runde < 2000; ++runde) {
        std::string b = block;
        for (int k = 0; k < 3; ++k) b[zufall() % b.size()] = ersatz[zufall() % (sizeof ersatz - 1)];
        Orvi_Test_Set_Script_("ok\nok\nok\n");
        (void)Lies(b);
        Pruefe_Konsistenz();
    }
}

}  // namespace
