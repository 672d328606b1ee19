/*
 * Fills, shows and polls the sewing panel, where a licence or an accepted order is chosen for one
 * sewing machine. setVariableWithGold() must come first: it stores the machine and its licences,
 * then setOrderListWithArray() adds the orders, deals the entries out to the tabs and opens the
 * panel. The cells are built from the current tab, and their sprites are loaded a few at a time as
 * the list moves. Taps are not delivered by callbacks, apart from opening a cell:
 * loopCheckTouched() reads the sprites' states and calls the matching handler. A choice is left in
 * static fields that the scene reads while it starts the machine, and BackToGamePlay() takes the
 * panel down.
 */
#include "production/sewing/CPannelSewing.h"

#include <algorithm>
#include <cmath>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "production/sewing/CPannelSewingDP.h"
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/PivSpriteTouch.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr int kOrderState = 2;  // an accepted order
constexpr int kTutorialFirstMake = 3;
constexpr int kTutorialOrder = 19;
// The step the server keeps once the tutorial's order is being made: a restart comes back to the courier.
constexpr unsigned kTutorialOrderSaved = 20;
constexpr float kSlide = 0.15f;
constexpr float kBubbleSeconds = 3.0f;
// How many cells setLicense() loads at a time. Lists shorter than this are never scrolled back to
// a remembered place.
constexpr int kCellsLoaded = 4;
constexpr const char* kSewing = "Image_UI_sewing/phone/";
constexpr const char* kPhone = "Image_UI/phone/";
// What an empty tab says, where its cards would stand.
constexpr const char* kNothingToSew = "Belum ada yang bisa dijahit di sini.";
constexpr const char* kNoOrderToSew = "Belum ada pesanan yang diterima.";
constexpr engine::Point kEmptyLineAt{240, 140};
constexpr int kEmptyLineSize = 16;
constexpr engine::Color3B kEmptyLineColour{116, 80, 64};
// The keys an order entry copies from the licence table.
constexpr const char* kOrderKeys[] = {"Type",     "Cost", "Price", "Name",    "Mpose",
                                      "MakeTime", "AP",   "EXP",   "LcLevel", "lcType"};

// A null sprite counts as not tapped, so the poll can pass members that were not created.
bool tapped(PivSpriteTouch* sprite) {
    return sprite && sprite->isSelected();
}

bool pressed(PivSpriteTouch* sprite) {
    return sprite && sprite->getState() == PivSpriteTouch::kPressed;
}

GameSceneTouch* sceneTouch(GameScene* scene) {
    return scene ? scene->getM_isGameSceneTouch() : nullptr;
}

}  // namespace

// Class-wide, so a newly made panel opens on the tab that the last one showed, until
// forgetChoices() resets it.
int CPannelSewing::m_currentKind = 0;
int CPannelSewing::m_currPage = 0;

int CPannelSewing::IsButtonState_make() {
    return Clicked_make;
}

void CPannelSewing::forgetChoices() {
    m_currentKind = 0;
    m_currPage = 0;
    Clicked_make = 0;
}

CPannelSewing::CPannelSewing() {
    engine::log("CPannelSewing()");
    m_scene = PivUtility::getGameScene();
    // Lets the first setLicense() of a new panel scroll back to the place that the previous panel
    // left in Clicked_make.
    m_restoreIndex = Clicked_make;
    m_entries = engine::Array::create();
    for (auto& category : m_categories) category = engine::Array::create();
    m_orderList = engine::Array::create();
    // The poll is scheduled once, here, and not at each opening. It returns at once while another
    // popup state than Sewing is current.
    schedule(&CPannelSewing::loopCheckTouched);
}

CPannelSewing::~CPannelSewing() {
    engine::log("~CPannelSewing");
}

// --- filling ---

void CPannelSewing::setVariableWithGold(int, engine::Array* licences, int machineId, bool machineMaking, int,
                                        int machineValue, int, int, int page) {
    m_scene = PivUtility::getGameScene();
    m_machineIndex = machineId;
    m_machineBusy = machineMaking;
    // A value of 0 is accepted here and replaced by kDefaultCount in sortItem().
    m_defaultCount = machineValue;
    m_currPage = page;
    m_entries->removeAllObjects();
    // Each licence goes in at the front, which reverses the order: A, B, C become C, B, A. A null
    // array leaves the list empty.
    for (std::size_t i = 0; licences && i < licences->count(); ++i)
        if (auto* entry = licences->at<engine::Dictionary>(i)) m_entries->insertObject(entry, 0);
}

// Replaces the order entries but keeps the licences, so it can be called again with a new list. A
// null list counts as no orders.
void CPannelSewing::setOrderListWithArray(engine::Array* orders) {
    m_orderList = orders ? engine::RefPtr<engine::Array>(orders) : engine::Array::create();
    // An OrderID marks an entry added by an earlier call. Walking from the back keeps the indices
    // still to be visited valid after a removal: with three entries the loop visits 2, 1 and 0,
    // then stops before the unsigned index can wrap.
    for (std::size_t i = m_entries->count(); i-- > 0;) {
        auto* entry = m_entries->at<engine::Dictionary>(i);
        if (entry && entry->objectForKey("OrderID")) m_entries->removeObjectAtIndex(i);
    }
    for (std::size_t i = 0; i < m_orderList->count(); ++i) {
        auto* order = m_orderList->at<engine::Dictionary>(i);
        if (!order || PivUtility::valueForKeyInt("OrderState", order) != kOrderState) continue;
        const int licence = PivUtility::valueForKeyInt("LicenseNum", order);
        // The order gets a dictionary of its own, because sortItem() writes into the entries and
        // the licence table's row must not take up one order's data.
        auto entry = engine::Dictionary::create();
        entry->setString(MakeStr("%d", licence), "LicenseNum");
        entry->setString(MakeStr("%d", kOrderTab), "Kind");
        // Without a row in the licence table the entry is still added, but with the order's own
        // keys alone.
        if (auto* row = ClicenseData::recordAt(licence)) {
            for (const char* key : kOrderKeys)
                if (engine::Object* value = row->objectForKey(key)) entry->setObject(value, key);
            for (const char* key : {"ServiceArray", "SupplyArray"})
                if (engine::Object* value = row->objectForKey(key)) entry->setObject(value, key);
        }
        entry->setString(MakeStr("%d", PivUtility::valueForKeyInt("OrderID", order)), "OrderID");
        entry->setString(MakeStr("%lld", PivUtility::valueForKeyLongLong("site_id", order)), "site_id");
        entry->setString(MakeStr("%s", order->valueForKey("NickName").c_str()), "NickName");
        // The ordered quantity has its own key because sortItem() sets "EA" of each entry to the
        // machine's count.
        entry->setString(MakeStr("%d", PivUtility::valueForKeyInt("EA", order)), "OrderEA");
        m_entries->addObject(entry);
    }
    sortItem();
    showLicenses();
}

void CPannelSewing::sortItem() {
    const int count = m_defaultCount == 0 ? kDefaultCount : m_defaultCount;
    for (const auto& item : *m_entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(item.get());
        if (!entry) continue;
        entry->setString(MakeStr("%d", count), "EA");
        entry->setString("1", "Multiple");
    }
    // In the tutorial the entries keep the order in which they were filled: the reversed licences
    // first, then the accepted orders.
    if (!(m_scene && m_scene->getM_isTutorialMode())) PivUtility::sewingSorting(m_entries.get(), "Level");
    for (auto& category : m_categories) category->removeAllObjects();
    for (const auto& item : *m_entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(item.get());
        if (!entry) continue;
        const int kind = PivUtility::valueForKeyInt("Kind", entry);
        // An entry can qualify for the same tab twice, by its kind and by its lcType; the check
        // keeps it from showing as two cells.
        auto add = [&](int tab) {
            engine::Array& list = *m_categories[std::size_t(tab)];
            if (!list.containsObject(entry)) list.addObject(entry);
        };
        add(0);
        // A kind outside the tabs is only under "all".
        if (kind >= 1 && kind < kTabCount) add(kind);
        // This tab cuts across the kinds: a licence with lcType 1 is listed here as well as under
        // "all" and its own kind. Orders copy lcType from the licence table, so they have to be
        // kept out by their kind.
        if (PivUtility::valueForKeyInt("lcType", entry) == 1 && kind != kOrderTab) add(kItTab);
    }
}

// --- opening ---

void CPannelSewing::showLicenses() {
    m_scene = PivUtility::getGameScene();
    // The pictures are built at the first opening. Later ones refresh the labels, since points and
    // hangers may have changed, and hide a bubble left open.
    if (!m_back) {
        GenerateSpritesUI();
    } else {
        LabelTTFWithAP_Top();
        LabelTTFWithAP();
        LabelTTFWithHanger();
        hideAPBubble(0);
    }
    if (m_scene && m_scene->getM_isTutorialMode()) {
        const int step = int(m_scene->getM_isCurrTutorialStep());
        if (step == kTutorialOrder || step == kTutorialFirstMake) {
            // Step 19 forces the order tab and step 3 forces tab 1. This has to happen before
            // FinishMainPopupAction(), which builds the cells from m_currentKind.
            m_currentKind = step == kTutorialOrder ? kOrderTab : 1;
            HideAllCategory();
            ShowCategory(m_currentKind);
            // While this is set, the tabs, the close button and the AP buttons do nothing, so the
            // player can't leave the step.
            m_tutorial = true;
            if (auto* tutorial = m_scene->getM_isPannelTutorial()) tutorial->RemoveSpritesFromMain();
        }
    }
    if (!m_list) {
        m_list = engine::make<cUICustomScroll>(475, 252);
        m_list->initScroll(2, 0, 1, {0, 0});
        m_list->setRowsMargin(kCellsFrom);
        m_list->setUseSubScroll(true, false);
        m_list->setSubScrollVisible(false);
        m_list->loadItemFn(this, [this] { setLicense(); });
        m_back->addChild(m_list.get(), ZOrder::PanelBack);
    }
    const float width = PivUtility::getWindowSizeWidth();
    // A slide left over from an earlier opening would go on moving the panel on top of the new
    // one.
    m_back->stopAllActions();
    m_back->setPosition(-width, 0);
    // The callback holds a reference, so the panel outlives the slide even if it is closed
    // meanwhile.
    engine::RefPtr<CPannelSewing> self(this);
    // The panel overshoots by 15 and swings back. With a window and background both 480 wide, x
    // goes from -480 to 15 and then to 0.
    m_back->runAction(engine::Sequence::create(
                          {engine::MoveBy::create(kSlide, {m_back->getContentSize().width + 15, 0}),
                           engine::MoveBy::create(kSlide, {-15, 0}),
                           engine::CallFuncN::create([self](engine::Node* moved) { self->finishActionMove(moved); })})
                          .get());
    // Called without waiting for the slide, so the cells are there and taps count while the panel
    // is still moving.
    FinishMainPopupAction();
}

void CPannelSewing::GenerateSpritesUI() {
    const float width = PivUtility::getWindowSizeWidth(), height = PivUtility::getWindowSizeHeight();
    m_back = ui::addPicture(*this, std::string(kPhone) + "main_back", {0, 0}, ui::Anchor::BottomLeft, ZOrder::Top);
    // An empty sprite stands in when the picture can't be had, because the calls below use m_back
    // as their parent without checking it.
    if (!m_back) {
        m_back = cPivSprite::create();
        addChild(m_back.get(), ZOrder::Top);
    }
    m_line =
        ui::addPicture(*m_back, std::string(kPhone) + "main_line", {width / 2, 268}, ui::Anchor::Centre, ZOrder::Top);
    // This and the other buttons of the panel get no handler; loopCheckTouched() reads their state
    // instead.
    m_close = ui::addButton(*m_back, std::string(kPhone) + "btn_x.png", {462, 302}, nullptr, nullptr, 12, ZOrder::Top);
    m_title =
        ui::addPicture(*m_back, std::string(kSewing) + "sewing_title", {8, 290}, ui::Anchor::BottomLeft, ZOrder::Top);
    for (int i = 0; i < kTabCount; ++i) {
        const engine::Point at{32 + 59 * float(i), height / 2 + 104};
        auto tab = PivSpriteTouch::pivSpriteTouchWithTexture(PivUtility::initTexture(std::string(kPhone) + "btn_tab"));
        tab->setForceTouch();
        tab->setPosition(at);
        // A tab's picture is the highlight behind its label, so just the current one is visible.
        // The labels are separate pictures and stay on show.
        tab->setVisible(i == m_currentKind);
        m_back->addChild(tab.get(), ZOrder::Top);
        m_tabs[std::size_t(i)] = tab;
        m_tabLabels[std::size_t(i)] = ui::addPicture(*m_back, MakeStr("Image_UI/phone/mannequin_tab0%d", i),
                                                     {at.x + 2, at.y}, ui::Anchor::Centre, ZOrder::Top);
    }
    m_apGauge =
        ui::addButton(*m_back, std::string(kSewing) + "gage_back.png", {288, 302}, nullptr, nullptr, 12, ZOrder::Top);
    m_apBar =
        ui::addPicture(*m_back, std::string(kSewing) + "gage_ap", {241, 294}, ui::Anchor::BottomLeft, ZOrder::Top);
    m_apIcon = ui::addPicture(*m_back, std::string(kSewing) + "icon_ap", {245, 304}, ui::Anchor::Centre, ZOrder::Top);
    m_apBubble =
        ui::addPicture(*m_back, std::string(kSewing) + "ap_bubble", {279, 279}, ui::Anchor::Centre, ZOrder::Top);
    m_charge =
        ui::addButton(*m_back, std::string(kSewing) + "btn_charge.png", {326, 272}, nullptr, nullptr, 12, ZOrder::Top);
    m_hangerGauge =
        ui::addButton(*m_back, std::string(kSewing) + "gage_back.png", {391, 302}, nullptr, nullptr, 12, ZOrder::Top);
    m_hangerBar =
        ui::addPicture(*m_back, std::string(kSewing) + "gage_h", {344, 294}, ui::Anchor::BottomLeft, ZOrder::Top);
    m_hangerIcon =
        ui::addPicture(*m_back, std::string(kSewing) + "icon_h", {351, 303}, ui::Anchor::Centre, ZOrder::Top);
    // The labels come after the bubble and the gauges: LabelTTFWithAP() takes its place from the
    // bubble, and the bars are cut to the width of their gauges.
    LabelTTFWithAP_Top();
    LabelTTFWithAP();
    LabelTTFWithHanger();
    hideAPBubble(0);
}

void CPannelSewing::FinishMainPopupAction() {
    ResetDPList();
    m_touchEnabled = true;
}

// --- labels ---

float CPannelSewing::apBarWidth() const {
    PivGameData* state = PivGameData::sharedData();
    const float limit = float(state->getM_APlimit());
    // The gauge's width stands for a full bar: with a gauge 80 wide, 15 of 20 points give floor(80
    // * 15 / 20) = 60. A limit of 0 gives an empty bar instead of a division by zero.
    const float full = m_apGauge ? m_apGauge->getContentSize().width : 0;
    // The bar may run past its frame when the points exceed the limit.
    return limit > 0 ? std::floor(full * float(int(state->getM_AP())) / limit) : 0;
}

float CPannelSewing::hangerBarWidth() const {
    PivGameData* state = PivGameData::sharedData();
    const int capacity = state->getM_hangerCapacity();
    const float full = m_hangerGauge ? m_hangerGauge->getContentSize().width : 0;
    // A shop without hangers has an empty bar.
    if (capacity <= 0) return 0;
    // Unlike the AP bar, this one stops at its frame: 12 pieces on 10 hangers draw a full bar, and
    // 3 on 8 hangers with a gauge 80 wide draw 30.
    return std::floor(full * std::min(1.0f, float(state->getM_amount()) / float(capacity)));
}

void CPannelSewing::LabelTTFWithAP_Top() {
    if (!m_back) return;
    PivGameData* state = PivGameData::sharedData();
    // The label is made anew at each refresh, so the old one must leave its parent or both texts
    // would be drawn over each other.
    if (m_apTop) m_apTop->removeFromParentAndCleanup(true);
    m_apTop = ui::addLabel(*m_back, MakeStr("%d / %d", int(state->getM_AP()), int(state->getM_APlimit())), {290, 303},
                           11, ui::kBrown, ui::Anchor::Centre, {}, ZOrder::Top);
    // The bar is cut rather than scaled. It is anchored at the bottom left, so it grows to the
    // right.
    if (m_apBar && m_apGauge) m_apBar->setTextureRect({0, 0, apBarWidth(), m_apGauge->getContentSize().height});
}

void CPannelSewing::LabelTTFWithAP() {
    if (!m_apBubble) return;
    PivGameData* state = PivGameData::sharedData();
    for (auto* old : {m_apBubbleCaption.get(), m_apBubbleValue.get()})
        if (old) old->removeFromParentAndCleanup(true);
    const engine::Point at{m_apBubble->getPositionX() - 15, m_apBubble->getPositionY()};
    m_apBubbleCaption = ui::addLabel(*m_back, "AP", at, 11, ui::kBrown, ui::Anchor::Centre, {}, ZOrder::Top);
    m_apBubbleValue = ui::addLabel(*m_back, MakeStr("%d / %d", int(state->getM_AP()), int(state->getM_APlimit())),
                                   {at.x, at.y - 13}, 11, ui::kBrown, ui::Anchor::Centre, {}, ZOrder::Top);
    // New labels start out visible, so they take over the bubble's state; otherwise a refresh
    // would show the text without its bubble.
    m_apBubbleCaption->setVisible(m_apBubble->isVisible());
    m_apBubbleValue->setVisible(m_apBubble->isVisible());
    if (m_apBar && m_apGauge) m_apBar->setTextureRect({0, 0, apBarWidth(), m_apGauge->getContentSize().height});
}

void CPannelSewing::LabelTTFWithHanger() {
    if (!m_back) return;
    PivGameData* state = PivGameData::sharedData();
    // The correction is written back to the shared game data, not just to the label.
    if (state->getM_amount() < 0) state->setM_amount(0);
    if (m_hangerLabel) m_hangerLabel->removeFromParentAndCleanup(true);
    m_hangerLabel = ui::addLabel(*m_back, MakeStr("%d / %d", state->getM_amount(), state->getM_hangerCapacity()),
                                 {396, 303}, 11, ui::kBrown, ui::Anchor::Centre, {}, ZOrder::Top);
    if (m_hangerBar && m_hangerGauge)
        m_hangerBar->setTextureRect({0, 0, hangerBarWidth(), m_hangerGauge->getContentSize().height});
}

void CPannelSewing::showAPBubble() {
    for (engine::Node* part : {(engine::Node*)m_apBubble.get(), (engine::Node*)m_charge.get(),
                               (engine::Node*)m_apBubbleCaption.get(), (engine::Node*)m_apBubbleValue.get()})
        if (part) part->setVisible(true);
    // Dropping the running timer first gives a repeated tap the full three seconds again.
    unschedule(&CPannelSewing::hideAPBubble);
    scheduleOnce(&CPannelSewing::hideAPBubble, kBubbleSeconds);
}

// The argument is the scheduler's elapsed time and is not used, which is why direct calls pass 0.
// They also cancel a pending timer.
void CPannelSewing::hideAPBubble(float) {
    for (engine::Node* part : {(engine::Node*)m_apBubble.get(), (engine::Node*)m_charge.get(),
                               (engine::Node*)m_apBubbleCaption.get(), (engine::Node*)m_apBubbleValue.get()})
        if (part) part->setVisible(false);
    unschedule(&CPannelSewing::hideAPBubble);
}

// --- the list ---

void CPannelSewing::ResetDPList() {
    if (!m_list) return;
    // The static tab number is clamped before it is used as an index: -1 becomes 0, and kTabCount
    // becomes the last tab.
    engine::Array* current = m_categories[std::size_t(std::clamp(m_currentKind, 0, kTabCount - 1))].get();
    m_list->resizeScroll(int(current->count()));
    if (m_empty) m_empty->removeFromParentAndCleanup(true);
    m_empty = nullptr;
    if (current->count() == 0 && m_back)
        m_empty = ui::addLabel(*m_back, m_currentKind == kOrderTab ? kNoOrderToSew : kNothingToSew, kEmptyLineAt,
                               kEmptyLineSize, kEmptyLineColour, ui::Anchor::Centre, {}, ZOrder::Top);
    for (std::size_t i = 0; i < current->count(); ++i) {
        auto cell = engine::make<CPannelSewingDP>();
        // The position in the tab serves as place, index and tag of the cell. Clicked_make and
        // m_openCell hold this same number, so it has a meaning just for the tab it was taken
        // from.
        cell->initBox({kCellsFrom + kCellWidth * float(i), 9}, int(i));
        cell->setLicense(current->at<engine::Dictionary>(i));
        cell->setTag(int(i));
        cell->setCommand(this, [this](engine::Object* sender) { onSelectDP(sender); });
        cell->setCmdOff(0);
        m_list->addItem(cell.get());
    }
    // The open cell's number belonged to the old cells and must not close one of the new ones.
    m_openCell = -1;
    setLicense();
}

std::string CPannelSewing::emptyLine() const {
    return m_empty ? m_empty->getString() : std::string();
}

void CPannelSewing::setLicense() {
    if (!m_list) return;
    const int n = m_list->getItemCount();
    // Keeps the remembered place at least three cells from the end: with 10 cells, 9 becomes 7,
    // and cells 7, 8 and 9 are loaded.
    if (n >= kCellsLoaded && n - m_restoreIndex < 3) m_restoreIndex = n - 3;
    int first = m_list->getCurPage();
    if (n >= kCellsLoaded && m_restoreIndex > 0) {
        // The list has not moved yet, so its current page would load the wrong cells; the move
        // itself follows after the loading.
        first = m_restoreIndex;
    } else if (n < kCellsLoaded) {
        m_restoreIndex = 0;
    }
    for (int i = first; i < first + kCellsLoaded && i < n; ++i) {
        if (auto* cell = dynamic_cast<CPannelSewingDP*>(m_list->getItemIdx(i))) {
            cell->loadSprite();
            // The poll skips cells that carry this flag, so clearing it is what makes the cell's
            // buttons answer.
            cell->m_isUnloaded = false;
            cell->setVisible(true);
        }
    }
    if (m_restoreIndex > 0) m_list->setMoveCurrentIndex(m_restoreIndex);
    // The remembered place is used once. Left set, it would pull the list back each time scrolling
    // calls this method.
    m_restoreIndex = 0;
}

CPannelSewingDP* CPannelSewing::cellAt(int index) const {
    return m_list ? dynamic_cast<CPannelSewingDP*>(m_list->getItemIdx(index)) : nullptr;
}

void CPannelSewing::onSelectDP(engine::Object* sender) {
    auto* cell = dynamic_cast<CPannelSewingDP*>(sender);
    // Order cells have no box to open here; the poll handles their make button.
    if (!cell || cell->getOrderCheck()) return;
    // One cell is open at a time. The tag equals the index in the list, so the number of the open
    // cell is enough to find and close it.
    if (m_openCell >= 0 && m_openCell != cell->getTag())
        if (CPannelSewingDP* open = cellAt(m_openCell)) open->makeBoxVisible(false);
    cell->makeBoxInitPosition();
    cell->makeBoxVisible(true);
    m_openCell = cell->getTag();
}

// --- tabs ---

void CPannelSewing::HideAllCategory() {
    for (auto& tab : m_tabs)
        if (tab) tab->setVisible(false);
}

void CPannelSewing::ShowCategory(int kind) {
    if (kind >= 0 && kind < kTabCount && m_tabs[std::size_t(kind)]) m_tabs[std::size_t(kind)]->setVisible(true);
}

void CPannelSewing::selectTab(int tab) {
    HideAllCategory();
    ShowCategory(tab);
    // Has to be set before ResetDPList(), which picks the entries by it.
    m_currentKind = tab;
    ResetDPList();
    ui::click();
}

// --- what the scene reads ---

int CPannelSewing::getIndex() {
    return m_machineIndex;
}
bool CPannelSewing::getM_isMachineMaking() {
    return m_machineBusy;
}
engine::Array* CPannelSewing::getLicenseListOfTab(int tab) {
    return tab >= 0 && tab < kTabCount ? m_categories[std::size_t(tab)].get() : nullptr;
}
// Looks through the orders as received, not the panel's entries, whose "EA" has been overwritten.
// An unknown order gives 0.
int CPannelSewing::getOrderEa(int orderId) {
    for (std::size_t i = 0; m_orderList && i < m_orderList->count(); ++i) {
        auto* order = m_orderList->at<engine::Dictionary>(i);
        if (order && PivUtility::valueForKeyInt("OrderID", order) == orderId)
            return PivUtility::valueForKeyInt("EA", order);
    }
    return 0;
}
int CPannelSewing::getChosenOrderId() {
    return m_chosenOrderId;
}

// --- the poll and its taps ---

bool CPannelSewing::pressedWhileDragging() const {
    if (pressed(m_close.get())) return true;
    for (const auto& tab : m_tabs)
        if (pressed(tab.get())) return true;
    for (int i = 0; m_list && i < m_list->getItemCount(); ++i) {
        CPannelSewingDP* cell = cellAt(i);
        if (!cell || !cell->isLoaded()) continue;
        for (int k = 0; k < cell->optionCount(); ++k)
            if (pressed(cell->optionButton(k))) return true;
        if (pressed(cell->levelUpButton())) return true;
    }
    return false;
}

void CPannelSewing::loopCheckTouched(float) {
    if (PivUtility::getGamePopupState() != int(PopupState::Sewing)) return;
    // A handler may take the panel off its parent, so this reference keeps it alive until the poll
    // returns.
    engine::RefPtr<CPannelSewing> self(this);
    // Pressing a button while the list is still coasting stops the list and ends this pass; a tap
    // is looked for in a later one.
    if (m_list && m_list->isAccel() && pressedWhileDragging()) {
        m_list->finishAccelerator();
        return;
    }
    if (!m_touchEnabled) return;
    // From here on the first tap found ends the pass. That matters because handlers may close the
    // panel or rebuild the cells that the loops below walk through.
    if (tapped(m_close.get())) return onBtnX();
    if (tapped(m_apGauge.get())) return onBtnAP();
    if (m_charge && m_charge->isVisible() && tapped(m_charge.get())) return onBtnAPCharge();
    // A tap on the hanger gauge has no action, but it is used up here and does not reach the tabs
    // or cells.
    if (tapped(m_hangerGauge.get())) return;
    if (!m_tutorial) {
        for (int i = 0; i < kTabCount; ++i)
            if (tapped(m_tabs[std::size_t(i)].get())) return selectTab(i);
    }
    for (int i = 0; m_list && i < m_list->getItemCount(); ++i) {
        // Held for the handler's sake: it goes on using the cell after the panel has been closed.
        engine::RefPtr<CPannelSewingDP> cell(cellAt(i));
        if (!cell || !cell->isLoaded() || cell->m_isUnloaded) continue;
        for (int k = 0; k < cell->optionCount(); ++k) {
            cUIButtonAction* option = cell->optionButton(k);
            if (option && option->isVisible() && tapped(option)) return makeWithOption(*cell, k);
        }
        if (cell->offersLevelUp() && tapped(cell->levelUpButton())) return openLicenseBook(*cell);
        if (tapped(cell->makeButton())) return makeOrder(*cell);
    }
}

void CPannelSewing::makeWithOption(CPannelSewingDP& cell, int option) {
    engine::Dictionary* entry = cell.getEntry();
    GameSceneTouch* touch = sceneTouch(m_scene);
    if (!entry || !touch) return;
    if (!m_tutorial) {
        // The option, the cell's index and the order must be in place before
        // SewingMachineStartMaking(), which takes no arguments.
        cell.setEA(option);
        // Without this, BackToGamePlay() would overwrite the chosen index with the list's page
        // before the machine is started.
        m_keepClicked = true;
        Clicked_make = cell.getIndex();
        m_chosenOrderId = PivUtility::valueForKeyInt("OrderID", entry);
        // Set ahead of the answer; afterHandOver() takes it back if the start is refused and no
        // machine is working.
        m_scene->setM_isSewingStarted(true);
        BackToGamePlay();
        const bool started = touch->SewingMachineStartMaking();
        afterHandOver(started);
        ui::click();
        if (GameSceneUI* hud = m_scene->getGameUI()) {
            hud->showAPGageUI();
            hud->ApBubbleTouchDelegate();
        }
        return;
    }
    ui::click();
    Clicked_make = 0;
    m_restoreIndex = cell.getIndex();
    m_chosenOrderId = PivUtility::valueForKeyInt("OrderID", entry);
    // Read before the step is moved on below, since the later branches depend on the step the tap
    // was made in.
    const bool firstMake = int(m_scene->getM_isCurrTutorialStep()) == kTutorialFirstMake;
    if (firstMake) m_currentKind = m_currPage = 0;
    // In the tutorial the panel closes after a successful start. A refusal leaves the step and the
    // lock as they are, so the player can tap again.
    if (!touch->SewingMachineStartMaking()) return;
    auto* tutorial = m_scene->getM_isPannelTutorial();
    if (firstMake) {
        cell.removeSpritesTuto();
        m_currentKind = 0;
        if (tutorial) tutorial->RemoveSpritesFromMain();
        // The scene and the tutorial panel each keep the step, so both move from 3 to 4 together
        // before TutorialSprites() is called.
        m_scene->setM_isCurrTutorialStep(kTutorialFirstMake + 1);
        if (tutorial) tutorial->setM_isTutorialStep(kTutorialFirstMake + 1);
    }
    if (tutorial) tutorial->TutorialSprites();
    m_tutorial = false;
    BackToGamePlay();
}

// The hand-over refused with no machine making anything: nothing is being sewn, so friend visits are free again.
void CPannelSewing::afterHandOver(bool started) {
    if (started || !m_scene) return;
    GameSceneTouch* touch = sceneTouch(m_scene);
    if (touch && !touch->IsSewingMachineMaking()) m_scene->setM_isSewingStarted(false);
}

void CPannelSewing::openLicenseBook(CPannelSewingDP& cell) {
    // The licence is read before the panel closes. If the tab or the entry is not found, the book
    // is opened with licence 0.
    engine::Array* current = getLicenseListOfTab(m_currentKind);
    auto* entry = current ? current->at<engine::Dictionary>(std::size_t(cell.getIndex())) : nullptr;
    const int licence = entry ? PivUtility::valueForKeyInt("LicenseNum", entry) : 0;
    // Closing comes first because it sets the popup state to Playing, which would undo a state set
    // by the book's opening.
    BackToGamePlay();
    ui::click();
    if (!m_scene) return;
    m_scene->setM_licenseCategory(0);
    m_scene->setM_licenseSortView(0);
    m_scene->onStartLicenses(false, licence, 1);
}

void CPannelSewing::makeOrder(CPannelSewingDP& cell) {
    GameSceneTouch* touch = sceneTouch(m_scene);
    if (!touch || !cell.getEntry()) return;
    if (m_tutorial) {
        auto* tutorial = m_scene->getM_isPannelTutorial();
        if (int(m_scene->getM_isCurrTutorialStep()) == kTutorialOrder) {
            if (tutorial) tutorial->RemoveSpritesFromMain();
            // The server is sent step 20 and the scene moves from 19 to 20 as well, so both agree
            // if the game is restarted.
            PivSendData::callUpdateTutorialSetp(kTutorialOrderSaved);
            m_scene->setM_isCurrTutorialStep(kTutorialOrder + 1);
            if (tutorial) tutorial->setM_isTutorialStep(kTutorialOrder + 1);
        }
        if (tutorial) tutorial->TutorialSprites();
        m_tutorial = false;
    }
    m_scene->setM_isSewingStarted(true);
    BackToGamePlay();
    // Set after BackToGamePlay(), which has just stored the list's page here. This path leaves
    // m_keepClicked alone and relies on that order.
    Clicked_make = cell.getIndex();
    m_chosenOrderId = PivUtility::valueForKeyInt("OrderID", cell.getEntry());
    afterHandOver(touch->SewingMachineStartMaking());
    ui::click();
}

void CPannelSewing::onBtnX() {
    if (m_tutorial) return;
    ui::click();
    BackToGamePlay();
    if (GameSceneUI* hud = m_scene ? m_scene->getGameUI() : nullptr) {
        hud->addMainMenuTouchDelegate();
        hud->NoticeBubble();
    }
}

void CPannelSewing::onBtnAP() {
    if (m_tutorial) return;
    ui::click();
    showAPBubble();
}

void CPannelSewing::onBtnAPCharge() {
    if (m_tutorial) return;
    ui::click();
    BackToGamePlay();
    if (m_scene) m_scene->onStartAddAP();
}

// --- closing ---

void CPannelSewing::BackToGamePlay() {
    // Removing the panel from its parent may drop the last other reference, and members are still
    // used afterwards.
    engine::RefPtr<CPannelSewing> self(this);
    PivBaseLayer::BackToGamePlay();
    m_touchEnabled = false;
    // This panel finds its place again through m_restoreIndex, a newly made one through
    // Clicked_make. The latter is spared when makeWithOption() has just stored a choice in it.
    m_restoreIndex = m_list ? m_list->getCurPage() : 0;
    if (!m_keepClicked) Clicked_make = m_restoreIndex;
    m_keepClicked = false;
    // Removed without cleanup, so the poll scheduled in the constructor survives for the next
    // opening.
    if (getParent()) getParent()->removeChild(this, false);
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScene();
    if (!scene) return;
    // With a one-button popup on top, the state saved in the popup manager must no longer name
    // this panel, which is gone.
    if (scene->getGamePopupState() == PopupState::OneButtonPopup)
        PopupManager::sharedManager()->setSavedPopupState(int(PopupState::Playing));
    // A two-button question still waiting for its answer keeps its state; any other state gives
    // way to Playing.
    if (scene->getGamePopupState() != PopupState::TwoButtonPopup)
        scene->setGamePopupState(PopupState::Playing, true, true);
    if (GameSceneUI* hud = scene->getGameUI()) hud->addMainMenuTouchDelegate();
}
