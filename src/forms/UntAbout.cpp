/*
 * Builds the about box at a fixed size with hand-placed children, and closes it through its one
 * button. The pane passes Enter on, so that the key reaches the default button even while the text
 * has the focus.
 */
#include "UntAbout.h"

#include <QKeyEvent>

#include "QtText.h"
#include "platform/Version.h"

namespace qj::forms {

namespace {
// Enter adds no lines to the read-only pane.
class TAboutMemo : public TFixedMemo {
public:
    using TFixedMemo::TFixedMemo;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // An ignored key event goes on to the parent widget, here the dialog, which answers Enter
        // by clicking its default button.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return e->ignore();
        TFixedMemo::keyPressEvent(e);
    }
};
}  // namespace

TFrmAbout::TFrmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName("FrmAbout");
    setFixedSize(295, 258);
    setFont(SongTi(13));

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 281, 41);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    auto* inner = new QFrame(Panel1);
    inner->setGeometry(2, 2, 277, 37);
    inner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelCaption = new QLabel(FromGbk("墨舟"), inner);
    PanelCaption->setGeometry(0, 0, 277, 37);
    PanelCaption->setAlignment(Qt::AlignCenter);
    PanelCaption->setFont(SongTi(24, true));
    SetColours(PanelCaption, QColor(255, 0, 0));

    Memo1 = Named(new TAboutMemo(this, 17), "Memo1");
    Memo1->setGeometry(8, 56, 281, 145);
    Memo1->setFont(SongTi(16));
    SetColours(Memo1, Qt::white, Qt::black);
    const std::string version = "版本：" + std::string(Version) + "（2026-12-31）";
    // The text makes seven lines, the two empty ones at the end included: 7 x 17 = 119 pixels of
    // the pane's 145.
    Memo1->SetText("作者：青简书阁开发组\r\n" + version +
                   "\r\n"
                   "数据：新华字典等八个公开数据集\r\n"
                   "许可：MIT、Apache-2.0、ISC 等\r\n"
                   "详情：dat/qingjian.html\r\n"
                   "\r\n");

    Button1 = new QPushButton(FromGbk("明白了"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(192, 208, 89, 41);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    setWindowTitle(FromGbk("版本：" + std::string(Version) + " "));
}

// Ends the caller's exec() with the result Accepted.
void TFrmAbout::Button1Click() { accept(); }

}  // namespace qj::forms
