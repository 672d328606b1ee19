// A row of tab buttons of which exactly one shows as selected. The owner registers each tab with a callback,
// selects the starting tab quietly with `initTab` and polls `isSelected()` once a frame; a tap on a tab runs that
// tab's callback once, also when it was already selected. A selection made by code through `setTab` is reported
// as a tap at the next poll.
#pragma once

#include <functional>
#include <vector>

#include "ui/buttons/cUIButton.h"

class UITabControl : public engine::Object {
public:
    using Callback = std::function<void(engine::Object* tab)>;

    UITabControl() = default;
    ~UITabControl() override;

    // The new tab's index, or -1 for a null button. The first tab added is selected (reported at the next poll).
    int addTab(cUIButtonTab* button, engine::Object* target, Callback callback);
    void initTab(int index);
    void setTab(int index);
    void onTabButton(engine::Object* sender);
    bool isSelected();
    void setEnable(bool enable);
    int size() const { return int(m_tabs.size()); }
    int getCurTab() const { return m_curTab; }
    void removeTab(cUIButtonTab* button);
    void removeTab(int index);
    void removeAllTab() { m_tabs.clear(); }

private:
    struct _tabData {
        engine::WeakPtr<cUIButtonTab> button;
        engine::WeakPtr<engine::Object> target;
        bool hasTarget = false;
        Callback callback;
    };
    std::vector<_tabData> m_tabs;
    int m_curTab = -1;
    bool m_isUserSelect = false;
};
