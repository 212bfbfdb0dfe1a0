#pragma once
// The two index files' fixed records. The data build writes them with the same code.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qj::dict {

// dat/RavOdi.dat: 20823 records of 57 bytes, no header.
inline constexpr int RavOdiRecordCount = 20823;
inline constexpr std::size_t RavOdiRecordSize = 57;
struct RavOdiLayout {
    static constexpr std::size_t CharOffset = 0, CharWidth = 3;
    static constexpr std::size_t ReadingsOffset = 3, ReadingsWidth = 20;
    static constexpr std::size_t RadicalOffset = 23, RadicalWidth = 3;
    static constexpr std::size_t StrokesOffset = 26;
};
using RavOdiRecord = std::array<unsigned char, RavOdiRecordSize>;

std::string_view RecordCharacter(const RavOdiRecord& r);
std::string_view RecordReadings(const RavOdiRecord& r);
std::string_view RecordRadical(const RavOdiRecord& r);
inline int RecordStrokes(const RavOdiRecord& r) { return r[RavOdiLayout::StrokesOffset]; }

// Builds a record; false if a field does not fit its width with its NUL.
bool PackRavOdiRecord(std::string_view character, std::string_view readings, std::string_view radical, int strokes,
                      RavOdiRecord& out);

// dat/ChengYu.dat: 13000 records of 35 bytes, the idiom and a NUL.
inline constexpr int ChengYuRecordCount = 13000;
inline constexpr std::size_t ChengYuRecordSize = 35;
inline constexpr std::size_t ChengYuMaxText = ChengYuRecordSize - 1;
using ChengYuRecord = std::array<unsigned char, ChengYuRecordSize>;

std::string_view RecordIdiom(const ChengYuRecord& r);
bool PackChengYuRecord(std::string_view idiom, ChengYuRecord& out);

// In an index file read whole: each character's record number (from 1), and the record
// number of one idiom (0 when the file holds none).
std::unordered_map<std::string, int> RavOdiRecordsByCharacter(std::string_view index);
int FindChengYuRecord(std::string_view index, std::string_view idiom);

}  // namespace qj::dict
