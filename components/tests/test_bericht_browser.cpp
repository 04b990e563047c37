// The example's document as the viewer renders it, opened in headless
// Chromium: the screenshot shows the section drawing of the chosen
// reinforcement at its scale (a dark face of 10 x 20 cm at 1 : 3).
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "components/reports/bericht_einachsig.h"
#include "components/tests/beispiel_bauteil.h"
#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"

namespace {

struct Bild {
  unsigned breite = 0, hoehe = 0;
  std::vector<unsigned char> rgb;
};

// libpng is taken at run time, so that the test program needs no link
// library of its own; false when it or the file cannot be read.
bool Lies_Png(const std::string& pfad, Bild& bild) {
  void* lib = dlopen("libpng16.so.16", RTLD_NOW);
  if (!lib) return false;
  using Begin = int (*)(png_imagep, const char*);
  using Finish = int (*)(png_imagep, png_const_colorp, void*, png_int_32, void*);
  auto begin = reinterpret_cast<Begin>(dlsym(lib, "png_image_begin_read_from_file"));
  auto finish = reinterpret_cast<Finish>(dlsym(lib, "png_image_finish_read"));
  if (!begin || !finish) return false;
  png_image p{};
  p.version = PNG_IMAGE_VERSION;
  if (!begin(&p, pfad.c_str())) return false;
  p.format = PNG_FORMAT_RGB;
  bild.breite = p.width;
  bild.hoehe = p.height;
  bild.rgb.resize(PNG_IMAGE_SIZE(p));
  return finish(&p, nullptr, bild.rgb.data(), 0, nullptr) != 0;
}

// Longest run of pixels of the section face (the light grey of pen 59) in
// any row and in any column.
void Flaechen_Laeufe(const Bild& b, int* zeile, int* spalte) {
  auto flaeche = [&](unsigned x, unsigned y) {
    const unsigned char* p = &b.rgb[3 * (y * b.breite + x)];
    auto nah = [](unsigned char c) { return c >= 222 && c <= 226; };
    return nah(p[0]) && nah(p[1]) && nah(p[2]);
  };
  *zeile = *spalte = 0;
  for (unsigned y = 0; y < b.hoehe; ++y) {
    int lauf = 0;
    for (unsigned x = 0; x < b.breite; ++x) {
      lauf = flaeche(x, y) ? lauf + 1 : 0;
      *zeile = std::max(*zeile, lauf);
    }
  }
  for (unsigned x = 0; x < b.breite; ++x) {
    int lauf = 0;
    for (unsigned y = 0; y < b.hoehe; ++y) {
      lauf = flaeche(x, y) ? lauf + 1 : 0;
      *spalte = std::max(*spalte, lauf);
    }
  }
}

// The example's document written and shown by the viewer, with the shipped
// pictograms of data/FONT as the installation's font folder, and its HTML
// page photographed by headless Chromium.
class BerichtBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kChromium, X_OK) != 0) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
    char muster[] = "/tmp/bericht_browser_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    dir_ = muster;
    const char* exec = std::getenv("EXEC");
    if (exec) altes_exec_ = exec;
    hatte_exec_ = exec != nullptr;
    setenv("EXEC", (std::string(DREVO_SOURCE_DIR) + "/data").c_str(), 1);
    const std::string id = dir_ + "/B1";
    Build_Prozessdateien(id.c_str(), 1, 1);
    Set_Bauteil_Prefix(id.c_str());
    beispiel::Bauteil t;
    ASSERT_EQ(Write_Bericht_Einachsig(t.b, 0), 0);
    Orvi_Test_Reset_();
    ASSERT_EQ(Quick_OLI_View_(id.c_str(), "_01.OLI"), 0);
    html_ = dir_ + "/B1_01.OLI.html";
    std::ifstream in(html_, std::ios::binary);
    seite_.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(seite_.empty());
  }
  void TearDown() override {
    if (hatte_exec_) setenv("EXEC", altes_exec_.c_str(), 1);
    else unsetenv("EXEC");
    if (!dir_.empty() && !std::getenv("DREVO_BROWSER_BEHALTEN")) std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  // The page at 96 pixels per inch in a window of the given width.
  bool Foto(Bild& bild, int breite, int hoehe) {
    const std::string cmd = "HOME='" + dir_ + "' timeout -k 10 90 " + kChromium +
                            " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
                            " --disable-component-update --disable-sync --disable-dev-shm-usage --hide-scrollbars"
                            " --force-device-scale-factor=1 --user-data-dir='" + dir_ + "/profile' --screenshot='" +
                            dir_ + "/shot.png' --window-size=" + std::to_string(breite) + "," +
                            std::to_string(hoehe) + " 'file://" + html_ + "' >'" + dir_ + "/chromium.log' 2>&1";
    const int rc = std::system(cmd.c_str());
    (void)rc;
    return Lies_Png(dir_ + "/shot.png", bild);
  }
  static constexpr const char* kChromium = "/usr/bin/chromium";
  std::string dir_, html_, seite_, altes_exec_;
  bool hatte_exec_ = false;
};

TEST_F(BerichtBrowser, ChromiumShowsTheReinforcementDrawing) {
  Bild bild;
  ASSERT_TRUE(Foto(bild, 1000, 8000));
  int zeile = 0, spalte = 0;
  Flaechen_Laeufe(bild, &zeile, &spalte);
  // 30 x 60 cm at 1 : 3 is 10 x 20 cm of paper; 96 CSS pixels per inch.
  const double cm = 96 / 2.54;
  EXPECT_GT(spalte, 0.6 * 20 * cm) << "no section face in the screenshot";
  EXPECT_LT(spalte, 1.05 * 20 * cm);
  EXPECT_GT(zeile, 0.6 * 10 * cm);
  EXPECT_LT(zeile, 1.05 * 14 * cm);
}

// The head of the document: the code, the component, the materials and the
// partial factors as lines, and the pictogram of the rectangular section
// (ZRV_515.OCM: a face of 1.0 x 1.6 cm in the grey of pen 20) drawn below
// them, not a placeholder.
TEST_F(BerichtBrowser, ChromiumShowsTheTitleBlockLinesAndItsPictogram) {
  for (const char* zeile : {"<div class=\"th\">Biege- und Schubbemessung (DIN EN 1992-1-1 (EC 2, 10.05))</div>",
                            "<div class=\"th\">Einachsige Biegung mit/ohne Normalkraft</div>",
                            "<div class=\"th\"> Bewehrung  BSt 500 (B)</div>",
                            "<div class=\"th\"> Beton  C30/37, \xCE\xB1<sub>c</sub> = 1.00</div>",
                            "Materialsicherheitsbeiwerte \xCE\xB3<sub>s</sub> = 1.15,  \xCE\xB3<sub>c</sub> = 1.50"})
    EXPECT_NE(seite_.find(zeile), std::string::npos) << zeile << "\n" << seite_.substr(0, 4000);
  EXPECT_NE(seite_.find("<svg class=\"symbol\" data-file=\"ZRV_515.OCM\""), std::string::npos);
  EXPECT_EQ(seite_.find("symbol missing"), std::string::npos);
  EXPECT_EQ(seite_.find("[Grafik"), std::string::npos);

  Bild bild;
  ASSERT_TRUE(Foto(bild, 1000, 1400));
  auto grau = [&](unsigned x, unsigned y) {
    const unsigned char* p = &bild.rgb[3 * (y * bild.breite + x)];
    auto nah = [](unsigned char c) { return c >= 198 && c <= 202; };
    return nah(p[0]) && nah(p[1]) && nah(p[2]);
  };
  auto dunkel = [&](unsigned x, unsigned y) {
    const unsigned char* p = &bild.rgb[3 * (y * bild.breite + x)];
    return p[0] < 110 && p[1] < 110 && p[2] < 110;
  };
  // The pictogram's face: the longest runs of its grey in a column and in a
  // row (the face is 1.0 x 1.6 cm less its outline; the thin stirrup may
  // or may not break a run). The page's shadow at its left edge is left out,
  // and so are the thin lines of the drawings below the head (12 cm).
  const double cm = 96 / 2.54;
  const unsigned kopf = std::min(bild.hoehe, static_cast<unsigned>(12 * cm));
  int lang_x = 0, lang_y = 0;
  unsigned x_spalte = 0, y0 = 0;
  for (unsigned x = 40; x < bild.breite; ++x) {
    int lauf = 0;
    for (unsigned y = 0; y < kopf; ++y) {
      lauf = grau(x, y) ? lauf + 1 : 0;
      if (lauf > lang_y) {
        lang_y = lauf;
        x_spalte = x;
        y0 = y + 1 - lauf;
      }
    }
  }
  for (unsigned y = 0; y < kopf; ++y) {
    int lauf = 0;
    for (unsigned x = 40; x < bild.breite; ++x) {
      lauf = grau(x, y) ? lauf + 1 : 0;
      lang_x = std::max(lang_x, lauf);
    }
  }
  EXPECT_GT(lang_y, 1.3 * cm) << "no pictogram in the screenshot";
  EXPECT_LT(lang_y, 1.65 * cm);
  EXPECT_GT(lang_x, 0.75 * cm);
  EXPECT_LT(lang_x, 1.05 * cm);
  // Its bars: dark dots inside the face.
  int dunkle = 0;
  for (unsigned y = y0; y < std::min(bild.hoehe, y0 + static_cast<unsigned>(1.7 * cm)); ++y)
    for (unsigned x = x_spalte > 40 ? x_spalte - 40 : 0; x < std::min(bild.breite, x_spalte + 40); ++x)
      dunkle += dunkel(x, y);
  EXPECT_GT(dunkle, 20) << "the bars of the pictogram are missing";
  // Five lines of text above it, left of the first column: rows holding dark
  // pixels in the 4 cm above the face.
  int textzeilen = 0;
  const unsigned oben = y0 > static_cast<unsigned>(4 * cm) ? y0 - static_cast<unsigned>(4 * cm) : 0;
  for (unsigned y = oben; y < y0; ++y) {
    bool d = false;
    for (unsigned x = 0; x < std::min(bild.breite, 500u) && !d; ++x) d = dunkel(x, y);
    textzeilen += d;
  }
  EXPECT_GT(textzeilen, 5 * 8) << "the title lines are missing above the pictogram";
}

}  // namespace
