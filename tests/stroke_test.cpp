// Stroke order: the packed records and their file, and the writing's clock.
#include "detail/StrokeAnimation.h"
#include "detail/StrokeData.h"
#include "platform/Error.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

using namespace qj;
using namespace qj::detail;

namespace {

// The coordinates are multiples of a sixteenth (30.5 is 488/16, 900.25 is 14404/16), so packing
// loses nothing and Same can compare exactly. b is copied before its median grows, so the two
// strokes differ in radical and in median length, two points against three, and swapping them
// would show.
StrokeOrder TwoStrokes() {
    Stroke a;
    a.outline = {{OutlineOp::Move, {{{10, 20}}}},
                 {OutlineOp::Quad, {{{30.5f, -64.5f}, {40, 50}}}},
                 {OutlineOp::Cubic, {{{1, 2}, {3, 4}, {1023, 1024}}}},
                 {OutlineOp::Line, {{{10, 20}}}},
                 {OutlineOp::Close, {}}};
    a.median = {{12, 22}, {900.25f, -119}};
    Stroke b = a;
    b.radical = true;
    b.median.push_back({5, 6});
    return {a, b};
}

// Sizes are compared before elements so that the indexes stay in range on both sides, and the
// operation before its points, since OutlinePoints(op) tells how many entries of p count. Entries
// beyond that number are ignored.
bool Same(const StrokeOrder& x, const StrokeOrder& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].radical != y[i].radical || x[i].outline.size() != y[i].outline.size() ||
            x[i].median.size() != y[i].median.size())
            return false;
        for (std::size_t j = 0; j < x[i].outline.size(); ++j) {
            const OutlineStep &s = x[i].outline[j], &t = y[i].outline[j];
            if (s.op != t.op) return false;
            for (int k = 0; k < OutlinePoints(s.op); ++k)
                if (s.p[k].x != t.p[k].x || s.p[k].y != t.p[k].y) return false;
        }
        for (std::size_t j = 0; j < x[i].median.size(); ++j)
            if (x[i].median[j].x != y[i].median[j].x || x[i].median[j].y != y[i].median[j].y) return false;
    }
    return true;
}

}  // namespace

TEST(StrokeData, RecordsRoundTripAndDamageIsRefused) {
    const StrokeOrder s = TwoStrokes();
    const std::string packed = PackStrokes(s);
    EXPECT_TRUE(Same(UnpackStrokes(packed), s));  // sixteenths are kept exactly
    // The cuts leave nothing, the stroke count alone, half a record, and a record short of its
    // last byte. Each must throw rather than give fewer strokes.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, packed.size() / 2, packed.size() - 1})
        EXPECT_THROW(UnpackStrokes(std::string_view(packed).substr(0, cut)), Error) << cut;
    EXPECT_THROW(UnpackStrokes(packed + "x"), Error);
    std::string badOp = packed;
    badOp[4] = 9;  // the first step's operation
    EXPECT_THROW(UnpackStrokes(badOp), Error);
    Stroke far;
    // In sixteenths 5000 is 80000, more than the two bytes of a coordinate can hold.
    far.median = {{0, 5000}};  // beyond what a record holds
    EXPECT_THROW(PackStrokes({far}), Error);

    // Records beyond what any character needs are refused both ways, so that drawing one
    // cannot take the window's time.
    Stroke longest = s[0], longer = s[0];
    // Only the outline is stretched, to exactly the limit here and one step past it in longer, so
    // the pair pins down the boundary itself.
    longest.outline.assign(MaxStepsPerStroke, s[0].outline[1]);
    longer.outline.assign(MaxStepsPerStroke + 1, s[0].outline[1]);
    EXPECT_NO_THROW(UnpackStrokes(PackStrokes({longest})));
    std::string tooLong = PackStrokes({longest});
    // PackStrokes will not write such a record, so a valid one is patched. Byte 2 is the low byte
    // of the step count; this works as long as adding one does not carry into byte 3.
    tooLong[2] = static_cast<char>(MaxStepsPerStroke + 1);  // its step count, one more
    // In the last case each stroke keeps within its own limit and only the sum is too large: the
    // rounded-down quotient plus one, times MaxStepsPerStroke, always exceeds
    // MaxStepsPerCharacter.
    for (const StrokeOrder& bad : {StrokeOrder{}, StrokeOrder{longer}, StrokeOrder(MaxStrokes + 1, s[0]),
                                   StrokeOrder(MaxStepsPerCharacter / MaxStepsPerStroke + 1, longest)})
        EXPECT_THROW(PackStrokes(bad), Error) << bad.size();
    for (const std::string& bad : {std::string(1, '\0'), tooLong, std::string(1, static_cast<char>(MaxStrokes + 1))})
        EXPECT_THROW(UnpackStrokes(bad), Error) << bad.size();
    Stroke wavy = s[0];
    wavy.median.assign(MaxMedianPoints + 1, {1, 1});
    EXPECT_THROW(PackStrokes({wavy}), Error);
}

std::map<std::uint16_t, std::string> ThreeRecords() {
    // The map sorts by code, so 长 (B3A4) comes first, 中 (D6D0) second and the one-byte record
    // without strokes last. The cut made in the file test below depends on this order.
    return {
        {0xD6D0, PackStrokes(TwoStrokes())}, {0xB3A4, PackStrokes({TwoStrokes()[0]})}, {0xFE71, std::string(1, '\0')}};
}

TEST(StrokeData, TheFileFindsByGbkCodeAndNamesADamagedRecord) {
    qjtest::TempDir dir;
    const std::string path = dir / "BiShun.dat";
    qjtest::WriteFile(path, PackStrokeFile(ThreeRecords()));
    TStrokeFile f(path);
    // The damaged record is counted too: it is noticed when it is looked up, not when the file's
    // index is read.
    EXPECT_EQ(f.Count(), 3u);
    EXPECT_EQ(f.Find("中")->size(), 2u);
    EXPECT_EQ(f.Find("长")->size(), 1u);
    // A record without strokes is damage, named with the file and the character.
    try {
        f.Find("\xFE\x71");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("BiShun.dat"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("没有笔画"), std::string::npos);
    }
    // A character that is not in the file, a single byte and an empty string give an empty result;
    // exceptions are kept for damage.
    EXPECT_FALSE(f.Find("水"));
    EXPECT_FALSE(f.Find("a"));
    EXPECT_FALSE(f.Find(""));
    // Records are read at each look-up: a file cut short since is named, not misread.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 3);  // into 中's record
    // The three bytes cut off are the whole last record and the final two of 中's. 长's record lies
    // before them, so the same open object must still read it.
    EXPECT_EQ(f.Find("长")->size(), 1u);
    try {
        f.Find("中");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("已损坏"), std::string::npos) << e.what();
    }
}

TEST(StrokeData, AFileNotAsWrittenIsNamedAndKeepsSayingSo) {
    qjtest::TempDir dir;
    const std::string path = dir / "BiShun.dat";
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    const std::string good = PackStrokeFile(ThreeRecords());
    constexpr std::size_t count = 8, firstOffset = 12 + 2;  // the header's count; the first entry's offset
    // Works on a copy of good, so each case differs from a sound file in a single byte.
    const auto with = [&good](std::size_t at, char c) {
        std::string b = good;
        b[at] = c;
        return b;
    };
    for (const Case& c : {Case{"empty", "", "已损坏"},
                          {"another file", "QJBX" + good.substr(4), "已损坏"},
                          {"another version", with(4, '\x02'), "第 2 版"},
                          {"index cut", good.substr(0, 24), "已损坏"},
                          {"count one too high", with(count, '\x04'), "已损坏"},
                          {"count one too low", with(count, '\x02'), "已损坏"},
                          {"offset past the end", with(firstOffset + 1, '\x7F'), "已损坏"},
                          {"bytes at the end", good + "x", "已损坏"}}) {
        qjtest::WriteFile(path, c.bytes);
        // Stands outside the try block: constructing on a bad file must not throw, as the error
        // belongs to the first Find.
        TStrokeFile bad(path);
        try {
            bad.Find("中");
            ADD_FAILURE() << c.what;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("BiShun.dat"), std::string::npos) << c.what;
        }
        // A second look-up must not take the failed load for an empty index and answer that the
        // character is missing.
        EXPECT_THROW(bad.Find("长"), Error) << c.what;  // and it keeps saying so
    }
    TStrokeFile missing(dir / "none.dat");
    try {
        missing.Find("中");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("none.dat"), std::string::npos);
    }
}

TEST(StrokeAnimation, WritesStrokeByStrokeWithPausesAndTheButtons) {
    TStrokeAnimation a;
    // A length of 500 takes 500 ms, so 250 ms is half of it. The length of 100 is raised to
    // kShortestStrokeMs, and 125 ms is half of that.
    a.Reset({500, 100});  // the short stroke takes the shortest time
    EXPECT_TRUE(a.Playing());
    EXPECT_EQ(a.Total(), 2);
    EXPECT_EQ(a.ShownNumber(), 1);
    EXPECT_TRUE(a.Advance(250));
    EXPECT_DOUBLE_EQ(a.Progress(), 0.5);
    EXPECT_TRUE(a.Advance(250));
    EXPECT_EQ(a.Done(), 1);
    EXPECT_EQ(a.Progress(), 0);
    EXPECT_EQ(a.ShownNumber(), 2);
    // Advance returns whether the picture changed, hence false during the pause. The next call
    // spends 1 ms on the end of the pause and passes the other 125 on to the second stroke.
    EXPECT_FALSE(a.Advance(TStrokeAnimation::kPauseMs - 1));  // the pause after a stroke
    EXPECT_TRUE(a.Advance(1 + 125));
    EXPECT_DOUBLE_EQ(a.Progress(), 0.5);
    EXPECT_TRUE(a.Advance(10000));
    EXPECT_TRUE(a.Finished());
    EXPECT_FALSE(a.Playing());
    EXPECT_EQ(a.ShownNumber(), 2);
    EXPECT_FALSE(a.Advance(16));

    a.StepBack();  // the last stroke taken back
    EXPECT_EQ(a.Done(), 1);
    a.StepBack();
    EXPECT_EQ(a.Done(), 0);
    // Already at zero, so a further step back must not make the count negative.
    a.StepBack();
    EXPECT_EQ(a.Done(), 0);
    a.StepForward();
    EXPECT_EQ(a.Done(), 1);
    EXPECT_FALSE(a.Playing());
    EXPECT_FALSE(a.Advance(100));  // paused: time does nothing
    a.Play();
    EXPECT_TRUE(a.Advance(50));  // a step leaves no pause to wait out
    EXPECT_DOUBLE_EQ(a.Progress(), 50.0 / TStrokeAnimation::kShortestStrokeMs);
    a.StepBack();  // the stroke begun is taken back, the one before stays
    EXPECT_EQ(a.Done(), 1);
    EXPECT_EQ(a.Progress(), 0);
    a.StepForward();
    // The step before has reached 2 of 2; this one must leave it there.
    a.StepForward();
    EXPECT_TRUE(a.Finished());
    a.Play();  // from the start again
    EXPECT_EQ(a.Done(), 0);
    EXPECT_TRUE(a.Playing());
    // Moves the first stroke to 100/500, so that Replay has some progress to clear.
    a.Advance(100);
    a.Replay();
    EXPECT_EQ(a.Done(), 0);
    EXPECT_EQ(a.Progress(), 0);

    a.Reset({});  // a character without strokes never plays
    EXPECT_FALSE(a.Playing());
    a.Play();
    EXPECT_FALSE(a.Playing());
    EXPECT_TRUE(a.Finished());
}
