// The display score of a mannequin's outfit and the pieces of its IT style set.
//
// Each licence belongs to style pairs (theme i of "_THEME", type i of "_TYPE"). The outfit's dominant pair is the
// one most pieces share; pieces of that pair score by how many licences the whole table has in it. A licence
// without a "_THEME" or "_TYPE" entry contributes no pair.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/PivUtility.h"
#include "production/GameSceneLicenses.h"

namespace {

struct StylePair {
    std::string theme;
    int type = 0;
    bool operator==(const StylePair&) const = default;
};

// Bonuses by the table-wide size of the dominant set: full match, same theme and another type, no theme match.
struct SetBonus {
    int setSize;
    int full;
    int sameTheme;
    int noTheme;
};
constexpr SetBonus kSetBonuses[] = {
    {.setSize = 3, .full = 34, .sameTheme = 12, .noTheme = 12},
    {.setSize = 4, .full = 25, .sameTheme = 10, .noTheme = 10},
    {.setSize = 5, .full = 20, .sameTheme = 8, .noTheme = 8},
};

constexpr int kMaxScore = 100;

std::vector<std::string> fields(const char* text) {
    std::vector<std::string> out;
    if (!text) return out;
    const auto pieces = PivUtility::ArrayByString(std::string_view(text), ",");
    for (const auto& item : *pieces) {
        if (auto* piece = dynamic_cast<engine::String*>(item.get())) out.push_back(piece->text());
    }
    return out;
}

struct LicenceStyle {
    engine::Dictionary* record = nullptr;
    std::vector<std::string> themes;
    std::vector<std::string> types;
    bool isIt = false;

    // Pair i; with lastType a theme past the end of the type list takes the last type. False when there is none.
    bool pair(std::size_t i, bool lastType, StylePair& out) const {
        if (i >= themes.size() || types.empty()) return false;
        if (i >= types.size() && !lastType) return false;
        out.theme = themes[i];
        out.type = PivUtility::numberOfText(types[std::min(i, types.size() - 1)], "style type");
        return true;
    }
};

LicenceStyle styleOf(engine::Dictionary* record) {
    LicenceStyle style;
    style.record = record;
    if (!record) return style;
    style.themes = fields(PivUtility::valueForKey("_THEME", record));
    style.types = fields(PivUtility::valueForKey("_TYPE", record));
    style.isIt = PivUtility::valueForKeyInt("lcType", record) == 1;
    return style;
}

// The styles of the pieces, in the mannequin's order; a number outside the table is a piece without style.
std::vector<LicenceStyle> piecesOf(engine::Array* items) {
    std::vector<LicenceStyle> pieces;
    engine::Array* table = GameSceneLicenses::_LICENSEARR();
    for (const auto& item : *items) {
        auto* text = dynamic_cast<engine::String*>(item.get());
        const int licence = text ? text->intValue() : -1;
        engine::Dictionary* record = nullptr;
        if (table && licence >= 0 && std::size_t(licence) < table->count())
            record = table->at<engine::Dictionary>(std::size_t(licence));
        pieces.push_back(styleOf(record));
    }
    return pieces;
}

// The first pair whose share count is strictly above every count before it; false when nothing was collected.
bool dominantPair(const std::vector<LicenceStyle>& pieces, bool itPiecesOnly, StylePair& dominant) {
    std::vector<StylePair> keys;
    std::vector<int> counts;
    for (const LicenceStyle& piece : pieces) {
        if (itPiecesOnly && !piece.isIt) continue;
        StylePair key;
        for (std::size_t i = 0; piece.pair(i, false, key); ++i) {
            int shared = 0;
            for (std::size_t k = 0; k < keys.size(); ++k)
                if (keys[k] == key) {
                    ++counts[k];
                    ++shared;
                }
            keys.push_back(key);
            counts.push_back(shared);
        }
    }
    if (keys.empty()) return false;
    std::size_t best = 0;
    int maximum = 0;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (counts[k] > maximum) {
            maximum = counts[k];
            best = k;
        }
    dominant = keys[best];
    return true;
}

int tableSetSize(const StylePair& dominant) {
    int size = 0;
    engine::Array* table = GameSceneLicenses::_LICENSEARR();
    if (!table) return 0;
    for (const auto& item : *table) {
        const LicenceStyle style = styleOf(dynamic_cast<engine::Dictionary*>(item.get()));
        StylePair pair;
        for (std::size_t i = 0; style.pair(i, true, pair); ++i)
            if (pair == dominant) ++size;
    }
    return size;
}

}  // namespace

int GameSceneLicenses::getManequinDpScoreWithArray(engine::Array* items, bool itOnly) {
    if (!items || items->empty()) return 0;
    const std::vector<LicenceStyle> pieces = piecesOf(items);
    StylePair dominant;
    if (!dominantPair(pieces, false, dominant)) return 0;

    const int setSize = tableSetSize(dominant);
    SetBonus bonus{.setSize = setSize, .full = 0, .sameTheme = 0, .noTheme = 0};
    for (const SetBonus& row : kSetBonuses)
        if (row.setSize == setSize) bonus = row;
    if (itOnly) bonus.sameTheme = bonus.noTheme = 0;

    int score = 0;
    for (const LicenceStyle& piece : pieces) {
        bool matched = false;
        StylePair pair;
        for (std::size_t i = 0; piece.pair(i, true, pair); ++i) {
            if (pair.theme != dominant.theme || (itOnly && !piece.isIt)) continue;
            score += pair.type == dominant.type ? bonus.full : bonus.sameTheme;
            matched = true;
        }
        if (!matched) score += bonus.noTheme;
    }
    return std::clamp(score, 0, kMaxScore);
}

engine::RefPtr<engine::Array> GameSceneLicenses::getManequinITSetWithArray(engine::Array* items) {
    if (!items || items->empty()) return nullptr;
    auto result = engine::Array::create();
    const std::vector<LicenceStyle> pieces = piecesOf(items);
    StylePair dominant;
    if (!dominantPair(pieces, true, dominant)) return result;
    for (const LicenceStyle& piece : pieces) {
        if (!piece.isIt) continue;
        StylePair pair;
        for (std::size_t i = 0; piece.pair(i, true, pair); ++i)
            if (pair == dominant) result->addObject(piece.record->objectForKey("Kind"));
    }
    return result;
}
