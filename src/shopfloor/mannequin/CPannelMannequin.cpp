/*
 * Runs the screen on which the player dresses one shop mannequin from the hanger stock.
 * initWithScene has to come first, then setVariableWithID, which copies the outfit and the stock,
 * sorts the stock by kind, builds the widgets and slides them in. A tap on a card changes
 * m_userSetting, and the pose, the garments, the figure and the rating are then worked out from it
 * in that order. Finishing hands a copy of the outfit to GameScene and saves it through
 * PivSendData before BackToGamePlay tears the screen down. Sex, outfit and pose are static, so
 * they outlive the panel.
 */
#include "shopfloor/mannequin/CPannelMannequin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "quests/CPannelTutorial.h"
#include "shopfloor/mannequin/CPannelMannequinDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/scripted/PopupTrainingQustion.h"

// Held to 0 or 1 by setVariableWithID, because it indexes the two-entry folder and part-name
// tables.
int CPannelMannequin::m_SEX = 0;
engine::RefPtr<engine::Array> CPannelMannequin::m_userSetting;
// Slot 0 repeats the sex, slot 2 is the pose of the upper body and slot 3 that of the lower body;
// setMannequinPose leaves slot 1 at 0.
std::array<int, 4> CPannelMannequin::m_POSE{};

namespace {

constexpr const char* kUi = "Image_UI/phone/";
constexpr const char* kBodyFolder[2] = {"/Manequin/body/female", "/Manequin/body/male"};
constexpr int kListWidth = 320, kListHeight = 252;
// The list stands low enough that its 240-point cards (from 9 up) end under the tab row at 270, and the divider's bar,
// along its picture's foot 22 points under its centre, runs across the window between the two.
// Its window starts inside the screen's frame, so that its rows are not moved in off the frame and its second card
// ends inside the window.
constexpr engine::Point kListAt{4, 8};
constexpr engine::Point kDividerAt{240, 274};
constexpr float kCellStep = 158;
// A press from x 325 rightwards never reaches the list, and one at y 26 or lower left of that is
// not claimed at all. On release a card answers if the finger moved at most 5 points and lifted
// left of x 342.
constexpr float kTapDistance = 5, kCellEdgeX = 342, kButtonAreaX = 325, kBottomStripY = 26;
constexpr int kHelpTopic = 22;
// Two lines of a caption fit the face of a small button, above its rim, at this size.
constexpr int kButtonFont = 9;
// The right of the stage, clear of the figure and inside the stage's seam: the rating over its gauge, and the style
// set's card, its caption centred on the card's band and its markers in three rows on the cream below.
constexpr engine::Point kRatingAt{452, 198}, kGaugeAt{452, 181}, kSetCardAt{452, 107};
constexpr float kSetCaptionWidth = 34, kSetCaptionRise = 27, kSetStampY = 88;
constexpr engine::Point kSetMarkerAt[] = {{443, 104}, {461, 104}, {443, 88}, {461, 88}, {452, 72}};
constexpr int kTutorialStep = 7;
constexpr std::uint8_t kDim = 76, kLit = 255;
constexpr int kItSetScore = 100;

engine::Dictionary* recordAt(engine::Array* list, std::size_t i) {
    return list ? list->at<engine::Dictionary>(i) : nullptr;
}

// The licence row of a licence number, or null.
engine::Dictionary* licenceRow(int licence) {
    // The licence number is itself the row index, so a negative one is refused before the cast to
    // size_t would turn it into a huge index.
    engine::Array* table = GameSceneLicenses::_LICENSEARR();
    return table && licence >= 0 ? table->at<engine::Dictionary>(std::size_t(licence)) : nullptr;
}

// An unknown letter keeps the pose the caller passes in, so a bad table entry changes nothing.
int poseOfLetter(char letter, int otherwise) {
    switch (letter) {
        case 'a': return 0;
        case 'b': return 1;
        case 'c': return 2;
        default: return otherwise;
    }
}

}  // namespace

// --- rules ---

CPannelMannequin::ScoreShown CPannelMannequin::scoreShown(int score, bool set) {
    // The fraction fills the gauge in bands that do not touch: 30 gives 30/59 * 0.24, about 0.12,
    // 59 gives 0.24, 60 jumps to 0.294 and 99 ends near 0.485. From 100 on it is fixed at 0.74, or
    // 1.0 for a complete set, however high the score goes.
    if (score <= 0) return {};
    if (score < 60) return {kGood, "mannequin_good", nullptr, float(score) / 59 * 0.24f};
    if (score < kItSetScore) return {kLike, "mannequin_like", "Sound/i_like_it.mp3", float(score) / 100 * 0.49f};
    if (set) return {kPerfect, "mannequin_perfect", "Sound/perfect.mp3", 1.0f};
    return {kExcellent, "mannequin_excellent", "Sound/excellent.mp3", 0.74f};
}

// Starts again from pose 0 and lets the worn pieces set it, so a piece taken off leaves no pose
// behind. It has to run after each change to m_userSetting and before loadClothes, which reads
// m_POSE.
void CPannelMannequin::setMannequinPose() {
    m_POSE = {m_SEX, 0, 0, 0};
    for (std::size_t i = 0; m_userSetting && i < m_userSetting->count(); ++i) {
        engine::Dictionary* piece = recordAt(m_userSetting.get(), i);
        const int kind = intOf(piece, "Kind");
        if (kind == MannequinKind::Top) m_POSE[2] = intOf(piece, "Mpose");
        if (kind == MannequinKind::Bottom) m_POSE[3] = intOf(piece, "Mpose");
        if (kind == MannequinKind::OnePiece) {
            // A one-piece covers both halves, so its pose is two letters, upper then lower: "ba"
            // gives slot 2 the value 1 and slot 3 the value 0. Text of another length is ignored.
            const engine::String* letters = ClicenseData::getOnePiecePoseByLicense(intOf(piece, "LicenseNum"));
            if (letters && letters->text().size() == 2) {
                m_POSE[2] = poseOfLetter(letters->text()[0], m_POSE[2]);
                m_POSE[3] = poseOfLetter(letters->text()[1], m_POSE[3]);
            }
        }
    }
    // A man's body has the poses a and b only.
    if (m_SEX == 1)
        for (int k : {2, 3})
            if (m_POSE[std::size_t(k)] > 1) m_POSE[std::size_t(k)] = 0;
}

// --- opening ---

CPannelMannequin::CPannelMannequin() = default;
CPannelMannequin::~CPannelMannequin() = default;

cUICustomScroll* CPannelMannequin::getScroller() {
    return m_list.get();
}

// Only closing matters here: it lifts the input block that a tap on a card's sell area set.
// Passing true changes nothing.
void CPannelMannequin::setPopupOpen(bool open) {
    if (!open) m_isInputBlocked = false;
}

engine::Array* CPannelMannequin::categoryList(int category) const {
    return category >= 0 && category < kCategories ? m_lists[std::size_t(category)].get() : nullptr;
}

// Creates m_openingOutfit, which setVariableWithID uses without a null check, so this has to run
// before it.
void CPannelMannequin::initWithScene(GameScene* scene) {
    PivBaseLayer::init();
    m_winSize = engine::Director::shared().getWinSize();
    m_scene = scene;
    m_category = 0;
    linkWithBitmap();
    m_openingOutfit = engine::Array::create();
    m_isInputBlocked = m_isOutfitChanged = m_isSetComplete = m_isScoreSound = m_isTutorial = false;
    m_tutorialStage = 0;
    m_isTouchArmed = true;
    // A rating sounds only when it differs from the last one, so a first piece that scores no more
    // than "good" stays silent.
    m_rating = kGood;
    unschedule(&CPannelMannequin::loopCheckTouched);
    schedule(&CPannelMannequin::loopCheckTouched);
}

// Names are looked up by sex and then by pose. The third male entry is empty because
// setMannequinPose never leaves a man in pose 2, and the drawing code skips empty names.
void CPannelMannequin::linkWithBitmap() {
    m_headNames = {"M_head_0", "M_m_head_1"};
    m_chestNames = {{{"M_chest_0_a", "M_chest_0_b", "M_chest_0_c"}, {"M_m_chest_1_a", "M_m_chest_1_b", ""}}};
    m_hipNames = {{{"M_hip_0_a", "M_hip_0_b", "M_hip_0_c"}, {"M_m_hip_1_a", "M_m_hip_1_b", ""}}};
}

// Outfit and stock go into arrays of this screen's own, so putting pieces on or off does not alter
// the caller's arrays. Either may be null, which counts as empty.
void CPannelMannequin::setVariableWithID(int mannequinId, engine::Array* userSetting, engine::Array* hangerItems,
                                         int sex, GameSceneLicenses* licences) {
    ui::drop(m_body);
    m_body = engine::Sprite::create();
    m_SEX = sex != 0 ? 1 : 0;
    m_mannequinId = unsigned(mannequinId);
    m_userSetting = engine::Array::create();
    if (userSetting) m_userSetting->addObjectsFromArray(*userSetting);
    // Keeps the licence numbers worn on arrival as text; completeOutfit compares the final outfit
    // with them.
    m_openingOutfit->removeAllObjects();
    for (std::size_t i = 0; i < m_userSetting->count(); ++i)
        m_openingOutfit->addObject(MakeCCString("%d", intOf(recordAt(m_userSetting.get(), i), "LicenseNum")));
    m_licences = licences;
    m_body->setScale(PivUtility::isRetinaDisplay() ? 2.3f : 1.2f);
    m_hangerItems = engine::Array::create();
    if (hangerItems) m_hangerItems->addObjectsFromArray(*hangerItems);
    m_chosenIndex = 100;
    // Sorting has to come before showMannequin, which fills the list from the sorted arrays. The
    // figure is attached last because showMannequin is what creates m_container on the first
    // opening.
    sortItem();
    showMannequin();
    m_body->setPosition(400, 157);
    if (m_container) m_container->addChild(m_body.get(), ZOrder::Mannequin);
}

// List 0 holds the whole stock and lists 1 to kCategories - 1 hold one kind each; a piece of any
// other kind shows up in list 0 alone. The arrays are replaced, not emptied, so a pointer taken
// earlier from categoryList must not be kept across this call.
void CPannelMannequin::sortItem() {
    for (auto& list : m_lists) list = engine::Array::create();
    for (std::size_t i = 0; i < m_hangerItems->count(); ++i) {
        engine::Dictionary* item = recordAt(m_hangerItems.get(), i);
        if (!item) continue;
        m_lists[0]->addObject(item);
        const int kind = intOf(item, "Kind");
        if (kind >= 1 && kind < kCategories) m_lists[std::size_t(kind)]->addObject(item);
    }
}

void CPannelMannequin::showMannequin() {
    m_isOutfitChanged = false;
    // The widgets are built once and reused; later openings only reset them.
    if (!m_container) MannequinSpritesUI();
    for (int i = 0; i < kCategories; ++i)
        if (m_tabHighlights[std::size_t(i)]) m_tabHighlights[std::size_t(i)]->setVisible(i == 0);
    redrawLabels();
    if (m_scene && m_scene->getM_isTutorialMode() && m_scene->getM_isCurrTutorialStep() == kTutorialStep) {
        m_isTutorial = true;
        if (CPannelTutorial* tutorial = m_scene->getM_isPannelTutorial()) tutorial->RemoveSpritesFromMain();
    }
    if (!m_list) {
        m_list = engine::make<cUICustomScroll>(kListWidth, kListHeight);
        m_list->initScroll(2, 0, 1, kListAt);
        m_list->setUseSubScroll(false, false);
        m_list->setSubScrollVisible(false);
        // The list calls back into showItems to have its cells loaded as it scrolls.
        m_list->loadItemFn(this, [this] { showItems(); });
        m_container->addChild(m_list.get(), 2);
    }
    ResetDPList();
    // The panel starts one screen width to the left, overshoots by 15 points and settles back.
    // With a width of 480 it goes from -480 to 15 and then to 0; the two moves must add up to the
    // width or the panel would rest off centre.
    m_container->setPosition(-m_winSize.width, 0);
    m_container->runAction(engine::Sequence::create({engine::MoveBy::create(0.15f, {m_winSize.width + 15, 0}),
                                                     engine::MoveBy::create(0.15f, {-15, 0})})
                               .get());
    if (CIsometricMap* map = m_scene ? m_scene->getM_isometricManager() : nullptr)
        if (engine::Array* records = m_scene->getM_dpInfoList())
            for (std::size_t i = 0; i < records->count(); ++i)
                if (CMannequin* mannequin =
                        map->getMannequin(PivUtility::valueForKeyUInt("MQID", recordAt(records, i))))
                    mannequin->CheckCoordiPoint(true);
    // Comes last because it draws into the container and gauge made above. m_isScoreSound is still
    // false after initWithScene, so the opening rating appears without sound or pulse.
    MannequinSpritesDPPoint();
}

void CPannelMannequin::MannequinSpritesUI() {
    m_container = engine::Node::create();
    addChild(m_container.get());
    engine::Node& c = *m_container;
    ui::addPicture(c, std::string(kUi) + "main_back", {m_winSize.width / 2, m_winSize.height / 2});
    // The buttons get no handler of their own; touchBegan and touchEnded test the kept pointers
    // for hits, so a new button must be added to both.
    m_btnClose = ui::addButton(c, std::string(kUi) + "btn_x.png", {462, 302}, nullptr);
    ui::addPicture(c, "Image_UI_license/phone/mannequin_title", {8, 291}, ui::Anchor::BottomLeft);
    m_btnHelp = ui::addButton(c, std::string(kUi) + "question_mark.png", {160, 302}, nullptr);
    auto money = ui::MoneyHeader::addCentred(c, {305, 302}, 3);
    m_goldLabel = money->goldLabel();
    m_cashLabel = money->cashLabel();
    m_btnComplete = ui::addButton(c, std::string(kUi) + "btn_pink_s.png", {378, 19}, nullptr, "Koordinasi\nselesai",
                                  kButtonFont, 5);
    m_btnTakeOff =
        ui::addButton(c, std::string(kUi) + "btn_orange_s.png", {445, 19}, nullptr, "Lepas\nsemua", kButtonFont, 5);
    ui::addPicture(c, std::string(kUi) + "main_line", kDividerAt);
    for (int i = 0; i < kCategories; ++i) {
        // Tabs stand 56 points apart from x 32, so tab 2 is centred at 144. The index is also the
        // category number and the digit in the icon's file name.
        const engine::Point at{32 + 56 * float(i), 270};
        m_tabHighlights[std::size_t(i)] = ui::addPicture(c, std::string(kUi) + "btn_tab", at, ui::Anchor::Centre, 1);
        m_tabIcons[std::size_t(i)] =
            ui::addPicture(c, MakeStr("%smannequin_tab0%d", kUi, i), at, ui::Anchor::Centre, 2);
    }
    ui::addPicture(c, std::string(kUi) + "back_char", {410, 142});
    // The figure fills the stage but for a strip at its right, below the hand: the style set's card stands there,
    // its caption over the markers, and the rating with its gauge above the hand, beside the head.
    ui::addPicture(c, std::string(kUi) + "mannequin_box", kSetCardAt, ui::Anchor::Centre, 3);
    ui::addLabel(c, "Set It Style", {kSetCardAt.x, kSetCardAt.y + kSetCaptionRise}, 11, {255, 217, 131},
                 ui::Anchor::Centre, {kSetCaptionWidth, 32}, 4);
    // The order matters: MannequinSpritesITStyle lights 0 for a top, 1 for a bottom, 2 for shoes
    // and 3 and 4 for up to two accessories.
    constexpr const char* kMarkers[] = {"mannequin_top", "mannequin_bottom", "mannequin_shoes", "mannequin_acc",
                                        "mannequin_acc"};
    for (std::size_t i = 0; i < m_setMarkers.size(); ++i)
        m_setMarkers[i] = ui::addPicture(c, std::string(kUi) + kMarkers[i], kSetMarkerAt[i], ui::Anchor::Centre, 4);
    m_completed =
        ui::addPicture(c, std::string(kUi) + "mannequin_completed", {kSetCardAt.x, kSetStampY}, ui::Anchor::Centre, 5);
    ui::addPicture(c, std::string(kUi) + "mannequin_back", kRatingAt, ui::Anchor::Centre, 3);
    m_gaugeBack = ui::addPicture(c, std::string(kUi) + "mannequin_gage_back", kGaugeAt, ui::Anchor::Centre, 3);
    if (m_gaugeBack) {
        // The gauge is a child of its back, pinned to the lower left corner, so trimming its width
        // shortens it from the right. It stays hidden until the first score is known.
        m_gauge = ui::addPicture(*m_gaugeBack, std::string(kUi) + "mannequin_gage", {0, 0}, ui::Anchor::BottomLeft);
        if (m_gauge) m_gauge->setVisible(false);
    }
}

void CPannelMannequin::redrawLabels() {
    if (m_goldLabel)
        ui::fitText(*m_goldLabel, MakeStr("%lld", static_cast<long long>(PivGameData::sharedData()->getM_gold())));
    if (m_cashLabel) ui::fitText(*m_cashLabel, MakeStr("%d", int(PivGameData::sharedData()->getM_cash())));
}

// --- the list ---

void CPannelMannequin::ResetDPList() {
    if (!m_list) return;
    engine::Array* items = m_lists[std::size_t(m_category)].get();
    // The tutorial needs a card to tap, so an empty list borrows the first licence. It goes into
    // the sorted list and not into m_hangerItems, so the next sortItem drops it again.
    if (items->empty() && m_isTutorial) {
        if (engine::Array* all = GameSceneLicenses::getAllLicense())
            if (engine::Dictionary* first = recordAt(all, 0)) {
                first->setString("10", "EA");
                items->addObject(first);
            }
    }
    m_list->resizeScroll(int(items->count()));
    for (std::size_t i = 0; i < items->count(); ++i) {
        auto cell = engine::make<CPannelMannequinDP>();
        cell->setIndex(int(i));
        cell->setLicense(recordAt(items, i));
        // Cards start at x 4, 162 and 320; the third begins right at the list's width of 320, so
        // two show at a time.
        cell->setPosition(4 + kCellStep * float(i), 9);
        m_list->addItem(cell.get());
    }
    if (!items->empty()) {
        if (m_emptyLabel) m_emptyLabel->setVisible(false);
    } else {
        // The notice is created the first time a category is empty and afterwards only shown or
        // hidden.
        if (!m_emptyLabel)
            m_emptyLabel =
                ui::addLabel(*m_container, "Mohon produksi baju", {m_winSize.width / 2 - 70, m_winSize.height / 2 - 20},
                             25, {116, 80, 64}, ui::Anchor::Centre, {}, 6);
        m_emptyLabel->setVisible(true);
    }
    showItems();
}

void CPannelMannequin::showItems() {
    if (!m_list) return;
    // Loads from the current page to the end, leaving cells before it alone. The page is clamped
    // to 0 because a negative one would ask for cells that do not exist.
    for (int i = std::max(0, m_list->getCurPage()); i < m_list->getItemCount(); ++i)
        if (cUIScrollitem* cell = m_list->getItemIdx(i)) {
            cell->loadSprite();
            cell->m_isUnloaded = false;
        }
}

// The category indexes m_lists unchecked in ResetDPList, so callers must pass 0 to kCategories -
// 1.
void CPannelMannequin::selectCategory(int category) {
    for (int i = 0; i < kCategories; ++i)
        if (m_tabHighlights[std::size_t(i)]) m_tabHighlights[std::size_t(i)]->setVisible(i == category);
    m_category = category;
    ResetDPList();
}

// Replaces the stock only; the cards on show stay as they are until RefreshDPList sorts and lays
// them out again.
void CPannelMannequin::setHangerItemList(engine::Array* items) {
    m_hangerItems = engine::Array::create();
    if (items) m_hangerItems->addObjectsFromArray(*items);
}

// Rebuilds the open category, not the first one, and lets touches through again after a sale.
void CPannelMannequin::RefreshDPList() {
    sortItem();
    ResetDPList();
    m_isInputBlocked = false;
}

void CPannelMannequin::setScrollEnable(bool enable) {
    if (m_list) m_list->setEnable(enable);
}

// --- dressing ---

void CPannelMannequin::removeFirstOfKind(int kind) {
    // Removes at most one piece and returns at once, since the removal shifts the indices behind
    // it.
    for (std::size_t i = 0; i < m_userSetting->count(); ++i)
        if (intOf(recordAt(m_userSetting.get(), i), "Kind") == kind) {
            m_userSetting->removeObjectAtIndex(i);
            return;
        }
}

// If either licence has no row the answer is false, so two accessories that cannot be compared are
// worn side by side.
bool CPannelMannequin::sameSubtype(int a, int b) const {
    engine::Dictionary* first = licenceRow(a);
    engine::Dictionary* second = licenceRow(b);
    return first && second && first->valueForKey("_SUBTYPE") == second->valueForKey("_SUBTYPE");
}

// The index counts within the open category's list, not the whole stock; a negative one is taken
// as 0. The outfit keeps one piece of each kind, except accessories, which are limited to one per
// subtype.
void CPannelMannequin::putInItemWithNum(int index) {
    engine::Array* items = m_lists[std::size_t(m_category)].get();
    engine::RefPtr<engine::Dictionary> piece(recordAt(items, std::size_t(std::max(0, index))));
    if (!piece || !m_userSetting) return;
    const int licence = intOf(piece.get(), "LicenseNum");
    engine::Dictionary* row = licenceRow(licence);
    // A piece of the other sex is not put on.
    if (row && PivUtility::valueForKeyInt("_SEX", row) != m_SEX) return;
    const int kind = intOf(piece.get(), "Kind");
    if (kind != MannequinKind::Accessory) {
        removeFirstOfKind(kind);
    } else {
        for (std::size_t i = 0; i < m_userSetting->count(); ++i) {
            engine::Dictionary* worn = recordAt(m_userSetting.get(), i);
            if (intOf(worn, "Kind") == MannequinKind::Accessory && sameSubtype(intOf(worn, "LicenseNum"), licence)) {
                m_userSetting->removeObjectAtIndex(i);
                break;
            }
        }
    }
    // A one-piece takes the place of both halves, and either half takes the place of a one-piece.
    // With a top and a bottom on, adding a one-piece leaves just that; adding a top then removes
    // the one-piece and leaves the lower half bare.
    if (kind == MannequinKind::OnePiece) {
        removeFirstOfKind(MannequinKind::Top);
        removeFirstOfKind(MannequinKind::Bottom);
    } else if (kind == MannequinKind::Top || kind == MannequinKind::Bottom) {
        removeFirstOfKind(MannequinKind::OnePiece);
    }
    m_userSetting->addObject(piece);
    // The pose has to be settled first, because loadClothes asks for each garment in the pose
    // found in m_POSE.
    setMannequinPose();
    loadClothes();
}

void CPannelMannequin::loadClothes() {
    CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    if (!furniture || !m_userSetting) return;
    for (std::size_t i = 0; i < m_userSetting->count(); ++i) {
        const int licence = intOf(recordAt(m_userSetting.get(), i), "LicenseNum");
        const int subtype = ClicenseData::getSubtypeByLicense(licence);
        // Subtype 2 follows the lower body's pose and subtype 1 the upper body's; the rest come in
        // pose 0 whatever the figure does.
        const int pose = subtype == 2 ? m_POSE[3] : subtype == 1 ? m_POSE[2] : 0;
        // When this returns true the garment is noted as pending with its pose and
        // finishClothDownload loads it later; otherwise it is loaded right away. The key is the
        // licence, so asking again for the same one overwrites its pose.
        if (furniture->loadClothDownloadResource(licence, pose, false, this, [this] { finishClothDownload(); }))
            m_pendingCloths[std::to_string(licence)] = pose;
        else
            furniture->loadCloth(licence, pose);
    }
}

// The callback does not say which garment arrived, so the pending ones are tried in turn until one
// loads. That one is erased and the loop stops, as the erased iterator cannot be advanced; the
// others wait for their own callbacks.
void CPannelMannequin::finishClothDownload() {
    if (PivUtility::getGamePopupState() != int(PopupState::Mannequin)) return;
    CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    for (auto it = m_pendingCloths.begin(); furniture && it != m_pendingCloths.end(); ++it) {
        if (!furniture->loadCloth(std::atoi(it->first.c_str()), it->second)) continue;
        m_pendingCloths.erase(it);
        break;
    }
    if (m_scene) m_scene->addMannequinBitmap();
    indicateMannequinState();
}

// Clears the figure and builds it anew, so it can be called at any time, also from a picture's
// download callback. Children added later lie on top, which makes the order of the calls below the
// order of the layers.
void CPannelMannequin::indicateMannequinState() {
    if (!m_body) return;
    m_body->removeAllChildrenWithCleanup(true);
    const std::size_t sex = m_SEX != 0 ? 1 : 0;
    const std::string folder = kBodyFolder[sex];
    auto part = [&](const std::string& name) {
        if (name.empty()) return;
        const std::string file = name + ".png";
        // A picture that is not there yet is left out of this pass, and the callback redraws the
        // whole figure rather than adding the one part, which would put it on top of the clothes.
        if (!PivUtility::isExistResourceFile(
                folder, file, false, this, [this] { indicateMannequinState(); }, false))
            return;
        if (auto sprite = PivUtility::spriteWithFile(PivUtility::getResourceFilePath(folder, file)))
            m_body->addChild(sprite.get());
    };
    part(m_chestNames[sex][std::size_t(std::clamp(m_POSE[2], 0, 2))]);
    part(m_headNames[sex]);
    part(m_hipNames[sex][std::size_t(std::clamp(m_POSE[3], 0, 2))]);
    // Painted from the bottom up: shoes, lower half, upper half, accessories. A one-piece shares
    // the layer of tops, and a piece with no texture yet is skipped until a later redraw.
    for (int kind : {MannequinKind::Shoes, MannequinKind::Bottom, MannequinKind::Top, MannequinKind::Accessory}) {
        for (std::size_t i = 0; m_userSetting && i < m_userSetting->count(); ++i) {
            engine::Dictionary* piece = recordAt(m_userSetting.get(), i);
            const int pieceKind = intOf(piece, "Kind");
            const bool layer =
                pieceKind == kind || (kind == MannequinKind::Top && pieceKind == MannequinKind::OnePiece);
            auto* texture = layer && piece ? piece->get<engine::Texture2D>("MQitemBitmap") : nullptr;
            if (!texture) continue;
            auto sprite = engine::Sprite::create();
            sprite->initWithTexture(texture);
            m_body->addChild(sprite.get());
        }
    }
}

engine::RefPtr<engine::Array> CPannelMannequin::wornLicences() const {
    auto licences = engine::Array::create();
    for (std::size_t i = 0; m_userSetting && i < m_userSetting->count(); ++i)
        licences->addObject(MakeCCString("%d", intOf(recordAt(m_userSetting.get(), i), "LicenseNum")));
    return licences;
}

// The last step returns to scale 1.0, so the node ends at its normal size after 0.4 seconds.
void CPannelMannequin::pulse(engine::Node* node) {
    if (!node) return;
    node->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.5f), engine::ScaleTo::create(0.1f, 1.1f),
                                              engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f)})
                        .get());
}

void CPannelMannequin::MannequinSpritesDPPoint() {
    auto licences = wornLicences();
    // The set score is asked for first and used only if it reaches 100; otherwise the plain score
    // counts. A set score of 80 with a plain score of 120 therefore shows "excellent", not
    // "perfect".
    const int setScore = GameSceneLicenses::getManequinDpScoreWithArray(licences.get(), true);
    m_isSetComplete = setScore >= kItSetScore;
    const int score =
        m_isSetComplete ? setScore : GameSceneLicenses::getManequinDpScoreWithArray(licences.get(), false);
    ui::drop(m_ratingLabel);
    const ScoreShown shown = scoreShown(score, m_isSetComplete);
    if (shown.label && m_container) {
        m_ratingLabel = ui::addPicture(*m_container, std::string(kUi) + shown.label, kRatingAt, ui::Anchor::Centre, 4);
        // Sound and pulse need a changed rating and m_isScoreSound, which the first put-on tap
        // outside the tutorial turns on. Another piece at the same rating just redraws the label.
        if (shown.rating != m_rating && m_isScoreSound && shown.sound) {
            PivSoundManager::sharedData()->PlaySoundEffec(shown.sound);
            pulse(m_ratingLabel.get());
        }
    }
    if (shown.rating >= 0) m_rating = shown.rating;
    if (m_gauge && m_gaugeBack) {
        const auto size = m_gaugeBack->getContentSize();
        // The picture is cut, not stretched, to a whole number of points: a back 60 wide at score
        // 80 has the fraction 0.392 and shows 23.
        m_gauge->setTextureRect({0, 0, std::floor(std::floor(size.width) * shown.fraction), size.height});
        m_gauge->setVisible(true);
    }
    MannequinSpritesITStyle();
}

// Uses m_isSetComplete for the stamp, so MannequinSpritesDPPoint has to set that first, as it does
// before calling here.
void CPannelMannequin::MannequinSpritesITStyle() {
    for (auto& marker : m_setMarkers)
        if (marker) marker->setOpacity(kDim);
    if (m_completed) m_completed->setVisible(false);
    auto licences = wornLicences();
    // No set: an empty outfit answers nothing at all, which is no set either.
    engine::RefPtr<engine::Array> set = GameSceneLicenses::getManequinITSetWithArray(licences.get());
    auto light = [&](std::size_t marker) {
        if (m_setMarkers[marker]) m_setMarkers[marker]->setOpacity(kLit);
    };
    for (std::size_t i = 0; set && i < set->count(); ++i) {
        auto* kindText = set->at<engine::String>(i);
        switch (kindText ? kindText->intValue() : 0) {
            case MannequinKind::Top: light(0); break;
            case MannequinKind::Bottom: light(1); break;
            case MannequinKind::OnePiece:
                light(0);
                light(1);
                break;
            case MannequinKind::Shoes: light(2); break;
            case MannequinKind::Accessory:
                // The marker's own opacity serves as the counter: the first accessory lights 3,
                // the next finds it lit and lights 4. This relies on all markers having been
                // dimmed above.
                light(m_setMarkers[3] && m_setMarkers[3]->getOpacity() == kLit ? 4 : 3);
                break;
            default: break;
        }
    }
    if (m_isSetComplete && m_completed) m_completed->setVisible(true);
}

void CPannelMannequin::takeAllOff() {
    // Has to be noted before the outfit is emptied. completeOutfit looks for newly worn licences,
    // and an empty outfit has none, so without this flag undressing the mannequin would pass as no
    // change.
    if (m_userSetting && !m_userSetting->empty()) m_isOutfitChanged = true;
    if (m_userSetting) m_userSetting->removeAllObjects();
    setMannequinPose();
    if (m_scene) m_scene->addMannequinBitmap();
    indicateMannequinState();
    MannequinSpritesDPPoint();
    m_chosenIndex = -1;
}

void CPannelMannequin::completeOutfit() {
    if (!m_scene || !m_userSetting) return;
    // GameScene gets its own array because BackToGamePlay, which runs next, empties m_userSetting.
    auto copy = engine::Array::create();
    copy->addObjectsFromArray(*m_userSetting);
    m_scene->confirmDPWithID(m_mannequinId, copy.get());
    PivSendData::saveMannequinDP(m_mannequinId, true, true);
    bool changed = m_isOutfitChanged || (m_openingOutfit->empty() && !m_userSetting->empty());
    auto worn = wornLicences();
    // One worn licence missing from the opening outfit is enough: opening with 5 and 9 and
    // finishing with 5 and 12 counts as changed because of 12. The same pieces in another order do
    // not.
    for (std::size_t i = 0; !changed && i < worn->count(); ++i) {
        bool found = false;
        for (std::size_t j = 0; j < m_openingOutfit->count(); ++j)
            if (worn->at<engine::String>(i)->text() == m_openingOutfit->at<engine::String>(j)->text()) found = true;
        if (!found) changed = true;
    }
    if (changed) m_scene->checkManequinPerfectCoordi();
}

// --- closing ---

void CPannelMannequin::BackToGamePlay() {
    // Leaving the parent may release the last reference to the panel, and members are still used
    // after that.
    engine::RefPtr<CPannelMannequin> self(this);
    PivBaseLayer::BackToGamePlay();
    m_category = 0;
    GameScene* scene = m_scene;
    GameSceneUI* hud = scene ? scene->getGameUI() : nullptr;
    // Asked before the outfit is cleared below, since afterwards it would be empty every time.
    if (hud && (!m_userSetting || m_userSetting->empty())) hud->NoticeMBubble();
    if (m_userSetting) m_userSetting->removeAllObjects();
    m_pendingCloths.clear();
    // Pending downloads hold callbacks into this panel, so they are withdrawn before it leaves the
    // scene.
    PivUtility::removeDownloadCallBack(this);
    ui::drop(m_body);
    if (getParent()) removeFromParentAndCleanup(true);
    if (hud) hud->addMainMenuTouchDelegate();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    m_isOutfitChanged = false;
    unschedule(&CPannelMannequin::loopCheckTouched);
}

// --- touches ---

void CPannelMannequin::loopCheckTouched(float) {
    // Keeps gold and cash current while this screen is in front, for example after a sale.
    if (PivUtility::getGamePopupState() == int(PopupState::Mannequin) && !m_isInputBlocked) redrawLabels();
}

bool CPannelMannequin::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    // Returning false leaves the touch unclaimed, which happens while another popup is in front or
    // a sale is open.
    if (PivUtility::getGamePopupState() != int(PopupState::Mannequin) || m_isInputBlocked) return false;
    m_touchStart = touch->getLocation();
    for (auto* button : {m_btnClose.get(), m_btnHelp.get(), m_btnComplete.get(), m_btnTakeOff.get()})
        if (ui::hits(button, m_touchStart)) {
            ui::press(button);
            return true;
        }
    // In the tutorial the tabs do not answer, which keeps the player on the category holding the
    // card to tap.
    if (!m_isTutorial)
        for (auto& tab : m_tabIcons)
            if (ui::hits(tab.get(), m_touchStart)) return true;
    if (m_touchStart.x >= kButtonAreaX) return true;
    if (m_touchStart.y <= kBottomStripY) return false;
    if (m_list) m_list->touchBegan(touch, event);
    return true;
}

void CPannelMannequin::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_list) m_list->touchMoved(touch, event);
}

void CPannelMannequin::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    // Finishing or closing takes the panel out of its parent, so it is held until this function
    // returns.
    engine::RefPtr<CPannelMannequin> self(this);
    // The list hears of the release before any early return, so a drag cannot be left unfinished
    // when input is blocked.
    if (m_list) m_list->touchEnded(touch, event);
    const engine::Point point = touch->getLocation();
    for (auto* button : {m_btnClose.get(), m_btnHelp.get(), m_btnComplete.get(), m_btnTakeOff.get()})
        ui::release(button);
    if (m_isInputBlocked) return;
    // After a sale, the first release to arrive once the block is lifted only arms the screen
    // again and does nothing else.
    if (!m_isTouchArmed) {
        m_isTouchArmed = true;
        return;
    }
    if (m_isTutorial) {
        tutorialTouchEnded(point);
        return;
    }
    for (int i = 0; i < kCategories; ++i)
        if (ui::hits(m_tabIcons[std::size_t(i)].get(), point)) {
            ui::click();
            selectCategory(i);
            return;
        }
    if (ui::hits(m_btnClose.get(), point)) {
        ui::click();
        BackToGamePlay();
        return;
    }
    if (ui::hits(m_btnHelp.get(), point)) {
        ui::click();
        // The state changes before the help is shown, so touchBegan turns away touches meant for
        // the popup.
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
        PivUtility::setPopupAnimation(help.get(), {0, 0});
        if (m_scene) m_scene->addChild(help.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
        return;
    }
    if (ui::hits(m_btnComplete.get(), point)) {
        ui::click();
        completeOutfit();
        BackToGamePlay();
        return;
    }
    if (ui::hits(m_btnTakeOff.get(), point)) {
        ui::click();
        takeAllOff();
        return;
    }
    // Separates a tap from a scroll by the straight distance: a slip of 3 across and 4 up is
    // exactly 5 and still counts, anything longer does not.
    if (std::hypot(point.x - m_touchStart.x, point.y - m_touchStart.y) > kTapDistance || point.x >= kCellEdgeX) return;
    const int current = m_list ? m_list->getCurPage() : 0;
    // Looks from one cell before the current page to four after it, which covers cards partly
    // scrolled into view. Indices without a usable cell are skipped.
    for (int i = std::max(0, current - 1); m_list && i <= current + 4; ++i) {
        auto* cell = dynamic_cast<CPannelMannequinDP*>(m_list->getItemIdx(i));
        if (!cell || !cell->m_enable) continue;
        const int answer = cell->touchEndedWithLocation(point);
        if (answer == CPannelMannequinDP::kSell) {
            ui::click();
            m_isInputBlocked = true;
            m_isTouchArmed = false;
            return;
        }
        if (answer == CPannelMannequinDP::kPutOn) {
            ui::click();
            m_chosenIndex = cell->getIndex();
            m_isScoreSound = true;
            // The order counts: the outfit and pose change first, then GameScene's bitmap call,
            // then the figure is drawn from the textures, and the rating comes last.
            putInItemWithNum(m_chosenIndex);
            if (m_scene) m_scene->addMannequinBitmap();
            indicateMannequinState();
            MannequinSpritesDPPoint();
            return;
        }
    }
}

// Two stages, each taking a single action: at 0 only putting on the first card counts, at 1 only
// the finish button. Other taps are dropped, so the close button does not work here.
void CPannelMannequin::tutorialTouchEnded(engine::Point point) {
    if (m_tutorialStage == 0) {
        auto* first = m_list ? dynamic_cast<CPannelMannequinDP*>(m_list->getItemIdx(0)) : nullptr;
        if (!first || first->touchEndedWithLocation(point) != CPannelMannequinDP::kPutOn) return;
        ui::click();
        m_chosenIndex = 0;
        putInItemWithNum(0);
        if (m_scene) m_scene->addMannequinBitmap();
        indicateMannequinState();
        first->removeTutorialMarks();
        // Bounces in place 40 points above the centre of the finish button, the next thing to tap.
        m_tutorialArrow =
            ui::addPicture(*m_container, "Image_UI/phone/Tutorial/arrow_down", {378, 59}, ui::Anchor::Centre, 7);
        if (m_tutorialArrow)
            m_tutorialArrow->runAction(
                engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 15, 1)).get());
        MannequinSpritesDPPoint();
        m_tutorialStage = 1;
        return;
    }
    if (!ui::hits(m_btnComplete.get(), point)) return;
    ui::click();
    // Confirms and saves as completeOutfit does, but leaves out the comparison with the opening
    // outfit and the check that follows it.
    if (m_scene && m_userSetting) {
        auto copy = engine::Array::create();
        copy->addObjectsFromArray(*m_userSetting);
        m_scene->confirmDPWithID(m_mannequinId, copy.get());
        PivSendData::saveMannequinDP(m_mannequinId, true, true);
    }
    ui::drop(m_tutorialArrow);
    if (CPannelTutorial* tutorial = m_scene ? m_scene->getM_isPannelTutorial() : nullptr) {
        // The tutorial moves on to step 8 before the panel closes, while m_scene is still at hand.
        tutorial->setM_isTutorialStep(kTutorialStep + 1);
        tutorial->TutorialSprites();
    }
    m_isTutorial = false;
    m_tutorialStage = 0;
    BackToGamePlay();
}
