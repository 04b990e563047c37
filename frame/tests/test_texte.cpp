/*
 * Checks the text helpers mostly by tables of cases whose returned string or count is compared
 * with the expected one. The readers get their input from memory streams, except for the version
 * text, which comes from a real folder found through the EXEC variable. Several helpers return a
 * static buffer, so a result holds only until the next call of the same helper. Texts are compared
 * as code page bytes, hence the hex escapes.
 */
#include "frame/texte.h"

#include "frame/orvi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// ------------------------------------------------------ design-code names

TEST(Normnamen, TableOfCases)
{
    struct Fall {
        int index, withDate, shortForm;
        const char* expected;
    };
    // The long form of index 4 already has parentheses, so the date joins them after a comma,
    // while its short form and the other names get a pair for the date. Indexes 10 and -1 must
    // give an empty string; a null pointer would fail, since EXPECT_STREQ tells the two apart.
    const Fall cases[] = {
        {4, 0, 1, "EC 2"},
        {4, 1, 1, "EC 2 (10.05)"},
        {4, 1, 0, "DIN EN 1992-1-1 (EC 2, 10.05)"},
        {4, 0, 0, "DIN EN 1992-1-1 (EC 2)"},
        {3, 1, 1, "\x99N B 4700 (6.01)"},
        {3, 0, 0, "\x99NORM B 4700"},
        {0, 1, 0, "DIN 1045 (7.88)"},
        {1, 1, 1, "DIN 1045-1 (7.01)"},
        {2, 1, 1, "DIN-Fb 102 (3.03)"},
        {2, 0, 0, "DIN-Fachbericht 102"},
        {5, 0, 1, "DIN-Fb 101"},
        {6, 1, 0, "DIN-Fachbericht 103 (3.03)"},
        {7, 1, 1, "DIN-Fb 104 (3.03)"},
        {8, 1, 1, "DIN 1055-100 (3.01)"},
        {9, 1, 0, "DIN 1053-100 (9.07)"},
        {10, 1, 1, ""},
        {-1, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(Get_Norm_Name(c.index, c.withDate, c.shortForm), c.expected)
            << c.index << "/" << c.withDate << "/" << c.shortForm;
    }
}

TEST(Normnamen, StaticBufferIsOverwritten)
{
    const char* first = Get_Norm_Name(0, 0, 0);
    Get_Norm_Name(1, 0, 0);
    EXPECT_STREQ(first, "DIN 1045-1");
}

// --------------------------------------------------------- version text

class Versionstext : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               ("frame_version_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "9G-DREVO");
        // The old value is copied because setenv may invalidate the pointer from getenv. had_exec
        // lets TearDown tell a variable that was unset from one that was set but empty.
        const char* old = std::getenv("EXEC");
        had_exec = old != nullptr;
        if (old) {
            old_exec = old;
        }
        ::setenv("EXEC", root.c_str(), 1);
    }
    void TearDown() override
    {
        if (had_exec) {
            ::setenv("EXEC", old_exec.c_str(), 1);
        } else {
            ::unsetenv("EXEC");
        }
        std::filesystem::remove_all(root);
    }
    // Replaces the whole file. Binary mode keeps CR LF as written, and the temporary stream closes
    // at the end of the statement, so the bytes are there before a reader opens the file.
    void Write(const std::string& bytes)
    {
        std::ofstream(root / "9G-DREVO" / "VERSION", std::ios::binary) << bytes;
    }
    std::filesystem::path root;
    std::string old_exec;
    bool had_exec = false;
};

TEST_F(Versionstext, LaterLinesReplaceTheLastTwoCharacters)
{
    struct Fall {
        const char* name;
        const char* file;
        const char* expected;
    };
    // The two characters after a < replace the last two of the first line: 2.3.01 with <07 gives
    // 2.3.07. With several signs the last one counts. Nothing changes when no characters follow
    // the sign or when the first line is shorter than two characters.
    const Fall cases[] = {
        {"plain", "2.3.01\n", "2.3.01"},
        {"patch line", "2.3.01\nService <07\n", "2.3.07"},
        {"last < wins", "2.3.01\n<05 and <06\nx <09\n", "2.3.09"},
        {"CR LF", "2.3.01\r\nService <07\r\n", "2.3.07"},
        {"no line end", "2.3.01", "2.3.01"},
        {"< at the line end", "2.3.01\nx <\n", "2.3.01"},
        {"short first line", "7\n<08\n", "7"},
    };
    for (const auto& c : cases) {
        Write(c.file);
        const char* text = Read_Version_Text("9G-DREVO");
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_STREQ(text, c.expected) << c.name;
    }
}

TEST_F(Versionstext, MissingFileOrFolder)
{
    EXPECT_EQ(Read_Version_Text("9G-ZRV56"), nullptr);
    ::unsetenv("EXEC");
    // The file now exists, so the null result comes from the missing variable alone.
    Write("2.3.01\n");
    EXPECT_EQ(Read_Version_Text("9G-DREVO"), nullptr);
}

// ------------------------------------------------- «» readers and writers

// A stream over the given bytes.
struct Strom {
    // The stream reads straight from data, so the bytes have to live as long as file does; the
    // destructor closes the stream before the string goes away.
    explicit Strom(const std::string& bytes) : data(bytes)
    {
        file = fmemopen(data.data(), data.size(), "r");
    }
    ~Strom()
    {
        if (file) {
            std::fclose(file);
        }
    }
    std::string data;
    FILE* file;
};

struct Lesefall {
    const char* name;
    std::string input;
    int result;
    std::string text;
};

TEST(Guillemets, TextReader)
{
    // -1 marks a missing opener and 0 an empty text, while an end of file inside the text still
    // gives what was read. 300 characters are cut to 255 plus the final zero. The literals are
    // split after \xAE because the hex escape would otherwise swallow the B and a of Balken.
    const Lesefall cases[] = {
        {"plain", " \t\n\xAE" "Balken 1\xAF rest", 8, "Balken 1"},
        {"CR LF before", "\r\n\xAE" "x\xAF", 1, "x"},
        {"empty", "\xAE\xAF", 0, ""},
        {"no opener", "abc", -1, ""},
        {"end of file inside", "\xAE" "abc", 3, "abc"},
        {"long text is cut", "\xAE" + std::string(300, 'a') + "\xAF", 255, std::string(255, 'a')},
    };
    for (const auto& c : cases) {
        Strom s(c.input);
        char buffer[GUILLEMET_TEXT_GROESSE];
        EXPECT_EQ(Read_Guillemet_Text(s.file, buffer), c.result) << c.name;
        EXPECT_EQ(std::string(buffer), c.text) << c.name;
    }
}

TEST(Guillemets, LongTextLeavesTheStreamAfterItsEnd)
{
    // The reader stores 255 of the 300 characters but has to consume the rest up to the closer;
    // otherwise the second call would start among the leftover letters and miss its opener.
    Strom s("\xAE" + std::string(300, 'a') + "\xAF \xAE" "next\xAF");
    char buffer[GUILLEMET_TEXT_GROESSE];
    Read_Guillemet_Text(s.file, buffer);
    EXPECT_EQ(Read_Guillemet_Text(s.file, buffer), 4);
    EXPECT_STREQ(buffer, "next");
}

TEST(Guillemets, NameReader)
{
    // Unlike the text reader, this one returns 0 for a missing opener too, so a caller can't tell
    // it from an empty name.
    const Lesefall cases[] = {
        {"plain", "  \xAE" "C30/37\xAF", 6, "C30/37"},
        {"empty", "\xAE\xAF", 0, ""},
        {"no opener", "C30/37", 0, ""},
        {"long name", "\xAE" + std::string(120, 'n') + "\xAF", 99, std::string(99, 'n')},
    };
    for (const auto& c : cases) {
        Strom s(c.input);
        char buffer[GUILLEMET_NAME_GROESSE];
        // With the buffer filled, the empty results show that the reader itself writes the final
        // zero, even without an opener.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(Read_Guillemet_Name(s.file, buffer), c.result) << c.name;
        EXPECT_EQ(std::string(buffer), c.text) << c.name;
    }
}

TEST(Guillemets, DelimitedReader)
{
    char buffer[8];
    {
        // The size counts the final zero, so 4 stores abc and returns 3. The rest of the text is
        // skipped up to the closer, which lets the next call find (xy).
        Strom s("  (abcdef) (xy)");
        EXPECT_EQ(Read_Delimited_String(s.file, buffer, 4, '(', ')'), 3);
        EXPECT_STREQ(buffer, "abc");
        EXPECT_EQ(Read_Delimited_String(s.file, buffer, 8, '(', ')'), 2);
        EXPECT_STREQ(buffer, "xy");
    }
    {
        // The character read first is consumed even when it is not the opener.
        Strom s("x(ab)");
        EXPECT_EQ(Read_Delimited_String(s.file, buffer, 8, '(', ')'), 0);
        EXPECT_STREQ(buffer, "");
        EXPECT_EQ(Read_Delimited_String(s.file, buffer, 8, '(', ')'), 2);
    }
    {
        Strom s("\xAE" "ab\xAF");
        EXPECT_EQ(Read_Delimited_String(s.file, buffer, 8, GUILLEMET_AUF, GUILLEMET_ZU), 2);
        EXPECT_EQ(Read_Delimited_String(s.file, buffer, 0, '(', ')'), -1);
        EXPECT_EQ(Read_Delimited_String(nullptr, buffer, 8, '(', ')'), -1);
        EXPECT_EQ(Read_Delimited_String(s.file, nullptr, 8, '(', ')'), -1);
    }
}

// Returns the bytes a writer produces. The memory stream settles data and size when it is closed,
// so both are read after fclose, and the buffer it allocated is freed here.
std::string Geschrieben(int (*write)(FILE*, const char*), const char* text)
{
    char* data = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&data, &size);
    EXPECT_EQ(write(f, text), 0);
    std::fclose(f);
    std::string out(data, size);
    std::free(data);
    return out;
}

TEST(Guillemets, WritersEmitCodePageBytes)
{
    // The source holds ä as two UTF-8 bytes, and the writer puts out the single byte \x84. A null
    // text still gets its pair of signs.
    EXPECT_EQ(Geschrieben(Write_Guillemet_String, "Trä"), "\xAE" "Tr\x84\xAF");
    EXPECT_EQ(Geschrieben(Write_Guillemet_String, nullptr), "\xAE\xAF");
    auto parens = [](FILE* f, const char* t) { return Write_Delimited_String(f, t, '[', ']'); };
    EXPECT_EQ(Geschrieben(parens, "a b"), "[a b]");
    EXPECT_EQ(Write_Guillemet_String(nullptr, "x"), 1);
}

// ------------------------------------------------ trimming and padding

TEST(Textbearbeitung, TrimBlanksByFlags)
{
    struct Fall {
        const char* input;
        int flags;
        const char* expected;
    };
    const Fall cases[] = {
        {"  ab \t\n", TRIM_VORNE | TRIM_HINTEN, "ab"},
        {"  ab \t\n", TRIM_VORNE, "ab \t\n"},
        {"  ab \t\n", TRIM_HINTEN, "  ab"},
        {" \t ", 3, ""},
        {"ab", 3, "ab"},
    };
    for (const auto& c : cases) {
        char text[32];
        std::strcpy(text, c.input);
        EXPECT_EQ(Trim_Blanks(text, c.flags), static_cast<int>(std::strlen(c.expected))) << c.input;
        EXPECT_STREQ(text, c.expected);
    }
    EXPECT_EQ(Trim_Blanks(nullptr, 3), 0);
}

TEST(Textbearbeitung, TrimPadAndLength)
{
    EXPECT_STREQ(Trim_Text("  Beton C30/37   "), "Beton C30/37");
    EXPECT_STREQ(Trim_Text(nullptr), "");
    // Long input is cut without an error: trimmed text at 511 characters, padded text at 299
    // although 400 were asked for.
    std::string huge(600, 'x');
    EXPECT_EQ(std::strlen(Trim_Text(huge.c_str())), 511u);

    EXPECT_STREQ(Pad_Text("abc", 6), "abc   ");
    EXPECT_STREQ(Pad_Text("abcdef", 3), "abc");
    EXPECT_STREQ(Pad_Text(nullptr, 2), "  ");
    EXPECT_EQ(std::strlen(Pad_Text("a", 400)), 299u);

    EXPECT_EQ(Get_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Get_Trimmed_Length("  "), 0);
    EXPECT_EQ(Get_Trimmed_Length(" a"), 2);
}

TEST(Textbearbeitung, StaticBuffersAreOverwritten)
{
    const char* trimmed = Trim_Text(" a ");
    Trim_Text(" b ");
    EXPECT_STREQ(trimmed, "b");
    const char* formatted = Format_Text("%d", 1);
    Format_Text("%d", 2);
    EXPECT_STREQ(formatted, "2");
}

TEST(Textbearbeitung, FormatIsCutAtNinetyNine)
{
    std::string huge(150, 'z');
    EXPECT_EQ(std::string(Format_Text("%s", huge.c_str())), std::string(99, 'z'));
    EXPECT_STREQ(Format_Text("%.2f kN", 12.345), "12.35 kN");
}

TEST(Schluesselzeile, FindsTheFirstLineWithTheKey)
{
    Strom s("ANFANG\nNAD 3\nNADX 4\nNAD 9\n");
    int value = -1;
    // NAD stands on two lines, and the first gives 3, not 9. Setting value back to -1 afterwards
    // shows that a key without a number leaves the output alone.
    EXPECT_EQ(Find_Key_Line("NAD", s.file, &value), 1);
    EXPECT_EQ(value, 3);
    value = -1;
    EXPECT_EQ(Find_Key_Line("ANFANG", s.file, &value), 1);  // rewinds first
    EXPECT_EQ(value, -1);  // no number after the key
    EXPECT_EQ(Find_Key_Line("ENDE", s.file, &value), 0);
    EXPECT_EQ(Find_Key_Line("NAD", s.file, nullptr), 1);
}

// ------------------------------------------------------- relation signs

TEST(Relationszeichen, EqualValuesGiveTheFontBytes)
{
    EXPECT_STREQ(Get_Relation_Sign(1.0f, 1.0f), "\xF2");
    EXPECT_STREQ(Get_Relation_Sign_Le(1.0f, 1.0f), "\xF3");
    EXPECT_STREQ(Get_Relation_Sign(2.0f, 1.0f), ">");
    EXPECT_STREQ(Get_Relation_Sign(1.0f, 2.0f), "<");
    EXPECT_STREQ(Get_Relation_Sign_Le(2.0f, 1.0f), ">");
    EXPECT_STREQ(Get_Relation_Sign_Le(1.0f, 2.0f), "<");
}

}  // namespace

namespace {

TEST(SpeicherabbruchDeathTest, MessageThenExitCodeZero)
{
    // The statement runs in a child process, since Abort_Out_Of_Memory ends the process that calls
    // it. EXPECT_EXIT matches stderr, so an atexit handler prints the transcript there on the way
    // out. In the pattern the pipes are escaped and a dot stands for a code page byte.
    EXPECT_EXIT(
        {
            Orvi_Test_Reset_();
            Orvi_Test_Set_Script_("ok\n");
            std::atexit([] { std::fputs(Orvi_Test_Transcript_(), stderr); });
            Abort_Out_Of_Memory();
        },
        ::testing::ExitedWithCode(0),
        "\\| Die Aktion erfordert eine Speicherkapazit.t, die\n"
        "\\| vom Rechner zur Zeit nicht zur Verf.gung gestellt\n"
        "\\| wird. Die Sitzung mu. leider abgebrochen werden.\n"
        "=== WAITS ok\n> ok\n=== ANSWER ok");
}

}  // namespace
