// The avatar's animation: starting an animation, stepping its frames and laying the parts of a frame out.
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/ai/GameSceneAI.h"
#include "characters/avatar/CanimationId.h"
#include "characters/avatar/CbaseSprite.h"
#include "characters/avatar/CpivCharacter.h"
#include "characters/avatar/CtextureManager.h"
#include "map/CIsometricMap.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"

namespace {

// Drawn in this order with the head layer, so slot 12 ends up above the hair.
constexpr int kHeadSlots[] = {0, 1, 2, 12};
constexpr std::uint8_t kOpaque = 255;

// Parts drawn under the clothing (the body under the hair and the garments).
bool isUnderClothing(int part) {
    return part == 3 || part == 11 || (part >= 22 && part <= LayerPart::LastBodyPart);
}

bool isPlayingState(unsigned state) {
    return state == PopupState::Playing || state == PopupState::FriendShopPlaying;
}

}  // namespace

// Only flagged extras hold an image, so the rest are skipped.
void CpivCharacter::dropExtraParts() {
    for (int i = 0; i < kExtraParts; ++i) {
        if (!m_extraLoaded[i]) continue;
        m_extraParts[i]->changeClotheAndRemoveResource();
        m_extraLoaded[i] = false;
    }
}

// The sign of n is the facing and its size the animation. For -7 and sex 0, block 1 has a record
// for each view, so the id is 7 and the avatar is mirrored; the other sex gets 7 + 121 = 128.
// Without a manager or a record the current animation goes on.
void CpivCharacter::setAnimationById(int n) {
    // -1 is both "no animation yet" and "animation 1 mirrored", so only a current animation is skipped.
    if (m_hasAnimation && n == m_animationNumber) return;
    if (!m_textureManager) return;
    const _ANIMATION_DATA* animation = m_textureManager->getAnimationDataById(CanimationId::shared().idFor(n, m_sex));
    if (!animation) return;
    m_animation = animation;
    m_flip = n < 0 ? -1.0f : 1.0f;
    m_animationNumber = n;
    m_hasAnimation = true;
    m_frameCounter = 0;
    dropExtraParts();
    // The version without a count is needed here: the other one refuses to run until a frame and a
    // layer have been set.
    goOneFrame();
}

// A loop count of -1 repeats without reporting an end. A count of 2 drops to 1 at the first end
// and to 0 at the second, which sets the flag. The frames start over in any case.
void CpivCharacter::callbackEndAnimation() {
    if (m_loopCount == -1) return;
    if (m_loopCount > 0) --m_loopCount;
    if (m_loopCount == 0) m_isAnimationEnded = true;
}

void CpivCharacter::goOneFrame() {
    if (!m_animation || !m_textureManager) return;
    m_frame = m_textureManager->getFrameDataByIndex(m_animation->firstFrame + m_frameCounter);
    makeFrameAni();
    ++m_frameCounter;
    // Both ends are inclusive: with frames 100 to 103 the counter runs from 0 to 3, and 4 wraps to
    // 0.
    if (m_animation->firstFrame + m_frameCounter > m_animation->lastFrame) {
        m_frameCounter = 0;
        callbackEndAnimation();
    }
}

// Lays out the current frame, then moves on by the given count. Overshoot is dropped: in a
// four-frame animation, going from 2 by 3 gives 0, not 1.
void CpivCharacter::goOneFrame(int frames) {
    if (!m_animation || !m_frame || !m_layer || !m_textureManager) return;
    m_frame = m_textureManager->getFrameDataByIndex(m_animation->firstFrame + m_frameCounter);
    makeFrameAni();
    m_frameCounter += frames;
    if (m_animation->firstFrame + m_frameCounter > m_animation->lastFrame) {
        m_frameCounter = 0;
        callbackEndAnimation();
    }
}

void CpivCharacter::makeFrameAni() {
    // Returning before the resets keeps the last draw list on screen when a frame is missing.
    if (!m_animation || !m_frame || !m_textureManager) return;
    m_drawCount = 0;
    m_extraCount = 0;
    for (int i = m_frame->firstLayer; i <= m_frame->lastLayer; ++i) {
        const _ANIDATA_LAYER* layer = m_textureManager->getAniDataLayerByIndex(i);
        // A layer the table lacks, or one without a part, draws nothing.
        if (!layer || layer->part < 0) continue;
        m_layer = layer;
        makeLayer(*layer);
    }
}

// The id says the item is worn, the record that its lookup has finished; a queued item can have
// the first without the second.
bool CpivCharacter::slotHoldsRecord(int slot) const {
    return m_clothes[slot] != 0 && m_clothParts[slot]->getTextureInfo() != nullptr;
}

void CpivCharacter::makeLayer(const _ANIDATA_LAYER& layer) {
    // The body part goes first so that clothing appended after it covers it.
    makeBasePartLayer(layer);
    if (layer.part == LayerPart::Head) {
        for (int slot : kHeadSlots) {
            if (!slotHoldsRecord(slot)) continue;
            makeItemPartLayer(layer, m_clothParts[slot].get());
            // Brings the hair back after an under-clothing part earlier in the frame set its
            // opacity to 0.
            if (slot == ClothSlot::Hair && m_clothParts[slot]->hasImage()) m_clothParts[slot]->setOpacity(kOpaque);
        }
    } else if (layer.part > LayerPart::LastBodyPart) {
        makeExtraPart(layer);
    } else if (slotHoldsRecord(layer.part)) {
        makeItemPartLayer(layer, m_clothParts[layer.part].get());
    }
}

void CpivCharacter::placeLikeLayer(const _ANIDATA_LAYER& layer, CbaseSprite* sprite) const {
    // Mirrors x within the 100-wide box and turns y upwards: a layer at (30, 20) lands at (70,
    // 105) when mirrored, or at (35, 52.5) on a retina display.
    float x = m_flip == -1.0f ? kBoxWidth - layer.x : layer.x;
    float y = kBoxHeight - layer.y;
    if (PivUtility::isRetinaDisplay()) {
        x /= 2;
        y /= 2;
    }
    sprite->setPosition(x, y);
    sprite->setRotation(layer.rotation * m_flip);
    sprite->setScaleX(layer.scaleX);
    sprite->setScaleY(layer.scaleY);
    // Two flips cancel out: a flipped layer in a mirrored avatar is drawn unflipped.
    sprite->setFlipX(layer.flipSign * m_flip == -1.0f);
}

void CpivCharacter::appendToDrawList(CbaseSprite* sprite) {
    if (m_drawCount >= kMaxDrawList) return;
    m_drawList[m_drawCount++] = sprite;
}

void CpivCharacter::insertIntoDrawList(CbaseSprite* sprite, int index) {
    if (m_drawCount >= kMaxDrawList) return;
    // Moves entries from the end backwards so that none is overwritten; the check above leaves
    // room for one more.
    for (int i = m_drawCount; i > index; --i) m_drawList[i] = m_drawList[i - 1];
    m_drawList[index] = sprite;
    ++m_drawCount;
}

void CpivCharacter::makeBasePartLayer(const _ANIDATA_LAYER& layer) {
    if (layer.part < 0 || layer.part > LayerPart::LastBodyPart || layer.part == LayerPart::Carried) return;
    CbaseSprite* part = m_bodyParts[layer.part].get();
    // While the image isn't ready, the part makes one attempt to get it and is left out of this
    // frame, even if the attempt succeeds.
    if (!part->getTextureInfo() || !part->hasImage() || part->isRecordChanged()) {
        if (part->isTextureNeeded()) {
            part->setTexturePiv();
        } else if (part->isWaitingDownload()) {
            part->poolingForTextureLoad();
        }
        return;
    }
    // Layer frames count from 1, strip frames from 0.
    part->setTextureAniByFrame(layer.frame - 1);
    placeLikeLayer(layer, part);
    if (!isUnderClothing(layer.part)) {
        appendToDrawList(part);
        return;
    }
    CbaseSprite* hair = m_clothParts[ClothSlot::Hair].get();
    if (hair->getTextureInfo() && hair->hasImage()) hair->setOpacity(0);
    // An under-clothing part goes just below the first worn head item already in the list: with
    // [a, hair, b] it is inserted at 1, giving [a, part, hair, b]. Only the first worn slot is
    // searched for; if it isn't listed yet, the part is appended and later items cover it.
    for (int slot : kHeadSlots) {
        if (!slotHoldsRecord(slot)) continue;
        const int kind = m_clothParts[slot]->getTextureInfo()->kind;
        for (int i = 0; i < m_drawCount; ++i) {
            const _TEXTUREINFO* record = m_drawList[i]->getTextureInfo();
            if (record && record->kind == kind) {
                insertIntoDrawList(part, i);
                return;
            }
        }
        break;
    }
    appendToDrawList(part);
}

void CpivCharacter::makeItemPartLayer(const _ANIDATA_LAYER& layer, CbaseSprite* sprite) {
    if (layer.part < 0) return;
    if (!sprite->getTextureInfo() || !sprite->hasImage() || sprite->isRecordChanged()) {
        if (sprite->isTextureNeeded()) {
            if (!sprite->getTextureInfo()) {
                engine::log("#####  makeItemPartLayer() --  pTextureInfo == NULL");
                return;
            }
            // Unlike a body part, an item whose image is found here is drawn in the same frame.
            if (!sprite->setTexturePiv()) return;
        } else {
            if (sprite->isWaitingDownload()) sprite->poolingForTextureLoad();
            return;
        }
    }
    sprite->setTextureAniByFrame(layer.frame - 1);
    const _TEXTUREINFO* record = sprite->getTextureInfo();
    float offsetX = 0, offsetY = 0;
    // Offset records follow each other by frame: offsetIndex 200 and layer frame 3 read record
    // 202. Extra parts take no offset.
    if (record->offsetIndex >= 0 && layer.part <= LayerPart::LastBodyPart) {
        // A missing offset record leaves the part where the layer puts it.
        if (const _OFFSETDATA* offset = m_textureManager->getOffsetDataByIndex(record->offsetIndex + layer.frame - 1)) {
            offsetX = m_sex == 0 ? offset->x0 : offset->x1;
            offsetY = m_sex == 0 ? offset->y0 : offset->y1;
        }
    }
    // The sideways offset changes sign with each flip, so it stays on the right side of the
    // garment.
    sprite->setOffset(offsetX * layer.flipSign * m_flip, offsetY);
    placeLikeLayer(layer, sprite);
    // The layer gives a percentage: 50 becomes 127. At 100 or more the sprite's opacity is left
    // alone.
    if (layer.opacity < 100) sprite->setOpacity(std::uint8_t(layer.opacity * 255 / 100));
    appendToDrawList(sprite);
}

// The nth extra layer of a frame uses the nth extra sprite, which is reloaded only when the kind
// differs from what it holds. A missing record doesn't use a sprite up, so the next extra layer
// gets the same one.
void CpivCharacter::makeExtraPart(const _ANIDATA_LAYER& layer) {
    if (m_extraCount >= kExtraParts) return;
    CbaseSprite* extra = m_extraParts[m_extraCount].get();
    const _TEXTUREINFO* current = extra->getTextureInfo();
    if (!m_extraLoaded[m_extraCount] || !current || current->kind != layer.part) {
        const _TEXTUREINFO* record = m_textureManager->getTextureInfoByKindType(layer.part, 1);
        if (!record) return;
        extra->changeClotheAndRemoveResource();
        extra->setTextureInfoData(record);
        extra->setTexturePiv();
        m_extraLoaded[m_extraCount] = true;
    }
    makeItemPartLayer(layer, extra);
    ++m_extraCount;
}

// --- the step ---

void CpivCharacter::update(float dt) {
    if (m_isActive) updateFrame(dt, 1);
}

void CpivCharacter::updateFrame(float, int frames) {
    // Finished lookups are delivered before the layout, so new records can be used in this frame.
    if (m_textureManager) m_textureManager->deliverFinishedLookups();
    extractPartQueue();
    goOneFrame(frames);
}

void CpivCharacter::draw() {
    if (!m_isActive) return;
    for (int i = 0; i < m_drawCount; ++i) m_drawList[i]->visit();
}

std::string CpivCharacter::automationText() const {
    if (!m_character || !m_isActive || m_drawCount == 0) return {};
    const char* role = "customer";
    if (m_character->getM_peopleType() == PeopleType::Staff) {
        role = m_character->getM_jobType() == JobType::SewingClerk ? "sewer" : "clerk";
    } else if (m_character->getM_peopleType() == PeopleType::Customer) {
        if (m_character->getM_clothType() == ClothType::Courier) role = "courier";
        if (m_character->getM_clothType() == ClothType::Designer) role = "designer";
    } else {
        role = "passer-by";
    }
    return MakeStr("person %s %u %d", role, m_character->getM_charIndex(), m_animationNumber);
}

engine::Rect CpivCharacter::automationBox() const {
    // The box a tap on the character hits (points of the map, before its zoom).
    return {0, 0, 50, 70};
}

bool CpivCharacter::isPopupStateToRender() const {
    const GameScene* scene = GameScene::sInstance;
    if (!scene) return false;
    const unsigned state = scene->getGamePopupState();
    return state == PopupState::Playing || state == PopupState::Charac || state == PopupState::FriendShopPlaying;
}

void CpivCharacter::checkVisible() {
    if (!m_character) return;
    const unsigned next = m_character->getM_nextAIState();
    // A customer in the fitting room stays hidden.
    if (next == 111 || next == 112) return;
    GameScene* scene = GameScene::sInstance;
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    if (map) setVisible(map->isSpriteInVisibleAreaCharac(this));
}

void CpivCharacter::updateAniFrame(float dt) {
    GameScene* scene = GameScene::sInstance;
    if (!scene || !isPlayingState(scene->getGamePopupState())) return;
    m_isActive = true;
    if (m_textureManager) m_textureManager->deliverFinishedLookups();
    // Runs on each call, before the time check, so queued parts go on faster than the animation
    // steps. Outside the playing states the queue stands still too.
    extractPartQueue();
    m_accumulator += dt;
    if (double(m_accumulator) < kStepSeconds) return;
    // The remainder is dropped: a long frame gives one step.
    m_accumulator = 0;
    checkVisible();
    if (m_character) {
        // Behaviour and movement run before the frame is laid out, so an animation they start
        // shows in this step.
        GameSceneAI::processAI(m_character);
        GameSceneAI::movePlayer(m_character);
    }
    goOneFrame(1);
}

void CpivCharacter::updateAniFrameByPopPup(float dt) {
    m_isActive = true;
    if (m_textureManager) m_textureManager->deliverFinishedLookups();
    extractPartQueue();
    m_accumulator += dt;
    if (double(m_accumulator) < kStepSeconds) return;
    // Keeps a small remainder so the pace stays even: 0.06 s gives a step and leaves 0.017. From
    // 0.086 s on the rest is dropped, so a long pause doesn't cause a run of catch-up steps.
    if (double(m_accumulator) < 2 * kStepSeconds) {
        m_accumulator -= float(kStepSeconds);
    } else {
        m_accumulator = 0;
    }
    goOneFrame(1);
}
