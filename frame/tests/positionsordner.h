// Test fixture: a fresh folder per test, the component prefix pointing into
// it, and helpers to read what was written there.
#pragma once

#include "frame/bauteil_dateien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "testhilfen/golden.h"

// Sets an environment variable (none: removes it) for the lifetime of the
// object and restores the old value afterwards.
class Umgebung {
public:
    Umgebung(const char* name, const char* value) : name_(name)
    {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (old) {
            old_ = old;
        }
        Set(value);
    }
    ~Umgebung() { Set(had_ ? old_.c_str() : nullptr); }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    void Set(const char* value)
    {
        if (value) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    std::string name_, old_;
    bool had_ = false;
};

class Positionsordner : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/frame_pos_XXXXXX";
        dir = ::mkdtemp(tmpl);
        Set_Bauteil_Prefix((dir + "/B1").c_str());
    }
    void TearDown() override
    {
        Set_Bauteil_Prefix(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    // The golden file frame/tests/golden/<name> (testhilfen/golden.h).
    static std::string Golden_Pfad(const std::string& name)
    {
        return std::string(DREVO_SOURCE_DIR) + "/frame/tests/golden/" + name;
    }
    std::string dir;
};
