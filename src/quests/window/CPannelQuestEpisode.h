// The page of a story slot's current episode: its name, heading and text, its character, and its three quests
// as pictures with titles. The quests reached so far show their pictures, finished ones carry a stamp, and a
// touch on a shown picture opens the slot's current quest.
#pragma once

#include <array>

#include "quests/window/NpcFace.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class cPivIcon;

// (ep_num - 1) mod 3 of the episode; kept, not used.
enum tQuestEpisode { QUEST_EPISODE_1 = 0, QUEST_EPISODE_2 = 1, QUEST_EPISODE_3 = 2 };

class CPannelQuestEpisode : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Image_UI_Quest/quest_episode.xml";

    CPannelQuestEpisode(int kind, int slot);
    ~CPannelQuestEpisode() override;

    bool load(const char* script) override;
    void createControl(UIResource* resource) override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }
    void BackToGamePlay() override;

    void createControlsNoXml();
    void GenerateIcon(int n);
    // A quest picture has arrived: its place is drawn again.
    void finishDownloadIconResource1();
    void finishDownloadIconResource2();
    void finishDownloadIconResource3();
    void loopCheckTouched(float dt);
    void onBtnX();
    void story_Image_Touch(int n);

    // Quest n (0 to 2) of the episode: its picture, once reached; its stamp; its question mark.
    engine::Node* picture(int n) const { return m_spPicture[std::size_t(n)].get(); }
    engine::Node* completed(int n) const { return m_spCompleted[std::size_t(n)].get(); }
    engine::Node* question(int n) const { return m_spQuestion[std::size_t(n)].get(); }
    engine::Node* pictureBack(int n) const { return m_spImgBg[std::size_t(n)].get(); }
    engine::Node* closeButton() const { return m_btnClose.get(); }
    engine::LabelTTF* questTitle(int n) const { return m_labelQuestTitle[std::size_t(n)].get(); }

private:
    tQuestEpisode m_eKind = QUEST_EPISODE_1;
    int m_nSlot = 0;
    int m_nImgChar = 0;
    std::array<engine::RefPtr<cUIButtonAction>, 3> m_spImgBg;
    std::array<engine::RefPtr<engine::Sprite>, 3> m_spCompleted, m_spCompletedText, m_spQuestion;
    engine::RefPtr<cUIButtonAction> m_btnClose;
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_labelQuestTitle;
    std::array<engine::RefPtr<engine::Sprite>, 3> m_spPicture;
    std::array<engine::RefPtr<cPivIcon>, 3> m_icon;
    engine::RefPtr<engine::Sprite> m_spNpc;
    questwindow::NpcFace m_face;
};
