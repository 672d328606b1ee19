// The answers about staff and clothes: the new character, hiring, dismissing and saving staff, the clothes batch
// of the dressing room and the wardrobe. The staff lists themselves are answered with the shop load.
#include "app/PivGameData.h"
#include "net/PivSendData.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"
#include "shopfloor/dressing/GameSceneCharac.h"
#include "shopfloor/staff/CGameSceneEmployee.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// The open panels, found as the scene's children so that a panel already closed is never reached.
GameSceneCharac* openDressingRoom(GameScene* scene) {
    // The cast also gives null when the child under this tag is of another class, so callers need
    // only the one null test.
    return scene ? dynamic_cast<GameSceneCharac*>(scene->getChildByTag(int(PopupState::Charac))) : nullptr;
}

CGameSceneEmployee* openStaffScreen(GameScene* scene) {
    return scene ? dynamic_cast<CGameSceneEmployee*>(scene->getChildByTag(int(PopupState::Employee))) : nullptr;
}

// Callers need not know whether such a quest is running: with no manager, or a kind that is not
// live, the call does nothing.
void advanceQuest(QUEST_KIND kind) {
    QuestManager* quests = QuestManager::sharedQuestManager();
    if (quests && quests->IsLiveQuestKind(kind)) quests->Change_Quest_Value(kind, 0, 1);
}

// Scope guard for the log. The end line is written by the destructor, so the early returns in the
// handlers below still close their pair. It must be a named local, since an unnamed temporary
// would log its end at once.
struct Logged {
    explicit Logged(const char* name) : m_name(name) { engine::log("--------[%s start]---------", m_name); }
    ~Logged() { engine::log("--------[%s end]---------", m_name); }
    // Only the pointer is kept, so the name has to outlive the guard; __PRETTY_FUNCTION__ does,
    // being a static array.
    const char* m_name;
};

}  // namespace

void PivCallBack::callBackNewCharacMake(ReplyMap* reply) {
    Logged logged(__PRETTY_FUNCTION__);
    if (!replies::isOk(*this, reply)) return;
    if (GameSceneUI* hud = replies::shopHud()) {
        // Everything is shown first and the three gauges hidden afterwards; in the reverse order
        // the first call could bring them back.
        hud->setVisibleAllUI(true);
        hud->hideAPGageUI();
        hud->hideXPGaugeUI();
        hud->hidePopularityGaugeUI();
    }
}

void PivCallBack::callBackHireStaff(ReplyMap* reply) {
    Logged logged(__PRETTY_FUNCTION__);
    // The text is read here rather than through isOk because three outcomes are told apart: OK,
    // INVALID_DATE and any other refusal.
    const std::string answer = getValueStringFromMap(reply, "return");
    GameScene* scene = replies::shopScene();
    if (answer == "OK") {
        const auto data = getValueMapFromMap(reply, "data");
        // Empty when the data map is missing or the number does not pass the check against kCount,
        // and the hire then goes on without touching the totals.
        const auto cash = data ? getCheckedNumberFromMap(data.get(), "cash", ReplyRanges::kCount) : std::nullopt;
        if (cash && *cash != 0) replies::storeTotals({.cash = cash});
        PivSendData::callStaffListForPopup();
        advanceQuest(QUEST_KIND_STAFF_HIRED);
        return;
    }
    if (answer == "INVALID_DATE") {
        // The event is over: the staff screen closes as from its staff tab, and says why.
        if (CGameSceneEmployee* screen = openStaffScreen(scene)) {
            // Closing may take the screen out of the scene, so this reference keeps it alive until
            // BackToGamePlay has returned.
            engine::RefPtr<CGameSceneEmployee> held(screen);
            if (scene->getChildByTag(int(PopupState::NpcPromotion)))
                scene->removeChildByTag(int(PopupState::NpcPromotion), true);
            if (scene->getGamePopupState() != PopupState::Employee)
                scene->setGamePopupState(PopupState::Employee, true, true);
            // The tab is chosen before BackToGamePlay runs, so that the closing follows the staff
            // tab's path.
            screen->setM_nState(CGameSceneEmployee::kClerks);
            screen->BackToGamePlay();
        }
        // Pushed even if the staff screen is already gone, so the player still learns why the hire
        // failed.
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::EventOver);
        return;
    }
    // Any other refusal leaves the screen emptied for the answer: the staff list rebuilds it.
    if (openStaffScreen(scene)) PivSendData::callStaffListForPopup();
}

void PivCallBack::callBackKickStaff(ReplyMap* reply) {
    Logged logged(__PRETTY_FUNCTION__);
    // Only an accepted dismissal counts for the quest, while the list is requested after a refusal
    // too.
    if (replies::isOk(*this, reply)) advanceQuest(QUEST_KIND_STAFF_DISMISSED);
    PivSendData::callStaffListForPopup();
}

// The answer's content is ignored; its arrival is only logged.
void PivCallBack::callBackSaveStaff(ReplyMap*) {
    Logged logged(__PRETTY_FUNCTION__);
}

void PivCallBack::callBackBatchClothesSet(ReplyMap* reply) {
    Logged logged(__PRETTY_FUNCTION__);
    if (!replies::isOk(*this, reply)) return;
    GameScene* scene = replies::shopScene();
    if (!scene) return;
    // One answer serves two panels, and the popup state picks between them. The dressing room is
    // updated in place, the staff screen by a new list request, and in any other state nothing
    // happens.
    if (scene->getGamePopupState() == PopupState::Charac) {
        if (GameSceneCharac* room = openDressingRoom(scene)) {
            engine::RefPtr<GameSceneCharac> held(room);
            room->ResultBuyClothes(true);
            room->UpdatePopularPoint();
            room->UpdatePopularPointChar();
        }
    } else if (scene->getGamePopupState() == PopupState::Employee) {
        PivSendData::callStaffListForSetting();
    }
}

void PivCallBack::callBackMyClothesList(ReplyMap* reply) {
    Logged logged(__PRETTY_FUNCTION__);
    if (!replies::isOk(*this, reply)) return;
    GameScene* scene = replies::shopScene();
    GameSceneCharac* room = openDressingRoom(scene);
    const auto list = getValueListFromMap(reply, "data");
    auto items = engine::Array::create();
    // A missing list counts as an empty one: the condition fails before size is read.
    for (unsigned i = 0; list && i < list->size(); ++i) {
        const auto element = getElementListFromList(list.get(), i);
        if (!element) continue;
        const int slot = getElementIntergerFromList(element.get(), 0);
        const int type = getElementIntergerFromList(element.get(), 1);
        // ReverseNumWithKind is called on the open panel; without a panel the static
        // ReverseNumWithKind_2 takes the same slot and type.
        const int kind = !scene ? 0
                         : room ? room->ReverseNumWithKind(slot, type)
                                : GameSceneCharac::ReverseNumWithKind_2(slot, type);
        // Each record holds only strings. An element of 2, 5, 9, 3 gives Type "5" and Qty "3",
        // with Kind worked out from slot 2 and type 5; position 2, here the 9, is not read. An
        // absent text becomes an empty string.
        auto record = engine::Dictionary::create();
        record->setString(std::to_string(kind), "Kind");
        const engine::String* typeText = getElementObjectPointFromList(element.get(), 1);
        const engine::String* quantity = getElementObjectPointFromList(element.get(), 3);
        record->setString(typeText ? typeText->text() : std::string(), "Type");
        record->setString(quantity ? quantity->text() : std::string(), "Qty");
        items->addObject(record);
    }
    // A wardrobe that arrives after the dressing room has closed has nowhere to go.
    if (items->empty() || !room) return;
    engine::RefPtr<GameSceneCharac> held(room);
    // The items go in before the reset, so that the reset already finds them in the panel.
    room->addMyItemsWithList(items.get());
    room->resetDPList();
}
