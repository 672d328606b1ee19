/*
 * Puts a balloon over a character's avatar, either a single picture or a bubble with text and
 * perhaps an icon, and counts down its life. BalloonWithKind picks the row for the kind from one
 * of two tables, adds the sprites to the avatar and stores their home positions. keepOnScreen then
 * works from those positions, so it has an effect only after a balloon was shown. The avatar's
 * node tree holds the sprites too, which is why the destructor takes them out explicitly.
 */
#include "characters/bubbles/CStateBalloon.h"

#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/avatar/CpivCharacter.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cPivSprite.h"

namespace {

struct PlainBalloon {
    int kind;
    const char* image;
    // One position for retina displays and one for the others; BalloonWithKind chooses when the
    // balloon is shown. Rows that name no folder use the common balloon folder.
    engine::Point retina, other;
    const char* folder = CStateBalloon::kFolder;
};

constexpr engine::Point kNarrow{25, 55}, kNarrowOther{50, 115};
constexpr engine::Point kWide{27, 55}, kWideOther{55, 115};

const PlainBalloon kPlainBalloons[] = {
    {BalloonKind::Like, "b_like", kNarrow, kNarrowOther},
    {BalloonKind::Hey, "b_hey", kWide, kWideOther},
    {BalloonKind::Exclamation, "b_exclamationmark", kNarrow, kNarrowOther},
    {BalloonKind::Yes, "b_yes", kWide, kWideOther},
    {BalloonKind::LikeIt, "b_like_it", kWide, kWideOther},
    {BalloonKind::Complete, "b_complete", kWide, kWideOther},
    {BalloonKind::YesSir, "b_yes_sir", kWide, kWideOther},
    {BalloonKind::Question, "question", kWide, kWideOther},
    {BalloonKind::Good, "b_good", kWide, kWideOther},
    {BalloonKind::Excellent, "b_excellent", kWide, kWideOther},
    {BalloonKind::Mannequin, "b_mannequin", kNarrow, kNarrowOther},
    {BalloonKind::DressRoom, "b_dressroom", kNarrow, kNarrowOther},
    {BalloonKind::Bad, "b_bad", kNarrow, kNarrowOther},
    {BalloonKind::Hanger, "b_hanger", kNarrow, kNarrowOther},
    {BalloonKind::DecoAdmirer, "decopop_npc", kNarrow, kNarrowOther, "DecoPop/main_ui/"},
    {BalloonKind::License, "b_license", kNarrow, kNarrowOther},
    {BalloonKind::Perfect, "b_perfect", kWide, kWideOther},
    {BalloonKind::Why, "b_why", kNarrow, kNarrowOther},
    {BalloonKind::Bag, "b_bag", kNarrow, kNarrowOther},
    {BalloonKind::Thanks, "b_thanks", kNarrow, kNarrowOther},
};

struct TextBalloon {
    int kind;
    const char* icon;  // null: none
    const char* text;
    // Font sizes for retina and other displays, in that order.
    float size, sizeOther;
    bool boxed;  // centred in a box instead of beside the icon
};

const TextBalloon kTextBalloons[] = {
    {BalloonKind::ParcelToSend, "b_order", "Mohon berikan paket\nyang ingin dikirim!", 8, 15, false},
    {BalloonKind::OrderArrived, "b_ordercomplete", "Pesanan baju sudah tiba!", 10, 20, false},
    {BalloonKind::ShopTooSmall, nullptr, "Aduh, baju yang aku cari tidak ada karena tokonya terlalu kecil...", 9, 18,
     true},
    {BalloonKind::ShopIsLarge, nullptr,
     "Wah! Karena tokonya luas, sepertinya baju-bajunya berbeda dengan yang kemarin!", 9, 18, true},
};

constexpr engine::Point kTextBalloonAt{27, 80}, kTextBalloonAtOther{50, 165};
constexpr engine::Color3B kTextColour{119, 57, 72};
constexpr const char* kFont = "meiryob_0.ttf";

// The wobble of a new bubble: eleven steps of 0.1 s.
engine::RefPtr<engine::Action> wobble() {
    constexpr float kStep = 0.1f;
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps;
    for (float degrees : {-15.0f, 13.0f, -11.0f}) steps.push_back(engine::RotateTo::create(kStep, degrees));
    // The bubble swells to 1.3 after three swings, rocks five more times at that size, then
    // shrinks back. The last two steps leave it at scale 1 and upright after 1.1 s, whatever came
    // before.
    steps.push_back(engine::ScaleTo::create(kStep, 1.3f));
    for (float degrees : {-7.0f, 5.0f, -3.0f, 1.0f, 1.0f}) steps.push_back(engine::RotateTo::create(kStep, degrees));
    steps.push_back(engine::ScaleTo::create(kStep, 1.0f));
    steps.push_back(engine::RotateTo::create(kStep, 0));
    return engine::Sequence::create(steps);
}

void detach(engine::Node* node) {
    if (node && node->getParent()) node->getParent()->removeChild(node, true);
}

}  // namespace

// Dropping the references alone would leave the sprites on the avatar, since their parent still
// holds them. Each one may be null or already without a parent, which detach allows for.
CStateBalloon::~CStateBalloon() {
    detach(m_balloon.get());
    detach(m_icon.get());
    detach(m_label.get());
}

void CStateBalloon::InitBalloonWithType(int kind, int life) {
    m_kind = kind;
    m_life = life;
    m_balloon.reset();
    m_icon.reset();
    m_label.reset();
}

// The kind is recorded even if nothing can be shown: no character, no avatar sprite, or a kind in
// neither table. The life is not touched here; InitBalloonWithType sets it.
void CStateBalloon::BalloonWithKind(int kind, GCharacter* character) {
    m_kind = kind;
    engine::Node* avatar = character ? character->getIso_Sprite() : nullptr;
    if (!avatar) return;
    const bool retina = PivUtility::isRetinaDisplay();
    for (const PlainBalloon& plain : kPlainBalloons) {
        if (plain.kind != kind) continue;
        m_balloon = PivUtility::initPivSprite(plain.image + std::string(".png"), plain.folder);
        if (!m_balloon) return;
        m_balloon->setAnchorPoint({0.5f, 0});
        m_balloon->setPosition(retina ? plain.retina : plain.other);
        avatar->addChild(m_balloon.get(), ZOrder::Top);
        m_balloon->runAction(wobble().get());
        // The home position is stored before keepOnScreen may shift the balloon.
        m_balloonAt = m_balloon->getPosition();
        keepOnScreen();
        return;
    }
    // Reached only when no plain row matched. These balloons appear without the wobble.
    for (const TextBalloon& text : kTextBalloons) {
        if (text.kind != kind) continue;
        m_balloon = PivUtility::initPivSprite("bubble.png", kFolder);
        if (!m_balloon) return;
        const engine::Point at = retina ? kTextBalloonAt : kTextBalloonAtOther;
        m_balloon->setPosition(at);
        avatar->addChild(m_balloon.get(), ZOrder::Top);
        engine::Point labelAt;
        if (text.icon) {
            m_icon = PivUtility::initPivSprite(text.icon + std::string(".png"), kFolder);
            // Offsets are relative to the bubble. On retina the bubble is at (27, 80), the icon at
            // (-20, 85) and the label at (-5, 80).
            const engine::Point iconAt =
                retina ? engine::Point{at.x - 47, at.y + 5} : engine::Point{at.x - 94, at.y + 10};
            // A missing icon image is tolerated: the label keeps the place it would have beside
            // the icon.
            if (m_icon) {
                m_icon->setPosition(iconAt);
                avatar->addChild(m_icon.get(), ZOrder::Top);
            }
            labelAt = retina ? engine::Point{iconAt.x + 15, iconAt.y - 5} : engine::Point{iconAt.x + 30, iconAt.y - 5};
            m_label = engine::LabelTTF::create(text.text, kFont, retina ? text.size : text.sizeOther);
            if (m_label) m_label->setAnchorPoint({0, 0.5f});
        } else {
            // The fixed box wraps the long sentence and centres it, so the label sits almost on
            // the bubble's own position: (26, 86) on retina.
            const engine::Size box = retina ? engine::Size{130, 30} : engine::Size{260, 60};
            m_label = engine::LabelTTF::create(text.text, kFont, retina ? text.size : text.sizeOther, box,
                                               engine::TextHAlignment::Center, engine::TextVAlignment::Center);
            labelAt = {at.x - 1, at.y + 6};
        }
        if (!m_label) return;
        m_label->setPosition(labelAt);
        m_label->setColor(kTextColour);
        avatar->addChild(m_label.get(), ZOrder::Top);
        m_balloonAt = m_balloon->getPosition();
        m_iconAt = m_icon ? m_icon->getPosition() : engine::Point{};
        m_labelAt = labelAt;
        keepOnScreen();
        return;
    }
}

// Does nothing until the balloon is attached to a running scene.
void CStateBalloon::keepOnScreen() {
    if (!m_balloon || !m_balloon->getParent() || !m_balloon->isRunning()) return;
    const engine::Point move = ui::keepOnScreen(*m_balloon, m_balloonAt, *m_balloon);
    // Icon and label get the same shift as the balloon, so the group stays together. Adding it to
    // the stored positions, not the current ones, keeps repeated calls from piling up shifts.
    if (m_icon) m_icon->setPosition(m_iconAt + move);
    if (m_label) m_label->setPosition(m_labelAt + move);
}

// Each call uses up life, so call it once per step: a life of 3 answers true, true, false. The
// cast cuts toward zero, so 0 stays 0 and -2 stays -2, and both answer false.
bool CStateBalloon::isLive() {
    // Life counts down in whole steps: a positive life drops by exactly one.
    m_life = int(double(m_life) - 0.2);
    return m_life > 0;
}
