/*
 * Runs the gold exchange from its list of packs to the purchase request. A tap on a cell stores
 * the pack's index, and the price, the item code and the question's text are all derived from that
 * index. With enough cash the list is locked and a question opens; its answer comes back through
 * chargeCahsGold, which unlocks the list. The scheduled poll drives the buttons and acts only
 * while the popup state is CashGold.
 */
#include "rewards/currency/CPannelAddCashGold.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "decoration/mode/GameSceneDeco.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "rewards/currency/CPannelAddCashGoldDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

int CPannelAddCashGold::WingClickCount = 0;

namespace {

// The order matters: the index here is also the cell's place in the list, the offset of the item
// code and the picture number less one. Index 2 is 40 cash for 120,000 gold, item code 8 and
// picture gold_3.
constexpr CPannelAddCashGold::GoldPack kGoldPacks[CPannelAddCashGold::kPacks] = {
    {"Beberapa emas", 10, 28'000},       {"Kantong emas kecil", 20, 59'000},
    {"Kantong emas besar", 40, 120'000}, {"Kotak emas kecil", 80, 250'000},
    {"Kotak emas besar", 150, 500'000},  {"Kotak emas yang sangat besar", 280, 1'000'000},
};
constexpr int kFirstPackCode = 6;
constexpr unsigned kRequestGold = 0;
constexpr int kChargeWaiting = 1;
// A card is 150 wide, so 8 points stay free between cards. Three cards starting at x 4 end at 470,
// inside the list's 480.
constexpr float kCellPitch = 158;
constexpr int kListWidth = 480, kListHeight = 252;
constexpr int kCellsOnScreen = 3;
// The decoration panel's category location at which the map, not the list, is the way back.
constexpr int kDecoOnMap = 1;

}  // namespace

const CPannelAddCashGold::GoldPack& CPannelAddCashGold::pack(int index) {
    // An index outside the table gives the nearest pack, so -1 would read as pack 0; getChargeCash
    // therefore tests for no selection first.
    return kGoldPacks[std::clamp(index, 0, kPacks - 1)];
}

CPannelAddCashGold::CPannelAddCashGold() = default;

CPannelAddCashGold::~CPannelAddCashGold() {
    unschedule(&CPannelAddCashGold::loopCheckTouched);
}

void CPannelAddCashGold::initWithScene(GameScene* scene) {
    m_pScene = scene;
    m_nSelectIndex = -1;
    m_nChargeKind = 0;
    m_pConfirmPopup = nullptr;
    schedule(&CPannelAddCashGold::loopCheckTouched);
}

void CPannelAddCashGold::CASHGOLDSprites(bool) {
    CASHGOLDSpritesUI();
}

void CPannelAddCashGold::CASHGOLDSpritesUI() {
    buildFrame(Tab::Gold);
    if (!m_root) return;
    // Centred on the tabs' line (y 267.5) the button would stand on it; it stands at the right end of the tab row
    // instead, between the line and the packs' boxes below.
    m_freeButton = ui::addButton(
        *m_root, "Image_UI_gold_cash/btn_freecash.png", {442, 257}, [this] { free(); }, nullptr, 12, 1);
    m_pList = engine::make<cUICustomScroll>(kListWidth, kListHeight);
    m_pList->initScroll(kCellsOnScreen, kPacks, 1, {0, 0});
    // Created and hidden: a list without its page indicator would refuse every touch.
    m_pList->setUseSubScroll(false, false);
    m_pList->setSubScrollVisible(false);
    m_pList->loadItemFn(this, [this] { setDPList(); });
    m_root->addChild(m_pList.get());
    ResetDPList();
    const float width = m_root->getContentSize().width;
    // The root starts one width to the left of its place at x 0, and the slide is given that same
    // width.
    m_root->setPositionX(-width);
    PivUtility::MoveUiAnimation(m_root.get(), tUiMove::FromLeft, {width, 0});
}

void CPannelAddCashGold::ResetDPList() {
    if (!m_pList) return;
    m_pList->resizeScroll(kPacks);
    for (int i = 0; i < kPacks; ++i) {
        auto cell = engine::make<CPannelAddCashGoldDP>();
        cell->initBox({4.0f + kCellPitch * float(i), 10}, i, eCASH_DP_PACK);
        cell->setProduct(false);
        // The command gets a plain pointer because the cell owns the command: a counted reference
        // in it would make the cell keep itself alive.
        CPannelAddCashGoldDP* raw = cell.get();
        cell->setCommand(this, [this, raw](engine::Object*) { onSelectCashGoldBox(raw); });
        cell->setCmdOff(0);
        m_pList->addItem(cell.get());
    }
    setDPList();
}

// Runs after a rebuild and whenever the list asks for its items; cells already loaded return at
// once from loadSprite, so repeated calls build nothing twice.
void CPannelAddCashGold::setDPList() {
    if (!m_pList) return;
    for (int i = 0; i < m_pList->getItemCount(); ++i)
        if (auto* cell = m_pList->getItemIdx(i)) cell->loadSprite();
}

void CPannelAddCashGold::changeCategory(int) {
    ResetDPList();
}

void CPannelAddCashGold::onTab(Tab tab) {
    if (tab != Tab::Gold) {
        CurrencyPanel::onTab(tab);
        return;
    }
    click();
    changeCategory(int(tab));
}

void CPannelAddCashGold::CashGoldLabelTTF() {
    refreshHeader();
}

void CPannelAddCashGold::onSelectCashGoldBox(CPannelAddCashGoldDP* cell) {
    // Opening the question changes the popup state, so a second tap cannot stack another question
    // on the first.
    if (PivUtility::getGamePopupState() != int(PopupState::CashGold) || !cell || !m_pList) return;
    // The index must be stored before the price is looked up and before the question is made,
    // since both read it back through this panel.
    for (int i = 0; i < m_pList->getItemCount(); ++i)
        if (m_pList->getItemIdx(i) == cell) m_nSelectIndex = i;
    const int price = PivGameData::getFitemPrice(getGoldExchange());
    if (int(PivGameData::sharedData()->getM_cash()) >= price) {
        m_nChargeKind = kChargeWaiting;
        setListEnable(false);
        m_pConfirmPopup = engine::make<PopupTwoButton>();
        m_pConfirmPopup->initWithButtonText(POPUP_TWO_GOLD_FOR_CASH);
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        addChild(m_pConfirmPopup.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
    } else {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::CashShort);
    }
    notice();
}

// The question has already removed itself when this is called, so only the reference is dropped
// here. A no sends nothing, and either answer unlocks the list. The selected index stays as it
// was.
void CPannelAddCashGold::chargeCahsGold(bool confirm) {
    m_pConfirmPopup = nullptr;
    if (confirm) PivSendData::callPurchaseFunctionalItem(kRequestGold);
    setListEnable(true);
    m_nChargeKind = 0;
}

void CPannelAddCashGold::ChargeGoldComplete() {
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::GoldBought);
    CashGoldLabelTTF();
}

int CPannelAddCashGold::getChargeCash() {
    return m_nSelectIndex < 0 ? 0 : pack(m_nSelectIndex).cash;
}

int CPannelAddCashGold::getGoldExchange() {
    return kFirstPackCode + std::max(m_nSelectIndex, 0);
}

void CPannelAddCashGold::free() {
    engine::log("free Call");
    if (auto* platform = PMPManagerAndroid::getInstance()) platform->linkOfferWall();
}

// Hides the base method instead of overriding it: this panel locks by disabling its list and
// leaves the base's busy flag alone. A call through a CurrencyPanel pointer would reach the base
// version.
void CPannelAddCashGold::setTouchLock(bool locked) {
    setListEnable(!locked);
}

void CPannelAddCashGold::setListEnable(bool enable) {
    if (m_pList) m_pList->setEnable(enable);
}

void CPannelAddCashGold::loopCheckTouched(float) {
    // A polled button can close the panel and take it out of the scene, so this reference keeps
    // the object alive until the method returns.
    engine::RefPtr<CPannelAddCashGold> self(this);
    if (PivUtility::getGamePopupState() != int(PopupState::CashGold)) return;
    refreshHeader();
    if (pollFrameButtons()) return;
    if (m_freeButton) m_freeButton->isSelected();
}

void CPannelAddCashGold::onBtnX() {
    BackToGamePlay();
}

void CPannelAddCashGold::RemoveSpritesFromScene() {
    if (m_pList) m_pList->resizeScroll(0);
    m_pList = nullptr;
    m_freeButton = nullptr;
    removeFrame();
}

void CPannelAddCashGold::BackToGamePlay() {
    engine::RefPtr<CPannelAddCashGold> self(this);
    // Copied while the panel is still whole; the steps after its removal work on the scene alone.
    GameScene* scene = m_pScene;
    PivBaseLayer::BackToGamePlay();
    unschedule(&CPannelAddCashGold::loopCheckTouched);
    RemoveSpritesFromScene();
    click();
    removeFromParentAndCleanup(true);
    if (!scene) return;
    GameSceneDeco* deco = scene->getM_isInteriorMode() ? scene->getM_gameDeco() : nullptr;
    // Over the decoration map the HUD's menu is not given its touches back; in the other cases it
    // is.
    if (deco && deco->getM_popupCategoryLocation() == kDecoOnMap) {
        PivUtility::setGamePopupState(int(PopupState::Playing), false, false);
    } else {
        if (GameSceneUI* hud = scene->getGameUI()) hud->addMainMenuTouchDelegate();
        PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    }
    if (scene->getGameState() == GameState::Decoration && scene->getM_gameDeco())
        scene->getM_gameDeco()->initBottomLabelTTF();
    scene->CashGoldLayerRemove();
}
