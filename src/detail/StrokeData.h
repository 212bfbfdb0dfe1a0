#pragma once
// Stroke order: each character's strokes in writing order, as outlines and centre lines on
// a 1024 × 1024 grid whose y axis points down (the data build flips the source's).
//
// The file dat/BiShun.dat: "QJBS", a u32 count, then for each character in ascending GBK
// code a u16 code, a u32 offset and a u32 size, then the records. A record: a u8 stroke
// count; for each stroke a u8 flag (1: part of the radical), a u16 count of outline steps,
// each a u8 operation and its points, and a u8 count of centre-line points. Points are two
// i16 in sixteenths of a grid unit. Integers are little-endian.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HandleFile.h"

namespace qj::detail {

// What a sound record holds at most (the real data: 30 strokes, 45 outline steps a stroke,
// 383 a character, 38 centre-line points); a record beyond these is refused as damaged, so
// that drawing a character costs a bounded time.
inline constexpr std::size_t MaxStrokes = 64;
inline constexpr std::size_t MaxMedianPoints = 64;
inline constexpr std::size_t MaxStepsPerStroke = 64;
inline constexpr std::size_t MaxStepsPerCharacter = 512;

struct StrokePoint {
    float x = 0, y = 0;
};

enum class OutlineOp : std::uint8_t { Move = 0, Line = 1, Quad = 2, Cubic = 3, Close = 4 };
// Points an operation takes: the control points, then the end point.
int OutlinePoints(OutlineOp op);

struct OutlineStep {
    OutlineOp op = OutlineOp::Move;
    std::array<StrokePoint, 3> p{};
};

struct Stroke {
    std::vector<OutlineStep> outline;
    std::vector<StrokePoint> median;  // from where the brush sets down to where it lifts
    bool radical = false;
};

using StrokeOrder = std::vector<Stroke>;

// The length of a centre line in grid units.
double MedianLength(const std::vector<StrokePoint>& median);

// Both throw qj::Error (saying why) for a record beyond the limits above; a record without
// strokes is damaged too.
std::string PackStrokes(const StrokeOrder& strokes);
StrokeOrder UnpackStrokes(std::string_view record);
// records: GBK code (lead byte × 256 + trail byte) to packed record.
std::string PackStrokeFile(const std::map<std::uint16_t, std::string>& records);

// The stroke file: its index read at the first look-up, a record at each.
class TStrokeFile {
public:
    explicit TStrokeFile(std::string path) : path_(std::move(path)) {}
    // The character's strokes; nothing when the file has none for it. Throws qj::Error
    // naming the file and the cause when it is missing or damaged.
    std::optional<StrokeOrder> Find(std::string_view gbkChar);
    std::size_t Count();

private:
    static bool IndexIsSound(std::string_view index, std::size_t count, long long fileSize);
    void Load();
    std::string path_;
    THandleFile file_;
    bool loaded_ = false;
    std::string problem_;  // GBK; once the file failed, every look-up says so
    std::string index_;
    std::size_t count_ = 0;
};

}  // namespace qj::detail
