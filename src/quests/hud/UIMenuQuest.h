// One button of the HUD's quest column: it stands for a quest slot, sits at the slot's place in the column and
// opens the slot's quest when tapped. Three places make a page; buttons of other pages wait off the screen.
#pragma once

#include "ui/script/UIBase.h"

class UIMenuQuest : public UIBase {
public:
    // Where place p (from 1) stands: (25, 215 - 52 r) on the visible page, x -75 on another page.
    static engine::Point positionOf(int place, int visiblePage);

    explicit UIMenuQuest(int slot);
    ~UIMenuQuest() override;

    void createEtc();
    void SetPosArrage(int position);
    void SetShiftArrage(int position);
    void setVisibleQuestBtn(bool visible);
    bool getVisibleQuestBtn() const;
    void onBtnQuest();
    void loopCheckTouched(float dt);
    void GenerateIcon();
    void finishDownloadIconResource();
    void BackToGamePlay() override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    int getM_nQuestSlot() const { return m_nQuestSlot; }
    cUIButtonAction* getQuestButton() const { return m_pQuestBtn.get(); }

private:
    int m_nQuestSlot = 0;
    engine::RefPtr<cUIButtonAction> m_pQuestBtn;
};
