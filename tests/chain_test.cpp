/*
 * Runs LinkChengYu on small hand-made word lists, in which the last character of one idiom is the
 * first of the next. Search supplies a clock that stands still and a default pump, Chain builds
 * the expected text, and the tests compare text, chain count and nextLinkStart. That last value
 * goes into NextGroupStart, which gives the line where the following search begins. Tests of the
 * time budget, the countdown and stopping fill in their own LinkHooks, because they need ticks
 * that move or a pump that says no. The final test reads a word list from disk.
 */
#include "chain/LinkSearch.h"
#include "platform/Error.h"
#include "TestUtil.h"

#include <gtest/gtest.h>

using namespace qj::chain;

namespace {

// Idioms written by their first and last character; the middle never starts a chain.
std::string Idiom(const std::string& first, const std::string& last) { return first + "之乎" + last; }

const std::string A = "甲", B = "乙", C = "丙", D = "丁", E = "戊", F = "己", G = "庚", X = "辛", Y = "壬";

struct Clock {
    std::uint32_t now = 0;
    // The returned function holds this Clock's address, so the Clock must outlive the search that
    // uses it.
    qj::TickSource Source() {
        return [this] { return now; };
    }
};

LinkOutcome Search(const std::vector<std::string>& words, int start, const std::string& head, int wanted,
                   Clock* clock = nullptr, std::vector<int>* countdown = nullptr) {
    // Static, so it outlives each call. Its time stays 0, which keeps the time budget from ending
    // a search that passes no clock.
    static Clock still;
    LinkHooks hooks;
    hooks.tick = (clock ? clock : &still)->Source();
    static qj::TPump free;
    hooks.pump = &free;
    if (countdown) hooks.countdown = [countdown](int s) { countdown->push_back(s); };
    return LinkChengYu(words, start, head, wanted, hooks);
}

// The expected block for chain n: every idiom, the last included, is followed by an arrow, and an
// empty line closes the block. Chain(1, {x, y}) gives "1：x->y->" and two line ends.
std::string Chain(int n, const std::vector<std::string>& idioms) {
    std::string line = std::to_string(n) + "：";
    for (const std::string& i : idioms) line += i + "->";
    return line + "\r\n\r\n";
}

}  // namespace

TEST(LinkSearch, FixedLengthThreeLeavesDepthTwoAfterANewLastCharacter) {
    // A and B are heads already placed when C->A and C->B complete a chain, so the search stays at
    // depth 2 and tries the next line. D is new, so C->D is listed and the depth is left: C->E
    // would have been a fourth chain.
    const std::vector<std::string> w = {Idiom(A, B), Idiom(B, C), Idiom(C, A), Idiom(C, B), Idiom(C, D), Idiom(C, E)};
    const LinkOutcome r = Search(w, 0, A, WantedLength(1, w.size()));
    EXPECT_EQ(r.text, Chain(1, {w[0], w[1], w[2]}) + Chain(2, {w[0], w[1], w[3]}) + Chain(3, {w[0], w[1], w[4]}));
    EXPECT_EQ(r.chains, 3);
    EXPECT_EQ(r.nextLinkStart, 0);  // backtracking moved above depth 0
}

TEST(LinkSearch, UnlimitedLengthListsEveryPrefixAndBlocksALeftOverHead) {
    std::vector<std::string> w = {Idiom(A, B), Idiom(B, G), Idiom(G, D), Idiom(D, F),
                                  Idiom(A, C), Idiom(C, E), Idiom(E, D)};
    for (int i = 0; i < 4; ++i) w.push_back(Idiom(Y, Y));  // more than 10 lines: "unlimited" lists 3 and up
    const LinkOutcome r = Search(w, 0, A, WantedLength(0, w.size()));
    // E->D is listed but not continued with D->F: D is still the head left at depth 3.
    EXPECT_EQ(r.text, Chain(1, {w[0], w[1], w[2]}) + Chain(2, {w[0], w[1], w[2], w[3]}) + Chain(3, {w[4], w[5], w[6]}));
}

TEST(LinkSearch, UnlimitedOnAShortListWantsExactlyAllLines) {
    const std::vector<std::string> w = {Idiom(A, B), Idiom(B, C), Idiom(C, D)};
    // Three lines are too few for "3 and up", so the wanted length is the line count, 3, and the
    // prefixes are not listed.
    EXPECT_EQ(Search(w, 0, A, WantedLength(0, w.size())).text, Chain(1, w));
}

TEST(LinkSearch, HeadWithoutIdiomsAndEmptyList) {
    const std::vector<std::string> w = {Idiom(B, C)};
    LinkOutcome r = Search(w, 0, A, 3);
    EXPECT_EQ(r.text, "没有找到符合条件的成语龙！");
    EXPECT_EQ(r.nextLinkStart, -1);
    // -1 says that no line begins with the head; the step to the next line then lands on 0, the
    // top of the list.
    EXPECT_EQ(NextGroupStart(r.nextLinkStart, w.size()), 0);

    r = Search({}, NextGroupStart(0, 0), A, WantedLength(0, 0));
    EXPECT_EQ(r.text, "没有找到符合条件的成语龙！");
    EXPECT_EQ(NextGroupStart(5, 0), 0);   // no division by zero
    EXPECT_EQ(NextGroupStart(0, 10), 1);  // "下一组" before any search
    EXPECT_EQ(NextGroupStart(9, 10), 0);  // wraps past the end
}

TEST(LinkSearch, HeadWhoseIdiomsHaveNoSuccessorsRescansDepthZeroToTheEnd) {
    const std::vector<std::string> w = {Idiom(A, X), Idiom(A, Y), Idiom(B, B)};
    const LinkOutcome r = Search(w, 0, A, 3);
    EXPECT_EQ(r.text, "没有找到符合条件的成语龙！");
    EXPECT_EQ(r.nextLinkStart, 3);  // advanced to the end of the list
}

TEST(LinkSearch, BudgetEndsAtTheNextBacktrackAndKeepsTheDepthZeroLine) {
    const std::vector<std::string> w = {Idiom(B, B), Idiom(A, X), Idiom(A, Y)};
    Clock clock;
    clock.now = 5000;
    LinkHooks hooks;
    // Each reading is 31 seconds after the one before: 5000, then 36000. The start is not 0, so
    // the budget has to be measured from the first reading.
    hooks.tick = [&clock] {
        const std::uint32_t t = clock.now;
        clock.now += 31000;
        return t;
    };
    const LinkOutcome r = LinkChengYu(w, 0, A, 3, hooks);
    EXPECT_EQ(r.nextLinkStart, 1);
    EXPECT_EQ(NextGroupStart(r.nextLinkStart, w.size()), 2);
}

TEST(LinkSearch, CountdownRunsFrom30AndNeverShowsZero) {
    std::vector<std::string> w;
    // No idiom begins with X, so every line is a backtrack, and 40 of them are enough to use up
    // the 30 seconds.
    for (int i = 0; i < 40; ++i) w.push_back(Idiom(A, X));
    std::vector<int> shown;
    std::uint32_t calls = 0;
    LinkHooks hooks;  // the first backtrack within the first second, then one second each
    hooks.tick = [&calls] {
        const std::uint32_t c = calls++;
        // Calls 0, 1, 2, 3 give 0, 500, 1000, 2000. The reading at 500 is still inside the first
        // second, where the countdown must show 30.
        return c < 2 ? c * 500 : (c - 1) * 1000;
    };
    hooks.countdown = [&shown](int s) { shown.push_back(s); };
    LinkChengYu(w, 0, A, 3, hooks);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 30);
    EXPECT_EQ(shown.back(), 1);
    for (int s : shown) EXPECT_GE(s, 1);
}

TEST(LinkSearch, TickWrapAroundEndsTheSearch) {
    const std::vector<std::string> w = {Idiom(A, X), Idiom(A, Y), Idiom(A, X)};
    // Modulo 2^32 the second reading is just 456 ms after the first, far inside the budget, so it
    // is the smaller number after the wrap that ends the search.
    std::vector<std::uint32_t> ticks = {0xFFFFFF00u, 200u};
    std::size_t i = 0;
    LinkHooks hooks;
    // Once both readings are used up, the last one repeats.
    hooks.tick = [&] { return ticks[i < ticks.size() ? i++ : ticks.size() - 1]; };
    const LinkOutcome r = LinkChengYu(w, 0, A, 3, hooks);
    EXPECT_EQ(r.nextLinkStart, 0);  // ended at the first backtrack, on line 0
}

TEST(LinkSearch, HundredAndFirstIdiomAtDepthZeroEndsAtOnce) {
    std::vector<std::string> w;
    for (int i = 0; i < 150; ++i) w.push_back(Idiom(A, X));
    const LinkOutcome r = Search(w, 0, A, 3);
    EXPECT_EQ(r.text, "没有找到符合条件的成语龙！");
    EXPECT_EQ(r.nextLinkStart, 99);  // "下一组" continues with the 101st idiom, line 100
}

TEST(LinkSearch, StopsWhenThePumpSaysSoAndSkipsLongEntries) {
    // The 36-byte entry is longer than an idiom may be. The search at the end must step over it
    // and still number its chain 1.
    std::vector<std::string> w = {std::string(36, 'a'), Idiom(A, B), Idiom(B, C), Idiom(C, D)};
    int pumps = 0;
    LinkHooks hooks;
    hooks.tick = [] { return 0u; };
    // Answers true once and false from the second call on, so the search is stopped before it can
    // complete the chain that this list does hold.
    qj::TPump pump([&pumps] { return ++pumps < 2; });
    hooks.pump = &pump;
    const LinkOutcome r = LinkChengYu(w, 0, A, 3, hooks);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.text, "没有找到符合条件的成语龙！");
    EXPECT_EQ(Search(w, 0, A, 3).text, Chain(1, {w[1], w[2], w[3]}));
}

TEST(LinkSearch, ThreeHundredChainsAtMost) {
    // Completions ending in a head already placed do not descend, so each is listed.
    // 100 a depth between resets: three branches at depth 1 give 300.
    std::vector<std::string> w = {Idiom(A, B), Idiom(B, C), Idiom(B, D), Idiom(B, E)};
    for (const std::string& h : {C, D, E})
        for (int i = 0; i < 100; ++i) w.push_back(Idiom(h, A));
    const LinkOutcome r = Search(w, 0, A, 3);
    EXPECT_EQ(r.chains, 300);
    const std::string last = "300：" + w[0] + "->" + w[3] + "->" + Idiom(E, A) + "->\r\n\r\n";
    EXPECT_EQ(r.text.substr(r.text.size() - last.size()), last);
}

TEST(WordList, LoadsLfAndCrLfAndNamesAMissingFile) {
    qjtest::TempDir dir;
    qjtest::WriteFile(dir / "w.txt", "一心一意\r\n二话不说\nthree\r\n");
    // Both line endings are stripped, and the final line end adds no empty fourth word.
    EXPECT_EQ(LoadWordList(dir / "w.txt"), (std::vector<std::string>{"一心一意", "二话不说", "three"}));
    try {
        LoadWordList(dir / "none.txt");
        FAIL();
    } catch (const qj::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("none.txt"), std::string::npos);
    }
}
