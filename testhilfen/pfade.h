// The source and build folders, for the tests that read fixtures or start
// the programs.  Every test source sees this header first (a forced
// include, testhilfen/CMakeLists.txt); the paths themselves are compiled
// into one generated file, so that no other compile command or preprocessed
// source holds them and the compiler cache serves every clone of the
// repository alike.
#pragma once

extern "C" const char* drevo_testhilfen_quellordner();
extern "C" const char* drevo_testhilfen_binaerordner();

namespace testhilfen {
// A file of the build or source tree by its path relative to the tree's
// root (for the programs and data a folder's tests use); the text lives as
// long as the test program.
const char* Im_Build(const char* relativ);
const char* In_Quelle(const char* relativ);
}  // namespace testhilfen

#define DREVO_SOURCE_DIR drevo_testhilfen_quellordner()
#define DREVO_BINARY_DIR drevo_testhilfen_binaerordner()
