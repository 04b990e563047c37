// The stability chapter runs on the records it is handed: what it refuses
// before the header, and that it reads the records passed and not the
// program's own position.
#include <gtest/gtest.h>

#include <string>

#include "footing/tests/fund_nachweis.h"
#include "footing/model/projektdaten.h"
#include "footing/soil/standsicherheitsnachweise.h"
#include "slabtools/tests/fund_testdatei.h"

namespace {

// Holds one full set of the five input records, each put on its defaults, so a test changes only
// the field it is about. The refusal test blanks single records or fields of such sets and expects
// a status; the other test runs the chapter on a set that differs from the program's own position
// in the founding depth.
struct Position {
    FundamentDaten fundament;
    Stuetzendaten stuetze;
    Koecherdaten koecher;
    Bodendaten boden;
    FundamentLasten lasten;
    Position()
    {
        Init_Fundamentdaten(&fundament);
        Init_Stuetzendaten(&stuetze);
        Init_Koecherdaten(&koecher);
        Init_Bodendaten(&boden);
        (void)Init_FundamentLasten(&lasten);
    }
    // The result points into this object, so the Position has to outlive it, and a later change to
    // a record shows through it.
    Standsicherheitseingabe Eingabe() const { return {&fundament, &stuetze, &koecher, &boden, &lasten}; }
};

}  // namespace

using Standsicherheitsnachweise = FundNachweis;

TEST_F(Standsicherheitsnachweise, InputRefusedInTheOrderOfItsChecks)
{
    using S = Standsicherheitsstatus;
    Position p;
    Position ohne_lasten;
    ohne_lasten.lasten.kollektive.clear();
    Position andere_norm;
    andere_norm.boden.norm = 1;
    // Copied after the standard is changed, so this set carries both grounds for refusal and shows
    // which one is reported first.
    Position beides = andere_norm;
    beides.lasten.kollektive.clear();
    struct Fall {
        const char* name;
        Standsicherheitseingabe eingabe;
        S status;
    } faelle[] = {
        {"complete", p.Eingabe(), S::GUELTIG},
        {"no slab", {nullptr, &p.stuetze, &p.koecher, &p.boden, &p.lasten}, S::UNVOLLSTAENDIG},
        {"no column", {&p.fundament, nullptr, &p.koecher, &p.boden, &p.lasten}, S::UNVOLLSTAENDIG},
        {"no socket", {&p.fundament, &p.stuetze, nullptr, &p.boden, &p.lasten}, S::UNVOLLSTAENDIG},
        {"no soil", {&p.fundament, &p.stuetze, &p.koecher, nullptr, &p.lasten}, S::UNVOLLSTAENDIG},
        {"no loads", {&p.fundament, &p.stuetze, &p.koecher, &p.boden, nullptr}, S::UNVOLLSTAENDIG},
        {"no collective", ohne_lasten.Eingabe(), S::KEIN_LASTKOLLEKTIV},
        {"DIN 1054-100", andere_norm.Eingabe(), S::NORM_NICHT_VORGESEHEN},
        // No collective is told before the standard (and without a message).
        {"both", beides.Eingabe(), S::KEIN_LASTKOLLEKTIV},
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(Check_Standsicherheitseingabe(c.eingabe), c.status) << c.name;
        // The valid set is only checked, not run; each refused one must return 1 and leave the
        // output empty, header included.
        if (c.status == S::GUELTIG) continue;
        Testdatei out;
        EXPECT_EQ(Calc_Standsicherheitsnachweise(out.get(), c.eingabe), 1) << c.name;
        EXPECT_EQ(out.Text(), "") << c.name;
    }
}

TEST_F(Standsicherheitsnachweise, ReadsTheRecordsHandedAndLeavesThePositionAlone)
{
    Init_Projektdaten();
    const double t_position = bodendaten.einbindetiefe;
    Position p;
    // The offset of 0.37 m still shows at the two decimals printed, so a depth taken from the
    // global bodendaten would miss the expected line.
    p.boden.einbindetiefe = t_position + 0.37;
    Testdatei out;
    // Only a positive result fails here, since 1 is what refused input returns.
    EXPECT_LE(Calc_Standsicherheitsnachweise(out.get(), p.Eingabe()), 0);
    char zeile[120];
    std::snprintf(zeile, sizeof zeile, "Die Einbindetiefe des Fundamentes beträgt t = %.2f m", t_position + 0.37);
    EXPECT_NE(out.Text().find(zeile), std::string::npos) << out.Text();
    EXPECT_EQ(bodendaten.einbindetiefe, t_position);
    // The data of the checks follow the records handed as well.
    Standsicherheitsdaten d;
    Build_Standsicherheitsdaten(p.Eingabe(), &d);
    // Exact comparison holds because both sides come from the same sum and the depth is passed on
    // unrounded.
    EXPECT_EQ(d.t, t_position + 0.37);
}
