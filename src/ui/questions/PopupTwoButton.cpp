// Building the two-button popup: the window, the kind's texts and icons, and the item contents.
#include "ui/questions/PopupTwoButton.h"

#include <algorithm>
#include <cstdlib>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"
#include "ui/questions/TwoButtonAnswers.h"

namespace {
constexpr const char* kUIFolder = "Image_UI/phone/";
constexpr const char* kCategoryFolder = "Image_UI/phone/category/";
constexpr const char* kPopularityFolder = "Image_UI_Popularity/";
constexpr const char* kLicenseFolder = "Image_UI_license/phone/";
constexpr const char* kMaterialFolder = "Mtrl/";
// The starting scale of material pictures and item icons on displays that are not retina; on
// retina displays they start at full size.
constexpr float kMaterialScale = 0.55f;
// Both ends belong to the range: 2000 and 2001 load a MannequinIcon picture, 1999 and 2002 a
// FurnitureIcon one.
constexpr int kMannequinIconFirst = 2000, kMannequinIconLast = 2001;
// The question of buying every worn piece takes two lines over its row of totals, which reaches 97 points up the
// window, and under the window's stitched seam at 141: its lines are centred between the two.
constexpr float kAllClothesQuestionBelowCentre = 41;
// The %d takes the level that brings the next slot, so this text goes through MakeStr; kSlotRule
// has no placeholder and is used as it is.
constexpr const char* kSlotHint =
    "Bisa lebih tinggi jika mencapai level %d. Harus membeli item penataan jika ingin "
    "menata ulang perabotan.";
constexpr const char* kSlotRule = "Harus membeli item penataan jika ingin menata ulang perabotan.";

// Null counts as 0, so a missing id or price cannot be told from the figure 0 afterwards.
int toInt(const engine::String* text) {
    return text ? PivUtility::numberOfText(text->text()) : 0;
}
std::string textOf(const engine::String* text) {
    return text ? text->text() : std::string();
}

// A figure that would touch the icon before it stands this far right of the icon's edge instead, at its own
// height: a coin or heart that touches the first digit reads as one more digit.
constexpr float kFigureGap = 2;
// Takes the label's x as its left edge, so the label has to be anchored at x 0. It moves a label
// to the right or not at all: with the icon ending at 95, a figure at 96 goes to 97; with the icon
// ending at 90, it stays at 96.
void clearOf(engine::LabelTTF& label, const engine::Sprite* icon) {
    if (!icon) return;
    label.setPositionX(std::max(label.getPositionX(), icon->boundingBox().maxX() + kFigureGap));
}

// The level below which a furniture slot still grows, and the level of the next slot.
struct SlotLimit {
    unsigned kind;
    // Exclusive: at level 49 the hanger question still shows the hint, at level 50 the rule.
    int limit;
    // A function instead of a number, because the slot figure has to be read when the message is
    // written, not when the table is set up.
    int (*nextLevel)();
};
const SlotLimit kSlotLimits[] = {
    {POPUP_TWO_LIMIT_HANGER, 50,
     [] { return PivGameData::getLevelHanger(PivGameData::sharedData()->getM_slotHanger()); }},
    {POPUP_TWO_LIMIT_DRESSROOM, 39,
     [] { return PivGameData::getLevelDressRoom(PivGameData::sharedData()->getM_slotDressRoom()); }},
    {POPUP_TWO_LIMIT_MANNEQUIN, 48,
     [] { return PivGameData::getLevelMannequin(PivGameData::sharedData()->getM_slotMannequin()); }},
    {POPUP_TWO_LIMIT_SEWING, 50,
     [] { return PivGameData::getLevelMachine(PivGameData::sharedData()->getM_slotSewing()); }},
};

// The main icon of a kind: image, folder and place; the item and city questions add theirs later.
struct KindIcon {
    // Both ends are included, so a row for a single kind repeats its number.
    unsigned first, last;
    const char* image;
    float dx, dy;  // from the window's centre (w/2, h/2)
};
// The ranges do not overlap, and they have to stay so: initContents walks the whole table without
// stopping, and a second matching row would replace the icon of the first. A kind without a row
// gets no icon from here.
const KindIcon kIcons[] = {
    {0, 0, "cash_b", -103, -78}, {1, 1, "gold_b", -103, -78},  {2, 2, "ap_b", -103, -78},   {3, 3, "cash", -93, -74},
    {6, 6, "cash", -93, -74},    {8, 8, "cash", -93, -74},     {29, 29, "cash", -93, -74},  {4, 4, "gold", -93, -74},
    {7, 7, "gold", -93, -74},    {9, 9, "gold", -93, -74},     {12, 12, "gold", -93, -74},  {5, 5, "heart", -93, -74},
    {10, 10, "cash", -123, -77}, {11, 11, "heart", -173, -77}, {36, 36, "cash", -113, -74},
};
}  // namespace

PopupTwoButton::PopupTwoButton() = default;

PopupTwoButton::~PopupTwoButton() = default;

// A box with a width wraps the text and centres it both ways; without one the label takes the size
// of its text. The width is limited to the window only once the window exists, so initWindow has
// to run before labels are made.
engine::RefPtr<engine::LabelTTF> PopupTwoButton::makeLabel(const std::string& text, int fontSize, engine::Size box) {
    if (m_spMainWindow) box.width = ui::widthInsideWindow(m_spMainWindow->getContentSize().width, box.width);
    auto label = box.width > 0
                     ? engine::LabelTTF::create(text, ui::kFont, float(fontSize), box, engine::TextHAlignment::Center,
                                                engine::TextVAlignment::Center)
                     : engine::LabelTTF::create(text, ui::kFont, float(fontSize));
    label->setColor(ui::kBrown);
    return label;
}

// A caption stands on the middle of its button, clear of its rounded ends: a long one is written smaller.
engine::RefPtr<engine::LabelTTF> PopupTwoButton::makeCaption(const std::string& text, const engine::Node& button) {
    // The 6 points stay free at both ends: a button 100 wide leaves 88 for its caption.
    constexpr float kSize = 13, kEnds = 6;
    const float room = button.getContentSize().width - 2 * kEnds;
    // A label made only for measuring gives the height of one line at full size, which keeps the
    // caption's box one line high.
    const float line = engine::LabelTTF::create(text, ui::kFont, kSize)->getContentSize().height;
    auto label = makeLabel("", int(kSize), {room, line});
    ui::fitText(*label, text, kSize);
    // Button and caption are both children of the window, so the button's position can be copied
    // without conversion.
    label->setPosition(button.getPosition());
    return label;
}

// A null node, or one that already has a parent, is left alone. Callers can therefore pass the
// same list for every kind, whatever of it was made. Without a window nothing is added.
void PopupTwoButton::addToWindow(engine::Node* node, int z) {
    if (node && m_spMainWindow && !node->getParent()) m_spMainWindow->addChild(node, z);
}

// The order matters: the kind selects the texts, formatMessage completes them, initWindow makes
// the window and the buttons, and initContents measures these to place labels and captions. Prices
// and item pictures come afterwards, through initItemBuyWithID or initItemAllBuyWithPrice. The
// result is true even when the window picture could not be made.
bool PopupTwoButton::initWithButtonText(POPUP_TWO_TYPE kind) {
    m_size = engine::Director::shared().getWinSize();
    m_shopScene = PivUtility::getGameScene();
    m_kind = kind;
    m_sound = PivSoundManager::sharedData();
    // A kind at or past kKindCount takes no texts from the table, but its window and buttons are
    // still built.
    if (kind < TwoButton::kKindCount) {
        const auto text = TwoButton::textOf(kind);
        m_title = text.title;
        m_message = text.message;
        m_okCaption = text.okCaption;
        m_noCaption = text.noCaption;
        formatMessage();
    }
    m_Btn_Ok.reset();
    m_Btn_No.reset();
    initWindow();
    initContents();
    schedule(&PopupTwoButton::loopCheckTouched);
    return true;
}

// Runs after the kind's text is in m_message, since some cases use that text as their format and
// others replace it.
void PopupTwoButton::formatMessage() {
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    switch (m_kind) {
        case POPUP_TWO_LIMIT_HANGER:
        case POPUP_TWO_LIMIT_DRESSROOM:
        case POPUP_TWO_LIMIT_MANNEQUIN:
        case POPUP_TWO_LIMIT_SEWING:
            for (const auto& slot : kSlotLimits)
                if (slot.kind == m_kind)
                    m_message = level < slot.limit ? MakeStr(kSlotHint, slot.nextLevel()) : kSlotRule;
            break;
        case POPUP_TWO_EXTEND_LEVEL:
            // The kind's own text is the format here, so a placeholder in it has to suit the one
            // integer passed.
            m_message = MakeStr(m_message.c_str(), PivGameData::sharedData()->getM_shopExtendLv());
            break;
        case POPUP_TWO_EVENT_NOTICE: {
            auto* scene = shop();
            auto* title = scene ? scene->getM_eventAlertTitle() : nullptr;
            auto* body = scene ? scene->getM_eventAlertText() : nullptr;
            // Scene, title and body may each be missing; an empty string takes the place of a null
            // pointer, which %s must not receive.
            m_message = MakeStr("%s\n%s", title ? title->c_str() : "", body ? body->c_str() : "");
            break;
        }
        // A message that names something of the asking screen is that screen's to write.
        default: TwoButtonMessages::run(m_kind, {*this, m_message}); break;
    }
}

// The window is centred on the layer, while the buttons are its children and their points count
// from its lower left corner. Those points are still worked out from half the screen size: on a
// screen of 480 by 320, OK stands at (88, 41) and No at (183, 41) inside the window.
void PopupTwoButton::initWindow() {
    const float w = m_size.width, h = m_size.height;
    const char* folder = TwoButton::isLarge(m_kind) ? "Image_UI_popup/phone/pop_l/" : "Image_UI_popup/phone/pop_s/";
    m_spMainWindow = PivUtility::initPivSprite("popup_main", folder);
    if (m_spMainWindow) {
        m_spMainWindow->setPosition(w / 2, h / 2);
        addChild(m_spMainWindow.get(), ZOrder::Popup);
    }
    // The buttons are made without a text; initContents lays separate caption labels over them.
    m_Btn_Ok = cUIButtonAction::createButton("Image_UI/phone/btn_pink.png", nullptr, 10, ui::kWhite);
    m_Btn_Ok->setPosition(w / 2 - 152, h / 2 - 119);
    m_Btn_No = cUIButtonAction::createButton("Image_UI/phone/btn_orange.png", nullptr, 10, ui::kWhite);
    m_Btn_No->setPosition(w / 2 - 57, h / 2 - 119);
    addToWindow(m_Btn_Ok.get());
    addToWindow(m_Btn_No.get());
    engine::log("initWindow end");
}

// Makes what the kind alone decides, and needs the window and both buttons from initWindow. Most
// nodes are first only stored in members; the loop at the end puts them into the window together.
void PopupTwoButton::initContents() {
    engine::log("initContents start");
    const float w = m_size.width, h = m_size.height;
    for (const auto& icon : kIcons) {
        if (m_kind < icon.first || m_kind > icon.last) continue;
        m_spIcon = PivUtility::makeSprite(icon.image, kUIFolder, {w / 2 + icon.dx, h / 2 + icon.dy}, {0.5f, 0.5f});
    }
    // Two pairs on one row, each a caption and an icon: cost at 51 with the coin or gem at 82,
    // earnings at 151 with the popularity icon at 188. The figures follow in initItemBuyWithID,
    // which needs these icons to keep clear of them.
    if (m_kind == POPUP_TWO_BUY_CLOTHES_GOLD || m_kind == POPUP_TWO_BUY_CLOTHES_CASH) {
        m_spIcon = PivUtility::makeSprite(m_kind == POPUP_TWO_BUY_CLOTHES_GOLD ? "gold_s" : "cash_s", kUIFolder,
                                          {82, 86}, {0, 0});
        m_spIcon1 = PivUtility::makeSprite("cost", kCategoryFolder, {51, 87}, {0, 0});
        m_spIcon2 = PivUtility::makeSprite("earns", kCategoryFolder, {151, 87}, {0, 0});
        m_spIcon3 = PivUtility::makeSprite("decopop_icon_mini", kPopularityFolder, {188, 86}, {0, 0});
    }
    if (TwoButton::isLarge(m_kind)) {
        static const char* const kThumbs[] = {"thumb_1", "thumb_2", "thumb_3"};
        static const char* const kPrices[] = {"10000", "15000", "20000"};
        // The large kinds have to be POPUP_TWO_MOVE_LUXURY and the two directly after it, because
        // the difference indexes arrays of three. It is unsigned, so a smaller kind would wrap to
        // a huge index. The second city gives 1: thumb_2 and a price of 10000 plus 5000, "15000".
        const unsigned city = m_kind - POPUP_TWO_MOVE_LUXURY;
        const float windowWidth = m_spMainWindow ? m_spMainWindow->getContentSize().width : 0;
        const float windowY = m_spMainWindow ? m_spMainWindow->getPositionY() : 0;
        m_spIcon = PivUtility::makeSprite(kThumbs[city], kLicenseFolder, {windowWidth / 2, windowY + 15}, {0.5f, 0.5f});
        m_spIcon1 = PivUtility::makeSprite("gold", kUIFolder, {105, 70}, {0, 0});
        m_priceLabel = makeLabel(kPrices[city], 15);
        m_priceLabel->setAnchorPoint({0, 0.5f});
        m_priceLabel->setPosition(135, 80);
    }
    // The fixed figure 1 is placed from the icon that the kIcons loop made, so this has to come
    // after it.
    if (m_kind == POPUP_TWO_PREVIEW_LICENSE && m_spIcon) {
        m_priceLabel = makeLabel("1", 14);
        m_priceLabel->setAnchorPoint({0, 0.5f});
        m_priceLabel->setPosition(m_spIcon->getPositionX() + 15, m_spIcon->getPositionY());
    }

    m_labelMainTitle = makeLabel(m_title, 12);
    m_labelMainTitle->setColor(ui::kWhite);
    m_labelMainTitle->setAnchorPoint({0, 0});
    // The large window has a fixed title point. For the small one the point follows the screen
    // size: 480 by 320 gives (8, 157).
    m_labelMainTitle->setPosition(TwoButton::isLarge(m_kind) ? engine::Point{12, 250}
                                                             : engine::Point{w / 2 - 232, h / 2 - 3});
    m_labelMainText = makeLabel(m_message, 13, {250, 70});
    // The first matching test decides. On a screen 320 high an item question stands at 125,
    // leaving room for the icon and price below it. The question for all clothes stands at 160 -
    // 41 = 119, halfway between 97 and 141. A large window gets 102 and the rest 107.
    const float messageY = TwoButton::isItemQuestion(m_kind)     ? h / 2 - 35
                           : m_kind == POPUP_TWO_BUY_ALL_CLOTHES ? h / 2 - kAllClothesQuestionBelowCentre
                           : TwoButton::isLarge(m_kind)          ? h / 2 - 58
                                                                 : h / 2 - 53;
    // The message stands on the window's middle, between the two buttons, its lines inside the window's seam.
    m_labelMainText->setPosition(m_spMainWindow ? m_spMainWindow->getContentSize().width / 2 : w / 2 - 98, messageY);
    // Captions take their room and place from the finished buttons, so the buttons must be in
    // position by now.
    m_labelButtonOK = makeCaption(m_okCaption, *m_Btn_Ok);
    m_labelButtonX = makeCaption(m_noCaption, *m_Btn_No);

    for (engine::Node* node :
         {(engine::Node*)m_spIcon.get(), (engine::Node*)m_labelMainTitle.get(), (engine::Node*)m_labelMainText.get(),
          (engine::Node*)m_labelButtonOK.get(), (engine::Node*)m_labelButtonX.get(), (engine::Node*)m_spIcon1.get(),
          (engine::Node*)m_spIcon2.get(), (engine::Node*)m_spIcon3.get(), (engine::Node*)m_priceLabel.get()})
        addToWindow(node);
    engine::log("initContents END");
}

// Adds the price and the item's picture to a popup already built by initWithButtonText. What the
// id means depends on the popup state: in the Material state the material questions take it as a
// picture name, otherwise it is an item number that GenerateSpriteIcon turns into a file name.
// Kinds outside the three branches get nothing new.
void PopupTwoButton::initItemBuyWithID(engine::String* id, engine::String* price) {
    const float w = m_size.width, h = m_size.height;
    const int state = PivUtility::getGamePopupState();
    const bool decorationItem =
        (m_kind >= POPUP_TWO_BUY_ITEM_HEART && m_kind <= POPUP_TWO_SELL_GOLD) || m_kind == POPUP_TWO_SELL_CASH;
    if (decorationItem) {
        // The id may be null for these kinds; the price is then shown without an item picture.
        if (state != int(PopupState::Material) && id) {
            m_itemId = toInt(id);
            GenerateSpriteIcon();
        }
        m_priceLabel = makeLabel(textOf(price), 15);
        m_priceLabel->setAnchorPoint({0, 0.5f});
        if (m_spIcon) {
            // The icon moves relative to where it stands, so a second call would raise it by
            // another 8. The price is placed after the move and so shares the new height: 86
            // becomes 94 for both. Without an icon the price is given no place.
            m_spIcon->setPositionY(m_spIcon->getPositionY() + 8);
            m_priceLabel->setPosition(m_spIcon->getPositionX() + 20, m_spIcon->getPositionY());
        }
        // The figure is kept as a number beside the label, which shows the text as it was passed.
        m_price = toInt(price);
    } else if (m_kind == POPUP_TWO_BUY_CLOTHES_GOLD || m_kind == POPUP_TWO_BUY_CLOTHES_CASH) {
        m_priceLabel = makeLabel(textOf(price), 12);
        m_priceLabel->setAnchorPoint({0, 0});
        m_priceLabel->setPosition(96, 84);
        // Needs the coin or gem from initContents; its right edge decides whether the figure stays
        // at 96.
        clearOf(*m_priceLabel, m_spIcon.get());
    } else if (m_kind == POPUP_TWO_BUY_MATERIAL_CASH || m_kind == POPUP_TWO_BUY_MATERIAL_GOLD) {
        if (state != int(PopupState::Material)) {
            m_itemId = toInt(id);
            GenerateSpriteIcon();
        } else {
            // A material is drawn straight from its own folder, with no loading icon and no
            // download involved.
            m_materialPicture =
                PivUtility::makeSprite(textOf(id), kMaterialFolder, {w / 2 - 153, h / 2 - 74}, {0.5f, 0.5f});
            if (m_materialPicture && !PivUtility::isRetinaDisplay()) m_materialPicture->setScale(kMaterialScale);
        }
        m_priceLabel = makeLabel(textOf(price), 15);
        m_priceLabel->setAnchorPoint({0, 0.5f});
        m_priceLabel->setPosition(w / 2 - 73, h / 2 - 74);
    }
    addToWindow(m_materialPicture.get());
    addToWindow(m_priceLabel.get());
}

// The form with a popularity figure, for the two clothes questions alone; other kinds return
// untouched. The first argument is not used, since no item picture is drawn here.
void PopupTwoButton::initItemBuyWithID(engine::String*, engine::String* cost, engine::String* popularity) {
    if (m_kind != POPUP_TWO_BUY_CLOTHES_GOLD && m_kind != POPUP_TWO_BUY_CLOTHES_CASH) return;
    m_priceLabel = makeLabel(textOf(cost), 12);
    m_priceLabel->setAnchorPoint({0, 0});
    m_priceLabel->setPosition(96, 84);
    clearOf(*m_priceLabel, m_spIcon.get());
    m_popularityLabel = makeLabel(textOf(popularity), 12);
    m_popularityLabel->setAnchorPoint({0, 0});
    m_popularityLabel->setPosition(202, 84);
    // The figure stays at 202 while the icon ends at 200 or before; an icon ending at 201 pushes
    // it to 203.
    clearOf(*m_popularityLabel, m_spIcon3.get());
    addToWindow(m_popularityLabel.get());
    addToWindow(m_priceLabel.get());
}

// Fills the row of totals for all worn pieces: cost in gold, cost in cash, then popularity earned.
// For other kinds only the closing loop runs, and it adds just those nodes that exist and are not
// in the window yet.
void PopupTwoButton::initItemAllBuyWithPrice(engine::String* gold, engine::String* cash, engine::String* popularity) {
    if (m_kind == POPUP_TWO_BUY_ALL_CLOTHES) {
        // Each figure on its icon's height, apart from the icon; the popularity's a little above its heart's foot.
        auto rightOf = [&](engine::Sprite* icon, const engine::String* text, float gap, float up) {
            auto label = makeLabel(textOf(text), 12);
            label->setAnchorPoint({0, 0.5f});
            if (icon) label->setPosition(icon->getPositionX() + gap, icon->getPositionY() + up);
            clearOf(*label, icon);
            return label;
        };
        m_spIcon = PivUtility::makeSprite("gold_s", kUIFolder, {57, 86}, {0.5f, 0.5f});
        m_priceLabel = rightOf(m_spIcon.get(), gold, 10, 0);
        // The member for a material's picture holds the cash gem here, which is why
        // removePopupItemAllBuy drops it as part of the row.
        m_materialPicture = PivUtility::makeSprite("cash_s", kUIFolder, {144, 86}, {0.5f, 0.5f});
        m_priceLabel2 = rightOf(m_materialPicture.get(), cash, 10, 0);
        m_spIcon1 = PivUtility::makeSprite("cost", kCategoryFolder, {18, 82}, {0, 0});  // ends before the coin
        m_spIcon2 = PivUtility::makeSprite("earns", kCategoryFolder, {178, 82}, {0, 0});
        m_spIcon3 = PivUtility::makeSprite("decopop_icon_mini", kPopularityFolder, {215, 81}, {0, 0});
        // This icon is anchored at its lower left corner, unlike the coin and the gem, hence the
        // other distances. The height comes out the same: 81 + 5 = 86.
        m_popularityLabel = rightOf(m_spIcon3.get(), popularity, 15, 5);
        // Three digits of cash 10 points after their gem reach the "Untung" caption: written smaller, they end the
        // figures' gap before it.
        if (m_priceLabel2 && m_spIcon2)
            ui::shrinkToFit(*m_priceLabel2, m_spIcon2->getPositionX() - kFigureGap - m_priceLabel2->getPositionX());
    }
    for (engine::Node* node :
         {(engine::Node*)m_spIcon.get(), (engine::Node*)m_materialPicture.get(), (engine::Node*)m_priceLabel.get(),
          (engine::Node*)m_priceLabel2.get(), (engine::Node*)m_spIcon1.get(), (engine::Node*)m_spIcon2.get(),
          (engine::Node*)m_spIcon3.get(), (engine::Node*)m_popularityLabel.get()})
        addToWindow(node);
}

// Shows the picture of m_itemId, which has to be set before the call. If the file is there, it is
// drawn at once. If not, a loading animation takes its place, and the callback leads through
// finishDownloadIconResource back to this method, which then finds the file.
void PopupTwoButton::GenerateSpriteIcon() {
    if (!m_spMainWindow) return;
    const bool mannequin = m_itemId >= kMannequinIconFirst && m_itemId <= kMannequinIconLast;
    const std::string name = MakeStr(mannequin ? "MannequinIcon%d.png" : "FurnitureIcon%d.png", m_itemId);
    m_loadingIcon = engine::make<cPivIcon>();
    const auto windowSize = m_spMainWindow->getContentSize();
    const engine::Point at{windowSize.width / 2 - 30, windowSize.height / 2};
    // The callback holds a bare pointer to this popup and does not keep it alive;
    // removePopupWindow withdraws it by the same pointer.
    if (PivUtility::isExistResourceFile(
            "/Icon", name, false, this, [this] { finishDownloadIconResource(); }, false)) {
        const auto path = PivUtility::getResourceFilePath("/Icon", name);
        engine::log("%s", path.c_str());
        auto sprite = PivUtility::spriteWithFile(path);
        if (sprite) {
            // The picture stands in the room between the question and the buttons: a large one is drawn smaller.
            constexpr float kRoom = 48;
            // The limit applies to the size after scaling. A picture 120 wide on a display that is
            // not retina comes to 66, so the scale becomes 0.55 * 48 / 66 = 0.4 and the picture is
            // drawn 48 wide. Smaller pictures are not enlarged.
            float scale = PivUtility::isRetinaDisplay() ? 1.0f : kMaterialScale;
            const float largest = std::max(sprite->getContentSize().width, sprite->getContentSize().height) * scale;
            if (largest > kRoom) scale *= kRoom / largest;
            sprite->setScale(scale);
            sprite->setPosition(at);
        }
        m_loadingIcon->initIcon(sprite.get());
    } else {
        m_loadingIcon->initLoadingAni(at);
    }
    // The icon goes in at ZOrder::Top, while the other contents use the default order.
    addToWindow(m_loadingIcon.get(), ZOrder::Top);
}

void PopupTwoButton::finishDownloadIconResource() {
    // The picture is replaced only while the decoration list is the current state; in other states
    // the call changes nothing.
    if (PivUtility::getGamePopupState() != int(PopupState::DecoList)) return;
    // The old icon has to leave the window first: GenerateSpriteIcon overwrites the member, and
    // the animation would otherwise stay in the window as its child.
    if (m_loadingIcon) {
        m_loadingIcon->removeFromParentAndCleanup(true);
        m_loadingIcon.reset();
    }
    GenerateSpriteIcon();
}

// Only reports which button was hit and plays its sound; acting on the answer is left to the
// caller. After removePopupWindow both buttons are null, and every point gives kMissed.
int PopupTwoButton::touchEndedWithLocation(engine::Point point) {
    if (m_Btn_Ok && PivUtility::PtInRectToSpace(m_Btn_Ok.get(), point)) {
        // Kinds that spend gold, cash or hearts get the purchase sound, so a new buying kind has
        // to fall into one of these ranges or be named here. No always gives the plain click.
        const bool purchase = (m_kind >= POPUP_TWO_BUY_ITEM_HEART && m_kind <= POPUP_TWO_BUY_ALL_GOLD) ||
                              (m_kind >= POPUP_TWO_BUY_CLOTHES_GOLD && m_kind <= POPUP_TWO_BUY_ALL_CLOTHES) ||
                              m_kind == POPUP_TWO_GOLD_FOR_CASH || m_kind == POPUP_TWO_AP_FOR_CASH ||
                              m_kind == POPUP_TWO_WINGS_FOR_CASH;
        if (m_sound) m_sound->PlaySoundEffec(purchase ? "Sound/buy.mp3" : PivSoundManager::kClick);
        return kYes;
    }
    if (m_Btn_No && PivUtility::PtInRectToSpace(m_Btn_No.get(), point)) {
        if (m_sound) m_sound->PlaySoundEffec(PivSoundManager::kClick);
        return kNo;
    }
    return kMissed;
}

// There is one overload for each node type, because a RefPtr to a sprite or label cannot bind to a
// reference to a RefPtr of their base class.
void PopupTwoButton::dropNode(engine::RefPtr<engine::Sprite>& node) {
    if (node) node->removeFromParentAndCleanup(true);
    node.reset();
}

void PopupTwoButton::dropNode(engine::RefPtr<engine::LabelTTF>& node) {
    if (node) node->removeFromParentAndCleanup(true);
    node.reset();
}

// Withdraws the download callback first, so that a finished download no longer calls into a popup
// being taken down. The window goes last, after the children listed here. Price, popularity,
// material and loading nodes are not listed: they leave the screen with the window, but their
// members keep their references.
void PopupTwoButton::removePopupWindow() {
    PivUtility::removeDownloadCallBack(this);
    engine::log("remove popup");
    // A generic lambda serves sprites, labels and buttons alike. Empty members are skipped, so a
    // repeated call does no harm.
    auto drop = [](auto& node, const char* what) {
        if (!node) return;
        if (what) engine::log("%s", what);
        node->removeFromParentAndCleanup(true);
        node.reset();
    };
    drop(m_spIcon, "remove m_spIcon");
    drop(m_labelMainTitle, "remove m_labelMainTitle");
    drop(m_labelButtonX, "remove m_labelButtonX");
    drop(m_labelButtonOK, "remove m_labelButtonOK");
    drop(m_labelMainText, "remove m_labelMainText");
    drop(m_Btn_Ok, "remove m_Btn_Ok");
    drop(m_Btn_No, "remove m_Btn_No");
    drop(m_spIcon1, nullptr);
    drop(m_spIcon2, nullptr);
    drop(m_spIcon3, nullptr);
    if (m_spMainWindow) {
        m_spMainWindow->removeFromParentAndCleanup(true);
        m_spMainWindow.reset();
        engine::log("remove m_spMainWindow");
    }
}

// Takes away the item's picture, price and small icons and leaves the window, its texts and the
// main icon standing.
void PopupTwoButton::removePopupItemBuy() {
    dropNode(m_materialPicture);
    dropNode(m_priceLabel);
    if (m_loadingIcon) {
        m_loadingIcon->removeFromParentAndCleanup(true);
        m_loadingIcon.reset();
    }
    dropNode(m_spIcon1);
    dropNode(m_spIcon2);
    dropNode(m_spIcon3);
}

// Drops the main icon and the second price too, because in the row of totals these are the gold
// coin and the cash figure.
void PopupTwoButton::removePopupItemAllBuy() {
    dropNode(m_spIcon);
    dropNode(m_materialPicture);
    dropNode(m_priceLabel);
    dropNode(m_priceLabel2);
    dropNode(m_spIcon1);
    dropNode(m_spIcon2);
    dropNode(m_spIcon3);
}

// Both handlers make the same call, so click is not told which of the two buttons it came from.
void PopupTwoButton::onBtnOK(engine::Object*) {
    click();
}

void PopupTwoButton::onBtnX(engine::Object*) {
    click();
}
