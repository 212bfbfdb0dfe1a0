/*
 * Packs stroke orders into compact records, joins the records into one file with a sorted index,
 * and reads single characters back. PackStrokes and UnpackStrokes mirror each other field by field
 * and apply the same limits, so a change to one needs the same change in the other. PackStrokeFile
 * writes the index that Load checks as a whole; Find relies on that check when it searches the
 * index in memory and reads just one record from disk.
 */
#include "detail/StrokeData.h"

#include <cmath>
#include <limits>

#include "platform/Error.h"
#include "platform/GbkCodec.h"

namespace qj::detail {
namespace {

// The file: the magic, the format's version, the count, the index, the records.
constexpr char kMagic[] = "QJBS";
constexpr std::uint32_t kVersion = 1;  // a file of another layout is refused by name, not misread
// The header is 4 bytes each of magic, version and count; an index entry is a 2-byte code, a
// 4-byte offset and a 4-byte size.
constexpr std::size_t kHeader = 12, kEntry = 10;
constexpr float kUnit = 16.0f;  // points are kept in sixteenths of a grid unit

// Low byte first on any machine; bits above the sixteenth are dropped, so callers keep the value
// in range.
void PutU16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutPoint(std::string& out, StrokePoint p) {
    for (float v : {p.x, p.y}) {
        // Rounds to the nearest sixteenth: 10.3 is kept as 165 and reads back as 10.3125. Sixteen
        // signed bits reach from -2048 to 2047.9375; a point beyond would wrap in the cast.
        const long q = std::lround(v * kUnit);
        if (q < std::numeric_limits<std::int16_t>::min() || q > std::numeric_limits<std::int16_t>::max())
            throw Error("笔顺数据的坐标超出范围");
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
}

// Reads a record front to back; any read past its end is damage.
class Reader {
public:
    explicit Reader(std::string_view bytes) : b_(bytes) {}
    unsigned U8() {
        Need(1);
        return static_cast<unsigned char>(b_[pos_++]);
    }
    unsigned U16() {
        // The low byte is read in a statement of its own, because C++ does not fix which side of |
        // runs first.
        const unsigned lo = U8();
        return lo | (U8() << 8);
    }
    std::uint32_t U32() {
        const std::uint32_t lo = U16();
        return lo | (static_cast<std::uint32_t>(U16()) << 16);
    }
    StrokePoint Point() {
        // The cast brings the sign back: 0xFFF0 is read as 65520, becomes -16 and gives -1.0.
        const auto x = static_cast<std::int16_t>(U16());
        const auto y = static_cast<std::int16_t>(U16());
        return {static_cast<float>(x) / kUnit, static_cast<float>(y) / kUnit};
    }
    bool AtEnd() const { return pos_ == b_.size(); }

private:
    void Need(std::size_t n) const {
        // Each read passes here before pos_ moves, so pos_ stays within the size and the
        // subtraction cannot wrap.
        if (b_.size() - pos_ < n) throw Error("不完整");
    }
    std::string_view b_;
    std::size_t pos_ = 0;
};

}  // namespace

// Part of the format: no point count is stored, so the packer and the unpacker must both take it
// from here.
int OutlinePoints(OutlineOp op) {
    switch (op) {
        case OutlineOp::Move:
        case OutlineOp::Line: return 1;
        case OutlineOp::Quad: return 2;
        case OutlineOp::Cubic: return 3;
        case OutlineOp::Close: return 0;
    }
    return 0;
}

// Sums the straight pieces: (0,0), (3,4), (3,10) gives 5 + 6 = 11. Fewer than two points give 0.
double MedianLength(const std::vector<StrokePoint>& median) {
    double n = 0;
    for (std::size_t i = 1; i < median.size(); ++i)
        n += std::hypot(median[i].x - median[i - 1].x, median[i].y - median[i - 1].y);
    return n;
}

namespace {

// What is wrong with a record of these counts; empty when it is within the limits.
std::string CountProblem(std::size_t strokes, std::size_t steps, std::size_t total) {
    if (strokes == 0) return "没有笔画";
    if (strokes > MaxStrokes) return "笔画多于 " + std::to_string(MaxStrokes) + " 笔";
    if (steps > MaxStepsPerStroke) return "有一笔的轮廓多于 " + std::to_string(MaxStepsPerStroke) + " 段";
    if (total > MaxStepsPerCharacter) return "轮廓共多于 " + std::to_string(MaxStepsPerCharacter) + " 段";
    return {};
}

void CheckCounts(std::size_t strokes, std::size_t steps, std::size_t total) {
    if (std::string why = CountProblem(strokes, steps, total); !why.empty()) throw Error(why);
}

}  // namespace

std::string PackStrokes(const StrokeOrder& strokes) {
    // Judges the stroke count alone, before it goes into one byte. The limits on strokes and
    // median points must fit a byte, and the one on steps two bytes, or the casts below would lose
    // high bits.
    CheckCounts(strokes.size(), 0, 0);
    std::string out;
    out += static_cast<char>(strokes.size());
    std::size_t total = 0;
    for (const Stroke& s : strokes) {
        total += s.outline.size();
        CheckCounts(strokes.size(), s.outline.size(), total);
        if (s.median.size() > MaxMedianPoints) throw Error("中线多于 " + std::to_string(MaxMedianPoints) + " 点");
        out += static_cast<char>(s.radical ? 1 : 0);
        PutU16(out, static_cast<unsigned>(s.outline.size()));
        for (const OutlineStep& step : s.outline) {
            out += static_cast<char>(step.op);
            for (int i = 0; i < OutlinePoints(step.op); ++i) PutPoint(out, step.p[static_cast<std::size_t>(i)]);
        }
        out += static_cast<char>(s.median.size());
        for (StrokePoint p : s.median) PutPoint(out, p);
    }
    return out;
}

StrokeOrder UnpackStrokes(std::string_view record) {
    Reader r(record);
    const std::size_t count = r.U8();
    CheckCounts(count, 0, 0);
    StrokeOrder strokes(count);
    std::size_t total = 0;
    for (Stroke& s : strokes) {
        const unsigned flags = r.U8();
        if (flags > 1) throw Error("格式不对");
        s.radical = flags == 1;
        const std::size_t steps = r.U16();
        total += steps;
        // Checked before the resize, so that a damaged count is refused without memory being taken
        // for it.
        CheckCounts(count, steps, total);
        s.outline.resize(steps);
        for (OutlineStep& step : s.outline) {
            const unsigned op = r.U8();
            // Close must stay the highest operation: a new one placed after it would be refused
            // here.
            if (op > static_cast<unsigned>(OutlineOp::Close)) throw Error("格式不对");
            step.op = static_cast<OutlineOp>(op);
            for (int i = 0; i < OutlinePoints(step.op); ++i) step.p[static_cast<std::size_t>(i)] = r.Point();
        }
        const std::size_t points = r.U8();
        if (points > MaxMedianPoints) throw Error("中线多于 " + std::to_string(MaxMedianPoints) + " 点");
        s.median.resize(points);
        for (StrokePoint& p : s.median) p = r.Point();
    }
    // Left-over bytes mean that the record's size and its counts disagree.
    if (!r.AtEnd()) throw Error("末尾有多余的字节");
    return strokes;
}

// The map hands out codes in ascending order, which IndexIsSound demands and Find's search needs.
// With records of 30 and 50 bytes the index ends at 12 + 20 = 32, the offsets are 32 and 62, and
// the file ends at 112.
std::string PackStrokeFile(const std::map<std::uint16_t, std::string>& records) {
    std::string out(kMagic, 4);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(records.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(kHeader + kEntry * records.size());
    for (const auto& [code, bytes] : records) {
        PutU16(out, code);
        PutU32(out, offset);
        PutU32(out, static_cast<std::uint32_t>(bytes.size()));
        offset += static_cast<std::uint32_t>(bytes.size());
    }
    for (const auto& entry : records) out += entry.second;
    return out;
}

// The index as the file is written: codes ascending, the records one after another from
// the end of the index to the end of the file. A count that is off shows as a gap.
bool TStrokeFile::IndexIsSound(std::string_view index, std::size_t count, long long fileSize) {
    // Wider than the stored 32-bit fields, so that adding a damaged size cannot wrap past the test
    // against the file's size.
    unsigned long long next = kHeader + count * kEntry;
    unsigned last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Reader e(index.substr(i * kEntry, kEntry));
        const unsigned code = e.U16();
        const std::uint32_t offset = e.U32(), size = e.U32();
        // A repeated code fails as well as a falling one, and an offset must be exactly where the
        // record before it ended.
        if ((i > 0 && code <= last) || offset != next || next + size > static_cast<unsigned long long>(fileSize))
            return false;
        last = code;
        next += size;
    }
    return next == static_cast<unsigned long long>(fileSize);
}

void TStrokeFile::Load() {
    // A failure is remembered: later calls throw the same message without trying the file again.
    if (!problem_.empty()) throw Error(problem_);
    if (loaded_) return;
    const std::string name = "笔顺数据文件 " + GbkPath(path_);
    long long size = -1;
    // The size is asked for only once the file is open; otherwise it stays -1.
    if (!file_.Open(path_) || (size = file_.Size()) < 0) problem_ = name + "：" + OpenProblem(file_.Error());
    char head[kHeader];
    if (problem_.empty() && (size < static_cast<long long>(kHeader) || file_.ReadAt(0, head, kHeader) != kHeader ||
                             std::string_view(head, 4) != std::string_view(kMagic, 4)))
        problem_ = name + " 已损坏";
    if (problem_.empty()) {
        Reader h(std::string_view(head + 4, 8));
        const std::uint32_t version = h.U32();
        count_ = h.U32();
        if (version != kVersion) {
            // Dividing the room left avoids a product that might overflow, and bounds the
            // allocation below: a file of 112 bytes has room for at most 10 entries.
            problem_ = name + " 的格式（第 " + std::to_string(version) + " 版）不是本程序所用的第 " +
                       std::to_string(kVersion) + " 版，请重新生成数据";
        } else if (static_cast<unsigned long long>(size - static_cast<long long>(kHeader)) / kEntry < count_) {
            problem_ = name + " 已损坏";
        } else {
            index_.resize(count_ * kEntry);
            if (file_.ReadAt(kHeader, index_.data(), index_.size()) != index_.size() ||
                !IndexIsSound(index_, count_, size))
                problem_ = name + " 已损坏";
        }
    }
    if (!problem_.empty()) {
        file_.Close();
        count_ = 0;
        index_.clear();
        throw Error(problem_);
    }
    loaded_ = true;
}

std::size_t TStrokeFile::Count() {
    Load();
    return count_;
}

std::optional<StrokeOrder> TStrokeFile::Find(std::string_view gbkChar) {
    Load();
    // The index holds two-byte codes only, so ASCII or empty text finds nothing; a bad file has
    // already thrown by then.
    if (gbkChar.size() != 2) return std::nullopt;
    // The lead byte goes high: B0 A1 becomes 0xB0A1, the form the map's keys must have had when
    // the file was packed.
    const unsigned code = static_cast<unsigned char>(gbkChar[0]) << 8 | static_cast<unsigned char>(gbkChar[1]);
    // The index is sorted by code.
    std::size_t lo = 0, hi = count_;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        Reader e(std::string_view(index_).substr(mid * kEntry, kEntry));
        const unsigned c = e.U16();
        if (c < code) {
            lo = mid + 1;
            continue;
        }
        if (c > code) {
            hi = mid;
            continue;
        }
        // The same reader goes on from the code to the two fields after it in the entry.
        const std::uint32_t offset = e.U32(), size = e.U32();
        std::string record(size, '\0');                         // within the file: the index was checked at load
        if (file_.ReadAt(offset, record.data(), size) != size)  // cut short since, or unreadable
            throw Error("笔顺数据文件 " + GbkPath(path_) +
                        (file_.Error() ? " 无法读取：" + ErrnoText(file_.Error()) : std::string(" 已损坏")));
        try {
            return UnpackStrokes(record);
        } catch (const Error& why) {
            // UnpackStrokes knows neither the file nor the character, so both are added to its
            // reason here.
            throw Error("笔顺数据文件 " + GbkPath(path_) + " 已损坏：“" + std::string(gbkChar) + "”的记录" +
                        why.what());
        }
    }
    return std::nullopt;
}

}  // namespace qj::detail
