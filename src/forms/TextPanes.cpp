/*
 * Widgets that take and return GBK text while Qt holds it as QString, together with a picture
 * whose signal comes from a left-button release.
 */
#include "TextPanes.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "QtText.h"

namespace qj::forms {

TLabeledEdit::TLabeledEdit(QWidget* parent, const std::string& labelGbk)
    : QLineEdit(parent), EditLabel(new QLabel(FromGbk(labelGbk), parent)) {
    EditLabel->setBuddy(this);
}

void TLabeledEdit::SetBounds(int x, int y, int w, int h) {
    setGeometry(x, y, w, h);
    EditLabel->adjustSize();
    // With x = 100, h = 21 and a label 60 wide and 13 high, the label goes to x = 37 and y + 4.
    EditLabel->move(x - 3 - EditLabel->width(), y + (h - EditLabel->height()) / 2);
}

std::string TMemo::Text() const { return ToGbk(toPlainText()); }
void TMemo::SetText(const std::string& gbk) { setPlainText(FromGbk(gbk)); }

TFixedMemo::TFixedMemo(QWidget* parent, int lineHeight) : QTextEdit(parent), lineHeight_(lineHeight) {
    setReadOnly(true);
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::string TFixedMemo::Text() const { return ToGbk(toPlainText()); }

void TFixedMemo::SetText(const std::string& gbk) {
    setPlainText(FromGbk(gbk).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The line height is stored in the text blocks, so it is merged into the whole document again
    // after each change of text.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setLineHeight(lineHeight_, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(f);
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Clicked();
}

}  // namespace qj::forms
