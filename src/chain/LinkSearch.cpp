#include "chain/LinkSearch.h"

#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/ScopeExit.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qj::chain {

int WantedLength(int choiceIndex, std::size_t lineCount) {
    return choiceIndex == 0 ? static_cast<int>(lineCount) : choiceIndex + 2;
}

int NextGroupStart(std::int32_t nextLinkStart, std::size_t lineCount) {
    if (lineCount == 0) return 0;
    const long long n = static_cast<long long>(lineCount);
    long long s = (static_cast<long long>(nextLinkStart) + 1) % n;
    if (s < 0) s += n;
    return static_cast<int>(s);
}

namespace {

// One search: depth first over the list, a record of the idioms placed at each depth.
class TLinkSearch {
public:
    TLinkSearch(const std::vector<std::string>& words, std::string_view head, int wanted, const LinkHooks& hooks)
        : words_(words), N_(static_cast<long long>(words.size())), w_(wanted), hooks_(hooks), h_(head.substr(0, 2)) {
        // The lines that can take part, by the code of their first character in line order, so
        // that a scan jumps to the next line with its head instead of reading every line.
        std::vector<std::uint32_t> count(0x10001, 0);
        for (const std::string& L : words)
            if (Takes(L)) ++count[Code(L)];
        start_.assign(0x10001, 0);
        for (std::size_t c = 0; c < 0x10000; ++c) start_[c + 1] = start_[c] + count[c];
        byHead_.resize(start_.back());
        std::vector<std::uint32_t> next(start_.begin(), start_.end() - 1);
        for (std::size_t i = 0; i < words.size(); ++i)
            if (Takes(words[i])) byHead_[next[Code(words[i])]++] = static_cast<std::int32_t>(i);
        s0_ = Seconds();
    }

    LinkOutcome Run(long long startLine) {
        p_ = startLine;
        while (Scan() && Place()) {}
        return Finish();
    }

private:
    static bool Takes(const std::string& L) { return L.size() <= LinkMaxIdiom && L.size() >= 2; }
    static std::uint32_t Code(std::string_view s) {
        return static_cast<unsigned char>(s[0]) << 8 | static_cast<unsigned char>(s[1]);
    }
    std::uint32_t Seconds() const { return (hooks_.tick ? hooks_.tick() : GetTickCount()) / 1000u; }

    // Lines from p on until one begins with the head; false when the search ends.
    bool Scan() {
        for (;;) {
            if (p_ < N_ && results_.size() < LinkMaxLines) {
                ++out_.linesVisited;
                if (hooks_.pump && !hooks_.pump->Step()) {
                    out_.stopped = true;
                    return false;
                }
                // The first line from p on with the head: the lines of a head are in line order.
                const std::uint32_t code = Code(h_);
                const auto first = byHead_.begin() + start_[code], last = byHead_.begin() + start_[code + 1];
                const auto at = std::lower_bound(first, last, p_);
                if (at != last) {
                    p_ = *at;
                    return true;
                }
                p_ = N_;
            }
            if (!Backtrack()) return false;
        }
    }

    // Places line p at depth d; false when the search ends.
    bool Place() {
        const std::string& L = words_[static_cast<std::size_t>(p_)];
        if (d_ < static_cast<long long>(levels_.size())) {
            ++levels_[static_cast<std::size_t>(d_)].Count;
            ++levels_[static_cast<std::size_t>(d_)].Current;
        } else {
            levels_.emplace_back();
            levels_.back().Count = 1;
            levels_.back().Current = 0;
        }
        LinkLevel& lv = levels_[static_cast<std::size_t>(d_)];
        if (lv.Count > LinkSlots) return Backtrack();
        std::memcpy(lv.Head, h_.data(), 2);
        lv.Head[2] = 0;
        std::memset(lv.Candidates[lv.Current], 0, sizeof lv.Candidates[lv.Current]);
        std::memcpy(lv.Candidates[lv.Current], L.data(), L.size());
        lv.CandidateLines[lv.Current] = static_cast<std::int32_t>(p_);
        if (w_ <= 10 ? d_ + 1 == w_ : d_ >= 2) AddResult();
        // Deeper only with a last character that no depth has as its head.
        const std::string_view t = std::string_view(L).substr(L.size() - 2);
        bool known = false;
        for (const LinkLevel& r : levels_)
            if (std::string_view(r.Head, 2) == t) {
                known = true;
                break;
            }
        if (!known) {
            h_ = std::string(t);
            ++d_;
            p_ = -1;
        }
        if (d_ + 1 > w_) return Backtrack();
        ++p_;
        return true;
    }

    void AddResult() {
        ++out_.chains;
        char num[32];
        std::snprintf(num, sizeof num, "%d：", out_.chains);
        std::string line = num;
        for (long long k = 0; k <= d_; ++k) {
            const LinkLevel& r = levels_[static_cast<std::size_t>(k)];
            line += r.Candidates[r.Current];
            line += "->";
        }
        line += "\r\n";
        results_.push_back(std::move(line));
    }

    // Back to the depth above, or the next line of depth 0; false when the search ends.
    bool Backtrack() {
        const std::uint32_t e = Seconds() - s0_;
        if (e >= LinkBudgetSeconds) return false;
        if (hooks_.countdown) hooks_.countdown(static_cast<int>(LinkBudgetSeconds - e));
        if (levels_.empty()) return false;
        if (d_ >= static_cast<long long>(levels_.size())) d_ = static_cast<long long>(levels_.size()) - 1;
        if (levels_.size() == 1) {
            LinkLevel& lv = levels_[0];
            // A 101st idiom at depth 0 points past the slots: stop here, so that "下一组"
            // continues with that idiom.
            if (lv.Current >= LinkSlots) {
                overflowNext_ = p_ - 1;
                return false;
            }
            p_ = ++lv.CandidateLines[lv.Current];
            d_ = 0;
            return p_ < N_ && Resume();
        }
        for (;;) {
            LinkLevel& lv = levels_[static_cast<std::size_t>(d_)];
            lv.Count = 0;
            lv.Current = -1;
            if (--d_ < 0) return false;
            const LinkLevel& up = levels_[static_cast<std::size_t>(d_)];
            if (up.Current < 0 || up.Current >= LinkSlots) continue;  // nothing placed there to resume from
            p_ = static_cast<long long>(up.CandidateLines[up.Current]) + 1;
            if (p_ < N_) return Resume();
        }
    }

    // The scan of depth d goes on at line p, with that depth's head.
    bool Resume() {
        h_ = std::string(levels_[static_cast<std::size_t>(d_)].Head, 2);
        return results_.size() < LinkMaxLines;
    }

    LinkOutcome Finish() {
        if (!results_.empty()) {
            for (const std::string& line : results_) {
                out_.text += line;
                out_.text += "\r\n";
            }
        } else {
            out_.text = "没有找到符合条件的成语龙！";
        }
        if (overflowNext_ != -2) {
            out_.nextLinkStart = static_cast<std::int32_t>(overflowNext_);
        } else if (levels_.empty()) {
            out_.nextLinkStart = -1;
        } else {
            const LinkLevel& top = levels_[0];
            const int cur = top.Current >= LinkSlots ? LinkSlots - 1 : top.Current;
            out_.nextLinkStart = cur >= 0 ? top.CandidateLines[cur] : 0;
        }
        return out_;
    }

    const std::vector<std::string>& words_;
    const long long N_;
    const long long w_;
    const LinkHooks& hooks_;
    std::vector<std::uint32_t> start_;  // by code: where its lines begin in byHead_
    std::vector<std::int32_t> byHead_;
    std::string h_;
    std::uint32_t s0_ = 0;
    long long d_ = 0, p_ = 0;
    long long overflowNext_ = -2;   // set when depth 0 overflowed its slots
    std::deque<LinkLevel> levels_;  // never shrinks during the search; records are only reset
    std::vector<std::string> results_;
    LinkOutcome out_;
};

}  // namespace

LinkOutcome LinkChengYu(const std::vector<std::string>& words, int startLine, std::string_view head, int wanted,
                        const LinkHooks& hooks) {
    return TLinkSearch(words, head, wanted, hooks).Run(startLine);
}

std::vector<std::string> LoadWordList(const std::string& path) {
    auto fail = [&path](int err) { throw FileError("无法读取成语字库 " + GbkPath(path) + "：" + ErrnoText(err)); };
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(errno);
    ScopeExit closing([fd] { close(fd); });
    struct stat st;
    if (fstat(fd, &st) != 0) fail(errno);
    if (S_ISDIR(st.st_mode)) fail(EISDIR);
    std::string text;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return SplitLines(text);
}

}  // namespace qj::chain
