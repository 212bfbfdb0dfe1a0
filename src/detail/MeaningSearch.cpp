#include "detail/MeaningSearch.h"

#include "db/Schema.h"
#include "db/Sqlite.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"
#include "platform/GbkText.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <thread>

namespace qj::detail {

bool MeaningHolds(const std::vector<std::string>& keywords, dict::MeaningScope scope, std::string_view jijie,
                  std::string_view xiangjie) {
    for (const std::string& k : keywords)
        if (jijie.find(k) != std::string_view::npos) return true;
    if (scope != dict::MeaningScope::Both) return false;
    for (const std::string& k : keywords)
        if (xiangjie.find(k) != std::string_view::npos) return true;
    return false;
}

std::string_view MeaningTexts::Text(int record, int column) const {
    const std::size_t i = static_cast<std::size_t>(record) * 2 + static_cast<std::size_t>(column);
    if (record < 0 || i + 1 >= at.size()) return {};
    return std::string_view(bytes).substr(at[i], at[i + 1] - at[i]);
}

namespace {

long long reads = 0;

// The texts by file (and its identity on disk, so that a file written anew is read anew)
// and by table: the short explanations alone, or both columns of the entries.
std::shared_ptr<const MeaningTexts> ReadTexts(const std::string& path, const std::string& password, bool both) {
    struct stat st;
    const std::string key =
        path + (both ? "|2|" : "|1|") +
        (stat(path.c_str(), &st) == 0 ? std::to_string(st.st_ino) + "." + std::to_string(st.st_size) + "." +
                                            std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec)
                                      : std::string());
    static std::map<std::string, std::shared_ptr<const MeaningTexts>> kept;
    if (auto it = kept.find(key); it != kept.end()) return it->second;

    db::TDbConnection conn;
    conn.SetDatabase(path, password);
    conn.Open();
    sqlite3_stmt* stmt = nullptr;
    if (!both) {
        try {
            stmt = conn.Prepared(db::schema::ScanJijie);
        } catch (const DatabaseError&) {
            stmt = nullptr;  // a file without the table of short explanations: the entries whole
        }
    }
    if (!stmt) stmt = conn.Prepared(db::schema::ScanBoth);
    auto texts = std::make_shared<MeaningTexts>();
    const db::SqliteApi& sql = db::Sqlite();
    auto text = [stmt, &sql](int col) {
        const unsigned char* t = sql.column_text(stmt, col);
        return t ? std::string_view(reinterpret_cast<const char*>(t),
                                    static_cast<std::size_t>(sql.column_bytes(stmt, col)))
                 : std::string_view();
    };
    for (;;) {
        const int rc = sql.step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW)
            throw DatabaseError("数据库 " + GbkPath(path) + " 查询失败：" +
                                codec::Utf8ToGbk(sql.errmsg(conn.Handle())));
        const long long id = sql.column_int64(stmt, 0);
        if (id < 0 || id > 0x7FFFFFFF) continue;  // no record has such a number
        const std::size_t first = static_cast<std::size_t>(id) * 2;
        // Rows come in id order; a number without a row keeps empty texts.
        if (texts->at.size() < first + 1) texts->at.resize(first + 1, static_cast<std::uint32_t>(texts->bytes.size()));
        if (texts->at.size() > first + 1) continue;  // a repeated id: the first row stands
        texts->bytes += text(1);
        texts->at.push_back(static_cast<std::uint32_t>(texts->bytes.size()));
        if (both) texts->bytes += text(2);
        texts->at.push_back(static_cast<std::uint32_t>(texts->bytes.size()));
    }
    texts->bytes.shrink_to_fit();
    ++reads;
    return kept[key] = std::move(texts);
}

}  // namespace

long long TMeaningSearch::Reads() { return reads; }

TMeaningSearch::TMeaningSearch(std::string path, std::string password, const std::vector<std::string>& keywordsGbk,
                               dict::MeaningScope scope)
    : path_(std::move(path)), password_(std::move(password)), scope_(scope) {
    for (const std::string& k : keywordsGbk)
        if (!k.empty() && !gbk::HasUnmatchable(k)) keywords_.push_back(codec::GbkToUtf8(k));
}

namespace {

// The first place of the needle in the text from `from` on, or npos. Many places at a time
// are tested on the needle's first and last bytes together, so that only the rare place with
// both is compared whole: a lead byte alone is common in Chinese UTF-8 text.
#if defined(__x86_64__)
__attribute__((target("avx2"))) std::size_t FindWide(std::string_view text, std::string_view needle,
                                                     std::size_t& from) {
    const std::size_t n = needle.size();
    const __m256i first = _mm256_set1_epi8(needle.front()), last = _mm256_set1_epi8(needle.back());
    const char* p = text.data();
    for (; from + 64 + n - 1 <= text.size(); from += 64) {
        const char* q = p + from;
        const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
        const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32));
        const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + n - 1));
        const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + n - 1 + 32));
        const std::uint64_t m0 = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a0, first), _mm256_cmpeq_epi8(b0, last))));
        const std::uint64_t m1 = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a1, first), _mm256_cmpeq_epi8(b1, last))));
        for (std::uint64_t m = m0 | m1 << 32; m; m &= m - 1) {
            const std::size_t at = from + static_cast<std::size_t>(__builtin_ctzll(m));
            // First and last agree; a needle of three or more has its middle to compare.
            if (n <= 2 || std::memcmp(p + at + 1, needle.data() + 1, n - 2) == 0) return at;
        }
    }
    return std::string_view::npos;
}

std::size_t FindNarrow(std::string_view text, std::string_view needle, std::size_t& from) {
    const std::size_t n = needle.size();
    const __m128i first = _mm_set1_epi8(needle.front()), last = _mm_set1_epi8(needle.back());
    const char* p = text.data();
    for (; from + 16 + n - 1 <= text.size(); from += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + from));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + from + n - 1));
        unsigned mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            const unsigned bit = static_cast<unsigned>(__builtin_ctz(mask));
            if (n <= 2 || std::memcmp(p + from + bit + 1, needle.data() + 1, n - 2) == 0) return from + bit;
            mask &= mask - 1;
        }
    }
    return std::string_view::npos;
}
#endif

std::size_t FindFrom(std::string_view text, std::string_view needle, std::size_t from) {
    const std::size_t n = needle.size();
    if (n == 0 || text.size() < n || from > text.size() - n) return std::string_view::npos;
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    const std::size_t at = wide ? FindWide(text, needle, from) : FindNarrow(text, needle, from);
    if (at != std::string_view::npos) return at;
#endif
    return text.find(needle, from);  // the last places, shorter than a block
}

}  // namespace

namespace {

// The records r0..r1 (exclusive): their texts are one stretch of the bytes, searched alone.
void SearchRecords(const MeaningTexts& texts, const std::vector<std::string>& keywords, bool both, std::size_t r0,
                   std::size_t r1, char* holds) {
    const std::size_t begin = texts.at[r0 * 2], end = texts.at[r1 * 2];
    const std::string_view stretch = std::string_view(texts.bytes).substr(begin, end - begin);
    const auto first = texts.at.begin() + static_cast<std::ptrdiff_t>(r0 * 2);
    const auto last = texts.at.begin() + static_cast<std::ptrdiff_t>(r1 * 2 + 1);
    for (const std::string& k : keywords) {
        if (k.empty()) continue;
        std::size_t from = 0;
        while (from < stretch.size()) {
            const std::size_t hit = FindFrom(stretch, k, from);
            if (hit == std::string_view::npos) break;
            const std::size_t at = begin + hit;
            // The text the match begins in: the last boundary at or before it.
            const std::size_t text = static_cast<std::size_t>(
                std::upper_bound(first, last, static_cast<std::uint32_t>(at)) - texts.at.begin() - 1);
            const std::size_t record = text / 2;
            if (at + k.size() <= texts.at[text + 1] && (both || text % 2 == 0)) {
                holds[record] = 1;
                from = texts.at[record * 2 + 2] - begin;  // on to the next record
            } else {
                from = hit + 1;  // across two texts, or in one this scope does not read
            }
        }
    }
}

}  // namespace

std::vector<bool> RecordsHolding(const MeaningTexts& texts, const std::vector<std::string>& keywords, bool both) {
    const std::size_t records = texts.at.empty() ? 0 : (texts.at.size() - 1) / 2;
    std::vector<char> holds(records, 0);
    // The stretch is split among a few threads: one alone is held up by the memory, not the
    // tests. Each takes whole records, so that no match is split between two.
    const std::size_t parts =
        texts.bytes.size() < (1u << 20) ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::size_t> bounds{0};
    for (std::size_t p = 1; p < parts; ++p) {
        const std::uint32_t want = static_cast<std::uint32_t>(texts.bytes.size() * p / parts);
        std::size_t r =
            static_cast<std::size_t>((std::lower_bound(texts.at.begin(), texts.at.end(), want) - texts.at.begin()) / 2);
        bounds.push_back(std::clamp(r, bounds.back(), records));
    }
    bounds.push_back(records);
    std::vector<std::thread> helpers;
    for (std::size_t p = 1; p < parts; ++p)
        helpers.emplace_back(SearchRecords, std::cref(texts), std::cref(keywords), both, bounds[p], bounds[p + 1],
                             holds.data());
    SearchRecords(texts, keywords, both, bounds[0], bounds[1], holds.data());
    for (std::thread& t : helpers) t.join();
    return std::vector<bool>(holds.begin(), holds.end());
}

bool TMeaningSearch::Matches(int recordNumber) {
    if (!texts_) {
        texts_ = ReadTexts(path_, password_, scope_ == dict::MeaningScope::Both);
        holds_ = RecordsHolding(*texts_, keywords_, scope_ == dict::MeaningScope::Both);
    }
    return recordNumber >= 0 && static_cast<std::size_t>(recordNumber) < holds_.size() &&
           holds_[static_cast<std::size_t>(recordNumber)];
}

}  // namespace qj::detail
