// One finger on the shop map: picking furniture for relocation at touch down, and a tap offered to the map's
// objects in a fixed order at touch up.
#include "shopscene/GameSceneTouch.h"

#include <string_view>

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivSoundManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "map/CFurnitureMng.h"
#include "map/CFurnitureUtil.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "net/PivSendData.h"
#include "quests/QuestManager.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// Kinds whose pieces a tap or a relocation never picks: the mannequin's dressed figure, fitting-room parts and
// the like.
bool isUnpickable(int kind) {
    // Kind 12 is also kKindSewingMachinePart, so a machine's part cannot be picked for relocation
    // while the machine itself, kind 11, can.
    return kind == 12 || kind == 13 || kind == 8 || kind == 10;
}

constexpr int kKindSewingMachine = 11;
constexpr int kKindSewingMachinePart = 12;
constexpr int kKindHanger = 15;
constexpr int kKindMannequin = 9;
constexpr int kKindFirstNonFurniture = 100;
// The two level limits are compared differently: relocation is open at level 3 itself, while the
// extension boards first answer at level 4.
constexpr int kRelocationLevel = 3;
constexpr int kExtensionBoardLevel = 3;               // boards work above this level
constexpr QUEST_KIND kQuestTapStaff = QUEST_KIND(9);  // sub-values: which reaction was tapped

constexpr std::string_view kExtensionBoards[] = {"expand0",   "expand1",   "expand2",   "expand3",   "expand4",
                                                 "expand_r0", "expand_r1", "expand_r2", "expand_r3", "expand_r4"};

int level() {
    return WZUserData::sharedWZUserData()->getServerLevel();
}

}  // namespace

bool GameSceneTouch::init(GameScene* scene) {
    m_scene = scene;
    // The pointers fetched here are kept without ownership. A null scene is tolerated only in this
    // method; the others use m_scene without a test.
    m_layerMap = scene ? scene->getLayerMap() : nullptr;
    m_furnitureMng = CFurnitureMng::sharedMng();
    m_gameData = PivGameData::sharedData();
    m_isMoved = false;
    m_isClerkReady = false;
    return true;
}

// Remembers where the finger went down and marks the map as having a selection. The caller must
// already have told the map which piece is meant, because only the flag is set here. The point (0,
// 0) cannot be told from no point at all.
void GameSceneTouch::setRelocateModeValue(engine::Point point) {
    m_relocatePoint = point;
    if (CIsometricMap* map = m_scene->getM_isometricManager()) map->setM_isFurnitureSelected(true);
}

// A negative id from the map means an empty slot and gives null, as does a missing map or
// furniture manager, so callers need just one null test.
Furniture* GameSceneTouch::furnitureAt(int x, int y, int z) const {
    CIsometricMap* map = m_scene->getM_isometricManager();
    if (!map || !m_furnitureMng) return nullptr;
    const int id = map->getFurnitureObjectID(x, y, z);
    return id < 0 ? nullptr : m_furnitureMng->getFurniture(id);
}

// The selection lives in the map as a flag and an id. The id is read only while the flag is set,
// so a leftover id from an earlier selection is not used.
Furniture* GameSceneTouch::selectedFurniture() const {
    CIsometricMap* map = m_scene->getM_isometricManager();
    if (!map || !map->getM_isFurnitureSelected() || !m_furnitureMng) return nullptr;
    return m_furnitureMng->getFurniture(map->getM_selectedFurnitureID());
}

// Accepts the machine and its part alike, whereas SelectedSewingMachine gives an id for kind 11
// only and returns 0 when the part is selected.
bool GameSceneTouch::IsSelectSewingMachineWithX() {
    Furniture* piece = selectedFurniture();
    return piece && (piece->getKind() == kKindSewingMachine || piece->getKind() == kKindSewingMachinePart);
}

bool GameSceneTouch::IsSelectHangerWithX() {
    Furniture* piece = selectedFurniture();
    return piece && piece->getKind() == kKindHanger;
}

int GameSceneTouch::SelectedSewingMachine() {
    Furniture* piece = selectedFurniture();
    return piece && piece->getKind() == kKindSewingMachine
               ? m_scene->getM_isometricManager()->getM_selectedFurnitureID()
               : 0;
}

int GameSceneTouch::SelectedMannequin() {
    Furniture* piece = selectedFurniture();
    return piece && piece->getKind() == kKindMannequin ? m_scene->getM_isometricManager()->getM_selectedFurnitureID()
                                                       : 0;
}

// With a capacity of 50 and 45 pieces stored the room is 5: 4 more pieces pass, 5 do not. The
// first test refuses a full or overfull hanger whatever the count asked for.
bool GameSceneTouch::isHasEnoughAmount(int pieces) {
    const int room = m_gameData->getM_hangerCapacity() - m_gameData->getM_amount();
    return room >= 1 && pieces < room;
}

// Runs all refusals before it touches the map, so a false result leaves the previous selection and
// relocation point as they were. On success the map holds the chosen piece and the point is
// stored.
bool GameSceneTouch::isSelectFurnitureForRelocateMode(int x, int y, int z, engine::Point point) {
    CIsometricMap* map = m_scene->getM_isometricManager();
    Furniture* piece = furnitureAt(x, y, z);
    if (!map || !piece) return false;
    const int kind = piece->getKind();
    // The pixel test keeps a tap on a transparent part of the image from picking this piece, so
    // the scan can go on to another one behind it.
    if (kind >= kKindFirstNonFurniture || !CFurnitureUtil::isTouchFurnitureByAlpha(piece, point, 0)) return false;
    if (level() < kRelocationLevel) return false;
    // During the tutorial kind 1 is the one kind that can be moved.
    if (m_scene->getM_isTutorialMode() && kind != 1) return false;
    if (isUnpickable(kind)) return false;
    const int id = map->getFurnitureObjectID(x, y, z);
    // The piece selected is not always the piece touched. For kind 7 on a tile whose stack holds
    // three entries, touching slot 0 or slot 2 selects the piece in slot 1 instead. Mannequins and
    // these stacks pass true as the second argument, other pieces false.
    if (kind == kKindMannequin)
        map->setSelectFurniture(id, true);
    else if (kind == 7 && map->getLengthFurnitureArray(x, y) == 3)
        map->setSelectFurniture(map->getFurnitureObjectID(x, y, 1), true);
    else
        map->setSelectFurniture(id, false);
    setRelocateModeValue(point);
    return true;
}

void GameSceneTouch::touchBeganGameTouch(engine::Point point) {
    // Cleared ahead of the early returns, so a drag from the previous touch cannot spoil the next
    // tap even when this touch down picks nothing.
    m_isMoved = false;
    GameSceneUI* hud = m_scene->getGameUI();
    if (m_scene->getGamePopupState() != PopupState::Playing || (hud && hud->getM_isFriendListOpened())) return;
    // While a clerk is being created no furniture may be picked; the touch is logged and dropped.
    if (GCharacterManager* people = m_scene->getM_charManager(); people && people->isNowClerkCreating()) {
        engine::log("%s -> isNowClerkCreating", "void GameSceneTouch::touchBeganGameTouch(engine::Point)");
        return;
    }
    CIsometricMap* map = m_scene->getM_isometricManager();
    if (!map) return;
    // Scans from the highest y down and, within a tile, from slot 0 up. The first piece that
    // accepts the point ends the scan, so this order decides between overlapping pieces.
    for (int y = CIsometricMap::kHeight - 1; y >= 0; --y)
        for (int x = 0; x < CIsometricMap::kWidth; ++x) {
            if (!map->isRealShopTile(x, y)) continue;
            for (int z = 0; z < CIsometricMap::kStackDepth; ++z)
                if (isSelectFurnitureForRelocateMode(x, y, z, point)) return;
        }
}

// Offers a finished touch to the gift box, the care balloons, the characters and last the
// furniture. A false result lets the scene pass the tap on to the HUD.
bool GameSceneTouch::touchEndedGameTouch(engine::Point point) {
    auto* popups = PopupManager::sharedManager();
    // A tap closes the notice about the too small hanger and takes back the sewing start. There is
    // no return here, so the same tap then goes on to the map.
    if (popups->getOneButtonType(OneButton::HangerTooSmall)) {
        m_scene->setM_isSewingStarted(false);
        popups->popPopup();
    }
    // Done before the drag test, so the relocation point is dropped at the end of a drag as well
    // as after a tap.
    resetRelocateModeValue();
    if (m_isMoved) return false;
    if (tapGiftBox(point)) return true;
    if (tapCareBalloons(point)) return true;
    // Refused returns false like an unanswered tap, but it returns at once, so the furniture
    // behind the courier is not tried.
    if (const CharacterTap answer = tapCharacters(point); answer != CharacterTap::Passed)
        return answer == CharacterTap::Taken;

    // The open menus and the popup state are tested only here. They hold back the furniture, not
    // the gift box, balloons or characters above.
    GameSceneUI* hud = m_scene->getGameUI();
    if ((hud && (hud->getM_isSubMenuOpened() || hud->getM_isFriendListOpened())) ||
        m_scene->getGamePopupState() != PopupState::Playing)
        return false;
    return tapFurniture(point);
}

GameSceneTouch::CharacterTap GameSceneTouch::tapCharacters(engine::Point point) {
    GCharacterManager* people = m_scene->getM_charManager();
    if (!people) return CharacterTap::Passed;
    for (const auto& entry : *people->getM_charInstance()) {
        auto* listed = dynamic_cast<GCharacter*>(entry.get());
        // The live list gives only an index. The character that is tested and acted on is the one
        // stored under that index in the manager's other list.
        GCharacter* character = listed ? people->getM_character()->at<GCharacter>(listed->getM_charIndex()) : nullptr;
        CpivCharacter* avatar = character ? character->getM_pivCharacter() : nullptr;
        if (!avatar || !PivUtility::getRectInMapWithCharacterSprite(avatar).contains(point)) continue;
        // In a friend's shop no character answers, so the whole loop ends in Passed and the tap
        // moves on.
        if (m_scene->getM_isVisiting()) continue;
        // Passed keeps the loop going, so when two characters overlap the second still gets the
        // tap that the first left alone.
        if (const CharacterTap answer = tapCharacter(*character, *avatar); answer != CharacterTap::Passed)
            return answer;
    }
    return CharacterTap::Passed;
}

bool GameSceneTouch::tapDesigner(GCharacter& designer) {
    // The designer's gift is the magic box panel; without one there is nothing to offer yet.
    CPannelMagicBox* box = m_scene->getM_pannelMagicBox();
    // False becomes Passed in tapCharacter, so the tap is free for another character or the
    // furniture, and the offer stays open.
    if (!box) return false;
    GameSceneUI* hud = m_scene->getGameUI();
    if (hud && hud->getM_isFriendListOpened()) hud->BackToFriendList();
    // Clearing the offer stops the designer test in tapCharacter from matching again, so a second
    // tap does not reopen the box.
    designer.setM_isGiftOffer(0);
    designer.setM_isGiftTaken(true);
    m_scene->setGamePopupState(PopupState::MagicBox, true, true);
    box->ShowMagicBox();
    ui::click();
    if (hud) hud->addMainMenuTouchDelegate();
    return true;
}

// Tries the character's roles in a fixed order: couriers, designer, coordination customer, help
// call, then staff reactions. Once a courier, designer or customer test matches, its answer is
// final, and even a false one skips the roles further down.
GameSceneTouch::CharacterTap GameSceneTouch::tapCharacter(GCharacter& character, CpivCharacter& avatar) {
    const int animation = avatar.getAnimationID();
    const bool tutorial = m_scene->getM_isTutorialMode();
    const auto taken = [](bool yes) { return yes ? CharacterTap::Taken : CharacterTap::Passed; };
    // This courier turns a false answer into Refused, which ends the tap. The courier of delivery
    // type 2 below turns it into Passed, which leaves the tap to others.
    if (character.getM_deliveryType() == 1 && animation == 65)
        return tapReceivedOrderCourier(character) ? CharacterTap::Taken : CharacterTap::Refused;
    if (character.getM_deliveryType() == 2 && animation == 110) return taken(tapPlacedOrderCourier(character));
    if (character.getM_isGiftOffer() == 1 && animation == 65 && !tutorial) return taken(tapDesigner(character));
    if (character.getM_isCoordiRequest() && !tutorial) return taken(tapCoordinationCustomer(character));
    CIsometricMap* map = m_scene->getM_isometricManager();
    // The help call is answered only when the character's tile has a sprite. Otherwise the flag
    // stays set and the staff tests below get their turn.
    if (character.getM_isHelpCall() && map &&
        map->getTileSprite(int(character.getM_currTileX()), int(character.getM_currTileY()))) {
        // Animation 81 is used when the draw is 0, and 88 for any other value.
        avatar.setAnimation(PivMath::sharedMath()->randomWithMinMax(0, 2) == 0 ? 81 : 88, 1);
        character.setM_isHelpCall(false);
        ui::click();
        return CharacterTap::Taken;
    }
    // A due idle gag counts in any animation, but a reaction counts only in five of them. With
    // neither, the tap passes before any state is changed.
    const bool counterTap = character.getM_isIdleGagDue();
    const bool sewingTap = character.getM_isReacting() && (animation == 255 || animation == 265 || animation == 270 ||
                                                           animation == 275 || animation == 280);
    if (!counterTap && !sewingTap) return CharacterTap::Passed;

    PivSpriteMap* tile =
        map ? map->getTileSprite(int(character.getM_currTileX()), int(character.getM_currTileY())) : nullptr;
    character.setM_state(MoveState::Arrived);
    character.setEnableTouchAni(true);
    bool paid = false;
    auto* quests = QuestManager::sharedQuestManager();
    // When both tests hold, the idle gag wins and the reacting flag is left set.
    if (counterTap) {
        character.setM_isIdleGagDue(false);
        // Animations 235, 300 and 305 pay and lead to AI state 128; any other leads to 129. Of the
        // paying ones, 300 moves no quest value.
        paid = animation == 305 || animation == 300 || animation == 235;
        character.setM_nextAIState(paid ? 128 : 129);
        if (paid && quests && quests->IsLiveQuestKind(kQuestTapStaff)) {
            if (animation == 235) quests->Change_Quest_Value(kQuestTapStaff, 2, 1);
            if (animation == 305) quests->Change_Quest_Value(kQuestTapStaff, 5, 1);
        }
    } else {
        character.setM_isReacting(false);
        // 255 and 275 are accepted as taps but pay nothing, so they lead to state 136 instead of
        // 135.
        paid = animation == 280 || animation == 270 || animation == 265;
        character.setM_nextAIState(paid ? 135 : 136);
        if (paid && quests && quests->IsLiveQuestKind(kQuestTapStaff)) {
            // Only 265, 270 and 280 can get here, because paid was tested first. The final 3
            // therefore belongs to 280.
            const int sub = animation == 265 ? 1 : animation == 270 ? 4 : 3;
            quests->Change_Quest_Value(kQuestTapStaff, sub, 1);
        }
    }
    if (paid) {
        // Without a tile sprite under the clerk only the flying coin is left out; the gold is still earned.
        if (tile)
            if (EffectManager* effects = EffectManager::sharedMng())
                effects->addEffectActionGold(m_scene, 10, tile->getPosition(), {0, 0});
        PivSendData::saveActivity(10, 0, 99999, true, 0, 0, 1);
    }
    // Runs for unpaid taps too, and tile may be null here.
    PivUtility::generateRandomMtrl(m_gameData->getM_tapMtrlChance(), 1, tile);
    return CharacterTap::Taken;
}

// Walks the tiles in the same order as touch down. The first machine, hanger, mannequin or board
// that matches decides the result. The selection can change even when the answer is false.
bool GameSceneTouch::tapFurniture(engine::Point point) {
    CIsometricMap* map = m_scene->getM_isometricManager();
    if (!map) return false;
    for (int y = CIsometricMap::kHeight - 1; y >= 0; --y)
        for (int x = 0; x < CIsometricMap::kWidth; ++x) {
            const bool shop = map->isRealShopTile(x, y);
            // Tiles outside the real shop are checked in slot 0 only, and pieces there can act
            // only as boards.
            for (int z = 0; z < (shop ? CIsometricMap::kStackDepth : 1); ++z) {
                Furniture* piece = furnitureAt(x, y, z);
                if (!piece || !CFurnitureUtil::isTouchFurniture(piece, point, 0)) continue;
                if (!shop) {
                    if (tapBoard(*piece)) return true;
                    continue;
                }
                // Both the flag and the id must be set before the checks below, which take no
                // piece but read the selection back from the map.
                map->setM_isFurnitureSelected(true);
                map->setM_selectedFurnitureID(map->getFurnitureObjectID(x, y, z));
                // The handler's own answer is returned, so a false from it also ends the scan.
                if (IsSelectSewingMachineWithX()) return tapSewingMachine();
                if (IsSelectHangerWithX()) return tapHanger();
                if (SelectedMannequin() != 0) return tapMannequin();
                // A plain piece stays selected and the scan goes on up the screen.
            }
        }
    return false;
}

bool GameSceneTouch::tapHanger() {
    // Taken but without effect, so that the tap does not fall through to the HUD during the
    // tutorial.
    if (m_scene->getM_isTutorialMode()) return true;
    // The HUD's touch handlers are detached before the hanger screen starts.
    if (GameSceneUI* hud = m_scene->getGameUI()) {
        hud->removeTargetTouchDelegate();
        hud->removeMainMenuTouchDelegate();
    }
    m_scene->onStartHanger();
    return true;
}

// A board outside the shop opens the mall's map or the furniture shop on its extension page. While the tutorial runs
// the tap is taken and nothing opens: no step leads to either, and the furniture shop drops its buttons in the
// tutorial, so nothing would close it.
bool GameSceneTouch::tapBoard(Furniture& piece) {
    // There is no null test because tapFurniture returns early when the map is missing.
    CIsometricMap* map = m_scene->getM_isometricManager();
    const bool tutorial = m_scene->getM_isTutorialMode();
    const engine::Point tile = piece.getTilePos();
    // Map boards are recognised by their tile alone and come before the level test, so they work
    // at every level.
    for (engine::Point board :
         {map->GetPointBoard1(), map->GetPointBoard2(), map->GetPointBoard3(), map->GetPointBoard4()})
        if (board.x == tile.x && board.y == tile.y) return tutorial || tapMapBoard();
    // False lets the scan continue, so below level 4 an extension board behaves like any other
    // piece outside the shop.
    if (level() <= kExtensionBoardLevel) return false;
    bool extension = false;
    // The whole image name must match; a name that merely begins like one of these is not a board.
    for (std::string_view name : kExtensionBoards) extension = extension || piece.getImageName() == name;
    if (!extension) return false;
    if (tutorial) return true;
    // Production in progress blocks the extension. The tap still counts as taken, since the notice
    // is its answer.
    if (IsSewingMachineMaking()) {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::Producing);
        return true;
    }
    ui::click();
    PivSendData::callGetFSlot();
    m_scene->setM_isOpenDecoForMap(true);
    return true;
}

bool GameSceneTouch::IsSelectFurnitureWithX(int x, int y, int z, engine::Point point) {
    CIsometricMap* map = m_scene->getM_isometricManager();
    Furniture* piece = furnitureAt(x, y, z);
    if (!map || !piece || !piece->getM_sprite()) return false;
    if (!map->isRealShopTile(x, y)) return PivUtility::getRectInMap(piece->getM_sprite()).contains(point);
    // Unpickable kinds are excluded only inside the shop; outside it the box test alone decides.
    return CFurnitureUtil::isTouchFurnitureByAlpha(piece, point, 0) && !isUnpickable(piece->getKind());
}
