/*
 * Sorts the licence records into category lists by "Kind", then splits the current category into
 * the four views that the book shows. sortItem has to run before filterLicense, because the views
 * are cut from the category lists; until then the source is null and all four views come out
 * empty. changeLicenseSort stores the chosen view and filters again, while a new category or free
 * mode shows only after the next filterLicense.
 */
#include "production/LicenseBookViews.h"

#include <string>

#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "shopscene/GameScene.h"

namespace {

constexpr const char* kViewNames[LicenseView::kCount] = {"Total lisensi", "Belajar lisensi", "Lisensi level up",
                                                         "Miliki lisensi"};

}  // namespace

const char* LicenseBookViews::viewName(int view) {
    return (view >= 0 && view < LicenseView::kCount) ? kViewNames[view] : "";
}

// Null for a number out of range and also before the first sortItem, so callers test the result.
// The pointer is borrowed: the next sortItem replaces the list behind it.
engine::Array* LicenseBookViews::categoryList(int category) const {
    return (category >= 0 && category < kCategoryCount) ? m_categories[std::size_t(category)].get() : nullptr;
}

engine::Array* LicenseBookViews::viewList(int view) const {
    return (view >= 0 && view < LicenseView::kCount) ? m_views[std::size_t(view)].get() : nullptr;
}

void LicenseBookViews::sortItem() {
    engine::log("GameSceneLicenses srotItem start");
    for (auto& list : m_categories) list = engine::Array::create();
    if (engine::Array* table = GameSceneLicenses::_LICENSEARR()) {
        // The snapshot holds its own references, so the loop does not depend on the table staying
        // unchanged.
        const std::vector<engine::RefPtr<engine::Object>> snapshot(table->begin(), table->end());
        for (const auto& item : snapshot) {
            auto* record = dynamic_cast<engine::Dictionary*>(item.get());
            if (!record) continue;
            m_categories[0]->addObject(record);
            const int kind = PivUtility::valueForKeyInt("Kind", record);
            // Kind 3 puts a record in lists 0 and 3; Kind 0 or 7 leaves it in list 0 alone.
            if (kind >= 1 && kind < kCategoryCount) m_categories[std::size_t(kind)]->addObject(record);
        }
    }
    engine::log("GameSceneLicenses srotItem end");
}

void LicenseBookViews::filterLicense() {
    engine::log("filterLicense start");
    for (auto& list : m_views) list = engine::Array::create();
    const int playerLevel = WZUserData::sharedWZUserData()->getServerLevel();
    if (engine::Array* source = categoryList(m_category)) {
        for (const auto& item : *source) {
            auto* record = dynamic_cast<engine::Dictionary*>(item.get());
            if (!record) continue;
            const int number = PivUtility::valueForKeyInt("LicenseNum", record);
            const int level = PivUtility::valueForKeyInt("LcLevel", record);
            const int maxLevel = ClicenseData::getLicenseMaxLevel(number);
            const bool isIt = PivUtility::valueForKeyInt("lcType", record) == 1;
            const bool owned = PivUtility::valueForKeyBool("Acquired", record);
            const int needed = PivUtility::valueForKeyInt("Level", record);
            const bool blocked = PivUtility::valueForKeyInt("Block", record) == 1;
            // Blocked licences and those of lcType 1 appear only once they are owned.
            if ((blocked || isIt) && !owned) continue;
            if (m_freeMode) {
                const char* free = PivUtility::valueForKey("freeitem", record);
                // The null test must come before std::string, which cannot be built from a null
                // pointer.
                if (!owned && needed == playerLevel && free && std::string(free) == "true") {
                    engine::log("filterLicense add freelicense");
                    m_views[LicenseView::All]->addObject(record);
                }
                continue;
            }
            m_views[LicenseView::All]->addObject(record);
            // At player level 10, an owned licence at LcLevel 2 of 5 lands in All, LevelUp and
            // Owned; one not owned with Level 10 lands in All and Learnable, and with Level 11 in
            // All alone.
            if (owned) {
                if (!isIt && level < maxLevel) m_views[LicenseView::LevelUp]->addObject(record);
                m_views[LicenseView::Owned]->addObject(record);
            } else if (playerLevel >= needed) {
                m_views[LicenseView::Learnable]->addObject(record);
            }
        }
    }
    PivUtility::FilterLicense(m_views[LicenseView::All], "Level", false);
    PivUtility::FilterLicense(m_views[LicenseView::Learnable], "Level", true);
    PivUtility::FilterLicense(m_views[LicenseView::LevelUp], "Level", true);
    PivUtility::FilterLicense(m_views[LicenseView::Owned], "Level", false);
    engine::log("filterLicense end");
}

void LicenseBookViews::changeLicenseSort(int view) {
    // The range check also protects the loop below: with a valid m_view exactly three others
    // remain, which is all m_otherViews can hold. View 2 gives 0, 1, 3.
    m_view = (view >= 0 && view < LicenseView::kCount) ? view : LicenseView::All;
    if (GameScene* scene = PivUtility::getGameScene()) scene->setM_licenseSortView(m_view);
    std::size_t next = 0;
    for (int other = 0; other < LicenseView::kCount; ++other)
        if (other != m_view) m_otherViews[next++] = other;
    filterLicense();
}
