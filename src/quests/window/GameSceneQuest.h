// The window of one live quest (child 91 of the shop scene): its title and story text, its two conditions with
// their progress, a cash button per condition that finishes it at once, a shortcut per condition to the screen
// where it is worked on, the reward, and the button that collects it once both conditions are fulfilled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quests/window/NpcFace.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class cPivIcon;

class GameSceneQuest : public ui::TakesTouches<UIBase> {
public:
    // Window modes and their scripts.
    static constexpr int kEpisode = 0;    // story slots 2 and 3
    static constexpr int kMainStory = 1;  // slot 1
    static constexpr int kSubStory = 2;   // extra and event slots

    GameSceneQuest(int slot, int mode);
    ~GameSceneQuest() override;

    bool load(const char* script) override;
    void createControl(UIResource* resource) override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }
    void BackToGamePlay() override;

    // The quest slot shown, 1 to 21.
    int getM_nSlot();
    int getM_nMode() const { return m_nMode; }

    void loopCheckTouched(float dt);
    void onBtnX();
    void onBtnOk();
    void onBtnCompleted1();
    void onBtnCompleted2();
    void onBtnGoto1();
    void onBtnGoto2();
    // The server has confirmed an instant finish and taken its price.
    void onBtnCompleted1_CallBack();
    void onBtnCompleted2_CallBack();
    void setVisibleReward();
    void setVisibleCompleted(bool visible);
    void setVisibleCompleted_sub(bool visible);
    void setVisibleTarget1(bool visible);
    void setVisibleTarget2(bool visible);
    void gotoQuestUI(int condition, int kind, int target);
    // Kinds with a screen to go to: licences, decoration, staff, dressing room and the friends.
    static bool kindShortcutsChack(int kind);
    void GenerateIcon();
    void finishDownloadIconResource();

    // The pieces of one condition's row.
    struct tQuestCondLabels {
        engine::LabelTTF* title = nullptr;
        engine::LabelTTF* subject = nullptr;
        engine::LabelTTF* progress = nullptr;
    };
    const tQuestCondLabels* condition(int index) const { return index == 0 ? m_cond1.get() : m_cond2.get(); }
    engine::LabelTTF* doneLabel(int index) const { return index == 0 ? m_labelDone1 : m_labelDone2; }
    engine::LabelTTF* rewardLabel() const { return m_labelReward; }
    engine::Node* button(const char* id) const;
    engine::Node* stamp(int index) const { return index == 0 ? m_spCompleted1.get() : m_spCompleted2.get(); }
    engine::Node* target(int index) const { return index == 0 ? m_spTarget1.get() : m_spTarget2.get(); }
    engine::Node* rewardIcon() const { return m_spReward.get(); }

private:
    void buildCondition(int index);
    engine::LabelTTF* label(const std::string& text, engine::Point at, int size, engine::Color3B colour,
                            engine::Point anchor);
    void finish(int condition);

    engine::LabelTTF* m_labelDone1 = nullptr;
    engine::LabelTTF* m_labelDone2 = nullptr;
    int m_nSlot = 0;
    int m_nMode = 0;
    engine::RefPtr<cUIButtonAction> m_btnOk, m_btnNotOk, m_btnClose, m_btnComp1, m_btnComp2, m_btnGoto1, m_btnGoto2;
    engine::RefPtr<engine::Sprite> m_spCompleted1, m_spCompleted2, m_spReward, m_spTarget1, m_spTarget2;
    engine::RefPtr<cPivIcon> m_storyIcon;
    engine::RefPtr<engine::Sprite> m_storyImage;
    std::unique_ptr<tQuestCondLabels> m_cond1, m_cond2;
    engine::LabelTTF* m_labelGold = nullptr;
    engine::LabelTTF* m_labelCash = nullptr;
    engine::LabelTTF* m_labelReward = nullptr;
    int m_nNpc = 0;
    engine::RefPtr<engine::Sprite> m_spNpc;
    questwindow::NpcFace m_face;
};
