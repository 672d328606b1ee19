/*
 * Shows the bar over a friend's shop and turns its buttons into actions. Construction hides the
 * own top bar, settles which friend is shown, loads the script for the controls and schedules a
 * poll. The poll acts on a selected button only while the popup state is FriendShopPlaying; the
 * order button runs a callback of its own. Taking the bar off a running scene leads from onExit to
 * leaveShop, which gives the screen back to the own shop unless the keep flag was set beforehand.
 * Code that removes the bar must therefore set its own popup state after the removal.
 */
#include "social/visit/UIFriendShop.h"

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "net/PivSendDataSocial.h"
#include "quests/QuestManager.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "social/care/CCareMng.h"
#include "social/list/UIFriendList.h"
#include "social/profile/UIFriendProfile.h"
#include "social/visit/VisitRoad.h"
#include "ui/Widgets.h"
#include "ui/script/uiutil.h"

namespace {

constexpr const char* kNoticeSound = "Sound/Mobile_notice01.mp3";
constexpr const char* kEmptyPicture = "Image_UI_friend/Image_UI_friend_sub/dummy_friend_empty.png";
constexpr const char* kOrderButton = "Image_UI_main/phone/order.png";
// Shared by the picture and the touch area under it, so the two cannot drift apart.
constexpr engine::Point kPictureAt{7, 275};
constexpr engine::Point kOrderAt{32, 227};
constexpr engine::Point kNicknameAt{53, 278};
constexpr engine::Point kLevelAt{53, 294};
constexpr engine::Color3B kNicknameColour{255, 253, 250};
constexpr engine::Color3B kLevelColour{244, 205, 132};
constexpr int kProfileOfFriend = 3;
constexpr float kHeartFrom = 150;

GameScene* scene() {
    return PivUtility::getGameScenePtr();
}

unsigned popupState() {
    return unsigned(PivUtility::getGamePopupState());
}

}  // namespace

engine::RefPtr<UIFriendShop> UIFriendShop::create() {
    return engine::make<UIFriendShop>();
}

UIFriendShop::UIFriendShop() : TakesTouches(true, nullptr, nullptr) {
    if (GameScene* shop = scene())
        if (GameSceneUI* hud = shop->getGameUI()) hud->hideTopUI();
    // The visit must have stored the friend's social id before the bar is made; nothing is passed
    // in.
    const std::string member = PivGameData::sharedData()->getCurrentFriendSocialID();
    m_friend = cFriendManager::sharedFriendManager()->GetFriendInfoByMemberNo(member);
    // From here on m_friend is never null: a member the friend model lacks is shown from the bar's
    // own record. Its name and picture are emptied because a fresh tFriendInfo holds "0" there,
    // which the label would print. The level stays 0 and reads LV.0.
    if (!m_friend) {
        m_emptyFriend.m_memberNo = member;
        m_emptyFriend.m_nickName.clear();
        m_emptyFriend.m_picURL.clear();
        m_friend = &m_emptyFriend;
    }
    // Comes after m_friend is settled, since createControl reads the member number from it for the
    // picture.
    load(kScript);
    m_orderButton = ui::addButton(*this, kOrderButton, kOrderAt, [this] { onBtnOrder(); });
    m_nickname = ui::addLabel(*this, m_friend->m_nickName, kNicknameAt, 10, kNicknameColour, ui::Anchor::Left);
    m_level =
        ui::addLabel(*this, makeConstChar("LV.%d", m_friend->m_level), kLevelAt, 10, kLevelColour, ui::Anchor::Left);
    schedule(&UIFriendShop::loopCheckTouched);
}

UIFriendShop::~UIFriendShop() = default;

void UIFriendShop::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "img_info") {
        if (auto plate = uiutil::SpritePivWithResource(idMap(), id)) addChild(plate.get());
    } else if (id == "top_pic") {
        // The touch area stands under the picture, the size the picture is shown at.
        m_pictureTouch = PivSpriteTouch::pivSpriteTouchWithfile(kEmptyPicture);
        if (m_pictureTouch) {
            m_pictureTouch->setAnchorPoint({0, 0});
            m_pictureTouch->setPosition(kPictureAt);
            const float width = m_pictureTouch->getContentSize().width;
            // Scales the image to 38 across whatever its own width: one 76 wide gets 0.5. A width
            // of 0 would divide by zero, so it is left unscaled.
            if (width > 0) m_pictureTouch->setScale(kPictureSize / width);
            addChild(m_pictureTouch.get());
        }
        auto picture = UserPhotoManager::sharedManager()->getUserPhoto(m_friend->m_memberNo, kPictureSize);
        picture->setPosition(kPictureAt);
        addChild(picture.get(), 1);
        m_picture = picture;
    } else if (id == "btn_home") {
        m_homeButton = createSpriteButtonAction("btn_home", nullptr, 10, ui::kBrown);
    } else if (id == "btn_friend") {
        m_friendButton = createSpriteButtonAction("btn_friend", nullptr, 10, ui::kBrown);
    } else if (id == "btn_profile_on") {
        m_profileOnButton = createSpriteButtonAction("btn_profile_on", nullptr, 10, ui::kBrown);
        // Just one of the two profile buttons shows at a time. The bar starts with the bubbles'
        // "off" button, and each press swaps the pair.
        if (m_profileOnButton) m_profileOnButton->setVisible(false);
    } else if (id == "btn_profile_off") {
        m_profileOffButton = createSpriteButtonAction("btn_profile_off", nullptr, 10, ui::kBrown);
    }
}

void UIFriendShop::onExit() {
    // A scene that is itself leaving has stopped running before its children hear of it: then nothing is
    // handed back.
    const bool removed = getParent() && getParent()->isRunning();
    TakesTouches::onExit();
    if (removed) leaveShop();
}

void UIFriendShop::leaveShop() {
    // The hand-back runs once per bar, even if the bar leaves the scene again.
    if (m_hasLeft) return;
    m_hasLeft = true;
    GameScene* shop = scene();
    if (!shop) return;
    // Another bar that has already been entered as the scene's friend bar keeps its place; only
    // this bar's own entry is cleared.
    if (shop->getFriendShopUI() == this || shop->getFriendShopUI() == nullptr) shop->setFriendShopUI(nullptr);
    shop->removeChildByTag(UIFriendList::kTag, true);
    // With the flag set, the friend window and the scene's pointer are still cleared, but the
    // popup state and the top bar stay as they are for the caller to set.
    if (m_isKeepPopupState) return;
    shop->setGamePopupState(PopupState::Playing, true, true);
    if (GameSceneUI* hud = shop->getGameUI()) hud->showMainUI();
}

void UIFriendShop::loopCheckTouched(float) {
    // An action may take the bar off the scene, as onBtnHome does; this reference keeps the
    // members valid until the loop is done.
    engine::RefPtr<UIFriendShop> self(this);
    // While something else has the screen, no button is acted on. The order button and the picture
    // lose their selection here, or the poll would meet it again once the state comes back.
    if (popupState() != PopupState::FriendShopPlaying) {
        if (m_orderButton) m_orderButton->setUnselected();
        if (m_pictureTouch) m_pictureTouch->setUnselected();
        return;
    }
    using Poll = std::pair<cUIButtonAction*, void (UIFriendShop::*)()>;
    // Asked in this order, and the first visible selected button ends the pass, so one pass runs
    // at most one action. The order button's row has no action, yet while selected it still holds
    // back the rows below it and the picture.
    const Poll polls[] = {
        {m_homeButton.get(), &UIFriendShop::onBtnHome},
        {m_friendButton.get(), &UIFriendShop::onBtnFriend},
        {m_orderButton.get(), nullptr},  // runs its own callback
        {m_profileOnButton.get(), &UIFriendShop::onBtnProfileOn},
        {m_profileOffButton.get(), &UIFriendShop::onBtnProfileOff},
    };
    for (const auto& [button, action] : polls) {
        // The visibility test matters for the profile pair: the button just hidden by its own
        // press must not answer again.
        if (!button || !button->isVisible() || !button->isSelected()) continue;
        if (action) (this->*action)();
        return;
    }
    // The built-in member's picture does not ask for a profile.
    if (m_pictureTouch && m_pictureTouch->isSelected() && m_friend->m_memberNo != cFriendManager::kBuiltInMember)
        PivSendDataSocial::callGetProfile(m_friend->m_memberNo, kProfileOfFriend);
}

void UIFriendShop::onBtnHome() {
    // The bar stays alive until the way home is set out.
    engine::RefPtr<UIFriendShop> self(this);
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
    GameScene* shop = scene();
    if (!shop) return;
    // Must come before the state is set: removal runs leaveShop, which puts the state to Playing
    // and shows the main top bar. In the other order GoingHome would be overwritten.
    shop->removeChild(this, true);
    shop->setGamePopupState(PopupState::GoingHome, true, true);
    shop->setM_isVisiting(false);
    GameSceneUI* hud = shop->getGameUI();
    if (hud) {
        hud->showUserPhoto();
        hud->showTopMyUI();
        hud->setM_isFriendListOpened(false);
    }
    PivGameData* state = PivGameData::sharedData();
    WZUserData* user = WZUserData::sharedWZUserData();
    // Going home takes the same road as a visit: the player's own ids become the current friend's,
    // then the same scene step is scheduled. They have to be in place before it fires half a
    // second later.
    state->setCurrentFriendSocialID(user->getSocialID());
    state->setCurrentFriendServerID(user->getServerID());
    if (hud) {
        hud->showLoadingUI(1);
        hud->addMainMenuTouchDelegate();
    }
    shop->scheduleOnce(&GameScene::visitFriendShopWithSiteID, visitroad::kVisitDelay);
    state->setVisitLoad(true);
}

void UIFriendShop::onBtnFriend() {
    GameScene* shop = scene();
    GameSceneUI* hud = shop ? shop->getGameUI() : nullptr;
    if (!hud) return;
    // Either sign counts as open, the HUD's mark or the window itself on the scene. The button is
    // then unselected so that the poll does not come back here on its next pass.
    if (hud->getM_isFriendListOpened() || shop->getChildByTag(UIFriendList::kTag)) {
        if (m_friendButton) m_friendButton->setUnselected();
        return;
    }
    hud->setM_isFriendListOpened(true);
    hud->showFriendList();
}

void UIFriendShop::onBtnOrder() {
    // The callback does not pass through the poll, so it has to check the popup state itself.
    if (popupState() != PopupState::FriendShopPlaying) return;
    PivSoundManager::sharedData()->PlaySoundEffec(kNoticeSound);
    GameScene* shop = scene();
    if (!shop || !shop->getM_isVisiting()) return;
    CPannelOrder* panel = shop->getM_pannelOrder();
    if (!panel) return;
    // The scene keeps one order panel and it is used again, so it is added only while it has no
    // parent.
    if (!panel->getParent()) shop->addChild(panel, kZ, kOrderPanelTag);
    // Leaving FriendShopPlaying also stops the poll, whose next pass unselects the order button.
    shop->setGamePopupState(PopupState::FriendOrder, true, true);
    PivSendData::callOrderListR(0);
    PivSendData::callOrderListO();
    panel->OrderSprites();
    PivSendData::callOrderable(std::to_string(WZUserData::sharedWZUserData()->getServerID()),
                               std::to_string(PivGameData::sharedData()->getCurrentFriendServerID()));
}

void UIFriendShop::onBtnProfileOff() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
    CCareMng::sharedMng()->setVisibleProfileBalloon(false);
    if (m_profileOnButton) m_profileOnButton->setVisible(true);
    if (m_profileOffButton) m_profileOffButton->setVisible(false);
}

void UIFriendShop::onBtnProfileOn() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
    CCareMng::sharedMng()->setVisibleProfileBalloon(true);
    if (m_profileOnButton) m_profileOnButton->setVisible(false);
    if (m_profileOffButton) m_profileOffButton->setVisible(true);
}

// The quest moves on by one before the hearts are looked at, so a visit that brings 0 hearts still
// counts for it. The number of hearts only decides whether the effect is added.
void UIFriendShop::dropVisitReward(int hearts) {
    QuestManager* quests = QuestManager::sharedQuestManager();
    if (quests && quests->IsLiveQuestKind(QUEST_KIND_VISIT_REWARD))
        quests->Change_Quest_Value(QUEST_KIND_VISIT_REWARD, 0, 1);
    if (hearts < 1) return;
    if (EffectManager* effects = EffectManager::sharedMng())
        effects->addEffectActionSocialPoint(scene(), 1.0f, {kHeartFrom, kHeartFrom});
}

// Types other than the friend and stranger modes are ignored without opening anything.
void UIFriendShop::onBtnProfile_Callback(int type) {
    if (type != UIFriendProfile::kModeFriend && type != UIFriendProfile::kModeStranger) return;
    UIFriendProfile::open(type);
}

// Only sends the request; the record on show is not touched here.
void UIFriendShop::setAddFavoriteFriend(int userID) {
    PivSendDataSocial::callSetFavoriteFriend(userID);
}

void UIFriendShop::setDelFriend(int userID) {
    PivSendDataSocial::callDeleteFriend(userID);
}
