// Sewing machines from the map: a tap opens the sewing panel when the machine's clerk is free, and the panel's make
// button starts a production once action points, hanger room and the clerk allow it.
#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "net/PivSendData.h"
#include "production/sewing/CPannelSewing.h"
#include "quests/CPannelTutorial.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonKind.h"

namespace {

// Takes a sewing machine from tap to running production. tapSewingMachine filters the tap,
// SetSelectedSewingMachine checks the clerk and fills the panel, and SewingMachineStartMaking
// later repeats the checks before it spends action points and records the run. Machines and clerks
// are joined by the scene's machine records, where SewingID names the machine and ClerkID is an
// index into the character list. The clerk check passes its findings on through m_isClerkReady and
// the scene's clerk-away flag, so it must run before they are read.
constexpr int kTutorialTab = 7;
constexpr int kOrderKind = 7;
constexpr unsigned kAiStartSewing = 73;
constexpr QUEST_KIND kQuestApSpent = QUEST_KIND(21);
// Licence fields copied into a production. MakeTime is copied too but replaced once the number of
// pieces is known.
constexpr const char* kMakingKeys[] = {"LicenseNum", "Kind",  "Type",     "Cost", "Price",
                                       "Name",       "Mpose", "MakeTime", "EXP"};
constexpr const char* kPanelKeys[] = {"LicenseNum", "Kind", "Type", "Cost",    "Price", "Name",  "Mpose",
                                      "MakeTime",   "AP",   "EXP",  "LcLevel", "Level", "lcType"};

int level() {
    return WZUserData::sharedWZUserData()->getServerLevel();
}

void showPopup(unsigned kind) {
    PopupManager::sharedManager()->pushPopupOneButton(kind);
}

// Closing the popup gives the screen back to play rather than to the state it came from.
void showNoClerkPopup() {
    showPopup(OneButton::NoSewingStaff);
    PopupManager::sharedManager()->setSavedPopupState(int(PopupState::Playing));
}

}  // namespace

// False means the screen was not in play and nothing changed. The panel is only attached here;
// SetSelectedSewingMachine fills it afterwards.
bool GameScene::onStartSewing() {
    if (m_gamePopupState != PopupState::Playing) return false;
    setGamePopupState(PopupState::Sewing, true, true);
    if (!m_pannelSewing) m_pannelSewing = engine::make<CPannelSewing>();
    auto* panel = static_cast<CPannelSewing*>(m_pannelSewing.get());
    if (!panel->getParent()) addPanel(panel, PopupState::Sewing);
    // The chosen tab is static, so it outlasts a closed panel. Outside the tutorial a remembered
    // tab 7 is turned back to 0.
    if (!m_isTutorialMode && CPannelSewing::m_currentKind == kTutorialTab) {
        CPannelSewing::m_currentKind = 0;
        panel->HideAllCategory();
        panel->ShowCategory(0);
    }
    return true;
}

CPannelSewing* GameScene::getPannelSewing() {
    return dynamic_cast<CPannelSewing*>(m_pannelSewing.get());
}

// Finds the first record of the machine that has a ClerkID and looks that index up among the
// characters. recordIndex is written only when such a record exists, so a null result with an
// index set means a clerk is recorded but no character was found, while an untouched index means
// no clerk is recorded.
GCharacter* GameSceneTouch::clerkOfMachine(int machineId, int* recordIndex) const {
    engine::Array* machines = m_scene->getM_allSewingMachine();
    for (std::size_t i = 0; machines && i < machines->count(); ++i) {
        auto* machine = machines->at<engine::Dictionary>(i);
        if (!machine || PivUtility::valueForKeyInt("SewingID", machine) != machineId ||
            !machine->objectForKey("ClerkID"))
            continue;
        if (recordIndex) *recordIndex = int(i);
        const int index = PivUtility::valueForKeyInt("ClerkID", machine);
        GCharacterManager* people = m_scene->getM_charManager();
        return people && index >= 0 ? people->getM_character()->at<GCharacter>(std::size_t(index)) : nullptr;
    }
    return nullptr;
}

// True as soon as one recorded machine is running. Machines on the map without a record are not
// looked at.
bool GameSceneTouch::IsSewingMachineMaking() {
    CIsometricMap* map = m_scene->getM_isometricManager();
    engine::Array* machines = m_scene->getM_allSewingMachine();
    if (!map || !machines) return false;
    for (const auto& entry : *machines) {
        auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
        CSewingMachine* machine =
            record ? map->getSewingMachine(PivUtility::valueForKeyUInt("SewingID", record)) : nullptr;
        if (machine && machine->getM_isMaking()) return true;
    }
    return false;
}

// The result says only whether a clerk is recorded for the machine. Whether that clerk can work
// now is left in m_isClerkReady, and whether it is elsewhere in the scene's clerk-away flag, so a
// caller needs all three.
bool GameSceneTouch::IsExistClerkAtSewingMachineWithID(int id) {
    engine::Array* machines = m_scene->getM_allSewingMachine();
    engine::Dictionary* found = nullptr;
    std::size_t position = 0;
    engine::log("1");
    for (std::size_t i = 0; machines && i < machines->count(); ++i) {
        auto* machine = machines->at<engine::Dictionary>(i);
        if (machine && PivUtility::valueForKeyInt("SewingID", machine) == id && machine->objectForKey("ClerkID")) {
            found = machine;
            position = i;
            break;
        }
    }
    engine::log("2");
    if (!found) {
        engine::log("IsExistClerkAtSewingMachineWithID");
        return false;
    }
    const int clerkIndex = PivUtility::valueForKeyInt("ClerkID", found);
    // An index below 1 counts as not ready, yet the function still returns true and leaves the
    // clerk-away flag alone.
    if (clerkIndex < 1) {
        m_isClerkReady = false;
    } else {
        engine::log("ClerkID -> %d", clerkIndex);
        GCharacterManager* people = m_scene->getM_charManager();
        GCharacter* clerk = people ? people->getM_character()->at<GCharacter>(std::size_t(clerkIndex)) : nullptr;
        CpivCharacter* avatar = clerk ? clerk->getM_pivCharacter() : nullptr;
        // A missing clerk or avatar is treated as animation 0, so it also keeps the last
        // readiness.
        switch (avatar ? avatar->getAnimationID() : 0) {
            case 105:
            case 285:  // waiting at the machine
                // The clerk-away flag is not touched: SetSelectedSewingMachine reads it only when
                // the clerk is not ready.
                m_isClerkReady = true;
                break;
            case 25:
            case 125:  // sewing
                m_isClerkReady = false;
                m_scene->setM_isClerkAway(false);
                break;
            case 0:  // between animations: the last check stands
                break;
            default:
                m_isClerkReady = false;
                // Any other animation means the clerk is doing something else, which leads to the
                // no-clerk popup instead of the busy one.
                m_scene->setM_isClerkAway(true);
                break;
        }
    }
    // The notice is matched by the record's position in the machine list, not by the machine's id.
    if (GameSceneUI* hud = m_scene->getGameUI(); hud && hud->getM_sewingNoticeIndex() == int(position))
        hud->RemoveSNoticeBubble();
    return true;
}

// False means a refusal popup was shown. True covers the opened panel and also the case where
// onStartSewing declined because the screen was not in play.
bool GameSceneTouch::SetSelectedSewingMachine() {
    engine::log("select sewing");
    const int id = SelectedSewingMachine();
    engine::log("sewing index %d", id);
    const bool hasClerk = IsExistClerkAtSewingMachineWithID(id);
    engine::log("select sewing start");
    const bool tutorialStep19 = m_scene->getM_isTutorialMode() && m_scene->getM_isCurrTutorialStep() == 19;
    if (!hasClerk || !m_isClerkReady) {
        // The tutorial's sprites are cleared before the refusal popup is pushed.
        if (tutorialStep19)
            if (auto* tutorial = m_scene->getM_isPannelTutorial()) tutorial->RemoveSpritesFromMain();
        // A clerk in animation 125 is not ready but not away, so the busy popup appears; one in an
        // unlisted animation such as 40 is away, so the no-clerk popup does.
        if (!hasClerk || m_scene->getM_isClerkAway())
            showNoClerkPopup();
        else
            showPopup(OneButton::SewingBusy);
        return false;
    }
    if (!m_scene->onStartSewing()) return true;
    CIsometricMap* map = m_scene->getM_isometricManager();
    CSewingMachine* machine = map ? map->getSewingMachine(unsigned(id)) : nullptr;
    // The panel receives new dictionaries, so keys added or removed there do not alter the owned
    // licences. Fields a licence lacks are left out of the copy.
    auto licences = engine::Array::create();
    for (const auto& entry : *m_scene->getOwnLicense()) {
        auto* own = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!own) continue;
        auto copy = engine::Dictionary::create();
        for (const char* key : kPanelKeys)
            if (engine::Object* value = own->objectForKey(key))
                copy->setObject(engine::RefPtr<engine::Object>(value), key);
        for (const char* key : {"ServiceArray", "SupplyArray"})
            if (engine::Object* value = own->objectForKey(key))
                copy->setObject(engine::RefPtr<engine::Object>(value), key);
        licences->addObject(copy);
    }
    CPannelSewing* panel = m_scene->getPannelSewing();
    // If the map has no such machine, the panel is told it is idle with ability 0.
    panel->setVariableWithGold(int(m_gameData->getM_gold()), licences.get(), id, machine && machine->getM_isMaking(), 0,
                               machine ? machine->getM_ability() : 0, level(), m_scene->getCurrSewingKind(),
                               m_scene->getCurrSewingPage());
    panel->setOrderListWithArray(m_gameData->getM_orderListR());
    if (map) map->setM_isFurnitureSelected(false);
    return true;
}

// Every path returns true: the tap counts as handled even when nothing opens.
bool GameSceneTouch::tapSewingMachine() {
    const bool tutorial = m_scene->getM_isTutorialMode();
    const unsigned step = m_scene->getM_isCurrTutorialStep();
    // During the tutorial only steps 3 and 19 let a machine be tapped.
    if (tutorial && step != 3 && step != 19) return true;
    CIsometricMap* map = m_scene->getM_isometricManager();
    CSewingMachine* machine = map ? map->getSewingMachine(unsigned(SelectedSewingMachine())) : nullptr;
    engine::log("sewing start");
    // A selected part of a machine names no machine of its own: the tap is taken and does nothing.
    if (!machine || machine->getM_isMaking()) return true;
    if (tutorial) {
        // Permission is asked only after the machine is known to exist and be idle, so a tap
        // without effect never reaches this call.
        auto* tutorialPanel = m_scene->getM_isPannelTutorial();
        if (!tutorialPanel || !tutorialPanel->takeSewingMachinePermission()) return true;
    }
    engine::log("sewing working Not");
    // The HUD gives up its touch delegates only if the tap was not refused; after a refusal popup
    // they stay.
    if (SetSelectedSewingMachine()) {
        if (GameSceneUI* hud = m_scene->getGameUI()) {
            hud->removeTargetTouchDelegate();
            hud->removeMainMenuTouchDelegate();
        }
    }
    ui::click();
    return true;
}

// All refusals come before the first change to action points, production lists or the machine, so
// false means nothing was spent. Keep any new check above the clearing of the making list.
bool GameSceneTouch::SewingMachineStartMaking() {
    CPannelSewing* panel = m_scene->getPannelSewing();
    CIsometricMap* map = m_scene->getM_isometricManager();
    if (!panel || !map) return false;
    const int tab = CPannelSewing::m_currentKind;
    engine::Array* tabLicences = panel->getLicenseListOfTab(tab);
    // The make button's state serves as the row of the licence within the current tab.
    auto* licence =
        tabLicences ? tabLicences->at<engine::Dictionary>(std::size_t(CPannelSewing::IsButtonState_make())) : nullptr;
    const int machineId = panel->getIndex();
    CSewingMachine* machine = map->getSewingMachine(unsigned(machineId));
    if (!licence || !machine) return false;

    // The clerk: it must exist, and be waiting or sewing.
    int record = -1;
    GCharacter* clerk = clerkOfMachine(machineId, &record);
    // A record without a character is refused at once. A machine without a record passes here and
    // is stopped by the clerkUsable check, after the popups for points and hanger room have had
    // their turn.
    if (record >= 0 && !clerk) {
        showPopup(OneButton::NoSewingStaff);
        return false;
    }
    bool clerkUsable = false;
    if (CpivCharacter* avatar = clerk ? clerk->getM_pivCharacter() : nullptr) {
        const int animation = avatar->getAnimationID();
        // Wider than the check on tapping: animations 25 and 125, a clerk already sewing, are
        // accepted here as well.
        clerkUsable = animation == 25 || animation == 105 || animation == 125 || animation == 285;
        if (animation == 285) clerk->setEnableTouchAni(false);
    }

    // Pieces still being made will need hanger room too. Runs for orders are not in this sum,
    // because only other runs are added to the list below.
    int inProduction = 0;
    for (const auto& entry : *m_scene->getMakingItem())
        if (auto* making = dynamic_cast<engine::Dictionary*>(entry.get()))
            inProduction += PivUtility::valueForKeyInt("EA", making);
    const int perProduction = PivUtility::valueForKeyInt(tab == kTutorialTab ? "OrderEA" : "EA", licence);
    const float apCost = PivUtility::valueForKeyFloat("AP", licence);
    const int multiple = PivUtility::valueForKeyInt("Multiple", licence);
    const int kind = PivUtility::valueForKeyInt("Kind", licence);

    if (panel->getM_isMachineMaking()) {
        showPopup(OneButton::SewingBusy);
        return false;
    }
    // The AP are kept unsigned but may be driven below zero at level 1: read them back through int.
    const float ap = float(int(m_gameData->getM_AP()));
    // Level 1 is never stopped for lack of points: with 3 points and a cost of 5 the run starts
    // and the balance becomes -2.
    if (ap < apCost && level() != 1) {
        auto question = engine::make<PopupTwoButton>();
        question->initWithButtonText(POPUP_TWO_AP_SHORT);
        // Held in a member as well as on the scene, until releaseChargePopupAp drops it.
        m_chargePopupAp = question;
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
        m_scene->addChild(question.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
        return false;
    }
    // Kind 7 skips the hanger check. Otherwise 10 pieces times 3 with 20 in production asks for
    // room for 50, and a hanger that is already full refuses outright.
    if (kind != kOrderKind && (m_gameData->getM_amount() >= m_gameData->getM_hangerCapacity() ||
                               !isHasEnoughAmount(perProduction * multiple + inProduction))) {
        showPopup(OneButton::HangerTooSmall);
        return false;
    }
    if (!clerkUsable) {
        showPopup(OneButton::NoSewingStaff);
        return false;
    }

    const bool forOrder = licence->objectForKey("OrderID") != nullptr;
    const int orderId = forOrder ? PivUtility::valueForKeyInt("OrderID", licence) : 0;
    // An order's count comes from the panel's order list, not the licence, and the multiple
    // applies to both.
    const int count = forOrder ? panel->getOrderEa(orderId) : perProduction;
    const int pieces = count * multiple;
    // An order that is not in the panel's list makes nothing: refuse before anything is spent.
    if (pieces <= 0) return false;

    // The machine holds one production at a time, so what is left of the last one goes first.
    machine->getM_makingList()->removeAllObjects();
    auto making = engine::Dictionary::create();
    for (const char* key : kMakingKeys)
        if (engine::Object* value = licence->objectForKey(key))
            making->setObject(engine::RefPtr<engine::Object>(value), key);
    float newAp = ap - apCost;
    if (forOrder) {
        making->setObject(MakeCCString("%d", orderId), "OrderID");
        // Up to level 2 an order costs a fifth: with 30 points and a cost of 10, 28 remain. Runs
        // that are not for an order pay in full.
        if (level() <= 2) newAp = ap - apCost / 5;
    } else if (auto* quests = QuestManager::sharedQuestManager(); quests && quests->IsLiveQuestKind(kQuestApSpent)) {
        quests->Change_Quest_Value(kQuestApSpent, 4, int(apCost));
    }
    m_gameData->setM_AP(int(newAp));
    if (!forOrder) {
        // Until the run is reported, the points saved meanwhile give this cost back.
        const int cost = int(ap) - int(newAp);
        making->setObject(MakeCCString("%d", cost), GameScene::kUnreportedApKey);
        m_gameData->addUnreportedRunAP(cost);
    }
    making->setObject(MakeCCString("%d", pieces), "EA");
    making->setObject(MakeCCString("%d", pieces), "TotalEA");
    // Replaces the licence's MakeTime: 30 pieces give 333, the fraction being cut. The earlier
    // refusal of zero pieces keeps this division valid.
    making->setObject(MakeCCString("%lld", static_cast<long long>(10000.0f / float(pieces))), "MakeTime");
    machine->getM_makingList()->addObject(making);

    machine->setM_makingStartTime(PivUtility::getRunningTime());
    // The clock for regaining points starts only if it is at 0; one already running is not set
    // back.
    if (m_gameData->getM_lastAddAPtime() == 0) m_gameData->setM_lastAddAPtime(PivUtility::getRunningTimeSecond());

    auto working = engine::Dictionary::create();
    working->setObject(MakeCCString("%d", machineId), "ID");
    working->setObject(engine::RefPtr<engine::Object>(machine), "thisObject");
    m_scene->get_WorkingSewing()->addObject(working);

    // A usable clerk was required above, so the loop finds the same first matching record as
    // clerkOfMachine did.
    int clerkIndex = 0;
    for (const auto& entry : *m_scene->getM_allSewingMachine()) {
        auto* machineRecord = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!machineRecord || !machineRecord->objectForKey("ClerkID") ||
            PivUtility::valueForKeyInt("SewingID", machineRecord) != machineId)
            continue;
        working->setObject(engine::RefPtr<engine::Object>(machineRecord->objectForKey("ClerkID")), "ClerkID");
        clerkIndex = PivUtility::valueForKeyInt("ClerkID", machineRecord);
        if (GCharacter* sewer =
                m_scene->getM_charManager()
                    ? m_scene->getM_charManager()->getM_character()->at<GCharacter>(std::size_t(clerkIndex))
                    : nullptr) {
            // Marked as arrived with sewing as the next step, the clerk goes from waiting to work.
            sewer->setM_state(MoveState::Arrived);
            sewer->setM_nextAIState(kAiStartSewing);
        }
        break;
    }
    // This is the list summed for the hanger check at the next start, so leaving a run out would
    // let too much be made.
    if (!forOrder) {
        engine::log("%d", pieces);
        auto item = engine::Dictionary::create();
        item->setObject(engine::RefPtr<engine::Object>(licence->objectForKey("LicenseNum")), "LicenseNum");
        item->setObject(MakeCCString("%d", pieces), "EA");
        item->setObject(MakeCCString("%d", clerkIndex), "ClerkID");
        m_scene->getMakingItem()->addObject(item);
    }

    // Must follow the filling of the making list, which is where the order is read from.
    reportOrderProduction(*machine);
    markChosenOrder(*panel);
    machine->setM_isMaking(true);
    // Tab and page are remembered in the scene, and SetSelectedSewingMachine hands them to the
    // panel at the next opening.
    m_scene->setCurrSewingKind(CPannelSewing::m_currentKind);
    m_scene->setCurrSewingPage(CPannelSewing::m_currPage);
    engine::log("order employee create");
    return true;
}

// Sends the first production that has an OrderID other than 0 and stops there; a run that is not
// for an order sends nothing.
void GameSceneTouch::reportOrderProduction(CSewingMachine& machine) {
    for (const auto& entry : *machine.getM_makingList()) {
        auto* making = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!making || PivUtility::valueForKeyInt("OrderID", making) == 0) continue;
        // The call takes a list of orders, each a list of strings: order 12 with 30 pieces becomes
        // one entry of "12", "-1" and "30".
        auto order = engine::Array::create();
        order->addObject(MakeCCString("%d", PivUtility::valueForKeyInt("OrderID", making)));
        order->addObject(engine::String::create("-1"));
        order->addObject(engine::String::create(making->valueForKey("EA")));
        auto orders = engine::Array::create();
        orders->addObject(order);
        PivSendData::callMakeSave(orders.get(), unsigned(m_gameData->secondsSinceAPGain()));
        // Only an order of kind 7 also brings a delivery character into the shop.
        if (PivUtility::valueForKeyInt("Kind", making) == kOrderKind)
            if (GCharacterManager* people = m_scene->getM_charManager()) people->createDelivery(1);
        return;
    }
}

void GameSceneTouch::markChosenOrder(CPannelSewing& panel) {
    const int chosen = panel.getChosenOrderId();
    // -1 stands for no chosen order, and then neither the list nor the HUD is touched.
    if (chosen == -1) return;
    // The state is written into the game data's own order list, the same one the panel is filled
    // from at its next opening.
    if (engine::Array* orders = m_gameData->getM_orderListR())
        for (const auto& entry : *orders)
            if (auto* order = dynamic_cast<engine::Dictionary*>(entry.get());
                order && PivUtility::valueForKeyInt("OrderID", order) == chosen)
                order->setString("3", "OrderState");
    if (GameSceneUI* hud = m_scene->getGameUI()) hud->showOrderNotice();
}

// Lets go of the question about missing points. Taking it off the scene is not done here.
void GameSceneTouch::releaseChargePopupAp() {
    m_chargePopupAp = nullptr;
}
