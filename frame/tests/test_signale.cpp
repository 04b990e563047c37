#include "frame/orvi.h"
#include "frame/signale.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {

int g_aborts = 0;
void Count_Abort() { ++g_aborts; }

volatile double g_zero = 0.0;
volatile double g_huge = 1e308;

// Arms the traps in this (forked) process; the parent never runs with them.
void Arm(const char* script)
{
    Orvi_Test_Reset_();
    Init_Grafik_Mode_(nullptr);
    Init_Prop_Sheets_();
    Orvi_Test_Set_Script_(script);
    g_aborts = 0;
    Install_Signal_Handlers(Count_Abort);
}

// Child bodies exit with 0 when every check held, else with the number of
// the failed check.
[[noreturn]] void Check(bool ok, int failure)
{
    if (!ok) std::_Exit(failure);
    std::_Exit(0);
}

} // namespace

TEST(SignalTypeText, NamesEveryFloatingPointSubCode)
{
    struct Case { int sig; int sub; const char* text; };
    const Case cases[] = {
        {SIGABRT, 0, "TYP: ABNORMAL TERM."},
        {SIGQUIT, 0, "TYP: CONTROL BREAK"},
        {SIGINT, 0, "TYP: CONTROL C"},
        {SIGFPE, 0x81, "TYP: INVALID FLOAT-OP"},
        {SIGFPE, 0x82, "TYP: DENORMAL FLOAT-OP"},
        {SIGFPE, 0x83, "TYP: ZERODIVIDE"},
        {SIGFPE, 0x84, "TYP: OVERFLOW FLOAT-OP"},
        {SIGFPE, 0x85, "TYP: UNDERFLOW FLOAT-OP"},
        {SIGFPE, 0x86, "TYP: INEXACT FLOAT-OP"},
        {SIGFPE, 0x87, "TYP: UNEMULATED FLOAT-OP"},
        {SIGFPE, 0x88, "TYP: SQRTNEG FLOAT-OP"},
        {SIGFPE, 0x8A, "TYP: STACKOVERFLOW"},
        {SIGFPE, 0x8B, "TYP: STACKUNDERFLOW"},
        {SIGFPE, 0x8C, "TYP: EXPLICITGEN FLOAT-OP"},
        {SIGFPE, 0x89, "TYP:"},
        {SIGTERM, 0, "TYP:"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Signal_Type_Text(c.sig, c.sub), c.text);
}

TEST(FloatingPointTrap, DivisionByZeroIsRecordedAndTheRunGoesOn)
{
    EXPECT_EXIT(
        {
            Arm("");
            double r = 1.0 / g_zero; // traps once, then yields inf
            bool ok = std::isinf(r) && signalzustand.pending == 1 &&
                      signalzustand.signalNumber == SIGFPE &&
                      signalzustand.subCode == FPE_SUB_ZERODIVIDE;
            // Masked until the sheet is answered: no second trap.
            double again = 2.0 / g_zero;
            ok = ok && std::isinf(again);
            Check(ok, 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FloatingPointTrap, OverflowHasItsOwnSubCode)
{
    EXPECT_EXIT(
        {
            Arm("");
            double r = g_huge * 10.0;
            Check(std::isinf(r) && signalzustand.subCode == FPE_SUB_OVERFLOW, 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FloatingPointTrap, ButtonsOfTheSheetIgnoreOrAbort)
{
    EXPECT_EXIT(
        {
            Arm("dump\npress 1\npress 2\n");
            volatile double r = 1.0 / g_zero;
            (void)r;
            Show_Signal_Dialog(); // OK: ignore
            if (g_aborts != 0 || signalzustand.pending != 0) std::_Exit(4);
            std::string t = Orvi_Test_Transcript_();
            if (t.find("SIGNAL EMPFANGEN") == std::string::npos ||
                t.find("TYP: ZERODIVIDE") == std::string::npos)
                std::_Exit(5);
            r = 3.0 / g_zero; // armed again: a second trap
            if (signalzustand.pending != 1) std::_Exit(6);
            Show_Signal_Dialog(); // abort button
            Check(g_aborts == 1, 7);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FloatingPointTrap, AnyKeyButEscapeIgnoresEscapeAborts)
{
    EXPECT_EXIT(
        {
            // Keys typed before the sheet is shown are dropped; the answers
            // follow once it waits.
            Arm("dump\nkey 32\ndump\nkey 27\n");
            volatile double r = 1.0 / g_zero;
            (void)r;
            Show_Signal_Dialog(); // space: ignore
            if (g_aborts != 0) std::_Exit(8);
            r = 1.0 / g_zero;
            if (signalzustand.pending != 1) std::_Exit(9);
            Show_Signal_Dialog(); // Escape: abort
            Check(g_aborts == 1, 10);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FloatingPointTrap, KeysWaitingBeforeTheSheetAreDropped)
{
    EXPECT_EXIT(
        {
            Arm("key 27\nkey 27\npress 1\n");
            volatile double r = 1.0 / g_zero;
            (void)r;
            Show_Signal_Dialog();
            Check(g_aborts == 0, 11);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FloatingPointTrap, InvalidAndUnderflowStayMasked)
{
    EXPECT_EXIT(
        {
            Arm("");
            volatile double tiny = 1e-308;
            double u = tiny * 1e-300;
            double nan = std::sqrt(-tiny * 0.0 - 1.0);
            double inv = g_zero / g_zero;
            Check(signalzustand.pending == 0 && u == 0.0 && std::isnan(nan) && std::isnan(inv), 5);
        },
        ::testing::ExitedWithCode(0), "");
}
