/*
 * Builds the game's buttons and turns touches into a state their owners can read. Every factory
 * goes through initButton, which sets the picture first and then the optional caption. In the
 * button kinds below, onTouchBegan refuses the touch or records kPressed, and the release decides
 * what the press led to. The action button also scales, a tab shows or hides itself, and a toggle
 * flips its value and moves its knob.
 */
#include "ui/buttons/cUIButton.h"

#include "app/PivUtility.h"
#include "ui/buttons/TouchGate.h"

// --- cUIButton ---

engine::RefPtr<cUIButton> cUIButton::createButton(const char* image, const char* label, int fontSize,
                                                  engine::Color3B colour) {
    auto button = engine::make<cUIButton>();
    button->initButton(image, label, fontSize, colour);
    return button;
}

cUIButton::~cUIButton() {
    if (m_label) {
        // m_label still holds a reference after the label leaves its parent, so its texture can be
        // read here; the reference goes last.
        m_label->removeFromParentAndCleanup(true);
        if (auto* texture = m_label->getTexture()) engine::TextureCache::shared().removeTexture(texture);
        m_label.reset();
    }
}

void cUIButton::initButton(const char* image, const char* label, int fontSize, engine::Color3B colour) {
    initWithTexture(PivUtility::initTexture(image ? image : ""));
    if (label) makeLabel(label, fontSize, colour);
}

void cUIButton::makeLabel(const char* text, int fontSize, engine::Color3B colour) {
    m_label = engine::LabelTTF::create(text, ui::kFont, float(fontSize));
    m_label->setColor(colour);
    // The caption is centred on the button's size, so the picture must be set before this runs: an
    // 80 by 30 button puts it at 40, 15.
    const auto size = getContentSize();
    m_label->setPosition(size.width / 2, size.height / 2);
    addChild(m_label.get());
}

void cUIButton::setLableString(const char* text, int fontSize, engine::Color3B colour) {
    // The old label has to leave the button first, or both captions would be drawn.
    if (m_label) {
        removeChild(m_label.get(), true);
        m_label.reset();
    }
    makeLabel(text ? text : "", fontSize, colour);
}

void cUIButton::setLableString(const char* text) {
    if (m_label)
        m_label->setString(text ? text : "");
    else
        setLableString(text, 10, ui::kWhite);
}

void cUIButton::setLabelColor(engine::Color3B colour) {
    if (m_label) m_label->setColor(colour);
}

// --- cUIButtonAction ---

engine::RefPtr<cUIButtonAction> cUIButtonAction::createButton(const char* image, const char* label, int fontSize,
                                                              engine::Color3B colour) {
    auto button = engine::make<cUIButtonAction>();
    button->initButton(image, label, fontSize, colour);
    return button;
}

bool cUIButtonAction::onTouchBegan(engine::Touch* touch) {
    if (ui::shopSceneRuns()) {
        // A request or the loading screen blocks the button unless the popup stack accepts
        // touches. These tests, and the one for visibility, apply just while the shop scene runs.
        if (ui::networkLocked() && !ui::popupStackAcceptsTouches()) return false;
        if (!m_forceTouch && !isVisible()) return false;
        if (ui::loadingShown() && !ui::popupStackAcceptsTouches()) return false;
    }
    if (m_touchStop) return false;
    // Cleared before the hit test, so a miss leaves the button idle and not in the state of an
    // earlier press.
    m_state = kIdle;
    if (!containsTouchLocation(touch)) return false;
    m_state = kPressed;
    setScale(kPressedScale);
    return true;
}

void cUIButtonAction::onTouchEnded(engine::Touch* touch) {
    if (ui::shopSceneRuns() && ui::loadingShown() && !ui::popupStackAcceptsTouches()) return;
    finishPress(touch);
    setScale(1.0f);
}

// --- cUIButtonTab ---

engine::RefPtr<cUIButtonTab> cUIButtonTab::createButton(const char* image) {
    auto tab = engine::make<cUIButtonTab>();
    tab->initButton(image, nullptr, 10, ui::kWhite);
    tab->setAnchorPoint({0, 0});
    tab->m_enable = true;
    return tab;
}

engine::RefPtr<cUIButtonTab> cUIButtonTab::createButton(const char* icon, const char* image) {
    auto tab = engine::make<cUIButtonTab>();
    tab->initButton(image, nullptr, 10, ui::kWhite);
    tab->createIcon(icon);
    tab->setAnchorPoint({0, 0});
    return tab;
}

void cUIButtonTab::createIcon(const char* file) {
    m_icon = cPivSprite::create();
    PivUtility::initSpriteWithFile(m_icon.get(), file ? file : "");
}

void cUIButtonTab::selected() {
    m_state = kSelected;
    setVisible(true);
}

void cUIButtonTab::unselected() {
    m_state = kIdle;
    setVisible(false);
}

bool cUIButtonTab::onTouchBegan(engine::Touch* touch) {
    // Visibility is not tested here, unlike in the toggle: an unselected tab is hidden and must
    // still take the touch that selects it.
    if (ui::networkLocked() || ui::loadingShown() || !m_enable) return false;
    m_state = kIdle;
    if (!containsTouchLocation(touch)) return false;
    m_state = kPressed;
    return true;
}

void cUIButtonTab::onTouchEnded(engine::Touch* touch) {
    // A press counts when it both began and ended on the tab; sliding off before release makes it
    // idle.
    if (m_state == kPressed && containsTouchLocation(touch)) {
        setVisible(!isVisible());
        m_state = kSelected;
    } else {
        m_state = kIdle;
    }
}

// --- cUIButtonToggle ---

engine::RefPtr<cUIButtonToggle> cUIButtonToggle::createButton(bool on, const char* knobImage, const char* image) {
    auto toggle = engine::make<cUIButtonToggle>();
    toggle->initButton(image, nullptr, 10, ui::kWhite);
    toggle->createToggle(on, knobImage);
    toggle->setAnchorPoint({0, 0});
    return toggle;
}

void cUIButtonToggle::createToggle(bool on, const char* file) {
    m_toggle = cPivSprite::create();
    PivUtility::initSpriteWithFile(m_toggle.get(), file ? file : "");
    // Anchored at the left edge, half way up, so placeKnob's x is the knob's left side and the y
    // below centres it.
    m_toggle->setAnchorPoint({0, 0.5f});
    addChild(m_toggle.get());
    // The value must be stored before placeKnob, which reads it: a knob 30 wide goes to x 30 when
    // on and 0 when off.
    m_isOn = on;
    placeKnob();
    m_toggle->setPositionY(getContentSize().height / 2);
}

void cUIButtonToggle::placeKnob() {
    if (m_toggle) m_toggle->setPositionX(m_isOn ? m_toggle->getContentSize().width : 0);
}

bool cUIButtonToggle::onTouchBegan(engine::Touch* touch) {
    if (ui::networkLocked() || ui::loadingShown()) return false;
    if (!m_forceTouch && !isVisible()) return false;
    m_state = kIdle;
    if (!containsTouchLocation(touch)) return false;
    m_state = kPressed;
    return true;
}

void cUIButtonToggle::onTouchEnded(engine::Touch* touch) {
    if (m_state == kPressed && containsTouchLocation(touch)) {
        m_state = kSelected;
        // The value changes on release inside the toggle, not on touch down, and the knob follows
        // at once.
        m_isOn = !m_isOn;
        placeKnob();
    } else {
        m_state = kIdle;
    }
}
