// The friend screens over a shop scene, built from the game's own pictures, as the social answers reach them: a
// profile answer opens one profile screen of the right kind or, when it brings none, leaves the friend window
// working; a picked picture that cannot be read changes nothing; the reward of an invitation comes in a popup whose
// button answers, and an offer-wall reward shows on the open decoration list; refusals of friend requests close
// one notice at a time, and a visit to a shop that does not exist leaves the player's own account as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../replies/LoadReplyTestSupport.h"
#include "ScreenCheck.h"
#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/list/GameSceneDecoList.h"
#include "replies/PivCallBack.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "social/add/UIFriendAdd.h"
#include "social/cFriendManager.h"
#include "social/list/UIFriendList.h"
#include "social/profile/UIFriendProfile.h"
#include "social/visit/UIFriendShop.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

using loadtest::List;
using loadtest::Map;
using loadtest::Reply;

// Whether a label below the node shows the text.
bool shows(engine::Node& node, const std::string& text) {
    for (const auto& child : node.getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child.get()); label && label->getString() == text)
            return true;
        if (shows(*child, text)) return true;
    }
    return false;
}

class FriendScreens : public uitest::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        WZUserData::sharedWZUserData()->setSocialID("700");
        WZUserData::sharedWZUserData()->setServerNickName("Ayu");
        cFriendManager::sharedFriendManager()->SetInfoProfile(nullptr);
        m_shop = addShopScene();
        m_shop->setGamePopupState(PopupState::Playing, false, false);
    }
    UIFriendList& openFriendWindow() {
        m_list = engine::make<UIFriendList>();
        m_shop->addChild(m_list.get(), UIFriendList::kZ, UIFriendList::kTag);
        return *m_list;
    }
    bool tabsAnswer() const {
        for (int i = 0; i < 4; ++i)
            if (!m_list->tab(i) || !m_list->tab(i)->getEnable()) return false;
        return true;
    }
    static void answerProfile(const char* code, loadtest::Value data, int purpose) {
        auto reply = Reply(
            Map{{"mode", "getuserprofile"}, {"retCode", code}, {"data", std::move(data)}, {"rdata", List{purpose}}});
        PivCallBackSocial::sharedCallBack()->callBackGetUserProfile(reply.get());
    }
    static List profileOf(const char* member, const char* nickname) {
        return List{"7", member, nickname, "", "27", "1", "Halo", "12", "140102", "3", "1", "2", "4", "5"};
    }

    GameScene* m_shop = nullptr;
    engine::RefPtr<UIFriendList> m_list;
};

// The own-profile button asks once; whatever the answer, the button and the tabs answer again afterwards, and an
// answer without a profile never shows the profile of the player asked about before.
TEST_F(FriendScreens, OwnProfileOpensOnlyWithAProfileAndTheWindowAnswersAgainWithoutOne) {
    UIFriendList& list = openFriendWindow();
    // A profile of someone else was the last one loaded.
    answerProfile("0", profileOf("310001", "Sari"), 1);
    ASSERT_NE(cFriendManager::sharedFriendManager()->GetInfoProfile(), nullptr);

    struct Case {
        const char* what;
        const char* code;
        loadtest::Value data;
    };
    const Case refused[] = {{"a refused answer", "1", List{}}, {"an answer without a profile", "0", List{}}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        list.setM_isProfileRequested(true);
        list.setControlEnable(false);
        answerProfile(c.code, c.data, 2);
        EXPECT_EQ(m_shop->getChildByTag(UIFriendProfile::kTag), nullptr);
        EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::Playing));
        EXPECT_FALSE(list.getM_isProfileRequested()) << "the button answers again";
        EXPECT_TRUE(tabsAnswer());
    }
    EXPECT_EQ(cFriendManager::sharedFriendManager()->GetInfoProfile(), nullptr) << "Sari's profile is not shown";

    list.setM_isProfileRequested(true);
    list.setControlEnable(false);
    answerProfile("0", profileOf("700", "Ayu"), 2);
    auto* screen = dynamic_cast<UIFriendProfile*>(m_shop->getChildByTag(UIFriendProfile::kTag));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getM_nMode(), UIFriendProfile::kModeOwn);
    EXPECT_EQ(PivUtility::getGamePopupState(), int(UIFriendProfile::kTag));
    EXPECT_TRUE(list.getM_isProfileRequested()) << "until the screen closes";
    screen->onBtnClose();
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::Playing));
    EXPECT_FALSE(list.getM_isProfileRequested());
    EXPECT_TRUE(tabsAnswer());
}

// Two quick taps on a card ask twice: the second answer opens no second screen, and closing the one there hands
// the game back.
TEST_F(FriendScreens, ASecondProfileAnswerOpensNoSecondScreen) {
    openFriendWindow();
    answerProfile("0", profileOf("310004", "Bayu"), 3);
    answerProfile("0", profileOf("310004", "Bayu"), 3);
    int screens = 0;
    for (const auto& child : m_shop->getChildren()) screens += dynamic_cast<UIFriendProfile*>(child.get()) ? 1 : 0;
    EXPECT_EQ(screens, 1);
    auto* screen = dynamic_cast<UIFriendProfile*>(m_shop->getChildByTag(UIFriendProfile::kTag));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getM_nMode(), UIFriendProfile::kModeStranger);
    screen->onBtnClose();
    EXPECT_EQ(m_shop->getChildByTag(UIFriendProfile::kTag), nullptr);
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::Playing));
}

// The owner's picture on the visit bar opens a friend's profile only for a friend: the shop of a player who is no
// friend, or no longer one, shows that player as one to add.
TEST_F(FriendScreens, TheVisitedOwnersProfileIsAFriendsOnlyForAFriend) {
    auto* sari = cFriendManager::initFriendInfo(new tFriendInfo());
    sari->m_memberNo = "310001";
    sari->m_userID = 41;
    sari->m_kind = FriendKind::Friend;
    cFriendManager::sharedFriendManager()->ResetFriendList();
    cFriendManager::sharedFriendManager()->AddMyFriend(sari);
    PivGameData::sharedData()->setCurrentFriendSocialID("310001");
    m_shop->setGamePopupState(PopupState::FriendShopPlaying, false, false);
    auto bar = UIFriendShop::create();
    m_shop->addChild(bar.get(), UIFriendShop::kZ, UIFriendShop::kTag);
    for (const bool isFriend : {true, false}) {
        SCOPED_TRACE(isFriend ? "a friend" : "no friend any more");
        if (!isFriend) cFriendManager::sharedFriendManager()->delFriendInfoByServerID(41);
        answerProfile("0", profileOf("310001", "Sari"), 3);
        auto* screen = dynamic_cast<UIFriendProfile*>(m_shop->getChildByTag(UIFriendProfile::kTag));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getM_nMode(), isFriend ? UIFriendProfile::kModeFriend : UIFriendProfile::kModeStranger);
        screen->onBtnClose();
        EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::FriendShopPlaying));
    }
}

// A picture picked in the album replaces the edited profile's picture; a file that could not be read changes
// nothing, so that saving sends no picture.
TEST_F(FriendScreens, APickedPictureThatCannotBeReadLeavesTheProfilePicture) {
    openFriendWindow();
    answerProfile("0", profileOf("700", "Ayu"), 2);
    auto* own = dynamic_cast<UIFriendProfile*>(m_shop->getChildByTag(UIFriendProfile::kTag));
    ASSERT_NE(own, nullptr);
    own->onBtnLeft();  // "Edit info"
    auto* edit = dynamic_cast<UIFriendProfile*>(m_shop->getChildByTag(UIFriendProfile::kTag));
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->getM_nMode(), UIFriendProfile::kModeEdit);

    edit->resetMyProfilePic(engine::TextureCache::shared().addImage(m_resources + "missing.jpg"));
    edit->resetMyProfilePic(nullptr);
    EXPECT_FALSE(edit->getM_isPhotoChanged());

    writePicture("album.png", 160, 120);
    edit->resetMyProfilePic(engine::TextureCache::shared().addImage(m_resources + "album.png"));
    EXPECT_TRUE(edit->getM_isPhotoChanged());
    edit->onBtnClose();
}

// The invitation reward's popup takes the screen, so that its button answers, and hands it back when pressed.
TEST_F(FriendScreens, InvitationRewardPopupAnswersItsButton) {
    const unsigned cashBefore = PivGameData::sharedData()->getM_cash();
    auto reply = Reply(Map{{"mode", "rewardinvite"}, {"retCode", "0"}, {"data", List{"0", "5"}}});
    PivCallBackSocial::sharedCallBack()->callBackRewardInvite(reply.get());
    auto* popup = dynamic_cast<PopupXmlOneButton*>(m_shop->getChildByTag(PopupXmlOneButton::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::OneButtonPopup));
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), cashBefore + 5);
    ASSERT_NE(popup->getOkButton(), nullptr);
    frame(30);  // the popup opens
    const engine::Point ok = popup->getOkButton()->convertToWorldSpace(
        {popup->getOkButton()->getContentSize().width / 2, popup->getOkButton()->getContentSize().height / 2});
    tap(ok);
    frame(2);
    EXPECT_EQ(m_shop->getChildByTag(PopupXmlOneButton::kTag), nullptr) << "the button closed the popup";
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::Playing));
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), cashBefore + 5) << "paid once";
}

// A found player's card carries its "Tambah" mark on the foot of the photo, which leaves the face in the photo's
// upper half in sight.
TEST_F(FriendScreens, AFoundPlayersAddMarkLeavesTheFaceInSight) {
    auto* bayu = cFriendManager::initFriendInfo(new tFriendInfo());
    bayu->m_memberNo = "310004";
    bayu->m_nickName = "Bayu";
    bayu->m_kind = FriendKind::Recommended;
    cFriendManager::sharedFriendManager()->ClearSearchFriendList();
    cFriendManager::sharedFriendManager()->AddSearchFriendList(bayu);
    ASSERT_NE(UIFriendAdd::open(), nullptr);
    frame(60);  // the screen slides in
    const auto shown = uitest::listScreen();
    const auto find = [&](const char* name) {
        return std::ranges::find_if(shown, [&](const journey::ScreenItem& item) { return item.isNamed(name); });
    };
    const auto mark = find("mark_add"), photo = find("pic_frame_70");
    ASSERT_NE(mark, shown.end());
    ASSERT_NE(photo, shown.end());
    EXPECT_GE(mark->x, photo->x);
    EXPECT_LE(mark->x + mark->width, photo->x + photo->width);
    EXPECT_GE(mark->y, photo->y) << "on the photo";
    EXPECT_LE(mark->y + mark->height, photo->centreY()) << "below the face";
    cFriendManager::sharedFriendManager()->ClearSearchFriendList();
}

// Two refused friend requests in a row stack two notices over the add-friend screen: the first confirm takes away
// only the top one and keeps the screen under the other, the second gives the add-friend screen back.
TEST_F(FriendScreens, TwoRefusedFriendRequestsCloseOneAtATimeBackToTheAddScreen) {
    ASSERT_NE(UIFriendAdd::open(), nullptr);
    for (const char* code : {"119", "110"}) {
        auto reply = Reply(Map{{"mode", "addfriend"}, {"retCode", code}});
        PivCallBackSocial::sharedCallBack()->callBackAddFriend(reply.get());
    }
    std::vector<engine::RefPtr<PopupXmlOneButton>> notices;
    for (const auto& child : m_shop->getChildren())
        if (auto* notice = dynamic_cast<PopupXmlOneButton*>(child.get())) notices.emplace_back(notice);
    ASSERT_EQ(notices.size(), 2u);
    frame(30);  // they open

    notices[1]->onBtnOk(nullptr);
    EXPECT_EQ(notices[0]->getParent(), m_shop) << "the notice below stays";
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::OneButtonPopup));
    notices[0]->onBtnOk(nullptr);
    EXPECT_EQ(m_shop->getChildByTag(PopupXmlOneButton::kTag), nullptr);
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::AddFriend)) << "the add-friend screen answers again";
}

// A friend's shop that the server does not know leaves the player's own account alone: no new shop is laid, and
// the load's error notice leads back to the title, whose sign-in brings the player home.
TEST_F(FriendScreens, AVisitToAShopThatDoesNotExistMakesNoNewPlayer) {
    PivGameData::sharedData()->setGold(1234);
    m_shop->setM_isVisiting(true);
    m_shop->setGamePopupState(PopupState::FriendShopLoading, false, false);
    auto reply = Reply(Map{{"mode", "uinfo"}, {"return", "USER_NOT_EXIST"}});
    loadtest::callBack().callBackSetUserInfo(reply.get());
    EXPECT_FALSE(m_shop->getM_isNewPlayer());
    EXPECT_EQ(PivGameData::sharedData()->getM_gold(), 1234);
    EXPECT_EQ(PopupManager::sharedManager()->getCurrentPopupKind(), int(OneButton::ServiceUnstable));
    EXPECT_EQ(PivUtility::getGamePopupState(), int(PopupState::OneButtonPopup));
}

// An offer-wall reward that arrives while the decoration list is open shows the new cash on the list as well.
TEST_F(FriendScreens, OfferWallCashShowsOnTheOpenDecorationList) {
    PivGameData::sharedData()->setCash(40);
    m_shop->onStartDecoShopSub();
    ASSERT_NE(m_shop->getM_gameDecoList(), nullptr);
    m_shop->getM_gameDecoList()->initLabelTTF();
    ASSERT_TRUE(shows(*m_shop, "40"));
    auto reply = Reply(Map{{"mode", "rewardofferwall"}, {"retCode", "0"}, {"data", List{"30"}}});
    PivCallBackSocial::sharedCallBack()->callBackRewardOfferwall(reply.get());
    EXPECT_EQ(PivGameData::sharedData()->getM_cash(), 70u);
    EXPECT_TRUE(shows(*m_shop, "70"));
    EXPECT_FALSE(shows(*m_shop, "40"));
}

}  // namespace

namespace {

// Every use of the profile card writes the nickname and the level on the name plate, inside its stitched seam, which
// runs 5 points inside the plate's edge with a line 1.2 points wide.
TEST_F(FriendScreens, EveryProfileWritesTheNameAndLevelInsideThePlatesSeam) {
    constexpr float kInsideTheSeam = 5.6f;
    answerProfile("0", profileOf("310001", "Sari"), 1);  // loads the profile without opening a screen
    for (const int mode : {UIFriendProfile::kModeOwn, UIFriendProfile::kModeFriend, UIFriendProfile::kModeStranger,
                           UIFriendProfile::kModeEdit}) {
        SCOPED_TRACE(mode);
        auto* screen = UIFriendProfile::open(mode);
        ASSERT_NE(screen, nullptr);
        frame();
        screenshot("profile_" + std::to_string(mode));
        const auto faults = uitest::layoutFaultsOnScreen(
            {.frame = mode == UIFriendProfile::kModeEdit ? "profile_edit_bg" : "profile_bg",
             .apart = {{"profile_name_plate", "profile_bubble"},
                       {"profile_name_plate", "profile_bubble_wide"},
                       {"profile_name_plate", "btn_edit_pic"}}});
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
        const auto items = uitest::listScreen();
        const auto plate =
            std::ranges::find_if(items, [](const auto& item) { return item.isNamed("profile_name_plate"); });
        ASSERT_NE(plate, items.end());
        for (const char* text : {"Sari", "12"}) {
            const auto label = std::ranges::find_if(items, [&](const auto& item) { return item.text == text; });
            ASSERT_NE(label, items.end()) << text;
            EXPECT_TRUE(label->x >= plate->x + kInsideTheSeam &&
                        label->x + label->width <= plate->x + plate->width - kInsideTheSeam &&
                        label->y >= plate->y + kInsideTheSeam &&
                        label->y + label->height <= plate->y + plate->height - kInsideTheSeam)
                << text << " at (" << label->x << ", " << label->y << ") " << label->width << " x " << label->height
                << " on the plate at (" << plate->x << ", " << plate->y << ") " << plate->width << " x "
                << plate->height;
        }
        screen->onBtnClose();
    }
}

}  // namespace
