/*
 * Turns JSON stroke data into the packed stroke file. BuildStrokeFile looks up each dictionary
 * character, ParseStrokeEntry checks its entry and reads the paths through ParseOutline, and the
 * packed records are gathered by GBK code. Malformed entries are counted and skipped, but a
 * failure while packing stops the build.
 */
#include "Strokes.h"

#include "Characters.h"

#include <charconv>
#include <stdexcept>

#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include <map>

namespace qjdata {
namespace {

using qj::detail::OutlineOp;
using qj::detail::OutlineStep;
using qj::detail::StrokePoint;

// The data's y axis points up, its baseline at -124: 900 − y puts the top of the grid at 0.
StrokePoint Flip(double x, double y) { return {static_cast<float>(x), static_cast<float>(900.0 - y)}; }

// Takes one number off the front of d. Blanks and commas go first because from_chars skips
// neither; when no number follows, v keeps its value.
bool Number(std::string_view& d, double& v) {
    while (!d.empty() && (d.front() == ' ' || d.front() == ',')) d.remove_prefix(1);
    if (d.empty()) return false;
    const auto [end, ec] = std::from_chars(d.data(), d.data() + d.size(), v);
    if (ec != std::errc()) return false;
    d.remove_prefix(static_cast<std::size_t>(end - d.data()));
    return true;
}

}  // namespace

bool ParseOutline(std::string_view d, std::vector<OutlineStep>& out) {
    out.clear();
    while (true) {
        while (!d.empty() && d.front() == ' ') d.remove_prefix(1);
        if (d.empty()) break;
        const char c = d.front();
        d.remove_prefix(1);
        OutlineStep s;
        switch (c) {
            case 'M': s.op = OutlineOp::Move; break;
            case 'L': s.op = OutlineOp::Line; break;
            case 'Q': s.op = OutlineOp::Quad; break;
            case 'C': s.op = OutlineOp::Cubic; break;
            case 'Z': s.op = OutlineOp::Close; break;
            // Each step needs its own capital letter: lower-case commands, or a digit where a
            // letter is due, refuse the whole path.
            default: return false;
        }
        for (int i = 0; i < qj::detail::OutlinePoints(s.op); ++i) {
            double x = 0, y = 0;
            // The x has to be read before the y, and || keeps that order.
            if (!Number(d, x) || !Number(d, y)) return false;
            // For a point 323 706 this stores 323 and 194.
            s.p[static_cast<std::size_t>(i)] = Flip(x, y);
        }
        // A path begins with a move; an outline must close.
        if (out.empty() && s.op != OutlineOp::Move) return false;
        out.push_back(s);
    }
    return !out.empty() && out.back().op == OutlineOp::Close;
}

// On false, out may be partly filled and should not be used.
bool ParseStrokeEntry(const nlohmann::json& entry, qj::detail::StrokeOrder& out) {
    out.clear();
    if (!entry.is_object()) return false;
    const auto strokes = entry.find("strokes"), medians = entry.find("medians");
    // Stroke i takes its outline and its centre line from the same index, so both lists need the
    // same length.
    if (strokes == entry.end() || medians == entry.end() || !strokes->is_array() || !medians->is_array() ||
        strokes->size() != medians->size() || strokes->empty())
        return false;
    out.resize(strokes->size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto& path = (*strokes)[i];
        if (!path.is_string() || !ParseOutline(path.get_ref<const std::string&>(), out[i].outline)) return false;
        const auto& median = (*medians)[i];
        // A centre line needs at least two points to have a direction.
        if (!median.is_array() || median.size() < 2) return false;
        for (const auto& p : median) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
            out[i].median.push_back(Flip(p[0].get<double>(), p[1].get<double>()));
        }
    }
    // radStrokes is optional, but when present its indexes count from 0 and must name existing
    // strokes. A bad one refuses the entry.
    if (const auto rad = entry.find("radStrokes"); rad != entry.end()) {
        if (!rad->is_array()) return false;
        for (const auto& n : *rad) {
            if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<std::size_t>() >= out.size()) return false;
            out[n.get<std::size_t>()].radical = true;
        }
    }
    return true;
}

// Adds to counts without resetting them.
std::string BuildStrokeFile(const nlohmann::json& all, const std::vector<CharInfo>& chars, StrokeCounts& counts) {
    // The map keeps the records in order of GBK code.
    std::map<std::uint16_t, std::string> records;
    for (const CharInfo& c : chars) {
        const auto entry = all.find(c.utf8);
        // The record's key is made of two bytes, so a character without a two-byte GBK code has no
        // place in the file.
        if (entry == all.end() || c.gbk.size() != 2) {
            ++counts.without;
            continue;
        }
        qj::detail::StrokeOrder strokes;
        if (!ParseStrokeEntry(*entry, strokes)) {
            ++counts.refused;
            ++counts.without;
            continue;
        }
        // Bytes BA BA give 0xBABA. The unsigned casts keep a high byte from spreading its sign
        // over the code.
        const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(c.gbk[0]) << 8 |
                                                     static_cast<unsigned char>(c.gbk[1]));
        try {
            records[code] = qj::detail::PackStrokes(strokes);
        } catch (const qj::Error& e) {
            // The error's text is converted from GBK so that the whole message is UTF-8, like the
            // character in it.
            throw std::runtime_error("stroke data of " + c.utf8 + ": " + qj::codec::GbkToUtf8(e.what()));
        }
        // Counted after packing succeeds, so that characters and without add up to the size of
        // chars.
        ++counts.characters;
    }
    return qj::detail::PackStrokeFile(records);
}

}  // namespace qjdata
