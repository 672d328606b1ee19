// Decoration, shop extension and functional-slot requests; letters, visits and the shop's rating; and the few
// requests that the server still answers although no screen sends them.
#include "app/PivGameData.h"
#include "net/PivSendData.h"
#include "net/builders/RequestValues.h"
#include "shopscene/GameScene.h"

namespace {

using namespace request;

// More elements than this always make a real batch, whatever its flag.
constexpr std::size_t kBatchWithChanges = 3;
constexpr const char* kPromotionGame = "10103";

// Sends a request that starts with the player's user_id, followed by the given pairs in their
// order. The values are already text here, so callers convert numbers themselves.
void sendOwn(const char* word, std::initializer_list<std::pair<const char*, std::string>> values = {}) {
    begin(word);
    pair("user_id", ownId());
    for (const auto& [key, value] : values) pair(key, value);
    send();
}

}  // namespace

void PivSendData::callMyItemList() {
    sendOwn("myitemlist");
}

void PivSendData::callGetFSlot() {
    sendOwn("getfslot");
}

// The isfree pair is present only for a free slot; otherwise it is left out rather than sent as
// "0".
void PivSendData::callSaveFSlot(int code, bool free) {
    begin("savefslot");
    pair("user_id", ownId());
    pair("fcode", number(code));
    if (free) pair("isfree", "1");
    send();
}

// The whole batch is sent, with no flag taken off its end as callBatchShopDPSet() does. Both use
// the same mode, so the call type is what tells them apart.
void PivSendData::callBatchShopDPSetBuyingItem(engine::Array* batch) {
    begin("batchshopdpset");
    pair("user_id", ownId());
    pair("batchinfo", getJsonString(batch));
    setCallType(CallTypeSlot::BatchShop, CallTypeSlot::BatchShopBuying);
    send();
}

// Saves a decoration batch whose last element is a changed flag, not a change. Four elements are
// sent whatever the flag says; three with a last "0" are not, unless the tutorial is running;
// three with a last "1" are.
void PivSendData::callBatchShopDPSet(engine::Array* batch) {
    initSendData();
    GameScene* scene = shop();
    // A last element that is not a text counts as no flag, yet it is still cut off below.
    auto* flag = batch ? dynamic_cast<engine::String*>(batch->lastObject()) : nullptr;
    const bool changed = (batch && batch->count() > kBatchWithChanges) || (flag && flag->intValue() != 0) ||
                         (scene && scene->getM_isTutorialMode());
    if (!changed) {
        // Nothing was moved: decoration mode ends without asking the server.
        releaseLock();
        if (scene) scene->releaseDeco();
        return;
    }
    // In the tutorial the save goes out even without a batch: then with an empty one.
    auto rest = engine::Array::create();
    if (batch) {
        // The elements are copied to a new array first, so cutting off the flag leaves the
        // caller's batch as it was.
        rest->addObjectsFromArray(*batch);
        rest->removeLastObject();
    }
    setCallType(CallTypeSlot::BatchShop, CallTypeSlot::BatchShopAll);
    begin("batchshopdpset");
    pair("user_id", ownId());
    pair("batchinfo", getJsonString(rest.get()));
    send();
}

void PivSendData::callShopExtendMap(unsigned typeFlag, engine::Array* furniture, engine::Array* tiles) {
    sendOwn("expandmap", {{"furniture_map", getJsonString(furniture)},
                          {"tile_map", getJsonString(tiles)},
                          {"typeflag", number(typeFlag)}});
}

// The receiver, rid, is the current friend from the game data, not an argument, so that friend
// must be set before the call.
void PivSendData::callLetterSend(const std::string& message, int type) {
    begin("gbsave");
    pair("rid", friendSocialId());
    pair("wid", ownSocialId());
    pair("msg", message);
    pair("mtype", number(type));
    send();
}

// Both index keys are sent, but ridx stays empty and only didx names the letter.
void PivSendData::callLetterRemove(int index) {
    begin("gbbatch");
    pair("site_id", ownSocialId());
    pair("ridx", "");
    pair("didx", number(index));
    send();
}

// The friend id is stored before the request goes out, so it is in place by the time a reply can
// arrive.
void PivSendData::visitTimeLoad(int friendId) {
    PivGameData::sharedData()->setM_visitTerm(friendId);
    sendOwn("visitterm", {{"friend_id", number(friendId)}});
}

void PivSendData::callSaveVisitBonus(int ap, int exp) {
    begin("vset");
    pair("site_id", ownSocialId());
    pair("fsite_id", friendSocialId());
    pair("ap", number(ap));
    pair("exp", number(exp));
    send();
}

// CallSubType is added only for the player's own shop; for another shop the pair is missing.
void PivSendData::callShopGrade(const std::string& userId, bool ownShop) {
    begin("getrating");
    pair("uid", userId);
    if (ownShop) pair("CallSubType", "MyShop");
    send();
}

void PivSendData::callCheckPromotion(int promotion) {
    begin("checkpromotion");
    pair("site_id", ownSocialId());
    pair("promotion_no", number(promotion));
    pair("game_no", kPromotionGame);
    send();
}

// Here rid is the player's own id, as the receiver whose letters are listed, while
// callLetterSend() puts the friend there.
void PivSendData::callInbox() {
    begin("gblist");
    pair("rid", ownSocialId());
    send();
}

void PivSendData::callInsappushdata() {
    PivGameData* data = PivGameData::sharedData();
    sendOwn("insappushdata", {{"now_ap", number(data->getM_AP())}, {"max_ap", number(data->getM_APlimit())}});
}

void PivSendData::callChangePush(engine::Array* pushInfo) {
    sendOwn("changepush", {{"push_info", getJsonString(pushInfo)}});
}
