// The data build's readers: pinyin in its spellings, CSV records, lines.
#include "Inputs.h"
#include "Pinyin.h"

#include <gtest/gtest.h>

using namespace qjdata;

TEST(Pinyin, SyllablesInTheirThreeSpellings) {
    struct Case {
        const char* text;
        bool ok;
        const char* toneless;
        const char* marked;
        const char* numbered;
    };
    for (const Case& c : {
             Case{"zhōng", true, "zhong", "zhōng", "zhong1"},
             Case{"lǘ", true, "lv", "lǘ", "lv2"},
             Case{"nü", true, "nv", "nü", "nv5"},
             Case{"\xC9\xA1u\xC3\xB3", true, "guo", "guó", "guo2"},  // ɡ (U+0261) for g
             Case{"de", true, "de", "de", "de5"},
             Case{"Zhǎng", true, "zhang", "zhǎng", "zhang3"},
             Case{"m\xCC\x80", true, "m", "m\xCC\x80", "m4"},  // combining grave
             Case{"x1", false, "", "", ""},
             Case{"", false, "", "", ""},
         }) {
        Syllable s;
        ASSERT_EQ(ParseSyllable(c.text, s), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(s.toneless, c.toneless) << c.text;
        EXPECT_EQ(s.marked, c.marked) << c.text;
        EXPECT_EQ(s.Numbered(), c.numbered) << c.text;
    }
    // Runs of blanks, the full-width space, and what does not parse is left out.
    const auto list = ParseSyllables("bǎi  zhàn\u3000bù ? dài");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].Numbered(), "dai4");
}

TEST(Inputs, CsvQuotesAndLines) {
    const auto rows = ParseCsv("12,\"a,b\",\"say \"\"hi\"\"\",,\"x\"\r\n\r\n14,\"c\"\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"12", "a,b", "say \"hi\"", "", "x"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"14", "c"}));
    EXPECT_EQ(SplitLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_THROW(ReadWhole("/nonexistent/x.json", "QJ_SOURCES_DIR"), SourceError);
    try {
        ReadWhole("/nonexistent/x.json", "QJ_SOURCES_DIR");
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("QJ_SOURCES_DIR"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("/nonexistent/x.json"), std::string::npos);
    }
}
