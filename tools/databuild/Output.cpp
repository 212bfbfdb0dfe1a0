/*
 * Turns parsed characters and idioms into paired stores, a detail database and a flat index of
 * packed records, plus a tone table and plain word lists. Both paired writers build the index in
 * memory while they insert the rows, so record i and row number i + 1 describe the same entry. The
 * database is committed before the flat files are written, so a failure in the loop leaves those
 * files unwritten. Platform errors pass through one converter and leave as SourceError.
 */
#include "Output.h"

#include "dat/Files.h"

#include "Sources.h"
#include "Texts.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "dict/Records.h"
#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/GbkCodec.h"

#include <algorithm>

namespace qjdata {
namespace {

// The platform layer speaks GBK; this tool speaks UTF-8.
[[noreturn]] void Rethrow(const qj::Error& e) { throw SourceError(qj::codec::GbkToUtf8(e.what())); }

}  // namespace

void WriteWhole(const std::string& path, const std::string& bytes, unsigned mode) {
    try {
        qj::WriteFileAtomic(path, bytes, "cannot write", static_cast<mode_t>(mode));
    } catch (const qj::Error& e) {
        Rethrow(e);
    }
}

std::size_t WriteCharacters(const std::string& dir, const std::vector<CharInfo>& chars,
                            const std::unordered_map<std::string, std::string>& wubi, const std::string& password,
                            int& readingsCut) {
    std::string index;
    index.reserve(chars.size() * qj::dict::RavOdiRecordSize);
    try {
        qj::db::TDbWriter db(dir + "/RavOdi.db", password);
        db.Exec(qj::db::schema::CreateXhzdWithForms);
        db.Exec(qj::db::schema::CreateJijie);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const CharInfo& c = chars[i];
            bool cut = false;
            // One byte of the field's width is held back, so the joined readings take at most
            // ReadingsWidth - 1 bytes.
            const std::string readings =
                IndexReadings(c.readings.searchOrder.empty() ? c.readings.readings : c.readings.searchOrder,
                              qj::dict::RavOdiLayout::ReadingsWidth - 1, cut);
            // Counts records, not readings: a record that lost three readings adds one. The
            // caller's total is added to, not reset.
            readingsCut += cut;
            qj::dict::RavOdiRecord rec{};
            // The index holds strokes within 1 to 255, so 0 is packed as 1 and 300 as 255, while
            // the database row below keeps the number as given.
            if (!qj::dict::PackRavOdiRecord(c.gbk, readings, c.radicalGbk, std::clamp(c.strokes, 1, 255), rec))
                throw SourceError("record does not fit: " + c.utf8);
            index.append(reinterpret_cast<const char*>(rec.data()), rec.size());
            const auto w = wubi.find(c.utf8);
            // The same string goes into both tables; c.pointer is used only when c.jijie is empty.
            const std::string jijie = c.jijie.empty() ? c.pointer : JoinBr(c.jijie);
            db.Insert(qj::db::schema::InsertXhzdWithForms,
                      {static_cast<long long>(i + 1), c.utf8, JoinMarked(c.readings.readings),
                       JoinNumbered(c.readings.readings), qj::codec::GbkToUtf8(c.radicalGbk),
                       static_cast<long long>(c.strokes), w == wubi.end() ? std::string() : w->second, jijie,
                       JoinBr(c.xiangjie), c.traditional, c.words});
            db.Insert(qj::db::schema::InsertJijie, {static_cast<long long>(i + 1), jijie});
        }
        db.Commit();
    } catch (const qj::Error& e) {
        Rethrow(e);
    }
    WriteWhole(dir + "/RavOdi.dat", index);
    // The readings with their tones, a line a record, for searches that give a tone.
    std::string tones;
    // Only the readings the index carries, so that a search with a tone finds what it finds
    // without one.
    for (const CharInfo& c : chars) {
        std::vector<Reading> indexed;
        for (const Reading& r : c.readings.readings)
            if (c.readings.searchOrder.empty() ||
                std::find(c.readings.searchOrder.begin(), c.readings.searchOrder.end(), r) !=
                    c.readings.searchOrder.end())
                indexed.push_back(r);
        // Written even when no reading is left, so that line n of the table stays with record n of
        // the index.
        tones += JoinNumbered(indexed) + "\n";
    }
    // dir takes the place of the constant's first four characters; a constant shorter than that
    // would make substr throw.
    WriteWhole(dir + "/" + std::string(qj::dat::ToneTable).substr(4), tones);
    return index.size();
}

std::size_t WriteIdioms(const std::string& dir, const std::vector<Idiom>& idioms,
                        const std::vector<std::size_t>& chosen, const std::string& password) {
    std::string index;
    try {
        qj::db::TDbWriter db(dir + "/ChengYu.db", password);
        db.Exec(qj::db::schema::CreateChengYu);
        for (std::size_t n = 0; n < chosen.size(); ++n) {
            // chosen holds positions in idioms, so each must be below idioms.size(). Numbering
            // follows chosen instead: with chosen = {7, 2}, idioms[7] becomes record 0 and row 1.
            const Idiom& id = idioms[chosen[n]];
            qj::dict::ChengYuRecord rec{};
            if (!qj::dict::PackChengYuRecord(id.gbk, rec)) throw SourceError("idiom record does not fit: " + id.utf8);
            index.append(reinterpret_cast<const char*>(rec.data()), rec.size());
            std::string py;
            for (const Syllable& s : id.syllables) py += (py.empty() ? "" : " ") + s.Marked();
            db.Insert(qj::db::schema::InsertChengYu, {static_cast<long long>(n + 1), id.utf8, py, id.texts.explanation,
                                                      id.texts.source, id.texts.example});
        }
        db.Commit();
    } catch (const qj::Error& e) {
        Rethrow(e);
    }
    WriteWhole(dir + "/ChengYu.dat", index);
    return index.size();
}

// The GBK bytes go out as stored, without conversion. The last line ends in CR LF too, and an
// empty order gives an empty text.
void WriteWordList(const std::string& path, const std::vector<Idiom>& idioms, const std::vector<std::size_t>& order) {
    std::string text;
    for (std::size_t i : order) text += idioms[i].gbk + "\r\n";
    WriteWhole(path, text);
}

}  // namespace qjdata
