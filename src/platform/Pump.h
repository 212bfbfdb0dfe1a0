#pragma once
// The step a long search takes once per record or line so that the window can process its
// pending messages. Asking the window costs far more than a step, so it is asked every
// `every` steps (every step when `every` is 1); between asks its answer stands, since only
// the window's own handlers, which run while it is asked, can change it.
#include <functional>

namespace qj {

class TPump {
public:
    TPump() = default;  // never asks: every step goes on
    explicit TPump(std::function<bool()> ask, unsigned every = 1) : ask_(std::move(ask)), every_(every ? every : 1) {}

    // False when the search must stop (the window is closing).
    bool Step() {
        ++steps_;
        if (--left_ != 0) return go_;
        left_ = every_;
        go_ = ask_ ? ask_() : true;
        return go_;
    }
    long long Steps() const { return steps_; }

private:
    std::function<bool()> ask_;
    unsigned every_ = 1;
    unsigned left_ = 1;
    bool go_ = true;
    long long steps_ = 0;
};

}  // namespace qj
