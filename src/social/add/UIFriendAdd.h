// The add-friend screen (child 101 of the shop scene, popup state 101): the player looks a nickname up and adds
// the players found as friends with a tap on their card. It opens from the friend window, which closes for it,
// and hands the screen back to the shop it was opened over (popup state 1 or 31). Notices of invitations and of
// a linked account show over it.
#pragma once

#include <string>
#include <vector>

#include "shopscene/PopupState.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class cUICustomScroll;
class UIFriendListDP;
struct tFriendInfo;

class UIFriendAdd : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Image_UI_friend/friend_add.xml";
    static constexpr int kTag = ShopChild::AddFriend;
    static constexpr int kZ = ShopZOrder::Panel;
    // Cards stand on the friend window's grid: 78 x 95 points, two rows filled column by column.
    static constexpr int kCardStep = 78;
    static constexpr float kCardX = 20, kTopRowY = 100, kBottomRowY = 5;
    static constexpr const char* kAddCaption = "Tambah";
    static constexpr const char* kAddedCaption = "Teman";
    static constexpr const char* kNotFoundText = "Pemain tidak ditemukan.";

    // Closes the friend window and opens the screen over the shop; nothing outside play.
    static UIFriendAdd* open();

    UIFriendAdd();
    ~UIFriendAdd() override;

    void createControl(UIResource* resource) override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }
    void BackToGamePlay() override;

    // Rebuilds the cards of the last search.
    void resetDPList();
    void setControlEnable(bool enable);
    bool getControlEnable() const { return m_controlEnable; }
    // The reward of an added friend (type 1 gold, 2 cash, 3 material, 4 action points) in a notice over the screen.
    void setViewAddRewardPopup(int type, int amount);
    // The nickname search has answered: 1 with results, 0 without.
    void onBtnFind(int found);
    // Asks whether to go on with the game data found for the account (nickname, level) instead of this one.
    void socialConnetPopup(const std::string& nickname, const std::string& detail, int level);
    // The account is linked and its cash reward credited.
    void socialCashRewardPopup();

    void loopCheckTouched(float dt);
    void onBtnSearch();
    void onBtnClose();
    void onSelectDP(UIFriendListDP* card);
    void onConnectAnswer(bool useFoundData);

    int cardCount() const;
    UIFriendListDP* cardAt(int index) const;
    bool isNotFoundShown() const;
    bool isQuestionShown() const { return m_question != nullptr; }

private:
    void makeScroll();
    void markCards();
    void removeQuestion();

    engine::RefPtr<cUICustomScroll> m_scroll;
    engine::RefPtr<cUIButtonAction> m_closeButton, m_searchButton;
    engine::RefPtr<engine::LabelTTF> m_notFound;
    // The question of socialConnetPopup, with its two answers.
    engine::RefPtr<engine::Node> m_question;
    engine::RefPtr<cUIButtonAction> m_yesButton, m_noButton;
    // The players asked for as friends from here; their cards turn into friends' once the model has them.
    std::vector<std::string> m_asked;
    unsigned m_stateBefore = 1;
    bool m_controlEnable = true;
};
