// The furniture themes of the decoration list: the rows of "Themebanner.plist" ("ThemeNum", "ThemeName") in file
// order. The catalogue model groups its theme lists by them and the theme tab shows one banner per row. The list
// is taken once per visit to the shop; leaving the shop removes it, so the next visit takes the tables in force.
#pragma once

#include "engine/Engine.h"

class ThemeItemManager : public engine::Node {
public:
    static ThemeItemManager* sharedData();
    bool init();
    // Points the list at the data-table manager's theme table (kept while the manager holds it).
    void setThemeName();
    // Ends the singleton, if there is one.
    void removeData();

    // The theme rows; null when no theme table is loaded.
    engine::Array* getThemes() const { return m_arrTheme.get(); }
    // "ThemeNum" of the row at an index (0 for a row without it), -1 outside the list.
    int themeNumberAt(int index) const;

private:
    static engine::RefPtr<ThemeItemManager> m_themeItemManager;
    engine::RefPtr<engine::Array> m_arrTheme;
};
