#pragma once
// The idiom pattern search: "=" stands for an unknown character.
#include "dict/Records.h"
#include "dict/Scan.h"
#include "platform/HandleFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qj::dict {

inline constexpr char Wildcard[] = "\xA1\xEF";  // ★

// Each "=" becomes ★, one at a time; an odd length gets one blank.
std::string MakeChengYuPattern(std::string_view trimmed);

// The pattern laid over the idiom's beginning, two bytes a unit; ★ fits any unit.
bool MatchChengYu(std::string_view pattern, std::string_view idiom);

// Empties ids and hitText, rewinds, then for the 13000 records: progress, pump, read
// into a zeroed buffer, test, and on a hit append the number and "idiom$".
ScanEnd ScanChengYu(THandleFile& file, std::string_view pattern, std::vector<std::int32_t>& ids, std::string& hitText,
                    const ScanHooks& hooks);
// The same with more patterns: a record is a hit when any of them fits (a text as typed and
// as converted to simplified forms).
ScanEnd ScanChengYu(THandleFile& file, const std::vector<std::string>& patterns, std::vector<std::int32_t>& ids,
                    std::string& hitText, const ScanHooks& hooks);

// Idiom grid: width / column width columns (at least 1), hits / cols + 1 rows.
GridShape ChengYuGridShape(int gridWidth, int colWidth, std::size_t hits);

// Cells row by row from the "$"-separated hit text; empty beyond the hits.
std::vector<std::string> ChengYuGridCells(std::string_view hitText, std::size_t hits, GridShape shape);

}  // namespace qj::dict
