// Rules of the furniture tables: the catalogue and the numbers the map gives its pieces, the theme banners, the
// decoration popularity and the shop sizes.
#include <algorithm>

#include "TableRules.h"

namespace glimora::packer {
namespace {

// Refuses the first broken row by throwing, so code after a check may rely on what that check
// proved. In the catalogue each row is checked alone, then the numbers against one another, then
// the tutorial, default and order rules, and last the pictures. A piece's Kind decides which
// further numbers and pictures it claims, and the numbering and picture checks build on that.
// Level tables are proved to hold level n in row n - 1 before another rule indexes them by level.
// The tables are only read, and no state is kept between calls.
enum Kind : long long {
    kMachine = 0,
    kDoor = 1,
    kWindow = 2,
    kDecoration = 3,
    kFloor = 4,
    kWall = 5,
    kMannequinOrShowWindow = 6,
    kHanger = 7,
    kNoButton = 8,
    kFittingRoom = 9,
};

// The map keeps one slot per number below this; a piece's derived numbers must fit too.
constexpr long long kNumberLimit = 29997;
// mapPictures asks for this picture with every show window, so checkItemRow keeps 202 from being a
// catalogue row's number or image.
constexpr long long kShowWindowWall = 202;
constexpr long long kShopTrim = 2999;
constexpr long long kFemaleMannequin = 2000, kMaleMannequin = 2001;
constexpr long long kMannequinRangeEnd = 2499;  // the scene skips the numbers 2000..2499 when it lays furniture
constexpr long long kFloorFirst = 200, kFloorLast = 21999;
constexpr long long kPlainFloor = 21200, kPlainWall = 20100, kCreamWall = 1200;
constexpr long long kWallImage = 22021;  // the map takes this picture for a wall, whatever the row says
// Some of these stand in unbroken runs, such as 804 to 807, which is why checkNumbering exempts
// them from its spacing and checkItemRow holds them to one tile.
constexpr long long kRugs[] = {804, 805, 806, 807, 858, 870, 902, 917, 918, 919, 3214};
// A row is priced by the column it fills, so a cell holding 0 still counts as a price.
constexpr std::string_view kPrices[] = {"Price", "Cash", "heart"};

bool isRug(long long number) {
    return std::find(std::begin(kRugs), std::end(kRugs), number) != std::end(kRugs);
}

bool isMannequin(long long number) {
    return number == kFemaleMannequin || number == kMaleMannequin;
}

std::string itemName(const RuleTable& t, const TsvRow& row) {
    // Takes the cell's text and not its number, so a row whose ObjectNum is no number can still be
    // named in a message.
    return t.where(row) + ": item " + t.text(row, "ObjectNum");
}

bool isShowWindow(const RuleTable& t, const TsvRow& row) {
    // Kind 6 covers two sorts of piece. A missing Functional reads as 0, so such a row counts as a
    // show window; any other value makes it a mannequin.
    return t.number(row, "Kind") == kMannequinOrShowWindow && t.number(row, "Functional") == 0;
}

// The numbers a piece takes beyond its own: a second tile, a show window's awning, a machine's desk and chair.
std::vector<long long> derivedOffsets(const RuleTable& t, const TsvRow& row) {
    // The offsets apply to the piece's number and to its image number alike. A machine numbered
    // 5000 also takes 5002 and 5003, and a hanger numbered 5010 also takes 5011. Keep this in step
    // with mapPictures, which loads pictures at the same offsets.
    const long long kind = t.number(row, "Kind");
    if (kind == kMachine) return {2, 3};
    if (kind == kHanger || isShowWindow(t, row) || t.number(row, "Tile") == 2) return {1};
    return {};
}

// The pictures the map loads for a piece, by its image number.
std::vector<std::string> mapPictures(const RuleTable& t, const TsvRow& row) {
    const long long image = t.number(row, "ImgNum");
    const long long kind = t.number(row, "Kind");
    const auto furniture = [](long long n, std::string_view suffix = "") {
        return "Furniture/Furniture" + std::to_string(n) + std::string(suffix) + ".png";
    };
    // Floors are drawn from another folder, so they must be dealt with before the general
    // furniture names below.
    if (kind == kFloor) return {"Tile/Furniture" + std::to_string(image) + ".png"};
    // Mannequins claim no map picture here; checkItemPictures still wants their icon.
    if (kind == kMannequinOrShowWindow && !isShowWindow(t, row)) return {};
    if (kind == kMachine) return {furniture(image), furniture(image + 2), furniture(image + 3)};
    // Must come before the Tile 2 case, which a hanger also meets and which would leave out its
    // two "A" pictures. Image 5010 needs 5010, 5011, 5010A and 5011A.
    if (kind == kHanger)
        return {furniture(image), furniture(image + 1), furniture(image, "A"), furniture(image + 1, "A")};
    // Also ahead of the Tile 2 case, or the shared wall picture 202 would go unchecked.
    if (isShowWindow(t, row)) return {furniture(image), furniture(image + 1), furniture(kShowWindowWall)};
    if (t.number(row, "Tile") == 2) return {furniture(image), furniture(image + 1)};
    return {furniture(image)};
}

// Looks at one row without its neighbours. checkCatalogue runs it over all rows first, because the
// later checks count on valid kinds, tiles and capacities.
void checkItemRow(const RuleTable& t, const TsvRow& row) {
    const std::string who = itemName(t, row);
    for (std::string_view key : {"ObjectNum", "Name", "Kind", "ImgNum", "Tile", "SortNum"}) {
        // Presence needs its own test because number() reads a missing cell as 0, and Kind 0 is a
        // sewing machine: a forgotten Kind would otherwise pass for one.
        if (!t.has(row, key) || t.text(row, key).empty()) refuse(who, "every row needs " + std::string(key));
    }
    const long long number = t.number(row, "ObjectNum");
    const long long image = t.number(row, "ImgNum");
    const long long kind = t.number(row, "Kind");
    const long long tile = t.number(row, "Tile");
    const bool blocked = t.number(row, "Block") != 0;
    // The upper end leaves room for the offsets: a machine at 29996 has its last part at 29999.
    if (number <= 0 || number >= kNumberLimit || image <= 0 || image >= kNumberLimit) {
        refuse(who, "numbers and image numbers lie between 1 and 29996");
    }
    // The image is tested as well as the number, since either could take over a reserved picture
    // or slot.
    if (number == kShowWindowWall || number == kShopTrim || image == kShowWindowWall || image == kShopTrim) {
        refuse(who, "202 and 2999 belong to the show-window wall and the shop's trim");
    }
    if (image == kWallImage && kind != kWall) refuse(who, "image 22021 is always drawn as a wall");
    if (kind < kMachine || kind > kFittingRoom || kind == kNoButton) {
        refuse(who, "Kind must be 0 to 7 or 9 (8 has no button in the catalogue)");
    }
    if (tile != 1 && tile != 2) refuse(who, "Tile is 1 or 2");

    if (t.has(row, "heart") && kind != kWindow && kind != kDecoration) {
        refuse(who, "only windows and floor decorations are sold for hearts");
    }
    int prices = 0;
    // Counts filled columns, not amounts. A blocked row may have no price at all, a row on sale
    // needs exactly one.
    for (std::string_view key : kPrices) prices += t.has(row, key) ? 1 : 0;
    if (prices > 1) refuse(who, "a row has one price: Price, Cash or heart");
    if (prices == 0 && !blocked) refuse(who, "a row on sale needs a Price, Cash or heart");
    // Any filled Award cell counts, whatever it holds, so writing 0 on an ordinary row is refused
    // too.
    if (t.has(row, "Award") && (prices > 0 || !blocked)) {
        refuse(who, "Award marks a reward, which is blocked and has no price; leave it out on other rows");
    }

    // An absent Capacity and a Capacity of 0 are both no use to a hanger; the negative case is
    // refused separately below.
    const bool hasCapacity = t.has(row, "Capacity") && t.number(row, "Capacity") != 0;
    if (kind == kHanger) {
        if (tile != 2) refuse(who, "a hanger needs Tile 2");
        if (!hasCapacity || t.number(row, "Capacity") < 0) refuse(who, "a hanger needs its Capacity");
    } else if (t.has(row, "Capacity")) {
        // Tests that the cell is filled and not its value, so even a Capacity of 0 is refused on
        // other kinds.
        refuse(who, "only hangers have a Capacity: the game takes any row with one for a hanger");
    }
    if (kind == kMachine && (t.number(row, "Ability") <= 0 || t.number(row, "ActionPoint") <= 0)) {
        refuse(who, "a sewing machine needs its Ability and ActionPoint");
    }

    if (kind == kFloor && (number < kFloorFirst || number > kFloorLast)) refuse(who, "floor tiles lie in 200..21999");
    // The whole range is closed to ordinary furniture because the scene skips it: a chair numbered
    // 2100 would be sold but never laid.
    if (number >= kFemaleMannequin && number <= kMannequinRangeEnd) {
        if (number != kFemaleMannequin && number != kMaleMannequin) {
            refuse(who, "only the mannequins 2000 and 2001 lie in 2000..2499");
        }
        // Together with the branch below this works both ways: 2000 and 2001 must be mannequins,
        // and a mannequin can have no other number.
        if (kind != kMannequinOrShowWindow || t.number(row, "Functional") != 1) {
            refuse(who, "2000 and 2001 are the mannequins: Kind 6, Functional 1");
        }
    } else if (kind == kMannequinOrShowWindow && !isShowWindow(t, row)) {
        refuse(who, "a mannequin is 2000 (women) or 2001 (men); other Kind 6 rows are show windows (Functional 0)");
    }
    // derivedOffsets gives a show window its second number whatever Tile says, so the cell has to
    // agree.
    if (isShowWindow(t, row) && tile != 2) refuse(who, "a show window needs Tile 2");
    // A two-tile rug would claim the next number, and 804 would then collide with the rug 805.
    if (isRug(number) && (kind != kDecoration || tile != 1)) refuse(who, "the rug numbers are one-tile decorations");
}

void checkItemPictures(const TableSet& set, const RuleTable& t, const TsvRow& row) {
    const std::string who = itemName(t, row);
    // The icon goes by ObjectNum and the map pictures by ImgNum, so two rows may share an image
    // but each needs an icon of its own.
    const long long number = t.number(row, "ObjectNum");
    const std::string icon =
        (isMannequin(number) ? "Icon/MannequinIcon" : "Icon/FurnitureIcon") + std::to_string(number) + ".png";
    // The level-up carousel waits for the icon of every new piece.
    if (!set.hasPicture(icon)) refuse(who, "no picture makes its icon " + icon);
    for (const auto& picture : mapPictures(t, row)) {
        if (!set.hasPicture(picture)) refuse(who, "no picture makes " + picture + ", which the map draws it with");
    }
}

// Two passes: the first keeps the item numbers apart, the second makes sure that no number or
// image falls on a part of another piece.
void checkNumbering(const RuleTable& t) {
    const auto& rows = t.tsv().rows;
    std::vector<std::pair<long long, const TsvRow*>> numbers;
    std::map<long long, const TsvRow*> derived;
    for (const auto& row : rows) {
        numbers.emplace_back(t.number(row, "ObjectNum"), &row);
        for (long long offset : derivedOffsets(t, row)) {
            // Parts are entered for the number and for the image, which may differ; each entry
            // remembers its row so that a message can name the owner.
            derived[t.number(row, "ObjectNum") + offset] = &row;
            derived[t.number(row, "ImgNum") + offset] = &row;
        }
    }
    // After sorting, equal or close numbers are neighbours, so one comparison with the previous
    // entry is enough. Equal numbers are ordered by row address, so the message names the later
    // row.
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        if (numbers[i].first == numbers[i - 1].first) {
            refuse(itemName(t, *numbers[i].second), "the number appears twice");
        }
        // The mannequins and the rugs have fixed numbers of their own, one apart.
        const bool fixedPair = (isRug(numbers[i].first) || isMannequin(numbers[i].first)) &&
                               (isRug(numbers[i - 1].first) || isMannequin(numbers[i - 1].first));
        // Four is the least distance that clears a machine's parts: after 5000 come 5002 and 5003,
        // so 5004 is the next number allowed. The exemption needs both neighbours to have fixed
        // numbers; an ordinary piece at 808 is still too close to the rug 807.
        if (numbers[i].first - numbers[i - 1].first < 4 && !fixedPair) {
            refuse(itemName(t, *numbers[i].second),
                   "numbers lie at least 4 apart, leaving room after " + std::to_string(numbers[i - 1].first));
        }
    }
    for (const auto& row : rows) {
        for (const char* key : {"ObjectNum", "ImgNum"}) {
            const auto found = derived.find(t.number(row, key));
            // A row may meet its own parts: a hanger numbered 5001 with image 5000 derives 5001
            // from the image, which is no collision.
            if (found != derived.end() && found->second != &row) {
                refuse(itemName(t, row), std::string(key) + " " + t.text(row, key) + " is a part of item " +
                                             t.text(*found->second, "ObjectNum"));
            }
        }
    }
}

void checkCatalogue(const TableSet& set) {
    const Tsv* shop = set.find("ShopItems");
    if (!shop) return;
    const RuleTable t(*shop);
    // Must finish before the checks below, which take for granted that hangers have a positive
    // Capacity and that the needed cells are filled.
    for (const auto& row : shop->rows) checkItemRow(t, row);
    checkNumbering(t);

    const auto find = [&](long long number) -> const TsvRow* {
        for (const auto& row : shop->rows) {
            if (t.number(row, "ObjectNum") == number) return &row;
        }
        return nullptr;
    };
    // The numbers that must exist with a fixed kind. When the row is missing there is no line to
    // name, so the refusal names the table instead.
    const std::pair<long long, long long> defaults[] = {
        {kPlainFloor, kFloor}, {kPlainWall, kWall}, {kFemaleMannequin, kMannequinOrShowWindow}};
    for (const auto& [number, kind] : defaults) {
        const TsvRow* row = find(number);
        if (!row || t.number(*row, "Kind") != kind) {
            refuse(row ? itemName(t, *row) : shop->source,
                   "item " + std::to_string(number) + " (Kind " + std::to_string(kind) + ") is needed");
        }
    }
    // Unlike the defaults above, item 1200 may be absent; only its kind is fixed when it is there.
    if (const TsvRow* cream = find(kCreamWall); cream && t.number(*cream, "Kind") != kWall) {
        refuse(itemName(t, *cream), "1200 is a wall");
    }

    // The tutorial buys the mirror first: only the first cell can be picked, and the catalogue puts it there.
    std::vector<const TsvRow*> mirrors;
    // The name is compared as exact text, so any change of spelling in the table counts as a
    // missing mirror.
    for (const auto& row : shop->rows) {
        if (t.text(row, "Name") == TableRules::kTutorialMirror) mirrors.push_back(&row);
    }
    if (mirrors.size() != 1) {
        refuse(mirrors.size() > 1 ? itemName(t, *mirrors[1]) : shop->source,
               "exactly one row is named \"" + std::string(TableRules::kTutorialMirror) + "\"");
    }
    const TsvRow& mirror = *mirrors.front();
    if (t.number(mirror, "Kind") != kDecoration || t.number(mirror, "Tile") != 1 ||
        isRug(t.number(mirror, "ObjectNum")) || t.number(mirror, "Block") != 0 || t.number(mirror, "Level") > 3 ||
        t.has(mirror, "Capacity")) {
        refuse(itemName(t, mirror),
               "the tutorial's mirror is a one-tile decoration, no rug, not blocked, Level 3 at most");
    }
    // Half of 1000 is 500. The first licence is held to the same limit, so the two together cost
    // at most the 1000 gold of a new shop.
    if (!t.has(mirror, "Price") || t.number(mirror, "Price") <= 0 ||
        t.number(mirror, "Price") > TableRules::kTutorialGold / 2) {
        refuse(itemName(t, mirror), "the tutorial's mirror costs gold, at most half a new shop's");
    }

    // Catalogue lists start where the player's level is, so the order of SortNum follows Level.
    std::vector<const TsvRow*> sorted;
    for (const auto& row : shop->rows) sorted.push_back(&row);
    // The sort is stable, so rows with equal SortNum keep their table order and must still not
    // fall in Level. A missing Level reads as 0, which is refused after any higher one.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const TsvRow* a, const TsvRow* b) {
        return t.number(*a, "SortNum") < t.number(*b, "SortNum");
    });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (t.number(*sorted[i], "Level") < t.number(*sorted[i - 1], "Level")) {
            refuse(itemName(t, *sorted[i]), "SortNum puts it after a piece of a higher Level");
        }
    }

    // The tutorial sews one batch of a machine's ability and hangs it all up; 0 means 20.
    long long smallestHanger = 0;
    // Zero stands for "no hanger yet"; it cannot be mistaken for a capacity because checkItemRow
    // has refused hangers without a positive one.
    for (const auto& row : shop->rows) {
        if (t.number(row, "Kind") != kHanger) continue;
        const long long capacity = t.number(row, "Capacity");
        smallestHanger = smallestHanger == 0 ? capacity : std::min(smallestHanger, capacity);
    }
    for (const auto& row : shop->rows) {
        if (t.number(row, "Kind") != kMachine) continue;
        const long long ability = t.number(row, "Ability") == 0 ? 20 : t.number(row, "Ability");
        // Equality is refused too: with a smallest hanger of 20 an Ability of 19 passes and 20
        // does not. A catalogue with a machine but no hanger also fails here.
        if (smallestHanger == 0 || ability >= smallestHanger) {
            refuse(itemName(t, row), "its Ability must stay below every hanger's Capacity");
        }
    }
    for (long long kind : {kWindow, kDecoration}) {
        // Blocked rows do not count, so each of the two kinds needs a heart piece that is really
        // on sale.
        const bool hearts = std::any_of(shop->rows.begin(), shop->rows.end(), [&](const TsvRow& row) {
            return t.number(row, "Kind") == kind && t.has(row, "heart") && t.number(row, "Block") == 0;
        });
        if (!hearts) refuse(shop->source, "the heart tab needs a Kind " + std::to_string(kind) + " row for hearts");
    }
    for (const auto& row : shop->rows) checkItemPictures(set, t, row);
}

// Joins both ways when the catalogue is there: every theme an item names needs a banner, and every
// banner needs at least one item.
void checkThemes(const TableSet& set) {
    const Tsv* banners = set.find("Themebanner");
    if (!banners) return;
    const RuleTable b(*banners);
    if (banners->rows.empty() || banners->rows.size() % 4 != 0) {
        refuse(banners->source, "the theme tab shows four banners a column: use a multiple of 4 rows");
    }
    std::set<long long> numbers;
    std::set<std::string> names;
    for (const auto& row : banners->rows) {
        const long long number = b.number(row, "ThemeNum");
        if (!numbers.insert(number).second) refuse(b.where(row), "ThemeNum appears twice");
        names.insert(b.text(row, "ThemeName"));
        for (const auto& picture : {"Themebanner/" + std::to_string(number) + "_b-hd.png",
                                    "Themebanner/" + std::to_string(number) + "_s.png"}) {
            if (!set.hasPicture(picture)) refuse(b.where(row), "no picture makes " + picture);
        }
    }
    if (const Tsv* shop = set.find("ShopItems")) {
        const RuleTable t(*shop);
        std::set<std::string> used;
        for (const auto& row : shop->rows) {
            if (!t.has(row, "Theme")) continue;
            // Matched by the exact ThemeName text and not by ThemeNum, so a rename must be made in
            // both tables.
            if (!names.count(t.text(row, "Theme"))) {
                refuse(itemName(t, row), "Theme " + t.text(row, "Theme") + " has no banner");
            }
            used.insert(t.text(row, "Theme"));
        }
        for (const auto& row : banners->rows) {
            if (!used.count(b.text(row, "ThemeName"))) refuse(b.where(row), "no item has this theme");
        }
    }
}

// Proves that row i holds level i + 1, for exactly 60 rows. The deco check below depends on this
// when it takes level 16 from rows[15].
void checkLevelRows(const Tsv& table, std::string_view key) {
    const RuleTable t(table);
    if (table.rows.size() != static_cast<std::size_t>(TableRules::kTopLevel)) {
        refuse(table.source, "needs one row for each level from 1 to 60");
    }
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (t.number(table.rows[i], key) != static_cast<long long>(i + 1)) {
            refuse(t.where(table.rows[i]), "rows go by level from 1: this is level " + std::to_string(i + 1));
        }
    }
}

void checkPopularityAndSizes(const TableSet& set) {
    const Tsv* popularity = set.find("DecoPopPointTable");
    if (popularity) {
        checkLevelRows(*popularity, "Level");
        const RuleTable p(*popularity);
        for (const auto& row : popularity->rows) {
            if (p.number(row, "DecoPopMax") <= 0) refuse(p.where(row), "DecoPopMax must be above 0");
            for (std::string_view key :
                 {"Bouns_Max", "Reward_0", "Reward_25", "Reward_50", "Reward_75", "Reward_100"}) {
                // Only presence is asked for, so a reward of 0 is allowed but must be written out.
                if (!p.has(row, key)) refuse(p.where(row), "needs " + std::string(key));
            }
        }
    }
    if (const Tsv* caps = set.find("level_cap")) checkLevelRows(*caps, "level");

    const Tsv* sizes = set.find("ShopExtendTable");
    if (!sizes) return;
    const RuleTable s(*sizes);
    // Fourteen shop levels run from 0 to 13, with sides from 5 to 18. Shop level 7 is thus 12 by
    // 12.
    constexpr long long kShopLevels = 14, kFirstSide = 5, kBigShop = 7, kBigShopPlayerLevel = 16;
    if (static_cast<long long>(sizes->rows.size()) != kShopLevels) refuse(sizes->source, "needs shop levels 0 to 13");
    long long previousLevel = 0;
    for (long long r = 0; r < kShopLevels; ++r) {
        const auto& row = sizes->rows[static_cast<std::size_t>(r)];
        const std::string who = s.where(row) + ": shop level " + std::to_string(r);
        if (s.number(row, "ShopLevel") != r || s.number(row, "X") != r + kFirstSide ||
            s.number(row, "Y") != r + kFirstSide) {
            refuse(who, "row r is ShopLevel r with X = Y = r + 5 (the map's sizes by level)");
        }
        // The first two sizes, 5 by 5 and 6 by 6, are given and not bought, so their price and
        // condition cells must be truly empty; a 0 is refused.
        const bool start = r < 2;
        for (std::string_view key : {"Level", "price", "cash", "heart", "deco"}) {
            if (start && !s.text(row, key).empty()) {
                refuse(who, "a shop starts at this size: leave " + std::string(key) + " empty");
            }
        }
        if (start) continue;
        const long long level = s.number(row, "Level");
        // Equal levels are allowed on neighbouring rows, only a drop is refused. The range must be
        // proved here because the level becomes a row index below.
        if (level < previousLevel || level < 1 || level > TableRules::kTopLevel) {
            refuse(who, "Level must lie in 1..60 and grow with the shop");
        }
        if (r >= kBigShop && level < kBigShopPlayerLevel) refuse(who, "from shop level 7 on the player needs level 16");
        previousLevel = level;
        const long long price = s.number(row, "price");
        // Each bracket is false only for one valid way to pay. With price 3 and heart 50 the first
        // is true and the second false, so the row passes; with price 1 both are true and it is
        // refused.
        if ((price != 2 || s.number(row, "cash") <= 0) && (price != 3 || s.number(row, "heart") <= 0)) {
            refuse(who, "price is 2 (with its cash) or 3 (with its hearts)");
        }
        if (popularity) {
            const RuleTable p(*popularity);
            const auto& levelRow = popularity->rows[static_cast<std::size_t>(level - 1)];
            // An empty deco reads as 0 and passes, since DecoPopMax has already been proved to be
            // above 0.
            if (s.number(row, "deco") > p.number(levelRow, "DecoPopMax")) {
                refuse(who, "deco is above the popularity a player of level " + std::to_string(level) + " can reach");
            }
        }
    }
    if (const Tsv* map = set.find("MapExtendTable"); map && map->rows.empty()) {
        refuse(map->source, "the map falls back to the first row: it needs at least one");
    }
}

}  // namespace

void checkFurnitureTables(const TableSet& set) {
    checkCatalogue(set);
    checkThemes(set);
    checkPopularityAndSizes(set);
}

}  // namespace glimora::packer
