/*
 * Sets up a person's state and avatar, dresses the avatar, runs its idle animations and hangs
 * looping or one-shot effects on it. init() must run first, since it makes the avatar that
 * dressing, idling and effects work through; those do nothing without one. Clothes come from a
 * fixed table by cloth type, except the designer's, which come from the player state. An effect is
 * a sprite and an action held by the character and shown on the avatar, so turning one on first
 * removes the old pair.
 */
#include "characters/GCharacter.h"

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivUtility.h"
#include "characters/avatar/CpivCharacter.h"
#include "shopscene/GameScene.h"

namespace {

struct ClothPiece {
    int slot;
    int item;
};

struct ClothTypeOutfit {
    unsigned type;
    std::vector<ClothPiece> pieces;  // put on in this order
};

// The outfits of the staff (30-41) and of the guests (100-115, 130-143).
const std::vector<ClothTypeOutfit> kClothTypes = {
    {30, {{0, 33}, {6, 268}, {9, 351}, {10, 375}}},
    {31, {{0, 35}, {1, 144}, {6, 267}, {9, 350}, {10, 374}}},
    {32, {{0, 6}, {1, 27}, {6, 51}, {9, 88}}},
    {33, {{0, 21}, {1, 25}, {6, 49}, {9, 89}, {10, 79}}},
    {34, {{0, 20}, {1, 29}, {6, 52}, {9, 87}}},
    {35, {{0, 34}, {1, 143}, {6, 266}, {9, 349}, {10, 373}}},
    {36, {{0, 1}, {1, 34}, {6, 75}, {9, 117}, {10, 107}}},
    {37, {{0, 19}, {1, 28}, {6, 50}, {9, 86}}},
    {38, {{0, 128}, {1, 249}, {6, 699}, {9, 765}}},
    {39, {{0, 129}, {1, 250}, {6, 700}, {9, 766}, {10, 774}}},
    {40, {{0, 127}, {1, 248}, {6, 698}, {9, 764}, {10, 772}}},
    {41, {{0, 130}, {1, 251}, {6, 701}, {9, 767}}},
    {100, {{0, 3}, {1, 202}, {9, 128}, {6, 87}}},
    {101, {{0, 25}, {1, 223}, {9, 177}, {10, 194}, {6, 138}}},
    {102, {{0, 61}, {1, 108}, {2, 160}, {9, 179}, {10, 196}, {6, 140}}},
    {103, {{0, 38}, {1, 155}, {2, 133}, {9, 298}, {10, 313}, {6, 215}}},
    {104, {{0, 26}, {1, 121}, {2, 163}, {9, 331}, {10, 358}, {6, 248}}},
    {105, {{0, 16}, {1, 164}, {2, 353}, {9, 605}, {10, 615}, {6, 526}}},
    {106, {{0, 61}, {1, 234}, {2, 361}, {9, 619}, {10, 633}, {6, 542}}},
    {107, {{0, 86}, {1, 123}, {2, 375}, {9, 638}, {6, 558}}},
    {108, {{0, 40}, {1, 195}, {2, 384}, {9, 641}, {6, 564}}},
    {109, {{0, 82}, {1, 116}, {2, 76}, {9, 204}, {6, 192}}},
    {110, {{0, 38}, {1, 4}, {9, 206}, {6, 151}}},
    {111, {{0, 40}, {1, 120}, {9, 460}, {6, 7}}},
    {112, {{0, 60}, {1, 108}, {9, 460}, {6, 7}}},
    {113, {{0, 61}, {1, 157}, {9, 461}, {6, 364}}},
    {114, {{0, 82}, {1, 186}, {9, 538}, {6, 451}}},
    {115, {{0, 82}, {1, 122}, {9, 546}, {6, 465}}},
    {130, {{0, 28}, {1, 97}, {2, 327}, {9, 573}, {10, 586}, {6, 502}}},
    {131, {{0, 62}, {1, 8}, {12, 79}, {9, 598}, {10, 605}, {6, 517}}},
    {132, {{0, 62}, {1, 154}, {9, 168}, {10, 186}, {6, 129}}},
    {133, {{0, 62}, {1, 211}, {9, 170}, {10, 188}, {6, 129}}},
    {134, {{0, 48}, {1, 89}, {9, 173}, {10, 191}, {6, 134}}},
    {135, {{0, 62}, {1, 212}, {9, 175}, {10, 193}, {6, 129}}},
    {136, {{0, 62}, {1, 214}, {9, 187}, {10, 200}, {6, 144}}},
    {137, {{0, 30}, {1, 96}, {9, 192}, {10, 205}, {6, 136}}},
    {138, {{0, 6}, {1, 78}, {12, 27}, {9, 243}, {10, 255}, {6, 185}}},
    {139, {{0, 28}, {1, 168}, {9, 257}, {10, 266}, {6, 144}}},
    {140, {{0, 62}, {1, 60}, {9, 258}, {10, 268}, {6, 190}}},
    {141, {{0, 62}, {1, 80}, {9, 444}, {10, 268}, {6, 136}}},
    {142, {{0, 64}, {1, 188}, {9, 240}, {10, 252}, {6, 183}}},
    {143, {{0, 62}, {1, 11}, {9, 395}, {10, 417}, {6, 347}}},
};

// Worn by a cloth type that has no row in kClothTypes and is not the designer's.
const std::vector<ClothPiece> kDefaultOutfit = {{0, 2}, {1, 2}, {6, 1}, {9, 1}, {10, 25}};
// The designer wears the outfit the player state holds, in these slots.
constexpr int kDesignerSlots[] = {0, 1, 6, 9, 10};

// Effects over a character: one image cut into equal frames, 0.1 s a frame.
struct EffectLook {
    const char* image;
    // The frame size is the image size divided by these, so they must match the picture's grid.
    int columns, rows;
    engine::Point retina, other;
};
// 20 frames at 0.1 s make one loop of the wings last 2 seconds.
constexpr EffectLook kWingLook{"Image_Ani/wing_ani.png", 10, 2, {25, 60}, {50, 120}};
constexpr EffectLook kZzzLook{"Image_Ani/ani_zzz.png", 11, 1, {24, 58}, {48, 115}};
constexpr EffectLook kNoteLook{"Image_Ani/ani_note.png", 10, 1, {24, 68}, {48, 125}};
constexpr EffectLook kTouchLook{"Image_Ani/ani_touch.png", 3, 1, {30, 43}, {60, 85}};
constexpr float kEffectFrameSeconds = 0.1f;

// Idle animations and their draws.
constexpr int kIdleStand = 55, kIdleA = 75, kIdleB = 80;

}  // namespace

GCharacter::GCharacter() = default;

// Effect sprites are children of the avatar and would stay on it if something else still held the
// avatar, so they are detached here.
GCharacter::~GCharacter() {
    removeWingAnimation();
    removeZZZAnimation();
    removeTouchAnimation();
    removeNoteAnimation();
}

// Puts the character on tile (0, 0), waiting, with empty lists and a fresh avatar. Fields not set
// here, such as the delay time and the idle counters, keep their values, so it suits a newly made
// object.
bool GCharacter::init(unsigned index, unsigned sex, unsigned peopleType, unsigned clothType, unsigned jobType) {
    m_charIndex = index;
    m_sex = sex;
    m_peopleType = peopleType;
    m_clothType = clothType;
    m_jobType = jobType;
    m_speed = 4.0f;
    m_currTileX = m_currTileY = m_nextTileX = m_nextTileY = 0;
    m_mapPosX = m_mapPosY = 0;
    m_state = MoveState::Wait;
    m_AIState = 1;
    m_workList = engine::Array::create();
    m_wantList = engine::Array::create();
    m_carryList = engine::Array::create();
    m_pathList = engine::Array::create();
    m_start = engine::make<IntPoint>(0, 0);
    m_creationTileX = m_creationTileY = 0;
    m_goal = engine::make<IntPoint>(0, 0);
    const GameScene* scene = GameScene::sInstance;
    // Customers arriving during play load their parts on the worker; staff and the first population do not.
    const bool async = peopleType == PeopleType::Customer && scene && !scene->getM_isInitPopulation();
    m_pivCharacter = engine::make<CpivCharacter>(this, async);
    m_isGiftTaken = false;
    return true;
}

engine::Node* GCharacter::getIso_Sprite() {
    return m_pivCharacter.get();
}

// The cast holds because init() is the one place that sets m_pivCharacter, and it stores a
// CpivCharacter; before init() the result is null.
CpivCharacter* GCharacter::getM_pivCharacter() const {
    return static_cast<CpivCharacter*>(m_pivCharacter.get());
}

void GCharacter::setNextPath(float x, float y) {
    m_nextPathX = x;
    m_nextPathY = y;
}

// Call it after the current tile is set. A new IntPoint replaces the old one, so a pointer taken
// earlier from getM_start() does not follow.
void GCharacter::setStartTile() {
    m_start = engine::make<IntPoint>(int(m_currTileX), int(m_currTileY));
    m_creationTileX = m_currTileX;
    m_creationTileY = m_currTileY;
}

void GCharacter::setCharClothType(unsigned type) {
    CpivCharacter* avatar = getM_pivCharacter();
    if (!avatar) return;
    if (type == ClothType::Designer) {
        const PivGameData* data = PivGameData::sharedData();
        // kPopDesigners must not exceed the five entries of kDesignerSlots. Without player data
        // the slots get item 0.
        for (int i = 0; i < PivGameData::kPopDesigners; ++i) {
            avatar->setClothesWithSubParts(kDesignerSlots[i], data ? data->getPopDesigner(i) : 0);
        }
        return;
    }
    const std::vector<ClothPiece>* pieces = &kDefaultOutfit;
    for (const auto& outfit : kClothTypes) {
        if (outfit.type == type) pieces = &outfit.pieces;
    }
    for (const ClothPiece& piece : *pieces) avatar->setClothesWithSubParts(piece.slot, piece.item);
}

// Advances the idle behaviour by one call. m_idleLoopCount decides when to change between standing
// and a gesture, m_idleTickCount when to try for the idle gag; the gag is just flagged here, for
// the reader of getM_isIdleGagDue().
void GCharacter::SetIdleAnimation() {
    CpivCharacter* avatar = getM_pivCharacter();
    if (!avatar) return;
    PivMath* math = PivMath::sharedMath();
    const int animation = avatar->getAnimationID();
    if (animation != kIdleStand && animation != kIdleA && animation != kIdleB) {
        // Coming from another animation, such as a walk, the character first stands; the counters
        // go on from where they were.
        avatar->setAnimationById(kIdleStand);
        ++m_idleLoopCount;
        ++m_idleTickCount;
        return;
    }
    const PivGameData* data = PivGameData::sharedData();
    const int interval = data ? data->getM_interaction() : 0;
    // The limit is drawn anew at each call: with an interval of 20 the try comes at a count
    // between 21 and 31.
    if (m_idleTickCount > interval + math->randomWithMinMax(0, 10)) {
        const int draw = math->randomWithMinMax(0, 200);
        const GameScene* scene = GameScene::sInstance;
        const std::size_t staff = scene && scene->getM_staffList() ? scene->getM_staffList()->count() : 0;
        // The chance falls as the staff grows: with 4 clerks the limit is 50 of 200, about one in
        // four; with one clerk it is 200 and the draw passes.
        if (staff > 0 && float(draw) <= 200.0f / float(staff)) {
            m_isIdleGagDue = true;
            ++m_idleLoopCount;
            m_idleTickCount = 1;
            return;
        }
        // A failed try waits a full interval again; the increment at the end makes this 1, the
        // same start as after a gag.
        m_idleTickCount = 0;
    }
    if (animation == kIdleStand) {
        // Standing lasts some 8 to 12 counted calls and a gesture 2 to 4, with the limit drawn
        // again at each call; the two gestures are about equally likely.
        const unsigned loops = unsigned(math->randomWithMinMax(8, 12));
        if (m_idleLoopCount > loops) {
            avatar->setAnimationById(math->randomWithMinMax(0, 1000) > 499 ? kIdleB : kIdleA);
            m_idleLoopCount = 1;
        } else {
            ++m_idleLoopCount;
        }
    } else {
        const unsigned loops = unsigned(math->randomWithMinMax(2, 4));
        if (m_idleLoopCount > loops) {
            avatar->setAnimationById(kIdleStand);
            m_idleLoopCount = 1;
        } else {
            ++m_idleLoopCount;
        }
    }
    ++m_idleTickCount;
}

namespace {

// The effect's sprite and its animation, attached to the avatar.
void showEffect(const EffectLook& look, engine::Node* avatar, bool once, engine::RefPtr<engine::Sprite>& sprite,
                engine::RefPtr<engine::Action>& action, std::function<void()> done) {
    engine::Texture2D* texture = engine::TextureCache::shared().addImage(PivUtility::resourceRoot() + look.image);
    if (!texture || !avatar) return;
    const engine::Size size = texture->getContentSize();
    // Cut to a whole number: an image 256 wide in 10 columns gives frames 25 wide, and the last 6
    // are left out.
    const float width = float(int(size.width / float(look.columns)));
    const float height = float(int(size.height / float(look.rows)));
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int row = 0; row < look.rows; ++row) {
        for (int column = 0; column < look.columns; ++column) {
            frames.push_back(engine::SpriteFrame::create(texture, {{column * width, row * height}, {width, height}}));
        }
    }
    sprite = engine::Sprite::createWithSpriteFrame(frames.front().get());
    if (!sprite) return;
    sprite->setPosition(PivUtility::isRetinaDisplay() ? look.retina : look.other);
    avatar->addChild(sprite.get());
    auto animate = engine::Animate::create(engine::Animation::create(frames, kEffectFrameSeconds));
    // A one-shot effect ends by calling done, which has to remove the sprite; a loop runs until it
    // is removed and ignores done.
    if (once) {
        action = engine::Sequence::create({animate, engine::CallFunc::create(std::move(done))});
    } else {
        action = engine::RepeatForever::create(animate);
    }
    sprite->runAction(action.get());
}

void removeEffect(engine::RefPtr<engine::Sprite>& sprite, engine::RefPtr<engine::Action>& action) {
    // The sprite is needed to stop the action and to find the parent, so both references are
    // dropped last. Empty references are skipped, so a second call does nothing.
    if (sprite && action) sprite->stopAction(action.get());
    if (sprite && sprite->getParent()) sprite->getParent()->removeChild(sprite.get(), true);
    sprite.reset();
    action.reset();
}

}  // namespace

void GCharacter::setEnableWingAni(bool on) {
    // Without this the new sprite would take over m_wingSprite, and the old one would stay on the
    // avatar with nothing left to remove it.
    removeWingAnimation();
    if (on) showEffect(kWingLook, m_pivCharacter.get(), false, m_wingSprite, m_wingAction, {});
}

void GCharacter::setEnableZZZAni(bool on) {
    removeZZZAnimation();
    if (on) showEffect(kZzzLook, m_pivCharacter.get(), false, m_zzzSprite, m_zzzAction, {});
}

void GCharacter::setEnableNoteAni(bool on) {
    removeNoteAnimation();
    if (on) showEffect(kNoteLook, m_pivCharacter.get(), false, m_noteSprite, m_noteAction, {});
}

void GCharacter::setEnableTouchAni(bool on) {
    if (!on) {
        removeTouchAnimation();
        return;
    }
    // Not removeTouchAnimation(), which would also take off the note effect; the notes go on until
    // the touch effect ends.
    removeEffect(m_touchSprite, m_touchAction);
    // Weak, because the character holds the action and the action holds this callback: a strong
    // reference would keep the character alive through its own effect.
    engine::WeakPtr<GCharacter> self(this);
    showEffect(kTouchLook, m_pivCharacter.get(), true, m_touchSprite, m_touchAction, [self] {
        if (GCharacter* character = self.get()) character->removeTouchAnimation();
    });
}

void GCharacter::removeWingAnimation() {
    removeEffect(m_wingSprite, m_wingAction);
}
void GCharacter::removeZZZAnimation() {
    removeEffect(m_zzzSprite, m_zzzAction);
}
void GCharacter::removeNoteAnimation() {
    removeEffect(m_noteSprite, m_noteAction);
}
void GCharacter::removeTouchAnimation() {
    // The end of a touch, by call or after its three frames (0.3 s), also ends the notes.
    removeNoteAnimation();
    removeEffect(m_touchSprite, m_touchAction);
}
