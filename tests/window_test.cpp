// The windows driven as a user would, on small fixtures (offscreen).
#include "DatFixture.h"
#include "DbFixture.h"
#include "TestUtil.h"

#include "Dialogs.h"
#include "QtText.h"
#include "UntAbout.h"
#include "UntBuShou.h"
#include "UntHelp.h"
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
#include "Pictures.h"
#include "DockPage.h"
#include "ProgressBar.h"
#include "UntBiShun.h"
#include "platform/IniFile.h"
#include "app/Environment.h"
#include "app/SingleInstance.h"
#include "detail/DetailView.h"
#include "platform/GbkCodec.h"
#include "dict/IdiomSearch.h"
#include "dict/Records.h"
#include "dict/Scan.h"

#include <QTextBlock>
#include <QTextLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace qj;
using namespace qj::forms;
using qjtest::kChars;
using qjtest::TempDir;
using qjtest::U8;

namespace {

// One box the program would have shown. Tests compare the text by its contents and use the kind
// only where an error must be told from a notice.
struct Message {
    std::string text;
    MessageKind kind;
};

// Gives each test its own folder with a dat directory and catches message boxes in a list, so that
// no modal box stops the run. A test first arranges the files, then calls Open, because the window
// reads its settings while it starts.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler is global and captures this fixture, so it must be taken out again in
        // TearDown. The message is stored before onMessage runs, so a callback finds it as
        // messages.back().
        SetMessageBoxHandler([this](QWidget*, const std::string& t, MessageKind k) {
            messages.push_back({t, k});
            if (onMessage) onMessage();
        });
        qjtest::WriteFixtureDat(dir / "dat");
    }
    void TearDown() override {
        // Closing comes before the handler is removed, so that whatever the window reports while
        // closing still lands in messages. Tests that closed the window themselves skip this.
        if (w && w->isVisible()) w->close();
        w.reset();
        SetMessageBoxHandler({});
    }
    // Builds a window on the fixture folder and runs its first events. A second call replaces w:
    // the new window is constructed first and the old one deleted after that, so a reference from
    // an earlier Open dangles from then on. Take the new return value each time.
    TFrmMain& Open() {
        // The argument is the path of the program itself, not of its folder. The folder around it
        // becomes AppDir, and dat is looked for there.
        MainEnvironment env = app::MakeEnvironment(dir / "qingjian");
        // Reads the member at each call, so the clock stands at 0 until a test changes tick.
        env.tick = [this] { return tick; };
        // Records the address instead of starting a browser. The return value false tells the
        // window that nothing was opened.
        env.openUrl = [this](const std::string& u) {
            opened.push_back(u);
            return false;
        };
        w = std::make_unique<TFrmMain>(env);
        w->show();
        QApplication::processEvents();
        return *w;
    }
    std::string Ini() { return qjtest::ReadFile(dir / "dat/set.ini"); }
    // Qt emits activated only for a choice made by the user, while setCurrentIndex alone emits
    // currentIndexChanged. Tests that need the coupled radio button to switch go through here.
    // Those that only need a value set the index directly.
    static void Choose(QComboBox* c, int index) {  // as the user does: the list reports "activated"
        c->setCurrentIndex(index);
        emit c->activated(index);
    }

    // Declared before w, so it is destroyed after it: the folder outlives the window that reads
    // from it.
    TempDir dir;
    std::unique_ptr<TFrmMain> w;
    std::vector<Message> messages;
    // Runs inside the message box call, before the code that asked for the box goes on. A test can
    // use it to queue input for a dialog that opens next.
    std::function<void()> onMessage;
    std::vector<std::string> opened;
    std::uint32_t tick = 0;
};

}  // namespace

// With no set.ini the defaults hold: place 10,10, client size 400 by 400, both grids 160 high.
// Closing writes just these values, in this order and with plain newlines.
TEST_F(Window, FirstRunPlacementListsAndTheEightLinesWrittenAtClose) {
    TFrmMain& f = Open();
    EXPECT_EQ(f.pos(), QPoint(10, 10));
    EXPECT_EQ(f.ClientWidth(), 400);
    EXPECT_EQ(f.ClientHeight(), 400);
    EXPECT_EQ(f.GridHeight(f.GridRavOdi), 160);
    EXPECT_EQ(f.windowTitle(), FromGbk("青简书阁 https://example.org/ "));
    EXPECT_EQ(f.CboBuShou2->count(), 295);
    EXPECT_EQ(ToGbk(f.CboBuShou2->itemText(1)), "1画");
    // Index 0 stands for no condition, so the letters begin at 1 and z is at 26.
    EXPECT_EQ(ToGbk(f.CboZiMu2->itemText(26)), "z");
    EXPECT_EQ(f.CboBiHua->count(), 70);
    // In this list the index equals the number shown, with 0 for no condition. CboAllBiHua has no
    // such entry and begins with "1", so there index 3 means "4".
    EXPECT_EQ(f.CboBiHua2->itemText(69), "69");
    EXPECT_EQ(f.CboAllBiHua->currentText(), "1");
    EXPECT_TRUE(f.RdoPinYin->isChecked());
    EXPECT_EQ(f.NextLinkStart, 0);
    EXPECT_EQ(f.AppDir, dir.Path() + "/");
    EXPECT_TRUE(messages.empty());
    f.close();
    EXPECT_EQ(Ini(), "[window]\nleft=10\ntop=10\nwidth=400\nheight=400\nstate=0\nGridRavOdi=160\nGridChengYu=160\n");
}

// Heights of 30 or less come back as 30, 31 is the first that is kept, and text that is no number
// gives the default 160. Integers may be hexadecimal: top=0x20 is 32. Comments, foreign sections
// and the CRLF line ends must survive the rewrite.
TEST_F(Window, SettingsAreReadWithTheirRulesAndOtherLinesSurvive) {
    struct Case {
        const char* value;
        int height;
    };
    for (Case c : {Case{"0", 30}, {"29", 30}, {"30", 30}, {"31", 31}, {"-5", 30}, {"abc", 160}}) {
        qjtest::WriteFile(dir / "dat/set.ini",
                          std::string("; mine\r\n[window]\r\nleft=abc\r\ntop=0x20\r\nGridRavOdi=") + c.value +
                              "\r\n[other]\r\nkeep=1\r\n");
        TFrmMain& f = Open();
        EXPECT_EQ(f.GridHeight(f.GridRavOdi), c.height) << c.value;
        EXPECT_EQ(f.pos(), QPoint(10, 32));
        f.close();
        const std::string ini = Ini();
        EXPECT_NE(ini.find("; mine\r\n"), std::string::npos);
        EXPECT_NE(ini.find("[other]\r\nkeep=1\r\n"), std::string::npos);
        // The unreadable left=abc was read as the default 10, and the value in use is what gets
        // written back, with the line end of the file.
        EXPECT_NE(ini.find("left=10\r\n"), std::string::npos);
    }
}

// The size and place saved for a maximised window are those of its normal state. Writing the
// maximised geometry instead would lose the 50, 60, 500, 450 that the user comes back to.
TEST_F(Window, StateTwoOpensMaximisedAndCloseKeepsThePlacement) {
    qjtest::WriteFile(dir / "dat/set.ini", "[window]\nleft=50\ntop=60\nwidth=500\nheight=450\nstate=2\n");
    TFrmMain& f = Open();
    EXPECT_EQ(f.WindowStateValue(), WindowState::Maximised);
    f.close();
    EXPECT_EQ(Ini(), "[window]\nleft=50\ntop=60\nwidth=500\nheight=450\nstate=2\nGridRavOdi=160\nGridChengYu=160\n");
    qjtest::WriteFile(dir / "dat/set.ini", "[window]\nstate=7\n");
    EXPECT_EQ(Open().WindowStateValue(), WindowState::Normal);  // outside 0..2: normal
}

TEST_F(Window, UnreadableSettingsAreSaidOnceAndNeverOverwritten) {
    // Reading a directory as a file fails for every user, root included, whom permission bits
    // would not stop.
    std::filesystem::create_directory(dir / "dat/set.ini");  // a folder where the file should be
    TFrmMain& f = Open();
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("无法读取设置文件"), std::string::npos);
    EXPECT_NE(messages[0].text.find("dat/set.ini"), std::string::npos);
    EXPECT_EQ(f.pos(), QPoint(10, 10));  // the defaults
    f.close();
    EXPECT_FALSE(f.isVisible());
    // Since the settings could not be read, a write at close would replace contents nobody has
    // seen. The window therefore keeps its hands off the path and does not complain a second time.
    EXPECT_EQ(messages.size(), 1u);  // nothing more at close, and nothing written
    EXPECT_TRUE(std::filesystem::is_directory(dir / "dat/set.ini"));
}

// Settings are written to set.ini.tmp first and reach set.ini only when that has succeeded. The
// test blocks the temporary path and expects the old file byte for byte.
TEST_F(Window, AFailedWriteAtCloseIsReportedOnceAndLeavesNoTemporaryFile) {
    qjtest::WriteFile(dir / "dat/set.ini", "[window]\nleft=50\n");
    qjtest::WriteFile(dir / "dat/set.ini.tmp", "[window]\nle");  // a close that was killed left this
    TFrmMain& f = Open();
    EXPECT_FALSE(std::filesystem::exists(dir / "dat/set.ini.tmp"));  // removed at start
    // This has to come after Open, which clears a leftover file of that name. A directory there
    // cannot be opened for writing.
    std::filesystem::create_directory(dir / "dat/set.ini.tmp");      // and now the write cannot go through it
    f.N3Click();                                                     // the stroke view's place is not tried after it
    f.close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_NE(messages[0].text.find("无法写入设置文件"), std::string::npos);
    EXPECT_EQ(Ini(), "[window]\nleft=50\n");
}

// Opening /dev/full succeeds and writing to it reports a full disk, so this reaches the failure
// after the temporary file was opened, not the one at opening it.
TEST_F(Window, AWriteThatFillsTheDiskAtCloseRemovesItsTemporaryFileAndKeepsTheFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    qjtest::WriteFile(dir / "dat/set.ini", "[window]\nleft=50\n");
    TFrmMain& f = Open();
    // Made after Open, because the start removes any set.ini.tmp it finds and the link would be
    // gone before the close.
    std::filesystem::create_symlink("/dev/full", dir / "dat/set.ini.tmp");
    f.close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("无法写入设置文件"), std::string::npos);
    EXPECT_EQ(Ini(), "[window]\nleft=50\n");
    // symlink_status looks at the link itself and does not follow it to /dev/full, so the check is
    // about the name in dat having been removed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "dat/set.ini.tmp")));
}

// A missing index file must not keep the window from opening. Its searches run over nothing, and
// the intact ChengYu.dat must not be mentioned in the message.
TEST_F(Window, MissingOrDamagedIndexFilesAreNamedWithTheCauseAndFindNothing) {
    std::filesystem::remove(dir / "dat/RavOdi.dat");
    TFrmMain& f = Open();
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("dat/RavOdi.dat：文件不存在"), std::string::npos) << messages[0].text;
    EXPECT_EQ(messages[0].text.find("ChengYu.dat"), std::string::npos);
    f.RdoBiHua->setChecked(true);
    f.Btn1Click();
    EXPECT_TRUE(f.RavOdiIds.empty());
    // An empty result still leaves the grid with one row.
    EXPECT_EQ(f.GridRavOdi->RowCount(), 1);
    f.Btn2Click();  // every condition off: still nothing, the file has no records
    EXPECT_TRUE(f.RavOdiIds.empty());
}

TEST_F(Window, ASecondWindowReadsTheIndexFilesTheFirstHolds) {
    TFrmMain* first = &Open();
    // Open would delete the window that w owns, so ownership moves to the raw pointer first. The
    // test deletes it by hand at the end.
    w.release();
    messages.clear();
    TFrmMain& second = Open();
    QApplication::processEvents();
    EXPECT_TRUE(messages.empty());
    second.close();
    first->close();
    delete first;
}

// Covers an empty file, one that is too short, one of the right size with wrong contents, and one
// that is a byte too long. In each case the message names the cause, and the search on the other
// file still works.
TEST_F(Window, DamagedIndexFilesAreNamedWithTheCauseAndOnlyTheirSearchFindsNothing) {
    std::string random(dict::RavOdiRecordCount * dict::RavOdiRecordSize, '\0');
    // Fills the buffer with fixed pseudo-random bytes, the same in every run. The length is
    // exactly count times record size, so the size check passes and the contents have to give the
    // file away.
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 2654435761u) >> 13);
    const std::string goodR = qjtest::ReadFile(dir / "dat/RavOdi.dat"),
                      goodC = qjtest::ReadFile(dir / "dat/ChengYu.dat");
    struct Case {
        std::string ravOdi, chengYu;
        const char* said;
        // Tells which of the two lists must stay empty. False means the characters are the damaged
        // side.
        bool idiomsDamaged;
    };
    for (const Case& c :
         {Case{"", goodC, "dat/RavOdi.dat：文件是空的", false},
          Case{std::string(57 * 100, 'a'), goodC, "dat/RavOdi.dat：文件不完整", false},
          Case{random, goodC, "dat/RavOdi.dat：文件已损坏：第 1 条记录", false},
          Case{goodR + "x", goodC, "dat/RavOdi.dat：文件有多余的字节", false},
          Case{goodR, std::string(35 * 13000, '\x01'), "dat/ChengYu.dat：文件已损坏：第 1 条记录", true}}) {
        qjtest::WriteFile(dir / "dat/RavOdi.dat", c.ravOdi);
        qjtest::WriteFile(dir / "dat/ChengYu.dat", c.chengYu);
        messages.clear();
        TFrmMain& g = Open();
        QApplication::processEvents();
        ASSERT_EQ(messages.size(), 1u) << c.said;
        EXPECT_NE(messages[0].text.find(c.said), std::string::npos) << messages[0].text;
        g.RdoBiHua->setChecked(true);
        // Index 3 is four strokes, which the intact fixture has, so an empty list can only come
        // from the damaged file.
        g.CboAllBiHua->setCurrentIndex(3);
        g.Btn1Click();
        // "=" stands for an unknown character, so by itself it finds idioms as long as the index
        // is intact.
        g.LedtChengYu->setText("=");
        g.BtnChengYuClick();
        // The two expectations mirror each other. With a damaged RavOdi.dat, idiomsDamaged is
        // false, so RavOdiIds must be empty and ChengYuIds must not be. The last case is the
        // reverse.
        EXPECT_EQ(g.RavOdiIds.empty(), !c.idiomsDamaged) << c.said;
        EXPECT_EQ(g.ChengYuIds.empty(), c.idiomsDamaged) << c.said;
        // The window goes before the next round overwrites the index files it reads.
        w.reset();
    }
}

// The stroke search walks the whole index and lists hits in file order. The grid, the progress bar
// and the right-click count all have to agree with the list afterwards.
TEST_F(Window, StrokeSearchListsFileOrderLaysOutTheGridAndCounts) {
    TFrmMain& f = Open();
    f.GridRavOdiMouseUp(Qt::RightButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "共找到 0 个汉字！");
    // The choice itself switches the mode to strokes, which the next line checks, so the radio
    // button is not set here.
    Choose(f.CboAllBiHua, 3);  // "4"
    EXPECT_TRUE(f.RdoBiHua->isChecked());
    f.Btn1Click();
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{1, 2, 9}));
    EXPECT_EQ(f.RavOdiText, "中长水");
    // The shape is the core's, for the grid's width now.
    const dict::GridShape shape = dict::RavOdiGridShape(f.GridRavOdi->width(), f.GridRavOdi->DefaultColWidth(), 3);
    const int cols = shape.cols;
    EXPECT_EQ(f.GridRavOdi->ColCount(), cols);
    EXPECT_EQ(f.GridRavOdi->RowCount(), shape.rows);
    // Entry i stands at column i % cols and row i / cols. 长 is entry 1, so it is in column 1 of
    // row 0 whenever the grid has two or more columns.
    EXPECT_EQ(f.GridRavOdi->Cell(1 % cols, 1 / cols), "长");
    EXPECT_EQ(f.ProgRavOdi->Position(), 20823);
    // Events are pumped at least once for each of the 20823 records, which keeps the window alive
    // and lets other tests act in the middle of a scan.
    EXPECT_GE(f.PumpCount(), 20823);
    // Only the right button reports the count. If the left one did too, the next check would find
    // three messages.
    f.GridRavOdiMouseUp(Qt::LeftButton);
    f.GridRavOdiMouseUp(Qt::RightButton);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, "共找到 3 个汉字！");
    EXPECT_TRUE(f.Btn1->isEnabled());
}

TEST_F(Window, SimpleSearchesByPinyinCharactersAndRadical) {
    TFrmMain& f = Open();
    f.Btn1Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "请输入！");

    // What is typed decides the kind of search: Latin letters are pinyin, Chinese characters are
    // looked up themselves.
    struct Case {
        const char* typed;
        std::vector<std::int32_t> ids;
    };
    // Blanks around the text and capitals make no difference. "h" finds 3, 5 and 6 by the
    // beginning of the syllable, while "he" leaves only 5. For 国中 the answer is {1, 7}, in file
    // order and not in the order typed.
    for (const Case& c : {Case{"  zh ", {1, 2, 10}}, Case{"h", {3, 5, 6}}, Case{"he", {5}}, Case{"Zh", {1, 2, 10}},
                          Case{"国中", {1, 7}}}) {
        f.LedtPinYin->setText(FromGbk(c.typed));
        f.Btn1Click();
        EXPECT_EQ(f.RavOdiIds, c.ids) << c.typed;
    }
    // Typed characters: the first hit in file order is shown.
    EXPECT_NE(f.Memo1->Text().find("汉字：中(p  p1)(部首：丨)(笔画数：4)(五笔：k)"), std::string::npos);
    const std::string shown = f.Memo1->Text();
    // The first cell is current after a search, so the double click shows the entry that the
    // search had already put into the pane.
    f.GridRavOdiDblClick();
    EXPECT_EQ(f.Memo1->Text(), shown);
    // An emoji matches nothing and breaks nothing.
    f.LedtPinYin->setText(QString::fromUtf8("\xF0\x9F\x98\x80"));
    f.Btn1Click();
    EXPECT_TRUE(f.RavOdiIds.empty());

    // Sets the members and the caption that a pick in the radical dialog would leave, so the
    // dialog need not be run.
    f.SelBuShou = "氵";
    f.SelBuShouBiHua = 3;
    f.BtnBuShou->setText(FromGbk("氵"));
    f.RdoBuShou->setChecked(true);
    f.Btn1Click();
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{4, 5, 6, 8}));
    // The search puts the caption back but keeps the pick: the next search still uses 氵, and the
    // further stroke condition narrows 4, 5, 6, 8 to 8.
    EXPECT_EQ(ToGbk(f.BtnBuShou->text()), "选择部首");
    Choose(f.CboBiHua, 4);
    EXPECT_TRUE(f.RdoBuShou->isChecked());
    f.Btn1Click();
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{8}));
}

// Without a radical the search asks for one and opens the picker in its place. Picking sets the
// radical but starts no search, so the user has to press the button again.
TEST_F(Window, RadicalModeWithoutAPickAsksAndOpensThePicker) {
    TFrmMain& f = Open();
    f.RdoBuShou->setChecked(true);
    bool sawPicker = false;
    onMessage = [&] {
        // At this moment the picker does not exist yet. The zero timer is only queued here and
        // fires in the event loop of the modal dialog that opens after the message. Without the
        // key press that dialog would wait forever.
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<TFrmBuShou*>(QApplication::activeModalWidget());
            sawPicker = d != nullptr;
            if (d) QTest::keyClick(d->GridSel, Qt::Key_Return);  // Enter right after opening: 玉
        });
    };
    f.Btn1Click();
    EXPECT_EQ(messages.at(0).text, "请先选择一个部首！");
    EXPECT_TRUE(sawPicker);
    EXPECT_EQ(f.SelBuShou, "玉");
    EXPECT_EQ(f.SelBuShouBiHua, 5);
    EXPECT_EQ(ToGbk(f.BtnBuShou->text()), "玉");
    EXPECT_TRUE(f.RavOdiIds.empty());  // no search ran
    EXPECT_TRUE(f.RdoBuShou->isChecked() && !f.RdoPinYin->isChecked());
}

// Uses no Window fixture, so it installs its own handler and must remove it at the end, since the
// handler refers to a local vector.
TEST(Picker, LayoutPicksAndRefusals) {
    std::vector<std::string> shown;
    SetMessageBoxHandler([&](QWidget*, const std::string& t, MessageKind) { shown.push_back(t); });
    TFrmBuShou d(nullptr);
    EXPECT_EQ(d.GridSel->RowCount(), 60);
    EXPECT_EQ(d.GridSel->Col(), 0);
    EXPECT_EQ(d.GridSel->Row(), 18);
    EXPECT_EQ(d.GridSel->Cell(0, 3), "2画");
    EXPECT_EQ(d.GridSel->Cell(0, 41), "12");
    struct Case {
        int col, row;
        const char* radical;
        int strokes;
    };
    // strokes 0 marks a cell that must be refused, such as the heading "12" at row 41 or an empty
    // cell at the end of a row. The same 亅 counts as 1 stroke in row 1 and 2 strokes in row 5, so
    // the number comes from the cell's place and not from the character.
    for (Case c :
         {Case{7, 1, "亅", 1}, {7, 5, "亅", 2}, {0, 57, "龠", 17}, {0, 7, "", 0}, {0, 41, "", 0}, {19, 1, "", 0}}) {
        // Cleared in every round, because a refusal leaves Tag and PickedBiHua alone and a value
        // from the previous pick would hide it.
        d.Tag = 0;
        d.PickedBiHua = 0;
        d.GridSel->SelectCell(c.col, c.row);
        d.GridSelDblClick();
        EXPECT_EQ(d.Tag, c.strokes ? 1 : 0) << c.row;
        if (c.strokes) {
            EXPECT_EQ(d.PickedBuShou, c.radical);
            EXPECT_EQ(d.PickedBiHua, c.strokes);
        }
    }
    // Three of the six cases are refused, each with one message. Accepted picks are silent.
    EXPECT_EQ(shown, std::vector<std::string>(3, "请选择一个要查询的部首！"));
    SetMessageBoxHandler({});
}

// Conditions are joined with "and", and index 0 switches one off, so with everything off all 20823
// records match. Refused input stops before the scan starts.
TEST_F(Window, CombinedSearchChecksConditionsAndMeaningScopes) {
    TFrmMain& f = Open();
    f.Btn2Click();
    EXPECT_EQ(f.RavOdiIds.size(), 20823u);  // every condition off

    // The list mixes headings with radicals. A heading can be selected but is no condition, and
    // the search refuses it.
    f.CboBuShou2->setCurrentIndex(1);  // heading "1画"
    f.Btn2Click();
    EXPECT_EQ(messages.back().text, "必须选择一个笔画！");
    f.CboBuShou2->setCurrentIndex(f.CboBuShou2->findText(FromGbk("氵")));
    f.CboBiHua2->setCurrentIndex(7);
    f.Btn2Click();
    // The radical alone finds 4, 5, 6 and 8 in this fixture. The stroke condition takes out 4.
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{5, 6, 8}));

    f.CboBuShou2->setCurrentIndex(0);
    f.CboBiHua2->setCurrentIndex(0);
    f.CboZiYi->setCurrentIndex(1);
    // Blanks only are no keyword. This must be refused, as an empty keyword would match every
    // text.
    f.LedtZiYi->setText("   ");
    messages.clear();
    f.Btn2Click();
    EXPECT_EQ(messages.at(0).text, "如果选择了字意查询，请输入包含的关键字，多个关键字用空格隔开！");
    // Keywords are split at blanks, and the extra blanks before, between and after them must not
    // turn into empty keywords.
    f.LedtZiYi->setText(FromGbk(" 水  火 "));
    f.Btn2Click();
    // The list was cleared above, so message 0 is the refusal and message 1 this notice. The
    // notice does not stop the search, which still delivers its hits.
    EXPECT_EQ(messages.at(1).text, "选择了字意查询，速度会比较慢，请耐心等待！");
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{5}));  // only jijie
    // Index 1 looks only into jijie, index 2 into either text, so the second result contains the
    // first.
    f.CboZiYi->setCurrentIndex(2);
    f.Btn2Click();
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{5, 6}));  // jijie or xiangjie
    // The meaning scan opens the database for itself and must close the connection when it ends.
    EXPECT_FALSE(f.Aconn.Connected());

    f.CboZiYi->setCurrentIndex(0);
    f.CboZiMu2->setCurrentIndex(f.CboZiMu2->findText("z"));
    f.Btn2Click();
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{1, 2, 10}));  // first two readings only
    EXPECT_TRUE(f.Btn2->isEnabled());
}

TEST_F(Window, DetailViewsMapCellsAndSurviveDatabaseErrors) {
    TFrmMain& f = Open();
    f.RavOdiIds.assign(40, 0);
    // Entries 0 to 27 point to character 1 and the rest to character 10, so the entry shown tells
    // whether the cell was turned into the right index.
    for (int i = 0; i < 40; ++i) f.RavOdiIds[static_cast<std::size_t>(i)] = i < 28 ? 1 : 10;
    std::vector<std::string> cells(25 * 2, "□");
    f.GridRavOdi->SetCells(25, 2, cells);
    // Column 3 of row 1 with 25 columns is 1 * 25 + 3 = 28, the first entry with id 10. One less
    // would show 中 instead of 种.
    f.GridRavOdi->SelectCell(3, 1);  // entry 28
    f.GridRavOdiDblClick();
    EXPECT_NE(f.Memo1->Text().find("汉字：种"), std::string::npos);
    // Entry 29 exists in the list, so it is the empty cell text, and not the list length, that
    // makes the double click do nothing.
    f.GridRavOdi->SetCell(4, 1, "");
    f.GridRavOdi->SelectCell(4, 1);
    const std::string before = f.Memo1->Text();
    f.GridRavOdiDblClick();  // an empty cell changes nothing
    EXPECT_EQ(f.Memo1->Text(), before);

    // A wrong password: the error display, the pane unchanged, the connection closed.
    qjtest::WriteFile(dir / "dat/app.ini", "[database]\npassword=wrong\n");
    w.reset();
    TFrmMain& g = Open();
    g.LedtChengYu->setText(FromGbk("百战"));
    messages.clear();
    // Through Guarded the failure ends as one error message and does not leave the handler as an
    // exception. The lines after it check that the window is usable again.
    Guarded(&g, [&] { g.BtnChengYuClick(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    // The text shown to the user must not contain the password that was tried.
    EXPECT_EQ(messages[0].text.find("wrong"), std::string::npos);
    // The hits come from the index file, which needs no password. Only the entry of the first hit
    // comes from the database, so the list is full while the pane stays empty.
    EXPECT_EQ(g.ChengYuIds, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(g.Memo2->Text().empty());
    EXPECT_FALSE(g.Aconn.Connected());
    EXPECT_TRUE(g.BtnChengYu->isEnabled());
}

// A successful idiom search shows its first hit without a further click. Fields with no text keep
// their heading, as 出处 and 例子 do here.
TEST_F(Window, IdiomSearchHandsOverToTheFirstEntry) {
    TFrmMain& f = Open();
    f.BtnChengYuClick();
    EXPECT_EQ(messages.at(0).text, "请输入成语，可以用“=”代替不知道的文字。");
    // The blanks at both ends are dropped. The pattern is shorter than an idiom and still finds
    // both that begin with 百战.
    f.LedtChengYu->setText(FromGbk(" 百战= "));
    f.BtnChengYuClick();
    EXPECT_EQ(f.ChengYuIds, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(f.Memo2->Text(), "\r\n成语：百战百胜(b)\r\n" + std::string(detail::SeparatorLine) + "【释义】：释一\r\n" +
                                   detail::SeparatorLine + "【出处】：\r\n" + detail::SeparatorLine +
                                   "【例子】：\r\n\r\n");
    EXPECT_EQ(f.GridChengYu->ColCount(),
              dict::ChengYuGridShape(f.GridChengYu->width(), f.GridChengYu->DefaultColWidth(), 2).cols);
    f.GridChengYuMouseUp(Qt::RightButton);
    EXPECT_EQ(messages.back().text, "共找到 2 个成语！");
}

TEST_F(Window, ChainSearchHandlersAndAListChangeWhileItRuns) {
    TFrmMain& f = Open();
    f.BtnLinkedClick();
    EXPECT_EQ(messages.at(0).text, "请输入一个汉字，作为龙头");
    f.LedtWord->setText(FromGbk("一"));
    f.BtnLinkedClick();
    // Every idiom begins with the character the one before it ends with: 意 links the first two, 发
    // the next two. The chain ends where the list has nothing that fits.
    EXPECT_EQ(f.MeoLink->Text(), "1：一心一意->意气风发->发愤图强->\r\n\r\n");
    EXPECT_EQ(ToGbk(f.BtnLinked->text()), "成语接龙");
    EXPECT_TRUE(f.BtnLinked->isEnabled() && f.BtoNext->isEnabled());

    // Choosing the other list mid-search stops the search, then loads the list.
    int steps = 0;
    // ProcessMessages is called at each step of a search. Here it stands in for a user who picks
    // another word list while the chain is being built.
    f.ProcessMessages = [&] {
        if (++steps == 1) Choose(f.CboLinkFile, 1);  // at the search's first step
    };
    f.BtoNextClick();
    // The search reads LinkWords, so the list may only be replaced once the search has stopped.
    // One step and the new contents together show that order.
    EXPECT_EQ(f.LinkWords, std::vector<std::string>{"一举两得"});
    EXPECT_EQ(steps, 1);
    f.ProcessMessages = {};
    f.BtoNextClick();  // start (NextLinkStart + 1) mod 1 = 0; unlimited on one line wants one idiom
    EXPECT_EQ(f.MeoLink->Text(), "1：一举两得->\r\n\r\n");
    f.LedtWord->setText(FromGbk("龙"));
    f.BtnLinkedClick();
    EXPECT_EQ(f.MeoLink->Text(), "没有找到符合条件的成语龙！");
    EXPECT_EQ(f.NextLinkStart, -1);
}

// Every search: what it runs on, the buttons it holds, and how to start it.
struct RunningSearch {
    // Appears only in failure output, to tell which search broke.
    const char* name;
    // Fills in the input without starting anything. It takes the window as a parameter because
    // each round opens a new one.
    std::function<void(TFrmMain&)> prepare;
    // The buttons that must be disabled while the search runs. The two character searches hold
    // each other's button as well, since both fill RavOdiIds.
    std::function<std::vector<QPushButton*>(TFrmMain&)> held;
    // Goes through click() and not through the handler, because click() does nothing on a disabled
    // button and a direct call would get past that.
    std::function<void(TFrmMain&)> start;
};
const RunningSearch kSearches[] = {
    {"strokes", [](TFrmMain& f) { f.RdoBiHua->setChecked(true); },
     [](TFrmMain& f) {
         return std::vector<QPushButton*>{f.Btn1, f.Btn2};
     },
     [](TFrmMain& f) { f.Btn1->click(); }},
    {"meaning",
     [](TFrmMain& f) {
         f.CboZiYi->setCurrentIndex(2);
         f.LedtZiYi->setText(FromGbk("水"));
     },
     [](TFrmMain& f) {
         return std::vector<QPushButton*>{f.Btn1, f.Btn2};
     },
     [](TFrmMain& f) { f.Btn2->click(); }},
    {"idiom", [](TFrmMain& f) { f.LedtChengYu->setText(FromGbk("=")); },
     [](TFrmMain& f) { return std::vector<QPushButton*>{f.BtnChengYu}; }, [](TFrmMain& f) { f.BtnChengYu->click(); }},
    {"chain", [](TFrmMain& f) { f.LedtWord->setText(FromGbk("一")); },
     [](TFrmMain& f) {
         return std::vector<QPushButton*>{f.BtnLinked, f.BtoNext};
     },
     [](TFrmMain& f) { f.BtnLinked->click(); }},
};

// Searches pump events, so a click can arrive in the middle of one. A second run would refill the
// list the first is still writing; the disabled buttons prevent it.
TEST_F(Window, ASearchCannotBeStartedAgainFromInsideItsOwnSteps) {
    for (const RunningSearch& s : kSearches) {
        TFrmMain& f = Open();
        s.prepare(f);
        // An undisturbed run first, whose results are the yardstick for the disturbed one.
        s.start(f);
        const std::vector<std::int32_t> chars = f.RavOdiIds, idioms = f.ChengYuIds;
        const std::string chain = f.MeoLink->Text();
        int steps = 0, depth = 0, deepest = 0;
        bool held = true;
        f.ProcessMessages = [&] {
            // depth goes above 1 only if a step runs inside another step, which would mean that a
            // nested search had started.
            deepest = std::max(deepest, ++depth);
            if (++steps == 2)
                for (QPushButton* b : s.held(f)) {
                    held = held && !b->isEnabled();
                    b->click();  // a disabled button starts nothing
                }
            --depth;
        };
        s.start(f);
        EXPECT_TRUE(held) << s.name;
        EXPECT_EQ(deepest, 1) << s.name;
        // Proves that step 2, where the clicks happen, was reached and that the search went on
        // after it.
        EXPECT_GT(steps, 2) << s.name;
        EXPECT_EQ(f.RavOdiIds, chars) << s.name;
        EXPECT_EQ(f.ChengYuIds, idioms) << s.name;
        EXPECT_EQ(f.MeoLink->Text(), chain) << s.name;
        for (QPushButton* b : s.held(f)) EXPECT_TRUE(b->isEnabled()) << s.name;
        w.reset();
    }
}

// A close in the middle of a search is put off: the search stops, and only then does the window
// save its settings and let go of its files.
TEST_F(Window, AWindowClosedDuringASearchClosesOnceTheSearchHasStopped) {
    for (const RunningSearch& s : kSearches) {
        // Removed in each round, so that finding the file afterwards proves that this round's
        // close has written it.
        std::filesystem::remove(dir / "dat/set.ini");
        TFrmMain& f = Open();
        s.prepare(f);
        int steps = 0, closes = 0;
        bool openWhileRunning = false;
        f.OnClosing = [&] { ++closes; };
        f.ProcessMessages = [&] {
            if (++steps != 2) return;
            // Returns with the window still open. The request is only noted, and the state is
            // examined on the spot, inside the search step.
            f.close();
            // Nothing the running search reads is released under it.
            openWhileRunning = f.isVisible() && closes == 0 && f.RavOdiFile.Valid() && f.ChengYuFile.Valid();
        };
        s.start(f);
        // The hook is not called a third time, so the search notices the request before it pumps
        // events again.
        EXPECT_EQ(steps, 2) << s.name;  // stopped at its next step
        EXPECT_TRUE(openWhileRunning) << s.name;
        EXPECT_EQ(closes, 1) << s.name;
        EXPECT_FALSE(f.isVisible()) << s.name;
        EXPECT_TRUE(f.LinkWords.empty()) << s.name;
        EXPECT_TRUE(std::filesystem::exists(dir / "dat/set.ini")) << s.name;
        messages.clear();
        w.reset();
    }
}

// While a scan runs, the grid still shows the previous hits but the list already holds the new
// ones. A double click must be checked against the list as it is now.
TEST_F(Window, DoubleClickDuringAScanStaysInsideTheRefilledList) {
    TFrmMain& f = Open();
    f.RdoBiHua->setChecked(true);
    f.CboAllBiHua->setCurrentIndex(3);
    f.Btn1Click();  // 中 长 水
    const int cols = f.GridRavOdi->ColCount();
    // 99 cannot be the real size at that point, so a hook that never ran would be noticed.
    std::size_t seen = 99;
    int steps = 0;
    f.ProcessMessages = [&] {
        if (++steps != 3) return;
        // Entry 2 of the old result. By step 3 the new scan has passed records 1 and 2, so the
        // list has two entries and index 2 lies just past its end.
        f.GridRavOdi->SelectCell(2 % cols, 2 / cols);  // 水, the third hit of the last search
        seen = f.RavOdiIds.size();
        f.GridRavOdiDblClick();
    };
    f.Btn1Click();
    EXPECT_EQ(seen, 2u);                   // only 中 and 长 found again so far
    EXPECT_TRUE(f.Memo1->Text().empty());  // index 2 is past them: nothing shown
    EXPECT_EQ(f.RavOdiIds.size(), 3u);
}

// The inputs of the simple search select their own mode, and those of the combined search must
// leave the mode alone.
TEST_F(Window, InputCouplingReactsToTheUserOnly) {
    TFrmMain& f = Open();
    for (QComboBox* c : {f.CboZiYi, f.CboZiMu2, f.CboBuShou2, f.CboBiHua2}) Choose(c, 2);
    EXPECT_TRUE(f.RdoPinYin->isChecked());
    Choose(f.CboAllBiHua, 11);  // "12"
    EXPECT_TRUE(f.RdoBiHua->isChecked());
    Choose(f.CboBiHua, 3);
    EXPECT_TRUE(f.RdoBuShou->isChecked());
    // Text from the input method selects the pinyin mode too.
    f.LedtPinYin->setFocus();
    // Text from an input method arrives as a commit event and not as key presses, so coupling the
    // mode to keys would miss it.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(u8"中"));
    QApplication::sendEvent(f.LedtPinYin, &commit);
    EXPECT_EQ(ToGbk(f.LedtPinYin->text()), "中");
    EXPECT_TRUE(f.RdoPinYin->isChecked() && !f.RdoBuShou->isChecked());
    f.RdoBiHua->setChecked(true);
    // Clearing is a text change too. If it selected the pinyin mode, emptying the field from code
    // would undo the user's choice.
    f.LedtPinYin->clear();
    EXPECT_TRUE(f.RdoBiHua->isChecked());  // an empty text changes nothing

    f.Image1Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}

TEST_F(Window, TheDefaultMakerAddressIsThePageBesideTheProgram) {
    // This replaces app.ini as a whole, so the password line has to be written along with the
    // address.
    qjtest::WriteFile(dir / "dat/app.ini", std::string("[database]\npassword=") + qjtest::FixturePassword +
                                               "\n[maker]\nurl=dat/qingjian.html\n");
    TFrmMain& f = Open();
    f.Image1Click();
    // A relative address is taken from the program's folder and becomes a file address, whatever
    // the working directory is.
    EXPECT_EQ(opened, std::vector<std::string>{"file://" + dir.Path() + "/dat/qingjian.html"});
}

TEST(Controls, TheGridKeepsItsCurrentCellAndTheBarShowsItsLastPosition) {
    TStringGrid grid(nullptr, 5, 3, 35, 24);
    grid.resize(200, 100);
    grid.show();
    grid.SelectCell(3, 2);
    // Cell (3, 2) still exists in a grid of 4 by 4, so refilling must not send the user back to
    // the first cell.
    grid.SetCells(4, 4, std::vector<std::string>(16, "□"));  // the cell still exists: it stays
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 2);
    // With 2 columns and 1 row each coordinate is cut to its last valid value: 3 becomes 1 and 2
    // becomes 0.
    grid.SetCells(2, 1, std::vector<std::string>(2, "□"));  // it does not: the nearest one
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 0);

    TProgressBar bar(nullptr);
    bar.resize(100, 16);
    bar.SetMin(1);
    bar.SetMax(1000);
    bar.show();
    QApplication::processEvents();
    bar.SetPosition(500);
    QApplication::processEvents();
    // The baseline is taken after the events have run, so the paints for showing the bar and for
    // position 500 are already counted.
    const long long painted = bar.Repaints();
    bar.SetPosition(1000);  // within the same frame: the last position is painted all the same
    QApplication::processEvents();
    EXPECT_EQ(bar.Repaints(), painted + 1);
    bar.SetPosition(600);
    // The bar is 100 pixels wide for a range of about 1000, so one step is a tenth of a pixel. The
    // two positions may cost one paint at most, beyond the one for 1000.
    bar.SetPosition(601);  // the same pixel: nothing to paint
    QApplication::processEvents();
    EXPECT_LE(bar.Repaints(), painted + 2);
}

TEST(Controls, PicturesAndTheStylesOwnDrawingsLookAsWhatTheyReplace) {
    // The bare pixels read back as the PNG of the same picture.
    const QImage png(QStringLiteral(":/pictures/qingjian-32x32.png"));
    ASSERT_FALSE(png.isNull());
    // QImage treats images of different formats as unequal, so the pixmap's image is converted
    // before the comparison.
    EXPECT_EQ(Picture(QStringLiteral("qingjian"), 32, 32).toImage().convertToFormat(png.format()), png);
    for (auto [name, w, h] : {std::tuple{"tab-dict", 16, 16},
                              {"tab-idiom", 16, 16},
                              {"tab-chain", 16, 16},
                              {"find", 16, 16},
                              {"binoculars", 16, 15},
                              {"more", 16, 10}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Picture(QString::fromLatin1(name), w, h).size(), QSize(w, h));
    }
    // An unknown name gives a null pixmap and no failure.
    EXPECT_TRUE(Picture(QStringLiteral("none"), 16, 16).isNull());
    EXPECT_EQ(AppIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));

    UseProgramStyle();
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).isNull());
    // The group box frame, ours against Fusion's own, titled or not: the same to the eye.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    // A primitive as a style draws it over the window's grey.
    const auto drawn = [](const QStyle* style, QStyle::PrimitiveElement e, const QStyleOption& o, const QWidget& w) {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xef, 0xef, 0xef));
        QPainter p(&image);
        style->drawPrimitive(e, &o, &p, &w);
        // The painter has to be finished before the image is handed out.
        p.end();
        return image;
    };
    for (const char* title : {"title", ""}) {
        SCOPED_TRACE(title);
        QGroupBox box(QString::fromLatin1(title));
        box.setFont(SongTi(13));
        box.resize(200, 100);
        QStyleOptionFrame o;
        o.initFrom(&box);
        const QImage ours = drawn(QApplication::style(), QStyle::PE_FrameGroupBox, o, box);
        const QImage theirs = drawn(fusion.get(), QStyle::PE_FrameGroupBox, o, box);
        int most = 0, lines = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                // Keeps the largest difference in any colour channel over the whole picture, so a
                // single wrong pixel is enough to be seen.
                most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
                // Looks down column 100, the middle of the box, and counts pixels clearly darker
                // than the 0xef background. Without this count two empty pictures would pass as
                // equal.
                lines += x == 100 && qRed(b) < 0xe0;
            }
        EXPECT_EQ(lines, 2);  // Fusion's frame is there to compare: its top and bottom lines
        // A group box frame may differ by up to 16 of 255 per channel. The tab frame below has no
        // such allowance.
        EXPECT_LE(most, 16);
    }
    // The tab frame, drawn a piece at a time, is Fusion's to the pixel, seams and corners
    // included, at a size of many pieces and one not a multiple of theirs.
    QTabWidget tabs;
    tabs.resize(403, 317);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(&tabs);
    const QImage theirs = drawn(fusion.get(), QStyle::PE_FrameTabWidget, frame, tabs);
    EXPECT_NE(theirs.pixel(0, 150), theirs.pixel(200, 150));  // a frame was drawn
    EXPECT_EQ(drawn(QApplication::style(), QStyle::PE_FrameTabWidget, frame, tabs), theirs);
    // A paint of part of the window (a search repaints the grid) draws only the pieces it
    // covers, and those whole: pieces across a seam and along the edge, the rest untouched.
    const QRegion part = QRegion(85, 80, 20, 20) + QRegion(0, 100, 3, 30) + QRegion(380, 300, 23, 17);
    const auto drawnIn = [&](const QStyle* style) {
        QImage image(tabs.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xef, 0xef, 0xef));
        // The clip is set on the paint engine, beneath the painter's own clipping, as it is when a
        // window repaints only part of itself.
        image.paintEngine()->setSystemClip(part);
        QPainter p(&image);
        style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, &tabs);
        p.end();
        return image;
    };
    // Compares the whole images, so a pixel drawn outside the region counts as a difference as
    // well.
    EXPECT_EQ(drawnIn(QApplication::style()), drawnIn(fusion.get()));
}

// Dragging to 30 or less shuts the grid to 0, and that 0 is saved. On reading, 0 becomes 30, so a
// grid that was shut can be seen and grabbed again at the next start.
TEST_F(Window, SplitterShutsTheGridAndAShutGridComesBackAt30) {
    EXPECT_EQ(TSplitter::Clamp(30, 500), 0);
    EXPECT_EQ(TSplitter::Clamp(31, 500), 31);
    EXPECT_EQ(TSplitter::Clamp(900, 500), 500);
    TFrmMain& f = Open();
    // Makes the window tall enough that none of the first drags meets the lower limit.
    f.SetClientSize(979, 830);
    QApplication::processEvents();
    QTest::mousePress(f.Splitter1, Qt::LeftButton, {}, QPoint(5, 1));
    // 40 pixels down from the press at y = 1, so the height goes from 160 to 200 while the button
    // is still held.
    QTest::mouseMove(f.Splitter1, QPoint(5, 41));
    EXPECT_EQ(f.GridHeight(f.GridRavOdi), 200);
    // Positions are relative to the splitter, which has followed the pointer. Letting go at y = 1
    // therefore means no further movement.
    QTest::mouseRelease(f.Splitter1, Qt::LeftButton, {}, QPoint(5, 1));  // the bar moved with the pointer
    auto drag = [&](int dy) {                                            // from the splitter's current place
        QTest::mousePress(f.Splitter1, Qt::LeftButton, {}, QPoint(5, 1));
        QTest::mouseRelease(f.Splitter1, Qt::LeftButton, {}, QPoint(5, 1 + dy));
        return f.GridHeight(f.GridRavOdi);
    };
    // 200 - 169 = 31, the smallest open height. One pixel less gives 30, and the grid shuts.
    EXPECT_EQ(drag(-169), 31);
    EXPECT_EQ(drag(-1), 0);                                                      // 30 or less shuts the grid
    // Grid and pane share a fixed sum, so it does not matter whether the right side is worked out
    // before or after the drag.
    EXPECT_EQ(drag(5000), f.GridHeight(f.GridRavOdi) + f.Memo1->height() - 30);  // the pane keeps 30
    EXPECT_EQ(f.Memo1->height(), 30);
    drag(-5000);
    f.close();
    EXPECT_NE(Ini().find("GridRavOdi=0\n"), std::string::npos);
    TFrmMain& g = Open();
    EXPECT_EQ(g.GridHeight(g.GridRavOdi), 30);
}

TEST(Dialogs, HelpTextAboutCaptionAndTheErrorFullStop) {
    TFrmHelp help(nullptr);
    const auto& lines = TFrmHelp::Lines();
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[1], std::string(22, '=') + "新华字典" + std::string(21, '='));
    EXPECT_EQ(lines[24], std::string(23, '=') + "成语字典" + std::string(22, '='));
    EXPECT_EQ(lines[4].substr(0, 5), "    1");
    EXPECT_EQ(help.Memo1->document()->blockCount(), 31);
    EXPECT_TRUE(help.Memo1->isReadOnly());
    // The pane is read-only, so the keys must leave the first line as it was.
    QTest::keyClicks(help.Memo1, "abc");
    EXPECT_EQ(ToGbk(help.Memo1->document()->findBlockByNumber(0).text()), "使用说明：");
    EXPECT_EQ(help.windowTitle(), FromGbk("使用说明"));

    TFrmAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), FromGbk("版本：3.0.01 "));
    EXPECT_EQ(about.Memo1->document()->blockCount(), 7);
    EXPECT_EQ(ToGbk(about.Button1->text()), "明白了");

    // A full stop is added unless the text is empty or already ends in "." or "!". The stop is the
    // ASCII one, after Chinese text too.
    EXPECT_EQ(ErrorDisplayText("无法打开"), "无法打开.");
    EXPECT_EQ(ErrorDisplayText("abc"), "abc.");
    EXPECT_EQ(ErrorDisplayText("done."), "done.");
    EXPECT_EQ(ErrorDisplayText("stop!"), "stop!");
    EXPECT_EQ(ErrorDisplayText(""), "");
}

// The lines laid out in a fixed-size pane; each of them lies inside it.
int LinesInside(QTextEdit* memo) {
    int lines = 0;
    // Counts lines as laid out and not paragraphs, so a paragraph that wraps counts more than once
    // and the caller sees it as a higher total. The pane must have been shown before, or there is
    // no layout to count.
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) lines += b.layout()->lineCount();
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    // cursorRect is relative to the visible part. Only with the pane scrolled to the top does the
    // position of the last line tell whether everything fits.
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
    EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height()) << lines << " lines";
    return lines;
}

TEST(Dialogs, EveryLineOfHelpAndAboutFitsItsPaneInEitherFont) {
    // The CJK serif that stands in for 宋体 spaces its lines half as wide again.
    for (const char* family : {"AR PL UMing CN", "Noto Serif CJK SC"}) {
        SCOPED_TRACE(family);
        QFont font = SongTi(16);
        // Replaces the family and keeps the size of 16.
        font.setFamilies({QString::fromLatin1(family)});
        TFrmHelp help(nullptr);
        help.Memo1->setFont(font);
        help.show();
        QApplication::processEvents();
        EXPECT_EQ(LinesInside(help.Memo1), 31);  // none of the usage text wraps
        TFrmAbout about(nullptr);
        about.Memo1->setFont(font);
        about.show();
        QApplication::processEvents();
        EXPECT_EQ(LinesInside(about.Memo1), 7);
    }
}

TEST_F(Window, EntriesShownWhileTheMeaningScanRunsLeaveItsQueryAlone) {
    TFrmMain& f = Open();
    f.CboZiYi->setCurrentIndex(2);
    f.LedtZiYi->setText(FromGbk("水"));
    f.LedtChengYu->setText(FromGbk("百战"));
    f.RdoBiHua->setChecked(true);
    f.CboAllBiHua->setCurrentIndex(3);
    f.Btn1Click();  // 中 长 水, so that the grid has cells
    int outer = 0, depth = 0;
    bool idiomShown = false;
    std::string charShown;
    // Acts only in the scan's own steps, not in those of the searches it lets run.
    f.ProcessMessages = [&] {
        // The idiom search started below pumps events through the same hook. Without this return
        // its steps would be counted as the scan's, and the step numbers would no longer fit.
        if (depth) return;
        ++depth;
        ++outer;
        // Opens an entry while the scan still has its query open. Both use the database, and
        // neither may end the other's query.
        if (outer == 3) f.BtnChengYuClick();  // an idiom search shows its first entry at once
        if (outer == 5) {
            f.GridChengYu->SelectCell(1 % f.GridChengYu->ColCount(), 1 / f.GridChengYu->ColCount());
            f.GridChengYuDblClick();
            idiomShown = f.Memo2->Text().find("百战不殆") != std::string::npos;
        }
        if (outer == 9) {  // the grid still shows the last search; the list holds 河 and 海 so far
            // The cell still shows 中 from the stroke search, but entry 0 of the list is already 河,
            // and the list decides what is shown.
            f.GridRavOdi->SelectCell(0, 0);
            f.GridRavOdiDblClick();
            charShown = f.Memo1->Text();
        }
        --depth;
    };
    f.Btn2Click();
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{5, 6}));  // the scan's hits are whole
    EXPECT_EQ(f.ChengYuIds, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(idiomShown);
    EXPECT_NE(charShown.find("汉字：河"), std::string::npos);
    EXPECT_TRUE(f.Btn2->isEnabled() && f.Btn1->isEnabled() && f.BtnChengYu->isEnabled());
    // The right click counts what the scan has found so far.
    int steps = 0;
    f.ProcessMessages = [&] {
        // Late in the 20823 steps but before the end, so the count is answered while the scan is
        // still running, with both hits already found.
        if (++steps == 20000) f.GridRavOdiMouseUp(Qt::RightButton);
    };
    messages.clear();
    f.Btn2Click();
    // Message 0 is the notice that a meaning search is slow.
    EXPECT_EQ(messages.at(1).text, "共找到 2 个汉字！");
}

// Sizes beyond the screen, negative sizes, the largest integer and places far outside must all end
// in a window that lies wholly within the available area, and the corrected values are what gets
// saved.
TEST_F(Window, PlacementFromTheSettingsStaysOnTheScreen) {
    struct Case {
        const char* ini;
    };
    for (const char* ini : {"width=32767\nheight=400\n", "width=2147483647\nheight=2147483647\n", "top=0x7fffffff\n",
                            "left=-5000\ntop=99999\n", "width=-40\nheight=-3\n"}) {
        qjtest::WriteFile(dir / "dat/set.ini", std::string("[window]\n") + ini);
        TFrmMain& f = Open();
        const QRect a = f.screen()->availableGeometry();
        EXPECT_GE(f.x(), a.left()) << ini;
        EXPECT_GE(f.y(), a.top()) << ini;
        EXPECT_LE(f.x() + f.width(), a.left() + a.width()) << ini;
        EXPECT_LE(f.y() + f.height(), a.top() + a.height()) << ini;
        f.RdoBiHua->setChecked(true);
        // Runs a search at this size, so that the progress bar is laid out and drawn too.
        f.Btn1Click();  // quick: the progress bar is no wider than the screen
        f.close();
        const std::string saved = Ini();
        // Reads the saved numbers back with the program's own reader, so a bad value cannot return
        // at the next start.
        TIniFile back(dir / "dat/set.ini");
        EXPECT_LE(back.ReadInteger("window", "width", 0), a.width()) << ini;
        EXPECT_LE(back.ReadInteger("window", "top", 0), a.top() + a.height()) << ini;
        w.reset();
    }
    // A placement that fits is kept as it is.
    qjtest::WriteFile(dir / "dat/set.ini", "[window]\nleft=50\ntop=60\nwidth=500\nheight=450\n");
    TFrmMain& g = Open();
    EXPECT_EQ(g.pos(), QPoint(50, 60));
    EXPECT_EQ(g.ClientWidth(), 500);
    EXPECT_EQ(g.ClientHeight(), 450);
}

// Characters that GBK cannot hold must not turn into a question mark on the way. Entry 3 has "?"
// as its text here, so such a substitution would show up as a hit.
TEST_F(Window, TypedCharactersGbkLacksMatchNothing) {
    std::vector<qjtest::XhzdRow> rows;
    // One row for every fixture character, with ids from 1. The row at i == 2 gets the id 3.
    for (std::size_t i = 0; i < kChars.size(); ++i)
        rows.push_back({static_cast<long long>(i + 1), codec::GbkToUtf8(kChars[i].ch), "p", "p1", "", 1LL, "",
                        i == 2 ? "?" : U8(u8"字"), ""});
    qjtest::WriteXhzd(dir / "dat/RavOdi.db", rows);
    TFrmMain& f = Open();
    f.CboZiYi->setCurrentIndex(2);
    for (const char* typed : {"\xF0\x9F\x98\x80", "\xF0\xA0\x80\x80"}) {  // 😀, 𠀀
        f.LedtZiYi->setText(QString::fromUtf8(typed));
        f.Btn2Click();
        EXPECT_TRUE(f.RavOdiIds.empty()) << typed;
    }
    f.LedtZiYi->setText("?");
    f.Btn2Click();
    EXPECT_EQ(f.RavOdiIds, std::vector<std::int32_t>{3});  // a typed question mark is itself
    // In a list of characters the foreign ones are passed over, and 中 and 国 are still found.
    f.LedtPinYin->setText(QString::fromUtf8(u8"中😀国𠀀"));
    f.Btn1Click();
    EXPECT_EQ(f.RavOdiIds, (std::vector<std::int32_t>{1, 7}));
    // Pinyin with a foreign character must find nothing. Dropping the emoji would leave "zh",
    // which has three hits.
    f.LedtPinYin->setText(QString::fromUtf8(u8"zh😀"));
    f.Btn1Click();
    EXPECT_TRUE(f.RavOdiIds.empty());
    // Here too: without the emoji the pattern would be 百战 and would find both idioms.
    f.LedtChengYu->setText(QString::fromUtf8(u8"百战😀"));
    f.BtnChengYuClick();
    EXPECT_TRUE(f.ChengYuIds.empty());
}

TEST_F(Window, BadSettingsAndWordListsAreNamedWithTheirCause) {
    // Removed before the window opens, and yet the only message comes from the click: the database
    // settings are read when an entry is needed, not at the start.
    std::filesystem::remove(dir / "dat/app.ini");
    TFrmMain& f = Open();
    f.LedtChengYu->setText(FromGbk("百战"));
    Guarded(&f, [&] { f.BtnChengYuClick(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("dat/app.ini"), std::string::npos) << messages[0].text;
    EXPECT_NE(messages[0].text.find("无法读取程序设置"), std::string::npos);
    // Now the file can be read but holds no password, which is a different cause and gets a
    // different text. The change is picked up without opening a new window.
    qjtest::WriteFile(dir / "dat/app.ini", "[maker]\nurl=x\n");
    Guarded(&f, [&] { f.GridChengYuDblClick(); });
    EXPECT_NE(messages.at(1).text.find("没有数据库密码"), std::string::npos);

    std::filesystem::remove(dir / "dat/ChengYu.txt");
    std::filesystem::create_directory(dir / "dat/ChengYu.txt");
    f.LedtWord->setText(FromGbk("一"));
    Guarded(&f, [&] { f.BtnLinkedClick(); });
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[2].text.find("dat/ChengYu.txt"), std::string::npos);
    // A list that cannot be read must not be reported as a search without a result.
    EXPECT_EQ(messages[2].text.find("没有找到符合条件的成语龙"), std::string::npos);
    EXPECT_TRUE(f.BtnLinked->isEnabled());
}

TEST_F(Window, AnOverlongFieldIsShownCutWithAMark) {
    // The field is one mebibyte long. The pane must show less than 10000 bytes of the entry and
    // mark the cut.
    qjtest::WriteChengYuDb(dir / "dat/ChengYu.db", {{1, U8(u8"百战百胜"), "b", std::string(1 << 20, 'x'), "", ""}});
    TFrmMain& f = Open();
    f.LedtChengYu->setText(FromGbk("百战百"));
    f.BtnChengYuClick();
    const std::string shown = f.Memo2->Text();
    EXPECT_LT(shown.size(), 10000u);
    EXPECT_NE(shown.find(detail::CutMark), std::string::npos);
}

TEST_F(Window, ThePickerIsItsOuterSizeInTheCentreOfTheScreen) {
    TFrmMain& f = Open();
    // Moves the main window away from the middle, so that centring on it and centring on the
    // screen give different places.
    f.move(40, 30);
    QApplication::processEvents();
    QRect outer, client;
    QTimer::singleShot(0, [&] {
        // The first timer fires inside the dialog's event loop. The further 20 ms give the frame
        // and the position time to settle before they are measured.
        QTimer::singleShot(20, [&] {
            auto* d = dynamic_cast<TFrmBuShou*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            outer = d->frameGeometry();
            client = d->geometry();
            // Ends the modal loop. Without it BtnBuShouClick would not return.
            d->reject();
        });
    });
    f.BtnBuShouClick();
    EXPECT_EQ(outer.size(), QSize(671, 649));
    const QRect a = f.screen()->availableGeometry();
    // Centres are whole numbers, so an odd width or height can put them one pixel apart.
    EXPECT_LE(std::abs(outer.center().x() - a.center().x()), 1);
    EXPECT_LE(std::abs(outer.center().y() - a.center().y()), 1);
    EXPECT_LT(client.width(), 671);  // the frame counts in the size
}

TEST_F(Window, EnterRunsEachSearchAndShowsTheCurrentCell) {
    TFrmMain& f = Open();
    QTest::keyClicks(f.LedtPinYin, "zhong");
    QTest::keyClick(f.LedtPinYin, Qt::Key_Return);
    EXPECT_EQ(f.RavOdiText, "中种");
    // A pinyin search only fills the grid. It is the search for typed characters that also shows
    // its first hit.
    EXPECT_TRUE(f.Memo1->Text().empty());

    // Enter, Space and the keypad's Enter on a grid cell show its entry, as a double click does.
    f.GridRavOdi->setFocus();
    for (auto [key, mods, shown] : {std::tuple{Qt::Key_Return, Qt::NoModifier, "中"},
                                    {Qt::Key_Space, Qt::NoModifier, "种"},
                                    {Qt::Key_Enter, Qt::KeypadModifier, "中"}}) {
        // 中 is in cell 0 and 种 in cell 1. Each round moves to the other cell, so the key must show
        // a new entry.
        f.GridRavOdi->SelectCell(std::string(shown) == "中" ? 0 : 1, 0);
        // Emptied, so that the text of the round before cannot satisfy the check.
        f.Memo1->SetText("");
        QTest::keyClick(f.GridRavOdi, key, mods);
        EXPECT_NE(f.Memo1->Text().find(std::string("汉字：") + shown), std::string::npos) << shown;
    }

    f.CboZiMu2->setCurrentIndex(26);  // z
    QTest::keyClick(f.LedtZiYi, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.RavOdiText, "中长种");

    f.LedtChengYu->setText(FromGbk("百战="));
    QTest::keyClick(f.LedtChengYu, Qt::Key_Return);
    EXPECT_EQ(f.ChengYuIds.size(), 2u);
    EXPECT_FALSE(f.Memo2->Text().empty());

    f.LedtWord->setText(FromGbk("一"));
    QTest::keyClick(f.LedtWord, Qt::Key_Return);
    EXPECT_EQ(f.MeoLink->Text(), "1：一心一意->意气风发->发愤图强->\r\n\r\n");
    EXPECT_TRUE(messages.empty());

    // A disabled button is not pressed by Enter: no second search inside a running one.
    int nested = 0;
    f.ProcessMessages = [&] {
        // Presses Enter at the first step only. The pinyin field still holds "zhong", so a nested
        // search would replace the hits with 中种.
        if (nested++ == 0) QTest::keyClick(f.LedtPinYin, Qt::Key_Return);
    };
    Choose(f.CboAllBiHua, 3);
    f.Btn1->click();
    EXPECT_EQ(f.RavOdiText, "中长水");
    // Exactly one step for each record. A second search would have added its own steps to the
    // count.
    EXPECT_EQ(nested, 20823);
}

TEST_F(Window, ShortcutsFocusTheSearchEditAndSwitchTabs) {
    TFrmMain& f = Open();
    f.activateWindow();
    // Without an active window there is no focus widget, and the checks below would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.LedtPinYin->setText(FromGbk("长"));
    f.GridRavOdi->setFocus();
    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.LedtPinYin);
    EXPECT_EQ(f.LedtPinYin->selectedText(), FromGbk("长"));  // typing replaces it
    // The pages are visited in the order 2, 3, 1, so each shortcut has to change the page and
    // cannot pass by standing still.
    for (auto [key, page, edit] : {std::tuple{Qt::Key_2, 1, static_cast<QWidget*>(f.LedtChengYu)},
                                   {Qt::Key_3, 2, f.LedtWord},
                                   {Qt::Key_1, 0, f.LedtPinYin}}) {
        // Sent to whatever has the focus, as a real key press would be, so the shortcut must work
        // from inside the edits too.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_EQ(f.Page1->currentIndex(), page);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
}

// The right button only asks for the count. It must neither move the current cell nor act as a
// double click, whereas the left button moves the cell as usual.
TEST_F(Window, ARightClickCountsAndLeavesTheCurrentCell) {
    TFrmMain& f = Open();
    Choose(f.CboAllBiHua, 3);
    f.Btn1Click();  // 中 长 水
    f.GridRavOdi->SelectCell(0, 0);
    const QRect other = f.GridRavOdi->visualRect(f.GridRavOdi->model()->index(0, 2));
    // Item views receive mouse events on their viewport, and visualRect is given in its
    // coordinates.
    QTest::mouseClick(f.GridRavOdi->viewport(), Qt::RightButton, {}, other.center());
    EXPECT_EQ(messages.back().text, "共找到 3 个汉字！");
    EXPECT_EQ(f.GridRavOdi->Col(), 0);
    QTest::mouseDClick(f.GridRavOdi->viewport(), Qt::RightButton, {}, other.center());
    EXPECT_EQ(f.GridRavOdi->Col(), 0);
    EXPECT_TRUE(f.Memo1->Text().empty());  // a right double click is no double click

    f.LedtChengYu->setText(FromGbk("百战="));
    f.BtnChengYuClick();
    f.GridChengYu->SelectCell(1, 0);
    QTest::mouseClick(f.GridChengYu->viewport(), Qt::RightButton, {},
                      f.GridChengYu->visualRect(f.GridChengYu->model()->index(0, 0)).center());
    EXPECT_EQ(messages.back().text, "共找到 2 个成语！");
    EXPECT_EQ(f.GridChengYu->Col(), 1);
    QTest::mouseClick(f.GridChengYu->viewport(), Qt::LeftButton, {},
                      f.GridChengYu->visualRect(f.GridChengYu->model()->index(0, 0)).center());
    EXPECT_EQ(f.GridChengYu->Col(), 0);  // a left click still moves it
}

TEST_F(Window, DroppedDownListsKeepTheirCountsAndRowHeights) {
    TFrmMain& f = Open();
    // For each list: how many rows are visible when it is dropped down, and the row height, where
    // 0 means that the height is left to the style and not checked.
    for (auto [list, visible, row] :
         {std::tuple{f.CboAllBiHua, 20, 0}, {f.CboBuShou2, 20, 24}, {f.CboChengNum, 9, 0}, {f.CboLinkFile, 2, 0}}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // A list can only drop down properly on the page in front, so the page that holds it is
        // selected first.
        f.Page1->setCurrentWidget(list->parentWidget() == f.Panel3 ? f.TabSheet3 : f.TabSheet1);
        list->showPopup();
        QApplication::processEvents();
        QAbstractItemView* view = list->view();
        // Row 1 is measured, and its height divides the viewport's height into the number of
        // visible rows.
        const int rowHeight = view->visualRect(view->model()->index(1, 0)).height();
        if (row) {
            EXPECT_EQ(rowHeight, row);
        }
        EXPECT_EQ(view->viewport()->height() / rowHeight, visible);
        list->hidePopup();
    }
}

TEST_F(Window, ATextHandedOverBeforeTheFirstPaintFindsWhatTypingFinds) {
    for (const char* text : {"zhong", "中", "中国", "水中"}) {
        SCOPED_TRACE(text);
        // Does not use Open, because that runs events after show. Here the search must come before
        // the first of them, when the layout may not be settled yet.
        w = std::make_unique<TFrmMain>(app::MakeEnvironment(dir / "qingjian"));
        w->show();
        w->SearchFor(text);  // as a start with a text does, before any event has run
        // Text and first grid row are kept from the early search and compared with the same search
        // made through the button afterwards.
        const std::string handed = w->RavOdiText;
        std::vector<std::string> cells;
        for (int c = 0; c < w->GridRavOdi->ColCount(); ++c) cells.push_back(w->GridRavOdi->Cell(c, 0));
        w->LedtPinYin->setText(FromGbk(text));
        w->Btn1->click();
        EXPECT_EQ(handed, w->RavOdiText);
        for (int c = 0; c < w->GridRavOdi->ColCount(); ++c)
            EXPECT_EQ(cells[static_cast<std::size_t>(c)], w->GridRavOdi->Cell(c, 0)) << c;
        w->close();
    }
    EXPECT_TRUE(messages.empty());
}

// Disabling a focused button makes Qt move the focus away. Since each search disables its buttons,
// it must also give the focus back, or the keyboard user loses the place.
TEST_F(Window, TheFocusIsWhereItWasAfterEverySearch) {
    TFrmMain& f = Open();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.LedtPinYin->setText(QStringLiteral("zhong"));
    f.LedtChengYu->setText(FromGbk("百战="));
    f.LedtWord->setText(FromGbk("一"));
    for (auto [page, button] :
         {std::pair{0, f.Btn1}, {0, f.Btn2}, {1, f.BtnChengYu}, {2, f.BtnLinked}, {2, f.BtoNext}}) {
        SCOPED_TRACE(button->objectName().toStdString());
        f.Page1->setCurrentIndex(page);
        button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), button);
        // Space presses the focused button, so the search starts from the keyboard and the button
        // really holds the focus when it is disabled.
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget(), button);
        EXPECT_TRUE(button->isEnabled());
    }
    // Ctrl+End on the focused 下一组 leaves the word list alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(f.CboLinkFile->currentIndex(), 0);
    // A character search shows its first hit with the grid focused, as it always did.
    f.Page1->setCurrentIndex(0);
    f.LedtPinYin->setText(FromGbk("中"));
    f.Btn1->setFocus();
    QTest::keyClick(f.Btn1, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), f.GridRavOdi);
}

TEST_F(Window, PinyinAsPeopleTypeItWithOrWithoutATone) {
    TFrmMain& f = Open();
    // A tone may be a digit, with or without a blank before it, or a mark over the vowel. It
    // belongs to one reading: 长 is found by chang2 and zhang3 but not by chang3. A tone that no
    // character has, such as 5 here, finds nothing.
    for (auto [typed, found] : {std::pair{u8"zhong", "中种"},
                                {u8"Zhong", "中种"},
                                {u8"zhong1", "中"},
                                {u8"zhōng", "中"},
                                {u8"zhong4", "中种"},
                                {u8"zhong 3", "种"},
                                {u8"zhong5", ""},
                                {u8"chang2", "长"},
                                {u8"zhang3", "长"},
                                {u8"chang3", ""}}) {
        SCOPED_TRACE(U8(typed));
        f.LedtPinYin->setText(QString::fromStdString(U8(typed)));
        f.Btn1Click();
        EXPECT_EQ(f.RavOdiText, found);
    }
    EXPECT_TRUE(messages.empty());
    // The tones come from a file of their own. Without it a query with a tone finds nothing and
    // says why, while a query without one works as before.
    std::filesystem::remove(dir / "dat/PinYinTone.txt");
    TFrmMain& g = Open();
    g.LedtPinYin->setText(QStringLiteral("zhong1"));
    g.Btn1Click();
    EXPECT_EQ(g.RavOdiText, "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("PinYinTone.txt"), std::string::npos);
    g.LedtPinYin->setText(QStringLiteral("zhong"));
    g.Btn1Click();
    EXPECT_EQ(g.RavOdiText, "中种");  // without a tone, as ever
}

TEST_F(Window, TraditionalFormsFindTheirSimplifiedOnesToo) {
    TFrmMain& f = Open();
    // Both characters are traditional forms the index does not have. They are found through 长 and
    // 国, and the entry names the form that was typed.
    f.LedtPinYin->setText(FromGbk("長國"));
    f.Btn1Click();
    EXPECT_EQ(f.RavOdiText, "长国");  // the fixture has only the simplified forms
    EXPECT_NE(f.Memo1->Text().find("汉字：长"), std::string::npos);
    EXPECT_NE(f.Memo1->Text().find(")\r\n繁体：長\r\n"), std::string::npos) << f.Memo1->Text();  // the form typed
    f.GridRavOdi->SelectCell(1, 0);
    f.GridRavOdiDblClick();
    EXPECT_NE(f.Memo1->Text().find("繁体：國"), std::string::npos);
    // Only 戰 needs converting. The other three characters are the same in both scripts.
    f.LedtChengYu->setText(FromGbk("百戰不殆"));
    f.BtnChengYuClick();
    EXPECT_EQ(f.ChengYuIds, std::vector<std::int32_t>{2});
    f.LedtChengYu->setText(FromGbk("百戰="));
    f.BtnChengYuClick();
    EXPECT_EQ(f.ChengYuIds, (std::vector<std::int32_t>{1, 2}));
    f.LedtChengYu->setText(FromGbk("百战="));  // as typed, as ever
    f.BtnChengYuClick();
    EXPECT_EQ(f.ChengYuIds, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(messages.empty());
}

namespace {

// A point inside the first place a text stands in a pane.
QPoint PointOf(TMemo* pane, const char* gbk) {
    // Takes the first occurrence, so the text must stand in the pane and should not occur earlier
    // in it.
    const int at = pane->toPlainText().indexOf(FromGbk(gbk));
    QTextCursor c(pane->document());
    c.setPosition(at);
    pane->setTextCursor(c);
    // Scrolls first, because cursorRect below gives viewport coordinates and the point has to be
    // visible to be clicked.
    pane->ensureCursorVisible();
    const QRect r = pane->cursorRect(c);
    // A few pixels to the right of the character's left edge, so the point lies inside it and not
    // on the border with the one before.
    return {r.left() + 4, r.center().y()};
}

}  // namespace

TEST_F(Window, ACharacterMetInAnEntryASelectionOrTheClipboardIsLookedUp) {
    TFrmMain& f = Open();
    f.LedtPinYin->setText(FromGbk("中"));
    f.Btn1Click();
    // Adds an example sentence, so that the entry of 中 contains another character to follow.
    f.Memo1->SetText(f.Memo1->Text() + "\r\n例：中国人。");
    // Ctrl+click on 国: its entry.
    QTest::mouseClick(f.Memo1->viewport(), Qt::LeftButton, Qt::ControlModifier, PointOf(f.Memo1, "国"));
    EXPECT_NE(f.Memo1->Text().find("汉字：国"), std::string::npos);
    EXPECT_EQ(f.ShownChar, "国");
    // A plain click is a click.
    QTest::mouseClick(f.Memo1->viewport(), Qt::LeftButton, {}, PointOf(f.Memo1, "国"));
    EXPECT_EQ(f.ShownChar, "国");

    // The panes' menu offers 查“X” first, for the selected text or the character under the pointer.
    QMenu* offered = nullptr;
    std::string first;
    // Stands in for the user at the menu: notes the caption of the first entry and triggers it at
    // once, so the lookup has run by the time PaneMenu returns.
    f.OnPaneMenu = [&](QMenu* m) {
        offered = m;
        first = ToGbk(m->actions().at(0)->text());
        m->actions().at(0)->trigger();
    };
    f.MeoLink->SetText("1：百战不殆->殆尽\r\n");
    // Taken before the selection is made, because PointOf moves the text cursor and would clear
    // it.
    const QPoint beside = PointOf(f.MeoLink, "殆尽");
    QTextCursor sel(f.MeoLink->document());
    // Positions 2 to 6 are the four characters after "1：". The pointer is over 殆尽, so the caption
    // shows that a selection goes before the character under the pointer.
    sel.setPosition(2);
    sel.setPosition(6, QTextCursor::KeepAnchor);
    f.MeoLink->setTextCursor(sel);
    f.PaneMenu(f.MeoLink, beside);
    ASSERT_TRUE(offered);
    EXPECT_EQ(first, "查“百战不殆”");
    EXPECT_EQ(f.Page1->currentIndex(), 1);  // four characters: the idiom
    EXPECT_EQ(f.ChengYuIds, std::vector<std::int32_t>{2});
    f.Page1->setCurrentIndex(0);
    f.Memo1->SetText("水");
    // PointOf leaves a cursor without a selection, so here the character under the pointer is
    // offered.
    f.PaneMenu(f.Memo1, PointOf(f.Memo1, "水"));
    EXPECT_EQ(first, "查“水”");
    EXPECT_EQ(f.ShownChar, "水");

    // A sentence: no idiom, so its first character with an entry, said in the status line.
    f.LookUp("我们去海边");
    EXPECT_EQ(f.ShownChar, "海");
    EXPECT_EQ(f.Page1->currentIndex(), 0);
    EXPECT_NE(ToGbk(f.LblZhuangTai->text()).find("海"), std::string::npos);

    // The clipboard, and a selection handed over by a later start.
    QGuiApplication::clipboard()->setText(FromGbk("江"));
    f.ActJianTieBan->trigger();
    EXPECT_EQ(f.ShownChar, "江");
    // With the mark in front, the text that follows is looked up as a selection. Without it,
    // below, the text is handled as a plain start with a text. For a single character both end at
    // its entry.
    app::TakeHandOver(f, {QString::fromLatin1(app::LookUpMark), FromGbk("河")});
    EXPECT_EQ(f.ShownChar, "河");
    app::TakeHandOver(f, {FromGbk("国")});
    EXPECT_EQ(f.ShownChar, "国");
    EXPECT_TRUE(messages.empty());
}
