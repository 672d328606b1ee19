// What the HUD's hints ask of the shop: the machine whose clerk waits there for work, and the first mannequin.
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "shopscene/GameScene.h"

namespace {
// A sewing clerk seated at the machine with nothing to sew, or standing by it.
constexpr int kSeatedIdle = 105, kStandingIdle = 55;
}  // namespace

// Returns the machine's sprite only when its clerk is there and idle; any missing link on the way
// (record, clerk, avatar, furniture manager) gives null. An id of 0 in the record stands for no
// machine or no clerk.
engine::Node* GameScene::idleSewingMachineSprite(int machineIndex) {
    CIsometricMap* map = getM_isometricManager();
    engine::Array* machines = getM_allSewingMachine();
    // The negative index must be turned away before the cast below, where -1 would become a huge
    // unsigned position.
    if (!map || !machines || !m_charManager || machineIndex < 0) return nullptr;
    auto* machine = machines->at<engine::Dictionary>(std::size_t(machineIndex));
    if (!machine) return nullptr;
    const unsigned sewingId = PivUtility::valueForKeyUInt("SewingID", machine);
    const unsigned clerkId = PivUtility::valueForKeyUInt("ClerkID", machine);
    GCharacter* clerk = clerkId == 0 ? nullptr : m_charManager->characterAt(clerkId);
    CpivCharacter* avatar = clerk ? clerk->getM_pivCharacter() : nullptr;
    if (sewingId == 0 || !avatar) return nullptr;
    const int animation = avatar->getAnimationID();
    if (animation != kSeatedIdle && animation != kStandingIdle) return nullptr;
    CFurnitureMng* pieces = map->getM_furnitureMng();
    return pieces ? pieces->getFurnitureBitmap(int(sewingId)) : nullptr;
}

bool GameScene::hasMannequins() {
    CIsometricMap* map = getM_isometricManager();
    return map && map->getAllMannequin(nullptr) > 0;
}

// The return value tells only whether a mannequin exists. Both outputs are reset first, so after
// false they are null and false, and after true the sprite can still be null.
bool GameScene::firstMannequin(engine::Node*& sprite, bool& dressed) {
    sprite = nullptr;
    dressed = false;
    CIsometricMap* map = getM_isometricManager();
    if (!map) return false;
    auto mannequins = engine::Array::create();
    if (map->getAllMannequin(mannequins.get()) == 0) return false;
    // The list holds ids as text. If the first entry cannot be read, id 0 is looked up instead.
    const auto* first = mannequins->at<engine::String>(0);
    const int id = first ? first->intValue() : 0;
    if (CMannequin* mannequin = map->getMannequin(unsigned(id)))
        dressed = mannequin->getSettedList() && !mannequin->getSettedList()->empty();
    // The hint hangs on the show window's roof over the mannequin's tile.
    CFurnitureMng* pieces = map->getM_furnitureMng();
    Furniture* piece = pieces ? pieces->getFurniture(id) : nullptr;
    if (!piece) return true;
    const int x = int(piece->getM_tileX()), y = int(piece->getM_tileY());
    // Several pieces can share one tile, so its slots are searched from 0 and the first roof wins.
    // Using pieces unchecked is fine here, since piece could only have come from it.
    for (int slot = 0; slot < map->getLengthFurnitureArray(x, y); ++slot) {
        Furniture* stacked = pieces->getFurniture(map->getFurnitureObjectID(x, y, slot));
        if (stacked && stacked->getKind() == FurnitureKind::ShowWindowRoof) {
            sprite = stacked->getIso_Sprite();
            break;
        }
    }
    return true;
}
