/*
 * Builds a panel from a named script and gives its users factories for the controls on it. Loading
 * sets the panel's size, adds a plain sprite for a resource without an id and hands one with an id
 * to createControl. Buttons, tabs and toggles are then made on request by looking their ids up in
 * idMap(), while labels need no id and are placed by coordinates that are halved on the way in.
 * The factories return plain pointers: the node tree holds the reference, so a pointer is good
 * only while its control stays attached or someone else retains it.
 */
#include "ui/script/UIBase.h"

#include "app/PivUtility.h"
#include "ui/script/uiutil.h"

// Only the script name is used of the three arguments. The result of load is dropped here, so a
// caller that must know whether the script was found has to call load itself; a null script leaves
// the panel empty until then.
UIBase::UIBase(bool, const char* script, const char*) {
    setScale(util::diffWindowScale());
    setAnchorPoint({0, 1});
    if (script) load(script);
}

UIBase::~UIBase() = default;

// A null name loads the remembered script. The name is stored before the lookup, so load(nullptr)
// after a failure tries the same script again. False means no name or no container.
bool UIBase::load(const char* name) {
    std::string script = name ? name : m_scriptName;
    if (script.empty()) return false;
    m_scriptName = script;
    m_container = UIScriptMgr::getInstance()->get(script);
    if (!m_container) return false;
    setContentSize(m_container->m_size);
    for (auto* resource : m_container->m_resourceList) {
        // An id marks a resource that code will refer to later; the rest are decoration and become
        // sprites at once, in list order. A resource that yields no sprite is skipped and does not
        // fail the load.
        if (!resource->id.empty()) {
            createControl(resource);
        } else if (auto sprite = uiutil::SpritePivWithResource(resource->toSpriteResource())) {
            addChild(sprite.get());
        }
    }
    return true;
}

cUIButton* UIBase::createSpriteButton(const char* id, const char* label, int fontSize, engine::Color3B colour) {
    auto button = uiutil::createSpriteButton(idMap(), id, label, fontSize, colour);
    if (button) addChild(button.get());
    return button.get();
}

cUIButton* UIBase::createSpriteButton(cPivSprite* parent, const char* id, const char* label, int fontSize,
                                      engine::Color3B colour) {
    auto button = uiutil::createSpriteButton(idMap(), id, label, fontSize, colour);
    if (button && parent) parent->addChild(button.get());
    // Without a parent nothing has retained the button and it dies with the local reference, so
    // null is returned instead of a dangling pointer.
    return parent ? button.get() : nullptr;
}

cUIButtonAction* UIBase::createSpriteButtonAction(const char* id, const char* label, int fontSize,
                                                  engine::Color3B colour) {
    auto button = uiutil::createSpriteButtonAction(idMap(), id, label, fontSize, colour);
    if (button) addChild(button.get());
    return button.get();
}

cUIButtonAction* UIBase::createSpriteButtonActionZ(const char* id, const char* label, int fontSize,
                                                   engine::Color3B colour, int z) {
    auto button = uiutil::createSpriteButtonAction(idMap(), id, label, fontSize, colour);
    if (button) addChild(button.get(), z);
    return button.get();
}

// Needs the id "btn_close" in the script. The touch area is widened from the finished button's own
// size, so it has to be set after creation.
cUIButtonAction* UIBase::createCloseButton(int fontSize, engine::Color3B colour) {
    cUIButtonAction* button = createSpriteButtonAction("btn_close", nullptr, fontSize, colour);
    if (button) {
        const engine::Size size = button->getContentSize();
        button->setMinTouchSizeWH(int(size.width) + kCloseTouchMargin, int(size.height) + kCloseTouchMargin);
    }
    return button;
}

cUIButtonTab* UIBase::createSpriteTabButton(const char* id) {
    auto tab = uiutil::CreateSpriteTabButton(idMap(), id);
    if (tab) addChild(tab.get());
    return tab.get();
}

cUIButtonTab* UIBase::createSpriteTabButton(const char* id, const char* label, int fontSize, engine::Color3B colour) {
    auto* tab = createSpriteTabButton(id);
    if (tab) tab->setLableString(label, fontSize, colour);
    return tab;
}

// The icon and the caption become children of the panel, next to the tab and not inside it, so
// their positions are in panel coordinates. A caption is made only when there is an icon to stand
// beside.
cUIButtonTab* UIBase::createSpriteTabBGButton(const char* iconId, const char* tabId, const char* label, int fontSize,
                                              engine::Color3B colour) {
    auto tab = uiutil::CreateSpriteTabButton(idMap(), iconId, tabId);
    if (!tab) return nullptr;
    addChild(tab.get());
    auto* icon = tab->getIcon();
    if (icon) addChild(icon);
    if (label && icon) {
        auto caption = engine::LabelTTF::create(label, ui::kFont, float(fontSize));
        caption->setColor(colour);
        const auto iconSize = icon->getContentSize();
        // A label is positioned by its centre, hence half its width on top of the gap of 2. An
        // icon at x 10, 30 wide, with a caption 40 wide gives 10 + 30 + 2 + 20 = 62.
        caption->setPosition(icon->getPositionX() + iconSize.width + 2 + caption->getContentSize().width / 2,
                             icon->getPositionY() + iconSize.height / 2);
        addChild(caption.get());
    }
    return tab.get();
}

cUIButtonToggle* UIBase::createToggleButton(bool on, const char* knobId, const char* backId) {
    auto toggle = uiutil::CreateSpriteToggleButton(idMap(), on, knobId, backId);
    if (toggle) addChild(toggle.get());
    return toggle.get();
}

// The point comes in at twice the node scale, and the font size is added to y before halving:
// (200, 100) at size 24 lands on (100, 62). The caller must attach the label, or it is released.
static engine::RefPtr<engine::LabelTTF> freeLabel(const char* text, engine::Point at, int fontSize,
                                                  engine::Color3B colour) {
    auto label = engine::LabelTTF::create("", ui::kFont, float(fontSize));
    label->setColor(colour);
    label->setPosition(at.x * 0.5f, (at.y + float(fontSize)) * 0.5f);
    label->setString(text ? text : "");
    return label;
}

static engine::RefPtr<engine::LabelTTF> boxLabel(const char* text, engine::Size box, engine::TextHAlignment alignment,
                                                 engine::Point at, int fontSize, engine::Color3B colour) {
    auto label = engine::LabelTTF::create("", ui::kFont, float(fontSize), box, alignment);
    label->setColor(colour);
    // For right alignment the point is the box's right edge, for any other, centred included, its
    // left edge. Only the point is halved; the box is already in node units. With at.x 200 and a
    // box 80 wide the centre is 60 or 140.
    const float x =
        alignment == engine::TextHAlignment::Right ? at.x * 0.5f - box.width * 0.5f : at.x * 0.5f + box.width * 0.5f;
    label->setPosition(x, (at.y + float(fontSize)) * 0.5f);
    label->setString(text ? text : "");
    return label;
}

engine::LabelTTF* UIBase::createDefaultTTF(const char* text, engine::Point at, int fontSize, engine::Color3B colour) {
    auto label = freeLabel(text, at, fontSize, colour);
    addChild(label.get());
    return label.get();
}

engine::LabelTTF* UIBase::createDefaultTTF(const char* text, engine::Size box, engine::TextHAlignment alignment,
                                           engine::Point at, int fontSize, engine::Color3B colour) {
    auto label = boxLabel(text, box, alignment, at, fontSize, colour);
    addChild(label.get());
    return label.get();
}

// The point is relative to the parent, not to the panel.
engine::LabelTTF* UIBase::createSpriteChildTTF(engine::Node* parent, const char* text, engine::Point at, int fontSize,
                                               engine::Color3B colour) {
    if (!parent) return nullptr;
    auto label = freeLabel(text, at, fontSize, colour);
    parent->addChild(label.get());
    return label.get();
}

engine::LabelTTF* UIBase::createSpriteChildTTF(engine::Node* parent, const char* text, engine::Size box,
                                               engine::TextHAlignment alignment, engine::Point at, int fontSize,
                                               engine::Color3B colour) {
    if (!parent) return nullptr;
    auto label = boxLabel(text, box, alignment, at, fontSize, colour);
    parent->addChild(label.get());
    return label.get();
}

engine::Point UIBase::getPositionControl(const std::string& id) const {
    return uiutil::getPositionByIdName(idMap(), id);
}

// Uses the content size, so it belongs after a successful load. A panel 400 wide in a window of
// 960 gets x = 480 - 200 = 280.
void UIBase::setPositionCenter() {
    const auto window = engine::Director::shared().getWinSize();
    const auto size = getContentSize();
    setPosition(window.width * 0.5f - size.width * 0.5f, window.height * 0.5f - size.height * 0.5f);
}

// Changes the front child alone; the others keep their opacity. The check is needed because
// front() on an empty list is undefined.
void UIBase::SetImageTrans(std::uint8_t opacity) {
    if (!getChildren().empty()) getChildren().front()->setOpacity(opacity);
}
