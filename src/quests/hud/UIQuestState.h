// The bubble beside a quest button: "new", "complete", or the progress of the quest's conditions, which takes
// itself off the screen after five seconds. One per slot, reused between its turns on screen.
#pragma once

#include "ui/script/UIBase.h"

struct QuestData;

// The bubble kinds that QuestManager asks for.
enum tUiQuestState { UI_QUEST_NEW = 0, UI_QUEST_PROGRESS = 1, UI_QUEST_COMPLETE = 2 };

class UIQuestState : public UIBase {
public:
    explicit UIQuestState(int slot);
    ~UIQuestState() override;

    void AddSprite(int unused);
    // Shows the bubble of that kind near a + b; false, doing nothing, while a bubble picture is missing.
    bool setMoveAni(int kind, engine::Point a, engine::Point b);
    void SetPosArrage(int position);
    void SetShiftArrage(int position);
    void SetVisibleAllIcon(bool visible);
    void stopAni();
    void removeArrow(float dt = 0);
    void BackToGamePlay() override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    // 0 none, 1 new, 2 in progress, 3 complete.
    int getShownKind() const { return m_nShownKind; }
    engine::LabelTTF* getCountLabel(int condition) const;
    engine::LabelTTF* getTitleLabel(int condition) const;
    engine::Sprite* shownBubble() const;

private:
    void refreshLabels();
    void makeConditionLabels(int condition, bool twoConditions);

    engine::RefPtr<engine::Sprite> m_pBubbleNew, m_pBubbleComplete, m_pBubbleProgress;
    bool m_isShowNew = false, m_isShowProgress = false, m_isShowComplete = false;
    int m_nShownKind = 0;
    int m_nQuestSlot = 0;
    const QuestData* m_pQuestData = nullptr;  // the slot's quest when the labels were made
    engine::RefPtr<engine::LabelTTF> m_pTitleLabel1, m_pTitleLabel2, m_pCountLabel1, m_pCountLabel2;
};
