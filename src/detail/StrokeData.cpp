#include "detail/StrokeData.h"

#include <cmath>
#include <limits>

#include "dict/IndexCheck.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"

namespace qj::detail {
namespace {

constexpr char kMagic[] = "QJBS";
constexpr std::size_t kHeader = 8, kEntry = 10;
constexpr float kUnit = 16.0f;  // points are kept in sixteenths of a grid unit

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
        const unsigned lo = U8();
        return lo | (U8() << 8);
    }
    std::uint32_t U32() {
        const std::uint32_t lo = U16();
        return lo | (static_cast<std::uint32_t>(U16()) << 16);
    }
    StrokePoint Point() {
        const auto x = static_cast<std::int16_t>(U16());
        const auto y = static_cast<std::int16_t>(U16());
        return {static_cast<float>(x) / kUnit, static_cast<float>(y) / kUnit};
    }
    bool AtEnd() const { return pos_ == b_.size(); }

private:
    void Need(std::size_t n) const {
        if (b_.size() - pos_ < n) throw Error("笔顺数据已损坏");
    }
    std::string_view b_;
    std::size_t pos_ = 0;
};

}  // namespace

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

double MedianLength(const std::vector<StrokePoint>& median) {
    double n = 0;
    for (std::size_t i = 1; i < median.size(); ++i)
        n += std::hypot(median[i].x - median[i - 1].x, median[i].y - median[i - 1].y);
    return n;
}

std::string PackStrokes(const StrokeOrder& strokes) {
    if (strokes.size() > 255) throw Error("笔顺数据的笔画太多");
    std::string out;
    out += static_cast<char>(strokes.size());
    for (const Stroke& s : strokes) {
        if (s.outline.size() > 0xFFFF || s.median.size() > 255) throw Error("笔顺数据的笔画太长");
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
    StrokeOrder strokes(r.U8());
    for (Stroke& s : strokes) {
        const unsigned flags = r.U8();
        if (flags > 1) throw Error("笔顺数据已损坏");
        s.radical = flags == 1;
        s.outline.resize(r.U16());
        for (OutlineStep& step : s.outline) {
            const unsigned op = r.U8();
            if (op > static_cast<unsigned>(OutlineOp::Close)) throw Error("笔顺数据已损坏");
            step.op = static_cast<OutlineOp>(op);
            for (int i = 0; i < OutlinePoints(step.op); ++i) step.p[static_cast<std::size_t>(i)] = r.Point();
        }
        s.median.resize(r.U8());
        for (StrokePoint& p : s.median) p = r.Point();
    }
    if (!r.AtEnd()) throw Error("笔顺数据已损坏");
    return strokes;
}

std::string PackStrokeFile(const std::map<std::uint16_t, std::string>& records) {
    std::string out(kMagic, 4);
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

void TStrokeFile::Load() {
    if (!problem_.empty()) throw Error(problem_);
    if (file_.Loaded()) return;
    const std::string name = "笔顺数据文件 " + GbkPath(path_);
    if (!file_.Open(path_) || !file_.Load()) problem_ = name + "：" + dict::OpenProblem(file_.Error());
    const std::string_view all = file_.Contents();
    if (problem_.empty() && (all.size() < kHeader || all.substr(0, 4) != std::string_view(kMagic, 4)))
        problem_ = name + " 已损坏";
    if (problem_.empty()) {
        Reader head(all.substr(4, 4));
        count_ = head.U32();
        if ((all.size() - kHeader) / kEntry < count_) problem_ = name + " 已损坏";
    }
    if (!problem_.empty()) {
        file_.Close();
        count_ = 0;
        throw Error(problem_);
    }
    index_ = all.substr(kHeader, count_ * kEntry);
}

std::size_t TStrokeFile::Count() {
    Load();
    return count_;
}

std::optional<StrokeOrder> TStrokeFile::Find(std::string_view gbkChar) {
    Load();
    if (gbkChar.size() != 2) return std::nullopt;
    const unsigned code = static_cast<unsigned char>(gbkChar[0]) << 8 | static_cast<unsigned char>(gbkChar[1]);
    // The index is sorted by code.
    std::size_t lo = 0, hi = count_;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        Reader e(index_.substr(mid * kEntry, kEntry));
        const unsigned c = e.U16();
        if (c < code) {
            lo = mid + 1;
            continue;
        }
        if (c > code) {
            hi = mid;
            continue;
        }
        const std::uint32_t offset = e.U32(), size = e.U32();
        const std::string_view all = file_.Contents();
        if (offset > all.size() || size > all.size() - offset)
            throw Error("笔顺数据文件 " + GbkPath(path_) + " 已损坏");
        return UnpackStrokes(all.substr(offset, size));
    }
    return std::nullopt;
}

}  // namespace qj::detail
