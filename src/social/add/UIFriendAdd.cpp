#include "social/add/UIFriendAdd.h"

#include <algorithm>

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendDataSocial.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/cFriendManager.h"
#include "social/list/UIFriendList.h"
#include "social/list/UIFriendListDP.h"
#include "social/tFriendInfo.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

constexpr int kScrollWidth = 440, kScrollHeight = 200;
constexpr engine::Point kScrollAt{20, 0};
// The card's mark over its picture: "Tambah" until the player is a friend, then "Teman". It stands on the foot of
// the photo (its frame runs from 19 points up the card to the top), inside the frame's rim, so that the face in the
// photo's upper half stays in sight.
constexpr const char* kAddMark = "Image_UI_friend/mark_add";
constexpr const char* kAddedMark = "Image_UI_friend/mark_added";
constexpr engine::Point kMarkAt{37, 31};
constexpr int kAddMarkTag = 11, kAddedMarkTag = 12;
constexpr engine::Point kNotFoundAt{240, 110};
// The question about the game data found for the account stands over the card list.
constexpr const char* kQuestionBack = "Image_UI_friend/question_bg";
constexpr const char* kAnswerButton = "Image_UI_friend/btn_small";
constexpr engine::Point kQuestionAt{240, 120};
constexpr int kQuestionZ = 20;
constexpr const char* kLinkedTitle = "Akun sudah terhubung!";
constexpr const char* kLinkedText = "Hadiah cash sudah diterima.";

GameScene* scene() {
    return PivUtility::getGameScenePtr();
}

// A game friend, not a player the server only recommends.
bool isFriend(const tFriendInfo& info) {
    const tFriendInfo* known = cFriendManager::sharedFriendManager()->GetFriendInfoByMemberNo(info.m_memberNo);
    return known && (known->m_kind == FriendKind::Friend || known->m_kind == FriendKind::Favourite);
}

}  // namespace

UIFriendAdd* UIFriendAdd::open() {
    GameScene* shop = scene();
    if (!shop) return nullptr;
    const unsigned state = shop->getGamePopupState();
    if (state != PopupState::Playing && state != PopupState::FriendShopPlaying) return nullptr;
    engine::RefPtr<GameScene> keep(shop);
    // The friend window goes as its close button would take it away; the screen then has the shop's state.
    if (auto* list = dynamic_cast<UIFriendList*>(shop->getChildByTag(UIFriendList::kTag))) {
        engine::RefPtr<UIFriendList> held(list);
        list->onBtnClose();
    }
    auto screen = engine::make<UIFriendAdd>();
    screen->m_stateBefore = shop->getGamePopupState();
    shop->setGamePopupState(PopupState::AddFriend, true, true);
    PivUtility::MoveUiAnimation(screen.get(), tUiMove::FromBelow, {0, 0});
    shop->addChild(screen.get(), kZ, kTag);
    return screen.get();
}

UIFriendAdd::UIFriendAdd() : TakesTouches(true, nullptr, nullptr) {
    load(kScript);
    makeScroll();
    m_notFound = ui::addLabel(*this, kNotFoundText, kNotFoundAt, 12, ui::kBrown, ui::Anchor::Centre, {}, 5);
    m_notFound->setVisible(false);
    resetDPList();
    schedule(&UIFriendAdd::loopCheckTouched);
}

UIFriendAdd::~UIFriendAdd() = default;

void UIFriendAdd::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_closeButton = createSpriteButtonAction("btn_close", nullptr, 10, ui::kBrown);
    } else if (id == "btn_search") {
        m_searchButton = createSpriteButtonAction("btn_search", "Cari teman", 10, ui::kBrown);
        if (m_searchButton) PivUtility::setCenterAnchorPoint(m_searchButton.get());
    }
}

void UIFriendAdd::makeScroll() {
    m_scroll = engine::make<cUICustomScroll>(kScrollWidth, kScrollHeight);
    m_scroll->initScroll(4, 0, 2, kScrollAt);
    // A list without its page bar takes no touch: the bar is there, only not shown.
    m_scroll->setUseSubScroll(true, false);
    m_scroll->setSubScrollVisible(false);
    addChild(m_scroll.get(), 3);
}

void UIFriendAdd::resetDPList() {
    if (!m_scroll) return;
    // The list keeps its rows until it is resized: that is how every card goes.
    m_scroll->resizeScroll(0);
    const std::vector<tFriendInfo*>& found = cFriendManager::sharedFriendManager()->searchList();
    if (found.empty()) return;
    m_scroll->resizeScroll(int(found.size()));
    for (std::size_t i = 0; i < found.size(); ++i) {
        auto card = engine::make<UIFriendListDP>(found[i]);
        card->setPosition({float(i / 2) * kCardStep + kCardX, i % 2 == 0 ? kTopRowY : kBottomRowY});
        card->loadSprite();
        card->setOnTap(this, [this](UIFriendListDP* tapped) { onSelectDP(tapped); });
        if (auto mark = ui::addPicture(*card, kAddMark, kMarkAt, ui::Anchor::Centre, 6)) mark->setTag(kAddMarkTag);
        if (auto mark = ui::addPicture(*card, kAddedMark, kMarkAt, ui::Anchor::Centre, 6)) mark->setTag(kAddedMarkTag);
        m_scroll->addItem(card.get());
    }
    markCards();
}

void UIFriendAdd::markCards() {
    for (int i = 0; i < cardCount(); ++i) {
        UIFriendListDP* card = cardAt(i);
        if (!card || !card->info()) continue;
        const bool added = isFriend(*card->info());
        if (auto* mark = card->getChildByTag(kAddMarkTag)) mark->setVisible(!added);
        if (auto* mark = card->getChildByTag(kAddedMarkTag)) mark->setVisible(added);
    }
}

int UIFriendAdd::cardCount() const {
    return m_scroll ? m_scroll->getItemCount() : 0;
}

UIFriendListDP* UIFriendAdd::cardAt(int index) const {
    return m_scroll ? dynamic_cast<UIFriendListDP*>(m_scroll->getItemIdx(index)) : nullptr;
}

bool UIFriendAdd::isNotFoundShown() const {
    return m_notFound && m_notFound->isVisible();
}

void UIFriendAdd::setControlEnable(bool enable) {
    m_controlEnable = enable;
}

void UIFriendAdd::onBtnFind(int found) {
    m_notFound->setVisible(found == 0);
    if (found == 0) {
        if (m_scroll) m_scroll->resizeScroll(0);
        return;
    }
    resetDPList();
}

void UIFriendAdd::loopCheckTouched(float) {
    // The quest column stands under the screen's left side and would take its taps; a new quest shows it again.
    QuestManager::sharedQuestManager()->MenuQuestVisible(false);
    if (unsigned(PivUtility::getGamePopupState()) != PopupState::AddFriend) return;
    engine::RefPtr<UIFriendAdd> self(this);
    // An answer to a friend request turns its card into a friend's.
    markCards();
    if (m_question) {
        if (m_yesButton && m_yesButton->isSelected()) return onConnectAnswer(true);
        if (m_noButton && m_noButton->isSelected()) return onConnectAnswer(false);
        return;
    }
    if (m_closeButton && m_closeButton->isSelected()) return onBtnClose();
    if (m_controlEnable && m_searchButton && m_searchButton->isSelected()) return onBtnSearch();
}

void UIFriendAdd::onBtnSearch() {
    ui::click();
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->OpenKeyBoardFindFriend();
}

void UIFriendAdd::onSelectDP(UIFriendListDP* card) {
    if (!m_controlEnable || m_question || !card || !card->info()) return;
    const tFriendInfo& info = *card->info();
    if (isFriend(info) || std::find(m_asked.begin(), m_asked.end(), info.m_memberNo) != m_asked.end()) return;
    ui::click();
    m_asked.push_back(info.m_memberNo);
    // A recommended entry of the same player would keep the added friend out of the list.
    cFriendManager* friends = cFriendManager::sharedFriendManager();
    if (const tFriendInfo* listed = friends->GetFriendInfoByMemberNo(info.m_memberNo)) {
        friends->delFriendInfoByServerID(listed->m_userID);
        friends->delRequestFriendListByServerID(listed->m_userID);
    }
    PivSendDataSocial::callAddFriend(info.m_memberNo, 0);
}

void UIFriendAdd::setViewAddRewardPopup(int type, int amount) {
    GameScene* shop = scene();
    if (!shop) return;
    PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
    auto popup = engine::make<PopupXmlOneButton>(POPUP_XML_FRIEND_REWARD, type, amount);
    shop->addChild(popup.get(), kZ, PopupXmlOneButton::kTag);
}

void UIFriendAdd::socialCashRewardPopup() {
    GameScene* shop = scene();
    if (!shop) return;
    auto popup = engine::make<PopupXmlOneButton>(POPUP_XML_FRIENDS_REMOVED, 0);
    popup->setLabelMainText(kLinkedTitle, kLinkedText);
    PivUtility::setPopupAnimation(popup.get(), {0, 0});
    PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
    shop->addChild(popup.get(), kZ, PopupXmlOneButton::kTag);
}

void UIFriendAdd::socialConnetPopup(const std::string& nickname, const std::string& detail, int level) {
    removeQuestion();
    m_question = ui::addPicture(*this, kQuestionBack, kQuestionAt, ui::Anchor::Centre, kQuestionZ);
    if (!m_question) return;
    const engine::Size size = m_question->getContentSize();
    std::string text = "Data game ditemukan: " + nickname + " Lv." + std::to_string(level);
    if (!detail.empty() && detail != "0") text += " (" + detail + ")";
    ui::addLabel(*m_question, text, {size.width / 2, size.height - 24}, 10);
    ui::addLabel(*m_question, "Lanjutkan dengan data itu?", {size.width / 2, size.height - 44}, 10);
    m_yesButton = ui::addButton(*m_question, kAnswerButton, {size.width / 2 - 55, 22}, nullptr, "Ya", 10);
    m_noButton = ui::addButton(*m_question, kAnswerButton, {size.width / 2 + 55, 22}, nullptr, "Tidak", 10);
}

void UIFriendAdd::onConnectAnswer(bool useFoundData) {
    ui::click();
    removeQuestion();
    // The found data takes this account's place (the game ends and starts on it); otherwise this one is linked.
    if (useFoundData)
        PivSendDataSocial::callDelGuestPlay();
    else
        PivSendDataSocial::callLinkPlatfrom(WZUserData::sharedWZUserData()->getTempSocialID());
}

void UIFriendAdd::removeQuestion() {
    if (m_question) m_question->removeFromParentAndCleanup(true);
    m_question = nullptr;
    m_yesButton = nullptr;
    m_noButton = nullptr;
}

void UIFriendAdd::BackToGamePlay() {
    engine::RefPtr<UIFriendAdd> self(this);
    UIBase::BackToGamePlay();
    GameScene* shop = scene();
    if (!shop) return;
    shop->removeChild(this, true);
    GameSceneUI* hud = shop->getGameUI();
    if (hud) {
        hud->setM_isFriendListOpened(false);
        if (m_stateBefore == PopupState::Playing) hud->showMainUI();
    }
    shop->setGamePopupState(m_stateBefore, true, true);
    if (m_stateBefore == PopupState::Playing) QuestManager::sharedQuestManager()->MenuQuestVisible(true);
    if (hud) hud->addMainMenuTouchDelegate();
}

void UIFriendAdd::onBtnClose() {
    ui::click();
    BackToGamePlay();
}
