// Removal of the exchange files of a position before and after a run.
#include "prestressed/run/laufdateien.h"

#include "frame/bauteil_dateien.h"
#include "testhilfen/temp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

bool Da(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

void Lege_An(const std::string& p) {
    FILE* f = fopen(p.c_str(), "wb");
    ASSERT_TRUE(f);
    fputs("x", f);
    fclose(f);
}

TEST(Laufdateien, EveryXtrFileOfThePositionGoesInAnyCase) {
    const std::string ordner = testhilfen::Eigener_Temp_Ordner("laufdateien");
    const char* weg[] = {"P1sys2.xtr", "P1LKR2.XTR", "P1lkex.Xtr", "P1nwp2.xtR"};
    const char* bleibt[] = {"P1_01.INP", "P1xtr", "P1a.xtr.bak", "Q1sys2.xtr"};
    for (const char* n : weg) Lege_An(ordner + n);
    for (const char* n : bleibt) Lege_An(ordner + n);
    const std::string alt = Get_Bauteil_Prefix();
    Set_Bauteil_Prefix((ordner + "P1").c_str());
    EXPECT_EQ(Remove_Xtr_Dateien(), 4);
    Set_Bauteil_Prefix(alt.c_str());
    for (const char* n : weg) EXPECT_FALSE(Da(ordner + n)) << n;
    for (const char* n : bleibt) EXPECT_TRUE(Da(ordner + n)) << n;
}

}  // namespace
