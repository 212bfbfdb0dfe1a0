#include "UntMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "Dialogs.h"
#include "Pictures.h"
#include "QtText.h"
#include "UntAbout.h"
#include "UntBuShou.h"
#include "UntHelp.h"
#include "chain/LinkSearch.h"
#include "detail/DetailView.h"
#include "detail/MeaningSearch.h"
#include "dict/BuShouTable.h"
#include "dict/CharSearch.h"
#include "dict/DatFiles.h"
#include "dict/IdiomSearch.h"
#include "dict/IndexCheck.h"
#include "platform/AppPath.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"
#include "platform/ScopeExit.h"


namespace qj::forms {

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(MainEnvironment env, QWidget* owner) : QMainWindow(owner), env_(std::move(env)) {
    setObjectName("FrmMain");
    setFont(SongTi(13));
    setWindowTitle(Q(Caption()));
    BuildMenu();
    Page1 = Named(new QTabWidget(this), "Page1");
    setCentralWidget(Page1);
    TabSheet1 = page1_ = Named(new TDockPage, "TabSheet1");
    TabSheet2 = page2_ = Named(new TDockPage, "TabSheet2");
    TabSheet3 = page3_ = Named(new TDockPage, "TabSheet3");
    Page1->addTab(TabSheet1, QIcon(Picture("tab-dict", 16, 16)), Q("新华字典"));
    Page1->addTab(TabSheet2, QIcon(Picture("tab-idiom", 16, 16)), Q("成语字典"));
    Page1->addTab(TabSheet3, QIcon(Picture("tab-chain", 16, 16)), Q("成语接龙"));
    Page1->setIconSize(QSize(16, 16));
    BuildTab1();
    BuildTab2();
    BuildTab3();
    SetTabOrder();
    ConnectHandlers();
    // The laid-out size until the settings file gives the real one at the first show.
    SetClientSize(979, 830);
    FrmMain = this;
}

TFrmMain::~TFrmMain() {
    if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::BuildMenu() {
    B1 = Named(menuBar()->addMenu(Q("笔顺(&B)")), "B1");
    N3 = Named(B1->addAction(Q("笔顺演示")), "N3");
    N3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    H1 = Named(menuBar()->addMenu(Q("帮助(&H)")), "H1");
    N1 = Named(H1->addAction(Q("使用说明")), "N1");
    N2 = Named(H1->addAction(Q("关于软件")), "N2");
}

void TFrmMain::BuildTab1() {
    ProgRavOdi = Named(new TProgressBar(page1_), "ProgRavOdi");
    Panel1 = Named(new QWidget(page1_), "Panel1");
    RdoPinYin = Named(new QRadioButton(Q("拼音查字"), Panel1), "RdoPinYin");
    RdoPinYin->setGeometry(3, 12, 73, 17);
    RdoBuShou = Named(new QRadioButton(Q("部首查字"), Panel1), "RdoBuShou");
    RdoBuShou->setGeometry(3, 48, 81, 17);
    RdoBiHua = Named(new QRadioButton(Q("笔画数查字"), Panel1), "RdoBiHua");
    RdoBiHua->setGeometry(3, 85, 89, 17);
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
    StyleMemo(Memo1);
    Splitter1 = Named(new TSplitter(page1_, GridRavOdi), "Splitter1");
    page1_->AddTop(ProgRavOdi, 16);
    page1_->AddTop(Panel1, 115);
    page1_->AddTop(GridRavOdi, 161);
    page1_->AddTop(Splitter1, 3);
    page1_->SetFill(Memo1);
}

void TFrmMain::BuildGroupBox() {
    GroupBox1 = Named(new QGroupBox(Q("组合查字"), Panel1), "GroupBox1");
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
    Image1->setToolTip(Q("访问网站"));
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
    StyleMemo(Memo2);
    Splitter2 = Named(new TSplitter(page2_, GridChengYu), "Splitter2");
    page2_->AddTop(ProgChengYu, 16);
    page2_->AddTop(Panel2, 45);
    page2_->AddTop(GridChengYu, 161);
    page2_->AddTop(Splitter2, 3);
    page2_->SetFill(Memo2);
}

void TFrmMain::BuildTab3() {
    Panel3 = Named(new QFrame(page3_), "Panel3");
    Panel3->setFrameStyle(QFrame::Box | QFrame::Plain);
    CboLinkFile = MakeList(Panel3, "CboLinkFile", {8, 12, 121, 21}, 8);
    CboLinkFile->addItem(Q("完整成语字库"));
    CboLinkFile->addItem(Q("精简迷你字库"));
    CboChengNum = MakeList(Panel3, "CboChengNum", {136, 12, 115, 21}, 10);
    CboChengNum->addItem(Q("成语长度不限"));
    for (int i = 3; i <= 10; ++i) CboChengNum->addItem(Q(std::to_string(i) + "个成语"));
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
    on(LedtPinYin, &QLineEdit::textChanged, &TFrmMain::LedtPinYinChange);
    on(Image1, &TImage::Clicked, &TFrmMain::Image1Click);
    on(N1, &QAction::triggered, &TFrmMain::N1Click);
    on(N2, &QAction::triggered, &TFrmMain::N2Click);
    on(N3, &QAction::triggered, &TFrmMain::N3Click);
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
    for (int i = 0; i < 3; ++i)
        connect(new QShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + i)), this), &QShortcut::activated, this,
                [this, i] { Page1->setCurrentIndex(i); });
}

void TFrmMain::FocusSearchEdit() {
    QLineEdit* edits[] = {LedtPinYin, LedtChengYu, LedtWord};
    QLineEdit* e = edits[std::clamp(Page1->currentIndex(), 0, 2)];
    e->setFocus(Qt::ShortcutFocusReason);
    e->selectAll();
}

// ---- window geometry ----

std::string TFrmMain::Caption() const { return std::string(AppTitle) + " " + env_.makerUrl + " "; }

int TFrmMain::ClientWidth() const { return width(); }

// The menu bar has its size only once shown; before that its hint stands for it.
int TFrmMain::MenuHeight() const { return menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height(); }

int TFrmMain::ClientHeight() const { return height() - MenuHeight(); }

void TFrmMain::SetClientSize(int w, int h) { resize(std::max(w, 1), std::max(h, 0) + MenuHeight()); }

int TFrmMain::WindowStateValue() const {
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return 1;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

int TFrmMain::GridHeight(const TStringGrid* grid) const {
    return grid == GridRavOdi ? page1_->BandHeight(GridRavOdi) : page2_->BandHeight(GridChengYu);
}

void TFrmMain::SetGridHeight(TStringGrid* grid, int h) {
    (grid == GridRavOdi ? page1_ : page2_)->SetBandHeight(grid, std::max(h, 0));
}

// ---- show and close ----

void TFrmMain::setVisible(bool visible) {
    if (visible && !shown_) {
        shown_ = true;
        Guarded(this, [this] { FormShow(); });
        // The index files are read and checked once the window has been painted, before the
        // user can act, so that the first paint does not wait for them; a window that is not
        // painted (minimised) has them read a little later.
        installEventFilter(this);
        QTimer::singleShot(500, this, [this] { AfterFirstPaint(); });
        QMainWindow::setVisible(true);
        return;
    }
    QMainWindow::setVisible(visible);
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* e) {
    if (watched == this && e->type() == QEvent::Paint) {
        removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { AfterFirstPaint(); });
    }
    return QMainWindow::eventFilter(watched, e);
}

void TFrmMain::AfterFirstPaint() {
    if (indexFilesLoaded_ || closing_) return;
    indexFilesLoaded_ = true;
    setWindowIcon(AppIcon());  // the icon's pictures are decoded after the first paint too
    LoadIndexFiles();
    ReportStartProblems();
}

void TFrmMain::FormShow() {
    FillLists();
    // Set by the program: no coupling reacts.
    for (QComboBox* c : {CboZiYi, CboBuShou2, CboZiMu2, CboBiHua, CboBiHua2, CboAllBiHua}) c->setCurrentIndex(0);
    AppDir = FolderOf(env_.executablePath());
    OpenSettings();
    ApplyPlacement(ReadPlacement(*IniSet));
    ProgRavOdi->SetMin(1);
    ProgRavOdi->SetMax(dict::RavOdiRecordCount);
    ProgChengYu->SetMin(1);
    ProgChengYu->SetMax(dict::ChengYuRecordCount);
    OpenIndexFiles();
    RavOdiIds.clear();
    ChengYuIds.clear();
}

void TFrmMain::FillLists() {
    for (const char* s : {"不使用", "小范围", "大范围"}) CboZiYi->addItem(Q(s));
    CboZiMu2->addItem(Q("不使用"));
    for (char c = 'a'; c <= 'z'; ++c) CboZiMu2->addItem(QString(QChar(c)));
    // Each entry keeps its GBK bytes, so that FE 71 reaches the search unchanged.
    for (const std::string& e : dict::BuShouListEntries()) CboBuShou2->addItem(Q(e), QByteArray::fromStdString(e));
    for (int i = 0; i <= 69; ++i) CboBiHua->addItem(QString::number(i));
    CboBiHua2->addItem(Q("不使用"));
    for (int i = 1; i <= 69; ++i) CboBiHua2->addItem(QString::number(i));
    for (int i = 1; i <= 69; ++i) CboAllBiHua->addItem(QString::number(i));
}

void TFrmMain::OpenSettings() {
    const std::string path = env_.settingsFile.empty() ? AppDir + dat::Settings : env_.settingsFile;
    IniSet = std::make_unique<TIniFile>(path);
    if (std::string why = PrepareSettingsFile(path); !why.empty()) {
        keepSettingsFile_ = true;
        startProblems_.push_back(std::move(why));
    }
}

void TFrmMain::ApplyPlacement(WindowPlacement p) {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
        const QRect a = s->availableGeometry();
        // What the frame adds is known once the window has one; the menu bar always counts.
        const QRect f = frameGeometry(), g = geometry();
        const int fw = std::max(0, f.width() - g.width()), fh = std::max(0, f.height() - g.height()) + MenuHeight();
        p = KeepOnScreen(p, {a.x(), a.y(), a.width(), a.height()}, fw, fh);
    }
    move(p.left, p.top);
    SetClientSize(p.width, p.height);
    setWindowState(p.state == 1 ? Qt::WindowMinimized : p.state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
    SetGridHeight(GridRavOdi, p.gridRavOdi);
    SetGridHeight(GridChengYu, p.gridChengYu);
}

// The index files are held for the window's life from the first show on, and read into
// memory once; one that cannot be opened or is damaged is said so, and its searches find nothing.
void TFrmMain::OpenIndexFiles() {
    indexProblems_.clear();
    for (auto [file, name] : {std::pair{&RavOdiFile, dat::RavOdiIndex}, std::pair{&ChengYuFile, dat::ChengYuIndex}})
        if (!file->Open(AppDir + name)) indexProblems_.push_back(dict::OpenProblem(file->Error()));
        else indexProblems_.emplace_back();
}

void TFrmMain::LoadIndexFiles() {
    for (auto [file, name, check, k] : {std::tuple{&RavOdiFile, dat::RavOdiIndex, &dict::CheckRavOdiIndex, 0},
                                        std::tuple{&ChengYuFile, dat::ChengYuIndex, &dict::CheckChengYuIndex, 1}}) {
        std::string why = indexProblems_[static_cast<std::size_t>(k)];
        if (why.empty()) why = dict::LoadIndexFile(*file, check);
        if (!why.empty())
            startProblems_.push_back("索引文件 " + GbkPath(AppDir + name) + "：" + why + "，相应的查找将找不到结果。");
    }
}

void TFrmMain::ReportStartProblems() {
    if (startProblems_.empty() || closing_) return;
    std::string text;
    for (const std::string& p : startProblems_) text += (text.empty() ? "" : "\r\n") + p;
    startProblems_.clear();
    ShowMessage(this, text);
}

void TFrmMain::closeEvent(QCloseEvent* e) {
    if (!closed_) FormClose();
    e->accept();
}

void TFrmMain::FormClose() {
    closing_ = true;  // a running scan or chain search stops at its next step
    RavOdiFile.Close();
    ChengYuFile.Close();
    if (IniSet && !keepSettingsFile_) {
        WindowPlacement p;
        p.state = WindowStateValue();
        p.left = x();
        p.top = y();
        p.width = ClientWidth();
        p.height = ClientHeight();
        p.gridRavOdi = GridHeight(GridRavOdi);
        p.gridChengYu = GridHeight(GridChengYu);
        try {
            WritePlacement(*IniSet, p);
        } catch (const Error& err) {
            // The settings file keeps what it held; the window closes anyway.
            ShowError(this, err.what());
        }
    }
    if (FrmBiShun) {
        if (FrmBiShun->isVisible()) SaveStrokeViewPlace(QRect(FrmBiShun->pos(), FrmBiShun->size()));
        FrmBiShun->OnHide = nullptr;
        FrmBiShun->hide();
    }
    IniSet.reset();
    LinkWords.clear();
    Aquery.Close();
    Aconn.Close();
    db::CloseCachedHandles();
    closed_ = true;
}

// ---- scans ----

bool TFrmMain::Pump() {
    if (ProcessMessages) {
        ProcessMessages();
    } else if (!pumpClock_.isValid() || pumpClock_.nsecsElapsed() >= 1'000'000) {
        // Within a millisecond nothing the user sees or does can be waiting.
        QCoreApplication::processEvents();
        pumpClock_.restart();
    }
    return !closing_;
}

TPump TFrmMain::MakePump(unsigned every, const bool* stop) {
    // Asking the event loop and even the clock costs far more than a record's test, so the
    // window is asked every so many steps; every step when a test takes the step itself.
    return TPump([this, stop] { return Pump() && !(stop && *stop); }, ProcessMessages ? 1 : every);
}

void TFrmMain::RunCharScan(const dict::RavOdiTest& test) {
    // One character search at a time: both search buttons stay disabled for the scan.
    const bool b1 = Btn1->isEnabled(), b2 = Btn2->isEnabled();
    ScopeExit restore([&] {
        Btn1->setEnabled(b1);
        Btn2->setEnabled(b2);
    });
    Btn1->setEnabled(false);
    Btn2->setEnabled(false);
    TPump pump = MakePump(64);
    ScopeExit count([&] { pumps_ += pump.Steps(); });
    dict::ScanHooks hooks;
    hooks.progress = [this](int n) { ProgRavOdi->SetPosition(n); };
    hooks.pump = &pump;
    dict::ScanEnd end;
    try {
        end = dict::ScanRavOdi(RavOdiFile, RecBuf, test, RavOdiIds, RavOdiText, hooks);
    } catch (...) {
        // The grid shows what the lists hold, so no cell points past them.
        if (!closing_) FillGridRavOdi();
        throw;
    }
    if (end == dict::ScanEnd::Completed && !closing_) FillGridRavOdi();
}

void TFrmMain::FillGridRavOdi() {
    const dict::GridShape shape =
        dict::RavOdiGridShape(GridRavOdi->width(), GridRavOdi->DefaultColWidth(), RavOdiIds.size());
    GridRavOdi->SetCells(shape.cols, shape.rows, dict::RavOdiGridCells(RavOdiText, shape));
}

void TFrmMain::FindByBiHua(int strokes) {
    RunCharScan([strokes](const dict::RavOdiRecord& r, int) { return dict::MatchBiHua(r, strokes); });
}

void TFrmMain::FindByPinYin(const std::string& pinyin) {
    RunCharScan([&pinyin](const dict::RavOdiRecord& r, int) { return dict::MatchPinYin(dict::RecordReadings(r), pinyin); });
}

void TFrmMain::FindByHanZi(const std::string& text) {
    RunCharScan([&text](const dict::RavOdiRecord& r, int) { return dict::MatchHanZi(dict::RecordCharacter(r), text); });
    if (closing_) return;
    GridRavOdi->setFocus();  // does nothing while another tab is in front
    GridRavOdi->SelectCell(0, 0);
    GridRavOdiDblClick();
}

void TFrmMain::FindByBuShou(const std::string& radical, int radicalStrokes, int remaining) {
    RunCharScan([&](const dict::RavOdiRecord& r, int) { return dict::MatchBuShou(r, radical, radicalStrokes, remaining); });
}

void TFrmMain::FindCombined(const std::string& initial, const std::string& radical, int minStrokes,
                            const std::string& keywords, int scope) {
    dict::CombinedQuery q;
    q.initial = initial;
    q.radical = radical;
    q.minStrokes = minStrokes;
    q.keywords = dict::SplitKeywords(keywords);
    q.scope = scope;
    // The meaning condition reads the explanations on a connection of its own, so that an
    // entry shown during the scan (its pending-message steps let one run) cannot disturb it.
    std::unique_ptr<detail::TMeaningSearch> meaning;
    if (scope == 1 || scope == 2)
        meaning = std::make_unique<detail::TMeaningSearch>(DatabasePath(0), env_.databasePassword(), q.keywords, scope);
    const dict::MeaningTest test = [&meaning](int n) { return meaning->Matches(n); };
    RunCharScan([&](const dict::RavOdiRecord& r, int n) { return dict::MatchCombined(r, n, q, test); });
}

void TFrmMain::SearchFor(const std::string& gbk) {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    const std::string t = gbk::Trim(gbk);
    if (t.empty()) return;
    Page1->setCurrentIndex(0);
    LedtPinYin->setText(Q(t));
    RdoPinYin->setChecked(true);
    // As the user's click: while a search runs the text waits in its edit.
    Btn1->click();
    if (t.size() < 8 || !gbk::IsGbkText(t) || closing_) return;
    LedtChengYu->setText(Q(t));
    if (!BtnChengYu->isEnabled()) return;
    BtnChengYu->click();
    if (!ChengYuIds.empty()) Page1->setCurrentIndex(1);
}

// ---- character tab handlers ----

void TFrmMain::Btn1Click() {
    Btn1->setEnabled(false);
    ScopeExit enable([this] { Btn1->setEnabled(true); });
    if (RdoPinYin->isChecked()) {
        const std::string t = gbk::Trim(G(LedtPinYin->text()));
        if (t.empty()) {
            ShowMessage(this, "请输入！");
            LedtPinYin->setFocus();
            return;
        }
        if (t[0] >= 'a' && t[0] <= 'z') FindByPinYin(t);
        else FindByHanZi(t);
    }
    if (RdoBuShou->isChecked()) {
        if (SelBuShou.empty() || SelBuShouBiHua == 0) {
            ShowMessage(this, "请先选择一个部首！");
            BtnBuShouClick();
            return;
        }
        FindByBuShou(SelBuShou, SelBuShouBiHua, CboBiHua->currentIndex());
        if (!RavOdiText.empty()) BtnBuShou->setText(Q("选择部首"));
    }
    if (RdoBiHua->isChecked()) FindByBiHua(CboAllBiHua->currentIndex() + 1);
}

void TFrmMain::BtnBuShouClick() {
    auto dlg = std::make_unique<TFrmBuShou>(this);
    dlg->exec();
    if (dlg->Tag == 0) return;
    BtnBuShou->setText(Q(dlg->PickedBuShou));
    SelBuShou = dlg->PickedBuShou;
    SelBuShouBiHua = dlg->PickedBiHua;
    dlg.reset();
    RdoPinYin->setChecked(false);
    RdoBuShou->setChecked(true);
    RdoBiHua->setChecked(false);
}

void TFrmMain::Btn2Click() {
    Btn2->setEnabled(false);
    ScopeExit enable([this] { Btn2->setEnabled(true); });
    const std::string initial = CboZiMu2->currentIndex() == 0 ? std::string() : G(CboZiMu2->currentText());
    std::string radical;
    if (CboBuShou2->currentIndex() >= 1) {
        radical = CboBuShou2->currentData().toByteArray().toStdString();
        if (radical.size() != 2) {
            ShowMessage(this, "必须选择一个笔画！");
            return;
        }
    }
    const int minStrokes = CboBiHua2->currentIndex();
    std::string keywords = gbk::Trim(G(LedtZiYi->text()));
    if (CboZiYi->currentIndex() != 0) {
        if (keywords.empty()) {
            ShowMessage(this, "如果选择了字意查询，请输入包含的关键字，多个关键字用空格隔开！");
            LedtZiYi->setFocus();
            return;
        }
        ShowMessage(this, "选择了字意查询，速度会比较慢，请耐心等待！");
    } else {
        keywords.clear();
    }
    SetConnection(0);
    FindCombined(initial, radical, minStrokes, keywords, CboZiYi->currentIndex());
}

std::string TFrmMain::DatabasePath(int which) const {
    return (AppDir.empty() ? FolderOf(env_.executablePath()) : AppDir) + (which == 0 ? dat::RavOdiDatabase : dat::ChengYuDatabase);
}

void TFrmMain::SetConnection(int which) { Aconn.SetDatabase(DatabasePath(which), env_.databasePassword()); }

void TFrmMain::GridRavOdiDblClick() {
    const int c = GridRavOdi->Col(), r = GridRavOdi->Row();
    if (c < 0 || r < 0 || GridRavOdi->Cell(c, r).size() != 2) return;
    const int i = dict::GridCellIndex({GridRavOdi->ColCount(), GridRavOdi->RowCount()}, c, r, RavOdiIds.size());
    if (i < 0) return;
    SetConnection(0);
    const detail::RavOdiEntry e = detail::ReadRavOdiEntry(Aconn, Aquery, RavOdiIds[static_cast<std::size_t>(i)]);
    Memo1->SetText(detail::FormatRavOdiEntry(e));
    ShownChar = GridRavOdi->Cell(c, r);
    if (FrmBiShun && FrmBiShun->isVisible()) FrmBiShun->ShowCharacter(ShownChar);
}

void TFrmMain::GridRavOdiMouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    ShowMessage(this, "共找到 " + std::to_string(RavOdiIds.size()) + " 个汉字！");
}

// ---- idiom tab ----

void TFrmMain::BtnChengYuClick() {
    const std::string t = gbk::Trim(G(LedtChengYu->text()));
    if (t.empty()) {
        ShowMessage(this, "请输入成语，可以用“=”代替不知道的文字。");
        LedtChengYu->setFocus();
        return;
    }
    BtnChengYu->setEnabled(false);
    ScopeExit enable([this] { BtnChengYu->setEnabled(true); });
    const std::string pattern = dict::MakeChengYuPattern(t);
    std::string hitText;
    TPump pump = MakePump(64);
    ScopeExit count([&] { pumps_ += pump.Steps(); });
    dict::ScanHooks hooks;
    hooks.progress = [this](int n) { ProgChengYu->SetPosition(n); };
    hooks.pump = &pump;
    if (dict::ScanChengYu(ChengYuFile, pattern, ChengYuIds, hitText, hooks) == dict::ScanEnd::Stopped || closing_)
        return;
    const dict::GridShape shape = dict::ChengYuGridShape(GridChengYu->width(), GridChengYu->DefaultColWidth(), ChengYuIds.size());
    GridChengYu->SetCells(shape.cols, shape.rows, dict::ChengYuGridCells(hitText, ChengYuIds.size(), shape));
    if (!ChengYuIds.empty()) {
        GridChengYu->setFocus();
        GridChengYu->SelectCell(0, 0);
        GridChengYuDblClick();
    }
}

void TFrmMain::GridChengYuDblClick() {
    const int c = GridChengYu->Col(), r = GridChengYu->Row();
    if (c < 0 || r < 0 || GridChengYu->Cell(c, r).empty()) return;
    const int i = dict::GridCellIndex({GridChengYu->ColCount(), GridChengYu->RowCount()}, c, r, ChengYuIds.size());
    if (i < 0) return;
    SetConnection(1);
    const detail::ChengYuEntry e = detail::ReadChengYuEntry(Aconn, Aquery, ChengYuIds[static_cast<std::size_t>(i)]);
    Memo2->SetText(detail::FormatChengYuEntry(e));
}

void TFrmMain::GridChengYuMouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    ShowMessage(this, "共找到 " + std::to_string(ChengYuIds.size()) + " 个成语！");
}

// ---- chain tab ----

void TFrmMain::LoadLinkWords() {
    LinkWords.clear();
    LinkWords = chain::LoadWordList(AppDir + (CboLinkFile->currentIndex() == 0 ? dat::FullWordList : dat::MiniWordList));
}

void TFrmMain::LinkChengYu(int startLine) {
    if (LinkWords.empty()) LoadLinkWords();
    const int wanted = chain::WantedLength(CboChengNum->currentIndex(), LinkWords.size());
    const std::string head = gbk::Trim(G(LedtWord->text()));
    if (head.size() != 2) {
        ShowMessage(this, "请输入一个汉字，作为龙头");
        LedtWord->setFocus();
        return;
    }
    // The search walks the list as loaded now; a new choice of list stops it first.
    const std::vector<std::string> words = LinkWords;
    ScopeExit running([this] { chainRunning_ = false; });
    chainRunning_ = true;
    stopChain_ = false;
    TPump pump = MakePump(1024, &stopChain_);  // a line costs a few nanoseconds
    ScopeExit count([&] { pumps_ += pump.Steps(); });
    chain::LinkHooks hooks;
    hooks.tick = env_.tick;
    hooks.pump = &pump;
    hooks.countdown = [this](int s) { BtnLinked->setText(QString::number(s)); };
    const chain::LinkOutcome out = chain::LinkChengYu(words, startLine, head, wanted, hooks);
    if (!closing_) MeoLink->SetText(out.text);
    NextLinkStart = out.nextLinkStart;
    BtnLinked->setText(Q("成语接龙"));
    if (reloadAfterChain_ && !closing_) {
        reloadAfterChain_ = false;
        LoadLinkWords();
    }
}

void TFrmMain::BtnLinkedClick() {
    BtoNext->setEnabled(false);
    BtnLinked->setEnabled(false);
    ScopeExit enable([this] {
        BtoNext->setEnabled(true);
        BtnLinked->setEnabled(true);
    });
    LinkChengYu(0);
}

void TFrmMain::BtoNextClick() {
    if (LinkWords.empty()) LoadLinkWords();
    BtoNext->setEnabled(false);
    BtnLinked->setEnabled(false);
    ScopeExit enable([this] {
        BtoNext->setEnabled(true);
        BtnLinked->setEnabled(true);
    });
    LinkChengYu(chain::NextGroupStart(NextLinkStart, LinkWords.size()));
}

void TFrmMain::CboLinkFileChange() {
    if (chainRunning_) {
        stopChain_ = true;
        reloadAfterChain_ = true;
        return;
    }
    LoadLinkWords();
}

// ---- input coupling, picture, menu ----

void TFrmMain::CboBiHuaChange() {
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
    if (LedtPinYin->text().isEmpty()) return;
    RdoPinYin->setChecked(true);
    RdoBuShou->setChecked(false);
    RdoBiHua->setChecked(false);
}

void TFrmMain::Image1Click() {
    const std::string url = ResolveMakerUrl(env_.makerUrl, AppDir.empty() ? FolderOf(env_.executablePath()) : AppDir);
    if (env_.openUrl) env_.openUrl(url);  // the outcome is not looked at
}

void TFrmMain::N1Click() {
    TFrmHelp dlg(nullptr);
    dlg.exec();
}

void TFrmMain::N2Click() {
    TFrmAbout dlg(nullptr);
    dlg.exec();
}

// ---- the stroke-order view ----

std::optional<detail::StrokeOrder> TFrmMain::FindStrokes(const std::string& gbk) {
    if (!strokes_) strokes_ = std::make_unique<detail::TStrokeFile>(AppDir + dat::StrokeFile);
    return strokes_->Find(gbk);
}

void TFrmMain::PlaceStrokeView() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    WindowPlacement p;
    p.width = FrmBiShun->width();
    p.height = FrmBiShun->height();
    // Beside the main window at first, then where the user left it.
    p.left = frameGeometry().right() + 1;
    p.top = frameGeometry().top();
    if (IniSet)
        if (const std::optional<Rect> r = ReadWindowPlace(*IniSet, "bishun")) {
            p.left = r->left;
            p.top = r->top;
            p.width = r->width;
            p.height = r->height;
        }
    if (s) {
        const QRect a = s->availableGeometry();
        p = KeepOnScreen(p, {a.x(), a.y(), a.width(), a.height()}, 0, 0);
    }
    FrmBiShun->move(p.left, p.top);
    FrmBiShun->resize(p.width, p.height);
}

void TFrmMain::SaveStrokeViewPlace(const QRect& r) {
    if (!IniSet || keepSettingsFile_) return;
    try {
        WriteWindowPlace(*IniSet, "bishun", {r.x(), r.y(), r.width(), r.height()});
    } catch (const Error& err) {
        ShowError(this, err.what());
    }
}

void TFrmMain::N3Click() {
    if (!FrmBiShun) {
        FrmBiShun = Named(new TFrmBiShun(this, [this](const std::string& gbk) { return FindStrokes(gbk); }), "FrmBiShun");
        FrmBiShun->OnHide = [this](const QRect& r) { SaveStrokeViewPlace(r); };
        PlaceStrokeView();
    }
    FrmBiShun->show();
    FrmBiShun->raise();
    FrmBiShun->activateWindow();
    if (ShownChar.empty()) FrmBiShun->ShowNothing(Q("请先查找并显示一个汉字的解释。"));
    else if (FrmBiShun->Character() != ShownChar) FrmBiShun->ShowCharacter(ShownChar);
}

}  // namespace qj::forms
