// The quest window.
#include "quests/window/GameSceneQuest.h"

#include <string>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonKind.h"
#include "ui/script/uiutil.h"

namespace {

// Builds the window for one quest slot and runs it by polling its buttons. The constructor loads
// the script for the mode; createControl keeps the controls, and load then fills in the texts, the
// condition rows and the picture, so the controls have to exist first. loopCheckTouched refreshes
// the money and, while the popup state is Quest, runs the handler of the first selected button.
// Handlers either leave through BackToGamePlay and set the slot's state, or ask the quest manager
// for an instant finish, which the two CallBack methods then show. The quest is looked up by slot
// wherever it is needed and not kept.
constexpr const char* kScripts[] = {"Image_UI_Quest/quest_friendepisode.xml", "Image_UI_Quest/quest_mystory.xml",
                                    "Image_UI_Quest/quest_substory.xml"};
constexpr engine::Color3B kMoney{84, 44, 44};
constexpr engine::Color3B kTitle{104, 5, 5};
constexpr engine::Color3B kStory{145, 65, 33};
constexpr engine::Color3B kReward{85, 48, 29};
constexpr engine::Color3B kConditionTitle{146, 65, 33};
constexpr engine::Color3B kSubject{149, 127, 136};
constexpr engine::Color3B kProgress{67, 26, 9};
constexpr engine::Color3B kTargetCount{104, 97, 93};
constexpr engine::Color3B kDisabled{185, 175, 155};
constexpr engine::Point kLowerLeft{0, 0}, kCentre{0.5f, 0.5f}, kBottomCentre{0.5f, 0};
constexpr int kPriceZ = 2;
// A finish button's price stands at x 32 with its cash coin from x 12: the shared coin is drawn smaller here, so that
// it ends 2 points short of the price's first letter. Below them the caption's line (16 points at size 11) stands on
// the button's face, clear of the rim along its foot, and the coin and the price start where that line ends.
constexpr engine::Point kPriceAt{32, 17}, kPriceCoinAt{12, 17};
// 32 - 12 - 2 = 18 points, the widest the coin may be drawn.
constexpr float kPriceCoinWidth = kPriceAt.x - kPriceCoinAt.x - 2;
constexpr engine::Point kFinishCaptionAt{30, 9};
constexpr int kQuestionTag = 201;
constexpr int kLicenceShortcut1 = 1, kLicenceShortcut2 = 20;

QuestManager& quests() {
    return *QuestManager::sharedQuestManager();
}

// An unknown reward type gives an empty text, so the reward label is still created and load can
// move it without a check.
std::string rewardText(int type, int value) {
    switch (type) {
        case 0: return engine::String::format("Emas　+ %d", value)->text();
        case 1: return engine::String::format("Experience Point + %d", value)->text();
        case 2: return engine::String::format("Kancing + %d", value)->text();
        case 3: return engine::String::format("Perabotan + %d", value)->text();
        default: return "";
    }
}

// A quest without a second condition shows no second row: neither its card nor its buttons.
bool hasSecondCondition(const QuestData& quest) {
    // Any negative kind means there is no second condition; kind 0 counts as one.
    return quest.story_quest_kind[1] >= 0;
}

std::string fraction(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

GameSceneQuest::GameSceneQuest(int slot, int mode)
    : TakesTouches(true, nullptr, nullptr), m_nSlot(slot), m_nMode(mode) {
    // Only the choice of script is clamped: mode 5 loads the third one while m_nMode stays 5, and
    // load treats that like any mode other than kEpisode. load and createControl read m_nSlot and
    // m_nMode, so both are set in the initializer list before this call.
    load(kScripts[std::clamp(mode, 0, 2)]);
    ui::click();
    schedule(&GameSceneQuest::loopCheckTouched);
}

GameSceneQuest::~GameSceneQuest() {
    PivUtility::removeDownloadCallBack(this);
    // The face goes before the children: its sprites hang on m_spNpc, and their repeating actions
    // call back into m_face, a member of this window.
    m_face.stop();
    removeAllChildrenWithCleanup(true);
}

int GameSceneQuest::getM_nSlot() {
    return m_nSlot;
}

// Gives null for an unknown id and also for a button that was not created.
engine::Node* GameSceneQuest::button(const char* id) const {
    const std::string name = id;
    if (name == "btn_ok") return m_btnOk.get();
    if (name == "btn_notok") return m_btnNotOk.get();
    if (name == "btn_close") return m_btnClose.get();
    if (name == "btn_comp1") return m_btnComp1.get();
    if (name == "btn_comp2") return m_btnComp2.get();
    if (name == "btn_goto1") return m_btnGoto1.get();
    if (name == "btn_goto2") return m_btnGoto2.get();
    return nullptr;
}

void GameSceneQuest::createControl(UIResource* resource) {
    UIBase::createControl(resource);
    // May be null, since load checks for a missing quest only after the controls are made; each
    // use below tests it.
    const QuestData* quest = quests().get_cur_quest(m_nSlot);
    const std::string& id = resource->id;
    auto make = [this](const char* name, const char* caption, int size, engine::Color3B colour) {
        engine::RefPtr<cUIButtonAction> made(createSpriteButtonAction(name, caption, size, colour));
        if (made) PivUtility::setCenterAnchorPoint(made.get());
        return made;
    };
    auto picture = [this](const std::string& name) {
        auto sprite = uiutil::SpritePivWithResource(idMap(), name);
        if (sprite) addChild(sprite.get());
        return engine::RefPtr<engine::Sprite>(sprite.get());
    };
    if (id == "btn_close") {
        m_btnClose = createCloseButton(11, kProgress);
        if (m_btnClose) PivUtility::setCenterAnchorPoint(m_btnClose.get());
    } else if (id == "btn_notok") {
        m_btnNotOk = make("btn_notok", "Terima Reward", 10, kDisabled);
    } else if (id == "btn_ok") {
        m_btnOk = make("btn_ok", "Terima Reward", 10, kProgress);
    } else if (id == "btn_goto1" || id == "btn_goto2") {
        auto made = make(id.c_str(), "Pindah", 11, kProgress);
        if (made && made->getLabel()) made->getLabel()->setPositionX(made->getLabel()->getPositionX() + 3);
        const std::size_t i = id == "btn_goto1" ? 0 : 1;
        // A shortcut is hidden when its condition is already done or its kind has no screen to go
        // to. A missing second condition has a negative kind, which fails the same test. Without a
        // quest the button is left as it was made.
        if (made && quest && (quest->story_quest_done[i] || !kindShortcutsChack(quest->story_quest_kind[i])))
            made->setVisible(false);
        (i == 0 ? m_btnGoto1 : m_btnGoto2) = made;
    } else if (id == "btn_comp1" || id == "btn_comp2") {
        auto made = make(id.c_str(), "Selesai", 11, kProgress);
        if (made) {
            if (made->getLabel()) made->getLabel()->setPosition(kFinishCaptionAt);
            made->setMinTouchSize(30);
        }
        (id == "btn_comp1" ? m_btnComp1 : m_btnComp2) = made;
    } else if (id == "sp_r_compl1") {
        m_spCompleted1 = picture(id);
    } else if (id == "sp_r_compl2") {
        m_spCompleted2 = picture(id);
    } else if (id == "_sp_row1" || (id == "_sp_row2" && (!quest || hasSecondCondition(*quest)))) {
        picture(id);
    } else if (id == "_sp_target_bg1") {
        m_spTarget1 = picture(id);
    } else if (id == "_sp_target_bg2") {
        m_spTarget2 = picture(id);
    } else if ((id == "sp_re_gold" && quest && quest->reward_type == 0) ||
               (id == "sp_re_xp" && quest && quest->reward_type == 1)) {
        // Only reward types 0 and 1 have a picture here; the other types are told by the reward
        // text alone.
        m_spReward = picture(id);
    }
}

// The label belongs to the window as its child and the caller gets a plain pointer. The label
// members and the tQuestCondLabels pointers are therefore valid only as long as the label stays in
// the window.
engine::LabelTTF* GameSceneQuest::label(const std::string& text, engine::Point at, int size, engine::Color3B colour,
                                        engine::Point anchor) {
    auto made = engine::LabelTTF::create(text, ui::kFont, float(size));
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    addChild(made.get());
    return made.get();
}

// Returns false only if the script itself fails. Without a quest in the slot it returns true
// early, leaving the script's controls but no texts, condition rows or picture.
bool GameSceneQuest::load(const char* script) {
    if (!UIBase::load(script)) return false;
    QuestData* quest = quests().get_cur_quest(m_nSlot);
    if (!quest) return true;
    setVisibleReward();
    // Stamps and target boxes all start hidden; buildCondition below shows the ones its condition
    // calls for, so these calls must come before it.
    setVisibleCompleted(false);
    setVisibleCompleted_sub(false);
    setVisibleTarget1(false);
    setVisibleTarget2(false);
    PivGameData* data = PivGameData::sharedData();
    m_labelGold = questwindow::moneyLabel(*this, std::to_string(data->getM_gold()).c_str(), questwindow::kGoldCountBox,
                                          engine::TextHAlignment::Right, questwindow::kGoldCountAt, 11, kMoney,
                                          questwindow::kGoldCountRoom);
    m_labelCash = questwindow::moneyLabel(*this, std::to_string(data->getM_cash()).c_str(), {80, 20},
                                          engine::TextHAlignment::Right, {394, 302}, 11, kMoney);
    label(quest->story_title, {m_nMode == kMainStory ? 82.f : 117.f, 294}, 12, kTitle, kLowerLeft);
    const QuestMentData* ment = quests().get_quest_ment(m_nSlot);
    // A missing ment is read as an empty text, which splits into no lines at all. Line i stands at
    // y (150 - 30 * i) / 2, that is 75, 60, 45 and so on, 15 points apart.
    const auto story = questwindow::parseString(ment ? ment->quest_ment_bef : "", "\n");
    for (std::size_t i = 0; i < story.size(); ++i)
        label(story[i], {18, float(int(150 - 30 * int(i)) / 2)}, 11, kStory, kLowerLeft);
    m_labelReward = label(rewardText(quest->reward_type, quest->reward_value), {125, 130}, 12, kReward, kLowerLeft);
    buildCondition(0);
    if (hasSecondCondition(*quest)) {
        buildCondition(1);
    } else {
        // These two buttons may have been created even if the quest has one condition, and
        // buildCondition(1), which would settle the finish button, is not run in that case.
        for (cUIButtonAction* unused : {m_btnComp2.get(), m_btnGoto2.get()})
            if (unused) unused->setVisible(false);
    }
    // The reward text and the progress texts are set 3 points lower than the places they were
    // built at: the reward goes from y 130 to 127. The labels in m_labelDone1 and m_labelDone2 are
    // not moved.
    m_labelReward->setPositionY(m_labelReward->getPositionY() - 3);
    for (auto* cond : {m_cond1.get(), m_cond2.get()})
        if (cond && cond->progress) cond->progress->setPositionY(cond->progress->getPositionY() - 3);
    if (m_nMode == kEpisode) {
        GenerateIcon();
    } else {
        m_nNpc = quest->rwd_NPC;
        auto npc = PivUtility::initPivSprite(engine::String::format("ep_charc%d", m_nNpc)->text(),
                                             "Image_UI_Quest/Quest_Episode/");
        if (npc) {
            m_spNpc = npc;
            // Anchored at its lower right corner, so the picture stands in the corner at x 480
            // whatever its width, and the scale of 0.8 shrinks it towards that corner.
            m_spNpc->setAnchorPoint({1, 0});
            m_spNpc->setPosition({480, 0});
            m_spNpc->setFlipX(true);
            m_spNpc->setScale(0.8f);
            addChild(m_spNpc.get(), 1);
            m_face.start(m_spNpc.get(), std::to_string(m_nNpc), m_nNpc, questwindow::Side::RightMirrored, true);
        }
    }
    return true;
}

// Fills row 0 or 1 and decides what its finish button shows. It uses the quest without a null
// check, so call it only once the slot is known to hold one, as load does.
void GameSceneQuest::buildCondition(int index) {
    QuestData* quest = quests().get_cur_quest(m_nSlot);
    const std::size_t i = std::size_t(index);
    auto& cond = index == 0 ? m_cond1 : m_cond2;
    cond = std::make_unique<tQuestCondLabels>();
    const bool episode = m_nMode == kEpisode;
    const float rowY = index == 0 ? (episode ? 252.f : 244.f) : (episode ? 194.f : 186.f);
    const float progressY = index == 0 ? 242.f : 184.f;
    cond->title = label(quest->story_quest_title[i], {75, rowY}, 11, kConditionTitle, kLowerLeft);
    if (episode) {
        // The bases are twice the height of the first line, and the halves are cut to whole
        // points: row 0 gives 239, 228, 217 and row 1 gives 181, 170, 159. cond->subject ends up
        // pointing at the last line only.
        const int base = index == 0 ? 478 : 363;
        const auto lines = questwindow::parseString(quest->story_quest_subject[i], "\n");
        for (std::size_t n = 0; n < lines.size(); ++n)
            cond->subject = label(lines[n], {75, float(int(base - 22 * int(n)) / 2)}, 9, kSubject, kLowerLeft);
    }
    // A reference to the member, so the assignment below sets m_labelDone1 or m_labelDone2. For
    // kinds other than AMOUNT and TOTAL it is not assigned and doneLabel gives null.
    engine::LabelTTF*& done = index == 0 ? m_labelDone1 : m_labelDone2;
    const int kind = quest->story_quest_kind[i];
    const int count = quest->story_quest_count[i], goal = quest->story_quest_value[i];
    // An AMOUNT condition shows its count in the target box at the right, while the large figure
    // at the left only tells done or not, 0/1 or 1/1. TOTAL has just that large figure and leaves
    // cond->progress null, which is why users of progress test it. Other kinds put count and goal
    // in the large figure.
    if (kind == QUEST_KIND_AMOUNT) {
        index == 0 ? setVisibleTarget1(true) : setVisibleTarget2(true);
        cond->progress = label(fraction(count, goal), {276, index == 0 ? 243.f : 186.f}, 10, kTargetCount, kCentre);
    }
    if (kind == QUEST_KIND_AMOUNT || kind == QUEST_KIND_TOTAL) {
        done = label(fraction(quest->story_quest_done[i] ? 1 : 0, 1), {42, progressY}, 18, kProgress, kBottomCentre);
    } else {
        // A goal of 100 or more is written at size 12 instead of 18: 7/99 is large, 7/100 is
        // small.
        cond->progress = label(fraction(count, goal), {42, progressY}, goal < 100 ? 18 : 12, kProgress, kBottomCentre);
    }
    cUIButtonAction* finish = (index == 0 ? m_btnComp1 : m_btnComp2).get();
    // Three cases: a done condition swaps the finish button for the stamp; an open one with a
    // price gets the price and coin on the button; an open one with price 0 cannot be bought, so
    // its button is hidden.
    if (quest->story_quest_done[i]) {
        if (finish) finish->setVisible(false);
        index == 0 ? setVisibleCompleted(true) : setVisibleCompleted_sub(true);
        setVisibleReward();
    } else if (quest->story_quest_cash[i] != 0 && finish) {
        auto price = engine::LabelTTF::create(std::to_string(quest->story_quest_cash[i]), ui::kFont, 11);
        price->setColor(kProgress);
        price->setAnchorPoint(kLowerLeft);
        price->setPosition(kPriceAt);
        finish->addChild(price.get(), kPriceZ);
        if (auto icon = PivUtility::initPivSprite("cash", "Image_UI/phone/")) {
            icon->setAnchorPoint(kLowerLeft);
            icon->setPosition(kPriceCoinAt);
            // The coin is only ever shrunk: a picture 36 points wide is scaled by 0.5, one of 18
            // or less keeps its size. The scale is the same both ways, so its shape is kept.
            if (const float width = icon->getContentSize().width; width > kPriceCoinWidth)
                icon->setScale(kPriceCoinWidth / width);
            finish->addChild(icon.get(), kPriceZ);
        }
    } else if (finish) {
        finish->setVisible(false);
    }
}

// Runs once from load and again when a download ends. Each run drops the previous icon and builds
// a new one, so the loading animation is replaced by the picture.
void GameSceneQuest::GenerateIcon() {
    const QuestData* quest = quests().get_cur_quest(m_nSlot);
    if (!quest) return;
    if (m_storyIcon && m_storyIcon->getParent()) m_storyIcon->removeFromParentAndCleanup(true);
    m_storyIcon = engine::make<cPivIcon>();
    // The download can end after the window is gone, so the callback holds a weak pointer and does
    // nothing once that is empty. The destructor also removes the callback registered under this
    // window.
    engine::WeakPtr<GameSceneQuest> weak(this);
    const bool present = PivUtility::isExistResourceFile(
        "/story_image", quest->story_image, true, this,
        [weak] {
            if (GameSceneQuest* window = weak.get()) window->finishDownloadIconResource();
        },
        true);
    if (present) {
        m_storyImage = engine::Sprite::create();
        if (PivUtility::initSpriteWithFile(m_storyImage.get(),
                                           PivUtility::getResourceFilePath("/story_image", quest->story_image))) {
            m_storyImage->setAnchorPoint(kLowerLeft);
            m_storyImage->setPosition({394, 15});
            m_storyImage->setScaleX(0.8f);
            m_storyImage->setScaleY(0.71f);
            m_storyIcon->initIcon(m_storyImage.get());
        }
    } else {
        // The picture is not there yet; the animation stands in until finishDownloadIconResource
        // calls GenerateIcon again.
        m_storyIcon->initLoadingAni({429, 54});
    }
    addChild(m_storyIcon.get(), ZOrder::Top);
}

void GameSceneQuest::finishDownloadIconResource() {
    GenerateIcon();
}

void GameSceneQuest::setVisibleReward() {
    const QuestData* quest = quests().get_cur_quest(m_nSlot);
    // Both flags must be set, also for a quest with no second condition, whose done[1] has to be
    // true for the collect button to appear. Exactly one of the two buttons is shown, and without
    // a quest it is btn_notok.
    const bool collectable = quest && quest->story_quest_done[0] && quest->story_quest_done[1];
    if (m_btnNotOk) m_btnNotOk->setVisible(!collectable);
    if (m_btnOk) m_btnOk->setVisible(collectable);
}

void GameSceneQuest::setVisibleCompleted(bool visible) {
    if (m_spCompleted1) m_spCompleted1->setVisible(visible);
}
void GameSceneQuest::setVisibleCompleted_sub(bool visible) {
    if (m_spCompleted2) m_spCompleted2->setVisible(visible);
}
void GameSceneQuest::setVisibleTarget1(bool visible) {
    if (m_spTarget1) m_spTarget1->setVisible(visible);
}
void GameSceneQuest::setVisibleTarget2(bool visible) {
    if (m_spTarget2) m_spTarget2->setVisible(visible);
}

void GameSceneQuest::loopCheckTouched(float) {
    // A handler may take the window off the scene and drop its last outside reference; this one
    // keeps it alive until the method returns.
    engine::RefPtr<GameSceneQuest> self(this);
    PivGameData* data = PivGameData::sharedData();
    if (m_labelGold) ui::fitText(*m_labelGold, std::to_string(data->getM_gold()), 11, questwindow::kGoldCountRoom);
    if (m_labelCash) ui::fitText(*m_labelCash, std::to_string(data->getM_cash()), 11);
    // Must stay in the same order as actions below, since a button and its handler are matched by
    // index. m_btnNotOk is left out, so pressing it does nothing.
    cUIButtonAction* buttons[] = {m_btnClose.get(), m_btnOk.get(),    m_btnComp1.get(),
                                  m_btnComp2.get(), m_btnGoto1.get(), m_btnGoto2.get()};
    // With another popup in front, the buttons are deselected as well as ignored; a press left
    // standing would otherwise fire as soon as the state came back to Quest.
    if (PivUtility::getGamePopupState() != int(PopupState::Quest)) {
        for (cUIButtonAction* b : buttons)
            if (b) b->setUnselected();
        return;
    }
    using Action = void (GameSceneQuest::*)();
    constexpr Action actions[] = {&GameSceneQuest::onBtnX,          &GameSceneQuest::onBtnOk,
                                  &GameSceneQuest::onBtnCompleted1, &GameSceneQuest::onBtnCompleted2,
                                  &GameSceneQuest::onBtnGoto1,      &GameSceneQuest::onBtnGoto2};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        if (!buttons[i] || !buttons[i]->isSelected()) continue;
        // Taken out of the table first: the compiler's bounds check misreads a member pointer of a class with a
        // virtual table when it is indexed and called in one expression.
        const Action action = actions[i];
        (this->*action)();
        // One action per tick: the handler may have closed the window, so no further button is
        // looked at.
        return;
    }
}

void GameSceneQuest::onBtnX() {
    engine::RefPtr<GameSceneQuest> self(this);
    engine::log("BackToGamePlay Call");
    m_face.stop();
    quests().Change_Quest_Read(m_nSlot);
    quests().set_cur_quest_state(m_nSlot, QuestSlotState::AfterUpdate);
    ui::click();
    BackToGamePlay();
}

void GameSceneQuest::onBtnOk() {
    engine::RefPtr<GameSceneQuest> self(this);
    engine::log("BackToGamePlay Call");
    m_face.stop();
    ui::click();
    // The window is off the scene from here on and is held only by self; the code below still
    // reads m_nSlot.
    BackToGamePlay();
    // If the quest manager accepts the quest as fulfilled, the slot moves on to RewardDue.
    // Otherwise it is left the way onBtnX leaves it, read and AfterUpdate.
    if (quests().IsQuestOK(m_nSlot)) {
        quests().Change_Quest_Now();
        quests().set_cur_quest_state(m_nSlot, QuestSlotState::RewardDue);
    } else {
        quests().set_cur_quest_state(m_nSlot, QuestSlotState::AfterUpdate);
        quests().Change_Quest_Read(m_nSlot);
    }
}

// Takes the condition as 1 or 2, as Update_Quest_Cash does, while the quest's arrays count from 0.
// It does nothing for a done condition or while the slot is Sending, so a second press cannot send
// the request again during that state.
void GameSceneQuest::finish(int condition) {
    ui::click();
    QuestData* quest = quests().get_cur_quest(m_nSlot);
    const std::size_t i = std::size_t(condition - 1);
    if (!quest || quest->story_quest_done[i] || quests().get_cur_quest_state(m_nSlot) == QuestSlotState::Sending)
        return;
    // A negative price is raised to 0 before the cast, as it would otherwise become a huge
    // unsigned number. Cash equal to the price is enough: with a price of 5, 5 goes on and 4
    // brings the question.
    if (PivGameData::sharedData()->getM_cash() < unsigned(std::max(0, quest->story_quest_cash[i]))) {
        GameScene* shop = PivUtility::getGameScene();
        if (!shop) return;
        // Leaving the Quest state also makes loopCheckTouched ignore this window's buttons while
        // the question is up.
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        auto question = engine::make<PopupTwoButton>();
        question->initWithButtonText(POPUP_TWO_CASH_SHORT);
        shop->addChild(question.get(), ZOrder::Popup, kQuestionTag);
        return;
    }
    // Nothing in the window changes yet; the button, stamp and progress follow in the CallBack
    // method for this condition.
    quests().Update_Quest_Cash(m_nSlot, condition);
}

void GameSceneQuest::onBtnCompleted1() {
    finish(1);
}

void GameSceneQuest::onBtnCompleted2() {
    finish(2);
}

// Updates the row in place instead of rebuilding it. The quest is read afresh, so its counts and
// done flags must already be updated when this is called; setVisibleReward depends on them too.
// The cash label needs no care here, as loopCheckTouched rewrites it.
void GameSceneQuest::onBtnCompleted1_CallBack() {
    const QuestData* quest = quests().get_cur_quest(m_nSlot);
    if (m_btnComp1) m_btnComp1->setVisible(false);
    if (m_btnGoto1) m_btnGoto1->setVisible(false);
    if (m_cond1 && m_cond1->progress && quest)
        m_cond1->progress->setString(fraction(quest->story_quest_count[0], quest->story_quest_value[0]));
    setVisibleCompleted(true);
    setVisibleReward();
}

void GameSceneQuest::onBtnCompleted2_CallBack() {
    const QuestData* quest = quests().get_cur_quest(m_nSlot);
    if (m_btnComp2) m_btnComp2->setVisible(false);
    if (m_btnGoto2) m_btnGoto2->setVisible(false);
    if (m_cond2 && m_cond2->progress && quest)
        m_cond2->progress->setString(fraction(quest->story_quest_count[1], quest->story_quest_value[1]));
    setVisibleCompleted_sub(true);
    setVisibleReward();
}

void GameSceneQuest::onBtnGoto1() {
    // Kind and target are handed over by value, so they keep their values when gotoQuestUI changes
    // the slot's state.
    if (const QuestData* quest = quests().get_cur_quest(m_nSlot))
        gotoQuestUI(0, quest->story_quest_kind[0], quest->story_quest_target[0]);
}

void GameSceneQuest::onBtnGoto2() {
    if (const QuestData* quest = quests().get_cur_quest(m_nSlot))
        gotoQuestUI(1, quest->story_quest_kind[1], quest->story_quest_target[1]);
}

// Decides both whether a shortcut button is shown and whether gotoQuestUI acts. A kind added here
// without its own case in gotoQuestUI opens the friend list.
bool GameSceneQuest::kindShortcutsChack(int kind) {
    switch (kind) {
        case 1:
        case 3:
        case 7:
        case 8:
        case 14:
        case 15:
        case 16:
        case 19:
        case 20: return true;
        default: return false;
    }
}

void GameSceneQuest::gotoQuestUI(int, int kind, int target) {
    if (!kindShortcutsChack(kind)) return;
    engine::RefPtr<GameSceneQuest> self(this);
    m_face.stop();
    // The window is closed and the popup state set to Playing before the next screen is opened, so
    // this does not overwrite a state set by that screen.
    BackToGamePlay();
    quests().Change_Quest_Read(m_nSlot);
    quests().set_cur_quest_state(m_nSlot, QuestSlotState::AfterUpdate);
    GameScene* shop = PivUtility::getGameScene();
    if (!shop) return;
    switch (kind) {
        case kLicenceShortcut1:
        case kLicenceShortcut2:
            // A positive target is opened directly and 0 opens the shop's current licence
            // category. With a negative target no screen opens, though the window has already
            // closed.
            if (target > 0)
                shop->onStartLicenses(false, target, true);
            else if (target == 0)
                shop->onStartLicenses(false, shop->getM_licenseCategory(), false);
            break;
        case 3: shop->onStartDecoShop(); break;
        case 7: shop->onStartEmployee(); break;
        case 8: shop->onStartCharacScene(); break;
        default:
            // Reached by kinds 14, 15, 16 and 19, the only ones the check at the top lets through
            // without a case of their own.
            if (GameSceneUI* hud = shop->getGameUI()) {
                hud->showFriendList();
                quests().MenuQuestVisible(false);
                hud->SetQuestArrow(false);
            }
            break;
    }
}

// The common way out for the handlers that close the window. Removal from the parent may drop the
// last reference, so self holds the window until the end, and callers that go on using members
// hold their own.
void GameSceneQuest::BackToGamePlay() {
    engine::RefPtr<GameSceneQuest> self(this);
    PivBaseLayer::BackToGamePlay();
    // Stops the polling, so no button is handled after the window has left the scene.
    unschedule(&GameSceneQuest::loopCheckTouched);
    GameScene* shop = PivUtility::getGameScene();
    if (getParent()) removeFromParentAndCleanup(true);
    if (GameSceneUI* hud = shop ? shop->getGameUI() : nullptr) hud->addMainMenuTouchDelegate();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
}
