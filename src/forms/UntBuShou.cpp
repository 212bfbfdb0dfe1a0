#include "UntBuShou.h"

#include "Dialogs.h"

#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include "QtText.h"

namespace qj::forms {

TFrmBuShou::TFrmBuShou(QWidget* owner) : QDialog(owner) {
    setObjectName("FrmBuShou");
    setWindowTitle(FromGbk("选择偏旁部首"));
    setFont(SongTi(14));
    resize(OuterWidth, OuterHeight);  // the frame is taken off once it is known
    GridSel = new TStringGrid(this, dict::BuShouGrid::Columns, 5, 30, 25);
    GridSel->setObjectName("GridSel");
    GridSel->setFont(SongTi(21));
    SetColours(GridSel, QColor(0, 0, 255));
    GridSel->setToolTip(FromGbk("双击选定"));
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    BtnOk = new QPushButton(FromGbk("选定"), Panel1);
    BtnOk->setObjectName("BtnOk");
    BtnOk->setGeometry(264, 5, 89, 41);
    BtnOk->setDefault(true);
    BitBtn2 = new QPushButton(FromGbk("取消"), Panel1);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(392, 5, 89, 41);
    BitBtn2->setAutoDefault(false);
    connect(BtnOk, &QPushButton::clicked, this, [this] { Guarded(this, [this] { BtnOkClick(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridSel, &TStringGrid::DblClick, this, [this] { Guarded(this, [this] { GridSelDblClick(); }); });
    FormCreate();
    GridSel->setFocus();
}

void TFrmBuShou::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (placed_) return;
    placed_ = true;
    PlaceOnScreen();
    // The platform knows the dialog's own frame only once it is on the screen, a window
    // manager a moment later still.
    for (int ms : {0, 100}) QTimer::singleShot(ms, this, [this] { PlaceOnScreen(); });
}

// Outer size 671 x 649, frame included, in the centre of the screen the main window is on.
void TFrmBuShou::PlaceOnScreen() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    int frameW = frameGeometry().width() - width(), frameH = frameGeometry().height() - height();
    if (frameW <= 0 && frameH <= 0 && owner) {  // not framed yet: the owner's frame stands for its own
        frameW = owner->frameGeometry().width() - owner->width();
        frameH = owner->frameGeometry().height() - owner->height();
    }
    resize(OuterWidth - std::max(frameW, 0), OuterHeight - std::max(frameH, 0));
    const QScreen* s = owner && owner->screen() ? owner->screen() : screen();
    if (!s) return;
    const QRect a = s->availableGeometry();
    const QPoint wanted(
        a.left() + (a.width() - OuterWidth) / 2,
        std::max(a.top(), a.top() + (a.height() - OuterHeight) / 2));  // the title bar stays on the screen
    // The frame's corner goes there, whatever the platform counts a position from.
    move(pos() + (wanted - frameGeometry().topLeft()));
}

void TFrmBuShou::resizeEvent(QResizeEvent*) {
    Panel1->setGeometry(0, height() - 52, width(), 52);
    GridSel->setGeometry(0, 0, width(), height() - 52);
}

void TFrmBuShou::FormCreate() {
    const dict::BuShouGrid grid = dict::LayoutBuShouGrid(GridSel->RowCount());
    GridSel->SetCells(dict::BuShouGrid::Columns, grid.rowCount, grid.cells);
    GroupRows = grid.groupRows;
    GridSel->SelectCell(0, 18);
}

int TFrmBuShou::GroupOfRow(int row) const { return dict::GroupOfRow(GroupRows, row); }

bool TFrmBuShou::PickSelected() {
    const int c = GridSel->Col(), r = GridSel->Row();
    if (c < 0 || r < 0) return false;
    const std::string text = GridSel->Cell(c, r);
    const int g = text.size() == 2 ? GroupOfRow(r) : 0;
    if (g == 0) {
        ShowMessage(this, "请选择一个要查询的部首！");
        return false;
    }
    PickedBuShou = text;
    PickedBiHua = g;
    return true;
}

void TFrmBuShou::BtnOkClick() {
    if (PickSelected()) {
        Tag = 1;
        accept();
    } else {
        Tag = 0;  // the dialog stays open
    }
}

void TFrmBuShou::GridSelDblClick() {
    if (PickSelected()) {
        Tag = 1;
        reject();  // the caller reads Tag, not the result
    } else {
        Tag = 0;
    }
}

}  // namespace qj::forms
