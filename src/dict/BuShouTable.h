#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qj::dict {

inline constexpr int BuShouSlotCount = 295;
inline constexpr int BuShouGroupCount = 17;

// 295 slots of 3 bytes: a radical's two GBK bytes and a NUL, or three NULs.
extern const char BuShouTable[BuShouSlotCount][3];

// Slot i as text: the radical, or the empty text for a group separator.
inline std::string_view BuShouSlot(int i) {
    return BuShouTable[i][0] ? std::string_view(BuShouTable[i], 2) : std::string_view();
}

// The combined search's radical list: "不使用", then slots 0..293, a separator
// becoming the heading "%d画" (295 entries).
std::vector<std::string> BuShouListEntries();

// True when the text is one of the table's radicals.
bool IsBuShou(std::string_view text);

// For each group, the first and the last grid row that hold its radicals.
using GroupRowTable = std::array<std::array<int, 2>, BuShouGroupCount>;

// The radical picker's grid: 20 radicals a row, a heading row before each group
// and an empty row after it.
struct BuShouGrid {
    static constexpr int Columns = 20;
    int rowCount = 0;
    std::vector<std::string> cells;  // rowCount * Columns, row by row
    GroupRowTable groupRows{};       // first and last radical row of each group
    const std::string& Cell(int col, int row) const {
        return cells[static_cast<std::size_t>(row) * Columns + static_cast<std::size_t>(col)];
    }
};

// Lays the table out starting from a grid of initialRows rows (the grid grows as needed).
BuShouGrid LayoutBuShouGrid(int initialRows = 5);

// Group (1..17) whose radical rows include the row, or 0.
int GroupOfRow(const GroupRowTable& groupRows, int row);
inline int GroupOfRow(const BuShouGrid& grid, int row) { return GroupOfRow(grid.groupRows, row); }

}  // namespace qj::dict
