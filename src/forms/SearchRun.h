#pragma once
// A search while it runs. Its buttons are disabled, so that Enter or a click cannot start
// it again from inside its own pending-message steps. It owns the step, which says stop when
// the search is stopped or the window is to close. When it ends, however it ends, the buttons
// are as they were and the focus is back where the user had it, unless the search moved it
// on purpose (to the grid that shows its first hit).
//
// A close asked for while searches run waits for them: each stops at its next step, and the
// window closes when the outermost has unwound. So no handler finds the window closed under
// it, and nothing a handler reads is released before it returns.
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/Pump.h"

namespace qj::forms {

enum class RunKind { Characters, Idioms, Chain };

class TSearchRun;

class TSearchRuns {
public:
    // `step` lets the window process its pending messages; `everyStep` says whether it must
    // be taken at every step (a test's step) or may be taken every so many.
    TSearchRuns(std::function<void()> step, std::function<bool()> everyStep)
        : step_(std::move(step)), everyStep_(std::move(everyStep)) {}

    // True when the close must wait: the runs stop, and `close` is called once they ended.
    bool DeferClose(std::function<void()> close) {
        if (runs_.empty()) return false;
        closing_ = true;
        close_ = std::move(close);
        return true;
    }
    // The innermost run of that kind, or null.
    TSearchRun* Running(RunKind kind) const;
    long long Steps() const { return steps_; }      // every run's steps, for the benchmarks
    long long Started() const { return started_; }  // how many runs began

private:
    friend class TSearchRun;
    std::function<void()> step_;
    std::function<bool()> everyStep_;
    std::vector<TSearchRun*> runs_;
    std::function<void()> close_;
    bool closing_ = false;
    long long steps_ = 0, started_ = 0;
};

class TSearchRun {
public:
    // Asks the window every `every` steps: asking costs far more than a record's test.
    TSearchRun(TSearchRuns& runs, RunKind kind, std::initializer_list<QWidget*> buttons, unsigned every = 64)
        : runs_(runs),
          kind_(kind),
          focus_(QApplication::focusWidget()),
          pump_([this] { return Step(); }, runs.everyStep_ && runs.everyStep_() ? 1 : every) {
        for (QWidget* b : buttons) {
            buttons_.emplace_back(b, b->isEnabled());
            b->setEnabled(false);
        }
        // Disabling the focused button hands the focus to the next control.
        movedTo_ = QApplication::focusWidget();
        runs_.runs_.push_back(this);
        ++runs_.started_;
    }
    ~TSearchRun() {
        for (auto& [b, enabled] : buttons_)
            if (b) b->setEnabled(enabled);
        QWidget* now = QApplication::focusWidget();
        if (focus_ && focus_ != now && (now == nullptr || now == movedTo_) && focus_->isEnabled())
            focus_->setFocus(Qt::OtherFocusReason);
        runs_.steps_ += pump_.Steps();
        runs_.runs_.erase(std::find(runs_.runs_.begin(), runs_.runs_.end(), this));
        if (runs_.runs_.empty() && runs_.closing_) {
            runs_.closing_ = false;
            std::function<void()> close = std::move(runs_.close_);
            close();
        }
    }
    TSearchRun(const TSearchRun&) = delete;
    TSearchRun& operator=(const TSearchRun&) = delete;

    TPump& Pump() { return pump_; }
    RunKind Kind() const { return kind_; }
    // Stops this run at its next step; `then` is what its handler does once it ended, unless
    // the window is to close.
    void Stop(std::function<void()> then = {}) {
        stop_ = true;
        if (then) then_ = std::move(then);
    }
    bool Stopped() const { return stop_ || runs_.closing_; }
    std::function<void()> TakeThen() { return runs_.closing_ ? nullptr : std::exchange(then_, nullptr); }

private:
    bool Step() {
        if (runs_.step_) runs_.step_();
        return !Stopped();
    }

    TSearchRuns& runs_;
    RunKind kind_;
    std::vector<std::pair<QPointer<QWidget>, bool>> buttons_;
    QPointer<QWidget> focus_, movedTo_;
    TPump pump_;
    bool stop_ = false;
    std::function<void()> then_;
};

inline TSearchRun* TSearchRuns::Running(RunKind kind) const {
    for (auto it = runs_.rbegin(); it != runs_.rend(); ++it)
        if ((*it)->Kind() == kind) return *it;
    return nullptr;
}

}  // namespace qj::forms
