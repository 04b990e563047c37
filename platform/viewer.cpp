// Showing and printing output documents: an HTML file beside the document,
// a text rendering at the terminal, a line in the transcript.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <sys/stat.h>

#include "platform/viewer.h"

#include "platform/charset.h"
#include "platform/file_io.h"
#include "platform/internal.h"
#include "platform/oli_markup.h"

using namespace orvi;

namespace {

bool Read_File(const std::string& path, std::string& text) { return Read_Whole_File(path, text); }

std::string Slashes(const std::string& p) { return Native_Path(p.c_str()); }

std::string Folder_of(const std::string& path) {
    size_t s = path.find_last_of('/');
    return s == std::string::npos ? std::string() : path.substr(0, s + 1);
}

std::string Replace_All(std::string s, const std::string& from, const std::string& to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
    return s;
}

// The path line of an inclusion with its macros replaced.
std::string Include_Path(const std::string& line, const std::string& prefix) {
    std::string p = line;
    while (!p.empty() && (p[0] == ' ' || p[0] == '\t')) p.erase(0, 1);
    while (!p.empty() && (p.back() == ' ' || p.back() == '\t')) p.pop_back();
    const char* exec = std::getenv("EXEC");
    p = Replace_All(p, "%PROJ%", prefix);
    p = Replace_All(p, "%EXEC%", exec ? exec : "");
    return Slashes(p);
}

// The symbol files and pictures of the documents (%FONT%): the folder FONT
// of the installation folder EXEC. A name is looked up as written, then in
// upper and in lower case.
bool Read_Symbol_File(const std::string& name, std::string& text) {
    const char* exec = std::getenv("EXEC");
    if (!exec || !*exec || name.empty() || name.find('/') != std::string::npos) return false;
    std::string folder = Slashes(exec) + "/FONT/";
    std::string upper = name, lower = name;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const std::string& n : {name, upper, lower})
        if (Read_File(folder + n, text)) return true;
    return false;
}

// The documents an inclusion names: by its path line (macros replaced),
// else a bare name in the folder of the including document.
IncludeReader Include_Reader(const std::string& componentId, const std::string& folder) {
    return [componentId, folder](const std::string& line, std::string& sub) {
        std::string p = Include_Path(line, Slashes(componentId));
        if (Read_File(p, sub)) return true;
        return !folder.empty() && p.find('/') == std::string::npos && Read_File(folder + p, sub);
    };
}

// The document as given, else under the component prefix: its path and
// its text.
bool Locate(const std::string& componentId, const std::string& fileName, std::string& path, std::string& text) {
    std::string direct = Slashes(fileName);
    if (Read_File(direct, text)) {
        path = direct;
        return true;
    }
    std::string prefixed = Slashes(componentId + fileName);
    if (!componentId.empty() && Read_File(prefixed, text)) {
        path = prefixed;
        return true;
    }
    return false;
}

// The head of the printed pages: the program that shows the document (the
// one that computed it) with the version of this build, and the day the
// document was written, its time of change in local time.
PageHead Page_Head_of(const std::string& path) {
    PageHead head;
    const State& st = St();
    head.program = st.programName.empty() ? std::string(program_invocation_short_name) : st.programName;
    head.program += " " DREVO_VERSION;
    struct stat info;
    std::tm tag;
    if (::stat(path.c_str(), &info) == 0 && ::localtime_r(&info.st_mtime, &tag)) {
        char date[32];
        std::snprintf(date, sizeof date, "%02d.%02d.%04d", tag.tm_mday, tag.tm_mon + 1, tag.tm_year + 1900);
        head.date = date;
    }
    return head;
}

int Show_Document(const char* what, const char* componentId, const char* fileName) {
    Ensure_Initialised();
    std::string id = componentId ? componentId : "";
    std::string name = fileName ? fileName : "";
    // The document and its page are read and written in buffers that keep
    // their room from one document to the next: the memory of a page is
    // not handed back to the system and fetched anew for the next.
    static std::string text, html;
    std::string path;
    if (!Locate(id, name, path, text)) {
        Tr(std::string("=== ") + what + " " + Quote(name) + " failed: the file cannot be read");
        std::fprintf(stderr, "orvi: the output document %s cannot be read\n", name.c_str());
        return -1;
    }
    const IncludeReader include = Include_Reader(id, Folder_of(path));
    Render_Document_Html(html, text, name, include, Read_Symbol_File, Page_Head_of(path));
    std::string htmlPath = path + ".html";
    if (!Replace_File(htmlPath, html)) {
        Tr(std::string("=== ") + what + " " + Quote(path) + " failed: " + Quote(htmlPath) +
           " cannot be written");
        std::fprintf(stderr, "orvi: %s cannot be written\n", htmlPath.c_str());
        return -1;
    }
    Tr(std::string("=== ") + what + " " + Quote(path) + " -> " + Quote(htmlPath));
    if (St().source == Source::Terminal) {
        std::string shown = Output_Font_to_Utf8(Render_Document_Text(text, include, Read_Symbol_File));
        std::fwrite(shown.data(), 1, shown.size(), stdout);
        std::printf("(%s: %s)\n", what, htmlPath.c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

bool orvi::Render_Document_File_Text(const std::string& path, std::string& shown) {
    std::string text;
    const std::string native = Slashes(path);
    if (!Read_File(native, text)) return false;
    shown = Output_Font_to_Utf8(Render_Document_Text(text, Include_Reader("", Folder_of(native)), Read_Symbol_File));
    return true;
}

int Quick_OLI_View_(const char* componentId, const char* fileName) {
    return Show_Document("VIEW", componentId, fileName);
}

int Quick_OLI_Print_(const char* componentId, const char* fileName) {
    return Show_Document("PRINT", componentId, fileName);
}
