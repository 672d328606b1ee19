/*
 * Shows rewards as three kinds of short effects: drops that fall on the map, numbers that float
 * up, and icons that fly to a fixed place on the screen. A drop that is tapped or runs out of time
 * calls removeAction, which turns it into a number, a flying icon or both. The shared manager
 * holds each kind in its own list, and UpdateEffect ages them and lets go of the finished ones.
 * Its timer runs only while a list has something in it. The amounts are for display; no balance is
 * changed here.
 */
#include "shopscene/effects/EffectManager.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "map/CIsometricMap.h"
#include "production/CmtrlItem.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/buttons/cPivSprite.h"

namespace {
// Lives in seconds, counted down one tick at a time by the isLive methods rather than by the
// actions.
constexpr float kNumberLife = 2.0f, kDropLife = 0.5f, kFlightLife = 5.0f;
constexpr float kRise = 50;
constexpr const char* kSparkle = "effect_b";
constexpr int kSparkleFrames = 6;
constexpr float kSparkleFrameSeconds = 0.07f;
constexpr engine::Point kVisitTarget{399, 26};

engine::RefPtr<EffectManager> gShared;

void play(const char* sound) {
    PivSoundManager::sharedData()->PlaySoundEffec(sound);
}

// A code without an image name gives just the folder, and spriteOf then decides what is shown.
std::string materialImage(int code) {
    engine::String* name = CmtrlItem::getImageName(code);
    return std::string("Mtrl/") + (name ? name->text() : "");
}

// Falls back on an empty sprite when the picture can't be made, so callers use the result without
// a null test.
engine::RefPtr<engine::Sprite> spriteOf(const std::string& image) {
    auto sprite = PivUtility::initPivSprite(image);
    return sprite ? engine::RefPtr<engine::Sprite>(sprite.get()) : engine::Sprite::create();
}

// The six sparkle frames of "UI_Resources/effect_b.png", side by side.
engine::RefPtr<engine::Sprite> sparkle(engine::RefPtr<engine::Action>& animate) {
    engine::Texture2D* texture = PivUtility::initTexture(MakeStr("%s%s.png", "UI_Resources/", kSparkle));
    if (!texture) return nullptr;
    const auto size = texture->getContentSize();
    // Cut to a whole number: a strip 500 wide gives six frames of 83, and the last 2 columns stay
    // unused. The frames take 0.42 s in all.
    const float width = float(int(size.width / kSparkleFrames));
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int i = 0; i < kSparkleFrames; ++i)
        frames.push_back(engine::SpriteFrame::create(texture, {width * float(i), 0, width, size.height}));
    auto sprite = engine::Sprite::createWithSpriteFrame(frames.front().get());
    animate = engine::Animate::create(engine::Animation::create(frames, kSparkleFrameSeconds));
    return sprite;
}

// Detaches the sprite and clears the caller's own reference, so calling it again does nothing.
void removeSprite(engine::RefPtr<engine::Sprite>& sprite) {
    if (sprite) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}
}  // namespace

// --- base ---

bool EffectBase::IsClick(engine::Node* sprite, engine::Point point) const {
    return m_isClickable && sprite && PivUtility::getRectInMap(sprite, 20).contains(point);
}

// --- floating numbers ---

struct Effect::Look {
    const char* icon;
    const char* sign;
    engine::Point signOffset;
    const char* digit;  // printf pattern of one digit's picture
    float firstDigit, step, scale;
    bool fadeAfterRise;  // cash rises first and fades in a twentieth of its life
};

namespace {
constexpr const char* kPlus = "Image_UI/phone/puls.png";
constexpr const char* kMinus = "Image_UI/phone/minus.png";
}  // namespace

// The sprites belong to the effect: once the last reference goes, they leave the scene with it.
Effect::~Effect() {
    for (auto* sprite : {&m_icon, &m_sign}) removeSprite(*sprite);
    for (auto& digit : m_digits) removeSprite(digit);
}

// Lays out icon, sign and digits from one point. With the gold look, 250 at x 100 puts the icon at
// 100, the sign at 121 and the digits at 130, 142 and 154. The amount must not be negative,
// because a minus character would be taken for a digit; callers with signed values pass the
// absolute value and choose the sign picture.
void Effect::initNumber(GameScene* scene, int amount, engine::Point point, const Look& look) {
    m_life = kNumberLife;
    m_scene = scene;
    m_screenSize = engine::Director::shared().getWinSize();
    m_icon = spriteOf(look.icon);
    m_icon->setPosition(point);
    m_sign = spriteOf(look.sign);
    m_sign->setPosition(point + look.signOffset);
    const std::string text = MakeStr("%d", amount);
    // Five digits at most are shown.
    for (std::size_t i = 0; i < text.size() && i < std::size_t(kMaxDigits); ++i) {
        auto digit = spriteOf(MakeStr(look.digit, text[i] - '0'));
        // Anchored at the middle of the left edge, so digits line up by their left sides and share
        // the icon's height.
        digit->setAnchorPoint({0, 0.5f});
        digit->setPosition({point.x + look.firstDigit + look.step * float(i), point.y});
        m_digits[i] = digit;
    }
    std::vector<engine::Sprite*> all{m_icon.get(), m_sign.get()};
    for (auto& digit : m_digits)
        if (digit) all.push_back(digit.get());
    // Each sprite gets actions of its own, because an action drives one target. They all rise by
    // 50 over the 2 s life, which keeps the row together.
    for (auto* sprite : all) {
        if (scene) scene->addChild(sprite, 1);
        sprite->setScale(look.scale);
        auto rise = engine::MoveBy::create(m_life, {0, kRise});
        if (look.fadeAfterRise)
            sprite->runAction(engine::Sequence::create({rise, engine::FadeOut::create(m_life / 20)}).get());
        else
            sprite->runAction(engine::Spawn::create({rise, engine::FadeOut::create(m_life)}).get());
    }
}

// The variant without sign or digits: one picture that rises and fades over the same 2 s.
void Effect::initPicture(GameScene* scene, const std::string& image, float scale, engine::Point point) {
    m_life = kNumberLife;
    m_scene = scene;
    m_icon = spriteOf(image);
    m_icon->setPosition(point);
    m_icon->setScale(scale);
    if (scene) scene->addChild(m_icon.get(), 1);
    m_icon->runAction(
        engine::Spawn::create({engine::MoveBy::create(m_life, {0, kRise}), engine::FadeOut::create(m_life)}).get());
}

void Effect::InitEffectGold(GameScene* scene, int amount, engine::Point point) {
    initNumber(scene, amount, point,
               {"Image_UI/phone/gold.png",
                "Image_UI/phone/puls_gold.png",
                {21, 0},
                "Image_UI/phone/gold_%d.png",
                30,
                12,
                1.3f,
                false});
}
// Cash has its own spacing and normal size, and it is the one look that fades after the rise
// instead of during it.
void Effect::InitEffectCash(GameScene* scene, int amount, engine::Point point) {
    initNumber(scene, amount, point,
               {"Image_UI/phone/cash.png", kPlus, {20, 1}, "Image_UI/phone/cash_%d.png", 25, 12, 1.0f, true});
}
void Effect::InitEffectExp(GameScene* scene, int amount, engine::Point point) {
    initNumber(scene, amount, point,
               {"Image_UI/phone/xp.png",
                "Image_UI/phone/puls_xp.png",
                {21, 0},
                "Image_UI/phone/xp_%d.png",
                30,
                12,
                1.3f,
                false});
}
// The sign is shown by the picture, not by the digits: -15 gives the minus picture and the digits
// 1 and 5.
void Effect::InitEffectSocialPoint(GameScene* scene, int amount, engine::Point point) {
    initNumber(scene, std::abs(amount), point,
               {"Image_UI_main/phone/popular_s.png",
                amount < 0 ? kMinus : kPlus,
                {23, 0},
                "Image_UI_Popularity/deco_%d.png",
                30,
                15,
                1.3f,
                false});
}
// Here the icon changes with the direction as well as the sign. A change of 0 counts as an
// increase.
void Effect::InitEffectGuest(GameScene* scene, int amount, engine::Point point) {
    initNumber(scene, std::abs(amount), point,
               {amount < 0 ? "Image_UI_Popularity/decopop_decrease.png" : "Image_UI_Popularity/decopop_increase.png",
                amount < 0 ? kMinus : kPlus,
                {23, 0},
                "Image_UI/phone/ap_%d.png",
                32,
                15,
                1.3f,
                false});
}
void Effect::InitEffectMtrl(GameScene* scene, int materialCode, engine::Point point) {
    engine::String* name = CmtrlItem::getImageName(materialCode);
    initPicture(scene, MakeStr("Mtrl/%s", name ? name->c_str() : ""), 0.5f, point);
}
void Effect::InitEffectDecoWarning(GameScene* scene, engine::Point point) {
    initPicture(scene, "Image_UI_Popularity/decopop_ment.png", 1.3f, point);
}

// Asking also takes one tick off the life, so it must be called once per tick and not as a plain
// query.
bool Effect::isLive() {
    m_life -= EffectManager::kTickSeconds;
    return m_life > 0;
}

// --- drops ---

int EffectAction::s_dropCount = 0;

namespace {
// The picture of a drop and the scale it grows to while it falls.
struct DropLook {
    const char* image;
    float finalScale;
};
// ACTION_GOLD has no case of its own and takes the default picture, as does a type not listed
// here.
DropLook dropLook(int type) {
    switch (type) {
        case ACTION_BONUS_GOLD: return {"Image_UI/phone/coordigold.png", 1.2f};
        case ACTION_CASH: return {"Image_UI/phone/cash.png", 1.0f};
        case ACTION_EXP: return {"Image_UI/phone/xp.png", 1.2f};
        case ACTION_POP_BONUS: return {"DecoPop/dp_mode/decopop_icon.png", 1.2f};
        case ACTION_SOCIAL_POINT: return {"Image_UI_main/phone/drop_popular.png", 0.83f};
        case ACTION_GOLD_POCKET: return {"Image_UI/phone/drop_gold_pocket.png", 1.0f};
        default: return {"Image_UI/phone/gold.png", 1.2f};
    }
}
}  // namespace

// Letting go of a drop also takes its pictures off the map.
EffectAction::~EffectAction() {
    removeSprite(m_drop);
    removeSprite(m_sparkle);
}

// Sets the drop up at a small scale; startActionDrop must follow to make it fall and grow. The
// drop and its sparkle are children of the map layer, so the point is in map coordinates.
void EffectAction::initEffect(GameScene* scene, int type, int value, engine::Point point, engine::Point) {
    m_life = kDropLife;
    m_isDropping = false;
    m_isActive = true;
    m_scene = scene;
    m_type = type;
    m_value = value;
    const DropLook look = dropLook(type);
    m_drop = spriteOf(look.image);
    m_finalScale = look.finalScale;
    m_drop->setAnchorPoint({0, 0});
    m_drop->setPosition(point);
    m_drop->setScale(0.3f);
    engine::Node* map = scene ? scene->getLayerMap() : nullptr;
    engine::RefPtr<engine::Action> animate;
    m_sparkle = sparkle(animate);
    if (map && m_sparkle) {
        m_sparkle->setPosition(point);
        map->addChild(m_sparkle.get(), ZOrder::Top);
    }
    if (map) map->addChild(m_drop.get(), ZOrder::Top);
    if (m_sparkle && animate) {
        engine::Node* shown = m_sparkle.get();
        // The drop owns the sparkle and the sparkle's action owns the drop, so the drop outlives
        // its place in the list until the sparkle has played. removeEffect then ends that circle
        // by letting go of the sparkle.
        const engine::RefPtr<EffectAction> self(this);
        auto done = engine::CallFunc::create([self, shown] { self->removeEffect(shown); });
        m_sparkle->runAction(engine::Sequence::create({engine::RefPtr<engine::FiniteTimeAction>(
                                                           dynamic_cast<engine::FiniteTimeAction*>(animate.get())),
                                                       done})
                                 .get());
    }
    // Counted before startActionDrop reads it, so the first drop sees 1 and the second 2.
    ++s_dropCount;
}

// A material's value is its code, which later picks the flying picture too. Unlike initEffect this
// makes no sparkle and leaves the anchor at its default.
void EffectAction::initEffectMtrl(GameScene* scene, int materialCode, engine::Point point, engine::Point) {
    m_life = kDropLife;
    m_isDropping = false;
    m_isActive = true;
    m_scene = scene;
    m_type = ACTION_MTRL;
    m_value = materialCode;
    m_drop = spriteOf(materialImage(materialCode));
    m_finalScale = 1.0f;
    m_drop->setScale(0.3f);
    m_drop->setPosition(point);
    if (engine::Node* map = scene ? scene->getLayerMap() : nullptr) map->addChild(m_drop.get(), ZOrder::Top);
    ++s_dropCount;
}

// Compares the node with the current sparkle, so a callback removes only the sparkle it was made
// for.
void EffectAction::removeEffect(engine::Node* shown) {
    if (m_sparkle && m_sparkle.get() == shown) removeSprite(m_sparkle);
}

// Throws the drop along a curve and lets it bounce. Successive drops alternate sides: from (100,
// 50) an even count lands at (130, 40) and an odd one at (60, 40), so several rewards from one
// spot don't pile up.
void EffectAction::startActionDrop() {
    if (!m_drop) return;
    const float dx = s_dropCount % 2 == 0 ? 30 : -40;
    const auto [x, y] = m_drop->getPosition();
    const float scale = m_finalScale;
    // The first point is where the curve ends; the other two bend it upwards on the way.
    auto curve =
        engine::Spawn::create({engine::BezierTo::create(0.3f, {{x + dx, y - 10}, {x, y + 40}, {x + dx, y + 40}}),
                               engine::ScaleTo::create(0.3f, scale)});
    // Three scale steps of 0.07 s match the one hop of 0.21 s. With the curve the whole fall takes
    // 0.51 s.
    auto bounce = engine::Spawn::create({engine::Sequence::create({engine::ScaleTo::create(0.07f, scale, scale - 0.2f),
                                                                   engine::ScaleTo::create(0.07f, scale, scale + 0.4f),
                                                                   engine::ScaleTo::create(0.07f, scale, scale)}),
                                         engine::JumpBy::create(0.21f, {0, 0}, 6, 1)});
    // The action's reference keeps the drop alive until finishAction has been called.
    const engine::RefPtr<EffectAction> self(this);
    m_drop->runAction(
        engine::Sequence::create({curve, bounce, engine::CallFunc::create([self] { self->finishAction(); })}).get());
    // While this is set, touches are refused and isLive keeps the drop, whatever is left of its
    // life.
    m_isDropping = true;
    play("Sound/Mobile_itemdrop01.mp3");
}

void EffectAction::finishAction() {
    m_isDropping = false;
}

// Shows what a collected drop turns into. Materials and the pop bonus only fly, while the other
// handled types also float a number. New effects go to the lists of numbers and moves and not to
// the list of drops, so this can run while the drops are being swept.
void EffectAction::removeAction() {
    if (!m_drop || !m_scene) return;
    engine::Point at = m_drop->getPosition();
    // Numbers and flying icons are children of the scene, so the drop's place on the map is
    // converted first. Without the map object the unconverted position is used.
    if (CIsometricMap* map = m_scene->getM_isometricManager()) at = map->GetRealPositionWithMapObject(m_drop.get());
    auto* effects = EffectManager::sharedMng();
    switch (m_type) {
        case ACTION_GOLD:
            effects->addEffectGold(m_scene, m_value, at);
            effects->addEffectActionMoveGold(m_scene, m_value, at);
            break;
        case ACTION_CASH:
            effects->addEffectCash(m_scene, m_value, at);
            effects->addEffectActionMoveCash(m_scene, m_value, at);
            break;
        case ACTION_EXP:
            effects->addEffectExp(m_scene, m_value, at);
            effects->addEffectActionMoveExp(m_scene, m_value, at);
            break;
        case ACTION_MTRL: effects->addEffectActionMoveMtrl(m_scene, m_value, at); break;
        case ACTION_POP_BONUS: effects->addEffectActionMovePopBonus(m_scene, m_value, at); break;
        case ACTION_SOCIAL_POINT:
            effects->addEffectSocialPoint(m_scene, m_value, at);
            effects->addEffectActionMoveSocialPoint(m_scene, float(m_value), at);
            break;
        case ACTION_GOLD_POCKET:
            // A pocket counts as gold in the number but flies with its own picture.
            effects->addEffectGold(m_scene, m_value, at);
            effects->addEffectActionMoveGoldPocket(m_scene, float(m_value), at);
            break;
        default: break;  // the coordination bonus shows nothing
    }
}

// A tap has to begin on the drop. Returning true tells the manager that this drop took the touch,
// and no later drop is asked.
bool EffectAction::touchBeganWithLocation(engine::Point point) {
    if (m_isDropping || !IsClick(m_drop.get(), point)) return false;
    m_isTapped = false;
    m_isTouchDown = true;
    return true;
}

// Sliding off cancels the tap for good: coming back over the drop doesn't set m_isTouchDown again,
// so the release collects nothing.
bool EffectAction::touchMovedWithLocation(engine::Point point) {
    if (m_isDropping) return false;
    if (IsClick(m_drop.get(), point)) return true;
    m_isTouchDown = false;
    return false;
}

bool EffectAction::touchEndedWithLocation(engine::Point point) {
    if (m_isDropping) return false;
    // m_isActive is the guard against a second collection. Once it is false, the next tick finds
    // the drop no longer live and takes it off the list.
    if (m_isTouchDown && IsClick(m_drop.get(), point) && m_isActive) {
        m_isTapped = true;
        m_isTouchDown = false;
        play("Sound/Mobile_itemclick01.mp3");
        removeAction();
        m_isActive = false;
        return true;
    }
    m_isTapped = m_isTouchDown = false;
    return false;
}

// The life also runs down during the fall, so a drop may land with nothing left.
bool EffectAction::isLive() {
    m_life -= EffectManager::kTickSeconds;
    // Tested before the life, so a drop whose time ran out in the air still lands before it is
    // collected.
    if (m_isDropping) return true;
    if (!m_isActive) return false;
    // A drop nobody tapped is collected by itself, with the same effects as a tap, but without the
    // click sound.
    if (m_life <= 0) {
        removeAction();
        m_isActive = false;
        return false;
    }
    return true;
}

// --- flying icons ---

EffectActionMove::~EffectActionMove() {
    removeSprite(m_icon);
    removeSprite(m_sparkle);
}

// For ACTION_MTRL the value is the material code and picks the picture; for the other types it
// doesn't change what is drawn. The move stays inactive until startActionMove.
void EffectActionMove::initEffect(GameScene* scene, int type, int value, engine::Point point) {
    m_life = kFlightLife;
    m_isActive = false;
    m_scene = scene;
    m_type = type;
    m_value = value;
    std::string image = "Image_UI/phone/gold.png";
    float scale = 1.5f;
    switch (type) {
        case ACTION_CASH: image = "Image_UI/phone/cash.png", scale = 1.0f; break;
        case ACTION_EXP: image = "Image_UI/phone/xp.png"; break;
        case ACTION_MTRL: image = materialImage(value), scale = 1.2f; break;
        case ACTION_POP_BONUS: image = "DecoPop/dp_mode/decopop_icon.png"; break;
        case ACTION_SOCIAL_POINT: image = "Image_UI_main/phone/drop_popular.png"; break;
        case ACTION_GOLD_POCKET: image = "Image_UI/phone/drop_gold_pocket.png", scale = 1.2f; break;
        default: break;
    }
    m_icon = spriteOf(image);
    m_icon->setScale(scale);
    const auto size = m_icon->getContentSize();
    // The start point is the icon's lower-left corner.
    m_icon->setPosition(point + engine::Point{size.width * scale / 2, size.height * scale / 2});
    if (scene) scene->addChild(m_icon.get(), 1);
}

namespace {
// One flight path: two control points, the end, and the sound to play, where null means silence.
struct Flight {
    engine::Point c1, c2, target;
    const char* sound;
};
// The control points are relative to the start and the target is fixed. At home experience from
// (200, 150) bends through (240, 70) and (120, 70) to (53, 309). During a visit all types fly to
// the one visit target, on other curves.
Flight flightOf(int type, engine::Point at, bool visiting) {
    const auto [x, y] = at;
    constexpr const char* kMoney = "Sound/Mobile_getmoney01.mp3";
    constexpr const char* kExp = "Sound/Mobile_getexp01.mp3";
    constexpr const char* kMaterial = "Sound/Mobile_getmaterial01.mp3";
    if (visiting) {
        switch (type) {
            case ACTION_EXP: return {{x - 40, y - 80}, {x + 80, y - 80}, kVisitTarget, kExp};
            case ACTION_MTRL: return {{x - 40, y + 20}, {x - 60, y - 40}, kVisitTarget, kMaterial};
            case ACTION_POP_BONUS: return {{x - 40, y - 80}, {x + 80, y - 80}, kVisitTarget, kExp};
            case ACTION_SOCIAL_POINT: return {{x - 60, y - 40}, {x + 40, y - 80}, kVisitTarget, nullptr};
            default: return {{x - 60, y - 40}, {x + 40, y - 80}, kVisitTarget, kMoney};
        }
    }
    switch (type) {
        case ACTION_CASH: return {{x + 60, y - 40}, {x + 60, y + 80}, {395, 289}, kMoney};
        case ACTION_EXP: return {{x + 40, y - 80}, {x - 80, y - 80}, {53, 309}, kExp};
        case ACTION_MTRL: return {{x - 40, y + 20}, {x - 60, y - 40}, {30, 28}, kMaterial};
        case ACTION_POP_BONUS: return {{x + 40, y - 80}, {x - 80, y - 80}, {453, 270}, kExp};
        case ACTION_SOCIAL_POINT: return {{x + 60, y - 40}, {x + 60, y + 80}, {395, 274}, nullptr};
        default: return {{x + 60, y - 40}, {x + 60, y + 80}, {385, 309}, kMoney};
    }
}
}  // namespace

void EffectActionMove::startActionMove() {
    if (!m_icon) return;
    const bool visiting = m_scene && m_scene->getM_isVisiting();
    const Flight flight = flightOf(m_type, m_icon->getPosition(), visiting);
    // The time follows the horizontal distance at 300 units a second, but is at least half a
    // second. Gold at home flies to x 385: from 200 it takes 185 / 300, about 0.62 s, and from 300
    // the 0.28 s is raised to 0.5 s.
    const float seconds = std::max(float(int(std::fabs(flight.target.x - m_icon->getPositionX()))) / 300.0f, 0.5f);
    const engine::RefPtr<EffectActionMove> self(this);
    // On arrival the icon swells and fades for 0.3 s, and only then does finishAction place the
    // sparkle.
    m_icon->runAction(engine::Sequence::create(
                          {engine::BezierTo::create(seconds, {flight.target, flight.c1, flight.c2}),
                           engine::Spawn::create({engine::ScaleTo::create(0.3f, 3.0f), engine::FadeOut::create(0.3f)}),
                           engine::CallFunc::create([self] { self->finishAction(); })})
                          .get());
    // Kept for finishAction, which puts the sparkle there.
    m_target = flight.target;
    m_isActive = true;
    if (flight.sound) play(flight.sound);
}

// Ends the active phase, so from here only the remaining life keeps the move in its list. Without
// a sparkle picture or a scene nothing more is shown.
void EffectActionMove::finishAction() {
    m_isActive = false;
    engine::RefPtr<engine::Action> animate;
    m_sparkle = sparkle(animate);
    if (!m_sparkle || !m_scene) return;
    m_sparkle->setPosition(m_target);
    m_scene->addChild(m_sparkle.get(), m_scene->getZOrder() + 1);
    engine::Node* shown = m_sparkle.get();
    const engine::RefPtr<EffectActionMove> self(this);
    m_sparkle->runAction(
        engine::Sequence::create(
            {engine::RefPtr<engine::FiniteTimeAction>(dynamic_cast<engine::FiniteTimeAction*>(animate.get())),
             engine::CallFunc::create([self, shown] { self->removeEffect(shown); })})
            .get());
}

void EffectActionMove::removeEffect(engine::Node* shown) {
    if (m_sparkle && m_sparkle.get() == shown) removeSprite(m_sparkle);
}

// A flight that is still under way is kept even when its 5 s have run out; one that ended early
// stays until they have.
bool EffectActionMove::isLive() {
    m_life -= EffectManager::kTickSeconds;
    return m_life > 0 || m_isActive;
}

// --- the manager ---

EffectManager* EffectManager::sharedMng() {
    if (!gShared) {
        gShared = engine::make<EffectManager>();
        gShared->m_moves = engine::Array::create();
        gShared->m_actions = engine::Array::create();
        gShared->m_effects = engine::Array::create();
        srand48(long(std::time(nullptr)));
        auto* running = engine::Director::shared().getRunningScene();
        gShared->m_scene = running ? dynamic_cast<GameScene*>(running->getChildByTag(SceneTag::ShopScene)) : nullptr;
        if (gShared->m_scene) gShared->m_scene->addChild(gShared.get());
    }
    return gShared.get();
}

// Stops the timer before the lists go. The local reference keeps the manager alive through the
// cleanup, and the next sharedMng call makes a new one.
void EffectManager::releaseSharedMng() {
    if (!gShared) return;
    const engine::RefPtr<EffectManager> manager = std::move(gShared);
    manager->unschedule(&EffectManager::UpdateEffect);
    manager->m_isScheduled = false;
    // Null lists are the sign of a released manager: UpdateEffect and the touch methods test for
    // them and do nothing.
    for (auto* list : {&manager->m_moves, &manager->m_actions, &manager->m_effects}) {
        if (*list) (*list)->removeAllObjects();
        *list = nullptr;
    }
    // The layer itself goes with the scene.
}

// The one way into the lists. The first effect starts the timer, and the flag keeps later ones
// from scheduling it again; UpdateEffect clears the flag when it stops.
void EffectManager::keep(engine::Array* list, engine::RefPtr<engine::Object> effect) {
    list->addObject(std::move(effect));
    if (!m_isScheduled) {
        schedule(&EffectManager::UpdateEffect, kTickSeconds);
        m_isScheduled = true;
    }
}

namespace {
// Makes an effect and lets the caller's function set it up, so the number methods differ only in
// the Init call they pass.
template <class Init>
engine::RefPtr<Effect> number(Init init) {
    auto effect = engine::make<Effect>();
    init(*effect);
    return effect;
}
}  // namespace

void EffectManager::addEffectGold(GameScene* scene, int amount, engine::Point point) {
    keep(m_effects.get(), number([&](Effect& e) { e.InitEffectGold(scene, amount, point); }));
}
void EffectManager::addEffectCash(GameScene* scene, int amount, engine::Point point) {
    keep(m_effects.get(), number([&](Effect& e) { e.InitEffectCash(scene, amount, point); }));
}
void EffectManager::addEffectExp(GameScene* scene, int amount, engine::Point point) {
    keep(m_effects.get(), number([&](Effect& e) { e.InitEffectExp(scene, amount, point); }));
}
void EffectManager::addEffectMtrl(GameScene* scene, int materialCode, engine::Point point) {
    keep(m_effects.get(), number([&](Effect& e) { e.InitEffectMtrl(scene, materialCode, point); }));
}
void EffectManager::addEffectSocialPoint(GameScene* scene, int amount, engine::Point point) {
    keep(m_effects.get(), number([&](Effect& e) { e.InitEffectSocialPoint(scene, amount, point); }));
}
// The change may be negative; InitEffectGuest turns its sign into pictures.
void EffectManager::addEffectGuest(GameScene* scene, int change, engine::Point point) {
    keep(m_effects.get(), number([&](Effect& e) { e.InitEffectGuest(scene, change, point); }));
}
void EffectManager::addEffectDecoWarning(GameScene* scene, engine::Point point) {
    keep(m_effects.get(), number([&](Effect& e) { e.InitEffectDecoWarning(scene, point); }));
}

// During the tutorial no drop is made and the result is null, so callers must allow for that.
// startActionDrop comes after the init call because it reads the position and final scale set
// there. The returned pointer is not an owning one: the list holds the drop and lets go of it once
// it is no longer live.
EffectAction* EffectManager::addDrop(GameScene* scene, int type, int value, engine::Point point) {
    if (scene && scene->getM_isTutorialMode()) return nullptr;
    auto drop = engine::make<EffectAction>();
    if (type == ACTION_MTRL)
        drop->initEffectMtrl(scene, value, point, point);
    else
        drop->initEffect(scene, type, value, point, point);
    drop->startActionDrop();
    EffectAction* made = drop.get();
    keep(m_actions.get(), drop);
    return made;
}

// In this family the second point is not used; a drop's landing place comes from startActionDrop.
EffectAction* EffectManager::addEffectActionGold(GameScene* scene, int amount, engine::Point from, engine::Point) {
    return addDrop(scene, ACTION_GOLD, amount, from);
}
// This drop falls like the others, but collecting it brings neither a number nor a flying icon.
EffectAction* EffectManager::addEffectActionBonusGold(GameScene* scene, int amount, engine::Point from, engine::Point) {
    return addDrop(scene, ACTION_BONUS_GOLD, amount, from);
}
EffectAction* EffectManager::addEffectActionCash(GameScene* scene, int amount, engine::Point from, engine::Point) {
    return addDrop(scene, ACTION_CASH, amount, from);
}
EffectAction* EffectManager::addEffectActionExp(GameScene* scene, int amount, engine::Point from, engine::Point) {
    return addDrop(scene, ACTION_EXP, amount, from);
}
EffectAction* EffectManager::addEffectActionMtrl(GameScene* scene, int materialCode, engine::Point from,
                                                 engine::Point) {
    return addDrop(scene, ACTION_MTRL, materialCode, from);
}
EffectAction* EffectManager::addEffectActionPopBonus(GameScene* scene, int amount, engine::Point from, engine::Point) {
    return addDrop(scene, ACTION_POP_BONUS, amount, from);
}
// The fraction is cut off, so 2.9 drops as 2.
EffectAction* EffectManager::addEffectActionSocialPoint(GameScene* scene, float amount, engine::Point point) {
    return addDrop(scene, ACTION_SOCIAL_POINT, int(amount), point);
}
// Also needs the manager itself to have found a shop scene, whatever scene is passed in.
EffectAction* EffectManager::addEffectActionGoldPocket(GameScene* scene, float gold, engine::Point point) {
    if (!m_scene) return nullptr;
    return addDrop(scene, ACTION_GOLD_POCKET, int(gold), point);
}

// Sets the icon up, starts the flight and then hands it to the list. There is no tutorial test
// here, unlike in addDrop.
void EffectManager::addMove(GameScene* scene, int type, int value, engine::Point point) {
    auto move = engine::make<EffectActionMove>();
    move->initEffect(scene, type, value, point);
    move->startActionMove();
    keep(m_moves.get(), move);
}

void EffectManager::addEffectActionMoveGold(GameScene* scene, int amount, engine::Point point) {
    addMove(scene, ACTION_GOLD, amount, point);
}
void EffectManager::addEffectActionMoveCash(GameScene* scene, int amount, engine::Point point) {
    addMove(scene, ACTION_CASH, amount, point);
}
void EffectManager::addEffectActionMoveExp(GameScene* scene, int amount, engine::Point point) {
    addMove(scene, ACTION_EXP, amount, point);
}
void EffectManager::addEffectActionMoveMtrl(GameScene* scene, int materialCode, engine::Point point) {
    addMove(scene, ACTION_MTRL, materialCode, point);
}
void EffectManager::addEffectActionMovePopBonus(GameScene* scene, int amount, engine::Point point) {
    addMove(scene, ACTION_POP_BONUS, amount, point);
}
void EffectManager::addEffectActionMoveSocialPoint(GameScene* scene, float amount, engine::Point point) {
    addMove(scene, ACTION_SOCIAL_POINT, int(amount), point);
}
void EffectManager::addEffectActionMoveGoldPocket(GameScene* scene, float amount, engine::Point point) {
    addMove(scene, ACTION_GOLD_POCKET, int(amount), point);
}

namespace {
// Offers the touch to the drops in the order they were added and stops at the first that takes it,
// so of two overlapping drops the older one wins. False means that no drop wanted it.
template <class Touch>
bool offerToDrops(engine::Array* drops, Touch touch) {
    if (!drops) return false;
    // A copy: a collection adds numbers and icons, never drops, but the list is not walked while it changes.
    const auto held = drops->items();
    for (const auto& object : held)
        if (auto* drop = dynamic_cast<EffectAction*>(object.get()); drop && touch(*drop)) return true;
    return false;
}
}  // namespace

bool EffectManager::touchBeganWithLocation(engine::Point point) {
    return offerToDrops(m_actions.get(), [point](EffectAction& d) { return d.touchBeganWithLocation(point); });
}
bool EffectManager::touchMovedWithLocation(engine::Point point) {
    return offerToDrops(m_actions.get(), [point](EffectAction& d) { return d.touchMovedWithLocation(point); });
}
bool EffectManager::touchEndedWithLocation(engine::Point point) {
    return offerToDrops(m_actions.get(), [point](EffectAction& d) { return d.touchEndedWithLocation(point); });
}

namespace {
// Removes the effects that are no longer live. The one that moves into a freed place waits for the next tick.
template <class Kind>
void sweep(engine::Array* list) {
    // Removing an effect drops the list's reference, and its pictures go once no action holds it
    // either. In a list A, B, C with A finished, B moves to place 0 while the walk goes on to C,
    // so B is neither tested nor aged in this tick.
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        auto* effect = dynamic_cast<Kind*>(list->objectAt(i));
        if (effect && !effect->isLive()) list->removeObjectAtIndex(i);
    }
}
}  // namespace

// One tick for all effects.
void EffectManager::UpdateEffect(float) {
    if (!m_actions) return;
    // Holds the manager for the length of the tick, even if something during the sweep releases
    // the shared one.
    const engine::RefPtr<EffectManager> self(this);
    // Drops go first because an expiring drop adds moves and numbers; those are then aged in this
    // same tick, and the test for empty lists below sees them.
    sweep<EffectAction>(m_actions.get());
    sweep<EffectActionMove>(m_moves.get());
    sweep<Effect>(m_effects.get());
    // With nothing left to age the timer stops, and the next call of keep starts it again.
    if (m_actions->empty() && m_moves->empty() && m_effects->empty()) {
        unschedule(&EffectManager::UpdateEffect);
        m_isScheduled = false;
    }
}
