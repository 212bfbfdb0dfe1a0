#pragma once
// 生词本: the word book's entries in a table (字词, 拼音, 释义, 加入日期); a double click shows
// one, Delete removes it, and the book is exported as CSV for flash cards and spreadsheets.
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <string>

#include "learn/Journal.h"

namespace qj::forms {

class TFrmShengCi : public QDialog {
public:
    TFrmShengCi(QWidget* owner, learn::TWordBook& book);
    void Fill();
    // Writes the CSV to path; throws qj::FileError.
    void ExportTo(const std::string& path);
    void RemoveCurrent();

    QTableWidget* GridShengCi;
    QPushButton *BtnDaoChu, *BtnShanChu, *BtnGuanBi;
    std::function<void(const learn::WordEntry&)> OnShow;
    std::function<void()> OnChanged;  // saves the book; throws qj::FileError
    // Asks where to export (tests replace it); empty: not at all.
    std::function<std::string()> AskExportPath;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Export();
    learn::TWordBook& book_;
};

}  // namespace qj::forms
