// Rules of the remaining tables: the dressing room's clothes, the mystery boxes, the notices, the game's switches
// and the loading tips.
#include <algorithm>

#include "TableRules.h"

namespace glimora::packer {
namespace {

constexpr long long kFemale = 0, kMale = 1, kBoth = 2;
// Kinds 0, 4 and 6 pass the range test in checkWardrobe as well; they have no constant because no
// rule here treats them specially.
constexpr long long kTopKind = 1, kBottomKind = 2, kOnePieceKind = 3, kAccessoryKind = 5;
// Compared with the bare ItemName, without folder or extension. The empty item still goes through
// the icon rule like other clothes, so Icon/CharacItem/Icon_free.png has to exist too.
constexpr std::string_view kEmptyItem = "Icon_free";
// What a new character wears: the free top and bottom of each sex.
struct DefaultClothes {
    long long kind, type, sex;
};
// Each entry must match one row of CharacItems in kind, type and sex together: women start with
// top 1 and bottom 22, men with top 50 and bottom 51. Changing an entry changes which rows the
// table has to contain.
constexpr DefaultClothes kDefaultClothes[] = {
    {kTopKind, 1, kFemale}, {kTopKind, 50, kMale}, {kBottomKind, 22, kFemale}, {kBottomKind, 51, kMale}};
// Character creation lays its choices out without scrolling.
constexpr int kMostDefaults = 6;
// The refusal texts spell this limit and kMostDefaults out as words or digits, so a new value
// needs its message changed along with it.
constexpr int kMostDesigners = 5;
// Every box that holds licences must offer a prize at each of these ItemLevel values; checkBoxes
// compares them exactly, so a prize of level 15 fills neither 10 nor 20.
constexpr long long kLicenceBands[] = {1, 10, 20, 30, 40, 50, 60};
// The values are the numbers written in the ItemType column of BoxItems. The underlying type
// matches what RuleTable hands back, so they can serve directly as case labels in checkBoxes.
enum ItemType : long long {
    kFurnitureItem = 1,
    kUniformItem = 2,
    kMaterialItem = 3,
    kLicenceItem = 4,
    kGold = 5,
    kXp = 6
};

// One pass judges each row and collects what was seen; the rules about the table as a whole, the
// starting clothes and the empty accessories, can only be decided after that pass. A set without
// CharacItems passes.
void checkWardrobe(const TableSet& set) {
    const Tsv* clothes = set.find("CharacItems");
    if (!clothes) return;
    const RuleTable c(*clothes);
    // SEX is not part of the key, so one Kind and Type pair cannot be listed once for women and
    // again for men.
    std::set<std::pair<long long, long long>> items;
    std::map<std::pair<long long, long long>, int> defaults;
    std::set<long long> firstAccessorySeen;
    for (const auto& row : clothes->rows) {
        const std::string who = c.where(row) + ": " + c.text(row, "ItemName");
        const long long kind = c.number(row, "Kind");
        const long long type = c.number(row, "Type");
        const long long sex = c.number(row, "SEX");
        if (kind < 0 || kind > 6) refuse(who, "Kind must be 0 to 6");
        if (sex != kFemale && sex != kMale && sex != kBoth) refuse(who, "SEX must be 0, 1 or 2");
        if (!items.insert({kind, type}).second) refuse(who, "Kind and Type name another item already");
        // Equality of the two answers catches both wrong cases at once: a row with both prices and
        // a row with neither.
        if (c.has(row, "Price") == c.has(row, "Cash")) refuse(who, "a row has Price (gold) or Cash, exactly one");
        if (kind == kOnePieceKind && sex != kFemale) refuse(who, "one-pieces are for women only");
        if (c.text(row, "ItemName").empty()) refuse(who, "ItemName names the icon and cannot be empty");
        const std::string icon = "Icon/CharacItem/" + c.text(row, "ItemName") + ".png";
        if (!set.hasPicture(icon)) refuse(who, "no picture makes its icon " + icon);
        // The count rises only for default rows, because the test on its left stops the others
        // first. It is kept per kind and sex, so the seventh default top for women is refused
        // while six for women and six for men pass.
        if (c.number(row, "isDefault") != 0 && ++defaults[{kind, sex}] > kMostDefaults) {
            refuse(who, "character creation offers at most 6 items of a kind for a sex");
        }
        // Row order matters here. The insert succeeds only for the first accessory of a sex, so
        // only that row must be the empty item and later ones may have other names. Accessories
        // for both sexes are stopped before the insert and do not count as a first.
        if (kind == kAccessoryKind && sex != kBoth && firstAccessorySeen.insert(sex).second &&
            c.text(row, "ItemName") != kEmptyItem) {
            refuse(who, "the first accessory of each sex is the empty item \"Icon_free\"");
        }
    }
    for (const auto& wanted : kDefaultClothes) {
        // The price must be written as 0; a blank Price cell fails the has test. A row with the
        // right kind, type and sex is also passed over when its Block is not 0.
        const bool found = std::any_of(clothes->rows.begin(), clothes->rows.end(), [&](const TsvRow& row) {
            return c.number(row, "Kind") == wanted.kind && c.number(row, "Type") == wanted.type &&
                   c.number(row, "SEX") == wanted.sex && c.has(row, "Price") && c.number(row, "Price") == 0 &&
                   c.number(row, "Block") == 0;
        });
        if (!found) {
            refuse(clothes->source, "a new character wears Kind " + std::to_string(wanted.kind) + " Type " +
                                        std::to_string(wanted.type) + ": it needs a free row of SEX " +
                                        std::to_string(wanted.sex));
        }
    }
    // The row loop can only judge accessories that exist. This catches a sex that has none of its
    // own, even if the table holds accessories for both.
    for (long long sex : {kFemale, kMale}) {
        if (!firstAccessorySeen.count(sex)) refuse(clothes->source, "each sex needs the empty accessory \"Icon_free\"");
    }
}

// An absent table counts as a match, so a prize is not refused merely because the table it points
// to is not in the set. Otherwise the rows are scanned until one holds the value.
bool hasRow(const Tsv* table, std::string_view key, long long value) {
    if (!table) return true;
    const RuleTable t(*table);
    return std::any_of(table->rows.begin(), table->rows.end(),
                       [&](const TsvRow& row) { return t.number(row, key) == value; });
}

// Boxes are checked first and then their prizes. Either table may be absent: without BoxList the
// prizes are still checked, only not against their box.
void checkBoxes(const TableSet& set) {
    const Tsv* boxes = set.find("BoxList");
    if (boxes) {
        const RuleTable b(*boxes);
        std::set<long long> ids;
        for (const auto& row : boxes->rows) {
            const std::string who = b.where(row) + ": box " + b.text(row, "BoxID");
            const long long type = b.number(row, "BoxType");
            if (type < 1 || type > 3) refuse(who, "BoxType must be 1 (licences), 2 (furniture) or 3 (uniforms)");
            if (!ids.insert(b.number(row, "BoxID")).second) refuse(who, "BoxID appears twice");
            if (b.number(row, "Price1") <= 0 || b.number(row, "Price2") <= 0) refuse(who, "needs Price1 and Price2");
            const std::string icon = "Mysteryshop/" + b.text(row, "Bimg") + "-hd.png";
            if (!set.hasPicture(icon)) refuse(who, "no picture makes its icon " + icon);
            // The cell packs several numbers into one text: "3^7" names two designers, and each
            // part must be a whole number by itself.
            const auto designers = splitText(b.text(row, "NPC"), '^');
            if (designers.size() > static_cast<std::size_t>(kMostDesigners)) {
                refuse(who, "NPC names at most five designers");
            }
            for (const auto& designer : designers) {
                if (!wholeNumber(designer)) refuse(who, "NPC must list numbers separated by \"^\"");
            }
        }
    }
    const Tsv* items = set.find("BoxItems");
    if (!items) return;
    const RuleTable t(*items);
    const Tsv* licences = set.find("LicenseData");
    // Filled from licence prizes only, so a box without any has no entry here and is exempt from
    // the band rule below.
    std::map<long long, std::set<long long>> bandsOfBox;
    for (const auto& row : items->rows) {
        const std::string who = t.where(row) + ": " + t.text(row, "ItemName");
        const long long box = t.number(row, "BoxID");
        const long long type = t.number(row, "BoxType");
        if (boxes) {
            const RuleTable b(*boxes);
            // BoxID and BoxType must agree within the same row; a prize marked as furniture cannot
            // point to the BoxID of a licence box.
            const bool found = std::any_of(boxes->rows.begin(), boxes->rows.end(), [&](const TsvRow& r) {
                return b.number(r, "BoxID") == box && b.number(r, "BoxType") == type;
            });
            if (!found) refuse(who, "no box of BoxList has BoxID " + std::to_string(box) + " and this BoxType");
        }
        // 0 is accepted and stands for a prize with no mark.
        const long long mark = t.number(row, "Mark");
        if (mark < 0 || mark > 2) refuse(who, "Mark is 1 (rare), 2 (unique) or left out");
        const long long code = t.number(row, "Type1");
        switch (t.number(row, "ItemType")) {
            case kFurnitureItem:
                if (!hasRow(set.find("ShopItems"), "ObjectNum", code)) refuse(who, "Type1 is no ShopItems number");
                break;
            case kUniformItem:
                if (!hasRow(set.find("CharacItems"), "Type", code)) refuse(who, "Type1 is no CharacItems type");
                if (!set.hasPicture("Icon/CharacItem/" + t.text(row, "Image") + ".png")) {
                    refuse(who, "Image names no icon of Icon/CharacItem");
                }
                break;
            case kLicenceItem:
                if (licences) {
                    const RuleTable l(*licences);
                    // For licences, Type1 is a row position counted from 0: with 40 rows, 0 to 39
                    // are valid. The range has to be tested before the lookup below, which uses
                    // the number as an index.
                    if (code < 0 || code >= static_cast<long long>(licences->rows.size())) {
                        refuse(who, "Type1 is no licence number");
                    }
                    if (t.text(row, "Image") != l.text(licences->rows[static_cast<std::size_t>(code)], "ImageName")) {
                        refuse(who, "Image must be the licence's ImageName");
                    }
                }
                // Recorded even when LicenseData is absent, since the band rule needs nothing but
                // BoxItems.
                bandsOfBox[box].insert(t.number(row, "ItemLevel"));
                break;
            case kMaterialItem:
            case kGold:
            case kXp: break;
            default: refuse(who, "ItemType must be 1 to 6");
        }
    }
    // Runs after all prizes are read, as the bands of one box may be spread over the table. A box
    // with levels 1, 10, 20, 30, 40 and 50 is refused for the missing 60.
    for (const auto& [box, bands] : bandsOfBox) {
        for (long long band : kLicenceBands) {
            if (!bands.count(band)) {
                refuse(items->source,
                       "licence box " + std::to_string(box) + " needs prizes for ItemLevel " + std::to_string(band));
            }
        }
    }
}

// Zero is accepted as "no day" before the length is looked at. Otherwise 240229 gives 240229 / 100
// % 100 = 2 as the month and 240229 % 100 = 29 as the day. The length is taken from the text,
// because a number would lose leading zeros: 050101 is a valid day.
bool isDay(const std::string& text) {
    const auto value = wholeNumber(text);
    if (!value) return false;
    if (*value == 0) return true;
    const long long month = *value / 100 % 100, day = *value % 100;
    return text.size() == 6 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

void checkNoticesAndSwitches(const TableSet& set) {
    if (const Tsv* notices = set.find("notice")) {
        const RuleTable n(*notices);
        for (std::size_t i = 0; i < notices->rows.size(); ++i) {
            const auto& row = notices->rows[i];
            // Comparing with the position catches gaps, repeats and swapped rows alike: numbers 1,
            // 2, 4 fail at the third row, which must be 3.
            if (n.number(row, "notice") != static_cast<long long>(i + 1)) {
                refuse(n.where(row), "notices are numbered from 1 in row order");
            }
            if (!isDay(n.text(row, "start")) || !isDay(n.text(row, "end"))) refuse(n.where(row), "dates are YYMMDD");
            if (!set.hasPicture("Notice/" + n.text(row, "img"))) {
                refuse(n.where(row), "no picture makes Notice/" + n.text(row, "img"));
            }
        }
    }
    if (const Tsv* data = set.find("gameData")) {
        const RuleTable g(*data);
        for (const auto& row : data->rows) {
            for (std::string_view key : {"start_cash", "end_cash", "start_gold", "end_gold"}) {
                // The presence test makes a blank cell an error here; a day that is not wanted has
                // to be written as 0.
                if (!g.has(row, key) || !isDay(g.text(row, key))) {
                    refuse(g.where(row), std::string(key) + " is a day YYMMDD or 0");
                }
            }
            for (std::string_view key : {"cash_per", "gold_per", "onoff_web"}) {
                if (!g.has(row, key)) refuse(g.where(row), "needs " + std::string(key));
            }
            const long long web = g.number(row, "onoff_web");
            if (web != 0 && web != 1) refuse(g.where(row), "onoff_web is 0 or 1");
        }
    }
    if (const Tsv* tips = set.find("JP_TipDesc")) {
        const RuleTable t(*tips);
        // Leaving the tips table out is allowed, but one that is present must have at least one
        // row.
        if (tips->rows.empty()) refuse(tips->source, "the loading screen needs a tip");
        for (const auto& row : tips->rows) {
            if (t.text(row, "_Tip").empty()) refuse(t.where(row), "a tip cannot be empty");
        }
    }
}

}  // namespace

// The three checks share no state and each looks up its own tables, so their order only decides
// which problem is reported first.
void checkOtherTables(const TableSet& set) {
    checkWardrobe(set);
    checkBoxes(set);
    checkNoticesAndSwitches(set);
}

}  // namespace glimora::packer
