/*
 * Keeps the theme table behind a singleton built on demand: the first sharedData() call creates it
 * and takes the table, and after removeData() the next call does both again.
 */
#include "decoration/catalogue/ThemeItemManager.h"

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"

engine::RefPtr<ThemeItemManager> ThemeItemManager::m_themeItemManager;

ThemeItemManager* ThemeItemManager::sharedData() {
    if (!m_themeItemManager) {
        m_themeItemManager = engine::make<ThemeItemManager>();
        m_themeItemManager->init();
    }
    return m_themeItemManager.get();
}

bool ThemeItemManager::init() {
    setThemeName();
    return true;
}

void ThemeItemManager::setThemeName() {
    m_arrTheme = cPivPlistManager::GetInstance().getThemebanner();
}

void ThemeItemManager::removeData() {
    // The call may come through the singleton itself, so it is kept alive until the call returns.
    engine::RefPtr<ThemeItemManager> keep = m_themeItemManager;
    m_themeItemManager.reset();
}

int ThemeItemManager::themeNumberAt(int index) const {
    // A null list, a negative index and an index equal to the count give -1, so with 3 rows only 0
    // to 2 are read.
    if (!m_arrTheme || index < 0 || std::size_t(index) >= m_arrTheme->count()) return -1;
    return PivUtility::valueForKeyInt("ThemeNum", m_arrTheme->at<engine::Dictionary>(std::size_t(index)));
}
