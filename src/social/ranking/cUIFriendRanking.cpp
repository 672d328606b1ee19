/*
 * Ranks the player together with the messenger friends and shows the result as a scrolling list of
 * cards under the player's own line. The constructor does the whole build in a fixed order:
 * script, own line, sorting into text rows, one card for each row, and finally the real rank in
 * place of a first "0". Cards point into the screen's row vector, so the rows must stay unchanged
 * while cards exist. Afterwards only a poll runs, which keeps the quest column hidden and watches
 * the close button. Closing also takes down the friend list and gives the shop back its earlier
 * popup state.
 */
#include "social/ranking/cUIFriendRanking.h"

#include <cstdio>

#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "quests/QuestManager.h"
#include "replies/PivCallBack.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "social/list/UIFriendList.h"
#include "ui/Widgets.h"
#include "ui/lists/cUITextScroll.h"
#include "ui/script/uiutil.h"
#include "ui/tabs/UITabControl.h"

namespace {

constexpr engine::Color3B kPink{202, 75, 117};
constexpr const char* kSubFolder = "Image_UI_friend/Image_UI_friend_sub/";
constexpr int kPictureSize = 48;
constexpr engine::Point kPictureOffset{-1, -1};
constexpr int kNicknameUnits = 6;
constexpr engine::Point kListAt{9, 0};
// The card's position line, 3 points lower than a 61-point card would have it: the first row stands under the
// panel's seam, which leaves a card 58 points of its row, and the line's letters stay inside the card's seam.
constexpr engine::Point kPositionAt{139, 46};

// "Lv.07" for 7: the tens digit and the units digit.
std::string levelText(int level) {
    char text[32];
    // Levels from 100 on still come out whole, as the first part may have more digits: 123 gives
    // 12 and 3, so "Lv.123". Level 0 gives "Lv.00".
    std::snprintf(text, sizeof text, "Lv.%d%d", level / 10, level % 10);
    return text;
}

engine::RefPtr<engine::LabelTTF> label(engine::Node& parent, const std::string& text, engine::Point at, int size,
                                       engine::Color3B colour, engine::Point anchor) {
    auto made = engine::LabelTTF::create(text, ui::kFont, float(size));
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent.addChild(made.get(), 3);
    return made;
}

const std::string& field(const RankingRow& row, const char* key) {
    // Static because the function returns a reference: a missing key must give a string that
    // outlives the call.
    static const std::string empty;
    const auto found = row.find(key);
    return found == row.end() ? empty : found->second;
}
// A number of the row, 0 for one that is absent or no 32-bit number.
int rowNumber(const RankingRow& row, const char* key) {
    return static_cast<int>(checkedNumberOfText(field(row, key), ReplyRanges::kInt, key).value_or(0));
}

}  // namespace

// --- one card ---

cUIFriendRankingDP::cUIFriendRankingDP(const RankingRow* row) : m_row(row) {}

// Positions count from 1 and fill each row from left to right. Position 1 stands at (0, 160), 2 at
// (233, 160), 3 at (0, 99) and 4 at (233, 99). The division k / 2 must stay in integers, as its
// remainder is what chooses the column.
engine::Point cUIFriendRankingDP::placeOf(int position) {
    const int k = position - 1;
    return {float(k % 2) * kCardWidth, kTopY - float(k / 2) * kCardHeight};
}

// Builds every variant of the card, both boxes, both gender icons and all three medals;
// setSpriteVisible then hides those that do not apply. Other ids in the script are ignored.
void cUIFriendRankingDP::createControl(UIResource* resource) {
    static const char* const kIds[] = {"box_myinfo", "box_friendinfo", "sp_female", "sp_male",
                                       "sp_rank1",   "sp_rank2",       "sp_rank3"};
    const std::string& id = resource->id;
    if (id == "pic_profile") {
        auto frame = uiutil::SpritePivWithResource(idMap(), id);
        if (!frame) return;
        auto picture = UserPhotoManager::sharedManager()->getUserPhoto(field(*m_row, "social_id"), kPictureSize);
        picture->setPosition(frame->getPosition() + kPictureOffset);
        addChild(picture.get(), 1);
        addChild(frame.get(), 2);
        return;
    }
    for (const char* known : kIds) {
        if (id != known) continue;
        auto sprite = uiutil::SpritePivWithResource(idMap(), id);
        if (!sprite) return;
        // rfind with start 0 tests for the prefix: boxes go to the back at 0, icons to 2, over the
        // photo at 1 and under the labels at 3.
        addChild(sprite.get(), id.rfind("box_", 0) == 0 ? 0 : 2);
        m_sprites[id] = sprite;
    }
}

void cUIFriendRankingDP::loadSprite() {
    // A second call without removeSprites in between does nothing, so the children are not added
    // twice.
    if (m_isLoaded || !m_row) return;
    m_isLoaded = true;
    // load must come first, since it fills m_sprites, which the next call looks up by id.
    load(kScript);
    setSpriteVisible();
    setUserRankingInfo();
}

void cUIFriendRankingDP::removeSprites() {
    // Takes the photo and labels away as well. The row pointer stays, so loadSprite can build the
    // card again.
    removeAllChildrenWithCleanup(true);
    m_sprites.clear();
    m_isLoaded = false;
}

void cUIFriendRankingDP::setSpriteVisible() {
    // The player's own card is recognised by social id and gets the box of its own.
    const bool mine = field(*m_row, "social_id") == WZUserData::sharedWZUserData()->getSocialID();
    const bool male = rowNumber(*m_row, "gender") != 0;
    const int position = rowNumber(*m_row, "ranking");
    // Exactly one box and one gender icon are on, and at most one medal: from position 4 on all
    // three conditions are false.
    const std::pair<const char*, bool> shown[] = {
        {"box_myinfo", mine},        {"box_friendinfo", !mine},   {"sp_male", male},           {"sp_female", !male},
        {"sp_rank1", position == 1}, {"sp_rank2", position == 2}, {"sp_rank3", position == 3},
    };
    // A sprite the script did not deliver is passed over.
    for (const auto& [id, visible] : shown)
        if (const auto found = m_sprites.find(id); found != m_sprites.end()) found->second->setVisible(visible);
}

void cUIFriendRankingDP::setUserRankingInfo() {
    const int position = rowNumber(*m_row, "ranking");
    const int level = rowNumber(*m_row, "level");
    label(*this, makeConstChar("Ranking %d", position), kPositionAt, 12, ui::kBrown, {0.5f, 0.5f});
    label(*this, levelText(level), {118, 29}, 12, kPink, {0, 0.5f});
    label(*this, WZUserData::cutHangle(field(*m_row, "nickname"), kNicknameUnits), {160, 29}, 12, ui::kBrown,
          {0, 0.5f});
}

bool cUIFriendRankingDP::isShown(const std::string& id) const {
    const auto found = m_sprites.find(id);
    // False both for a hidden sprite and for one that was never built.
    return found != m_sprites.end() && found->second->isVisible();
}

// --- the screen ---

cUIFriendRanking::cUIFriendRanking(engine::Array*) : TakesTouches(true, nullptr, nullptr) {
    // Must exist before load, because createControl adds the tab to it when the script reaches
    // "tab_2".
    m_tabControl = engine::make<UITabControl>();
    load(kScript);
    setMyInfo();
    initChirpaScroll();
    // Comes last: it needs the list from initChirpaScroll, the label from setMyInfo and the rank
    // found while sorting.
    clickFriendRanking(0);
    schedule(&cUIFriendRanking::loopCheckTouched);
}

cUIFriendRanking::~cUIFriendRanking() = default;

void cUIFriendRanking::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_closeButton = createCloseButton(10, ui::kBrown);
    } else if (id == "pic_profile") {
        auto frame = uiutil::SpritePivWithResource(idMap(), id);
        if (!frame) return;
        auto picture = UserPhotoManager::sharedManager()->getUserPhoto(WZUserData::sharedWZUserData()->getSocialID(),
                                                                       kPictureSize);
        picture->setPosition(frame->getPosition() + kPictureOffset);
        addChild(picture.get(), 1);
        addChild(frame.get(), 2);
    } else if (id == "tab_2") {
        m_tab = createSpriteTabButton("tab_2");
        if (!m_tab) return;
        m_tab->setEnable(true);
        m_tabControl->addTab(m_tab.get(), this, [this](engine::Object*) { onSelectTab(0); });
        m_tabControl->initTab(0);
    }
}

void cUIFriendRanking::setMyInfo() {
    WZUserData* user = WZUserData::sharedWZUserData();
    const char* icon = user->getServerSex() != 0 ? "gender_icon_male.png" : "gender_icon_female.png";
    ui::addPicture(*this, std::string(kSubFolder) + icon, {238, 250}, ui::Anchor::Centre, 3);
    // Only a placeholder, as the rank is not known until the people are sorted; resetStrRanking
    // writes the real one.
    m_rankLabel = label(*this, "0", {212, 250}, 20, ui::kBrown, {0.5f, 0.5f});
    label(*this, levelText(user->getServerLevel()), {262, 250}, 12, kPink, {0, 0.5f});
    label(*this, user->getServerNickName(), {301, 250}, 12, ui::kBrown, {0, 0.5f});
}

std::vector<tFriendInfo*> cUIFriendRanking::setchirpaFriendList() {
    WZUserData* user = WZUserData::sharedWZUserData();
    // The player is put into the same kind of record as a friend, so that one sort handles
    // everyone. The screen owns this record and the other pointers come from the friend manager; a
    // new call replaces it and ends the pointer handed out before.
    m_self = std::make_unique<tFriendInfo>();
    m_self->m_memberNo = user->getSocialID();
    m_self->m_userID = user->getServerID();
    m_self->m_nickName = user->getServerNickName();
    m_self->m_level = user->getServerLevel();
    m_self->m_gender = user->getServerSex();
    m_self->m_exp = user->getServerExperience();
    std::vector<tFriendInfo*> ranked{m_self.get()};
    for (tFriendInfo* info : cFriendManager::sharedFriendManager()->GetSocialRankFriendList()) ranked.push_back(info);
    return ranked;
}

void cUIFriendRanking::chirpaRankingListSort() {
    std::vector<tFriendInfo*> ranked = setchirpaFriendList();
    // Reorders the pointers in place; each position below is simply the index after this sort plus
    // 1, so people who tie still get different positions.
    PivUtility::friendRankingSorting(&ranked);
    m_rows.clear();
    m_socialRank = 0;
    const int self = WZUserData::sharedWZUserData()->getServerID();
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const tFriendInfo& info = *ranked[i];
        const int position = int(i) + 1;
        // The values are copied as text, so the cards no longer depend on the friend records once
        // the rows exist.
        m_rows.push_back({{"ranking", std::to_string(position)},
                          {"social_id", info.m_memberNo},
                          {"nickname", info.m_nickName},
                          {"level", std::to_string(info.m_level)},
                          {"gender", std::to_string(info.m_gender)}});
        if (info.m_userID == self) m_socialRank = position;
    }
}

void cUIFriendRanking::initChirpaScroll() {
    // The rows must be complete before the first card is made: adding a row later could move the
    // vector's storage and leave the cards' pointers hanging.
    chirpaRankingListSort();
    m_list = engine::make<cUITextScroll>(471, 220);
    m_list->initScroll(3, 0, 2, 57);
    // The list clips to its own rectangle: it stands on the panel's foot, under the player's line.
    m_list->setPosition(kListAt);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        auto card = engine::make<cUIFriendRankingDP>(&m_rows[i]);
        // The same number as the row's "ranking", the index plus 1, so the place on screen and the
        // printed rank agree.
        card->setPosition(cUIFriendRankingDP::placeOf(int(i) + 1));
        card->loadSprite();
        m_list->addItem(card.get());
    }
    // Stays hidden until clickFriendRanking shows it at the end of the constructor.
    m_list->setVisible(false);
    addChild(m_list.get(), 2);
}

void cUIFriendRanking::clickFriendRanking(int tab) {
    if (m_list) m_list->setVisible(true);
    resetStrRanking(tab);
}

void cUIFriendRanking::resetStrRanking(int) {
    if (m_rankLabel) m_rankLabel->setString(std::to_string(m_socialRank));
}

void cUIFriendRanking::onSelectTab(int) {}

void cUIFriendRanking::loopCheckTouched(float) {
    // onBtnClose removes the screen from the scene, so this reference keeps it alive until the
    // pass ends.
    engine::RefPtr<cUIFriendRanking> self(this);
    // The quest column stands under the screen's left side and would take its taps; a new quest shows it again.
    QuestManager::sharedQuestManager()->MenuQuestVisible(false);
    // While the tab control reports a touch, the close button is not read in that pass.
    if (m_tabControl->isSelected()) return;
    if (m_closeButton && m_closeButton->isSelected()) onBtnClose();
}

void cUIFriendRanking::onBtnClose() {
    engine::RefPtr<cUIFriendRanking> self(this);
    UIBase::BackToGamePlay();
    GameScene* shop = PivUtility::getGameScenePtr();
    if (!shop) return;
    if (auto* list = dynamic_cast<UIFriendList*>(shop->getChildByTag(UIFriendList::kTag))) {
        // Holds the list across its own BackToGamePlay, which might already take it out of the
        // scene, so the pointer passed to removeChild stays valid.
        engine::RefPtr<UIFriendList> held(list);
        list->BackToGamePlay();
        shop->removeChild(list, true);
    }
    GameSceneUI* hud = shop->getGameUI();
    if (hud) hud->setM_isFriendListOpened(false);
    // Read after the friend list has closed and before the state is set below, so it is the state
    // to return to.
    const unsigned before = shop->getGameOldPopupState();
    // Takes the poll away with the screen, so nothing hides the quest column again after it is
    // shown below.
    shop->removeChild(this, true);
    // The main buttons and the quest column return only when the shop goes back to normal play,
    // not to another popup or a visit.
    if (hud && before == PopupState::Playing) hud->showMainUI();
    if (before == PopupState::Playing) QuestManager::sharedQuestManager()->MenuQuestVisible(true);
    shop->setGamePopupState(before, true, true);
    if (hud) hud->addMainMenuTouchDelegate();
}
