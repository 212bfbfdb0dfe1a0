#pragma once
// The scans every search shares: read every record of an index file in order, once,
// moving the progress and pumping pending window messages at each record.
#include "dict/Records.h"
#include "platform/HandleFile.h"
#include "platform/Pump.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qj::dict {

struct ScanHooks {
    std::function<void(int)> progress;  // record number, 1-based
    // A step of it once per record; false when the scan must stop (the window is closing).
    TPump* pump = nullptr;
};

using RavOdiTest = std::function<bool(const RavOdiRecord& rec, int recordNumber)>;

enum class ScanEnd { Completed, Stopped };

// Empties ids and text, rewinds the file, then for n = 1..20823: progress, pump,
// read into recBuf (zeroed first), test the record when it was read whole, and append n
// and the character on a hit. The grid is not touched.
ScanEnd ScanRavOdi(THandleFile& file, RavOdiRecord& recBuf, const RavOdiTest& test, std::vector<std::int32_t>& ids,
                   std::string& text, const ScanHooks& hooks);

// A grid shape: column and row counts.
struct GridShape {
    int cols = 1;
    int rows = 1;
};

// Character grid: width / column width - 2 columns (at least 1), hits / cols + 1 rows.
GridShape RavOdiGridShape(int gridWidth, int colWidth, std::size_t hits);

// Cell texts row by row, two bytes of text per hit, empty beyond the hits.
std::vector<std::string> RavOdiGridCells(const std::string& text, GridShape shape);

// Index into the hit list of cell (col, row), or -1 outside [0, hitCount).
int GridCellIndex(GridShape shape, int col, int row, std::size_t hitCount);

}  // namespace qj::dict
