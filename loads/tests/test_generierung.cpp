// The load-collective generator against EN 1990 6.4.3 and 6.5.3 with
// Tables A1.1-A1.4 (and DIN 18800-1 (710)..(712)): hand cases as a table,
// the enumeration's edge cases, the faults mended (alternatives acting
// together, accidental actions together, the unfavourable flag of an
// entry), the search limits and Escape.
#include "loads/tests/generierung_hilfen.h"

#include <random>

#include "frame/orvi.h"

using namespace lastmodell_test;

namespace {

struct Handfall {
    const char* name;
    int typ;
    std::vector<std::pair<int, int>> arten;  // Einwirkungsart, Einwirkungsunterart per action
    Generierung::Einstellung e;
    std::vector<std::string> kollektive;
};

class Generator : public Generierung {
protected:
    // One load case per action, numbered like its action.
    void Modell_aus(const std::vector<std::pair<int, int>>& arten)
    {
        int i = 0;
        for (auto [art, unterart] : arten) {
            ++i;
            EinwirkungSatz* e = Einwirkung(i, art, unterart, ("E" + std::to_string(i)).c_str());
            Lastfall(i, e, nullptr, ("LF" + std::to_string(i)).c_str());
        }
        Fill_Nachweis_Auswahllisten(0);
    }
};

// Factors (Eurocode arrays as shipped, EN 1990 with the recommended values):
//  6.10, Table A1.2(B): G 1.35 unfavourable / 1.00 favourable, Q 1.5 / 0;
//        psi0 category A 0.7, wind 0.6.  Q leading: G + 1.5 Q (+ 1.5*0.6 W);
//        W leading: G + 1.5 W (+ 1.5*0.7 Q) -> 2 x 2 x 2 = 8.
//  6.11b, Table A1.3: all gamma 1.0 (favourable variable 0); leading psi1
//        (category A 0.5), accidental action 1.0 -> 1.
//  6.14b characteristic, Table A1.4: gamma 1.0; Q + 0.5 S (psi0 snow at
//        most NN + 1000 m), S + 0.7 Q -> 4 (G alone is never admissible: the
//        leading action must act).
//  6.15b frequent: psi1 Q 0.5, snow 0.2; psi2 Q 0.3, snow 0 -> G + 0.5 Q;
//        G + 0.2 S; G + 0.2 S + 0.3 Q -> 3.
//  6.16b quasi-permanent: psi2 Q 0.3, snow 0 -> G + 0.3 Q; G -> 2.
//  6.12b, seismic: gamma 1.0, the earthquake 1.0, Q with psi2 0.3 -> 1.
//  DIN 1055-100 (14), Table A.3: G 1.35 / 1.0 (or the pair 1.10 / 0.90),
//        Q 1.5 -> 2.
//  DIN 18800-1 (710)-(712): main combinations all variable actions with
//        psi 0.9 x 1.5 = 1.35, G 1.35 / 1.0; secondary combinations one
//        variable action with 1.5 -> 8 + 2 + 2 = 12.
const Handfall handfaelle[] = {
    {"Eurocode 6.10",
     41,
     {{1, 0}, {2, 1}, {2, 8}},
     {GEN_EUROCODE, 0, 0},
     {"1:1.00 2:1.50", "1:1.35 2:1.50", "1:1.00 2:1.50 3:0.90", "1:1.35 2:1.50 3:0.90", "1:1.00 3:1.50",
      "1:1.35 3:1.50", "1:1.00 2:1.05 3:1.50", "1:1.35 2:1.05 3:1.50"}},
    {"Eurocode 6.11b", 41, {{1, 0}, {2, 1}, {6, 0}}, {GEN_EUROCODE, 0, 0, 1}, {"1:1.00 2:0.50 3:1.00"}},
    {"Eurocode 6.12b", 41, {{1, 0}, {2, 1}, {7, 0}}, {GEN_EUROCODE, 0, 0, 2}, {"1:1.00 2:0.30 3:1.00"}},
    {"DIN 1055-100 (14)", 1, {{1, 0}, {2, 1}}, {GEN_DIN1055_100, 0, 0}, {"1:1.00 2:1.50", "1:1.35 2:1.50"}},
    {"DIN 1055-100 (14), 0.90 / 1.10", 1, {{1, 0}, {2, 1}}, {GEN_DIN1055_100, 0, 1}, {"1:0.90 2:1.50", "1:1.10 2:1.50"}},
    {"Eurocode 6.14b",
     44,
     {{1, 0}, {2, 1}, {2, 7}},
     {GEN_EUROCODE, 1, 0},
     {"1:1.00 2:1.00", "1:1.00 2:1.00 3:0.50", "1:1.00 3:1.00", "1:1.00 2:0.70 3:1.00"}},
    {"Eurocode 6.15b",
     44,
     {{1, 0}, {2, 1}, {2, 7}},
     {GEN_EUROCODE, 1, 1},
     {"1:1.00 2:0.50", "1:1.00 3:0.20", "1:1.00 2:0.30 3:0.20"}},
    {"Eurocode 6.16b", 44, {{1, 0}, {2, 1}, {2, 7}}, {GEN_EUROCODE, 1, 2}, {"1:1.00 2:0.30", "1:1.00"}},
    {"DIN 18800",
     1,
     {{1, 0}, {2, 1}, {2, 1}},
     {GEN_DIN18800, 0, 0},
     {"1:1.00", "1:1.35", "1:1.00 2:1.35", "1:1.35 2:1.35", "1:1.00 3:1.35", "1:1.35 3:1.35", "1:1.00 2:1.35 3:1.35",
      "1:1.35 2:1.35 3:1.35", "1:1.00 2:1.50", "1:1.35 2:1.50", "1:1.00 3:1.50", "1:1.35 3:1.50"}},
};

TEST_F(Generator, HandCasesOfTheCombinationRules)
{
    for (const Handfall& h : handfaelle) {
        SCOPED_TRACE(h.name);
        Free_Einwirkungsmodell();
        Free_Nachweise();
        Modell_aus(h.arten);
        Neuer_Nachweis(1, h.typ, "Nachweis");
        for (int u : {1, 0}) {
            Set_Generierung_Ueberspringen(u);
            EXPECT_EQ(Generiere(h.e), h.kollektive) << "skipping " << u;
            EXPECT_EQ(Get_Generierungseinstellungen().gefunden, int(h.kollektive.size()));
            EXPECT_EQ(Is_Generierung_Vollstaendig(), 1);
        }
    }
}

// Names "Lastkollektiv Auto #n" padded to 30, numbers 1..n without gaps,
// the settings of the search and the check type's standard values, the
// leading action's index; the second integer of an entry says whether the
// load case acts unfavourably.
TEST_F(Generator, GeneratedCollectivesCarryTheirSettings)
{
    Modell_aus({{1, 0}, {2, 1}, {2, 8}});
    Neuer_Nachweis(1, 41, "Nachweis");
    ASSERT_EQ(Generiere({GEN_EUROCODE, 0, 0}).size(), 8u);
    int nummer = 0;
    for (const NachweisLastkollektiv* k = Get_Generierungsablage()->erstesLastkollektiv; k; k = k->naechste) {
        ++nummer;
        EXPECT_EQ(k->nummer, nummer);
        EXPECT_EQ(std::string(k->name), Pad_Text(("Lastkollektiv Auto #" + std::to_string(nummer)).c_str(), 30));
        EXPECT_EQ(k->regel[0], REGEL_EUROCODE);
        EXPECT_EQ(k->regel[1], REGEL_EUROCODE);
        EXPECT_EQ(k->leitend[0], nummer <= 4 ? 1 : 2);
        EXPECT_EQ(k->grenzzustand[0], 1);
        EXPECT_EQ(k->kombination[0], KOMBINATION_SELTEN);
        EXPECT_EQ(k->nachweis, Get_Generierungsablage());
        for (int i = 0; i < k->anzahl; ++i) {
            const Lastkollektiveintrag& e = k->eintraege[i];
            EXPECT_EQ(e.zweiter, e.gamma == (e.lastfall == 1 ? 1.35 : 1.5) ? 1 : 0) << Text(k);
            EXPECT_DOUBLE_EQ(e.faktor, e.psi * e.gamma);
        }
    }
    EXPECT_EQ(Get_Generierungsablage()->anzahlLastkollektive, 8);
    EXPECT_EQ(Get_Generierungsablage()->nummer, 0);
    Reset_Lastkollektiv_Generierung();
    EXPECT_EQ(Get_Generierungsablage()->erstesLastkollektiv, nullptr);
    EXPECT_EQ(Get_Generierungsablage()->anzahlLastkollektive, 0);
}

// Two load cases of one action under "alte Norm" (psi 1.0): the four
// states in counter order, the first load case the lowest digit.  With
// user-defined factors 1.35 / 1.0 four collectives; with the old code's
// factors of a variable action (favourable 0, unfavourable 0.8 times the
// check type's factor 1.75) the empty combination is dropped.
TEST_F(Generator, FourStatesOfTwoLoadCasesInCounterOrder)
{
    EinwirkungSatz* q = Einwirkung(1, 2, 1, "Q");
    Lastfall(1, q, nullptr, "a");
    Lastfall(2, q, nullptr, "b");
    Fill_Nachweis_Auswahllisten(0);
    Neuer_Nachweis(1, 2, "Querkraft");
    for (int u : {1, 0}) {
        Set_Generierung_Ueberspringen(u);
        EXPECT_EQ(Generiere({GEN_ALTE_NORM}), (std::vector<std::string>{"1:1.40", "2:1.40", "1:1.40 2:1.40"}));
        Bereite({GEN_ALTE_NORM});
        Generierungsfaktoren& f = Get_Generierungsfaktoren_Tabellen();
        f.modus = 2;
        f.einwirkungen[0] = {1, 1, "Q", 0.5, 0.5, 1.35, 1.0};
        Apply_Generierungslisten();
        Generate_Lastkollektive();
        EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.00 2:1.00", "1:1.35 2:1.00", "1:1.00 2:1.35", "1:1.35 2:1.35"}));
    }
}

// Loose alternative group A of three load cases: exactly one acts in each
// collective, the members in table order.
TEST_F(Generator, GroupOfThreeTakesTurnsInTableOrder)
{
    EinwirkungSatz* g = Einwirkung(1, 1, 0, "G");
    EinwirkungSatz* q = Einwirkung(2, 2, 1, "Q");
    Lastfall(1, g, nullptr, "G");
    for (int i = 2; i <= 4; ++i) Lastfall(i, q, nullptr, "Q", LASTFALL_ALTERNATIV, 1);
    Fill_Nachweis_Auswahllisten(0);
    Neuer_Nachweis(1, 41, "Nachweis");
    for (int u : {1, 0}) {
        Set_Generierung_Ueberspringen(u);
        EXPECT_EQ(Generiere({GEN_EUROCODE}),
                  (std::vector<std::string>{"1:1.00 2:1.50", "1:1.35 2:1.50", "1:1.00 3:1.50", "1:1.35 3:1.50",
                                            "1:1.00 4:1.50", "1:1.35 4:1.50"}));
    }
}

// Fault mended: a permanent load case in a deselected sub-folder of an
// alternative folder entered with gamma inf 1.0, so both alternatives of a
// permanent action acted together.  It takes no part.
TEST_F(Generator, DeselectedAlternativeFolderTakesNoPart)
{
    EinwirkungSatz* g = Einwirkung(1, 1, 0, "Ausbau");
    LastfallordnerSatz* alt = Ordner(g, nullptr, ORDNER_ALTERNATIV, 0, "Varianten");
    LastfallordnerSatz* a = Ordner(g, alt, ORDNER_ADDITIV, 0, "leicht");
    LastfallordnerSatz* b = Ordner(g, alt, ORDNER_ADDITIV, 0, "schwer");
    Lastfall(1, g, a, "leicht");
    Lastfall(2, g, b, "schwer");
    Fill_Nachweis_Auswahllisten(0);
    Neuer_Nachweis(1, 41, "Nachweis");
    for (int u : {1, 0}) {
        Set_Generierung_Ueberspringen(u);
        EXPECT_EQ(Generiere({GEN_EUROCODE, 0, 0, 0, 0}),
                  (std::vector<std::string>{"1:1.00", "1:1.35", "2:1.00", "2:1.35"}));
    }
}

// Fault mended: with gamma inf 1.0 of accidental actions two of them (not
// in an alternative group) acted together in every collective; EN 1990
// 6.4.3.3 combines one accidental action.  Each collective holds one.
TEST_F(Generator, EachCollectiveHoldsOneAccidentalAction)
{
    Modell_aus({{1, 0}, {2, 1}, {6, 0}, {6, 0}});
    Neuer_Nachweis(1, 41, "Nachweis");
    for (int u : {1, 0}) {
        Set_Generierung_Ueberspringen(u);
        EXPECT_EQ(Generiere({GEN_EUROCODE, 0, 0, 1}),
                  (std::vector<std::string>{"1:1.00 2:0.50 3:1.00", "1:1.00 2:0.50 4:1.00"}));
    }
    // Outside the accidental situation they take no part at all.
    EXPECT_EQ(Generiere({GEN_EUROCODE, 0, 0, 0}), (std::vector<std::string>{"1:1.00 2:1.50", "1:1.35 2:1.50"}));
}

// Sixteen alternative folders of accidental load cases outside the
// accidental situation: their choices change no collective, so the
// skipping enumeration visits a handful of cases instead of 2^16 group
// choices times the states of every acting load case.
TEST_F(Generator, ChoicesThatChangeNothingAreNotEnumerated)
{
    Modell_aus({{1, 0}, {2, 1}});
    EinwirkungSatz* a = Einwirkung(3, 6, 0, "Anprall");
    for (int k = 0; k < 16; ++k) {
        LastfallordnerSatz* o = Ordner(a, nullptr, ORDNER_ALTERNATIV, 0, "Richtung");
        Lastfall(10 + 2 * k, a, o, "x");
        Lastfall(11 + 2 * k, a, o, "y");
    }
    Fill_Nachweis_Auswahllisten(0);
    Neuer_Nachweis(1, 41, "Nachweis");
    EXPECT_EQ(Generiere({GEN_EUROCODE}), (std::vector<std::string>{"1:1.00 2:1.50", "1:1.35 2:1.50"}));
    EXPECT_LT(Get_Generierung_Faelle(), 10);
    EXPECT_EQ(Is_Generierung_Vollstaendig(), 1);
}

// A load case prescribed "always unfavourable" is in every collective with
// gamma sup; two load cases of one grouping never differ in state.
TEST_F(Generator, PrescribedStatesAndGroupings)
{
    Modell_aus({{1, 0}, {1, 0}, {2, 1}});
    Neuer_Nachweis(1, 41, "Nachweis");
    for (int u : {1, 0}) {
        Set_Generierung_Ueberspringen(u);
        Bereite({GEN_EUROCODE});
        Generierungsliste* l = Get_Generierungslisten();
        // LF 1 to "... immer ungünstig".
        l[LISTE_BEIDE].posten[0] = l[LISTE_BEIDE].posten[--l[LISTE_BEIDE].anzahl];
        l[LISTE_UNGUENSTIG].posten[l[LISTE_UNGUENSTIG].anzahl++] = {POSTEN_LASTFALL, 0};
        Apply_Generierungslisten();
        Generate_Lastkollektive();
        EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.35 2:1.00 3:1.50", "1:1.35 2:1.35 3:1.50"}));

        // LF 1 and LF 2 in grouping 1, free again.
        Bereite({GEN_EUROCODE});
        l[LISTE_ALLGEMEIN].anzahl = 0;
        l[LISTE_ALLGEMEIN].posten[l[LISTE_ALLGEMEIN].anzahl++] = {POSTEN_LASTFALL, 2};
        l[1].posten[l[1].anzahl++] = {POSTEN_LASTFALL, 0};
        l[1].posten[l[1].anzahl++] = {POSTEN_LASTFALL, 1};
        Apply_Generierungslisten();
        Generate_Lastkollektive();
        EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.00 2:1.00 3:1.50", "1:1.35 2:1.35 3:1.50"}));
    }
}

// Imperfections of a nonlinear check type: with both options off every
// collective holds exactly one; a linear check type enters none.
TEST_F(Generator, Imperfections)
{
    Modell_aus({{1, 0}, {2, 1}});
    Imperfektion(1, 1, "Schiefstellung x");
    Imperfektion(2, 1, "Schiefstellung y");
    Fill_Nachweis_Auswahllisten(0);
    Nachweis* n = Neuer_Nachweis(1, 41, "Nachweis");
    static NachweisTyp nichtlinear;
    nichtlinear = *n->typ;
    nichtlinear.rechenmodus = 2;
    EXPECT_EQ(Generiere({GEN_EUROCODE}), (std::vector<std::string>{"1:1.00 2:1.50", "1:1.35 2:1.50"}));
    n->typ = &nichtlinear;
    for (int u : {1, 0}) {
        Set_Generierung_Ueberspringen(u);
        EXPECT_EQ(Generiere({GEN_EUROCODE}), (std::vector<std::string>{"1:1.00 2:1.50 -1:1.00", "1:1.35 2:1.50 -1:1.00",
                                                                       "1:1.00 2:1.50 -2:1.00", "1:1.35 2:1.50 -2:1.00"}));
        Bereite({GEN_EUROCODE});
        Get_Generierungseinstellungen().ohneImperfektion = 1;
        Get_Generierungseinstellungen().mehrereImperfektionen = 1;
        Apply_Generierungslisten();
        EXPECT_EQ(Generate_Lastkollektive(), 8);
    }
}

// With no action that may lead every action leads in turn, the permanent
// one included; an empty collective (all products 0) does not count.
TEST_F(Generator, NoLeadingActionChosenLetsEveryActionLead)
{
    Modell_aus({{1, 0}, {2, 1}});
    Neuer_Nachweis(1, 41, "Nachweis");
    Bereite({GEN_EUROCODE});
    for (int a = 0; a < 2; ++a) Get_Nachweis_Auswahltabellen_Aenderbar().einwirkungen.eintraege[a].ausgewaehlt = 0;
    Apply_Generierungslisten();
    Generate_Lastkollektive();
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.35", "1:1.35 2:1.05", "1:1.00 2:1.50", "1:1.35 2:1.50"}));
}

// The search stops once more than the largest count searched are kept; a
// search ended by Escape keeps what it found, numbered without gaps, and
// counts as over the limit.
TEST_F(Generator, LimitAndEscape)
{
    std::vector<std::pair<int, int>> arten{{1, 0}};
    for (int i = 0; i < 12; ++i) arten.push_back({2, 1});
    Modell_aus(arten);
    Neuer_Nachweis(1, 41, "Nachweis");
    Set_Lastkollektiv_Grenzen(3000, 3000, 2000, 100);
    EXPECT_EQ(Generiere({GEN_EUROCODE}).size(), 3001u);
    EXPECT_EQ(Get_Generierungseinstellungen().gefunden, 3001);
    EXPECT_EQ(Is_Generierung_Vollstaendig(), 0);
    EXPECT_EQ(Get_Generierung_Fundzahl(), -3001);

    Orvi_Test_Set_Script_("key 27 after 40\n");
    const std::vector<std::string> v = Generiere({GEN_EUROCODE});
    EXPECT_GT(v.size(), 0u);
    EXPECT_LT(v.size(), 40u);
    int nummer = 0;
    for (const NachweisLastkollektiv* k = Get_Generierungsablage()->erstesLastkollektiv; k; k = k->naechste)
        EXPECT_EQ(k->nummer, ++nummer);
    EXPECT_EQ(Get_Generierungseinstellungen().gefunden, int(v.size()));
    EXPECT_EQ(Is_Generierung_Vollstaendig(), 0);
    EXPECT_EQ(Get_Generierung_Fundzahl(), -int(v.size()));

    // A case bound ends the search the same way.
    Orvi_Test_Set_Script_("");
    Set_Generierung_Fallgrenze(10);
    Generiere({GEN_EUROCODE});
    EXPECT_EQ(Get_Generierung_Faelle(), 10);
    EXPECT_EQ(Is_Generierung_Vollstaendig(), 0);
}

// Limits: the bound never above the searched count, at once never above
// the bound, a stored count below at once raised to it.
TEST_F(Generator, LimitsAreClamped)
{
    EXPECT_EQ(Set_Lastkollektiv_Grenzen(50, 5000, 1000, 100), 100);
    EXPECT_EQ(Get_Lastkollektiv_Grenzen().aufEinmal, 100);
    EXPECT_EQ(Set_Lastkollektiv_Grenzen(0, 500, 1000, 800), 0);
    EXPECT_EQ(Get_Lastkollektiv_Grenzen().schranke, 500);
    EXPECT_EQ(Get_Lastkollektiv_Grenzen().aufEinmal, 500);
}

}  // namespace

namespace {

std::string Beschreibung()
{
    std::string s;
    char t[120];
    for (const NachweisLastkollektiv* k = Get_Generierungsablage()->erstesLastkollektiv; k; k = k->naechste) {
        std::snprintf(t, sizeof t, "[%s|%d|%d|%d|%d|%d]", k->name, k->nummer, k->leitend[0], k->regel[0],
                      k->grenzzustand[0], k->kombination[0]);
        s += t;
        for (int i = 0; i < k->anzahl; ++i) {
            const Lastkollektiveintrag& e = k->eintraege[i];
            std::snprintf(t, sizeof t, " %d/%d/%.17g/%.17g/%.17g", e.lastfall, e.zweiter, e.psi, e.gamma, e.faktor);
            s += t;
        }
        s += "\n";
    }
    std::snprintf(t, sizeof t, "found %d complete %d", Get_Generierungseinstellungen().gefunden,
                  Is_Generierung_Vollstaendig());
    return s + t;
}

}  // namespace

// On random small load models (alternative folders with sub-folders, loose
// alternative groups, accidental actions, imperfections, prescribed
// states, groupings, standard and user-defined factors, every rule) the
// skipping enumeration keeps exactly the collectives of the plain one, in
// the same order, and stops at the same limit.
TEST_F(Generator, SkippingEnumerationYieldsThePlainOnesCollectives)
{
    std::mt19937 zufall(20261215);
    auto wurf = [&](int n) { return int(zufall() % unsigned(n)); };
    static NachweisTyp nichtlinear;
    const double werte[5] = {0.0, 0.5, 1.0, 1.35, 1.5};
    int mitKollektiven = 0;
    for (int runde = 0; runde < 2000; ++runde) {
        SCOPED_TRACE(runde);
        Reset_Lastkollektiv_Generierung();
        Free_Nachweise();
        Free_Einwirkungsmodell();
        const int na = 1 + wurf(4);
        const int arten[5] = {1, 2, 2, 6, 4};
        std::vector<EinwirkungSatz*> e;
        std::vector<std::vector<LastfallordnerSatz*>> ordner(na);
        for (int a = 0; a < na; ++a) {
            const int art = arten[wurf(5)];
            e.push_back(Einwirkung(a + 1, art, art == 2 ? 1 + wurf(3) : art == 4 ? 1 : 0, "E"));
        }
        const int nl = 1 + wurf(8);
        for (int i = 0; i < nl; ++i) {
            const int a = wurf(na);
            const int platz = wurf(4);
            if (platz == 1) {
                Lastfall(i + 1, e[a], nullptr, "L", LASTFALL_ALTERNATIV, 1 + wurf(2));
                continue;
            }
            LastfallordnerSatz* o = nullptr;
            if (platz == 2) {
                if (ordner[a].empty()) {
                    LastfallordnerSatz* alt = Ordner(e[a], nullptr, ORDNER_ALTERNATIV, 0, "alt");
                    ordner[a] = {alt, Ordner(e[a], alt, ORDNER_ADDITIV, 0, "s1"), Ordner(e[a], alt, ORDNER_ADDITIV, 0, "s2")};
                }
                o = ordner[a][wurf(3)];
            } else if (platz == 3) {
                o = Ordner(e[a], nullptr, ORDNER_ADDITIV, 0, "add");
            }
            Lastfall(i + 1, e[a], o, "L");
        }
        const int ni = wurf(3);
        for (int i = 0; i < ni; ++i) Imperfektion(i + 1, 1, "I");
        Fill_Nachweis_Auswahllisten(0);
        const int typen[4] = {41, 1, 44, 2};
        Nachweis* n = Neuer_Nachweis(1, typen[wurf(4)], "N");
        if (wurf(2)) {
            nichtlinear = *n->typ;
            nichtlinear.rechenmodus = 2;
            n->typ = &nichtlinear;
        }
        Generierungsvorschrift* g = New_Generierungsvorschrift(n);
        ++n->anzahlGenerierungen;
        g->einstellungen[0] = wurf(4);
        g->einstellungen[1] = wurf(2);
        g->einstellungen[2] = wurf(3);
        for (int k = 3; k < 7; ++k) g->einstellungen[k] = wurf(2);
        const NachweisAuswahlTabellen& t = Get_Nachweis_Auswahltabellen();
        g->anzahl = t.einwirkungen.anzahl + t.lastfaelle.anzahl + t.imperfektionen.anzahl;
        g->eintraege = new Generierungseintrag[g->anzahl];
        int k = 0;
        for (int a = 0; a < t.einwirkungen.anzahl; ++a) g->eintraege[k++] = {Generierungsobjekt::Einwirkung, t.einwirkungen.eintraege[a].nummer, wurf(2), 0};
        for (int i = 0; i < t.lastfaelle.anzahl; ++i)
            g->eintraege[k++] = {Generierungsobjekt::Lastfall, t.lastfaelle.eintraege[i].nummer, 1 + wurf(3), wurf(3) == 0 ? 1 + wurf(2) : 0};
        for (int i = 0; i < t.imperfektionen.anzahl; ++i)
            g->eintraege[k++] = {Generierungsobjekt::Imperfektion, t.imperfektionen.eintraege[i].nummer, 1 + wurf(3), wurf(3) == 0 ? 1 + wurf(2) : 0};
        g->faktormodus = 1 + wurf(2);
        if (g->faktormodus == 1) {
            g->basis = wurf(3);
        } else {
            g->basis = 1 + wurf(2);
            auto zeilen = [&](Generierungsfaktorsatz*& z, int32_t& anzahl, int m, auto nummer) {
                z = new Generierungsfaktorsatz[m > 0 ? m : 1];
                anzahl = m;
                for (int i = 0; i < m; ++i)
                    z[i] = {nummer(i), wurf(4) != 0, werte[wurf(5)], werte[wurf(5)], werte[wurf(5)], werte[wurf(5)]};
            };
            zeilen(g->lastfallFaktoren, g->lastfallZeilen, t.lastfaelle.anzahl,
                   [&](int i) { return t.lastfaelle.eintraege[i].nummer; });
            zeilen(g->einwirkungFaktoren, g->einwirkungZeilen, t.einwirkungen.anzahl,
                   [&](int i) { return t.einwirkungen.eintraege[i].nummer; });
            zeilen(g->imperfektionFaktoren, g->imperfektionZeilen, t.imperfektionen.anzahl,
                   [&](int i) { return t.imperfektionen.eintraege[i].nummer; });
        }
        Set_Lastkollektiv_Grenzen(3000, wurf(4) == 0 ? 6 : 3000, 2000, 100);
        Set_Generierung_Ueberspringen(0);
        Run_Generierungsvorschrift(g);
        const std::string einfach = Beschreibung();
        const long long faelleEinfach = Get_Generierung_Faelle();
        Set_Generierung_Ueberspringen(1);
        Run_Generierungsvorschrift(g);
        EXPECT_EQ(Beschreibung(), einfach);
        EXPECT_LE(Get_Generierung_Faelle(), faelleEinfach);
        if (Get_Generierungseinstellungen().gefunden > 0) ++mitKollektiven;
    }
    EXPECT_GT(mitKollektiven, 1000);
}
