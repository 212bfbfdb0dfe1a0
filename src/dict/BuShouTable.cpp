// The radicals, grouped by stroke count; an empty slot opens the next group.
// Written as bytes: slot 184 (FE 71) must survive whatever encoding a tool assumes.
#include "dict/BuShouTable.h"

namespace qj::dict {

const char BuShouTable[BuShouSlotCount][3] = {
    {0, 0, 0},            // group 1
    {'\xD2', '\xBB', 0},  // 1 一
    {'\xD8', '\xAD', 0},  // 2 丨
    {'\xD8', '\xAF', 0},  // 3 丿
    {'\xD8', '\xBC', 0},  // 4 丶
    {'\x81', '\x5E', 0},  // 5 乛
    {'\xD2', '\xD2', 0},  // 6 乙
    {'\x81', '\x5D', 0},  // 7 乚
    {'\x81', '\x7C', 0},  // 8 亅
    {0, 0, 0},            // group 2
    {'\xCA', '\xAE', 0},  // 10 十
    {'\xB3', '\xA7', 0},  // 11 厂
    {'\x85', '\x5B', 0},  // 12 匸
    {'\xD8', '\xD6', 0},  // 13 刂
    {'\xB2', '\xB7', 0},  // 14 卜
    {'\xD8', '\xE7', 0},  // 15 冂
    {'\xD8', '\xE9', 0},  // 16 亻
    {'\xB0', '\xCB', 0},  // 17 八
    {'\xC8', '\xCB', 0},  // 18 人
    {'\xC8', '\xEB', 0},  // 19 入
    {'\xD9', '\xE8', 0},  // 20 勹
    {'\xB6', '\xF9', 0},  // 21 儿
    {'\xD8', '\xB0', 0},  // 22 匕
    {'\xBC', '\xB8', 0},  // 23 几
    {'\xD9', '\xEF', 0},  // 24 亠
    {'\xD9', '\xFB', 0},  // 25 冫
    {'\x81', '\x52', 0},  // 26 丷
    {'\xDA', '\xA2', 0},  // 27 冖
    {'\xDA', '\xA5', 0},  // 28 讠
    {'\xDB', '\xC9', 0},  // 29 凵
    {'\xDA', '\xE0', 0},  // 30 卩
    {'\xDA', '\xE2', 0},  // 31 阝
    {'\xB5', '\xB6', 0},  // 32 刀
    {'\xC1', '\xA6', 0},  // 33 力
    {'\xD3', '\xD6', 0},  // 34 又
    {'\xDB', '\xCC', 0},  // 35 厶
    {'\xDB', '\xC8', 0},  // 36 廴
    {'\x81', '\x7C', 0},  // 37 亅
    {'\xB6', '\xFE', 0},  // 38 二
    {'\xD8', '\xCE', 0},  // 39 匚
    {0, 0, 0},            // group 3
    {'\xB8', '\xC9', 0},  // 41 干
    {'\xB9', '\xA4', 0},  // 42 工
    {'\xCD', '\xC1', 0},  // 43 土
    {'\xCA', '\xBF', 0},  // 44 士
    {'\xDE', '\xD0', 0},  // 45 扌
    {'\xDC', '\xB3', 0},  // 46 艹
    {'\xB4', '\xE7', 0},  // 47 寸
    {'\xDE', '\xC3', 0},  // 48 廾
    {'\xB4', '\xF3', 0},  // 49 大
    {'\xD8', '\xA3', 0},  // 50 兀
    {'\xDE', '\xCC', 0},  // 51 尢
    {'\xDF', '\xAE', 0},  // 52 弋
    {'\xD0', '\xA1', 0},  // 53 小
    {'\xBF', '\xDA', 0},  // 54 口
    {'\xE0', '\xED', 0},  // 55 囗
    {'\xC9', '\xBD', 0},  // 56 山
    {'\xBD', '\xED', 0},  // 57 巾
    {'\xE1', '\xDC', 0},  // 58 彳
    {'\xE1', '\xEA', 0},  // 59 彡
    {'\xE1', '\xEB', 0},  // 60 犭
    {'\xCF', '\xA6', 0},  // 61 夕
    {'\xE2', '\xBA', 0},  // 62 夂
    {'\xE2', '\xBB', 0},  // 63 饣
    {'\xB9', '\xE3', 0},  // 64 广
    {'\xC3', '\xC5', 0},  // 65 门
    {'\xE3', '\xDF', 0},  // 66 氵
    {'\xE2', '\xE0', 0},  // 67 忄
    {'\xE5', '\xB2', 0},  // 68 宀
    {'\xE5', '\xC1', 0},  // 69 辶
    {'\xE5', '\xE6', 0},  // 70 彐
    {'\xCA', '\xAC', 0},  // 71 尸
    {'\xBC', '\xBA', 0},  // 72 己
    {'\xCB', '\xC8', 0},  // 73 巳
    {'\xB9', '\xAD', 0},  // 74 弓
    {'\xD7', '\xD3', 0},  // 75 子
    {'\xE5', '\xF8', 0},  // 76 屮
    {'\xC5', '\xAE', 0},  // 77 女
    {'\xB7', '\xC9', 0},  // 78 飞
    {'\xC2', '\xED', 0},  // 79 马
    {'\x8F', '\x9F', 0},  // 80 彑
    {'\xE6', '\xF9', 0},  // 81 纟
    {'\xE7', '\xDB', 0},  // 82 幺
    {'\xE7', '\xDD', 0},  // 83 巛
    {'\xB4', '\xA8', 0},  // 84 川
    {0, 0, 0},            // group 4
    {'\xCD', '\xF5', 0},  // 86 王
    {'\xCE', '\xDE', 0},  // 87 无
    {'\xCE', '\xA4', 0},  // 88 韦
    {'\xC2', '\x53', 0},  // 89 耂
    {'\xC4', '\xBE', 0},  // 90 木
    {'\xD6', '\xA7', 0},  // 91 支
    {'\xC8', '\xAE', 0},  // 92 犬
    {'\xB4', '\xF5', 0},  // 93 歹
    {'\xB3', '\xB5', 0},  // 94 车
    {'\xD1', '\xC0', 0},  // 95 牙
    {'\xB8', '\xEA', 0},  // 96 戈
    {'\x94', '\xFA', 0},  // 97 旡
    {'\xB1', '\xC8', 0},  // 98 比
    {'\xCD', '\xDF', 0},  // 99 瓦
    {'\xD6', '\xB9', 0},  // 100 止
    {'\xEA', '\xB7', 0},  // 101 攴
    {'\xC8', '\xD5', 0},  // 102 日
    {'\xD4', '\xBB', 0},  // 103 曰
    {'\xD4', '\xC2', 0},  // 104 月
    {'\xB1', '\xB4', 0},  // 105 贝
    {'\xCB', '\xAE', 0},  // 106 水
    {'\xBC', '\xFB', 0},  // 107 见
    {'\xC5', '\xA3', 0},  // 108 牛
    {'\xA0', '\xAB', 0},  // 109 牜
    {'\xCA', '\xD6', 0},  // 110 手
    {'\xC6', '\xF8', 0},  // 111 气
    {'\xC3', '\xAB', 0},  // 112 毛
    {'\xEB', '\xB6', 0},  // 113 攵
    {'\xB3', '\xA4', 0},  // 114 长
    {'\xC6', '\xAC', 0},  // 115 片
    {'\xBD', '\xEF', 0},  // 116 斤
    {'\xD7', '\xA6', 0},  // 117 爪
    {'\xB8', '\xB8', 0},  // 118 父
    {'\xA0', '\x8D', 0},  // 119 爫
    {'\xCA', '\xCF', 0},  // 120 氏
    {'\xC7', '\xB7', 0},  // 121 欠
    {'\xB7', '\xE7', 0},  // 122 风
    {'\xEC', '\xAF', 0},  // 123 殳
    {'\xCE', '\xC4', 0},  // 124 文
    {'\xB7', '\xBD', 0},  // 125 方
    {'\xBB', '\xF0', 0},  // 126 火
    {'\xB6', '\xB7', 0},  // 127 斗
    {'\xEC', '\xE1', 0},  // 128 灬
    {'\xBB', '\xA7', 0},  // 129 户
    {'\xEC', '\xEA', 0},  // 130 礻
    {'\xD0', '\xC4', 0},  // 131 心
    {'\xED', '\xB1', 0},  // 132 肀
    {'\xE3', '\xDD', 0},  // 133 爿
    {'\xCE', '\xE3', 0},  // 134 毋
    {'\x85', '\x6A', 0},  // 135 卝
    {'\xB6', '\xF2', 0},  // 136 厄
    {'\xD8', '\xB3', 0},  // 137 爻
    {'\x8C', '\xB2', 0},  // 138 尣
    {0, 0, 0},            // group 5
    {'\xD3', '\xF1', 0},  // 140 玉
    {'\xCA', '\xBE', 0},  // 141 示
    {'\xB8', '\xCA', 0},  // 142 甘
    {'\xCA', '\xAF', 0},  // 143 石
    {'\xC1', '\xFA', 0},  // 144 龙
    {'\x9A', '\x78', 0},  // 145 歺
    {'\xD2', '\xB5', 0},  // 146 业
    {'\xC4', '\xBF', 0},  // 147 目
    {'\xCC', '\xEF', 0},  // 148 田
    {'\xC0', '\x9F', 0},  // 149 罒
    {'\xC3', '\xF3', 0},  // 150 皿
    {'\xEE', '\xC4', 0},  // 151 钅
    {'\xC9', '\xFA', 0},  // 152 生
    {'\xCA', '\xB8', 0},  // 153 矢
    {'\xBA', '\xCC', 0},  // 154 禾
    {'\xB0', '\xD7', 0},  // 155 白
    {'\xB9', '\xCF', 0},  // 156 瓜
    {'\xC4', '\xF1', 0},  // 157 鸟
    {'\xF0', '\xDA', 0},  // 158 疒
    {'\xC1', '\xA2', 0},  // 159 立
    {'\xD1', '\xA8', 0},  // 160 穴
    {'\xF1', '\xC2', 0},  // 161 衤
    {'\xF1', '\xE2', 0},  // 162 疋
    {'\xC6', '\xA4', 0},  // 163 皮
    {'\xB0', '\x68', 0},  // 164 癶
    {'\xC3', '\xAC', 0},  // 165 矛
    {'\xC4', '\xB8', 0},  // 166 母
    {'\xD0', '\xFE', 0},  // 167 玄
    {'\xD3', '\xC3', 0},  // 168 用
    {0, 0, 0},            // group 6
    {'\xF1', '\xE7', 0},  // 170 耒
    {'\xC0', '\xCF', 0},  // 171 老
    {'\xB6', '\xFA', 0},  // 172 耳
    {'\xB3', '\xBC', 0},  // 173 臣
    {'\xD2', '\x82', 0},  // 174 覀
    {'\xB6', '\xF8', 0},  // 175 而
    {'\xD2', '\xB3', 0},  // 176 页
    {'\xD6', '\xC1', 0},  // 177 至
    {'\xF2', '\xAE', 0},  // 178 虍
    {'\xB3', '\xE6', 0},  // 179 虫
    {'\xC8', '\xE2', 0},  // 180 肉
    {'\xF3', '\xBE', 0},  // 181 缶
    {'\xC9', '\xE0', 0},  // 182 舌
    {'\xD6', '\xF1', 0},  // 183 竹
    {'\xFE', '\x71', 0},  // 184 ⺮
    {'\xBE', '\xCA', 0},  // 185 臼
    {'\xD7', '\xD4', 0},  // 186 自
    {'\xD1', '\xAA', 0},  // 187 血
    {'\xD6', '\xDB', 0},  // 188 舟
    {'\xC6', '\xEB', 0},  // 189 齐
    {'\xD2', '\xC2', 0},  // 190 衣
    {'\xD1', '\xF2', 0},  // 191 羊
    {'\xC3', '\xD7', 0},  // 192 米
    {'\xED', '\xB2', 0},  // 193 聿
    {'\xF4', '\xDE', 0},  // 194 艮
    {'\xC6', '\x48', 0},  // 195 艸
    {'\xD3', '\xF0', 0},  // 196 羽
    {'\xF4', '\xE9', 0},  // 197 糸
    {'\xBC', '\x69', 0},  // 198 糹
    {'\xC9', '\xAB', 0},  // 199 色
    {'\xCF', '\xC8', 0},  // 200 先
    {'\xD0', '\xD0', 0},  // 201 行
    {0, 0, 0},            // group 7
    {'\xC2', '\xF3', 0},  // 203 麦
    {'\xE9', '\x4D', 0},  // 204 镸
    {'\xD7', '\xDF', 0},  // 205 走
    {'\xB3', '\xE0', 0},  // 206 赤
    {'\xDC', '\x87', 0},  // 207 車
    {'\xB6', '\xB9', 0},  // 208 豆
    {'\xD3', '\xCF', 0},  // 209 酉
    {'\xB3', '\xBD', 0},  // 210 辰
    {'\xF5', '\xB9', 0},  // 211 豕
    {'\xC2', '\xB1', 0},  // 212 卤
    {'\xD8', '\x90', 0},  // 213 貝
    {'\xC0', '\xEF', 0},  // 214 里
    {'\xD7', '\xE3', 0},  // 215 足
    {'\xD2', '\xD8', 0},  // 216 邑
    {'\xC9', '\xED', 0},  // 217 身
    {'\xB9', '\xC8', 0},  // 218 谷
    {'\xF5', '\xF4', 0},  // 219 豸
    {'\xB9', '\xEA', 0},  // 220 龟
    {'\xBD', '\xC7', 0},  // 221 角
    {'\xD1', '\xD4', 0},  // 222 言
    {'\xD0', '\xC1', 0},  // 223 辛
    {'\xD2', '\x8A', 0},  // 224 見
    {'\xBF', '\xCB', 0},  // 225 克
    {'\xDE', '\x75', 0},  // 226 辵
    {0, 0, 0},            // group 8
    {'\xC7', '\xE0', 0},  // 228 青
    {'\xE9', '\x4C', 0},  // 229 長
    {'\xD3', '\xEA', 0},  // 230 雨
    {'\xB7', '\xC7', 0},  // 231 非
    {'\xB3', '\xDD', 0},  // 232 齿
    {'\xBB', '\xA2', 0},  // 233 虎
    {'\xE9', '\x54', 0},  // 234 門
    {'\xF6', '\xBF', 0},  // 235 隹
    {'\xB8', '\xB7', 0},  // 236 阜
    {'\xBD', '\xF0', 0},  // 237 金
    {'\xE1', '\x8E', 0},  // 238 釒
    {'\xEF', '\x7A', 0},  // 239 飠
    {'\xD3', '\xE3', 0},  // 240 鱼
    {'\xC1', '\xA5', 0},  // 241 隶
    {'\xB2', '\xC9', 0},  // 242 采
    {'\xEC', '\x72', 0},  // 243 靣
    {'\xEC', '\x69', 0},  // 244 靑
    {0, 0, 0},            // group 9
    {'\xB8', '\xEF', 0},  // 246 革
    {'\xED', '\x93', 0},  // 247 頁
    {'\xC3', '\xE6', 0},  // 248 面
    {'\xBE', '\xC2', 0},  // 249 韭
    {'\xB9', '\xC7', 0},  // 250 骨
    {'\xCF', '\xE3', 0},  // 251 香
    {'\xB9', '\xED', 0},  // 252 鬼
    {'\xCA', '\xB3', 0},  // 253 食
    {'\xEF', '\x4C', 0},  // 254 風
    {'\xD2', '\xF4', 0},  // 255 音
    {'\xCA', '\xD7', 0},  // 256 首
    {'\xED', '\x66', 0},  // 257 韋
    {'\xEF', '\x77', 0},  // 258 飛
    {0, 0, 0},            // group 10
    {'\xF7', '\xD4', 0},  // 260 髟
    {'\xF1', '\x52', 0},  // 261 馬
    {'\xD8', '\xAA', 0},  // 262 鬲
    {'\xF4', '\x59', 0},  // 263 鬥
    {'\xB8', '\xDF', 0},  // 264 高
    {'\xDB', '\xCB', 0},  // 265 鬯
    {0, 0, 0},            // group 11
    {'\xBB', '\xC6', 0},  // 267 黄
    {'\xFB', '\x9C', 0},  // 268 麥
    {'\xF8', '\x42', 0},  // 269 鳥
    {'\xF4', '\x7E', 0},  // 270 魚
    {'\xC2', '\xE9', 0},  // 271 麻
    {'\xC2', '\xB9', 0},  // 272 鹿
    {'\xFB', '\x75', 0},  // 273 鹵
    {'\xFC', '\x5C', 0},  // 274 黒
    {0, 0, 0},            // group 12
    {'\xB6', '\xA6', 0},  // 276 鼎
    {'\xBA', '\xDA', 0},  // 277 黑
    {'\xCA', '\xF2', 0},  // 278 黍
    {'\xED', '\xE9', 0},  // 279 黹
    {0, 0, 0},            // group 13
    {'\xB9', '\xC4', 0},  // 281 鼓
    {'\xFC', '\x77', 0},  // 282 黽
    {'\xCA', '\xF3', 0},  // 283 鼠
    {'\x8E', '\xD6', 0},  // 284 幹
    {0, 0, 0},            // group 14
    {'\xB1', '\xC7', 0},  // 286 鼻
    {'\xFD', '\x52', 0},  // 287 齊
    {0, 0, 0},            // group 15
    {'\xFD', '\x58', 0},  // 289 齒
    {0, 0, 0},            // group 16
    {'\xFD', '\x88', 0},  // 291 龍
    {0, 0, 0},            // group 17
    {'\xD9', '\xDF', 0},  // 293 龠
    {0, 0, 0},            // end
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
