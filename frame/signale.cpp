#include "frame/signale.h"

#include <cfenv>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <ucontext.h>

Signalzustand signalzustand = {0, 0, 0, nullptr};

namespace {

constexpr int kCaught[] = {SIGABRT, SIGQUIT, SIGFPE, SIGINT};

// MXCSR: mask bits 7..12 (IM DM ZM OM UM PM), rounding bits 13..14.
constexpr unsigned kMxcsrZM = 1u << 9;
constexpr unsigned kMxcsrOM = 1u << 10;
// x87 control word: mask bits 0..5, precision 8..9, rounding 10..11, IC 12.
constexpr unsigned short kX87ZM = 1u << 2;
constexpr unsigned short kX87OM = 1u << 3;

int Fpe_Sub_Code(const siginfo_t* info)
{
    switch (info ? info->si_code : 0) {
    case FPE_FLTDIV: return FPE_SUB_ZERODIVIDE;
    case FPE_FLTOVF: return FPE_SUB_OVERFLOW;
    case FPE_FLTINV: return FPE_SUB_INVALID;
    case FPE_FLTUND: return FPE_SUB_UNDERFLOW;
    case FPE_FLTRES: return FPE_SUB_INEXACT;
    case FPE_FLTSUB: return FPE_SUB_STACKOVERFLOW;
    default: return 0;
    }
}

void Write_Stderr(const char* text)
{
    ssize_t ignored = ::write(2, text, std::strlen(text));
    (void)ignored;
}

void Handler(int sig, siginfo_t* info, void* context)
{
    int subCode = 0;
    if (sig == SIGFPE) {
        if (info && (info->si_code == FPE_INTDIV || info->si_code == FPE_INTOVF)) {
            // The faulting integer instruction would trap again forever.
            Write_Stderr("SIGNAL EMPFANGEN: Ganzzahldivision durch Null, Programmabbruch\n");
            ::_exit(0);
        }
        subCode = Fpe_Sub_Code(info);
        // Let the trapping instruction run once more, masked: the run goes
        // on with the masked result until the sheet has been answered.
        auto* uc = static_cast<ucontext_t*>(context);
        if (uc && uc->uc_mcontext.fpregs) {
            uc->uc_mcontext.fpregs->mxcsr |= kMxcsrZM | kMxcsrOM;
            uc->uc_mcontext.fpregs->mxcsr &= ~0x3Fu; // clear the raised flags
            uc->uc_mcontext.fpregs->cwd |= kX87ZM | kX87OM;
            uc->uc_mcontext.fpregs->swd &= static_cast<unsigned short>(~0x80FFu);
        }
    }
    Catch_Signal(sig, subCode);
}

void Install(int sig)
{
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = Handler;
    sa.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

} // namespace

void Init_FPU_Control_Word()
{
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    // x87: 64-bit mantissa, rounding to nearest, infinity control set, only
    // zero-divide and overflow unmasked.
    unsigned short cw = 0x0300 | 0x1000 | 0x3F;
    cw &= static_cast<unsigned short>(~(kX87ZM | kX87OM));
    asm volatile("fldcw %0" : : "m"(cw));
    unsigned mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr &= ~0x3Fu;                // pending flags
    mxcsr |= 0x1F80u;               // all masked ...
    mxcsr &= ~(kMxcsrZM | kMxcsrOM); // ... but zero-divide and overflow
    mxcsr &= ~0x6000u;              // round to nearest
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

void Catch_Signal(int sig, int subCode)
{
    // Only record here; the sheet is shown later by the event loop.
    signalzustand.signalNumber = sig;
    signalzustand.subCode = subCode;
    signalzustand.pending = 1;
}

void Install_Signal_Handlers(void (*abortRoutine)())
{
    for (int sig : kCaught) Install(sig);
    Init_FPU_Control_Word();
    signalzustand.pending = 0;
    signalzustand.abortRoutine = abortRoutine;
    Register_Signal_Dialog();
}

const char* Signal_Type_Text(int sig, int subCode)
{
    if (sig == SIGABRT) return "TYP: ABNORMAL TERM.";
    if (sig == SIGQUIT) return "TYP: CONTROL BREAK";
    if (sig == SIGINT) return "TYP: CONTROL C";
    if (sig == SIGFPE) {
        switch (subCode) {
        case FPE_SUB_INVALID: return "TYP: INVALID FLOAT-OP";
        case FPE_SUB_DENORMAL: return "TYP: DENORMAL FLOAT-OP";
        case FPE_SUB_ZERODIVIDE: return "TYP: ZERODIVIDE";
        case FPE_SUB_OVERFLOW: return "TYP: OVERFLOW FLOAT-OP";
        case FPE_SUB_UNDERFLOW: return "TYP: UNDERFLOW FLOAT-OP";
        case FPE_SUB_INEXACT: return "TYP: INEXACT FLOAT-OP";
        case FPE_SUB_UNEMULATED: return "TYP: UNEMULATED FLOAT-OP";
        case FPE_SUB_SQRTNEG: return "TYP: SQRTNEG FLOAT-OP";
        case FPE_SUB_STACKOVERFLOW: return "TYP: STACKOVERFLOW";
        case FPE_SUB_STACKUNDERFLOW: return "TYP: STACKUNDERFLOW";
        case FPE_SUB_EXPLICITGEN: return "TYP: EXPLICITGEN FLOAT-OP";
        default: break;
        }
    }
    return "TYP:";
}
