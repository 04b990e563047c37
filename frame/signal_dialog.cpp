// The "SIGNAL EMPFANGEN" sheet, shown by the event loop after a signal.
#include "frame/orvi.h"
#include "frame/signale.h"

namespace {

// The 48 x 32 picture of the abort button: a frame with a cross.
const ORVI_RASTER* Abort_Picture()
{
    static unsigned char rows[32 * 6];
    static ORVI_RASTER raster = {48, 32, 6, rows};
    static bool done = false;
    if (!done) {
        auto set = [](int x, int y) { rows[y * 6 + x / 8] |= (unsigned char)(0x80 >> (x % 8)); };
        for (int x = 0; x < 48; ++x) { set(x, 0); set(x, 31); }
        for (int y = 0; y < 32; ++y) { set(0, y); set(47, y); }
        for (int t = 4; t < 28; ++t) { set(t + 8, t); set(39 - t, t); }
        done = true;
    }
    return &raster;
}

void Empty_Keyboard()
{
    while (hitkey_() != -1) {
    }
}

} // namespace

void Register_Signal_Dialog()
{
    // Set by the signal handler: the event loop reads it afresh every time.
    Put_Signal_Response_to_Event_Loop_(const_cast<int*>(&signalzustand.pending), Show_Signal_Dialog);
}

void Show_Signal_Dialog()
{
    signalzustand.pending = 0;
    Empty_Keyboard();
    const int cx = _NPIXEL_X / 2, cy = _NPIXEL_Y / 2;
    Define_Prop_Sheet_(cx - 149, cy - 95, cx + 149, cy + 94, 0, 0, "SIGNAL EMPFANGEN", 2, 0);
    Draw_Funny_Area_to_PS_(2, cx - 102, cy + 52, cx + 104, cy + 83, 1);
    Draw_Funny_Text_to_PS_(cx - 94, cy + 62, "Signal ignorieren:", 0, 0);
    Add_Single_Button_to_PS_(cx + 72, cy + 56, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER);
    const int qx[9] = {-140, -128, -116, -134, -122, 100, 112, 124, 136};
    const int qy[9] = {-73, -63, -53, -58, -68, -70, -60, -55, -65};
    for (int i = 0; i < 9; ++i) Draw_Funny_Text_to_PS_(cx + qx[i], cy + qy[i], "?", 0, 0);
    Draw_Funny_Line_to_PS_(0, cx - 145, cy - 43, cx + 145, cy - 43);
    const char* lines[5] = {"Wenn die aktuelle Sitzung", "abgebrochen werden soll,",
                            "klicken Sie auf den neben-", "stehenden Button oder betätigen",
                            "Sie die ESC-Taste."};
    for (int i = 0; i < 5; ++i) Draw_Funny_Text_to_PS_(cx - 140, cy - 21 + 15 * i, lines[i], 0, 0);
    int abortButton = Add_Single_Button_to_PS_(cx + 88, cy - 30, 1, 2, nullptr, Abort_Picture());
    Change_Action_State_PS_(abortButton, 0);
    Draw_Funny_Text_to_PS_(cx - 85, cy - 53, "TYP:", 0, 0);
    Draw_Funny_Text_to_PS_(cx - 84, cy - 52,
                           Signal_Type_Text(signalzustand.signalNumber, signalzustand.subCode), 0, 0);
    // Any key ends the wait of the sheet as code 3.
    constexpr int kTaste = 3;
    Set_KeyboardBreakEvent_to_PS_(kTaste, -1);
    Activate_Prop_Sheet_();

    // OK or any key but Escape ignores; the abort button or Escape aborts.
    bool abort = false;
    for (;;) {
        int code = Quick_Check_Prop_Sheet_();
        if (code == 1 || code == 2) {
            abort = code == 2;
            break;
        }
        int key = hitkey_();
        if (key != -1) {
            abort = key == 27;
            break;
        }
        // Nothing waiting: wait for the sheet (a run out of input ends here).
        code = Edit_Prop_Sheet_();
        if (code == 1 || code == 2) {
            abort = code == 2;
            break;
        }
        if (code == kTaste) {
            abort = Inquire_KeyboardBreakEvent_Key_PS_() == 27;
            break;
        }
    }
    Undefine_Prop_Sheet_();
    if (abort) {
        if (signalzustand.abortRoutine) signalzustand.abortRoutine();
        return;
    }
    Init_FPU_Control_Word();
}
