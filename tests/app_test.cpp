// The program around its window: an installed copy run by an ordinary user, a second start
// handing its text to the running window, and the lookup from a terminal.
#include "DatFixture.h"
#include "TestUtil.h"

#include "Dialogs.h"
#include "QtText.h"
#include "UntMain.h"
#include "app/Environment.h"
#include "app/Lookup.h"
#include "app/SingleInstance.h"
#include "platform/AppPath.h"
#include "platform/GbkCodec.h"
#include "platform/ScopeExit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <grp.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace qj;
using namespace qj::forms;
using qjtest::TempDir;

namespace {

constexpr uid_t kNobody = 65534;

std::string Utf8(const std::string& gbk) { return codec::GbkToUtf8(gbk); }

}  // namespace

// The child's half of the installed-copy test: run as the ordinary user, it searches,
// shows an entry, moves the window and closes it. Prints what went wrong; 0 when nothing did.
int RunInstalledCopy(const std::string& root) {
    std::vector<std::string> failures, messages;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) failures.push_back(what);
    };
    SetMessageBoxHandler([&](QWidget*, const std::string& t, MessageKind) { messages.push_back(Utf8(t)); });
    MainEnvironment env = app::MakeEnvironment(root + "/prefix/libexec/qingjian/qingjian");
    check(env.settingsFile == root + "/home/.config/qingjian/set.ini", "settings file " + env.settingsFile);
    {
        TFrmMain f(env);
        f.show();
        QApplication::processEvents();
        check(f.pos() == QPoint(50, 60), "the placement beside the program is not taken over");
        f.LedtPinYin->setText(QStringLiteral("zhong"));
        f.Btn1Click();
        check(f.RavOdiText == "中种", "search found " + Utf8(f.RavOdiText));
        f.GridRavOdi->SelectCell(0, 0);
        f.GridRavOdiDblClick();
        check(f.Memo1->Text().find("汉字：中") != std::string::npos, "entry " + Utf8(f.Memo1->Text()));
        f.move(70, 80);
        f.close();
    }
    for (const std::string& m : messages) failures.push_back("message: " + m);
    for (const std::string& m : failures) std::fprintf(stderr, "installed copy: %s\n", m.c_str());
    return failures.empty() ? 0 : 1;
}

TEST(Program, AnInstalledCopyKeepsAnOrdinaryUsersSettingsInTheConfigFolder) {
    // The layout of an installed copy: a folder of its own that the user cannot write.
    TempDir t;
    const std::string dat = t / "prefix/libexec/qingjian/dat";
    qjtest::WriteFixtureDat(dat);
    const std::string beside = "[window]\nleft=50\ntop=60\nwidth=500\nheight=450\nstate=0\n";
    qjtest::WriteFile(dat + "/set.ini", beside);
    std::filesystem::create_directories(t / "home");
    // The test program itself, where the user can run it.
    std::filesystem::copy_file("/proc/self/exe", t / "window_tests");
    const bool root = geteuid() == 0;
    std::filesystem::permissions(t.Path(), std::filesystem::perms(0755));
    if (root) {
        ASSERT_EQ(chown((t / "home").c_str(), kNobody, kNobody), 0);
    } else {
        std::filesystem::permissions(dat, std::filesystem::perms(0555));
    }
    ScopeExit writable([&] { std::filesystem::permissions(dat, std::filesystem::perms(0755)); });

    const std::string exe = t / "window_tests", home = t / "home", homeVar = "HOME=" + home;
    std::vector<std::string> envStrings = {homeVar, "QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv = {const_cast<char*>("window_tests"), const_cast<char*>("--installed-copy"),
                               const_cast<char*>(t.Path().c_str()), nullptr};
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(97);
        if (chdir(home.c_str()) != 0) _exit(96);  // run from another folder
        execve(exe.c_str(), argv.data(), envp.data());
        _exit(98);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string mine = qjtest::ReadFile(t / "home/.config/qingjian/set.ini");
    EXPECT_NE(mine.find("left=70\n"), std::string::npos) << mine;
    EXPECT_NE(mine.find("top=80\n"), std::string::npos) << mine;
    EXPECT_EQ(qjtest::ReadFile(dat + "/set.ini"), beside);
}

class Started : public ::testing::Test {
protected:
    void SetUp() override {
        SetMessageBoxHandler([this](QWidget*, const std::string& t, MessageKind) { messages.push_back(t); });
        qjtest::WriteFixtureDat(dir / "dat");
    }
    void TearDown() override { SetMessageBoxHandler({}); }
    // Runs the program of this build from the fixture's folder, serving the window meanwhile.
    int Start(const QStringList& args, QString* out = nullptr) {
        if (!std::filesystem::exists(dir / "qingjian")) std::filesystem::copy_file(QJ_PROGRAM, dir / "qingjian");
        QProcess p;
        p.start(QString::fromStdString(dir / "qingjian"), args);
        if (!p.waitForStarted()) return -1;
        QElapsedTimer clock;
        clock.start();
        while (p.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
            QApplication::processEvents();
            QThread::msleep(2);
        }
        // The window takes the text once the second start has its answer.
        for (clock.restart(); clock.elapsed() < 100;) QApplication::processEvents();
        if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    TempDir dir;
    std::vector<std::string> messages;
};

TEST_F(Started, ASecondStartHandsItsTextToTheRunningWindow) {
    TFrmMain f(app::MakeEnvironment(dir / "qingjian"));
    f.show();
    QApplication::processEvents();
    app::TSingleInstance instance(FolderOf(dir / "qingjian"));
    ASSERT_TRUE(instance.Listen([&](const QStringList& args) { f.SearchFor(G(args.join(QChar(' ')))); }));
    f.Page1->setCurrentIndex(2);

    EXPECT_EQ(Start({Q("长")}), 0);
    EXPECT_EQ(f.Page1->currentIndex(), 0);
    EXPECT_EQ(f.RavOdiText, "长");
    EXPECT_NE(f.Memo1->Text().find("汉字：长"), std::string::npos);

    EXPECT_EQ(Start({QStringLiteral("zhong")}), 0);  // letters: a pinyin search
    EXPECT_EQ(f.RavOdiText, "中种");

    EXPECT_EQ(Start({Q("百战不殆")}), 0);  // four characters: tried as an idiom too
    EXPECT_EQ(f.Page1->currentIndex(), 1);
    EXPECT_EQ(f.ChengYuIds, std::vector<std::int32_t>{2});
    EXPECT_NE(f.Memo2->Text().find("成语：百战不殆"), std::string::npos);
    EXPECT_TRUE(messages.empty());
    f.close();
}

TEST_F(Started, LookupPrintsTheEntryWithoutAWindow) {
    struct Case {
        const char8_t* text;
        int status;
        const char* out;  // a piece of the output
    };
    // Texts as typed in a terminal (UTF-8); € is no GBK character.
    for (const Case& c : {Case{u8"中", 0, "汉字：中"},
                          {u8"中", 0, "\n笔顺：1 笔\n"},
                          {u8"长", 0, "\n笔顺：无\n"},
                          {u8" 百战不殆 ", 0, "成语：百战不殆(b)\n"},
                          {u8"zh", 0, "中 长 种\n"},
                          {u8"龘", 1, ""},
                          {u8"€", 1, ""}}) {
        SCOPED_TRACE(qjtest::U8(c.text));
        std::ostringstream out, err;
        EXPECT_EQ(app::RunLookup(dir.Path() + "/", qjtest::U8(c.text), out, err), c.status);
        EXPECT_NE(out.str().find(Utf8(c.out)), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find('\r'), std::string::npos);
        EXPECT_TRUE(err.str().empty()) << err.str();
    }
    // Data errors: status 2, the cause on the error stream.
    {
        std::filesystem::rename(dir / "dat/BiShun.dat", dir / "BiShun.dat");
        std::ostringstream out, err;
        EXPECT_EQ(app::RunLookup(dir.Path() + "/", Utf8("中"), out, err), 2);
        EXPECT_NE(out.str().find(Utf8("汉字：中")), std::string::npos);  // the entry itself was found
        EXPECT_NE(out.str().find(Utf8("笔顺：无法读取")), std::string::npos);
        EXPECT_NE(err.str().find("BiShun.dat"), std::string::npos) << err.str();
        std::filesystem::rename(dir / "BiShun.dat", dir / "dat/BiShun.dat");
    }
    std::filesystem::remove(dir / "dat/RavOdi.dat");
    std::ostringstream out, err;
    EXPECT_EQ(app::RunLookup(dir.Path() + "/", Utf8("中"), out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("RavOdi.dat"), std::string::npos) << err.str();

    // The program itself, as a terminal runs it.
    QString printed;
    qjtest::WriteFixtureDat(dir / "dat");
    EXPECT_EQ(Start({QStringLiteral("--lookup"), Q("长")}, &printed), 0);
    EXPECT_TRUE(printed.contains(Q("汉字：长"))) << printed.toStdString();
    EXPECT_EQ(Start({QStringLiteral("--lookup"), Q("龘")}), 1);
    EXPECT_EQ(Start({QStringLiteral("--nonsense")}), 2);
}

TEST(Program, LookupOfTheRealDictionary) {
    if (std::string(QJ_REAL_DAT_DIR).empty()) GTEST_SKIP() << "no dat folder built";
    const std::string appDir = std::filesystem::path(QJ_REAL_DAT_DIR).parent_path().string() + "/";
    for (auto [text, piece] : {std::pair{"中", "汉字：中"}, {"一心一意", "成语：一心一意(yī xīn yī yì)"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(app::RunLookup(appDir, Utf8(text), out, err), 0) << err.str();
        EXPECT_NE(out.str().find(Utf8(piece)), std::string::npos) << out.str();
    }
}
