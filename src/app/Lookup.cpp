#include "app/Lookup.h"

#include "app/AppSettings.h"
#include "db/Database.h"
#include "detail/DetailView.h"
#include "detail/StrokeData.h"
#include "dict/CharSearch.h"
#include "dat/Files.h"
#include "dict/IdiomSearch.h"
#include "dict/IndexCheck.h"
#include "dict/Records.h"
#include "dict/Scan.h"
#include "dict/TypedPinyin.h"
#include "variant/Simplified.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"
#include "platform/HandleFile.h"

#include <algorithm>
#include <ostream>

namespace qj::app {
namespace {

// The terminal speaks UTF-8 with LF line ends.
std::string ForTerminal(const std::string& gbk) {
    std::string u = codec::GbkToUtf8(gbk);
    std::string out;
    out.reserve(u.size());
    for (std::size_t i = 0; i < u.size(); ++i)
        if (!(u[i] == '\r' && i + 1 < u.size() && u[i + 1] == '\n')) out += u[i];
    return out;
}

struct DataError : Error {
    using Error::Error;
};

// "笔顺：4 笔" when the character has stroke data, "笔顺：无" when it has none; a stroke file
// that cannot be read is named once.
std::string StrokeLine(detail::TStrokeFile& strokes, const std::string& ch, std::string& problem) {
    try {
        if (const auto s = strokes.Find(ch)) return "笔顺：" + std::to_string(s->size()) + " 笔";
        return "笔顺：无";
    } catch (const Error& e) {
        problem = e.what();
        return "笔顺：无法读取";
    }
}

void LoadIndex(THandleFile& file, const std::string& path, std::string (*check)(std::string_view)) {
    if (!file.Open(path)) throw DataError("索引文件 " + GbkPath(path) + "：" + OpenProblem(file.Error()));
    // A look-up lasts moments: the index is mapped, not copied into fresh memory.
    if (const std::string why = dict::LoadIndexFile(file, check, true); !why.empty())
        throw DataError("索引文件 " + GbkPath(path) + "：" + why);
}

bool LookupIdiom(const std::string& appDir, const std::string& gbk, const std::string& password, std::ostream& out) {
    THandleFile file;
    LoadIndex(file, appDir + dat::ChengYuIndex, dict::CheckChengYuIndex);
    const int n = dict::FindChengYuRecord(file.Contents(), gbk);
    if (n == 0) return false;
    db::TDbConnection conn;
    db::TDbQuery query(conn);
    conn.SetDatabase(appDir + dat::ChengYuDatabase, password);
    out << ForTerminal(detail::FormatChengYuEntry(detail::ReadChengYuEntry(conn, query, n)));
    return true;
}

// The hits in the order their characters stand in `order` (hits it lacks keep file order, after).
void InTextOrder(std::vector<std::int32_t>& ids, std::string& chars, const std::string& order) {
    std::vector<std::size_t> by(ids.size());
    for (std::size_t i = 0; i < by.size(); ++i) by[i] = i;
    auto place = [&](std::size_t i) {
        const int p = gbk::Pos(chars.substr(2 * i, 2), order);
        return p > 0 ? static_cast<std::size_t>(p) : order.size() + 1;
    };
    std::stable_sort(by.begin(), by.end(), [&](std::size_t a, std::size_t b) { return place(a) < place(b); });
    std::vector<std::int32_t> sortedIds;
    std::string sortedChars;
    for (std::size_t i : by) {
        sortedIds.push_back(ids[i]);
        sortedChars += chars.substr(2 * i, 2);
    }
    ids = std::move(sortedIds);
    chars = std::move(sortedChars);
}

// gbk: the text as typed; order: the characters in the order they are printed.
int LookupCharacters(const std::string& appDir, const std::string& gbk, const std::string& order,
                     const std::string& password, std::ostream& out, std::string& strokeProblem) {
    THandleFile file;
    LoadIndex(file, appDir + dat::RavOdiIndex, dict::CheckRavOdiIndex);
    // Pinyin as people type it (Zhong, lü, zhōng, zhong1), as the window takes it.
    const std::optional<dict::TypedPinyin> typed = dict::ParseTypedPinyin(gbk);
    const bool pinyin = typed || (gbk[0] >= 'a' && gbk[0] <= 'z');
    const std::string letters = typed ? typed->toneless : gbk;
    dict::TToneTable tones;
    if (typed && typed->tone)
        if (const std::string why = tones.Load(appDir + dat::ToneTable, dict::RavOdiRecordCount); !why.empty())
            throw DataError(why);
    const dict::RavOdiTest test = [&](const dict::RavOdiRecord& r, int n) {
        if (!pinyin) return dict::MatchHanZi(dict::RecordCharacter(r), gbk);
        return dict::MatchPinYin(dict::RecordReadings(r), letters) &&
               (!typed || typed->tone == 0 || dict::HasTonedReading(tones.Readings(n), *typed));
    };
    std::vector<std::int32_t> ids;
    std::string chars;  // two bytes a hit
    dict::RavOdiRecord rec;
    dict::ScanRavOdi(file, rec, test, ids, chars, {});
    if (pinyin) {
        for (std::size_t i = 0; i < ids.size(); ++i) out << (i ? " " : "") << ForTerminal(chars.substr(2 * i, 2));
        if (!ids.empty()) out << "\n";
        return static_cast<int>(ids.size());
    }
    InTextOrder(ids, chars, order);
    detail::TStrokeFile strokes(appDir + dat::StrokeFile);
    db::TDbConnection conn;
    db::TDbQuery query(conn);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        conn.SetDatabase(appDir + dat::RavOdiDatabase, password);
        out << ForTerminal(detail::FormatRavOdiEntry(detail::ReadRavOdiEntry(conn, query, ids[i])));
        out << ForTerminal(StrokeLine(strokes, chars.substr(2 * i, 2), strokeProblem)) << "\n";
    }
    return static_cast<int>(ids.size());
}

// Why nothing was found, in words.
std::string NotFound(const std::string& gbk) {
    if (const auto typed = dict::ParseTypedPinyin(gbk))
        return "没有读“" + gbk + "”的字" + (typed->tone ? "（带声调）" : "");
    const bool letters = gbk[0] >= 'a' && gbk[0] <= 'z';
    bool chinese = false;
    for (unsigned char c : gbk) chinese = chinese || gbk::IsLeadByte(c);
    if (letters || !chinese) return "“" + gbk + "”不是拼音，也没有汉字";
    if (gbk.size() >= 8) return "成语字典里没有“" + gbk + "”，新华字典里也没有其中的字";
    return "新华字典里没有“" + gbk + "”";
}

}  // namespace

int RunLookup(const std::string& appDir, const std::string& text, std::ostream& out, std::ostream& err) {
    const std::string gbk = gbk::Trim(codec::Utf8ToGbk(text, nullptr, codec::Unmatchable));
    if (gbk.empty()) {
        err << "qingjian: --lookup needs a text\n";
        return 2;
    }
    // The handles the look-up kept open go back before the process ends.
    const db::TKeptHandles kept;
    try {
        const std::string password = ReadDatabasePassword(appDir);
        // As typed and, where it differs, with its traditional forms simplified.
        if (const std::string why = variant::TSimplifier::Shared().UseCharacterTable(appDir + dat::SimplifiedTable);
            !why.empty())
            err << "qingjian: " << codec::GbkToUtf8(why) << "\n";
        const std::string simplified = variant::TSimplifier::Shared().Simplify(gbk);
        if (gbk.size() >= 8 && (LookupIdiom(appDir, gbk, password, out) ||
                                (simplified != gbk && LookupIdiom(appDir, simplified, password, out))))
            return 0;
        std::string strokeProblem;
        // A traditional form's simplified one first, as the window shows it; else as typed.
        const int found = LookupCharacters(appDir, variant::WithSimplified(gbk),
                                           simplified == gbk ? gbk : simplified + gbk, password, out, strokeProblem);
        if (!strokeProblem.empty()) throw DataError(strokeProblem);
        if (found == 0) err << "qingjian: " << codec::GbkToUtf8(NotFound(gbk)) << "\n";
        return found > 0 ? 0 : 1;
    } catch (const Error& e) {
        err << "qingjian: " << codec::GbkToUtf8(e.what()) << "\n";
        return 2;
    }
}

}  // namespace qj::app
