#include "chain/LinkSearch.h"

#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/ScopeExit.h"
#include "platform/TextLines.h"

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

LinkOutcome LinkChengYu(const std::vector<std::string>& words, int startLine, std::string_view head,
                        int wanted, const LinkHooks& hooks) {
    const long long N = static_cast<long long>(words.size());
    const long long w = wanted;
    std::vector<std::string> results;
    std::deque<LinkLevel> levels;  // never shrinks during the search; records are only reset
    LinkOutcome out;

    auto seconds = [&hooks]() -> std::uint32_t { return (hooks.tick ? hooks.tick() : GetTickCount()) / 1000u; };
    const std::uint32_t s0 = seconds();
    long long d = 0;
    long long p = startLine;
    std::string h(head.substr(0, 2));
    long long overflowNext = -2;  // set when depth 0 overflowed its slots

    enum Step { Loop, Test, Next, Back, Resume, End } step = Loop;
    while (step != End) {
        switch (step) {
        case Loop:  // 8
            if (p >= N) { step = Back; break; }
            step = results.size() < LinkMaxLines ? Test : Back;
            break;
        case Test: {  // 5, 6
            ++out.linesVisited;
            if (hooks.pump && !hooks.pump()) { out.stopped = true; step = End; break; }
            if (p < 0 || p >= static_cast<long long>(words.size())) { step = End; break; }
            const std::string& L = words[static_cast<std::size_t>(p)];
            if (L.size() > LinkMaxIdiom || L.size() < 2 || std::string_view(L).substr(0, 2) != h) { step = Next; break; }
            if (d < static_cast<long long>(levels.size())) {
                LinkLevel& lv = levels[static_cast<std::size_t>(d)];
                ++lv.Count;
                ++lv.Current;
            } else {
                levels.emplace_back();
                levels.back().Count = 1;
                levels.back().Current = 0;
            }
            LinkLevel& lv = levels[static_cast<std::size_t>(d)];
            if (lv.Count > LinkSlots) { step = Back; break; }
            std::memcpy(lv.Head, h.data(), 2);
            lv.Head[2] = 0;
            std::memset(lv.Candidates[lv.Current], 0, sizeof lv.Candidates[lv.Current]);
            std::memcpy(lv.Candidates[lv.Current], L.data(), L.size());
            lv.CandidateLines[lv.Current] = static_cast<std::int32_t>(p);

            const bool result = w <= 10 ? d + 1 == w : d >= 2;
            if (result) {
                ++out.chains;
                char num[32];
                std::snprintf(num, sizeof num, "%d：", out.chains);
                std::string line = num;
                for (long long k = 0; k <= d; ++k) {
                    const LinkLevel& r = levels[static_cast<std::size_t>(k)];
                    line += r.Candidates[r.Current];
                    line += "->";
                }
                line += "\r\n";
                results.push_back(std::move(line));
            }

            const std::string_view t = std::string_view(L).substr(L.size() - 2);
            bool known = false;
            for (const LinkLevel& r : levels)
                if (std::string_view(r.Head, 2) == t) { known = true; break; }
            if (!known) {
                h = std::string(t);
                ++d;
                p = -1;
            }
            step = d + 1 > w ? Back : Next;
            break;
        }
        case Next:  // 7
            ++p;
            step = Loop;
            break;
        case Back: {  // 9
            const std::uint32_t e = seconds() - s0;
            if (e >= LinkBudgetSeconds) { step = End; break; }
            if (hooks.countdown) hooks.countdown(static_cast<int>(LinkBudgetSeconds - e));
            if (levels.empty()) { step = End; break; }
            if (d >= static_cast<long long>(levels.size())) d = static_cast<long long>(levels.size()) - 1;
            if (levels.size() == 1) {
                LinkLevel& lv = levels[0];
                // A 101st idiom at depth 0 points past the slots: stop here, so that
                // "下一组" continues with that idiom.
                if (lv.Current >= LinkSlots) {
                    overflowNext = p - 1;
                    step = End;
                    break;
                }
                p = ++lv.CandidateLines[lv.Current];
                d = 0;
                step = p >= N ? End : Resume;
                break;
            }
            step = End;
            while (true) {
                LinkLevel& lv = levels[static_cast<std::size_t>(d)];
                lv.Count = 0;
                lv.Current = -1;
                if (--d < 0) break;
                const LinkLevel& up = levels[static_cast<std::size_t>(d)];
                if (up.Current < 0 || up.Current >= LinkSlots) continue;  // nothing placed there to resume from
                p = static_cast<long long>(up.CandidateLines[up.Current]) + 1;
                if (p < N) { step = Resume; break; }
            }
            break;
        }
        case Resume:  // 10
            h = std::string(levels[static_cast<std::size_t>(d)].Head, 2);
            step = results.size() < LinkMaxLines ? Loop : End;
            break;
        case End:
            break;
        }
    }

    if (!results.empty()) {
        for (const std::string& line : results) {
            out.text += line;
            out.text += "\r\n";
        }
    } else {
        out.text = "没有找到符合条件的成语龙！";
    }
    if (overflowNext != -2) {
        out.nextLinkStart = static_cast<std::int32_t>(overflowNext);
    } else if (levels.empty()) {
        out.nextLinkStart = -1;
    } else {
        const LinkLevel& top = levels[0];
        const int cur = top.Current >= LinkSlots ? LinkSlots - 1 : top.Current;
        out.nextLinkStart = cur >= 0 ? top.CandidateLines[cur] : 0;
    }
    return out;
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
