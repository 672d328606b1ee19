// The game's buttons, all touch sprites polled by their owners: a plain button with a centred caption, a button
// that grows while pressed, a tab (whose own picture is the highlight of the selected tab) and an on/off toggle.
#pragma once

#include <string>

#include "ui/buttons/PivSpriteTouch.h"

namespace ui {
inline constexpr const char* kFont = "meiryob_0.ttf";
inline constexpr engine::Color3B kWhite{255, 255, 255};
inline constexpr engine::Color3B kBrown{84, 44, 44};       // message text and captions
inline constexpr engine::Color3B kDarkBrown{101, 70, 35};  // text of the scripted popups
}  // namespace ui

class cUIButton : public PivSpriteTouch {
public:
    static engine::RefPtr<cUIButton> createButton(const char* image, const char* label, int fontSize,
                                                  engine::Color3B colour);
    ~cUIButton() override;

    void initButton(const char* image, const char* label, int fontSize, engine::Color3B colour);
    // Replaces the caption with a new label.
    void setLableString(const char* text, int fontSize, engine::Color3B colour);
    // Changes the caption's text; a button without caption gets one in white at size 10.
    void setLableString(const char* text);
    void setLabelColor(engine::Color3B colour);
    engine::LabelTTF* getLabel() const { return m_label.get(); }

protected:
    void makeLabel(const char* text, int fontSize, engine::Color3B colour);
    engine::RefPtr<engine::LabelTTF> m_label;
};

// Grows to 1.1 while pressed. Over the popup stack it also works while a request is out or the loading screen
// is up, as long as the stack lets touches through.
class cUIButtonAction : public cUIButton {
public:
    static engine::RefPtr<cUIButtonAction> createButton(const char* image, const char* label, int fontSize,
                                                        engine::Color3B colour);
    static constexpr float kPressedScale = 1.1f;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch* touch) override;
};

// One tab of a tab row; visible only while selected. A tab with an icon starts disabled until its control
// enables it.
class cUIButtonTab : public cUIButton {
public:
    static engine::RefPtr<cUIButtonTab> createButton(const char* image);
    static engine::RefPtr<cUIButtonTab> createButton(const char* icon, const char* image);

    void createIcon(const char* file);
    cPivSprite* getIcon() const { return m_icon.get(); }
    void selected();
    void unselected();
    void setEnable(bool enable) { m_enable = enable; }
    bool getEnable() const { return m_enable; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch* touch) override;

private:
    engine::RefPtr<cPivSprite> m_icon;  // added to the panel by whoever lays the tabs out
    bool m_enable = false;
};

// A switch whose knob sits at the left when off and one knob width to the right when on.
class cUIButtonToggle : public cUIButton {
public:
    static engine::RefPtr<cUIButtonToggle> createButton(bool on, const char* knobImage, const char* image);

    void createToggle(bool on, const char* file);
    bool isOn() const { return m_isOn; }
    cPivSprite* getKnob() const { return m_toggle.get(); }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch* touch) override;

private:
    void placeKnob();
    bool m_isOn = false;
    engine::RefPtr<cPivSprite> m_toggle;
};
