// The shop scene's answers to the behaviour.
#include "characters/ai/SceneShopFloor.h"

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivSoundManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/ai/AIState.h"
#include "characters/avatar/CpivCharacter.h"
#include "decoration/popularity/DecoPop.h"
#include "engine/Log.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "map/IntPoint.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "production/sewing/CPannelSewing.h"
#include "rewards/minigame/CmainProccess.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {
// A staff record ends with the character index of its clerk.
constexpr std::size_t kStaffCharacterIndex = 5;
}  // namespace

CIsometricMap& SceneShopFloor::map() {
    return *m_scene.getM_isometricManager();
}

// Index 0 means nobody and gives null at once. Any other index picks a pool slot, and the
// character found there counts only if it carries that same index: asking for 7 gives a character
// only when slot 7 holds one whose own index is 7. Callers must be ready for null.
GCharacter* SceneShopFloor::character(unsigned index) {
    auto* manager = m_scene.getM_charManager();
    if (!manager || !manager->getM_character() || index == 0) return nullptr;
    auto* found = manager->getM_character()->at<GCharacter>(index);
    return (found && found->getM_charIndex() == index) ? found : nullptr;
}

void SceneShopFloor::deletePlayer(unsigned index) {
    m_scene.deletePlayer(index);
}

// This and the five list getters below hand out the scene's own arrays by reference, so a change
// made through them is a change to the scene. That is how putDown in the sewing states takes a
// finished production off makingItems(). The pointers are dereferenced unchecked, so the scene
// must have created its lists before a state runs.
engine::Array& SceneShopFloor::mustServe() {
    return *m_scene.getM_mustServe();
}
engine::Array& SceneShopFloor::mustDisplay() {
    return *m_scene.getM_mustDisplay();
}
engine::Array& SceneShopFloor::stackHanger() {
    return *m_scene.getStackHanger();
}
engine::Array& SceneShopFloor::ownLicences() {
    return *m_scene.getOwnLicense();
}
engine::Array& SceneShopFloor::sewingMachines() {
    return *m_scene.getM_allSewingMachine();
}
engine::Array& SceneShopFloor::makingItems() {
    return *m_scene.getMakingItem();
}
void SceneShopFloor::addToHangerStock(int licence, int count) {
    m_scene.addItemToHangerWithLicenseNum(licence, count);
}

std::int64_t SceneShopFloor::now() {
    return PivUtility::getRunningTime();
}
// The interface promises a result from min to max - 1, and callers count on it: the sewing clerk's
// idle state passes ReactionLast + 1 so that ReactionLast itself can be drawn.
int SceneShopFloor::random(int min, int max) {
    return PivMath::sharedMath()->randomWithMinMax(min, max);
}

bool SceneShopFloor::hasWings() {
    return PivGameData::sharedData()->getM_remainWing() > 0;
}
int SceneShopFloor::playerLevel() {
    return WZUserData::sharedWZUserData()->getServerLevel();
}
unsigned SceneShopFloor::popupState() {
    return m_scene.getGamePopupState();
}
bool SceneShopFloor::isVisiting() {
    return m_scene.getM_isVisiting();
}
bool SceneShopFloor::isTutorialMode() {
    return m_scene.getM_isTutorialMode();
}
// Asking also consumes the answer. The flag is cleared before true is returned, so a second call
// gives false until the scene raises it again. Call it only where the notice will really be acted
// on, not as a plain query.
bool SceneShopFloor::takeTutorialNotice() {
    if (!m_scene.getM_isTutoNotice()) return false;
    m_scene.setM_isTutoNotice(false);
    return true;
}
// Without a popularity object the rate is 0.
int SceneShopFloor::decorationDropRate() {
    auto* popularity = m_scene.getM_decoPop();
    return popularity ? popularity->getPopPointDropRate() : 0;
}
unsigned SceneShopFloor::staffCount() {
    return m_scene.getM_staffList() ? unsigned(m_scene.getM_staffList()->count()) : 0;
}
// Walks the staff records, reads each clerk's character index from its record and resolves it
// through character(). A clerk who is not in the pool at the moment is left out, so the result can
// be lower than staffCount().
unsigned SceneShopFloor::waitingClerkCount() {
    unsigned waiting = 0;
    if (!m_scene.getM_staffList()) return 0;
    for (auto& entry : *m_scene.getM_staffList()) {
        // An entry that is not an array, or has no string at the index position, ends up with a
        // null clerk and is skipped.
        auto* record = dynamic_cast<engine::Array*>(entry.get());
        auto* index = record ? record->at<engine::String>(kStaffCharacterIndex) : nullptr;
        GCharacter* clerk = index ? character(index->uintValue()) : nullptr;
        if (!clerk) continue;
        engine::log(">> GameSceneAI::countWaitingClerk() -> AIState = %d", int(clerk->getM_AIState()));
        if (clerk->getM_AIState() == AIState::ServingDecision) ++waiting;
    }
    return waiting;
}
int SceneShopFloor::interactionInterval() {
    return PivGameData::sharedData()->getM_interaction();
}
bool SceneShopFloor::isSewingStarted() {
    return m_scene.getM_isSewingStarted();
}
void SceneShopFloor::setSewingStarted(bool on) {
    m_scene.setM_isSewingStarted(on);
}
void SceneShopFloor::setClerkAway(bool on) {
    m_scene.setM_isClerkAway(on);
}
void SceneShopFloor::clearTutorialSewingClerk() {
    m_scene.setM_isTutoSMClerk(false);
}
// Without a touch handler no machine counts as making. The sewing states then consider the sewing
// flag free to be cleared.
bool SceneShopFloor::isAnyMachineMaking() {
    GameSceneTouch* touch = m_scene.getM_isGameSceneTouch();
    return touch && touch->IsSewingMachineMaking();
}
// Decides which sewing state may clear the sewing flag: made() does it when this is false, idle()
// when it is true.
bool SceneShopFloor::isSewingTutorialTab() {
    // The tab last chosen in the sewing panel, not the one the scene kept from the last production started.
    return CPannelSewing::m_currentKind == CPannelSewing::kOrderTab;
}
// Without a HUD the notice counts as not shown. The idle state may then ask for it, and
// showSewingNotice() does nothing.
bool SceneShopFloor::isSewingNoticeShown() {
    const GameSceneUI* hud = m_scene.getGameUI();
    return hud && hud->getM_isSewingNotice();
}
void SceneShopFloor::showSewingNotice() {
    if (auto* hud = m_scene.getGameUI()) hud->NoticeSBubble();
}
void SceneShopFloor::showMannequinNotice() {
    if (auto* hud = m_scene.getGameUI()) {
        // The request is raised first, so that it already stands when NoticeMBubble() runs.
        hud->setM_isMannequinNoticeRequest(true);
        hud->NoticeMBubble();
    }
}
void SceneShopFloor::refreshHangerLabel() {
    if (auto* hud = m_scene.getGameUI()) hud->LabelTTFWithHanger();
}
void SceneShopFloor::refreshExpLabel() {
    if (auto* hud = m_scene.getGameUI()) hud->LabelTTFWithExp();
}
int SceneShopFloor::coordinationClosingAnimation() {
    // The reaction the coordination game's result left for its customer.
    CmainProccess* game = m_scene.getM_mainProccess();
    // With no coordination game object the answer is a fixed 5.
    return game ? game->getReaction() : 5;
}

// The three conversions here take the same kind and licence but answer for different uses: the
// slot on an avatar, the slot on a mannequin and the pose for carrying. Their results are not
// interchangeable. They are static, so the answers depend on no particular scene object.
int SceneShopFloor::avatarSlotOf(unsigned kind, int licence) {
    return GameScene::convertNum(kind, licence);
}
int SceneShopFloor::mannequinSlotOf(unsigned kind, int licence) {
    return GameScene::convertNum2(kind, licence);
}
int SceneShopFloor::carryPoseOf(unsigned kind, int licence) {
    return GameScene::convertNum3(kind, licence);
}
int SceneShopFloor::licenceSex(int licence) {
    return ClicenseData::getSexByLicense(licence);
}
int SceneShopFloor::licenceSubtype(int licence) {
    return ClicenseData::getSubtypeByLicense(licence);
}

bool SceneShopFloor::isStaff(GCharacter& character) {
    return character.getM_peopleType() == PeopleType::Staff;
}
engine::Point SceneShopFloor::tilePosition(unsigned x, unsigned y) {
    // The cell is held in a local for the whole call because the map only gets its raw pointer.
    auto cell = IntPoint::create(int(x), int(y));
    const auto p = map().getNextMapPosFromTilePos(cell.get());
    // A tile the map has no position for gives a default Point, which the caller can't tell apart
    // from a real tile at that spot.
    return p ? engine::Point{float(p->x), float(p->y)} : engine::Point{};
}
// Copies the map position stored in the character to its sprite, so a walking step must update
// that position before calling this. The scene is asked to reorder the character last, once the
// sprite stands in its new place, and also when there is no sprite.
void SceneShopFloor::moveAvatar(GCharacter& character) {
    if (auto* sprite = character.getIso_Sprite())
        sprite->setPosition({character.getM_mapPosX(), character.getM_mapPosY()});
    m_scene.reorderObjectByMove(&character);
}
// Without a manager the walker counts as not having passed its tile.
bool SceneShopFloor::isOverMoved(GCharacter& character) {
    auto* manager = m_scene.getM_charManager();
    return manager && manager->isOverMoved(&character, 0, 0);
}

// A character without an avatar is skipped silently, here and in the other avatar calls below, so
// a state can run its timing and transitions without checking for one.
void SceneShopFloor::animate(GCharacter& character, int animation, int facing) {
    if (CpivCharacter* avatar = character.getM_pivCharacter()) avatar->setAnimation(animation, facing);
}
void SceneShopFloor::setFlip(GCharacter& character, float flip) {
    if (CpivCharacter* avatar = character.getM_pivCharacter()) avatar->setFlipCharacter(flip);
}
void SceneShopFloor::setLift(GCharacter& character, int pose) {
    if (CpivCharacter* avatar = character.getM_pivCharacter()) avatar->setLift(pose);
}
// Visibility is set on the map sprite, the one moveAvatar() positions, not on the avatar object.
void SceneShopFloor::setAvatarVisible(GCharacter& character, bool visible) {
    if (auto* sprite = character.getIso_Sprite()) sprite->setVisible(visible);
}
void SceneShopFloor::loadAvatarAsync(GCharacter& character) {
    if (CpivCharacter* avatar = character.getM_pivCharacter()) avatar->setAsyncReadTextureAndSet();
}
void SceneShopFloor::setIdleAnimation(GCharacter& character) {
    character.SetIdleAnimation();
}
void SceneShopFloor::showBubble(unsigned kind, GCharacter& character) {
    m_scene.AddStateBalloonWithKind(int(kind), &character);
}
void SceneShopFloor::playSound(const char* name) {
    PivSoundManager::sharedData()->PlaySoundEffec(name);
}
void SceneShopFloor::removeItem(GCharacter& character, int slot) {
    if (CpivCharacter* avatar = character.getM_pivCharacter()) avatar->ItemRemoveWithKind(slot);
}
// Gives 0 when the character has no avatar.
int SceneShopFloor::wornType(GCharacter& character, int slot) {
    const CpivCharacter* avatar = character.getM_pivCharacter();
    return avatar ? avatar->getClothAt(slot) : 0;
}
bool SceneShopFloor::isOnePiece(GCharacter& character, int slot, int type) {
    CpivCharacter* avatar = character.getM_pivCharacter();
    return avatar && avatar->isOnepiece(slot, type);
}
void SceneShopFloor::putDefaultForOnePiece(GCharacter& character, int which) {
    if (CpivCharacter* avatar = character.getM_pivCharacter()) avatar->setDefaultClothForOnepiece(which);
}
void SceneShopFloor::wear(GCharacter& character, int slot, int type) {
    if (CpivCharacter* avatar = character.getM_pivCharacter()) avatar->setClothesWithSubParts(slot, type);
}

// Looks the fitting room up by its id in the map's furniture, since the gauge is attached to that
// piece's sprite. If the room can't be found, no gauge appears and the caller isn't told.
void SceneShopFloor::addDressRoomGauge(int fittingRoomId, bool mirrored) {
    auto* pieces = map().getM_furnitureMng();
    auto* room = pieces ? pieces->getFurniture(fittingRoomId) : nullptr;
    if (room) m_scene.AddDressRoomGuage(room->getM_sprite(), mirrored);
}
void SceneShopFloor::addSewingGauge(GCharacter& character) {
    m_scene.AddSewingGuage(&character);
}
// Unlike addSewingGauge() this names no character, so a caller can't ask for the gauge of one
// clerk alone.
void SceneShopFloor::removeSewingGauges() {
    m_scene.DeleteSwingGuage();
}

// The result can be null. The reward effects below take the tile by reference, so check it before
// calling them.
PivSpriteMap* SceneShopFloor::floorTileUnder(GCharacter& character) {
    return map().getShopTilePivSpriteMap(int(character.getM_currTileX()), int(character.getM_currTileY()));
}
// Gold stays signed, but experience and licence are converted to unsigned. They must not be
// negative: with a 32-bit int, a licence of -1 would be reported as 4294967295.
void SceneShopFloor::reportActivity(int gold, int exp, int licence, bool sendNow, int count) {
    PivSendData::saveActivity(gold, unsigned(exp), unsigned(licence), sendNow, 0, 0, count);
}
// Floating numbers stand 20 points left of the tile and rise from 90 (experience) or 110 (gold) above it.
namespace {
// The tile's position is converted by the map before the offset is added. For a tile that lands at
// (100, 200), a rise of 90 gives (80, 290).
engine::Point aboveTile(CIsometricMap& map, PivSpriteMap& tile, float rise) {
    const engine::Point p = map.GetRealPositionWithMapObject(&tile);
    return {p.x - 20, p.y + rise};
}
}  // namespace
// Uses the tile's own position, with no offset, where the floating numbers use the position
// converted by aboveTile().
void SceneShopFloor::dropGold(int gold, PivSpriteMap& tile) {
    EffectManager::sharedMng()->addEffectActionGold(&m_scene, gold, tile.getPosition(), {0, 0});
}
void SceneShopFloor::floatExp(int exp, PivSpriteMap& tile) {
    EffectManager::sharedMng()->addEffectExp(&m_scene, exp, aboveTile(map(), tile, 90));
}
// Starts 20 points higher than the experience number, so the two don't begin on top of each other
// when one tile shows both.
void SceneShopFloor::floatGold(int gold, PivSpriteMap& tile) {
    EffectManager::sharedMng()->addEffectGold(&m_scene, gold, aboveTile(map(), tile, 110));
}
