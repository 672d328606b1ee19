/*
 * Draws one prize cell from the row given to setBox and runs its tap tip. loadSprite builds the
 * card once through generateSprite, which picks the back, picture, tip and badge from the row's
 * numbers; removeSprites drops them so that the cell can be built again. The row has to be set
 * before loadSprite, since changing it redraws nothing. The tip's marks and talk bubble are
 * children of the card, and their visibility is the tip's whole state: touchEndedWithLocation
 * shows the bubble and a one-shot timer hides it.
 */
#include "rewards/boxes/CPannelMagicBoxItemDP.h"

#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {
constexpr const char* kFolder = "Image_UI_mbox/";
constexpr engine::Color3B kTipColour{183, 76, 101};
constexpr float kTipSeconds = 3.0f;
// A touch at this x or further right does not count as a tap on a tip.
constexpr float kListRight = 230;
constexpr int kNameLength = 20;
constexpr float kNameMargin = 4;  // points between the name and what stands beside it
enum CellType { kLicence = 1, kFurniture = 2, kUniform = 3 };
enum PrizeKind { kFurnitureItem = 1, kUniformItem = 2, kMaterial = 3, kLicenceItem = 4, kGold = 5, kExp = 6 };
constexpr int kMannequinCodes[] = {2000, 2001};

// A null row reads as 0.
int number(engine::Dictionary* row, const char* key) {
    return row ? PivUtility::valueForKeyInt(key, row) : 0;
}
// A null value becomes an empty string, because a std::string must not be built from a null
// pointer.
std::string text(engine::Dictionary* row, const char* key) {
    const char* value = row ? PivUtility::valueForKey(key, row) : nullptr;
    return value ? value : "";
}
}  // namespace

// Only places the cell; nothing is drawn until loadSprite.
void CPannelMagicBoxItemDP::initBox(engine::Node*, engine::Point at, int index) {
    m_index = index;
    setPosition(at);
}

// The flag is set before drawing, so a cell loaded without a row also counts as loaded and stays
// empty until removeSprites clears the flag.
void CPannelMagicBoxItemDP::loadSprite() {
    if (m_isLoaded) return;
    m_isLoaded = true;
    generateSprite();
}

void CPannelMagicBoxItemDP::generateSprite() {
    if (!m_box) return;
    // The clamp keeps the index into the three backs within 0 to 2: a BoxType of 0 is drawn as 1,
    // and 7 as 3.
    m_cellType = std::clamp(number(m_box.get(), "BoxType"), 1, 3);
    const std::string folder = kFolder;
    const char* backs[] = {number(m_box.get(), "Type2") == 1 ? "box_it" : "box_l", "box_f", "box_u"};
    m_background = ui::addPicture(*this, folder + backs[m_cellType - 1], {0, 0}, ui::Anchor::BottomLeft, ZOrder::Top);
    if (!m_background) return;
    auto& card = *m_background;
    auto name =
        ui::addLabel(card, WZUserData::cutHangle(text(m_box.get(), "ItemName"), kNameLength), {58, 105}, 9, ui::kWhite);
    const auto size = card.getContentSize();
    const engine::Point middle{size.width / 2, size.height / 2};
    // Gold, experience and material have one fixed picture each whatever the box type; other kinds
    // get an icon chosen by the cell type.
    switch (number(m_box.get(), "ItemType")) {
        case kGold: ui::addPicture(card, folder + "image_gold", middle); break;
        case kExp: ui::addPicture(card, folder + "image_xp", middle); break;
        case kMaterial: ui::addPicture(card, folder + "image_meterial", middle); break;
        default: addIcon(); break;
    }
    const int kind = number(m_box.get(), "ItemType");
    const int reward = number(m_box.get(), "Reward1");
    // A tip is made only when the prize's kind matches the cell type. Gold in a licence box, for
    // example, gets no tip, so m_tipOn stays null and taps on the cell do nothing.
    if (m_cellType == kLicence && kind == kLicenceItem) {
        ui::addPicture(card, folder + "icon_xpgold", {7, 10});
        setLicenseUIWithXPGold(reward, number(m_box.get(), "Reward2"));
    } else if (m_cellType == kFurniture && kind == kFurnitureItem) {
        const int type2 = number(m_box.get(), "Type2");
        // For furniture, Type2 picks the tip: 0 gives action points and 7 hangers, both shown even
        // for a reward of 0. Other values show the popularity figure, and only when it is above 0;
        // that figure is printed on the card and needs no tap.
        if (type2 == 0) {
            ui::addPicture(card, folder + "icon_ap", {7, 10});
            setAPPointUIWithAP(reward);
        } else if (type2 == 7) {
            ui::addPicture(card, folder + "icon_hanger", {7, 10});
            setHangerUIWithHanger(reward);
        } else if (reward > 0) {
            ui::addPicture(card, folder + "icon_popularity", {7, 10});
            ui::addPicture(card, "Image_UI_Popularity/decopop_icon_mini", {10, 78});
            ui::addLabel(card, MakeStr("%d", reward), {24, 78}, 9, kTipColour, ui::Anchor::Left);
        }
    } else if (m_cellType == kUniform && kind == kUniformItem && reward > 0) {
        ui::addPicture(card, folder + "icon_popularity", {7, 10});
        ui::addPicture(card, "Image_UI_Popularity/decopop_icon_mini", {10, 78});
        ui::addLabel(card, MakeStr("%d", reward), {24, 78}, 9, kTipColour, ui::Anchor::Left);
    }
    // Mark 1 is the rare badge and 2 the unique one; other values leave the corner empty.
    const int mark = number(m_box.get(), "Mark");
    if (mark == 1 || mark == 2) ui::addPicture(card, folder + (mark == 1 ? "rare" : "unique"), {size.width - 24, 20});
    // Comes last because the room for the name depends on whether a tip's mark was added above.
    if (name) fitName(*name);
}

// The name stands on the title band between the card's edge and the tip's mark; a name wider than that room is
// narrowed to fit.
void CPannelMagicBoxItemDP::fitName(engine::LabelTTF& name) const {
    const float left = kNameMargin;
    // The mark and the name are both children of the card, so the mark's bounding box can be
    // compared with the name's position directly.
    const float right =
        m_tipOn ? m_tipOn->boundingBox().minX() - kNameMargin : m_background->getContentSize().width - kNameMargin;
    const float width = name.getContentSize().width;
    // On a card 100 wide without a tip the room runs from 4 to 96, which is 92 points: a name 115
    // wide is scaled to 0.8 and placed at x 50. A name that fits keeps its scale.
    if (width > right - left) name.setScaleX((right - left) / width);
    name.setPositionX((left + right) / 2);
}

// Licences and uniforms are found by the row's Image name, furniture by its Type1 code. Needs
// m_background, which generateSprite has checked.
void CPannelMagicBoxItemDP::addIcon() {
    const auto size = m_background->getContentSize();
    const engine::Point middle{size.width / 2, size.height / 2};
    const int code = number(m_box.get(), "Type1");
    switch (m_cellType) {
        case kLicence:
            ui::add<ui::DownloadIcon>(*m_background, middle, "/Icon/MannequinItem", text(m_box.get(), "Image") + ".png",
                                      1.0f);
            break;
        case kFurniture: {
            // The two mannequin codes use another file name: 2000 asks for MannequinIcon2000.png,
            // while 150 asks for FurnitureIcon150.png.
            const bool mannequin = code == kMannequinCodes[0] || code == kMannequinCodes[1];
            ui::add<ui::DownloadIcon>(*m_background, middle, "/Icon",
                                      MakeStr(mannequin ? "MannequinIcon%d.png" : "FurnitureIcon%d.png", code), 1.2f);
            break;
        }
        default:
            ui::add<ui::DownloadIcon>(*m_background, middle, "/Icon/CharacItem", text(m_box.get(), "Image") + ".png",
                                      2.0f);
            break;
    }
}

// Both marks stand on the same spot and only one is visible at a time, so swapping them looks like
// a button being pressed.
void CPannelMagicBoxItemDP::addTip() {
    const std::string folder = kFolder;
    m_tipDown = ui::addPicture(*m_background, folder + "lv_down", {90, 94});
    m_tipOn = ui::addPicture(*m_background, folder + "lv_on", {90, 94});
    m_tipTalk = ui::addPicture(*m_background, folder + "lv_talk", {10, 49}, ui::Anchor::BottomLeft, 1);
    // Puts the new pictures in their resting state: mark up, bubble hidden.
    HideLevelTalkVisible();
}

void CPannelMagicBoxItemDP::addTipText(const std::string& text) {
    addTip();
    if (m_tipTalk)
        ui::addLabel(*m_tipTalk, text, {m_tipTalk->getContentSize().width / 2, m_tipTalk->getContentSize().height / 2},
                     9, kTipColour, ui::Anchor::Centre, {100, 52});
}

// What one sold piece of the licence brings: gold and XP, each beside its icon.
void CPannelMagicBoxItemDP::setLicenseUIWithXPGold(int xp, int gold) {
    addTip();
    if (!m_tipTalk) return;
    auto& talk = *m_tipTalk;
    ui::addLabel(talk, "Waktu jual 1 buah", {9, 27}, 9, kTipColour, ui::Anchor::Left);
    ui::addPicture(talk, "Image_UI/phone/gold_s", {20, 14});
    ui::addLabel(talk, MakeStr("%d", gold), {32, 14}, 9, kTipColour, ui::Anchor::Left);
    ui::addPicture(talk, "Image_UI/phone/xp_s", {53, 14});
    ui::addLabel(talk, MakeStr("%d", xp), {65, 14}, 9, kTipColour, ui::Anchor::Left);
}

void CPannelMagicBoxItemDP::setAPPointUIWithAP(int amount) {
    addTipText(MakeStr("%s \n%d %s", "Action point", amount, "Meningkat!"));
}

void CPannelMagicBoxItemDP::setHangerUIWithHanger(int amount) {
    addTipText(MakeStr("%s \n %d %s", "Volume gantungan", amount, "Meningkat!"));
}

// Does nothing on a cell without a bubble. The timer calls HideLevelTalkVisible, which undoes the
// three visibility changes made here.
void CPannelMagicBoxItemDP::ShowLevelTalkVisible() {
    if (!m_tipTalk) return;
    if (m_tipOn) m_tipOn->setVisible(false);
    if (m_tipDown) m_tipDown->setVisible(true);
    m_tipTalk->setVisible(true);
    scheduleOnce(&CPannelMagicBoxItemDP::HideLevelTalkVisible, kTipSeconds);
}

// Runs from the timer and also directly from addTip, hence the unused float with its default.
// Unscheduling first means that no pending call is left after a direct one.
void CPannelMagicBoxItemDP::HideLevelTalkVisible(float) {
    unschedule(&CPannelMagicBoxItemDP::HideLevelTalkVisible);
    if (m_tipOn) m_tipOn->setVisible(true);
    if (m_tipDown) m_tipDown->setVisible(false);
    if (m_tipTalk) m_tipTalk->setVisible(false);
}

bool CPannelMagicBoxItemDP::isTipShown() const {
    return m_tipTalk && m_tipTalk->isVisible();
}

// The timer is stopped first, so it cannot fire for a card that is gone. The row is kept, and a
// later loadSprite draws the same prize again.
void CPannelMagicBoxItemDP::removeSprites() {
    unschedule(&CPannelMagicBoxItemDP::HideLevelTalkVisible);
    if (m_background) m_background->removeFromParentAndCleanup(true);
    // The marks and the bubble leave the scene with the card, but these references would keep them
    // alive and let a tap test a detached mark.
    m_background = m_tipOn = m_tipDown = m_tipTalk = nullptr;
    m_isLoaded = false;
}

// Returns 1 when the tap opened the tip and 0 otherwise. While the bubble is up the mark is
// hidden, so a second tap gives 0 and does not restart the three seconds.
int CPannelMagicBoxItemDP::touchEndedWithLocation(engine::Point point) {
    if (point.x >= kListRight || !m_tipOn || !m_tipOn->isVisible()) return 0;
    if (!PivUtility::PtInRectToSpace(m_tipOn.get(), point)) return 0;
    ShowLevelTalkVisible();
    return 1;
}
