// The companion through the window: reading aloud with a stand-in voice, back and forward
// across a restart, the word book and its CSV, the text size, and their files when the
// disk is full or a file is damaged.
#include "DatFixture.h"
#include "DbFixture.h"
#include "TestUtil.h"

#include "Dialogs.h"
#include "QtText.h"
#include "UntMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "Controls.h"
#include "DockPage.h"
#include "ProgressBar.h"
#include "UntBiShun.h"
#include "platform/IniFile.h"
#include "UntShengCi.h"
#include "UntShouXie.h"
#include "app/Environment.h"
#include "platform/ScopeExit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace qj;
using namespace qj::forms;
using qjtest::TempDir;
using qjtest::U8;

namespace {

class Companion : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages are collected instead of shown, so no box waits for a click and a test can
        // check how many came and what they say.
        SetMessageBoxHandler([this](QWidget*, const std::string& t, MessageKind) { messages.push_back(t); });
        qjtest::WriteFixtureDat(dir / "dat");
        // Readings and senses as the real dictionary writes them.
        std::vector<qjtest::XhzdRow> rows;
        // The ids count from 1 in the order of kChars. The two entries replaced below keep their
        // ids, 1 and 2, so each character still finds its own row.
        for (std::size_t i = 0; i < qjtest::kChars.size(); ++i)
            rows.push_back({static_cast<long long>(i + 1), codec::GbkToUtf8(qjtest::kChars[i].ch), "p", "p1", "", 4LL,
                            "", U8(u8"字"), ""});
        rows[0] = {1,
                   U8(u8"中"),
                   U8(u8"zhōng,zhòng"),
                   "zhong1,zhong4",
                   "",
                   4LL,
                   "",
                   U8(u8"zhōng<br>1.里，内：室～。<br>2.跟“四方”"),
                   ""};
        rows[1] = {2, U8(u8"长"), U8(u8"cháng,zhǎng"), "chang2,zhang3", "", 4LL, "", U8(u8"cháng<br>1.两端的距离"), ""};
        qjtest::WriteXhzd(dir / "dat/RavOdi.db", rows);
        qjtest::WriteChengYuDb(dir / "dat/ChengYu.db",
                               {{1, U8(u8"百战百胜"), "b", U8(u8"释一"), "", ""},
                                {2, U8(u8"百战不殆"), "b", U8(u8"释二"), "", ""},
                                {3, U8(u8"一心一意"), U8(u8"yī xīn yī yì"), U8(u8"心思、意念专一。"), "", ""}});
    }
    // The window closes while the handler is still in place, so a message raised by closing lands
    // in the list. The handler holds this fixture's address and has to go before the fixture does.
    void TearDown() override {
        if (w && w->isVisible()) w->close();
        w.reset();
        SetMessageBoxHandler({});
    }
    // Opens the window, or restarts it when one is open. The old window is closed first because
    // closing is its chance to save what the new one reads. It is destroyed once the new one has
    // been made, so a reference from an earlier Open() must not be used afterwards.
    TFrmMain& Open() {
        if (w) w->close();
        // A window made for this path keeps its files in dir/dat, the folder that SetUp fills.
        w = std::make_unique<TFrmMain>(app::MakeEnvironment(dir / "qingjian"));
        w->show();
        QApplication::processEvents();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return *w;
    }
    // Looks a character up as a user would, through the edit and the button. Plain literals in
    // these tests are GBK bytes, hence FromGbk; the u8 ones are UTF-8.
    void ShowChar(TFrmMain& f, const char* ch) {
        f.Page1->setCurrentIndex(0);
        f.LedtPinYin->setText(FromGbk(ch));
        f.Btn1Click();
    }
    void ShowIdiom(TFrmMain& f, const char* idiom) {
        f.Page1->setCurrentIndex(1);
        f.LedtChengYu->setText(FromGbk(idiom));
        f.BtnChengYuClick();
    }
    static void Key(TFrmMain& f, Qt::Key key, Qt::KeyboardModifiers mods) {
        // Keys go to the widget that has the focus, as from a real keyboard, so a shortcut also
        // has to get past an edit that might take the key for itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(target, key, mods);
    }

    // Declared before the window, so the folder outlives the window that saves into it.
    TempDir dir;
    std::unique_ptr<TFrmMain> w;
    std::vector<std::string> messages;
};

// Puts a stand-in espeak-ng first on the PATH, which writes what it is given to a file.
class StandInVoice {
public:
    // The body is shell text run after the arguments have been written down; with it a test can
    // make the voice go on speaking.
    explicit StandInVoice(const TempDir& dir, const char* body = "") : path_(qgetenv("PATH")), said_(dir / "said") {
        // A second voice in the same test finds the folder there already, which create_directory
        // accepts.
        std::filesystem::create_directory(dir / "bin");
        qjtest::WriteFile(dir / "bin/espeak-ng", "#!/bin/sh\necho \"$@\" >> '" + said_ + "'\n" + body);
        std::filesystem::permissions(dir / "bin/espeak-ng", std::filesystem::perms(0755));
        // The old PATH stays behind the new folder, so the script still finds programs such as
        // sleep.
        qputenv("PATH", QByteArray::fromStdString(dir / "bin") + ":" + path_);
    }
    ~StandInVoice() { qputenv("PATH", path_); }
    // What it was given, once the program has run.
    std::string Said(std::size_t lines) const {
        QElapsedTimer clock;
        clock.start();
        std::string s;
        while (clock.elapsed() < 5000) {
            QApplication::processEvents();
            s = qjtest::ReadFile(said_);
            if (static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')) >= lines) break;
        }
        return s;
    }

private:
    QByteArray path_;
    std::string said_;
};

}  // namespace

TEST_F(Companion, ReadingAloudSendsTheReadingsWithToneNumbers) {
    TFrmMain& f = Open();
    {
        const StandInVoice voice(dir);
        ShowChar(f, "长");
        Key(f, Qt::Key_R, Qt::ControlModifier);
        ShowIdiom(f, "一心一意");
        Key(f, Qt::Key_R, Qt::ControlModifier);
        // The character's readings come from its numbered column, with the comma turned into a
        // blank. The idiom has marked readings alone, so yī xīn yī yì has to be converted to yi1
        // xin1 yi1 yi4.
        EXPECT_EQ(voice.Said(2), "-v cmn-latn-pinyin chang2 zhang3\n-v cmn-latn-pinyin yi1 xin1 yi1 yi4\n");
        EXPECT_TRUE(messages.empty());
    }
    {
        // A new request stops the one still speaking.
        const StandInVoice slow(dir, "exec sleep 20\n");
        // The first voice wrote to the same file; its two lines would satisfy the waits below at
        // once.
        std::filesystem::remove(dir / "said");
        f.ActLangDu->trigger();
        // The second request may come only after the first voice has written its line, or that
        // line could be lost when the voice is stopped.
        slow.Said(1);
        // A QPointer turns null when the process is deleted, so the check below accepts a voice
        // that was deleted as well as one that was stopped.
        QPointer<QProcess> first = f.Speech;
        ASSERT_TRUE(first);
        f.Page1->setCurrentIndex(0);
        f.ActLangDu->trigger();
        EXPECT_TRUE(!first || first->state() == QProcess::NotRunning);
        EXPECT_EQ(slow.Said(2), "-v cmn-latn-pinyin yi1 xin1 yi1 yi4\n-v cmn-latn-pinyin chang2 zhang3\n");
    }
    // Without the voice the message names the package.
    const QByteArray path = qgetenv("PATH");
    ScopeExit restore([&] { qputenv("PATH", path); });
    // This folder holds bin/espeak-ng but no espeak-ng of its own, so the search for the program
    // fails.
    qputenv("PATH", QByteArray::fromStdString(dir.Path()));
    f.ActLangDu->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("espeak-ng"), std::string::npos);
}

TEST_F(Companion, BackAndForwardAcrossTabsAndARestart) {
    TFrmMain& f = Open();
    ShowChar(f, "中");
    ShowChar(f, "国");
    ShowIdiom(f, "一心一意");
    EXPECT_EQ(f.Page1->currentIndex(), 1);
    Key(f, Qt::Key_Left, Qt::AltModifier);
    Key(f, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(f.Page1->currentIndex(), 0);
    EXPECT_NE(f.Memo1->Text().find("汉字：中"), std::string::npos);
    Key(f, Qt::Key_Right, Qt::AltModifier);
    EXPECT_NE(f.Memo1->Text().find("汉字：国"), std::string::npos);
    // The place is now 国, the second of three entries, with 一心一意 still ahead.
    EXPECT_EQ(f.History.All().size(), 3u);  // going back and forward added nothing
    f.FillHistoryMenu();
    const QList<QAction*> menu = f.L1->actions();  // 后退, 前进, a separator, the newest first
    // Two commands, the separator and three entries make six. Newest first puts 一心一意 at 3 and 中,
    // the oldest, at 5.
    ASSERT_EQ(menu.size(), 6);
    EXPECT_TRUE(menu[2]->isSeparator());
    EXPECT_EQ(ToGbk(menu[3]->text()), "一心一意");
    // Choosing from the menu counts as a new visit. It is added at the end although the place was
    // 国, so 一心一意 stays third and the list becomes 中, 国, 一心一意, 中.
    menu[5]->trigger();  // an entry from the menu
    f.FillHistoryMenu();
    EXPECT_EQ(f.L1->actions().size(), 7);  // made anew, one entry more
    EXPECT_NE(f.Memo1->Text().find("汉字：中"), std::string::npos);

    TFrmMain& g = Open();
    ASSERT_EQ(g.History.All().size(), 4u);
    EXPECT_EQ(g.History.All()[2].word, "一心一意");
    // After the restart the place is the newest entry, so one step back reaches the idiom and its
    // tab.
    Key(g, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(g.Page1->currentIndex(), 1);
    EXPECT_NE(g.Memo2->Text().find("成语：一心一意"), std::string::npos);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Companion, TheWordBookAddsRemovesShowsAndExports) {
    TFrmMain& f = Open();
    ShowChar(f, "中");
    Key(f, Qt::Key_D, Qt::ControlModifier);
    ShowIdiom(f, "一心一意");
    Key(f, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(f.WordBook.Entries().size(), 2u);
    f.ActShengCiBenClick();
    TFrmShengCi* d = f.FrmShengCi;
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_EQ(d->GridShengCi->rowCount(), 2);
    d->ExportTo(dir / "out.csv");
    // The file starts with a byte order mark and ends its lines with CR LF. Only the field with an
    // ASCII comma is quoted; the full-width one in the sense needs no quotes. The sense is the
    // first of the entry, without its reading line and its number.
    EXPECT_EQ(qjtest::ReadFile(dir / "out.csv"), U8(u8"\uFEFF字词,拼音,释义\r\n中,\"zhōng,zhòng\",里，内：室～。\r\n"
                                                    u8"一心一意,yī xīn yī yì,心思、意念专一。\r\n"));
    // A double click on a row shows it; Delete removes one.
    emit d->GridShengCi->cellDoubleClicked(0, 0);
    EXPECT_EQ(f.Page1->currentIndex(), 0);
    // Row 1 is 一心一意, so 中 is what remains for the shortcut below to take out.
    d->GridShengCi->setCurrentCell(1, 0);
    QTest::keyClick(d->GridShengCi, Qt::Key_Delete);
    EXPECT_EQ(d->GridShengCi->rowCount(), 1);
    d->close();
    Key(f, Qt::Key_D, Qt::ControlModifier);  // 中 again: out
    EXPECT_TRUE(f.WordBook.Entries().empty());
    Key(f, Qt::Key_D, Qt::ControlModifier);
    TFrmMain& g = Open();
    ASSERT_EQ(g.WordBook.Entries().size(), 1u);
    EXPECT_EQ(g.WordBook.Entries()[0].word, "中");
    EXPECT_TRUE(messages.empty());

    // A full disk: an error, and the book as the file has it.
    std::filesystem::create_symlink("/dev/full", dir / "dat/shengci.txt.tmp");
    ShowChar(g, "国");
    Key(g, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("shengci.txt"), std::string::npos);
    // 国 was not saved, so it must not stay in memory either: the book still holds just 中.
    EXPECT_EQ(g.WordBook.Entries().size(), 1u);
    // Removes the link, not the device, so later saves can work again.
    std::filesystem::remove(dir / "dat/shengci.txt.tmp");
}

TEST_F(Companion, TextSizeIsKeptAndTheGridsKeepTheirs) {
    TFrmMain& f = Open();
    const int grid = f.GridRavOdi->font().pixelSize();
    EXPECT_EQ(f.Memo1->font().pixelSize(), 19);
    for (int i = 0; i < 3; ++i) Key(f, Qt::Key_Equal, Qt::ControlModifier);
    // Three steps from 19 to 25, so a step is two pixels.
    EXPECT_EQ(f.Memo1->font().pixelSize(), 25);
    EXPECT_EQ(f.Memo2->font().pixelSize(), 25);
    EXPECT_EQ(f.GridRavOdi->font().pixelSize(), grid);
    TFrmMain& g = Open();
    EXPECT_EQ(g.Memo1->font().pixelSize(), 25);
    Key(g, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(g.Memo1->font().pixelSize(), 19);
    // Forty steps would be 80 pixels, far past either limit, so both loops run into the end of the
    // range.
    for (int i = 0; i < 40; ++i) Key(g, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_GE(g.MeoLink->font().pixelSize(), 12);  // never below 12
    for (int i = 0; i < 40; ++i) g.ActFangDa->trigger();
    EXPECT_LE(g.Memo1->font().pixelSize(), 48);  // nor above 48
    g.close();
    EXPECT_NE(qjtest::ReadFile(dir / "dat/set.ini").find("[view]"), std::string::npos);
}

TEST_F(Companion, DamagedFilesAreNamedOnceKeptAsideAndStartedAfresh) {
    // The first line is a valid heading, and the damage is in the entry: z is not a kind of entry,
    // while c marks a character. The bytes written to the word book below are not valid UTF-8.
    qjtest::WriteFile(dir / "dat/history.txt", "qingjian history 1\nz\tbad\n");
    qjtest::WriteFile(dir / "dat/shengci.txt", "\xFF\xFE");
    TFrmMain& f = Open();
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);  // one message names both
    EXPECT_NE(messages[0].find("history.txt"), std::string::npos);
    EXPECT_NE(messages[0].find("shengci.txt"), std::string::npos);
    EXPECT_EQ(qjtest::ReadFile(dir / "dat/history.txt.damaged"), "qingjian history 1\nz\tbad\n");
    ShowChar(f, "中");
    f.close();
    EXPECT_EQ(messages.size(), 1u);
    // The new history is saved in UTF-8 under its usual name, beside the damaged copy, and closing
    // raised no second message.
    EXPECT_NE(qjtest::ReadFile(dir / "dat/history.txt").find("c\t" + codec::GbkToUtf8("中")), std::string::npos);
}

TEST(Voice, TheRealVoiceReadsToneNumbersIntoSound) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (program.isEmpty()) GTEST_SKIP() << "espeak-ng is not installed";
    TempDir dir;
    // Two syllables last longer than one: the voice reads the syllables, not the digits alone.
    std::vector<qint64> sizes;
    for (const char* text : {"zhong1", "chang2 zhang3", "yi1 xin1 yi1 yi4"}) {
        QProcess p;
        // With -w the voice writes a sound file instead of playing it. Each round overwrites the
        // same file, so its size is read before the next one starts.
        p.start(program, {QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"), QStringLiteral("-w"),
                          QString::fromStdString(dir / "out.wav"), QString::fromLatin1(text)});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0) << text;
        sizes.push_back(static_cast<qint64>(std::filesystem::file_size(dir / "out.wav")));
    }
    // One, two and four syllables must give ever larger files. The lower bound on the first rules
    // out a file with next to no sound in it.
    EXPECT_GT(sizes[0], 8000);
    EXPECT_GT(sizes[1], sizes[0]);
    EXPECT_GT(sizes[2], sizes[1]);
}

TEST_F(Companion, ShortcutsReachTheirActionsFromTheSearchEdit) {
    TFrmMain& f = Open();
    f.LedtPinYin->setFocus();
    f.LedtPinYin->setText(QStringLiteral("ab"));
    QTest::keyClick(f.LedtPinYin, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(f.FrmShouXie);
    EXPECT_TRUE(f.FrmShouXie->isVisible());
    // An edit can take Ctrl+H for itself; the text would then be "a" and the handwriting window
    // would not open.
    EXPECT_EQ(f.LedtPinYin->text(), QStringLiteral("ab"));  // not taken as a backspace
    f.FrmShouXie->close();
    f.activateWindow();
    // The other window had become the active one, and a shortcut of the main window works only
    // while that window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.LedtPinYin->setFocus();
    QGuiApplication::clipboard()->setText(FromGbk("国"));
    QTest::keyClick(f.LedtPinYin, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.ShownChar, "国");
}
