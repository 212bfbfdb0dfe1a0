// The main window's companion for reading and learning: the entries seen (back, forward and
// the 历史 menu), the word book, reading an entry aloud and the size of the entry text. The
// rules live in learn/; here they meet the window.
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

#include <QDate>
#include <QMenuBar>
#include <QStandardPaths>

#include "Dialogs.h"
#include "QtText.h"
#include "UntShengCi.h"
#include "dat/Files.h"
#include "dict/Records.h"
#include "learn/Speech.h"
#include "platform/AppPath.h"
#include "platform/Error.h"
#include "platform/ScopeExit.h"

#include <utility>

namespace qj::forms {
namespace {

// The limits are final font sizes in pixels, not zoom offsets; SetTextZoom turns them into a range
// of offsets. The step is added to or taken from the current offset.
constexpr int kMinText = 12, kMaxText = 48, kZoomStep = 2;

}  // namespace

// H1 must exist already, as both menus are inserted before it, giving the order L1, X1, H1. This
// has to run before BuildLookUp, which appends to X1, and before LoadJournal, which enables or
// disables the back and forward actions made here.
void TFrmMain::BuildCompanionMenus() {
    QMenuBar* bar = menuBar();
    L1 = Named(new QMenu(FromGbk("历史(&L)"), bar), "L1");
    X1 = Named(new QMenu(FromGbk("学习(&X)"), bar), "X1");
    bar->insertMenu(H1->menuAction(), L1);
    bar->insertMenu(H1->menuAction(), X1);
    ActHouTui = Named(L1->addAction(FromGbk("后退")), "ActHouTui");
    ActHouTui->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    ActQianJin = Named(L1->addAction(FromGbk("前进")), "ActQianJin");
    ActQianJin->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    // The list is rebuilt each time the menu opens, so Remember need not touch the menu.
    connect(L1, &QMenu::aboutToShow, this, [this] { FillHistoryMenu(); });
    connect(X1, &QMenu::aboutToShow, this, [this] {
        const ShownEntry* e = CurrentEntry();
        ActShengCi->setText(FromGbk(e && WordBook.Contains(e->kind, e->word) ? "移出生词本" : "加入生词本"));
    });

    ActLangDu = Named(X1->addAction(FromGbk("朗读")), "ActLangDu");
    ActLangDu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ActShengCi = Named(X1->addAction(FromGbk("加入生词本")), "ActShengCi");
    ActShengCi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    ActShengCiBen = Named(X1->addAction(FromGbk("生词本…")), "ActShengCiBen");
    ActShengCiBen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    X1->addSeparator();
    ActFangDa = Named(X1->addAction(FromGbk("放大文字")), "ActFangDa");
    ActFangDa->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    ActSuoXiao = Named(X1->addAction(FromGbk("缩小文字")), "ActSuoXiao");
    ActSuoXiao->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ActHuanYuan = Named(X1->addAction(FromGbk("文字原大")), "ActHuanYuan");
    ActHuanYuan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    // The handler is captured by value in the inner lambda, because this local helper is gone by
    // the time an action fires.
    auto on = [this](QAction* a, void (TFrmMain::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { Guarded(this, [&] { (this->*handler)(); }); });
    };
    on(ActHouTui, &TFrmMain::ActHouTuiClick);
    on(ActQianJin, &TFrmMain::ActQianJinClick);
    on(ActLangDu, &TFrmMain::ActLangDuClick);
    on(ActShengCi, &TFrmMain::ActShengCiClick);
    on(ActShengCiBen, &TFrmMain::ActShengCiBenClick);
    // The step starts from the clamped offset, so presses beyond the limit do not pile up and the
    // first step back takes effect at once.
    connect(ActFangDa, &QAction::triggered, this, [this] { SetTextZoom(textZoom_ + kZoomStep); });
    connect(ActSuoXiao, &QAction::triggered, this, [this] { SetTextZoom(textZoom_ - kZoomStep); });
    connect(ActHuanYuan, &QAction::triggered, this, [this] { SetTextZoom(0); });
    historySave_ = new QTimer(this);
    // Single shot, and restarted by each SaveHistorySoon: entries seen less than half a second
    // apart end in one write, after the last of them.
    historySave_->setSingleShot(true);
    historySave_->setInterval(500);
    connect(historySave_, &QTimer::timeout, this, [this] { SaveHistoryNow(); });
}

// The pointer leads into the window's own optional, so it must not be kept past a change of the
// shown entry. It is null when the tab in front has shown nothing, even if the other tab has.
const TFrmMain::ShownEntry* TFrmMain::CurrentEntry() const {
    const int tab = Page1->currentIndex();
    if (tab == 0 && ShownCharEntry) return &*ShownCharEntry;
    if (tab == 1 && ShownIdiomEntry) return &*ShownIdiomEntry;
    return nullptr;
}

// ---- the files kept beside the settings file ----

std::string TFrmMain::JournalPath(const char* name) const {
    // The same choice as in OpenSettings, so the journal files sit beside whichever settings file
    // is in use. Without a configured path AppDir must be set first, which FormShow does before
    // LoadJournal.
    const std::string settings = env_.settingsFile.empty() ? AppDir + dat::Settings : env_.settingsFile;
    return FolderOf(settings) + name;
}

void TFrmMain::LoadJournal() {
    auto history = learn::LoadHistory(JournalPath(dat::HistoryFile));
    History = std::move(history.value);
    // The loaded value is taken even when there is a problem; the text waits in startProblems_
    // until ReportStartProblems shows it, after the index files are read.
    if (!history.problem.empty()) startProblems_.push_back(history.problem);
    auto book = learn::LoadWordBook(JournalPath(dat::WordBookFile));
    WordBook = std::move(book.value);
    UpdateHistoryActions();
    if (!book.problem.empty()) startProblems_.push_back(book.problem);
}

void TFrmMain::Remember(const learn::Seen& s) {
    // Set by ShowSeen while back or forward shows an entry again; moving through the history then
    // neither adds to it nor schedules a save.
    if (navigating_) return;
    History.Add(s);
    UpdateHistoryActions();
    SaveHistorySoon();
}

void TFrmMain::SaveHistorySoon() {
    if (historySave_) historySave_->start();
}

void TFrmMain::SaveHistoryNow() {
    // FormClose calls this directly while the timer is pending; stopping it prevents a second
    // write of the same history.
    if (historySave_) historySave_->stop();
    try {
        learn::SaveHistory(JournalPath(dat::HistoryFile), History);
        // A save that works clears the mark, so a later failure is reported again.
        historyFailed_ = false;
    } catch (const Error& e) {
        // The history stays in memory; said once, not at every entry.
        if (!historyFailed_) ShowError(this, e.what());
        historyFailed_ = true;
    }
}

// ---- back, forward and the menu of entries seen ----

bool TFrmMain::ShowSeen(const learn::Seen& s, bool remember) {
    // The record lookups below need the index contents. AfterFirstPaint runs its work once, so its
    // own pending timers then do nothing.
    if (!indexFilesLoaded_) AfterFirstPaint();
    typedForms_.clear();
    const bool idiom = s.kind == learn::EntryKind::Idiom;
    const int n = idiom ? dict::FindChengYuRecord(ChengYuFile.Contents(), s.word) : CharRecord(s.word);
    if (n == 0) return false;
    // Back and forward pass remember as false; the history menu and the word book pass true, so
    // those count as new visits.
    navigating_ = !remember;
    // Also runs when showing the entry throws; otherwise the flag would stay set and Remember
    // would ignore every later entry.
    ScopeExit reset([this] { navigating_ = false; });
    if (idiom) ShowChengYuEntry(n);
    else ShowRavOdiEntry(n, s.word);
    Page1->setCurrentIndex(idiom ? 1 : 0);
    return true;
}

void TFrmMain::ActHouTuiClick() {
    if (const learn::Seen* s = History.Back()) ShowSeen(*s, false);
    UpdateHistoryActions();
}

void TFrmMain::ActQianJinClick() {
    if (const learn::Seen* s = History.Forward()) ShowSeen(*s, false);
    UpdateHistoryActions();
}

void TFrmMain::UpdateHistoryActions() {
    ActHouTui->setEnabled(History.CanGoBack());
    ActQianJin->setEnabled(History.CanGoForward());
}

void TFrmMain::FillHistoryMenu() {
    // Only the entries added by the last filling go; back and forward stay.
    for (QAction* a : seenActions_) {
        L1->removeAction(a);
        a->deleteLater();
    }
    seenActions_.clear();
    const std::vector<learn::Seen> newest = History.Newest(20);
    if (!newest.empty()) seenActions_.push_back(L1->addSeparator());
    for (const learn::Seen& s : newest) {
        QAction* a = L1->addAction(FromGbk(s.word));
        // The entry is copied into the lambda, since the vector it comes from ends with this call.
        connect(a, &QAction::triggered, this, [this, s] { Guarded(this, [&] { ShowSeen(s, true); }); });
        seenActions_.push_back(a);
    }
}

// ---- the word book ----

void TFrmMain::ActShengCiClick() {
    const ShownEntry* e = CurrentEntry();
    if (!e) {
        ShowMessage(this, "请先查找并显示一个汉字或成语的解释。");
        return;
    }
    WordBook.Toggle({e->kind, e->word, e->reading, e->sense, QDate::currentDate().toString(Qt::ISODate).toStdString()});
    try {
        learn::SaveWordBook(JournalPath(dat::WordBookFile), WordBook);
    } catch (const Error& err) {
        WordBook.Toggle({e->kind, e->word, e->reading, e->sense, {}});  // as the file still has it
        ShowError(this, err.what());
        return;
    }
    // Only after a successful save, and only if the word book window has been made.
    if (FrmShengCi) FrmShengCi->Fill();
}

void TFrmMain::ActShengCiBenClick() {
    if (!FrmShengCi) {
        FrmShengCi = new TFrmShengCi(this, WordBook);
        FrmShengCi->OnShow = [this](const learn::WordEntry& e) { ShowSeen({e.kind, e.word}, true); };
        // An Error from this save is not caught here but passes to the caller of OnChanged.
        FrmShengCi->OnChanged = [this] { learn::SaveWordBook(JournalPath(dat::WordBookFile), WordBook); };
    }
    FrmShengCi->Fill();
    FrmShengCi->show();
    FrmShengCi->raise();
    FrmShengCi->activateWindow();
}

// ---- reading aloud ----

void TFrmMain::ActLangDuClick() {
    const ShownEntry* e = CurrentEntry();
    if (!e || e->spoken.empty()) {
        ShowMessage(this, "请先查找并显示一个汉字或成语的解释。");
        return;
    }
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(learn::SpeechProgram));
    if (program.isEmpty()) {
        ShowMessage(this, "朗读要用 espeak-ng，请先安装它（Debian 软件包 espeak-ng）。");
        return;
    }
    // A new request stops the one still speaking.
    StopSpeaking();
    Speech = new QProcess(this);
    Speech->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Discarded, so no unread output gathers in this process.
    Speech->setStandardOutputFile(QProcess::nullDevice());
    QStringList args;
    for (const std::string& a : learn::SpeechArguments(e->spoken)) args << QString::fromStdString(a);
    // The process is compared before the member is cleared, so the end of an older process cannot
    // make the window forget a newer one.
    connect(Speech, &QProcess::finished, Speech, [this, p = Speech] {
        if (Speech == p) Speech = nullptr;
        p->deleteLater();
    });
    Speech->start(program, args);
}

void TFrmMain::StopSpeaking() {
    if (!Speech) return;
    // The member is cleared and the signals are cut before the kill. Otherwise waitForFinished
    // could emit finished, and its handler would schedule a deletion of the object deleted here.
    // The wait blocks the window for at most half a second.
    QProcess* p = std::exchange(Speech, nullptr);
    p->disconnect();
    p->kill();
    p->waitForFinished(500);
    delete p;
}

// ---- text size ----

void TFrmMain::SetTextZoom(int delta) {
    // The base sizes are taken once, before the first zoom is applied, so each offset counts from
    // the original size and 0 restores it. The panes' fonts must be set in pixels: pixelSize gives
    // -1 for a font set in points.
    if (textBase_.empty())
        for (TMemo* m : {Memo1, Memo2, MeoLink}) textBase_.emplace_back(m, m->font().pixelSize());
    // Within what every pane can take.
    int lo = -1000, hi = 1000;
    // The tightest pane decides, so all panes shift equally. With bases 14 and 16, lo is max(-2,
    // -4) = -2 and hi is min(34, 32) = 32. The clamp needs lo <= hi, which holds while the bases
    // differ by no more than 36.
    for (auto [m, base] : textBase_) {
        lo = std::max(lo, kMinText - base);
        hi = std::min(hi, kMaxText - base);
    }
    // The argument is the whole offset, not a change to the current one. In the example above 40
    // becomes 32, and this clamped value is what FormClose compares with the settings and saves.
    textZoom_ = std::clamp(delta, lo, hi);
    for (auto [m, base] : textBase_) {
        QFont f = m->font();
        f.setPixelSize(base + textZoom_);
        m->setFont(f);
    }
}

}  // namespace qj::forms
