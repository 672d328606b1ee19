// The avatar's parts and its clothing.
#include "characters/avatar/CpivCharacter.h"

#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/avatar/CbaseSprite.h"
#include "characters/avatar/CtextureManager.h"

namespace {

// Item i of a six-item list goes to slot kSetSlots[i], so list[3] is the item for slot 9 and
// list[5] the one for slot 6.
constexpr int kSetSlots[] = {0, 1, 2, 9, 10, 6};
// Slots 16-21 repeat slots 4, 5, 7, 8, 13 and 6 (the garment's parts on the far side of the body).
constexpr int kMirroredSlots[] = {4, 5, 7, 8, 13, 6};
// Slots 0-15 come from the caller's list; the mirror slots after them are derived.
constexpr int kVisibleSlots = 16;
constexpr int kSubParts = 5;
// A sub-part index below this is logged but still looked up.
constexpr int kFirstSubPartRecord = 30;
// Put back when a one-piece comes off.
constexpr int kDefaultBottom[2] = {22, 51};
// The first entry is for sex 0, the second for any other value.
constexpr int kDefaultTop[2] = {1, 50};

}  // namespace

// Slots below 16 are their own kind; slot 19 gives kMirroredSlots[3] = 8, so a mirror slot finds
// the same records as its source. Slots 22-39 and bad values give kind 0.
int CpivCharacter::kindOfSlot(int slot) {
    if (slot >= 0 && slot < ClothSlot::FirstMirror) return slot;
    if (slot >= ClothSlot::FirstMirror && slot < ClothSlot::FirstMirror + 6) {
        return kMirroredSlots[slot - ClothSlot::FirstMirror];
    }
    return 0;
}

// The inverse of the table: slot 13 stands at index 4, so its mirror is 16 + 4 = 20, while slot 9
// has none and gives -1.
int CpivCharacter::mirrorOfSlot(int slot) {
    for (int i = 0; i < 6; ++i) {
        if (kMirroredSlots[i] == slot) return ClothSlot::FirstMirror + i;
    }
    return -1;
}

CpivCharacter::CpivCharacter(GCharacter* character, bool async) : GameIsoSprite(character), m_character(character) {
    initVariables();
    // Must follow initVariables, which resets the flag to false.
    m_isAsync = async;
}

CpivCharacter::CpivCharacter() : GameIsoSprite(nullptr) {
    initVariables();
}

CpivCharacter::~CpivCharacter() {
    kill();
}

// The part sprites are made once here; changing clothes later swaps their records and images, not
// the sprites.
void CpivCharacter::initVariables() {
    for (auto& part : m_bodyParts) part = engine::make<CbaseSprite>();
    for (auto& part : m_clothParts) part = engine::make<CbaseSprite>();
    for (auto& part : m_extraParts) part = engine::make<CbaseSprite>();
    m_isActive = false;
    m_isAsync = false;
    m_textureManager = nullptr;
    m_accumulator = 0;
    m_queueCount = 0;
    m_objectScale = 1.0f;
    m_sex = 0;
    m_flip = 1.0f;
    m_animationNumber = -1;
    m_hasAnimation = false;
    m_clothType = -1;
    m_drawCount = 0;
    m_animation = nullptr;
    m_frame = nullptr;
    m_layer = nullptr;
    m_frameCounter = 0;
    m_clothes.fill(0);
    m_isAnimationEnded = true;
    Sprite::init();
}

template <class Visit>
void CpivCharacter::forEachPart(Visit visit) {
    for (auto& part : m_bodyParts) visit(*part);
    for (auto& part : m_clothParts) visit(*part);
    for (auto& part : m_extraParts) visit(*part);
}

// Each part fetches its own image, so each needs the manager as well.
void CpivCharacter::linkWithTextureManager(CtextureManager* manager) {
    m_textureManager = manager;
    forEachPart([&](CbaseSprite& part) { part.setTextureManager(manager); });
}

void CpivCharacter::setChildren() {
    forEachPart([&](CbaseSprite& part) { part.setParent(this); });
}

void CpivCharacter::prepareForRendering(int sex) {
    m_accumulator = 0;
    // Emptied before linkBaseParts, which may queue the body parts again.
    m_queueCount = 0;
    if (!m_textureManager) linkWithTextureManager(CtextureManager::sharedCtextureManager());
    setChildren();
    linkBaseParts(sex);
    setScaleObject(1.0f);
}

// The manager has to be linked before any part or animation lookup, and linkBaseParts has to come
// before setAnimationById because it stores the sex that picks the animation record.
void CpivCharacter::readyToRender(int sex, const int* clothes, int animation) {
    m_isActive = true;
    if (!m_textureManager) linkWithTextureManager(CtextureManager::sharedCtextureManager());
    setChildren();
    linkBaseParts(sex);
    setSetClothes(clothes);
    setScaleObject(1.0f);
    setAnimationById(animation);
    schedule(&CpivCharacter::update, float(kStepSeconds));
}

void CpivCharacter::linkBaseParts(int sex) {
    m_sex = sex;
    for (int kind = 0; kind < kBodyParts; ++kind) {
        if (m_isAsync) {
            // Item -1 marks a body part, and the slot then holds its kind. All 40 are queued, and
            // each extractPartQueue call applies one, so a full body takes 40 calls.
            queuePartChange(kind, -1);
        } else {
            linkBasePart(kind);
        }
    }
}

void CpivCharacter::linkBasePart(int kind) {
    if (!m_textureManager) return;
    const _TEXTUREINFO* record = m_textureManager->getTextureInfoBasePart(kind, m_sex);
    if (!record) return;
    m_bodyParts[kind]->setTextureInfoData(record);
    m_bodyParts[kind]->setTexturePiv();
}

void CpivCharacter::queuePartChange(int slot, int item) {
    // Callers stay far below the limit; a change beyond it is dropped rather than written past the queue.
    if (m_queueCount >= kMaxQueue) return;
    m_queue[m_queueCount++] = {slot, item};
}

// Applies one change a call, taken from the end of the queue, which spreads the lookups over many
// frames.
void CpivCharacter::extractPartQueue() {
    if (m_queueCount == 0) return;
    const PartChange change = m_queue[--m_queueCount];
    if (change.item == -1) {
        linkBasePart(change.slot);
        return;
    }
    // The record comes from the worker; the image is attached when the part is next laid out.
    if (!m_textureManager) return;
    m_clothParts[change.slot]->changeClotheAndRemoveResource();
    m_textureManager->getTextureInfoByKindTypeThread(kindOfSlot(change.slot), change.item,
                                                     m_clothParts[change.slot].get());
    // The id is stored before the record arrives. slotHoldsRecord asks for both, so the slot stays
    // undrawn until then.
    m_clothes[change.slot] = change.item;
}

void CpivCharacter::linkItem(int slot, int item) {
    if (slot < 0 || slot >= kClothParts) return;
    if (m_isAsync) {
        queuePartChange(slot, item);
    } else {
        linkItemNow(slot, item);
    }
}

void CpivCharacter::linkItemNow(int slot, int item) {
    const _TEXTUREINFO* record =
        m_textureManager ? m_textureManager->getTextureInfoByKindType(kindOfSlot(slot), item) : nullptr;
    if (!record) {
        // The id 0 alone keeps the slot from being drawn; the old record stays on the part.
        m_clothes[slot] = 0;
        return;
    }
    CbaseSprite* part = m_clothParts[slot].get();
    part->changeClotheAndRemoveResource();
    part->setTextureInfoData(record);
    part->setTexturePiv();
    m_clothes[slot] = item;
}

// Puts an item on together with its mirror and up to five sub-parts. An unknown item returns false
// and changes nothing. True means the item is known, not that its images are attached; an async
// avatar has only queued the changes.
bool CpivCharacter::setClothesWithSubParts(int slot, int item) {
    if (!m_textureManager || slot < 0 || slot >= kClothParts) return false;
    const _TEXTUREINFO* record = m_textureManager->getTextureInfoByKindType(kindOfSlot(slot), item);
    if (!record) return false;
    linkItem(slot, item);
    // An item in slot 4 goes into slot 16 too, where kindOfSlot leads back to kind 4 and so to the
    // same record.
    if (const int mirror = mirrorOfSlot(slot); mirror >= 0) linkItem(mirror, item);
    for (int i = 0; i < kSubParts; ++i) {
        const int index = record->subParts[i];
        // -1 marks an unused sub-part entry.
        if (index == -1) continue;
        if (index < kFirstSubPartRecord) engine::log("stop");
        const _TEXTUREINFO* sub = m_textureManager->getTextureInfoByIndex(index);
        // A kind from the file is a slot index: only 0-39 can be one.
        if (!sub || sub->kind < 0 || sub->kind >= kClothParts) continue;
        linkItem(sub->kind, sub->item);
        if (const int mirror = mirrorOfSlot(sub->kind); mirror >= 0) linkItem(mirror, sub->item);
    }
    return true;
}

void CpivCharacter::clothesAllOff() {
    for (int slot = 0; slot < kClothParts; ++slot) {
        // A slot can have id 0 and still hold a record, for example after a failed link, so both
        // are checked.
        if (m_clothes[slot] != 0 || m_clothParts[slot]->getTextureInfo()) removeClothesWithKind(slot);
    }
}

void CpivCharacter::setSetClothes(int a, int b, int c, int d, int e, int f) {
    const int items[] = {a, b, c, d, e, f};
    setSetClothes(items);
}

// Null leaves the clothes as they are. Otherwise everything comes off first, or sub-parts of the
// old set would stay on. An async avatar undresses at once and gets the new parts one by one from
// the queue.
void CpivCharacter::setSetClothes(const int* list) {
    if (!list) return;
    clothesAllOff();
    for (int i = 0; i < 6; ++i) setClothesWithSubParts(kSetSlots[i], list[i]);
}

// Writes ids only and loads no records or images. Null clears all 40 slots; a list fills 0-15 and
// copies the mirrors, such as slot 4 into 16.
void CpivCharacter::setClothes(const int* list) {
    if (!list) {
        m_clothes.fill(0);
        return;
    }
    for (int slot = 0; slot < kVisibleSlots; ++slot) m_clothes[slot] = list[slot];
    for (int i = 0; i < 6; ++i) m_clothes[ClothSlot::FirstMirror + i] = m_clothes[kMirroredSlots[i]];
}

// Clears this slot alone; a mirror or sub-parts put on with the item stay.
void CpivCharacter::removeClothesWithKind(int slot) {
    if (slot < 0 || slot >= kClothParts) return;
    m_clothes[slot] = 0;
    m_clothParts[slot]->changeClotheAndRemoveResource();
}

// Zeroes the ids of the item's sub-parts and their mirrors, which stops them being drawn, but
// keeps their images. It reads the item from m_clothes[slot], so it has to run before that id is
// cleared.
void CpivCharacter::ItemRemoveWithKind(int slot) {
    if (slot < 0 || slot >= kClothParts || !m_textureManager) return;
    const _TEXTUREINFO* record = m_textureManager->getTextureInfoByKindType(kindOfSlot(slot), m_clothes[slot]);
    if (!record) return;
    for (int i = 0; i < kSubParts; ++i) {
        const _TEXTUREINFO* sub = m_textureManager->getTextureInfoByIndex(record->subParts[i]);
        if (!sub || sub->kind < 0 || sub->kind >= kClothParts) continue;
        m_clothes[sub->kind] = 0;
        if (const int mirror = mirrorOfSlot(sub->kind); mirror >= 0) m_clothes[mirror] = 0;
    }
}

// An item counts if its own record or one of its sub-parts has kind 10, the kind of the bottom
// slot.
bool CpivCharacter::isOnepiece(int kind, int item) {
    if (!m_textureManager) return false;
    const _TEXTUREINFO* record = m_textureManager->getTextureInfoByKindType(kind, item);
    if (!record) return false;
    if (record->kind == kOnePieceKind) return true;
    for (int index : record->subParts) {
        const _TEXTUREINFO* sub = m_textureManager->getTextureInfoByIndex(index);
        if (sub && sub->kind == kOnePieceKind) return true;
    }
    return false;
}

// 1 puts the default bottom on, 2 the default top; other values do nothing.
void CpivCharacter::setDefaultClothForOnepiece(int which) {
    const int sex = m_sex == 0 ? 0 : 1;
    if (which == 1) setClothesWithSubParts(ClothSlot::Bottom, kDefaultBottom[sex]);
    if (which == 2) setClothesWithSubParts(ClothSlot::Top, kDefaultTop[sex]);
}

// Pose 0 only clears the id. The record stays on the part, but without an id the slot isn't drawn.
void CpivCharacter::setLift(int pose) {
    m_clothes[ClothSlot::Carried] = pose;
    if (pose != 0) setClothesWithSubParts(ClothSlot::Carried, pose);
}

void CpivCharacter::setScaleObject(float scale) {
    m_objectScale = scale;
    setScale(scale);
}

void CpivCharacter::removeSpriteFromLayer(engine::Node* layer) {
    if (layer) layer->removeChild(this, true);
}

// Empties the parts but keeps the sprites. The draw list and the extra-part flags must go with the
// records they describe, and the cleared manager makes the next preparation link again.
void CpivCharacter::kill() {
    PivUtility::removeDownloadCallBack(this);
    forEachPart([](CbaseSprite& part) { part.kill(); });
    m_textureManager = nullptr;
    removeAllChildrenWithCleanup(true);
    m_extraLoaded.fill(false);
    m_extraCount = 0;
    m_drawCount = 0;
}
