#pragma once
// Text the user types or reads: a labelled edit, the text panes (GBK in and out), and a
// picture that reports clicks.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <string>

namespace qj::forms {

// A one-line edit with its label to the left, 3 pixels away.
class TLabeledEdit : public QLineEdit {
public:
    TLabeledEdit(QWidget* parent, const std::string& labelGbk);
    void SetBounds(int x, int y, int w, int h);
    QLabel* EditLabel;
};

// A multi-line text pane; its text is GBK with CR LF line ends.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent) : QPlainTextEdit(parent) {}
    std::string Text() const;
    void SetText(const std::string& gbk);
};

// A read-only text of a set number of lines in a pane of fixed size. Every line gets the
// same height, so that the lines fit whatever the spacing of the font that stands in.
class TFixedMemo : public QTextEdit {
public:
    TFixedMemo(QWidget* parent, int lineHeight);
    int LineHeight() const { return lineHeight_; }
    std::string Text() const;
    void SetText(const std::string& gbk);

private:
    int lineHeight_;
};

// A picture that reports clicks.
class TImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace qj::forms
