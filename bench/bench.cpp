// Benchmarks on the built dat folder: every path a user waits on, click to painted result,
// as the window runs it (pump and progress bar included, offscreen); the floor (one read of
// the index file and a test of every record) measured in the same run, and every path also
// as a ratio to it; start to first painted window against a bare Qt window.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Dialogs.h"
#include "QtText.h"
#include "StrokePainter.h"
#include "UntMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "Controls.h"
#include "DockPage.h"
#include "ProgressBar.h"
#include "UntBiShun.h"
#include "platform/IniFile.h"
#include "app/Environment.h"
#include "variant/Simplified.h"
#include "detail/MeaningSearch.h"
#include "detail/StrokeData.h"
#include "platform/Error.h"
#include "detail/DetailView.h"
#include "handwriting/Recognizer.h"
#include "platform/GbkCodec.h"
#ifdef QJ_BENCH_COMMON_CHARS
#include "Sources.h"
#include <nlohmann/json.hpp>
#endif
#include "db/Database.h"
#include "dict/CharSearch.h"
#include "dict/Records.h"

namespace fs = std::filesystem;
using namespace qj;
using Clock = std::chrono::steady_clock;

namespace {

std::string DatDir() {
    if (const char* e = std::getenv("QJ_BENCH_DAT_DIR"); e && *e) return e;
    return QJ_BENCH_DAT_DIR;
}

// A program folder whose dat/ links to the built files, so closing writes no set.ini there.
struct Stage {
    std::string dir;
    Stage() {
        dir = (fs::temp_directory_path() / ("qjbench-" + std::to_string(getpid()))).string();
        fs::remove_all(dir);
        fs::create_directories(dir + "/dat");
        for (const auto& e : fs::directory_iterator(DatDir()))
            if (e.path().filename() != "set.ini")
                fs::create_symlink(e.path(), dir + "/dat/" + e.path().filename().string());
    }
    ~Stage() { fs::remove_all(dir); }
};

Stage& TheStage() {
    static Stage s;
    return s;
}

forms::TFrmMain* MakeWindow() {
    forms::SetMessageBoxHandler([](QWidget*, const std::string&, forms::MessageKind) {});
    auto* f = new forms::TFrmMain(app::MakeEnvironment(TheStage().dir + "/qingjian"));
    f->show();
    f->SetClientSize(979, 830);
    QApplication::processEvents();
    return f;
}

forms::TFrmMain& Window() {
    static forms::TFrmMain* w = MakeWindow();
    return *w;
}

// The floor: one read of the index file and a test of every record.
double FloorMs() {
    static const double ms = [] {
        std::vector<double> runs;
        std::string bytes(dict::RavOdiRecordCount * dict::RavOdiRecordSize, '\0');
        for (int k = 0; k < 15; ++k) {
            const auto t0 = Clock::now();
            const int fd = open((DatDir() + "/RavOdi.dat").c_str(), O_RDONLY);
            const ssize_t got = read(fd, bytes.data(), bytes.size());
            close(fd);
            int hits = 0;
            dict::RavOdiRecord r;
            for (int n = 0; got > 0 && n < dict::RavOdiRecordCount; ++n) {
                std::memcpy(r.data(), bytes.data() + static_cast<std::size_t>(n) * r.size(), r.size());
                hits += dict::MatchBiHua(r, 10);
            }
            benchmark::DoNotOptimize(hits);
            runs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    }();
    return ms;
}

// The number of hits a list holds, read after the runs.
std::function<double()> CountOf(const std::vector<std::int32_t>& ids) {
    return [&ids] { return static_cast<double>(ids.size()); };
}

// Runs a user action and lets the window paint its result; reports hits and the ratio to the floor.
template <typename Action>
void Measure(benchmark::State& st, const std::function<double()>& hits, Action action) {
    double total = 0, act = 0;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        action();
        act += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        QApplication::processEvents();  // the painted result
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    st.counters["action_ms"] = act / static_cast<double>(st.iterations());
    if (hits) st.counters["hits"] = hits();
    st.counters["x_floor"] = total / static_cast<double>(st.iterations()) / FloorMs();
}

void Floor(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(FloorMs());
    st.counters["floor_ms"] = FloorMs();
}
BENCHMARK(Floor)->Iterations(1)->Unit(benchmark::kMillisecond);

void StrokeSearch(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(0);
    f.RdoBiHua->setChecked(true);
    f.CboAllBiHua->setCurrentIndex(9);
    Measure(st, CountOf(f.RavOdiIds), [&] { f.Btn1Click(); });
    st.counters["repaints"] = static_cast<double>(f.ProgRavOdi->Repaints());
}
BENCHMARK(StrokeSearch)->Unit(benchmark::kMillisecond);

void PinYinSearch(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(0);
    f.RdoPinYin->setChecked(true);
    f.LedtPinYin->setText("zh");
    Measure(st, CountOf(f.RavOdiIds), [&] { f.Btn1Click(); });
}
BENCHMARK(PinYinSearch)->Unit(benchmark::kMillisecond);

void RadicalSearch(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(0);
    f.SelBuShou = "氵";
    f.SelBuShouBiHua = 3;
    f.RdoBuShou->setChecked(true);
    f.CboBiHua->setCurrentIndex(0);
    Measure(st, CountOf(f.RavOdiIds), [&] { f.Btn1Click(); });
}
BENCHMARK(RadicalSearch)->Unit(benchmark::kMillisecond);

void CombinedSearch(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(0);
    f.CboZiMu2->setCurrentIndex(0);
    f.CboBuShou2->setCurrentIndex(f.CboBuShou2->findText(forms::FromGbk("氵")));
    f.CboBiHua2->setCurrentIndex(5);
    f.CboZiYi->setCurrentIndex(static_cast<int>(st.range(0)));
    f.LedtZiYi->setText(forms::FromGbk("水"));
    // The texts are read at the first meaning search of the process: that one timed apart.
    static double firstMs[3] = {-1, -1, -1};
    double& first = firstMs[st.range(0)];
    if (first < 0) {
        const auto t0 = Clock::now();
        f.Btn2Click();
        QApplication::processEvents();
        first = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    st.counters["first_search_ms"] = first;
    const long long before = db::KeyDerivations(), reads = detail::TMeaningSearch::Reads();
    Measure(st, CountOf(f.RavOdiIds), [&] { f.Btn2Click(); });
    st.counters["key_derivations"] = static_cast<double>(db::KeyDerivations() - before);
    st.counters["text_reads"] = static_cast<double>(detail::TMeaningSearch::Reads() - reads);
}
BENCHMARK(CombinedSearch)->Arg(0)->Arg(1)->Arg(2)->ArgName("meaning_scope")->Unit(benchmark::kMillisecond);

void SearchByCharacters(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(0);
    f.RdoPinYin->setChecked(true);
    f.LedtPinYin->setText(forms::FromGbk("中国"));
    Measure(st, CountOf(f.RavOdiIds), [&] { f.Btn1Click(); });
}
BENCHMARK(SearchByCharacters)->Unit(benchmark::kMillisecond);

void IdiomSearch(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(1);
    f.LedtChengYu->setText(forms::FromGbk(st.range(0) ? "一" : "=龘"));  // with its entry display, or without hits
    Measure(st, CountOf(f.ChengYuIds), [&] { f.BtnChengYuClick(); });
}
BENCHMARK(IdiomSearch)->Arg(0)->Arg(1)->ArgName("with_entry")->Unit(benchmark::kMillisecond);

void EntryDisplay(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(0);
    f.RdoPinYin->setChecked(true);
    f.LedtPinYin->setText(forms::FromGbk("中"));
    f.Btn1Click();
    const auto textSize = [&] { return double(f.Memo1->Text().size()); };
    Measure(st, textSize, [&] { f.GridRavOdiDblClick(); });
}
BENCHMARK(EntryDisplay)->Unit(benchmark::kMillisecond);

// One frame of the stroke-order view: 龜 (18 strokes) midway through its ninth stroke, painted
// at the given side, the brush's covered part computed anew as in every frame.
void StrokeFrame(benchmark::State& st) {
    detail::TStrokeFile file(DatDir() + "/BiShun.dat");
    const auto strokes = file.Find("龜");
    if (!strokes) {
        st.SkipWithError("no stroke data");
        return;
    }
    const forms::TStrokePaths paths = forms::MakeStrokePaths(*strokes);
    const int side = static_cast<int>(st.range(0));
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    forms::TStrokeFrames frames;  // as the view keeps them
    double progress = 0.5;
    for (auto _ : st) {
        QPainter p(&img);
        frames.Paint(p, paths, 8, progress, QRectF(0, 0, side, side));
        progress = progress > 0.9 ? 0.1 : progress + 0.01;
    }
}
BENCHMARK(StrokeFrame)->Arg(300)->Arg(1000)->ArgName("side")->Unit(benchmark::kMillisecond);

// The costliest frame a record that the stroke file accepts can give: one stroke of the most
// outline steps, all cubic, a zigzag across the square, written halfway.
void StrokeFrameLongest(benchmark::State& st) {
    detail::Stroke s;
    s.outline.push_back({detail::OutlineOp::Move, {{{100, 100}}}});
    for (std::size_t i = 1; i + 1 < detail::MaxStepsPerStroke; ++i) {
        const float x = 100 + 800.0f * static_cast<float>(i) / detail::MaxStepsPerStroke, y = i % 2 ? 900 : 100;
        s.outline.push_back({detail::OutlineOp::Cubic, {{{x - 50, 1000 - y}, {x + 50, y}, {x, y}}}});
    }
    s.outline.push_back({detail::OutlineOp::Close, {}});
    for (std::size_t i = 0; i < detail::MaxMedianPoints; ++i)
        s.median.push_back({100 + 800.0f * static_cast<float>(i) / detail::MaxMedianPoints, i % 2 ? 900.0f : 100.0f});
    const forms::TStrokePaths paths = forms::MakeStrokePaths({s});
    QImage img(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    forms::TStrokeFrames frames;
    double progress = 0.5;
    for (auto _ : st) {
        QPainter p(&img);
        frames.Paint(p, paths, 0, progress, QRectF(0, 0, 1000, 1000));
        progress = progress > 0.9 ? 0.1 : progress + 0.01;
    }
}
BENCHMARK(StrokeFrameLongest)->Unit(benchmark::kMillisecond);

// One conversion of a typed text to simplified forms, the converter loaded once before.
void Simplify(benchmark::State& st) {
    variant::TSimplifier& s = variant::TSimplifier::Shared();
    const std::string text = st.range(0) ? "千鈞一髮" : "長";  // GBK, as the window hands it over
    for (auto _ : st) benchmark::DoNotOptimize(s.Simplify(text));
}
BENCHMARK(Simplify)->Arg(0)->Arg(1)->ArgName("idiom")->Unit(benchmark::kMicrosecond);

// A pinyin search with a tone (zhong1) through the window.
void TonedPinYinSearch(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.RdoPinYin->setChecked(true);
    f.LedtPinYin->setText(QStringLiteral("zhong1"));
    Measure(
        st, [&] { return double(f.RavOdiIds.size()); }, [&] { f.Btn1Click(); });
}
BENCHMARK(TonedPinYinSearch)->Unit(benchmark::kMillisecond);

// Handwriting: one recognition of 中 (4 strokes, along its centre lines), per stroke.
void HandwritingRecognition(benchmark::State& st) {
    detail::TStrokeFile file(DatDir() + "/BiShun.dat");
    handwriting::TRecognizer rec;
    const auto strokes = file.Find("中");
    if (!rec.Problem().empty() || !strokes) {
        st.SkipWithError("no recogniser or stroke data");
        return;
    }
    std::vector<handwriting::InkStroke> ink;
    for (const detail::Stroke& s : *strokes) {
        ink.emplace_back();
        for (detail::StrokePoint p : s.median) ink.back().push_back({p.x, p.y});
    }
    for (auto _ : st) benchmark::DoNotOptimize(rec.Classify(ink, 30));
    st.counters["strokes"] = static_cast<double>(ink.size());
    // Seconds a stroke (1m is a millisecond).
    st.counters["per_stroke"] = benchmark::Counter(
        static_cast<double>(ink.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(HandwritingRecognition)->Unit(benchmark::kMillisecond);

#ifdef QJ_BENCH_COMMON_CHARS
// Handwriting accuracy over the 3,500 common characters written along the centre lines of
// the stroke data (y already points down there): the share found among the first 10, with
// every stroke as written and with the middle stroke drawn backwards.
void HandwritingAccuracy(benchmark::State& st) {
    const nlohmann::json common =
        nlohmann::json::parse(qjdata::ReadDataSet(QJ_SOURCES_DIR, "mapull/char_common_detail.json", "QJ_SOURCES_DIR"));
    detail::TStrokeFile file(DatDir() + "/BiShun.dat");
    handwriting::TRecognizer rec;
    if (!rec.Problem().empty()) {
        st.SkipWithError("no recogniser");
        return;
    }
    double first = 0, ten = 0, backward = 0, n = 0;
    for (auto _ : st) {
        for (const auto& e : common) {
            const std::string ch = codec::Utf8ToGbk(e.value("char", ""));
            const auto strokes = file.Find(ch);
            if (!strokes) continue;
            std::vector<handwriting::InkStroke> ink;
            for (const detail::Stroke& s : *strokes) {
                ink.emplace_back();
                for (detail::StrokePoint p : s.median) ink.back().push_back({p.x, p.y});
            }
            const auto found = rec.Classify(ink, 10);
            ++n;
            first += !found.empty() && found[0] == ch;
            ten += std::find(found.begin(), found.end(), ch) != found.end();
            std::reverse(ink[ink.size() / 2].begin(), ink[ink.size() / 2].end());
            const auto turned = rec.Classify(ink, 10);
            backward += std::find(turned.begin(), turned.end(), ch) != turned.end();
        }
    }
    st.counters["characters"] = n;
    st.counters["top1_pct"] = 100 * first / n;
    st.counters["top10_pct"] = 100 * ten / n;
    st.counters["top10_one_backward_pct"] = 100 * backward / n;
}
BENCHMARK(HandwritingAccuracy)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
#endif

void Chain(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(2);
    f.LedtWord->setText(forms::FromGbk("一"));
    f.CboLinkFile->setCurrentIndex(0);
    f.CboLinkFileChange();
    f.CboChengNum->setCurrentIndex(static_cast<int>(st.range(0)));
    f.BtnLinkedClick();
    auto chains = [&] {
        const std::string text = f.MeoLink->Text();
        return double(std::count(text.begin(), text.end(), '\n') / 2);
    };
    std::function<void()> run = [&] { f.BtnLinkedClick(); };
    if (st.range(1)) run = [&] { f.BtoNextClick(); };
    Measure(st, chains, run);
}
BENCHMARK(Chain)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({2, 0})
    ->ArgNames({"length_choice", "next_group"})
    ->Unit(benchmark::kMillisecond);

// The chain from every head of a word list (龙头 typed, 成语接龙 clicked, the result painted),
// one run each: the slowest, the 99th percentile and the mean.
void ChainEveryHead(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(2);
    f.CboLinkFile->setCurrentIndex(static_cast<int>(st.range(0)));
    f.CboLinkFileChange();
    f.CboChengNum->setCurrentIndex(0);
    QApplication::processEvents();  // the tab on screen, as it is before anyone types a head
    std::vector<std::string> heads;
    for (const std::string& w : f.LinkWords)
        if (w.size() >= 2 && std::find(heads.begin(), heads.end(), w.substr(0, 2)) == heads.end())
            heads.push_back(w.substr(0, 2));
    std::vector<double> ms;
    std::string slowest;
    for (auto _ : st) {
        ms.clear();
        for (const std::string& h : heads) {
            f.LedtWord->setText(forms::FromGbk(h));
            const auto t0 = Clock::now();
            f.BtnLinkedClick();
            QApplication::processEvents();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            if (ms.back() >= *std::max_element(ms.begin(), ms.end())) slowest = h;
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : ms) sum += v;
    st.counters["heads"] = static_cast<double>(ms.size());
    st.counters["slowest_ms"] = sorted.back();
    st.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
    st.counters["mean_ms"] = sum / static_cast<double>(ms.size());
    st.SetLabel("slowest head " + codec::GbkToUtf8(slowest));
}
BENCHMARK(ChainEveryHead)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("mini_list")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

// ---- start to first painted window, in a process of its own ----

// The child shows its window and, once the first paint is done, says so on the pipe and
// leaves at once: the time is start to painted window, not the close. The bare window is
// the floor Qt itself sets for a window of Chinese text: a main window with one label in
// the program's font.
int RunChild(const char* mode, int pipeFd) {
    int argc = 1;
    char name[] = "qjbench";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    struct Painted : QObject {
        int fd;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                QTimer::singleShot(0, [this] {
                    const char done = 1;
                    if (write(fd, &done, 1) != 1) _exit(1);
                    _exit(0);
                });
            return false;
        }
    } painted;
    painted.fd = pipeFd;
    app.installEventFilter(&painted);
    std::unique_ptr<QWidget> w;
    if (std::string(mode) == "bare") {
        auto* m = new QMainWindow;
        auto* label = new QLabel(forms::FromGbk(forms::AppTitle));
        label->setFont(forms::SongTi(13));
        m->setCentralWidget(label);
        w.reset(m);
    } else {
        forms::SetMessageBoxHandler([](QWidget*, const std::string&, forms::MessageKind) {});
        w = std::make_unique<forms::TFrmMain>(app::MakeEnvironment(std::string(mode) + "/qingjian"));
    }
    w->show();
    return QApplication::exec();
}

struct StartRun {
    double ms;
    long maxRssKb;
};

StartRun StartOnce(const std::string& mode) {
    int fds[2];
    if (pipe(fds) != 0) return {0, 0};
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        const std::string fd = std::to_string(fds[1]);
        execl(self.c_str(), self.c_str(), "--start-child", mode.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char done = 0;
    const bool painted = read(fds[0], &done, 1) == 1;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    close(fds[0]);
    int status = 0;
    struct rusage ru {};
    wait4(pid, &status, 0, &ru);
    return {painted ? ms : -1, ru.ru_maxrss};
}

void StartToWindow(benchmark::State& st) {
    std::vector<double> bare, real;
    long rss = 0;
    for (auto _ : st) {
        for (int k = 0; k < 31; ++k) {  // alternated, so that both see the same machine
            bare.push_back(StartOnce("bare").ms);
            const StartRun r = StartOnce(TheStage().dir);
            real.push_back(r.ms);
            rss = std::max(rss, r.maxRssKb);
        }
    }
    std::sort(bare.begin(), bare.end());
    std::sort(real.begin(), real.end());
    st.counters["bare_qt_ms"] = bare[bare.size() / 2];
    st.counters["window_ms"] = real[real.size() / 2];
    st.counters["x_bare"] = real[real.size() / 2] / bare[bare.size() / 2];
    st.counters["max_rss_MB"] = static_cast<double>(rss) / 1024.0;
}
BENCHMARK(StartToWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- a look-up from the command line, whole process, against sdcv on the same entries ----

// The character entries as the look-up prints them, written as a StarDict dictionary for
// sdcv: the .ifo, the .idx sorted as StarDict sorts (ASCII case folded, then bytes), the .dict.
std::string StarDictFolder() {
    static const std::string folder = [] {
        const std::string dir = TheStage().dir + "/stardict";
        fs::create_directories(dir);
        const std::string password = TIniFile(DatDir() + "/app.ini").ReadString("database", "password", "");
        db::TDbConnection conn;
        db::TDbQuery query(conn);
        std::vector<std::pair<std::string, std::string>> entries;
        for (int id = 1; id <= dict::RavOdiRecordCount; ++id) {
            conn.SetDatabase(DatDir() + "/RavOdi.db", password);
            try {
                const detail::RavOdiEntry e = detail::ReadRavOdiEntry(conn, query, id);
                std::string text = codec::GbkToUtf8(detail::FormatRavOdiEntry(e));
                text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
                entries.emplace_back(codec::GbkToUtf8(e.zi), text);
            } catch (const Error&) {}
        }
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            const int c = strcasecmp(a.first.c_str(), b.first.c_str());
            return c != 0 ? c < 0 : a.first < b.first;
        });
        std::string idx, dictText;
        auto be32 = [&idx](std::uint32_t v) {
            for (int shift : {24, 16, 8, 0}) idx += static_cast<char>((v >> shift) & 0xFF);
        };
        for (const auto& [word, text] : entries) {
            idx += word;
            idx += '\0';
            be32(static_cast<std::uint32_t>(dictText.size()));
            be32(static_cast<std::uint32_t>(text.size()));
            dictText += text;
        }
        std::ofstream(dir + "/qingjian.idx", std::ios::binary) << idx;
        std::ofstream(dir + "/qingjian.dict", std::ios::binary) << dictText;
        std::ofstream(dir + "/qingjian.ifo", std::ios::binary)
            << "StarDict's dict ifo file\nversion=2.4.2\nwordcount=" << entries.size() << "\nidxfilesize=" << idx.size()
            << "\nbookname=qingjian\nsametypesequence=m\n";
        return dir;
    }();
    return folder;
}

// Starts a program with its output thrown away and the environment given values of its own
// ("HOME=…"); -1 when it could not be started. Spawned, not forked: a copy of this large
// process would cost more than the run.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& set) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (std::none_of(set.begin(), set.end(),
                         [v](const std::string& s) { return v.starts_with(s.substr(0, s.find('=') + 1)); }))
            env.emplace_back(*e);
    }
    env.insert(env.end(), set.begin(), set.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &io, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&io);
    return rc == 0 ? pid : -1;
}

// Wall time of one run; -1 when it could not be run.
double RunOnce(const std::vector<std::string>& argv, const std::string& home) {
    const auto t0 = Clock::now();
    const pid_t pid = Spawn(argv, {"HOME=" + home});
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void LookupProcess(benchmark::State& st) {
    const char* sdcv = "/usr/bin/sdcv";
    const std::string word = codec::GbkToUtf8(st.range(0) == 0 ? "中" : "长");
    const std::vector<std::string> ours = {QJ_BENCH_PROGRAM, "--lookup", word};
    const bool peer = fs::exists(sdcv);
    std::vector<std::string> theirs;
    if (peer) theirs = {sdcv, "-n", "-e", "--data-dir", StarDictFolder(), word};
    std::vector<double> a, b;
    for (auto _ : st) {
        RunOnce(ours, TheStage().dir);  // warm: the files in the page cache
        if (peer) RunOnce(theirs, TheStage().dir);
        for (int k = 0; k < 31; ++k) {  // alternated, so that both see the same machine
            a.push_back(RunOnce(ours, TheStage().dir));
            if (peer) b.push_back(RunOnce(theirs, TheStage().dir));
        }
    }
    std::sort(a.begin(), a.end());
    st.counters["qingjian_ms"] = a[a.size() / 2];
    if (peer) {
        std::sort(b.begin(), b.end());
        st.counters["sdcv_ms"] = b[b.size() / 2];
        st.counters["x_sdcv"] = a[a.size() / 2] / b[b.size() / 2];
    } else {
        st.SetLabel("no sdcv: install Debian's sdcv for the peer");
    }
}
BENCHMARK(LookupProcess)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("chang")
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// ---- resident memory after start, of the program and of a bare Qt window ----

// The program started as a user starts it (offscreen), its resident memory once it has shown
// its window and read its files; 0 when it could not be had.
long ResidentAfterStartKb(const std::string& program) {
    const std::string run = TheStage().dir + "/run";
    fs::create_directories(run);
    fs::permissions(run, fs::perms::owner_all, fs::perm_options::replace);
    const pid_t pid =
        Spawn({program}, {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + run, "HOME=" + TheStage().dir});
    if (pid < 0) return 0;
    usleep(1500 * 1000);  // shown, its index files read, idle
    long kb = 0;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) kb = std::atol(line.c_str() + 6);
    kill(pid, SIGTERM);
    int st = 0;
    waitpid(pid, &st, 0);
    return kb;
}

void ResidentAfterStart(benchmark::State& st) {
    std::vector<long> bare, real;
    for (auto _ : st)
        for (int k = 0; k < 5; ++k) {
            bare.push_back(ResidentAfterStartKb(QJ_BENCH_BARE));
            real.push_back(ResidentAfterStartKb(QJ_BENCH_PROGRAM));
        }
    std::sort(bare.begin(), bare.end());
    std::sort(real.begin(), real.end());
    st.counters["bare_qt_MB"] = static_cast<double>(bare[bare.size() / 2]) / 1024.0;
    st.counters["window_MB"] = static_cast<double>(real[real.size() / 2]) / 1024.0;
}
BENCHMARK(ResidentAfterStart)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--start-child") return RunChild(argv[2], std::atoi(argv[3]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!fs::exists(DatDir() + "/RavOdi.dat")) {
        std::fprintf(stderr, "qjbench: no dat folder at %s (set QJ_BENCH_DAT_DIR)\n", DatDir().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
