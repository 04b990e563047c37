// The desktop environment: current object, colours, close routine, title.
#include "platform/zev.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/internal.h"

using namespace orvi;

namespace {

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

struct ZevColour {
    int code;
    int r, g, b;
};

// The desktop's own colours by code.
const ZevColour kZevColours[] = {
    {-1, 212, 208, 200},   // desktop / tab band
    {-2, 255, 255, 255},   // sunny edge
    {-3, 64, 64, 64},      // dark line
    {-4, 224, 220, 212},   // button
    {-8, 255, 255, 255},   // number field
    {-11, 255, 255, 255},  // sheet field background
    {-15, 128, 128, 128},  // shadow
    {-21, 236, 233, 216},  // component sheets
};

}  // namespace

const char* CurOb_Privat_Datapath_() {
    Ensure_Initialised();
    return Env("ZEV_DATAPATH");
}

int CurOb_Application_Number_() {
    Ensure_Initialised();
    const char* v = Env("ZEV_APPNUMBER");
    if (!v) return 0;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    return end && *end == '\0' ? static_cast<int>(n) : 0;
}

const char* CurOb_Programpath_() {
    const char* v = Env("EXEC");
    return v ? v : "";
}

int GetZEVColor_(int code) {
    for (const ZevColour& c : kZevColours)
        if (c.code == code) return Nearest_RGB_Color_(c.r, c.g, c.b);
    return Nearest_RGB_Color_(192, 192, 192);
}

int ZEVSetCloseFct_(ZEV_CLOSE_FCT routine) {
    Ensure_Initialised();
    St().closeFct = routine;
    return 0;
}

int ZEVSetFrameTitle_(const char* title) {
    Ensure_Initialised();
    St().frameTitle = title ? title : "";
    Tr("=== TITLE " + Quote(St().frameTitle));
    return 0;
}

int InitZEVMessage_(ZEV_EVENT* record) {
    if (record) *record = {0, _M_XPOS, _M_YPOS, _M_LEFT, -1};
    return 0;
}

namespace {

int Event(ZEV_EVENT* record, int kind, int key) {
    if (record) *record = {kind, _M_XPOS, _M_YPOS, _M_LEFT, key};
    return kind;
}

bool Two_Numbers(const std::vector<std::string>& w, int& x, int& y) {
    if (w.size() != 3) return false;
    char* e1 = nullptr;
    char* e2 = nullptr;
    long a = std::strtol(w[1].c_str(), &e1, 10);
    long b = std::strtol(w[2].c_str(), &e2, 10);
    if (!e1 || *e1 || !e2 || *e2 || w[1].empty() || w[2].empty()) return false;
    x = static_cast<int>(a);
    y = static_cast<int>(b);
    return true;
}

}  // namespace

int GetZEVMessage_(int, ZEV_EVENT* record) {
    Ensure_Initialised();
    State& st = St();
    for (int lines = 0;; ++lines) {
        Run_Signal_Responses();
        if (_M_LEFT && !st.buttonHeld) {  // a scripted click lets the button go on the next event
            _M_LEFT = 0;
            return Event(record, ZEV_EVENT_MOUSE, -1);
        }
        const std::string* next = lines < 1000 ? Peek_Command() : nullptr;
        if (!next) break;
        std::vector<std::string> w = Split_Words(*next);
        int x = 0, y = 0;
        if (w.empty()) break;
        if (w[0] == "key" && w.size() == 2) {
            long k = std::strtol(w[1].c_str(), nullptr, 10);
            return Event(record, ZEV_EVENT_KEY, static_cast<int>(k));
        }
        if (w[0] == "dump" && w.size() == 1) {  // what the loop shows now; the wait goes on
            Tr("> " + *next);
            Take_Peeked();
            if (Sheet* s = Current_Sheet()) {
                std::string r = Render_Sheet(*s, true);
                r.pop_back();
                Tr(r);
            }
            continue;
        }
        if (w[0] == "up" && (w.size() == 1 || Two_Numbers(w, x, y))) {
            Tr("> " + *next);
            Take_Peeked();
            if (w.size() == 3) {
                _M_XPOS = x;
                _M_YPOS = y;
            }
            st.buttonHeld = false;
            _M_LEFT = 0;
            return Event(record, ZEV_EVENT_MOUSE, -1);
        }
        if ((w[0] == "click" || w[0] == "mouse" || w[0] == "down") && Two_Numbers(w, x, y)) {
            Tr("> " + *next);
            Take_Peeked();
            _M_XPOS = x;
            _M_YPOS = y;
            if (w[0] == "mouse") return Event(record, ZEV_EVENT_MOVE, -1);
            st.buttonHeld = w[0] == "down";
            _M_LEFT = 1;
            return Event(record, ZEV_EVENT_MOUSE, -1);
        }
        break;
    }
    // Any other line (it stays for the next wait) or none: the button goes up
    // and the mouse leaves the screen, so that every loop ends.
    st.buttonHeld = false;
    _M_LEFT = 0;
    _M_XPOS = -1;
    _M_YPOS = -1;
    return Event(record, ZEV_EVENT_MOVE, -1);
}
