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

namespace testhilfen {

// <temporary folder><process id>_<name>
inline std::string Eigene_Temp_Datei(const std::string& name) {
  return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}

// A folder of its own below the temporary folder (created empty: a folder
// that an earlier process of the same number left behind is removed
// first), with a trailing "/".
inline std::string Eigener_Temp_Ordner(const std::string& name) {
  const std::string dir = Eigene_Temp_Datei(name);
  std::error_code fehler;
  std::filesystem::remove_all(dir, fehler);
  ::mkdir(dir.c_str(), 0700);
  return dir + "/";
}

}  // namespace testhilfen
