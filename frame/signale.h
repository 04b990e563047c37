// Signal handling of a program run.
//
// Floating-point traps: a division by zero or an overflow must reach the
// "SIGNAL EMPFANGEN" sheet, and "Signal ignorieren" must really go on.  On
// x86-64 the arithmetic runs on SSE, so the traps are armed in MXCSR (and,
// for long double code, in the x87 control word): only zero-divide and
// overflow are unmasked, rounding to nearest.  When one fires, the handler
// records the signal and its sub-code, sets the pending flag and masks both
// exceptions in the interrupted context, so that the trapping instruction
// is executed once more without a trap (giving inf, as the masked hardware
// does) and the run goes on instead of trapping again forever.  The event
// loop of the GUI layer sees the pending flag and shows the sheet; ignoring
// re-arms the traps, aborting ends the program through the abort routine.
//
// Ctrl-C is SIGINT, Ctrl-Break is SIGQUIT here, abnormal termination is
// SIGABRT.  An integer division by zero cannot be stepped over: it ends the
// program with a message and the current result code.
#pragma once

// Sub-codes of the floating-point signal.
enum FpeSubCode {
    FPE_SUB_INVALID = 0x81,
    FPE_SUB_DENORMAL = 0x82,
    FPE_SUB_ZERODIVIDE = 0x83,
    FPE_SUB_OVERFLOW = 0x84,
    FPE_SUB_UNDERFLOW = 0x85,
    FPE_SUB_INEXACT = 0x86,
    FPE_SUB_UNEMULATED = 0x87,
    FPE_SUB_SQRTNEG = 0x88,
    FPE_SUB_STACKOVERFLOW = 0x8A,
    FPE_SUB_STACKUNDERFLOW = 0x8B,
    FPE_SUB_EXPLICITGEN = 0x8C,
};

struct Signalzustand {
    volatile int signalNumber;
    volatile int subCode;
    volatile int pending;      // the word the event loop watches
    void (*abortRoutine)();
};

extern Signalzustand signalzustand;

void Install_Signal_Handlers(void (*abortRoutine)());
void Catch_Signal(int signalNumber, int subCode);
void Init_FPU_Control_Word();
void Show_Signal_Dialog();

// The type line of the sheet for a signal and sub-code ("TYP: ZERODIVIDE").
const char* Signal_Type_Text(int signalNumber, int subCode);

// Hands the pending flag and Show_Signal_Dialog to the event loop.
void Register_Signal_Dialog();
