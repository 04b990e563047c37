// Test helpers of the bridge cross-sections: a record that frees itself,
// and the library emptied around each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "prestressed/bridge/brueckenquerschnitt.h"

namespace bruecke_test {

// A default section of a type, freed at the end of the scope.
struct Testquerschnitt {
    BrueckenQuerschnitt q{};
    explicit Testquerschnitt(int typ, int id = 0) { EXPECT_EQ(Init_Brueckenquerschnitt(typ, &q, id), 0); }
    Testquerschnitt(const Testquerschnitt&) = delete;
    Testquerschnitt& operator=(const Testquerschnitt&) = delete;
    ~Testquerschnitt() { Free_Brueckenquerschnitt(&q); }
    BrueckenQuerschnitt* operator->() { return &q; }
};

// Empties the library before and after the test.
class MitBibliothek : public ::testing::Test {
protected:
    void SetUp() override { Querschnittsbibliothek().Leeren(); }
    void TearDown() override { Querschnittsbibliothek().Leeren(); }
};

// The text of a stream written by the given writer.
template <typename F>
std::string Text_von(F&& schreiber)
{
    FILE* f = std::tmpfile();
    schreiber(f);
    std::string s;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

// A stream holding the text (closed by the caller).
inline FILE* Datei_mit(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

}  // namespace bruecke_test
