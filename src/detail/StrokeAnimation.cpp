/*
 * Keeps the writing of a character as two numbers, the strokes done and the time spent in the
 * current one; a negative time is the pause before that stroke. Reset turns lengths into
 * durations, Advance spends each frame's milliseconds on them, and the step calls set the same two
 * numbers by hand.
 */
#include "detail/StrokeAnimation.h"

#include <algorithm>

namespace qj::detail {

void TStrokeAnimation::Reset(std::vector<double> medianLengths) {
    durations_.clear();
    for (double length : medianLengths) durations_.push_back(std::max(kShortestStrokeMs, length / kUnitsPerMs));
    done_ = 0;
    elapsed_ = 0;
    playing_ = !durations_.empty();
}

double TStrokeAnimation::Progress() const {
    if (Finished() || elapsed_ <= 0) return 0;
    return std::min(1.0, elapsed_ / durations_[static_cast<std::size_t>(done_)]);
}

int TStrokeAnimation::ShownNumber() const { return Finished() ? Total() : done_ + 1; }

void TStrokeAnimation::Play() {
    if (Finished()) {
        done_ = 0;
        elapsed_ = 0;
    }
    playing_ = !durations_.empty();
}

void TStrokeAnimation::Pause() { playing_ = false; }

void TStrokeAnimation::StepForward() {
    playing_ = false;
    if (Finished()) return;
    ++done_;
    elapsed_ = 0;
}

void TStrokeAnimation::StepBack() {
    playing_ = false;
    // In the pause before a stroke, or with all done, nothing is part-written, so the last
    // finished stroke goes instead.
    if (elapsed_ <= 0 && done_ > 0) --done_;
    elapsed_ = 0;
}

void TStrokeAnimation::Replay() {
    done_ = 0;
    elapsed_ = 0;
    playing_ = !durations_.empty();
}

bool TStrokeAnimation::Advance(double ms) {
    if (!playing_ || ms <= 0) return false;
    bool changed = false;
    // One long frame may cross several phases: Advance(800) at the start of a 400 ms stroke spends
    // 400 there, 300 pausing and 100 on the next.
    while (ms > 0 && !Finished()) {
        if (elapsed_ < 0) {  // pausing between strokes
            const double step = std::min(ms, -elapsed_);
            elapsed_ += step;
            ms -= step;
            continue;
        }
        const double d = durations_[static_cast<std::size_t>(done_)];
        const double step = std::min(ms, d - elapsed_);
        elapsed_ += step;
        ms -= step;
        changed = true;
        if (elapsed_ >= d) {
            ++done_;
            elapsed_ = Finished() ? 0 : -kPauseMs;
        }
    }
    if (Finished()) playing_ = false;
    return changed;
}

}  // namespace qj::detail
