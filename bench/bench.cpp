// Benchmarks on the built dat folder: the searches as the window runs them (pump and
// progress bar included, offscreen), the bare scans, and the detail database's costs.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Dialogs.h"
#include "QtText.h"
#include "UntMain.h"
#include "app/Environment.h"
#include "chain/LinkSearch.h"
#include "db/Database.h"
#include "detail/DetailView.h"
#include "dict/CharSearch.h"
#include "dict/IdiomSearch.h"
#include "platform/IniFile.h"

namespace fs = std::filesystem;
using namespace qj;

namespace {

std::string DatDir() {
    if (const char* e = std::getenv("QJ_BENCH_DAT_DIR"); e && *e) return e;
    return QJ_BENCH_DAT_DIR;
}

// A program folder whose dat/ links to the built files, so closing writes no set.ini there.
struct Stage {
    std::string dir;
    Stage() {
        dir = (fs::temp_directory_path() / "qjbench").string();
        fs::remove_all(dir);
        fs::create_directories(dir + "/dat");
        for (const auto& e : fs::directory_iterator(DatDir()))
            if (e.path().filename() != "set.ini") fs::create_symlink(e.path(), dir + "/dat/" + e.path().filename().string());
    }
    ~Stage() { fs::remove_all(dir); }
};

Stage& TheStage() {
    static Stage s;
    return s;
}

forms::TFrmMain& Window() {
    static forms::TFrmMain* w = [] {
        forms::SetMessageBoxHandler([](QWidget*, const std::string&, forms::MessageKind) {});
        forms::MainEnvironment env = app::MakeEnvironment(TheStage().dir + "/qingjian");
        auto* f = new forms::TFrmMain(env);
        f->show();
        f->SetClientSize(979, 830);
        QApplication::processEvents();
        return f;
    }();
    return *w;
}

void StrokeSearchWindow(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.Page1->setCurrentIndex(0);
    f.RdoBiHua->setChecked(true);
    f.CboAllBiHua->setCurrentIndex(9);
    for (auto _ : st) f.Btn1Click();
    st.counters["hits"] = static_cast<double>(f.RavOdiIds.size());
    st.counters["repaints"] = static_cast<double>(f.ProgRavOdi->Repaints());
}
BENCHMARK(StrokeSearchWindow)->Unit(benchmark::kMillisecond);

void StrokeScanBare(benchmark::State& st) {
    // A copy: the window holds the file itself exclusively.
    const std::string copy = TheStage().dir + "/RavOdi-copy.dat";
    fs::copy_file(DatDir() + "/RavOdi.dat", copy, fs::copy_options::overwrite_existing);
    THandleFile file;
    if (!file.Open(copy)) return st.SkipWithError("cannot open a copy of RavOdi.dat");
    dict::RavOdiRecord buf{};
    std::vector<std::int32_t> ids;
    std::string text;
    dict::ScanHooks hooks{[](int) {}, [] { return true; }};
    for (auto _ : st)
        dict::ScanRavOdi(file, buf, [](const dict::RavOdiRecord& r, int) { return dict::MatchBiHua(r, 10); }, ids, text, hooks);
    st.counters["hits"] = static_cast<double>(ids.size());
}
BENCHMARK(StrokeScanBare)->Unit(benchmark::kMillisecond);

void PinYinSearchWindow(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.RdoPinYin->setChecked(true);
    f.LedtPinYin->setText("zh");
    for (auto _ : st) f.Btn1Click();
    st.counters["hits"] = static_cast<double>(f.RavOdiIds.size());
}
BENCHMARK(PinYinSearchWindow)->Unit(benchmark::kMillisecond);

void CombinedWindow(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.CboZiMu2->setCurrentIndex(0);
    f.CboBuShou2->setCurrentIndex(f.CboBuShou2->findText(forms::Q("氵")));
    f.CboBiHua2->setCurrentIndex(5);
    f.CboZiYi->setCurrentIndex(st.range(0));
    f.LedtZiYi->setText(forms::Q("水"));
    for (auto _ : st) f.Btn2Click();
    st.counters["hits"] = static_cast<double>(f.RavOdiIds.size());
    st.counters["key_derivations"] = static_cast<double>(db::KeyDerivations());
}
BENCHMARK(CombinedWindow)->Arg(0)->Arg(2)->ArgName("meaning_scope")->Unit(benchmark::kMillisecond);

void IdiomSearchWindow(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.LedtChengYu->setText(forms::Q("一"));
    for (auto _ : st) f.BtnChengYuClick();
    st.counters["hits"] = static_cast<double>(f.ChengYuIds.size());
}
BENCHMARK(IdiomSearchWindow)->Unit(benchmark::kMillisecond);

void ChainWindow(benchmark::State& st) {
    forms::TFrmMain& f = Window();
    f.LedtWord->setText(forms::Q("一"));
    f.CboChengNum->setCurrentIndex(st.range(0));
    for (auto _ : st) f.BtnLinkedClick();
    const std::string text = f.MeoLink->Text();
    st.counters["chains"] = static_cast<double>(std::count(text.begin(), text.end(), '\n') / 2);
}
BENCHMARK(ChainWindow)->Arg(0)->Arg(2)->ArgName("length_choice")->Iterations(1)->Unit(benchmark::kMillisecond);

std::string Password() { return TIniFile(DatDir() + "/app.ini").ReadString("database", "password", ""); }

void QueriesOnOneConnection(benchmark::State& st) {
    db::TDbConnection conn;
    conn.SetDatabase(DatDir() + "/RavOdi.db", Password());
    db::TDbQuery q(conn);
    std::size_t bytes = 0;
    for (auto _ : st) {
        for (int id = 1; id <= dict::RavOdiRecordCount; ++id) {
            q.SetSql(db::IdQuery("xhzd", id));
            q.Open();
            bytes += q.FieldAsText("jijie").size() + q.FieldAsText("xiangjie").size();
        }
        q.Close();
        conn.Close();
    }
    benchmark::DoNotOptimize(bytes);
    st.counters["queries"] = dict::RavOdiRecordCount;
}
BENCHMARK(QueriesOnOneConnection)->Unit(benchmark::kMillisecond);

void DetailDisplay(benchmark::State& st) {
    db::TDbConnection conn;
    db::TDbQuery q(conn);
    conn.SetDatabase(DatDir() + "/RavOdi.db", Password());
    std::size_t bytes = 0;
    for (auto _ : st) bytes += detail::FormatRavOdiEntry(detail::ReadRavOdiEntry(conn, q, 4321)).size();
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(DetailDisplay)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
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
