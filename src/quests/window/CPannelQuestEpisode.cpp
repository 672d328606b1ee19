// The episode page of a story slot.
#include "quests/window/CPannelQuestEpisode.h"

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
#include "ui/Widgets.h"
#include "ui/script/uiutil.h"

namespace {

// Used for the gold and cash counts and also handed to the close button and the picture buttons.
constexpr engine::Color3B kMoney{84, 44, 44};
constexpr engine::Color3B kHeading{70, 30, 13};
constexpr engine::Color3B kSubject{119, 57, 72};
constexpr engine::Color3B kQuestTitle{152, 55, 12};
constexpr const char* kFolder = "Image_UI_Quest/Quest_Episode/";
// The three tables below share the quest index 0 to 2. Each picture starts 10 or 11 points right
// of its back and 15 above it, so a moved back needs its picture, loading and title places moved
// as well.
constexpr engine::Point kBackAt[3] = {{121, 9}, {238, 9}, {356, 9}};
constexpr engine::Point kPictureAt[3] = {{131, 24}, {249, 24}, {366, 24}};
constexpr engine::Point kLoadingAt[3] = {{178, 78}, {296, 78}, {413, 78}};
constexpr engine::Point kTitleAt[3] = {{178, 147 - 3}, {295, 147 - 3}, {413, 147 - 3}};
// The story line's name stands on its 132-point plate, clear of the plate's rounded ends: a long name is written
// smaller.
constexpr float kStoryTitleRoom = 116;
constexpr int kNoQuestionReward = 3;  // a quest that gives furniture shows no question mark

QuestManager& quests() {
    return *QuestManager::sharedQuestManager();
}

// The script's places of the episode's three quests.
constexpr const char* kImgBgIds[] = {"ep_sub1_imgbg", "ep_sub2_imgbg", "ep_sub3_imgbg"};
// The order inside each id table is the quest index that indexIn returns, so the tables must list
// the quests in the same order.
constexpr const char* kCompletedIds[] = {"ep_sub1_completed", "ep_sub2_completed", "ep_sub3_completed"};
constexpr const char* kCompletedTextIds[] = {"ep_sub1_completed_t", "ep_sub2_completed_t", "ep_sub3_completed_t"};
constexpr const char* kQuestionIds[] = {"ep_sub1_question", "ep_sub2_question", "ep_sub3_question"};
constexpr const char* kTouchLogs[] = {"_ep_sub1_imgbg touch", "_ep_sub2_imgbg touch", "_ep_sub3_imgbg touch"};

// The quest (0 to 2) whose element an id names, or -1.
int indexIn(const char* const (&ids)[3], const std::string& id) {
    // The id is compared by content, not by pointer. Callers test for n >= 0 before they use the
    // result as an index.
    for (int n = 0; n < 3; ++n)
        if (id == ids[n]) return n;
    return -1;
}

}  // namespace

// The slot is set before load runs, because load already reads the slot's episode. The virtual
// calls made from here reach this class's own versions, not those of a class derived from it.
CPannelQuestEpisode::CPannelQuestEpisode(int kind, int slot)
    : TakesTouches(true, nullptr, nullptr), m_eKind(tQuestEpisode(kind)), m_nSlot(slot) {
    ui::click();
    load(kScript);
    schedule(&CPannelQuestEpisode::loopCheckTouched);
}

// Repeats part of BackToGamePlay for a page that is destroyed without being closed. The face is
// stopped while the character's sprite is still there.
CPannelQuestEpisode::~CPannelQuestEpisode() {
    PivUtility::removeDownloadCallBack(this);
    m_face.stop();
    removeAllChildrenWithCleanup(true);
}

// The base load comes first: createControlsNoXml hides question marks and shows stamps that
// createControl has stored by then.
bool CPannelQuestEpisode::load(const char* script) {
    if (!UIBase::load(script)) return false;
    createControlsNoXml();
    return true;
}

void CPannelQuestEpisode::createControl(UIResource* resource) {
    UIBase::createControl(resource);
    const std::string& id = resource->id;
    // Gives back null when the script's sprite can't be made, so the members filled from it are
    // tested before each use.
    auto take = [this](const std::string& name, int z) {
        auto sprite = uiutil::SpritePivWithResource(idMap(), name);
        if (sprite) addChild(sprite.get(), z);
        return engine::RefPtr<engine::Sprite>(sprite.get());
    };
    if (id == "btn_close") {
        m_btnClose = createCloseButton(11, kMoney);
        if (m_btnClose) PivUtility::setCenterAnchorPoint(m_btnClose.get());
    } else if (int n = indexIn(kImgBgIds, id); n >= 0) {
        auto back = cUIButtonAction::createButton("Image_UI_Quest/questepisode_bg.png", "", 11, kMoney);
        if (!back) return;
        back->setAnchorPoint({0, 0});
        back->setPosition(kBackAt[n]);
        addChild(back.get(), 2);
        m_spImgBg[std::size_t(n)] = back;
    } else if (int c = indexIn(kCompletedIds, id); c >= 0) {
        // The assignment inside the condition is intended: it stores the sprite and tests it.
        // Stamps start hidden, and GenerateIcon shows them.
        if ((m_spCompleted[std::size_t(c)] = take(id, 3))) m_spCompleted[std::size_t(c)]->setVisible(false);
    } else if (int t = indexIn(kCompletedTextIds, id); t >= 0) {
        if ((m_spCompletedText[std::size_t(t)] = take(id, 4))) m_spCompletedText[std::size_t(t)]->setVisible(false);
    } else if (int q = indexIn(kQuestionIds, id); q >= 0) {
        m_spQuestion[std::size_t(q)] = take(id, 2);
    }
}

void CPannelQuestEpisode::createControlsNoXml() {
    EpisodeData* episode = quests().get_episode(m_nSlot);
    EpisodeSetData* set = quests().get_episode_set(m_nSlot);
    // Without episode data the page stays without texts and pictures, but the close button from
    // the script still works.
    if (!episode || !set) return;
    PivGameData* data = PivGameData::sharedData();
    questwindow::moneyLabel(*this, std::to_string(data->getM_gold()).c_str(), questwindow::kGoldCountBox,
                            engine::TextHAlignment::Right, questwindow::kGoldCountAt, 11, kMoney,
                            questwindow::kGoldCountRoom);
    questwindow::moneyLabel(*this, std::to_string(data->getM_cash()).c_str(), {80, 20}, engine::TextHAlignment::Right,
                            {394, 302}, 11, kMoney);
    auto label = [this](const std::string& text, engine::Point at, int size, engine::Color3B colour,
                        engine::Point anchor, int z = 0) {
        auto made = engine::LabelTTF::create(text, ui::kFont, float(size));
        made->setColor(colour);
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        addChild(made.get(), z);
        return made;
    };
    ui::addFittedLabel(*this, episode->story_title, {76, 262 - 1}, kStoryTitleRoom, 10, ui::kWhite)
        ->setAnchorPoint({0.5f, 0});
    label(episode->ep_title, {162, 262 - 3}, 12, kHeading, {0, 0});
    const auto lines = questwindow::parseString(episode->ep_subject, "\n");
    constexpr engine::Point kSubjectAt[2] = {{296, 220}, {298, 204}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::log("%s", lines[i].c_str());
        // The page has places for two lines; further lines of the subject are only logged.
        if (i < 2) label(lines[i], kSubjectAt[i], 10, kSubject, {0.5f, 0});
    }
    for (std::size_t n = 0; n < 3; ++n)
        m_labelQuestTitle[n] = label(set->set[n].story_title, kTitleAt[n], 9, kQuestTitle, {0.5f, 0}, 2);
    // Starts at the second quest; the first one's mark stays as the script made it.
    for (std::size_t n = 1; n < 3; ++n)
        if (m_spQuestion[n]) m_spQuestion[n]->setVisible(set->set[n].reward_type != kNoQuestionReward);
    m_nImgChar = episode->ep_imgchar;
    if (auto npc = PivUtility::initPivSprite(engine::String::format("ep_charc%d", m_nImgChar)->text(), kFolder)) {
        m_spNpc = npc;
        m_spNpc->setAnchorPoint({0, 0});
        m_spNpc->setPosition({0, 0});
        addChild(m_spNpc.get(), 1);
        m_face.start(m_spNpc.get(), std::to_string(m_nImgChar), m_nImgChar, questwindow::Side::Left, false);
    }
    const QuestData* quest = quests().get_cur_quest(m_nSlot);
    // A slot without a current quest counts as story number 1.
    const int q = quest ? quest->story_no : 1;
    // Turns the story number into a place from 0 to 2. Slot 1 counts one place further than the
    // others: number 5 gives 5 % 3 = 2 there, but (5 - 1) % 3 = 1 in another slot. The added 3
    // keeps number 0 in range, as -1 becomes 2.
    const int reached = m_nSlot == 1 ? q % 3 : ((q - 1) % 3 + 3) % 3;
    // Draws the reached quest and those before it. Later places keep a null picture, which
    // loopCheckTouched reads as "not reached".
    for (int n = reached; n >= 0; --n) GenerateIcon(n);
}

// Serves both the first drawing and the redrawing after a download, so it first takes away the
// icon that stands at the place.
void CPannelQuestEpisode::GenerateIcon(int n) {
    EpisodeSetData* set = quests().get_episode_set(m_nSlot);
    if (!set || n < 0 || n > 2) return;
    const std::size_t at = std::size_t(n);
    if (m_icon[at] && m_icon[at]->getParent()) m_icon[at]->removeFromParentAndCleanup(true);
    m_icon[at] = engine::make<cPivIcon>();
    // The download may finish after the page is gone; a strong reference in the callback would
    // keep the closed page alive.
    engine::WeakPtr<CPannelQuestEpisode> weak(this);
    const std::string& thumb = set->set[at].story_thumb;
    const bool present = PivUtility::isExistResourceFile(
        "/story_image", thumb, true, this,
        [weak, n] {
            CPannelQuestEpisode* panel = weak.get();
            if (!panel) return;
            if (n == 0) panel->finishDownloadIconResource1();
            if (n == 1) panel->finishDownloadIconResource2();
            if (n == 2) panel->finishDownloadIconResource3();
        },
        true);
    // Set even while the file is still loading, so a reached place can already be touched during
    // its loading animation.
    m_spPicture[at] = engine::Sprite::create();
    // A file that is there but can't be made into a sprite also ends in the loading animation.
    if (present &&
        PivUtility::initSpriteWithFile(m_spPicture[at].get(), PivUtility::getResourceFilePath("/story_image", thumb))) {
        m_spPicture[at]->setAnchorPoint({0, 0});
        m_spPicture[at]->setPosition(kPictureAt[n]);
        m_spPicture[at]->setScaleX(1.08f);
        m_spPicture[at]->setScaleY(0.95f);
        m_icon[at]->initIcon(m_spPicture[at].get());
        // A later quest reached means the one before it is done.
        if (n >= 1) {
            // Drawing place n stamps place n - 1, and only once the picture of n is there. The
            // third quest therefore gets no stamp from here.
            if (auto& stamp = m_spCompleted[at - 1]) stamp->setVisible(true);
            if (auto& text = m_spCompletedText[at - 1]) text->setVisible(true);
        }
    } else {
        m_icon[at]->initLoadingAni(kLoadingAt[n]);
    }
    addChild(m_icon[at].get(), 2);
}

// Buttons are polled rather than calling back, since touchBegan claims no touch for the page
// itself.
void CPannelQuestEpisode::loopCheckTouched(float) {
    if (PivUtility::getGamePopupState() != int(PopupState::Quest)) return;
    // The handlers below take the page off its parent, which may drop the last other reference
    // while this method still runs.
    engine::RefPtr<CPannelQuestEpisode> self(this);
    // Returns at once, because the page is already closed after the handler.
    if (m_btnClose && m_btnClose->isSelected()) return onBtnX();
    for (int n = 0; n < 3; ++n) {
        cUIButtonAction* back = m_spImgBg[std::size_t(n)].get();
        if (!back || !m_spPicture[std::size_t(n)]) {
            // Drops the selection of a quest not reached yet, so that it isn't left pending for a
            // later round.
            if (back) back->setUnselected();
            continue;
        }
        if (!back->isSelected()) continue;
        engine::log("%s", kTouchLogs[n]);
        return story_Image_Touch(n + 1);
    }
}

// The quest number is ignored: whichever picture is touched, the slot's current quest opens.
// Closing comes first, because BackToGamePlay sets the popup state to Playing and would overwrite
// the state of a menu opened before it.
void CPannelQuestEpisode::story_Image_Touch(int) {
    engine::RefPtr<CPannelQuestEpisode> self(this);
    BackToGamePlay();
    quests().OpenQuestMenu(m_nSlot);
}

void CPannelQuestEpisode::onBtnX() {
    engine::RefPtr<CPannelQuestEpisode> self(this);
    engine::log("BackToGamePlay Call");
    BackToGamePlay();
}

// Both ways out, the close button and a picture, pass through here. Downloads are cancelled and
// the icons dropped before the page leaves its parent, and the self reference keeps the members
// valid for the steps after that.
void CPannelQuestEpisode::BackToGamePlay() {
    engine::RefPtr<CPannelQuestEpisode> self(this);
    PivBaseLayer::BackToGamePlay();
    PivUtility::removeDownloadCallBack(this);
    for (auto& icon : m_icon) {
        if (icon && icon->getParent()) icon->removeFromParentAndCleanup(true);
        icon = nullptr;
    }
    m_face.stop();
    unschedule(&CPannelQuestEpisode::loopCheckTouched);
    GameScene* shop = PivUtility::getGameScene();
    if (getParent()) removeFromParentAndCleanup(true);
    if (GameSceneUI* hud = shop ? shop->getGameUI() : nullptr) hud->addMainMenuTouchDelegate();
    // Leaving the page is what moves the slot on to its stored next state, whether or not a
    // picture was touched.
    if (QuestStateData* state = quests().get_slot(m_nSlot)) quests().set_cur_quest_state(m_nSlot, state->s_next_state);
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    ui::click();
}

// Redraws the first place; no quest comes before it, so no stamp changes.
void CPannelQuestEpisode::finishDownloadIconResource1() {
    GenerateIcon(0);
}

// Once its picture is drawn, this also brings up the first quest's stamp.
void CPannelQuestEpisode::finishDownloadIconResource2() {
    GenerateIcon(1);
}

// In the same way, this brings up the second quest's stamp.
void CPannelQuestEpisode::finishDownloadIconResource3() {
    GenerateIcon(2);
}
