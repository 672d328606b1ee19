// Licence, material, production and collection requests.
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "net/builders/RequestValues.h"
#include "quests/QuestManager.h"

namespace {

using namespace request;

// Starts with the player's user_id and adds the given numbers as text. The empty default serves
// the requests that need nothing more.
void sendOwn(const char* word, std::initializer_list<std::pair<const char*, long long>> values = {}) {
    begin(word);
    pair("user_id", ownId());
    for (const auto& [key, value] : values) pair(key, number(value));
    send();
}

// Every material of the list counts towards a running material quest: one per entry, by its code.
void reportMaterials(const engine::Array* materials) {
    QuestManager* quests = QuestManager::sharedQuestManager();
    if (!materials || !quests) return;
    for (const auto& element : *materials) {
        auto* entry = dynamic_cast<const engine::Array*>(element.get());
        // The first element of an entry is the material's code; an entry that is no array or has
        // no text there is skipped.
        auto* code = entry ? entry->at<engine::String>(0) : nullptr;
        if (!code) continue;
        // The quest is checked for each entry, so counting stops as soon as it is no longer live.
        if (quests->IsLiveQuestKind(QUEST_KIND_MATERIAL)) {
            quests->Change_Quest_Value(QUEST_KIND_MATERIAL, code->intValue(), 1);
        }
    }
}

}  // namespace

void PivSendData::callAddLicense(int licence, bool free) {
    begin("addlicense");
    pair("user_id", ownId());
    pair("license_cd", number(licence));
    // Keeps the licence in the user data before the request is sent. callMaterialLevelUp() uses
    // the same setter for a licence and callPreseeLicRewardCollectNo() for a collection number, so
    // the value's meaning depends on the request that set it.
    WZUserData::sharedWZUserData()->setTempDataWZ(licence);
    // Both answers are sent, "1" or "0", unlike in callSaveFSlot(), which leaves the pair out when
    // not free.
    pair("isfree", free ? "1" : "0");
    pair("uplevel", number(WZUserData::sharedWZUserData()->getServerLevel()));
    send();
}

void PivSendData::callMyLicense() {
    sendOwn("licenselist");
}

void PivSendData::callMaterialLevelUp(int licence) {
    WZUserData::sharedWZUserData()->setTempDataWZ(licence);
    sendOwn("mlevelup", {{"lcd", licence}});
}

void PivSendData::callMyMtrlLoad() {
    sendOwn("mmylist");
}

// Given the entries (12, 3) and (15, 1), finfo holds just (12, 3). Without materials it holds one
// empty entry. Unlike callMaterialFree(), this does not count towards the material quest.
void PivSendData::callMaterialFreeDaily(engine::Array* materials) {
    // Only the first entry's code and count go: the daily gift is one material.
    auto first = engine::Array::create();
    if (auto* entry = materials ? materials->at<engine::Array>(0) : nullptr) {
        for (std::size_t i = 0; i < 2 && i < entry->count(); ++i) first->addObject(entry->objectAt(i));
    }
    auto finfo = engine::Array::create();
    // The single entry is wrapped in a list, because finfo is a list of entries in
    // callMaterialFree() as well.
    finfo->addObject(first);
    begin("mfree");
    pair("user_id", ownId());
    pair("finfo", getJsonString(finfo.get()));
    // Both gift requests use the mode "mfree"; the call type marks this one as the daily bonus.
    setCallType(CallTypeSlot::MaterialFree, CallTypeSlot::DailyBonus);
    send();
}

void PivSendData::callMaterialFree(engine::Array* materials, int type) {
    // The quest is advanced before the request is sent, so it does not wait for the server's
    // answer.
    reportMaterials(materials);
    begin("mfree");
    releaseLock();
    pair("user_id", ownId());
    pair("finfo", getJsonString(materials));
    pair("type", number(type));
    setCallType(CallTypeSlot::MaterialFree, CallTypeSlot::EtcBonus);
    send();
    engine::log("callMaterialFree end");
}

void PivSendData::callMaterialPurchase(engine::Array* basket) {
    // The quest gets one per basket entry, whatever quantity the entry holds.
    reportMaterials(basket);
    begin("mpurchase");
    pair("user_id", ownId());
    pair("pinfo", getJsonString(basket));
    send();
}

// Sends the production orders together with the current action points, so both are saved by one
// request.
void PivSendData::callMakeSave(engine::Array* orders, unsigned apTime) {
    engine::log("%s start", __PRETTY_FUNCTION__);
    begin("product");
    releaseLock();
    pair("user_id", ownId());
    pair("site_id", ownSocialId());
    pair("ap", number(PivGameData::sharedData()->getAPToSave()));
    pair("orders", getJsonString(orders));
    // Zero means that there is no time to report and leaves the pair out; the caller works out the
    // value, while saveAP() does so itself.
    if (apTime != 0) pair("aptime", number(apTime));
    // Without a login key the pair is left out, whereas the activity save sends it with an empty
    // value.
    if (engine::String* key = PivGameData::sharedData()->getLoginKey()) pair("login_key", key->text());
    send();
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

void PivSendData::callGetPressLic() {
    sendOwn("getpreseelic");
}

void PivSendData::callAddPressLicCollectNo(int collection, int licence) {
    PivGameData::sharedData()->setM_collectionNumber(licence);
    sendOwn("addpreseelic", {{"collectno", collection}, {"license_cd", licence}});
}

void PivSendData::callGetPressLicReward() {
    sendOwn("getpreseelicreward");
}

void PivSendData::callPreseeLicRewardCollectNo(int collection, int itemType, int code1, int code2) {
    begin("preseelicreward");
    // The collection number is stored before the request goes out, so it is there when the reply
    // comes.
    WZUserData::sharedWZUserData()->setTempDataWZ(collection);
    pair("user_id", ownId());
    pair("collectno", number(collection));
    pair("item_type", number(itemType));
    pair("cd1", number(code1));
    pair("cd2", number(code2));
    send();
}
