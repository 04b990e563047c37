// Shared pieces of the definitions-model tests: the text of a stream and a
// small action model that rows of verifications refer to.
#pragma once

#include "definitionen/einwirkungen.h"
#include "kit/tests/textdatei.h"

#include <gtest/gtest.h>

#include <string>

inline std::string Inhalt(FILE* f)
{
    std::rewind(f);
    return Rest(f);
}

// G (id 1) with g1 (id 1), Q (id 2) with load cases 2 and 3 (q3 of
// alternative group 2), the imperfection container with the imperfection of
// index 1 (id 50001).
inline EinwirkungslistePtr Testaktionen()
{
    EinwirkungslistePtr l(Create_Einwirkungsliste());
    DefEinwirkung* g = Create_Einwirkung(0, 1, 1, 1, 1, "G", 0, nullptr);
    DefEinwirkung* q = Create_Einwirkung(1, 5, 1, 2, 2, "Q", 0, nullptr);
    DefEinwirkung* imp = Create_Einwirkung(1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    imp->flags2 |= EINWIRKUNG_FLAG_IMPERFEKTION;
    EXPECT_EQ(Add_Lastfall(g, Create_Lastfall(1, 1, 1, "g1", 0, nullptr, g, nullptr)), 1);
    EXPECT_EQ(Add_Lastfall(q, Create_Lastfall(1, 2, 2, "q2", 0, nullptr, q, nullptr)), 1);
    EXPECT_EQ(Add_Lastfall(q, Create_Lastfall(31, 3, 3, "q3", 0, nullptr, q, nullptr)), 1);
    EXPECT_EQ(Add_Lastfall(imp, Create_Lastfall(1, 50001, 50001, "Schief", 0, nullptr, imp, nullptr)), 1);
    EXPECT_EQ(Add_Einwirkung(l.get(), g), 1);
    EXPECT_EQ(Add_Einwirkung(l.get(), q), 1);
    EXPECT_EQ(Add_Einwirkung(l.get(), imp), 1);
    return l;
}
