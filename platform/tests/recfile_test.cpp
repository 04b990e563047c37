// Record files: numbered records, persistence, damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/orviwin.h"
#include "testhilfen/temp.h"

namespace {

class RecordFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = testhilfen::Eigene_Temp_Datei("orvi_records.tmp");
        std::remove(path_.c_str());
    }
    void TearDown() override { std::remove(path_.c_str()); }
    std::string path_;
};

TEST_F(RecordFileTest, RecordsAreReplacedAppendedAndKeptAcrossReopening) {
    EXPECT_EQ(vioExist_(path_.c_str()), 0);
    EXPECT_LT(vioOpen_(path_.c_str(), 2, 0), 0);  // missing file
    ASSERT_EQ(vioCreat_(path_.c_str(), 0, 0), 0);
    EXPECT_NE(vioExist_(path_.c_str()), 0);
    int h = vioOpen_(path_.c_str(), 2, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec_(h), 0);
    int minusOne = -1, two = 2;
    EXPECT_EQ(vioWrite_(h, 0, &minusOne, 4), 4);
    EXPECT_EQ(vioWrite_(h, 1, &two, 4), 4);
    EXPECT_EQ(vioApp_(h, 1, "Daten", 5), 5);
    EXPECT_EQ(vioWrite_(h, 5, &two, 4), -1);  // only the next record may be added
    EXPECT_EQ(vioNumRec_(h), 2);
    EXPECT_EQ(vioClose_(h), 0);

    h = vioOpen_(path_.c_str(), 2, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(vioNumRec_(h), 2);
    int number = 0;
    EXPECT_EQ(vioRdPrt_(h, 1, 0, &number, 4), 4);
    EXPECT_EQ(number, 2);
    char buf[16] = {};
    EXPECT_EQ(vioRdPrt_(h, 1, 4, buf, 10), 5);  // only what the record holds
    EXPECT_STREQ(buf, "Daten");
    EXPECT_EQ(vioRdPrt_(h, 1, 40, buf, 4), 0);
    EXPECT_EQ(vioRdPrt_(h, 2, 0, buf, 4), -1);
    EXPECT_EQ(vioRecLen_(h, 1), 9);
    char whole[16] = {};
    EXPECT_EQ(vioRead_(h, 0, whole), 4);
    std::memcpy(&number, whole, 4);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(vioClose_(h), 0);
    EXPECT_EQ(vioClose_(h), -1);
}

TEST_F(RecordFileTest, RecreatingEmptiesTheFile) {
    ASSERT_EQ(vioCreat_(path_.c_str(), 0, 0), 0);
    int h = vioOpen_(path_.c_str(), 2, 0);
    vioWrite_(h, 0, "abc", 3);
    vioClose_(h);
    EXPECT_EQ(vioUnlink_(path_.c_str()), 0);
    EXPECT_EQ(vioExist_(path_.c_str()), 0);
    ASSERT_EQ(vioCreat_(path_.c_str(), 0, 0), 0);
    h = vioOpen_(path_.c_str(), 2, 0);
    EXPECT_EQ(vioNumRec_(h), 0);
    vioClose_(h);
}

TEST_F(RecordFileTest, BackslashesInNamesAreFolderSeparators) {
    std::string dos = path_;
    for (char& c : dos)
        if (c == '/') c = '\\';
    ASSERT_EQ(vioCreat_(dos.c_str(), 0, 0), 0);
    EXPECT_NE(vioExist_(path_.c_str()), 0);
    EXPECT_EQ(vioUnlink_(dos.c_str()), 0);
    EXPECT_EQ(vioExist_(path_.c_str()), 0);
}

TEST_F(RecordFileTest, DamagedFilesAreRefused) {
    const std::string damaged[] = {
        std::string("no record file\n"),
        std::string("ORVIREC1\n\x02\x00\x00\x00\x03\x00\x00\x00" "ab", 19),  // record cut short
        std::string("ORVIREC1\n\xff\xff\xff\xff", 13),                     // impossible count
    };
    for (const std::string& bytes : damaged) {
        std::ofstream(path_, std::ios::binary) << bytes;
        EXPECT_EQ(vioOpen_(path_.c_str(), 2, 0), -2);
    }
}

}  // namespace
