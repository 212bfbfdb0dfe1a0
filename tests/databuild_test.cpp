// The data build's rules, each on a small fixture: pinyin, readings, text repairs,
// explanations, idioms.
#include "Explanations.h"
#include "Idioms.h"
#include "Modern.h"
#include "Pinyin.h"
#include "Readings.h"
#include "Sources.h"
#include "Strokes.h"
#include "Texts.h"
#include "platform/GbkCodec.h"

#include <gtest/gtest.h>

using namespace qjdata;

namespace {

Syllable S(const char* toneless, int tone) { return Syllable{toneless, tone}; }

std::vector<Reading> Readings(std::initializer_list<const char*> marked) {
    std::vector<Reading> out;
    for (const char* m : marked) {
        Reading r;
        EXPECT_TRUE(ParseReading(m, r)) << m;
        out.push_back(r);
    }
    return out;
}

// Every reading of a character is its entry's too.
CharReadingsLookup LookupOf(std::map<char32_t, std::set<Syllable>>& any) {
    CharReadingsLookup lookup;
    lookup.any = [&any](char32_t c) -> const std::set<Syllable>& { return any[c]; };
    lookup.chosen = [&any](char32_t c) {
        std::vector<Reading> r;
        for (const Syllable& s : any[c]) r.push_back(Reading{{s}});
        return r;
    };
    return lookup;
}

// A text before and after a repair.
struct Mended {
    const char* in;
    const char* out;
};

// Each text, repaired by `mend`, reads as it should.
template <typename Mend>
void ExpectEachMended(std::initializer_list<Mended> cases, Mend mend) {
    for (const Mended& c : cases) {
        std::string text = c.in;
        mend(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

std::vector<std::string> Marked(const std::vector<Reading>& r) {
    std::vector<std::string> out;
    for (const Reading& x : r) out.push_back(x.Marked());
    return out;
}

}  // namespace

TEST(Pinyin, SyllablesInTheirSpellingsAndWhatIsRefused) {
    struct Case {
        const char* text;
        bool ok;
        const char* marked;
        const char* numbered;
    };
    for (const Case& c : {
             Case{"zhōng", true, "zhōng", "zhong1"},
             Case{"lǘ", true, "lǘ", "lv2"},
             Case{"nü", true, "nü", "nv5"},
             Case{"jǜ", true, "jù", "ju4"},  // ü after j, q, x, y is written u
             Case{"xüān", true, "xuān", "xuan1"},
             Case{"\xC9\xA1u\xC3\xB3", true, "guó", "guo2"},  // ɡ (U+0261) for g
             Case{"Zhǎng", true, "zhǎng", "zhang3"},
             Case{"jíe", true, "jié", "jie2"},            // the mark on the wrong vowel
             Case{"m\xCC\x80", true, "m\xCC\x80", "m4"},  // combining grave
             Case{"ḿ", true, "ḿ", "m2"},
             Case{"diu1", false, "", ""},
             Case{"bbpi", false, "", ""},
             Case{"uu", false, "", ""},
             Case{"", false, "", ""},
         }) {
        Syllable s;
        ASSERT_EQ(ParseSyllable(c.text, s), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(s.Marked(), c.marked) << c.text;
        EXPECT_EQ(s.Numbered(), c.numbered) << c.text;
    }
    const auto list = ParseSyllables("bǎi  zhàn\u3000bù ? dài");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].Numbered(), "dai4");
}

TEST(Pinyin, UnitReadingsNeedAMarkOnEverySyllable) {
    struct Case {
        const char* text;
        const char* numbered;  // empty: refused
    };
    for (const Case& c : {Case{"qiānwǎ", "qian1wa3"}, Case{"jiā lún", "jia1lun2"}, Case{"guòguo", ""},
                          Case{"guoguo", ""}, Case{"bke", ""}, Case{"nbne", ""}, Case{"zhōng", "zhong1"}}) {
        Reading r;
        const bool ok = ParseReading(c.text, r);
        EXPECT_EQ(ok, *c.numbered != 0) << c.text;
        if (ok) {
            EXPECT_EQ(r.Numbered(), c.numbered) << c.text;
        }
    }
}

TEST(Readings, StandardDictionaryFirstThenModernSourcesHistoricalLast) {
    UnihanEntry chang;  // 长
    chang.tghz = "038.110:cháng 466.110:zhǎng";
    chang.mandarin = "zhǎng";
    chang.hanyu = "10001.010:cháng,zhǎng,zhàng";
    ReadingChoice c = ChooseReadings(&chang, {"cháng", "bke"});
    EXPECT_EQ(c.tier, ReadingChoice::Standard);
    EXPECT_EQ(Marked(c.readings), (std::vector<std::string>{"zhǎng", "cháng"}));  // the customary one first
    EXPECT_EQ(c.sourceRefused, 1);

    UnihanEntry rare;  // not in the standard dictionary
    rare.mandarin = "hē";
    rare.xhc = "0002.011:ā 0448.050:hē 0638.100:kē";
    rare.hanyu = "10598.100:hē,hā,ā,a,kē,huō";
    c = ChooseReadings(&rare, {"hē", "hā", "bke"});
    EXPECT_EQ(c.tier, ReadingChoice::Modern);
    EXPECT_EQ(Marked(c.readings), (std::vector<std::string>{"hē", "hā", "ā", "kē"}));  // no huō

    UnihanEntry old;
    old.hanyu = "10011.060:bù,fǒu";
    EXPECT_EQ(Marked(ChooseReadings(&old, {"uu"}).readings), (std::vector<std::string>{"bù", "fǒu"}));
    EXPECT_EQ(ChooseReadings(nullptr, {"uu"}).tier, ReadingChoice::None);

    bool cut = false;
    std::vector<Reading> many;
    for (const char* t : {"zhuó", "zháo", "zhāo", "zhe", "zhù", "chú"}) {
        Reading r;
        ParseReading(t, r);
        many.push_back(r);
    }
    EXPECT_EQ(IndexReadings(many, 19, cut), "zhuo,zhao,zhe,zhu");  // distinct toneless, cut between readings
    EXPECT_TRUE(cut);
}

TEST(Texts, BoxDrawingMarksAndDashes) {
    ExpectEachMended({{"dì　ㄉㄧ╝", "dì　ㄉㄧˋ"},
                      {"不胜悲╠严武《巴岭答杜二》", "不胜悲--严武《巴岭答杜二》"},
                      {"(1775╠1836)法国", "(1775—1836)法国"},
                      {"40╠65岁", "40—65岁"},
                      {"表╝格", "表╝格"}},
                     [](std::string& t) { MapBoxDrawing(t); });
}

TEST(Texts, AsciiPunctuationBetweenChineseAndLookAlikesMended) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"同\"唰\"。", "同“唰”。"},
        {"借而未还,或当给未给;欠款!", "借而未还，或当给未给；欠款！"},
        {"气体co,燃烧时;一字千金!--《诗品》", "气体co，燃烧时；一字千金！--《诗品》"},  // Chinese on one side
        {"姓?名", "姓?名"},                               // a lost character as often as a question
        {"谁谓河广?曾不容刀。", "谁谓河广？曾不容刀。"},  // unless the clause asks
        {"狩者何?田狩也", "狩者何？田狩也"},
        {"能如婴儿乎?", "能如婴儿乎？"},
        {"要什么东西?顺便", "要什么东西？顺便"},
        {"弹筝搏?而歌", "弹筝搏?而歌"},
        {"语出《论语??子路》", "语出《论语·子路》"},  // the lost dot of a title
        {"《论语》??子路", "《论语》??子路"},         // outside a title: lost characters
        {"怂，亦作\"纵\"或\"从\";恿", "怂，亦作“纵”或“从”；恿"},
        {"sɑn 散", "san 散"},
        {"～ ～的", "～～的"},
        // a typesetter's blanks beside marks go; one between two names stays
        {"平～ 。 ～定。～ 火", "平～。～定。～火"},
        {"被\u3000毁\u3000：破～（公元1767年） 冬", "被毁：破～（公元1767年）冬"},
        {"唐·韩愈 孟郊《同宿联句》", "唐·韩愈 孟郊《同宿联句》"},
        {"定边县有张崾\u3000。", "定边县有张崾\u3000。"},  // a lost character's place
        {"jiàn\u3000ㄐㄧㄢˋ [see] 看见", "jiàn\u3000ㄐㄧㄢˋ [see] 看见"},
        {"(1)里,内", "(1)里，内"},  // sense numbers keep their ASCII parentheses
        {"又如天颜(皇帝之面);天表(天子的(仪)表)", "又如天颜（皇帝之面）；天表（天子的（仪）表）"},
        {"即茜草(rubia cordifolia)", "即茜草(rubia cordifolia)"},
        {"(2)同本义 [center]", "(2)同本义 [center]"},
        {"a,b 和 \"ok\" 1,000", "a,b 和 \"ok\" 1,000"},  // Latin and numbers as they are
        // Quotes whose partner the source lost: the marks around each say which it is.
        {"一\"二\"三\"", "一“二”三”"},  // one at the end closes
        {"《书．顾命》\"四人綦弁，夹两阶戺。\"孔传\"堂廉曰戺", "《书．顾命》“四人綦弁，夹两阶戺。”孔传“堂廉曰戺"},
        {"7.通\"?\"、\"辬\"。", "7.通“?”、“辬”。"},
        {"义同\"hóng虹\"，见hóng", "义同“hóng虹”，见hóng"},
        {"低音\"7\"。", "低音“7”。"},
        {"同'杈'。又作'颠'", "同‘杈’。又作‘颠’"},
        {"3.'×'形符号", "3.‘×’形符号"},
        {"北纬23°7'至66°3'的", "北纬23°7'至66°3'的"},  // a prime
        {"coup d'état 政变", "coup d'état 政变"},
        {"“中”,“国”", "“中”，“国”"},
        {"博学多才『末大乱", "博学多才。汉末大乱"},  // 『 is 。汉 read as one symbol
        {"-《周礼》『·郑玄注", "-《周礼》。汉·郑玄注"},
        {"『书名』", "『书名』"},                                          // a pair of them is what it is
        {"参见“行望”﹑“道行”﹔费用﹕钱", "参见“行望”、“道行”；费用：钱"},  // the small forms
    };
    for (const Case& c : cases) {
        std::string line = c.in;
        const int changed = MendPunctuation(line);
        EXPECT_EQ(line, c.out) << c.in;
        EXPECT_EQ(changed > 0, std::string(c.in) != c.out) << c.in;
        EXPECT_FALSE(HasAsciiPunctuation(line)) << c.in;
    }
    std::vector<std::string> broken = {"又称为\"疽\"。颈痈俗称\"对", "口疮\"。背痈俗称\"搭背\"。", "见\"ok", "x\""};
    EXPECT_EQ(PairQuotesAcrossLines(broken), 1);  // Latin inside: no Chinese quotation
    for (std::string& l : broken) MendPunctuation(l);
    EXPECT_EQ(broken, (std::vector<std::string>{"又称为“疽”。颈痈俗称“对", "口疮”。背痈俗称“搭背”。", "见“ok", "x\""}));
    std::vector<std::string> singles = {"《广韵》'蹜沑，水文聚。", "'于《易》", "以a'区别", "a'"};
    EXPECT_EQ(PairQuotesAcrossLines(singles), 1);
    EXPECT_EQ(singles, (std::vector<std::string>{"《广韵》‘蹜沑，水文聚。", "’于《易》", "以a'区别", "a'"}));
    std::vector<std::string> lines = {"一", "一", "二", "一", "二", "二"};
    EXPECT_EQ(DropRepeatedLines(lines), 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"一", "二", "一", "二"}));  // a line again later stays
}

TEST(Texts, LostBytesNoRuleSeesAreMendedByHandInTheirWordOnly) {
    const std::string damaged =
        "(1)\n四个角都是90暗乃谋咝位蛄个面都是直角四边形的立体～材。～舟?(2)\n数学上指某数自乘的积\n";
    std::string text = damaged;
    EXPECT_EQ(MendByHand("方", text), 2);
    EXPECT_EQ(text, "(1)\n四个角都是90°的四边形或六个面都是直角四边形的立体～材。～舟。\n(2)\n数学上指某数自乘的积\n");
    text = damaged;
    EXPECT_EQ(MendByHand("放", text), 0);  // another word's text is left as it is
    EXPECT_EQ(text, damaged);
    std::string passage = "《战国策·齐策二》：“蛇固无足，子安能，而外学其文，虽有贤师良友，若画脂镂冰，费日损功。”";
    EXPECT_EQ(MendByHand("画蛇添足", passage), 1);
    EXPECT_EQ(passage, "《战国策·齐策二》：“蛇固无足，子安能为之足？”");
    std::string flipped = "(3)\n轻轻地按着‰摩。～摸。\n";  // ～ read one bit off as ‰
    EXPECT_EQ(MendByHand("抚", flipped), 1);
    EXPECT_EQ(flipped, "(3)\n轻轻地按着：～摩。～摸。\n");
    std::string slip = "越王勾路反国，乃苦身焦思";
    EXPECT_EQ(MendByHand("坐薪尝胆", slip), 1);  // in whichever text quotes it
    EXPECT_EQ(slip, "越王勾践反国，乃苦身焦思");
}

TEST(Texts, ASymbolForALostStopAndItsCharacterIsRestored) {
    LostStopIndex stops;
    stops.Add("其义同本义。后泛指血液。");  // the other source's sentence, whole
    stops.AddWord("红花");
    stops.AddWord("豪颜");
    LostStopIndex::Counts counts;
    ExpectEachMended(
        {
            {"同本义◇泛指血液", "同本义。后泛指血液"},      // confirmed
            {"容貌～面⊥～悦色。", "容貌～面。和～悦色。"},  // 和 BACD for ⊥ A1CD, ～ a character
            {"队列～列♂～。", "队列～列。横～。"},
            {"～殿§花～绿叶", "～殿。红花～绿叶"},         // a sign, where 红花 begins a word
            {"～致±～。", "～致。豪～。"},                 // 豪颜, the ～ read as the character
            {"～致÷～。", "～致÷～。"},                    // 郝颜 begins none
            {"化合≤轻，可用于", "化合。很轻，可用于"},     // 很, before an adjective
            {"（本数×本数×本数）", "（本数×本数×本数）"},  // a formula
            {"一九○五年", "一九○五年"},                    // the numeral zero
            {"甲、乙", "甲、乙"},                          // row A1's own punctuation
            {"⊥风", "⊥风"},                                // not between two characters
            {"主人”◇成为", "主人”。后成为"},               // after a closing quote
            {"～解（jiě）⊥～。", "～解（jiě）。和～。"},   // after a parenthesis, before ～
            {"(1)∶表示小", "(1)∶表示小"},                  // the sources' own mark after a number
            // ‖ and brackets the sources never pair: 。含, 。汗, 。杭, 。航
            {"女人‖贬意", "女人。含贬意"},
            {"浓烈 [strong]‖有高浓度", "浓烈 [strong]。含有高浓度"},
            {"衬～」～。", "衬～。汗～。"},
            {"《五气篇》」、涕", "《五气篇》。汗、涕"},
            {"～县〖～。", "～县。杭～。"},
            {"〖～县〗～。", "〖～县〗～。"},  // a pair
        },
        [&](std::string& t) { stops.Mend(t, "颜", counts); });
    EXPECT_EQ(counts.confirmed, 1);
    EXPECT_EQ(counts.byRule, 12);
    EXPECT_EQ(counts.left, 3);
    EXPECT_EQ(LostStopIndex::Count("～面⊥～悦色，～面。和"), 1);
    // A sign whose character and the next are written elsewhere in the entry: 胡阑 for →阑.
    const std::string entry = "白胡阑，白色的环→阑，环的复音\n";
    for (auto [text, after] : {std::pair{"白色的环→阑，环的复音", "白色的环。胡阑，环的复音"},
                               {"白色的环→兰，环的复音", "白色的环→兰，环的复音"}}) {
        std::string t = text;
        stops.Mend(t, "白", counts, entry);
        EXPECT_EQ(t, after);
    }
}

TEST(Texts, DetailDebrisFirstLinesGoAndHomographHeadingsRead) {
    struct Case {
        std::vector<std::string> in, out;
    } cases[] = {
        {{"1", "bā", "(1)将食物扒入口中"}, {"bā", "(1)将食物扒入口中"}},
        {{"小；", "大1", "dà", "大2", "dài"}, {"大（一）", "dà", "大（二）", "dài"}},
        {{"td{font-family “宋体”}", "p{font-family “宋体”}", "大"}, {"大"}},
        {{"大", "1", "大10", "小2"}, {"大", "1", "大10", "小2"}},  // a number inside, another head: as they are
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = c.in;
        TidyDetail(lines, "大");
        EXPECT_EQ(lines, c.out) << c.in.front();
        EXPECT_FALSE(HasDetailLeftovers(lines, "大")) << c.in.front();
    }
}

TEST(Texts, ElementSymbolsAsChemistryWritesThem) {
    ExpectEachMended(
        {
            {"金属元素。符号mn。银白色", "金属元素。符号Mn。银白色"},
            {"[sodium]--元素符号na", "[sodium]--元素符号Na"},
            {"金属元素 [manganese]--元素符号为mn", "金属元素 [manganese]--元素符号为Mn"},
            {"金属元素，符号Hg。", "金属元素，符号Hg。"},
            {"电荷量单位“库伦”的简称，符号c。", "电荷量单位“库伦”的简称，符号c。"},  // a unit, not an element
            {"金属元素。符号tu（thulium）", "金属元素。符号tu（thulium）"},  // no such symbol: as the source has it
        },
        [](std::string& t) { CapitaliseElementSymbols(t); });
}

TEST(Texts, DegreeSignsAndLettersWrittenAsALatinByteAreThemselvesAgain) {
    ExpectEachMended(
        {
            {"体温超过37.5癱", "体温超过37.5℃"},
            {"气压计为30英寸（60癴）", "气压计为30英寸（60℉）"},
            {"量程从0皉到80皉", "量程从0°R到80°R"},
            // the shifted run up to the ? where the text falls back into step
            {"大腿和小腿成稍大于90暗亩劢?重心在两腿中间", "大腿和小腿成稍大于90°□重心在两腿中间"},
            {"西经20跋蚨至东?60暗陌敫龅厍?东北", "西经20°□60°□东北"},
            // no number before, no ? to end the run, a character of its own
            {"癱痪", "癱痪"},
            {"长度为90暗亩劢", "长度为90暗亩劢"},
            {"第3版", "第3版"},
        },
        [](std::string& t) { MendDegreeSigns(t); });
    // Other Latin-1 letters and signs, inside a word of letters only.
    ExpectEachMended(
        {
            {"[fianc閉 指已经订婚", "[fiancé] 指已经订婚"},
            {"甲数a除以乙数b，写做a鱞或ab", "甲数a除以乙数b，写做a÷b或ab"},
            {"[corv閑] 丁役", "[corvée] 丁役"},
            {"⒊閤hé", "⒊閤hé"},  // a headline's character before its reading
            {"骳1", "骳1"},
        },
        [](std::string& t) { MendLatinBytes(t); });
}

TEST(Texts, AnIdiomSourceGetsBackTheColonAfterItsTitle) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"孙犁《画的梦》千家万户的年画，给了我很多知识。”", "孙犁《画的梦》：“千家万户的年画，给了我很多知识。”"},
        {"清·钱彩《说岳全传》第六十一回写出岳元帅父子受屈情节。”",
         "清·钱彩《说岳全传》第六十一回：“写出岳元帅父子受屈情节。”"},
        {"明·凌濛初《二刻拍案惊奇》卷三十八终日价没心没想。”", "明·凌濛初《二刻拍案惊奇》卷三十八：“终日价没心没想。”"},
        {"李英儒《野火春风斗古城》第六章二她心生一计。”", "李英儒《野火春风斗古城》第六章二：“她心生一计。”"},
        {"《论语·八佾》子曰‘《关雎》乐而不淫。’”", "《论语·八佾》：“子曰‘《关雎》乐而不淫。’”"},
        {"《庄子》：无用之用。”", "《庄子》：“无用之用。”"},
        // a modern writer's bare chapter; not where a counted word follows, nor in a classic
        {"老舍《四世同堂》七四自从他作了副县长。”", "老舍《四世同堂》七四：“自从他作了副县长。”"},
        {"老舍《鼓书艺人》二十四新郎昂首阔步。”", "老舍《鼓书艺人》二十四：“新郎昂首阔步。”"},
        {"老舍《茶馆》三十年前我就知道。”", "老舍《茶馆》三十年前我就知道。”"},
        {"《论语》十五而志于学。”", "《论语》十五而志于学。”"},
        {"唐·韩愈《原道》十三经注疏。”", "唐·韩愈《原道》十三经注疏。”"},
        {"《史记》：“高祖为人。”", "《史记》：“高祖为人。”"},  // whole already
        {"《史记·高祖本纪》", "《史记·高祖本纪》"},            // no passage
        // a paper's or a journal's issue before the passage
        {"《文汇报》1983.1.6这样一来，轻装上阵。”", "《文汇报》1983.1.6：“这样一来，轻装上阵。”"},
        {"《求是》1996年第17期这类机构不能包打天下。”", "《求是》1996年第17期：“这类机构不能包打天下。”"},
        {"《人民日报》1988年12月31日披露了真相。”", "《人民日报》1988年12月31日：“披露了真相。”"},
        {"《人民文学》1977年1第一期总理经常熬更守夜。”", "《人民文学》1977年1第一期总理经常熬更守夜。”"},  // garbled
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(RestoreTitleColon(s), std::string(c.in) != c.out) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(Texts, OpeningQuotesRestoredOnlyWhereOnePlaceFits) {
    QuoteIndex q;
    q.Add("大写作“壹”。最小的正整数");
    q.Add("《汉书·诸葛丰传》：“今以四海之大，曾无伏节死谊之臣。”");
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {
             Case{"本义数词。大写作壹”。", "本义数词。大写作“壹”。"},
             Case{"《汉书·诸葛丰传》今以四海之大，曾无伏节死谊之臣。”",
                  "《汉书·诸葛丰传》：“今以四海之大，曾无伏节死谊之臣。”"},
             Case{"又称写壹”。", "又称写壹”。"},    // other characters before it: not the same sentence
             Case{"大写作“壹”。", "大写作“壹”。"},  // nothing to mend
         }) {
        std::string t = c.in;
        q.Mend(t);
        EXPECT_EQ(t, c.out) << c.in;
    }
    EXPECT_EQ(OrphanCloses("a”b“c”d”").size(), 2u);
    std::string titles = "《吕氏春秋·察今》》楚人";
    EXPECT_EQ(BalanceTitleMarks(titles), 1);
    EXPECT_EQ(titles, "《吕氏春秋·察今》楚人");
}

TEST(Explanations, BasicTextLosesItsDebrisAndNeverACutSense) {
    XinhuaWord w;
    w.explanation =
        "中 \n\n (指事。本义中心)\n\n 同本义 \n\n 又如人中(人\n\n 陆路交\n\n 通要冲)\n\n 中zhōng\n\n ⒈里，内\n\n ⒐\n\n "
        "①中心地区。\n\n ⒒\n\n ⒓";
    w.more =
        "中 zhong 部首 丨 部首笔画 01 总笔画 04  中\n(1)\n(指事。本义中心)\n(2)\n同本义 [center]\n"
        "又如人中(人嘴上唇当中处);华中\n陆路交通要冲)\n";
    const MoreIndex more({&w});
    ExplanationCounts counts;
    EXPECT_EQ(
        BasicFromXinhua("中", {&w}, more, counts),
        (std::vector<std::string>{"(指事。本义中心)", "同本义", "陆路交通要冲)", "zhōng", "⒈里，内", "⒐①中心地区。"}));
    EXPECT_EQ(counts.headersDropped, 1);
    EXPECT_EQ(counts.cutLinesDropped, 1);
    EXPECT_EQ(counts.splitLinesJoined, 1);
    EXPECT_EQ(counts.emptyNumbersDropped, 2);

    XinhuaWord rare;
    rare.explanation = "磌tián 1.石落声。 2.柱下石础。";
    rare.more = "搜索与“磌”有关的包含有“磌”字的成语 查找以“磌”打头的成语接龙";
    EXPECT_EQ(BasicFromXinhua("磌", {&rare}, MoreIndex({&rare}), counts),
              (std::vector<std::string>{"tián", "1.石落声。", "2.柱下石础。"}));
    EXPECT_TRUE(DetailFromXinhua("磌", {&rare}, {}, {}, counts).empty());

    // A headline's reading glued to its sense goes on a line of its own; letters that are
    // no reading stay where they are.
    XinhuaWord glued;
    glued.explanation = "壬\n(象形)\n壬rén天干第九位。也用作次序第九。\n壬xyz说明";
    ExplanationCounts apart;
    EXPECT_EQ(BasicFromXinhua("壬", {&glued}, MoreIndex({&glued}), apart),
              (std::vector<std::string>{"(象形)", "rén", "天干第九位。也用作次序第九。", "xyz说明"}));
    EXPECT_EQ(apart.headlineReadingsApart, 1);

    // After a space or a form in parentheses too; the classical lines before the headline,
    // when the detailed text has each of them, are left to it.
    XinhuaWord formed;
    formed.explanation = "帙\n(形声。从巾)\n同本义\n帙（袠）zhì包书的套子。\n帙 zhì书的卷册。";
    formed.more = "帙\n(1)\n(形声。从巾)\n(2)\n同本义 [book cover]\n";
    ExplanationCounts copies;
    EXPECT_EQ(BasicFromXinhua("帙", {&formed}, MoreIndex({&formed}), copies),
              (std::vector<std::string>{"zhì", "包书的套子。", "书的卷册。"}));
    EXPECT_EQ(copies.classicalCopiesDropped, 2);
    formed.more.clear();  // the only copy of them: they stay
    EXPECT_EQ(BasicFromXinhua("帙", {&formed}, MoreIndex({&formed}), copies).front(), "(形声。从巾)");

    // Another character's entry run into the text ends it: after a stop, with letters stuck
    // before it, or as a headline of its own; the entry of a form of the character's own stays,
    // and so does a raw header that names another character.
    struct RunIn {
        const char *ch, *text;
        std::vector<std::string> related, basic;
        int cut;
    };
    for (const RunIn& c : {
             RunIn{"痣",
                   "痣\n皮肤上的斑点。一般没有不适感觉。执（執）zhí\n⒈握，持。",
                   {},
                   {"皮肤上的斑点。一般没有不适感觉。"},
                   1},
             RunIn{"伎", "伎\n⒊歌女。jii剂（劑）jì\n⒈药剂。", {}, {"⒊歌女。"}, 1},
             RunIn{"氾", "氾\n漂浮。\n反 fǎn\n⒈翻转。", {}, {"漂浮。"}, 1},
             RunIn{"涼", "涼\n同“凉”。\n凉（涼）liáng\n⒈稍冷。", {}, {"同“凉”。", "凉（涼）liáng", "⒈稍冷。"}, 0},
             RunIn{"栢", "栢\n同“柏”。\n柏 bǎi\n常绿乔木。", {"柏"}, {"同“柏”。", "柏 bǎi", "常绿乔木。"}, 0},
             RunIn{
                 "藉", "籍  jie\n（形声）\n藉jiè\n⒈垫在下面的东西。", {}, {"（形声）", "jiè", "⒈垫在下面的东西。"}, 0},
             RunIn{"藉", "藉\n（形声）\n籍jí\n⒈登记。", {}, {"（形声）"}, 1},
         }) {
        SCOPED_TRACE(c.ch);
        XinhuaWord run;
        run.explanation = c.text;
        ExplanationCounts n;
        EXPECT_EQ(BasicFromXinhua(c.ch, {&run}, MoreIndex({&run}), n, c.related), c.basic);
        EXPECT_EQ(n.foreignEntriesCut, c.cut);
    }
}

TEST(Explanations, SensesPerReadingOfTheCommonCharacters) {
    const auto entry =
        nlohmann::ordered_json::parse(R"J({"char": "轮", "explanations": [{"contents": ["(形声。从车)"]}],
        "pronunciations": [{"pinyin": " lǔn", "explanations": [[{"details": ["1.车～子。", "2.图形的外围。", "4."]}]]},
                           {"pinyin": "ron", "explanations": [{"contents": ["助词。"]}]},
                           {"pinyin": "lún", "explanations": [{"details": []}]}]})J");
    std::vector<Reading> readings(1);
    ParseReading("lún", readings[0]);
    ExplanationCounts counts;
    const std::set<Syllable> any{S("lun", 2)};
    EXPECT_EQ(BasicFromDetail(entry, "轮", readings, any, MoreIndex({}), counts),
              (std::vector<std::string>{"lún", "1.车～子。", "2.图形的外围。", "助词。"}));
    EXPECT_EQ(counts.readingLinesFixed, 1);    // lǔn is no reading of 轮
    EXPECT_EQ(counts.readingLinesDropped, 1);  // "ron" is no pinyin
    EXPECT_EQ(counts.emptyNumbersDropped, 1);

    // A second block's headline of the same reading keeps only its sense.
    const auto chu = nlohmann::ordered_json::parse(R"J({"char": "厨",
        "pronunciations": [{"pinyin": "chú", "explanations": [{"contents": ["做饭菜的～房。",
                            "厨（弉）chú做饭作菜的地方～房。", "厨（廚）chú"]}]}]})J");
    ParseReading("chú", readings[0]);
    EXPECT_EQ(BasicFromDetail(chu, "厨", readings, {S("chu", 2)}, MoreIndex({}), counts),
              (std::vector<std::string>{"chú", "做饭菜的～房。", "做饭作菜的地方～房。"}));

    // Readings whose texts are quotations give way to a modern general text.
    const auto chang =
        nlohmann::ordered_json::parse(R"J({"char": "长", "explanations": [{"contents": ["两端的距离：长度。"]}],
        "pronunciations": [{"pinyin": "cháng", "explanations": [{"contents": ["巽为长。--《易·说卦》", "与“短”相对"]}]}]})J");
    EXPECT_EQ(BasicFromDetail(chang, "长", {}, {}, MoreIndex({}), counts),
              std::vector<std::string>{"两端的距离：长度。"});
}

TEST(Explanations, AReadingNoBasicTextExplainsTakesTheDetailedTextsDefinitions) {
    const std::vector<std::string> detail = {"长（一）",
                                             "cháng",
                                             "(1)时间久 [of long duration]",
                                             "长（二）",
                                             "繁体：長",
                                             "zhǎng",
                                             "(1)(形声)",
                                             "(2)老，年高 [old]",
                                             "长，老也。--《广雅》",
                                             "(3)又如长艾(老年)",
                                             "(4)同本义 [grow]",
                                             "(5)[chief]∶首领",
                                             "(6)老，年高 [elder]",
                                             "长辈",
                                             "zhǎngbèi"};
    std::vector<std::string> basic = {"cháng", "(1)两端的距离：～度。"};
    EXPECT_EQ(AddReadingsFromDetail(basic, detail, Readings({"cháng", "zhǎng"})), 1);
    EXPECT_EQ(basic, (std::vector<std::string>{"cháng", "(1)两端的距离：～度。", "zhǎng", "(1)老，年高", "(2)首领"}));
    // A text of readings the entry does not carry stands as it is.
    std::vector<std::string> foreign = {"gòng", "1.赐给。"};
    EXPECT_EQ(AddReadingsFromDetail(foreign, detail, Readings({"zhǎng"})), 0);
    EXPECT_EQ(foreign.size(), 2u);
}

TEST(Explanations, DetailWithoutRawLinesAndWithTheRightTraditionalForm) {
    XinhuaWord w;
    w.more =
        "长 chang、zhang 部首 长 部首笔画 04 总笔画 04  长\nlong；length；lasting；\n长1\n(1)\n閘\ncháng\n(2)\n"
        "(象形。本义两点距离大)\n(3)\n时间久 [of long duration]\n(4)\n郑码rhm，u957f，gbkb3a4\n"
        "笔画数4，部首长，笔顺编号3154\n";
    ExplanationCounts counts;
    EXPECT_EQ(DetailFromXinhua("长", {&w}, {"長"}, {}, counts),
              (std::vector<std::string>{"长1", "繁体：長", "cháng", "(1)(象形。本义两点距离大)",
                                        "(2)时间久 [of long duration]"}));
    EXPECT_EQ(counts.traditionalFixed, 1);
    EXPECT_EQ(counts.detailHeadersDropped, 1);
    EXPECT_EQ(counts.englishLinesDropped, 1);
    EXPECT_EQ(counts.codeLinesDropped, 2);
    EXPECT_EQ(counts.emptyNumbersDropped, 1);

    XinhuaWord two;  // two forms, the senses after them counted from 1
    two.more = "(1)\n僥、儌\njiǎo\n(2)\n贪求不止\n(3)\n又如侥速\n";
    EXPECT_EQ(DetailFromXinhua("侥", {&two}, {"僥"}, {"儌"}, counts),
              (std::vector<std::string>{"繁体：僥", "异体：儌", "jiǎo", "(1)贪求不止", "(2)又如侥速"}));
    // Neither a traditional form nor a variant Unihan knows: no form line at all.
    XinhuaWord unknown;
    unknown.more = "(1)\n地、墬\ndì\n(2)\n大地\n";
    const int leftOut = counts.formsLeftOut;
    EXPECT_EQ(DetailFromXinhua("地", {&unknown}, {}, {}, counts), (std::vector<std::string>{"dì", "(1)大地"}));
    EXPECT_EQ(counts.formsLeftOut, leftOut + 1);

    XinhuaWord oneLine;  // a whole detailed text on one line, the header first
    oneLine.more =
        "佌 ci 部首 亻 部首笔画 02 总笔画 08  佌 cǐ 小的 [small]。 郑码nirr，u4f4c，gbk81d5 "
        "笔画数8，部首亻，笔顺编号32";
    EXPECT_EQ(DetailFromXinhua("佌", {&oneLine}, {}, {}, counts), std::vector<std::string>{"cǐ 小的 [small]。"});
}

TEST(Idioms, AuthorMarksSandhiAndCharacters) {
    struct Case {
        const char* in;
        const char* out;
        bool ok;
    };
    for (const Case& c :
         {Case{"喊希特勒万岁”。★邹韬奋《法西斯作风的罪恶》", "喊希特勒万岁”。（邹韬奋《法西斯作风的罪恶》）", true},
          Case{"不用～。", "不用～。", true}, Case{"猢狲猴子★子进了口袋。", "猢狲猴子★子进了口袋。", false},
          Case{"～的孽畜。★明·方汝浩《禅真逸史》第十一★苗龙离座", "", false}}) {
        std::string t = c.in;
        bool changed = false;
        EXPECT_EQ(RepairAuthorMark(t, changed), c.ok) << c.in;
        if (c.ok) {
            EXPECT_EQ(t, c.out) << c.in;
        }
    }
    EXPECT_EQ(CitationTone(U'一', S("yi", 4)), S("yi", 1));
    EXPECT_EQ(CitationTone(U'不', S("bu", 2)), S("bu", 4));
    EXPECT_EQ(CitationTone(U'衣', S("yi", 4)), S("yi", 4));
    EXPECT_EQ(IdiomCharacters("日计不足，岁计有余").size(), 8u);
}

TEST(Idioms, ReadingsCheckedAgainstTheCharactersAndTextsRepaired) {
    IdiomSet set([](const std::string& u) { return std::string(u.size() / 3 * 2, '\xB0'); });  // every character GBK
    set.AddBysyk({{"1", "物美价廉", "jià  lián  wù  měi", "东西好。", "", "", ""},
                  {"2", "卑谄足恭", "bēi  chǎn  jǜ  gōng", "过分恭敬。", "", "", ""},
                  {"3", "有的放矢", "yǒu  dǐ  fàng  shǐ", "", "", "", ""},
                  {"4", "怪字成语", "guài  zì  chèng  yū", "", "", "", ""}});
    set.AddXinhua("物美价廉", "wù měi jià lián", {"无", "《书》物美”", "～。★鲁迅《坟》"});
    set.AddXinhua("山陬海\uE31A", "shān zōu hǎi shì", {"", "", ""});  // a private-use character: no idiom
    std::map<char32_t, std::set<Syllable>> any = {{U'物', {S("wu", 4)}},
                                                  {U'美', {S("mei", 3)}},
                                                  {U'价', {S("jia", 4)}},
                                                  {U'廉', {S("lian", 2)}},
                                                  {U'卑', {S("bei", 1)}},
                                                  {U'谄', {S("chan", 3)}},
                                                  {U'足', {S("zu", 2), S("ju", 4)}},
                                                  {U'恭', {S("gong", 1)}},
                                                  {U'有', {S("you", 3)}},
                                                  {U'的', {S("de", 5), S("di", 2), S("di", 4)}},
                                                  {U'放', {S("fang", 4)}},
                                                  {U'矢', {S("shi", 3)}},
                                                  {U'怪', {S("guai", 4)}},
                                                  {U'字', {S("zi", 4)}},
                                                  {U'成', {S("cheng", 2)}},
                                                  {U'语', {S("yu", 3), S("yu", 4)}}};
    CharReadingsLookup lookup = LookupOf(any);
    IdiomCounts counts;
    set.Build(lookup, {{"卑谄足恭", "bēi chǎn zú gōng"}, {"有的放矢", "yǒu dì fàng shǐ"}}, counts);
    auto reading = [&](const char* w) {
        std::string s;
        for (const Syllable& y : set.All()[set.IndexOf(w)].syllables) s += (s.empty() ? "" : " ") + y.Marked();
        return s;
    };
    EXPECT_FALSE(set.Has("山陬海\uE31A"));
    EXPECT_EQ(reading("物美价廉"), "wù měi jià lián");   // one syllable per character, each its own
    EXPECT_EQ(reading("卑谄足恭"), "bēi chǎn jù gōng");  // jǜ is jù, a reading of 足 (“足：音‘巨’”)
    EXPECT_EQ(reading("有的放矢"), "yǒu dì fàng shǐ");   // dǐ is no reading of 的: the word list's dì
    EXPECT_EQ(reading("怪字成语"), "guài zì chéng yū");  // 成 has one reading; 语 two, neither yū: unsettled
    const Idiom& wm = set.All()[set.IndexOf("物美价廉")];
    EXPECT_EQ(wm.texts.explanation, "东西好。");
    EXPECT_EQ(wm.texts.example, "～。（鲁迅《坟》）");
    EXPECT_EQ(counts.syllablesFromOtherSource, 4);
    EXPECT_EQ(counts.syllablesFromWordList, 1);
    EXPECT_EQ(counts.syllablesOnlyReading, 1);
    EXPECT_EQ(counts.syllablesUnsettled, 1);
}

TEST(Sources, CsvQuotesAndAMissingFileNamesItsSetting) {
    const auto rows = ParseCsv("12,\"a,b\",\"say \"\"hi\"\"\",,\"x\"\r\n\r\n14,\"c\"\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"12", "a,b", "say \"hi\"", "", "x"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"14", "c"}));
    try {
        ReadDataSet("/nonexistent", "x.json", "QJ_SOURCES_DIR");
        ADD_FAILURE() << "no error";
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("QJ_SOURCES_DIR"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("/nonexistent/x.json"), std::string::npos);
    }
}

TEST(Strokes, OutlinesAndCentreLinesFlippedAndWhatIsRefused) {
    std::vector<qj::detail::OutlineStep> steps;
    ASSERT_TRUE(ParseOutline("M 323 706 Q 325 699 328 694 C 1 2 3 4.5 5 -6 L 0 900 Z", steps));
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].op, qj::detail::OutlineOp::Move);
    EXPECT_EQ(steps[0].p[0].x, 323);
    EXPECT_EQ(steps[0].p[0].y, 900 - 706);
    EXPECT_EQ(steps[1].p[1].y, 900 - 694);
    EXPECT_EQ(steps[2].p[1].y, 900 - 4.5);
    EXPECT_EQ(steps[2].p[2].y, 906);
    EXPECT_EQ(steps[3].p[0].y, 0);
    EXPECT_EQ(steps[4].op, qj::detail::OutlineOp::Close);
    for (const char* bad : {"", "Q 1 2 3 4 Z", "M 1 2 L 3 Z", "M 1 2 A 3 4 Z", "M 1 2 L 3 4", "M 1 x Z"})
        EXPECT_FALSE(ParseOutline(bad, steps)) << bad;

    const auto entry = nlohmann::json::parse(R"({"strokes": ["M 0 0 L 10 0 Z", "M 0 0 L 0 10 Z"],
        "medians": [[[0, 900], [10, 900]], [[1, 2], [3, 4], [5, 6]]], "radStrokes": [1]})");
    qj::detail::StrokeOrder s;
    ASSERT_TRUE(ParseStrokeEntry(entry, s));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FALSE(s[0].radical);
    EXPECT_TRUE(s[1].radical);
    EXPECT_EQ(s[0].median[0].y, 0);
    EXPECT_EQ(s[1].median.size(), 3u);
    for (const char* bad : {R"({"strokes": ["M 0 0 L 1 1 Z"], "medians": []})",
                            R"({"strokes": ["M 0 0 L 1 1 Z"], "medians": [[[0, 0]]]})",
                            R"({"strokes": ["M 0 0 L 1 1 Z"], "medians": [[[0, 0], [1]]]})",
                            R"({"strokes": ["M 0 0 L 1 1 Z"], "medians": [[[0, 0], [1, 1]]], "radStrokes": [1]})",
                            R"({"strokes": [], "medians": []})", R"([])"})
        EXPECT_FALSE(ParseStrokeEntry(nlohmann::json::parse(bad), s)) << bad;
}

TEST(Readings, OrderedByTheWordsTheyStandIn) {
    auto readings = [](std::initializer_list<const char*> marked) {
        std::vector<Reading> out;
        for (const char* m : marked) {
            Reading r;
            EXPECT_TRUE(ParseReading(m, r)) << m;
            out.push_back(r);
        }
        return out;
    };
    ReadingUse use;
    use.Add("增长", "zēng zhǎng", 2e-8);
    use.Add("长期", "cháng qī", 9e-9);
    use.Add("长江", "cháng jiāng", 6e-9);
    use.Add("长", "cháng", 4e-8);      // alone, as a word of its own
    use.Add("一样", "yí yàng", 5e-9);  // spoken tone of 一: counts as yī
    use.Add("不要", "bú yào", 5e-9);
    use.Add("长长久久", "cháng cháng", 1);  // not syllable for syllable: tells nothing
    std::vector<Reading> chang = readings({"zhǎng", "cháng", "zhàng"});
    OrderByUse(chang, use.Of(U'长'));
    EXPECT_EQ(JoinMarked(chang), "cháng,zhǎng,zhàng");  // 9+6+40 against 20; zhàng, unseen, last
    std::vector<Reading> yi = readings({"yí", "yī"}), bu = readings({"bú", "bù"});
    OrderByUse(yi, use.Of(U'一'));
    OrderByUse(bu, use.Of(U'不'));
    EXPECT_EQ(JoinMarked(yi), "yī,yí");
    EXPECT_EQ(JoinMarked(bu), "bù,bú");
    std::vector<Reading> none = readings({"hǎo", "hào"});
    OrderByUse(none, use.Of(U'好'));
    EXPECT_EQ(JoinMarked(none), "hǎo,hào");
}

TEST(Readings, TheDictionaryFirstReadingGivesWayOnlyToAFarCommonerOne) {
    ReadingUse use;
    use.Add("为", "wèi", 3e-7);  // the list reads 为 alone as wèi
    use.Add("成为", "chéng wéi", 1e-7);
    use.Add("了", "le", 9e-7);
    use.Add("了解", "liǎo jiě", 2e-8);
    Reading wei, liao;
    ASSERT_TRUE(ParseReading("wéi", wei));
    ASSERT_TRUE(ParseReading("liǎo", liao));
    std::vector<Reading> w = Readings({"wèi", "wéi"}), l = Readings({"le", "liǎo"});
    KeepDictionaryFirst(w, wei, use.Of(U'为'));   // 3 times as much: the dictionary stands
    KeepDictionaryFirst(l, liao, use.Of(U'了'));  // 45 times: the particle stays first
    EXPECT_EQ(JoinMarked(w), "wéi,wèi");
    EXPECT_EQ(JoinMarked(l), "le,liǎo");
}

TEST(Modern, BlocksOfTheDetailedTextOnePerReading) {
    const XinhuaWord w{"",
                       "重\nchóng\n(1)\n重复 [repeat]\n重2\nzhòng\n(1)\n古义\n"
                       "重1\nzhòng\u3000ㄓㄨㄥ\u255d\n(1)\n分量较大：～负。\n(2)\n\n"
                       "郑码mekb，u91cd，gbkd6d8\n笔画数9，部首里，笔顺编号312511211\nagain；\n"
                       "重2\n（重）\nchóng\u3000ㄔㄨㄥˊ\n(1)\n再～复。\n〔～庆〕地名。\n郑码mekb\n"
                       "重1\nzhòng\u3000ㄓㄨㄥ\u255d\n(1)\n一个副本\n"};
    const std::vector<ModernBlock> b = ModernBlocks("重", {&w});
    ASSERT_EQ(b.size(), 2u);  // blocks without zhuyin are the detailed text's; the second zhòng is a copy
    EXPECT_EQ(b[0].reading.Marked(), "zhòng");
    EXPECT_EQ(b[0].senses, (std::vector<std::string>{"(1)分量较大：～负。"}));  // an empty (2) dropped
    EXPECT_EQ(b[1].reading.Marked(), "chóng");
    EXPECT_EQ(b[1].senses, (std::vector<std::string>{"(1)再～复。", "〔～庆〕地名。"}));
    EXPECT_EQ(BasicFromModern(b),
              (std::vector<std::string>{"zhòng", "(1)分量较大：～负。", "chóng", "(1)再～复。", "〔～庆〕地名。"}));
}

TEST(Modern, TheColonBeforeExamplesComesBackOnlyWhereAWordShowsWhere) {
    WordList words;
    for (const char* w : {"地球", "质地",   "命令", "结束", "完结", "了然", "任凭", "惆怅", "媳妇",    "衣扣",
                          "排泄", "差不多", "近似", "局促", "船只", "新闻", "可能", "不了", "次数",    "经过",
                          "款项", "交易",   "计算", "昨天", "衣裳", "量词", "行凶", "印记", "相对湿度"})
        words.AddKnown(w);
    for (const char* i : {"拦腰截断", "谬以千里", "朝秦暮楚"}) words.AddIdiom(i);
    ClauseIndex clauses;  // clauses the other texts write
    for (const char* t : {"义为，指说话的同时。这时候，", "争宠“而心害其能”", "相信，运气。", "乏：疲倦，疲乏无力。",
                          "量词，用于某些有顶的东西。"})
        clauses.Add(t);
    struct Case {
        const char *ch, *sense, *after;
        ColonRepair how;
    };
    for (const Case& c : {
             Case{"地", "(1)人类生长活动的所在～球（行星）。～心说。", "(1)人类生长活动的所在：～球（行星）。～心说。",
                  ColonRepair::ByWord},
             Case{"地", "(10)底子质～。", "(10)底子：质～。", ColonRepair::ByWord},  // 质地, not 地 alone
             // an idiom is an example too, unless it begins after a comma: it may be half of one
             Case{"拦", "对准，正对着～腰截断。", "对准，正对着：～腰截断。", ColonRepair::ByWord},
             Case{"谬", "差误差以毫厘，～以千里。", "差误差以毫厘，～以千里。", ColonRepair::Left},
             // the word found may carry its reading; a reading of the definition's stays with it
             Case{"凶", "(4)关于杀伤的行（xíng）～。帮～。", "(4)关于杀伤的：行（xíng）～。帮～。",
                  ColonRepair::ByWord},
             Case{"秦", "(1)诸侯国名，在今陕西省一带朝（zhāo）～暮楚。",
                  "(1)诸侯国名，在今陕西省一带：朝（zhāo）～暮楚。", ColonRepair::ByWord},
             Case{"记", "(4)符号，标识（zhì）印～。", "(4)符号，标识（zhì）：印～。", ColonRepair::ByWord},
             // a word a sentence goes on with, before the word found, begins the example where a
             // word of the definition ends before it, and leaves the place unknown where none does
             Case{"近", "3.相似，差不多太～似。", "3.相似，差不多：太～似。", ColonRepair::ByWord},
             Case{"局", "8.狭小此巷太～促。", "8.狭小此巷太～促。", ColonRepair::Left},
             // a complement found goes with the verb before it
             Case{"了", "(3)表示可能或不可能看不～。办得～。", "(3)表示可能或不可能：看不～。办得～。",
                  ColonRepair::ByWord},
             Case{"旨", "皇帝命令或传达皇帝的命令～付。～召。", "皇帝命令或传达皇帝的命令：～付。～召。",
                  ColonRepair::ByTilde},
             // 结束完～ could be 结束：完了 or 结束完：了; 完了 is unknown, but the synonym of
             // 完结 ends with 结束.
             Case{"了", "(2)完结，结束完～。～结。", "(2)完结，结束：完～。～结。", ColonRepair::AfterWordSynonyms},
             Case{"了", "4.能干她可～得。", "4.能干她可～得。", ColonRepair::Left},
             Case{"让", "(5)被～雨淋了。", "(5)被：～雨淋了。", ColonRepair::ByDefinition},
             Case{"让", "(4)任凭～他闹去。", "(4)任凭：～他闹去。", ColonRepair::ByDefinition},
             // a definition of two characters that is no word: the example may begin inside it
             Case{"让", "(3)许，使不～他来。", "(3)许，使不～他来。", ColonRepair::Left},
             Case{"这", "(2)指说话的同时～时候。他～就来。", "(2)指说话的同时：～时候。他～就来。",
                  ColonRepair::ByClause},
             Case{"乏", "(1)疲倦疲～无力。", "(1)疲倦：疲～无力。", ColonRepair::ByClause},
             // a stop where the colon was; no example begins after a 、
             Case{"怅", "失意；不痛快；惆～。", "失意；不痛快：惆～。", ColonRepair::ByWord},
             Case{"妇", "3.儿媳，媳～。", "3.儿媳：媳～。", ColonRepair::ByWord},
             Case{"扣", "(2)纽子、衣～。", "(2)纽子、衣～。", ColonRepair::Left},
             // a measure word's examples begin with their number
             Case{"顶", "(11)量词，用于某些有顶的东西两～帽子。", "(11)量词，用于某些有顶的东西：两～帽子。",
                  ColonRepair::ByNumber},
             Case{"柄", "6.量词。两～斧子。", "6.量词：两～斧子。", ColonRepair::ByNumber},
             Case{"床", "(3)量词，用于被褥等两～被。", "(3)量词，用于被褥等：两～被。", ColonRepair::ByNumber},
             Case{"艘", "量词，指船只三～轮船。", "量词，指船只：三～轮船。", ColonRepair::ByNumber},
             Case{"辆", "量词，指车一～汽车。车～。", "量词，指车：一～汽车。车～。", ColonRepair::ByNumber},
             Case{"则", "(9)量词，指成文的条数新闻两～。", "(9)量词，指成文的条数新闻两～。", ColonRepair::Left},
             Case{"溜", "量词，指行列，排一～三间房。", "量词，指行列，排一～三间房。", ColonRepair::Left},
             // after a gloss, a list with its lead, what is counted in words each, one character after a stop
             Case{"列", "5.量词（用于成行列的）两～火车。", "5.量词（用于成行列的）：两～火车。",
                  ColonRepair::ByNumber},
             Case{"起", "10.量词。指批、群、件、宗等一～货物。", "10.量词。指批、群、件、宗等：一～货物。",
                  ColonRepair::ByNumber},
             Case{"注", "(7)量词，多用于款项或交易一～钱。", "(7)量词，多用于款项或交易：一～钱。",
                  ColonRepair::ByNumber},
             Case{"伙", "3.量词。群一～小孩。", "3.量词。群：一～小孩。", ColonRepair::ByNumber},
             // the example's verb or noun before the number
             Case{"下", "(17)量词，指动作次数打三～。", "(17)量词，指动作次数：打三～。", ColonRepair::ByNumber},
             Case{"场", "(2)量词，指一事起迄的经过下了一～雨。", "(2)量词，指一事起迄的经过：下了一～雨。",
                  ColonRepair::ByNumber},
             Case{"扇", "3.量词门两～。", "3.量词：门两～。", ColonRepair::ByNumber},
             // not a noun after 的, a time, a character that comes again, a fraction, a count named before
             Case{"抱", "(7)量词表示两臂合围的量一～草。", "(7)量词表示两臂合围的量一～草。", ColonRepair::Left},
             Case{"号", "(8)量词，用于人数昨天去了几十～人。", "(8)量词，用于人数昨天去了几十～人。",
                  ColonRepair::Left},
             Case{"桄", "⒋量词。用于计算线三～线。", "⒋量词。用于计算线三～线。", ColonRepair::Left},
             Case{"毛", "(10)量词，等于一圆钱的十分之一两～钱。", "(10)量词，等于一圆钱的十分之一两～钱。",
                  ColonRepair::Left},
             Case{"和", "(2)量词，指换水的次数衣裳洗了三～水。", "(2)量词，指换水的次数衣裳洗了三～水。",
                  ColonRepair::Left},
             Case{"袭", "(4)量词，指成套的衣服，衣一～。", "(4)量词，指成套的衣服，衣一～。", ColonRepair::Left},
             // a definition ending with 的, unless a pronoun shows the clause may be a sentence
             Case{"下", "(4)次序或时间在后的～卷。～次。", "(4)次序或时间在后的：～卷。～次。", ColonRepair::AfterOf},
             Case{"事", "关系和责任你走吧，没你的～了。", "关系和责任你走吧，没你的～了。", ColonRepair::Left},
             Case{"岔", "山脉分歧的地方～道。～子。", "山脉分歧的地方：～道。～子。", ColonRepair::AfterOf},
             // a definition ending with a gloss in parentheses, not with a reading
             Case{"拉", "7.排泄（大小便）～屎。～尿。", "7.排泄（大小便）：～屎。～尿。", ColonRepair::AfterGloss},
             Case{"卡", "(2)夹东西的器具发（fà）～。", "(2)夹东西的器具发（fà）～。", ColonRepair::Left},
             // a note of the sense's old reading is the definition's, before the example's first characters too
             Case{"胜", "(6)尽（旧读shēng）不～感激。", "(6)尽（旧读shēng）：不～感激。", ColonRepair::AfterGloss},
             Case{"哑", "(5)笑声（旧读è）～然失笑。", "(5)笑声（旧读è）：～然失笑。", ColonRepair::AfterGloss},
             // 相对 after a quoted term ends the definition, though 相对湿度 is a word
             Case{"湿", "(1)含的水分多，与干”相对～度。潮～。", "(1)含的水分多，与干”相对：～度。潮～。",
                  ColonRepair::ByWord},
             Case{"因", "5.于是，就秦军解（懈）～大破之。", "5.于是，就秦军解（懈）～大破之。", ColonRepair::Left},
             Case{"驾", "(1)把车套在牲口身上，使拉（车或农具）～车。", "(1)把车套在牲口身上，使拉（车或农具）：～车。",
                  ColonRepair::AfterGloss},  // a note of four characters after a short clause
             // a quoted term the definition names or sets the character against
             Case{"横", "(3)东西向的，与“纵”相对～贯东西。", "(3)东西向的，与“纵”相对：～贯东西。",
                  ColonRepair::AfterTerm},
             Case{"英", "(6)指英国”～文。", "(6)指英国”：～文。", ColonRepair::AfterTerm},
             Case{"深", "1.距离大，跟“浅”相对水～千尺。", "1.距离大，跟“浅”相对：水～千尺。", ColonRepair::AfterTerm},
             Case{"叫", "(3)喊，呼喊人叫“好”～了起来。", "(3)喊，呼喊人叫“好”～了起来。", ColonRepair::Left},
             Case{"批", "(5)量词，用于大宗的事物一～货物。", "(5)量词，用于大宗的事物：一～货物。",
                  ColonRepair::ByNumber},
             // a quotation whose “ was lost may begin before the clause; a clause that goes on from a quotation
             Case{"害", "(7)妒忌上官大夫与之同列，争宠而心～其能”。", "(7)妒忌上官大夫与之同列，争宠而心～其能”。",
                  ColonRepair::Left},
             // one-character synonyms end the definition; a longer item may begin the example
             Case{"捣", "(1)砸，舂～米。～蒜。", "(1)砸，舂：～米。～蒜。", ColonRepair::AfterSynonyms},
             Case{"回", "返，还，归～家乡。", "返，还，归：～家乡。", ColonRepair::AfterSynonyms},
             Case{"冻", "感到寒冷或受到寒冷外面很冷，真～得慌。", "感到寒冷或受到寒冷外面很冷，真～得慌。",
                  ColonRepair::Left},
             // the first example has the shape of a later one, not a particle's nor after a leading word
             Case{"哭", "因痛苦或悲哀而流泪发声～喊。～泣。啼～。", "因痛苦或悲哀而流泪发声：～喊。～泣。啼～。",
                  ColonRepair::ByLaterExample},
             Case{"哭", "流泪发声～喊。这是别的。", "流泪发声～喊。这是别的。", ColonRepair::Left},
             Case{"主", "(7)旧时为死人立的牌位木～。神～。", "(7)旧时为死人立的牌位：木～。神～。",
                  ColonRepair::ByLaterExample},
             Case{"诀", "辞别，多指长别，永别与母～。～别。永～。", "辞别，多指长别，永别与母～。～别。永～。",
                  ColonRepair::Left},
             Case{"积", "中医指儿童消化不良的病这孩子有～。捏～。", "中医指儿童消化不良的病这孩子有～。捏～。",
                  ColonRepair::Left},

             Case{"得", "(2)完成，实现饭～了。～逞。", "(2)完成，实现饭～了。～逞。", ColonRepair::Left},
             Case{"怪", "(2)怨，责备不～你。～罪。", "(2)怨，责备不～你。～罪。", ColonRepair::Left},
             Case{"澡", "洗，沐浴以清水～之。～堂。", "洗，沐浴以清水～之。～堂。", ColonRepair::Left},
             Case{"刷", "〔～白〕色白而略微发青。", "〔～白〕色白而略微发青。", ColonRepair::NotGlued},
             Case{"了", "1.明白：～然。", "1.明白：～然。", ColonRepair::NotGlued},
             Case{"了", "助词。", "助词。", ColonRepair::NotGlued},
         }) {
        std::string s = c.sense;
        EXPECT_EQ(RestoreExampleColon(s, c.ch, words, &clauses), c.how) << c.sense;
        EXPECT_EQ(s, c.after);
        EXPECT_EQ(IsGluedSense(s), c.how == ColonRepair::Left) << s;
    }
}

TEST(Modern, AnExampleWrittenOutElsewhereSynonymsOfAWordEachOrAPronounShowWhereTheColonGoes) {
    WordList words;
    for (const char* w : {"丢失", "遗失", "惊慌", "恐惧", "一定", "无论", "无论如何", "叹词", "表示", "妒忌", "不良",
                          "完美", "能干", "虽然", "就是", "听取", "体裁", "束缚",     "工具", "停住", "出来", "部分",
                          "胳膊", "损伤", "牲畜", "绿叶", "牲口", "疼痛", "器具",     "属于", "世代", "由来", "地方",
                          "诗词", "泉水", "伏案", "睡觉", "聚拢", "碉堡", "东西",     "抵挡", "抵抗", "抗拒", "过分"})
        words.AddKnown(w);
    ClauseIndex clauses;
    clauses.Add("无论如何，能力强。绿叶素荣。缠束，皇姑。辣味刺激。");
    // The other source's detailed lines: examples written out, a quotation cut over two lines.
    const ExampleWitness witness({"(5)\n能干 [able]\n他办事麻利,真行\n",
                                  "上官大夫与之同列,争宠而心害其能。--《史记》\n",
                                  "夫也不良\n歌以讯之。--《诗·陈风》\n三王可迈,五帝可越\n吓毛了\n",
                                  "〔～白〕a line with a tilde is not a witness 他来办事了"});
    struct Case {
        const char *ch, *sense, *after;
        ColonRepair how;
    };
    for (const Case& c : {
             Case{"行", "(5)称赞人能力强他办事麻利，真～。", "(5)称赞人能力强：他办事麻利，真～。",
                  ColonRepair::ByWitness},
             Case{"害", "(7)妒忌上官大夫与之同列，争宠而心～其能”。", "(7)妒忌：上官大夫与之同列，争宠而心～其能”。",
                  ColonRepair::ByWitness},
             // the line before the witness's ends as the definition does: the quotation began earlier
             Case{"讯", "陈诉夫也不良歌以～之。”", "陈诉夫也不良歌以～之。”", ColonRepair::Left},
             // not after a mark, nor after a classical particle or a pronoun
             Case{"讯", "告，陈诉夫也不良，歌以～之。”", "告，陈诉夫也不良，歌以～之。”", ColonRepair::Left},
             Case{"迈", "超过则三王可～，五帝可越”。", "超过则三王可～，五帝可越”。", ColonRepair::Left},
             Case{"毛", "惊慌，恐惧她吓～了。", "惊慌，恐惧：她吓～了。", ColonRepair::AfterWordSynonyms},
             Case{"少", "3.丢失，遗失清查一下～了提包吗？", "3.丢失，遗失：清查一下～了提包吗？",
                  ColonRepair::AfterWordSynonyms},
             // the last item goes on as a longer word; a word class is no synonym
             Case{"绝", "4.一定，无论如何～不允许贪赃枉法。", "4.一定，无论如何～不允许贪赃枉法。", ColonRepair::Left},
             Case{"啊", "叹词，表示惊讶～，真不得了！", "叹词，表示惊讶～，真不得了！", ColonRepair::Left},
             // a sentence begins with a person or a thing pointed at, after a word of the definition
             Case{"坏", "(3)质量差，不完美这所房子不～。", "(3)质量差，不完美：这所房子不～。",
                  ColonRepair::BeforePronoun},
             Case{"行", "7.能干她真～。", "7.能干：她真～。", ColonRepair::BeforePronoun},
             Case{"铐", "(2)用手铐束缚把他～起来。", "(2)用手铐束缚：把他～起来。", ColonRepair::BeforePronoun},
             // not after a conjunction that begins the sentence, a word that leads to a person, nor 他人
             Case{"也", "在复句中表转折意虽然你不说，我～能猜。", "在复句中表转折意虽然你不说，我～能猜。",
                  ColonRepair::Left},
             Case{"乃", "是，就是非他～你。", "是，就是非他～你。", ColonRepair::Left},
             Case{"聱", "(2)不听取他人的意见彼诮以为～者。", "(2)不听取他人的意见彼诮以为～者。", ColonRepair::Left},
             // an attribute and its degree end the definition; an adverb before a degree does not
             Case{"重", "(3)价格高～价收买。", "(3)价格高：～价收买。", ColonRepair::AfterAttribute},
             Case{"亏", "(3)幸而多～你提醒我。", "(3)幸而多～你提醒我。", ColonRepair::Left},
             // the one later example's length that leaves a definition ending with a word
             Case{"行", "10.乐府和古诗的一种体裁长干～。兵车～。", "10.乐府和古诗的一种体裁：长干～。兵车～。",
                  ColonRepair::ByLaterLength},
             Case{"积", "(3)中医指儿童消化不良的病这孩子有～。捏～。", "(3)中医指儿童消化不良的病这孩子有～。捏～。",
                  ColonRepair::Left},
             // every later example two characters: the first is two, a reading with its character
             Case{"篙", "撑船工具竹～。～工。", "撑船工具：竹～。～工。", ColonRepair::ByPairedExamples},
             Case{"止", "(2)拦阻，使停住～痛。禁～。", "(2)拦阻，使停住：～痛。禁～。", ColonRepair::ByPairedExamples},
             Case{"达", "(6)传出来传（chuán）～。转（zhuǎn）～。", "(6)传出来：传（chuán）～。转（zhuǎn）～。",
                  ColonRepair::ByPairedExamples},
             Case{"牢", "(2)祭品的牲畜太～（牛、羊、豕）。少～。", "(2)祭品的牲畜：太～（牛、羊、豕）。少～。",
                  ColonRepair::ByPairedExamples},
             // not ～儿 alone, a degree before the ～ with no later example of its shape, a pair
             // that is a word, four characters the sources write, nor a later example longer
             Case{"肘", "突起的部分胳膊～儿。掣～。", "突起的部分胳膊～儿。掣～。", ColonRepair::Left},
             Case{"烫", "感到疼痛或损伤水太～。～伤。", "感到疼痛或损伤水太～。～伤。", ColonRepair::Left},
             Case{"套", "做成的环牲口～。圈～。", "做成的环牲口～。圈～。", ColonRepair::Left},
             Case{"荣", "(4)草木的花绿叶素～。～华。", "(4)草木的花绿叶素～。～华。", ColonRepair::Left},
             // a later example of three: not the pairs' rule, but the next one's
             Case{"篙", "撑船工具竹～。～工人。", "撑船工具：竹～。～工人。", ColonRepair::ByPairAmongExamples},
             // a character and the ～ after a word of the definition, among later examples of
             // any length; not after a verb the example goes on from, an adverb, nor a particle's
             Case{"锁", "1.使人不能随便打开的器具铁～。弹子～。", "1.使人不能随便打开的器具：铁～。弹子～。",
                  ColonRepair::ByPairAmongExamples},
             Case{"科", "(1)动植物的分类单位狮子属于猫～。槐树是豆～。",
                  "(1)动植物的分类单位狮子属于猫～。槐树是豆～。", ColonRepair::Left},
             Case{"习", "(5)相因世代相～。～～相因。", "(5)相因世代相～。～～相因。", ColonRepair::Left},
             Case{"矣", "⒈直陈语气由来久～。法已定～。", "⒈直陈语气由来久～。法已定～。", ColonRepair::Left},
             // with no later example, only after a definition that names a kind of thing
             Case{"厂", "(2)可以存货的地方煤～。", "(2)可以存货的地方：煤～。", ColonRepair::ByPairAmongExamples},
             Case{"咏", "(3)指诗词佳～。", "(3)指诗词：佳～。", ColonRepair::ByPairAmongExamples},
             Case{"锁", "1.使人不能打开器具铁～。", "1.使人不能打开器具铁～。", ColonRepair::Left},
             Case{"洌", "水或酒清澈的样子泉水清～。", "水或酒清澈的样子泉水清～。", ColonRepair::Left},
             Case{"卧", "1.伏在桌子上睡觉伏案而～。", "1.伏在桌子上睡觉伏案而～。", ColonRepair::Left},
             // the ～ and a character or two after a word that names; not after 把, a word the
             // ～ goes with, nor before a suffix
             Case{"扒", "(1)用耙搂，聚拢～草。", "(1)用耙搂，聚拢：～草。", ColonRepair::BeforeTildeWord},
             Case{"拿", "(6)攻下，占领一定要把敌人的碉堡～下来。", "(6)攻下，占领一定要把敌人的碉堡～下来。",
                  ColonRepair::Left},
             // or after a last clause the sources write whole
             Case{"辣", "(2)辣味刺激～眼睛。", "(2)辣味刺激：～眼睛。", ColonRepair::BeforeTildeWord},
             Case{"铡", "用铡刀切东西～草。", "用铡刀切东西～草。", ColonRepair::Left},
             Case{"豆", "形状像豆粒的东西土～子。", "形状像豆粒的东西土～子。", ColonRepair::Left},
             // a listed word before the ～ is that word's; a gloss after the example is its own
             Case{"拒", "(1)抵挡，抵抗～守。～敌。抗～。", "(1)抵挡，抵抗：～守。～敌。抗～。",
                  ColonRepair::ByPairedExamples},
             Case{"汰", "(2)骄奢，过分～侈（过分骄奢）。", "(2)骄奢，过分：～侈（过分骄奢）。",
                  ColonRepair::BeforeTildeWord},
             // the 把 of an example, with a result or a place after the ～; not after a word that
             // leads into a sentence, a list, nor before an object alone
             Case{"扣", "(4)覆盖东西把碗～在桌上。", "(4)覆盖东西：把碗～在桌上。", ColonRepair::BeforeBa},
             Case{"湾", "3.使船停住将船～在这儿。", "3.使船停住：将船～在这儿。", ColonRepair::BeforeBa},
             Case{"拿", "(6)攻下，占领一定要把碉堡～下来。", "(6)攻下，占领一定要把碉堡～下来。", ColonRepair::Left},
             Case{"溻", "汗水把衣服等弄湿大汗～透了。", "汗水把衣服等弄湿大汗～透了。", ColonRepair::Left},
             Case{"搂", "用手把东西聚集起来～柴火。", "用手把东西聚集起来～柴火。", ColonRepair::Left},
             // the ～ examples after a clause the sources write whole, not after its tail
             Case{"扎", "(1)捆，缠束～辫子。～腿。", "(1)捆，缠束：～辫子。～腿。", ColonRepair::ByTildeAfterClause},
             Case{"屯", "(3)村庄皇姑～。～子。", "(3)村庄皇姑～。～子。", ColonRepair::Left},
             // a quoted term ends the definition where the example follows it, or after the
             // example's first characters where the clause names the term; not where the
             // definition goes on after the quote
             Case{"夫", "(3)文言指示代词，相当于“这”或“那”～猫至。", "(3)文言指示代词，相当于“这”或“那”：～猫至。",
                  ColonRepair::AfterNamedTerm},
             Case{"竿", "(2)特指钓鱼竿”垂～。投～。", "(2)特指钓鱼竿”：垂～。投～。", ColonRepair::AfterNamedTerm},
             Case{"以", "7.文言连词。用法同“而”城高～厚。", "7.文言连词。用法同“而”：城高～厚。",
                  ColonRepair::AfterNamedTerm},
             Case{"运", "4.所谓“命中注定的遭遇”相信～气。", "4.所谓“命中注定的遭遇”：相信～气。",
                  ColonRepair::AfterNamedTerm},
             Case{"闰", "(2)偏，副，对“正”而言～位。", "(2)偏，副，对“正”而言～位。", ColonRepair::Left},
             Case{"两", "(1)一般用于量词和“个、半”前～个黄鹂。", "(1)一般用于量词和“个、半”前～个黄鹂。",
                  ColonRepair::Left},
             // 儿 after a pair is the pair's
             Case{"檐", "(1)房顶伸出墙壁的部分房～儿。廊～。飞～。", "(1)房顶伸出墙壁的部分：房～儿。廊～。飞～。",
                  ColonRepair::ByPairedExamples},
         }) {
        std::string s = c.sense;
        EXPECT_EQ(RestoreExampleColon(s, c.ch, words, &clauses, &witness), c.how) << c.sense;
        EXPECT_EQ(s, c.after);
    }
}

TEST(Modern, ExamplesA如BringsInNeedNoColon) {
    for (auto [sense, lacks] : {std::pair{"(6)口语词（a.表禁止，如～了，别说了”）。", false},
                                {"简称鹊”，如～报”（指喜鹊报喜）", false},
                                {"(1)介词（ａ．在，如生～北京”）", false},
                                {"b.难道，如“～非”", false},
                                {"(1)相似，如同～如。", true},  // 如同 is a word
                                {"(2)文言助词逝者如斯～。", true},
                                {"(2)代替所指的人或物唱歌～。", true},
                                {"(2)代替所指的人或物：唱歌～。", false}}) {
        EXPECT_EQ(LacksExampleColon(sense), lacks) << sense;
        EXPECT_TRUE(IsGluedSense(sense) || !lacks);
    }
}

TEST(Modern, TheCommonestCharactersGluedSensesReadByHandGetTheirColon) {
    for (auto [ch, sense, after] :
         {std::tuple{"了", "(1)放在动词或形容词后，表示动作或变化已经完成写完～。",
                     "(1)放在动词或形容词后，表示动作或变化已经完成：写完～。"},
          {"来", "(12)表示语气，归去～兮！", "(12)表示语气：归去～兮！"},                   // in the comma's place
          {"语", "告诉。莫～人。", "告诉：莫～人。"},                                       // in a stop's place
          {"去", "(12)表示语气，归去～兮！", "(12)表示语气，归去～兮！"},                   // another character's table
          {"了", "(1)放在动词后，表示完成写完～。", "(1)放在动词后，表示完成写完～。"}}) {  // a line changed
        std::string s = sense;
        const bool applied = ApplyReviewedColon(s, ch);
        EXPECT_EQ(applied, std::string_view(after) != sense) << sense;
        EXPECT_EQ(s, after);
    }
}

TEST(Modern, WhereTheOtherSourceWritesTheDefinitionItEndsThere) {
    const WordList words;
    const ExampleWitness witness(
        {"(3)\n幸而 [luckily]\n", "(4)\n用网捕捉 [net]\n", "(2)\n碎屑 [crumb]\n", "(4)\n用手拢着提 [hold up]\n"});
    struct Case {
        const char *ch, *sense, *after;
        ColonRepair how;
    };
    for (const Case& c : {
             Case{"亏", "(3)幸而多～你提醒我。", "(3)幸而：多～你提醒我。", ColonRepair::ByWitnessedDefinition},
             Case{"网", "(4)用网捕捉～到一条大鱼。", "(4)用网捕捉：～到一条大鱼。", ColonRepair::ByWitnessedDefinition},
             // two characters back, the example's may as well be the definition's
             Case{"渣", "(2)碎屑干粮～儿。", "(2)碎屑干粮～儿。", ColonRepair::Left},
             // a verb's complement the example repeats is the definition's
             Case{"撩", "(4)用手拢着提起～起裤子。", "(4)用手拢着提起～起裤子。", ColonRepair::Left},
         }) {
        std::string s = c.sense;
        EXPECT_EQ(RestoreExampleColon(s, c.ch, words, nullptr, &witness), c.how) << c.sense;
        EXPECT_EQ(s, c.after);
    }
}

TEST(Modern, ARecordIsTakenOnlyWhereItIsTheCharactersOwnModernText) {
    const std::set<Syllable> di = {S("di", 4), S("de", 5)};
    const XinhuaWord w{"", "地1\ndì\u3000ㄉㄧ\u255d\n(1)\n所在：～球。\n(2)\n陆地：陆～。\n郑码b\n"};
    const std::vector<ModernBlock> blocks = ModernBlocks("地", {&w});
    auto record = [](const char* text) { return nlohmann::ordered_json::parse(text); };
    struct Case {
        const char* json;
        bool fits;
    };
    for (
        const Case& c : {
            Case{R"({"pronunciations":[{"pinyin":"dì","explanations":[{"details":["1.所在～球。","2.陆～。"]}]}]})",
                 true},
            // 第's senses under 地: no 地, no ～
            Case{R"({"pronunciations":[{"pinyin":"dì","explanations":[{"details":["次序：第一。次第。","姓。"]}]}]})",
                 false},
            // a reading that is not modern (烟 yīn, yū)
            Case{R"({"pronunciations":[{"pinyin":"dǐ","explanations":[{"details":["1.所在～球。"]}]}]})", false},
            // a word origin or a quotation among the senses
            Case{
                R"j({"pronunciations":[{"pinyin":"dì","explanations":[{"contents":["(形声。从土，也声)"],"details":["1.所在～球。"]}]}]})j",
                false},
            // names the character, but shares no example with the modern block
            Case{R"({"pronunciations":[{"pinyin":"dì","explanations":[{"details":["1.～方。","2.～道。"]}]}]})", false},
        })
        EXPECT_EQ(DetailRecordFits(record(c.json), "地", di, blocks), c.fits) << c.json;
    EXPECT_TRUE(
        DetailRecordFits(record(R"({"pronunciations":[{"pinyin":"dì","explanations":[{"details":["1.～方。"]}]}]})"),
                         "地", di, {}));  // no block to compare with
}

TEST(Modern, ReadingsTheEntryLacksAreNotExplainedAndTheCommonestComesFirst) {
    std::vector<std::string> lines = {"不计", "yū", "1.枯萎。", "yīn", "1.通“禋”。", "yán", "1.烟雾。"};
    EXPECT_EQ(RelabelTones(lines, Readings({"yān", "yīn"})), 1);  // yán: the entry's yān
    EXPECT_EQ(OrderReadingGroups(lines, Readings({"yān", "yīn"})), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"不计", "yān", "1.烟雾。", "yīn", "1.通“禋”。"}));
    std::vector<std::string> lost = {"wēi",        "4.高。", "5.正。",    "1.讲正直的话。", "未编号", "2.使人吃惊的话",
                                     "7.星宿名。", "wéi",    "1.另一读。"};
    EXPECT_EQ(DropRestartedRuns(lost), 3);
    EXPECT_EQ(lost, (std::vector<std::string>{"wēi", "4.高。", "5.正。", "7.星宿名。", "wéi", "1.另一读。"}));
    std::vector<std::string> two = {"jī", "1.嫉妒。", "jǐ", "1.又。"};
    EXPECT_EQ(RelabelTones(two, Readings({"jí", "jǐ"})), 0);  // jǐ is there: jī could be either
}

TEST(Modern, AReadingTheTextLacksComesFromTheOtherSourceWhereItReadsAsAModernText) {
    const std::vector<Reading> carried = Readings({"xuè", "xiě"});
    std::vector<std::string> lines = {"xuè", "(1)血液：～管。"};
    const std::vector<std::string> fragment = {"xiě", "粥样)；血渌渌(鲜血淋漓)"};
    EXPECT_EQ(AddMissingReadings(lines, fragment, carried, "血"), 0);
    const std::vector<std::string> other = {"xuè", "1.又一说。", "xiě", "1.义同“血”，用于口语：流了些～。",
                                            "xuē", "1.不载。"};
    EXPECT_EQ(AddMissingReadings(lines, other, carried, "血"), 1);  // xuè is there, xuē not carried
    EXPECT_EQ(lines, (std::vector<std::string>{"xuè", "(1)血液：～管。", "xiě", "1.义同“血”，用于口语：流了些～。"}));
    std::vector<std::string> zhong = {"zhǒng", "(1)种子：～子。"};
    EXPECT_EQ(AddMissingReadings(zhong, {"chóng", "1.姓：～氏。", "种（穘）zhǒng", "2.类别：～类。"},
                                 Readings({"zhǒng", "chóng"}), "种"),
              0);  // another reading's headline run into it
}

TEST(Modern, TheCommonestWordsWithTheirCitationReadings) {
    WordList list;
    list.Add("长期", "cháng qī", 4e-8);
    list.Add("增长", "zēng zhǎng", 5e-8);
    list.Add("长安", "cháng ān", 1e-8);
    list.Add("一长一短", "yì cháng yí duǎn", 1e-9);
    list.Add("长", "cháng", 9e-7);            // the character alone is no word with it
    list.Add("長遠", "cháng yuǎn", 3e-8);     // not in the 2-byte GBK of the databases: left out
    list.Add("长长久久", "cháng jiǔ", 1e-7);  // not syllable for syllable
    auto fits = [](const std::string& w) { return w.find("遠") == std::string::npos; };
    const auto got = list.WordsWith(U'长', 3, fits);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"增长", "zēngzhǎng"}, {"长期", "chángqī"}, {"长安", "cháng'ān"}}));
    EXPECT_EQ(list.WordsWith(U'长', 12, fits).back(),
              (std::pair<std::string, std::string>{"一长一短", "yīchángyīduǎn"}));
    EXPECT_TRUE(list.Knows("長遠"));
    EXPECT_FALSE(list.Knows("长久"));
}

TEST(Texts, ATextReadOneByteOffIsTold) {
    BigramCounts bigrams;
    bigrams.Add("任昉深相叹异，常曰");
    bigrams.Add("其道可以大美兴");
    const auto gbk = [](const std::string& utf8) { return qj::codec::Utf8ToGbk(utf8); };
    for (const char* garbled : {"《梁书·伏挺传》父友人乐安任肷钕嗵疽欤常曰‘此子日下无双。’”",
                                "《淮南子·空嫜怠菲涞揽梢源竺佬耍而难以算计举也。"})
        EXPECT_TRUE(HasShiftedGbk(garbled, gbk(garbled), bigrams)) << garbled;
    // Rare characters of a real text stay: read one byte off they give nothing the sources have.
    for (const char* whole : {"魑魅魍魉，莫能逢之。", "此子日下无双。", "乐安任昉深相叹异，常曰"})
        EXPECT_FALSE(HasShiftedGbk(whole, gbk(whole), bigrams)) << whole;
}

TEST(Idioms, EverydayIdiomsTakeTheListsStandardReadingAndNoTextIsShownOneByteOff) {
    IdiomSet set([](const std::string& u) {
        bool lossless = true;
        std::string g = qj::codec::Utf8ToGbk(u, &lossless);
        return lossless ? g : std::string();
    });
    set.AddXinhua("一帆风顺", "yī fán fēng shùn", {"船挂着满帆顺风行驶。", "", ""});
    set.AddXinhua("如虎得翼", "rú hǔ dé yì", {"", "", ""});
    set.AddXinhua("卑谄足恭", "bēi chǎn jù gōng", {"足：音“巨”。过分恭敬。", "", ""});
    set.AddXinhua("帆樯林立", "fān qiáng lín lì", {"", "", ""});
    set.AddXinhua("日下无双", "rì xià wú shuāng", {"", "《梁书》乐安任肷钕嗵疽欤常曰", ""});
    set.AddBysyk({{"1", "日下无双", "rì  xià  wú  shuāng", "京城无人可比。", "", "", ""}});
    std::map<char32_t, std::set<Syllable>> any = {{U'一', {S("yi", 1)}},
                                                  {U'帆', {S("fan", 1), S("fan", 2)}},
                                                  {U'风', {S("feng", 1)}},
                                                  {U'顺', {S("shun", 4)}},
                                                  {U'如', {S("ru", 2)}},
                                                  {U'虎', {S("hu", 3)}},
                                                  {U'得', {S("de", 2), S("de", 5)}},
                                                  {U'翼', {S("yi", 4)}},
                                                  {U'卑', {S("bei", 1)}},
                                                  {U'谄', {S("chan", 3)}},
                                                  {U'足', {S("zu", 2), S("ju", 4)}},
                                                  {U'恭', {S("gong", 1)}},
                                                  {U'樯', {S("qiang", 2)}},
                                                  {U'林', {S("lin", 2)}},
                                                  {U'立', {S("li", 4)}},
                                                  {U'日', {S("ri", 4)}},
                                                  {U'下', {S("xia", 4)}},
                                                  {U'无', {S("wu", 2)}},
                                                  {U'双', {S("shuang", 1)}}};
    std::map<char32_t, std::set<Syllable>> standard = any;
    standard[U'帆'] = {S("fan", 1)};
    std::map<std::string, double> frequency = {{"一帆风顺", 1.3e-10}, {"如虎得翼", 5e-11}, {"卑谄足恭", 5e-11}};
    CharReadingsLookup lookup = LookupOf(any);
    lookup.standard = [&](char32_t c) -> const std::set<Syllable>& { return standard[c]; };
    lookup.frequency = [&](const std::string& w) { return frequency.count(w) ? frequency[w] : 0.0; };
    BigramCounts bigrams;
    bigrams.Add("任昉深相叹异，常曰");
    IdiomCounts counts;
    set.Build(lookup,
              {{"一帆风顺", "yì fān fēng shùn"},
               {"如虎得翼", "rú hǔ de yì"},
               {"卑谄足恭", "bēi chǎn zú gōng"},
               {"帆樯林立", "fán qiáng lín lì"}},
              counts, nullptr, &bigrams);
    auto reading = [&](const char* w) {
        std::string s;
        for (const Syllable& y : set.All()[set.IndexOf(w)].syllables) s += (s.empty() ? "" : " ") + y.Marked();
        return s;
    };
    EXPECT_EQ(reading("一帆风顺"), "yī fān fēng shùn");  // fán is no standard reading of 帆
    EXPECT_EQ(reading("如虎得翼"), "rú hǔ dé yì");       // a neutral tone heard in speech
    EXPECT_EQ(reading("卑谄足恭"), "bēi chǎn jù gōng");  // the idiom's own text glosses 足
    EXPECT_EQ(reading("帆樯林立"), "fān qiáng lín lì");  // not in everyday use: the source stands
    EXPECT_EQ(counts.syllablesFromWordListAgainstSource, 1);
    const Idiom& rx = set.All()[set.IndexOf("日下无双")];
    EXPECT_EQ(rx.texts.source, "");  // no copy that is whole
    EXPECT_EQ(rx.texts.explanation, "京城无人可比。");
    EXPECT_EQ(counts.garbledEmptied, 1);
}

TEST(Idioms, ACharacterNeitherCopyWritesIsMarkedLostAndReviewedReadingsStand) {
    IdiomSet set([](const std::string& u) {
        bool lossless = true;
        std::string g = qj::codec::Utf8ToGbk(u, &lossless);
        return lossless ? g : std::string();
    });
    // The second copy of a text with a private-use character is read one byte off from it on.
    set.AddXinhua("谓予不信", "wèi yú bù xìn", {"", "《诗经·王风·采葛》谓予不信，有如巳铡！", ""});
    set.AddXinhua("口沸目赤", "kǒu fèi mù chì", {"", "《韩诗外传》言人之非，瞋目扼腕，口沸目赤。”", ""});
    set.AddXinhua("丝竹管弦", "sī zhú guǎn xián", {"", "", "转何清越。★李木庵《秧歌舞吟》诗"});
    set.AddXinhua("衣锦还乡", "yì jǐn huán xiāng", {"", "", ""});
    set.AddBysyk(
        {{"1", "谓予不信", "wèi  yú  bù  xìn", "", "《诗经·王风·采葛》：“谓予不信，有如\uE434日。”", "", ""},
         {"2", "口沸目赤", "kǒu  fèi  mù  chì", "", "《韩诗外传》：“言人之非，\uE35B目  腕，口沸目赤。”", "", ""},
         {"3", "丝竹管弦", "sī  zhú  guǎn  xián", "", "", "转何清越。（李木庵《秧歌舞吟》诗）\uE5C5\uE5C5", ""}});
    std::map<char32_t, std::set<Syllable>> any;
    for (const Idiom& id : set.All())
        for (char32_t c : IdiomCharacters(id.utf8)) any[c];
    any[U'衣'] = {S("yi", 1), S("yi", 4)};
    any[U'锦'] = {S("jin", 3)};
    any[U'还'] = {S("huan", 2), S("hai", 2)};
    any[U'乡'] = {S("xiang", 1)};
    std::map<char32_t, std::set<Syllable>> standard = any;
    CharReadingsLookup lookup = LookupOf(any);
    lookup.standard = [&](char32_t c) -> const std::set<Syllable>& { return standard[c]; };
    lookup.frequency = [](const std::string& w) { return w == "衣锦还乡" ? 3.4e-11 : 0.0; };
    IdiomCounts counts;
    set.Build(lookup, {{"衣锦还乡", "yī jǐn huán xiāng"}}, counts);
    auto texts = [&](const char* w) { return set.All()[set.IndexOf(w)].texts; };
    EXPECT_EQ(texts("谓予不信").source, "《诗经·王风·采葛》：“谓予不信，有如□日。”");
    EXPECT_EQ(texts("口沸目赤").source, "《韩诗外传》：“言人之非，瞋目扼腕，口沸目赤。”");  // the other copy is whole
    EXPECT_EQ(texts("丝竹管弦").example, "转何清越。（李木庵《秧歌舞吟》诗）");             // debris at the end
    EXPECT_EQ(counts.privateUseMended, 1);
    EXPECT_EQ(counts.privateUseMarked, 1);
    // The list's yī for 衣 the verb is wrong; the hand-checked reading stands.
    const std::vector<Syllable>& y = set.All()[set.IndexOf("衣锦还乡")].syllables;
    ASSERT_FALSE(y.empty());
    EXPECT_EQ(y[0], S("yi", 4));
}

TEST(Texts, AnIdiomNamedInATextGetsBackItsOpeningQuote) {
    const std::set<std::string> idioms = {"杞人忧天", "同心协济", "无伤大雅", "大江东去"};
    const auto isIdiom = [&](const std::string& w) { return idioms.count(w) > 0; };
    struct Case {
        const char *in, *out;
        int mended;
    };
    for (const Case& c : {
             Case{"比喻不必要的忧虑。同杞人忧天”。", "比喻不必要的忧虑。同“杞人忧天”。", 1},
             Case{"亦作同心协济”、“同心协力”。", "亦作“同心协济”、“同心协力”。", 1},
             Case{"轻微的，无伤大雅”", "轻微的，“无伤大雅”", 1},
             Case{"他唱大江东去”", "他唱大江东去”", 0},    // after 唱: the quote may begin earlier
             Case{"同“杞人忧天”。", "同“杞人忧天”。", 0},  // nothing lost
             Case{"同守株待兔”。", "同守株待兔”。", 0},    // no idiom the set knows
         }) {
        std::string t = c.in;
        EXPECT_EQ(QuoteNamedIdioms(t, isIdiom), c.mended) << c.in;
        EXPECT_EQ(t, c.out);
    }
}

TEST(Texts, ACommentaryAfterACitationGetsBackItsColonAndQuote) {
    ExpectEachMended(
        {
            {"勇胆猛戾。--《荀子·脩身》。注有胆气也。”", "勇胆猛戾。--《荀子·脩身》。注：“有胆气也。”"},
            {"巧言令色。--《论语·学而》。集解令色，善其颜色。”", "巧言令色。--《论语·学而》。集解：“令色，善其颜色。”"},
            {"--《说文》。段玉裁注今俗谓一滴为一涿。”", "--《说文》。段玉裁注：“今俗谓一滴为一涿。”"},
            {"--《汉书》。师古曰人所聚曰屯。”", "--《汉书》。师古曰：“人所聚曰屯。”"},
            {"--《诗》。传论难曰语。”", "--《诗》。传：“论难曰语。”"},  // 毛传's 传, 曰 inside the note
            {"--《诗》。毛传于，往也。”", "--《诗》。毛传：“于，往也。”"},
            {"--《庄子·在宥》。释文百昌，犹百物也。”", "--《庄子·在宥》。释文：“百昌，犹百物也。”"},
            {"--《楚辞》。王夫之云柘，与蔗通。”", "--《楚辞》。王夫之云：“柘，与蔗通。”"},  // 云 after a name
            {"--《后汉书》。唐·李贤注今彼土夷人。”", "--《后汉书》。唐·李贤注：“今彼土夷人。”"},
            {"--《诗》。云汉之诗也。”", "--《诗》。云汉之诗也。”"},                      // 云 with no name before it
            {"--《史记》。裴驷集解引服虔荜露。”", "--《史记》。裴驷集解引服虔荜露。”"},  // whom it quotes
            {"--《荀子》。注“有胆气也。”", "--《荀子》。注“有胆气也。”"},                // its quote is there
            {"金石丝竹，乐之器也。谓弦也。”--《礼记》", "金石丝竹，乐之器也。谓弦也。”--《礼记》"},
        },
        [](std::string& t) { RestoreCommentaryQuote(t); });
    ExpectEachMended(
        {
            {"子曰见贤思齐焉。”--《论语·里仁》", "子曰：“见贤思齐焉。”--《论语·里仁》"},
            {"《纂要》云日在午曰亭，在未曰映。”--杨慎", "《纂要》云：“日在午曰亭，在未曰映。”--杨慎"},
            {"湘云笑道这倒别致。”--《红楼梦》", "湘云笑道：“这倒别致。”--《红楼梦》"},  // a novel's 笑道
            {"行至半道天色已晚。”--《水浒传》", "行至半道天色已晚。”--《水浒传》"},     // 道 that is no speaking
            {"佥曰於！”--《书》", "佥曰於！”--《书》"},                                 // too short to be sure
            {"子曰“见贤思齐焉。”--《论语》", "子曰“见贤思齐焉。”--《论语》"},
        },
        [](std::string& t) { RestoreSpeechQuote(t); });
}

TEST(Texts, AWordOrCharacterNamedInACharactersTextGetsBackItsOpeningQuote) {
    const std::set<std::string> words = {"狸子", "狸猫", "即使", "鸦片", "逶迤", "机关枪", "偏枯", "概率", "顺水"};
    const auto isWord = [&](const std::string& w) { return words.count(w) > 0; };
    ExpectEachMended(
        {
            {"亦称狸子”、狸猫”", "亦称“狸子”、“狸猫”"},  // the next item of a quoted list
            {"与不”、得”连用", "与“不”、“得”连用"},
            {"从歹，与死”有关", "从歹，与“死”有关"},
            {"(6)指鸦片”：大～。", "(6)指“鸦片”：大～。"},
            {"见逶迤”", "见“逶迤”"},
            {"(1)通叚”。借。", "(1)通“叚”。借。"},
            {"距离长，与近”相对", "距离长，与“近”相对"},
            {"相当于即使”", "相当于“即使”"},                 // what 相当于 names
            {"微斯人，吾谁与归”。", "微斯人，吾谁与归”。"},  // a passage, not a comparison
            {"与“近”相对", "与“近”相对"},
            {"〔灵～〕见灵”。", "〔灵～〕见“灵”。"},  // 见 pointing to another entry
            {"(1)(字源见重”zhòng)", "(1)(字源见“重”zhòng)"},
            {"后来用司空见惯”表示", "后来用司空见惯”表示"},  // 见 inside a phrase
            // After a phrase that gives a name, the name, known or not.
            {"亦称博爱主义”。也叫电价键”", "亦称“博爱主义”。也叫“电价键”"},
            {"(2)亦作相倚为命”", "(2)亦作“相倚为命”"},
            {"(4)俗称雷击为劈”", "(4)俗称雷击为“劈”"},  // 称 X 为 Y names Y
            {"(4)假借为憭”。明白", "(4)假借为“憭”。明白"},
            {"(2)也说这会子”", "(2)也说“这会子”"},
            {"(2)相当于着”", "(2)相当于“着”"},
            {"又名偏枯”。", "又名“偏枯”。"},             // a known word: the phrase that names it says where it begins
            {"称为此事件的概率”", "称为此事件的概率”"},  // a known word after 的 is what is named
            // 指 and 称 alone, where they begin a clause, name a short term; not before or
            // through a word that leads on, nor inside a word
            {"(8)特指日本国”。", "(8)特指“日本国”。"},
            {"(2)指欧罗巴洲”（位于东半球）", "(2)指“欧罗巴洲”（位于东半球）"},
            {"种极猛烈的风暴，称台风”。", "种极猛烈的风暴，称“台风”。"},
            {"共七次，称做七”。", "共七次，称做“七”。"},
            {"] 指在五四”之前", "] 指在五四”之前"},
            {"叫声丫丫”乌鸦", "叫声丫丫”乌鸦"},
            {"相当于现代语的啊”", "相当于现代语的啊”"},
            {"[cloud] 见发光云”", "[cloud] 见“发光云”"},  // a pointer after a gloss
            {"[pass]∶同度过”", "[pass]∶同“度过”"},
            // What is said of a term after it: a character after a mark or a leading word, a term
            // after a mark.
            {"象鼻形。自”是汉字的一个部首", "象鼻形。“自”是汉字的一个部首"},
            {"你”的敬称。", "“你”的敬称。"},
            // The first item of a quoted list: the next item's length after a mark, else the run
            // after a phrase that leads to a list; not where neither shows its start.
            {"植物，有小麦”、“大麦”、“燕麦”等", "植物，有“小麦”、“大麦”、“燕麦”等"},
            {"相当于那”、“那个”、“那些”", "相当于“那”、“那个”、“那些”"},
            {"佛教名词，指色欲”、“形貌欲”", "佛教名词，指“色欲”、“形貌欲”"},
            {"（五行中丙”、“丁”属火）", "（五行中丙”、“丁”属火）"},
            // What is said of a character or a term: its capital form, its reading, its part
            // in another, its likeness.
            {"(6)四”的大写。", "(6)“四”的大写。"},
            {"单据上常用大写伍”代）", "单据上常用大写“伍”代）"},
            {"（咕”均读轻声）", "（“咕”均读轻声）"},
            {"匀声。匀”亦兼表字义", "匀声。“匀”亦兼表字义"},
            {"（如峯”是“峰”的异体字）", "（如“峯”是“峰”的异体字）"},
            {"后来用十步芳草”比喻处处", "后来用“十步芳草”比喻处处"},
            {"[gun] 机关枪”的简称", "[gun] 机关枪”的简称"},    // a known word nothing opens stays
            {"(2)中草药附子”的简称", "(2)中草药附子”的简称"},  // after a number, a term of four at most
            {"余声。从阜”，表示与地形有关", "余声。从“阜”，表示与地形有关"},
            {"故从土”。本义倒塌", "故从“土”。本义倒塌"},
            {"《说文》不服怼也”。本义", "《说文》不服怼也”。本义"},  // a passage's last particle
            {"上为口”，下为匍伏的人", "上为“口”，下为匍伏的人"},
            {"与乱”或动”相对", "与“乱”或“动”相对"},
            {"常与受之有愧”连用", "常与受之有愧”连用"},  // used with a phrase, not with 愧
            {"(2)岂”假借作虚词", "(2)“岂”假借作虚词"},
            {"（有时后面没有不”字）", "（有时后面没有“不”字）"},
            {"（跟顺水”相对）", "（跟“顺水”相对）"},
            {"也叫“核子武器”或原子武器”",
             "也叫“核子武器”或“原子武器”"},  // the last item, no longer than the one before
            {"有“裤腰”、“裤裆”和两条裤腿”", "有“裤腰”、“裤裆”和两条裤腿”"},
            {"相当于现代语的啊”、“呀”", "相当于现代语的啊”、“呀”"},
            {"本义你”的尊称", "本义你”的尊称"},  // a term only after a mark
            {"～溜（溜”读轻声）", "～溜（“溜”读轻声）"},
            {"同本义。跟俯”相对", "同本义。跟“俯”相对"},
            {"[flu] 流行性感冒”的简称", "[flu] “流行性感冒”的简称"},
            {"另册（跟正册”相对）", "另册（跟“正册”相对）"},
            {"后用葑菲”表示", "后用葑菲”表示"},  // two characters after a leading word: no sure start
            {"”的简称", "”的简称"},              // nothing before it
            {"如手头松”", "如手头松”"},          // after 如 the quotation may be a part
            // An example after 如 that writes ～ is the quotation, and so are the next ones.
            {"形容摇曳，如人影～～”。", "形容摇曳，如“人影～～”。"},
            {"简称“椒”，如～盐”。", "简称“椒”，如“～盐”。"},
            {"怎么，如～敢”，～堪”", "怎么，如“～敢”，“～堪”"},
            {"譬如～～”", "譬如～～”"},  // 如 inside a word
        },
        [&](std::string& t) { QuoteNamedWords(t, isWord); });
}
