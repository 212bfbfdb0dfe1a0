/*
 * Finds idioms by pattern in an open file of fixed-size records and arranges the hits for a grid.
 * The scan tests the records in file order and reports hits twice, as record numbers and as
 * "$"-ended text in the same order; the grid functions work from that text and the hit count.
 */
#include "dict/IdiomSearch.h"

#include <algorithm>

#include "platform/GbkText.h"

namespace qj::dict {

std::string MakeChengYuPattern(std::string_view trimmed) {
    std::string p(trimmed);
    // The loop ends because neither byte of ★ is "=". Each replacement adds one byte, so the
    // length can be tested for oddness only afterwards.
    for (int at; (at = gbk::Pos("=", p)) > 0;) p.replace(static_cast<std::size_t>(at - 1), 1, Wildcard);
    if (p.size() % 2 == 1) p += ' ';
    return p;
}

bool MatchChengYu(std::string_view pattern, std::string_view idiom) {
    // Only the beginning has to fit: a pattern of 4 bytes can match an idiom of 8, and an empty
    // one fits every idiom.
    if (pattern.size() > idiom.size()) return false;
    for (std::size_t k = 0; k < pattern.size(); k += 2) {
        const std::string_view unit = pattern.substr(k, 2);
        if (unit == Wildcard) continue;
        if (!gbk::Equal(unit, idiom.substr(k, 2))) return false;
    }
    return true;
}

ScanEnd ScanChengYu(THandleFile& file, std::string_view pattern, std::vector<std::int32_t>& ids, std::string& hitText,
                    const ScanHooks& hooks) {
    return ScanChengYu(file, std::vector<std::string>{std::string(pattern)}, ids, hitText, hooks);
}

ScanEnd ScanChengYu(THandleFile& file, const std::vector<std::string>& patterns, std::vector<std::int32_t>& ids,
                    std::string& hitText, const ScanHooks& hooks) {
    ids.clear();
    hitText.clear();
    file.SeekStart();
    ChengYuRecord buf;
    for (int j = 0; j < ChengYuRecordCount; ++j) {
        if (hooks.progress) hooks.progress(j + 1);
        if (hooks.pump && !hooks.pump->Step()) return ScanEnd::Stopped;
        // Bytes that a short read does not fill stay zero instead of keeping the previous idiom,
        // which could otherwise be counted again.
        buf.fill(0);
        file.Read(buf.data(), buf.size());
        const std::string_view idiom = RecordIdiom(buf);
        if (std::any_of(patterns.begin(), patterns.end(),
                        [&](const std::string& p) { return MatchChengYu(p, idiom); })) {
            ids.push_back(j + 1);
            hitText += idiom;
            hitText += '$';
        }
    }
    return ScanEnd::Completed;
}

GridShape ChengYuGridShape(int gridWidth, int colWidth, std::size_t hits) {
    GridShape s;
    s.cols = colWidth > 0 ? gridWidth / colWidth : 1;
    if (s.cols < 1) s.cols = 1;  // a grid narrower than one column still has one
    // With 4 columns, 10 hits give 3 rows; 8 hits also give 3, the last one blank.
    s.rows = static_cast<int>(hits / static_cast<std::size_t>(s.cols)) + 1;
    return s;
}

std::vector<std::string> ChengYuGridCells(std::string_view hitText, std::size_t hits, GridShape shape) {
    std::vector<std::string> cells(static_cast<std::size_t>(shape.cols) * static_cast<std::size_t>(shape.rows));
    for (std::size_t i = 0; i < cells.size() && i < hits; ++i) {
        const std::size_t dollar = hitText.find('$');
        cells[i] = std::string(hitText.substr(0, dollar));
        hitText.remove_prefix(dollar == std::string_view::npos ? hitText.size() : dollar + 1);
    }
    return cells;
}

}  // namespace qj::dict
