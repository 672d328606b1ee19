// A drop-down for the item list's sort type: collapsed it names the current sort, open it offers all four.
// Choosing one sets the catalogue model's sort type and reloads the list. A panel that wants it creates it,
// hands it its root with addSpriteToParent and gives it tap ends before its own tap handling.
#pragma once

#include <array>

#include "engine/Engine.h"

class GameSceneDecoList;

class DecoSortingBar : public engine::Node {
public:
    static constexpr int kEntries = 4;

    ~DecoSortingBar() override;
    bool init();
    void initMenuOrder();
    void initSprite();
    void initMenuLabel();
    void addSpriteToParent(engine::Node* parent);
    // Moves entry i of the menu order to the front, keeping the order of the others.
    static void reorderMenuWithIndex(int index);
    void setMenuLabelPosition();
    void setMenuBarVisibility();
    void hideAllObject();
    bool touchEndedSortingBarWithLocation(engine::Point point, GameSceneDecoList* list);

    // The sort types in menu order, shared by every bar; the first is the one a collapsed bar shows.
    static engine::RefPtr<engine::Array> m_arrMenuOrder;
    bool isCollapsed() const { return m_isCollapsed; }
    engine::LabelTTF* labelOf(int sortType) const;
    // The sort type shown at a menu position.
    static int sortTypeAt(int position);

private:
    bool m_isCollapsed = true;
    engine::RefPtr<engine::Sprite> m_spFrame;
    std::array<engine::RefPtr<engine::Sprite>, kEntries> m_spBackgrounds;
    std::array<engine::RefPtr<engine::LabelTTF>, kEntries> m_labels;  // by sort type
};
