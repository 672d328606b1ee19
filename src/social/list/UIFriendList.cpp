/*
 * Runs the friend window by polling: the constructor loads the layout script, whose resources
 * reach createControl one by one, and then schedules loopCheckTouched, which asks the buttons in a
 * fixed order whether they were pressed. A tab press leads to onSelectTab, which throws the scroll
 * list away and makes a new one, and setDPList fills that from the friend model. The request tab
 * and the own profile wait for the server: their answers come back through onAddedFriends and
 * onBtnProfile_Callback. Paths that take the window off the scene first hold a reference to it,
 * since the scene may own the last one.
 */
#include "social/list/UIFriendList.h"

#include <algorithm>
#include <string_view>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendDataSocial.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "social/add/UIFriendAdd.h"
#include "social/cFriendManager.h"
#include "social/list/UIFriendListDP.h"
#include "social/profile/UIFriendProfile.h"
#include "social/ranking/cUIFriendRanking.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/script/uiutil.h"
#include "ui/tabs/UITabControl.h"

namespace {

constexpr const char* kPromotionButton = "UI_Resources/app000121_cpbtn_01_2x.png";
constexpr engine::Point kPromotionAt{42, 209};
// The way to the add-friend screen, under the own profile card.
constexpr const char* kAddFriendsButton = "Image_UI_friend/btn_add_friends";
constexpr engine::Point kAddFriendsAt{47, 22};
constexpr engine::Point kPictureOffset{-35, -25};  // from the own-profile button
constexpr engine::Point kTabShift{20, -0.5f};
constexpr int kScrollWidth = 530, kScrollHeight = 200;
constexpr engine::Point kScrollAt{70, 0};
constexpr int kOwnProfileRequest = 2;
// The tabs in the order of UIFriendList::Tab.
constexpr std::string_view kTabIds[] = {"tab_1", "tab_2", "tab_3", "tab_4"};
constexpr float kNicknameFromFoot = 14;

GameScene* scene() {
    return PivUtility::getGameScenePtr();
}

// True over the own shop or a friend's. Under another popup state the window stays on the scene,
// but loopCheckTouched ignores its buttons.
bool inPlay() {
    const unsigned state = unsigned(PivUtility::getGamePopupState());
    return state == PopupState::Playing || state == PopupState::FriendShopPlaying;
}

}  // namespace

UIFriendList::UIFriendList() : TakesTouches(true, nullptr, nullptr) {
    // The tab control must exist before load, because createControl adds each tab to it as the
    // script is read.
    m_tabControl = engine::make<UITabControl>();
    load(kScript);
    m_promotionButton = ui::addButton(*this, kPromotionButton, kPromotionAt,
                                      [] { PMPManagerAndroid::getInstance()->aPromotionLink(); });
    if (m_promotionButton) m_promotionButton->setVisible(PivGameData::isPossibleExposureMarketing());
    m_addFriendsButton = ui::addButton(*this, kAddFriendsButton, kAddFriendsAt, [] { UIFriendAdd::open(); });
    cFriendManager::sharedFriendManager()->SortFaFriendList();
    // The list starts empty: no card is made here, so resetDPList or setDPList has to be called
    // once the window exists.
    makeScroll();
    schedule(&UIFriendList::loopCheckTouched);
}

UIFriendList::~UIFriendList() = default;

// Both the first picture and a later texture are placed through here, so they land on the same
// spot relative to the profile button. Without the button nothing moves, which is why
// createControl makes the button first.
void UIFriendList::placeMyPicture(engine::Node* picture) {
    if (!picture || !m_profileButton) return;
    picture->setPosition(m_profileButton->getPosition() + kPictureOffset);
}

void UIFriendList::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_closeButton = createCloseButton(10, ui::kBrown);
    } else if (id == "btn_profile") {
        const std::string nickname = WZUserData::sharedWZUserData()->getServerNickName();
        m_profileButton = createSpriteButtonAction("btn_profile", nickname.c_str(), 9, ui::kBrown);
        if (!m_profileButton) return;
        // The card is centred on its place; the picture stands in its upper part, the nickname under it.
        PivUtility::setCenterAnchorPoint(m_profileButton.get());
        if (engine::LabelTTF* caption = m_profileButton->getLabel())
            caption->setPosition({m_profileButton->getContentSize().width / 2, kNicknameFromFoot});
        auto picture = UserPhotoManager::sharedManager()->getUserPhoto(WZUserData::sharedWZUserData()->getSocialID(),
                                                                       kPictureSize);
        placeMyPicture(picture.get());
        addChild(picture.get(), 1);
        m_picture = picture;
    } else if (id == "pic_profile") {
        if (auto frame = uiutil::SpritePivWithResource(idMap(), id)) addChild(frame.get(), 2);
    } else if (const auto tab = std::find(std::begin(kTabIds), std::end(kTabIds), id); tab != std::end(kTabIds)) {
        // The place in kTabIds is the Tab value: "tab_3" gives index 2, kTabRequests. Reordering
        // either one alone would make tabs open the wrong list.
        const int index = int(tab - std::begin(kTabIds));
        auto button = engine::RefPtr<cUIButtonTab>(createSpriteTabButton(id.c_str()));
        if (!button) return;
        button->setPosition(button->getPosition() + kTabShift);
        button->setEnable(true);
        // A tab whose button could not be made stays null in its slot, so code that walks m_tabs
        // has to test each entry.
        m_tabs[std::size_t(index)] = button;
        m_tabControl->addTab(button.get(), this, [this, index](engine::Object*) { onSelectTab(index); });
        if (index == 0) m_tabControl->initTab(0);
    }
}

void UIFriendList::makeScroll() {
    m_scroll = engine::make<cUICustomScroll>(kScrollWidth, kScrollHeight);
    m_scroll->initScroll(4, 0, 2, kScrollAt);
    m_scroll->SetVisitPosition(170, 0);
    // A list without its page bar takes no touch: the bar is there, only not shown.
    m_scroll->setUseSubScroll(true, false);
    m_scroll->setSubScrollVisible(false);
    addChild(m_scroll.get(), 3);
}

// Drops the rows, then detaches the list and clears the pointer. Until makeScroll runs again,
// setDPList returns at once and cardCount gives 0.
void UIFriendList::removeScroll() {
    if (!m_scroll) return;
    m_scroll->resizeScroll(0);
    m_scroll->removeFromParentAndCleanup(true);
    m_scroll = nullptr;
}

void UIFriendList::resetDPList() {
    setDPList();
}

// Reads the lists of the friend model afresh on each call and makes new cards, so a change in the
// model shows after another call. It needs a scroll list and leaves it empty when the selected tab
// has no members.
void UIFriendList::setDPList() {
    if (!m_scroll) return;
    // The list keeps its rows until it is resized: that is how every card goes.
    m_scroll->resizeScroll(0);
    cFriendManager* friends = cFriendManager::sharedFriendManager();
    std::vector<tFriendInfo*> shown;
    switch (m_selectedTab) {
        case kTabFriends: shown = friends->GetGameFriendList(); break;
        case kTabFavourites: shown = friends->GetBookMarkFriendList(); break;
        case kTabRequests: shown = friends->GetRequestFriendList(); break;
        default: break;
    }
    if (shown.empty()) return;
    m_scroll->resizeScroll(int(shown.size()));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto card = engine::make<UIFriendListDP>(shown[i]);
        // Integer division gives the column and the remainder the row. Card 0 stands at (20, 100),
        // card 1 below it at (20, 5), and card 3 at 3 / 2 = 1 column, so (98, 5). Converting i to
        // float before dividing would shift the lower cards by half a column.
        card->setPosition({float(i / 2) * kCardStep + kCardX, i % 2 == 0 ? kTopRowY : kBottomRowY});
        card->loadSprite();
        // The window goes along as the target so that the card can tell whether it is still alive
        // before calling the lambda, which holds a bare this.
        card->setOnTap(this, [this](UIFriendListDP* tapped) { onSelectDP(tapped); });
        m_scroll->addItem(card.get());
    }
}

int UIFriendList::cardCount() const {
    return m_scroll ? m_scroll->getItemCount() : 0;
}

UIFriendListDP* UIFriendList::cardAt(int index) const {
    return m_scroll ? dynamic_cast<UIFriendListDP*>(m_scroll->getItemIdx(index)) : nullptr;
}

// With no requests the empty list made by onSelectTab simply stays. Otherwise the cards are built
// for the tab selected now, which need not be the request tab if the player has moved on while
// waiting.
void UIFriendList::onAddedFriends(int hasRequests) {
    if (hasRequests == 0) return;
    removeScroll();
    makeScroll();
    setDPList();
}

void UIFriendList::onBtnProfile_Callback(int type) {
    if (type != UIFriendProfile::kModeOwn && type != UIFriendProfile::kModeStranger) return;
    // Only the own profile locks the window, in onBtnProfile, so only its failure has to unlock
    // it. After a successful open the request flag is still set here and must be cleared through
    // setM_isProfileRequested or onProfileNotShown.
    if (!UIFriendProfile::open(type) && type == UIFriendProfile::kModeOwn) onProfileNotShown();
}

void UIFriendList::onProfileNotShown() {
    m_isProfileRequested = false;
    setControlEnable(true);
}

void UIFriendList::resetMyProfilePic(engine::Texture2D* texture) {
    auto* picture = dynamic_cast<engine::Sprite*>(m_picture.get());
    // The width check also guards the division below.
    if (!picture || !texture || texture->getContentSize().width <= 0) return;
    picture->setTexture(texture);
    picture->setTextureRect({{0, 0}, texture->getContentSize()});
    picture->setAnchorPoint({0, 0});
    // One scale for both axes, taken from the width: a texture 140 wide gets 70 / 140 = 0.5, and a
    // picture that is not square keeps its proportions.
    picture->setScale(float(kPictureSize) / texture->getContentSize().width);
    placeMyPicture(picture);
}

void UIFriendList::setControlEnable(bool enable) {
    m_tabControl->setEnable(enable);
}

void UIFriendList::loopCheckTouched(float) {
    // onBtnClose removes the window from the scene in the middle of this call; the reference keeps
    // the object alive until the call returns.
    engine::RefPtr<UIFriendList> self(this);
    // The quest column stands under the window's left side and would take its taps; a new quest shows it again.
    QuestManager::sharedQuestManager()->MenuQuestVisible(false);
    if (!inPlay()) {
        // Clears a press made while another popup state is on, so that it does not open the
        // profile once play resumes.
        if (m_profileButton) m_profileButton->setUnselected();
        return;
    }
    // The close button is asked first, and a press ends this round: after closing, no other button
    // of the window may act.
    if (m_closeButton && m_closeButton->isSelected()) return onBtnClose();
    if (m_profileButton && m_profileButton->isSelected()) return onBtnProfile();
    if (m_addFriendsButton && m_addFriendsButton->isSelected()) return;
    // The shown tab keeps reporting itself as tapped; only the others are asked.
    if (const auto& shown = m_tabs[std::size_t(m_selectedTab)]) shown->setUnselected();
    for (std::size_t i = 0; i < m_tabs.size(); ++i)
        if (int(i) != m_selectedTab && m_tabs[i] && m_tabs[i]->isSelected()) return;
    if (m_promotionButton && m_promotionButton->isVisible()) m_promotionButton->isSelected();
}

void UIFriendList::onSelectTab(int tab) {
    // m_selectedTab starts as kTabFriends, so a report of that tab on a new window does nothing
    // and does not fill the list.
    if (tab == m_selectedTab) return;
    engine::RefPtr<UIFriendList> self(this);
    removeScroll();
    m_selectedTab = tab;
    switch (tab) {
        case kTabFriends:
        case kTabFavourites:
            makeScroll();
            setDPList();
            break;
        case kTabRequests:
            makeScroll();
            // The list stays empty until the answer arrives in onAddedFriends.
            PivSendDataSocial::callGetAddedFriends();
            break;
        case kTabRanking: {
            // Closing comes first because onBtnClose sets the popup state back to one of the two
            // shop states; done later, it would overwrite the FriendListTab state set below.
            onBtnClose();
            GameScene* shop = scene();
            if (!shop) return;
            shop->setGamePopupState(PopupState::FriendListTab, true, true);
            auto ranking = engine::make<cUIFriendRanking>(nullptr);
            PivUtility::MoveUiAnimation(ranking.get(), tUiMove::FromBelow, {0, 0});
            shop->addChild(ranking.get(), ShopZOrder::Panel, cUIFriendRanking::kTag);
            break;
        }
        default: break;
    }
}

void UIFriendList::onSelectDP(UIFriendListDP* card) {
    if (card) card->onBtnMainBox();
}

void UIFriendList::onBtnProfile() {
    // One request at a time: the flag drops further presses until the answer or a failure clears
    // it. The tabs are switched off as well, but the close button keeps working.
    if (m_isProfileRequested) return;
    m_isProfileRequested = true;
    setControlEnable(false);
    PivSendDataSocial::callGetProfile(WZUserData::sharedWZUserData()->getSocialID(), kOwnProfileRequest);
}

// Goes back to the popup state that was on before the current one, while onBtnClose picks the
// state from the shop now on screen.
void UIFriendList::BackToGamePlay() {
    engine::RefPtr<UIFriendList> self(this);
    UIBase::BackToGamePlay();
    GameScene* shop = scene();
    if (!shop) return;
    // The window leaves before the quest column is shown again, since loopCheckTouched would hide
    // the column on its next run.
    shop->removeChild(this, true);
    GameSceneUI* hud = shop->getGameUI();
    if (hud) hud->addMainMenuTouchDelegate();
    const unsigned before = shop->getGameOldPopupState();
    shop->setGamePopupState(before, true, true);
    if (hud) hud->setM_isFriendListOpened(false);
    if (before == PopupState::Playing) QuestManager::sharedQuestManager()->MenuQuestVisible(true);
}

void UIFriendList::onBtnClose() {
    engine::RefPtr<UIFriendList> self(this);
    ui::click();
    // The base version is called by name; the override would restore the old popup state and
    // remove the window itself.
    UIBase::BackToGamePlay();
    GameScene* shop = scene();
    if (!shop) return;
    // Read before the state is set below. Over a friend's shop the state stays FriendShopPlaying,
    // and neither the main UI nor the quest column is brought back, as both return only in the own
    // shop.
    const bool visiting = shop->getGamePopupState() == PopupState::FriendShopPlaying;
    shop->removeChild(this, true);
    GameSceneUI* hud = shop->getGameUI();
    if (hud) hud->addMainMenuTouchDelegate();
    shop->setGamePopupState(visiting ? PopupState::FriendShopPlaying : PopupState::Playing, true, true);
    if (hud) {
        hud->setM_isFriendListOpened(false);
        if (!visiting) hud->showMainUI();
        if (!visiting) QuestManager::sharedQuestManager()->MenuQuestVisible(true);
    }
}
