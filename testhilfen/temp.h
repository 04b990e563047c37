// Paths for the scratch files of a test.  Test programs run in parallel,
// and several checkouts on one machine run their suites at the same time:
// a fixed name in the shared temporary folder lets one test remove or
// overwrite another's file.  These names carry the process id.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace testhilfen {

// <temporary folder><process id>_<name>
inline std::string Eigene_Temp_Datei(const std::string& name) {
  return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}

// The folders a test process made, removed when it ends: by the process
// that made them only, not by a child of a fork that ends through exit.
struct Temp_Ordner_Liste {
  pid_t prozess = ::getpid();
  std::vector<std::string> ordner;
  ~Temp_Ordner_Liste() {
    if (::getpid() != prozess) return;
    std::error_code fehler;
    for (const std::string& o : ordner) std::filesystem::remove_all(o, fehler);
  }
};
inline Temp_Ordner_Liste& Temp_Ordner_Des_Prozesses() {
  static Temp_Ordner_Liste liste;
  return liste;
}

// A folder of its own below the temporary folder (created empty: a folder
// that an earlier process of the same number left behind is removed
// first), with a trailing "/"; removed when the test process ends.
inline std::string Eigener_Temp_Ordner(const std::string& name) {
  const std::string dir = Eigene_Temp_Datei(name);
  std::error_code fehler;
  std::filesystem::remove_all(dir, fehler);
  ::mkdir(dir.c_str(), 0700);
  Temp_Ordner_Des_Prozesses().ordner.push_back(dir);
  return dir + "/";
}

}  // namespace testhilfen
