// Test helpers: an output stream in memory and a writer state set back to
// its values at program start.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/grafik_writer.h"
#include "testhilfen/golden.h"

// A stream whose text is read back with text().
class Speicherstrom {
 public:
  Speicherstrom() { f_ = open_memstream(&buf_, &len_); }
  ~Speicherstrom() {
    if (f_) std::fclose(f_);
    std::free(buf_);
  }
  Speicherstrom(const Speicherstrom&) = delete;
  Speicherstrom& operator=(const Speicherstrom&) = delete;
  std::FILE* f() { return f_; }
  // The stream was closed by the code under test (Close_Plot_File).
  void closed() { f_ = nullptr; }
  std::string text() {
    if (f_) std::fflush(f_);
    return std::string(buf_ ? buf_ : "", len_);
  }

 private:
  char* buf_ = nullptr;
  size_t len_ = 0;
  std::FILE* f_ = nullptr;
};

// Every test starts from the writer state of program start.
class GrafikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grafik = GrafikWriterState{};
    grafik_variante = GrafikVariante{};
  }
  void TearDown() override {
    grafik_variante = GrafikVariante{};
    grafik.plot.stream = nullptr;
    grafik.stream = nullptr;
  }
  // A block without rotation over (0, 0)-(100, 100) at scale s, output
  // read from out.
  void Block(double s = 1.0, double x1 = 0, double y1 = 0, double x2 = 100, double y2 = 100,
             double angle = 0) {
    Begin_Showgrafic(out.f(), x1, y1, x2, y2, s, angle, nullptr);
    header = out.text().size();
  }
  // Output written after the block header.
  std::string Commands() { return out.text().substr(header); }
  // Starts the plot part on its own stream without the tables (entities only).
  void Plot() {
    grafik.plot.stream = plot.f();
    plot_start = plot.text().size();
  }
  std::string Entities() { return plot.text().substr(plot_start); }

  Speicherstrom out;
  Speicherstrom plot;
  size_t header = 0;
  size_t plot_start = 0;
};

// The golden file graphics/tests/golden/<name> (testhilfen/golden.h).
inline std::string Golden_Pfad(const std::string& name) {
  return std::string(DREVO_SOURCE_DIR) + "/graphics/tests/golden/" + name;
}

// Number of lines of text that begin with prefix.
inline int Count_Lines(const std::string& text, const std::string& prefix) {
  int n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

// Texts between the bytes 0xAE and 0xAF of the command lines whose code is
// one of codes, in order.
inline std::vector<std::string> Command_Texts(const std::string& text,
                                              std::initializer_list<int> codes) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    int code;
    if (std::sscanf(line.c_str(), " %d", &code) != 1) continue;
    bool wanted = false;
    for (int c : codes) wanted = wanted || c == code;
    size_t a = line.find('\xAE'), b = line.rfind('\xAF');
    if (wanted && a != std::string::npos && b != std::string::npos && b > a)
      out.push_back(line.substr(a + 1, b - a - 1));
  }
  return out;
}
