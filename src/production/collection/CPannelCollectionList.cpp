/*
 * Draws one city's collection sets as a row of cells that scrolls sideways, and opens the set
 * whose platform is tapped. ShowCollectionList puts up the frame and sends two requests;
 * SetCollectionList then builds the list with cells that hold just their row, and showItems has
 * the cells near the current page draw themselves. A finished touch is offered to the header
 * buttons, the list, the title and the platforms, in that order. Leaving goes through
 * BackToGamePlay, which empties the panel but notes the page, so that the next list built can
 * return to it.
 */
#include "production/collection/CPannelCollectionList.h"

#include <cmath>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/GameSceneLicenses.h"
#include "production/collection/CPannelCollection.h"
#include "production/collection/CPannelCollectionListDP.h"
#include "production/collection/CPannelLicCollection.h"
#include "production/collection/CollectionFrame.h"
#include "production/collection/CollectionSets.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace {

constexpr int kAnimationZ = 450;
constexpr int kHelpTopic = 71;
constexpr float kTapSlack = 5;   // points a tap may move
constexpr float kHeaderY = 270;  // touches above belong to the panel's own buttons
constexpr int kCellsLoaded = 5;
// Seconds each frame of the reward animation stays up, indexed by m_aniStep; the length has to
// match the three frames that the strip is cut into.
constexpr float kFrameDelays[3] = {0.3f, 0.4f, 0.5f};
// The platform holds the licence hearts (cell height 26) and the set's name (45) inside its stitched seam, and
// stands a little right of the hearts, so that the name written right of them keeps clear of the seam and the next
// cell's platform stays beyond the list's window until the list scrolls.
constexpr engine::Point kPlatformAt{60, 35};
// The cell's mannequin stands on its platform: at this scale the 80-point body reaches from just above the
// platform's top edge (cell height 57) to just under the top of the list, which cuts whatever stands higher (cell
// height 243).
constexpr engine::Point kMannequinAt{50, 150};
constexpr float kMannequinScale = 2.3f;
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";

}  // namespace

// --- the cell ---

void CPannelCollectionListDP::setCollectionList(engine::Dictionary* row, int index) {
    // Nothing is drawn here: the cell keeps its row until loadSprite is called, so a long list
    // doesn't build every mannequin at once.
    m_row = row;
    m_index = index;
}

int CPannelCollectionListDP::getCollectionListNum() const {
    return m_row ? PivUtility::valueForKeyInt("CollectionSet_Num", m_row.get()) : 0;
}

void CPannelCollectionListDP::loadSprite() {
    // showItems calls this again for cells it has already reached, so the flag lets the sprites be
    // built once.
    if (m_isLoaded || !m_row) return;
    m_isLoaded = true;
    const auto owned = collection::ownedOf(m_row.get());
    m_mannequin = engine::make<collection::Mannequin>(PivUtility::valueForKeyInt("CollectionSet_SEX", m_row.get()),
                                                      owned, int(PopupState::CollectionDetail));
    m_mannequin->setPosition(kMannequinAt);
    m_mannequin->setScale(kMannequinScale);
    addChild(m_mannequin.get(), ZOrder::Mannequin);
    // Kind 1 sets get their own platform here and their own animation strip in showGrade; both
    // places must test the same value.
    const bool special = PivUtility::valueForKeyInt("Collection_Kind", m_row.get()) == 1;
    m_platform = ui::addPicture(*this, std::string(kLicense) + (special ? "platform_it" : "platform"), kPlatformAt,
                                ui::Anchor::Centre, ZOrder::Top);
    ui::addLabel(*this, WZUserData::cutHangle(m_row->valueForKey("CollectionSet_Name"), 18), {62, 45}, 8, ui::kWhite,
                 ui::Anchor::Centre, {}, ZOrder::Top);
    const int slots = collection::slotsOf(m_row.get());
    // Keeps a shorter row of marks centred near x 56: five slots run from 24 to 88, four from 31
    // to 79, three from 40 to 72.
    const float shift = slots == 4 ? 7 : slots == 3 ? 16 : 0;
    for (int i = 0; i < slots; ++i) {
        const engine::Point at{24 + 16 * float(i) + shift, 26};
        m_gradeBacks.push_back(
            ui::addPicture(*this, std::string(kLicense) + "platform_grade_back", at, ui::Anchor::Centre, ZOrder::Top));
        auto mark =
            ui::addPicture(*this, std::string(kLicense) + "platform_grade", at, ui::Anchor::Centre, ZOrder::Top);
        // A mark starts hidden and is stored even when its picture is null, so that the index in
        // m_grades stays the slot number.
        if (mark) mark->setVisible(false);
        m_grades.push_back(mark);
    }
    m_completed = ui::addPicture(*this, std::string(kLicense) + "completed", {18, 26}, ui::Anchor::Centre, ZOrder::Top);
    if (m_completed) m_completed->setVisible(false);
    showGrade();
}

// Lights as many marks as there are owned licences, counted from the left and not matched to
// particular slots: three owned out of five lights marks 0, 1 and 2. The smaller of the two counts
// is used, so the loop can't run past the marks. Needs the sprites that loadSprite makes.
void CPannelCollectionListDP::showGrade() {
    const auto owned = collection::ownedOf(m_row.get());
    m_litGrades = int(std::min(owned.size(), m_grades.size()));
    for (int i = 0; i < m_litGrades; ++i)
        if (m_grades[std::size_t(i)]) m_grades[std::size_t(i)]->setVisible(true);
    // A rewarded set trades its marks for the "completed" badge and the animation; litGrades()
    // then reports 0 although the licences are owned.
    if (!collection::isRewarded(getCollectionListNum())) return;
    for (auto& sprites : {&m_gradeBacks, &m_grades})
        for (auto& sprite : *sprites)
            if (sprite) sprite->setVisible(false);
    m_litGrades = 0;
    if (m_completed) m_completed->setVisible(true);
    const bool special = PivUtility::valueForKeyInt("Collection_Kind", m_row.get()) == 1;
    m_aniSprite =
        ui::addPicture(*this, special ? "Image_Ani/ani_perfect_goldmanequin.png" : "Image_Ani/ani_perfect_manequin.png",
                       {kPlatformAt.x, kPlatformAt.y + 50}, ui::Anchor::Centre, kAnimationZ);
    if (m_aniSprite && m_aniSprite->getTexture()) {
        const auto size = m_aniSprite->getTexture()->getContentSize();
        // The texture is a strip of three frames side by side, so a 300-point strip shows 100
        // points at a time. The first frame is cut out at once, as the whole strip would show
        // until the timer fires.
        m_aniSprite->setTextureRect({0, 0, size.width / 3, size.height});
        m_aniStep = 0;
        scheduleOnce(&CPannelCollectionListDP::updateAniFrame, kFrameDelays[0]);
    }
}

// Shows frame m_aniStep, then moves the step on in the cycle 0, 1, 2, 0 and schedules itself
// again, which keeps the animation going.
void CPannelCollectionListDP::updateAniFrame(float) {
    if (!m_aniSprite || !m_aniSprite->getTexture()) return;
    const auto size = m_aniSprite->getTexture()->getContentSize();
    m_aniSprite->setTextureRect({size.width / 3 * float(m_aniStep), 0, size.width / 3, size.height});
    // Read before the step moves on, because the delay belongs to the frame just put up: frame 1
    // stays 0.4 seconds.
    const float delay = kFrameDelays[m_aniStep];
    m_aniStep = (m_aniStep + 1) % 3;
    scheduleOnce(&CPannelCollectionListDP::updateAniFrame, delay);
}

// The badge exists hidden from loadSprite on, so its visibility decides and not its presence.
bool CPannelCollectionListDP::showsCompleted() const {
    return m_completed && m_completed->isVisible();
}

// False until loadSprite has made the platform, so a cell not yet drawn can't be hit.
bool CPannelCollectionListDP::hitsPlatform(engine::Point point) const {
    return m_platform && PivUtility::PtInRectToSpace(m_platform.get(), point);
}

int CPannelCollectionListDP::touchEndedWithLocation(engine::Point point) {
    return hitsPlatform(point) ? 1 : 0;
}

// --- the panel ---

void CPannelCollectionList::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_savedPosition = 0;
    m_city = 0;
}

void CPannelCollectionList::ShowCollectionList(int city) {
    if (!m_scene) m_scene = PivUtility::getGameScene();
    if (!m_scene) return;
    // The panel may still be attached when another city is shown, and a node that has a parent
    // must not be added again.
    if (!getParent()) m_scene->addChild(this, ShopZOrder::Panel, int(PopupState::CollectionDetail));
    // An empty array stands in until SetCollectionList fills it, so openSet refuses every index
    // and no row of the previous city can be opened.
    m_rows = engine::Array::create();
    m_city = city;
    GenerateSpriteUI();
    PivSendData::callGetPressLicReward();
    PivSendData::callGetPressLic();
}

void CPannelCollectionList::GenerateSpriteUI() {
    removeAllChildrenWithCleanup(true);
    // The list was a child and has just been detached; dropping the reference stops touches and
    // showItems from working on it until a new one is built.
    m_list = nullptr;
    const collection::Frame frame = collection::addFrame(*this, m_goldLabel, m_cashLabel);
    m_title = frame.title;
    m_close = frame.close;
    m_help = frame.help;
    // The hint reads between its two arrows, under the header's line (y 269) and over the list's backdrop. The left
    // arrow starts at its x: centred there, it reached onto the window's stitched seam 4 points in.
    ui::addLabel(*this, "Cek koleksi dengan mengeser ke samping", {240, 260}, 11, ui::kBrown, ui::Anchor::Centre, {},
                 ZOrder::Top);
    ui::addLabel(*this, "◀", {8, 260}, 11, ui::kBrown, ui::Anchor::Left, {}, ZOrder::Top);
    ui::addLabel(*this, "▶", {465, 260}, 11, ui::kBrown, ui::Anchor::Centre, {}, ZOrder::Top);
    ui::addPicture(*this, std::string(kLicense) + "collection_back", {240, 127}, ui::Anchor::Centre, ZOrder::Top);
}

// Replaces the whole list, cells included, so marks and badges follow the current state of the
// sets. Can be called repeatedly: the old list is detached first.
void CPannelCollectionList::SetCollectionList() {
    m_rows = collection::setsOfCity(m_city);
    if (m_list) m_list->removeFromParentAndCleanup(true);
    m_list = engine::make<cUICustomScroll>(480, 252);
    m_list->initScroll(3, int(m_rows->count()), 1, {0, 0});
    m_list->setUseSubScroll(true, false);
    m_list->setSubScrollVisible(false);
    // A new list has to be told the setting, or a setTouchEnable(false) made before the rebuild
    // would be lost.
    m_list->setEnable(m_enabled);
    for (std::size_t i = 0; i < m_rows->count(); ++i) {
        auto cell = engine::make<CPannelCollectionListDP>();
        cell->setCollectionList(m_rows->at<engine::Dictionary>(i), int(i));
        // The step equals the cell's getItemWidth() of 115, so cells stand edge to edge: cell 2
        // starts at 235.
        cell->setPosition(5 + 115 * float(i), 9);
        m_list->addItem(cell.get());
    }
    m_list->loadItemFn(this, [this] { showItems(); });
    addChild(m_list.get(), ZOrder::Top);
    // Draws the first cells directly instead of relying on the list's callback to do it.
    showItems();
}

// Draws up to five cells starting at the page to show, for example 4 to 8 on page 4, and stops at
// the end of the list. A page saved by BackToGamePlay takes precedence over the list's own.
void CPannelCollectionList::showItems() {
    if (!m_list) return;
    const int first = m_savedPosition > 0 ? m_savedPosition : m_list->getCurPage();
    for (int i = first; i < first + kCellsLoaded && i < m_list->getItemCount(); ++i)
        if (auto* cell = m_list->getItemIdx(i)) cell->loadSprite();
    // The saved page is used once: after the jump it is cleared, so that later calls follow the
    // scrolling. Page 0 needs no jump.
    if (m_savedPosition > 0) {
        m_list->setMoveCurrentIndex(m_savedPosition);
        m_savedPosition = 0;
    }
}

CPannelCollectionListDP* CPannelCollectionList::cellAt(int index) const {
    return m_list ? dynamic_cast<CPannelCollectionListDP*>(m_list->getItemIdx(index)) : nullptr;
}

int CPannelCollectionList::getCollectionNum(int setNumber) const {
    for (std::size_t i = 0; m_rows && i < m_rows->count(); ++i)
        if (auto* row = m_rows->at<engine::Dictionary>(i);
            row && PivUtility::valueForKeyInt("CollectionSet_Num", row) == setNumber)
            return int(i);
    return 0;
}

void CPannelCollectionList::setTouchEnable(bool enable) {
    // Remembered here too, since there may be no list yet; SetCollectionList passes the value on.
    m_enabled = enable;
    if (m_list) m_list->setEnable(enable);
}

// Leaves the panel and hands its rows to the detail. An index outside the rows, or a panel without
// a scene, does nothing.
void CPannelCollectionList::openSet(int index) {
    if (!m_rows || index < 0 || std::size_t(index) >= m_rows->count() || !m_scene) return;
    // BackToGamePlay detaches the panel, which may drop the last reference to it; this one keeps
    // it alive to the end. The rows and the scene are held in locals for the same reason.
    engine::RefPtr<CPannelCollectionList> self(this);
    engine::RefPtr<engine::Array> rows = m_rows;
    const int number =
        PivUtility::valueForKeyInt("CollectionSet_Num", rows->at<engine::Dictionary>(std::size_t(index)));
    GameScene* scene = m_scene;
    BackToGamePlay();
    // Must follow BackToGamePlay, which sets the state to Playing and would overwrite this one.
    scene->setGamePopupState(PopupState::CollectionItem, true, true);
    if (CPannelCollection* detail = scene->getM_pannelCollection()) {
        int shown = 0;
        for (std::size_t i = 0; i < rows->count(); ++i)
            if (PivUtility::valueForKeyInt("CollectionSet_Num", rows->at<engine::Dictionary>(i)) == number)
                shown = int(i);
        detail->showCollect(shown, rows.get(), true);
    }
    ui::click();
}

bool CPannelCollectionList::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    engine::log("GamePopupState -> %d", PivUtility::getGamePopupState());
    if (!m_scene || m_scene->getNetworkLock() || m_scene->isEndPopup() ||
        m_scene->getGamePopupState() != PopupState::CollectionDetail)
        return false;
    // Kept so that touchEnded can tell a tap from a scroll.
    m_touchStart = touch->getLocation();
    // Header touches are claimed without telling the list; lower down, the list decides whether
    // the touch is taken.
    if (m_touchStart.y >= kHeaderY || !m_list) return true;
    return m_list->touchBegan(touch, event);
}

void CPannelCollectionList::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    // Unlike the other two handlers this one also stops in tutorial mode, so the list can't be
    // dragged then.
    if (!m_scene || m_scene->getNetworkLock() || m_scene->isEndPopup() ||
        m_scene->getGamePopupState() == PopupState::TwoButtonPopup || m_scene->getM_isTutorialMode())
        return;
    if (m_list) m_list->touchMoved(touch, event);
}

void CPannelCollectionList::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    if (!m_scene || m_scene->getNetworkLock() || m_scene->isEndPopup() ||
        m_scene->getGamePopupState() != PopupState::CollectionDetail)
        return;
    // The close button, the title and a platform can each detach the panel while this method is
    // still running.
    engine::RefPtr<CPannelCollectionList> self(this);
    const engine::Point point = touch->getLocation();
    if (tapButtons(point)) return;
    if (m_list) m_list->touchEnded(touch, event);
    // The title leads back to the city map. The scene is copied first and the state set after
    // leaving, as in openSet.
    if (m_title && PivUtility::PtInRectToSpace(m_title.get(), point)) {
        GameScene* scene = m_scene;
        BackToGamePlay();
        scene->setGamePopupState(PopupState::CollectionList, true, true);
        if (CPannelLicCollection* map = scene->getM_pannelLicCollection()) map->ShowCollectMap();
        ui::click();
        return;
    }
    // Straight-line distance: a finger that moved 3 across and 4 up is at exactly 5 and still
    // taps, while 4 and 4 gives about 5.7 and counts as a scroll.
    if (std::hypot(point.x - m_touchStart.x, point.y - m_touchStart.y) > kTapSlack || !m_list) return;
    const int current = m_list->getCurPage();
    // Tests a window around the current page, for example cells 2 to 9 on page 5, and skips cells
    // that haven't been drawn.
    for (int i = std::max(0, current - 3); i <= current + 4; ++i) {
        CPannelCollectionListDP* cell = cellAt(i);
        if (cell && cell->m_isLoaded && cell->hitsPlatform(point)) {
            openSet(i);
            return;
        }
    }
}

// The panel takes the touches of its header, so its own buttons are hit-tested here.
bool CPannelCollectionList::tapButtons(engine::Point point) {
    return collection::tapFrameButtons(point, m_close.get(), m_help.get(), m_scene, kHelpTopic, ZOrder::Question,
                                       [this] {
                                           // This way out clears the tab flag before leaving;
                                           // openSet and the title leave it as it is.
                                           GameSceneLicenses::bClicked_Tab = false;
                                           BackToGamePlay();
                                       });
}

void CPannelCollectionList::BackToGamePlay() {
    engine::RefPtr<CPannelCollectionList> self(this);
    PivBaseLayer::BackToGamePlay();
    PivUtility::removeDownloadCallBack(this);
    // The page has to be read before the list is dropped below. m_rows and m_city are left as they
    // are.
    if (m_list) m_savedPosition = m_list->getCurPage();
    GameScene* scene = m_scene;
    removeAllChildrenWithCleanup(true);
    m_list = nullptr;
    m_title = nullptr;
    m_close = m_help = nullptr;
    if (!scene) return;
    collection::showHudAgain(*scene);
    // Callers that go on to another panel set their own state after this returns.
    scene->setGamePopupState(PopupState::Playing, true, true);
    removeFromParentAndCleanup(false);
}
