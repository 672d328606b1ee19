// The two arrows and the page number that page through the HUD's quest column, three quests to a page.
#pragma once

#include "ui/script/UIBase.h"

class UIQuestArrow : public UIBase {
public:
    // The live arrows, null while there are none.
    static UIQuestArrow* sInstance;

    UIQuestArrow();
    ~UIQuestArrow() override;

    void createEtc();
    // The picture "bm<page + 1>".
    void SetPageNum(int page);
    int getPageNum() const { return m_nPageNum; }
    void onBtnArrowTop();
    void onBtnArrowDown();
    void loopCheckTouched(float dt);
    void ShowQuestArrow();
    void HideQuestArrow();
    void VisibleQuestArrow(bool visible);
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    cUIButtonAction* getArrowTop() const { return m_pArrowTop.get(); }
    cUIButtonAction* getArrowBottom() const { return m_pArrowBottom.get(); }
    engine::Sprite* getPageNumber() const { return m_pPageNum.get(); }

private:
    engine::RefPtr<cUIButtonAction> m_pArrowTop, m_pArrowBottom;
    engine::RefPtr<engine::Sprite> m_pPageNum;
    int m_nPageNum = -1;
};
