#pragma once
// A small dat folder for the window and program tests: ten characters, four idioms, two
// short word lists, both databases.
#include "DbFixture.h"
#include "TestUtil.h"
#include "detail/StrokeData.h"
#include "platform/GbkCodec.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qjtest {

// Characters of the fixture index file; the rest are placeholders (□, 1 stroke).
inline const std::vector<Char> kChars = {
    {"中", "zhong", "丨", 4},       {"长", "chang,zhang", "长", 4}, {"行", "xing,hang,heng", "彳", 6},
    {"江", "jiang", "氵", 6},       {"河", "he", "氵", 8},          {"海", "hai", "氵", 10},
    {"国", "guo", "囗", 8},         {"沙", "sha", "氵", 7},         {"水", "shui", "水", 4},
    {"种", "chong,zhong", "禾", 9},
};

inline void WriteFixtureDat(const std::string& dat) {
    std::filesystem::create_directories(dat);
    WriteRavOdi(dat + "/RavOdi.dat", kChars);
    // The readings with their tones, a line a record.
    std::string tones =
        "zhong1,zhong4\nchang2,zhang3\nxing2,hang2,heng2\njiang1\nhe2\nhai3\nguo2\nsha1\nshui3\n"
        "zhong3,zhong4,chong2\n";
    for (int i = static_cast<int>(kChars.size()); i < qj::dict::RavOdiRecordCount; ++i) tones += "x1\n";
    WriteFile(dat + "/PinYinTone.txt", tones);
    WriteChengYu(dat + "/ChengYu.dat", {"百战百胜", "百战不殆", "一心一意", "一举两得"});
    WriteFile(dat + "/ChengYu.txt", "一心一意\r\n意气风发\r\n发愤图强\r\n");
    WriteFile(dat + "/MinChengYu.txt", "一举两得\n");
    WriteFile(dat + "/app.ini",
              std::string("[database]\npassword=") + FixturePassword + "\n[maker]\nurl=https://example.org/\n");
    std::vector<XhzdRow> rows;
    for (std::size_t i = 0; i < kChars.size(); ++i)
        rows.push_back({static_cast<long long>(i + 1), qj::codec::GbkToUtf8(kChars[i].ch), "p", "p1",
                        qj::codec::GbkToUtf8(kChars[i].radical), static_cast<long long>(kChars[i].strokes), "k",
                        i == 4 ? U8(u8"水道") : U8(u8"字"), i == 5 ? U8(u8"大水") : U8(u8"详")});
    WriteXhzd(dat + "/RavOdi.db", rows);
    // Stroke data for 中 only: one square stroke.
    qj::detail::Stroke square;
    square.outline = {{qj::detail::OutlineOp::Move, {{{100, 100}}}},
                      {qj::detail::OutlineOp::Line, {{{900, 100}}}},
                      {qj::detail::OutlineOp::Line, {{{900, 900}}}},
                      {qj::detail::OutlineOp::Close, {}}};
    square.median = {{120, 120}, {880, 880}};
    WriteFile(dat + "/BiShun.dat", qj::detail::PackStrokeFile({{0xD6D0, qj::detail::PackStrokes({square})}}));
    WriteChengYuDb(dat + "/ChengYu.db", {{1, U8(u8"百战百胜"), "b", U8(u8"释一"), "", ""},
                                         {2, U8(u8"百战不殆"), "b", U8(u8"释二"), U8(u8"出"), ""}});
}

}  // namespace qjtest
