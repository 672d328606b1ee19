// The replies that finish loading a shop after its record: the owned licences, the materials, the staff, the
// hanger stock, the order lists, and the money after a sewing run. Each moves the loading gauge on; the hanger
// stock, the last of them, takes the loading screen away.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacterManager.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "production/sewing/CPannelSewing.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopfloor/orders/CPannelOrderCheck.h"
#include "shopfloor/orders/OrderLists.h"
#include "shopfloor/staff/CGameSceneEmployee.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// Turns the shop-loading replies into the state the scene shows. They form a chain: the licence
// reply asks for the two order lists, the setting staff list rebuilds the characters and asks for
// the hanger stock, and the hanger reply fills the racks and ends the loading. Licences, stock and
// orders are refilled in place, in arrays held by the scene or PivGameData, and an entry that is
// not a list is skipped without giving up the rest. The population flag set by the staff reply
// decides whether the hanger reply adds shoppers. Both order lists go through one reader, steered
// by the functions passed to it.
constexpr int kFriendVisitFill = 100;  // a friend's hangers always show full
constexpr int kDesignerLevel = 4;      // the popular designer visits from the level above this
// The fields a hanger record takes over from its licence, besides the image name; the licence
// number and the piece count are written separately.
constexpr const char* kHangerKeys[] = {"Kind", "Type", "Cost", "Price", "Name", "Mpose", "MakeTime", "EXP"};

// Tests for null and for the range before stepping to the element, so callers may pass a list that
// never came. The loops below ask this first and skip an entry of any other type.
bool isList(const ReplyList* list, unsigned index) {
    return list && index < list->size() && std::next(list->begin(), index)->type == msgpack::type::ARRAY;
}

std::string textOrNumber(PivCallBack& callBack, const ReplyList* list, unsigned index) {
    // An element that yields no object becomes the empty text, so callers need no null test of
    // their own.
    const engine::String* text = callBack.getElementObjectPointFromList(list, index);
    return text ? text->text() : std::string();
}

// A staff record: site id, nickname, job, clothes, sex, as texts.
engine::RefPtr<engine::Array> staffRecord(PivCallBack& callBack, const ReplyList* entry) {
    // The order of these five is what readers rely on: the handlers compare position 0 with the
    // player's own id, and the log lines read 0 to 4. Job and sex are stored as decimal texts and
    // read back with intValue.
    auto record = engine::Array::create();
    record->addObject(engine::String::create(textOrNumber(callBack, entry, 0)));
    record->addObject(engine::String::create(textOrNumber(callBack, entry, 1)));
    record->addObject(engine::String::format("%d", callBack.getElementIntergerFromList(entry, 2)));
    record->addObject(engine::String::create(textOrNumber(callBack, entry, 3)));
    record->addObject(engine::String::format("%d", callBack.getElementIntergerFromList(entry, 4)));
    return record;
}

// The loading screen is up: a refusal here would leave it for ever.
void refusedDuringLoad() {
    GameSceneUI* hud = replies::shopHud();
    // Outside loading, a refusal shows no notice from here.
    if (hud && hud->getM_isLoadingShown()) replies::showServiceUnstable();
}

// The staff screen empties itself while a hire or a dismissal is answered and waits for the staff lists to build
// it again. Refused, it shows its staff tab from the list it has, so that it can be used and closed.
void staffListRefused(GameScene* scene) {
    // A promotion panel that is really on screen is left alone. The state NpcPromotion without
    // such a panel is the waiting case handled below.
    if (!scene || scene->getChildByTag(int(PopupState::NpcPromotion))) return;
    const unsigned popup = scene->getGamePopupState();
    if (popup != PopupState::Employee && popup != PopupState::NpcPromotion) return;
    auto* screen = dynamic_cast<CGameSceneEmployee*>(scene->getChildByTag(int(PopupState::Employee)));
    if (!screen) return;
    // Holds a reference of its own, so that the screen outlives the state change and the removal
    // of its sprites.
    engine::RefPtr<CGameSceneEmployee> held(screen);
    if (popup == PopupState::NpcPromotion) scene->setGamePopupState(PopupState::Employee, true, true);
    // Cleared before it is built again, so that nothing left on the screen is doubled.
    screen->RemoveSpritesFromScene();
    screen->EmployeeSpritesClerk();
}

}  // namespace

// Refills the scene's owned licences from pairs of licence number and level, registers them with
// GameSceneLicenses, then sets the next requests going. A refused reply, or one with no shop
// scene, changes nothing.
void PivCallBack::callBackMyLicense(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    engine::log(" callBackMyLicense 1");
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply) || !scene) {
        engine::log(" callBackMyLicense 7");
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    // A player may own no licence yet; a reply without the list at all cannot be read.
    const auto list = replies::needed(getValueListFromMap(reply, "data"), "data");
    if (list->empty()) return;
    engine::log(" callBackMyLicense 2");
    engine::Array* owned = scene->getOwnLicense();
    if (!owned) return;
    // The array is emptied only after the reply has proved to hold entries, and it is reused, so
    // pointers to it stay good.
    owned->removeAllObjects();
    engine::log(" callBackMyLicense 3");
    engine::log(">> tmpList->size() = %d", static_cast<int>(list->size()));
    engine::Array* table = ClicenseData::getLicensePtr();
    for (unsigned i = 0; i < list->size(); ++i) {
        if (!isList(list.get(), i)) continue;
        const auto entry = getElementListFromList(list.get(), i);
        const int licence = getElementIntergerFromList(entry.get(), 0);
        // A number the table does not hold names no licence.
        auto* record =
            (table && licence >= 0) ? table->at<engine::Dictionary>(static_cast<std::size_t>(licence)) : nullptr;
        // The sign is tested before the cast, because -1 as an unsigned index would be the largest
        // one there is. A number past the end of the table gives no record and is skipped here.
        if (!record) continue;
        // The list holds the table's own record, not a copy. The level written on the next line
        // therefore lands in the licence table too, and the loop further down reads it back
        // through the owned list.
        owned->addObject(record);
        record->setString(std::to_string(getElementIntergerFromList(entry.get(), 1)), "LcLevel");
    }
    scene->setM_isOwnLicenseChanged(true);
    engine::log(" callBackMyLicense 4");
    // A second loop, so that registering starts when the list is complete. Number and level come
    // from the records, not from the reply.
    for (const auto& held : owned->items()) {
        const auto* record = dynamic_cast<const engine::Dictionary*>(held.get());
        if (!record) continue;
        GameSceneLicenses::acquireLicenseWithNum(PivUtility::valueForKeyInt("LicenseNum", record),
                                                 PivUtility::valueForKeyInt("LcLevel", record));
    }
    engine::log(" callBackMyLicense 5");
    // Order lists belong to the player's own shop, so none are requested on a visit to a friend.
    if (!scene->getM_isVisiting()) {
        PivSendData::callOrderListR(0);
        PivSendData::callOrderListO();
    }
    engine::log(" callBackMyLicense 6");
    // This reply covers the stretch from 80 to 90; the setting staff list covers 90 to 100.
    replies::stepLoadingGauge(80, 90, 1.0f, -1);
    engine::log(" callBackMyLicense 7");
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Reads one map holding the owned materials under "mlist", today's materials under "mtoday" and
// the cleaning count. The parts do not depend on each other: a reply without materials can still
// bring today's codes.
void PivCallBack::callBackMyMtrlLoad(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (replies::isOk(*this, reply)) {
        const auto data = getValueMapFromMap(reply, "data");
        CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
        const auto materials = data ? getValueListFromMap(data.get(), "mlist") : nullptr;
        if (inventory) {
            if (!materials || materials->empty()) {
                // A player without materials still gets the one call, with null in place of a
                // pair.
                inventory->oneTimeInitWithData(nullptr);
            } else {
                for (unsigned i = 0; i < materials->size(); ++i) {
                    if (!isList(materials.get(), i)) continue;
                    const auto entry = getElementListFromList(materials.get(), i);
                    // The inventory is fed one pair per call, made of the entry's first two
                    // elements.
                    auto pair = engine::Array::create();
                    pair->addObject(engine::String::create(getElementObjectFromList(entry.get(), 0)));
                    pair->addObject(engine::String::create(getElementObjectFromList(entry.get(), 1)));
                    inventory->oneTimeInitWithData(pair.get());
                }
            }
        }
        PivGameData* state = PivGameData::sharedData();
        if (const auto today = data ? getValueListFromMap(data.get(), "mtoday") : nullptr) {
            CmtrlManager::createToDayItem();
            // The list is created on first use and kept from then on.
            if (!state->getM_todayMtrl()) {
                engine::log("callBackMyMtrlLoad today");
                state->setM_todayMtrl(engine::Array::create().get());
            }
            // The earlier codes are not removed: the new three go in front of them.
            // A code that is no material number is left out.
            unsigned placed = 0;
            // Takes three codes at most. The insert position moves only when a code is accepted,
            // so no gap appears: 12, an unfit code and 7, put before a held 5, give 12, 7, 5.
            for (unsigned i = 0; i < 3 && i < today->size(); ++i) {
                const auto code = getCheckedNumberFromList(today.get(), i, ReplyRanges::kCount);
                if (code) state->getM_todayMtrl()->insertObject(engine::String::format("%lld", *code), placed++);
            }
        }
        replies::storeCleaningCount(*this, data.get());
        // The book marks every material that was ever one of today's.
        if (const auto today = data ? getValueListFromMap(data.get(), "mtoday") : nullptr) {
            // Goes through the whole list, not just the first three, and appends without looking
            // whether a code is there already.
            for (unsigned i = 0; i < today->size(); ++i)
                state->getM_mtrlPurchaseList()->addObject(
                    engine::String::create(getElementObjectFromList(today.get(), i)));
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Refills the scene's staff list and makes the characters anew from it, then brings an open staff
// screen up to date and asks for the hanger stock. It serves both the loading and a later change
// of staff, which is why the current popup state is examined.
void PivCallBack::callBackStaffListForSetting(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply) || !scene) {
        // Both helpers test the situation themselves: the first acts only during loading, the
        // second only with the staff screen open. They can be called together for that reason.
        refusedDuringLoad();
        staffListRefused(scene);
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    const auto list = getValueListFromMap(reply, "data");
    engine::Array* staff = scene->getM_staffList();
    if (!staff) return;
    staff->removeAllObjects();
    // The player's id is compared as a number here, while the popup list below compares it as
    // text.
    const long long own = std::atoll(WZUserData::sharedWZUserData()->getSocialID().c_str());
    for (unsigned i = 0; list && i < list->size(); ++i) {
        if (!isList(list.get(), i)) continue;
        const auto entry = getElementListFromList(list.get(), i);
        auto record = staffRecord(*this, entry.get());
        // The player's own record goes to the front, whatever its place in the reply; the others
        // keep their order.
        if (record->at<engine::String>(0)->longLongValue() == own) {
            staff->insertObject(record, 0);
        } else {
            staff->addObject(record);
        }
    }
    // With no staff read, the characters now in the shop stay. Otherwise the items in making and
    // all characters are cleared before clerkCreate, so that nothing refers to the old figures
    // beside the new ones.
    if (staff->count() > 0) {
        if (scene->getMakingItem()) scene->getMakingItem()->removeAllObjects();
        scene->deleteAllPlayer();
        if (scene->getM_deleteQueue()) scene->getM_deleteQueue()->removeAllObjects();
        scene->clerkCreate();
        scene->AddPasserByStand();
        // The figures were just made again, so wings still running have to be attached again.
        if (PivGameData::sharedData()->getM_remainWing() > 0 && scene->getM_charManager()) {
            scene->getM_charManager()->attachWingAnimation();
            CPannelAddCashGold::WingClickCount += 1;
        }
    }
    // Set before the stock is requested below, because the hanger reply adds shoppers only when it
    // finds this flag.
    scene->setM_isInitPopulation(true);
    const unsigned popup = scene->getGamePopupState();
    auto* screen = dynamic_cast<CGameSceneEmployee*>(scene->getChildByTag(int(PopupState::Employee)));
    // An open staff screen loses its clerk sprites before they are built again. Coming from a
    // promotion, the state first returns to Employee and the tab is built without that removal. In
    // plain play only the HUD's notice bubble is brought up to date.
    if (popup == PopupState::Employee && screen) {
        screen->RemoveSpritesFromClerk();
        screen->EmployeeSpritesClerk();
        screen->ResetEmployeeDpList();
    } else if (popup == PopupState::NpcPromotion && screen) {
        scene->setGamePopupState(PopupState::Employee, true, true);
        screen->EmployeeSpritesClerk();
        screen->ResetEmployeeDpList();
    } else if (popup == PopupState::Playing) {
        if (GameSceneUI* hud = scene->getGameUI()) hud->NoticeBubble();
    }
    // Sent even when the staff list was empty, because the loading screen is taken down by the
    // answer to this request.
    PivSendData::callHangerStackLoad();
    replies::stepLoadingGauge(90, 100, 1.0f, -1);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Prepares the list of the staff screen, and either opens that screen or, if it is in use, passes
// the work on to the setting list.
void PivCallBack::callBackStaffListForPopup(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply) || !scene) {
        staffListRefused(scene);
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    const auto list = getValueListFromMap(reply, "data");
    // Collected in a new array that replaces the shared one in a single step, so the former list
    // stays whole until this one is ready.
    auto employees = engine::Array::create();
    const std::string own = WZUserData::sharedWZUserData()->getSocialID();
    for (unsigned i = 0; list && i < list->size(); ++i) {
        if (!isList(list.get(), i)) continue;
        const auto entry = getElementListFromList(list.get(), i);
        auto record = staffRecord(*this, entry.get());
        engine::log(" info SiteId   : %s ", record->at<engine::String>(0)->text().c_str());
        engine::log(" info NickNAme : %s ", record->at<engine::String>(1)->text().c_str());
        engine::log(" info Job      : %d ", record->at<engine::String>(2)->intValue());
        engine::log(" info C_Info   : %s ", record->at<engine::String>(3)->text().c_str());
        engine::log(" info Sex      : %d ", record->at<engine::String>(4)->intValue());
        if (record->at<engine::String>(0)->text() == own) {
            employees->insertObject(record, 0);
        } else {
            employees->addObject(record);
        }
    }
    CGameSceneEmployee::m_employeeList = employees;
    const unsigned popup = scene->getGamePopupState();
    // In these states no second screen is made. The setting list is requested instead, and its
    // handler redraws the screen that is there.
    if (popup == PopupState::Employee || popup == PopupState::Tutorial || popup == PopupState::NpcPromotion) {
        PivSendData::callStaffListForSetting();
    } else {
        auto screen = CGameSceneEmployee::create();
        // The shared list is already set when the screen is created. The state changes after the
        // screen has been added under the Employee tag, by which the staff handlers find it.
        if (screen) {
            scene->addChild(screen, ShopZOrder::Panel, int(PopupState::Employee));
            scene->setGamePopupState(PopupState::Employee, true, true);
            screen->showEmployee();
            PivUtility::MoveUiAnimation(screen.get(), tUiMove{}, engine::Point{});
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Expects a list whose element 0 holds the stock entries and whose element 1 is the sold amount.
// It rebuilds the hanger records, passes the totals to the furniture and opens the shop for play.
// A refusal returns before the loading screen is hidden, which is why the player is told.
void PivCallBack::callBackHangerStackLoad(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!replies::isOk(*this, reply) || !scene) {
        refusedDuringLoad();
        return;
    }
    const auto data = getValueListFromMap(reply, "data");
    // Anything but a list at position 0 counts as no stock. The rest still runs, so an empty shop
    // finishes loading too.
    const auto entries = isList(data.get(), 0) ? getElementListFromList(data.get(), 0) : nullptr;
    using ReplyRanges::kCount;
    // The sold amount waiting on the hangers and each stock count are counts; an entry whose count is none is left
    // out, and the pieces are summed so that they never pass the largest count.
    const int collected = static_cast<int>(getCheckedNumberFromList(data.get(), 1, kCount).value_or(0));
    engine::Array* stack = scene->getStackHanger();
    if (!stack) return;
    if (stack->count() > 0) stack->removeAllObjects();
    engine::log(" gameScene->getStackHanger() Size : %d ", static_cast<int>(stack->count()));
    engine::Array* licences = GameSceneLicenses::getAllLicense();
    int pieces = 0;
    for (unsigned i = 0; entries && i < entries->size(); ++i) {
        if (!isList(entries.get(), i)) continue;
        const auto entry = getElementListFromList(entries.get(), i);
        // The licence number may come as a number or as text, and it serves as the index into the
        // list of all licences.
        const int licence = replies::numberOrText(*this, entry.get(), 0);
        const auto stock = getCheckedNumberFromList(entry.get(), 1, kCount);
        const auto* source =
            (licences && licence >= 0) ? licences->at<engine::Dictionary>(static_cast<std::size_t>(licence)) : nullptr;
        if (!source || !stock) continue;
        // Cuts the count to the room left under the limit. Were the limit 100 with 70 pieces
        // counted, a stock of 50 would be entered as 30. The subtraction cannot go below zero,
        // since the sum never passes the limit.
        const int count = static_cast<int>(std::min<long long>(*stock, kCount.high - pieces));
        auto record = engine::Dictionary::create();
        record->setString(std::to_string(licence), "LicenseNum");
        record->setObject(source->objectForKey("ImageName"), "ImageName");
        record->setString(std::to_string(count), "EA");
        for (const char* key : kHangerKeys) record->setObject(source->objectForKey(key), key);
        stack->addObject(record);
        pieces += count;
    }
    engine::log(" gameScene->getStackHanger() Size : %d ", static_cast<int>(stack->count()));
    CIsometricMap* map = scene->getM_isometricManager();
    CFurnitureMng* furniture = map ? map->getM_furnitureMng() : nullptr;
    // In the player's own shop the racks show the real sum and the amount to collect; on a visit
    // those figures are not used.
    if (furniture) {
        if (scene->getM_isVisiting()) {
            furniture->setHangerFillState(kFriendVisitFill);
        } else {
            furniture->setHangerCollect(collected, pieces);
        }
    }
    GameSceneUI* hud = scene->getGameUI();
    if (hud) hud->LabelTTFWithHanger();
    scene->setFunctionalFurniture();
    if (map) map->checkAccessDenyHanger(false, engine::Point{});
    PivGameData* state = PivGameData::sharedData();
    state->setM_nextAmountNoticeTime(0);
    // Shoppers come in only after the staff reply has populated the shop, and after the racks have
    // been given their stock above.
    if (scene->getM_isInitPopulation()) scene->addPlayersInShop();
    if (GCharacterManager* characters = scene->getM_charManager()) characters->setM_isAfterDeco(false);
    // The gauge is set to full before the screen goes.
    if (hud) {
        hud->initAniLoadingGauge();
        hud->UpdateLoadingGauge(100);
        hud->hideLoadingUI(false);
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
    // Comes after the loading is over, and only in the player's own shop. Level 4 is not enough;
    // level 5 is the first that passes.
    if (state->getM_isPopDesigner() && !scene->getM_isVisiting() &&
        WZUserData::sharedWZUserData()->getServerLevel() > kDesignerLevel && scene->getM_charManager()) {
        scene->getM_charManager()->createDesigner();
    }
}

// Takes the totals the server booked for a sewing run: gold, cash, experience and, if sent, the
// level, at positions 0 to 3. They replace the held totals rather than being added to them.
void PivCallBack::callBackMakeSave(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    if (!replies::isOk(*this, reply)) {
        // A refusal carries its cause as a word. Only a sign-in elsewhere has its own popup; the
        // other words differ just in the log line and share one notice.
        const std::string word = getValueStringFromMap(reply, "return");
        if (word == "DUPLOGIN") {
            engine::log("error code -> DUPLOGIN");
            PopupManager::sharedManager()->pushPopupOneButton(OneButton::SignedInElsewhere, nullptr);
        } else {
            if (word == "NOT_ENOUGH_GOLD")
                engine::log("error code -> NOT_ENOUGH_GOLD");
            else if (word == "INVALID_JSON_FORMAT")
                engine::log("error code -> INVALID_JSON_FORMAT");
            else
                engine::log("error code -> etc..");
            // The clothes hang here already and the action points are spent, but the server kept neither: its
            // notice leads to a new sign-in, which shows its stock and points.
            replies::showServiceUnstable();
        }
        engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
        return;
    }
    engine::log(">> PivCallBack::callBackMakeSave() return OK");
    const auto data = getValueListFromMap(reply, "data");
    if (data && !data->empty()) {
        // Gold is checked against a range of its own, cash and experience against the general one
        // for counts. A value that fails is passed on as no value, and the others still go
        // through.
        const auto gold = getCheckedNumberFromList(data.get(), 0, ReplyRanges::kGold);
        engine::log(">> PivCallBack::callBackMakeSave() gold OK");
        const auto cash = getCheckedNumberFromList(data.get(), 1, ReplyRanges::kCount);
        engine::log(">> PivCallBack::callBackMakeSave() cash OK");
        const auto exp = getCheckedNumberFromList(data.get(), 2, ReplyRanges::kCount);
        engine::log(">> PivCallBack::callBackMakeSave() exp OK");
        // Presence is tested apart from the value, so that a missing level is not taken for level
        // 0 and the level check is left out.
        const bool hasLevel = getElementObjectPointFromList(data.get(), 3) != nullptr;
        const int level = hasLevel ? replies::numberOrText(*this, data.get(), 3) : 0;
        if (hasLevel) engine::log(">> PivCallBack::callBackMakeSave() level OK");
        // The totals are stored before the level check and before the labels are drawn, as those
        // labels show the held amounts.
        replies::storeTotals({.gold = gold, .cash = cash, .exp = exp});
        engine::log(">> PivCallBack::callBackMakeSave() setting OK");
        if (hasLevel) replies::levelUpCheck(level, true);
        replies::refreshMoneyLabels();
        engine::log(">> PivCallBack::callBackMakeSave() UI OK");
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// --- the order lists ---

namespace {

// Ties a key of the order record to the position of its value in the server's row.
struct OrderField {
    const char* key;
    unsigned element;
};
// Position 0, the order id, is written separately by the reader. Positions 6, 12 and 13 are not
// taken over. A field added here is stored for both lists, since they share the table.
constexpr OrderField kOrderFields[] = {
    {"OrderState", 1},     {"OrderUser", 2}, {"ReceiveUser", 3}, {"LicenseNum", 4}, {"EA", 5},
    {"Gold", 7},           {"Exp", 8},       {"Confirm", 9},     {"OrderAP", 10},   {"ReceiveAP", 11},
    {"MakeStartTime", 14}, {"MakeType", 15}, {"NickName", 16},   {"site_id", 17},
};

// An element read as text only: a number or any other value there is the empty text.
std::string textOnly(PivCallBack& callBack, const ReplyList* list, unsigned index) {
    // The range is tested before std::next, which must not step past the end.
    if (!list || index >= list->size()) return std::string();
    const auto type = std::next(list->begin(), index)->type;
    return (type == msgpack::type::STR || type == msgpack::type::BIN) ? callBack.getElementStringFromList(list, index)
                                                                      : std::string();
}

bool isPlacedOrderTextField(unsigned element) {
    return element <= 11;  // list O reads these as texts; a number there is stored empty
}

// What an order list's reply held: whether its list had any entry at all, and whether one of its orders is due.
struct OrderRows {
    // True even if the entries are malformed and none becomes a record; it speaks of the reply,
    // not of the refilled list.
    bool any = false;
    bool due = false;
};

// Refills the held order list from the reply's rows: a record a row, of its order id and of each field that
// `fieldOf(row, element)` gives a text for (no text leaves the field out); `isDue(row)` says whether the row's order
// is due. The reply's server date is taken as today's; an empty one cannot be read back, so the one held stays.
template <class FieldOf, class IsDue>
OrderRows readOrderList(PivCallBack& callBack, ReplyMap* reply, engine::Array& orders, FieldOf fieldOf, IsDue isDue) {
    const auto list = callBack.getValueListFromMap(reply, "data");
    // Emptied even when the reply brought no list, so orders from an earlier reply do not linger.
    // The array itself is kept, because panels are given this same pointer.
    orders.removeAllObjects();
    const std::string serverTime = callBack.getValueStringFromMap(reply, "servertime");
    if (!serverTime.empty()) PivGameData::sharedData()->setTodayDate(engine::String::create(serverTime).get());
    OrderRows rows;
    rows.any = list && !list->empty();
    for (unsigned i = 0; list && i < list->size(); ++i) {
        if (!isList(list.get(), i)) continue;
        const auto row = callBack.getElementListFromList(list.get(), i);
        auto record = engine::Dictionary::create();
        record->setString(std::to_string(callBack.getElementIntergerFromList(row.get(), 0)), "OrderID");
        for (const auto& field : kOrderFields) {
            // An empty text and no text differ: the first is stored under its key, the second
            // leaves the key out of the record.
            if (std::optional<std::string> value = fieldOf(row.get(), field.element))
                record->setString(*value, field.key);
        }
        orders.addObject(record);
        // Once one order is due, the test is not called for later rows, so isDue must not do work
        // that each row needs.
        rows.due = rows.due || isDue(row.get());
    }
    return rows;
}

}  // namespace

// Refills the orders the player has placed. The list is kept in PivGameData and is therefore
// stored without a scene too; only the delivery figure and the open order panel need one.
void PivCallBack::callBackOrderListO(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (replies::isOk(*this, reply)) {
        PivGameData* state = PivGameData::sharedData();
        engine::Array* orders = state->getM_orderListO();
        const OrderRows rows = readOrderList(
            *this, reply, *orders,
            [this](const ReplyList* row, unsigned element) -> std::optional<std::string> {
                // Positions up to 11 accept text alone, while 14 to 17 accept a number as well. A
                // 5 sent as a number at position 5 is stored empty, but at position 15 it becomes
                // "5".
                return isPlacedOrderTextField(element) ? textOnly(*this, row, element)
                                                       : textOrNumber(*this, row, element);
            },
            [this](const ReplyList* row) {
                return OrderLists::isPlacedOrderDue(textOnly(*this, row, 1), textOnly(*this, row, 3),
                                                    textOnly(*this, row, 9), textOnly(*this, row, 14));
            });
        // One due order is enough for one delivery, however many are due. Placed orders use 2
        // here, received ones 1.
        if (scene && rows.due && !scene->getM_isVisiting() && scene->getM_charManager()) {
            scene->getM_charManager()->createDelivery(2);
            engine::log("DELIVERY_RECEIVE");
        }
        if (scene && scene->getGamePopupState() == PopupState::FriendOrder) {
            if (CPannelOrder* panel = scene->getM_pannelOrder()) panel->TotalOrderCount();
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Refills the orders received from others, then sorts out who shows them: the HUD's notices, the
// sewing panel, or the received-order panel, which this reply may have to open. The list is stored
// in any case; what is shown depends on the popup state.
void PivCallBack::callBackOrderListR(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (replies::isOk(*this, reply)) {
        PivGameData* state = PivGameData::sharedData();
        engine::Array* orders = state->getM_orderListR();
        const OrderRows rows = readOrderList(
            *this, reply, *orders,
            [this](const ReplyList* row, unsigned element) -> std::optional<std::string> {
                if (element == 3) return std::nullopt;  // the maker is the player
                if (element != 16) return textOrNumber(*this, row, element);
                const engine::String* nickname = getElementObjectPointFromList(row, element);
                return nickname ? nickname->text() : "NULL";
            },
            [this](const ReplyList* row) {
                return OrderLists::isReceivedOrderDue(textOnly(*this, row, 1), textOnly(*this, row, 3),
                                                      textOnly(*this, row, 9));
            });
        // The received-order panel already on screen (a notice may stand over it) shows the list itself.
        CPannelOrderCheck* shown = scene ? scene->getM_pannelOrderCheck() : nullptr;
        // The scene keeps the panel object while it is closed, so a pointer alone proves nothing.
        // Being a child of the scene is what counts as shown.
        if (shown && shown->getParent() != scene) shown = nullptr;
        if (scene && rows.any) {
            // Notices and delivery are for a list with entries; the panels further down are served
            // for an empty one as well.
            if (rows.due && !scene->getM_isVisiting() && scene->getM_charManager()) {
                scene->getM_charManager()->createDelivery(1);
            }
            if (GameSceneUI* hud = scene->getGameUI()) {
                // Before the HUD has begun its order notices, the news is only marked as pending.
                // Afterwards the popup appears unless the order panel or the licences screen is
                // open, and the notice unless orders are managed from the order screen.
                if (hud->getM_isOrderNoticesStarted()) {
                    if (!shown && PivUtility::getGamePopupState() != static_cast<int>(PopupState::Licenses))
                        hud->showOrderPopup();
                    if (scene->getGamePopupState() != PopupState::OrderManageFromOrder) hud->showOrderNotice();
                } else {
                    hud->setM_isOrderPending(true);
                }
            }
        }
        if (scene) {
            const unsigned popup = scene->getGamePopupState();
            const unsigned before = scene->getGameOldPopupState();
            // An open sewing panel is handed the refilled array itself.
            if (popup == PopupState::Sewing) {
                if (CPannelSewing* sewing = scene->getPannelSewing()) sewing->setOrderListWithArray(orders);
            } else if (popup == PopupState::OrderManage && !shown && before != PopupState::OrderManage &&
                       before != PopupState::OrderManageFromOrder) {
                CPannelOrderCheck* check = scene->getM_pannelOrderCheck();
                GameSceneUI* hud = scene->getGameUI();
                if (check) {
                    // Reached when the state says OrderManage but the panel is not up yet: the
                    // player asked for it and it waited for this list. The orders are set before
                    // the panel is shown, and the HUD's order signs and menu touches are put away
                    // while it is open.
                    scene->setGamePopupState(PopupState::OrderManage, true, true);
                    check->setOrderList(orders);
                    check->showOrderCheck();
                    if (hud) {
                        hud->HideOrderPopup();
                        hud->hideOrderBubble();
                        hud->removeMainMenuTouchDelegate();
                    }
                    // Added only without a parent, since a node can have just one.
                    if (!check->getParent()) scene->addChild(check, ShopZOrder::Panel, int(PopupState::OrderManage));
                }
            } else if (shown && !shown->isLocked()) {
                // A panel already open rebuilds its rows from the new list, except while it is
                // locked.
                shown->ResetDpList();
            }
        }
    } else if (scene && scene->getGamePopupState() == PopupState::OrderManage &&
               !scene->getChildByTag(int(PopupState::OrderManage)) &&
               scene->getGameOldPopupState() != PopupState::OrderManage &&
               scene->getGameOldPopupState() != PopupState::OrderManageFromOrder) {
        // The HUD's order button waits for this list to open the received orders; refused, the shop is played
        // again instead of staying behind a panel that never comes.
        scene->setGamePopupState(PopupState::Playing, true, true);
        // The conditions mirror those for opening the panel, so a refusal touches only a player
        // who is still waiting. The state returns to Playing first, then the quest menu and its
        // arrow come back.
        if (QuestManager* quests = QuestManager::sharedQuestManager()) quests->MenuQuestVisible(true);
        if (GameSceneUI* hud = scene->getGameUI()) hud->showQuestArrow();
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}
