// The friend window (child 100 of the shop scene): the game friends, the favourites or the friend requests as a
// list of cards two rows high, the player's own picture and nickname, and a tab to the ranking. A friend's card
// takes the player to that friend's shop; any other card opens the member's profile. It works over the own shop
// (popup state 1) and over a friend's (31) without changing the popup state. A button under the own card leads to the
// add-friend screen.
#pragma once

#include <array>

#include "shopscene/PopupState.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class cUICustomScroll;
class UITabControl;
class cUIButtonTab;
class UIFriendListDP;

class UIFriendList : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Image_UI_friend/friend_list.xml";
    static constexpr int kTag = ShopChild::FriendList;
    static constexpr int kZ = ShopZOrder::FriendList;
    enum Tab : int { kTabFriends = 0, kTabFavourites = 1, kTabRequests = 2, kTabRanking = 3 };
    // Cards stand on a grid of 78 x 95 points, two rows filled column by column.
    static constexpr int kCardStep = 78;
    static constexpr float kCardX = 20, kTopRowY = 100, kBottomRowY = 5;
    static constexpr int kPictureSize = 70;

    UIFriendList();
    ~UIFriendList() override;

    void createControl(UIResource* resource) override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }
    void BackToGamePlay() override;

    // Rebuilds the cards of the selected tab.
    void resetDPList();
    void setDPList();
    // The friend requests have arrived (1) or there are none (0).
    void onAddedFriends(int hasRequests);
    // The own profile has arrived: type 1 or 3 opens the profile screen of that type.
    void onBtnProfile_Callback(int type);
    // The own profile was asked for and no screen came of it: the button and the tabs answer again.
    void onProfileNotShown();
    void resetMyProfilePic(engine::Texture2D* texture);
    void setControlEnable(bool enable);
    void setM_isProfileRequested(bool requested) { m_isProfileRequested = requested; }
    bool getM_isProfileRequested() const { return m_isProfileRequested; }
    // The reward of an added friend in a notice over the list.
    void setViewAddRewardPopup(int type, int amount);

    void loopCheckTouched(float dt);
    void onSelectTab(int tab);
    void onSelectDP(UIFriendListDP* card);
    void onBtnProfile();
    void onBtnClose();

    int getM_selectedTab() const { return m_selectedTab; }
    cUICustomScroll* getScroll() const { return m_scroll.get(); }
    int cardCount() const;
    UIFriendListDP* cardAt(int index) const;
    cUIButtonTab* tab(int index) const { return m_tabs[std::size_t(index)].get(); }

private:
    void makeScroll();
    void removeScroll();
    void placeMyPicture(engine::Node* picture);

    engine::RefPtr<cUICustomScroll> m_scroll;
    engine::RefPtr<UITabControl> m_tabControl;
    std::array<engine::RefPtr<cUIButtonTab>, 4> m_tabs;
    int m_selectedTab = kTabFriends;
    engine::RefPtr<cUIButtonAction> m_closeButton, m_profileButton, m_promotionButton, m_addFriendsButton;
    engine::RefPtr<engine::Node> m_picture;
    bool m_isProfileRequested = false;
};
