#pragma once
// A search while it runs: its buttons are disabled, so that Enter or a click cannot start
// it again from inside its own pending-message steps; when it ends, however it ends, the
// buttons are as they were and the focus is back where the user had it, unless the search
// moved it on purpose (to the grid that shows its first hit).
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qj::forms {

class TSearchRun {
public:
    explicit TSearchRun(std::initializer_list<QWidget*> buttons) : focus_(QApplication::focusWidget()) {
        for (QWidget* b : buttons) {
            buttons_.emplace_back(b, b->isEnabled());
            b->setEnabled(false);
        }
        // Disabling the focused button hands the focus to the next control.
        movedTo_ = QApplication::focusWidget();
    }
    ~TSearchRun() {
        for (auto& [b, enabled] : buttons_)
            if (b) b->setEnabled(enabled);
        QWidget* now = QApplication::focusWidget();
        if (focus_ && focus_ != now && (now == nullptr || now == movedTo_) && focus_->isEnabled())
            focus_->setFocus(Qt::OtherFocusReason);
    }
    TSearchRun(const TSearchRun&) = delete;
    TSearchRun& operator=(const TSearchRun&) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> buttons_;
    QPointer<QWidget> focus_, movedTo_;
};

}  // namespace qj::forms
