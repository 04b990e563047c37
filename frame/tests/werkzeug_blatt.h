// A number field with a tool menu on a sheet of its own, driven by a
// script of the test GUI: what the tool sheets of every library are tested
// through.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/float_menue.h"
#include "frame/orvi.h"

namespace werkzeug_test {

// A sheet with one number field offering a menu; returns the field.
inline double Edit_Field(const FloatFeldMenue* menu, const char* script, double start) {
    Orvi_Test_Set_Script_(script);
    double feld = start;
    Define_Prop_Sheet_(0, 0, 400, 300, 1, 1, "FELD", 5, 1);
    Add_Float_to_PS_(100, 20, 6, "%6.2f", 1, 0, &feld);
    Add_Single_Button_to_PS_(10, 250, 1, 1, "OK", nullptr);
    Set_Prop_Sheet_Float_Menue_(menu);
    Activate_Prop_Sheet_();
    while (Edit_Prop_Sheet_() != 1) {
    }
    ReSet_Prop_Sheet_Float_Menue_();
    Undefine_Prop_Sheet_();
    return feld;
}

class ToolSheets : public ::testing::Test {
protected:
    void SetUp() override { Orvi_Test_Reset_(); }
    static bool Shown(const char* text) {
        return std::string(Orvi_Test_Transcript_()).find(text) != std::string::npos;
    }
};

}  // namespace werkzeug_test
