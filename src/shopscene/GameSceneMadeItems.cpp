// The sewing step of every play frame: a working machine hands each finished piece to its clerk, and the last piece
// reports the production, hangs the clothes and sends the clerk to carry them to a hanger.
#include <string>

#include "app/PivGameData.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"

namespace {

constexpr int kOrderKind = 7;  // clothes made for an order are delivered, not hung
constexpr unsigned kAiCarryToHanger = 72;
constexpr const char* kCarriedKeys[] = {"LicenseNum", "Kind", "Type", "Cost", "Price", "Name", "Mpose", "EXP", "EA"};

// The clerk bound to the machine: the first machine record of that id with a clerk; the walk ends at a record
// without an id.
int clerkOfMachine(engine::Array* machines, const std::string& machineId) {
    for (const auto& entry : *machines) {
        auto* machine = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!machine || !machine->objectForKey("SewingID")) break;
        if (machine->valueForKey("SewingID") == machineId && machine->objectForKey("ClerkID"))
            return PivUtility::valueForKeyInt("ClerkID", machine);
    }
    return -1;
}

}  // namespace

engine::RefPtr<engine::Array> GameScene::madeItemReport(engine::Array* makingList) {
    auto report = engine::Array::create();
    for (const auto& entry : *makingList) {
        auto* making = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!making) continue;
        auto row = engine::Array::create();
        if (making->objectForKey("OrderID")) {
            row->addObject(MakeCCString("%d", intOf(making, "OrderID")));
            row->addObject(engine::String::create("-1"));
        } else {
            row->addObject(engine::String::create("-1"));
            row->addObject(MakeCCString("%d", intOf(making, "LicenseNum")));
        }
        row->addObject(engine::String::create(making->valueForKey("TotalEA")));
        report->addObject(row);
    }
    return report;
}

void GameScene::addMadeItem() {
    if (!m_WorkingSewing || !m_isometricManager || !m_charManager) return;
    std::vector<std::size_t> finished;
    for (std::size_t w = 0; w < m_WorkingSewing->count(); ++w) {
        auto* working = m_WorkingSewing->at<engine::Dictionary>(w);
        if (!working || !working->objectForKey("ID")) continue;
        const std::string machineId = working->valueForKey("ID");
        CSewingMachine* machine = m_isometricManager->getSewingMachine(unsigned(std::stoul(machineId)));
        if (!machine || machine->getM_makingList()->empty()) continue;
        auto* making = machine->getM_makingList()->at<engine::Dictionary>(0);
        if (!making || !making->objectForKey("MakeTime") || !machine->getM_isMaking()) continue;
        const std::int64_t now = PivUtility::getRunningTime();
        const std::int64_t sewn = now - machine->getM_makingStartTime();
        // A piece whose start lies ahead would never be done: its time starts again.
        if (sewn < 0) machine->setM_makingStartTime(now);
        if (float(sewn) <= float(PivUtility::valueForKeyLongLong("MakeTime", making))) continue;

        // The production always names its clerk while it runs; without one the piece waits.
        const int clerkIndex = clerkOfMachine(m_allSewingMachine.get(), machineId);
        GCharacter* clerk =
            clerkIndex >= 0 ? m_charManager->getM_character()->at<GCharacter>(std::size_t(clerkIndex)) : nullptr;
        if (!clerk) continue;

        engine::Array* carried = clerk->getM_carryList();
        if (carried->empty()) {
            auto held = engine::Dictionary::create();
            for (const char* key : kCarriedKeys)
                if (engine::Object* value = making->objectForKey(key))
                    held->setObject(engine::RefPtr<engine::Object>(value), key);
            carried->addObject(held);
        } else if (auto* last = dynamic_cast<engine::Dictionary*>(carried->lastObject());
                   last && last->objectForKey("EA")) {
            last->setObject(MakeCCString("%d", intOf(last, "EA") + 1), "EA");
        }
        const int left = intOf(making, "EA") - 1;
        making->setObject(MakeCCString("%d", left), "EA");
        if (left > 0) {
            machine->setM_makingStartTime(now);
            continue;
        }

        engine::log("GameScene::addMadeItem() #1");
        if (!m_isVisiting) reportProduction(*machine, *clerk);
        engine::log("GameScene::addMadeItem() #3");
        machine->getM_makingList()->removeObjectAtIndex(0);
        if (machine->getM_makingList()->empty()) machine->setM_isMaking(false);
        clerk->setM_state(MoveState::Arrived);
        clerk->setM_nextAIState(kAiCarryToHanger);
        finished.push_back(w);

        auto* held = dynamic_cast<engine::Dictionary*>(carried->objectAt(0));
        if (!m_isVisiting && held) {
            // Shown only: the experience itself was reported with the production.
            const int exp = intOf(held, "EA") * intOf(held, "EXP");
            if (PivSpriteMap* tile = m_isometricManager->getShopTilePivSpriteMap(int(clerk->getM_currTileX()),
                                                                                 int(clerk->getM_currTileY())))
                if (EffectManager* effects = EffectManager::sharedMng())
                    effects->addEffectActionExp(this, exp, tile->getPosition(), {0, 0});
        }
        engine::log("GameScene::addMadeItem() #4");
        if (held && intOf(held, "Kind") == kOrderKind) carried->removeObjectAtIndex(0);
        if (auto* still = dynamic_cast<engine::Dictionary*>(carried->objectAt(0))) {
            clerk->setM_isLift(true);
            if (CpivCharacter* avatar = clerk->getM_pivCharacter())
                avatar->setLift(convertNum3(unsigned(intOf(still, "Kind")), intOf(still, "LicenseNum")));
        }
        engine::log("GameScene::addMadeItem() #5");
        machine->setM_makingStartTime(now);
    }
    for (auto it = finished.rbegin(); it != finished.rend(); ++it) m_WorkingSewing->removeObjectAtIndex(*it);
}

void GameScene::reportProduction(CSewingMachine& machine, GCharacter& clerk) {
    engine::Array* makingList = machine.getM_makingList();
    auto report = madeItemReport(makingList);
    auto* quests = QuestManager::sharedQuestManager();
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    PivGameData* state = PivGameData::sharedData();
    int licence = 0, total = 0;
    for (const auto& entry : *makingList) {
        auto* making = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!making) continue;
        // Reported now: the points of the run are spent for the server too.
        if (making->objectForKey(kUnreportedApKey)) state->removeUnreportedRunAP(intOf(making, kUnreportedApKey));
        licence = intOf(making, "LicenseNum");
        total = intOf(making, "TotalEA");
        if (quests) {
            if (quests->IsLiveQuestKind(QUEST_KIND(6))) quests->Change_Quest_Value(QUEST_KIND(6), licence, total);
            if (quests->IsLiveQuestKind(QUEST_KIND(31))) quests->Change_Quest_Value(QUEST_KIND(31), licence, total);
            if (quests->IsLiveQuestKind(QUEST_KIND(37)))
                quests->Change_Quest_Value(QUEST_KIND(37), intOf(making, "Kind"), total);
        }
        if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance())
            platform->fiveRocksEvent("make costume", std::to_string(level), making->valueForKey("Name"), total);
    }
    engine::log("GameScene::addMadeItem() #2");
    PivSendData::callMakeSave(report.get(), unsigned(state->secondsSinceAPGain()));

    auto* held = dynamic_cast<engine::Dictionary*>(clerk.getM_carryList()->objectAt(0));
    if (held && intOf(held, "Kind") != kOrderKind) {
        addItemToHangerWithLicenseNum(licence, total);
        state->setM_nextAmountNoticeTime(0);
        state->controlAmountNotice();
    }
}
