#pragma once
// 手写输入: a square pad the mouse, a pen or a touch writes on; after each stroke the drawing is
// recognised and the best candidates the dictionary holds are offered, best first. Picking one
// (a click, Enter, or its digit 1-0) looks it up and clears the pad.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "handwriting/Recognizer.h"

namespace qj::forms {

class TInkPad : public QWidget {
public:
    explicit TInkPad(QWidget* parent);
    const std::vector<handwriting::InkStroke>& Strokes() const { return strokes_; }
    void Undo();
    void Clear();
    std::function<void()> OnStroke;  // a stroke was finished, undone or cleared

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::vector<handwriting::InkStroke> strokes_;
    bool drawing_ = false;
};

class TFrmShouXie : public QWidget {
public:
    // candidates: the recognised characters (GBK) the dictionary holds, best first, at most 10;
    // pick: looks one up.
    using Candidates = std::function<std::vector<std::string>(const std::vector<handwriting::InkStroke>&)>;
    TFrmShouXie(QWidget* owner, Candidates candidates, std::function<void(const std::string&)> pick,
                const std::string& problem);

    void Pick(int i);  // 0-based; nothing beyond the candidates
    const std::vector<std::string>& Shown() const { return shown_; }

    TInkPad* ImgShouXie;
    QTableWidget* GridShouXie;
    QPushButton *BtnUndo, *BtnClear;
    QLabel* LblShouXie;  // what is wrong, when recognition cannot be had
    std::function<void(const QRect&)> OnHide;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Recognise();
    Candidates candidates_;
    std::function<void(const std::string&)> pick_;
    std::vector<std::string> shown_;
};

}  // namespace qj::forms
