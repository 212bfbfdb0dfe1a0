/*
 * Builds the main window and answers its controls on three tabs: characters, idioms and idiom
 * chains. The constructor creates menu and pages first, then sets the tab order and connects the
 * signals. A search handler reads its inputs while a TSearchRun is held; the ids of the hits stay
 * in RavOdiIds or ChengYuIds, and a double-click turns a grid cell back into one of them to show
 * its entry. Showing a character also sets ShownChar, which the stroke-order window follows. That
 * window and the handwriting window are created at first use and kept.
 */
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

#include <QMenuBar>
#include <QShortcut>

#include "Dialogs.h"
#include "Pictures.h"
#include "QtText.h"
#include "SearchRun.h"
#include "UntAbout.h"
#include "UntBuShou.h"
#include "UntHelp.h"
#include "UntShouXie.h"
#include "chain/LinkSearch.h"
#include "detail/DetailView.h"
#include "dict/IdiomSearch.h"
#include "dict/TypedPinyin.h"
#include "variant/Simplified.h"
#include "learn/Speech.h"
#include "dat/MakerPage.h"
#include "platform/AppPath.h"
#include "platform/GbkText.h"
#include "platform/ScopeExit.h"

namespace qj::forms {

// The constructor sets this as its last step, so the window it names has its widgets built.
TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(MainEnvironment env, QWidget* owner)
    : QMainWindow(owner),
      env_(std::move(env)),
      runs_(std::make_unique<TSearchRuns>([this] { Pump(); }, [this] { return bool(ProcessMessages); })) {
    UseProgramStyle();
    setObjectName("FrmMain");
    setFont(SongTi(13));
    setWindowTitle(FromGbk(Caption()));
    BuildMenu();
    Page1 = Named(new QTabWidget(this), "Page1");
    setCentralWidget(Page1);
    // Both names hold the same page. It has no parent until addTab gives it to the tab widget,
    // which then owns it.
    TabSheet1 = page1_ = Named(new TDockPage, "TabSheet1");
    TabSheet2 = page2_ = Named(new TDockPage, "TabSheet2");
    TabSheet3 = page3_ = Named(new TDockPage, "TabSheet3");
    Page1->addTab(TabSheet1, QIcon(Picture("tab-dict", 16, 16)), FromGbk("新华字典"));
    Page1->addTab(TabSheet2, QIcon(Picture("tab-idiom", 16, 16)), FromGbk("成语字典"));
    Page1->addTab(TabSheet3, QIcon(Picture("tab-chain", 16, 16)), FromGbk("成语接龙"));
    Page1->setIconSize(QSize(16, 16));
    BuildTab1();
    BuildTab2();
    BuildTab3();
    // This and ConnectHandlers use the pointers that BuildMenu and the three BuildTab calls fill,
    // so they have to come after them.
    SetTabOrder();
    ConnectHandlers();
    BuildLookUp();
    // A size to start with; the settings file gives the window its own at the first show.
    SetClientSize(979, 830);
    FrmMain = this;
}

TFrmMain::~TFrmMain() {
    StopSpeaking();  // its end must not reach a window that is going
    // Only the window that the pointer names clears it; another window that has taken the pointer
    // over keeps it.
    if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::BuildMenu() {
    B1 = Named(menuBar()->addMenu(FromGbk("笔顺(&B)")), "B1");
    N3 = Named(B1->addAction(FromGbk("笔顺演示")), "N3");
    N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    H1 = Named(menuBar()->addMenu(FromGbk("帮助(&H)")), "H1");
    N1 = Named(H1->addAction(FromGbk("使用说明")), "N1");
    N2 = Named(H1->addAction(FromGbk("关于软件")), "N2");
    BuildCompanionMenus();
}

void TFrmMain::BuildTab1() {
    ProgRavOdi = Named(new TProgressBar(page1_), "ProgRavOdi");
    Panel1 = Named(new QWidget(page1_), "Panel1");
    RdoPinYin = Named(new QRadioButton(FromGbk("拼音查字"), Panel1), "RdoPinYin");
    RdoPinYin->setGeometry(3, 12, 73, 17);
    RdoBuShou = Named(new QRadioButton(FromGbk("部首查字"), Panel1), "RdoBuShou");
    RdoBuShou->setGeometry(3, 48, 81, 17);
    RdoBiHua = Named(new QRadioButton(FromGbk("笔画数查字"), Panel1), "RdoBiHua");
    RdoBiHua->setGeometry(3, 85, 89, 17);
    // The three share Panel1 as their parent, so Qt treats them as one exclusive set: checking one
    // unchecks the others.
    for (QRadioButton* r : {RdoPinYin, RdoBuShou, RdoBiHua}) {
        r->setFont(SongTi(13));
        SetColours(r, QColor(0, 0, 255));
    }
    RdoPinYin->setChecked(true);
    BtnBuShou = MakeButton(Panel1, "BtnBuShou", "选择部首", {95, 38, 105, 35});
    Label4 = MakeLabel(Panel1, "Label4", "总笔画数", {95, 86, 52, 13});
    CboAllBiHua = MakeList(Panel1, "CboAllBiHua", {150, 83, 55, 21}, 20);
    LedtPinYin = MakeEdit(Panel1, "LedtPinYin", "拼音或汉字", {165, 8, 164, 21});
    Label3 = MakeLabel(Panel1, "Label3", "剩余笔画数", {210, 48, 65, 13});
    Btn1 = MakeButton(Panel1, "Btn1", "查找", {216, 78, 113, 30}, "find");
    CboBiHua = MakeList(Panel1, "CboBiHua", {278, 45, 50, 21}, 20);
    BuildGroupBox();

    GridRavOdi = Named(new TStringGrid(page1_, 20, 5, 35, 24), "GridRavOdi");
    StyleGrid(GridRavOdi, 20);
    Memo1 = Named(new TMemo(page1_), "Memo1");
    Splitter1 = Named(new TSplitter(page1_, GridRavOdi), "Splitter1");
    LayDictionaryPage(page1_, ProgRavOdi, Panel1, 115, GridRavOdi, Splitter1, Memo1);
}

// A dictionary tab's bands, top to bottom: the bar, the inputs, the grid, its splitter, and
// the entry pane filling the rest.
void TFrmMain::LayDictionaryPage(TDockPage* page, TProgressBar* bar, QWidget* panel, int panelHeight, TStringGrid* grid,
                                 TSplitter* splitter, TMemo* memo) {
    StyleMemo(memo);
    // The bands are added in their order from top to bottom. At first they take 16 + 115 + 161 + 3
    // = 295 pixels on the character tab and 225 on the idiom tab, where the panel is 45 high.
    page->AddTop(bar, 16);
    page->AddTop(panel, panelHeight);
    page->AddTop(grid, 161);
    page->AddTop(splitter, 3);
    page->SetFill(memo);
}

void TFrmMain::BuildGroupBox() {
    GroupBox1 = Named(new QGroupBox(FromGbk("组合查字"), Panel1), "GroupBox1");
    GroupBox1->setGeometry(340, 5, 609, 100);
    Label2 = MakeLabel(GroupBox1, "Label2", "字意查找", {8, 28, 52, 13});
    CboZiYi = MakeList(GroupBox1, "CboZiYi", {64, 24, 70, 21}, 20);
    Label5 = MakeLabel(GroupBox1, "Label5", "首字母", {148, 28, 39, 13});
    CboZiMu2 = MakeList(GroupBox1, "CboZiMu2", {192, 24, 70, 21}, 20);
    Label6 = MakeLabel(GroupBox1, "Label6", "部首", {272, 28, 26, 13});
    CboBuShou2 = MakeList(GroupBox1, "CboBuShou2", {304, 20, 95, 32}, 20, 24);
    CboBuShou2->setFont(SongTi(24));
    Label7 = MakeLabel(GroupBox1, "Label7", "最少笔画数", {410, 28, 65, 13});
    CboBiHua2 = MakeList(GroupBox1, "CboBiHua2", {480, 24, 81, 21}, 20);
    Image1 = Named(new TImage(GroupBox1), "Image1");
    Image1->setGeometry(565, 20, 32, 32);
    Image1->setPixmap(Picture("qingjian", 32, 32));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(FromGbk("访问网站"));
    LedtZiYi = MakeEdit(GroupBox1, "LedtZiYi", "包含字意", {64, 64, 441, 21});
    Btn2 = MakeButton(GroupBox1, "Btn2", "查找", {512, 60, 89, 30}, "binoculars", {16, 15});
}

void TFrmMain::BuildTab2() {
    ProgChengYu = Named(new TProgressBar(page2_), "ProgChengYu");
    Panel2 = Named(new QWidget(page2_), "Panel2");
    LedtChengYu = MakeEdit(Panel2, "LedtChengYu", "输入成语", {56, 8, 313, 27}, 19);
    BtnChengYu = MakeButton(Panel2, "BtnChengYu", "查找", {376, 8, 89, 30}, "find");
    GridChengYu = Named(new TStringGrid(page2_, 6, 3, 200, 24), "GridChengYu");
    StyleGrid(GridChengYu, 19);
    Memo2 = Named(new TMemo(page2_), "Memo2");
    Splitter2 = Named(new TSplitter(page2_, GridChengYu), "Splitter2");
    LayDictionaryPage(page2_, ProgChengYu, Panel2, 45, GridChengYu, Splitter2, Memo2);
}

void TFrmMain::BuildTab3() {
    Panel3 = Named(new QFrame(page3_), "Panel3");
    Panel3->setFrameStyle(QFrame::Box | QFrame::Plain);
    CboLinkFile = MakeList(Panel3, "CboLinkFile", {8, 12, 121, 21}, 8);
    CboLinkFile->addItem(FromGbk("完整成语字库"));
    CboLinkFile->addItem(FromGbk("精简迷你字库"));
    CboChengNum = MakeList(Panel3, "CboChengNum", {136, 12, 115, 21}, 10);
    CboChengNum->addItem(FromGbk("成语长度不限"));
    // Index 0 is the entry without a limit, so the number is the index plus 2 after it: index 1
    // stands for 3 idioms, index 8 for 10. Another entry put in between would shift this.
    for (int i = 3; i <= 10; ++i) CboChengNum->addItem(FromGbk(std::to_string(i) + "个成语"));
    LedtWord = MakeEdit(Panel3, "LedtWord", "输入成语龙头首字", {368, 8, 65, 27}, 19);
    BtnLinked = MakeButton(Panel3, "BtnLinked", "成语接龙", {440, 8, 97, 33});
    BtoNext = MakeButton(Panel3, "BtoNext", "下一组", {544, 8, 57, 33});
    MeoLink = Named(new TMemo(page3_), "MeoLink");
    MeoLink->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page3_->AddTop(Panel3, 49);
    page3_->SetFill(MeoLink);
}

void TFrmMain::SetTabOrder() {
    auto chain = [](std::initializer_list<QWidget*> ws) {
        QWidget* prev = nullptr;
        for (QWidget* w : ws) {
            // setTabOrder links two widgets at a time, so each one is tied to the widget before
            // it; the first has none.
            if (prev) QWidget::setTabOrder(prev, w);
            prev = w;
        }
    };
    // The group box comes first within its panel, then the simple search's inputs.
    chain({CboZiMu2, CboBuShou2, CboBiHua2, LedtZiYi, Btn2, CboZiYi, LedtPinYin, CboBiHua, CboAllBiHua, RdoPinYin,
           RdoBuShou, RdoBiHua, Btn1, BtnBuShou, GridRavOdi, Memo1});
    chain({LedtChengYu, BtnChengYu, GridChengYu, Memo2});
    chain({LedtWord, BtnLinked, BtoNext, CboLinkFile, CboChengNum, MeoLink});
}

void TFrmMain::ConnectHandlers() {
    // Connects a signal to a handler without parameters, dropping what the signal carries, and
    // runs the handler inside Guarded. The member pointer is captured by value because the
    // connection outlives this function.
    auto on = [this](auto* sender, auto signal, void (TFrmMain::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
    };
    on(Btn1, &QPushButton::clicked, &TFrmMain::Btn1Click);
    on(BtnBuShou, &QPushButton::clicked, &TFrmMain::BtnBuShouClick);
    on(Btn2, &QPushButton::clicked, &TFrmMain::Btn2Click);
    on(GridRavOdi, &TStringGrid::DblClick, &TFrmMain::GridRavOdiDblClick);
    on(BtnChengYu, &QPushButton::clicked, &TFrmMain::BtnChengYuClick);
    on(GridChengYu, &TStringGrid::DblClick, &TFrmMain::GridChengYuDblClick);
    on(BtnLinked, &QPushButton::clicked, &TFrmMain::BtnLinkedClick);
    on(BtoNext, &QPushButton::clicked, &TFrmMain::BtoNextClick);
    // activated: the user's choices only, never the program's.
    on(CboLinkFile, &QComboBox::activated, &TFrmMain::CboLinkFileChange);
    on(CboBiHua, &QComboBox::activated, &TFrmMain::CboBiHuaChange);
    on(CboAllBiHua, &QComboBox::activated, &TFrmMain::CboAllBiHuaChange);
    // Unlike activated, textChanged also comes when the program sets the text, as SearchFor does.
    on(LedtPinYin, &QLineEdit::textChanged, &TFrmMain::LedtPinYinChange);
    on(Image1, &TImage::Clicked, &TFrmMain::Image1Click);
    on(N1, &QAction::triggered, &TFrmMain::N1Click);
    on(N2, &QAction::triggered, &TFrmMain::N2Click);
    on(N3, &QAction::triggered, &TFrmMain::N3Click);
    // The mouse button has to reach the handler, so these two signals are connected without the
    // helper above.
    connect(GridRavOdi, &TStringGrid::MouseUp, this,
            [this](Qt::MouseButton b) { Guarded(this, [&] { GridRavOdiMouseUp(b); }); });
    connect(GridChengYu, &TStringGrid::MouseUp, this,
            [this](Qt::MouseButton b) { Guarded(this, [&] { GridChengYuMouseUp(b); }); });
    ConnectKeys();
}

void TFrmMain::ConnectKeys() {
    // Enter in an edit does what its button does; nothing while the button is disabled.
    connect(LedtPinYin, &QLineEdit::returnPressed, Btn1, &QPushButton::click);
    connect(LedtZiYi, &QLineEdit::returnPressed, Btn2, &QPushButton::click);
    connect(LedtChengYu, &QLineEdit::returnPressed, BtnChengYu, &QPushButton::click);
    connect(LedtWord, &QLineEdit::returnPressed, BtnLinked, &QPushButton::click);
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::CTRL | Qt::Key_F)})
        connect(new QShortcut(k, this), &QShortcut::activated, this, &TFrmMain::FocusSearchEdit);
    // Alt+1 opens page 0 and Alt+3 page 2; Qt's codes for the digit keys follow one another, which
    // lets i be added to Key_1.
    for (int i = 0; i < 3; ++i)
        connect(new QShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + i)), this), &QShortcut::activated, this,
                [this, i] { Page1->setCurrentIndex(i); });
}

void TFrmMain::FocusSearchEdit() {
    QLineEdit* edits[] = {LedtPinYin, LedtChengYu, LedtWord};
    // The edits stand in the order of the pages. currentIndex() is -1 when no page is current, and
    // the clamp keeps that inside the array.
    QLineEdit* e = edits[std::clamp(Page1->currentIndex(), 0, 2)];
    e->setFocus(Qt::ShortcutFocusReason);
    e->selectAll();
}

// ---- searches from the command line ----

void TFrmMain::SearchFor(const std::string& gbk) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    const std::string t = gbk::Trim(gbk);
    // An empty text still brings the window to the front, since that is done before this test.
    if (t.empty()) return;
    // A start with a text comes before the first paint: the index files are read first.
    if (!indexFilesLoaded_) AfterFirstPaint();
    Page1->setCurrentIndex(0);
    LedtPinYin->setText(FromGbk(t));
    // Needed besides the change handler: setting the text that is already in the edit sends no
    // textChanged, and another kind of search could stay chosen.
    RdoPinYin->setChecked(true);
    // As the user's click: while a search runs the text waits in its edit.
    Btn1->click();
    // Eight bytes are four two-byte characters. A text of three characters, 6 bytes, is looked up
    // only in the character tab; one of four goes on to the idioms as well.
    if (t.size() < 8 || !gbk::IsGbkText(t)) return;
    LedtChengYu->setText(FromGbk(t));
    // A click on a disabled button does nothing, and the test of ChengYuIds below would then go by
    // hits that are not this text's.
    if (!BtnChengYu->isEnabled()) return;
    BtnChengYu->click();
    if (!ChengYuIds.empty()) Page1->setCurrentIndex(1);
}

// ---- character tab handlers ----

void TFrmMain::Btn1Click() {
    // A local object, so it lasts through the handler and ends at whichever return is taken.
    const TSearchRun run(*runs_, RunKind::Characters, {Btn1});
    if (RdoPinYin->isChecked()) {
        const std::string t = gbk::Trim(ToGbk(LedtPinYin->text()));
        if (t.empty()) {
            ShowMessage(this, "请输入！");
            LedtPinYin->setFocus();
            return;
        }
        // Pinyin as people type it (Zhong, lü, zhōng, zhong1); anything else as before.
        if (const std::optional<dict::TypedPinyin> typed = dict::ParseTypedPinyin(t))
            FindByPinYin(typed->toneless, typed->tone);
        else if (t[0] >= 'a' && t[0] <= 'z') FindByPinYin(t);
        else {
            // Noted before the search, because ShowRavOdiEntry looks into this map when it shows
            // an entry.
            NoteTypedForms(t);
            FindByHanZi(variant::WithSimplified(t));  // 長 finds 長 and 长
        }
    }
    if (RdoBuShou->isChecked()) {
        if (SelBuShou.empty() || SelBuShouBiHua == 0) {
            ShowMessage(this, "请先选择一个部首！");
            // Only the choice is made here: the handler returns after the dialog, and the search
            // waits for the next click.
            BtnBuShouClick();
            return;
        }
        FindByBuShou(SelBuShou, SelBuShouBiHua, CboBiHua->currentIndex());
        // Only the caption goes back, and only when RavOdiText has something in it; this line
        // leaves the chosen radical in SelBuShou as it is.
        if (!RavOdiText.empty()) BtnBuShou->setText(FromGbk("选择部首"));
    }
    // The entry's position gives the number: index 0 searches for 1 stroke, index 9 for 10.
    if (RdoBiHua->isChecked()) FindByBiHua(CboAllBiHua->currentIndex() + 1);
}

void TFrmMain::BtnBuShouClick() {
    auto dlg = std::make_unique<TFrmBuShou>(this);
    dlg->exec();
    // Tag tells whether a radical was picked, not the result of exec(): a double-click in the grid
    // sets Tag to 1 and closes with reject(). After a cancel Tag is 0, and the former choice and
    // the caption stay.
    if (dlg->Tag == 0) return;
    BtnBuShou->setText(FromGbk(dlg->PickedBuShou));
    SelBuShou = dlg->PickedBuShou;
    SelBuShouBiHua = dlg->PickedBiHua;
    // The picked values have been copied by now, so the dialog can go before the radio buttons
    // change.
    dlg.reset();
    RdoPinYin->setChecked(false);
    RdoBuShou->setChecked(true);
    RdoBiHua->setChecked(false);
}

void TFrmMain::Btn2Click() {
    const TSearchRun run(*runs_, RunKind::Characters, {Btn2});
    const std::string initial = CboZiMu2->currentIndex() == 0 ? std::string() : ToGbk(CboZiMu2->currentText());
    std::string radical;
    if (CboBuShou2->currentIndex() >= 1) {
        radical = CboBuShou2->currentData().toByteArray().toStdString();
        // The radical is taken from the entry's data, not its text. Data of any other length than
        // one two-byte character is no radical, and the search ends with a message.
        if (radical.size() != 2) {
            ShowMessage(this, "必须选择一个笔画！");
            return;
        }
    }
    const int minStrokes = CboBiHua2->currentIndex();
    std::string keywords = gbk::Trim(ToGbk(LedtZiYi->text()));
    if (CboZiYi->currentIndex() != 0) {
        if (keywords.empty()) {
            ShowMessage(this, "如果选择了字意查询，请输入包含的关键字，多个关键字用空格隔开！");
            LedtZiYi->setFocus();
            return;
        }
        ShowMessage(this, "选择了字意查询，速度会比较慢，请耐心等待！");
    } else {
        // Words left in the edit must not narrow a search for which no meaning scope is chosen.
        keywords.clear();
    }
    SetConnection(0);
    FindCombined(initial, radical, minStrokes, keywords, dict::MeaningScopeAt(CboZiYi->currentIndex()));
}

void TFrmMain::GridRavOdiDblClick() {
    const int c = GridRavOdi->Col(), r = GridRavOdi->Row();
    // Nothing happens without a current cell, or when the cell does not hold exactly one two-byte
    // character, as an empty cell does not.
    if (c < 0 || r < 0 || GridRavOdi->Cell(c, r).size() != 2) return;
    // The grid's own column and row counts are used to find the place in RavOdiIds; a negative
    // result means that the cell stands for no hit.
    const int i = dict::GridCellIndex({GridRavOdi->ColCount(), GridRavOdi->RowCount()}, c, r, RavOdiIds.size());
    if (i < 0) return;
    ShowRavOdiEntry(RavOdiIds[static_cast<std::size_t>(i)], GridRavOdi->Cell(c, r));
}

void TFrmMain::ShowRavOdiEntry(int id, const std::string& ch) {
    // Aconn and Aquery serve both dictionaries, so the connection is chosen before each read: 0
    // for characters here, 1 for idioms in ShowChengYuEntry.
    SetConnection(0);
    const detail::RavOdiEntry e = detail::ReadRavOdiEntry(Aconn, Aquery, id);
    std::string text = detail::FormatRavOdiEntry(e);
    // Reached from a traditional form typed: that form named below the header (发 from 髮).
    if (const auto typed = typedForms_.find(ch); typed != typedForms_.end()) {
        // The search begins at offset 2, so a line break at the very start is not taken for the
        // end of the header. In "\r\nABC\r\nX" the break is found at 5 and the new line goes in at
        // 7, before the X.
        const std::size_t header = text.find("\r\n", 2);
        if (header != std::string::npos) text.insert(header + 2, "繁体：" + typed->second + "\r\n");
    }
    Memo1->SetText(text);
    ShownChar = ch;
    ShownCharEntry = ShownEntry{learn::EntryKind::Character, ch, e.pinyin, learn::NumberedPinyin(e.py),
                                learn::FirstSense(detail::ReplaceBr(e.jijie))};
    Remember({learn::EntryKind::Character, ch});
    // Only a visible window follows at once. A hidden one catches up in N3Click, which compares
    // its character with ShownChar.
    if (FrmBiShun && FrmBiShun->isVisible()) FrmBiShun->ShowCharacter(ShownChar);
}

void TFrmMain::GridRavOdiMouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    // The number comes from the ids, so empty cells at the end of the grid are not counted.
    ShowMessage(this, "共找到 " + std::to_string(RavOdiIds.size()) + " 个汉字！");
}

// ---- idiom tab ----

void TFrmMain::BtnChengYuClick() {
    const std::string t = gbk::Trim(ToGbk(LedtChengYu->text()));
    if (t.empty()) {
        ShowMessage(this, "请输入成语，可以用“=”代替不知道的文字。");
        LedtChengYu->setFocus();
        return;
    }
    TSearchRun run(*runs_, RunKind::Idioms, {BtnChengYu});
    // As typed and, where it differs, with its traditional forms simplified (千鈞一髮).
    std::vector<std::string> patterns{dict::MakeChengYuPattern(t)};
    // The simplified pattern is added only when it differs, so plain simplified input is scanned
    // for with one pattern. 千鈞一髮 gives two, the second made from 千钧一发.
    if (const std::string s = variant::TSimplifier::Shared().Simplify(t); s != t)
        patterns.push_back(dict::MakeChengYuPattern(s));
    std::string hitText;
    dict::ScanHooks hooks;
    hooks.progress = [this](int n) { ProgChengYu->SetPosition(n); };
    hooks.pump = &run.Pump();
    if (dict::ScanChengYu(ChengYuFile, patterns, ChengYuIds, hitText, hooks) == dict::ScanEnd::Stopped) return;
    // Worked out again at each search from the grid's present width and the number of hits. The
    // same shape sizes the grid and lays out its cells, so that a cell can later be traced back to
    // its id.
    const dict::GridShape shape =
        dict::ChengYuGridShape(GridChengYu->width(), GridChengYu->DefaultColWidth(), ChengYuIds.size());
    GridChengYu->SetCells(shape.cols, shape.rows, dict::ChengYuGridCells(hitText, ChengYuIds.size(), shape));
    if (!ChengYuIds.empty()) {
        GridChengYu->setFocus();
        // The double-click handler reads the grid's current cell, so the first cell is selected
        // before it is called. Without hits none of this runs, and Memo2 keeps the entry it shows.
        GridChengYu->SelectCell(0, 0);
        GridChengYuDblClick();
    }
}

void TFrmMain::GridChengYuDblClick() {
    const int c = GridChengYu->Col(), r = GridChengYu->Row();
    if (c < 0 || r < 0 || GridChengYu->Cell(c, r).empty()) return;
    const int i = dict::GridCellIndex({GridChengYu->ColCount(), GridChengYu->RowCount()}, c, r, ChengYuIds.size());
    if (i < 0) return;
    ShowChengYuEntry(ChengYuIds[static_cast<std::size_t>(i)]);
}

void TFrmMain::ShowChengYuEntry(int id) {
    SetConnection(1);
    const detail::ChengYuEntry e = detail::ReadChengYuEntry(Aconn, Aquery, id);
    Memo2->SetText(detail::FormatChengYuEntry(e));
    ShownIdiomEntry = ShownEntry{learn::EntryKind::Idiom, e.ChengYu, e.PinYin, learn::NumberedPinyin(e.PinYin),
                                 learn::FirstSense(e.DianGu)};
    Remember({learn::EntryKind::Idiom, e.ChengYu});
}

void TFrmMain::GridChengYuMouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    ShowMessage(this, "共找到 " + std::to_string(ChengYuIds.size()) + " 个成语！");
}

// ---- chain tab ----

void TFrmMain::BtnLinkedClick() { LinkChengYu(0); }

void TFrmMain::BtoNextClick() {
    // The list is loaded when first needed; NextGroupStart takes its size to find where the next
    // group begins.
    if (LinkWords.empty()) LoadLinkWords();
    LinkChengYu(chain::NextGroupStart(NextLinkStart, LinkWords.size()));
}

void TFrmMain::CboLinkFileChange() {
    // A chain search walks the list in place: it stops, and the list is loaded after it.
    if (TSearchRun* chain = runs_->Running(RunKind::Chain)) chain->Stop([this] { LoadLinkWords(); });
    else LoadLinkWords();
}

// ---- input coupling, picture, menu ----

void TFrmMain::CboBiHuaChange() {
    // A stroke count picked by the user switches the search to the radical, the kind that uses
    // this list, so Btn1 does not run another one.
    RdoBiHua->setChecked(false);
    RdoPinYin->setChecked(false);
    RdoBuShou->setChecked(true);
}

void TFrmMain::CboAllBiHuaChange() {
    RdoBiHua->setChecked(true);
    RdoPinYin->setChecked(false);
    RdoBuShou->setChecked(false);
}

void TFrmMain::LedtPinYinChange() {
    if (RdoPinYin->isChecked()) return;
    // Emptying the edit does not switch the kind of search; only typed text does.
    if (LedtPinYin->text().isEmpty()) return;
    RdoPinYin->setChecked(true);
    RdoBuShou->setChecked(false);
    RdoBiHua->setChecked(false);
}

void TFrmMain::Image1Click() {
    // An empty AppDir is replaced by the folder of the executable.
    const std::string url =
        dat::ResolveMakerUrl(env_.makerUrl, AppDir.empty() ? FolderOf(env_.executablePath()) : AppDir);
    if (env_.openUrl) env_.openUrl(url);  // the outcome is not looked at
}

void TFrmMain::N1Click() {
    // exec() returns only when the dialog is closed, so it can live on the stack; each call builds
    // a new one.
    TFrmHelp dlg(nullptr);
    dlg.exec();
}

void TFrmMain::N2Click() {
    TFrmAbout dlg(nullptr);
    dlg.exec();
}

void TFrmMain::N3Click() {
    if (!FrmBiShun) {
        FrmBiShun =
            Named(new TFrmBiShun(this, [this](const std::string& gbk) { return FindStrokes(gbk); }), "FrmBiShun");
        FrmBiShun->OnHide = [this](const QRect& r) { SaveToolWindowPlace("bishun", r); };
        PlaceToolWindow(FrmBiShun, "bishun");
    }
    ShowToolWindow(FrmBiShun);
    // The same character is not shown again, since ShowCharacter would start its animation from
    // the first stroke. After ShowNothing the window's character is empty, so the next one shown
    // always differs.
    if (ShownChar.empty()) FrmBiShun->ShowNothing(FromGbk("请先查找并显示一个汉字的解释。"));
    else if (FrmBiShun->Character() != ShownChar) FrmBiShun->ShowCharacter(ShownChar);
}

}  // namespace qj::forms

namespace qj::forms {

void TFrmMain::ActShouXieClick() {
    if (!FrmShouXie) {
        // Has to exist before the window: the constructor call below takes its Problem(), and
        // HandwritingCandidates uses it for each drawing.
        recognizer_ = std::make_unique<handwriting::TRecognizer>();
        FrmShouXie = Named(new TFrmShouXie(
                               this, [this](const auto& strokes) { return HandwritingCandidates(strokes); },
                               [this](const std::string& ch) { SearchFor(ch); }, recognizer_->Problem()),
                           "FrmShouXie");
        FrmShouXie->OnHide = [this](const QRect& r) { SaveToolWindowPlace("shouxie", r); };
        PlaceToolWindow(FrmShouXie, "shouxie");
    }
    ShowToolWindow(FrmShouXie);
}

std::vector<std::string> TFrmMain::HandwritingCandidates(const std::vector<handwriting::InkStroke>& strokes) {
    if (!indexFilesLoaded_) AfterFirstPaint();
    std::vector<std::string> out;
    // More than are shown, so that ten remain once those the dictionary lacks are left out.
    for (const std::string& c : recognizer_->Classify(strokes, 30)) {
        // The recogniser's order is kept. If 4 of the first 14 candidates have no record, the loop
        // stops at the 14th with ten; if too many are missing, fewer than ten are returned.
        if (CharRecord(c) > 0) out.push_back(c);
        if (out.size() == 10) break;
    }
    return out;
}

}  // namespace qj::forms

namespace qj::forms {

// Maps each simplified character to the traditional forms typed for it, for ShowRavOdiEntry to
// name. Characters that simplify to themselves get no entry.
void TFrmMain::NoteTypedForms(const std::string& typed) {
    typedForms_.clear();
    // Steps by two bytes, one GBK character at a time. With 5 bytes i takes 0 and 2, and the odd
    // last byte is left out.
    for (std::size_t i = 0; i + 1 < typed.size(); i += 2) {
        const std::string ch = typed.substr(i, 2), simplified = variant::TSimplifier::Shared().Simplify(ch);
        // A form typed twice is listed once. 髮發 gives one entry for 发 with the text 髮、發.
        if (simplified != ch && simplified.size() == 2 && typedForms_[simplified].find(ch) == std::string::npos)
            typedForms_[simplified] += (typedForms_[simplified].empty() ? "" : "、") + ch;
    }
}

}  // namespace qj::forms
