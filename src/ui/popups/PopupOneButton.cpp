/*
 * Builds the popup window of one kind number, fills it with that kind's texts and pictures, and
 * applies the rewards that some kinds carry. init makes the window first, then the contents, then
 * the kind's extra work; each step places its nodes in the window, and the last one reads the
 * icons that the contents step placed. A window picture that fails to load leaves m_window null,
 * and the later steps check for that before they draw. Opening a visit bonus or a magic box can
 * change the player's data, so building such a popup is more than drawing it. removePopupWindow
 * takes it all down, beginning with the callbacks of pictures still awaited.
 */
#include "ui/popups/PopupOneButton.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivPlistManager.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupTables.h"

namespace {
using namespace OneButton;

constexpr const char* kUIFolder = "Image_UI/phone/";
constexpr const char* kMboxFolder = "Image_UI_mbox/";
constexpr const char* kSmallWindowFolder = "Image_UI_popup/phone/pop_s/";
constexpr const char* kLargeWindowFolder = "Image_UI_popup/phone/pop_l/";
constexpr const char* kLicenseFolder = "Image_UI_license/phone/";
constexpr const char* kOkButtonImage = "Image_UI/phone/btn_pink.png";
constexpr const char* kDone = "Sudah memperoleh!";
constexpr const char* kUntranslated = "번역안됨";
constexpr engine::Size kMessageBox{250, 70};
constexpr engine::Size kWideBox{260, 70};
constexpr engine::Color3B kCaptionRose{155, 71, 93};
constexpr engine::Color3B kDeepBrown{72, 31, 11};
constexpr engine::Color3B kSkyBlue{67, 157, 220};
constexpr engine::Color3B kDarkRed{53, 0, 0};
constexpr engine::Color3B kKeyRed{255, 70, 70};
// The golden key's count and the note after it share this height, so that they read as one row.
constexpr float kKeyCountY = 212;
// The background sale's two lines of message, its rows of figures and the button take the small window's whole
// height: the rows stand this much lower than their first places, under the message's second line, and the
// message's box begins right under the window's seam.
constexpr float kSaleRowsLower = 6;
// The gold prize's three lines and its coin share the room between the window's stitching and the button: the
// lines a size smaller than a message's and the coin three quarters of its picture leave a few points between each.
constexpr int kGoldPrizeTextSize = 12;
constexpr float kGoldPrizeCoinScale = 0.75f;
constexpr float kVisitCaptionRise = 20;  // the row's captions stand over its icons
// A later mall's message and its note on the way to move there, each of two lines: the message's centre above the
// window's quarter height, and the note's under the window's middle.
constexpr float kMoveMessageRise = 35, kMoveNoteDrop = 17;
constexpr int kVisitBonusAP = 20;
constexpr int kVisitBonusExp = 100;
// A mystery box's prize is drawn at most this many points high or wide, between its text and the button.
constexpr float kPrizeRoom = 40;

// The scale that draws `sprite` at `scale`, or smaller where it would not fit the prize's room.
float prizeScale(const engine::Node& sprite, float scale) {
    const float largest = std::max(sprite.getContentSize().width, sprite.getContentSize().height) * scale;
    // A sprite 100 points wide at scale 1.0 would take 100 points, so it gets 1.0 * 40 / 100 =
    // 0.4; one of 60 points at 0.55 takes 33 and keeps 0.55. The longer side decides, so the
    // picture keeps its proportions.
    return largest > kPrizeRoom ? scale * kPrizeRoom / largest : scale;
}

// Magic-box reward kinds and item types.
constexpr int kRewardGold = 5, kRewardExp = 6, kRewardMaterial = 3, kRewardItemOfKind = 2;
// Compared with the item's ItemType, a separate numbering from the reward kinds above: 2 is a
// character here, while as a reward kind it asks for a match on Type2 as well.
constexpr int kItemFurniture = 1, kItemCharacter = 2, kItemLicense = 4;
// Both ends belong to the range: ids 2000 and 2001 take a mannequin picture, all others a
// furniture picture.
constexpr int kMannequinIconFirst = 2000, kMannequinIconLast = 2001;

// An unlisted folder gives an empty prefix, so the name passed with it has to carry its own path.
const char* folderName(int folder) {
    switch (folder) {
        case PopupOneButton::kShopName: return "Image_UI_shopname/phone/";
        case PopupOneButton::kMbox: return kMboxFolder;
        case PopupOneButton::kUI: return kUIFolder;
        case PopupOneButton::kPopup: return "Image_UI_popup/phone/";
        default: return "";
    }
}
}  // namespace

PopupOneButton::PopupOneButton(engine::String* text) {
    if (text) m_extraText = text->text();
}

PopupOneButton::~PopupOneButton() = default;

engine::RefPtr<engine::LabelTTF> PopupOneButton::makeLabel(const std::string& text, int fontSize,
                                                           engine::Color3B colour, engine::Size box) {
    // The window's width takes part in the box's width only once the window exists, which is one
    // reason why initWindow runs before any label is made.
    if (m_window) box.width = ui::widthInsideWindow(m_window->getContentSize().width, box.width);
    // With a box the text wraps and is centred both ways inside it. Without one the label is as
    // wide as its text, which the sale captions and the key count rely on when they measure
    // themselves.
    auto label = box.width > 0
                     ? engine::LabelTTF::create(text, ui::kFont, float(fontSize), box, engine::TextHAlignment::Center,
                                                engine::TextVAlignment::Center)
                     : engine::LabelTTF::create(text, ui::kFont, float(fontSize));
    label->setColor(colour);
    return label;
}

// A null node is skipped, so callers can hand over optional labels and pictures that failed to
// load without checking each one. Nothing is attached before the window exists or after
// removePopupWindow has released it.
void PopupOneButton::addToWindow(engine::Node* node, int z) {
    if (node && m_window) m_window->addChild(node, z);
}

// Looks up the kind's title and message, fills in the numbers that some messages carry, then
// builds the popup. The table's message serves as the format string in those cases, so its
// placeholders must agree in number and type with the arguments given here.
bool PopupOneButton::init(int kind) {
    m_size = engine::Director::shared().getWinSize();
    schedule(&PopupOneButton::loopCheckTouched);
    m_kind = kind;

    const auto text = textOf(unsigned(kind));
    m_title = text.title;
    m_message = text.message;
    auto* data = PivGameData::sharedData();
    switch (unsigned(kind)) {
        case ShopGrowsAtLevel:
            // Integer division gives the next multiple of five strictly above the level: level 7
            // gives (1 + 1) * 5 = 10, and level 10 already gives 15.
            m_message = MakeStr(text.message, (WZUserData::sharedWZUserData()->getServerLevel() / 5 + 1) * 5);
            break;
        case ExtensionSize: {
            const int size = PivGameData::shopExtendMapSIze(data->getM_shopExtendSize());
            // The one size is passed twice because the message names it in two places.
            m_message = MakeStr(text.message, size, size);
            break;
        }
        case CoordinationLevel: m_message = MakeStr(text.message, data->getm_nDPGameLevel()); break;
        case ExtensionLevel: m_message = MakeStr(text.message, data->getM_shopExtendLv()); break;
        case EventAlert:
            // The title and the body make two parts of one message, with a line break between
            // them. A missing title leaves an empty first line; without a shop scene the table's
            // own message stays.
            if (auto* scene = PivUtility::getGameScene()) {
                auto* title = scene->getM_eventAlertTitle();
                auto* body = scene->getM_eventAlertText();
                m_message = (title ? title->text() : "") + "\n" + (body ? body->text() : "");
            }
            break;
        default: break;
    }
    m_buttonText = buttonTextOf(unsigned(kind));

    initWindow();
    initContents();
    processExtraJob();
    PivSoundManager::sharedData()->PlaySoundEffec(kind == int(MagicBox) ? "Sound/Mobile_allclean.mp3"
                                                                        : "Sound/Mobile_notice01.mp3");
    // This is true even when the window's picture did not load, so the result does not tell the
    // caller whether anything can be seen.
    return true;
}

// Creates the window and its button but attaches only the window and the large prize pictures. The
// button is added by the later step that fills the layout, after the texts and pictures.
void PopupOneButton::initWindow() {
    const float w = m_size.width, h = m_size.height;
    switch (layoutOf(unsigned(m_kind))) {
        case Layout::Small:
            m_window = PivUtility::initPivSprite("popup_main", kSmallWindowFolder);
            m_okButton = cUIButtonAction::createButton(kOkButtonImage, m_buttonText.c_str(), 13, ui::kBrown);
            // The point is worked out from the screen's size but counts inside the window, because
            // the button becomes the window's child. On a 480 by 320 screen it is 480 / 4 + 15 =
            // 135 across and 320 / 2 - 125 = 35 up.
            m_okButton->setPosition(w / 4 + 15, h / 2 - 125);
            break;
        case Layout::Large:
            m_window = PivUtility::initPivSprite("popup_main", kLargeWindowFolder);
            m_okButton = cUIButtonAction::createButton(kOkButtonImage, m_buttonText.c_str(), 11, ui::kBrown);
            m_okButton->setPosition(w / 4 + 15, h / 2 - 125);
            break;
        case Layout::Key:
            m_window = PivUtility::initPivSprite("getkey_back", kMboxFolder);
            // The scale applies to everything attached to this window too, so positions inside it
            // are still given in the unscaled size.
            if (m_window) m_window->setScale(0.8f);
            m_okButton =
                cUIButtonAction::createButton("Image_UI_mbox/getkey_btn.png", m_buttonText.c_str(), 11, ui::kBrown);
            // The button is centred by the window's own width here. The check keeps a missing
            // picture from being read before the return below.
            m_okButton->setPosition((m_window ? m_window->getContentSize().width : 0) / 2, h / 2 - 115);
            break;
        case Layout::None: return;
    }
    if (!m_window) return;
    m_window->setPosition(w / 2, h / 2);
    // The cash and gold prizes are placed in screen coordinates and become children of the popup,
    // next to the window. The free-cash picture goes into the window instead, with its lower left
    // corner at 40, 86.
    if (m_kind == int(CashReward)) {
        m_bigReward = PivUtility::initSprite("cash_b", kUIFolder);
        if (m_bigReward) m_bigReward->setPosition(w / 2, h / 2);
    } else if (m_kind == int(GoldReward)) {
        m_bigReward2 = PivUtility::initSprite("gold_b", kUIFolder);
        if (m_bigReward2) {
            m_bigReward2->setPosition(w / 2 + 2, h / 2 - 5);
            m_bigReward2->setScale(kGoldPrizeCoinScale);
        }
    } else if (m_kind == int(FreeCash)) {
        m_bigReward = PivUtility::initSprite("freecash_popup_cash-hd", kUIFolder);
        if (m_bigReward) {
            m_bigReward->setAnchorPoint({0, 0});
            m_bigReward->setPosition(40, 86);
            m_window->addChild(m_bigReward.get(), ZOrder::Popup);
        }
    }
    addChild(m_window.get(), ZOrder::Popup);
    // Only the cash prize is attached here, since the free-cash picture already has the window as
    // its parent and a node can have just one. Being added after the window at the same depth, the
    // prize is drawn over it.
    if (m_kind == int(CashReward) && m_bigReward) addChild(m_bigReward.get(), ZOrder::Popup);
    if (m_bigReward2) addChild(m_bigReward2.get(), ZOrder::Popup);
}

// The key layout gets nothing here; the golden key's labels and button are made and attached in
// processExtraJob.
void PopupOneButton::initContents() {
    switch (layoutOf(unsigned(m_kind))) {
        case Layout::Large: initContentsLPopup(); break;
        case Layout::Small: initContentsSPopup(); break;
        default: break;
    }
}

// Fills the small window. The labels are made first, then the kinds that rewrite them run, then
// the positions are set, and the nodes still without a parent are attached last.
void PopupOneButton::initContentsSPopup() {
    if (!m_window) return;
    const float w = m_size.width, h = m_size.height;
    const auto windowSize = m_window->getContentSize();
    auto* data = PivGameData::sharedData();

    if (m_kind == int(BackgroundSale)) {
        const char* captions[] = {"Profit baju", "Bonus koordinasi"};
        // Lower left corners inside the window: after the shift of 6 the captions stand at heights
        // 89 and 63, against icon centres at 96 or 97 and at 71.
        const engine::Point captionAt[] = {{38, 95 - kSaleRowsLower}, {25, 69 - kSaleRowsLower}};
        for (int i = 0; i < 2; ++i) {
            m_rowCaptions[std::size_t(i)] = makeLabel(captions[i], 12, kCaptionRose);
            m_rowCaptions[std::size_t(i)]->setAnchorPoint({0, 0});
            m_rowCaptions[std::size_t(i)]->setPosition(captionAt[i]);
            addToWindow(m_rowCaptions[std::size_t(i)].get());
        }
        // Makes one row of the sale: a gold icon and an EXP icon, each with its figure. A figure
        // starts 15 points right of its icon's centre, so gold at 127 puts its number at 142, and
        // EXP at 184 puts its number at 199.
        auto iconRow = [&](engine::RefPtr<engine::Sprite>& gold, engine::RefPtr<engine::Sprite>& exp,
                           engine::Point goldAt, engine::Point expAt, int goldValue, int expValue,
                           engine::RefPtr<engine::LabelTTF>& goldLabel, engine::RefPtr<engine::LabelTTF>& expLabel) {
            gold = PivUtility::makeSprite("gold_s", kUIFolder, goldAt, {0.5f, 0.5f});
            exp = PivUtility::makeSprite("xp_s", kUIFolder, expAt, {0.5f, 0.5f});
            goldLabel = makeLabel(MakeStr("%d", goldValue), 12, ui::kBrown);
            expLabel = makeLabel(MakeStr("%d", expValue), 12, ui::kBrown);
            goldLabel->setAnchorPoint({0, 0.5f});
            expLabel->setAnchorPoint({0, 0.5f});
            goldLabel->setPosition(goldAt.x + 15, goldAt.y);
            expLabel->setPosition(expAt.x + 15, expAt.y);
            for (engine::Node* node : {(engine::Node*)gold.get(), (engine::Node*)exp.get(),
                                       (engine::Node*)goldLabel.get(), (engine::Node*)expLabel.get()})
                addToWindow(node);
        };
        iconRow(m_icon1, m_icon2, {127, 102 - kSaleRowsLower}, {184, 103 - kSaleRowsLower}, data->getM_BGoundGold(),
                data->getM_BGoundExp(), m_extraLabel1, m_extraLabel2);
        iconRow(m_icon3, m_icon4, {127, 77 - kSaleRowsLower}, {184, 77 - kSaleRowsLower}, data->getM_BGoundBonusGold(),
                data->getM_BGoundBonusExp(), m_bonusValues[0], m_bonusValues[1]);
        // A caption ends short of its row's gold icon: a longer one is drawn narrower.
        const engine::Sprite* rowGold[] = {m_icon1.get(), m_icon3.get()};
        for (int i = 0; i < 2; ++i) {
            auto& caption = m_rowCaptions[std::size_t(i)];
            // Without the gold icon there is no edge to keep clear of, and a caption of no width
            // could not serve as the divisor below.
            if (!rowGold[i] || caption->getContentSize().width <= 0) continue;
            // The room runs from the caption's left edge to 2 points before the icon's left edge.
            // With an icon 20 points wide at 127, the first caption, which starts at 38, has 127 -
            // 10 - 2 - 38 = 77 points.
            const float room =
                rowGold[i]->getPositionX() - rowGold[i]->getContentSize().width / 2 - 2 - caption->getPositionX();
            // The caption is anchored at its lower left corner, so shrinking it leaves its start
            // in place. At 77 points of room, a caption of 100 is drawn at 0.77.
            if (caption->getContentSize().width > room) caption->setScale(room / caption->getContentSize().width);
        }
    }

    m_titleLabel = makeLabel(m_title, 13, ui::kWhite);
    m_titleLabel->setAnchorPoint({0, 0});
    m_titleLabel->setPosition(10, 156);
    // The sale rows sit right under the message, so it starts at the top of its box, in a size whose two lines
    // end above the rows' icons and begin below the window's stitching.
    const int messageSize = m_kind == int(BackgroundSale) ? 12 : m_kind == int(GoldReward) ? kGoldPrizeTextSize : 14;
    m_messageLabel = makeLabel(m_message, messageSize, ui::kBrown, kMessageBox);
    if (m_kind == int(BackgroundSale)) m_messageLabel->setVerticalAlignment(engine::TextVAlignment::Top);

    // The title label must exist by now, because CollectionLic replaces its text with the
    // licence's name.
    if (m_kind == int(CollectionLicence)) CollectionLic(data->getM_collectionNumber());
    // MagicBoxBuy writes the prize into m_messageLabel, so the smaller label has to take the place
    // of the first one before the call. Neither has been attached yet, so the first one is simply
    // released.
    if (m_kind == int(MagicBox)) {
        // The prize's two lines start at the top of their box, clear of the prize's picture below them.
        m_messageLabel = makeLabel(m_message, 12, ui::kBrown, kMessageBox);
        m_messageLabel->setVerticalAlignment(engine::TextVAlignment::Top);
        MagicBoxBuy(data->getM_boxRewardValue());
    }

    // The usual centre of the message, counted inside the window; on a 480 by 320 screen it is
    // 135, 90. The kinds below move it where a picture or a note needs the room.
    engine::Point messageAt{w / 4 + 15, h / 4 + 10};
    switch (unsigned(m_kind)) {
        case BackgroundSale: messageAt = {w / 4 + 15, h / 4 + 26}; break;
        // The mall's name starts the message's second line, whole, and the way to the collection the note's; the
        // two lines of each stand apart, between the window's seam and the button.
        case 66:
        case 67:
        case 68: {
            // The last " map " is taken, and the space after the word, four characters on, turns
            // into the line break. The text keeps its length, and a message without that word
            // stays as it is.
            if (const auto map = m_message.rfind(" map "); map != std::string::npos) {
                m_message[map + 4] = '\n';
                m_messageLabel->setString(m_message);
            }
            messageAt = {w / 4 + 15, h / 4 + kMoveMessageRise};
            // The note breaks before the way to the map, so that it stays whole on its line.
            std::string note = "Silakan pindah ke map baru di [Lisensi > Koleksi]";
            // The fixed text above holds " [", so the search always finds a place. Replacing the
            // space leaves the bracketed part whole at the start of the second line.
            note[note.find(" [")] = '\n';
            m_extraLabel1 = makeLabel(note, 12, ui::kBrown, kWideBox);
            m_extraLabel1->setPosition(windowSize.width / 2, windowSize.height / 2 - kMoveNoteDrop);
            break;
        }
        // The prize's two lines stand under the title bar, its picture between them and the button.
        case MagicBox: messageAt = {w / 4 + 15, h / 4 + 28}; break;
        case CashReward:
            messageAt = {134, 122};
            m_messageLabel->setColor(kDeepBrown);
            m_extraLabel1 = makeLabel(kUntranslated, 14, kSkyBlue, kWideBox);
            m_extraLabel1->setPosition(134, 62);
            break;
        case GoldReward:
            messageAt = {134, 129};
            m_extraLabel1 = makeLabel(kUntranslated, kGoldPrizeTextSize, kDeepBrown, kWideBox);
            m_extraLabel1->setPosition(134, 108.5f);
            m_extraLabel2 = makeLabel(kUntranslated, kGoldPrizeTextSize, kDeepBrown, kWideBox);
            m_extraLabel2->setPosition(134, 61);
            break;
        case FreeCash:
            m_extraLabel1 = makeLabel(kUntranslated, 18, kDarkRed, kWideBox);
            m_extraLabel1->setAnchorPoint({0, 0});
            m_extraLabel1->setPosition(40, 75);
            messageAt = {137, 35};
            m_messageLabel->setColor(kDarkRed);
            // Anchored at the middle of its lower edge, the box of height 70 runs from 35 to 105
            // and the text is centred about 70.
            m_messageLabel->setAnchorPoint({0.5f, 0});
            break;
        default: break;
    }
    m_messageLabel->setPosition(messageAt);

    // The sale's rows attached their icons and figures when they were made, so only its title and
    // message are left to add. For the other kinds the extra labels are attached here.
    if (m_kind != int(BackgroundSale)) {
        addToWindow(m_titleLabel.get());
        addToWindow(m_messageLabel.get());
        addToWindow(m_extraLabel1.get());
        if (m_icon1 && !m_icon1->getParent()) addToWindow(m_icon1.get());
        // The magic box may already have attached its mark as m_icon2, and adding a node that has
        // a parent must be avoided.
        if (m_icon2 && !m_icon2->getParent()) addToWindow(m_icon2.get());
        addToWindow(m_extraLabel2.get());
    } else {
        addToWindow(m_titleLabel.get());
        addToWindow(m_messageLabel.get());
    }
    addToWindow(m_okButton.get());
}

// Fills the large window for the visit bonus and for the three map kinds. The icons placed here
// for the visit bonus also fix where visitBonusWithAP writes its figures.
void PopupOneButton::initContentsLPopup() {
    if (!m_window) return;
    const float w = m_size.width, h = m_size.height;
    const auto windowSize = m_window->getContentSize();
    if (m_kind == int(VisitBonus)) {
        // Half the window's centre across the screen, plus 15, serves as a position inside the
        // window: on a 480 by 320 screen the box stands at 240 / 2 + 15 = 135 and 160 - 30 = 130.
        const auto at = engine::Point{m_window->getPositionX() / 2 + 15, m_window->getPositionY() - 30};
        m_picture = PivUtility::initSprite("box_3", kLargeWindowFolder);
        if (m_picture) m_picture->setPosition(at);
        m_icon1 = PivUtility::initSprite("ap", kUIFolder);
        m_icon2 = PivUtility::initSprite("xp", kUIFolder);
        if (m_icon1) m_icon1->setPosition(at.x - 35, at.y);
        if (m_icon2) m_icon2->setPosition(at.x + 60, at.y);
        m_extraLabel1 = makeLabel("Action Point", 12, ui::kBrown);
        m_extraLabel2 = makeLabel("Experience Point", 12, ui::kBrown);
        m_extraLabel1->setAnchorPoint({0, 0.5f});
        m_extraLabel2->setAnchorPoint({0, 0.5f});
        m_extraLabel1->setPosition(at.x - 107, at.y + kVisitCaptionRise);
        m_extraLabel2->setPosition(at.x + 12, at.y + kVisitCaptionRise);
    } else {
        const char* thumbs[] = {"thumb_1", "thumb_2", "thumb_3"};
        // Any large kind other than the visit bonus has to be MapLuxury or one of the two numbers
        // after it, as the difference is used directly as an index from 0 to 2. A new large kind
        // needs its own branch before this one.
        m_picture = PivUtility::initSprite(thumbs[m_kind - int(MapLuxury)], kLicenseFolder);
        if (m_picture) m_picture->setPosition(windowSize.width / 2, m_window->getPositionY() + 10);
    }
    m_titleLabel = makeLabel(m_title, 12, ui::kWhite);
    m_titleLabel->setAnchorPoint({0, 0});
    m_titleLabel->setPosition(12, 250);
    m_messageLabel = makeLabel(m_message, 14, ui::kBrown, kMessageBox);
    m_messageLabel->setPosition(m_kind == int(VisitBonus) ? engine::Point{w / 4 + 15, h / 2 + 50}
                                                          : engine::Point{windowSize.width / 2, 80});
    // The visit icons and extra labels are null for the map kinds, and addToWindow passes over
    // them.
    for (engine::Node* node :
         {(engine::Node*)m_titleLabel.get(), (engine::Node*)m_messageLabel.get(), (engine::Node*)m_picture.get(),
          (engine::Node*)m_icon1.get(), (engine::Node*)m_icon2.get(), (engine::Node*)m_extraLabel1.get(),
          (engine::Node*)m_extraLabel2.get(), (engine::Node*)m_okButton.get()})
        addToWindow(node);
}

// Runs after the contents, because the visit bonus writes its figures beside icons that
// initContentsLPopup has placed. For the golden key it builds the whole content of the window.
void PopupOneButton::processExtraJob() {
    auto* data = PivGameData::sharedData();
    if (m_kind == int(VisitBonus)) {
        // A visit to a friend's shop brings 20 AP and 100 EXP, any other visit 0 of both. The
        // popup still opens then and shows the zeros.
        const bool found = ui::PopupTables::ask(&ui::PopupTables::visitedOwnerIsFriend);
        const int ap = found ? kVisitBonusAP : 0, exp = found ? kVisitBonusExp : 0;
        visitBonusWithAP(ap, exp);
        // The server is told of the EXP only; the AP are credited here.
        PivSendData::callSaveVisitBonus(0, exp);
        // The sum is held at the limit: with a limit of 50, 40 + 20 = 60 is stored as 50 and the
        // time of the last AP is cleared. A sum of exactly 50 takes the other branch and leaves
        // that time alone.
        const unsigned total = data->getM_AP() + unsigned(ap);
        if (total > data->getM_APlimit()) {
            data->setM_AP(int(data->getM_APlimit()));
            data->setM_lastAddAPtime(0);
        } else {
            data->setM_AP(int(total));
        }
        // The save is given no amount, so it has to come after the new total has been set.
        PivSendData::saveAP(false);
        data->addAP();
        if (auto* scene = PivUtility::getGameScene(); scene && scene->getGameUI()) scene->getGameUI()->LabelTTF();
    } else if (m_kind == int(GoldenKey) && m_window) {
        const auto windowSize = m_window->getContentSize();
        const float h = m_size.height;
        // The keys this collection brought (the reply's count less the count at sign-in).
        const int keys = data->getM_todayKey();
        m_picture = PivUtility::initSprite("getkey_image", kMboxFolder);
        if (m_picture) m_picture->setPosition(windowSize.width / 2, h / 2 - 10);
        m_titleLabel = makeLabel(m_title, 12, ui::kWhite);
        m_titleLabel->setAnchorPoint({0, 0});
        m_titleLabel->setPosition(12, 289);
        // The golden key's message has a wider box than the small popups' 250 points.
        m_messageLabel = makeLabel(m_message, 12, ui::kBrown, {324, 70});
        m_messageLabel->setPosition(windowSize.width / 2, 250);
        // The count row stands under the two lines of the message, its note right after the count.
        m_extraLabel1 = makeLabel(MakeStr("%s %d buah", "Kunci emas", keys), 12, kKeyRed);
        m_extraLabel1->setPosition(windowSize.width / 2 - 37, kKeyCountY);
        m_extraLabel2 = makeLabel(kUntranslated, 12, ui::kBrown);
        m_extraLabel2->setAnchorPoint({0, 0.5f});
        // The note starts 8 points after the count's right edge. The count is anchored at its
        // centre, so half its width is added: centred at 163 and 90 wide, it puts the note at 163
        // + 45 + 8 = 216.
        m_extraLabel2->setPosition(m_extraLabel1->getPositionX() + m_extraLabel1->getContentSize().width / 2 + 8,
                                   kKeyCountY);
        if (data->getM_isTodayKeyAvailable()) {
            // The picture's name carries the number of keys, so 3 keys look for "key3". A count
            // without a picture leaves the icon null, and the popup shows the rest.
            m_icon1 = PivUtility::initSprite(MakeStr("key%d", keys), kMboxFolder);
            if (m_icon1) m_icon1->setPosition(windowSize.width / 2 - 30, h / 2 - 10);
        }
        for (engine::Node* node :
             {(engine::Node*)m_picture.get(), (engine::Node*)m_titleLabel.get(), (engine::Node*)m_messageLabel.get(),
              (engine::Node*)m_extraLabel1.get(), (engine::Node*)m_extraLabel2.get(), (engine::Node*)m_icon1.get(),
              (engine::Node*)m_okButton.get()})
            addToWindow(node);
    }
}

// Unlike the pictures placed by their centre, this sprite is anchored at its lower left corner.
// The name comes without its extension: "ap_2" in kUI becomes "Image_UI/phone/ap_2.png". A file
// that cannot be loaded gives null.
engine::RefPtr<engine::Sprite> PopupOneButton::initSpriteWithFileName(const char* name, engine::Point at, int folder) {
    auto sprite = engine::make<cPivSprite>();
    if (!PivUtility::initSpriteWithFile(sprite.get(), MakeStr("%s%s.png", folderName(folder), name))) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    return sprite;
}

// Draws both figures as rows of digit pictures. The digits of an earlier call are detached and
// released first, so a second call replaces them and leaves none behind when the new number is
// shorter.
void PopupOneButton::visitBonusWithAP(int ap, int exp) {
    for (auto* digits : {&m_apDigits, &m_expDigits})
        for (auto& digit : *digits)
            if (digit) {
                digit->removeFromParentAndCleanup(true);
                digit.reset();
            }
    auto write = [&](std::array<engine::RefPtr<engine::Sprite>, 4>& slots, const char* prefix, int value,
                     engine::Sprite* icon) {
        // The digits take their place from the icon, so a missing icon picture leaves its figure
        // out. The bonus itself is credited by the caller either way.
        if (!icon) return;
        const std::string text = MakeStr("%d", value);
        // There are four slots, so a longer number would show its first four digits only: 12345
        // would read 1234.
        for (std::size_t i = 0; i < text.size() && i < slots.size(); ++i) {
            const std::string name = MakeStr(prefix, std::string(1, text[i]).c_str());
            // Each digit takes 12 points, the first starting 18 right of the icon's centre: the
            // 100 EXP stand at 18, 30 and 42. The drop of 7 brings the digits' lower edge below
            // the icon's middle, since they are anchored at the bottom.
            slots[i] = initSpriteWithFileName(
                name.c_str(), {icon->getPositionX() + 18 + 12 * float(i), icon->getPositionY() - 7}, kUI);
            addToWindow(slots[i].get());
        }
    };
    write(m_apDigits, "ap_%s", ap, m_icon1.get());
    write(m_expDigits, "xp_%s", exp, m_icon2.get());
}

// Takes the prize icon or its loading animation out of the window and releases it. The icon
// methods call this before making a new one, so that a redraw does not leave the old picture
// underneath.
void PopupOneButton::dropLoadingIcon() {
    if (m_loadingIcon) {
        m_loadingIcon->removeFromParentAndCleanup(true);
        m_loadingIcon.reset();
    }
}

// Shows a licence's picture in the middle of the window. The name comes from the licence table's
// ImageName, or from the box item's Image when the licence is a magic-box prize.
void PopupOneButton::GenerateSpriteIcon(int index) {
    if (!m_window) return;
    std::string name;
    auto* record = ui::PopupTables::ask(&ui::PopupTables::licenceAt, std::max(index, 0));
    if (record) name = PivUtility::valueForKey("ImageName", record) ? PivUtility::valueForKey("ImageName", record) : "";
    // For a box prize the index is the item's Type1 code. The first entry with that code decides
    // the name, and the name from the licence table stays when no entry has it.
    if (m_boxItemType == kItemLicense) {
        if (auto* items = cPivPlistManager::GetInstance().getBoxItems()) {
            for (const auto& entry : *items) {
                auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
                if (item && PivUtility::valueForKeyInt("Type1", item) == index) {
                    const char* image = PivUtility::valueForKey("Image", item);
                    name = image ? image : "";
                    break;
                }
            }
        }
    }
    const std::string file = MakeStr("MannequinItem/%s.png", name.c_str());
    dropLoadingIcon();
    m_loadingIcon = engine::make<cPivIcon>();
    const auto centre = engine::Point{m_window->getContentSize().width / 2, m_window->getContentSize().height / 2};
    if (PivUtility::isExistResourceFile(
            "/Icon", file, false, this, [this] { finishDownloadIconResource(); }, false)) {
        auto sprite = PivUtility::spriteWithFile(PivUtility::getResourceFilePath("/Icon/", file));
        if (sprite) {
            const float scale = PivUtility::isRetinaDisplay() ? 1.1f : 0.7f;
            // Only the magic box has to fit the picture between its text and the button. There a
            // picture of 100 points at 1.1 drops to 0.4, while the collection popup draws it at
            // the full 1.1.
            sprite->setScale(m_kind == int(MagicBox) ? prizeScale(*sprite, scale) : scale);
            sprite->setPosition(centre);
        }
        m_loadingIcon->initIcon(sprite.get());
    } else {
        m_loadingIcon->initLoadingAni(centre);
    }
    addToWindow(m_loadingIcon.get(), ZOrder::Top);
}

// Draws the collection licence again once its file has arrived: GenerateSpriteIcon now finds the
// file and puts the picture in place of the animation. After removePopupWindow the window and the
// icon are null, so nothing is drawn.
void PopupOneButton::finishDownloadIconResource() {
    if (!PivUtility::getGameScene() || m_kind != int(CollectionLicence) || !m_window || !m_loadingIcon) return;
    GenerateSpriteIcon(m_licenseIndex);
}

void PopupOneButton::CollectionLic(int index) {
    // Kept so that the picture can be drawn again when its download ends.
    m_licenseIndex = index;
    // A negative index is not looked up, and a licence without a record or a name leaves the title
    // empty.
    auto* record = index >= 0 ? ui::PopupTables::ask(&ui::PopupTables::licenceAt, index) : nullptr;
    const char* name = record ? PivUtility::valueForKey("Name", record) : nullptr;
    if (m_titleLabel) m_titleLabel->setString(name ? name : "");
    GenerateSpriteIcon(index);
}

// The id is part of the file's name: 35 gives "FurnitureIcon35.png" and 2000 gives
// "MannequinIcon2000.png". When the file is not there yet, the loading animation takes the same
// place and finishDownloadIconResourceDP draws the icon later.
void PopupOneButton::FurnitureIcon(int id) {
    if (!m_window) return;
    const bool mannequin = id >= kMannequinIconFirst && id <= kMannequinIconLast;
    const std::string file = MakeStr(mannequin ? "MannequinIcon%d.png" : "FurnitureIcon%d.png", id);
    dropLoadingIcon();
    m_loadingIcon = engine::make<cPivIcon>();
    const auto at = engine::Point{m_window->getContentSize().width / 2, m_window->getContentSize().height / 2 - 5};
    if (PivUtility::isExistResourceFile(
            "/Icon", file, false, this, [this] { finishDownloadIconResourceDP(); }, false)) {
        const auto path = PivUtility::getResourceFilePath("/Icon", file);
        engine::log("%s", path.c_str());
        auto sprite = PivUtility::spriteWithFile(path);
        if (sprite) {
            // The starting scale depends on the display, but both results are held to the prize's
            // 40 points: a picture of 50 points would take 60 at 1.2 and is drawn at 0.8, while at
            // 0.6 it takes 30 and stays so.
            sprite->setScale(prizeScale(*sprite, PivUtility::isRetinaDisplay() ? 1.2f : 0.6f));
            sprite->setPosition(at);
        }
        m_loadingIcon->initIcon(sprite.get());
    } else {
        m_loadingIcon->initLoadingAni(at);
    }
    addToWindow(m_loadingIcon.get(), ZOrder::Popup);
}

// Works like FurnitureIcon, but the box item's Image names the file, without its extension, and
// the files lie in a folder of their own.
void PopupOneButton::CharacterIcon(const std::string& imageName) {
    if (!m_window) return;
    const std::string file = MakeStr("%s.png", imageName.c_str());
    dropLoadingIcon();
    m_loadingIcon = engine::make<cPivIcon>();
    const auto centre = engine::Point{m_window->getContentSize().width / 2, m_window->getContentSize().height / 2};
    if (PivUtility::isExistResourceFile(
            "/Icon/CharacItem", file, false, this, [this] { finishDownloadIconResourceDP(); }, false)) {
        auto sprite = PivUtility::spriteWithFile(PivUtility::getResourceFilePath("/Icon/CharacItem", file));
        if (sprite) {
            sprite->setScale(prizeScale(*sprite, PivUtility::isRetinaDisplay() ? 2.0f : 1.0f));
            sprite->setPosition(centre);
        }
        m_loadingIcon->initIcon(sprite.get());
    } else {
        m_loadingIcon->initLoadingAni(centre);
    }
    addToWindow(m_loadingIcon.get(), ZOrder::Top);
}

// Draws just the prize's icon again, from the type, value and image name that MagicBoxBuy stored.
// MagicBoxBuy must not be run again for this, because it would grant a material or a licence a
// second time.
void PopupOneButton::finishDownloadIconResourceDP() {
    if (!PivUtility::getGameScene() || m_kind != int(MagicBox)) return;
    dropLoadingIcon();
    switch (m_boxItemType) {
        case kItemFurniture: FurnitureIcon(m_boxValue); break;
        case kItemCharacter: CharacterIcon(m_boxImage); break;
        case kItemLicense: GenerateSpriteIcon(m_boxValue); break;
        default: break;
    }
}

// Turns the server's reward into text and pictures. Materials and licences are also granted here;
// gold, EXP, furniture and characters are only shown. It must run once per popup, after
// m_messageLabel has been made.
void PopupOneButton::MagicBoxBuy(int value) {
    auto* data = PivGameData::sharedData();
    // Stored before any icon is asked for, since a finished download reads it later.
    m_boxValue = value;
    const int rewardKind = data->getM_boxRewardKind();
    auto picture = [&](const char* name, const char* folder) {
        m_picture = PivUtility::initSprite(name, folder);
        if (m_picture) {
            m_picture->setScale(prizeScale(*m_picture, 1.0f));
            m_picture->setPosition(137, 84);  // under the message, above the button
        }
    };
    // The prize and the notice are joined as one text; the notice starts its own line, clear of the prize.
    const std::string doneBelow = std::string("\n") + kDone;
    if (rewardKind == kRewardGold || rewardKind == kRewardExp) {
        setMainText(MakeStr("+%d%s", value, doneBelow.c_str()));
        picture(rewardKind == kRewardGold ? "image_gold" : "image_xp", kMboxFolder);
    } else if (rewardKind == kRewardMaterial) {
        // Both the name and the picture's name are needed before anything is shown or granted.
        auto* name = ui::PopupTables::ask(&ui::PopupTables::materialName, value);
        auto* image = ui::PopupTables::ask(&ui::PopupTables::materialImage, value);
        if (!name || !image) {
            // A code that matches no material: the message alone, no picture and nothing credited.
            setMainText(kDone);
        } else {
            setMainText(MakeStr("%s%s", name->c_str(), doneBelow.c_str()));
            picture(image->c_str(), "Mtrl/");
            // On a display that is not retina the material starts from 0.55 instead of 1.0, and
            // this replaces the scale set by the helper. A picture of 60 points goes from 40 / 60,
            // about 0.67, to 0.55, which takes 33 points.
            if (m_picture && !PivUtility::isRetinaDisplay()) m_picture->setScale(prizeScale(*m_picture, 0.55f));
            ui::PopupTables::ask(&ui::PopupTables::grantMaterial, value);
        }
    } else {
        engine::Dictionary* match = nullptr;
        auto* scene = PivUtility::getGameScene();
        if (auto* items = ui::PopupTables::ask(&ui::PopupTables::boxItems)) {
            for (const auto& entry : *items) {
                auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
                if (!item || PivUtility::valueForKeyInt("Type1", item) != value) continue;
                // An item's Type1 alone is enough for the other reward kinds. For this one Type2
                // must also equal the reward's second code, because entries may share a Type1.
                if (rewardKind == kRewardItemOfKind &&
                    PivUtility::valueForKeyInt("Type2", item) != data->getM_boxRewardSub())
                    continue;
                // The search goes on after a match, so the last fitting entry is the one shown.
                match = item;
            }
        }
        if (!match) {
            // The server named an item the box does not hold: the message alone, no picture or icon.
            setMainText(kDone);
        } else {
            const char* itemName = PivUtility::valueForKey("ItemName", match);
            engine::log("addmagicbox = %s", itemName ? itemName : "");
            const char* image = PivUtility::valueForKey("Image", match);
            // Copied into the popup because the character's icon may be drawn later from the
            // download callback.
            m_boxImage = image ? image : "";
            m_boxItemType = PivUtility::valueForKeyInt("ItemType", match);
            const int mark = PivUtility::valueForKeyInt("Mark", match);
            const int type2 = PivUtility::valueForKeyInt("Type2", match);
            // An item with no name, or an empty one, shows the notice alone, without an empty line
            // above it.
            setMainText(itemName && *itemName ? MakeStr("%s%s", itemName, doneBelow.c_str()) : kDone);
            if (mark == 1 || mark == 2) {
                m_icon2 = PivUtility::initSprite(mark == 1 ? "rare" : "unique", kMboxFolder);
                if (m_icon2) m_icon2->setPosition(243, 34);
            }
            // A small sign beside the icon, for furniture only: Type2 0 shows the AP sign and 7
            // the hanger. It is attached on the spot because the code that fills the small window
            // does not add m_icon3 for this kind.
            if (m_boxItemType == kItemFurniture && (type2 == 0 || type2 == 7)) {
                m_icon3 = PivUtility::initSprite(type2 == 0 ? "icon_ap" : "icon_hanger", kMboxFolder);
                if (m_icon3) {
                    m_icon3->setPosition(185, 92);
                    addToWindow(m_icon3.get());
                }
            }
            switch (m_boxItemType) {
                case kItemFurniture: FurnitureIcon(value); break;
                case kItemCharacter: CharacterIcon(m_boxImage); break;
                case kItemLicense: {
                    // The picture is found by the licence's number, while the grant below needs
                    // its position in the list of all licences.
                    GenerateSpriteIcon(value);
                    auto* all = ui::PopupTables::ask(&ui::PopupTables::allLicences);
                    for (std::size_t i = 0; all && i < all->count(); ++i) {
                        auto* licence = all->at<engine::Dictionary>(i);
                        if (licence && PivUtility::valueForKeyInt("LicenseNum", licence) == value) {
                            if (scene && scene->getOwnLicense()) scene->getOwnLicense()->addObject(licence);
                            // The position i is passed, not the licence number: number 12 found in
                            // the fourth place is acquired as 3. This happens even without a shop
                            // scene, where only the scene's own list is left out. The search ends
                            // at the first match, so one licence is granted.
                            ui::PopupTables::ask(&ui::PopupTables::acquireLicence, int(i));
                            break;
                        }
                    }
                    break;
                }
                default: break;
            }
        }
    }
    // The small window's final step does not attach m_picture, so it is done here. The mark is
    // attached here too, which is why that step checks whether m_icon2 has a parent.
    if (m_picture) addToWindow(m_picture.get());
    if (m_icon2) addToWindow(m_icon2.get());
}

// Changes nothing for a null text or before the message label exists; the label keeps its box,
// size and position.
void PopupOneButton::setMainText(const char* text) {
    if (text && m_messageLabel) m_messageLabel->setString(text);
}

// Detaches the popup's nodes and releases the window. A second call finds no window and stops
// early.
void PopupOneButton::removePopupWindow() {
    // The awaited downloads hold callbacks that point to this popup, so they are withdrawn first.
    // It stands before the window check so that it is done for a popup without a window as well.
    PivUtility::removeDownloadCallBack(this);
    if (!m_window) return;
    dropLoadingIcon();
    // The nodes named here are detached one by one. The sale's captions, the bonus figures and the
    // remaining icons are children of the window and leave the screen with it.
    for (auto* node :
         {(engine::Node*)m_titleLabel.get(), (engine::Node*)m_messageLabel.get(), (engine::Node*)m_picture.get(),
          (engine::Node*)m_icon1.get(), (engine::Node*)m_icon2.get(), (engine::Node*)m_extraLabel1.get(),
          (engine::Node*)m_extraLabel2.get(), (engine::Node*)m_okButton.get()})
        if (node) node->removeFromParentAndCleanup(true);
    for (auto* digits : {&m_apDigits, &m_expDigits})
        for (auto& digit : *digits)
            if (digit) digit->removeFromParentAndCleanup(true);
    // The cash and gold prizes are children of the popup and not of the window, so removing the
    // window alone would leave them on the screen.
    if (m_bigReward) m_bigReward->removeFromParentAndCleanup(true);
    if (m_bigReward2) m_bigReward2->removeFromParentAndCleanup(true);
    m_window->removeFromParentAndCleanup(true);
    // With the window null, addToWindow and the icon methods do nothing, so a late call cannot
    // draw into a closed popup.
    m_window.reset();
}
