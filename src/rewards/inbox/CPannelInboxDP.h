// One letter of the inbox: the writer's picture and nickname, the cleaning message, the reward and the confirm
// button. The reward is "msg": a kind word and a value separated by a comma.
#pragma once

#include <cstdint>
#include <string>

#include "ui/lists/cUIScrollitem.h"

class cPivSprite;

class CPannelInboxDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 158;
    enum RewardType { kGold = 0, kExp = 1, kMaterial = 2 };
    static constexpr std::int64_t kGameMember = 1004;  // letters from the game itself

    // The kind of a "msg" text ("gold", "exp", "mtrl"; any other word pays gold) and its value (a missing or
    // unreadable value counts as 0).
    static RewardType rewardTypeOf(const std::string& message);
    static int rewardValueOf(const std::string& message);

    void initBox(engine::Node* root, engine::Point at, int index);
    void setLetter(engine::Dictionary* letter);
    void loadSprite() override;
    void generateSprite();
    void generateSpriteNum();
    void generateSpriteUserPhoto();
    void removeSprites() override;
    // True when the point is on the confirm button.
    int touchEndedWithLocation(engine::Point point) override;
    int getItemWidth() override { return kWidth; }

    RewardType getRewardType() const;
    int getRewardValue() const;
    int getLetterIdx() const;
    std::int64_t getLetterMemberNo() const;
    int getIndex() const { return m_index; }

private:
    std::string message() const;

    int m_index = 0;
    engine::RefPtr<engine::Dictionary> m_letter;
    engine::RefPtr<cPivSprite> m_background, m_confirmButton;
};
