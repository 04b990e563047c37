// The project file of the current records in a scratch file: written as
// text, and a text read back, for the writer and reader tests.
#pragma once

#include "footing/model/projektdaten.h"
#include "slabtools/tests/fund_testdatei.h"

#include <gtest/gtest.h>

#include <string>

inline std::string Geschrieben()
{
    Testdatei d;
    EXPECT_EQ(Write_Projektdatei(d.get()), 0);
    return d.Text();
}

inline int Gelesen(const std::string& text)
{
    Testdatei d(text);
    return Read_Projektdatei(d.get());
}

// Reader and writer on, a position with the defaults.
class Projektdatei_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Projektdatei_Lesen_Ein = Projektdatei_Schreiben_Ein = 1;
        Init_Projektdaten();
    }
};
