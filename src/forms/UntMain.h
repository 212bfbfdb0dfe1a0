#pragma once
// The main window: three tabs (character dictionary, idiom dictionary, idiom chain).
// Controls and fields are public, so that tests can drive the window.
//
// A scan or chain search takes pending-message steps, so any handler may run in the middle
// of one (SearchRun.h owns the run). What such a handler finds:
// - the running search's buttons disabled; the other searches may run, nested inside it;
// - RavOdiIds / ChengYuIds partly refilled while the grid still shows the last search's
//   cells (a cell past the lists' end is ignored), RavOdiText likewise;
// - the word list unchanged: a new choice of list stops the chain and is loaded after it;
// - the window open: a close asked for waits until the searches have unwound.
// The meaning search reads on its own connection, so entries may be shown meanwhile.
#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Placement.h"
#include "db/Database.h"
#include "detail/StrokeData.h"
#include "dict/CharSearch.h"
#include "dict/Records.h"
#include "dict/Scan.h"
#include "dict/TypedPinyin.h"
#include "handwriting/Recognizer.h"
#include "learn/Journal.h"
#include "platform/HandleFile.h"
#include "platform/TickCount.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QProcess;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace qj {
class TIniFile;
}

namespace qj::forms {

class TDockPage;
class TFrmBiShun;
class TImage;
class TLabeledEdit;
class TMemo;
class TProgressBar;
class TSearchRuns;
class TSplitter;
class TStringGrid;

// What the window takes from its surroundings; the entry fills it, tests replace it.
struct MainEnvironment {
    std::function<std::string()> executablePath;          // the program's path (AppDir is its folder)
    TickSource tick;                                      // milliseconds
    std::function<bool(const std::string& url)> openUrl;  // the desktop's "open"
    std::string makerUrl;                                 // the maker's address as the setting holds it (GBK)
    // The detail databases' password, asked for at each opening of a database; throws
    // qj::Error naming what is wrong when it cannot be had.
    std::function<std::string()> databasePassword;
    // The settings file; empty: dat/set.ini beside the program.
    std::string settingsFile;
};

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(MainEnvironment env, QWidget* owner = nullptr);
    ~TFrmMain() override;

    // ---- fields ----
    std::unique_ptr<TIniFile> IniSet;
    std::string AppDir;
    std::vector<std::int32_t> RavOdiIds;
    THandleFile RavOdiFile;
    std::vector<std::int32_t> ChengYuIds;
    THandleFile ChengYuFile;
    dict::RavOdiRecord RecBuf{};
    std::string RavOdiText;
    std::int32_t NextLinkStart = 0;
    std::vector<std::string> LinkWords;
    std::string SelBuShou;
    std::int32_t SelBuShouBiHua = 0;

    // ---- controls ----
    QTabWidget* Page1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    QMenu *B1, *H1;
    QAction *N1, *N2, *N3;
    db::TDbConnection Aconn;
    db::TDbQuery Aquery{Aconn};
    TProgressBar* ProgRavOdi;
    QWidget* Panel1;
    QRadioButton *RdoPinYin, *RdoBuShou, *RdoBiHua;
    TLabeledEdit* LedtPinYin;
    QPushButton* BtnBuShou;
    QLabel* Label3;
    QComboBox* CboBiHua;
    QLabel* Label4;
    QComboBox* CboAllBiHua;
    QPushButton* Btn1;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QComboBox* CboZiYi;
    QLabel* Label5;
    QComboBox* CboZiMu2;
    QLabel* Label6;
    QComboBox* CboBuShou2;
    QLabel* Label7;
    QComboBox* CboBiHua2;
    TLabeledEdit* LedtZiYi;
    QPushButton* Btn2;
    TImage* Image1;
    TStringGrid* GridRavOdi;
    TSplitter* Splitter1;
    TMemo* Memo1;
    TProgressBar* ProgChengYu;
    QWidget* Panel2;
    TLabeledEdit* LedtChengYu;
    QPushButton* BtnChengYu;
    TStringGrid* GridChengYu;
    TSplitter* Splitter2;
    TMemo* Memo2;
    QFrame* Panel3;
    QComboBox* CboLinkFile;
    QComboBox* CboChengNum;
    TLabeledEdit* LedtWord;
    QPushButton* BtnLinked;
    QPushButton* BtoNext;
    TMemo* MeoLink;

    // ---- event handlers ----
    void FormShow();
    void FormClose();
    void Btn1Click();
    void BtnBuShouClick();
    void Btn2Click();
    void GridRavOdiDblClick();
    void GridRavOdiMouseUp(Qt::MouseButton button);
    void BtnChengYuClick();
    void GridChengYuDblClick();
    void GridChengYuMouseUp(Qt::MouseButton button);
    void BtnLinkedClick();
    void BtoNextClick();
    void CboLinkFileChange();
    void CboBiHuaChange();
    void CboAllBiHuaChange();
    void LedtPinYinChange();
    void Image1Click();
    void N1Click();
    void N2Click();
    void N3Click();

    // ---- the companion: reading aloud, history, word book, text size ----
    QMenu *L1, *X1;                      // 历史, 学习
    std::vector<QAction*> seenActions_;  // 历史's last 20 entries, below 后退 and 前进, made anew as it opens
    QAction *ActHouTui, *ActQianJin, *ActLangDu, *ActShengCi, *ActShengCiBen;
    QAction *ActFangDa, *ActSuoXiao, *ActHuanYuan;
    class TFrmShengCi* FrmShengCi = nullptr;
    learn::THistory History;
    learn::TWordBook WordBook;
    // The entry each tab shows; the companion acts on the current tab's.
    struct ShownEntry {
        learn::EntryKind kind = learn::EntryKind::Character;
        std::string word, reading, spoken, sense;  // GBK; spoken: as the voice takes it
    };
    std::optional<ShownEntry> ShownCharEntry, ShownIdiomEntry;
    const ShownEntry* CurrentEntry() const;
    void ActHouTuiClick();
    void ActQianJinClick();
    void ActLangDuClick();
    void ActShengCiClick();
    void ActShengCiBenClick();
    // Text size of the entry panes and the chain pane: pixels added to what the window sets.
    int TextZoom() const { return textZoom_; }
    void SetTextZoom(int delta);
    // Shows a kept entry (history, word book) on its tab; false when the dictionary lacks it.
    bool ShowSeen(const learn::Seen& s, bool remember);
    std::string JournalPath(const char* name) const;  // beside the settings file
    void FillHistoryMenu();                           // as the menu opens
    QProcess* Speech = nullptr;                       // the voice while it speaks
    void StopSpeaking();

    // ---- handwriting (手写输入) ----
    QAction* ActShouXie;
    class TFrmShouXie* FrmShouXie = nullptr;
    void ActShouXieClick();
    // The recognised characters the dictionary holds, best first, at most ten.
    std::vector<std::string> HandwritingCandidates(const std::vector<handwriting::InkStroke>& strokes);

    // ---- looking up what the reader meets ----
    QLabel* LblZhuangTai;    // the status line, in the menu bar's corner
    QAction* ActJianTieBan;  // 查剪贴板
    // A text from a selection, the clipboard or an entry: 1 to 3 characters by the character
    // search, 4 or more as an idiom first, else by the first character the dictionary holds.
    void LookUp(const std::string& gbk);
    // Shows the panes' menu (with 查“X” first); tests take the menu instead.
    void PaneMenu(TMemo* pane, QPoint at);
    std::function<void(QMenu*)> OnPaneMenu;
    std::string PaneLookUpText(TMemo* pane, QPoint at) const;
    // The record number of a character in the character index, 0 when it holds none.
    int CharRecord(std::string_view gbkChar);

    // The stroke-order view, once opened; it follows the character entry shown.
    TFrmBiShun* FrmBiShun = nullptr;
    std::string ShownChar;  // GBK, the character whose entry Memo1 shows

    // A text from the command line: the window comes to the front and looks it up, in the
    // character dictionary (letters as pinyin) and, four characters or more, as an idiom.
    void SearchFor(const std::string& gbk);

    // ---- searches ----
    void FindByBiHua(int strokes);
    // tone: 1-5 finds only the characters with that reading in that tone; 0 any.
    void FindByPinYin(const std::string& pinyin, int tone = 0);
    dict::TToneTable Tones;  // read at the first search with a tone
    void FindByHanZi(const std::string& text);
    void FindByBuShou(const std::string& radical, int radicalStrokes, int remaining);
    void FindCombined(const std::string& initial, const std::string& radical, int minStrokes,
                      const std::string& keywords, dict::MeaningScope scope);
    void FillGridRavOdi();
    void LinkChengYu(int startLine);
    void SetConnection(int which);

    // ---- settings and looks ----
    // The window's client area (below the menu bar) and its state.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int w, int h);
    WindowState WindowStateValue() const;
    int GridHeight(const TStringGrid* grid) const;
    void SetGridHeight(TStringGrid* grid, int h);
    std::string Caption() const;

    // Called when the close begins, before anything is asked or written.
    std::function<void()> OnClosing;

    // Pending-message steps taken by scans and chain searches (benchmarks count them).
    long long PumpCount() const;
    // Replaces the pending-message step (tests re-enter the window from it).
    std::function<void()> ProcessMessages;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenu();
    void BuildCompanionMenus();
    void BuildLookUp();
    bool PaneClicked(QObject* watched, QEvent* e);
    void LoadJournal();
    void SaveHistorySoon();
    void SaveHistoryNow();
    void Remember(const learn::Seen& s);
    void UpdateHistoryActions();
    void ShowRavOdiEntry(int id, const std::string& ch);
    void ShowChengYuEntry(int id);
    void BuildTab1();
    void BuildGroupBox();
    void BuildTab2();
    void BuildTab3();
    void LayDictionaryPage(TDockPage* page, TProgressBar* bar, QWidget* panel, int panelHeight, TStringGrid* grid,
                           TSplitter* splitter, TMemo* memo);
    void ConnectHandlers();
    void ConnectKeys();
    void FocusSearchEdit();
    void SetTabOrder();
    void FillLists();
    void OpenSettings();
    void ApplyPlacement(WindowPlacement p);
    void OpenIndexFiles();
    void LoadIndexFiles();
    void AfterFirstPaint();
    void ReportStartProblems();
    int MenuHeight() const;
    void Pump();
    dict::ScanEnd RunCharScan(const dict::RavOdiTest& test);
    void LoadLinkWords();
    std::string DatabasePath(int which) const;
    void PlaceToolWindow(QWidget* w, const char* section);
    void KeepToolWindowOnScreen(QWidget* w);
    void ShowToolWindow(QWidget* w);
    void SaveToolWindowPlace(const char* section, const QRect& r);
    std::unique_ptr<handwriting::TRecognizer> recognizer_;
    std::optional<detail::StrokeOrder> FindStrokes(const std::string& gbk);

    MainEnvironment env_;
    bool shown_ = false;
    bool closed_ = false;
    bool keepSettingsFile_ = false;
    bool indexFilesLoaded_ = false;  // it exists but cannot be read: never overwritten
    std::unique_ptr<TSearchRuns> runs_;
    QElapsedTimer pumpClock_;
    long long pumpRun_ = -1;                  // the run the clock counts from
    std::vector<std::string> startProblems_;  // GBK, shown once the window is up
    std::vector<std::string> indexProblems_;  // why each index file could not be opened
    TDockPage *page1_ = nullptr, *page2_ = nullptr, *page3_ = nullptr;
    std::unique_ptr<detail::TStrokeFile> strokes_;
    int textZoom_ = 0;
    std::unordered_map<std::string, int> charRecords_;  // CharRecord's, made at its first use
    // The traditional forms typed in the last search by characters, by their simplified form.
    std::map<std::string, std::string> typedForms_;
    void NoteTypedForms(const std::string& typed);
    std::string toneProblem_;                       // why the tone table cannot be had, said at each such search
    std::vector<std::pair<TMemo*, int>> textBase_;  // each pane's size as the window sets it
    bool navigating_ = false;                       // back and forward add nothing
    bool historyFailed_ = false;                    // a failed write is said once
    QTimer* historySave_ = nullptr;
};

extern TFrmMain* FrmMain;

}  // namespace qj::forms
