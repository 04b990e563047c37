// Files read whole and opened for reading: only a regular file of bounded
// size; a folder, a FIFO, a device or a file above the bound is refused at
// once (no wait for a writer, no endless read, no allocation of its
// "size").
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "testhilfen/temp.h"

namespace {

// A run that waited for a FIFO's writer would hang the test program: the
// alarm ends it instead.
struct Frist {
    Frist() { ::alarm(20); }
    ~Frist() { ::alarm(0); }
};

TEST(FileIo, OnlyARegularFileOfBoundedSizeIsOpenedOrReadWhole)
{
    const std::string dir = testhilfen::Eigener_Temp_Ordner("file_io");
    std::ofstream(dir + "text", std::ios::binary) << "12345";
    std::ofstream(dir + "leer", std::ios::binary);
    ASSERT_EQ(::mkdir((dir + "ordner").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((dir + "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (dir + "null").c_str()), 0);
    ASSERT_EQ(::symlink((dir + "ordner").c_str(), (dir + "ordnerlink").c_str()), 0);
    ASSERT_EQ(::symlink((dir + "text").c_str(), (dir + "textlink").c_str()), 0);
    Frist frist;

    struct Fall {
        const char* name;
        bool offen;
        int fehler;  // errno when refused
        const char* inhalt;
    } const faelle[] = {
        {"text", true, 0, "12345"},
        {"textlink", true, 0, "12345"},
        {"leer", true, 0, ""},
        {"ordner", false, EISDIR, nullptr},
        {"ordnerlink", false, EISDIR, nullptr},
        {"fifo", false, ENODEV, nullptr},
        {"null", false, ENODEV, nullptr},
        {"fehlt", false, ENOENT, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = dir + f.name;
        for (const char* modus : {"r", "rb", "r+"}) {
            errno = 0;
            std::FILE* d = orvi::Open_Regular_File(pfad.c_str(), modus);
            EXPECT_EQ(d != nullptr, f.offen) << modus;
            if (d) std::fclose(d);
            else EXPECT_EQ(errno, f.fehler) << modus;
        }
        std::string bytes = "alt";
        EXPECT_EQ(orvi::Read_Whole_File(pfad, bytes), f.offen);
        EXPECT_EQ(bytes, f.inhalt ? f.inhalt : "");
    }
    // Above the bound: refused before anything is read.
    errno = 0;
    EXPECT_EQ(orvi::Open_Regular_File((dir + "text").c_str(), "r", 4), nullptr);
    EXPECT_EQ(errno, EFBIG);
    std::string bytes;
    EXPECT_FALSE(orvi::Read_Whole_File(dir + "text", bytes, 4));
    EXPECT_TRUE(orvi::Read_Whole_File(dir + "text", bytes, 5));
    EXPECT_EQ(bytes, "12345");
    // Only modes that read.
    errno = 0;
    EXPECT_EQ(orvi::Open_Regular_File((dir + "text").c_str(), "w"), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(orvi::Open_Regular_File(nullptr, "r"), nullptr);
}

}  // namespace

namespace {

// The new version of a file replaced whole goes through path + ".tmp": a
// FIFO of that name was opened for writing and waited for a reader; now it
// fails the write at once, and the FIFO and the old file stay.  A regular
// ".tmp" left by an earlier run is cut and renamed.
TEST(FileIo, AReplacedFileIsWrittenThroughARegularFileOnly)
{
    const std::string dir = testhilfen::Eigener_Temp_Ordner("file_io_ersetzen");
    const std::string ziel = dir + "ansicht.html";
    std::ofstream(ziel, std::ios::binary) << "alt";
    ASSERT_EQ(::mkfifo((ziel + ".tmp").c_str(), 0600), 0);
    {
        Frist frist;
        EXPECT_FALSE(orvi::Replace_File(ziel, "neu"));
    }
    std::string bytes;
    ASSERT_TRUE(orvi::Read_Whole_File(ziel, bytes));
    EXPECT_EQ(bytes, "alt");
    struct stat st;
    ASSERT_EQ(::lstat((ziel + ".tmp").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    ASSERT_EQ(::unlink((ziel + ".tmp").c_str()), 0);
    std::ofstream(ziel + ".tmp", std::ios::binary) << "ein langer Rest eines abgebrochenen Laufs";
    EXPECT_TRUE(orvi::Replace_File(ziel, "neu"));
    ASSERT_TRUE(orvi::Read_Whole_File(ziel, bytes));
    EXPECT_EQ(bytes, "neu");
    EXPECT_NE(::access((ziel + ".tmp").c_str(), F_OK), 0);
}

}  // namespace
