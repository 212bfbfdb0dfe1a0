/*
 * Shows the word book as a table whose row number is also the entry's index in the book, and works
 * on the book through that number. A deletion changes the book in memory, has OnChanged save it,
 * puts the entry back if saving fails, then refills the table. The constructor leaves the table
 * without rows, so the owner has to call Fill to show the entries, and again when the book changes
 * elsewhere.
 */
#include "UntShengCi.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "Controls.h"
#include "Dialogs.h"
#include "QtText.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"

namespace qj::forms {

TFrmShengCi::TFrmShengCi(QWidget* owner, learn::TWordBook& book) : QDialog(owner), book_(book) {
    setObjectName("FrmShengCi");
    setWindowTitle(FromGbk("生词本"));
    setFont(SongTi(13));
    resize(640, 420);
    GridShengCi = Named(new QTableWidget(0, 4, this), "GridShengCi");
    GridShengCi->setHorizontalHeaderLabels({FromGbk("字词"), FromGbk("拼音"), FromGbk("释义"), FromGbk("加入日期")});
    GridShengCi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridShengCi->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridShengCi->setSelectionMode(QAbstractItemView::SingleSelection);
    GridShengCi->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    GridShengCi->verticalHeader()->hide();
    BtnDaoChu = Named(new QPushButton(FromGbk("导出 CSV…"), this), "BtnDaoChu");
    BtnShanChu = Named(new QPushButton(FromGbk("删除"), this), "BtnShanChu");
    BtnGuanBi = Named(new QPushButton(FromGbk("关闭"), this), "BtnGuanBi");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnDaoChu);
    buttons->addStretch();
    buttons->addWidget(BtnShanChu);
    buttons->addWidget(BtnGuanBi);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GridShengCi);
    layout->addLayout(buttons);
    connect(GridShengCi, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The row is checked against the book, not the table, because the book belongs to the
        // owner and may have shrunk since the last Fill.
        if (row >= 0 && static_cast<std::size_t>(row) < book_.Entries().size() && OnShow)
            Guarded(this, [&] { OnShow(book_.Entries()[static_cast<std::size_t>(row)]); });
    });
    connect(BtnShanChu, &QPushButton::clicked, this, [this] { RemoveCurrent(); });
    connect(BtnDaoChu, &QPushButton::clicked, this, [this] { Export(); });
    connect(BtnGuanBi, &QPushButton::clicked, this, &QDialog::close);
    AskExportPath = [this] {
        const QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(this, FromGbk("导出生词本"), home + FromGbk("/生词本.csv"),
                                            FromGbk("CSV 文件 (*.csv)"))
            .toStdString();
    };
}

void TFrmShengCi::Fill() {
    const auto& entries = book_.Entries();
    // Read before setRowCount, which can move the current cell when it drops rows.
    const int current = GridShengCi->currentRow();
    GridShengCi->setRowCount(static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const learn::WordEntry& e = entries[i];
        int col = 0;
        for (const std::string* text : {&e.word, &e.reading, &e.sense, &e.added})
            GridShengCi->setItem(static_cast<int>(i), col++, new QTableWidgetItem(FromGbk(*text)));
    }
    // Keeps the selection at the same row number: after the last of five rows is deleted, 4 is
    // clamped to 3, and -1 (no selection) becomes 0. An empty book is left out because clamp's
    // upper bound would be -1, below its lower one.
    if (!entries.empty()) GridShengCi->setCurrentCell(std::clamp(current, 0, static_cast<int>(entries.size()) - 1), 0);
}

void TFrmShengCi::RemoveCurrent() {
    const int row = GridShengCi->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= book_.Entries().size()) return;
    // A copy, since Remove takes the entry out of the book and the catch below still needs it.
    const learn::WordEntry kept = book_.Entries()[static_cast<std::size_t>(row)];
    book_.Remove(static_cast<std::size_t>(row));
    try {
        if (OnChanged) OnChanged();
    } catch (const Error& e) {
        book_.Toggle(kept);  // the file still has it, and so does the book
        ShowError(this, e.what());
    }
    Fill();
}

void TFrmShengCi::ExportTo(const std::string& path) { WriteFileAtomic(path, book_.Csv(), "无法导出生词本"); }

void TFrmShengCi::Export() {
    const std::string path = AskExportPath ? AskExportPath() : std::string();
    // A cancelled file dialog gives an empty path, and nothing is written.
    if (path.empty()) return;
    Guarded(this, [&] { ExportTo(path); });
}

void TFrmShengCi::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete) {
        RemoveCurrent();
        return;
    }
    // Enter goes the way of a double click. It is caught here because QDialog would press its
    // default button; with no current row it is left to QDialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && GridShengCi->currentRow() >= 0) {
        emit GridShengCi->cellDoubleClicked(GridShengCi->currentRow(), 0);
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace qj::forms
