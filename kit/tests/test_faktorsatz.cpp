#include "kit/faktorsatz.h"

#include "kit/tests/textdatei.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Faktorsatz, WriteAndReadBack)
{
    FaktorsatzPtr f(Create_Faktorsatz(nullptr, nullptr, nullptr));
    ASSERT_TRUE(f);
    f->wert = 4;
    const double k[6] = {-120.5, 3, 0, 1.25, 88.12344, -7};
    for (int i = 0; i < 6; ++i) f->kraefte[i] = k[i];
    auto datei = Textdatei("");
    ASSERT_EQ(Write_Faktorsatz(datei.get(), f.get()), 0);
    std::rewind(datei.get());
    const std::string text = Rest(datei.get());
    EXPECT_EQ(text, "1 4\n6 -120.5000 3.0000 0.0000 1.2500 88.1234 -7.0000\n");
    std::rewind(datei.get());
    FaktorsatzPtr g(Read_Faktorsatz(datei.get(), nullptr, nullptr, nullptr));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->wert, 4);
    EXPECT_EQ(g->kraefte[4], 88.1234);
}

TEST(Faktorsatz, ReaderCases)
{
    struct Fall {
        const char* name;
        const char* text;
        bool gelesen;
        int wert;
        double kraefte[6];
    };
    const Fall faelle[] = {
        {"eight forces keep six", "2 5 9 8 1 2 3 4 5 6 7 8", true, 5, {1, 2, 3, 4, 5, 6}},
        {"three forces, the rest 0", "1 3 3 1 2 3", true, 3, {1, 2, 3, 0, 0, 0}},
        {"no int, no force", "0 0", true, 0, {0, 0, 0, 0, 0, 0}},
        {"a force missing", "1 3 6 1 2 3", false, 0, {}},
        {"negative count", "-1 6 1 2 3 4 5 6", false, 0, {}},
        {"count beyond the bound", "1 1 1001 1", false, 0, {}},
        {"not finite", "1 1 6 1 2 inf 4 5 6", false, 0, {}},
        {"empty", "", false, 0, {}},
    };
    for (const Fall& c : faelle) {
        auto datei = Textdatei(c.text);
        FaktorsatzPtr f(Read_Faktorsatz(datei.get(), nullptr, nullptr, nullptr));
        ASSERT_EQ(static_cast<bool>(f), c.gelesen) << c.name;
        if (!f) continue;
        EXPECT_EQ(f->wert, c.wert) << c.name;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(f->kraefte[i], c.kraefte[i]) << c.name << " " << i;
    }
}

}  // namespace
