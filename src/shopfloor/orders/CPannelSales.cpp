/*
 * Sells clothes of one licence straight from stock: the player picks one batch or everything, and
 * the popup shows the cash it costs and the gold, experience and points it brings.
 * ShowSalesWithLicense works out the figures, draws the popup and locks the panel behind it, which
 * it recognises by the popup state, so it has to run before that state becomes Sales. The radios
 * recompute m_figures, and touchEnded sends the count held there. returnToPanel lifts the locks
 * and restores the earlier state. The points wait in the scene until creditPendingAP or
 * dropPendingAP settles them.
 */
#include "shopfloor/orders/CPannelSales.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopfloor/orders/OrderCells.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"

namespace {

// The pieces one cash sells, from the player's level up.
struct Batch {
    int fromLevel;
    int size;
};
// Must stay sorted from the highest level down, with level 0 last: batchSizeOfLevel takes the
// first row the level reaches. Level 40 misses 51 and 41, stops at 31 and gets 160.
constexpr Batch kBatches[] = {{51, 200}, {41, 180}, {31, 160}, {21, 140}, {11, 120}, {0, 100}};

// The entry at 0 is a filler, so that a kind can be used directly as the index.
constexpr float kKindFactors[] = {0, 1.15f, 1.05f, 1.2f, 1.0f, 0.9f};  // by clothing kind 1 to 5

constexpr const char* kPopupFolder = "Image_UI_popup/phone/pop_l/";
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kSewing = "Image_UI_sewing/phone/";
constexpr const char* kThankYou = "Sound/thank_you.mp3";
constexpr engine::Point kPopupAt{103, 24};
constexpr std::uint8_t kDimmed = 128;
// The first place belongs to the single batch and the second to the whole stock. The same index
// picks the radio, the place of the check mark and the choice given to CheckRadioButton.
constexpr engine::Point kRadioAt[] = {{123, 125}, {181, 125}};
constexpr float kRadioHalf = 10;  // of a radio's box
// What stands beside a radio's box keeps this much room from it.
constexpr float kRadioRoom = 2.5f;
constexpr int kBatchSize = 11;  // points of the batch's size and of "Jual semua"
constexpr float kFigureGap = 2;
// "Jual sekarang" at 12 points: at 13 it is as wide as its 90-point button.
constexpr int kSellCaptionSize = 12;

GameScene* scene() {
    return PivUtility::getGameScene();
}

unsigned previousState() {
    GameScene* shop = scene();
    return shop ? shop->getGameOldPopupState() : 0;
}

// While the popup is up the current state is Sales, so the panel that opened it is found in the
// old state. Selling and cancelling by touch are accepted only for these two panels.
bool cameFromPanel() {
    const unsigned before = previousState();
    return before == PopupState::Hanger || before == PopupState::Mannequin;
}

// Gives null when the image yields no sprite, so each caller tests the result before using it.
engine::RefPtr<cPivSprite> picture(engine::Node& parent, const std::string& image, engine::Point at, int z = 0) {
    auto made = PivUtility::initPivSprite(image);
    if (!made) return nullptr;
    made->setPosition(at);
    parent.addChild(made.get(), z);
    return made;
}

}  // namespace

int CPannelSales::batchSizeOfLevel(int level) {
    for (const Batch& batch : kBatches)
        if (level >= batch.fromLevel) return batch.size;
    // Reached only by a level below 0, which gets the smallest batch.
    return kBatches[std::size(kBatches) - 1].size;
}

// A kind outside 1 to 5 gives 0, which makes the points of the sale 0 instead of reading past the
// table.
float CPannelSales::kindFactor(int kind) {
    return (kind >= 1 && kind <= 5) ? kKindFactors[kind] : 0;
}

// Works out what a sale of `count` pieces brings and costs, with fractions cut off. For 250 pieces
// at price 30, exp 2.5, kind 1 and a batch of 100: gold 7500, exp 625, points 0.5 * 1.15 * 250 =
// 143.75 and a fifth of that, 28, and cash 3.
CPannelSales::Figures CPannelSales::figuresOf(int count, int price, double exp, int kind, int batch) {
    Figures figures;
    figures.count = count;
    // Widened before the multiplication, since the product can pass the int range: 100000 pieces
    // at 30000 make 3000000000.
    figures.gold = static_cast<long long>(count) * price;
    // The experience comes from the table: a figure an int cannot hold (or none at all) gives none.
    const auto held = [](double figure) {
        // The range is tested before the cast because converting a double that does not fit an int
        // is undefined. The limits lie one beyond each end since the cast cuts the fraction:
        // 2147483647.5 still becomes INT_MAX. Infinities and NaN give 0.
        return std::isfinite(figure) && figure > double(INT_MIN) - 1 && figure < double(INT_MAX) + 1
                   ? static_cast<int>(figure)
                   : 0;
    };
    figures.exp = held(count * exp);
    // Single precision for the product, as the points have always been reckoned; the last step in double.
    const float points = static_cast<float>(exp / 5.0) * kindFactor(kind) * static_cast<float>(count);
    figures.ap = held(static_cast<double>(points) * 0.2);
    // Rounds up, so a batch that is only begun costs a full cash: with batches of 100, 100 pieces
    // cost 1 and 101 cost 2. A batch of 0 gives 0 and avoids a division by zero.
    figures.cash = batch > 0 ? (count + batch - 1) / batch : 0;
    return figures;
}

CPannelSales::~CPannelSales() {
    // The icon's download holds a callback that captures this object; it must not fire after the
    // object is gone.
    PivUtility::removeDownloadCallBack(this);
}

int CPannelSales::SalesLevel() {
    m_batch = batchSizeOfLevel(WZUserData::sharedWZUserData()->getServerLevel());
    return m_batch;
}

// Without a record nothing is drawn or locked, and the null m_record makes CheckRadioButton and
// the sale do nothing.
void CPannelSales::ShowSalesWithLicense(engine::Dictionary* record) {
    m_record = record;
    if (!record) return;
    m_name = ClicenseData::nameOnOneLine(record);
    m_licence = PivUtility::valueForKeyInt("LicenseNum", record);
    // Refreshes m_batch from the player's current level; the figures and the batch label below
    // both depend on it.
    SalesLevel();
    const char* exp = PivUtility::valueForKey("EXP", record);
    // The first figures are for the whole stock, in step with the check mark, which
    // GenerateSpriteBox puts on the second radio.
    m_figures = figuresOf(PivUtility::valueForKeyInt("EA", record), PivUtility::valueForKeyInt("Price", record),
                          exp ? std::atof(exp) : 0, PivUtility::valueForKeyInt("Kind", record), m_batch);
    GenerateSpriteSales();
    GenerateSpriteBox();
    GenerateSpriteIcon();
    // Has to follow GenerateSpriteBox, which creates the labels that are written here.
    writeFigures();

    GameScene* shop = scene();
    if (!shop) return;
    // The panel behind must not react while the popup is open. Each lock set here has its
    // counterpart in returnToPanel, so the two places have to be changed together.
    if (shop->getGamePopupState() == PopupState::Hanger) {
        if (GameSceneHanger* hanger = shop->getM_gameHanger()) hanger->setBusy(true);
    } else if (shop->getGamePopupState() == PopupState::Mannequin) {
        if (CPannelMannequin* mannequin = shop->getPannelMannequin()) {
            if (cUICustomScroll* list = mannequin->getScroller()) list->setEnable(false);
            mannequin->setTouchLock(true);
            mannequin->setPopupOpen(true);
        }
    }
}

void CPannelSales::GenerateSpriteSales() {
    const auto window = engine::Director::shared().getWinSize();
    auto dim = PivUtility::initPivSprite(std::string(kPhone) + "opacity50");
    if (dim) {
        dim->setPosition(window.width / 2, window.height / 2);
        addChild(dim.get(), 1);
        m_dim = dim;
    }
    m_popup = PivUtility::initPivSprite(std::string(kPopupFolder) + "popup_main");
    if (!m_popup) return;
    // With the anchor in the lower left corner, the popup's position is also the origin of its
    // children's coordinates, which hitsInPopup relies on.
    m_popup->setAnchorPoint({0, 0});
    m_popup->setPosition(kPopupAt);
    addChild(m_popup.get(), ZOrder::PanelBack);
}

void CPannelSales::GenerateSpriteBox() {
    if (!m_popup) return;
    engine::Node& popup = *m_popup;
    if (auto box = picture(popup, std::string(kPopupFolder) + "sales_box", {14, 67})) box->setAnchorPoint({0, 0});
    if (auto marker = picture(popup, std::string(kPhone) + "point", {22, 77})) marker->setAnchorPoint({0, 0});
    ui::addLabel(popup, "Jual sekarang", {50, 258}, 12, ui::kWhite, {0.5f, 0.5f});
    ui::addLabel(popup, "Ingin jual baju sekarang?", {137, 220}, 14, ui::kRose, {0.5f, 0.5f});
    m_countLine = ui::addLabel(popup, "", {137, 198}, 10, ui::kRose, {0.5f, 0.5f});
    // Each figure starts just right of its icon.
    const auto figure = [&](const char* icon, engine::Point at) {
        auto shown = picture(popup, std::string(kPhone) + icon, at);
        // Half the icon's width leads from its centre to its right edge: a 12-point icon at 156
        // puts the text at 156 + 6 + 2 = 164. Without the picture the text starts 2 points after
        // the centre.
        const float right = at.x + (shown ? shown->getContentSize().width / 2 : 0) + kFigureGap;
        return ui::addLabel(popup, "", {right, at.y}, 10, ui::kRose, {0, 0.5f});
    };
    m_cashLabel = figure("cash", {156, 156});
    m_apLabel = figure("ap_s", {81, 78});
    m_goldLabel = figure("gold_s", {127, 78});
    m_expLabel = figure("xp_s", {190, 79});
    for (int i = 0; i < 2; ++i) m_radios[i] = picture(popup, std::string(kSewing) + "btn_radio_check", kRadioAt[i]);
    // The batch's hanger and its size stand between the two radios, centred in the room between their boxes: the
    // digits a point after the hanger, the size's three leading blanks under the hanger's right part.
    m_batchIcon = picture(popup, std::string(kPhone) + "hanger_s", kRadioAt[0]);
    m_batchLabel = ui::addLabel(popup, MakeStr("   %d", m_batch), kRadioAt[0], kBatchSize, ui::kDarkRose, {0, 0.5f});
    if (m_batchIcon && m_batchLabel) {
        const float icon = m_batchIcon->getContentSize().width;
        const float blanks = 3 * ui::blankWidth(kBatchSize);
        const float digits = m_batchLabel->getContentSize().width - blanks;
        // The room between the boxes is 181 - 123 - 20 = 38 points. With an icon of 12 and digits
        // of 17, the group takes 30 and starts at 133 + 4 = 137; the icon's centre is then at 143
        // and the digits begin at 150. The label itself is set further left by the width of its
        // blanks.
        const float room = kRadioAt[1].x - kRadioAt[0].x - 2 * kRadioHalf;
        const float left = kRadioAt[0].x + kRadioHalf + (room - (icon + 1 + digits)) / 2;
        m_batchIcon->setPosition({left + icon / 2, kRadioAt[0].y});
        m_batchLabel->setPositionX(left + icon + 1 - blanks);
    }
    ui::addLabel(popup, "Jual semua", {kRadioAt[1].x + kRadioHalf + kRadioRoom, kRadioAt[1].y}, kBatchSize,
                 ui::kDarkRose, {0, 0.5f});
    // Drawn one layer above the radios; touchBegan moves this single mark instead of switching
    // pictures.
    m_check = picture(popup, std::string(kSewing) + "btn_check", kRadioAt[1], 1);
    m_sell = picture(popup, std::string(kPhone) + "btn_pink", {85, 40});
    if (m_sell) {
        const auto size = m_sell->getContentSize();
        ui::addLabel(*m_sell, "Jual sekarang", {size.width / 2, size.height / 2}, kSellCaptionSize, ui::kBrown,
                     {0.5f, 0.5f});
    }
    m_cancel = picture(popup, std::string(kPhone) + "btn_orange", {178, 40});
    if (m_cancel) {
        const auto size = m_cancel->getContentSize();
        ui::addLabel(*m_cancel, "Batal", {size.width / 2, size.height / 2}, 13, ui::kBrown, {0.5f, 0.5f});
    }
    // A stock smaller than one batch leaves only the choice of selling everything. At a batch of
    // 120, a stock of 119 dims the first radio and a stock of 120 does not. touchBegan skips the
    // radio by the same flag.
    m_batchDimmed = PivUtility::valueForKeyInt("EA", m_record.get()) < m_batch;
    if (m_batchDimmed) {
        for (engine::Node* node :
             {static_cast<engine::Node*>(m_radios[0].get()), static_cast<engine::Node*>(m_batchLabel.get()),
              static_cast<engine::Node*>(m_batchIcon.get())})
            if (node) node->setOpacity(kDimmed);
    }
}

void CPannelSales::GenerateSpriteIcon() {
    // The first drawing happens while the opening panel's state is still set, a redraw after a
    // download usually under Sales, so all three states are let through. In other states a late
    // download draws nothing.
    const int popup = PivUtility::getGamePopupState();
    if (!m_popup ||
        (popup != int(PopupState::Hanger) && popup != int(PopupState::Mannequin) && popup != int(PopupState::Sales)))
        return;
    // A redraw replaces the icon, so the old one is not left underneath.
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = engine::make<cPivIcon>();
    m_icon->setPosition(70, 150);
    m_popup->addChild(m_icon.get(), 2);
    const char* image = m_record ? PivUtility::valueForKey("ImageName", m_record.get()) : nullptr;
    // The record's own image name goes first and the licence's icon file is the fallback; if that
    // is empty too, the loading animation stands in.
    const std::string file = image ? std::string(image) + ".png" : orders::licenceIconFile(m_licence);
    if (file.empty())
        m_icon->initLoadingAni({0, 0});
    else
        ui::showDownloaded(*m_icon, orders::kIconFolder, file, PivUtility::isRetinaDisplay() ? 1.4f : 0.7f, this,
                           [this] { finishDownloadIconResourceDP(); });
}

// Repeats the whole drawing once the file has been fetched, including the check of the popup
// state.
void CPannelSales::finishDownloadIconResourceDP() {
    GenerateSpriteIcon();
}

void CPannelSales::CheckRadioButton(int choice) {
    if (!m_record) return;
    const int stock = PivUtility::valueForKeyInt("EA", m_record.get());
    // The batch is capped by the stock, so the count never exceeds what the record holds. With a
    // batch of 120 and a stock of 300, the first radio gives 120 pieces for 1 cash and the second
    // 300 pieces for 3.
    const int count = choice == kOneBatch ? std::min(m_batch, stock) : stock;
    m_figures = figuresOf(count, PivUtility::valueForKeyInt("Price", m_record.get()),
                          PivUtility::valueForKeyInt("EXP", m_record.get()),
                          PivUtility::valueForKeyInt("Kind", m_record.get()), m_batch);
    writeFigures();
}

// The labels stay null when the popup's picture could not be made, hence the test before each one.
void CPannelSales::writeFigures() {
    if (m_countLine) m_countLine->setString(MakeStr("%s %d buah", m_name.c_str(), m_figures.count));
    if (m_cashLabel) m_cashLabel->setString(MakeStr("%d", m_figures.cash));
    if (m_apLabel) m_apLabel->setString(MakeStr("%d", m_figures.ap));
    if (m_goldLabel) m_goldLabel->setString(MakeStr("%lld", m_figures.gold));
    if (m_expLabel) m_expLabel->setString(MakeStr("%d", m_figures.exp));
}

engine::Node* CPannelSales::sellButton() const {
    return m_sell.get();
}
engine::Node* CPannelSales::cancelButton() const {
    return m_cancel.get();
}

void CPannelSales::removeSprites() {
    if (m_dim) m_dim->removeFromParentAndCleanup(true);
    m_dim = nullptr;
}

// The node's rectangle is relative to the popup while the touch is not, so the popup's position is
// added first: a button centred at (85, 40) is hit around (188, 64). Points on the edge count as
// hits, and hidden nodes take no touch.
bool CPannelSales::hitsInPopup(engine::Node* node, engine::Point point) const {
    if (!node || !node->isVisible() || !m_popup) return false;
    engine::Rect rect = PivUtility::getRect(node);
    rect.origin = rect.origin + m_popup->getPosition();
    const float right = rect.origin.x + rect.size.width, top = rect.origin.y + rect.size.height;
    return rect.origin.x <= point.x && point.x <= right && rect.origin.y <= point.y && point.y <= top;
}

bool CPannelSales::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Sales)) return false;
    const engine::Point point = touch->getLocation();
    if (hitsInPopup(m_cancel.get(), point)) {
        ui::press(m_cancel.get());
        if (!cameFromPanel()) return false;
        ui::click();
        return true;
    }
    if (hitsInPopup(m_sell.get(), point)) {
        ui::press(m_sell.get());
        if (!cameFromPanel()) return false;
        // Decides only between the thank-you sound and the plain click; the sale itself is sent on
        // release, in touchEnded.
        const bool canPay = PivGameData::sharedData()->getM_cash() >= unsigned(m_figures.cash);
        if (canPay)
            PivSoundManager::sharedData()->PlaySoundEffec(kThankYou);
        else
            ui::click();
        return true;
    }
    // The radios act as soon as they are touched, unlike the two buttons, which wait for the
    // release.
    for (int i = 0; i < 2; ++i) {
        if (i == kOneBatch && m_batchDimmed) continue;
        if (!hitsInPopup(m_radios[i].get(), point)) continue;
        ui::click();
        if (m_check) m_check->setPosition(kRadioAt[i]);
        CheckRadioButton(i);
        return true;
    }
    return false;
}

// Undoes the locks of ShowSalesWithLicense for the panel that opened the popup. After a sale the
// mannequin's touch lock stays on, whereas its list and the hanger are freed in both cases.
void CPannelSales::returnToPanel(bool keepMannequinBlocked) {
    // Removing the layer from the scene can drop its last reference, and removeSprites still needs
    // the object afterwards.
    engine::RefPtr<CPannelSales> self(this);
    GameScene* shop = scene();
    if (!shop) return;
    const unsigned before = shop->getGameOldPopupState();
    if (before == PopupState::Hanger) {
        if (GameSceneHanger* hanger = shop->getM_gameHanger()) {
            hanger->setScrollEnable(true);
            hanger->setBusy(false);
        }
    } else if (before == PopupState::Mannequin) {
        if (CPannelMannequin* mannequin = shop->getPannelMannequin()) {
            if (cUICustomScroll* list = mannequin->getScroller()) list->setEnable(true);
            if (!keepMannequinBlocked) mannequin->setTouchLock(false);
            mannequin->setPopupOpen(false);
        }
    }
    PivUtility::setGamePopupState(int(before), false, false);
    if (getParent() == shop) shop->removeChild(this, true);
    removeSprites();
}

void CPannelSales::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    ui::release(m_cancel.get());
    ui::release(m_sell.get());
    const engine::Point point = touch->getLocation();
    if (hitsInPopup(m_cancel.get(), point)) return returnToPanel(false);
    // A sale needs the finger to be lifted on the button itself; sliding off it before the release
    // sells nothing.
    if (!hitsInPopup(m_sell.get(), point) || !cameFromPanel() || !m_record) return;
    engine::RefPtr<CPannelSales> self(this);
    // The request takes a list of sales, each a pair of licence and count; this popup puts a
    // single pair into it.
    auto sales = engine::Array::create();
    auto pair = engine::Array::create();
    pair->addObject(MakeCCString("%d", m_licence));
    pair->addObject(MakeCCString("%d", m_figures.count));
    sales->addObject(pair);
    // Copied before the popup closes, so that what follows returnToPanel does not depend on its
    // fields.
    const Figures figures = m_figures;
    const int licence = m_licence;
    returnToPanel(true);
    PivSendData::callSlicsale(sales.get());
    // The points are paid with the sale's answer, so a refused sale pays nothing.
    if (GameScene* shop = scene()) {
        // Kept in the scene and not here, because the popup has already been closed when the
        // answer is handled.
        shop->setInstantSaleAP(figures.ap);
        shop->setInstantSale(licence, figures.count);
    }
}

void CPannelSales::creditPendingAP() {
    GameScene* shop = scene();
    if (!shop) return;
    const int ap = shop->getM_instantSaleAP();
    // Cleared before anything is credited, so points are paid once: with 28 waiting and 100 owned,
    // the first call makes 128 and a second call finds 0 and stops.
    shop->setInstantSaleAP(0);
    if (ap <= 0) return;
    PivGameData* state = PivGameData::sharedData();
    state->setM_AP(int(state->getM_AP()) + ap);
    state->addAP();
}

// Forgets the waiting points, so that a later creditPendingAP adds nothing for this sale.
void CPannelSales::dropPendingAP() {
    if (GameScene* shop = scene()) shop->setInstantSaleAP(0);
}
