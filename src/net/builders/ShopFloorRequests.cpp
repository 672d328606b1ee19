// Staff, clothes, mannequin, sale and order requests.
#include "app/PivUtility.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "net/PivSendData.h"
#include "net/builders/RequestValues.h"
#include "quests/QuestManager.h"
#include "shopfloor/orders/CPannelOrderCompleteO.h"
#include "shopfloor/orders/CPannelOrderCompleteR.h"
#include "shopscene/GameScene.h"

namespace {

using namespace request;

// Runs the three steps for a request in the player's own name: the word, then user_id, then the
// pairs in the order they are listed. Without a list only user_id goes, as for "myclotheslist".
void sendOwn(const char* word, std::initializer_list<std::pair<const char*, std::string>> values = {}) {
    begin(word);
    pair("user_id", ownId());
    for (const auto& [key, value] : values) pair(key, value);
    send();
}

// Holds its own reference to the array until the JSON text is built, so a panel may hand over a
// temporary list. A null panel list reaches getJsonString as a null pointer.
std::string orderIds(engine::RefPtr<engine::Array> orders) {
    return PivSendData::getJsonString(orders.get());
}

}  // namespace

void PivSendData::callHangerStackLoad() {
    // The hangers of the shop on screen: a friend's while visiting.
    begin("hangerlist");
    pair("user_id", shopId());
    send();
}

void PivSendData::callStaffListForPopup() {
    begin("stafflist");
    pair("user_id", shopId());
    // The word and pairs are the same as in callStaffListForSetting, so this slot value is all
    // that tells the two requests apart here. It has to be set before send.
    setCallType(CallTypeSlot::Staff, CallTypeSlot::StaffForPopup);
    send();
}

void PivSendData::callStaffListForSetting() {
    begin("stafflist");
    pair("user_id", shopId());
    setCallType(CallTypeSlot::Staff, CallTypeSlot::StaffForSetting);
    send();
}

// The nickname is the one value cleaned here: "A&B" goes out as "A B", because a raw "&" would
// start a new pair in the body.
void PivSendData::callSaveStaff(const std::string& staffId, const std::string& nickname, const std::string& job) {
    sendOwn("savestaff", {{"staff_id", staffId}, {"nickname", withoutAmpersands(nickname)}, {"job", job}});
}

void PivSendData::callKickStaff(const std::string& staffId) {
    sendOwn("kickstaff", {{"staff_id", staffId}});
}

// The hired person's social id travels under the key "site_id", and gender and cash go as decimal
// text.
void PivSendData::callHireStaff(const std::string& socialId, const std::string& nickname, int gender, int cash) {
    sendOwn("hirestaff", {{"site_id", socialId},
                          {"nickname", withoutAmpersands(nickname)},
                          {"gender", number(gender)},
                          {"cash", number(cash)}});
}

void PivSendData::loadCharacterInvenData() {
    sendOwn("myclotheslist");
}

void PivSendData::callBatchClothesSet(engine::Array* batch) {
    sendOwn("batchclothesset", {{"batchinfo", getJsonString(batch)}});
}

void PivSendData::callSlicsale(engine::Array* sales) {
    begin("inslicsale");
    pair("user_id", ownId());
    // Null and empty lists are treated alike: the "sales" key is left out, but the request still
    // goes. Entries [12, 3] and [15, 1] give "12^3_15^1".
    if (sales && !sales->empty()) pair("sales", caretPairs(sales));
    send();
}

// Each outfit text is optional. A key absent from the dictionary sends no pair at all, which is
// different from sending the text of an outfit with empty kinds.
void PivSendData::callDPSave(unsigned displayId, engine::Dictionary* outfits) {
    begin("savedp");
    pair("user_id", ownId());
    pair("id", number(displayId));
    if (outfits) {
        if (auto* set = outfits->get<engine::String>("user_dp")) pair("uset", set->text());
        if (auto* current = outfits->get<engine::String>("cur_dp")) pair("cset", current->text());
    }
    send();
}

// Turns the mannequin's two outfits into texts, sends the ones asked for through callDPSave, then
// writes the same texts into the scene's record. The flags `set` and `current` pick the outfit for
// both the request and the record, so the two stay in step.
void PivSendData::saveMannequinDP(unsigned mannequinId, bool set, bool current) {
    GameScene* scene = shop();
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    CMannequin* mannequin = map ? map->getMannequin(mannequinId) : nullptr;
    if (!mannequin) return;  // no such mannequin in the shop on screen
    // Both lists are held by reference for the rest of the method, as the texts are built from
    // them further down.
    engine::RefPtr<engine::Array> setItems = mannequin->getSettedList();
    engine::RefPtr<engine::Array> currentItems = mannequin->getCurrentList();

    QuestManager* quests = QuestManager::sharedQuestManager();
    // Every licence of the set outfit counts towards a running outfit quest.
    const std::string setText = outfitText(setItems.get(), [quests](int licence) {
        if (quests && quests->IsLiveQuestKind(QUEST_KIND_MANNEQUIN_OUTFIT)) {
            quests->Change_Quest_Value(QUEST_KIND_MANNEQUIN_OUTFIT, licence, 1);
        }
    });
    const std::string currentText = outfitText(currentItems.get());

    auto outfits = engine::Dictionary::create();
    // Only the flagged keys are put in, and callDPSave sends a pair just for the keys it finds:
    // with `set` alone the body has "uset" and no "cset".
    if (set) outfits->setString(setText, "user_dp");
    if (current) outfits->setString(currentText, "cur_dp");
    engine::log(">> UserDpArr = %s", set ? setText.c_str() : "");
    engine::log(">> CurDpArr = %s", current ? currentText.c_str() : "");
    // The request names the mannequin by its display id, while the scene's record below is found
    // by mannequinId under "MQID". The two numbers must not be swapped.
    callDPSave(static_cast<unsigned>(mannequin->getM_displayID()), outfits.get());

    // The scene's record of this mannequin keeps what was sent.
    engine::Array* records = scene->getM_dpInfoList();
    // The request has already been handed on at this point, so a scene without records skips only
    // the local update.
    if (!records) return;
    for (const auto& element : *records) {
        auto* record = dynamic_cast<engine::Dictionary*>(element.get());
        // An element that is not a dictionary casts to null and is passed over. The first record
        // with this id is updated and ends the search.
        if (!record || PivUtility::valueForKeyUInt("MQID", record) != mannequinId) continue;
        if (set) record->setString(setText, "user_dp");
        if (current) record->setString(currentText, "cur_dp");
        break;
    }
}

void PivSendData::callOrderListR(int status) {
    begin("orderlist");
    pair("user_id", ownId());
    pair("type", "receive");
    pair("CallType", "receive");
    // A status of 0 or below leaves the key out, so callOrderListR(0) sends no "status", while
    // callOrderListR(2) sends "2". callOrderListO differs in that it sends an explicit "0".
    if (status > 0) pair("status", number(status));
    send();
}

void PivSendData::callOrderListO() {
    sendOwn("orderlist", {{"type", "order"}, {"status", "0"}, {"CallType", "order"}});
}

// The player is the receiving side here, so the own id goes under "ruser_id" and no "user_id" is
// sent; callRefuseOder does the same.
void PivSendData::acceptOrder(int orderId) {
    begin("receiveorder");
    pair("order_id", number(orderId));
    pair("ruser_id", ownId());
    send();
}

void PivSendData::callRefuseOder(int orderId) {
    begin("refuseorder");
    pair("order_id", number(orderId));
    pair("ruser_id", ownId());
    send();
}

// Here the player is the ordering side: the own id goes under "ouser_id" and the shop on screen
// under "ruser_id". While a friend is being visited, that is the friend's shop.
void PivSendData::callSaveOrder(const std::string& licence, int count, const char* message, int type) {
    begin("saveorder");
    pair("ouser_id", ownId());
    pair("ruser_id", shopId());
    pair("license_cd", licence);
    // A null message and an empty one both leave the key out.
    if (message && *message) pair("order_msg", message);
    pair("order_num", number(count));
    pair("order_type", number(type));
    send();
}

void PivSendData::callOrderable(const std::string& ordererId, const std::string& receiverId) {
    begin("orderablelicenses");
    pair("ouser_id", ordererId);
    pair("ruser_id", receiverId);
    send();
}

// Confirms the finished orders listed on the receive panel. Without a scene or panel the request
// still goes, with the text that getJsonString gives for null.
void PivSendData::callConfirmCompleteReceive() {
    GameScene* scene = shop();
    CPannelOrderCompleteR* panel = scene ? scene->getM_pannelOrderCompleteR() : nullptr;
    // The whole JSON text goes, however many orders it lists.
    const std::string ids = orderIds(panel ? panel->getOrderIDs() : nullptr);
    engine::log("receive id : %s", ids.c_str());
    begin("confirmcomplete");
    pair("type", "receive");
    pair("order_ids", ids);
    pair("user_id", ownId());
    // callConfirmCompleteOrder uses the same word and the same slot, so the slot's value has to
    // match the "type" pair of the request being sent.
    setCallType(CallTypeSlot::ConfirmComplete, CallTypeSlot::ConfirmReceive);
    send();
}

void PivSendData::callConfirmCompleteOrder() {
    GameScene* scene = shop();
    CPannelOrderCompleteO* panel = scene ? scene->getM_pannelOrderCompleteO() : nullptr;
    const std::string ids = orderIds(panel ? panel->getOrderIDs() : nullptr);
    engine::log("order id : %s", ids.c_str());
    begin("confirmcomplete");
    pair("type", "order");
    pair("order_ids", ids);
    pair("user_id", ownId());
    setCallType(CallTypeSlot::ConfirmComplete, CallTypeSlot::ConfirmOrder);
    send();
}
