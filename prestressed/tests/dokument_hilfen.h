// Small helpers of the document tests: text searches, the golden files of
// the prestressed documents, and rendering a golden document in the viewer.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/orvi.h"
#include "testhilfen/golden.h"
#include "testhilfen/pfade.h"
#include "testhilfen/temp.h"

namespace dokument_test {

inline bool Hat(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }
inline int Anzahl(const std::string& t, const std::string& s)
{
    int n = 0;
    for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
    return n;
}
inline std::string Golden(const std::string& name)
{
    return std::string(DREVO_SOURCE_DIR) + "/prestressed/tests/golden/" + name + ".OLI";
}

// Writes the golden document into a folder of the test, has the viewer
// show it, and returns the page (empty when the viewer failed).
inline std::string Zeige_Golden(const std::string& name)
{
    const std::string ordner = testhilfen::Eigener_Temp_Ordner("anzeige");
    const std::string pfad = ordner + name + ".OLI";
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return {};
    const std::string t = golden::Lies(Golden(name));
    std::fwrite(t.data(), 1, t.size(), f);
    std::fclose(f);
    if (Quick_OLI_View_("", pfad.c_str()) != 0) return {};
    return golden::Lies(pfad + ".html");
}

}  // namespace dokument_test
