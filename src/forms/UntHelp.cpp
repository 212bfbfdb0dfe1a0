/*
 * Shows the instructions in a fixed pane without scroll bars, one list entry to a line, so the
 * number of entries and their width decide whether everything can be seen.
 */
#include "UntHelp.h"

#include "QtText.h"

namespace qj::forms {

const std::vector<std::string>& TFrmHelp::Lines() {
    // Built at the first call and shared after that, which makes the returned reference valid for
    // later calls.
    static const std::vector<std::string> lines = {
        "使用说明：",
        "======================新华字典=====================",
        "",
        "一：拼音查字：",
        "    1：可以输入一个汉字的完整拼音，也可以只输入前面部分（拼音用小写字母输入，不用",
        "输入声调符号）。",
        "    2：可以输入一个或多个汉字，查找这个汉字的解释。",
        "",
        "二：部首查字：",
        "    先选择一个部首，再选择除部首以外的剩余笔画数。如果选择0：就不用考虑剩余笔画数",
        "，查找所有是这个部首的汉字。",
        "",
        "三：笔画数查字：",
        "    选择笔画总数，查找所有是这个笔画数的汉字。",
        "",
        "四：组合查字：",
        "    1：使用字意：分小范围（只找简介匹配）、大范围（简介或者详解有一个匹配就可以）。",
        "输入一个汉字的解释包含的关键字，可以有多个，多个关键字之间用空格隔开。",
        "    2：使用首字母：汉字拼音的第一个字母。",
        "    3：使用部首：汉字的部首。",
        "    4：使用笔画数：要查找的汉字最少笔画数。",
        "",
        "组合查找是查找同时满足这4个条件的汉字（如果某个条件选择：不使用，就不考虑）。",
        "提示：双击查找到的汉字，就显示这个汉字的解释。按鼠标右键可以看到查询到的汉字总数。",
        "=======================成语字典======================",
        "",
        "输入要查找的成语，不知道的字可以用“=”代替。",
        "1：例如：输入“百战不=”，会找到“百战不殆”。",
        "2：输入“爱”，会找到所有“爱”开头的成语。",
        "",
        "提示：双击查找到的成语，就显示这个成语的解释。按鼠标右键可以看到查询到的成语总数。",
    };
    return lines;
}

TFrmHelp::TFrmHelp(QWidget* owner) : QDialog(owner) {
    setObjectName("FrmHelp");
    setWindowTitle(FromGbk("使用说明"));
    // setWindowFlags replaces the whole set, so Qt::Dialog has to be named again.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(678, 542);
    setFont(SongTi(13));
    // 31 lines of 17 pixels fill the pane, as they did in 宋体.
    Memo1 = Named(new TFixedMemo(this, 17), "Memo1");
    // 31 x 17 = 527 pixels leave 15 free: one more line, or one that wraps, would not fit.
    Memo1->setGeometry(0, 0, 678, 542);
    Memo1->setFont(SongTi(16));
    SetColours(Memo1, QColor(0, 128, 0));
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    std::string text;
    // The break goes before each line but the first, so no empty line follows the last.
    for (std::size_t i = 0; i < Lines().size(); ++i) text += (i ? "\r\n" : "") + Lines()[i];
    Memo1->SetText(text);
}

}  // namespace qj::forms
