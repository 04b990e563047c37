// Layout lines of the output document, text measuring and output tables.
#include "platform/orvigrft.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/oli_markup.h"

using namespace orvi;

// ---------------------------------------------------------------------------
// Layout lines

int OLI_setFlags_(FILE* stream, int flags) {
    if (!stream) return -1;
    // The %x conversion needs an unsigned argument, so a negative value is written as its bit
    // pattern: -1 becomes 0xffffffff with a 32-bit int.
    std::fprintf(stream, "#OLI_FLAGS 0x%x\n", static_cast<unsigned>(flags));
    return 0;
}

int OLI_setLayout_(FILE* stream, int layout) {
    if (!stream) return -1;
    std::fprintf(stream, "#OLI_LAYOUT 0x%x\n", static_cast<unsigned>(layout));
    return 0;
}

int OLI_setMarginsCM_(FILE* stream, int mode, double indent, double second) {
    if (!stream) return -1;
    // Both measures are rounded to two decimals, so 1.256 goes out as 1.26; mode is passed through
    // unchecked.
    std::fprintf(stream, "#OLI_MARGINS %d %.2f %.2f\n", mode, indent, second);
    return 0;
}

int OLI_setYPositionCM_(FILE* stream, int mode, double cm) {
    if (!stream) return -1;
    std::fprintf(stream, "#OLI_YPOS %d %.2f\n", mode, cm);
    return 0;
}

int OLI_reserveSpaceCM_(FILE* stream, double cm) {
    if (!stream) return -1;
    std::fprintf(stream, "#OLI_RESERVE %.2f\n", cm);
    return 0;
}

int OLI_storeYPosition_(FILE* stream, int slot) {
    // Slots run from 0 to 9. Any other number gives -1 and writes nothing; OLI_restoreYPosition_
    // accepts the same range.
    if (!stream || slot < 0 || slot > 9) return -1;
    std::fprintf(stream, "#OLI_STORE_Y %d\n", slot);
    return 0;
}

int OLI_restoreYPosition_(FILE* stream, int slot) {
    if (!stream || slot < 0 || slot > 9) return -1;
    std::fprintf(stream, "#OLI_RESTORE_Y %d\n", slot);
    return 0;
}

int MT_String_Length_(const char* text) {
    if (!text) return 0;
    // Counts what MT_String_Text_ would return for the same text, so the two must keep using the
    // same stripping.
    return static_cast<int>(Strip_Escapes(text).size());
}

std::string MT_String_Text_(const char* text) { return text ? Strip_Escapes(text) : std::string(); }

// ---------------------------------------------------------------------------
// Output tables

struct OLI_TABLE {
    OliTable table;
};

namespace {

// Shared by the whole process: setOLITableColours_ replaces it and getOLITableColours_ copies it
// out.
OLI_TABLE_COLOURS gTableColours = {0, 15, 8, 0};

}  // namespace

// Reading stops just behind the end line, so repeated calls on one stream deliver its tables in
// turn, then nullptr. The caller owns the result and releases it with deleteOLITable_. The two
// ints and the geometry are ignored.
OLI_TABLE* readOLITableFromFILE_(FILE* stream, int, int, OLI_TABLE_GEOMETRY*) {
    if (!stream) return nullptr;
    char buf[8192];
    std::vector<std::string> lines;
    bool inTable = false;
    // Reads up to the next "#SHOWTABLE" and then to its "#END_OF_TEXT".
    while (std::fgets(buf, sizeof buf, stream)) {
        // Lines are kept without their line end: "abc\r\n" is stored as "abc".
        std::string line = buf;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (!inTable) {
            // The start line itself is not stored, and everything before it is skipped.
            if (Command_Word(line) == "SHOWTABLE") inTable = true;
            continue;
        }
        if (Command_Word(line) == "END_OF_TEXT") {
            auto* t = new OLI_TABLE;
            t->table = Parse_Table(lines);
            return t;
        }
        lines.push_back(line);
    }
    // Tells "no further table" from a table cut off by the end of the stream.
    if (!inTable) return nullptr;
    auto* t = new OLI_TABLE;  // a table without its end: what was read
    t->table = Parse_Table(lines);
    return t;
}

int OLITablePropSheet_(const char* title, int, OLI_TABLE* table, OLI_TABLE_GEOMETRY*) {
    Ensure_Initialised();
    if (!table) return -1;
    Init_Message_();
    Set_Message_Title_(title ? title : "");
    // Header lines come before body lines, as in the table; the result is that of Draw_Message_,
    // which waits for confirmation.
    for (const std::string& l : table->table.header) Fill_Message_(l.c_str());
    for (const std::string& l : table->table.body) Fill_Message_(l.c_str());
    return Draw_Message_();
}

int deleteOLITable_(OLI_TABLE* table) {
    delete table;
    return 0;
}

int OLITable_Rows_(const OLI_TABLE* table) {
    return table ? static_cast<int>(table->table.body.size()) : 0;
}

const char* OLITable_Line_(const OLI_TABLE* table, int row) {
    if (!table || row < 0 || row >= static_cast<int>(table->table.body.size())) return nullptr;
    // The pointer refers to the table's own string, so it must not be used after deleteOLITable_.
    return table->table.body[row].c_str();
}

int OLITable_Header_Rows_(const OLI_TABLE* table) {
    return table ? static_cast<int>(table->table.header.size()) : 0;
}

const char* OLITable_Header_Line_(const OLI_TABLE* table, int row) {
    if (!table || row < 0 || row >= static_cast<int>(table->table.header.size())) return nullptr;
    return table->table.header[row].c_str();
}

int OLISearchNotFound_(const char* text) {
    Ensure_Initialised();
    Init_Message_();
    Set_Message_Title_("Suchen");
    // The joined string is a temporary that lives until the call returns; a null text leaves just
    // the fixed words.
    Fill_Message_(("Suchbegriff nicht gefunden: " + std::string(text ? text : "")).c_str());
    Draw_Message_();
    return 0;
}

// Returns 1 on success and 0 for null, whereas setOLITableColours_ returns 0 and -1.
int getOLITableColours_(OLI_TABLE_COLOURS* colours) {
    if (!colours) return 0;
    *colours = gTableColours;
    return 1;
}

int setOLITableColours_(const OLI_TABLE_COLOURS* colours) {
    if (!colours) return -1;
    gTableColours = *colours;
    return 0;
}
