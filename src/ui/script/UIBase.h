// A panel laid out by a UI script. A screen calls `load` with its script; every named entry is handed to the
// screen's `createControl`, every unnamed one becomes a plain picture. The factories below build the named
// controls; taps are read by polling the returned buttons.
#pragma once

#include <string>

#include "ui/PivBaseLayer.h"
#include "ui/buttons/cUIButton.h"
#include "ui/script/UIScriptMgr.h"

class UIBase : public PivBaseLayer {
public:
    static constexpr int kCloseTouchMargin = 5;

    // The flag and the second name are not read; a script name given here is loaded at once.
    explicit UIBase(bool unused = true, const char* script = nullptr, const char* secondName = nullptr);
    ~UIBase() override;

    virtual void createControl(UIResource* resource) {}
    // False for an empty name or a script that cannot be read (the screen then stays empty).
    virtual bool load(const char* name);

    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return true; }

    // --- factories: null when the id is not in the script ---
    cUIButton* createSpriteButton(const char* id, const char* label, int fontSize, engine::Color3B colour);
    cUIButton* createSpriteButton(cPivSprite* parent, const char* id, const char* label, int fontSize,
                                  engine::Color3B colour);
    cUIButtonAction* createSpriteButtonAction(const char* id, const char* label, int fontSize, engine::Color3B colour);
    cUIButtonAction* createSpriteButtonActionZ(const char* id, const char* label, int fontSize, engine::Color3B colour,
                                               int z);
    // The script's "btn_close", whose touch size is kCloseTouchMargin points wider and taller than its picture.
    cUIButtonAction* createCloseButton(int fontSize, engine::Color3B colour);
    cUIButtonTab* createSpriteTabButton(const char* id);
    cUIButtonTab* createSpriteTabButton(const char* id, const char* label, int fontSize, engine::Color3B colour);
    cUIButtonTab* createSpriteTabBGButton(const char* iconId, const char* tabId, const char* label, int fontSize,
                                          engine::Color3B colour);
    cUIButtonToggle* createToggleButton(bool on, const char* knobId, const char* backId);

    // --- labels; points in design pixels ---
    engine::LabelTTF* createDefaultTTF(const char* text, engine::Point at, int fontSize, engine::Color3B colour);
    engine::LabelTTF* createDefaultTTF(const char* text, engine::Size box, engine::TextHAlignment alignment,
                                       engine::Point at, int fontSize, engine::Color3B colour);
    engine::LabelTTF* createSpriteChildTTF(engine::Node* parent, const char* text, engine::Point at, int fontSize,
                                           engine::Color3B colour);
    engine::LabelTTF* createSpriteChildTTF(engine::Node* parent, const char* text, engine::Size box,
                                           engine::TextHAlignment alignment, engine::Point at, int fontSize,
                                           engine::Color3B colour);

    engine::Point getPositionControl(const std::string& id) const;
    // Centres the screen in the window.
    void setPositionCenter();
    void SetImageTrans(std::uint8_t opacity);
    void removeNamedSprites() {}
    void removeNonameSprites() {}

    UIContiner* getContainer() const { return m_container; }

protected:
    const UIContiner::IdMap* idMap() const { return m_container ? &m_container->m_idMap : nullptr; }

    UIContiner* m_container = nullptr;  // owned by the script cache
    std::string m_scriptName;
};
