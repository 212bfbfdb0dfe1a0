/*
 * Reads and builds the fixed-width records of the two index files, and looks records up in an
 * index held in memory. The readers return views rather than copies, so the record must outlive
 * the text taken from it. Record numbers count from 1, which leaves 0 free to mean not found.
 */
#include "dict/Records.h"

#include "platform/GbkText.h"

#include <cstring>

namespace qj::dict {

std::string_view RecordCharacter(const RavOdiRecord& r) {
    return gbk::Field(r.data() + RavOdiLayout::CharOffset, RavOdiLayout::CharWidth);
}
std::string_view RecordReadings(const RavOdiRecord& r) {
    return gbk::Field(r.data() + RavOdiLayout::ReadingsOffset, RavOdiLayout::ReadingsWidth);
}
std::string_view RecordRadical(const RavOdiRecord& r) {
    return gbk::Field(r.data() + RavOdiLayout::RadicalOffset, RavOdiLayout::RadicalWidth);
}

bool PackRavOdiRecord(std::string_view character, std::string_view readings, std::string_view radical, int strokes,
                      RavOdiRecord& out) {
    // Zeroing first supplies the NUL after each field and clears the bytes behind the stroke
    // count. A refused record is therefore left all zero, not half filled.
    out.fill(0);
    if (character.size() >= RavOdiLayout::CharWidth || readings.size() >= RavOdiLayout::ReadingsWidth ||
        radical.size() >= RavOdiLayout::RadicalWidth || strokes < 0 || strokes > 255)
        return false;
    // A NUL inside a field would end it early when it is read back.
    if (character.find('\0') != std::string_view::npos || readings.find('\0') != std::string_view::npos ||
        radical.find('\0') != std::string_view::npos)
        return false;
    std::memcpy(out.data() + RavOdiLayout::CharOffset, character.data(), character.size());
    std::memcpy(out.data() + RavOdiLayout::ReadingsOffset, readings.data(), readings.size());
    std::memcpy(out.data() + RavOdiLayout::RadicalOffset, radical.data(), radical.size());
    out[RavOdiLayout::StrokesOffset] = static_cast<unsigned char>(strokes);
    return true;
}

std::string_view RecordIdiom(const ChengYuRecord& r) { return gbk::Field(r.data(), ChengYuRecordSize); }

bool PackChengYuRecord(std::string_view idiom, ChengYuRecord& out) {
    out.fill(0);
    if (idiom.size() > ChengYuMaxText || idiom.find('\0') != std::string_view::npos) return false;
    std::memcpy(out.data(), idiom.data(), idiom.size());
    return true;
}

std::unordered_map<std::string, int> RavOdiRecordsByCharacter(std::string_view index) {
    std::unordered_map<std::string, int> out;
    RavOdiRecord r;
    // The condition asks for a whole record: 120 bytes hold two of 57, and the 6 left over are
    // ignored.
    for (std::size_t n = 0; (n + 1) * r.size() <= index.size(); ++n) {
        std::memcpy(r.data(), index.data() + n * r.size(), r.size());
        // The key is a copy, since r is overwritten on the next turn. For a repeated character
        // emplace keeps the first record's number.
        out.emplace(RecordCharacter(r), static_cast<int>(n + 1));
    }
    return out;
}

int FindChengYuRecord(std::string_view index, std::string_view idiom) {
    ChengYuRecord r;
    for (std::size_t n = 0; (n + 1) * r.size() <= index.size(); ++n) {
        std::memcpy(r.data(), index.data() + n * r.size(), r.size());
        // This compares exact bytes, record by record from the start, so the first of several
        // equal idioms is the one returned.
        if (RecordIdiom(r) == idiom) return static_cast<int>(n + 1);
    }
    return 0;
}

}  // namespace qj::dict
