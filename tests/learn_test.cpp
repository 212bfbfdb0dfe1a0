// What a reader keeps and hears: the readings given to the voice, the history, the word book
// and their files.
#include "TestUtil.h"

#include "learn/Journal.h"
#include "learn/Speech.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qj;
using namespace qj::learn;

namespace {
using qjtest::U8;
// The learn code takes GBK, while the accented pinyin and characters here are written as UTF-8
// literals.
std::string Gbk(const char8_t* u) { return codec::Utf8ToGbk(U8(u)); }
}  // namespace

// Tone marks become numbers after the syllable, a syllable without a mark gets 5, and one already
// numbered keeps its number. Commas and apostrophes become spaces, ü becomes v and capitals are
// lowered: Xī'ān gives "xi1 an1".
TEST(Speech, ReadingsAsTheVoiceReadsThem) {
    struct Case {
        const char8_t* pinyin;
        const char* spoken;
    };
    for (const Case& c : {Case{u8"zhang3,chang2", "zhang3 chang2"},
                          {u8"yī xīn yī yì", "yi1 xin1 yi1 yi4"},
                          {u8"lǜ,lù", "lv4 lu4"},
                          {u8"le,liǎo", "le5 liao3"},
                          {u8"nǚ", "nv3"},
                          {u8"lüè", "lve4"},
                          {u8"Xī'ān", "xi1 an1"},
                          {u8"ń", "n2"},
                          {u8"", ""}})
        EXPECT_EQ(NumberedPinyin(Gbk(c.pinyin)), c.spoken) << U8(c.pinyin);
    EXPECT_EQ(SpeechArguments("zhong1"), (std::vector<std::string>{"-v", "cmn-latn-pinyin", "zhong1"}));
}

// Going back and forward only moves a place within the list, and the list itself changes through
// Add alone.
TEST(History, BackAndForwardAddNothingAndTheOldestGo) {
    THistory h;
    EXPECT_FALSE(h.CanGoBack());
    for (const char8_t* w : {u8"中", u8"国", u8"国"}) h.Add({EntryKind::Character, Gbk(w)});
    h.Add({EntryKind::Idiom, Gbk(u8"一心一意")});
    ASSERT_EQ(h.All().size(), 3u);  // the same entry twice in a row is kept once
    EXPECT_EQ(h.Back()->word, Gbk(u8"国"));
    EXPECT_EQ(h.Back()->word, Gbk(u8"中"));
    // At the oldest entry Back returns null and the place stays on 中, which is why the next
    // Forward gives 国 and not 中.
    EXPECT_EQ(h.Back(), nullptr);
    EXPECT_EQ(h.Forward()->word, Gbk(u8"国"));
    EXPECT_EQ(h.All().size(), 3u);
    // Added while standing on 国, in the middle. The idiom after that place is kept, not cut off,
    // as Newest shows.
    h.Add({EntryKind::Character, Gbk(u8"水")});  // at the end, and the place with it
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_EQ(h.Newest(2),
              (std::vector<Seen>{{EntryKind::Character, Gbk(u8"水")}, {EntryKind::Idiom, Gbk(u8"一心一意")}}));
    // 600 entries push out the four earlier ones and then the first hundred of their own: "100" to
    // "599" remain, which makes Max 500.
    for (int i = 0; i < 600; ++i) h.Add({EntryKind::Character, std::to_string(i)});
    EXPECT_EQ(h.All().size(), THistory::Max);
    EXPECT_EQ(h.All().front().word, "100");

    const auto back = THistory::Parse(h.Serialize());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->All(), h.All());
    // One bad line refuses the whole text. The last case is an emoji in UTF-8, which GBK cannot
    // hold.
    for (const char* bad : {"", "qingjian history 2\n", "qingjian history 1\nx\t中\n", "qingjian history 1\nc\n",
                            "qingjian history 1\nc\t\xF0\x9F\x98\x80\n"})
        EXPECT_FALSE(THistory::Parse(bad)) << bad;
}

// Toggle answers true when it added the entry and false when it removed it. Kind and word together
// identify an entry, so the other fields may be empty when removing.
TEST(WordBook, TogglesKeepsItsFieldsAndExportsCsvAsSpreadsheetsReadIt) {
    TWordBook b;
    EXPECT_TRUE(b.Toggle({EntryKind::Character, Gbk(u8"中"), Gbk(u8"zhōng"), Gbk(u8"里，内"), "2026-12-31"}));
    EXPECT_TRUE(
        b.Toggle({EntryKind::Idiom, Gbk(u8"一心一意"), Gbk(u8"yī xīn yī yì"), Gbk(u8"形容“专心”"), "2026-12-31"}));
    EXPECT_TRUE(b.Toggle({EntryKind::Character, "a", "b,c", "say \"x\"\r\nnext", "2026-12-31"}));
    EXPECT_FALSE(b.Toggle({EntryKind::Character, "a", "", "", ""}));  // a second time removes
    EXPECT_TRUE(b.Contains(EntryKind::Idiom, Gbk(u8"一心一意")));
    EXPECT_FALSE(b.Contains(EntryKind::Character, Gbk(u8"一心一意")));
    b.Toggle({EntryKind::Character, "a", "b,c", "say \"x\"\r\nnext", "2026-12-31"});
    // A field with an ASCII comma, quote or line end is put in quotes, and quotes inside it are
    // doubled; the full-width comma in 里，内 needs none. The date is not exported.
    EXPECT_EQ(b.Csv(), U8(u8"\uFEFF字词,拼音,释义\r\n中,zhōng,里，内\r\n一心一意,yī xīn yī yì,形容“专心”\r\n") +
                           "a,\"b,c\",\"say \"\"x\"\"\r\nnext\"\r\n");

    const auto back = TWordBook::Parse(b.Serialize());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Entries().size(), 3u);
    EXPECT_EQ(back->Entries()[1].sense, Gbk(u8"形容“专心”"));
    // CR and LF each become a space, hence two of them: entries are stored one to a line, and a
    // line end inside a field would break one apart.
    EXPECT_EQ(back->Entries()[2].sense, "say \"x\"  next");  // a line end in a field is kept as a space
    EXPECT_EQ(back->Entries()[0].added, "2026-12-31");
    b.Remove(0);
    EXPECT_FALSE(b.Contains(EntryKind::Character, Gbk(u8"中")));
    EXPECT_FALSE(TWordBook::Parse("qingjian word book 1\nc\t中\n"));
}

// A missing file counts as an empty history without a problem, while a damaged one is renamed to
// .damaged and reported by name, so that the next save cannot overwrite it.
TEST(Journal, DamagedFilesAreNamedAndKeptAsideAndFailedWritesLoseNothing) {
    qjtest::TempDir dir;
    const std::string path = dir / "history.txt";
    EXPECT_TRUE(LoadHistory(path).problem.empty());  // none yet: an empty history
    THistory h;
    h.Add({EntryKind::Character, Gbk(u8"中")});
    SaveHistory(path, h);
    EXPECT_EQ(LoadHistory(path).value.All(), h.All());

    qjtest::WriteFile(path, "garbage\n");
    const auto damaged = LoadHistory(path);
    EXPECT_TRUE(damaged.value.All().empty());
    EXPECT_NE(damaged.problem.find("history.txt"), std::string::npos);
    EXPECT_EQ(qjtest::ReadFile(path + ".damaged"), "garbage\n");  // nothing lost
    EXPECT_FALSE(std::filesystem::exists(path));

    // A full disk or a folder that cannot be written: an error, and the file as it was.
    SaveHistory(path, h);
    const std::string before = qjtest::ReadFile(path);
    THistory more = h;
    more.Add({EntryKind::Character, Gbk(u8"国")});
    if (std::filesystem::exists("/dev/full")) {
        // Saving writes to path.tmp first. The link sends those bytes to /dev/full, where every
        // write fails for lack of space, so the real file must stay untouched.
        std::filesystem::create_symlink("/dev/full", path + ".tmp");
        EXPECT_THROW(SaveHistory(path, more), FileError);
        EXPECT_EQ(qjtest::ReadFile(path), before);
        std::filesystem::remove(path + ".tmp");
    }
    // Root may write regardless of the folder's mode, so the check would prove nothing there.
    if (geteuid() != 0) {
        chmod(dir.Path().c_str(), 0555);
        EXPECT_THROW(SaveHistory(path, more), FileError);
        EXPECT_EQ(qjtest::ReadFile(path), before);
        // The word book below is saved in this same folder, which has to be writable again.
        chmod(dir.Path().c_str(), 0755);
    }
    TWordBook b;
    b.Toggle({EntryKind::Idiom, Gbk(u8"一心一意"), "", "", "2026-12-31"});
    SaveWordBook(dir / "shengci.txt", b);
    EXPECT_EQ(LoadWordBook(dir / "shengci.txt").value.Entries().size(), 1u);
}

// A leading line of readings, empty lines and a number such as "1." or "(1)" are passed over, and
// the sense ends with its line. Readings alone give an empty sense.
TEST(Journal, TheFirstSenseOfAnExplanation) {
    struct Case {
        const char8_t* text;
        const char8_t* sense;
    };
    for (const Case& c : {Case{u8"zhōng\r\n1.里，内：室～。\r\n2.跟“四方”", u8"里，内：室～。"},
                          {u8"形容专心。", u8"形容专心。"},
                          {u8"\r\n(1)僥\r\n", u8"僥"},
                          {u8"zhǎng,cháng", u8""}})
        EXPECT_EQ(FirstSense(Gbk(c.text)), Gbk(c.sense)) << U8(c.text);
}
