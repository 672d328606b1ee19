/*
 * Runs the material shop panel: its three tabs, the bucket of materials waiting to be bought, and
 * the booking of a finished purchase. sortItem gathers the rows and level prices which the list
 * builders read, so it has to run before them. A tap on a today's box or a shop cell ends in
 * askPurchase, which fills the bucket and puts up a question. sendBuyBucketList turns the bucket
 * into a request, and MtrlBuySuccess adds its contents to the inventory, takes the payment and
 * empties it.
 */
#include "production/materials/GameSceneMTRL.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "production/materials/CPannelMTRLDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr int kCellsLoaded = 10;
constexpr float kTodayX[3] = {122, 241, 360};
constexpr float kTodayY = 60;
// The price row in the lower part of a today's box, its 24-point coin a point and a half above the box's seam (4
// points up from its foot): 14 up put the coin on the box's rim.
constexpr float kTodayPriceY = 17;
// Today's backdrop holds the three boxes along its lower part and the guide's face at its upper left, where the
// eyes and the mouth play.
constexpr engine::Point kTodayBackAt{240, 105};
constexpr engine::Point kGuideEyesAt{70, 165}, kGuideMouthAt{70, 141};
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kMtrl = "Image_UI_MTRL/";
constexpr const char* kToday = "1";
constexpr const char* kNotToday = "2";

void play(const char* sound) {
    PivSoundManager::sharedData()->PlaySoundEffec(sound);
}

// A null string becomes an empty one, so callers can join the result to a path without a check.
std::string text(const engine::String* value) {
    return value ? value->text() : std::string();
}

}  // namespace

// --- the shared bucket ---

void GameSceneMTRL::addBuyBucket(SmyMtrl* material) {
    ensureBuyBucketList();
    // Once the bucket holds kBucketSize materials, a further one is dropped without notice.
    if (material && m_buyBucketList->count() < kBucketSize) m_buyBucketList->addObject(material);
}

void GameSceneMTRL::removeBuyBucketList() {
    if (m_buyBucketList) m_buyBucketList->removeAllObjects();
}

bool GameSceneMTRL::isTodayMaterial(int code) {
    engine::Array* today = PivGameData::sharedData()->getM_todayMtrl();
    // Just the first three codes count, one for each today's box, even if the list is longer. With
    // no list, nothing is a today's material.
    for (std::size_t i = 0; today && i < today->count() && i < 3; ++i)
        if (auto* entry = today->at<engine::String>(i); entry && entry->intValue() == code) return true;
    return false;
}

void GameSceneMTRL::sendBuyBucketList() {
    // Each material becomes four strings in a fixed order: code, count, way of paying, today mark.
    // One piece of code 12 that is on today's list goes out as "12", "1", the number in m_buyType
    // and "1"; off the list, the last string is "2". The bucket is left filled, because
    // MtrlBuySuccess still has to read it.
    auto basket = engine::Array::create();
    for (std::size_t i = 0; m_buyBucketList && i < m_buyBucketList->count(); ++i) {
        auto* material = m_buyBucketList->at<SmyMtrl>(i);
        if (!material) continue;
        auto entry = engine::Array::create();
        entry->addObject(engine::String::format("%d", material->code));
        entry->addObject(engine::String::format("%d", material->count));
        entry->addObject(engine::String::format("%d", m_buyType));
        entry->addObject(engine::String::create(isTodayMaterial(material->code) ? kToday : kNotToday));
        basket->addObject(entry);
    }
    PivSendData::callMaterialPurchase(basket.get());
}

// --- the panel ---

GameSceneMTRL::GameSceneMTRL() {
    m_selectedCode = -1;
    m_level = WZUserData::sharedWZUserData()->getServerLevel();
    m_nTabState = kTabToday;
    m_armed = true;
    m_priceRows = engine::Array::create();
    m_shopRows = engine::Array::create();
    m_inventoryRows = engine::Array::create();
    m_buyBucketList = engine::Array::create();
    m_scene = PivUtility::getGameScene();
    m_inventory = GameScene::get_myMtrlInven();
    // sortItem needs the level, the inventory and the three row arrays set above, and the list
    // builders below need the rows and prices it collects.
    sortItem();
    initUI();
    InitTodayList();
    InitShopList();
    InitInvenList();
    // The two scrolling lists are built hidden and disabled, so this call comes last to show what
    // belongs to the current tab.
    showCategoryTab();
    schedule(&GameSceneMTRL::loopCheckTouched);
}

GameSceneMTRL::~GameSceneMTRL() {
    m_buyBucketList = nullptr;
}

void GameSceneMTRL::onEnter() {
    TakesTouches::onEnter();
    engine::log("MTRL touch ENTER");
}

void GameSceneMTRL::onExit() {
    engine::log("MTRL touch EXIT");
    TakesTouches::onExit();
}

void GameSceneMTRL::sortItem() {
    // Everything is emptied first because resetTap calls this again whenever the inventory tab
    // opens; otherwise rows and prices would pile up twice.
    m_shopRows->removeAllObjects();
    m_inventoryRows->removeAllObjects();
    m_priceRows->removeAllObjects();
    m_levelPrices.clear();
    engine::Array* rows = CmtrlItem::getM_MTRITEMS();
    for (std::size_t i = 0; rows && i < rows->count(); ++i)
        if (auto* row = rows->at<engine::Dictionary>(i)) m_shopRows->addObject(row);
    for (std::size_t i = 0; m_inventory && i < m_inventory->entries()->count(); ++i) {
        auto* entry = m_inventory->entries()->at<SmyMtrl>(i);
        // Inventory rows follow the order of the inventory, not of the material table. The search
        // stops at the first row with the same code, so an entry gets at most one cell, and an
        // entry whose code is not in the table gets none.
        for (std::size_t k = 0; entry && rows && k < rows->count(); ++k) {
            auto* row = rows->at<engine::Dictionary>(k);
            if (row && PivUtility::valueForKeyInt("m_cd", row) == entry->code) {
                m_inventoryRows->addObject(row);
                break;
            }
        }
    }
    engine::Array* prices = CmtrlItem::getM_MTRITEMSPRICE();
    for (std::size_t i = 0; prices && i < prices->count(); ++i) {
        auto* row = prices->at<engine::Dictionary>(i);
        if (!row) continue;
        m_priceRows->addObject(row);
        // levelPrice finds a price by place, not by the row's level field, so the rows have to
        // come in level order starting at 1. At level 3 the pairs for levels 1, 2 and 3 are kept,
        // and levelPrice(3) reads index 2.
        m_levelPrices.emplace_back(PivUtility::valueForKeyInt("buyGold", row),
                                   PivUtility::valueForKeyInt("buyCash", row));
        // The player's own level is the last one kept. If no row carries that level, the loop runs
        // to the end and keeps them all.
        if (PivUtility::valueForKeyInt("level", row) == m_level) break;
    }
}

std::pair<int, int> GameSceneMTRL::levelPrice(int level) const {
    // Level 0 has to be stopped here, since level - 1 would wrap round to a huge index. A level
    // beyond the kept rows also gives a price of 0 for both gold and cash.
    if (level < 1 || std::size_t(level) > m_levelPrices.size()) return {0, 0};
    return m_levelPrices[std::size_t(level - 1)];
}

int GameSceneMTRL::shownCashPrice(int code) const {
    return isTodayMaterial(code) ? kTodayPrice : levelPrice(m_level).second;
}

void GameSceneMTRL::initUI() {
    GenerateSprites();
    GenerateSpriteAnimation();
    initTab(kTabToday);
}

void GameSceneMTRL::GenerateSprites() {
    // The old nodes come off before new ones are made, so that running this again, as
    // TodayMtrlInvalid does through initUI, replaces the panel's pictures instead of stacking a
    // second set on them.
    for (engine::Node* old : std::initializer_list<engine::Node*>{m_back.get(), m_title.get(), m_line.get(),
                                                                  m_money.get(), m_todayBack.get()})
        if (old) old->removeFromParentAndCleanup(true);
    if (m_close) m_close->removeFromParentAndCleanup(true);
    const engine::Point centre = PivUtility::getPointCenterOfWindow();
    m_back = ui::addPicture(*this, std::string(kPhone) + "main_back", centre, ui::Anchor::Centre, ZOrder::Top);
    m_title = ui::addPicture(*this, std::string(kMtrl) + "title_mtrl", {8, 290}, ui::Anchor::BottomLeft, ZOrder::Top);
    m_line = ui::addPicture(*this, std::string(kPhone) + "main_line", {centre.x, 268}, ui::Anchor::Centre, ZOrder::Top);
    auto money = ui::MoneyHeader::addCentred(*this, {300, 302}, ZOrder::Top);
    m_money = money;
    // Both labels belong to the header just made, so they are fetched anew with each rebuild and
    // then filled by the two calls at the end.
    m_goldLabel = money->goldLabel();
    m_cashLabel = money->cashLabel();
    m_todayBack =
        ui::addPicture(*this, std::string(kMtrl) + "back_today", kTodayBackAt, ui::Anchor::Centre, ZOrder::Top);
    m_close = ui::addButton(
        *this, std::string(kPhone) + "btn_x.png", {462, 302}, [this] { onBtnX(); }, nullptr, 12, ZOrder::Top);
    LabelTTFWithCash();
    LabelTTFWithGold();
}

void GameSceneMTRL::LabelTTFWithGold() {
    if (m_goldLabel) ui::fitText(*m_goldLabel, MakeStr("%lld", (long long)PivGameData::sharedData()->getM_gold()));
}

void GameSceneMTRL::LabelTTFWithCash() {
    if (m_cashLabel) ui::fitText(*m_cashLabel, MakeStr("%u", PivGameData::sharedData()->getM_cash()));
}

void GameSceneMTRL::GenerateSpriteAnimation() {
    for (auto* old : {m_eyes.get(), m_mouth.get()})
        if (old) old->removeFromParentAndCleanup(true);
    m_eyes = ui::addPicture(*this, std::string(kMtrl) + "eyes", kGuideEyesAt, ui::Anchor::Centre, ZOrder::Top);
    m_mouth = ui::addPicture(*this, std::string(kMtrl) + "mouth", kGuideMouthAt, ui::Anchor::Centre, ZOrder::Top);
    struct Sheet {
        cPivSprite* sprite;
        float width, height, pause;
    };
    // Each sheet is a strip of five frames side by side; frame 3 of the eyes starts at x = 144. A
    // round is the pause plus five steps of 0.1 seconds: 5.5 seconds for the eyes, 1.5 for the
    // mouth. The last frame stays up during the next round's pause.
    for (const Sheet& sheet : {Sheet{m_eyes.get(), 48, 32, 5}, Sheet{m_mouth.get(), 12, 8, 1}}) {
        if (!sheet.sprite || !sheet.sprite->getTexture()) continue;
        sheet.sprite->setTextureRect({0, 0, sheet.width, sheet.height});
        std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps{engine::DelayTime::create(sheet.pause)};
        for (int frame = 0; frame < 5; ++frame) {
            // The callback holds its own reference to the sprite, so the sprite exists whenever a
            // frame change runs.
            engine::RefPtr<cPivSprite> held(sheet.sprite);
            const engine::Rect rect{sheet.width * float(frame), 0, sheet.width, sheet.height};
            steps.push_back(engine::CallFunc::create([held, rect] { held->setTextureRect(rect); }));
            steps.push_back(engine::DelayTime::create(0.1f));
        }
        sheet.sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)).get());
    }
}

void GameSceneMTRL::initTab(int tab) {
    m_nTabState = tab;
    constexpr const char* kLabels[3] = {"mtrl_tab_main_01.png", "mtrl_tab_main_02.png", "mtrl_tab_main_03.png"};
    for (int i = 0; i < 3; ++i) {
        if (m_tabs[std::size_t(i)]) m_tabs[std::size_t(i)]->removeFromParentAndCleanup(true);
        if (m_tabLabels[std::size_t(i)]) m_tabLabels[std::size_t(i)]->removeFromParentAndCleanup(true);
        const engine::Point at{60 + 90 * float(i), 256};
        // The tabs have no click callback; loopCheckTouched polls their selected state instead.
        // They stand 90 points apart, at x = 60, 150 and 240.
        m_tabs[std::size_t(i)] = ui::addButton(*this, "Image_UI_ShopDeco/phone/furniture_tab_main_btn.png", at, nullptr,
                                               nullptr, 12, ZOrder::Top);
        m_tabs[std::size_t(i)]->setForceTouch();
        // The button picture works as the highlight behind the label: the labels stay visible,
        // while showCategoryTab leaves just the current tab's button showing.
        m_tabs[std::size_t(i)]->setVisible(i == 0);
        m_tabLabels[std::size_t(i)] =
            ui::addPicture(*this, std::string(kMtrl) + kLabels[i], at, ui::Anchor::Centre, ZOrder::Top);
    }
}

// --- the three tabs' contents ---

void GameSceneMTRL::InitTodayList() {
    // The boxes are made once. Later visits to the tab return here, and showCategoryTab shows them
    // again.
    if (m_todayBuilt) return;
    m_todayBuilt = true;
    engine::Array* codes = PivGameData::sharedData()->getM_todayMtrl();
    for (std::size_t i = 0; i < m_today.size(); ++i) {
        TodayBox& box = m_today[i];
        auto* code = codes && i < codes->count() ? codes->at<engine::String>(i) : nullptr;
        box.box = ui::addPicture(*this, std::string(kPhone) + "npc_box", {kTodayX[i], kTodayY}, ui::Anchor::Centre,
                                 ZOrder::Top);
        // A place without a code keeps its empty frame but gets no picture, name or price.
        if (!code || !box.box) continue;
        box.code = code->intValue();
        const engine::Size size = box.box->getContentSize();
        const engine::Point centre{size.width / 2, size.height / 2};
        box.picture = ui::addPicture(*box.box, "Mtrl/" + text(CmtrlItem::getUrl(box.code)), {centre.x, centre.y + 5},
                                     ui::Anchor::Centre, ZOrder::Top);
        box.name = ui::addFittedLabel(*box.box, text(CmtrlItem::getName(box.code)), {centre.x, centre.y + 45},
                                      CPannelMTRLDP::kNameRoom, 10, ui::kBrown, ZOrder::Top);
        box.cashIcon = ui::addPicture(*box.box, std::string(kPhone) + "cash", {centre.x - 12, kTodayPriceY},
                                      ui::Anchor::Centre, ZOrder::Top);
        // The price is written as plain text, here and in the questions, and does not follow
        // kTodayPrice; a new price means changing each of them.
        box.price = ui::addLabel(*box.box, "3", {centre.x + 8, kTodayPriceY}, 11, ui::kBrown, ui::Anchor::Centre, {},
                                 ZOrder::Top);
    }
}

void GameSceneMTRL::loadListPage(cUICustomScroll* list) {
    if (!list) return;
    // Cells stand two to a column, so a page number is doubled to get its first cell: page 3 loads
    // cells 6 to 15. Those ten cells fill five columns of 120 points, more than the list's width
    // of 480, so the column coming in at the edge is drawn too. Asking again for a loaded cell
    // costs little, as its loadSprite returns at once.
    const int first = list->getCurPage() * 2;
    for (int i = first; i < first + kCellsLoaded && i < list->getItemCount(); ++i)
        if (auto* cell = list->getItemIdx(i)) cell->loadSprite();
}

void GameSceneMTRL::InitShopList() {
    // The shop list is built once and kept, unlike the inventory list; a later call just loads the
    // cells of the page in view.
    if (m_shopList) {
        loadListPage(m_shopList.get());
        return;
    }
    const int count = int(m_shopRows->count());
    m_shopList = engine::make<cUICustomScroll>(480, 252);
    m_shopList->initScroll(3, count, 2, {0, 0});
    m_shopList->setUseSubScroll(true, false);
    m_shopList->setSubScrollVisible(false);
    const auto [gold, cash] = levelPrice(m_level);
    for (int i = 0; i < count; ++i) {
        auto* row = m_shopRows->at<engine::Dictionary>(std::size_t(i));
        auto cell = engine::make<CPannelMTRLDP>();
        const int code = row ? PivUtility::valueForKeyInt("m_cd", row) : -1;
        cell->setRow(row, CPannelMTRLDP::kCashPrice, gold, isTodayMaterial(code) ? kTodayPrice : cash);
        // Even cells go in the upper row and odd ones in the lower. Cell 5 is in column 2, at x =
        // 243 and y = 6. The step of 120 leaves 4 points between cells 116 wide.
        cell->setPosition(120 * float(i / 2) + 3, i % 2 == 0 ? 124 : 6);
        // Shop cells get a command, so a tap on one starts a purchase; inventory cells are given
        // none.
        cell->setCommand(this, [this](engine::Object* sender) { onSelectDPBox(sender); });
        m_shopList->addItem(cell.get());
    }
    m_shopList->loadItemFn(this, [this] { loadListPage(m_shopList.get()); });
    m_shopList->setVisible(false);
    m_shopList->setEnable(false);
    addChild(m_shopList.get(), ZOrder::Top);
    loadListPage(m_shopList.get());
}

void GameSceneMTRL::InitInvenList() {
    // The inventory list is thrown away and built again each time, because a purchase changes both
    // the counts and which materials are held.
    if (m_inventoryList) m_inventoryList->removeFromParentAndCleanup(true);
    m_inventoryList = engine::make<cUICustomScroll>(480, 252);
    const int count = int(m_inventoryRows->count());
    m_inventoryList->initScroll(3, count, 2, {0, 0});
    m_inventoryList->setUseSubScroll(true, false);
    m_inventoryList->setSubScrollVisible(false);
    for (int i = 0; i < count; ++i) {
        auto* row = m_inventoryRows->at<engine::Dictionary>(std::size_t(i));
        // The count is the one of the row's own material, not of the entry in the same place.
        const int code = row ? PivUtility::valueForKeyInt("m_cd", row) : -1;
        auto cell = engine::make<CPannelMTRLDP>();
        // The gold price is passed as 0, since a cell showing a count never writes it.
        cell->setRow(row, CPannelMTRLDP::kCount, 0, m_inventory ? m_inventory->countOf(code) : 0);
        cell->setPosition(120 * float(i / 2) + 3, i % 2 == 0 ? 124 : 6);
        m_inventoryList->addItem(cell.get());
    }
    m_inventoryList->loadItemFn(this, [this] { loadListPage(m_inventoryList.get()); });
    m_inventoryList->setVisible(false);
    m_inventoryList->setEnable(false);
    addChild(m_inventoryList.get(), ZOrder::Top);
    loadListPage(m_inventoryList.get());
}

void GameSceneMTRL::showCategoryTab() {
    // The casts give the braced list a single element type, which the loop needs because the
    // pointers are of different classes. Everything is hidden first and one tab's parts are shown
    // afterwards, so no part of the former tab can stay behind.
    for (engine::Node* part :
         {(engine::Node*)m_eyes.get(), (engine::Node*)m_mouth.get(), (engine::Node*)m_todayBack.get()})
        if (part) part->setVisible(false);
    for (auto& box : m_today)
        if (box.box) box.box->setVisible(false);
    for (auto* list : {m_shopList.get(), m_inventoryList.get()}) {
        if (!list) continue;
        list->setVisible(false);
        list->setEnable(false);
    }
    for (int i = 0; i < 3; ++i)
        if (m_tabs[std::size_t(i)]) m_tabs[std::size_t(i)]->setVisible(i == m_nTabState);
    if (m_nTabState == kTabToday) {
        for (engine::Node* part :
             {(engine::Node*)m_eyes.get(), (engine::Node*)m_mouth.get(), (engine::Node*)m_todayBack.get()})
            if (part) part->setVisible(true);
        for (auto& box : m_today)
            if (box.box) box.box->setVisible(true);
    } else if (cUICustomScroll* list = m_nTabState == kTabShop ? m_shopList.get() : m_inventoryList.get()) {
        list->setVisible(true);
        list->setEnable(true);
    }
}

void GameSceneMTRL::resetTap(int tab) {
    m_nTabState = tab;
    if (tab == kTabToday) {
        InitTodayList();
    } else if (tab == kTabShop) {
        InitShopList();
    } else {
        // The order matters: the inventory is fetched afresh, sortItem matches it to the table,
        // and InitInvenList builds cells from the result. The bucket is emptied on the way, so a
        // purchase not yet sent is dropped by opening this tab.
        m_inventory = GameScene::get_myMtrlInven();
        removeBuyBucketList();
        m_selectedCode = 0;
        sortItem();
        InitInvenList();
    }
    showCategoryTab();
}

void GameSceneMTRL::onBtnToday() {
    // loopCheckTouched calls this on every tick while the tab's button is selected. The check lets
    // the first tick switch tabs and makes the rest do nothing, so the sound plays once; in
    // onBtnInven the same check also spares a rebuild of the list per tick.
    if (m_nTabState == kTabToday) return;
    resetTap(kTabToday);
    play(PivSoundManager::kClick);
}

void GameSceneMTRL::onBtnShop() {
    if (m_nTabState == kTabShop) return;
    resetTap(kTabShop);
    play(PivSoundManager::kClick);
}

void GameSceneMTRL::onBtnInven() {
    if (m_nTabState == kTabInventory) return;
    resetTap(kTabInventory);
    play(PivSoundManager::kClick);
}

// --- purchases ---

bool GameSceneMTRL::canTouch() const {
    // A purchase can start only with no request holding the network lock, no question marked as
    // open and the material shop as the scene's current state. askPurchase sets m_popupKind to 1
    // and MtrlBuyFailed to 2; setPopupOpen(0) clears it.
    return m_scene && !m_scene->getNetworkLock() && m_popupKind == 0 &&
           m_scene->getGamePopupState() == PopupState::Material;
}

// Callers must have passed canTouch first, because m_scene is used at the end without a check. The
// price is kept as a number for later, while priceText is just what the question displays, so the
// two arguments are independent.
void GameSceneMTRL::askPurchase(int code, int price, const std::string& priceText) {
    m_popupKind = 1;
    m_selectedCode = code;
    auto entry = engine::make<SmyMtrl>(code, 1);
    addBuyBucket(entry.get());
    setBuyType(kBuyCash);
    m_pendingPrice = price;
    m_question = engine::make<PopupTwoButton>();
    m_question->initWithButtonText(POPUP_TWO_BUY_MATERIAL_CASH);
    m_question->initItemBuyWithID(CmtrlItem::getUrl(code), engine::String::create(priceText).get());
    play("Sound/Mobile_notice01.mp3");
    // Leaving the Material state also stops loopCheckTouched, so the tabs cannot be switched under
    // the question.
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    m_scene->addChild(m_question.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
}

// The purchase starts when the finger goes down, and the result is false on every path, so the
// panel never claims the touch.
bool GameSceneMTRL::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!canTouch() || m_nTabState != kTabToday) return false;
    const engine::Point point = touch->getLocation();
    for (auto& box : m_today) {
        // A negative code marks a box with nothing to sell.
        if (box.code < 0 || !box.box || !PivUtility::PtInRectToSpace(box.box.get(), point)) continue;
        // Right after a purchase the first tap only arms the boxes again.
        if (!m_armed) {
            m_armed = true;
            return false;
        }
        askPurchase(box.code, kTodayPrice, "3");
        return false;
    }
    return false;
}

void GameSceneMTRL::onSelectDPBox(engine::Object* sender) {
    auto* cell = dynamic_cast<CPannelMTRLDP*>(sender);
    if (!cell || !canTouch()) return;
    // A tap on a shop cell is never spent on arming; it sets the flag and goes straight on to the
    // question.
    m_armed = true;
    const engine::String* cash = CmtrlItem::getCash(m_level);
    const bool today = isTodayMaterial(cell->getCode());
    if (m_shopList) m_shopList->setEnable(false);
    askPurchase(cell->getCode(), cash ? cash->intValue() : 0, today ? std::string("3") : text(cash));
}

void GameSceneMTRL::MtrlBuySuccess() {
    // An empty bucket ends the call before any payment or message. As the bucket is emptied below,
    // a second call for the same purchase changes nothing.
    if (!m_buyBucketList || m_buyBucketList->count() == 0) return;
    PivGameData* state = PivGameData::sharedData();
    GameSceneUI* hud = m_scene ? m_scene->getGameUI() : nullptr;
    for (const auto& item : *m_buyBucketList) {
        auto* material = dynamic_cast<SmyMtrl*>(item.get());
        // Payment follows the adding: a material that addMtrl turns down is skipped and costs
        // nothing.
        if (!material || !m_inventory || !m_inventory->addMtrl(material)) continue;
        if (m_buyType == kBuyGold) {
            state->reduceGold(levelPrice(m_level).first);
            // The panel's own label is refreshed only while the material shop is the current
            // state, but the main screen's label is updated whenever there is one.
            if (PivUtility::getGamePopupState() == int(PopupState::Material)) LabelTTFWithGold();
            if (hud) hud->LabelTTFWithGold();
        } else if (m_buyType == kBuyCash) {
            state->reduceCash(unsigned(cashPaidFor(material->code)));
            if (PivUtility::getGamePopupState() == int(PopupState::Material)) LabelTTFWithCash();
            if (hud) hud->LabelTTFWithCash();
        }
    }
    // The bucket and the way of paying are cleared only after the loop, which reads both.
    removeBuyBucketList();
    m_buyType = kBuyNone;
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::MaterialBought, nullptr);
    // The next tap on a today's box is used up by touchBegan to set this again, so a tap meant for
    // the closing message does not start another purchase.
    m_armed = false;
}

void GameSceneMTRL::MtrlBuyFailed(bool cashShortage) {
    // Any value other than 0 makes canTouch refuse new purchases until setPopupOpen(0) is called.
    m_popupKind = 2;
    m_question = engine::make<PopupTwoButton>();
    m_question->initWithButtonText(cashShortage ? POPUP_TWO_CASH_SHORT : POPUP_TWO_GOLD_SHORT);
    if (m_shopList) m_shopList->setEnable(false);
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    if (m_scene) m_scene->addChild(m_question.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
}

void GameSceneMTRL::TodayMtrlInvalid() {
    if (m_nTabState == kTabToday) {
        for (auto* part : {m_eyes.get(), m_mouth.get(), m_todayBack.get()})
            if (part) part->removeFromParentAndCleanup(true);
        // The pointers are cleared after removal so that the rebuild in initUI does not try to
        // remove the same nodes again.
        m_eyes = m_mouth = m_todayBack = nullptr;
    }
    // initUI ends by choosing the today's tab, so the panel comes back on that tab whichever one
    // was open.
    initUI();
    showCategoryTab();
}

cUICustomScroll* GameSceneMTRL::getScroller() {
    return m_shopList.get();
}

void GameSceneMTRL::setPopupOpen(int value) {
    m_popupKind = value;
}

void GameSceneMTRL::loopCheckTouched(float) {
    if (!m_scene || m_scene->getGamePopupState() != PopupState::Material || m_scene->getNetworkLock()) return;
    // This reference keeps the panel alive until the function returns, whatever the tab handlers
    // set off.
    engine::RefPtr<GameSceneMTRL> self(this);
    // A press on the close button wins over the tabs. Among the tabs, the first one found selected
    // is handled and the rest wait for the next tick.
    if (m_close && m_close->isSelected()) return;
    for (int i = 0; i < 3; ++i) {
        if (!m_tabs[std::size_t(i)] || !m_tabs[std::size_t(i)]->isSelected()) continue;
        if (i == kTabToday)
            onBtnToday();
        else if (i == kTabShop)
            onBtnShop();
        else
            onBtnInven();
        return;
    }
}

void GameSceneMTRL::onBtnX() {
    BackToGamePlay();
    // play is a free function that reads no member, so it can come after the panel has been taken
    // off the scene.
    play(PivSoundManager::kClick);
}

void GameSceneMTRL::BackToGamePlay() {
    // Removing the panel from the scene may drop the last other reference to it. This one keeps
    // the object alive for the comparison with this further down.
    engine::RefPtr<GameSceneMTRL> self(this);
    PivBaseLayer::BackToGamePlay();
    GameScene* scene = m_scene;
    // The polling is stopped before the scene check, so it ends even when there is no scene to go
    // back to.
    unscheduleAllSelectors();
    if (!scene) return;
    scene->removeChildByTag(int(PopupState::Material), true);
    // The scene is told to forget the shop only if it still points at this panel, so a newer one
    // is left alone.
    if (scene->getM_isGameSceneMTRL() == this) scene->forgetMaterialShop();
    if (GameSceneUI* hud = scene->getGameUI()) hud->addMainMenuTouchDelegate();
    // The state changes last, when the panel is already gone and the main menu has been given its
    // touches back.
    scene->setGamePopupState(PopupState::Playing, true, true);
}
