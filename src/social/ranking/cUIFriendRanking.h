// The ranking of the player among the messenger friends who play (opened from the friend window's fourth tab,
// popup state 103): the player's own line over two columns of cards, by level and then experience.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shopscene/PopupState.h"
#include "ui/TakesTouches.h"
#include "ui/lists/cUIScrollitem.h"
#include "ui/script/UIBase.h"

class cUITextScroll;
class UITabControl;
class cUIButtonTab;
struct tFriendInfo;

// One ranking row: "ranking" (from 1), "social_id", "nickname", "level", "gender".
using RankingRow = std::map<std::string, std::string>;

class cUIFriendRankingDP : public cUIScrollitem {
public:
    static constexpr const char* kScript = "Image_UI_friend/friend_ranking_list.xml";
    // Two columns, rows 61 points apart from the top of the list, which shows three rows below the player's line.
    static constexpr float kCardWidth = 233, kCardHeight = 61, kTopY = 160;

    explicit cUIFriendRankingDP(const RankingRow* row);
    int getItemWidth() override { return int(kCardWidth); }
    int getItemHeight() override { return int(kCardHeight); }
    void loadSprite() override;
    void removeSprites() override;
    void createControl(UIResource* resource) override;
    void setSpriteVisible();
    void setUserRankingInfo();
    // Where the card of a position stands in the list.
    static engine::Point placeOf(int position);

    bool isShown(const std::string& id) const;

private:
    const RankingRow* m_row;  // held by the screen
    std::map<std::string, engine::RefPtr<engine::Sprite>> m_sprites;
};

class cUIFriendRanking : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Image_UI_friend/friend_ranking.xml";
    static constexpr int kTag = int(PopupState::FriendListTab);

    // The array is not read.
    explicit cUIFriendRanking(engine::Array* unused);
    ~cUIFriendRanking() override;

    void createControl(UIResource* resource) override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    void setMyInfo();
    void initChirpaScroll();
    void clickFriendRanking(int tab);
    void resetStrRanking(int tab);
    void onSelectTab(int tab);
    void onBtnClose();
    void loopCheckTouched(float dt);

    // The ranked people: the player first, then the messenger friends who play, sorted.
    std::vector<tFriendInfo*> setchirpaFriendList();
    void chirpaRankingListSort();

    int getM_socialRank() const { return m_socialRank; }
    const std::vector<RankingRow>& rows() const { return m_rows; }
    cUITextScroll* list() const { return m_list.get(); }

private:
    engine::RefPtr<cUIButtonAction> m_closeButton;
    engine::RefPtr<UITabControl> m_tabControl;
    engine::RefPtr<cUIButtonTab> m_tab;
    engine::RefPtr<engine::LabelTTF> m_rankLabel;
    std::vector<RankingRow> m_rows;
    std::unique_ptr<tFriendInfo> m_self;
    engine::RefPtr<cUITextScroll> m_list;
    int m_socialRank = 0;
};
