// The quest column's button, its state bubble and the page arrows.
#include <string>

#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"
#include "quests/UIQuestArrow.h"
#include "quests/hud/UIMenuQuest.h"
#include "quests/hud/UIQuestState.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

constexpr const char* kQuestFolder = "Image_UI_Quest/";
constexpr engine::Color3B kCaption{65, 45, 23};
constexpr engine::Color3B kTitle{119, 57, 72};
constexpr engine::Color3B kCount{214, 85, 115};
constexpr int kCaptionSize = 13;
constexpr int kPerPage = 3;
// Buttons of other pages are parked left of the screen edge at x -75. The rows of a page lie at y
// 215, 163 and 111.
constexpr float kVisibleX = 25, kHiddenX = -75, kTopY = 215, kRowPitch = 52;
constexpr int kLastStorySlot = 3;
constexpr float kProgressShown = 5.0f;  // seconds before an in-progress bubble goes
constexpr std::size_t kTitleLength = 22;

QuestManager& quests() {
    return *QuestManager::sharedQuestManager();
}

GameScene* scene() {
    return PivUtility::getGameScene();
}

// Tries the quest folder first, then the fallback if one is named. The result can be null, so
// users of the bubbles check for it.
engine::RefPtr<engine::Sprite> bubble(const char* name, const char* fallbackFolder, const char* fallback) {
    auto sprite = PivUtility::initSprite(name, kQuestFolder);
    if (!sprite && fallback) sprite = PivUtility::initSprite(fallback, fallbackFolder);
    return sprite;
}

// Each cycle moves 10 down and 10 up in 0.8 seconds, so the sprite does not drift however long it
// runs. Stopped halfway, it stays off its place, which is why setMoveAni sets positions again
// after stopping.
void bob(engine::Sprite& sprite) {
    auto down = engine::MoveBy::create(0.4f, {0, -10});
    auto up = engine::MoveBy::create(0.4f, {0, 10});
    auto twice = engine::Repeat::create(engine::Sequence::create({down, up}), 2);
    sprite.runAction(engine::RepeatForever::create(twice).get());
}

// "(%d/1)" for the amount and total kinds, whose progress is only done or not; else "(count/goal)".
std::string counterText(const QuestData& quest, std::size_t i, int& fontSize) {
    const int kind = quest.story_quest_kind[i];
    if (kind == QUEST_KIND_AMOUNT || kind == QUEST_KIND_TOTAL) {
        fontSize = 9;
        return "(" + std::to_string(quest.story_quest_done[i] ? 1 : 0) + "/1)";
    }
    // The font shrinks to fit longer numbers: a goal of 99 is drawn at size 10, a goal of 100 at
    // size 8. Only the goal decides this, not the count.
    fontSize = quest.story_quest_value[i] < 100 ? 10 : 8;
    return "(" + std::to_string(quest.story_quest_count[i]) + "/" + std::to_string(quest.story_quest_value[i]) + ")";
}

}  // namespace

// --- the column button ---

engine::Point UIMenuQuest::positionOf(int place, int visiblePage) {
    // Places count from 1, pages and rows from 0. Place 5 gives page 1, row 1: with page 1 visible
    // it sits at (25, 163), with page 0 visible at (-75, 163).
    const int page = (place - 1) / kPerPage;
    const int row = (place - 1) - kPerPage * page;
    return {page == visiblePage ? kVisibleX : kHiddenX, kTopY - kRowPitch * float(row)};
}

UIMenuQuest::UIMenuQuest(int slot) : m_nQuestSlot(slot) {
    createEtc();
    schedule(&UIMenuQuest::loopCheckTouched);
}

UIMenuQuest::~UIMenuQuest() {
    unschedule(&UIMenuQuest::loopCheckTouched);
    removeAllChildrenWithCleanup(true);
}

void UIMenuQuest::createEtc() {
    const QuestData* quest = quests().get_cur_quest(m_nQuestSlot);
    std::string image = std::string(kQuestFolder) + "icon_npc_01.png";
    // The icon's name comes from the quest table: one that would leave the quest folder is skipped (and logged).
    if (m_nQuestSlot <= kLastStorySlot && quest && !quest->story_iconimg.empty() &&
        PivUtility::isSafeFileName(kQuestFolder, quest->story_iconimg))
        image = std::string(kQuestFolder) + quest->story_iconimg;
    m_pQuestBtn = cUIButtonAction::createButton(image.c_str(), "", kCaptionSize, kCaption);
    // If the table's picture gives no button, the default icon is tried once more before giving
    // up.
    if (!m_pQuestBtn)
        m_pQuestBtn = cUIButtonAction::createButton((std::string(kQuestFolder) + "icon_npc_01.png").c_str(), "",
                                                    kCaptionSize, kCaption);
    // The slot is entered in the manager's column before the null check, so it takes its place
    // there even when no button could be made.
    const int place = quests().add_quest_icon_slot(m_nQuestSlot);
    if (!m_pQuestBtn) return;
    m_pQuestBtn->setPosition(positionOf(place, quests().m_nPage));
    m_pQuestBtn->setCallback(this, [this](engine::Object*) { onBtnQuest(); });
    addChild(m_pQuestBtn.get());
}

// Sets both position and visibility from the manager's current page. Position 4 with page 1
// showing gives (25, 215) and a visible button; with page 0 showing it is parked at x -75 and
// hidden. Positions below 1 are ignored.
void UIMenuQuest::SetPosArrage(int position) {
    if (!m_pQuestBtn || position < 1) return;
    m_pQuestBtn->setPosition(positionOf(position, quests().m_nPage));
    m_pQuestBtn->setVisible((position - 1) / kPerPage == quests().m_nPage);
}

// Places the button as if the first page were showing, whatever page the manager is on. Visibility
// is left alone, unlike in SetPosArrage.
void UIMenuQuest::SetShiftArrage(int position) {
    if (m_pQuestBtn && position >= 1) m_pQuestBtn->setPosition(positionOf(position, 0));
}

void UIMenuQuest::setVisibleQuestBtn(bool visible) {
    if (m_pQuestBtn) m_pQuestBtn->setVisible(visible);
}

bool UIMenuQuest::getVisibleQuestBtn() const {
    return m_pQuestBtn && m_pQuestBtn->isVisible();
}

void UIMenuQuest::onBtnQuest() {
    // Holds a reference for the length of the call, so the button object survives if the manager
    // drops it while recomputing or opening the menu.
    engine::RefPtr<UIMenuQuest> self(this);
    // A tap counts only while the slot is in the Shown state. The quest is recomputed before its
    // menu opens, and any result other than 0 keeps the menu closed.
    if (quests().get_cur_quest_state(m_nQuestSlot) != QuestSlotState::Shown) return;
    if (quests().ReComputeQuest(m_nQuestSlot) == 0) quests().OpenQuestIconMenu(m_nQuestSlot);
}

void UIMenuQuest::loopCheckTouched(float) {
    GameScene* shop = scene();
    GameSceneUI* hud = shop ? shop->getGameUI() : nullptr;
    // Checked on each tick: while the friend list is open, the button is kept from staying
    // pressed.
    if (hud && hud->getM_isFriendListOpened()) {
        if (m_pQuestBtn) m_pQuestBtn->setUnselected();
        return;
    }
    if (m_pQuestBtn) m_pQuestBtn->isSelected();
}

// Swaps the picture on the existing button, so its position and callback stay. If the texture
// can't be had, the old picture remains.
void UIMenuQuest::GenerateIcon() {
    const QuestData* quest = quests().get_cur_quest(m_nQuestSlot);
    if (!m_pQuestBtn || !quest) return;
    if (engine::Texture2D* texture = PivUtility::initTexture(quest->story_iconimg, kQuestFolder))
        m_pQuestBtn->initWithTexture(texture);
}

void UIMenuQuest::finishDownloadIconResource() {
    GenerateIcon();
}

// The base layer closes first, then the HUD and its touch handling come back, and the popup state
// changes last. Without a scene only the base part runs.
void UIMenuQuest::BackToGamePlay() {
    PivBaseLayer::BackToGamePlay();
    if (GameScene* shop = scene()) {
        if (GameSceneUI* hud = shop->getGameUI()) {
            hud->showMainUI();
            hud->addMainMenuTouchDelegate();
        }
        shop->setGamePopupState(PopupState::Playing, true, true);
    }
}

// --- the state bubble ---

UIQuestState::UIQuestState(int slot) : m_nQuestSlot(slot) {
    m_pBubbleNew = bubble("quest_bubble_newquest", nullptr, nullptr);
    m_pBubbleComplete = bubble("quest_bubble_compleate", nullptr, nullptr);
    m_pBubbleProgress = bubble("quest_progress", nullptr, nullptr);
    refreshLabels();
}

UIQuestState::~UIQuestState() {
    unschedule(&UIQuestState::removeArrow);
    removeAllChildrenWithCleanup(true);
}

void UIQuestState::AddSprite(int) {
    if (!m_pBubbleNew) m_pBubbleNew = bubble("arrow_new", "UI_Resources/Image_UI_Quest/", "arrow_new");
    if (!m_pBubbleProgress)
        m_pBubbleProgress = bubble("quest_bubble_progress", "UI_Resources/Image_UI_Quest/", "quest_bubble_progress");
    for (engine::Sprite* sprite : {m_pBubbleNew.get(), m_pBubbleComplete.get(), m_pBubbleProgress.get()}) {
        // Skipping bubbles that already belong to this layer makes repeated calls harmless to a
        // bubble on show: only newly added ones are hidden.
        if (!sprite || sprite->getParent() == this) continue;
        sprite->setVisible(false);
        addChild(sprite);
    }
    refreshLabels();
}

// Fills one condition's line on the progress bubble. The title label is kept and given new text,
// but the count label is rebuilt each time because its font size, chosen by counterText, is passed
// in when it is created.
void UIQuestState::makeConditionLabels(int condition, bool twoConditions) {
    const QuestData* quest = quests().get_cur_quest(m_nQuestSlot);
    if (!quest || !m_pBubbleProgress) return;
    const std::size_t i = std::size_t(condition);
    auto& title = condition == 0 ? m_pTitleLabel1 : m_pTitleLabel2;
    auto& count = condition == 0 ? m_pCountLabel1 : m_pCountLabel2;
    const std::string titleText = WZUserData::cutHangle(quest->story_quest_title[i], int(kTitleLength));
    if (!title) {
        title = engine::LabelTTF::create(titleText, ui::kFont, 10);
        title->setColor(kTitle);
        title->setAnchorPoint({0, 0});
        m_pBubbleProgress->addChild(title.get());
    } else {
        title->setString(titleText);
    }
    // Two conditions stack at y 22 and 7; a single one sits between them at 15.
    const float y = condition == 1 ? 7.f : (twoConditions ? 22.f : 15.f);
    title->setPosition({11, y});
    int size = 10;
    const std::string countText = counterText(*quest, i, size);
    if (count) count->removeFromParentAndCleanup(true);
    count = engine::LabelTTF::create(countText, ui::kFont, float(size));
    count->setColor(kCount);
    // Anchored at its right edge, so longer counts grow to the left, towards the title, and the
    // right edge stays in line.
    count->setAnchorPoint({1, 0});
    count->setPosition({twoConditions ? 172.f : 158.f, y});
    m_pBubbleProgress->addChild(count.get());
}

void UIQuestState::refreshLabels() {
    const QuestData* quest = quests().get_cur_quest(m_nQuestSlot);
    m_pQuestData = quest;
    if (!quest || !m_pBubbleProgress) return;
    // A negative second kind marks a quest with one condition.
    const bool two = quest->story_quest_kind[1] >= 0;
    makeConditionLabels(0, two);
    if (two) {
        makeConditionLabels(1, true);
    } else {
        if (m_pTitleLabel2) m_pTitleLabel2->removeFromParentAndCleanup(true);
        if (m_pCountLabel2) m_pCountLabel2->removeFromParentAndCleanup(true);
        // The pointers must be cleared too. Otherwise a later quest with two conditions would find
        // the old title and only change its text, leaving it off the bubble.
        m_pTitleLabel2 = m_pCountLabel2 = nullptr;
    }
}

// Switches to one of the three bubbles, placed relative to the sum of both points. Any kind other
// than progress or complete shows the new-quest bubble. It needs all three bubbles and returns
// false without changing anything if one is missing.
bool UIQuestState::setMoveAni(int kind, engine::Point a, engine::Point b) {
    if (!m_pBubbleNew || !m_pBubbleComplete || !m_pBubbleProgress) return false;
    m_isShowNew = m_isShowProgress = m_isShowComplete = false;
    // Bobbing has to stop before the positions are reset, or a running move would go on shifting
    // the sprite.
    stopAni();
    for (engine::Sprite* sprite : {m_pBubbleNew.get(), m_pBubbleComplete.get(), m_pBubbleProgress.get()})
        sprite->setPosition({0, 0});
    engine::Sprite* shown = nullptr;
    if (kind == UI_QUEST_PROGRESS) {
        m_nShownKind = 2;
        m_isShowProgress = true;
        shown = m_pBubbleProgress.get();
        // Half the width is added so that the bubble starts to the right of the point. With width
        // 100, a at (25, 215) and b at (0, 0), it lands at (87, 200).
        shown->setPosition({shown->getContentSize().width / 2 + a.x + b.x + 12, a.y + b.y - 15});
    } else if (kind == UI_QUEST_COMPLETE) {
        m_nShownKind = 3;
        m_isShowComplete = true;
        shown = m_pBubbleComplete.get();
        shown->setPosition({shown->getContentSize().width / 2 + a.x + b.x + 6, a.y + b.y});
    } else {
        m_nShownKind = 1;
        m_isShowNew = true;
        shown = m_pBubbleNew.get();
        shown->setPosition({shown->getContentSize().width / 2 + a.x + b.x + 6, a.y + b.y});
    }
    m_pBubbleNew->setVisible(m_isShowNew);
    m_pBubbleProgress->setVisible(m_isShowProgress);
    m_pBubbleComplete->setVisible(m_isShowComplete);
    // The progress bubble stays still, which is why stopAni doesn't deal with it. All three
    // branches above set the shown sprite, so it isn't null here.
    if (!m_isShowProgress) bob(*shown);
    // Cancels the timer of an earlier progress bubble, which would otherwise hide the one just
    // shown. A progress bubble shown again gets its full five seconds.
    unschedule(&UIQuestState::removeArrow);
    if (m_isShowProgress) {
        schedule(&UIQuestState::removeArrow, kProgressShown);
        refreshLabels();
    }
    return true;
}

// At most one flag is set at a time, since setMoveAni clears all three before setting one. Null
// means no bubble is on show, and the visibility methods below then do nothing.
engine::Sprite* UIQuestState::shownBubble() const {
    if (m_isShowNew) return m_pBubbleNew.get();
    if (m_isShowProgress) return m_pBubbleProgress.get();
    if (m_isShowComplete) return m_pBubbleComplete.get();
    return nullptr;
}

engine::LabelTTF* UIQuestState::getCountLabel(int condition) const {
    return condition == 0 ? m_pCountLabel1.get() : m_pCountLabel2.get();
}

engine::LabelTTF* UIQuestState::getTitleLabel(int condition) const {
    return condition == 0 ? m_pTitleLabel1.get() : m_pTitleLabel2.get();
}

// Changes visibility only; the bubble keeps the position from setMoveAni. Positions 1 to 3 belong
// to page 0, 4 to 6 to page 1.
void UIQuestState::SetPosArrage(int position) {
    if (engine::Sprite* shown = shownBubble()) shown->setVisible((position - 1) / kPerPage == quests().m_nPage);
}

// Compares with the first page, not the manager's current one, to match the button's
// SetShiftArrage.
void UIQuestState::SetShiftArrage(int position) {
    if (engine::Sprite* shown = shownBubble()) shown->setVisible((position - 1) / kPerPage == 0);
}

void UIQuestState::SetVisibleAllIcon(bool visible) {
    if (engine::Sprite* shown = shownBubble()) shown->setVisible(visible);
}

void UIQuestState::stopAni() {
    if (m_pBubbleNew) m_pBubbleNew->stopAllActions();
    if (m_pBubbleComplete) m_pBubbleComplete->stopAllActions();
}

void UIQuestState::removeArrow(float) {
    // Leaving the parent below may drop the last other reference, so one is held until the method
    // returns.
    engine::RefPtr<UIQuestState> self(this);
    // The timer repeats, so it is cancelled on its first run to make it fire once.
    unschedule(&UIQuestState::removeArrow);
    stopAni();
    m_nShownKind = 0;
    m_isShowNew = m_isShowProgress = m_isShowComplete = false;
    for (engine::Sprite* sprite : {m_pBubbleNew.get(), m_pBubbleComplete.get(), m_pBubbleProgress.get()})
        if (sprite) sprite->setVisible(false);
    // Only this layer leaves its parent. The hidden bubbles remain its children, so it can be
    // added again and setMoveAni can show one.
    if (getParent()) removeFromParentAndCleanup(false);
}

void UIQuestState::BackToGamePlay() {
    PivBaseLayer::BackToGamePlay();
    unschedule(&UIQuestState::removeArrow);
    // The members still hold the sprites after removal, so AddSprite can attach them again without
    // loading them.
    for (engine::Sprite* sprite : {m_pBubbleNew.get(), m_pBubbleComplete.get(), m_pBubbleProgress.get()})
        if (sprite && sprite->getParent() == this) removeChild(sprite, true);
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}

// --- the page arrows ---

UIQuestArrow* UIQuestArrow::sInstance = nullptr;

UIQuestArrow::UIQuestArrow() {
    sInstance = this;
    createEtc();
    schedule(&UIQuestArrow::loopCheckTouched);
}

UIQuestArrow::~UIQuestArrow() {
    // A newer instance may have taken over the pointer, and destroying the older one must not
    // clear it.
    if (sInstance == this) sInstance = nullptr;
}

void UIQuestArrow::createEtc() {
    m_pArrowTop = cUIButtonAction::createButton("Image_UI_Quest/quest_icon_arrow_top.png", "", kCaptionSize, kCaption);
    if (m_pArrowTop) {
        m_pArrowTop->setPosition({25, 251});
        const engine::Size size = m_pArrowTop->getContentSize();
        // The touch size follows the picture: 50 by 50 gives 25 by 30 here. The bottom arrow uses
        // its full width, so the same picture would give 50 by 30.
        m_pArrowTop->setMinTouchSizeWH(int(size.width / 2), int(size.height * 0.6f));
        m_pArrowTop->setCallback(this, [this](engine::Object*) { onBtnArrowTop(); });
        addChild(m_pArrowTop.get());
    }
    m_pArrowBottom =
        cUIButtonAction::createButton("Image_UI_Quest/quest_icon_arrow_bottom.png", "", kCaptionSize, kCaption);
    if (m_pArrowBottom) {
        m_pArrowBottom->setPosition({25, 75});
        const engine::Size size = m_pArrowBottom->getContentSize();
        m_pArrowBottom->setMinTouchSizeWH(int(size.width), int(size.height * 0.6f));
        m_pArrowBottom->setCallback(this, [this](engine::Object*) { onBtnArrowDown(); });
        addChild(m_pArrowBottom.get());
    }
    // The stored page starts at -1, so this first call passes the same-page check and sets the
    // picture.
    SetPageNum(0);
}

void UIQuestArrow::SetPageNum(int page) {
    if (!m_pPageNum) {
        m_pPageNum = PivUtility::initSprite("bm1", kQuestFolder);
        // The stored page is not updated when the sprite can't be loaded, so the next call tries
        // again, even for the same page.
        if (!m_pPageNum) return;
        m_pPageNum->setPosition({7, 250});
        addChild(m_pPageNum.get());
    }
    if (page == m_nPageNum) return;
    m_nPageNum = page;
    // Pages count from 0 and pictures from 1, so page 2 loads "bm3.png". If the texture is missing
    // the old number stays on screen, though the page is already stored.
    if (engine::Texture2D* texture =
            PivUtility::initTexture(engine::String::format("Image_UI_Quest/bm%d.png", page + 1)->text()))
        m_pPageNum->setTexture(texture);
}

void UIQuestArrow::onBtnArrowTop() {
    engine::log("onBtnArrowTop");
    // The manager owns the page. The number is read back after the change rather than worked out
    // here, so the manager alone decides what happens at the first and last page.
    quests().PageChangeUp();
    SetPageNum(quests().m_nPage);
}

void UIQuestArrow::onBtnArrowDown() {
    engine::log("onBtnArrowDown");
    quests().PageChange();
    SetPageNum(quests().m_nPage);
}

void UIQuestArrow::loopCheckTouched(float) {
    engine::RefPtr<UIQuestArrow> self(this);
    // While the top arrow is selected, the bottom one isn't asked in that tick.
    if (m_pArrowTop && m_pArrowTop->isSelected()) return;
    if (m_pArrowBottom) m_pArrowBottom->isSelected();
}

void UIQuestArrow::ShowQuestArrow() {
    GameScene* shop = scene();
    // During a visit the arrows are left as they are, not hidden; hiding has no such check.
    if (shop && shop->getM_isVisiting()) return;
    VisibleQuestArrow(true);
}

void UIQuestArrow::HideQuestArrow() {
    VisibleQuestArrow(false);
}

// The page number is shown and hidden together with the arrows; any part that failed to load is
// skipped.
void UIQuestArrow::VisibleQuestArrow(bool visible) {
    if (m_pArrowTop) m_pArrowTop->setVisible(visible);
    if (m_pArrowBottom) m_pArrowBottom->setVisible(visible);
    if (m_pPageNum) m_pPageNum->setVisible(visible);
}
