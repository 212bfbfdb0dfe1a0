/*
 * Refuses an index file whose size or records would mislead a search. Each check compares the size
 * first, then walks the records and returns a message about the first one that fails; an empty
 * string means that nothing was found wrong. The loader runs the check it is handed on the file's
 * contents and closes the file on any problem.
 */
#include "dict/IndexCheck.h"

#include "dict/BuShouTable.h"
#include "dict/Records.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"

#include <cerrno>

#include <cstring>

namespace qj::dict {
namespace {

// The size must match exactly, 13000 × 35 = 455000 bytes for the idioms. The record loops rely on
// this: they compute offsets from the record number without testing them against the end.
std::string SizeProblem(std::string_view bytes, std::size_t records, std::size_t size) {
    if (bytes.empty()) return "文件是空的";
    if (bytes.size() < records * size)
        return "文件不完整：只有 " + std::to_string(bytes.size()) + " 字节，应有 " + std::to_string(records * size) +
               " 字节";
    if (bytes.size() > records * size)
        return "文件有多余的字节：有 " + std::to_string(bytes.size()) + " 字节，应为 " +
               std::to_string(records * size) + " 字节";
    return {};
}

// n counts from 1, so callers pass their loop index plus one; what continues the sentence directly
// after the number.
std::string BadRecord(std::size_t n, const char* what) {
    return "文件已损坏：第 " + std::to_string(n) + " 条记录" + what;
}

bool IsOneCharacter(std::string_view s) {
    return s.size() == 2 && gbk::IsGbkPair(static_cast<unsigned char>(s[0]), static_cast<unsigned char>(s[1]));
}

}  // namespace

std::string CheckRavOdiIndex(std::string_view bytes) {
    if (std::string p = SizeProblem(bytes, RavOdiRecordCount, RavOdiRecordSize); !p.empty()) return p;
    using L = RavOdiLayout;
    // Read in place, byte by byte: every look-up from the command line checks the whole file.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t n = 0; n < static_cast<std::size_t>(RavOdiRecordCount); ++n) {
        const unsigned char* r = data + n * RavOdiRecordSize;
        // The character: one GBK pair and its NUL.
        if (r[L::CharOffset + 2] != 0 || !gbk::IsGbkPair(r[L::CharOffset], r[L::CharOffset + 1]))
            return BadRecord(n + 1, "的汉字不是一个可读的 GBK 汉字");
        // The readings: lower-case letters and commas, ended by a NUL within the field.
        bool letters = false;
        // The flag turns true only at a NUL, so 20 acceptable bytes without one fail just as a
        // wrong byte does.
        for (std::size_t i = 0; i < L::ReadingsWidth; ++i) {
            const unsigned char c = r[L::ReadingsOffset + i];
            if (c == 0) {
                letters = true;
                break;
            }
            if (!((c >= 'a' && c <= 'z') || c == ',')) break;
        }
        if (!letters) return BadRecord(n + 1, "的拼音不是小写字母");
        std::size_t radical = 0;
        while (radical < L::RadicalWidth && r[L::RadicalOffset + radical] != 0) ++radical;
        // A field without a NUL gives a length of 3 and an empty one gives 0; both fail, since the
        // table look-up accepts only texts of 2 bytes.
        if (!IsBuShou({reinterpret_cast<const char*>(r + L::RadicalOffset), radical}))
            return BadRecord(n + 1, "的部首不在部首表中");
        if (r[L::StrokesOffset] < 1 || r[L::StrokesOffset] > 69) return BadRecord(n + 1, "的笔画数不在 1 到 69 之间");
    }
    return {};
}

std::string CheckChengYuIndex(std::string_view bytes) {
    if (std::string p = SizeProblem(bytes, ChengYuRecordCount, ChengYuRecordSize); !p.empty()) return p;
    ChengYuRecord r;
    for (std::size_t n = 0; n < static_cast<std::size_t>(ChengYuRecordCount); ++n) {
        std::memcpy(r.data(), bytes.data() + n * ChengYuRecordSize, r.size());
        const std::string_view idiom = RecordIdiom(r);
        // An even length from 2 to 34 bytes means 1 to 17 pairs, and lets the loop below take two
        // bytes at a time.
        bool ok = idiom.size() >= 2 && idiom.size() <= ChengYuMaxText && idiom.size() % 2 == 0;
        for (std::size_t i = 0; ok && i < idiom.size(); i += 2) ok = IsOneCharacter(idiom.substr(i, 2));
        if (!ok) return BadRecord(n + 1, "不是 GBK 汉字组成的成语");
    }
    return {};
}

std::string LoadIndexFile(THandleFile& file, std::string (*check)(std::string_view), bool mapped) {
    // The message is complete before the file is closed, because both the error number and the
    // contents are taken from the open file. The check runs only after a successful load.
    const std::string why = !file.Load(mapped) ? "无法读取：" + ErrnoText(file.Error()) : check(file.Contents());
    if (!why.empty()) file.Close();
    return why;
}

}  // namespace qj::dict
