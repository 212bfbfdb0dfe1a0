#include "UntMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "Dialogs.h"
#include "Pictures.h"
#include "QtText.h"
#include "UntAbout.h"
#include "UntBuShou.h"
#include "UntHelp.h"
#include "chain/LinkSearch.h"
#include "detail/DetailView.h"
#include "dict/BuShouTable.h"
#include "dict/CharSearch.h"
#include "dict/IdiomSearch.h"
#include "platform/AppPath.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"

namespace qj::forms {

TFrmMain* FrmMain = nullptr;

MainEnvironment DefaultEnvironment() {
    MainEnvironment env;
    env.executablePath = [] { return ExecutablePath(); };
    env.tick = [] { return GetTickCount(); };
    env.openUrl = [](const std::string& url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); };
    return env;
}

namespace {

// Re-enables a button however its handler ends.
struct EnableAtEnd {
    std::vector<QPushButton*> buttons;
    ~EnableAtEnd() {
        for (QPushButton* b : buttons) b->setEnabled(true);
    }
};

QComboBox* MakeList(QWidget* parent, int x, int y, int w, int h, int visible) {
    auto* c = new QComboBox(parent);
    c->setGeometry(x, y, w, h);
    c->setEditable(false);
    c->setMaxVisibleItems(visible);
    return c;
}

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w, int h) {
    auto* l = new QLabel(Q(text), parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* text, int x, int y, int w, int h, const QString& picture = {},
                        int pw = 16, int ph = 16) {
    auto* b = new QPushButton(Q(text), parent);
    b->setGeometry(x, y, w, h);
    if (!picture.isEmpty()) {
        b->setIcon(QIcon(Picture(picture, pw, ph)));
        b->setIconSize(QSize(pw, ph));
    }
    return b;
}

void StyleMemo(TMemo* m) {
    m->setFont(SongTi(19));
    SetColours(m, Qt::white, Qt::black);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void StyleGrid(TStringGrid* g, int fontHeight) {
    g->setFont(SongTi(fontHeight));
    SetColours(g, QColor(0, 0, 255));
}

}  // namespace

TFrmMain::TFrmMain(MainEnvironment env, QWidget* owner) : QMainWindow(owner), env_(std::move(env)) {
    setObjectName("FrmMain");
    setFont(SongTi(13));
    setWindowIcon(AppIcon());

    // Application settings beside the program: the maker's address and the database password.
    const TIniFile appIni(FolderOf(env_.executablePath()) + "dat/app.ini");
    makerUrl_ = appIni.ReadString("maker", "url", "dat/qingjian.html");
    dbPassword_ = appIni.ReadString("database", "password", "");
    setWindowTitle(Q(Caption()));

    H1 = menuBar()->addMenu(Q("帮助(&H)"));
    H1->setObjectName("H1");
    N1 = H1->addAction(Q("使用说明"));
    N1->setObjectName("N1");
    N2 = H1->addAction(Q("关于软件"));
    N2->setObjectName("N2");

    Page1 = new QTabWidget(this);
    Page1->setObjectName("Page1");
    setCentralWidget(Page1);
    page1_ = new TDockPage;
    page2_ = new TDockPage;
    page3_ = new TDockPage;
    TabSheet1 = page1_;
    TabSheet2 = page2_;
    TabSheet3 = page3_;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3->setObjectName("TabSheet3");
    Page1->addTab(TabSheet1, QIcon(Picture("tab-dict", 16, 16)), Q("新华字典"));
    Page1->addTab(TabSheet2, QIcon(Picture("tab-idiom", 16, 16)), Q("成语字典"));
    Page1->addTab(TabSheet3, QIcon(Picture("tab-chain", 16, 16)), Q("成语接龙"));
    Page1->setIconSize(QSize(16, 16));

    BuildTab1();
    BuildTab2();
    BuildTab3();
    SetTabOrder();
    ConnectHandlers();

    // The designed client area; the settings file decides the real one at first show.
    SetClientSize(979, 830);
    FrmMain = this;
}

TFrmMain::~TFrmMain() {
    if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::BuildTab1() {
    ProgRavOdi = new TProgressBar(page1_);
    ProgRavOdi->setObjectName("ProgRavOdi");
    Panel1 = new QWidget(page1_);
    Panel1->setObjectName("Panel1");

    RdoPinYin = new QRadioButton(Q("拼音查字"), Panel1);
    RdoPinYin->setGeometry(3, 12, 73, 17);
    RdoBuShou = new QRadioButton(Q("部首查字"), Panel1);
    RdoBuShou->setGeometry(3, 48, 81, 17);
    RdoBiHua = new QRadioButton(Q("笔画数查字"), Panel1);
    RdoBiHua->setGeometry(3, 85, 89, 17);
    for (QRadioButton* r : {RdoPinYin, RdoBuShou, RdoBiHua}) {
        r->setFont(SongTi(13));
        SetColours(r, QColor(0, 0, 255));
    }
    RdoPinYin->setChecked(true);
    RdoPinYin->setObjectName("RdoPinYin");
    RdoBuShou->setObjectName("RdoBuShou");
    RdoBiHua->setObjectName("RdoBiHua");

    BtnBuShou = MakeButton(Panel1, "选择部首", 95, 38, 105, 35);
    BtnBuShou->setObjectName("BtnBuShou");
    Label4 = MakeLabel(Panel1, "总笔画数", 95, 86, 52, 13);
    Label4->setObjectName("Label4");
    CboAllBiHua = MakeList(Panel1, 150, 83, 55, 21, 20);
    CboAllBiHua->setObjectName("CboAllBiHua");
    LedtPinYin = new TLabeledEdit(Panel1, "拼音或汉字");
    LedtPinYin->SetBounds(165, 8, 164, 21);
    LedtPinYin->setObjectName("LedtPinYin");
    Label3 = MakeLabel(Panel1, "剩余笔画数", 210, 48, 65, 13);
    Label3->setObjectName("Label3");
    Btn1 = MakeButton(Panel1, "查找", 216, 78, 113, 30, "find");
    Btn1->setObjectName("Btn1");
    CboBiHua = MakeList(Panel1, 278, 45, 50, 21, 20);
    CboBiHua->setObjectName("CboBiHua");

    GroupBox1 = new QGroupBox(Q("组合查字"), Panel1);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(340, 5, 609, 100);
    Label2 = MakeLabel(GroupBox1, "字意查找", 8, 28, 52, 13);
    Label2->setObjectName("Label2");
    CboZiYi = MakeList(GroupBox1, 64, 24, 70, 21, 20);
    CboZiYi->setObjectName("CboZiYi");
    Label5 = MakeLabel(GroupBox1, "首字母", 148, 28, 39, 13);
    Label5->setObjectName("Label5");
    CboZiMu2 = MakeList(GroupBox1, 192, 24, 70, 21, 20);
    CboZiMu2->setObjectName("CboZiMu2");
    Label6 = MakeLabel(GroupBox1, "部首", 272, 28, 26, 13);
    Label6->setObjectName("Label6");
    CboBuShou2 = MakeList(GroupBox1, 304, 20, 95, 32, 20);
    CboBuShou2->setObjectName("CboBuShou2");
    CboBuShou2->setFont(SongTi(24));
    Label7 = MakeLabel(GroupBox1, "最少笔画数", 410, 28, 65, 13);
    Label7->setObjectName("Label7");
    CboBiHua2 = MakeList(GroupBox1, 480, 24, 81, 21, 20);
    CboBiHua2->setObjectName("CboBiHua2");
    Image1 = new TImage(GroupBox1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(565, 20, 32, 32);
    Image1->setPixmap(Picture("qingjian", 32, 32));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(Q("访问网站"));
    LedtZiYi = new TLabeledEdit(GroupBox1, "包含字意");
    LedtZiYi->SetBounds(64, 64, 441, 21);
    LedtZiYi->setObjectName("LedtZiYi");
    Btn2 = MakeButton(GroupBox1, "查找", 512, 60, 89, 30, "binoculars", 16, 15);
    Btn2->setObjectName("Btn2");

    GridRavOdi = new TStringGrid(page1_, 20, 5, 35, 24);
    GridRavOdi->setObjectName("GridRavOdi");
    StyleGrid(GridRavOdi, 20);
    Memo1 = new TMemo(page1_);
    Memo1->setObjectName("Memo1");
    StyleMemo(Memo1);
    Splitter1 = new TSplitter(page1_, GridRavOdi);
    Splitter1->setObjectName("Splitter1");

    page1_->AddTop(ProgRavOdi, 16);
    page1_->AddTop(Panel1, 115);
    page1_->AddTop(GridRavOdi, 161);
    page1_->AddTop(Splitter1, 3);
    page1_->SetFill(Memo1);
}

void TFrmMain::BuildTab2() {
    ProgChengYu = new TProgressBar(page2_);
    ProgChengYu->setObjectName("ProgChengYu");
    Panel2 = new QWidget(page2_);
    Panel2->setObjectName("Panel2");
    LedtChengYu = new TLabeledEdit(Panel2, "输入成语");
    LedtChengYu->setFont(SongTi(19));
    LedtChengYu->SetBounds(56, 8, 313, 27);
    LedtChengYu->setObjectName("LedtChengYu");
    BtnChengYu = MakeButton(Panel2, "查找", 376, 8, 89, 30, "find");
    BtnChengYu->setObjectName("BtnChengYu");

    GridChengYu = new TStringGrid(page2_, 6, 3, 200, 24);
    GridChengYu->setObjectName("GridChengYu");
    StyleGrid(GridChengYu, 19);
    Memo2 = new TMemo(page2_);
    Memo2->setObjectName("Memo2");
    StyleMemo(Memo2);
    Splitter2 = new TSplitter(page2_, GridChengYu);
    Splitter2->setObjectName("Splitter2");

    page2_->AddTop(ProgChengYu, 16);
    page2_->AddTop(Panel2, 45);
    page2_->AddTop(GridChengYu, 161);
    page2_->AddTop(Splitter2, 3);
    page2_->SetFill(Memo2);
}

void TFrmMain::BuildTab3() {
    Panel3 = new QFrame(page3_);
    Panel3->setObjectName("Panel3");
    Panel3->setFrameStyle(QFrame::Box | QFrame::Plain);
    CboLinkFile = MakeList(Panel3, 8, 12, 121, 21, 8);
    CboLinkFile->setObjectName("CboLinkFile");
    CboLinkFile->addItem(Q("完整成语字库"));
    CboLinkFile->addItem(Q("精简迷你字库"));
    CboLinkFile->setCurrentIndex(0);
    CboChengNum = MakeList(Panel3, 136, 12, 115, 21, 10);
    CboChengNum->setObjectName("CboChengNum");
    CboChengNum->addItem(Q("成语长度不限"));
    for (int i = 3; i <= 10; ++i) CboChengNum->addItem(Q(std::to_string(i) + "个成语"));
    CboChengNum->setCurrentIndex(0);
    LedtWord = new TLabeledEdit(Panel3, "输入成语龙头首字");
    LedtWord->setFont(SongTi(19));
    LedtWord->SetBounds(368, 8, 65, 27);
    LedtWord->setObjectName("LedtWord");
    BtnLinked = MakeButton(Panel3, "成语接龙", 440, 8, 97, 33);
    BtnLinked->setObjectName("BtnLinked");
    BtoNext = MakeButton(Panel3, "下一组", 544, 8, 57, 33);
    BtoNext->setObjectName("BtoNext");
    MeoLink = new TMemo(page3_);
    MeoLink->setObjectName("MeoLink");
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
    connect(GridRavOdi, &TStringGrid::MouseUp, this,
            [this](Qt::MouseButton b) { Guarded(this, [&] { GridRavOdiMouseUp(b); }); });
    connect(GridChengYu, &TStringGrid::MouseUp, this,
            [this](Qt::MouseButton b) { Guarded(this, [&] { GridChengYuMouseUp(b); }); });
}

// ---- window geometry ----

std::string TFrmMain::Caption() const { return std::string(AppTitle) + " " + makerUrl_ + " "; }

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
        QMainWindow::setVisible(true);
        QTimer::singleShot(0, this, [this] { ReportMissingFiles(); });
        return;
    }
    QMainWindow::setVisible(visible);
}

void TFrmMain::FormShow() {
    // 1. The choice lists.
    for (const char* s : {"不使用", "小范围", "大范围"}) CboZiYi->addItem(Q(s));
    CboZiMu2->addItem(Q("不使用"));
    for (char c = 'a'; c <= 'z'; ++c) CboZiMu2->addItem(QString(QChar(c)));
    for (const std::string& e : dict::BuShouListEntries())
        CboBuShou2->addItem(Q(e), QByteArray(e.data(), static_cast<qsizetype>(e.size())));
    for (int i = 0; i <= 69; ++i) CboBiHua->addItem(QString::number(i));
    CboBiHua2->addItem(Q("不使用"));
    for (int i = 1; i <= 69; ++i) CboBiHua2->addItem(QString::number(i));
    for (int i = 1; i <= 69; ++i) CboAllBiHua->addItem(QString::number(i));
    // 2. First entries, set by the program: no coupling reacts.
    for (QComboBox* c : {CboZiYi, CboBuShou2, CboZiMu2, CboBiHua, CboBiHua2, CboAllBiHua}) c->setCurrentIndex(0);
    // 3, 4. The program's folder and the settings file.
    AppDir = FolderOf(env_.executablePath());
    IniSet = std::make_unique<TIniFile>(AppDir + "dat/set.ini");
    // 5. Placement, state and grid heights.
    const int left = IniSet->ReadInteger("window", "left", 10);
    const int top = IniSet->ReadInteger("window", "top", 10);
    move(left, top);
    const int w = IniSet->ReadInteger("window", "width", 400);
    const int h = IniSet->ReadInteger("window", "height", 400);
    SetClientSize(w, h);
    const int state = IniSet->ReadInteger("window", "state", 0);
    // Values outside 0..2 are taken as normal.
    setWindowState(state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
    SetGridHeight(GridRavOdi, std::max(IniSet->ReadInteger("window", "GridRavOdi", 160), 30));
    SetGridHeight(GridChengYu, std::max(IniSet->ReadInteger("window", "GridChengYu", 160), 30));
    // 6. Progress ranges.
    ProgRavOdi->SetMin(1);
    ProgRavOdi->SetMax(dict::RavOdiRecordCount);
    ProgChengYu->SetMin(1);
    ProgChengYu->SetMax(dict::ChengYuRecordCount);
    // 7. The index files, held exclusively while the window is open.
    RavOdiFile.Open(AppDir + "dat/RavOdi.dat");
    ChengYuFile.Open(AppDir + "dat/ChengYu.dat");
    // 8.
    RavOdiIds.clear();
    ChengYuIds.clear();
}

void TFrmMain::ReportMissingFiles() {
    std::string missing;
    if (!RavOdiFile.Valid()) missing += "\r\n" + GbkPath(AppDir + "dat/RavOdi.dat");
    if (!ChengYuFile.Valid()) missing += "\r\n" + GbkPath(AppDir + "dat/ChengYu.dat");
    if (missing.empty() || closing_) return;
    ShowMessage(this, "无法打开索引文件（文件不存在，或已被另一个青简书阁打开），相应的查找将找不到结果：" + missing);
}

void TFrmMain::closeEvent(QCloseEvent* e) {
    if (!closed_) FormClose();
    e->accept();
}

void TFrmMain::FormClose() {
    closing_ = true;  // a running scan or chain search stops at its next step
    RavOdiFile.Close();
    ChengYuFile.Close();
    if (IniSet) {
        try {
            const int state = WindowStateValue();
            if (state == 0) {
                IniSet->WriteInteger("window", "left", x());
                IniSet->WriteInteger("window", "top", y());
                IniSet->WriteInteger("window", "width", ClientWidth());
                IniSet->WriteInteger("window", "height", ClientHeight());
            }
            IniSet->WriteInteger("window", "state", state);
            IniSet->WriteInteger("window", "GridRavOdi", GridHeight(GridRavOdi));
            IniSet->WriteInteger("window", "GridChengYu", GridHeight(GridChengYu));
        } catch (const Error& err) {
            // The settings file keeps what it held; the window closes anyway.
            ShowError(this, err.what());
        }
    }
    IniSet.reset();
    LinkWords.clear();
    closed_ = true;
}

// ---- scans ----

bool TFrmMain::Pump() {
    ++pumps_;
    if (ProcessMessages) {
        ProcessMessages();
    } else if (!pumpClock_.isValid() || pumpClock_.nsecsElapsed() >= 1'000'000) {
        // Asking the event loop costs microseconds; within a millisecond nothing the
        // user sees or does can be waiting, so one look a millisecond serves the same.
        QCoreApplication::processEvents();
        pumpClock_.restart();
    }
    return !closing_;
}

dict::ScanHooks TFrmMain::CharScanHooks() {
    dict::ScanHooks h;
    h.progress = [this](int n) { ProgRavOdi->SetPosition(n); };
    h.pump = [this] { return Pump(); };
    return h;
}

void TFrmMain::RunCharScan(const dict::RavOdiTest& test) {
    // One character search at a time: both search buttons stay disabled for the scan.
    struct Restore {
        TFrmMain* f;
        bool b1, b2;
        ~Restore() {
            f->charScan_ = false;
            f->Btn1->setEnabled(b1);
            f->Btn2->setEnabled(b2);
        }
    } restore{this, Btn1->isEnabled(), Btn2->isEnabled()};
    charScan_ = true;
    Btn1->setEnabled(false);
    Btn2->setEnabled(false);
    dict::ScanEnd end;
    try {
        end = dict::ScanRavOdi(RavOdiFile, RecBuf, test, RavOdiIds, RavOdiText, CharScanHooks());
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
    // The query and connection stay open for the whole scan and are closed after it,
    // also when it ends in an error.
    struct CloseAtEnd {
        TFrmMain* f;
        bool on;
        ~CloseAtEnd() {
            if (!on) return;
            f->Aquery.Close();
            f->Aconn.Close();
        }
    } closeAtEnd{this, scope == 1 || scope == 2};
    const dict::MeaningLookup lookup = [this](int n) {
        Aquery.SetSql(db::IdQuery("xhzd", n));
        Aquery.Open();
        dict::Meaning m;
        if (Aquery.HasRow()) {
            m.jijie = Aquery.FieldAsText("jijie");
            m.xiangjie = Aquery.FieldAsText("xiangjie");
        }
        return m;
    };
    RunCharScan([&](const dict::RavOdiRecord& r, int n) { return dict::MatchCombined(r, n, q, lookup); });
}

// ---- character tab handlers ----

void TFrmMain::Btn1Click() {
    Btn1->setEnabled(false);
    EnableAtEnd enable{{Btn1}};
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
    EnableAtEnd enable{{Btn2}};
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

void TFrmMain::SetConnection(int which) {
    Aconn.SetDatabase(AppDir + (which == 0 ? "dat/RavOdi.db" : "dat/ChengYu.db"), dbPassword_);
}

void TFrmMain::GridRavOdiDblClick() {
    const int c = GridRavOdi->Col(), r = GridRavOdi->Row();
    if (c < 0 || r < 0 || GridRavOdi->Cell(c, r).size() != 2) return;
    const int i = dict::GridCellIndex({GridRavOdi->ColCount(), GridRavOdi->RowCount()}, c, r, RavOdiIds.size());
    if (i < 0) return;
    SetConnection(0);
    const detail::RavOdiEntry e = detail::ReadRavOdiEntry(Aconn, Aquery, RavOdiIds[static_cast<std::size_t>(i)]);
    Memo1->SetText(detail::FormatRavOdiEntry(e));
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
    EnableAtEnd enable{{BtnChengYu}};
    const std::string pattern = dict::MakeChengYuPattern(t);
    std::string hitText;
    dict::ScanHooks hooks;
    hooks.progress = [this](int n) { ProgChengYu->SetPosition(n); };
    hooks.pump = [this] { return Pump(); };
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
    LinkWords = chain::LoadWordList(AppDir + (CboLinkFile->currentIndex() == 0 ? "dat/ChengYu.txt" : "dat/MinChengYu.txt"));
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
    struct Running {
        TFrmMain* f;
        ~Running() { f->chainRunning_ = false; }
    } running{this};
    chainRunning_ = true;
    stopChain_ = false;
    chain::LinkHooks hooks;
    hooks.tick = env_.tick;
    hooks.pump = [this] { return Pump() && !stopChain_; };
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
    EnableAtEnd enable{{BtoNext, BtnLinked}};
    LinkChengYu(0);
}

void TFrmMain::BtoNextClick() {
    if (LinkWords.empty()) LoadLinkWords();
    BtoNext->setEnabled(false);
    BtnLinked->setEnabled(false);
    EnableAtEnd enable{{BtoNext, BtnLinked}};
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
    std::string url = makerUrl_;
    // A path in the setting is taken relative to the program's folder.
    if (url.find("://") == std::string::npos) {
        const std::string dir = AppDir.empty() ? FolderOf(env_.executablePath()) : AppDir;
        url = QUrl::fromLocalFile(QString::fromStdString(url.starts_with('/') ? url : dir + url)).toString().toStdString();
    }
    if (env_.openUrl) env_.openUrl(url);  // the outcome is not looked at
}

void TFrmMain::N1Click() {
    auto dlg = std::make_unique<TFrmHelp>(nullptr);
    FrmHelp = dlg.get();
    dlg->exec();
    FrmHelp = nullptr;
}

void TFrmMain::N2Click() {
    auto dlg = std::make_unique<TFrmAbout>(nullptr);
    FrmAbout = dlg.get();
    dlg->exec();
    FrmAbout = nullptr;
}

}  // namespace qj::forms
