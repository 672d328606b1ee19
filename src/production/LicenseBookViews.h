// The lists from which the licence book builds its pages: seven category lists (0 every licence, 1-6 by "Kind")
// and four sort views of the current category (0 all visible, 1 learnable, 2 ready to level up, 3 owned).
//
// In free mode (the level-up bonus choice) view 0 holds only the not-owned licences of exactly the player's level
// that are marked "freeitem" "true".
#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

namespace LicenseView {
inline constexpr int All = 0;
inline constexpr int Learnable = 1;
inline constexpr int LevelUp = 2;
inline constexpr int Owned = 3;
inline constexpr int kCount = 4;
}  // namespace LicenseView

class LicenseBookViews {
public:
    static constexpr int kCategoryCount = 7;
    // The names on the sort selector, in view order.
    static const char* viewName(int view);

    // Builds the category lists from a snapshot of the licence table in play.
    void sortItem();
    // Rebuilds the four views from the current category.
    void filterLicense();
    // Shows view v: remembers it, picks the selector's other three entries and filters again.
    void changeLicenseSort(int view);

    int category() const { return m_category; }
    void setCategory(int category) { m_category = (category >= 0 && category < kCategoryCount) ? category : 0; }
    int view() const { return m_view; }
    bool freeMode() const { return m_freeMode; }
    void setFreeMode(bool on) { m_freeMode = on; }
    // The selector's three other views, ascending.
    const std::array<int, 3>& otherViews() const { return m_otherViews; }

    engine::Array* categoryList(int category) const;
    engine::Array* viewList(int view) const;

private:
    std::array<engine::RefPtr<engine::Array>, kCategoryCount> m_categories;
    std::array<engine::RefPtr<engine::Array>, LicenseView::kCount> m_views;
    std::array<int, 3> m_otherViews{1, 2, 3};
    int m_category = 0;
    int m_view = LicenseView::All;
    bool m_freeMode = false;
};
