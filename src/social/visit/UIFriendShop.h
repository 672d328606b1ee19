// The bar over a friend's shop while the player visits it (child 31 of the shop scene): the friend's picture,
// nickname and level, the way home, the friend window, orders from this friend and the switch for the helpers'
// bubbles. It takes the place of the player's own top bar until it goes.
#pragma once

#include "shopscene/PopupState.h"
#include "social/tFriendInfo.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class PivSpriteTouch;

class UIFriendShop : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Image_UI_friend/friend_shop.xml";
    static constexpr int kTag = int(PopupState::FriendShopPlaying);
    static constexpr int kZ = ShopZOrder::Panel;
    static constexpr int kPictureSize = 38;
    static constexpr int kOrderPanelTag = int(PopupState::FriendOrder);

    static engine::RefPtr<UIFriendShop> create();
    UIFriendShop();
    ~UIFriendShop() override;

    void createControl(UIResource* resource) override;
    void onExit() override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    void loopCheckTouched(float dt);
    void onBtnHome();
    void onBtnFriend();
    void onBtnOrder();
    void onBtnProfileOn();
    void onBtnProfileOff();
    // The visit's hearts have arrived (0 after a second visit today or an error).
    void dropVisitReward(int hearts);
    // The profile of a player seen here has arrived: type 2 or 3 opens the profile screen of that type.
    void onBtnProfile_Callback(int type);
    void setAddFavoriteFriend(int userID);
    // Removes the friend whose profile is shown.
    void setDelFriend(int userID);

    void setM_isKeepPopupState(bool keep) { m_isKeepPopupState = keep; }
    bool getM_isKeepPopupState() const { return m_isKeepPopupState; }
    const tFriendInfo& shownFriend() const { return *m_friend; }

private:
    // What the bar's going hands back: the own top bar and the playing state, unless it is kept.
    void leaveShop();

    tFriendInfo* m_friend = nullptr;
    tFriendInfo m_emptyFriend;  // shown for a friend the model does not know
    engine::RefPtr<cUIButtonAction> m_homeButton, m_friendButton, m_orderButton, m_profileOnButton, m_profileOffButton;
    engine::RefPtr<engine::Node> m_picture;
    engine::RefPtr<PivSpriteTouch> m_pictureTouch;
    engine::RefPtr<engine::LabelTTF> m_nickname, m_level;
    bool m_isKeepPopupState = false;
    bool m_hasLeft = false;
};
