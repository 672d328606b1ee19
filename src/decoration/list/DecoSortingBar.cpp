// The sort drop-down of the item list.
#include "decoration/list/DecoSortingBar.h"

#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "shopscene/GameScene.h"

namespace {

constexpr const char* kFolder = "Image_UI_ShopDeco/phone/";
constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kCurrent{255, 255, 255};
constexpr engine::Color3B kOther{255, 106, 63};
constexpr const char* kNames[DecoSortingBar::kEntries] = {"Lihat semua", "Item pribadi", "Item kancing", "Item emas"};
constexpr const char* kBackgrounds[DecoSortingBar::kEntries] = {"item_select_down", "select_list", "select_list",
                                                                "select_list_bottom"};
constexpr engine::Point kBackgroundAt[DecoSortingBar::kEntries] = {{3, 283}, {3, 260}, {3, 232}, {3, 204}};

// Null while there is no game scene, so callers test the result before using it.
CPannelDP* catalogue() {
    GameScene* scene = PivUtility::getGameScenePtr();
    return scene ? scene->getM_pannelDP() : nullptr;
}

// Menu rows run downwards 28 points apart: position 0 is at y 270 and position 3 at 186.
engine::Point labelPosition(int position) {
    return {40, 270.0f - 28.0f * float(position)};
}

// A missing picture gives an empty sprite, not null, so callers use the result untested. The
// anchor is the top left corner, so the heights in kBackgroundAt are top edges.
engine::RefPtr<engine::Sprite> picture(const char* name) {
    engine::RefPtr<engine::Sprite> sprite = PivUtility::spriteWithFile(MakeStr("%s%s.png", kFolder, name));
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setAnchorPoint({0, 1});
    return sprite;
}

}  // namespace

engine::RefPtr<engine::Array> DecoSortingBar::m_arrMenuOrder;

DecoSortingBar::~DecoSortingBar() = default;

bool DecoSortingBar::init() {
    initMenuOrder();
    initSprite();
    initMenuLabel();
    return true;
}

// The order restarts as 0, 1, 2, 3. It is static, so setting up a new bar resets it for bars that
// already exist too.
void DecoSortingBar::initMenuOrder() {
    m_arrMenuOrder = engine::Array::create();
    for (int type = 0; type < kEntries; ++type) m_arrMenuOrder->addObject(engine::String::format("%d", type));
    m_isCollapsed = true;
}

void DecoSortingBar::initSprite() {
    m_spFrame = picture("item_select");
    for (int i = 0; i < kEntries; ++i) m_spBackgrounds[std::size_t(i)] = picture(kBackgrounds[i]);
}

void DecoSortingBar::initMenuLabel() {
    const CPannelDP* model = catalogue();
    const int current = model ? model->m_sortType : 0;
    for (int type = 0; type < kEntries; ++type) {
        auto label = engine::LabelTTF::create(kNames[type], kFont, 11);
        label->setColor(type == current ? kCurrent : kOther);
        m_labels[std::size_t(type)] = label;
    }
}

engine::LabelTTF* DecoSortingBar::labelOf(int sortType) const {
    return sortType >= 0 && sortType < kEntries ? m_labels[std::size_t(sortType)].get() : nullptr;
}

// Without an order list, or without an entry there, the position itself stands for the sort type,
// which matches the starting order.
int DecoSortingBar::sortTypeAt(int position) {
    auto* text = m_arrMenuOrder ? m_arrMenuOrder->at<engine::String>(std::size_t(position)) : nullptr;
    return text ? text->intValue() : position;
}

// Needs init() first, since the sprites and labels are used here without a test. The labels are
// added after the backgrounds, so they are drawn over them.
void DecoSortingBar::addSpriteToParent(engine::Node* parent) {
    if (!parent) return;
    parent->addChild(m_spFrame.get());
    m_spFrame->setPosition({3, 283});
    for (int i = 0; i < kEntries; ++i) {
        engine::Sprite* background = m_spBackgrounds[std::size_t(i)].get();
        parent->addChild(background);
        background->setPosition(kBackgroundAt[i]);
        background->setVisible(false);
    }
    const CPannelDP* model = catalogue();
    const int current = model ? model->m_sortType : 0;
    for (int type = 0; type < kEntries; ++type) {
        engine::LabelTTF* label = m_labels[std::size_t(type)].get();
        parent->addChild(label);
        label->setPosition(labelPosition(type));
        label->setVisible(type == current);
    }
    // reorderMenuWithIndex takes a menu position. A sort type can be passed for it here because
    // init() left the order at 0, 1, 2, 3, where both are the same number.
    reorderMenuWithIndex(current);
    setMenuLabelPosition();
}

// With the order 0, 1, 2, 3 and index 2 the result is 2, 0, 1, 3. Index 0 is already in front, so
// it changes nothing, as does an index outside the list.
void DecoSortingBar::reorderMenuWithIndex(int index) {
    if (!m_arrMenuOrder || index <= 0 || index >= int(m_arrMenuOrder->count())) return;
    // This reference keeps the entry alive between its removal and its insertion.
    engine::RefPtr<engine::Object> moved(m_arrMenuOrder->objectAt(std::size_t(index)));
    m_arrMenuOrder->removeObjectAtIndex(std::size_t(index));
    m_arrMenuOrder->insertObject(moved, 0);
}

// Labels are stored by sort type but placed by menu position, so this must follow a change of the
// order to become visible.
void DecoSortingBar::setMenuLabelPosition() {
    for (int position = 0; position < kEntries; ++position)
        if (engine::LabelTTF* label = labelOf(sortTypeAt(position))) label->setPosition(labelPosition(position));
}

void DecoSortingBar::setMenuBarVisibility() {
    if (m_isCollapsed) {
        if (m_spFrame) m_spFrame->setVisible(true);
        for (auto& background : m_spBackgrounds)
            if (background) background->setVisible(false);
        // Colours change in this branch and not in the open one: an opened menu keeps the white
        // front entry and orange others from the last collapse or from set-up.
        for (int position = 0; position < kEntries; ++position) {
            engine::LabelTTF* label = labelOf(sortTypeAt(position));
            if (!label) continue;
            label->setVisible(position == 0);
            label->setColor(position == 0 ? kCurrent : kOther);
        }
        return;
    }
    if (m_spFrame) m_spFrame->setVisible(false);
    for (auto& background : m_spBackgrounds)
        if (background) background->setVisible(true);
    for (auto& label : m_labels)
        if (label) label->setVisible(true);
}

// Leaves m_isCollapsed as it was, so a later setMenuBarVisibility() brings back the same state.
void DecoSortingBar::hideAllObject() {
    if (m_spFrame) m_spFrame->setVisible(false);
    for (auto& background : m_spBackgrounds)
        if (background) background->setVisible(false);
    for (auto& label : m_labels)
        if (label) label->setVisible(false);
}

// True means the bar has used the tap. A tap elsewhere closes an open bar and returns false, so
// the caller can go on handling it.
bool DecoSortingBar::touchEndedSortingBarWithLocation(engine::Point point, GameSceneDecoList* list) {
    if (m_spFrame && PivUtility::getRect(m_spFrame.get(), 0).contains(point)) {
        m_isCollapsed = !m_isCollapsed;
        setMenuBarVisibility();
        return true;
    }
    if (!m_isCollapsed) {
        // Starts at 1 because position 0 holds the current choice.
        for (int position = 1; position < kEntries; ++position) {
            // Read before the reordering, after which this position holds another type: tapping
            // position 3 of 2, 0, 1, 3 picks type 3 and leaves 3, 2, 0, 1.
            const int type = sortTypeAt(position);
            engine::LabelTTF* label = labelOf(type);
            if (!label || !PivUtility::getRectLabel(label).contains(point)) continue;
            reorderMenuWithIndex(position);
            setMenuLabelPosition();
            m_isCollapsed = true;
            setMenuBarVisibility();
            if (CPannelDP* model = catalogue()) {
                model->m_sortType = type;
                model->sortShopItem();
            }
            if (list) list->LoadDPList();
            return true;
        }
    }
    m_isCollapsed = true;
    setMenuBarVisibility();
    return false;
}
