/*
 * Builds a friend card from one tFriendInfo and turns a tap on it into a visit or a profile
 * request. The constructor fixes the mode, loadSprite then runs the script through createControl
 * and settles which visit mark may show, and updateVisibility hides the card while it is scrolled
 * away. A tap goes from touchEndedWithLocation to the window's callback, which comes back to
 * onBtnMainBox. The info is read while the card is built, so later changes to marks, name or level
 * need new sprites.
 */
#include "social/list/UIFriendListDP.h"

#include <cmath>
#include <cstdlib>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendDataSocial.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "social/visit/VisitRoad.h"
#include "ui/Widgets.h"
#include "ui/script/uiutil.h"

namespace {

constexpr int kProfileOfNonFriend = 3;
constexpr engine::Point kPictureOffset{-1, -2};
constexpr engine::Point kNicknameAt{45, 13};
constexpr engine::Point kLevelAt{10, 10};
constexpr int kNicknameUnits = 8;

// The marks in the order in which one hides the next: a care hides cleaning and hearts, cleaning hides hearts.
constexpr const char* kVisitMarks[] = {"img_shop", "img_clean", "img_heart"};

// The script's backgrounds are told apart by id, and createControl makes just the one named here
// for the card's mode.
const char* backgroundOf(int mode) {
    switch (mode) {
        case UIFriendListDP::kFavourite: return "img_bg_favorite";
        case UIFriendListDP::kRecommended: return "img_bg_recommend";
        default: return "img_bg_normal";
    }
}

// Cards take taps over the own shop and a friend's, and on the add-friend screen.
bool inPlay() {
    const unsigned state = unsigned(PivUtility::getGamePopupState());
    return state == PopupState::Playing || state == PopupState::FriendShopPlaying || state == PopupState::AddFriend;
}

}  // namespace

UIFriendListDP::UIFriendListDP(tFriendInfo* info) : m_info(info) {
    // The favourite flag wins over the kind. The mode is not worked out again later, so a card
    // whose flag changes has to be replaced, not just reloaded.
    if (m_info && m_info->m_isFavorite)
        m_mode = kFavourite;
    else if (m_info && m_info->m_kind == FriendKind::Recommended)
        m_mode = kRecommended;
    schedule(&UIFriendListDP::updateVisibility);
}

void UIFriendListDP::setOnTap(engine::Object* target, std::function<void(UIFriendListDP*)> onTap) {
    m_target = target;
    m_onTap = std::move(onTap);
}

// Expects m_info to be set; createControl has checked it. The answer is what the friend's data
// asks for, before loadSprite lets one visit mark hide another.
bool UIFriendListDP::markWanted(const std::string& id) const {
    const tFriendInfo& f = *m_info;
    if (id == "img_clean") return f.m_isCleanTime;
    if (id == "img_shop") return f.m_isCareAvailable;
    if (id == "img_heart") return f.m_isVisitReward;
    if (id == "img_social") return f.m_isSocialFriend;
    if (id == "img_both") return f.m_isBoth;
    // New means a plain friend, not the official one, whose last visit time reads as 0. atoll also
    // gives 0 for text that does not start with a number, so such a time counts as never visited.
    if (id == "img_new")
        return f.m_kind == FriendKind::Friend && f.m_userID != cFriendManager::kOfficialUserId &&
               std::atoll(f.m_lastVisitTime.c_str()) == 0;
    return false;  // "img_train"
}

void UIFriendListDP::createControl(UIResource* resource) {
    if (!m_info) return;
    const std::string& id = resource->id;
    if (id == backgroundOf(m_mode)) {
        m_background = uiutil::SpritePivWithResource(idMap(), id);
        if (m_background) addChild(m_background.get());
        return;
    }
    if (id == "pic_profile") {
        auto frame = uiutil::SpritePivWithResource(idMap(), id);
        if (!frame) return;
        auto picture = UserPhotoManager::sharedManager()->getUserPhoto(m_info->m_memberNo, 70);
        picture->setPosition(frame->getPosition() + kPictureOffset);
        addChild(picture.get());
        // Added after the picture at the same depth, so the frame is drawn over its edges.
        addChild(frame.get());
        return;
    }
    static const char* const kMarks[] = {"img_clean", "img_shop",  "img_heart", "img_social",
                                         "img_both",  "img_train", "img_new"};
    // Recommended members carry no marks: m_marks stays empty and isMarkShown answers false for
    // them.
    if (m_mode == kRecommended) return;
    for (const char* mark : kMarks) {
        if (id != mark) continue;
        auto sprite = uiutil::SpritePivWithResource(idMap(), id);
        if (!sprite) return;
        // An unwanted mark is still made and kept, only hidden, so loadSprite can go through the
        // marks by id whatever order the script has.
        sprite->setVisible(markWanted(id));
        addChild(sprite.get(), 2);
        m_marks[id] = sprite;
    }
}

void UIFriendListDP::loadSprite() {
    // A second call would add every sprite again; removeSprites clears the flag so that the card
    // can be built anew.
    if (m_isLoaded || !m_info) return;
    m_isLoaded = true;
    load(kScript);
    // At most one of the visit marks shows.
    bool hidden = false;
    // With care and hearts both wanted, img_shop is visible and sets hidden, so img_clean and
    // img_heart are switched off. With hearts alone nothing before it is visible, and img_heart
    // stays.
    for (const char* id : kVisitMarks) {
        const auto found = m_marks.find(id);
        if (found == m_marks.end()) continue;
        if (hidden) found->second->setVisible(false);
        hidden = hidden || found->second->isVisible();
    }
    // Nickname and level are children of the background, so without it the card has no text, and
    // it takes no tap either.
    if (!m_background) return;
    auto nickname = engine::LabelTTF::create(WZUserData::cutHangle(m_info->m_nickName, kNicknameUnits), ui::kFont, 8);
    nickname->setColor(ui::kWhite);
    nickname->setPosition(kNicknameAt);
    m_background->addChild(nickname.get());
    auto level = engine::LabelTTF::create(std::to_string(m_info->m_level), ui::kFont, 9);
    level->setColor(ui::kWhite);
    level->setPosition(kLevelAt);
    m_background->addChild(level.get());
}

// The kept references go together with the children; otherwise isMarkShown would answer from
// sprites no longer on the card.
void UIFriendListDP::removeSprites() {
    removeAllChildrenWithCleanup(true);
    m_marks.clear();
    m_background = nullptr;
    m_isLoaded = false;
}

bool UIFriendListDP::isMarkShown(const char* id) const {
    const auto found = m_marks.find(id);
    return found != m_marks.end() && found->second->isVisible();
}

void UIFriendListDP::updateVisibility(float) {
    // The parent's offset is added because scrolling may move the parent and not the card. With
    // the parent at 0, a card at 488 is shown and the next column at 566 is not.
    const float x = getPositionX() + (getParent() ? getParent()->getPositionX() : 0);
    setVisible(x >= kShownFrom && x < kShownTo);
}

int UIFriendListDP::touchBeganWithLocation(engine::Point point) {
    m_touchStart = point;
    m_hasTouchStart = true;
    return 0;  // the list keeps the touch, so that a drag scrolls it
}

int UIFriendListDP::touchEndedWithLocation(engine::Point point) {
    // The list offers the start of a touch only to the cards near its first column; a card further right sees
    // the end alone, which the list hands on only when it was not dragged.
    const bool moved = m_hasTouchStart && (std::fabs(point.x - m_touchStart.x) > kTapSlack ||
                                           std::fabs(point.y - m_touchStart.y) > kTapSlack);
    m_hasTouchStart = false;
    // A card hidden by updateVisibility takes no tap, although the list may still pass it the
    // touch.
    if (moved || !inPlay() || !m_background || !isVisible()) return 0;
    // The background's box is in the card's own coordinates, so the point is converted to them
    // first.
    if (!m_background->boundingBox().contains(convertToNodeSpace(point))) return 0;
    // The callback may start a visit or rebuild the list and so drop this card; the reference
    // keeps it alive until the return.
    engine::RefPtr<UIFriendListDP> self(this);
    // The target is held weakly, so a card does not keep its window alive. The lock guards the
    // callback from running on a window that is gone and holds the window during the call.
    auto target = m_target.lock();
    if (target && m_onTap) m_onTap(this);
    return 1;
}

void UIFriendListDP::onBtnMainBox() {
    engine::RefPtr<UIFriendListDP> self(this);
    ui::click();
    if (!m_info) return;
    const std::string& member = m_info->m_memberNo;
    // Nothing but the click sound happens for a member without a number or for the friend whose
    // shop is already on screen.
    if (member.empty() || member == PivGameData::sharedData()->getCurrentFriendSocialID()) return;
    // The kind decides here, not the card's mode: friends and favourites are visited, while
    // recommended members and other kinds lead to a profile request.
    if (m_info->m_kind == FriendKind::Friend || m_info->m_kind == FriendKind::Favourite) {
        visitroad::startVisit(member, m_info->m_userID);
        return;
    }
    PivSendDataSocial::callGetProfile(member, kProfileOfNonFriend);
}
