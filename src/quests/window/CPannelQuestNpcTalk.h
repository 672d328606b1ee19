// The talk before a new quest: four speakers in turn, each with a picture, a name and a line typed out one
// character at a time. A touch shows the rest of a line at once; the next touch, after a short pause, brings the
// next speaker. The fourth speaker ends the talk on any touch and the quest's window opens.
#pragma once

#include <string>
#include <vector>

#include "quests/window/NpcFace.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

struct QuestMentData;

class CPannelQuestNpcTalk : public ui::TakesTouches<UIBase> {
public:
    static constexpr int kSpeakers = 4;
    static constexpr const char* kScript = "Image_UI_Quest/quest_npc_bubble.xml";

    explicit CPannelQuestNpcTalk(int slot);
    ~CPannelQuestNpcTalk() override;

    bool load(const char* script) override;
    void createControl(UIResource* resource) override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void BackToGamePlay() override;

    void createControlsNoXml();
    void loopSetMent(float dt);
    void aniStringMent(int fontSize);
    int countingString();
    // 1 a one-byte mark, digit or letter; 2 a line break; 3 a space; 4 the end of the line; 0 the first byte of
    // a three-byte character.
    int CheckEtcString(std::size_t position) const;
    void delayTime(float dt);
    void resetQuestNpcTalk();
    void Create_BG_Shadow();

    int getM_nMent() const { return m_nMent; }
    int getM_nSlot() const { return m_nSlot; }
    bool isNextReady() const { return m_bNextReady; }
    bool isLineShown() const { return position() >= m_strMent.size(); }
    // The characters of the current line shown so far, in order.
    const std::vector<engine::RefPtr<engine::LabelTTF>>& characters() const { return m_characters; }
    engine::LabelTTF* nameLabel() const { return m_labelName.get(); }
    engine::Sprite* speakerPicture() const { return m_spNpc.get(); }
    engine::Sprite* talkBox() const { return m_spBack.get(); }
    engine::Sprite* nameTab() const { return m_spTab.get(); }

private:
    std::size_t position() const { return std::size_t(m_nMultiCount * 3 + m_nSingleCount); }
    bool oddSpeaker() const { return m_nMent % 2 == 1; }
    // The points the character at byte `at` takes on its row: its letter's own width, or a space's.
    float advanceAt(std::size_t at) const;
    void nextSpeaker();

    QuestMentData* m_ment = nullptr;
    engine::RefPtr<engine::Sprite> m_spBack, m_spNpc, m_spTab, m_spArrow, m_spShadow;
    engine::RefPtr<engine::LabelTTF> m_labelName;
    std::vector<engine::RefPtr<engine::LabelTTF>> m_characters;
    std::string m_strMent;
    int m_nMentLen = 0;
    int m_nMultiCount = 0, m_nSingleCount = 0;
    int m_nLineMulti = 0, m_nLine = 0, m_nLineSingle = 0;
    int m_nLineEnd = 0;
    int m_nLineWidth = 0;
    float m_rowAdvance = 0;  // points the characters of the current row take so far
    bool m_bSkip = false;
    bool m_bNextReady = false;
    int m_nMent = 0;
    int m_nBlink = 0;
    int m_nSlot = 0;
    questwindow::NpcFace m_face;
};
