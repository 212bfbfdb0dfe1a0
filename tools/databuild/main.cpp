// qjdatabuild: builds the dat folder (index files, detail databases, word lists,
// application settings) from the public data sets. Deterministic: same inputs, same bytes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Inputs.h"
#include "Pinyin.h"
#include "Utf8.h"
#include "db/Database.h"
#include "dict/BuShouTable.h"
#include "dict/Records.h"
#include "platform/GbkCodec.h"
#include "platform/IniFile.h"

using json = nlohmann::json;
using namespace qjdata;
namespace fs = std::filesystem;

namespace {

struct Options {
    std::string sources, unihan, wubi, settings, out;
};

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size()) s.replace(p, from.size(), to);
    return s;
}

// Trims ASCII blanks and the full-width space.
std::string TrimText(std::string_view s) {
    static const std::string_view ideoSpace = "\u3000";
    for (;;) {
        if (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
        else if (s.starts_with(ideoSpace)) s.remove_prefix(ideoSpace.size());
        else break;
    }
    for (;;) {
        if (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
        else if (s.ends_with(ideoSpace)) s.remove_suffix(ideoSpace.size());
        else break;
    }
    return std::string(s);
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = s.find(sep, start);
        out.emplace_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

// Text as the databases store it: lines trimmed, empty ones dropped, "<br>" between.
void AppendLines(std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& l : SplitLines(ReplaceAll(std::string(text), "\u0261", "g"))) {
        std::string t = TrimText(l);
        if (!t.empty()) lines.push_back(std::move(t));
    }
}
std::string JoinBr(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : "<br>") + l;
    return out;
}

// GBK bytes of a text that is entirely GBK; empty when any character is not.
std::string StrictGbk(std::string_view utf8) {
    bool lossless = true;
    std::string g = qj::codec::Utf8ToGbk(utf8, &lossless);
    return lossless ? g : std::string();
}

// ---- Unihan ------------------------------------------------------------------------

struct UnihanEntry {
    std::string mandarin, xhc, hanyu, definition, rs;
    int strokes = 0;
    std::vector<char32_t> simplified, zvar, semantic;
};

std::vector<char32_t> VariantList(std::string_view v) {
    std::vector<char32_t> out;
    for (const std::string& tok : Split(v, ' ')) {
        if (!tok.starts_with("U+")) continue;
        out.push_back(static_cast<char32_t>(std::stoul(tok.substr(2, tok.find('<') - 2), nullptr, 16)));
    }
    return out;
}

std::unordered_map<char32_t, UnihanEntry> LoadUnihan(const std::string& dir) {
    std::unordered_map<char32_t, UnihanEntry> map;
    for (const char* name : {"Unihan_Readings.txt.bz2", "Unihan_IRGSources.txt.bz2", "Unihan_Variants.txt.bz2",
                             "Unihan_DictionaryLikeData.txt.bz2", "Unihan_RadicalStrokeCounts.txt.bz2"}) {
        const std::string path = dir + "/" + name;
        if (!fs::exists(path)) continue;  // fields moved between files across Unicode versions
        for (const std::string& line : SplitLines(ReadBz2(path, "QJ_UNIHAN_DIR"))) {
            if (!line.starts_with("U+")) continue;
            const auto f = Split(line, '\t');
            if (f.size() < 3) continue;
            const char32_t cp = static_cast<char32_t>(std::stoul(f[0].substr(2), nullptr, 16));
            if (cp > 0xFFFF) continue;  // outside GBK anyway
            UnihanEntry& e = map[cp];
            const std::string& k = f[1];
            const std::string& v = f[2];
            if (k == "kMandarin") e.mandarin = v;
            else if (k == "kXHC1983") e.xhc = v;
            else if (k == "kHanyuPinyin") e.hanyu = v;
            else if (k == "kDefinition") e.definition = v;
            else if (k == "kRSUnicode") e.rs = v;
            else if (k == "kTotalStrokes") e.strokes = std::atoi(v.c_str());
            else if (k == "kSimplifiedVariant") e.simplified = VariantList(v);
            else if (k == "kZVariant") e.zvar = VariantList(v);
            else if (k == "kSemanticVariant") e.semantic = VariantList(v);
        }
    }
    if (map.empty()) throw SourceError("no Unihan_*.txt.bz2 in " + dir + " (setting QJ_UNIHAN_DIR)");
    return map;
}

// "90'; 2EA6; 4E2C": radical number (' marks the simplified form) to its ideograph.
std::map<std::string, char32_t> LoadRadicals(const std::string& dir) {
    std::map<std::string, char32_t> out;
    for (const std::string& line : SplitLines(ReadWhole(dir + "/CJKRadicals.txt", "QJ_UNIHAN_DIR"))) {
        if (line.empty() || line[0] == '#') continue;
        const auto f = Split(line, ';');
        if (f.size() < 3) continue;
        out[TrimText(f[0])] = static_cast<char32_t>(std::stoul(TrimText(f[2]), nullptr, 16));
    }
    return out;
}

// Readings after the colon of "0121.040:cháng 1456.020:zhǎng" / "10001.010:yī,yí".
std::vector<std::string> IndexedReadings(std::string_view v) {
    std::vector<std::string> out;
    for (const std::string& tok : Split(v, ' ')) {
        const std::size_t c = tok.rfind(':');
        for (const std::string& r : Split(c == std::string::npos ? tok : tok.substr(c + 1), ',')) out.push_back(r);
    }
    return out;
}

// ---- Wubi --------------------------------------------------------------------------

std::unordered_map<std::string, std::string> LoadWubi(const std::string& path) {
    std::unordered_map<std::string, std::vector<std::string>> codes;
    bool body = false;
    for (const std::string& line : SplitLines(ReadWhole(path, "QJ_WUBI_DICT"))) {
        if (!body) { body = line == "..."; continue; }
        if (line.empty() || line[0] == '#') continue;
        const auto f = Split(line, '\t');
        if (f.size() < 2 || CodePoints(f[0]).size() != 1) continue;
        auto& list = codes[f[0]];
        const std::size_t longest = list.empty() ? 0 : list.front().size();
        if (f[1].size() > longest) list = {f[1]};
        else if (f[1].size() == longest && std::find(list.begin(), list.end(), f[1]) == list.end()) list.push_back(f[1]);
    }
    std::unordered_map<std::string, std::string> out;
    for (auto& [ch, list] : codes) {
        std::string joined;
        for (const std::string& c : list) joined += (joined.empty() ? "" : ",") + c;
        out[ch] = joined;
    }
    return out;
}

// ---- Characters --------------------------------------------------------------------

struct CharInfo {
    int index = 0, frequency = 0, sourceStrokes = 0;
    std::string utf8, gbk, sourceRadical;
    std::vector<std::string> sourcePinyin;
    char32_t cp = 0;
    // built
    std::vector<Syllable> readings;  // distinct by tone-mark spelling, in source order
    std::string radicalGbk;
    int strokes = 0;
    std::string jijie, xiangjie;
};

std::string JoinMarked(const std::vector<Syllable>& s, bool numbered) {
    std::string out;
    for (const Syllable& y : s) out += (out.empty() ? "" : ",") + (numbered ? y.Numbered() : y.marked);
    return out;
}

// Toneless, distinct, at most 19 bytes, cut at a comma.
std::string IndexReadings(const std::vector<Syllable>& s, bool& cut) {
    std::string out;
    std::set<std::string> seen;
    cut = false;
    for (const Syllable& y : s) {
        if (!seen.insert(y.toneless).second) continue;
        const std::size_t grown = out.size() + (out.empty() ? 0 : 1) + y.toneless.size();
        if (grown > qj::dict::RavOdiLayout::ReadingsWidth - 1) { cut = true; continue; }
        out += (out.empty() ? "" : ",") + y.toneless;
    }
    return out;
}

void CollectStrings(const json& j, std::vector<std::string>& lines) {
    if (j.is_string()) AppendLines(lines, j.get<std::string>());
    else if (j.is_array()) for (const json& x : j) CollectStrings(x, lines);
}

// ---- Idioms ------------------------------------------------------------------------

struct Idiom {
    std::string utf8, gbk;
    std::string pinyinSource;  // tone marks, as the source writes it
    std::string explanation, source, example;
    bool fromBysyk = false, fromXinhua = false, xinhuaComplete = false;
    std::vector<Syllable> syllables;
    std::string sortToneless, sortNumbered;
};

std::string Clean(const std::string& s) {
    std::string t = TrimText(s);
    return t == "无" ? std::string() : t;
}

bool FitsSlot(const std::string& gbk) {
    if (gbk.size() < 4 || gbk.size() > qj::dict::ChengYuMaxText || gbk.size() % 2) return false;
    for (std::size_t i = 0; i < gbk.size(); i += 2)
        if (static_cast<unsigned char>(gbk[i]) < 0x81 || static_cast<unsigned char>(gbk[i + 1]) < 0x40) return false;
    return true;
}

// ---- Output ------------------------------------------------------------------------

void WriteFileAtomic(const fs::path& path, const std::string& bytes, mode_t mode = 0644) {
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.close();
        if (!f) throw std::runtime_error("cannot write " + tmp.string());
    }
    ::chmod(tmp.c_str(), mode);
    fs::rename(tmp, path);
}

int Run(const Options& o) {
    const auto t0 = std::chrono::steady_clock::now();
    fs::create_directories(o.out);
    const fs::path out(o.out);

    // Settings first: the databases are keyed with its password, which is never printed.
    const std::string settingsBytes = ReadWhole(o.settings, "--settings");
    const std::string password = qj::TIniFile(o.settings).ReadString("database", "password", "");
    if (password.empty()) throw SourceError("no [database] password in " + o.settings);

    const auto unihan = LoadUnihan(o.unihan);
    const auto radicals = LoadRadicals(o.unihan);
    const auto wubi = LoadWubi(o.wubi);
    const json charBase = json::parse(ReadWhole(o.sources + "/mapull/char_base.json", "QJ_SOURCES_DIR"));
    const json charDetail = json::parse(ReadWhole(o.sources + "/mapull/char_common_detail.json", "QJ_SOURCES_DIR"));
    const json words = json::parse(ReadWhole(o.sources + "/xinhua/word.json", "QJ_SOURCES_DIR"));
    const json xinhuaIdioms = json::parse(ReadWhole(o.sources + "/xinhua/idiom.json", "QJ_SOURCES_DIR"));
    const auto bysyk = ParseCsv(ReadWhole(o.sources + "/bysyk/chinese-idioms-12976.txt", "QJ_SOURCES_DIR"));
    const auto thuocl = SplitLines(ReadWhole(o.sources + "/thuocl/THUOCL_chengyu.txt", "QJ_SOURCES_DIR"));

    // Characters: one two-byte GBK character each, first occurrence, index order.
    std::vector<CharInfo> chars;
    std::unordered_set<std::string> seen;
    for (const json& e : charBase) {
        CharInfo c;
        c.utf8 = e.value("char", "");
        c.gbk = StrictGbk(c.utf8);
        if (c.gbk.size() != 2 || !seen.insert(c.utf8).second) continue;
        c.index = e.value("index", 0);
        c.frequency = e.value("frequency", 5);
        c.sourceStrokes = e.value("strokes", 0);
        c.sourceRadical = e.value("radicals", "");
        if (e.contains("pinyin") && e["pinyin"].is_array())
            for (const json& p : e["pinyin"]) if (p.is_string()) c.sourcePinyin.push_back(p.get<std::string>());
        c.cp = CodePoints(c.utf8).front();
        chars.push_back(std::move(c));
    }
    const std::size_t gbkChars = chars.size();
    if (chars.size() < static_cast<std::size_t>(qj::dict::RavOdiRecordCount))
        throw SourceError("char_base.json has only " + std::to_string(chars.size()) + " GBK characters");
    {
        std::vector<std::size_t> order(chars.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (chars[a].frequency != chars[b].frequency) return chars[a].frequency > chars[b].frequency;
            return chars[a].index > chars[b].index;
        });
        std::vector<bool> drop(chars.size(), false);
        for (std::size_t i = 0; i < chars.size() - qj::dict::RavOdiRecordCount; ++i) drop[order[i]] = true;
        std::vector<CharInfo> kept;
        for (std::size_t i = 0; i < chars.size(); ++i) if (!drop[i]) kept.push_back(std::move(chars[i]));
        chars = std::move(kept);
        std::stable_sort(chars.begin(), chars.end(), [](const CharInfo& a, const CharInfo& b) { return a.index < b.index; });
    }
    std::unordered_map<std::string, std::size_t> charPos;
    for (std::size_t i = 0; i < chars.size(); ++i) charPos[chars[i].utf8] = i;

    // Xinhua character texts, all entries of a character in order.
    struct WordText { std::vector<std::string> basic, detail; };
    std::unordered_map<std::string, WordText> wordTexts;
    for (const json& e : words) {
        const std::string w = e.value("word", "");
        WordText& t = wordTexts[w];
        AppendLines(t.basic, e.value("explanation", ""));
        std::vector<std::string> more;
        AppendLines(more, e.value("more", ""));
        for (std::string& l : more)
            if (!(l.starts_with("搜索与“") && l.find("有关的") != std::string::npos)) t.detail.push_back(std::move(l));
    }
    std::unordered_map<std::string, const json*> details;
    for (const json& e : charDetail) details[e.value("char", "")] = &e;

    int cutReadings = 0, radicalFixed = 0, strokesFixed = 0;
    std::vector<std::string> radicalFailed;
    static const std::map<std::string, std::string> kRadicalFix = {{"龜", "龟"}, {"齲", "齿"}, {"釆", "采"}};
    for (CharInfo& c : chars) {
        auto uh = unihan.find(c.cp);
        const UnihanEntry* u = uh == unihan.end() ? nullptr : &uh->second;
        // Readings: customary first, then the source's, then the dictionaries'.
        std::vector<std::string> raw;
        if (u) for (const std::string& r : Split(u->mandarin, ' ')) raw.push_back(r);
        for (const std::string& r : c.sourcePinyin) raw.push_back(r);
        if (u) {
            for (const std::string& r : IndexedReadings(u->xhc)) raw.push_back(r);
            for (const std::string& r : IndexedReadings(u->hanyu)) raw.push_back(r);
        }
        std::set<std::string> marked;
        for (const std::string& r : raw) {
            Syllable s;
            bool ok = ParseSyllable(TrimText(r), s);
            if (!ok) {
                // A unit character read as two syllables (嗧 jiā lún, gallon): one reading.
                const auto parts = ParseSyllables(r);
                ok = parts.size() > 1;
                if (ok) {
                    s = parts.front();
                    for (std::size_t k = 1; k < parts.size(); ++k) {
                        s.marked += parts[k].marked;
                        s.toneless += parts[k].toneless;
                    }
                }
            }
            if (ok && !s.toneless.empty() && marked.insert(s.marked).second) c.readings.push_back(s);
        }
        // Radical: one of the table's.
        std::string rad = StrictGbk(c.sourceRadical);
        if (!qj::dict::IsBuShou(rad)) {
            ++radicalFixed;
            auto fix = kRadicalFix.find(c.sourceRadical);
            rad = fix != kRadicalFix.end() ? StrictGbk(fix->second) : std::string();
            if (!qj::dict::IsBuShou(rad) && u && !u->rs.empty()) {
                std::string num = Split(Split(u->rs, ' ').front(), '.').front();
                auto r = radicals.find(num);
                if (r == radicals.end() && num.ends_with('\'')) r = radicals.find(num.substr(0, num.size() - 1));
                if (r != radicals.end()) {
                    rad = StrictGbk(Utf8(r->second));
                    if (!qj::dict::IsBuShou(rad)) {
                        auto ru = unihan.find(r->second);
                        if (ru != unihan.end() && !ru->second.simplified.empty())
                            rad = StrictGbk(Utf8(ru->second.simplified.front()));
                    }
                }
            }
            if (!qj::dict::IsBuShou(rad)) radicalFailed.push_back(c.utf8);
        }
        c.radicalGbk = rad;
        c.strokes = u && u->strokes > 0 ? u->strokes : c.sourceStrokes;
        if (u && u->strokes > 0 && u->strokes != c.sourceStrokes) ++strokesFixed;
        // Explanations.
        auto wt = wordTexts.find(c.utf8);
        if (wt != wordTexts.end()) {
            c.jijie = JoinBr(wt->second.basic);
            c.xiangjie = JoinBr(wt->second.detail);
        }
        auto d = details.find(c.utf8);
        if (d != details.end()) {
            if (c.jijie.empty()) {
                std::vector<std::string> lines;
                if (d->second->contains("pronunciations") && (*d->second)["pronunciations"].is_array())
                    for (const json& p : (*d->second)["pronunciations"]) {
                        if (!p.is_object()) continue;
                        if (p.contains("pinyin") && p["pinyin"].is_string()) AppendLines(lines, p["pinyin"].get<std::string>());
                        if (p.contains("explanations")) CollectStrings(p["explanations"], lines);
                    }
                c.jijie = JoinBr(lines);
            }
            if (c.xiangjie.empty() && d->second->contains("explanations")) {
                std::vector<std::string> lines;
                CollectStrings((*d->second)["explanations"], lines);
                c.xiangjie = JoinBr(lines);
            }
        }
    }
    if (!radicalFailed.empty()) {
        std::string list;
        for (const std::string& s : radicalFailed) list += s + " ";
        throw SourceError("no radical of the table for: " + list);
    }
    // Pointers to the standard form, then English, for characters without a Chinese text.
    // Only a character with a Chinese text of its own is pointed at.
    std::vector<bool> chinese(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) chinese[i] = !chars[i].jijie.empty();
    int basic = 0, detailed = 0, pointer = 0, english = 0, nothing = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        CharInfo& c = chars[i];
        if (!c.xiangjie.empty()) ++detailed;
        if (chinese[i]) { ++basic; continue; }
        auto uh = unihan.find(c.cp);
        if (uh == unihan.end()) { ++nothing; continue; }
        auto explained = [&](char32_t v) {
            auto p = charPos.find(Utf8(v));
            return v != c.cp && p != charPos.end() && chinese[p->second];
        };
        auto simplifiedOf = [&](char32_t v) {
            auto u = unihan.find(v);
            return u == unihan.end() ? std::vector<char32_t>{} : u->second.simplified;
        };
        std::string text;
        for (char32_t v : uh->second.simplified) if (text.empty() && explained(v)) text = "“" + Utf8(v) + "”的繁体字。";
        // A variant stands for its simplified form where it has one (鷄 → 雞 → 鸡).
        for (const auto* list : {&uh->second.zvar, &uh->second.semantic})
            for (char32_t v : *list) {
                for (char32_t s : simplifiedOf(v)) if (text.empty() && explained(s)) text = "同“" + Utf8(s) + "”。";
                if (text.empty() && explained(v)) text = "同“" + Utf8(v) + "”。";
            }
        if (!text.empty()) ++pointer;
        else if (!uh->second.definition.empty()) { text = "英文释义：" + uh->second.definition; ++english; }
        else ++nothing;
        c.jijie = text;
    }

    // Index file and character database.
    std::string ravOdi;
    ravOdi.reserve(chars.size() * qj::dict::RavOdiRecordSize);
    {
        qj::db::TDbWriter db((out / "RavOdi.db").string(), password);
        db.Exec("CREATE TABLE xhzd (id INTEGER PRIMARY KEY, zi TEXT, pinyin TEXT, py TEXT, bushou TEXT, "
                "bihua INTEGER, wubi TEXT, jijie TEXT, xiangjie TEXT)");
        const std::string ins = "INSERT INTO xhzd VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)";
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const CharInfo& c = chars[i];
            bool cut = false;
            const std::string readings = IndexReadings(c.readings, cut);
            cutReadings += cut;
            qj::dict::RavOdiRecord rec{};
            if (!qj::dict::PackRavOdiRecord(c.gbk, readings, c.radicalGbk, std::clamp(c.strokes, 1, 255), rec))
                throw SourceError("record does not fit: " + c.utf8);
            ravOdi.append(reinterpret_cast<const char*>(rec.data()), rec.size());
            auto w = wubi.find(c.utf8);
            db.Insert(ins, {static_cast<long long>(i + 1), c.utf8, JoinMarked(c.readings, false), JoinMarked(c.readings, true),
                            qj::codec::GbkToUtf8(c.radicalGbk), static_cast<long long>(c.strokes),
                            w == wubi.end() ? std::string() : w->second, c.jijie, c.xiangjie});
        }
        db.Commit();
    }
    WriteFileAtomic(out / "RavOdi.dat", ravOdi);

    // Idioms from every source, merged by text.
    std::vector<Idiom> idioms;
    std::unordered_map<std::string, std::size_t> idiomPos;
    auto idiomOf = [&](const std::string& w) -> Idiom* {
        const std::string g = StrictGbk(w);
        if (!FitsSlot(g)) return nullptr;
        auto [it, added] = idiomPos.try_emplace(w, idioms.size());
        if (added) {
            idioms.emplace_back();
            idioms.back().utf8 = w;
            idioms.back().gbk = g;
        }
        return &idioms[it->second];
    };
    std::vector<std::string> bysykOrder, xinhuaOrder;
    for (const auto& f : bysyk) {
        if (f.size() < 7) continue;
        Idiom* id = idiomOf(TrimText(f[1]));
        if (!id || id->fromBysyk) continue;
        id->fromBysyk = true;
        id->pinyinSource = f[2];
        id->explanation = Clean(f[3]);
        id->source = Clean(f[4]);
        id->example = Clean(f[5]);
        bysykOrder.push_back(id->utf8);
    }
    for (const json& e : xinhuaIdioms) {
        Idiom* id = idiomOf(TrimText(e.value("word", "")));
        if (!id || id->fromXinhua) continue;
        id->fromXinhua = true;
        const std::string ex = Clean(e.value("explanation", "")), src = Clean(e.value("derivation", "")),
                          sample = Clean(e.value("example", ""));
        id->xinhuaComplete = !ex.empty() && !src.empty() && !sample.empty();
        if (id->pinyinSource.empty()) id->pinyinSource = e.value("pinyin", "");
        if (id->explanation.empty()) id->explanation = ex;
        if (id->source.empty()) id->source = src;
        if (id->example.empty()) id->example = sample;
        xinhuaOrder.push_back(id->utf8);
    }
    std::vector<std::string> thuoclOrder;
    for (const std::string& line : thuocl) {
        const std::string w = TrimText(Split(line, '\t').front());
        if (w.empty()) continue;
        if (Idiom* id = idiomOf(w)) thuoclOrder.push_back(id->utf8);
    }
    // Pinyin: the source's when it has one syllable per character, else from the characters.
    for (Idiom& id : idioms) {
        const auto cps = CodePoints(id.utf8);
        id.syllables = ParseSyllables(id.pinyinSource);
        if (id.syllables.size() != cps.size()) {
            std::vector<Syllable> derived;
            for (char32_t cp : cps) {
                Syllable s;
                auto p = charPos.find(Utf8(cp));
                if (p != charPos.end() && !chars[p->second].readings.empty()) s = chars[p->second].readings.front();
                else if (auto u = unihan.find(cp); u != unihan.end()) ParseSyllable(Split(u->second.mandarin, ' ').front(), s);
                derived.push_back(s);
            }
            id.syllables = derived;
        }
        for (const Syllable& s : id.syllables) {
            id.sortToneless += (id.sortToneless.empty() ? "" : " ") + s.toneless;
            id.sortNumbered += (id.sortNumbered.empty() ? "" : " ") + s.Numbered();
        }
    }
    auto dictionaryOrder = [&](std::vector<std::size_t>& v) {
        std::sort(v.begin(), v.end(), [&](std::size_t a, std::size_t b) {
            const Idiom &x = idioms[a], &y = idioms[b];
            return std::tie(x.sortToneless, x.sortNumbered, x.gbk) < std::tie(y.sortToneless, y.sortNumbered, y.gbk);
        });
    };
    // Selection for the idiom dictionary: frequent, curated, best documented, the rest.
    std::vector<std::size_t> chosen;
    std::vector<bool> taken(idioms.size(), false);
    auto take = [&](const std::string& w, bool need) {
        const std::size_t i = idiomPos.at(w);
        if (taken[i] || !need || chosen.size() >= static_cast<std::size_t>(qj::dict::ChengYuRecordCount)) return;
        taken[i] = true;
        chosen.push_back(i);
    };
    for (const std::string& w : thuoclOrder) take(w, !idioms[idiomPos.at(w)].explanation.empty());
    for (const std::string& w : bysykOrder) take(w, true);
    for (const std::string& w : xinhuaOrder) take(w, idioms[idiomPos.at(w)].xinhuaComplete);
    for (const std::string& w : xinhuaOrder) take(w, true);
    if (chosen.size() < static_cast<std::size_t>(qj::dict::ChengYuRecordCount))
        throw SourceError("only " + std::to_string(chosen.size()) + " idioms fit a slot");
    dictionaryOrder(chosen);

    std::string chengYu;
    {
        qj::db::TDbWriter db((out / "ChengYu.db").string(), password);
        db.Exec("CREATE TABLE ChengYu (id INTEGER PRIMARY KEY, ChengYu TEXT, PinYin TEXT, DianGu TEXT, "
                "ChuChu TEXT, LiZi TEXT)");
        const std::string ins = "INSERT INTO ChengYu VALUES (?1,?2,?3,?4,?5,?6)";
        for (std::size_t n = 0; n < chosen.size(); ++n) {
            const Idiom& id = idioms[chosen[n]];
            qj::dict::ChengYuRecord rec{};
            qj::dict::PackChengYuRecord(id.gbk, rec);
            chengYu.append(reinterpret_cast<const char*>(rec.data()), rec.size());
            std::string py;
            for (const Syllable& s : id.syllables) py += (py.empty() ? "" : " ") + s.marked;
            db.Insert(ins, {static_cast<long long>(n + 1), id.utf8, py, id.explanation, id.source, id.example});
        }
        db.Commit();
    }
    WriteFileAtomic(out / "ChengYu.dat", chengYu);

    auto wordList = [&](std::vector<std::size_t> v) {
        dictionaryOrder(v);
        std::string text;
        for (std::size_t i : v) text += idioms[i].gbk + "\r\n";
        return std::make_pair(text, v.size());
    };
    std::vector<std::size_t> all(idioms.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::vector<std::size_t> frequent;
    std::vector<bool> listed(idioms.size(), false);
    for (const std::string& w : thuoclOrder) {
        const std::size_t i = idiomPos.at(w);
        if (taken[i] && !listed[i]) {
            listed[i] = true;
            frequent.push_back(i);
        }
    }
    const auto [fullList, fullCount] = wordList(all);
    const auto [miniList, miniCount] = wordList(frequent);
    WriteFileAtomic(out / "ChengYu.txt", fullList);
    WriteFileAtomic(out / "MinChengYu.txt", miniList);
    WriteFileAtomic(out / "app.ini", settingsBytes, 0600);

    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("qjdatabuild: %zu GBK characters in char_base, %zu kept\n", gbkChars, chars.size());
    std::printf("  RavOdi.dat %zu bytes; radicals mapped onto the table %d; stroke counts from Unihan differing %d; "
                "readings cut at 19 bytes %d\n", ravOdi.size(), radicalFixed, strokesFixed, cutReadings);
    std::printf("  explanations: basic (Chinese) %d, detailed %d, pointer %d, English %d, nothing %d\n",
                basic, detailed, pointer, english, nothing);
    std::printf("  ChengYu.dat %zu bytes (%zu idioms, first %s, last %s)\n", chengYu.size(), chosen.size(),
                idioms[chosen.front()].utf8.c_str(), idioms[chosen.back()].utf8.c_str());
    std::printf("  ChengYu.txt %zu idioms, MinChengYu.txt %zu idioms\n", fullCount, miniCount);
    std::printf("  built in %.1f s\n", secs);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--sources") o.sources = v;
        else if (k == "--unihan") o.unihan = v;
        else if (k == "--wubi") o.wubi = v;
        else if (k == "--settings") o.settings = v;
        else if (k == "--out") o.out = v;
    }
    if (o.sources.empty() || o.unihan.empty() || o.wubi.empty() || o.settings.empty() || o.out.empty()) {
        std::fprintf(stderr, "usage: qjdatabuild --sources DIR --unihan DIR --wubi FILE --settings FILE --out DIR\n");
        return 2;
    }
    try {
        return Run(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qjdatabuild: %s\n", e.what());
        return 1;
    }
}
