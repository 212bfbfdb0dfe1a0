#pragma once
// The usage instructions.
#include <QDialog>
#include <string>
#include <vector>

#include "Controls.h"

namespace qj::forms {

class TFrmHelp : public QDialog {
public:
    explicit TFrmHelp(QWidget* owner);
    TFixedMemo* Memo1;
    static const std::vector<std::string>& Lines();  // GBK, 31 lines
};

}  // namespace qj::forms
