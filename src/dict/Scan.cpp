/*
 * Runs a caller's test over the records of an index file and turns the hits into a character grid.
 * ScanRavOdi grows ids and text together, one entry per hit, so the hit count gives the grid's
 * shape and a cell's index leads back to the record number in ids.
 */
#include "dict/Scan.h"

namespace qj::dict {

ScanEnd ScanRavOdi(THandleFile& file, RavOdiRecord& recBuf, const RavOdiTest& test, std::vector<std::int32_t>& ids,
                   std::string& text, const ScanHooks& hooks) {
    text.clear();
    ids.clear();
    file.SeekStart();
    for (int n = 1; n <= RavOdiRecordCount; ++n) {
        if (hooks.progress) hooks.progress(n);
        // The pump steps before the read, so a stop leaves ids and text holding the hits of
        // records 1 to n - 1.
        if (hooks.pump && !hooks.pump->Step()) return ScanEnd::Stopped;
        recBuf.fill(0);
        // A record the file does not hold whole (a short or failed read) is no hit.
        if (file.Read(recBuf.data(), recBuf.size()) == recBuf.size() && test(recBuf, n)) {
            ids.push_back(n);
            text += RecordCharacter(recBuf);
        }
    }
    return ScanEnd::Completed;
}

GridShape RavOdiGridShape(int gridWidth, int colWidth, std::size_t hits) {
    GridShape s;
    s.cols = colWidth > 0 ? gridWidth / colWidth - 2 : 1;
    if (s.cols < 1) s.cols = 1;  // a grid narrower than three columns still has one
    // With gridWidth 500, colWidth 40 and 25 hits: 500 / 40 - 2 = 10 columns, 25 / 10 + 1 = 3
    // rows. An exact fit of 30 hits gives 4 rows, the last one empty.
    s.rows = static_cast<int>(hits / static_cast<std::size_t>(s.cols)) + 1;
    return s;
}

std::vector<std::string> RavOdiGridCells(const std::string& text, GridShape shape) {
    std::vector<std::string> cells(static_cast<std::size_t>(shape.cols) * static_cast<std::size_t>(shape.rows));
    std::size_t p = 0;
    for (std::string& cell : cells) {
        if (p + 1 < text.size()) {
            cell.assign(text, p, 2);
            p += 2;
        }
    }
    return cells;
}

int GridCellIndex(GridShape shape, int col, int row, std::size_t hitCount) {
    if (col < 0 || row < 0) return -1;
    // Widened before multiplying, so a large row cannot overflow int.
    const long long i = static_cast<long long>(shape.cols) * row + col;
    return i < static_cast<long long>(hitCount) ? static_cast<int>(i) : -1;
}

}  // namespace qj::dict
