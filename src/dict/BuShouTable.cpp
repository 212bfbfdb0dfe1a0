// The radicals, grouped by stroke count; an empty slot opens the next group. The slots come
// from BuShouTable.txt as bytes: slot 184 (FE 71) must survive whatever encoding a tool assumes.
#include "dict/BuShouTable.h"

namespace qj::dict {

const char BuShouTable[BuShouSlotCount][3] = {
#include "dict/BuShouTable.inc"
};

}  // namespace qj::dict
#include <cstdio>

namespace qj::dict {

std::vector<std::string> BuShouListEntries() {
    std::vector<std::string> list;
    list.reserve(BuShouSlotCount);
    list.emplace_back("不使用");
    int headings = 0;
    for (int i = 0; i < BuShouSlotCount - 1; ++i) {  // the closing slot 294 is not read
        const std::string_view slot = BuShouSlot(i);
        if (slot.empty()) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%d画", ++headings);
            list.emplace_back(buf);
        } else {
            list.emplace_back(slot);
        }
    }
    return list;
}

bool IsBuShou(std::string_view text) {
    // Asked for every record of the index file at start: a lookup by the two bytes.
    static const std::vector<bool> radicals = [] {
        std::vector<bool> v(0x10000, false);
        for (int i = 0; i < BuShouSlotCount; ++i)
            if (const std::string_view s = BuShouSlot(i); s.size() == 2)
                v[static_cast<unsigned char>(s[0]) << 8 | static_cast<unsigned char>(s[1])] = true;
        return v;
    }();
    return text.size() == 2 && radicals[static_cast<unsigned char>(text[0]) << 8 | static_cast<unsigned char>(text[1])];
}

BuShouGrid LayoutBuShouGrid(int initialRows) {
    BuShouGrid grid;
    grid.rowCount = initialRows;
    grid.cells.assign(static_cast<std::size_t>(grid.rowCount) * BuShouGrid::Columns, std::string());
    auto grow = [&grid](int by) {
        grid.rowCount += by;
        grid.cells.resize(static_cast<std::size_t>(grid.rowCount) * BuShouGrid::Columns);
    };
    auto put = [&grid](int c, int r, std::string_view text) {
        grid.cells[static_cast<std::size_t>(r) * BuShouGrid::Columns + static_cast<std::size_t>(c)] = std::string(text);
    };

    int r = 0, s = 1, g = 1;
    while (g <= BuShouGroupCount && s < BuShouSlotCount) {
        char heading[16];
        std::snprintf(heading, sizeof heading, g < 10 ? "%d画" : "%d", g);
        put(0, r, heading);
        if (++r >= grid.rowCount) grow(1);
        grid.groupRows[g - 1][0] = r;
        int c = 0;
        while (s < BuShouSlotCount) {
            const std::string_view slot = BuShouSlot(s++);
            if (slot.empty()) break;
            put(c, r, slot);
            if (++c == BuShouGrid::Columns) {
                ++r;
                c = 0;
                if (r >= grid.rowCount) grow(1);
            }
        }
        grid.groupRows[g - 1][1] = r;
        r += 2;
        if (r >= grid.rowCount) grow(2);
        ++g;
    }
    return grid;
}

int GroupOfRow(const GroupRowTable& groupRows, int row) {
    for (int g = 0; g < BuShouGroupCount; ++g)
        if (groupRows[g][0] <= row && groupRows[g][1] >= row) return g + 1;
    return 0;
}

}  // namespace qj::dict
