#include "frame/bauteil_dateien.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

BauteilPrefix g_prefix;

constexpr int kTempSlots = 5;
struct TempSlot {
    FILE* stream = nullptr;
    char name[260] = {};
};
TempSlot g_temp[kTempSlots];

constexpr int kNameRoom = 260;

// Position of the name part: after the last separator ("\" or "/"), else
// after the last colon, else 0.
size_t Name_Part_Start(const char* path)
{
    const char* sep = nullptr;
    for (const char* c = path; *c; ++c)
        if (*c == '\\' || *c == '/') sep = c;
    if (!sep) sep = std::strrchr(path, ':');
    return sep ? size_t(sep - path) + 1 : 0;
}

bool Is_Regular_File(const char* path)
{
    struct stat st;
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

const char* Set_Bauteil_Prefix(const char* id)
{
    BauteilPrefix& p = g_prefix;
    std::snprintf(p.prefix, sizeof p.prefix, "%s", id ? id : "");
    p.prefixLength = int(std::strlen(p.prefix));
    size_t start = Name_Part_Start(p.prefix);
    if (start > 0) {
        std::memcpy(p.folder, p.prefix, start - 1);
        p.folder[start - 1] = '\0';
    } else {
        std::snprintf(p.folder, sizeof p.folder, "%s", p.prefix);
    }
    return p.prefix;
}

const char* Get_Bauteil_Prefix() { return g_prefix.prefix; }
const char* Get_Bauteil_Ordner() { return g_prefix.folder; }

char* Build_Bauteil_Dateiname(char* buffer, const char* name, int size)
{
    if (!buffer || size <= 0) return nullptr;
    int n = std::snprintf(buffer, size_t(size), "%s%s", g_prefix.prefix, name ? name : "");
    return (n >= 0 && n < size) ? buffer : nullptr;
}

const char* Get_Bauteil_Dateiname(const char* name)
{
    return Build_Bauteil_Dateiname(g_prefix.nameBuffer, name, kNameRoom);
}

FILE* Open_Bauteil_Datei(const char* name, const char* mode)
{
    char path[kNameRoom];
    if (!mode || !Build_Bauteil_Dateiname(path, name, kNameRoom)) return nullptr;
    return std::fopen(path, mode);
}

int Exists_Bauteil_Datei(const char* name)
{
    char path[kNameRoom];
    if (!Build_Bauteil_Dateiname(path, name, kNameRoom)) return 0;
    return ::access(path, F_OK) == 0 ? 1 : 0;
}

int Remove_Bauteil_Datei(const char* name)
{
    char path[kNameRoom];
    if (!Build_Bauteil_Dateiname(path, name, kNameRoom)) return 1;
    return std::remove(path) == 0 ? 0 : 1;
}

int Write_File_Replacing(const char* path, const char* suffix, int (*write)(FILE*, void*), void* context)
{
    if (!path || !suffix || !write) return 1;
    const std::string sibling = std::string(path) + suffix;
    return Write_File_Replacing_Through(path, sibling.c_str(), write, context);
}

int Write_File_Replacing_Through(const char* path, const char* siblingPath, int (*write)(FILE*, void*), void* context)
{
    if (!path || !siblingPath || !write) return 1;
    const std::string sibling = siblingPath;
    FILE* f = std::fopen(sibling.c_str(), "w");
    if (!f) return 1;
    int failed = write(f, context) != 0;
    if (std::fflush(f) != 0 || std::ferror(f)) failed = 1;
    if (std::fclose(f) != 0) failed = 1;
    if (failed || std::rename(sibling.c_str(), path) != 0) {
        std::remove(sibling.c_str());
        return 1;
    }
    return 0;
}

int Copy_File(const char* from, const char* to, int failIfExists)
{
    if (!from || !to) return 0;
    if (failIfExists && ::access(to, F_OK) == 0) return 0;
    FILE* in = std::fopen(from, "rb");
    if (!in) return 0;
    // The target is replaced only once its new content is complete.
    char part[kNameRoom + 8];
    if (std::snprintf(part, sizeof part, "%s.part~", to) >= int(sizeof part)) {
        std::fclose(in);
        return 0;
    }
    FILE* out = std::fopen(part, "wb");
    if (!out) {
        std::fclose(in);
        return 0;
    }
    char block[65536];
    bool ok = true;
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0)
        if (std::fwrite(block, 1, got, out) != got) {
            ok = false;
            break;
        }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0) ok = false;
    if (ok && failIfExists && ::access(to, F_OK) == 0) ok = false;
    if (ok && std::rename(part, to) != 0) ok = false;
    if (!ok) std::remove(part);
    return ok ? 1 : 0;
}

int Copy_Bauteil_Datei(const char* name1, const char* name2, int failIfExists)
{
    char from[kNameRoom], to[kNameRoom];
    if (!Build_Bauteil_Dateiname(from, name1, kNameRoom) ||
        !Build_Bauteil_Dateiname(to, name2, kNameRoom))
        return 0;
    return Copy_File(from, to, failIfExists);
}

int Remove_Bauteil_Dateien(const char* pattern)
{
    char path[kNameRoom];
    if (!Build_Bauteil_Dateiname(path, pattern, kNameRoom)) return -1;
    size_t start = Name_Part_Start(path);
    char folder[kNameRoom];
    if (start > 0) {
        std::memcpy(folder, path, start);
        folder[start] = '\0';
    } else {
        std::strcpy(folder, ".");
    }
    const char* namePattern = path + start;
    DIR* dir = ::opendir(folder);
    if (!dir) return 0;
    int count = 0;
    while (struct dirent* e = ::readdir(dir)) {
        if (::fnmatch(namePattern, e->d_name, FNM_PERIOD) != 0) continue;
        char full[2 * kNameRoom];
        std::snprintf(full, sizeof full, "%.*s%s", int(start), path, e->d_name);
        if (!Is_Regular_File(full)) continue;
        std::remove(full);
        ++count; // counted whether or not the deletion worked
    }
    ::closedir(dir);
    return count;
}

FILE* Open_Temp_File(const char* mode)
{
    if (!mode) return nullptr;
    for (TempSlot& slot : g_temp) {
        if (slot.stream) continue;
        const char* dir = std::getenv("TMPDIR");
        if (!dir || !*dir) dir = "/tmp";
        if (std::snprintf(slot.name, sizeof slot.name, "%s/drvXXXXXX", dir) >= int(sizeof slot.name))
            return nullptr;
        int fd = ::mkstemp(slot.name);
        if (fd < 0) return nullptr;
        ::close(fd);
        slot.stream = std::fopen(slot.name, mode);
        if (!slot.stream) std::remove(slot.name);
        return slot.stream;
    }
    return nullptr;
}

int Close_Temp_File(FILE* stream)
{
    if (!stream) return 0;
    for (TempSlot& slot : g_temp) {
        if (slot.stream != stream) continue;
        int rc = std::fclose(stream);
        slot.stream = nullptr;
        std::remove(slot.name);
        return rc == 0 ? 1 : 0;
    }
    return 0;
}

int Write_Guillemet_Line(FILE* stream, const char* text)
{
    if (!stream || !text) return 1;
    return std::fprintf(stream, "«%s»\n", text) < 0 ? 1 : 0;
}

int Read_Guillemet_Field(FILE* stream, char* buffer)
{
    if (!stream || !buffer) return 1;
    buffer[0] = '\0';
    return std::fscanf(stream, " «%100[^»]»", buffer) == 1 ? 0 : 1;
}

int Read_Int_Values(FILE* stream, int* values, int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (count == i && stream && std::fscanf(stream, " %i", &values[i]) == 1)
            ++count;
        else
            values[i] = 0;
    }
    return count;
}

int Read_Double_Values(FILE* stream, double* values, int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (count == i && stream && std::fscanf(stream, " %lf", &values[i]) == 1)
            ++count;
        else
            values[i] = 0.0;
    }
    return count;
}

namespace {

// Reads one line of at most 199 characters and parses up to n numbers of
// the given conversion; from the first one that is missing on, 0.
template <typename T>
int Read_Number_Line(FILE* stream, T* values, int n, const char* conversion)
{
    for (int i = 0; i < n; ++i) values[i] = T(0);
    char line[200];
    if (!stream || !std::fgets(line, sizeof line, stream)) return 0;
    const char* c = line;
    for (int i = 0; i < n; ++i) {
        int used = 0;
        T v{};
        char fmt[8];
        std::snprintf(fmt, sizeof fmt, " %s%%n", conversion);
        if (std::sscanf(c, fmt, &v, &used) != 1) break;
        values[i] = v;
        c += used;
    }
    return 1;
}

} // namespace

int Read_Int_Line(FILE* stream, int* values, int n)
{
    return Read_Number_Line(stream, values, n, "%i");
}

int Read_Double_Line(FILE* stream, double* values, int n)
{
    return Read_Number_Line(stream, values, n, "%lf");
}
