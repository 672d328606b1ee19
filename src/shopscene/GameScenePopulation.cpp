// People in the shop: the clerks made from the staff records, customers walking in while the shop is played,
// customers already inside when a shop loads, the passers-by in the mall, and taking characters out again.
#include <cstdlib>
#include <iterator>
#include <span>

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "social/UserPhotoManager.h"

namespace {

// Behaviour states given to new characters.
namespace AiState {
inline constexpr unsigned PasserBy = 0;
inline constexpr unsigned ToMannequin = 2;
inline constexpr unsigned Browse = 9;
inline constexpr unsigned ToHanger = 11;
inline constexpr unsigned WantsStockItem = 12;
inline constexpr unsigned ToFittingRoom = 19;
inline constexpr unsigned SewingClerkAtWork = 50;
inline constexpr unsigned CounterClerkIdle = 51;
inline constexpr unsigned SewingClerkIdle = 70;
}  // namespace AiState

constexpr unsigned kPeoplePasserBy = 2;
// Above this many people in the shop, new customers all take the fixed look.
constexpr int kTimedCustomerLimit = 15;
constexpr int kLoadedCustomerLimit = 12;
constexpr int kClerkAreaColumns = 3, kClerkAreaRows = 5;

// The outfits of a new player's own character, by sex.
constexpr const char* kNewPlayerClothes[] = {"1^1^^^1^1^1^4^4^1^22^^^", "6^13^^^50^50^35^18^18^50^51^^^"};

engine::String* field(engine::Array* record, std::size_t index) {
    return record ? record->at<engine::String>(index) : nullptr;
}

int random(int min, int max) {
    return PivMath::sharedMath()->randomWithMinMax(min, max);
}

GCharacter* characterAt(GCharacterManager* manager, std::size_t index) {
    return manager ? manager->getM_character()->at<GCharacter>(index) : nullptr;
}

}  // namespace

std::vector<int> GameScene::clothesSlotsOf(const std::string& clothes) {
    // Missing fields count as item 0, so a short or empty text dresses nothing on the slots it lacks.
    std::vector<int> slots(kClothesSlots, 0);
    std::size_t slot = 0, start = 0;
    while (slot < slots.size() && start <= clothes.size()) {
        const std::size_t hat = clothes.find('^', start);
        const std::string text = clothes.substr(start, hat == std::string::npos ? std::string::npos : hat - start);
        slots[slot++] = PivUtility::numberOfText(text, "clothes");
        if (hat == std::string::npos) break;
        start = hat + 1;
    }
    return slots;
}

int GameScene::addPlayer(unsigned peopleType, unsigned tileX, unsigned tileY, unsigned sex, unsigned clothType,
                         unsigned jobType) {
    engine::log("%s start",
                "int GameScene::addPlayer(unsigned int, unsigned int, unsigned int, unsigned int, unsigned int, "
                "unsigned int)");
    if (!m_charManager) return -1;
    const int index = m_charManager->addChar(peopleType, sex, clothType, tileX, tileY, jobType);
    if (index < 0) return -1;
    GCharacter* character = characterAt(m_charManager.get(), std::size_t(index));
    if (m_isometricManager) {
        m_isometricManager->setCharacterObjectIDFromTile(index, int(tileX), int(tileY), true);
        auto tile = IntPoint::create(int(tileX), int(tileY));
        if (auto position = m_isometricManager->getNextMapPosFromTilePos(tile.get()); position && character) {
            character->setM_mapPosX(float(position->x));
            character->setM_mapPosY(float(position->y));
            character->setStartTile();
            if (CpivCharacter* avatar = character->getM_pivCharacter())
                avatar->setCoord(float(position->x), float(position->y));
        }
    }
    setCharacterSprite(unsigned(index));
    engine::log("%s end",
                "int GameScene::addPlayer(unsigned int, unsigned int, unsigned int, unsigned int, unsigned int, "
                "unsigned int)");
    return index;
}

void GameScene::setCharacterSprite(unsigned index) {
    GCharacter* character = characterAt(m_charManager.get(), index);
    CpivCharacter* avatar = character ? character->getM_pivCharacter() : nullptr;
    if (!avatar || !m_characterLayer) return;
    avatar->setPosition({character->getM_mapPosX(), character->getM_mapPosY()});
    const bool inShop = m_isometricManager && m_isometricManager->isCharacterInShop(int(character->getM_currTileX()),
                                                                                    int(character->getM_currTileY()));
    if (!avatar->getParent()) m_characterLayer->addChild(avatar, inShop ? 4 : 2);
}

int GameScene::getPlayerGuestCount() {
    if (!m_charManager) return 0;
    int count = 0;
    for (const auto& entry : *m_charManager->getM_charInstance()) {
        auto* character = dynamic_cast<GCharacter*>(entry.get());
        if (character && character->getM_peopleType() == PeopleType::Customer) ++count;
    }
    return count;
}

void GameScene::addPlayerByTimer(long long) {
    if (m_gameState == GameState::Decoration) return;
    if (m_gamePopupState != PopupState::Playing && m_gamePopupState != PopupState::FriendShopPlaying) return;
    auto* state = PivGameData::sharedData();
    const double waited = state->getM_lastPlayerAddedTime() + double(m_frameDelta);
    state->setM_lastPlayerAddedTime(waited);
    if (waited < state->getM_createClientTime()) return;
    engine::log("%s start", "void GameScene::addPlayerByTimer(long long int)");
    m_isFixedLook = false;
    unsigned sex = 0;
    if (int(m_staffList->count()) + getPlayerGuestCount() < kTimedCustomerLimit) {
        sex = random(0, 1000) <= 299 ? 1 : 0;
    } else {
        m_isFixedLook = true;
        sex = unsigned(m_fixedSex);
    }
    if (m_charManager)
        addPlayer(PeopleType::Customer, m_charManager->getEntranceTileX(), m_charManager->getEntranceTileY(), sex, 0,
                  0);
    state->setM_lastPlayerAddedTime(0);
    engine::log("%s end", "void GameScene::addPlayerByTimer(long long int)");
}

void GameScene::setClerkClothes(unsigned index, engine::Array* record) {
    GCharacter* character = characterAt(m_charManager.get(), index);
    CpivCharacter* avatar = character ? character->getM_pivCharacter() : nullptr;
    if (!avatar) return;
    engine::String* clothes = field(record, 3);
    const std::vector<int> slots = clothesSlotsOf(clothes ? clothes->text() : std::string());
    avatar->setSetClothes(slots[0], slots[1], slots[2], slots[9], slots[10], slots[6]);
}

void GameScene::clerkCreate() {
    if (!m_isometricManager || !m_charManager) return;
    m_allSewingMachine->removeAllObjects();
    auto machines = engine::Array::create();
    m_isometricManager->getAllSewingMachine(machines.get());
    for (const auto& entry : *machines) {
        auto record = engine::Dictionary::create();
        record->setObject(entry, "SewingID");
        m_allSewingMachine->addObject(record);
    }

    for (const auto& entry : *m_staffList) {
        auto* record = dynamic_cast<engine::Array*>(entry.get());
        if (!record) continue;
        engine::String* id = field(record, 0);
        engine::String* job = field(record, 2);
        engine::String* sexText = field(record, 4);
        const unsigned clothType = id ? unsigned(PivUtility::GetPlayerType(id)) : 0;
        // The sex indexes a two-row table, so any value but 0 is taken as 1.
        const unsigned sex = (sexText && sexText->intValue() != 0) ? 1 : 0;
        const std::string jobText = job ? job->text() : std::string();
        if (jobText == "1") {
            engine::RefPtr<IntPoint> place =
                m_isometricManager->getItemPosition(ItemType::Sewing, static_cast<engine::Object*>(nullptr));
            if (place && (place->x != 0 || place->y != 0)) {
                const int target = m_isometricManager->getItemTarget(ItemType::Sewing, true);
                const int index = addPlayer(PeopleType::Staff, unsigned(place->x), unsigned(place->y), sex, clothType,
                                            JobType::SewingClerk);
                if (index < 0) continue;
                record->addObject(MakeCCString("%d", index));
                setClerkClothes(unsigned(index), record);
                GCharacter* clerk = characterAt(m_charManager.get(), std::size_t(index));
                const bool making = isMachineWorking(target);
                if (clerk) {
                    clerk->setM_AIState(making ? AiState::SewingClerkAtWork : AiState::SewingClerkIdle);
                    clerk->setM_usingTarget(unsigned(target));
                    clerk->setM_usingTargetKind(TargetKind::SewingMachine);
                }
                for (const auto& machineEntry : *m_allSewingMachine) {
                    auto* machine = dynamic_cast<engine::Dictionary*>(machineEntry.get());
                    if (machine && PivUtility::valueForKeyInt("SewingID", machine) == target) {
                        machine->setObject(MakeCCString("%d", index), "ClerkID");
                        break;
                    }
                }
                continue;
            }
            // No free machine: the sewing clerk serves at the counter.
            int x = 0, y = 0;
            for (int tries = 0; tries <= 1000; ++tries) {
                x = m_clerkBaseTileX + random(0, kClerkAreaColumns);
                y = m_clerkBaseTileY + random(0, kClerkAreaRows);
                if (m_isometricManager->isRealShopTile(x, y) && !m_isometricManager->isCharacterExist(x, y)) break;
            }
            placeCounterClerk(record, unsigned(x), unsigned(y), sex, clothType);
        } else if (jobText == "0") {
            int x = 0, y = 0;
            for (int tries = 0; tries < 1000; ++tries) {
                x = m_clerkBaseTileX + random(0, kClerkAreaColumns);
                y = m_clerkBaseTileY + random(0, kClerkAreaRows);
                if (m_isometricManager->isRealShopTile(x, y) && m_isometricManager->isFurnitureEmptyArea(x, y) &&
                    !m_isometricManager->isCharacterExist(x, y))
                    break;
            }
            placeCounterClerk(record, unsigned(x), unsigned(y), sex, clothType);
        }
    }
    UpdatePopularPoint();
    // The portraits of the people without a photo show them as they now stand in the shop.
    UserPhotoSprite::showPeopleOnPlaceholders();
}

engine::RefPtr<engine::Sprite> GameScene::copyOfStaffMember(const std::string& id) {
    if (!m_staffList || !m_charManager || id.empty()) return {};
    constexpr std::size_t kCharacterIndex = 5;  // appended by clerkCreate
    for (const auto& entry : *m_staffList) {
        auto* record = dynamic_cast<engine::Array*>(entry.get());
        engine::String* member = record ? field(record, 0) : nullptr;
        engine::String* index = record ? field(record, kCharacterIndex) : nullptr;
        if (member && index && member->text() == id && index->intValue() >= 0)
            return m_charManager->copyCharacterWithIndex(unsigned(index->intValue()));
    }
    return {};
}

void GameScene::placeCounterClerk(engine::Array* record, unsigned x, unsigned y, unsigned sex, unsigned clothType) {
    const int index = addPlayer(PeopleType::Staff, x, y, sex, clothType, JobType::CounterClerk);
    if (index < 0) return;
    record->addObject(MakeCCString("%d", index));
    setClerkClothes(unsigned(index), record);
    if (GCharacter* clerk = characterAt(m_charManager.get(), std::size_t(index)))
        clerk->setM_AIState(AiState::CounterClerkIdle);
}

bool GameScene::isMachineWorking(int machineId) const {
    for (const auto& entry : *m_WorkingSewing) {
        auto* working = dynamic_cast<engine::Dictionary*>(entry.get());
        if (working && PivUtility::valueForKeyInt("ID", working) == machineId) return true;
    }
    return false;
}

void GameScene::allUserCreate(bool ownRecord, unsigned sex) {
    engine::log("%s start", "void GameScene::allUserCreate(bool, unsigned int)");
    if (ownRecord) {
        // A new player works as the shop's counter clerk.
        auto* user = WZUserData::sharedWZUserData();
        auto record = engine::Array::create();
        record->addObject(engine::String::create(user->getSocialID()));
        record->addObject(engine::String::create(user->getServerNickName()));
        record->addObject(engine::String::create("0"));
        record->addObject(engine::String::create(kNewPlayerClothes[sex != 0 ? 1 : 0]));
        record->addObject(engine::String::create(sex != 0 ? "1" : "0"));
        m_staffList->addObject(record);
        clerkCreate();
        AddPasserByStand();
    } else {
        PivSendData::callStaffListForSetting();
    }
    engine::log("%s end", "void GameScene::allUserCreate(bool, unsigned int)");
}

void GameScene::deletePlayer(unsigned index) {
    returnFuniture(index);
    m_deleteQueue->addObject(MakeCCString("%u", index));
}

void GameScene::returnFuniture(unsigned index) {
    GCharacter* character = characterAt(m_charManager.get(), index);
    if (!character || character->getM_usingTarget() == 0 || !m_isometricManager) return;
    if (character->getM_usingTargetKind() == TargetKind::Hanger)
        m_isometricManager->returnTarget(int(TargetKind::Hanger), int(character->getM_usingTarget()),
                                         int(character->getM_subUsingTarget()));
    else
        m_isometricManager->returnTarget(int(character->getM_usingTargetKind()), int(character->getM_usingTarget()), 0);
    character->setM_usingTargetKind(TargetKind::None);
}

void GameScene::characterDelete() {
    if (!m_deleteQueue || !m_charManager) return;
    while (!m_deleteQueue->empty()) {
        auto* text = dynamic_cast<engine::String*>(m_deleteQueue->lastObject());
        const int index = text ? text->intValue() : -1;
        m_deleteQueue->removeLastObject();
        GCharacter* character = index >= 0 ? characterAt(m_charManager.get(), std::size_t(index)) : nullptr;
        if (!character) continue;
        // Id 0 is no reservation: giving it back would put 0 on a free list.
        if (character->isTargetExist() && character->getM_usingTarget() != 0 && m_isometricManager)
            m_isometricManager->returnTarget(int(character->getM_usingTargetKind()), int(character->getM_usingTarget()),
                                             0);
        character->setM_usingTarget(0);
        if (m_isometricManager) {
            // Walking does not move the tile record, so it is taken from the tile the character was made on.
            m_isometricManager->deleteCharacterInfo(int(character->getCreationTileX()),
                                                    int(character->getCreationTileY()), index);
        }
        m_charManager->deleteChar(unsigned(index));
    }
}

void GameScene::deleteAllPlayer() {
    engine::log("%s start", "void GameScene::deleteAllPlayer()");
    DeleteStateBalloonForce();
    if (m_charManager) {
        std::vector<unsigned> live;
        for (const auto& entry : *m_charManager->getM_charInstance())
            if (auto* character = dynamic_cast<GCharacter*>(entry.get())) live.push_back(character->getM_charIndex());
        for (unsigned index : live) deletePlayer(index);
        characterDelete();

        const unsigned slots = m_charManager->getM_maxChar();
        engine::Array* freeIndices = m_charManager->getM_stackChar();
        engine::Array* characters = m_charManager->getM_character();
        freeIndices->removeAllObjects();
        characters->removeAllObjects();
        for (unsigned i = 0; i < slots; ++i) {
            freeIndices->addObject(MakeCCString("%u", i));
            characters->addObject(engine::make<engine::Object>());
        }
        m_charManager->getM_charInstance()->removeAllObjects();
        m_charManager->clearDeliveryIndex(1);
    }
    engine::log("%s end", "void GameScene::deleteAllPlayer()");
}

void GameScene::addPlayersInShop() {
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    if (level > 2 && m_isometricManager) {
        const int count = level / 15 + 2;
        for (int n = 0; n < count; ++n) addLoadedCustomer();
    }
    m_isInitPopulation = false;
}

void GameScene::addLoadedCustomer() {
    engine::RefPtr<IntPoint> door =
        m_isometricManager->getItemPosition(ItemType::Door, static_cast<engine::Object*>(nullptr));
    if (!door || (door->x == 0 && door->y == 0)) return;
    int x = 0, y = 0;
    bool found = false;
    for (int tries = 0; tries <= 500 && !found; ++tries) {
        x = 5 + random(0, 10);
        y = 23 + random(0, 19);
        found = m_isometricManager->isRealShopTile2(x, y) &&
                m_isometricManager->checkAccessableTile(door->x, door->y, x, y);
    }
    if (!found) return;
    const int pick = random(0, 10);
    m_isFixedLook = false;
    unsigned sex = 0;
    if (int(m_staffList->count()) + getPlayerGuestCount() < kLoadedCustomerLimit) {
        sex = random(0, 1000) < 300 ? 1 : 0;
    } else {
        m_isFixedLook = true;
        sex = unsigned(m_fixedSex);
    }
    const int index = addPlayer(PeopleType::Customer, unsigned(x), unsigned(y), sex, 0, 0);
    GCharacter* customer = index >= 0 ? characterAt(m_charManager.get(), std::size_t(index)) : nullptr;
    if (!customer) return;
    unsigned aiState = AiState::Browse;
    if (pick <= 2) {
        aiState = AiState::ToMannequin;
    } else if (pick <= 4) {
        aiState = AiState::ToHanger;
    } else if (pick <= 6) {
        aiState = wantFromStock(*customer, index);
    } else if (pick == 7) {
        aiState = AiState::ToFittingRoom;
    }
    customer->setM_AIState(aiState);
    customer->setM_state(MoveState::Wait);
}

unsigned GameScene::wantFromStock(GCharacter& customer, int index) {
    engine::Array* stock = m_stackHanger.get();
    if (!stock || stock->empty()) return AiState::Browse;
    auto* record = stock->at<engine::Dictionary>(std::size_t(random(0, int(stock->count()))));
    if (!record) return AiState::Browse;
    auto want = engine::Dictionary::create();
    want->setObject(MakeCCString("%d", index), "ID");
    for (const char* key : {"LicenseNum", "Kind", "Type", "Cost", "Price", "Name", "Mpose", "EXP"})
        if (engine::Object* value = record->objectForKey(key))
            want->setObject(engine::RefPtr<engine::Object>(value), key);
    if (customer.getM_wantList()) customer.getM_wantList()->addObject(want);
    auto* ea = record->get<engine::String>("EA");
    if (!ea) return AiState::ToHanger;
    // Only the count is taken away: at 1 the key goes and the record stays in the stock.
    if (ea->intValue() >= 2)
        record->setObject(MakeCCString("%d", ea->intValue() - 1), "EA");
    else
        record->removeObjectForKey("EA");
    return AiState::WantsStockItem;
}

namespace {

// Sex or facing drawn at random.
constexpr int kRandom = -1;

struct PasserBy {
    int x, y;
    int sex;  // kRandom: drawn
    int animation;
    int facing;      // 1, or kRandom: 1 or -1
    bool guestLook;  // dressed as a customer of that sex
};

constexpr PasserBy kMultiplexPassers[] = {
    {10, 16, 1, 335, 1, false},
    {10, 16, 1, 330, 1, false},
    {10, 4, 1, 345, 1, false},
    {10, 4, 1, 340, 1, false},
    {3, 66, 1, 355, 1, false},
    {3, 66, 1, 350, 1, false},
    {8, 52, kRandom, 90, kRandom, true},
    {8, 19, kRandom, 85, kRandom, true},
    {17, 44, kRandom, 95, 1, true},
    {17, 43, kRandom, 100, 1, true},
    {6, 56, kRandom, 235, kRandom, true},
    {14, 25, kRandom, 230, kRandom, true},
    {3, 44, kRandom, 250, kRandom, true},
    {4, 46, kRandom, 250, kRandom, true},
    {13, 57, kRandom, 85, kRandom, true},
    {13, 1, kRandom, 85, kRandom, true},
    {4, 0, kRandom, 90, kRandom, true},
};
static_assert(std::size(kMultiplexPassers) == 17);

constexpr PasserBy kLuxurymallPassers[] = {
    {17, 8, 0, 445, 1, false},
    {17, 8, 0, 450, 1, false},
    {15, 22, 0, 455, 1, false},
    {15, 22, 0, 460, 1, false},
    {11, 17, 0, 440, 1, false},
    {11, 17, 0, 430, 1, true},
    {11, 17, 1, 425, 1, true},
    {11, 17, 0, 415, 1, false},
    {11, 17, 1, 410, 1, true},
    {11, 17, 0, 405, 1, true},
    {11, 17, 0, 400, 1, false},
    {17, 35, 0, 395, 1, false},
    {17, 35, 1, 380, 1, true},
    {17, 35, 1, 375, 1, true},
    {17, 35, 0, 370, 1, true},
    {17, 35, 0, 365, 1, true},
    {17, 35, 0, 360, 1, false},
    {16, 29, kRandom, 85, kRandom, true},
    {7, 60, kRandom, 100, 1, true},
    {7, 61, kRandom, 95, 1, true},
    {5, 58, kRandom, 235, kRandom, true},
    {14, 20, kRandom, 230, kRandom, true},
    {9, 65, kRandom, 250, kRandom, true},
    {9, 64, kRandom, 250, kRandom, true},
    {18, 49, kRandom, 85, kRandom, true},
    {2, 36, kRandom, 85, kRandom, true},
};
static_assert(std::size(kLuxurymallPassers) == 26);

}  // namespace

void GameScene::AddPasserByStand() {
    const int mall = PivGameData::sharedData()->getM_cityNo();
    if ((mall == CityType::Multiplex || mall == CityType::Luxurymall) && m_passerByCount == 0) {
        const auto passers = mall == CityType::Multiplex ? std::span<const PasserBy>(kMultiplexPassers)
                                                         : std::span<const PasserBy>(kLuxurymallPassers);
        for (const PasserBy& passer : passers) {
            const unsigned sex = passer.sex == kRandom ? unsigned(random(0, 2)) : unsigned(passer.sex);
            const int facing = passer.facing == kRandom ? (random(0, 2) == 0 ? -1 : 1) : passer.facing;
            const int index = addPlayer(kPeoplePasserBy, unsigned(passer.x), unsigned(passer.y), sex, 0, 0);
            GCharacter* character = index >= 0 ? characterAt(m_charManager.get(), std::size_t(index)) : nullptr;
            if (!character) continue;
            character->setM_AIState(AiState::PasserBy);
            if (CpivCharacter* avatar = character->getM_pivCharacter()) avatar->setAnimation(passer.animation, facing);
            if (passer.guestLook) character->setCharClothType(m_charManager->getClothTypeForGuest(sex));
        }
    }
    ++m_passerByCount;
}
