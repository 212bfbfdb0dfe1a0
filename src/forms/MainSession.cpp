// The main window's surroundings: its geometry in the settings file's terms, the settings
// and index files it opens at the first show and gives up at the close, the files its
// handlers read, and the stroke-order view's place.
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

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

#include "Dialogs.h"
#include "Pictures.h"
#include "UntShouXie.h"
#include "QtText.h"
#include "SearchRun.h"
#include "chain/LinkSearch.h"
#include "dict/BuShouTable.h"
#include "dat/Files.h"
#include "dict/IndexCheck.h"
#include "platform/AppPath.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "variant/Simplified.h"

namespace qj::forms {

std::string TFrmMain::Caption() const { return std::string(AppTitle) + " " + env_.makerUrl + " "; }

int TFrmMain::ClientWidth() const { return width(); }

// The menu bar has its size only once shown; before that its hint stands for it.
int TFrmMain::MenuHeight() const {
    return menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
}

int TFrmMain::ClientHeight() const { return height() - MenuHeight(); }

void TFrmMain::SetClientSize(int w, int h) { resize(std::max(w, 1), std::max(h, 0) + MenuHeight()); }

WindowState TFrmMain::WindowStateValue() const {
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return WindowState::Minimised;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowState::Maximised;
    return WindowState::Normal;
}

int TFrmMain::GridHeight(const TStringGrid* grid) const {
    return grid == GridRavOdi ? page1_->BandHeight(GridRavOdi) : page2_->BandHeight(GridChengYu);
}

void TFrmMain::SetGridHeight(TStringGrid* grid, int h) {
    (grid == GridRavOdi ? page1_ : page2_)->SetBandHeight(grid, std::max(h, 0));
}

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
    if (watched != this && PaneClicked(watched, e)) return true;
    if (watched == this && e->type() == QEvent::Paint) {
        removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { AfterFirstPaint(); });
    }
    return QMainWindow::eventFilter(watched, e);
}

void TFrmMain::AfterFirstPaint() {
    if (indexFilesLoaded_ || closed_) return;  // a close before the first paint
    indexFilesLoaded_ = true;
    setWindowIcon(AppIcon());  // the icon is read after the first paint too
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
    SetTextZoom(IniSet->ReadInteger("view", "zoom", 0));
    LoadJournal();
    ProgRavOdi->SetMin(1);
    ProgRavOdi->SetMax(dict::RavOdiRecordCount);
    ProgChengYu->SetMin(1);
    ProgChengYu->SetMax(dict::ChengYuRecordCount);
    OpenIndexFiles();
    // A malformed table is only slower: the converter answers instead.
    variant::TSimplifier::Shared().UseCharacterTable(AppDir + dat::SimplifiedTable);
    RavOdiIds.clear();
    ChengYuIds.clear();
}

// Each list gets its items in one insertion, not one model change an item.
void TFrmMain::FillLists() {
    auto numbers = [](QStringList l, int from, int to) {
        for (int i = from; i <= to; ++i) l << QString::number(i);
        return l;
    };
    CboZiYi->addItems({FromGbk("不使用"), FromGbk("小范围"), FromGbk("大范围")});
    QStringList letters{FromGbk("不使用")};
    for (char c = 'a'; c <= 'z'; ++c) letters << QString(QChar(c));
    CboZiMu2->addItems(letters);
    // Each entry keeps its GBK bytes, so that FE 71 reaches the search unchanged.
    const std::vector<std::string> radicals = dict::BuShouListEntries();
    QStringList names;
    for (const std::string& e : radicals) names << FromGbk(e);
    CboBuShou2->addItems(names);
    for (int i = 0; i < int(radicals.size()); ++i) CboBuShou2->setItemData(i, QByteArray::fromStdString(radicals[i]));
    CboBiHua->addItems(numbers({}, 0, 69));
    CboBiHua2->addItems(numbers({FromGbk("不使用")}, 1, 69));
    CboAllBiHua->addItems(numbers({}, 1, 69));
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
    setWindowState(p.state == WindowState::Minimised   ? Qt::WindowMinimized
                   : p.state == WindowState::Maximised ? Qt::WindowMaximized
                                                       : Qt::WindowNoState);
    SetGridHeight(GridRavOdi, p.gridRavOdi);
    SetGridHeight(GridChengYu, p.gridChengYu);
}

// The index files are held for the window's life from the first show on, and read into
// memory once; one that cannot be opened or is damaged is said so, and its searches find nothing.
void TFrmMain::OpenIndexFiles() {
    indexProblems_.clear();
    for (auto [file, name] : {std::pair{&RavOdiFile, dat::RavOdiIndex}, std::pair{&ChengYuFile, dat::ChengYuIndex}})
        if (!file->Open(AppDir + name)) indexProblems_.push_back(OpenProblem(file->Error()));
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
    if (startProblems_.empty()) return;
    std::string text;
    for (const std::string& p : startProblems_) text += (text.empty() ? "" : "\r\n") + p;
    startProblems_.clear();
    ShowMessage(this, text);
}

void TFrmMain::closeEvent(QCloseEvent* e) {
    // Asked from inside a search's pending-message step: the search stops, and the window
    // closes once it has unwound.
    if (!closed_ && runs_->DeferClose([this] { close(); })) {
        e->ignore();
        return;
    }
    if (!closed_) FormClose();
    e->accept();
}

void TFrmMain::FormClose() {
    if (OnClosing) OnClosing();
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
            if (textZoom_ != IniSet->ReadInteger("view", "zoom", 0)) IniSet->WriteInteger("view", "zoom", textZoom_);
        } catch (const Error& err) {
            // The settings file keeps what it held; the window closes anyway, and the stroke
            // view's place is not tried after it (one message is enough).
            ShowError(this, err.what());
            keepSettingsFile_ = true;
        }
    }
    if (FrmBiShun) {
        if (FrmBiShun->isVisible()) SaveToolWindowPlace("bishun", QRect(FrmBiShun->pos(), FrmBiShun->size()));
        FrmBiShun->OnHide = nullptr;
        FrmBiShun->hide();
    }
    if (FrmShouXie) {
        if (FrmShouXie->isVisible()) SaveToolWindowPlace("shouxie", QRect(FrmShouXie->pos(), FrmShouXie->size()));
        FrmShouXie->OnHide = nullptr;
        FrmShouXie->hide();
    }
    if (historySave_ && historySave_->isActive()) SaveHistoryNow();
    StopSpeaking();
    IniSet.reset();
    LinkWords.clear();
    Aquery.Close();
    Aconn.Close();
    db::CloseCachedHandles();
    closed_ = true;
}

std::string TFrmMain::DatabasePath(int which) const {
    return (AppDir.empty() ? FolderOf(env_.executablePath()) : AppDir) +
           (which == 0 ? dat::RavOdiDatabase : dat::ChengYuDatabase);
}

void TFrmMain::SetConnection(int which) { Aconn.SetDatabase(DatabasePath(which), env_.databasePassword()); }

void TFrmMain::LoadLinkWords() {
    LinkWords.clear();
    LinkWords =
        chain::LoadWordList(AppDir + (CboLinkFile->currentIndex() == 0 ? dat::FullWordList : dat::MiniWordList));
}

std::optional<detail::StrokeOrder> TFrmMain::FindStrokes(const std::string& gbk) {
    if (!strokes_) strokes_ = std::make_unique<detail::TStrokeFile>(AppDir + dat::StrokeFile);
    return strokes_->Find(gbk);
}

// The tool windows (the stroke view, the handwriting pad) open beside the main window at
// first, then where the user left them, kept in their own section of the settings file.
void TFrmMain::PlaceToolWindow(QWidget* w, const char* section) {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    WindowPlacement p;
    p.width = w->width();
    p.height = w->height();
    p.left = frameGeometry().right() + 1;
    p.top = frameGeometry().top();
    if (IniSet)
        if (const std::optional<Rect> r = ReadWindowPlace(*IniSet, section)) {
            p.left = r->left;
            p.top = r->top;
            p.width = r->width;
            p.height = r->height;
        }
    if (s) {
        const QRect a = s->availableGeometry();
        p = KeepOnScreen(p, {a.x(), a.y(), a.width(), a.height()}, 0, 0);
    }
    w->move(p.left, p.top);
    w->resize(p.width, p.height);
}

void TFrmMain::KeepToolWindowOnScreen(QWidget* w) {
    // Once the window manager has framed it, the title bar counts too.
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s || !w->isVisible()) return;
    const QRect a = s->availableGeometry(), f = w->frameGeometry(), g = w->geometry();
    WindowPlacement p;
    p.left = f.left();
    p.top = f.top();
    p.width = g.width();
    p.height = g.height();
    const int fw = std::max(0, f.width() - g.width()), fh = std::max(0, f.height() - g.height());
    const WindowPlacement kept = KeepOnScreen(p, {a.x(), a.y(), a.width(), a.height()}, fw, fh);
    if (kept.left != p.left || kept.top != p.top) w->move(kept.left, kept.top);
    if (kept.width != p.width || kept.height != p.height) w->resize(kept.width, kept.height);
}

void TFrmMain::ShowToolWindow(QWidget* w) {
    w->show();
    KeepToolWindowOnScreen(w);
    QTimer::singleShot(0, w, [this, w] { KeepToolWindowOnScreen(w); });
    w->raise();
    w->activateWindow();
}

void TFrmMain::SaveToolWindowPlace(const char* section, const QRect& r) {
    if (!IniSet || keepSettingsFile_) return;
    try {
        WriteWindowPlace(*IniSet, section, {r.x(), r.y(), r.width(), r.height()});
    } catch (const Error& err) {
        ShowError(this, err.what());
    }
}

}  // namespace qj::forms
