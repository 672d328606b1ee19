// The popup stack: the one way any part of the game shows a numbered one-button message.
//
// A push saves who had the screen (the popup state, when the stack was empty), switches the shop to popup state
// 200 and puts the message of that kind on top of the running scene. Its OK pops it; the pop that empties the
// stack hands the screen back by restoring the saved state, unless a notice opened over the stack is still up. A few
// kinds open a full panel instead, kept on the same stack so that the same rule covers them. The running shop scene is
// looked up at each use, never kept.
#pragma once

#include <vector>

#include "engine/Engine.h"

class PopupOneButton;

class PopupManager : public engine::Object {
public:
    static constexpr int kNoKind = -1;

    static PopupManager* sharedManager();
    bool init();

    // A null text is usual; the popup keeps a copy that no kind shows.
    void pushPopupOneButton(unsigned kind, engine::String* text = nullptr);
    void pushPopupOneButtonEtc(unsigned kind);
    static bool isEtcPopup(unsigned kind);
    void popPopup();
    engine::Node* getCurrentPopupLayer() const;
    int getCurrentPopupKind() const;
    PopupOneButton* getOneButtonType(unsigned kind) const;
    // A one-button popup of the kind is on the stack, at any place.
    bool isShowing(unsigned kind) const;
    // Buttons over the stack may react during a request or the loading screen: always for the connection-error
    // kinds, otherwise while the HUD shows no loading screen.
    bool isEnableTouch() const;
    static bool isShowBackgroundSalePopop();
    // Forgets the stack without detaching its popups: the scene change that follows discards them.
    void removeAllPopupWindow();
    void processTouchEnded(engine::Point) {}

    std::size_t stackSize() const { return m_stack.size(); }
    int getSavedPopupState() const { return m_savedPopupState; }
    // What the last pop restores; a caller may send the screen back to play instead.
    void setSavedPopupState(int state) { m_savedPopupState = state; }
    unsigned getLastKind() const { return m_lastKind; }
    // Keeps the pictures that the message windows are drawn with decoded in the background, and opens their
    // fonts, so that a popup (often the answer to a tap on the map) does not wait for them.
    static void preloadWindowPictures();

    // The stack and the scripted notices on the shop scene may be open together; each opening takes a number.
    static unsigned nextOpening();
    // What a popup (or the stack) opened as `opening` gives back when it closes with `state`. When the next one
    // opened after it is still up and took the screen from it, that one gives back `state` in its turn, and the
    // screen stays in popup state 200 for it.
    unsigned handBack(unsigned opening, unsigned state);

private:
    bool m_rearm = true;
    bool m_hasStack = false;
    int m_savedPopupState = 0;
    std::vector<engine::RefPtr<engine::Node>> m_stack;  // oldest first
    unsigned m_lastKind = 0;
    unsigned m_opening = 0;  // of the push that found the stack empty
};
