#include "rewards/inbox/CPannelInboxDP.h"

#include "app/PivUtility.h"
#include "production/CmtrlItem.h"
#include "replies/PivCallBack.h"
#include "shopscene/GameScene.h"
#include "social/UserPhotoManager.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {
constexpr engine::Color3B kMessageColour{119, 57, 72};
constexpr engine::Color3B kMaterialColour{191, 92, 101};
constexpr float kDigitStep = 12;
constexpr int kPhotoSize = 32;

std::string kindWordOf(const std::string& message) {
    return message.substr(0, message.find(','));
}
}  // namespace

CPannelInboxDP::RewardType CPannelInboxDP::rewardTypeOf(const std::string& message) {
    const std::string kind = kindWordOf(message);
    if (kind == "exp") return kExp;
    if (kind == "mtrl") return kMaterial;
    return kGold;
}

int CPannelInboxDP::rewardValueOf(const std::string& message) {
    const auto comma = message.find(',');
    if (comma == std::string::npos) return 0;
    const std::string value = message.substr(comma + 1, message.find(',', comma + 1) - comma - 1);
    // The letter comes from the server: a value that is no reward count (negative, beyond 32 bits, not a number)
    // pays nothing rather than a wrapped amount.
    return static_cast<int>(checkedNumberOfText(value, ReplyRanges::kCount, "letter reward").value_or(0));
}

void CPannelInboxDP::initBox(engine::Node*, engine::Point at, int index) {
    m_index = index;
    setPosition(at);
}

void CPannelInboxDP::setLetter(engine::Dictionary* letter) {
    m_letter = letter;
}

std::string CPannelInboxDP::message() const {
    const char* text = m_letter ? PivUtility::valueForKey("msg", m_letter.get()) : nullptr;
    return text ? text : "";
}

CPannelInboxDP::RewardType CPannelInboxDP::getRewardType() const {
    return rewardTypeOf(message());
}
int CPannelInboxDP::getRewardValue() const {
    return rewardValueOf(message());
}
int CPannelInboxDP::getLetterIdx() const {
    return m_letter ? PivUtility::valueForKeyInt("idx", m_letter.get()) : 0;
}
std::int64_t CPannelInboxDP::getLetterMemberNo() const {
    return m_letter ? PivUtility::valueForKeyLongLong("wid", m_letter.get()) : 0;
}

void CPannelInboxDP::loadSprite() {
    if (m_isLoaded) return;
    m_isLoaded = true;
    generateSprite();
    generateSpriteNum();
    generateSpriteUserPhoto();
}

void CPannelInboxDP::generateSprite() {
    m_background = ui::addPicture(*this, "Image_UI/phone/box_normal", {0, 0}, ui::Anchor::BottomLeft, ZOrder::Top);
    if (!m_background) return;
    auto& card = *m_background;
    ui::addPicture(card, "Image_UI_Inbox/clean_equipment", {38, 106});
    const char* nickname = m_letter ? PivUtility::valueForKey("nickname", m_letter.get()) : nullptr;
    ui::addLabel(card, nickname ? nickname : "", {82, 221}, 9, ui::kWhite);
    // The message is wider than the card; wrapped where it was, at (15, 45), its lines met the button and the
    // reward, so it stands in the room right of the picture.
    ui::addLabel(card, "Toko sudah dibersihkan oleh teman!", {108, 106}, 10, kMessageColour, ui::Anchor::Centre,
                 {72, 48});
    m_confirmButton = ui::addPicture(card, "Image_UI/phone/btn_normal_l", {77, 21});
    if (m_confirmButton) {
        // Dark on the light button, as every caption on it is: white could not be read there.
        const auto size = m_confirmButton->getContentSize();
        ui::addLabel(*m_confirmButton, "Konfirmasi", {size.width / 2, size.height / 2 + 2}, 11, ui::kBrown);
    }
}

void CPannelInboxDP::generateSpriteNum() {
    if (!m_background) return;
    auto& card = *m_background;
    auto plus = ui::addPicture(card, "Image_UI/phone/puls", {41, 68});
    const int value = getRewardValue();
    // A kind word of no known meaning is paid as gold, but the card does not claim gold: only the plus sign shows.
    const std::string word = kindWordOf(message());
    if (word != "gold" && word != "exp" && word != "mtrl") return;
    switch (getRewardType()) {
        case kExp:
        case kGold: {
            const bool exp = getRewardType() == kExp;
            ui::addPicture(card, exp ? "Image_UI/phone/xp" : "Image_UI/phone/gold", {57, exp ? 68.0f : 67.0f});
            // One picture a digit; a card has room for three.
            const std::string digits = MakeStr("%d", value);
            for (std::size_t i = 0; i < digits.size() && i < 3; ++i)
                ui::addPicture(card, MakeStr(exp ? "Image_UI/phone/xp_%c" : "Image_UI/phone/gold_%c", digits[i]),
                               {78 + kDigitStep * float(i), 69});
            break;
        }
        case kMaterial: {
            const float iconX = 30;
            ui::addPicture(card, "Image_UI_Inbox/icon_mtrl_big", {iconX, 67});
            if (plus) plus->setPositionX(15);
            const engine::String* name = CmtrlItem::getName(value);
            ui::addLabel(card, name ? name->text() : "", {iconX + 22, 75}, 11, kMaterialColour, ui::Anchor::Left);
            break;
        }
    }
}

void CPannelInboxDP::generateSpriteUserPhoto() {
    if (!m_background || PivUtility::getGamePopupState() != int(PopupState::Inbox)) return;
    auto frame = ui::addPicture(*m_background, "Image_UI/phone/top_pic", {5, 180}, ui::Anchor::BottomLeft);
    if (!frame) return;
    const std::int64_t writer = getLetterMemberNo();
    if (writer != kGameMember) {
        if (auto photo = UserPhotoManager::sharedManager()->getUserPhoto(writer, kPhotoSize)) {
            photo->setAnchorPoint({0, 0});
            photo->setPosition({9, 9});
            frame->addChild(photo.get());
        }
    } else {
        // The guide's picture at a photo's own size: wider, from the photo's place, it would reach out of the frame
        // that holds a photo in its middle.
        ui::addPicture(*frame, "Image_UI/phone/Pic_39x39/pic_npc_1_32", {9, 9}, ui::Anchor::BottomLeft);
    }
}

void CPannelInboxDP::removeSprites() {
    if (m_background) m_background->removeFromParentAndCleanup(true);
    m_background = m_confirmButton = nullptr;
    m_isLoaded = false;
}

int CPannelInboxDP::touchEndedWithLocation(engine::Point point) {
    return m_confirmButton && PivUtility::PtInRectToSpace(m_confirmButton.get(), point) ? 1 : 0;
}
