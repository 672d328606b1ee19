/*
 * Holds the wardrobe of the coordination game and one round's theme, offers, worn items and score.
 * initData turns the licence rows into items split by sex and sorts the themes into grade rows.
 * setUser then picks the item list for the customer, and randomizeByTheme draws a theme and marks
 * its targets in the FLAG of the shared items. wearItem fills one list per category, and getResult
 * and customerOutfit read those lists for the categories named in CATEGORYINFO. The calls must
 * come in that order, because a later stage reads lists that an earlier one has filled.
 */
#include "rewards/minigame/SmainVars.h"

#include <algorithm>

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "production/ClicenseData.h"

const char* const gCategoryName[SmainVars::kCategories] = {"Atas", "Bawah", "Sandal", "Aksesoris", "Baju terusan"};

namespace {

constexpr const char* kTarget = "1";
constexpr const char* kOrdinary = "0";
constexpr const char* kWithheld = "3";
constexpr int kHighGradeShare = 80;  // in 100: the draw keeps to the highest grade row of the level
// Points per worn item for 3, 4 and 5 targets: target items, then any other.
constexpr int kTargetPoints[] = {34, 25, 20};
constexpr int kOtherPoints[] = {12, 10, 8};
constexpr int kMaxScore = 100;

int randomBelow(int modulus) {
    return modulus > 0 ? engine::Random::shared().nextRaw() % modulus : 0;
}

std::string text(const engine::Dictionary* record, const char* key) {
    return record ? record->valueForKey(key) : std::string();
}

std::vector<std::string> split(const std::string& value) {
    std::vector<std::string> parts;
    const auto pieces = PivUtility::ArrayByString(value, ",");
    if (!pieces) return parts;
    for (const auto& piece : *pieces)
        if (auto* part = dynamic_cast<engine::String*>(piece.get())) parts.push_back(part->text());
    return parts;
}

engine::RefPtr<engine::Array> listsOf(int count) {
    auto lists = engine::Array::create();
    for (int i = 0; i < count; ++i) lists->addObject(engine::Array::create());
    return lists;
}

engine::Array* listAt(engine::Array* lists, int index) {
    return lists ? lists->at<engine::Array>(std::size_t(index)) : nullptr;
}

// The grade row whose themes the draw prefers, by player level.
int highestGradeRow(int level) {
    if (level > 60) return 0;
    // Tens of levels map to rows counted from 0: level 10 gives 9 / 10 = 0 and level 23 gives 22 /
    // 10 = 2, before the clamp to the existing rows.
    return std::clamp((level - 1) / 10, 0, SmainVars::kGrades - 1);
}

}  // namespace

int SmainVars::categoryOfLicenceKind(int kind) {
    switch (kind) {
        case 1: return kTop;
        case 2: return kBottom;
        case 3: return kOnePiece;
        case 4: return kShoes;
        case 5: return kAccessory;
        default: return -1;
    }
}

int SmainVars::pointsFor(int targets, bool target) {
    if (targets < 3 || targets > 5) return 0;
    return target ? kTargetPoints[targets - 3] : kOtherPoints[targets - 3];
}

SmainVars::SmainVars()
    : CATEGORYINFO(engine::Array::create()),
      m_targetItems(engine::Array::create()),
      m_offerItems(engine::Array::create()),
      m_wornItems(engine::Array::create()),
      m_maleItems(engine::Array::create()),
      m_femaleItems(engine::Array::create()),
      m_gradeThemes(listsOf(kGrades)) {}

void SmainVars::initData() {
    initData(ClicenseData::getLicensePtr(), cPivPlistManager::GetInstance().getDPGAME());
}

void SmainVars::initData(engine::Array* licences, engine::Array* themes) {
    m_maleItems->removeAllObjects();
    m_femaleItems->removeAllObjects();
    m_gradeThemes = listsOf(kGrades);
    int category = kTop;  // a row of an unknown kind keeps the category of the row before it
    for (std::size_t i = 0; licences && i < licences->count(); ++i) {
        auto* row = licences->at<engine::Dictionary>(i);
        if (!row) continue;
        if (const int found = categoryOfLicenceKind(intOf(row, "Kind")); found >= 0) category = found;
        const auto rowThemes = split(text(row, "_THEME"));
        const auto rowTypes = split(text(row, "_TYPE"));
        // A row yields one item per pair of theme and type, matched by position: themes a,b,c with
        // types 1,2 give a with 1 and b with 2, and c is dropped. Kind receives the category, not
        // the licence's own kind.
        for (std::size_t j = 0; j < rowThemes.size() && j < rowTypes.size(); ++j) {
            auto item = engine::Dictionary::create();
            const std::string licence = text(row, "LicenseNum");
            item->setString(licence.empty() ? MakeStr("%d", int(i)) : licence, "LicenseNum");
            item->setString(rowThemes[j], "_THEME");
            item->setString(MakeStr("%d", category), "Kind");
            for (const char* key : {"_SEX", "_POSE", "Mpose", "_SUBTYPE", "Block"})
                item->setString(text(row, key), key);
            item->setString(rowTypes[j], "_TYPE");
            item->setString(kOrdinary, "FLAG");
            (intOf(row, "_SEX") == 0 ? m_femaleItems : m_maleItems)->addObject(item);
        }
    }
    for (std::size_t i = 0; themes && i < themes->count(); ++i) {
        auto* row = themes->at<engine::Dictionary>(i);
        const int grade = intOf(row, "_GRADE");
        if (!row || grade < 1 || grade > kGrades) continue;
        auto theme = engine::Dictionary::create();
        theme->setString(text(row, "_THEME"), "_THEME");
        theme->setString(MakeStr("%d", intOf(row, "Type")), "_TYPE");
        theme->setString(MakeStr("%d", intOf(row, "_SEX")), "_SEX");
        listAt(m_gradeThemes.get(), grade - 1)->addObject(theme);
    }
}

engine::Array* SmainVars::gradeThemes(int grade) const {
    return grade >= 1 && grade <= kGrades ? listAt(m_gradeThemes.get(), grade - 1) : nullptr;
}

void SmainVars::releaseData() {
    m_pUser = nullptr;
    m_wornItems->removeAllObjects();
    m_targetItems->removeAllObjects();
    m_offerItems->removeAllObjects();
    CATEGORYINFO->removeAllObjects();
    m_targetCount = 0;
}

// A sex of 0 selects the female list, and another value or no user the male one. releaseData
// empties the outer list of worn items, so setDataEnd has to follow it to give wearItem an empty
// list per category.
void SmainVars::setUser(Suser* user) {
    releaseData();
    m_pUser = user;
    CODYDATA = user && user->m_sex == 0 ? m_femaleItems.get() : m_maleItems.get();
    setDataEnd();
}

void SmainVars::setDataEnd() {
    m_wornItems = listsOf(kCategories);
}

void SmainVars::randomizeArray(engine::Array* list, int n) {
    if (!list) return;
    n = std::min(n, int(list->count()));
    // Swaps each place from n - 1 down to 1 with a lower one, since randomBelow(i) stays below i.
    // Places from n on are left alone, which randomizeByTheme uses to keep the target near the
    // front. A count of 0 or 1 changes nothing.
    for (int i = n - 1; i >= 1; --i) list->exchangeObjectAtIndex(std::size_t(i), std::size_t(randomBelow(i)));
}

void SmainVars::randomizeByTheme() {
    CATEGORYINFO->removeAllObjects();
    m_targetItems->removeAllObjects();
    m_targetCount = 0;
    seedTheme = nullptr;
    if (!CODYDATA) return;
    const int sex = m_pUser ? m_pUser->m_sex : 0;
    const int highest = highestGradeRow(WZUserData::sharedWZUserData()->getServerLevel());
    // The draw gives 1 to 100, so 80 values in 100 restrict the candidates to the highest row. The
    // other 20 open rows 0 to highest, where the highest row can still be drawn.
    const bool highestOnly = randomBelow(100) + 1 <= kHighGradeShare;
    std::vector<engine::Dictionary*> candidates;
    for (int row = highestOnly ? highest : 0; row <= highest; ++row) {
        for (const auto& entry : *listAt(m_gradeThemes.get(), row)) {
            auto* theme = dynamic_cast<engine::Dictionary*>(entry.get());
            if (theme && intOf(theme, "_SEX") == sex) candidates.push_back(theme);
        }
    }
    // Without a theme for this customer the game has no targets and scores nothing.
    if (candidates.empty()) return;
    engine::Dictionary* drawn = candidates[std::size_t(randomBelow(int(candidates.size())))];
    seedTheme = engine::String::create(text(drawn, "_THEME"));
    m_drawnType = intOf(drawn, "_TYPE");

    engine::Dictionary* targetOf[kCategories] = {};
    for (const auto& entry : *CODYDATA) {
        auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!item) continue;
        const int category = std::clamp(intOf(item, "Kind"), 0, kCategories - 1);
        // An item is a target when both theme and type match, and the first match in a category
        // wins. The flags live in the shared item lists and outlast a round, so items that do not
        // match are set back to ordinary here.
        if (text(item, "_THEME") == seedTheme->text() && intOf(item, "_TYPE") == m_drawnType) {
            if (targetOf[category]) continue;  // a later item of a target category keeps its flag
            auto record = engine::Dictionary::create();
            record->setString(MakeStr("%d", category), "Kind");
            CATEGORYINFO->addObject(record);
            item->setString(kTarget, "FLAG");
            m_targetItems->addObject(engine::RefPtr<engine::Object>(item));
            targetOf[category] = item;
            ++m_targetCount;
        } else {
            item->setString(kOrdinary, "FLAG");
        }
    }
    // This needs a pass of its own: an item with a target's licence may stand before that target
    // in the list, and the targets are known only after the first pass. One licence can appear in
    // several items, one per theme it was listed with.
    for (const auto& entry : *CODYDATA) {
        auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!item || text(item, "FLAG") != kOrdinary || intOf(item, "Block") != 1) continue;
        for (const auto& target : *m_targetItems)
            if (text(dynamic_cast<engine::Dictionary*>(target.get()), "LicenseNum") == text(item, "LicenseNum"))
                item->setString(kWithheld, "FLAG");
    }
    m_offerItems = listsOf(kCategories);
    for (const auto& target : *m_targetItems) {
        const int category = intOf(dynamic_cast<engine::Dictionary*>(target.get()), "Kind");
        engine::Array* offers = listAt(m_offerItems.get(), category);
        for (const auto& entry : *CODYDATA) {
            auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
            if (item && intOf(item, "Kind") == category && text(item, "FLAG") == kOrdinary && intOf(item, "Block") == 0)
                offers->addObject(engine::RefPtr<engine::Object>(item));
        }
    }
    // The target is always among the first six icons of its category.
    for (const auto& entry : *CATEGORYINFO) {
        const int category = intOf(dynamic_cast<engine::Dictionary*>(entry.get()), "Kind");
        engine::Array* offers = listAt(m_offerItems.get(), category);
        // The first shuffle varies which ordinary items reach the front. With 3 of them the target
        // is added as the fourth and the four are mixed. With 9, the target replaces the sixth, so
        // that item drops out; the first six are mixed again and the last three stay behind them.
        randomizeArray(offers, int(offers->count()));
        if (offers->count() < std::size_t(kOffered)) {
            offers->addObject(engine::RefPtr<engine::Object>(targetOf[category]));
            randomizeArray(offers, int(offers->count()));
        } else {
            offers->replaceObjectAtIndex(kOffered - 1, engine::RefPtr<engine::Object>(targetOf[category]));
            randomizeArray(offers, kOffered);
        }
    }
}

// Stores a copy, so the FLAG scored later is the one the item had when it was put on. A new
// garment replaces what its category held, while accessories of different subtypes stay together.
void SmainVars::wearItem(engine::Dictionary* item) {
    if (!item) return;
    const int category = std::clamp(intOf(item, "Kind"), 0, kCategories - 1);
    engine::Array* worn = listAt(m_wornItems.get(), category);
    if (!worn) return;
    auto copy = engine::Dictionary::create();
    for (const char* key : {"LicenseNum", "Mpose", "Kind", "_POSE", "_SUBTYPE", "FLAG"})
        copy->setString(text(item, key), key);
    if (category == kAccessory) {
        // One accessory per subtype.
        for (std::size_t i = worn->count(); i-- > 0;)
            if (text(worn->at<engine::Dictionary>(i), "_SUBTYPE") == text(item, "_SUBTYPE"))
                worn->removeObjectAtIndex(i);
    } else {
        worn->removeAllObjects();
    }
    worn->addObject(copy);
}

// An accessory of subtype 1 stays on the mannequin. Among garments subtype 1 only says that the piece follows the
// chest's pose (a one-piece): the customer leaves in it.
std::vector<engine::Dictionary*> SmainVars::customerOutfit() const {
    // Items worn in categories without a target are left out. The pointers belong to m_wornItems
    // and hold until wearItem replaces the item or releaseData empties the lists, so callers
    // should not keep them.
    std::vector<engine::Dictionary*> outfit;
    for (const auto& entry : *CATEGORYINFO) {
        const int category = intOf(dynamic_cast<engine::Dictionary*>(entry.get()), "Kind");
        engine::Array* worn = listAt(m_wornItems.get(), category);
        if (!worn) continue;
        for (const auto& element : *worn) {
            auto* item = dynamic_cast<engine::Dictionary*>(element.get());
            if (item && !(category == kAccessory && intOf(item, "_SUBTYPE") == kMannequinOnlySubtype))
                outfit.push_back(item);
        }
    }
    return outfit;
}

// Adds points for what is worn in target categories, at a rate set by the number of targets. Three
// targets all met give 3 * 34 = 102, capped to 100; two met and one ordinary item give 34 + 34 +
// 12 = 80. With fewer than 3 or more than 5 targets pointsFor returns 0, so the score is 0.
int SmainVars::getResult() const {
    int score = 0;
    for (const auto& entry : *CATEGORYINFO) {
        const int category = intOf(dynamic_cast<engine::Dictionary*>(entry.get()), "Kind");
        engine::Array* worn = listAt(m_wornItems.get(), category);
        if (!worn) continue;
        for (const auto& item : *worn)
            score += pointsFor(m_targetCount, text(dynamic_cast<engine::Dictionary*>(item.get()), "FLAG") == kTarget);
    }
    return std::min(score, kMaxScore);
}

// Returns null without a drawn theme or a row for it, which showThemeData in the title window
// checks. The string belongs to the description row, not to the caller.
engine::String* SmainVars::getDesc() const {
    engine::Array* descriptions = ClicenseData::getLicenseDescPtr();
    if (!descriptions || !seedTheme) return nullptr;
    for (const auto& entry : *descriptions) {
        auto* row = dynamic_cast<engine::Dictionary*>(entry.get());
        if (row && text(row, "_THEME") == seedTheme->text()) return row->get<engine::String>("_DESC");
    }
    return nullptr;
}
