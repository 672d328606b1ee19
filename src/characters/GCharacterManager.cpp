/*
 * Keeps the people of the shop in a pool of fixed size and creates, removes, hides and restores
 * them, with special handling for couriers and the designer. Three containers work together:
 * m_character has one entry per slot, m_charInstance lists the live characters without gaps, and
 * m_stackChar holds the free slot numbers. Adding and deleting must change the three together, or
 * a slot would be lost or handed out twice. Couriers and the designer are made through the scene,
 * remembered by slot number with 0 for none, and sent home by setting their next behaviour state.
 */
#include "characters/GCharacterManager.h"

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/avatar/CpivCharacter.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "net/PivSendData.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopscene/GameScene.h"

namespace {

// Outfits of six items for the slots 0, 1, 2, 9, 10, 6.
constexpr int kStaffSetSex1[6] = {6, 13, 0, 50, 51, 35};
constexpr int kStaffSetSex0[6] = {1, 1, 0, 1, 22, 1};
constexpr int kCourierSet[6] = {6, 13, 27, 55, 58, 39};

constexpr int kAnimationWalkFront = 0;
constexpr int kAnimationIdle = 55;
constexpr unsigned kFirstStaffClothType = 30, kLastStaffClothType = 41;
constexpr unsigned kCourierSex = 1, kDesignerSex = 1;
constexpr int kParcelPose = 7;
constexpr unsigned kStateCourierArrives = 86, kStateDesignerArrives = 143, kStateLeaving = 9;
constexpr int kDesignerMinLevel = 5;

// A free slot of the pool.
class EmptySlot : public engine::Object {};

}  // namespace

GCharacterManager::GCharacterManager() = default;
GCharacterManager::~GCharacterManager() = default;

bool GCharacterManager::init(GameScene* scene) {
    m_scene = scene;
    m_maxChar = kMaxChar;
    m_liveCount = 0;
    m_character = engine::Array::createWithCapacity(kMaxChar);
    m_charInstance = engine::Array::create();
    m_stackChar = engine::Array::createWithCapacity(kMaxChar);
    // Slot numbers go on the stack in rising order and are taken from its end, so with 300 slots
    // the first character gets 299. Slot 0, which the courier and designer fields read as none, is
    // first handed out after the others.
    for (unsigned i = 0; i < kMaxChar; ++i) {
        m_character->addObject(engine::make<EmptySlot>());
        m_stackChar->addObject(engine::String::format("%u", i));
    }
    m_deliveryIndex1 = m_deliveryIndex2 = 0;
    m_designerIndex = 0;
    m_verticalSpeed = kVerticalSpeed;
    m_otherSpeed = kOtherSpeed;
    return true;
}

// Takes a slot, makes and dresses the character and returns the slot number, or -1 when none is
// free. It sets no tile or map position and gives the avatar no parent; that is left to the
// caller.
int GCharacterManager::addChar(unsigned peopleType, unsigned sex, unsigned clothType, unsigned, unsigned,
                               unsigned jobType) {
    if (!m_stackChar || m_stackChar->empty()) return -1;
    const auto* free = dynamic_cast<engine::String*>(m_stackChar->lastObject());
    const unsigned index = free ? free->uintValue() : 0;
    m_stackChar->removeLastObject();

    auto character = engine::make<GCharacter>();
    character->init(index, sex, peopleType, clothType, jobType);
    // Replacing keeps the list at full length, so that a slot number stays a valid index.
    m_character->replaceObjectAtIndex(index, character);
    m_charInstance->addObject(character);

    CpivCharacter* avatar = character->getM_pivCharacter();
    avatar->prepareForRendering(int(sex));
    avatar->setClothType(int(clothType));
    if (peopleType == PeopleType::Staff) {
        if (clothType >= kFirstStaffClothType && clothType <= kLastStaffClothType) {
            character->setCharClothType(clothType);
            avatar->setAnimationById(kAnimationWalkFront);
        } else {
            avatar->setSetClothes(sex == 1 ? kStaffSetSex1 : kStaffSetSex0);
            avatar->setAnimationById(kAnimationIdle);
        }
    } else if (peopleType == PeopleType::Customer) {
        if (clothType == ClothType::Courier) {
            avatar->setSetClothes(kCourierSet);
            avatar->setAnimationById(kAnimationIdle);
        } else if (clothType == ClothType::Designer) {
            character->setCharClothType(ClothType::Designer);
        } else {
            const bool fixed = m_scene && m_scene->getM_isFixedLook();
            character->setCharClothType(fixed ? unsigned(m_scene->getM_fixedClothType()) : getClothTypeForGuest(sex));
        }
    }
    // Passers-by (people type 2) wear nothing and start no animation.
    ++m_liveCount;
    engine::log("%s end", "GCharacterManager::addChar");
    return int(index);
}

// The ranges match the guest rows of the clothing table, 100 to 115 for sex 0 and 130 to 143
// otherwise; a number without a row would get the default outfit.
unsigned GCharacterManager::getClothTypeForGuest(unsigned sex) {
    PivMath* math = PivMath::sharedMath();
    if (sex == 0) return unsigned(math->randomWithMinMax(100, 115));
    return 130 + unsigned(math->randomWithMinMax(0, 13));
}

// Searches the live list by slot number, so a number not in use changes nothing. The stack depends
// on that: pushing the same number twice would let two characters share one slot.
void GCharacterManager::deleteChar(unsigned index) {
    engine::log(">> delete char = %d", int(index));
    if (!m_character || index >= kMaxChar) return;
    for (std::size_t i = 0; i < m_charInstance->count(); ++i) {
        auto* character = m_charInstance->at<GCharacter>(i);
        if (!character || character->getM_charIndex() != index) continue;
        // Both lists let go of the character below; this reference puts off its destruction until
        // the bookkeeping is done.
        engine::RefPtr<GCharacter> keep(character);
        if (CpivCharacter* avatar = character->getM_pivCharacter(); avatar && avatar->getParent()) {
            avatar->getParent()->removeChild(avatar, true);
        }
        m_charInstance->removeObjectAtIndex(i);
        m_stackChar->addObject(engine::String::format("%d", int(index)));
        engine::log(">> m_stackChar count = %d", int(m_stackChar->count()));
        m_character->replaceObjectAtIndex(index, engine::make<EmptySlot>());
        if (m_liveCount > 0) --m_liveCount;
        // A courier that goes without its panel is forgotten, so that the next order brings a new one.
        if (m_deliveryIndex1 == index) m_deliveryIndex1 = 0;
        if (m_deliveryIndex2 == index) m_deliveryIndex2 = 0;
        return;
    }
}

// Takes the avatar off the map and nothing else: the character stays live and keeps its slot until
// deleteChar().
void GCharacterManager::removeSpriteFromScene(unsigned index) {
    if (!m_character || index >= kMaxChar) return;
    auto* character = m_character->at<GCharacter>(index);
    if (!character) return;
    if (CpivCharacter* avatar = character->getM_pivCharacter(); avatar && avatar->getParent()) {
        avatar->getParent()->removeChild(avatar, true);
    }
}

void GCharacterManager::hideAllCharacter() {
    if (!m_charInstance) return;
    for (std::size_t i = 0; i < m_charInstance->count(); ++i) {
        auto* character = m_charInstance->at<GCharacter>(i);
        if (!character || !character->getM_pivCharacter()) continue;
        character->getM_pivCharacter()->setVisible(false);
        // Pausing as well as hiding keeps the avatar's actions from running on unseen;
        // showAllCharacter() undoes both.
        character->getM_pivCharacter()->pauseSchedulerAndActions();
    }
}

void GCharacterManager::showAllCharacter() {
    if (!m_charInstance) return;
    // A copy, so that a deletion during the pass does not skip the character after it.
    std::vector<engine::RefPtr<GCharacter>> live;
    for (std::size_t i = 0; i < m_charInstance->count(); ++i) {
        if (auto* character = m_charInstance->at<GCharacter>(i)) live.emplace_back(character);
    }
    for (const auto& character : live) {
        if (isToDeleteCharacter(character.get())) {
            if (m_scene) {
                m_scene->deletePlayer(int(character->getM_charIndex()));
                m_scene->characterDelete();
            }
            continue;
        }
        if (character->getM_peopleType() == PeopleType::Staff && character->getM_jobType() == JobType::SewingClerk) {
            // Done before the avatar is visible again, so that the clerk does not appear at the
            // old place first.
            adjustPositionSewingClerk(character.get());
        }
        if (CpivCharacter* avatar = character->getM_pivCharacter()) {
            avatar->setVisible(true);
            avatar->resumeSchedulerAndActions();
        }
    }
}

// True for a customer or passer-by whose tile is not an empty area of the map. Staff are kept, and
// without a map nobody is removed.
bool GCharacterManager::isToDeleteCharacter(GCharacter* character) {
    if (!character || character->getM_peopleType() == PeopleType::Staff) return false;
    CIsometricMap* map = m_scene ? m_scene->getM_isometricManager() : nullptr;
    if (!map) return false;
    return !map->isFurnitureEmptyArea(int(character->getM_currTileX()), int(character->getM_currTileY()));
}

// Puts a sewing clerk on the tile next to its machine, which is looked up by the id in
// m_usingTarget. Nothing happens when the machine is not found or the clerk already stands there.
void GCharacterManager::adjustPositionSewingClerk(GCharacter* character) {
    CIsometricMap* map = m_scene ? m_scene->getM_isometricManager() : nullptr;
    if (!character || !map) return;
    CFurnitureMng* furniture = map->getM_furnitureMng();
    Furniture* machine = furniture ? furniture->getFurniture(int(character->getM_usingTarget())) : nullptr;
    if (!machine) return;
    const engine::Point tile = machine->getTilePos();
    const int machineX = int(tile.x), machineY = int(tile.y);
    // The column of the neighbour in the next row depends on whether the machine's row is odd: a
    // machine on (4, 6) puts the clerk on (4, 7), one on (4, 7) puts it on (5, 8).
    const unsigned standX = unsigned(machineY % 2 == 1 ? machineX + 1 : machineX);
    const unsigned standY = unsigned(machineY + 1);
    if (character->getM_currTileX() == standX && character->getM_currTileY() == standY) return;
    character->setM_currTileX(standX);
    character->setM_currTileY(standY);
    const engine::Point position = map->getCellPosition(int(standX), int(standY));
    character->setM_mapPosX(float(int(position.x)));
    character->setM_mapPosY(float(int(position.y)));
    if (CpivCharacter* avatar = character->getM_pivCharacter()) {
        avatar->setCoord(character->getM_mapPosX(), character->getM_mapPosY());
        avatar->setPosition(character->getM_mapPosX(), character->getM_mapPosY());
    }
}

GCharacter* GCharacterManager::characterAt(unsigned index) const {
    if (!m_character || index >= kMaxChar) return nullptr;
    return m_character->at<GCharacter>(index);
}

void GCharacterManager::createDelivery(unsigned type) {
    if (!m_scene) return;
    // A type other than 1 binds to the second field at first; the test below then turns away
    // anything but 1 and 2. A field that is not 0 means a courier of this type is still
    // remembered.
    unsigned& remembered = type == 1 ? m_deliveryIndex1 : m_deliveryIndex2;
    if ((type != 1 && type != 2) || remembered != 0) return;
    const int index = m_scene->addPlayer(PeopleType::Customer, m_entranceTileX, m_entranceTileY, kCourierSex,
                                         ClothType::Courier, JobType::CounterClerk);
    GCharacter* courier = index < 0 ? nullptr : characterAt(unsigned(index));
    if (!courier) return;
    // Stored after the checks, so a failed addPlayer() leaves the field at 0 and a later call can
    // try again.
    remembered = unsigned(index);
    courier->setM_deliveryType(type);
    courier->setM_AIState(kStateCourierArrives);
    // Type 2 brings a parcel in; type 1 comes empty-handed and is given its parcel in
    // gobackDelivery().
    if (type == 2) {
        courier->setM_isLift(true);
        courier->getM_pivCharacter()->setLift(kParcelPose);
    }
}

void GCharacterManager::gobackDelivery(unsigned kind) {
    if (kind != 0 && kind != 1) {
        engine::log("Invalid PannelKind!");
        return;
    }
    const unsigned type = kind == 1 ? 1 : 2;
    const unsigned index = type == 1 ? m_deliveryIndex1 : m_deliveryIndex2;
    // Only a slot that really holds a courier is sent home; its tap has already cleared its delivery type.
    GCharacter* courier = index == 0 ? nullptr : characterAt(index);
    if (!courier || courier->getM_clothType() != ClothType::Courier) return;
    courier->setM_state(MoveState::Arrived);
    courier->setM_nextAIState(kStateLeaving);
    if (type == 1) {
        courier->setM_isLift(true);
        courier->getM_pivCharacter()->setLift(kParcelPose);
    } else {
        courier->setM_isLift(false);
        // Forgotten at once, so a new courier of type 2 can come while this one is still leaving;
        // the type 1 field keeps its number until deleteChar() clears it.
        m_deliveryIndex2 = 0;
    }
}

// Does nothing while m_designerIndex is set, so a second call does not bring a second designer.
void GCharacterManager::createDesigner() {
    if (!m_scene || m_designerIndex != 0) return;
    const int index = m_scene->addPlayer(PeopleType::Customer, m_entranceTileX, m_entranceTileY, kDesignerSex,
                                         ClothType::Designer, JobType::CounterClerk);
    GCharacter* designer = index < 0 ? nullptr : characterAt(unsigned(index));
    if (!designer) return;
    m_designerIndex = unsigned(index);
    designer->setM_isGiftOffer(1);
    designer->setM_AIState(kStateDesignerArrives);
}

void GCharacterManager::gobackDesigner() {
    WZUserData* user = WZUserData::sharedWZUserData();
    if (!user || user->getServerLevel() < kDesignerMinLevel) return;
    // The box panels also call this when they were opened from the HUD, with no designer in the shop.
    GCharacter* designer = m_designerIndex == 0 ? nullptr : characterAt(m_designerIndex);
    if (!designer || designer->getM_clothType() != ClothType::Designer || !designer->getM_isGiftTaken()) return;
    designer->setM_state(MoveState::Arrived);
    designer->setM_nextAIState(kStateLeaving);
    // Cleared so that a further call stops at the test above and the save request is not sent
    // twice for one gift.
    designer->setM_isGiftTaken(false);
    PivSendData::callSavePopDesigner();
}

// Rebuilds the shop's people from the staff list. With an empty list it returns before anything is
// removed, so those present stay.
void GCharacterManager::createAllClerk() {
    if (!m_scene || !m_scene->getM_staffList() || m_scene->getM_staffList()->empty()) return;
    if (m_scene->getMakingItem()) m_scene->getMakingItem()->removeAllObjects();
    m_scene->deleteAllPlayer();
    if (m_scene->getM_deleteQueue()) m_scene->getM_deleteQueue()->removeAllObjects();
    m_scene->clerkCreate();
    m_scene->AddPasserByStand();
    const PivGameData* data = PivGameData::sharedData();
    // Comes last because the wings go to staff already in the live list; clerks added later get
    // none from this call.
    if (data && data->getM_remainWing() > 0) attachWingAnimation();
}

void GCharacterManager::attachWingAnimation() {
    if (!m_charInstance) return;
    for (std::size_t i = 0; i < m_charInstance->count(); ++i) {
        auto* character = m_charInstance->at<GCharacter>(i);
        if (character && character->getM_peopleType() == PeopleType::Staff) character->setEnableWingAni(true);
    }
}

void GCharacterManager::detachWingAnimation() {
    if (m_charInstance) {
        for (std::size_t i = 0; i < m_charInstance->count(); ++i) {
            auto* character = m_charInstance->at<GCharacter>(i);
            if (character && character->getM_peopleType() == PeopleType::Staff) character->setEnableWingAni(false);
        }
    }
    CPannelAddCashGold::WingClickCount = 0;
}

// Builds a second avatar in the same clothes, with no parent; the caller has to keep the reference
// and attach the sprite. A slot without an avatar gives an empty reference.
engine::RefPtr<engine::Sprite> GCharacterManager::copyCharacterWithIndex(unsigned index) {
    GCharacter* character = characterAt(index);
    CpivCharacter* source = character ? character->getM_pivCharacter() : nullptr;
    if (!source) return {};
    // Indexed by slot number, so it has to hold at least 13 entries, 0 to 12.
    const int* clothes = source->getClothesInfo();
    auto copy = engine::make<CpivCharacter>();
    copy->readyToRender(int(character->getM_sex()), nullptr, 0);
    copy->setClothes(clothes);
    // The order is that of the outfit sets above: slots 0, 1, 2, 9, 10, 6. Slot 12 is not among
    // them and is put on by itself below; guest type 131, for one, wears an item there.
    const int set[6] = {clothes[0], clothes[1], clothes[2], clothes[9], clothes[10], clothes[6]};
    copy->setSetClothes(set);
    copy->setClothesWithSubParts(12, clothes[12]);
    copy->setClothes(clothes);
    return copy;
}

// Tells whether a character has reached or passed its next path point in its direction of travel;
// standing exactly on it counts. The two float arguments are not used.
bool GCharacterManager::isOverMoved(GCharacter* character, float, float) {
    if (!character) return false;
    const float px = character->getM_mapPosX(), py = character->getM_mapPosY();
    const float nx = character->getM_nextPathX(), ny = character->getM_nextPathY();
    // Directions 0 to 3 test one axis; 4 to 7 need both: in direction 4 with the next point (120,
    // 60), position (121, 59) is not there yet and (121, 60) is. Another value, such as
    // kNoDirection, gives false.
    switch (character->getM_direction()) {
        case 0: return px >= nx;
        case 1: return px <= nx;
        case 2: return py >= ny;
        case 3: return py <= ny;
        case 4: return py >= ny && px >= nx;
        case 5: return py >= ny && px <= nx;
        case 6: return py <= ny && px >= nx;
        case 7: return py <= ny && px <= nx;
        default: return false;
    }
}
