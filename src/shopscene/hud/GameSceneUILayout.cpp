// Building the HUD and refreshing its labels and gauges.
#include <algorithm>
#include <cmath>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivPlistManager.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacterManager.h"
#include "decoration/popularity/DecoPop.h"
#include "quests/UIQuestArrow.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {
// picture() puts this folder before a bare file name such as "menu_back"; addHudButton and
// gaugeButton take no folder, so their callers write the whole path with its extension.
constexpr const char* kMain = "Image_UI_main/phone/";
constexpr const char* kTopBubble = "Image_UI_main/phone/top_info_bubble.png";
// Points kept free between the right edge of a stage's picture and the text beside it;
// initTopMenuIcons counts them when it works out the room for the text.
constexpr float kStageTextGap = 2;
constexpr float kBubbleMargin = 9;  // points of a bubble left free on each side of its text, clear of its seam
// Indexed by stage minus 1, as are the arrays of pictures and labels built from it: stage 1 uses
// the first text and stage 5 the last.
constexpr const char* kPopularityTexts[5] = {"Jumlah : sangat sedikit", "Jumlah : sedikit", "Jumlah : biasa",
                                             "Jumlah : banyak", "Jumlah : sangat banyak"};
constexpr engine::Color3B kBubbleText{63, 50, 53};
// The popularity bubble's place below the info panel, as high as the bubble (points).
constexpr float kPopularityBubbleY = -37;
constexpr std::int64_t kNpcMember = 1004;  // the guide's member number
// The shop mode's column of "Hiasan" and "Atur" rises from the menu bar's top edge (66 points high, less its
// 2-point rim), so that it leaves the bar and the "Dekor" button under it in sight.
constexpr float kDecoSubBottom = 64;

// Adds a still picture whose lower left corner lies at the given point of the parent. The result
// is null when the picture cannot be had, so callers that go on to use it test it first; those
// that drop the result leave the sprite to its parent.
engine::RefPtr<cPivSprite> picture(engine::Node& parent, const std::string& file, engine::Point at, int z = 1) {
    auto sprite = PivUtility::initPivSprite(file, kMain);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    parent.addChild(sprite.get(), z);
    return sprite;
}

// The button is made without a callback. A caller that wants taps sets one afterwards, as
// initTopMenuIcons does for the experience and AP tracks but not for the hanger track.
engine::RefPtr<cUIButton> gaugeButton(engine::Node& parent, const char* image, engine::Point at) {
    auto button = cUIButton::createButton(image, nullptr, 10, ui::kWhite);
    button->setMinTouchSize(15);
    button->setAnchorPoint({0, 0});
    button->setPosition(at);
    parent.addChild(button.get(), 1);
    return button;
}

// The bubble is a touch sprite, since a tap on it closes it again. It is not hidden here:
// initWithScene does that through the hide methods once the labels exist.
engine::RefPtr<PivSpriteTouch> bubble(engine::Node& parent, engine::Point at) {
    auto* texture = PivUtility::initTexture(kTopBubble);
    if (!texture) return nullptr;
    auto sprite = PivSpriteTouch::pivSpriteTouchWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    parent.addChild(sprite.get(), ZOrder::Top + 1);
    return sprite;
}

float widthOf(engine::Node* node) {
    return node ? node->getContentSize().width : 0;
}

// The length a full gauge fills: its bar's own picture. Each bar starts inside its track and its picture ends inside
// it, so a fraction of the track's width would draw the bar nearly full long before it is, and past its end when full.
float barWidth(const engine::Sprite* fill) {
    // The texture is measured, not the sprite, because setCut narrows the sprite's rectangle at
    // each refresh while the texture keeps its full size. No sprite or no texture gives 0, and so
    // an empty gauge.
    return fill && fill->getTexture() ? fill->getTexture()->getContentSize().width : 0;
}

// A line of a bubble wider than the room inside its seam is drawn smaller to fit, its letters keeping their shape.
void fitInBubble(engine::LabelTTF* label, engine::Node* bubble) {
    // The margin counts on both sides, so a bubble 106 points wide leaves 106 - 18 = 88 points for
    // its line.
    if (label && bubble) ui::shrinkToFit(*label, widthOf(bubble) - 2 * kBubbleMargin);
}
}  // namespace

// The wing click count is static and outlives the HUD, so a new HUD sets it back to 0; WingGauge
// does the same whenever no wing time is left.
GameSceneUI::GameSceneUI() {
    CPannelAddCashGold::WingClickCount = 0;
}

// The scene owns the HUD and goes first; nothing here may reach back to it.
GameSceneUI::~GameSceneUI() = default;

// The order matters. The panels and bubbles must exist before the labels, since a label without a
// parent is not made; the top bar must exist before showLoadingUI, which hides it. The hide calls
// come after the labels because hidePopularityGaugeUI returns early while its labels are missing,
// which would leave its bubble in sight.
void GameSceneUI::initWithScene(GameScene* layer) {
    m_scene = layer;
    m_screenSize = engine::Director::shared().getWinSize();
    // Read before showLoadingUI runs, because the loading screen picks its tip from this table.
    m_tips =
        PivUtility::getListFromXml(engine::String::create(PivUtility::resourceRoot() + "Plist/JP_TipDesc.plist").get());
    initIcons();
    addIconsToScene();
    initTopMenuIcons();
    showLoadingUI(0);
    LabelTTF();
    LabelTTFWithGold();
    LabelTTFWithCash();
    showMainUI();
    hideSubUI();
    hideAPGageUI();
    hideXPGaugeUI();
    hidePopularityGaugeUI();
    hideShopDecoSubUI();
    m_sound = PivSoundManager::sharedData();
    // Started last, so the polling in loopCheckTouched begins on a HUD that is complete.
    ShowUI();
}

// Ties a button on the scene layer to one of this class's methods. The callback holds a plain
// pointer to the HUD, so it must not run once the HUD is gone. Without a scene the result is null,
// which the users of the button fields allow for.
engine::RefPtr<cUIButtonAction> GameSceneUI::addHudButton(const std::string& image, engine::Point at, int z,
                                                          void (GameSceneUI::*onTap)()) {
    if (!m_scene) return nullptr;
    auto button = ui::addButton(
        *m_scene, image, at, [this, onTap] { (this->*onTap)(); }, nullptr, 10, z);
    return button;
}

// The order, collection and box icons start at x 513, and the menu and friend buttons at y -29;
// startAction slides them to x 445 and y 31 when the loading screen closes. A place changed here
// must be changed there too, since startAction sets the same coordinates again.
void GameSceneUI::initIcons() {
    if (!m_scene) return;
    auto& scene = *m_scene;
    // The bar waits 34 points below its open place. showSubUIAction moves it up to 0 and hideSubUI
    // puts it back at -34.
    m_menuBack = picture(scene, "menu_back", {0, -34}, 410);
    m_decoSubBack = picture(scene, "menu_back_pop", {146, kDecoSubBottom}, 410);
    m_btnMenu = addHudButton("Image_UI_main/phone/btn_menu.png", {33, -29}, 1, &GameSceneUI::onBtnMenu);
    m_btnFriend =
        addHudButton("Image_UI_main/phone/btn_friend.png", {447, -29}, ZOrder::Top, &GameSceneUI::onBtnFriend);
    // There is no old cash shop button at this point, so the call makes the first one at its
    // default place.
    switchCashIcon();
    m_btnMtrl = addHudButton("Image_UI_main/phone/menu_1.png", {112, 36}, ZOrder::Top, &GameSceneUI::onBtnMtrl);
    m_btnShopMode = addHudButton("Image_UI_main/phone/menu_8.png", {176, 36}, ZOrder::Top, &GameSceneUI::onBtnShopMode);
    m_btnShopEdit =
        addHudButton("Image_UI_main/phone/menu_10.png", {176, 84}, ZOrder::Top, &GameSceneUI::onBtnShopEdit);
    m_btnShopDeco =
        addHudButton("Image_UI_main/phone/menu_9.png", {176, 128}, ZOrder::Top, &GameSceneUI::onBtnShopDeco);
    m_btnLicense = addHudButton("Image_UI_main/phone/menu_3.png", {241, 36}, ZOrder::Top, &GameSceneUI::onBtnLicense);
    m_btnCollectionMenu = ui::addButton(
        scene, "Image_UI_main/phone/menu_5.png", {306, 36}, [this] { onBtnCollection(true); }, nullptr, 10,
        ZOrder::Top);
    m_btnEmployee = addHudButton("Image_UI_main/phone/menu_4.png", {373, 36}, ZOrder::Top, &GameSceneUI::onBtnEmployee);
    m_btnOption = addHudButton("Image_UI_main/phone/menu_6.png", {440, 34}, ZOrder::Top, &GameSceneUI::onBtnOption);
    m_iconCollection = ui::addButton(
        scene, "Image_UI_main/phone/icon_collection.png", {513, 170}, [this] { onBtnCollection(false); }, nullptr, 10,
        ZOrder::Top);
    m_iconOrder = addHudButton("Image_UI_main/phone/order.png", {513, 226}, ZOrder::Top, &GameSceneUI::onBtnOrder);
    m_iconInbox =
        addHudButton("Image_UI_Inbox/icon_letter.png", kInboxIconHome, ZOrder::Top - 1, &GameSceneUI::onBtnInbox);
    // The icon stays hidden until showMainUI finds letters in the inbox list.
    if (m_iconInbox) m_iconInbox->setVisible(false);

    PivGameData::sharedData()->setMBoxListTable();
    const std::string boxPath = PivUtility::getResourceFilePath("/Mysteryshop", "BoxIcon.png");
    engine::log("%s, %s", boxPath.c_str(), "Mysteryshop/BoxIcon.png");
    // Without the picture file there is no box icon and m_iconMbox stays null, so code that walks
    // over the icons has to skip null ones.
    if (PivUtility::isExistFile("/Mysteryshop", "BoxIcon.png"))
        m_iconMbox = addHudButton(boxPath, {513, 102}, ZOrder::Top, &GameSceneUI::onBtnMbox);
}

// The buttons are added to the scene layer as they are made.
void GameSceneUI::addIconsToScene() {}

// Replaces the cash shop button by one with the picture that suits the current time. It serves for
// the first creation as well as for a later swap, and it keeps the period it read in
// m_cashEventStart and m_cashEventEnd.
void GameSceneUI::switchCashIcon() {
    int start = 0, end = 0;
    if (auto* table = cPivPlistManager::GetInstance().getGameData()) {
        for (auto& object : *table) {
            auto* row = dynamic_cast<engine::Dictionary*>(object.get());
            if (!row) continue;
            // Start and end may stand in different rows. Each is taken from the last row that has
            // its key, and stays 0 when no row has it.
            if (row->objectForKey("start_cash")) start = PivUtility::valueForKeyInt("start_cash", row);
            if (row->objectForKey("end_cash")) end = PivUtility::valueForKeyInt("end_cash", row);
        }
    }
    m_cashEventStart = start;
    m_cashEventEnd = end;
    const bool event = hudrules::cashEventActive(start, end, PivUtility::getCurrentTimeSecond());
    const char* image = event ? "Image_UI_main/phone/menu_0_event.png" : "Image_UI_main/phone/menu_0.png";
    engine::Point at{50, 36};
    bool visible = false;
    if (m_btnCashShop) {
        // Place and visibility are read before the old button is removed, so the new one appears
        // where the old one stood, even if that is not the default (50, 36).
        at = m_btnCashShop->getPosition();
        visible = m_btnCashShop->isVisible();
        m_btnCashShop->removeFromParentAndCleanup(true);
    }
    m_btnCashShop = addHudButton(image, at, ZOrder::Top, &GameSceneUI::onBtnCashShop);
    if (m_btnCashShop && visible) m_btnCashShop->setVisible(true);
}

// Builds everything that hangs from the top edge under one layer, so the loading screen can hide
// it and startAction can slide it as a whole. If the info panel's picture is missing the method
// stops there: the gauges and bubbles stay null, and the labels meant for them are never made.
void GameSceneUI::initTopMenuIcons() {
    if (!m_scene) return;
    m_topBar = engine::Layer::create();
    m_topBar->setContentSize(m_screenSize);
    m_topBar->setPosition({0, 0});
    m_scene->addChild(m_topBar.get(), 1);

    m_moneyPanel = picture(*m_topBar, "top_info_gold", {373, 265});
    if (m_moneyPanel) {
        m_goldIcon = picture(*m_moneyPanel, "icon_gold", {6, 34});
        m_cashIcon = picture(*m_moneyPanel, "icon_cash", {6, 19});
        m_heartIcon = picture(*m_moneyPanel, "icon_heart", {6, 4});
    }
    m_infoPanel = picture(*m_topBar, "top_info", {0, 264});
    if (!m_infoPanel) return;
    auto& info = *m_infoPanel;
    m_profileFrame = cUIButton::createButton("Image_UI_main/phone/top_pic_bg.png", nullptr, 10, ui::kWhite);
    m_profileFrame->setMinTouchSize(15);
    const auto frameSize = m_profileFrame->getContentSize();
    // Half the frame's size is added because the button is placed by its middle: a frame 40 points
    // wide goes to x 8 + 20 = 28, which leaves its left edge at 8.
    m_profileFrame->setPosition({8 + frameSize.width / 2, 8 + frameSize.height / 2});
    info.addChild(m_profileFrame.get(), 1);
    // The five stages lie on top of each other at the same place; setPopularityHeart leaves only
    // the current one visible.
    for (int stage = 0; stage < 5; ++stage) {
        m_popularityPictures[stage] = picture(info, MakeStr("shopdeco_level_%d", stage + 1), {47, 8});
        m_popularityTexts[stage] =
            ui::addLabel(info, kPopularityTexts[stage], {98, 8}, 8, ui::kWhite, ui::Anchor::Bottom, {}, 1);
        // The text is centred right of its picture: one wider than the room left there is narrowed to fit.
        const float pictureRight = 47 + widthOf(m_popularityPictures[stage].get()) + kStageTextGap;
        // The text is centred on x 98, so the free space on its left counts twice. With a picture
        // 20 points wide, pictureRight is 47 + 20 + 2 = 69 and the room is 2 * 29 = 58; a text 72
        // points wide is then scaled to 58 / 72, about 0.81.
        const float room = 2 * (98 - pictureRight);
        const float width = m_popularityTexts[stage]->getContentSize().width;
        // A picture that reaches x 98 or beyond leaves no room, and the scale would turn 0 or
        // negative; the text then keeps its full width.
        if (width > room && room > 0) m_popularityTexts[stage]->setScaleX(room / width);
    }
    m_expBack = gaugeButton(info, "Image_UI_main/phone/top_info_gauge_bg.png", {55, 37});
    if (m_expBack) m_expBack->setCallback(this, [this](engine::Object*) { onBtnExpBack(); });
    // The fill starts 1 point right of its track and 2 points above the track's lower edge, so the
    // track's rim frames it.
    m_expFill = picture(info, "top_info_gauge_level", {56, 39});
    picture(info, "top_info_icon_level", {48, 37});
    m_apBack = gaugeButton(info, "Image_UI_main/phone/top_info_gauge_bg.png", {55, 23});
    if (m_apBack) m_apBack->setCallback(this, [this](engine::Object*) { onBtnApBack(); });
    m_apFill = picture(info, "top_info_gauge_ap", {56, 25});
    picture(info, "top_info_ap_icon", {50, 22});
    m_hangerBack = gaugeButton(info, "Image_UI_main/phone/hanger_gauge_bg.png", {200, 35});
    m_hangerFill = picture(info, "hanger_gauge", {211, 42});
    picture(info, "hanger_gauge_icon", {203, 41});

    m_xpBubble = bubble(info, {49, -1});
    if (m_xpBubble)
        m_xpTitle = ui::addLabel(*m_xpBubble, "Experience Point", {53, 20}, 10, {202, 119, 0}, ui::Anchor::Bottom, {},
                                 ZOrder::Top + 1);
    m_apBubble = bubble(info, {49, -16});
    if (m_apBubble) {
        m_apTitle =
            ui::addLabel(*m_apBubble, "AP", {53, 20}, 10, {52, 165, 233}, ui::Anchor::Bottom, {}, ZOrder::Top + 1);
        // "FULL" stands here only until LabelTTFWithAPCharge writes the real state, which happens
        // when the bubble opens during play.
        m_apChargeLabel =
            ui::addLabel(*m_apBubble, "FULL", {53, 8}, 9, kBubbleText, ui::Anchor::Bottom, {}, ZOrder::Top + 1);
    }
    // The guests' line stands 21 points up the bubble, which would then reach 6 points over the panel's rim: the
    // bubble hangs whole below the panel instead.
    m_popularityBubble = bubble(info, {49, kPopularityBubbleY});
    if (m_popularityBubble) {
        m_popularityTrack = picture(*m_popularityBubble, "bubble_gauge_bg", {9, 8}, ZOrder::Top + 1);
        // Fill and track share the same corner; UpdateDecoPointGauge cuts the fill from the right,
        // which uncovers the track.
        m_popularityFill = picture(*m_popularityBubble, "bubble_gauge", {9, 8}, ZOrder::Top + 1);
    }
}

// --- labels ---

namespace {
// The first call makes the label and later calls change only its text, so place, size, colour and
// anchor count just once. While the parent is missing nothing is made and the next call tries
// again, which lets a refresh run at any time.
void setOrMake(engine::RefPtr<engine::LabelTTF>& label, engine::Node* parent, const std::string& text, engine::Point at,
               int size, engine::Color3B colour, engine::Point anchor, int z = ZOrder::Top, engine::Size box = {}) {
    if (label) {
        label->setString(text);
        return;
    }
    if (!parent) return;
    // A box with a width centres the text inside it, whatever the text's length; without one the
    // label is as wide as its text and the anchor alone places it.
    label = box.width > 0 ? engine::LabelTTF::create(text, ui::kFont, float(size), box, engine::TextHAlignment::Center)
                          : engine::LabelTTF::create(text, ui::kFont, float(size));
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label.get(), z);
}
}  // namespace

// A bar is cut from the left, never stretched past its own picture.
void GameSceneUI::setCut(engine::Sprite* fill, float width) {
    // For a picture 100 points wide, a width of 130 draws 100 and a width of -5 draws nothing. The
    // gauge methods can therefore pass their results on without checking the range.
    if (!fill || !fill->getTexture()) return;
    const engine::Size picture = fill->getTexture()->getContentSize();
    fill->setTextureRect({0, 0, std::clamp(width, 0.0f, picture.width), picture.height});
}

// Refreshes the labels that follow level, stock and popularity. Gold and cash are left out and
// have to be refreshed by their own methods, as initWithScene does.
void GameSceneUI::LabelTTF() {
    LabelTTFWithLevel();
    LabelTTFWithAP();
    LabelTTFWithExp();
    LabelTTFWithHanger();
    LabelTTFWithPopularity();
    LabelTTFWithHeart();
    setPopularityHeart();
}

void GameSceneUI::LabelTTFWithGold() {
    // Gold is printed as a 64-bit number, hence the cast to match %lld. The anchor is the right
    // edge, so a longer amount grows to the left and its last digit stays at x 95.
    setOrMake(m_goldLabel, m_moneyPanel.get(), MakeStr("%lld", (long long)PivGameData::sharedData()->getM_gold()),
              {95, 36}, 9, ui::kWhite, {1, 0});
}

void GameSceneUI::LabelTTFWithCash() {
    setOrMake(m_cashLabel, m_moneyPanel.get(), MakeStr("%d", int(PivGameData::sharedData()->getM_cash())), {95, 22}, 9,
              ui::kWhite, {1, 0});
}

void GameSceneUI::LabelTTFWithHeart() {
    setOrMake(m_heartLabel, m_moneyPanel.get(), MakeStr("%d", PivGameData::sharedData()->getSocialHeart()), {95, 7}, 9,
              ui::kWhite, {1, 0});
}

void GameSceneUI::LabelTTFWithLevel() {
    int shown = WZUserData::sharedWZUserData()->getServerLevel();
    // The friend's level is shown only once the label exists: the call that creates it shows the
    // player's own level, even during a visit.
    if (m_levelLabel && isVisiting()) shown = PivGameData::sharedData()->getM_FriendLevel();
    setOrMake(m_levelLabel, m_infoPanel.get(), MakeStr("Lv.%d", shown), {127, 36}, 9, ui::kWhite, {1, 0});
}

void GameSceneUI::LabelTTFWithExp() {
    auto* data = PivGameData::sharedData();
    int exp = data->getM_Exp(), lv = level();
    // Experience and level are swapped together, because the amount needed is looked up by level;
    // a friend's points against the player's own level would fill the bar wrongly.
    if (isVisiting()) {
        exp = data->getM_FriendExp();
        lv = data->getM_FriendLevel();
    }
    const int needed = PivGameData::getExpList(lv);
    setOrMake(m_expLabel, m_xpBubble.get(), MakeStr("%d/%d", exp, needed), {53, 8}, 10, kBubbleText, {0.5f, 0});
    const float bar = barWidth(m_expFill.get());
    // The first drawing and the later ones use different width rules, chosen by m_isExpGaugeDrawn,
    // which is set just below. Both results pass through setCut and so stay within the bar's
    // picture.
    setCut(m_expFill.get(),
           m_isExpGaugeDrawn ? hudrules::gaugeWidth(bar, exp, needed) : hudrules::clampedGaugeWidth(bar, exp, needed));
    m_isExpGaugeDrawn = true;
}

// Works only while the scene is in the Playing state. A call in any other state changes nothing,
// so the label may first appear with a later refresh.
void GameSceneUI::LabelTTFWithAP() {
    if (!m_scene || m_scene->getGamePopupState() != PopupState::Playing) return;
    auto* data = PivGameData::sharedData();
    const unsigned ap = data->getM_AP(), limit = data->getM_APlimit();
    setOrMake(m_apLabel, m_infoPanel.get(), MakeStr("%d/%d", int(ap), int(limit)), {127, 22}, 9, ui::kWhite, {1, 0});
    setCut(m_apFill.get(), hudrules::gaugeWidth(barWidth(m_apFill.get()), ap, limit));
    // A last time of 0 means that no charging period has begun. The clock starts when AP is first
    // seen below the limit; starting it at every refresh would keep pushing the next point away.
    if (ap < limit && data->getM_lastAddAPtime() == 0) data->setM_lastAddAPtime(PivUtility::getRunningTimeSecond());
    data->addAP();
}

// Writes the AP bubble's second line from the charging times of the player's level. Like
// LabelTTFWithAP it does nothing outside the Playing state, so the old text stays.
void GameSceneUI::LabelTTFWithAPCharge() {
    if (!m_scene || m_scene->getGamePopupState() != PopupState::Playing) return;
    auto* data = PivGameData::sharedData();
    const int lv = level();
    const auto now = PivUtility::getRunningTimeSecond();
    const auto charge = hudrules::apChargeText(PivGameData::getAddAPWaitTime(lv), PivGameData::getAddAPinterval(lv),
                                               data->getM_AP(), data->getM_APlimit(), now, data->getM_lastAddAPtime());
    // The text rule only reports that a new period is due; the start time is written here, so the
    // next call counts from now.
    if (charge.restartPeriod) data->setM_lastAddAPtime(now);
    if (m_apChargeLabel) {
        m_apChargeLabel->setString(charge.text);
        fitInBubble(m_apChargeLabel.get(), m_apBubble.get());  // a countdown with a gain of three digits
        // The label follows its bubble, so a refresh while the bubble is closed updates the text
        // without showing it.
        m_apChargeLabel->setVisible(m_apBubble && m_apBubble->isVisible());
    }
}

void GameSceneUI::LabelTTFWithHanger() {
    auto* data = PivGameData::sharedData();
    int amount = data->getM_amount();
    // A stock below 0 cannot be shown; the player state's own count comes from the hanger records.
    if (amount < 0) {
        data->setM_amount(0);
        amount = 0;
    }
    const int capacity = data->getM_hangerCapacity();
    // The right edge of a box 200 points wide stands at x 352 and the text is centred in the box,
    // so its middle stays at x 252 however many digits there are.
    setOrMake(m_hangerLabel, m_infoPanel.get(), MakeStr("%d / %d", amount, capacity), {352, 40}, 9, ui::kWhite, {1, 0},
              ZOrder::Top, {200, 0});
    setCut(m_hangerFill.get(), hudrules::gaugeWidth(barWidth(m_hangerFill.get()), amount, capacity));
}

// Without a decoration object both numbers are 0 and the gauge is empty. The labels are made here
// on the first call, and showPopularityGageUI and hidePopularityGaugeUI need them to exist.
void GameSceneUI::LabelTTFWithPopularity() {
    DecoPop* pop = m_scene ? m_scene->getM_decoPop() : nullptr;
    const int current = pop ? pop->getCurrentPopPoint() : 0, maximum = pop ? pop->getPopPointMax() : 0;
    setOrMake(m_popularityLabel, m_popularityBubble.get(), MakeStr("%d/%d", current, maximum), {53, 7}, 10, ui::kWhite,
              {0.5f, 0}, ZOrder::Top + 1);
    setOrMake(m_guestsLabel, m_popularityBubble.get(),
              MakeStr("Kunjungan per jam %d orang", int(PivGameData::sharedData()->getGuestMaxNumberPerHour())),
              {53, 21}, 10, kBubbleText, {0.5f, 0}, ZOrder::Top + 1);
    // The guests of a busy shop make a line wider than the bubble.
    fitInBubble(m_guestsLabel.get(), m_popularityBubble.get());
    UpdateDecoPointGauge(pop ? float(pop->getPopPointPercent()) : 0);
}

void GameSceneUI::UpdateDecoPointGauge(float percent) {
    // The rule for this width takes only the percentage, not the bar's size as the other gauges
    // do; setCut still keeps the result within the picture.
    setCut(m_popularityFill.get(), hudrules::popularityFillWidth(percent));
}

std::string GameSceneUI::LabelTTFWithHangerTime(int minutes) {
    auto* data = PivGameData::sharedData();
    return hudrules::hangerTimeText(minutes, data->getM_amount(), data->getM_remainWing() != 0);
}

// Shows the picture and text of one stage and hides the other four: stage 3 shows index 2. A
// missing decoration object counts as 0 of 0 points.
void GameSceneUI::setPopularityHeart() {
    DecoPop* pop = m_scene ? m_scene->getM_decoPop() : nullptr;
    const int stage = hudrules::popularityStage(pop ? pop->getCurrentPopPoint() : 0, pop ? pop->getPopPointMax() : 0);
    for (int i = 0; i < 5; ++i) {
        if (m_popularityPictures[i]) m_popularityPictures[i]->setVisible(i + 1 == stage);
        if (m_popularityTexts[i]) m_popularityTexts[i]->setVisible(i + 1 == stage);
    }
}

// Reads the stage back from the pictures rather than working it out again, so it tells what is on
// screen. It gives 0 when none of the pictures is visible.
int GameSceneUI::popularityStageShown() const {
    for (int i = 0; i < 5; ++i)
        if (m_popularityPictures[i] && m_popularityPictures[i]->isVisible()) return i + 1;
    return 0;
}

// Ends the wing effect once its time is over. m_remainWing holds the end as a point in time, not a
// duration, and 0 means there is none; an end of 1000 is already over when the clock reads 1000.
// It does nothing in a friend's shop.
void GameSceneUI::WingGauge() {
    if (m_scene && m_scene->getGamePopupState() == PopupState::FriendShopPlaying) return;
    auto* data = PivGameData::sharedData();
    const auto end = data->getM_remainWing();
    if (end != 0 && end <= PivUtility::getCurrentTimeSecond()) {
        // The end time is cleared before capacity and AP limit are worked out again, so the block
        // runs once for each wing and not at every call.
        data->setM_remainWing(0);
        data->setCapaAndAPlimit();
        if (m_scene && m_scene->getM_charManager()) m_scene->getM_charManager()->detachWingAnimation();
    }
    if (data->getM_remainWing() <= 0) CPannelAddCashGold::WingClickCount = 0;
}

// Loads the picture of the shop's owner: the friend during a visit, otherwise the player. The ids
// are kept as text, and one that is not a number becomes 0.
void GameSceneUI::showUserPhoto() {
    if (!m_infoPanel) return;
    std::int64_t member = 0;
    if (isVisiting())
        member = std::atoll(PivGameData::sharedData()->getCurrentFriendSocialID().c_str());
    else
        member = std::atoll(WZUserData::sharedWZUserData()->getSocialID().c_str());
    if (m_profilePicture) {
        auto* texture = m_profilePicture->getTexture();
        m_profilePicture->removeFromParentAndCleanup(true);
        m_profilePicture = nullptr;
        if (texture) engine::TextureCache::shared().removeTexture(texture);
    }
    engine::RefPtr<engine::Sprite> photo;
    // The guide's picture comes with the game's own images; all other members' pictures are asked
    // for by number from the photo manager.
    if (member != kNpcMember)
        photo = UserPhotoManager::sharedManager()->getUserPhoto(member, PHOTO_SCALE_TYPE(38));
    else
        photo = PivUtility::initPivSprite("pic_npc_1_40", "Image_UI/phone/Pic_39x39/");
    // The old picture is already gone here, so a failed load leaves the frame empty and
    // m_profilePicture null.
    if (!photo) return;
    photo->setAnchorPoint({0, 0});
    photo->setPosition({7, 275});
    // The photo is a child of the top bar, not of the info panel, so it slides with the bar but
    // must be shown and hidden on its own beside the panel.
    m_topBar->addChild(photo.get(), 1);
    m_profilePicture = photo;
}

// Puts a new texture into the sprite already on screen. Without a shown picture or a texture it
// does nothing.
void GameSceneUI::resetMyProfilePic(engine::Texture2D* texture) {
    if (!m_profilePicture || !texture) return;
    if (auto* photo = dynamic_cast<UserPhotoSprite*>(m_profilePicture.get())) photo->dropPerson();
    m_profilePicture->setTexture(texture);
    // The rectangle still has the old texture's size, so it is set to cover the whole of the new
    // one.
    m_profilePicture->setTextureRect({{0, 0}, texture->getContentSize()});
    const float width = texture->getContentSize().width;
    // The picture is brought to 38 points in width: a texture 76 points wide gets the scale 0.5.
    // The test above avoids a division by 0.
    if (width > 0) m_profilePicture->setScale(38 / width);
    m_profilePicture->setAnchorPoint({0, 0});
}

void GameSceneUI::setM_loadingIcon(cPivIcon* icon) {
    m_loadingIcon = icon;
}
