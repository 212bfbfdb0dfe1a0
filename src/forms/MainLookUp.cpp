// Looking up what the reader meets: a character in an entry (Ctrl+click, or the panes' menu),
// the selection or the clipboard. The rule of what a text asks for lives in dict/TextLookUp.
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

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextBlock>

#include "Dialogs.h"
#include "QtText.h"
#include "dict/Records.h"
#include "dict/TextLookUp.h"

namespace qj::forms {
namespace {

// The character under a point of a text pane's viewport; empty beside the text.
QString CharAt(const QPlainTextEdit* pane, QPoint at) {
    const QTextDocument* doc = pane->document();
    const int nearest = pane->cursorForPosition(at).position();
    // The nearest place lies between two characters: the one whose box holds the point.
    for (int p : {nearest - 1, nearest}) {
        if (p < 0 || p + 1 >= doc->characterCount()) continue;
        QTextCursor a(const_cast<QTextDocument*>(doc)), b(const_cast<QTextDocument*>(doc));
        a.setPosition(p);
        b.setPosition(p + 1);
        const QRect ra = pane->cursorRect(a), rb = pane->cursorRect(b);
        const int right = rb.top() == ra.top() ? rb.left() : pane->viewport()->width();
        if (at.y() >= ra.top() && at.y() <= ra.bottom() && at.x() >= ra.left() && at.x() < right) {
            const QChar ch = doc->characterAt(p);
            if (ch.isSpace() || ch == QChar::ParagraphSeparator) return {};
            return QString(ch);
        }
    }
    return {};
}

}  // namespace

void TFrmMain::BuildLookUp() {
    LblZhuangTai = Named(new QLabel(menuBar()), "LblZhuangTai");
    LblZhuangTai->setContentsMargins(8, 0, 8, 0);
    menuBar()->setCornerWidget(LblZhuangTai, Qt::TopRightCorner);
    ActShouXie = Named(X1->addAction(FromGbk("手写输入")), "ActShouXie");
    ActShouXie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(ActShouXie, &QAction::triggered, this, [this] { Guarded(this, [this] { ActShouXieClick(); }); });
    ActJianTieBan = Named(X1->addAction(FromGbk("查剪贴板")), "ActJianTieBan");
    ActJianTieBan->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(ActJianTieBan, &QAction::triggered, this,
            [this] { Guarded(this, [this] { LookUp(ToGbk(QGuiApplication::clipboard()->text())); }); });
    for (TMemo* m : {Memo1, Memo2, MeoLink}) {
        m->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m, &QWidget::customContextMenuRequested, this, [this, m](QPoint at) { PaneMenu(m, at); });
        m->viewport()->installEventFilter(this);
    }
}

std::string TFrmMain::PaneLookUpText(TMemo* pane, QPoint at) const {
    const QString selected = pane->textCursor().selectedText();
    return ToGbk(selected.isEmpty() ? CharAt(pane, at) : selected);
}

void TFrmMain::PaneMenu(TMemo* pane, QPoint at) {
    std::unique_ptr<QMenu> menu(pane->createStandardContextMenu(at));
    const std::string text = PaneLookUpText(pane, at);
    const dict::TextLookUp plan = dict::PlanLookUp(text);
    if (plan.kind != dict::TextLookUp::Kind::None) {
        const std::string shown = plan.text.size() > 12 ? plan.text.substr(0, 12) + "…" : plan.text;
        QAction* look = new QAction(FromGbk("查“" + shown + "”"), menu.get());
        look->setObjectName("ActChaZi");
        connect(look, &QAction::triggered, this, [this, text] { Guarded(this, [&] { LookUp(text); }); });
        QAction* first = menu->actions().value(0);
        menu->insertAction(first, look);
        menu->insertSeparator(first);
    }
    if (OnPaneMenu) OnPaneMenu(menu.get());
    else menu->exec(pane->viewport()->mapToGlobal(at));
}

bool TFrmMain::PaneClicked(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() != Qt::LeftButton || !(me->modifiers() & Qt::ControlModifier)) return false;
    for (TMemo* m : {Memo1, Memo2, MeoLink})
        if (watched == m->viewport()) {
            const std::string text = ToGbk(CharAt(m, me->position().toPoint()));
            if (text.empty()) return false;
            Guarded(this, [&] { LookUp(text); });
            return true;
        }
    return false;
}

int TFrmMain::CharRecord(std::string_view gbkChar) {
    // Made once from the index as loaded (it stays as it is for the window's life), so that
    // the handwriting pad's candidates are checked at every stroke without a scan each.
    if (charRecords_.empty()) charRecords_ = dict::RavOdiRecordsByCharacter(RavOdiFile.Contents());
    const auto it = charRecords_.find(std::string(gbkChar));
    return it == charRecords_.end() ? 0 : it->second;
}

void TFrmMain::LookUp(const std::string& gbk) {
    if (!indexFilesLoaded_) AfterFirstPaint();
    const dict::TextLookUp plan = dict::PlanLookUp(gbk);
    LblZhuangTai->clear();
    switch (plan.kind) {
        case dict::TextLookUp::Kind::None: LblZhuangTai->setText(FromGbk("没有可查的字")); return;
        case dict::TextLookUp::Kind::Pinyin:
        case dict::TextLookUp::Kind::Characters: SearchFor(plan.text); return;
        case dict::TextLookUp::Kind::Long: break;
    }
    // An idiom first; a longer text (a sentence) by its first character with an entry.
    Page1->setCurrentIndex(1);
    LedtChengYu->setText(FromGbk(plan.text));
    if (BtnChengYu->isEnabled()) BtnChengYu->click();
    if (!ChengYuIds.empty()) return;
    const std::string first =
        dict::FirstKnownCharacter(plan.text, [this](std::string_view c) { return CharRecord(c) > 0; });
    if (first.empty()) {
        LblZhuangTai->setText(FromGbk("“" + plan.text.substr(0, 8) + "…”中没有字典里的字"));
        Page1->setCurrentIndex(0);
        return;
    }
    SearchFor(first);
    LblZhuangTai->setText(FromGbk("不是成语，查的是其中第一个字典里有的字“" + first + "”"));
}

}  // namespace qj::forms
