#include "dat/MakerPage.h"
#include "platform/AppPath.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"
#include "platform/HandleFile.h"
#include "platform/IniFile.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <sys/stat.h>

using namespace qj;

// The link wraps fstat (see CMakeLists.txt), so that a failing one can be had on demand.
namespace {
int fstatFails = 0;  // the errno a call gives; 0: the real call
}
extern "C" int __real_fstat(int fd, struct stat* st);
extern "C" int __wrap_fstat(int fd, struct stat* st) {
    if (fstatFails == 0) return __real_fstat(fd, st);
    errno = fstatFails;
    return -1;
}

TEST(GbkText, TrimRemovesControlAndBlankBytesOnly) {
    EXPECT_EQ(gbk::Trim(" \t\r\n中 文\x01 "), "中 文");
    EXPECT_EQ(gbk::Trim("   "), "");
    EXPECT_EQ(gbk::TrimLeft("  a b  "), "a b  ");
    // 0xA1 0xA1 is the full-width space: a character, not a blank byte.
    EXPECT_EQ(gbk::Trim("\xA1\xA1x"), "\xA1\xA1x");
}

TEST(GbkText, PosFindsOnlyOnCharacterBoundaries) {
    struct Case {
        const char* sub;
        const char* text;
        int pos;
    } cases[] = {
        {"中", "中国", 1},
        {"国", "中国", 3},
        {"", "中国", 0},
        {"中", "", 0},
        // 啊 is B0 A1, 按 is B0 B4: "\xA1\xB0" spans the two characters and must not match.
        {"\xA1\xB0", "\xB0\xA1\xB0\xB4", 0},
        {"\xB0\xB4", "\xB0\xA1\xB0\xB4", 3},
        {",", "zhong,chong", 6},
        {"b",
         "a\xB0\xA1"
         "b",
         4},
        {"xyz", "xy", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(gbk::Pos(c.sub, c.text), c.pos) << c.sub << " in " << c.text;
}

TEST(GbkText, ByteOrderIsUnsignedAndPrefixIsSmaller) {
    EXPECT_LT(gbk::Compare("zh", "zhong"), 0);
    EXPECT_GT(gbk::Compare("zhong", "zh"), 0);
    EXPECT_EQ(gbk::Compare("a", "a"), 0);
    EXPECT_GT(gbk::Compare("\xB0", "a"), 0);  // 0xB0 is above 'a' as unsigned
    EXPECT_LT(gbk::Compare("", "a"), 0);
}

TEST(GbkCodec, DecodesAsGb18030IncludingFe71) {
    EXPECT_EQ(codec::GbkToUtf16("\xFE\x71"), u"\u2EAE");  // ⺮, unmapped in plain GBK tables
    EXPECT_EQ(codec::GbkToUtf16("\xD6\xD0\xB9\xFA"), u"中国");
    EXPECT_EQ(codec::GbkToUtf16("abc"), u"abc");
    EXPECT_EQ(codec::GbkToUtf16("a\xFF"
                                "b"),
              u"a\uFFFDb");                           // no character there, nothing lost around it
    EXPECT_EQ(codec::GbkToUtf16("\xD6"), u"\uFFFD");  // cut-off character
}

// Into a buffer of one unit a byte: four bytes may give a surrogate pair; only a CR before an
// LF goes when lines are joined.
TEST(GbkCodec, DecodesIntoABufferOfTheTextsSize) {
    const struct {
        std::string_view gbk;
        bool join;
        std::u16string_view want;
    } cases[] = {
        {"a\r\nb\rc\r", true, u"a\nb\rc\r"},       {"a\r\nb", false, u"a\r\nb"},
        {"\xD6\xD0\r\n\xB9\xFA", true, u"中\n国"}, {"\x95\x32\x82\x36\x81\x30\x81\x30", true, u"\U00020000\u0080"},
        {"\x95\x32\x82", true, u"\uFFFD2\uFFFD"},  // a four-byte character cut off
    };
    for (const auto& c : cases) {
        std::u16string out(c.gbk.size(), u'#');
        out.resize(codec::GbkToUtf16(c.gbk, out.data(), c.join));
        EXPECT_EQ(out, c.want) << c.gbk;
    }
}

TEST(GbkCodec, EncodesToGbkAndReplacesWhatGbkLacks) {
    bool lossless = false;
    EXPECT_EQ(codec::Utf16ToGbk(u"中国", &lossless), "\xD6\xD0\xB9\xFA");
    EXPECT_TRUE(lossless);
    EXPECT_EQ(codec::Utf16ToGbk(u"\u2EAE"), "\xFE\x71");
    EXPECT_EQ(codec::Utf16ToGbk(u"爱\U0001F600x", &lossless), "\xB0\xAE?x");  // emoji is not GBK
    EXPECT_FALSE(lossless);
    EXPECT_EQ(codec::Utf8ToGbk("\xF0\xA0\x80\x80"), "?");     // U+20000, extension B
    EXPECT_EQ(codec::GbkToUtf8("\xA1\xEF"), "\xE2\x98\x85");  // ★
}

TEST(IniFile, ParsesDecimalHexAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"10", true, 10},  {"-5", true, -5},          {" 42 ", true, 42}, {"0x20", true, 32}, {"0X1f", true, 31},
        {"$10", true, 16}, {"$FFFFFFFF", true, -1},   {"abc", false, 0},  {"", false, 0},     {"12abc", false, 0},
        {"0x", false, 0},  {"99999999999", false, 0}, {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(TIniFile::ParseInteger(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(IniFile, ReadsWithDefaultsAndCaseInsensitiveNames) {
    qjtest::TempDir dir;
    const std::string path = dir / "set.ini";
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("window", "left", 10), 10);  // no file
    qjtest::WriteFile(path, "[other]\nleft=1\n[Window]\r\nLEFT = 0x20\r\ntop=abc\r\n");
    EXPECT_EQ(ini.ReadInteger("window", "left", 10), 32);
    EXPECT_EQ(ini.ReadInteger("window", "top", 10), 10);
    EXPECT_EQ(ini.ReadInteger("window", "width", 400), 400);
}

TEST(IniFile, WriteCreatesReplacesAndAddsLeavingOtherLinesAlone) {
    qjtest::TempDir dir;
    const std::string path = dir / "set.ini";
    TIniFile ini(path);
    ini.WriteInteger("window", "left", 10);
    ini.WriteInteger("window", "top", -3);
    EXPECT_EQ(qjtest::ReadFile(path), "[window]\nleft=10\ntop=-3\n");

    qjtest::WriteFile(path, "; mine\r\n[window]\r\nleft=1\r\n\r\n[keep]\r\nx = y \r\n");
    ini.WriteInteger("window", "left", 7);
    ini.WriteInteger("window", "state", 2);
    ini.WriteInteger("fresh", "k", 1);
    EXPECT_EQ(qjtest::ReadFile(path),
              "; mine\r\n[window]\r\nleft=7\r\nstate=2\r\n\r\n[keep]\r\nx = y \r\n[fresh]\r\nk=1\r\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(IniFile, FailedWriteThrowsKeepsTheFileAndLeavesNoTemporaryFile) {
    qjtest::TempDir dir;
    // A missing folder is named, with the cause that it could not be made where there is one.
    TIniFile missingFolder(dir / "no/such/set.ini");
    try {
        missingFolder.WriteInteger("window", "left", 1);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("/no 不存在"), std::string::npos) << e.what();
    }
    if (geteuid() != 0) {
        std::filesystem::create_directory(dir / "locked");
        chmod((dir / "locked").c_str(), 0555);
        TIniFile config(dir / "locked/qingjian/set.ini");
        try {
            config.WriteInteger("window", "left", 1);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("locked/qingjian 无法建立：" + ErrnoText(EACCES)), std::string::npos)
                << e.what();
        }
        chmod((dir / "locked").c_str(), 0755);
    }

    // A write that cannot go through: a folder where the temporary file goes stops root too.
    const std::string path = dir / "set.ini";
    qjtest::WriteFile(path, "[window]\nleft=5\n");
    std::filesystem::create_directory(path + ".tmp");
    TIniFile blocked(path);
    try {
        blocked.WriteInteger("window", "left", 1);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("set.ini"), std::string::npos);
    }
    EXPECT_EQ(qjtest::ReadFile(path), "[window]\nleft=5\n");
    std::filesystem::remove(path + ".tmp");

    // A full disk: the temporary file is removed, the file is kept.
    if (std::filesystem::exists("/dev/full")) {
        std::filesystem::create_symlink("/dev/full", path + ".tmp");
        EXPECT_THROW(blocked.WriteInteger("window", "left", 1), FileError);
        EXPECT_EQ(qjtest::ReadFile(path), "[window]\nleft=5\n");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
    }
    if (geteuid() != 0) {
        chmod(path.c_str(), 0444);
        EXPECT_THROW(blocked.WriteInteger("window", "left", 1), FileError);
        EXPECT_EQ(qjtest::ReadFile(path), "[window]\nleft=5\n");
    }
}

TEST(HandleFile, ReadersShareWritersAreKeptOutAndLoadedReadsComeFromMemory) {
    qjtest::TempDir dir;
    const std::string path = dir / "f.dat";
    THandleFile missing;
    EXPECT_FALSE(missing.Open(path));
    EXPECT_EQ(missing.Error(), ENOENT);
    EXPECT_FALSE(std::filesystem::exists(path));  // never created
    char buf[4] = {1, 2, 3, 4};
    EXPECT_EQ(missing.Read(buf, 4), 0u);
    THandleFile folder;
    EXPECT_FALSE(folder.Open(dir.Path()));
    EXPECT_EQ(folder.Error(), EISDIR);

    qjtest::WriteFile(path, "abcdef");
    THandleFile a, b;
    ASSERT_TRUE(a.Open(path));
    EXPECT_TRUE(b.Open(path));  // a second reader (another window, another user)
    const int writer = open(path.c_str(), O_RDWR);
    EXPECT_NE(flock(writer, LOCK_EX | LOCK_NB), 0);  // a writer that locks is kept out
    EXPECT_EQ(a.Read(buf, 4), 4u);
    EXPECT_EQ(a.Read(buf, 4), 2u);
    ASSERT_TRUE(a.SeekStart());
    EXPECT_EQ(a.Read(buf, 1), 1u);
    EXPECT_EQ(buf[0], 'a');
    EXPECT_EQ(a.Size(), 6);
    char at[4] = {};
    EXPECT_EQ(a.ReadAt(4, at, 4), 2u);  // short at the end, and the read position stays
    EXPECT_EQ(std::string(at, 2), "ef");
    EXPECT_EQ(a.ReadAt(-1, at, 1), 0u);
    ASSERT_TRUE(a.Load());  // a read under way goes on where it stood
    EXPECT_EQ(a.Read(buf, 2), 2u);
    EXPECT_EQ(std::string(buf, 2), "bc");
    ASSERT_TRUE(b.Load());
    qjtest::WriteFile(path, "xyz");  // the loaded copy is what the reads see
    EXPECT_EQ(b.Contents(), "abcdef");
    ASSERT_TRUE(b.SeekStart());
    EXPECT_EQ(b.Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "abcd");
    EXPECT_EQ(b.Read(buf, 4), 2u);
    a.Close();
    b.Close();
    EXPECT_EQ(flock(writer, LOCK_EX | LOCK_NB), 0);
    close(writer);
    THandleFile held;
    const int w2 = open(path.c_str(), O_RDWR);
    ASSERT_EQ(flock(w2, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(held.Open(path));
    EXPECT_EQ(held.Error(), EWOULDBLOCK);
    close(w2);
}

TEST(HandleFile, AMappedLoadReadsAsACopyDoesAndAnEmptyFileIsReadAsAnyFile) {
    qjtest::TempDir dir;
    const std::string path = dir / "f.dat";
    qjtest::WriteFile(path, "abcdef");
    THandleFile f;
    ASSERT_TRUE(f.Open(path));
    char buf[4] = {};
    EXPECT_EQ(f.Read(buf, 1), 1u);
    ASSERT_TRUE(f.Load(true));
    EXPECT_EQ(f.Contents(), "abcdef");
    EXPECT_EQ(f.Read(buf, 4), 4u);  // from where the read stood
    EXPECT_EQ(std::string(buf, 4), "bcde");
    ASSERT_TRUE(f.Load(true));  // again: the old mapping goes
    EXPECT_EQ(f.Contents(), "abcdef");
    f.Close();
    EXPECT_TRUE(f.Contents().empty());
    qjtest::WriteFile(path, "");
    ASSERT_TRUE(f.Open(path));
    ASSERT_TRUE(f.Load(true));
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(f.Contents().empty());
}

TEST(HandleFile, AFailedStatIsReportedAndLeavesNoHandle) {
    qjtest::TempDir dir;
    const std::string path = dir / "f.dat";
    qjtest::WriteFile(path, "abcdef");
    const auto handles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator{});
    };
    const auto before = handles();
    THandleFile f;
    fstatFails = EIO;
    EXPECT_FALSE(f.Open(path));
    fstatFails = 0;
    EXPECT_EQ(f.Error(), EIO);
    EXPECT_FALSE(f.Valid());
    EXPECT_EQ(handles(), before);

    ASSERT_TRUE(f.Open(path));
    fstatFails = EIO;
    EXPECT_FALSE(f.Load());
    fstatFails = 0;
    EXPECT_EQ(f.Error(), EIO);
    EXPECT_FALSE(f.Loaded());
    char buf[6];
    EXPECT_EQ(f.Read(buf, 6), 6u);  // still readable from the file
    EXPECT_EQ(std::string(buf, 6), "abcdef");
}

TEST(AppPath, FolderEndsInSeparator) {
    EXPECT_EQ(FolderOf("/opt/qj/qingjian"), "/opt/qj/");
    EXPECT_EQ(FolderOf("/qingjian"), "/");
    const std::string exe = ExecutablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(FolderOf(exe).back(), '/');
}

TEST(AppPath, MakerAddressesAsWebOrFileAddresses) {
    struct Case {
        const char* setting;
        const char* url;
    };
    // The default setting is the page beside the program, taken from the program's folder.
    for (const Case& c : {Case{"dat/qingjian.html", "file:///opt/qing%20jian/dat/qingjian.html"},
                          {"https://example.org/a?b=1", "https://example.org/a?b=1"},
                          {"/srv/page.html", "file:///srv/page.html"},
                          {"dat/a#b.html", "file:///opt/qing%20jian/dat/a%23b.html"}})
        EXPECT_EQ(dat::ResolveMakerUrl(c.setting, "/opt/qing jian/"), c.url) << c.setting;
}
