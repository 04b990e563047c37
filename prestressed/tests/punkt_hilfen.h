// Test helpers of the check-point code: a scratch prefix for the record
// work files of a check run (closed and the prefix restored afterwards).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "testhilfen/temp.h"

namespace punkt_hilfen {

struct Arbeitsordner : ::testing::Test {
    std::string ordner;
    std::string alt;
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner = testhilfen::Eigener_Temp_Ordner(std::string(info->test_suite_name()) + "_" + info->name());
        alt = Get_Bauteil_Prefix();
        Close_Nachweis_Arbeitsdateien();
        // Message boxes are confirmed by the script and land in the transcript.
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_(Bestaetigungen().c_str());
        Set_Bauteil_Prefix((ordner + "P1").c_str());
        Set_Erster_Punkt_des_Blocks(0);
    }
    void TearDown() override
    {
        Close_Nachweis_Arbeitsdateien();
        Set_Bauteil_Prefix(alt.c_str());
    }
    static std::string Bestaetigungen()
    {
        std::string s;
        for (int i = 0; i < 50; ++i) s += "ok\n";
        return s;
    }
    static std::string Protokoll() { return Orvi_Test_Transcript_(); }
    std::string Pfad(const char* name) const { return ordner + "P1" + name; }
};

}  // namespace punkt_hilfen
