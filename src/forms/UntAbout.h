/*
 * Declares a dialog whose public pointers name child widgets; Qt's parent ownership deletes them
 * with the dialog.
 */
#pragma once
// The about box.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "Controls.h"

namespace qj::forms {

class TFrmAbout : public QDialog {
public:
    explicit TFrmAbout(QWidget* owner);
    QFrame* Panel1;
    QLabel* PanelCaption;
    TFixedMemo* Memo1;
    QPushButton* Button1;
    void Button1Click();
};

}  // namespace qj::forms
