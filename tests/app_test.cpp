// The program around its window: an installed copy run by an ordinary user, a second start
// handing its text to the running window, and the lookup from a terminal.
#include "DatFixture.h"
#include "TestUtil.h"

#include "Dialogs.h"
#include "QtText.h"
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
#include "app/Environment.h"
#include "app/Lookup.h"
#include "app/SingleInstance.h"
#include "platform/AppPath.h"
#include "platform/GbkCodec.h"
#include "platform/ScopeExit.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace qj;
using namespace qj::forms;
using qjtest::TempDir;

namespace {

// Serves as user and group id for the children that give up root; 65534 is nobody on the usual
// Linux systems.
constexpr uid_t kNobody = 65534;

// Narrow literals are GBK here, while the look-up's streams and a terminal use UTF-8, so expected
// pieces pass through this before they are compared or printed.
std::string Utf8(const std::string& gbk) { return codec::GbkToUtf8(gbk); }

}  // namespace

// The child's half of the installed-copy test: run as the ordinary user, it searches,
// shows an entry, moves the window and closes it. Prints what went wrong; 0 when nothing did.
int RunInstalledCopy(const std::string& root) {
    // Findings are gathered, not asserted: this runs in a process of its own, and the parent test
    // sees only its exit status and what it prints to standard error.
    std::vector<std::string> failures, messages;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) failures.push_back(what);
    };
    // No message is expected in the whole run. One that comes is kept without stopping the window,
    // and is counted as a failure after the close.
    SetMessageBoxHandler([&](QWidget*, const std::string& t, MessageKind) { messages.push_back(Utf8(t)); });
    // Only the path matters: the parent test has made the dat folder beside it, but no program of
    // that name.
    MainEnvironment env = app::MakeEnvironment(root + "/prefix/libexec/qingjian/qingjian");
    // The dat folder cannot be written by this user, so the settings belong under HOME, which the
    // parent set to the home folder inside root.
    check(env.settingsFile == root + "/home/.config/qingjian/set.ini", "settings file " + env.settingsFile);
    {
        TFrmMain f(env);
        f.show();
        QApplication::processEvents();
        // 50 and 60 come from the set.ini the parent wrote into dat: a first start reads the
        // placement from there although it will save elsewhere.
        check(f.pos() == QPoint(50, 60), "the placement beside the program is not taken over");
        f.LedtPinYin->setText(QStringLiteral("zhong"));
        f.Btn1Click();
        // 中 is read zhong and 种 chong or zhong, so both match, in the order of the index file.
        // Cell 0,0 below is therefore 中.
        check(f.RavOdiText == "中种", "search found " + Utf8(f.RavOdiText));
        f.GridRavOdi->SelectCell(0, 0);
        f.GridRavOdiDblClick();
        check(f.Memo1->Text().find("汉字：中") != std::string::npos, "entry " + Utf8(f.Memo1->Text()));
        // A placement unlike the one read, so that the parent can tell a saved file (left=70,
        // top=80) from a copied one.
        f.move(70, 80);
        f.close();
    }
    for (const std::string& m : messages) failures.push_back("message: " + m);
    for (const std::string& m : failures) std::fprintf(stderr, "installed copy: %s\n", m.c_str());
    return failures.empty() ? 0 : 1;
}

// Starts a copy of this test program with --installed-copy as a user who cannot write the dat
// folder, for RunInstalledCopy to do its work there. Afterwards the settings must be in the user's
// config folder and the file beside the program must be unchanged.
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
    // Mode bits do not stop root. As root the test therefore hands home to nobody and lets the
    // child become that user; otherwise it takes the write permission off dat and stays the same
    // user.
    const bool root = geteuid() == 0;
    // mkdtemp makes the folder with mode 0700, which nobody could not enter.
    std::filesystem::permissions(t.Path(), std::filesystem::perms(0755));
    if (root) {
        ASSERT_EQ(chown((t / "home").c_str(), kNobody, kNobody), 0);
    } else {
        std::filesystem::permissions(dat, std::filesystem::perms(0555));
    }
    // Declared after the folder, so it runs before the folder is removed: files inside a folder of
    // mode 0555 could not be deleted by an ordinary user.
    ScopeExit writable([&] { std::filesystem::permissions(dat, std::filesystem::perms(0755)); });

    const std::string exe = t / "window_tests", home = t / "home", homeVar = "HOME=" + home;
    // The child gets these variables and no others, so the tester's own config or runtime folders
    // cannot change the result, and the offscreen platform needs no display.
    std::vector<std::string> envStrings = {homeVar, "QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    std::vector<char*> envp;
    // The pointers lead into envStrings, which must not change from here on; execve needs the null
    // at the end.
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv = {const_cast<char*>("window_tests"), const_cast<char*>("--installed-copy"),
                               const_cast<char*>(t.Path().c_str()), nullptr};
    // The strings and argument lists are ready before the fork, so the child goes straight to
    // system calls and execve without allocating memory.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The order matters: once the uid is given up, the process may no longer change its
        // groups. The codes 96 to 98 tell a failed preparation from the 0 or 1 of
        // RunInstalledCopy.
        if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(97);
        if (chdir(home.c_str()) != 0) _exit(96);  // run from another folder
        execve(exe.c_str(), argv.data(), envp.data());
        _exit(98);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child ended by a signal has no exit status to compare.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string mine = qjtest::ReadFile(t / "home/.config/qingjian/set.ini");
    EXPECT_NE(mine.find("left=70\n"), std::string::npos) << mine;
    EXPECT_NE(mine.find("top=80\n"), std::string::npos) << mine;
    EXPECT_EQ(qjtest::ReadFile(dat + "/set.ini"), beside);
}

// A folder with the fixture's dat, in which tests open a window in this process and run the built
// program as a second one. Messages are collected instead of shown, so a test can demand that
// there were none.
class Started : public ::testing::Test {
protected:
    void SetUp() override {
        SetMessageBoxHandler([this](QWidget*, const std::string& t, MessageKind) { messages.push_back(t); });
        qjtest::WriteFixtureDat(dir / "dat");
    }
    // The handler holds a pointer to this fixture and must be gone before the fixture is.
    void TearDown() override { SetMessageBoxHandler({}); }
    // Runs the program of this build from the fixture's folder, serving the window meanwhile.
    int Start(const QStringList& args, QString* out = nullptr) {
        // Copied only when absent: a test that has already called CopyProgram(false) keeps its
        // incomplete set of files.
        if (!std::filesystem::exists(dir / "qingjian")) CopyProgram();
        QProcess p;
        p.start(QString::fromStdString(dir / "qingjian"), args);
        if (!p.waitForStarted()) return -1;
        QElapsedTimer clock;
        clock.start();
        // The window that has to answer lives in this process. Waiting for the child without
        // turning the event loop would leave its hand-over unanswered.
        while (p.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
            QApplication::processEvents();
            QThread::msleep(2);
        }
        // The window takes the text once the second start has its answer.
        for (clock.restart(); clock.elapsed() < 100;) QApplication::processEvents();
        if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
        // A crash gives -1, which no test expects, so it cannot pass for an exit code of the
        // program.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // The program, its look-up program and the module of its window, beside each other as
    // they are installed.
    void CopyProgram(bool withWindow = true) {
        // The program is renamed to qingjian, the name the tests start; the other two keep the
        // file names they were built with.
        std::filesystem::copy_file(QJ_PROGRAM, dir / "qingjian");
        std::filesystem::copy_file(QJ_LOOKUP_PROGRAM, dir / std::filesystem::path(QJ_LOOKUP_PROGRAM).filename());
        if (withWindow)
            std::filesystem::copy_file(QJ_WINDOW_MODULE, dir / std::filesystem::path(QJ_WINDOW_MODULE).filename());
    }
    TempDir dir;
    std::vector<std::string> messages;
};

// Hands three kinds of text to an open window through real second starts: a character, letters and
// an idiom. Each must end with status 0 and show its result in the first window.
TEST_F(Started, ASecondStartHandsItsTextToTheRunningWindow) {
    TFrmMain f(app::MakeEnvironment(dir / "qingjian"));
    f.show();
    QApplication::processEvents();
    // The name is derived from the program's folder, so the copy that Start runs from the same
    // folder arrives at the same socket.
    app::TSingleInstance instance(FolderOf(dir / "qingjian"));
    ASSERT_TRUE(instance.Listen([&](const QStringList& args) { f.SearchFor(ToGbk(args.join(QChar(' ')))); }));
    // Another page is put in front first; otherwise page 0 after the hand-over would prove
    // nothing.
    f.Page1->setCurrentIndex(2);

    EXPECT_EQ(Start({FromGbk("长")}), 0);
    EXPECT_EQ(f.Page1->currentIndex(), 0);
    EXPECT_EQ(f.RavOdiText, "长");
    EXPECT_NE(f.Memo1->Text().find("汉字：长"), std::string::npos);

    EXPECT_EQ(Start({QStringLiteral("zhong")}), 0);  // letters: a pinyin search
    EXPECT_EQ(f.RavOdiText, "中种");

    EXPECT_EQ(Start({FromGbk("百战不殆")}), 0);  // four characters: tried as an idiom too
    EXPECT_EQ(f.Page1->currentIndex(), 1);
    // 2 is the id of 百战不殆 in the fixture's database; 百战百胜, with id 1, must not be found along with
    // it.
    EXPECT_EQ(f.ChengYuIds, std::vector<std::int32_t>{2});
    EXPECT_NE(f.Memo2->Text().find("成语：百战不殆"), std::string::npos);
    EXPECT_TRUE(messages.empty());
    f.close();
}

// Calls the look-up directly, then runs the program. The letter cases rest on the fixture's
// readings: zh is a beginning, so it finds 中, 长 (zhang) and 种; zhong4 finds 中 and 种, while zhōng
// is the first tone and leaves only 中. chang3 finds nothing, for 长 is chang2 or zhang3: a tone
// counts only with its own reading.
TEST_F(Started, LookupPrintsTheEntryWithoutAWindow) {
    struct Case {
        const char8_t* text;
        int status;
        const char* out;       // a piece of the output
        // Left empty, it means that standard error must stay empty, not that it goes unchecked.
        const char* why = "";  // a piece of what standard error says
    };
    // Texts as typed in a terminal (UTF-8); € is no GBK character.
    for (const Case& c : {Case{u8"中", 0, "汉字：中"},
                          {u8"中", 0, "\n笔顺：1 笔\n"},
                          {u8"长", 0, "\n笔顺：无\n"},
                          {u8" 百战不殆 ", 0, "成语：百战不殆(b)\n"},
                          {u8"zh", 0, "中 长 种\n"},
                          {u8"Zhong", 0, "中 种\n"},
                          {u8"zhong4", 0, "中 种\n"},
                          {u8"zhōng", 0, "中\n"},
                          {u8"国中", 0, "汉字：国"},
                          {u8"龘", 1, "", "新华字典里没有“龘”"},
                          {u8"zhong6", 1, "", "不是拼音"},
                          {u8"chang3", 1, "", "没有读“chang3”的字"},
                          {u8"一二三四", 1, "", "成语字典里没有"},
                          {u8"€", 1, "", "新华字典里没有"}}) {
        SCOPED_TRACE(qjtest::U8(c.text));
        std::ostringstream out, err;
        EXPECT_EQ(app::RunLookup(dir.Path() + "/", qjtest::U8(c.text), out, err), c.status);
        EXPECT_NE(out.str().find(Utf8(c.out)), std::string::npos) << out.str();
        // Terminal output has plain line ends, without the carriage returns of Windows texts.
        EXPECT_EQ(out.str().find('\r'), std::string::npos);
        if (*c.why) EXPECT_NE(err.str().find(Utf8(c.why)), std::string::npos) << err.str();
        else EXPECT_TRUE(err.str().empty()) << err.str();
    }
    {
        std::ostringstream out, err;
        EXPECT_EQ(app::RunLookup(dir.Path() + "/", Utf8("国中"), out, err), 0);
        // 国 stands after 中 in the index file, so this order can only come from the text.
        EXPECT_LT(out.str().find(Utf8("汉字：国")), out.str().find(Utf8("汉字：中")));  // in the text's order
    }
    // Data errors: status 2, the cause on the error stream.
    {
        // The stroke file is moved away and back, so only this block sees it missing. The entry is
        // still printed, yet the status is 2 and not 0.
        std::filesystem::rename(dir / "dat/BiShun.dat", dir / "BiShun.dat");
        std::ostringstream out, err;
        EXPECT_EQ(app::RunLookup(dir.Path() + "/", Utf8("中"), out, err), 2);
        EXPECT_NE(out.str().find(Utf8("汉字：中")), std::string::npos);  // the entry itself was found
        EXPECT_NE(out.str().find(Utf8("笔顺：无法读取")), std::string::npos);
        EXPECT_NE(err.str().find("BiShun.dat"), std::string::npos) << err.str();
        std::filesystem::rename(dir / "BiShun.dat", dir / "dat/BiShun.dat");
    }
    // Without the character index there is no entry to show, so here, unlike above, nothing may
    // reach the output.
    std::filesystem::remove(dir / "dat/RavOdi.dat");
    std::ostringstream out, err;
    EXPECT_EQ(app::RunLookup(dir.Path() + "/", Utf8("中"), out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("RavOdi.dat"), std::string::npos) << err.str();

    // The program itself, as a terminal runs it.
    QString printed;
    // Brings back the index file removed above before the program is run on the same folder.
    qjtest::WriteFixtureDat(dir / "dat");
    EXPECT_EQ(Start({QStringLiteral("--lookup"), FromGbk("长")}, &printed), 0);
    EXPECT_TRUE(printed.contains(FromGbk("汉字：长"))) << printed.toStdString();
    EXPECT_EQ(Start({QStringLiteral("--lookup"), FromGbk("龘")}), 1);
    // The statuses differ: 1 is a text that was not found, 2 a wrong call or a failure.
    EXPECT_EQ(Start({QStringLiteral("--nonsense")}), 2);
    // No text is a mistake of use, as no argument is.
    EXPECT_EQ(Start({QStringLiteral("--lookup"), QString()}), 2);
    EXPECT_EQ(Start({QStringLiteral("--lookup")}), 2);
}

// The window is loaded from a module of its own, so its absence must stop only the window: a start
// without arguments ends with 2, the look-up with 0.
TEST_F(Started, WithoutItsWindowModuleTheProgramSaysSoAndTheLookupStillWorks) {
    CopyProgram(false);  // no window module
    QProcess p;
    p.start(QString::fromStdString(dir / "qingjian"), {});
    // There is no window in this process to serve, so a plain wait is enough here.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("cannot load the window")) << p.readAllStandardError().toStdString();
    QString out;
    EXPECT_EQ(Start({QStringLiteral("--lookup"), FromGbk("中")}, &out), 0);
    EXPECT_TRUE(out.contains(FromGbk("汉字：中"))) << out.toStdString();
}

TEST_F(Started, WithoutItsLookUpProgramTheProgramSaysSo) {
    // Start is not used, and neither is CopyProgram, because that would put the look-up program
    // beside it.
    std::filesystem::copy_file(QJ_PROGRAM, dir / "qingjian");  // the program alone
    QProcess p;
    p.start(QString::fromStdString(dir / "qingjian"), {QStringLiteral("--lookup"), FromGbk("中")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("cannot run")) << p.readAllStandardError().toStdString();
}

TEST_F(Started, LookupFailsWhenItsOutputCannotBeWritten) {
    qjtest::WriteFile(dir / "x", "");
    CopyProgram();
    const QString program = QString::fromStdString(dir / "qingjian");
    // /dev/full can be opened but fails each write as a full disk does; >&- starts the program
    // with no standard output at all. The shell takes the argument after the command as $0, and
    // exec puts the program in the shell's place, so the exit code is the program's own.
    for (const char* how : {"exec \"$0\" --lookup 中 >/dev/full", "exec \"$0\" --lookup 中 >&-"}) {
        SCOPED_TRACE(how);
        QProcess p;
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), FromGbk(how), program});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 2);
        EXPECT_TRUE(p.readAllStandardError().contains("cannot write the output"));
    }
}

// Checks the look-up against the dat folder of the build. The traditional forms must lead to the
// simplified entries: 長 to 长, 千鈞一髮 to 千钧一发.
TEST(Program, LookupOfTheRealDictionary) {
    if (std::string(QJ_REAL_DAT_DIR).empty()) GTEST_SKIP() << "no dat folder built";
    // RunLookup takes the folder that holds dat, with a slash at its end, and not dat itself.
    const std::string appDir = std::filesystem::path(QJ_REAL_DAT_DIR).parent_path().string() + "/";
    for (auto [text, piece] : {std::pair{"中", "汉字：中"},
                               {"一心一意", "成语：一心一意(yī xīn yī yì)"},
                               {"長", "汉字：长"},
                               {"千鈞一髮", "成语：千钧一发"},
                               {"zhong1", "中 忠 终 钟 衷 盅 "},
                               {"zhong4", "中 仲 众 种 重 "}}) {
        std::ostringstream out, err;
        EXPECT_EQ(app::RunLookup(appDir, Utf8(text), out, err), 0) << err.str();
        EXPECT_NE(out.str().find(Utf8(piece)), std::string::npos) << out.str();
    }
    std::ostringstream out, err;
    EXPECT_EQ(app::RunLookup(appDir, "zhong1", out, err), 0);
    // Both are listed under zhong4 above; under zhong1 they would mean that the tone had been
    // ignored.
    for (const char* not1 : {"重", "种"}) EXPECT_EQ(out.str().find(Utf8(not1)), std::string::npos) << not1;
}

namespace {

// An unset variable and an empty one are kept apart, so that SetEnv can put back exactly what was
// there.
std::optional<QByteArray> Env(const char* name) {
    if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
    return qgetenv(name);
}

void SetEnv(const char* name, const std::optional<QByteArray>& value) {
    if (value) qputenv(name, *value);
    else qunsetenv(name);
}

// A child that writes to ready when it is set up and ends when done's writing end closes;
// -1 when it cannot be made.
pid_t ForkWithPipes(int ready[2], int done[2]) {
    if (pipe(ready) != 0 || pipe(done) != 0) return -1;
    const pid_t pid = fork();
    // The child's own copy of the writing end has to go: while it is open, the reading end never
    // reports the end, and the child would wait for itself.
    if (pid == 0) close(done[1]);
    return pid;
}

// lstat looks at a link itself, not at its target. The mask keeps the sticky and set-id bits with
// the permissions; -1 means there is nothing at the path.
int Mode(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Connects without TSingleInstance, so that a test can be silent or write its own bytes. A Unix
// stream connection succeeds as soon as the listener's queue takes it, before any accept; -1 means
// it was refused or the path is not there. The caller closes the descriptor.
int ConnectRaw(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// Goes through the places a socket may have: the user's runtime folder if it suits, else a folder
// of mode 0700 named after the uid in the shared temporary folder, else none. The steps build on
// each other, since later ones alter the folders made earlier.
TEST(SingleInstance, TheSocketLivesInAFolderOnlyItsUserCanCreateIn) {
    TempDir t;
    std::filesystem::permissions(t.Path(), std::filesystem::perms(01777));  // as /tmp is
    const std::string app = "/opt/qingjian/", mine = t / ("qingjian-" + std::to_string(getuid()));
    const std::string fallback = app::SocketPath(app, "", t.Path());
    ASSERT_FALSE(fallback.empty());
    EXPECT_EQ(FolderOf(fallback), mine + "/");
    EXPECT_EQ(Mode(mine), 0700);
    // Another program folder shares the user's folder but not the socket's name.
    EXPECT_EQ(app::SocketPath("/other/", "", t.Path()).find(mine), 0u);
    EXPECT_NE(app::SocketPath("/other/", "", t.Path()), fallback);  // one window per program folder

    // The user's runtime folder when it is private and short enough for a socket's name.
    std::filesystem::create_directory(t / "run");
    std::filesystem::permissions(t / "run", std::filesystem::perms(0700));
    EXPECT_EQ(FolderOf(app::SocketPath(app, t / "run", t.Path())), t / "run/");
    // Linux allows 108 bytes for a socket's path. With a temporary folder such as
    // /tmp/qjtest-XXXXXX (18 characters), a slash and 100 more, the folder alone has 119, so the
    // fallback is taken although the folder is private.
    const std::string deep = t / std::string(100, 'd');
    std::filesystem::create_directory(deep);
    std::filesystem::permissions(deep, std::filesystem::perms(0700));
    EXPECT_EQ(app::SocketPath(app, deep, t.Path()), fallback);
    // Others may now read the runtime folder, which is enough to pass it over.
    std::filesystem::permissions(t / "run", std::filesystem::perms(0755));
    EXPECT_EQ(app::SocketPath(app, t / "run", t.Path()), fallback);
    EXPECT_EQ(Mode(t / "run"), 0755);  // the desktop's folder is not ours to mend

    // Our own folder is mended; a link or a plain file in its place gives no socket at all.
    chmod(mine.c_str(), 0755);
    EXPECT_EQ(app::SocketPath(app, "", t.Path()), fallback);
    EXPECT_EQ(Mode(mine), 0700);
    std::filesystem::remove(mine);
    // The link leads to a folder of the same user, and is still not followed.
    std::filesystem::create_directory_symlink(t / "run", mine);
    EXPECT_EQ(app::SocketPath(app, "", t.Path()), "");
    std::filesystem::remove(mine);
    qjtest::WriteFile(mine, "");
    EXPECT_EQ(app::SocketPath(app, "", t.Path()), "");
    // With no name for a socket, both calls just say no; the program can then go on as a single
    // window.
    app::TSingleInstance none(app, "", t.Path());
    EXPECT_FALSE(none.HandToRunning({QStringLiteral("x")}, 100));
    EXPECT_FALSE(none.Listen([](const QStringList&) {}));

    // The temporary folder of the start does not matter.
    const std::optional<QByteArray> tmpdir = Env("TMPDIR"), runtime = Env("XDG_RUNTIME_DIR");
    ScopeExit restore([&] {
        SetEnv("TMPDIR", tmpdir);
        SetEnv("XDG_RUNTIME_DIR", runtime);
    });
    // Without a runtime folder the fallback is used. Two starts with different TMPDIR values must
    // still meet at one name, so it is built under /tmp itself.
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QByteArray::fromStdString(t.Path()));
    const QString first = app::TSingleInstance(app).Name();
    qputenv("TMPDIR", QByteArray::fromStdString(deep));
    EXPECT_EQ(app::TSingleInstance(app).Name(), first);
    EXPECT_EQ(first.toStdString().find("/tmp/qingjian-"), 0u);
}

// A socket file alone does not show that a window is running. The test leaves a dead one, which
// Listen must replace, and then tries a second instance against a live one, which must be left
// alone.
TEST(SingleInstance, ASocketLeftBehindIsTakenOverAndALiveOneIsNot) {
    TempDir t;
    const std::string app = "/opt/qingjian-left/";
    app::TSingleInstance first(app, "", t.Path());
    const std::string path = first.Name().toStdString();
    ASSERT_FALSE(path.empty());
    {  // a window that ended without closing: its socket file stays, nobody listens
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        // Closing the descriptor does not remove the file that bind made; connections to it are
        // refused from now on.
        close(fd);
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    std::vector<QStringList> got;
    ASSERT_TRUE(first.Listen([&](const QStringList& a) { got.push_back(a); }));
    // Only the owner may read or write the socket, which on Linux decides who can connect.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A second window started meanwhile finds the first alive and does not take its name.
    app::TSingleInstance second(app, "", t.Path());
    EXPECT_FALSE(second.Listen([](const QStringList&) {}));
    EXPECT_TRUE(first.Listening());
    // The first still takes connections.
    const int client = ConnectRaw(path);
    ASSERT_GE(client, 0);
    close(client);
    first.StopListening();
    EXPECT_FALSE(std::filesystem::exists(path));
    // With the file gone there is no one to hand the text to, and the caller learns so.
    EXPECT_FALSE(second.HandToRunning({QStringLiteral("x")}, 100));
}

// A child running as nobody creates the user's folder first and listens inside it. The instance in
// this process must notice that the folder belongs to someone else, and neither connect nor listen
// there.
TEST(SingleInstance, AnotherUserWhoTakesTheSocketsPlaceReceivesNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    TempDir t;
    std::filesystem::permissions(t.Path(), std::filesystem::perms(01777));
    const std::string app = "/opt/qingjian-squat/";
    // What the squatter knows: the victim's uid and program folder, hence both names.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(app), QCryptographicHash::Sha1).toHex().left(12);
    const std::string folder = t / ("qingjian-" + std::to_string(getuid()));
    // The name has to be built as SocketPath builds it, from the first 12 hex digits of the SHA-1
    // of the program folder; otherwise the child would listen where nobody looks and the count
    // would mean nothing.
    const std::string inFolder = folder + "/qingjian-" + hash.toStdString();
    const std::string oldName = t / ("qingjian-" + std::to_string(getuid()) + "-" + hash.toStdString());
    int ready[2], done[2];
    const pid_t pid = ForkWithPipes(ready, done);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The squatter: binds both names, then counts what reaches it until told to stop.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(97);
        // The umask cuts the mode given to mkdir, so chmod sets it again. The folder is open to
        // all, so that permissions are not what keeps the connection away.
        if (mkdir(folder.c_str(), 0777) != 0 || chmod(folder.c_str(), 0777) != 0) _exit(96);
        std::vector<pollfd> fds;
        for (const std::string& path : {inFolder, oldName}) {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
            if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0) _exit(95);
            chmod(path.c_str(), 0777);
            fds.push_back({fd, POLLIN, 0});
        }
        // The third entry, index 2 in the loop below, is the signal to stop; the first two are the
        // listening sockets.
        fds.push_back({done[0], POLLIN, 0});
        // Sent only when both sockets listen, so the parent cannot make its attempt too early and
        // pass by chance.
        if (write(ready[1], "r", 1) != 1) _exit(94);
        int received = 0;
        // Ends when the parent closes its end of done, which shows as POLLHUP, or after 10 seconds
        // in which nothing happens.
        while (poll(fds.data(), fds.size(), 10000) > 0 && !(fds[2].revents & (POLLIN | POLLHUP))) {
            for (int i = 0; i < 2; ++i)
                if (fds[static_cast<std::size_t>(i)].revents & POLLIN) {
                    close(accept(fds[static_cast<std::size_t>(i)].fd, nullptr, nullptr));
                    ++received;
                }
        }
        _exit(received == 0 ? 0 : 1);
    }
    char c = 0;
    // Waits for the child's byte. If the child ended early the byte never comes, but this process
    // still holds a writing end itself.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    // The victim starts: it hands nothing over, and opens a window of its own.
    app::TSingleInstance victim(app, "", t.Path());
    EXPECT_TRUE(victim.Name().isEmpty());
    EXPECT_FALSE(victim.HandToRunning({FromGbk("秘密")}, 300));
    EXPECT_FALSE(victim.Listen([](const QStringList&) {}));
    // The last writing end of done, since the child closed its own: this is what stops the child's
    // loop.
    close(done[1]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the squatter received a connection";
    close(ready[0]);
    close(ready[1]);
    close(done[0]);
}

// Another process opens 1,200 connections that stay silent, more than the 1,024 files this process
// may have. The window must let go of enough of them to keep listening and to serve a real second
// start while they are still open at the other end.
TEST_F(Started, ASecondStartReachesTheWindowPastHeldConnections) {
    // As few files as a desktop session allows a process, so that holding every connection
    // would run the window out of them.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    // Only the soft limit is lowered. The hard one stays, so that an ordinary user can raise the
    // soft limit again at the end.
    low.rlim_cur = std::min<rlim_t>(old.rlim_max, 1024);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    ScopeExit restore([&] { setrlimit(RLIMIT_NOFILE, &old); });

    TFrmMain f(app::MakeEnvironment(dir / "qingjian"));
    f.show();
    QApplication::processEvents();
    app::TSingleInstance instance(FolderOf(dir / "qingjian"));
    ASSERT_TRUE(instance.Listen([&](const QStringList& args) { f.SearchFor(ToGbk(args.join(QChar(' ')))); }));
    const std::string path = instance.Name().toStdString();
    int ready[2], done[2];
    const pid_t pid = ForkWithPipes(ready, done);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // 1,200 connections that never say anything, held open.
        rlimit many{4096, 4096};
        // The child has inherited the limit of 1,024 and could not hold 1,200 sockets with it.
        setrlimit(RLIMIT_NOFILE, &many);
        // The descriptors are deliberately not kept or closed; they last until the child exits.
        // When the listener's queue is full, connect waits until the window accepts some.
        for (int i = 0; i < 1200; ++i)
            if (ConnectRaw(path) < 0) _exit(90);
        if (write(ready[1], "r", 1) != 1) _exit(94);
        // Returns when the parent closes done, so the connections are held through the second
        // start.
        char c = 0;
        (void)!read(done[0], &c, 1);
        _exit(0);
    }
    // With only the child's writing end left, a child that fails early shows at once as a hang-up
    // on ready, instead of costing the full 30 seconds.
    close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    QElapsedTimer clock;
    clock.start();
    while (poll(&p, 1, 0) == 0 && clock.elapsed() < 30000) QApplication::processEvents();
    // Lets the window deal with the connections that were still in the queue when the child
    // reported.
    for (clock.restart(); clock.elapsed() < 200;) QApplication::processEvents();
    EXPECT_LE(instance.HeldConnections(), app::TSingleInstance::MaxHeld);
    EXPECT_TRUE(instance.Listening());
    EXPECT_EQ(Start({FromGbk("长")}), 0);
    EXPECT_EQ(f.RavOdiText, "长");
    // Not before the start above has been answered, for this ends the child and frees its
    // connections.
    close(done[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(ready[0]);
    close(done[0]);
    f.close();
}

// Checks the time between the beginning of a close and its end, when the window may still be
// asking a question: a text taken then would be lost with the window.
TEST_F(Started, OnceTheCloseBeginsHandOversAreRefused) {
    auto f = std::make_unique<TFrmMain>(app::MakeEnvironment(dir / "qingjian"));
    f->show();
    QApplication::processEvents();
    app::TSingleInstance instance(FolderOf(dir / "qingjian"));
    int handed = 0;
    ASSERT_TRUE(instance.Listen([&](const QStringList&) { ++handed; }));
    // Has to run before the settings are saved, because the question about the failed save is
    // where the connection below is tried.
    f->OnClosing = [&] { instance.StopListening(); };
    // The settings cannot be written, so the close asks the user; a start comes meanwhile.
    std::filesystem::create_directory(dir / "dat/set.ini.tmp");
    bool refused = false;
    // Takes the place of the fixture's handler and runs inside close(), which makes it the moment
    // a second start would come.
    SetMessageBoxHandler([&](QWidget*, const std::string&, MessageKind) {
        // If the socket still listened, the connection would succeed even with the event loop at
        // rest, so a failure here means that it is really closed.
        const int fd = ConnectRaw(instance.Name().toStdString());
        refused = fd < 0;
        if (fd >= 0) close(fd);
        // Gives a hand-over that had slipped in the chance to be delivered and counted in handed.
        QApplication::processEvents();
    });
    f->close();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(instance.Listening());
    EXPECT_FALSE(std::filesystem::exists(instance.Name().toStdString()));
    EXPECT_EQ(handed, 0);
}

// Sends two messages over one connection and expects an answer to each, in place of the usual
// single message of a start.
TEST_F(Started, EveryMessageOnAConnectionIsAnswered) {
    TFrmMain f(app::MakeEnvironment(dir / "qingjian"));
    f.show();
    QApplication::processEvents();
    app::TSingleInstance instance(FolderOf(dir / "qingjian"));
    std::vector<QStringList> got;
    ASSERT_TRUE(instance.Listen([&](const QStringList& args) { got.push_back(args); }));
    QByteArray bytes;
    for (const QString& text : {FromGbk("长"), FromGbk("中")}) {
        QByteArray body, head;
        {
            QDataStream out(&body, QIODevice::WriteOnly);
            out << QStringList{text};
        }
        {
            QDataStream out(&head, QIODevice::WriteOnly);
            // A message is its body's length in four bytes, high byte first, and then the body.
            // For 长 the body has 10 bytes: 4 for the number of strings, 4 for the string's length
            // in bytes and 2 for its one UTF-16 unit.
            out << static_cast<quint32>(body.size());
        }
        bytes += head + body;
    }
    const int fd = ConnectRaw(instance.Name().toStdString());
    ASSERT_GE(fd, 0);
    // Both go out in one write and may arrive together, so a reader that took one message for each
    // arrival would leave the second lying.
    ASSERT_EQ(write(fd, bytes.data(), static_cast<std::size_t>(bytes.size())), bytes.size());
    std::string answers;
    QElapsedTimer clock;
    clock.start();
    // The window answers from this same thread, so the loop turns its events and waits only a
    // millisecond for bytes at a time; after 5 seconds it gives up.
    while (answers.size() < 2 && clock.elapsed() < 5000) {
        QApplication::processEvents();
        pollfd p{fd, POLLIN, 0};
        char buf[8];
        if (poll(&p, 1, 1) > 0) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) break;
            answers.append(buf, static_cast<std::size_t>(n));
        }
    }
    // The texts may reach the callback after their answers have been sent.
    for (clock.restart(); clock.elapsed() < 50;) QApplication::processEvents();
    close(fd);
    // Each message taken is answered with the one character 1.
    EXPECT_EQ(answers, "11");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], QStringList{FromGbk("中")});
    f.close();
}
