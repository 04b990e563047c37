// Message boxes, the help viewer, the calculator and menus.
#include <cstdarg>
#include <cstdio>

#include "platform/internal.h"

namespace orvi {
void Report_Refusal(const std::string& line, const std::string& why);
}

using namespace orvi;

namespace {

void Write_Box(const std::string& waits) {
    Message& m = St().message;
    std::string box = "=== MESSAGE " + Quote(m.title) + "\n";
    for (const std::string& l : m.lines) box += "| " + l + "\n";
    box += "=== WAITS " + waits;
    Tr(box);
    Show(box + "\n");
}

// Waits for one of the answers; returns its index.
int Wait_for_Answer(const std::vector<std::string>& answers) {
    for (;;) {
        Run_Signal_Responses();
        std::string line;
        if (!Next_Command(line, "message")) Out_of_Input("message box " + Quote(St().message.title));
        for (size_t i = 0; i < answers.size(); ++i) {
            if (line == answers[i]) {
                Tr("> " + line);
                return static_cast<int>(i);
            }
        }
        Tr("> " + line);
        Report_Refusal(line, "a message box waits");
    }
}

}  // namespace

int Init_Message_() {
    Ensure_Initialised();
    St().message = Message();
    St().message.open = true;
    return 0;
}

int Fill_Message_(const char* line) {
    Ensure_Initialised();
    St().message.lines.push_back(line ? line : "");
    return 0;
}

int Set_Message_Title_(const char* title) {
    Ensure_Initialised();
    St().message.title = title ? title : "";
    return 0;
}

int Set_Message_Symbol_(int symbol) {
    Ensure_Initialised();
    St().message.symbol = symbol;
    return 0;
}

int Draw_Message_() {
    Ensure_Initialised();
    Write_Box("ok");
    Wait_for_Answer({"ok"});
    Tr("=== ANSWER ok");
    St().message = Message();
    return 0;
}

int Answer_is_Yes_(int defaultYes) {
    Ensure_Initialised();
    Write_Box(std::string("yes/no default ") + (defaultYes ? "yes" : "no"));
    int a = Wait_for_Answer({"yes", "no", "ok"});
    int yes = a == 0 || (a == 2 && defaultYes);
    Tr(std::string("=== ANSWER ") + (yes ? "yes" : "no"));
    St().message = Message();
    return yes;
}

int PrintMessage_(const char* format, ...) {
    Ensure_Initialised();
    char buf[4096];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format ? format : "", ap);
    va_end(ap);
    Tr("=== PRINTMESSAGE " + Quote(buf));
    Show(std::string(buf) + "\n");
    return 0;
}

int Init_Helpview_(const char* folder, const char* file) {
    Ensure_Initialised();
    St().helpFolder = folder ? folder : "";
    St().helpFile = file ? file : "";
    St().helpFiles.clear();
    return 0;
}

int Append_Helpfile_(const char* path) {
    Ensure_Initialised();
    if (!path) return -1;
    St().helpFiles.push_back(path);
    return 0;
}

int Helpview_(const char* topic) {
    Ensure_Initialised();
    std::string t = topic ? topic : "";
    Tr("=== HELP " + Quote(t));
    Show("help: " + t + "\n");
    return 0;
}

double _FLOAT_EXTERN_VALUE = 0.0;
int _GET_FLOAT_EXTERN_MODE = 0;

int Set_Prop_Sheet_Float_Menue_(const void*) { return 0; }
int ReSet_Prop_Sheet_Float_Menue_() { return 0; }

int Menue_Manager_(const void*, int, int) {
    Ensure_Initialised();
    Tr("=== MENU");
    return -1;
}

int Calculator_(int) {
    Ensure_Initialised();
    Tr("=== CALCULATOR");
    _GET_FLOAT_EXTERN_MODE = 0;
    return 0;
}

int Get_Number_from_Storage_(int) {
    _GET_FLOAT_EXTERN_MODE = 0;
    return 0;
}
