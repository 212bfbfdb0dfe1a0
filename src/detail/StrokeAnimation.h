#pragma once
// Where the writing of a character stands: how many strokes are done and how far along its
// centre line the brush has written the next one. Time comes from outside, as the milliseconds
// since the last frame, so that tests step it by hand.
#include <vector>

namespace qj::detail {

class TStrokeAnimation {
public:
    // The brush's speed in grid units a millisecond, the shortest time a stroke takes, and
    // the pause after each stroke.
    static constexpr double kUnitsPerMs = 1.0;
    static constexpr double kShortestStrokeMs = 250;
    static constexpr double kPauseMs = 300;

    // A new character, by the lengths of its centre lines: back at the start, playing.
    void Reset(std::vector<double> medianLengths);
    int Total() const { return static_cast<int>(durations_.size()); }
    int Done() const { return done_; }
    // How much of stroke Done() is written, 0 to 1 (0 when all are done).
    double Progress() const;
    bool Playing() const { return playing_; }
    bool Finished() const { return done_ == Total(); }
    // The number of the stroke shown as being written, from 1; the total when all are done.
    int ShownNumber() const;

    // Plays on; from the start when every stroke is done.
    void Play();
    void Pause();
    // The stroke being written is finished at once (or the next one written whole); pauses.
    void StepForward();
    // The stroke begun is taken back (or the last one done); pauses.
    void StepBack();
    void Replay();
    // Moves time on while playing; true when the picture changed.
    bool Advance(double ms);

private:
    std::vector<double> durations_;
    int done_ = 0;
    double elapsed_ = 0;  // in stroke done_, or in the pause after the stroke before it when negative
    bool playing_ = false;
};

}  // namespace qj::detail
