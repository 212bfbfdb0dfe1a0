// qjshots: runs the window on the built dat folder, performs a search on each tab and
// saves pictures of the window and its dialogs (for review under Xvfb or offscreen).
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <memory>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "Dialogs.h"
#include "QtText.h"
#include "UntAbout.h"
#include "UntBuShou.h"
#include "UntHelp.h"
#include "UntMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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
#include "platform/AppPath.h"

using namespace qj::forms;

namespace {

// Pending events run first so that layout and changes just made are in the picture. grab() draws
// the widget itself, so other windows lying over it don't show.
void Save(QWidget* w, const QString& dir, const char* name) {
    QApplication::processEvents();
    const QString path = dir + "/" + name + ".png";
    w->grab().save(path);
    std::printf("saved %s\n", path.toLocal8Bit().constData());
}

// The count is that of the latest search, so call this straight after Btn1Click or Btn2Click. The
// text is joined first, then converted once from GBK to UTF-8 for the console.
void Report(const char* what, TFrmMain& f) {
    const std::string line = "  " + std::string(what) + ": " + std::to_string(f.RavOdiIds.size()) + " 个汉字";
    std::printf("%s\n", qj::forms::FromGbk(line).toUtf8().constData());
}

// Each tab after a search or two.
void ShootTabs(TFrmMain& f, const QString& out) {
    f.show();
    f.SetClientSize(979, 830);
    f.move(0, 0);
    QApplication::processEvents();

    f.LedtPinYin->setText("zh");
    f.Btn1Click();
    Report("zh", f);
    f.LedtPinYin->setText(FromGbk("中国"));
    f.Btn1Click();
    Report("中国", f);
    // The radical is set straight into the window's fields, without opening the picker; the radio
    // button then has to select this kind of search before Btn1Click.
    f.SelBuShou = "氵";
    f.SelBuShouBiHua = 3;
    f.RdoBuShou->setChecked(true);
    f.CboBiHua->setCurrentIndex(5);
    f.Btn1Click();
    Report("氵 + 5", f);
    f.CboZiYi->setCurrentIndex(1);
    f.LedtZiYi->setText(FromGbk("水"));
    f.Btn2Click();
    Report("字意 水", f);
    f.CboZiYi->setCurrentIndex(0);
    f.RdoBiHua->setChecked(true);
    // Going by the report labels, index 9 here means 10 strokes, while index 5 of CboBiHua above
    // means 5, so the two lists start differently.
    f.CboAllBiHua->setCurrentIndex(9);
    f.Btn1Click();
    Report("10 画", f);
    // The handler is called directly and gets no position, so the cell is selected beforehand.
    f.GridRavOdi->SelectCell(2, 0);
    f.GridRavOdiDblClick();
    Save(&f, out, "tab1-dictionary");

    f.Page1->setCurrentIndex(1);
    f.LedtChengYu->setText(FromGbk("百战"));
    f.BtnChengYuClick();
    std::printf("  %s: %zu\n", FromGbk("成语 百战").toUtf8().constData(), f.ChengYuIds.size());
    Save(&f, out, "tab2-idioms");

    f.Page1->setCurrentIndex(2);
    f.LedtWord->setText(FromGbk("一"));
    f.CboChengNum->setCurrentIndex(2);
    f.BtnLinkedClick();
    Save(&f, out, "tab3-chain");
}

void ShootListsMenuAndMessage(TFrmMain& f, const QString& out) {
    // The lists dropped down, the text pane's menu and a message box with Qt's own texts.
    f.Page1->setCurrentIndex(0);
    // The list's view sits inside a popup window of its own, so that window is grabbed, not the
    // combo box. Each popup is hidden before the next one opens.
    for (auto [list, name] : {std::pair{f.CboAllBiHua, "list-strokes"}, {f.CboBuShou2, "list-radicals"}}) {
        list->showPopup();
        Save(list->view()->window(), out, name);
        list->hidePopup();
    }
    {
        // The caller owns the menu Qt creates here, hence the unique_ptr. popup() returns at once,
        // where exec() would wait for a choice.
        std::unique_ptr<QMenu> menu(f.Memo1->createStandardContextMenu());
        menu->popup(f.Memo1->mapToGlobal(QPoint(20, 20)));
        Save(menu.get(), out, "pane-menu");
    }
    // Removes the printing handler set in main so that a real box appears. It isn't put back, so
    // the steps that run after this function have no printing handler either.
    SetMessageBoxHandler({});
    // Has to be scheduled before ShowMessage, which doesn't return while the box is open; the
    // timer fires in the box's own event loop, takes the picture and closes it. The captured
    // references stay valid because the box closes before this function ends.
    QTimer::singleShot(300, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            Save(box, out, "message");
            box->close();
        }
    });
    ShowMessage(&f, "共找到 2 个汉字！");
}

void ShootStrokeView(TFrmMain& f, const QString& out) {
    // The stroke-order view of 龜: just begun, halfway, written.
    f.Page1->setCurrentIndex(0);
    f.LedtPinYin->setText(FromGbk("龜"));
    f.Btn1Click();
    f.N3Click();
    // The animation is moved on by explicit Advance calls, so the pictures don't depend on how
    // fast the machine runs.
    f.FrmBiShun->Animation.Pause();
    f.FrmBiShun->Animation.Play();
    f.FrmBiShun->Advance(120);
    Save(f.FrmBiShun, out, "strokes-start");
    for (int i = 0; i < 8; ++i) f.FrmBiShun->BtnNext->click();
    f.FrmBiShun->BtnPlay->click();
    f.FrmBiShun->Advance(150);
    Save(f.FrmBiShun, out, "strokes-middle");
    // One large step carries the animation to its end, for the finished character.
    f.FrmBiShun->Advance(60000);
    Save(f.FrmBiShun, out, "strokes-end");
    f.FrmBiShun->close();
}

// show() doesn't block as a modal exec() would, so each dialog can be grabbed at once. The braces
// destroy one dialog before the next is made, and the picker before its parent window.
void ShootDialogs(TFrmMain& f, const QString& out) {
    {
        TFrmBuShou d(&f);
        d.show();
        Save(&d, out, "radical-picker");
    }
    {
        TFrmHelp d(nullptr);
        d.show();
        Save(&d, out, "help");
    }
    {
        TFrmAbout d(nullptr);
        d.show();
        Save(&d, out, "about");
    }
}

}  // namespace

// Takes the output folder first and "--live" second, so live mode needs the folder given too. Live
// mode saves no pictures itself; otherwise the four steps run in turn.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qj::app::InstallQtTranslation();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    // Installed before the window is built, so that messages during the searches are printed and
    // don't stop the run waiting for a click.
    SetMessageBoxHandler([](QWidget*, const std::string& t, MessageKind) {
        std::printf("  message: %s\n", FromGbk(t).toUtf8().constData());
    });
    TFrmMain f(qj::app::MakeEnvironment(qj::ExecutablePath()));
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--live")) {
        // The window and the picker on the real screen for a few seconds, for a picture of the
        // whole screen under a window manager (import -window root).
        f.show();
        // Both timers are started before exec(), so the picker is up for about 3.5 seconds. The
        // second closes it and leaves 100 ms for it to finish before quitting.
        QTimer::singleShot(500, [&f] { f.BtnBuShouClick(); });
        QTimer::singleShot(4000, [] {
            if (QWidget* d = QApplication::activeModalWidget()) d->close();
            QTimer::singleShot(100, qApp, &QCoreApplication::quit);
        });
        return QApplication::exec();
    }
    // Goes first because it shows and sizes the window that the later steps use.
    ShootTabs(f, out);
    ShootListsMenuAndMessage(f, out);
    ShootStrokeView(f, out);
    ShootDialogs(f, out);
    f.close();
    return 0;
}
