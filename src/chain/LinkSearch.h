#pragma once
// The idiom chain: depth-first over the word list with backtracking, every idiom
// beginning with the last character of the one before.
#include "platform/Pump.h"
#include "platform/TickCount.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qj::chain {

inline constexpr int LinkSlots = 100;     // idioms one depth takes between resets
inline constexpr int LinkMaxLines = 300;  // chains one search lists
inline constexpr std::uint32_t LinkBudgetSeconds = 30;
inline constexpr std::size_t LinkMaxIdiom = 34;

struct LinkLevel {
    char Head[3] = {};
    char Candidates[LinkSlots][35] = {};
    std::int32_t Current = -1;
    std::int32_t Count = 0;
    std::int32_t CandidateLines[LinkSlots] = {};
};

struct LinkHooks {
    TickSource tick;                     // milliseconds
    TPump* pump = nullptr;               // a step once per scan for a head; false stops the search
    std::function<void(int)> countdown;  // seconds left, shown at every backtrack
};

struct LinkOutcome {
    std::string text;            // for the chain pane, GBK with CR LF
    std::int32_t nextLinkStart;  // where "下一组" continues from
    int chains = 0;
    long long linesVisited = 0;  // scans for a head, each a jump to its next line
    bool stopped = false;        // the pump asked to stop
};

// The wanted length from the length choice: 0 is "unlimited" (the list's size), else item + 2.
int WantedLength(int choiceIndex, std::size_t lineCount);

// head: exactly two bytes. startLine: 0 <= startLine (past the end finds nothing).
LinkOutcome LinkChengYu(const std::vector<std::string>& words, int startLine, std::string_view head, int wanted,
                        const LinkHooks& hooks);

// "下一组": the line after the last search's, wrapping; 0 for an empty list.
int NextGroupStart(std::int32_t nextLinkStart, std::size_t lineCount);

// A word list: GBK text, one idiom a line, LF or CR LF. Throws qj::FileError naming the file.
std::vector<std::string> LoadWordList(const std::string& path);

}  // namespace qj::chain
