#include "rewards/minigame/CoodiGameCharac.h"

#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"

namespace {
// Avatar slots and licence kinds of the garments that a new one takes off.
constexpr int kTopSlot = 9;
constexpr int kBottomSlot = 10;
constexpr int kTopKind = 1, kBottomKind = 2, kOnePieceLicenceKind = 3;
// The default garment put back when a one-piece gives way to a top or a bottom.
constexpr int kDefaultBottom = 1, kDefaultTop = 2;
}  // namespace

CoodiGameCharac::~CoodiGameCharac() {
    unschedule(&CoodiGameCharac::step);
}

void CoodiGameCharac::initWithScene(GameScene* scene) {
    m_pScene = scene;
}

void CoodiGameCharac::showCharacter(int index, engine::Point point, int animation) {
    m_nIndex = index;
    m_nAnimation = animation;
    m_position = point;
    GCharacterManager* characters = m_pScene ? m_pScene->getM_charManager() : nullptr;
    GCharacter* customer = characters && index >= 0 ? characters->characterAt(unsigned(index)) : nullptr;
    m_pOrgCharacter = customer ? customer->getM_pivCharacter() : nullptr;
    engine::RefPtr<engine::Sprite> copy = characters && index >= 0 ? characters->copyCharacterWithIndex(unsigned(index))
                                                                   : engine::RefPtr<engine::Sprite>();
    setCharacterSpriteWithIndex(dynamic_cast<CpivCharacter*>(copy.get()));
}

void CoodiGameCharac::setCharacterSpriteWithIndex(CpivCharacter* avatar) {
    if (m_pCharacter) m_pCharacter->removeFromParentAndCleanup(true);
    m_pCharacter = avatar;
    if (!m_pCharacter) return;
    m_pCharacter->setPosition(m_position);
    m_pCharacter->setScale(PivUtility::isRetinaDisplay() ? 2.0f : 1.0f);
    m_pCharacter->setAnimation(m_nAnimation);
    addChild(m_pCharacter.get());
    schedule(&CoodiGameCharac::step);
}

void CoodiGameCharac::step(float dt) {
    // A copy on a window is no map character: it only plays its frames.
    if (m_pCharacter) m_pCharacter->updateAniFrameByPopPup(dt);
}

void CoodiGameCharac::dress(CpivCharacter& avatar, int kind, int type, int licence, bool shopAvatar) {
    const int slot = GameScene::convertNum(unsigned(kind), licence);
    const bool wearsOnePiece = avatar.isOnepiece(CpivCharacter::kindOfSlot(kTopSlot), avatar.getClothAt(kTopSlot));
    if (kind == kTopKind && shopAvatar) avatar.ItemRemoveWithKind(kTopSlot);
    avatar.ItemRemoveWithKind(slot);
    if (kind == kOnePieceLicenceKind) {
        avatar.removeClothesWithKind(kBottomSlot);
    } else if (kind == kTopKind && wearsOnePiece) {
        avatar.removeClothesWithKind(kBottomSlot);
        avatar.setDefaultClothForOnepiece(kDefaultBottom);
    } else if (kind == kBottomKind && wearsOnePiece) {
        avatar.removeClothesWithKind(kTopSlot);
        avatar.setDefaultClothForOnepiece(kDefaultTop);
    }
    avatar.setClothesWithSubParts(slot, type);
}

void CoodiGameCharac::changeClothesWithClothKind(int kind, int type, int licence) {
    if (m_pCharacter) dress(*m_pCharacter, kind, type, licence, false);
}

void CoodiGameCharac::changeOriginalClothesWithClothKind(int kind, int type, int licence) {
    if (auto original = m_pOrgCharacter.lock()) dress(*original, kind, type, licence, true);
}

// The customer's own avatar stays on the floor: it walks on in the outfit once the window closes, and taken off its
// layer it would walk on unseen.
void CoodiGameCharac::updateClothes(engine::Node& parent) {
    if (getParent() != &parent) {
        engine::RefPtr<CoodiGameCharac> self(this);
        removeFromParentAndCleanup(false);
        parent.addChild(this, ZOrder::Top);
    }
    if (!m_pCharacter) return;
    m_pCharacter->setPosition(m_position);
    m_pCharacter->setAnimation(m_nAnimation);
}
