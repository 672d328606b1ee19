// The licence collection sets of one city (child 71 of the shop scene): a paged row of cells, each a mannequin
// wearing the set's owned licences with one grade mark per owned licence and, once rewarded, "completed".
#pragma once

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class cPivSprite;
class cUIButtonAction;
class cUICustomScroll;
class CPannelCollectionListDP;

class CPannelCollectionList : public ui::TakesTouches<PivBaseLayer> {
public:
    void initWithScene(GameScene* scene);
    // Shows the sets of a city; the popup state is already 71.
    void ShowCollectionList(int city);
    // Rebuilds the list from the collection state the server last sent.
    void SetCollectionList();
    void RefreshDPList() { SetCollectionList(); }
    void BackToGamePlay() override;
    void setTouchEnable(bool enable);
    // The index of the set in the rows shown, 0 when it is not there.
    int getCollectionNum(int setNumber) const;
    engine::Array* getRows() const { return m_rows.get(); }
    CPannelCollectionListDP* cellAt(int index) const;
    int getCity() const { return m_city; }
    // A cell was tapped: its set opens.
    void openSet(int index);

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    void GenerateSpriteUI();
    void showItems();
    bool tapButtons(engine::Point point);

    GameScene* m_scene = nullptr;
    engine::RefPtr<cPivSprite> m_title;
    engine::RefPtr<cUIButtonAction> m_close, m_help;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel;
    engine::RefPtr<cUICustomScroll> m_list;
    engine::RefPtr<engine::Array> m_rows;
    int m_city = 0;
    int m_savedPosition = 0;
    bool m_enabled = true;
    engine::Point m_touchStart;
};
