/*
 * Keeps a row of tab buttons in step with one current index. A tap reaches onTabButton through the
 * callback that addTab puts on the button; it finds the sender's index, raises m_isUserSelect and
 * calls setTab, which runs the tab's own callback only while that flag is up. Buttons and targets
 * are held weakly, so a button already gone is skipped.
 */
#include "ui/tabs/UITabControl.h"

UITabControl::~UITabControl() {
    removeAllTab();
}

int UITabControl::addTab(cUIButtonTab* button, engine::Object* target, Callback callback) {
    if (!button) return -1;
    // An expired weak pointer looks like one never set, so whether a target was given is recorded
    // too; setTab then silences a tab whose target has died.
    m_tabs.push_back({button, target, target != nullptr, std::move(callback)});
    button->setCallback(this, [this](engine::Object* sender) { onTabButton(sender); });
    button->unselected();
    if (m_curTab == -1) setTab(0);
    return int(m_tabs.size()) - 1;
}

void UITabControl::initTab(int index) {
    if (index < 0 || index >= int(m_tabs.size())) return;
    m_curTab = index;
    for (int i = 0; i < int(m_tabs.size()); ++i) {
        auto* button = m_tabs[std::size_t(i)].button.get();
        if (!button) continue;
        if (i == index)
            button->setVisible(true);
        else
            button->unselected();
    }
}

void UITabControl::setTab(int index) {
    if (index < 0 || index >= int(m_tabs.size())) return;
    m_curTab = index;
    // The callback below may drop the last reference to this control, and the loop still reads
    // members after it.
    engine::RefPtr<engine::Object> self(this);
    for (int i = 0; i < int(m_tabs.size()); ++i) {
        const auto& tab = m_tabs[std::size_t(i)];
        engine::RefPtr<cUIButtonTab> button = tab.button.lock();
        if (!button) continue;
        if (i != index) {
            button->unselected();
            continue;
        }
        button->selected();
        if (m_isUserSelect) {
            auto target = tab.target.lock();
            if (tab.callback && (!tab.hasTarget || target)) {
                // The callback may add or remove tabs, which could destroy the stored function
                // while it runs, so a copy is called.
                auto callback = tab.callback;
                callback(button.get());
            }
            m_isUserSelect = false;
        }
    }
}

void UITabControl::onTabButton(engine::Object* sender) {
    for (int i = 0; i < int(m_tabs.size()); ++i) {
        if (m_tabs[std::size_t(i)].button.get() == sender) {
            m_isUserSelect = true;
            setTab(i);
            return;
        }
    }
}

bool UITabControl::isSelected() {
    engine::RefPtr<engine::Object> self(this);
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        auto button = m_tabs[i].button.lock();
        if (button && button->isSelected()) return true;
    }
    return false;
}

void UITabControl::setEnable(bool enable) {
    for (auto& tab : m_tabs)
        if (auto* button = tab.button.get()) button->setEnable(enable);
}

void UITabControl::removeTab(cUIButtonTab* button) {
    for (auto it = m_tabs.begin(); it != m_tabs.end(); ++it) {
        if (it->button.get() == button) {
            m_tabs.erase(it);
            return;
        }
    }
}

void UITabControl::removeTab(int index) {
    if (index >= 0 && index < int(m_tabs.size())) m_tabs.erase(m_tabs.begin() + index);
}
