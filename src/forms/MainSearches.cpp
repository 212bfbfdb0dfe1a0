// The main window's searches: the scans of the index files with their pending-message
// steps and progress bars, and the idiom chain.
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

#include "Dialogs.h"
#include "QtText.h"
#include "SearchRun.h"
#include "chain/LinkSearch.h"
#include "detail/MeaningSearch.h"
#include "dict/CharSearch.h"
#include "dat/Files.h"
#include "dict/Records.h"
#include "dict/TypedPinyin.h"
#include "platform/GbkText.h"

namespace qj::forms {

void TFrmMain::Pump() {
    if (ProcessMessages) {
        ProcessMessages();
        return;
    }
    // The messages are processed every half frame, counted from the run's start: within that
    // nothing the user sees or does can be waiting, and a search done sooner shows only its
    // result, never its buttons greyed and the bar redrawn on the way.
    if (runs_->Started() != pumpRun_ || !pumpClock_.isValid()) {
        pumpRun_ = runs_->Started();
        pumpClock_.restart();
    } else if (pumpClock_.nsecsElapsed() >= 8'000'000) {
        QCoreApplication::processEvents();
        pumpClock_.restart();
    }
}

long long TFrmMain::PumpCount() const { return runs_->Steps(); }

dict::ScanEnd TFrmMain::RunCharScan(const dict::RavOdiTest& test) {
    // One character search at a time: both search buttons stay disabled for the scan.
    TSearchRun run(*runs_, RunKind::Characters, {Btn1, Btn2});
    dict::ScanHooks hooks;
    hooks.progress = [this](int n) { ProgRavOdi->SetPosition(n); };
    hooks.pump = &run.Pump();
    dict::ScanEnd end;
    try {
        end = dict::ScanRavOdi(RavOdiFile, RecBuf, test, RavOdiIds, RavOdiText, hooks);
    } catch (...) {
        // The grid shows what the lists hold, so no cell points past them.
        FillGridRavOdi();
        throw;
    }
    if (end == dict::ScanEnd::Completed) FillGridRavOdi();
    return end;
}

void TFrmMain::FillGridRavOdi() {
    const dict::GridShape shape =
        dict::RavOdiGridShape(GridRavOdi->width(), GridRavOdi->DefaultColWidth(), RavOdiIds.size());
    GridRavOdi->SetCells(shape.cols, shape.rows, dict::RavOdiGridCells(RavOdiText, shape));
}

void TFrmMain::FindByBiHua(int strokes) {
    RunCharScan([strokes](const dict::RavOdiRecord& r, int) { return dict::MatchBiHua(r, strokes); });
}

void TFrmMain::FindByPinYin(const std::string& pinyin, int tone) {
    if (tone == 0) {
        RunCharScan(
            [&pinyin](const dict::RavOdiRecord& r, int) { return dict::MatchPinYin(dict::RecordReadings(r), pinyin); });
        return;
    }
    // With a tone: what the toneless search finds, if it has that reading with that tone.
    if (!Tones.Loaded() && toneProblem_.empty())
        toneProblem_ = Tones.Load(AppDir + dat::ToneTable, dict::RavOdiRecordCount);
    if (!toneProblem_.empty()) ShowMessage(this, toneProblem_ + "，带声调的拼音查不到结果。");
    const dict::TypedPinyin typed{pinyin, tone};
    RunCharScan([&](const dict::RavOdiRecord& r, int n) {
        return dict::MatchPinYin(dict::RecordReadings(r), pinyin) && dict::HasTonedReading(Tones.Readings(n), typed);
    });
}

void TFrmMain::FindByHanZi(const std::string& text) {
    if (RunCharScan([&text](const dict::RavOdiRecord& r, int) {
            return dict::MatchHanZi(dict::RecordCharacter(r), text);
        }) == dict::ScanEnd::Stopped)
        return;
    GridRavOdi->setFocus();  // does nothing while another tab is in front
    GridRavOdi->SelectCell(0, 0);
    GridRavOdiDblClick();
}

void TFrmMain::FindByBuShou(const std::string& radical, int radicalStrokes, int remaining) {
    RunCharScan(
        [&](const dict::RavOdiRecord& r, int) { return dict::MatchBuShou(r, radical, radicalStrokes, remaining); });
}

void TFrmMain::FindCombined(const std::string& initial, const std::string& radical, int minStrokes,
                            const std::string& keywords, dict::MeaningScope scope) {
    dict::CombinedQuery q;
    q.initial = initial;
    q.radical = radical;
    q.minStrokes = minStrokes;
    q.keywords = dict::SplitKeywords(keywords);
    q.scope = scope;
    // The meaning condition reads the explanations on a connection of its own, so that an
    // entry shown during the scan (its pending-message steps let one run) cannot disturb it.
    std::unique_ptr<detail::TMeaningSearch> meaning;
    if (scope != dict::MeaningScope::Off)
        meaning = std::make_unique<detail::TMeaningSearch>(DatabasePath(0), env_.databasePassword(), q.keywords, scope);
    const dict::MeaningTest test = [&meaning](int n) { return meaning->Matches(n); };
    RunCharScan([&](const dict::RavOdiRecord& r, int n) { return dict::MatchCombined(r, n, q, test); });
}

void TFrmMain::LinkChengYu(int startLine) {
    if (LinkWords.empty()) LoadLinkWords();
    const int wanted = chain::WantedLength(CboChengNum->currentIndex(), LinkWords.size());
    const std::string head = gbk::Trim(ToGbk(LedtWord->text()));
    if (head.size() != 2) {
        ShowMessage(this, "请输入一个汉字，作为龙头");
        LedtWord->setFocus();
        return;
    }
    // The search walks the list in place: a new choice of list stops it and is loaded after.
    std::function<void()> then;
    {
        TSearchRun run(*runs_, RunKind::Chain, {BtoNext, BtnLinked}, 1024);  // a line costs a few nanoseconds
        chain::LinkHooks hooks;
        hooks.tick = env_.tick;
        hooks.pump = &run.Pump();
        hooks.countdown = [this](int s) { BtnLinked->setText(QString::number(s)); };
        const chain::LinkOutcome out = chain::LinkChengYu(LinkWords, startLine, head, wanted, hooks);
        MeoLink->SetText(out.text);
        NextLinkStart = out.nextLinkStart;
        BtnLinked->setText(FromGbk("成语接龙"));
        then = run.TakeThen();
    }
    if (then) then();
}

}  // namespace qj::forms
