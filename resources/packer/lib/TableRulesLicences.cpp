// Rules of the licence tables: the licences, what the mannequins wear, the materials and their prices, the style
// themes, the coordination game and the licence collections.
#include <algorithm>
#include <cmath>
#include <limits>

#include "TableRules.h"

namespace glimora::packer {
namespace {

// Refuses the first broken row of the licence data and of the tables that lean on it. Each licence
// is checked alone before any rule that joins rows, because a licence's number is proved there to
// be its row index and later checks look licences up by that index. Style sets, the coordination
// game and the theme texts all work from the same parsed list of theme and type pairs. Rules that
// need a second table are skipped when it is absent. Nothing is stored between checks: each one
// finds and reads its tables again.
constexpr int kTop = 1, kBottom = 2, kOnePiece = 3, kAccessory = 5;
constexpr int kFemale = 0, kMale = 1;
constexpr std::string_view kIconFolder = "Icon/MannequinItem/";
constexpr std::string_view kClothFolder = "Manequin/Cloth/";
constexpr std::string_view kMaterialFolder = "Mtrl/";
// The coordination game and the customers rely on these materials being sold.
constexpr int kRequiredMaterials[] = {1, 3, 7, 8, 16, 17, 22, 24, 26, 28, 32, 35, 39};
// A free draw of a material walks the weights up to a target of at most 0.81.
constexpr double kDrawTarget = 0.81;

// The action points one sewing job costs: EXP / 5 times a factor by kind, as the game computes it.
double actionPoints(long long exp, long long kind) {
    // Indexed by Kind, so entry 0 only fills the gap before 1, and a kind outside 1 to 5 costs
    // nothing. A top with EXP 100 costs 100 / 5 * 1.15 = 23 points. The sum stays in float until
    // it is returned, to match the game's rounding.
    static constexpr float kFactor[] = {0.0F, 1.15F, 1.05F, 1.2F, 1.0F, 0.9F};
    const float factor = kind >= 1 && kind <= 5 ? kFactor[kind] : 0.0F;
    return static_cast<float>(exp) / 5.0F * factor;
}

std::string licenceName(const RuleTable& t, const TsvRow& row) {
    // Uses the cell's text, so a licence whose number cannot be read as one can still be named.
    return t.where(row) + ": licence " + t.text(row, "LicenseNum");
}

struct Pair {
    std::string theme;
    long long type = 0;
    bool operator<(const Pair& other) const { return std::tie(theme, type) < std::tie(other.theme, other.type); }
};

// Reads the two cells as parallel lists: _THEME "a,b" with _TYPE "1,2" gives the sets a 1 and b 2.
// It refuses malformed cells itself, so callers receive at least one pair.
std::vector<Pair> pairsOf(const RuleTable& t, const TsvRow& row) {
    const auto themes = splitText(t.text(row, "_THEME"), ',');
    const auto types = splitText(t.text(row, "_TYPE"), ',');
    const std::string who = licenceName(t, row);
    if (themes.empty()) refuse(who, "_THEME is empty: the piece belongs to no style set");
    // Without equal lengths the loop below would read past the end of the type list, or quietly
    // drop the surplus types.
    if (themes.size() != types.size()) refuse(who, "_THEME and _TYPE must list as many entries");
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        if (themes[i].empty() || themes[i].find('_') != std::string::npos) {
            refuse(who, "theme \"" + themes[i] + "\" must be a name without \"_\"");
        }
        const auto type = wholeNumber(types[i]);
        if (!type) refuse(who, "_TYPE \"" + types[i] + "\" is not a whole number");
        pairs.push_back({themes[i], *type});
    }
    return pairs;
}

// The three material codes of a recipe "top^a,b,c", or a refusal.
std::vector<long long> recipeOf(const RuleTable& t, const TsvRow& row) {
    // For "3^1,7,16" the result is 1, 7 and 16. The top level 3 is checked to be at least 1 but
    // not handed back.
    const std::string& recipe = t.text(row, "mtrl");
    const auto parts = splitText(recipe, '^');
    const std::string who = licenceName(t, row);
    // Anything but exactly two parts leaves this empty and is refused on the next line, so
    // parts[1] exists when the loop reads it.
    const auto top = parts.size() == 2 ? wholeNumber(parts[0]) : std::nullopt;
    if (!top || *top < 1) refuse(who, "mtrl \"" + recipe + "\" must be the top level, \"^\" and three materials");
    std::vector<long long> codes;
    for (const auto& code : splitText(parts[1], ',')) {
        const auto value = wholeNumber(code);
        if (!value) refuse(who, "mtrl \"" + recipe + "\" names a material that is not a number");
        codes.push_back(*value);
    }
    if (codes.size() != 3) refuse(who, "mtrl \"" + recipe + "\" must name three materials");
    return codes;
}

std::vector<long long> numberList(const RuleTable& t, const TsvRow& row, std::string_view key) {
    std::vector<long long> values;
    // An empty or missing cell gives an empty list and no refusal; the caller decides whether that
    // is allowed.
    for (const auto& piece : splitText(t.text(row, key), ',')) {
        const auto value = wholeNumber(piece);
        if (!value) refuse(licenceName(t, row), std::string(key) + " must list whole numbers");
        values.push_back(*value);
    }
    return values;
}

// The smallest capacity of a hanger in the furniture catalogue, or none without a catalogue.
std::optional<long long> smallestHanger(const TableSet& set) {
    const Tsv* shop = set.find("ShopItems");
    if (!shop) return std::nullopt;
    const RuleTable t(*shop);
    std::optional<long long> smallest;
    for (const auto& row : shop->rows) {
        // Goes by Capacity alone and not by Kind, as the game does. Without any such row the
        // result stays empty, and the overfilling check is skipped as if there were no catalogue.
        if (!t.has(row, "Capacity") || t.number(row, "Capacity") <= 0) continue;
        const long long capacity = t.number(row, "Capacity");
        smallest = smallest ? std::min(*smallest, capacity) : capacity;
    }
    return smallest;
}

void checkLicenceRow(const TableSet& set, const RuleTable& t, const TsvRow& row, std::size_t index,
                     std::optional<long long> hanger) {
    const std::string who = licenceName(t, row);
    // Later checks use a licence number as a row index, so a gap, a swap or a duplicate would make
    // them read the wrong licence. A missing number reads as 0 and therefore passes only in the
    // first row.
    if (t.number(row, "LicenseNum") != static_cast<long long>(index)) {
        refuse(who, "licences are numbered from 0 in row order; this row must be licence " + std::to_string(index));
    }
    if (t.text(row, "Name").empty()) refuse(who, "a licence needs a Name");
    const long long kind = t.number(row, "Kind");
    if (kind < 1 || kind > 5) refuse(who, "Kind must be 1 (top) to 5 (accessory)");
    const long long level = t.number(row, "Level");
    if (level < 1 || level > TableRules::kTopLevel) refuse(who, "Level must lie between 1 and 60");
    const long long sex = t.number(row, "_SEX");
    if (sex != kFemale && sex != kMale) refuse(who, "_SEX must be 0 (women) or 1 (men)");
    const long long lcType = t.number(row, "lcType");
    if (lcType != 0 && lcType != 1) refuse(who, "lcType must be 0 (ordinary) or 1 (IT)");
    const std::string& free = t.text(row, "freeitem");
    if (!free.empty() && free != "true") refuse(who, "freeitem is \"true\" or left out");

    // Only 1 means gold. Every other value, a missing cell included, falls to the cash rules,
    // which demand a cash price and no gold price.
    if (t.number(row, "buyType") == 1) {
        // IT licences are exempt: with buyType 1 they may leave LicenseCost at 0.
        if (lcType == 0 && t.number(row, "LicenseCost") <= 0) {
            refuse(who, "a licence bought for gold needs LicenseCost");
        }
    } else {
        if (t.number(row, "LicenseCost") != 0) refuse(who, "a licence bought for cash has LicenseCost 0");
        if (t.number(row, "cash") <= 0) refuse(who, "a licence bought for cash needs its cash price");
    }

    const auto recipe = recipeOf(t, row);
    // Without the materials table only the form of the recipe is checked.
    if (const Tsv* materials = set.find("MTRLData")) {
        const RuleTable m(*materials);
        for (long long code : recipe) {
            const bool found = std::any_of(materials->rows.begin(), materials->rows.end(),
                                           [&](const TsvRow& r) { return m.number(r, "m_cd") == code; });
            // Code 0 does have a row, the invalid material that checkMaterials requires in first
            // place, so finding it is not enough and it is refused by value.
            if (!found || code == 0) refuse(who, "material " + std::to_string(code) + " of mtrl is not for sale");
        }
    }

    if (!t.has(row, "ServiceArray") || !t.has(row, "SupplyArray")) {
        refuse(who, "ServiceArray and SupplyArray are needed, or the licence cannot be sewn");
    }
    const auto counts = numberList(t, row, "ServiceArray");
    const auto costs = numberList(t, row, "SupplyArray");
    // The two lists are read by the same position: option i sews counts[i] pieces for costs[i]
    // action points.
    if (counts.empty() || counts.size() > 6 || counts.size() != costs.size()) {
        refuse(who, "ServiceArray and SupplyArray must list 1 to 6 options, as many counts as costs");
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] <= 0 || costs[i] <= 0) refuse(who, "sewing options need counts and costs above 0");
        // A batch must stay below the capacity, not just within it: with a smallest hanger of 20
        // an option of 19 passes and 20 is refused.
        if (hanger && counts[i] >= *hanger) {
            refuse(who, "sewing " + std::to_string(counts[i]) + " pieces at once overfills the smallest hanger (" +
                            std::to_string(*hanger) + ")");
        }
        // Compared with the points a level 1 player has before machines add any, and applied to
        // licences of every level.
        if (costs[i] > TableRules::kBaseActionPoints) refuse(who, "a sewing option costs more action points than 100");
    }

    const long long mpose = t.number(row, "Mpose");
    const std::string& pose = t.text(row, "_POSE");
    // Men have two poses and women three. The number of letters also bounds Mpose below, so the
    // two limits cannot drift apart.
    const std::string_view letters = sex == kMale ? "ab" : "abc";
    if (mpose < 0 || mpose >= static_cast<long long>(letters.size())) {
        refuse(who, sex == kMale ? "Mpose of men's clothes is 0 or 1" : "Mpose must be 0, 1 or 2");
    }
    // A one-piece takes two letters, for example "ac" for women, and every other kind one. A "c"
    // is refused for men because it is not among their letters.
    const std::size_t poseLetters = kind == kOnePiece ? 2 : 1;
    if (pose.size() != poseLetters || pose.find_first_not_of(letters) != std::string::npos) {
        refuse(who, std::string("_POSE must be ") + (kind == kOnePiece ? "two letters" : "one letter") + " of " +
                        std::string(letters));
    }
    const std::string& image = t.text(row, "ImageName");
    if (image.empty()) refuse(who, "a licence needs the ImageName of its icon");
    // The table gives this ImageName without its extension, which is added here; materials carry
    // theirs in the cell.
    if (!set.hasPicture(std::string(kIconFolder) + image + ".png")) {
        refuse(who, "no picture makes its icon " + std::string(kIconFolder) + image + ".png");
    }
}

// Pieces of one style set are worn together: one sex, no kind twice (accessories aside), and a one-piece
// never with a top or a bottom.
void checkStyleSets(const RuleTable& t) {
    struct Set {
        std::vector<const TsvRow*> rows;
    };
    std::map<Pair, Set> sets;
    // A licence that lists several pairs joins every one of those sets and has to fit in each. The
    // pointers stay valid because the table is not changed.
    for (const auto& row : t.tsv().rows) {
        for (const auto& pair : pairsOf(t, row)) sets[pair].rows.push_back(&row);
    }
    bool allItSet = false;
    for (const auto& [pair, members] : sets) {
        const TsvRow& first = *members.rows.front();
        const std::string name = "style set " + pair.theme + " " + std::to_string(pair.type);
        // Rows are counted here and not kinds, so two accessories count as two pieces.
        if (members.rows.size() < 3 || members.rows.size() > 5) {
            refuse(licenceName(t, first),
                   name + " has " + std::to_string(members.rows.size()) + " pieces; a set that scores has 3, 4 or 5");
        }
        std::set<long long> kinds;
        bool it = true;
        for (const TsvRow* row : members.rows) {
            if (t.number(*row, "_SEX") != t.number(first, "_SEX")) refuse(licenceName(t, *row), name + " mixes sexes");
            const long long kind = t.number(*row, "Kind");
            // Accessories leave the condition early and may repeat. For other kinds the insertion
            // itself tells whether the kind was there already.
            if (kind != kAccessory && !kinds.insert(kind).second) {
                refuse(licenceName(t, *row), name + " has two pieces of kind " + std::to_string(kind));
            }
            kinds.insert(kind);
            it = it && t.number(*row, "lcType") == 1;
        }
        // The sets of kinds only tell that the mix exists; the loop looks for the offending top or
        // bottom so that the message names its row.
        if (kinds.count(kOnePiece) && (kinds.count(kTop) || kinds.count(kBottom))) {
            for (const TsvRow* row : members.rows) {
                const long long kind = t.number(*row, "Kind");
                if (kind == kTop || kind == kBottom) {
                    refuse(licenceName(t, *row), name + " puts a one-piece with a top or a bottom");
                }
            }
        }
        // One set made wholly of IT licences anywhere in the table is enough; mixed sets are
        // allowed but do not count.
        allItSet = allItSet || it;
    }
    if (!t.tsv().rows.empty() && !allItSet) refuse(t.tsv().source, "no style set is made of IT licences only");
}

void checkLicences(const TableSet& set) {
    const Tsv* licences = set.find("LicenseData");
    if (!licences) return;
    const RuleTable t(*licences);
    if (licences->rows.empty()) refuse(licences->source, "there are no licences");
    // Found once for the whole table, since it does not depend on the licence.
    const auto hanger = smallestHanger(set);
    // Has to come before the rest: the code below uses rows.front() as licence 0 and licence
    // numbers as indexes.
    for (std::size_t i = 0; i < licences->rows.size(); ++i) checkLicenceRow(set, t, licences->rows[i], i, hanger);

    const auto& rows = licences->rows;
    for (const auto& row : rows) {
        if (t.number(row, "lcType") != 0) continue;
        const long long it = t.number(row, "lcMaxLicenseNum");
        // The range is tested first, so the row is read only when it exists. A missing cell reads
        // as 0 and cannot pass, because licence 0 itself must be of lcType 0.
        if (it < 0 || it >= static_cast<long long>(rows.size()) || t.number(rows[it], "lcType") != 1) {
            refuse(licenceName(t, row), "lcMaxLicenseNum must name an IT licence (lcType 1)");
        }
    }

    // The tutorial teaches licence 0: a woman's top of level 1 that the new shop can pay and sew, the only top
    // it can learn at level 1, so that its cell is the one on screen.
    const TsvRow& first = rows.front();
    const std::string who = licenceName(t, first);
    if (t.number(first, "Kind") != kTop || t.number(first, "Level") != 1 || t.number(first, "buyType") != 1 ||
        t.number(first, "Block") != 0 || t.number(first, "lcType") != 0 || t.number(first, "_SEX") != kFemale) {
        refuse(who, "the tutorial's licence is a woman's top (Kind 1, _SEX 0) of Level 1 for gold, not blocked");
    }
    // At most 500 gold, which leaves the other 500 for the mirror that the tutorial has the player
    // buy.
    if (t.number(first, "LicenseCost") > TableRules::kTutorialGold / 2) {
        refuse(who, "the tutorial's licence must cost at most half a new shop's gold");
    }
    if (t.number(first, "_SUBTYPE") == 1) refuse(who, "the tutorial's licence cannot have _SUBTYPE 1");
    // With the factor 1.15 for tops, EXP 434 costs about 99.8 points and passes, while 435 costs
    // about 100.05 and is refused.
    if (actionPoints(t.number(first, "EXP"), kTop) > static_cast<double>(TableRules::kBaseActionPoints)) {
        refuse(who, "sewing the tutorial's licence costs more action points than a new player has");
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Sex plays no part here: a man's top of level 1 is refused as well. IT licences do not
        // count.
        if (t.number(row, "Kind") == kTop && t.number(row, "Level") == 1 && t.number(row, "lcType") == 0 &&
            t.number(row, "Block") != 1) {
            refuse(licenceName(t, row), "licence 0 must be the only top to learn at level 1");
        }
    }

    // The level-up bonus at each odd level from 5 opens the free choice, which cannot be closed empty.
    for (int level = 5; level <= TableRules::kTopLevel; level += 2) {
        // The Level must be equal, so a free licence of level 5 does not serve level 7. The last
        // level asked for is 59, because 60 is even.
        const bool offered = std::any_of(rows.begin(), rows.end(), [&](const TsvRow& row) {
            return t.number(row, "Level") == level && t.text(row, "freeitem") == "true" &&
                   t.number(row, "Block") == 0 && t.number(row, "lcType") == 0;
        });
        if (!offered) {
            refuse(licences->source, "level " + std::to_string(level) +
                                         " needs a free licence (freeitem true, Block 0, lcType 0) of that Level");
        }
    }
    // Runs after the row checks, since comparing kinds and sexes has meaning only once both are
    // known to be in range.
    checkStyleSets(t);
}

void checkCloths(const TableSet& set) {
    const Tsv* cloths = set.find("ClothInfo");
    const Tsv* licences = set.find("LicenseData");
    if (!cloths) return;
    const RuleTable c(*cloths);
    std::map<long long, std::vector<const TsvRow*>> byLicence;
    long long previous = std::numeric_limits<long long>::min();
    for (const auto& row : cloths->rows) {
        const long long licence = c.number(row, "m_LICENSE");
        // A licence that returns after another one is refused: in the order 3, 3, 4, 3 the last
        // row fails, because 3 was seen before but is not the previous licence.
        if (licence != previous && byLicence.count(licence)) {
            refuse(c.where(row), "the rows of licence " + std::to_string(licence) + " must stand together");
        }
        previous = licence;
        byLicence[licence].push_back(&row);
        const std::string& name = c.text(row, "NAME");
        if (name.empty()) refuse(c.where(row), "a cloth needs the NAME of its picture");
        if (!set.hasPicture(std::string(kClothFolder) + name + ".png")) {
            refuse(c.where(row), "no picture makes " + std::string(kClothFolder) + name + ".png");
        }
    }
    if (!licences) return;
    const RuleTable t(*licences);
    for (const auto& [licence, rows] : byLicence) {
        // A bound on the number is enough to prove that the licence exists, because checkLicences
        // has already made the numbers run from 0 without gaps.
        if (licence < 0 || licence >= static_cast<long long>(licences->rows.size())) {
            refuse(c.where(*rows.front()), "licence " + std::to_string(licence) + " does not exist");
        }
    }
    for (const auto& row : licences->rows) {
        const long long number = t.number(row, "LicenseNum");
        const auto found = byLicence.find(number);
        if (found == byLicence.end()) refuse(licenceName(t, row), "no ClothInfo row dresses a mannequin in it");
        const long long subtype = t.number(row, "_SUBTYPE");
        const long long poses = t.number(row, "_SEX") == kMale ? 2 : 3;
        // Subtype 1 follows the chest's pose and subtype 2 the hips'; everything else has one picture.
        const long long wanted = subtype == 1 ? 2 : subtype == 2 ? 1 : -1;
        std::set<long long> seen;
        for (const TsvRow* cloth : found->second) {
            const long long kind = c.number(*cloth, "m_Kind");
            const long long pose = c.number(*cloth, "m_pose");
            if (wanted >= 0) {
                if (kind != wanted) {
                    refuse(c.where(*cloth), "licence " + std::to_string(number) + " of _SUBTYPE " +
                                                std::to_string(subtype) + " needs m_Kind " + std::to_string(wanted));
                }
                // Refuses a pose out of range and, through the insertion, one given twice.
                if (pose < 0 || pose >= poses || !seen.insert(pose).second) {
                    refuse(c.where(*cloth), "each pose of licence " + std::to_string(number) + " has one row");
                }
            } else if (kind == 1 || pose != 0 || found->second.size() != 1) {
                refuse(c.where(*cloth), "licence " + std::to_string(number) +
                                            " has one picture for every pose: one row, m_Kind other than 1, pose 0");
            }
        }
        // Since every pose seen is in range and different, the count alone shows whether one is
        // missing.
        if (wanted >= 0 && static_cast<long long>(seen.size()) != poses) {
            refuse(licenceName(t, row), "needs a ClothInfo row for each of its " + std::to_string(poses) + " poses");
        }
    }
}

void checkMaterials(const TableSet& set) {
    const Tsv* materials = set.find("MTRLData");
    if (!materials) return;
    const RuleTable m(*materials);
    if (materials->rows.empty()) refuse(materials->source, "there are no materials");
    const TsvRow& invalid = materials->rows.front();
    // pb is compared as text, so the first row must hold exactly "0"; "0.0" is refused.
    if (m.number(invalid, "m_cd") != 0 || m.text(invalid, "pb") != "0") {
        refuse(m.where(invalid), "the first row is the invalid material: m_cd 0, pb 0");
    }
    std::set<long long> codes;
    std::set<std::string> names;
    double drawable = 0.0;
    for (const auto& row : materials->rows) {
        const long long code = m.number(row, "m_cd");
        if (!codes.insert(code).second) refuse(m.where(row), "material " + std::to_string(code) + " appears twice");
        // Today's offers are told apart by name.
        if (!names.insert(m.text(row, "m_nm")).second) {
            // The invalid first row takes part too, so no other material may share its name.
            refuse(m.where(row), "material name \"" + m.text(row, "m_nm") + "\" appears twice");
        }
        char* end = nullptr;
        const std::string& weightText = m.text(row, "pb");
        const double weight = std::strtod(weightText.c_str(), &end);
        // strtod stops at the first character it cannot read, so "0.1x" leaves end on the x. An
        // empty cell needs its own test, because there end already stands on the closing zero and
        // the weight would pass as 0.
        if (weightText.empty() || *end != '\0' || weight < 0.0 || weight > 1.0) {
            refuse(m.where(row), "pb must be a fraction between 0 and 1");
        }
        // Materials of m_type 4 are left out of the sum, so their weight cannot help to reach the
        // target.
        if (weight > 0.0 && m.number(row, "m_type") != 4) drawable += weight;
        const std::string& image = m.text(row, "ImageName");
        if (image.empty()) refuse(m.where(row), "a material needs the ImageName of its picture");
        // Here ImageName already carries its extension, so none is added.
        if (!set.hasPicture(std::string(kMaterialFolder) + image)) {
            refuse(m.where(row), "no picture makes " + std::string(kMaterialFolder) + image);
        }
    }
    for (int code : kRequiredMaterials) {
        if (!codes.count(code)) refuse(materials->source, "material " + std::to_string(code) + " is needed");
    }
    // The small allowance is for rounding: decimal weights that add up to 0.81 on paper may come
    // out a hair lower in binary.
    if (drawable + 1e-9 < kDrawTarget) refuse(materials->source, "the drawable weights (pb) add up to less than 0.81");
}

void checkMaterialPrices(const TableSet& set) {
    if (const Tsv* prices = set.find("MtrlItemSprice")) {
        const RuleTable p(*prices);
        if (prices->rows.size() != static_cast<std::size_t>(TableRules::kTopLevel)) {
            refuse(prices->source, "needs one row for each level from 1 to 60");
        }
        // With exactly 60 rows and level i + 1 in row i, each level has one price row and none can
        // be missing.
        for (std::size_t i = 0; i < prices->rows.size(); ++i) {
            const auto& row = prices->rows[i];
            if (p.number(row, "level") != static_cast<long long>(i + 1)) {
                refuse(p.where(row), "rows go by level from 1: this is level " + std::to_string(i + 1));
            }
            if (p.number(row, "buyGold") <= 0) refuse(p.where(row), "buyGold must be above 0");
            // The shop shows one cash price and charges by the level's row.
            if (p.number(row, "buyCash") != 5) refuse(p.where(row), "buyCash is 5 at every level");
        }
    }
}

void checkThemesAndGames(const TableSet& set) {
    const Tsv* licences = set.find("LicenseData");
    if (!licences) return;
    const RuleTable t(*licences);
    if (const Tsv* descriptions = set.find("LicenseDesc")) {
        const RuleTable d(*descriptions);
        for (const auto& row : licences->rows) {
            for (const auto& pair : pairsOf(t, row)) {
                // Only the theme's name has to match, so one LicenseDesc row serves all the types
                // of that theme.
                const bool described = std::any_of(descriptions->rows.begin(), descriptions->rows.end(),
                                                   [&](const TsvRow& r) { return d.text(r, "_THEME") == pair.theme; });
                if (!described) refuse(licenceName(t, row), "theme " + pair.theme + " has no LicenseDesc row");
            }
        }
    }
    if (const Tsv* games = set.find("DPGAME")) {
        const RuleTable g(*games);
        std::set<std::pair<long long, long long>> gradesAndSexes;
        for (const auto& row : games->rows) {
            const long long grade = g.number(row, "_GRADE");
            const long long sex = g.number(row, "_SEX");
            if (grade < 1 || grade > 6) refuse(g.where(row), "_GRADE must be 1 to 6");
            if (sex != kFemale && sex != kMale) refuse(g.where(row), "_SEX must be 0 or 1");
            gradesAndSexes.insert({grade, sex});
            const Pair wanted{g.text(row, "_THEME"), g.number(row, "Type")};
            // Collects different kinds and not licences. A top with two accessories is a valid
            // style set of three pieces but has only two kinds, so it could not serve as a theme
            // of this game.
            std::set<long long> kinds;
            for (const auto& licence : licences->rows) {
                // Skips the other sex before its pairs are read, so a theme found only in women's
                // clothes fails for a men's row.
                if (t.number(licence, "_SEX") != sex) continue;
                for (const auto& pair : pairsOf(t, licence)) {
                    if (pair.theme == wanted.theme && pair.type == wanted.type) kinds.insert(t.number(licence, "Kind"));
                }
            }
            if (kinds.size() < 3 || kinds.size() > 5) {
                refuse(g.where(row), "theme " + wanted.theme + " " + std::to_string(wanted.type) +
                                         " must find licences of that sex in 3 to 5 kinds, not " +
                                         std::to_string(kinds.size()));
            }
        }
        // Six grades for two sexes make twelve combinations, each needing at least one row. An
        // empty table is therefore refused at grade 1 for sex 0.
        for (long long grade = 1; grade <= 6; ++grade) {
            for (long long sex : {kFemale, kMale}) {
                if (!gradesAndSexes.count({grade, sex})) {
                    refuse(games->source,
                           "grade " + std::to_string(grade) + " needs a theme for sex " + std::to_string(sex));
                }
            }
        }
    }
}

// The city of the collection map in which a level is played: 1-15, 16-29, 30-45 and 46-60.
long long cityOfLevel(long long level) {
    // The upper ends belong to the lower city: level 15 gives 0 and 16 gives 1, 45 gives 2 and 46
    // gives 3.
    return level <= 15 ? 0 : level <= 29 ? 1 : level <= 45 ? 2 : 3;
}

// Checks each set alone and then that the opening cities are covered. The licence and furniture
// rules each run only when their table is there.
void checkCollections(const TableSet& set) {
    const Tsv* collections = set.find("Collection_License");
    if (!collections) return;
    const RuleTable c(*collections);
    const Tsv* licences = set.find("LicenseData");
    const Tsv* shop = set.find("ShopItems");
    std::set<long long> numbers, cities;
    for (const auto& row : collections->rows) {
        const std::string who = c.where(row) + ": collection " + c.text(row, "CollectionSet_Num");
        if (!numbers.insert(c.number(row, "CollectionSet_Num")).second) refuse(who, "the set number appears twice");
        const auto list = splitText(c.text(row, "LicenseList"), '^');
        const long long count = c.number(row, "LicenseCount");
        // LicenseCount must agree with the list itself: "0^4^9" holds three entries, so the count
        // must be 3.
        if (count < 3 || count > 5 || count != static_cast<long long>(list.size())) {
            refuse(who, "LicenseCount must be 3 to 5 and match LicenseList");
        }
        const long long city = c.number(row, "Map_Type");
        if (city < 0 || city > 3) refuse(who, "Map_Type must be 0 to 3");
        cities.insert(city);
        if (licences) {
            const RuleTable t(*licences);
            long long top = 0;
            for (const auto& entry : list) {
                const auto licence = wholeNumber(entry);
                // The entry must be a number within the rows before it is used as an index on the
                // next step; that index is the right licence only because checkLicences has run.
                if (!licence || *licence < 0 || *licence >= static_cast<long long>(licences->rows.size())) {
                    refuse(who, "licence " + entry + " does not exist");
                }
                const auto& lic = licences->rows[static_cast<std::size_t>(*licence)];
                if (t.number(lic, "_SEX") != c.number(row, "CollectionSet_SEX")) {
                    refuse(who, "licence " + entry + " is not for the set's sex");
                }
                // The highest Level in the set decides its city: levels 3, 12 and 18 give 18, so
                // Map_Type must be 1.
                top = std::max(top, t.number(lic, "Level"));
            }
            if (cityOfLevel(top) != city) {
                refuse(who, "its licences reach level " + std::to_string(top) + ", which is played in city " +
                                std::to_string(cityOfLevel(top)));
            }
        }
        if (shop) {
            const RuleTable s(*shop);
            // A missing reward reads as 0 and is looked up like any other number; a catalogue that
            // keeps its own rules has no item 0, so every collection needs a reward.
            const long long reward = c.number(row, "Reward_Furniture");
            const bool found = std::any_of(shop->rows.begin(), shop->rows.end(),
                                           [&](const TsvRow& r) { return s.number(r, "ObjectNum") == reward; });
            if (!found) refuse(who, "Reward_Furniture " + std::to_string(reward) + " is no ShopItems row");
        }
    }
    // Cities 2 and 3 may stay without collections, and an empty table is accepted as a whole.
    if (!collections->rows.empty() && (!cities.count(0) || !cities.count(1))) {
        refuse(collections->source, "the first two cities (Map_Type 0 and 1) need collections");
    }
}

}  // namespace

// checkLicences must stay ahead of checkCloths and checkCollections, which use licence numbers as
// row positions without proving the numbering again.
void checkLicenceTables(const TableSet& set) {
    checkMaterials(set);
    checkMaterialPrices(set);
    checkLicences(set);
    checkCloths(set);
    checkThemesAndGames(set);
    checkCollections(set);
}

}  // namespace glimora::packer
