#pragma once
// Stroke order for the dat folder: the outlines and centre lines of Hanzi Writer's data,
// for the characters the dictionary holds, packed into dat/BiShun.dat.
#include "detail/StrokeData.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace qjdata {

struct CharInfo;

struct StrokeCounts {
    int characters = 0;  // of the dictionary's, with strokes
    int without = 0;     // of the dictionary's, without
    int refused = 0;     // entries whose paths or centre lines could not be read
};

// An SVG path of the data ("M 323 706 Q 325 699 328 694 … Z") as outline steps, y flipped
// onto a grid whose y points down (y' = 900 − y). False on anything else.
bool ParseOutline(std::string_view d, std::vector<qj::detail::OutlineStep>& out);

// One character's entry ({"strokes": [...], "medians": [...], "radStrokes": [...]}); false
// when it cannot be read whole.
bool ParseStrokeEntry(const nlohmann::json& entry, qj::detail::StrokeOrder& out);

// The stroke file's bytes for the dictionary's characters.
std::string BuildStrokeFile(const nlohmann::json& all, const std::vector<CharInfo>& chars, StrokeCounts& counts);

}  // namespace qjdata
