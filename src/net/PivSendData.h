// The game-server requests. Every player action that the server must know about is one request, built on the main
// thread by a static builder: the builder resets the request state, adds its values, and ends with one of the two
// common steps, which turn the state into a finished body and hand it to the HTTP worker.
//
// Key/value form: ordered pairs joined as "mode=...&key=value...", four fixed pairs added, the text encrypted and
// percent-encoded, sent as "data=...&sNo=<social id>&authData=<ticket>" to the page "qx_call".
// JSON form: the send dictionary ("mode", "data", sometimes "rdata" and "rdata2") written as one JSON object with
// "seq", "sNo" and "os_gubun" added, sent as "data=" and the JSON (encrypted, or plain for the page "platformh").
//
// The call-type slots tell the reply dispatch which of several builders sharing one procedure word sent the last
// request of that word; a slot keeps its text until a builder overwrites it.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace Json {
class Value;
}

// Where the JSON form's body goes (the HTTP worker's page table).
namespace ProcedureIndex {
inline constexpr int KeyValue = 0;   // "qx_call"
inline constexpr int Json = 1;       // "platform", encrypted
inline constexpr int JsonPlain = 2;  // "platformh", not encrypted
inline constexpr int JsonTest = 3;   // "enctest"
}  // namespace ProcedureIndex

// The call-type slots and the texts their builders write.
namespace CallTypeSlot {
inline constexpr unsigned Staff = 0;
inline constexpr unsigned Unused = 1;
inline constexpr unsigned ConfirmComplete = 2;
inline constexpr unsigned MaterialFree = 3;
inline constexpr unsigned BatchShop = 4;
inline constexpr unsigned kCount = 5;

inline constexpr const char* StaffForPopup = "Clerk_load_Complete";
inline constexpr const char* StaffForSetting = "Clerk_load_Complete2";
inline constexpr const char* ConfirmReceive = "confirmMadeOrder_save_Complete_Receive";
inline constexpr const char* ConfirmOrder = "confirmMadeOrder_save_Complete_Order";
inline constexpr const char* DailyBonus = "daily_bonus";
inline constexpr const char* EtcBonus = "etc_bonus";
inline constexpr const char* BatchShopAll = "batch_shop_all";
inline constexpr const char* BatchShopBuying = "batch_shop_buying";
}  // namespace CallTypeSlot

class PivSendData : public engine::Object {
public:
    PivSendData() = default;
    bool init() { return true; }

    // The reset with which every builder begins: empties the send dictionary and the pair list (the call-type
    // slots stay) and, in the shop, takes the scene's network lock until the reply has been handled.
    static void initSendData();
    // The key/value common step (page "qx_call").
    static void callCommonProcess();
    // The JSON common step to the page of the procedure index (ProcedureIndex::Json or ::JsonPlain).
    static void callCommonProcess(int procedureIndex);

    // Appends one pair to the key/value form; the first pair of every request is "mode".
    static void appendPair(std::string key, std::string value);
    // The ordered pair list: one-pair dictionaries whose values are text objects.
    static engine::Array* getSendPairs();
    // The JSON form's send dictionary.
    static engine::Dictionary* getSendDictionary();

    // The slot's text object, or null for a slot number of 5 or more.
    static engine::String* getCallType(unsigned slot);
    static void setCallType(unsigned slot, const std::string& text);

    // JSON text of an engine array or dictionary, compact, object members in byte order of their keys. Arrays and
    // dictionaries nest; a PivNumber becomes a JSON integer, any other text a JSON string; values of any other
    // kind are left out, and a null element ends an array.
    static std::string getJsonString(const engine::Array* array);
    static std::string getJsonString(const engine::Dictionary* dictionary);
    // Appends the array's elements to the JSON value as array elements, and sets one member per entry of the
    // dictionary, by the same rules.
    static void appendValueToJsonValue(const engine::Array* array, Json::Value& value);
    static void setKeyAndValueToJsonValue(const engine::Dictionary* dictionary, Json::Value& value);

    // The joined pair text of the key/value form, before encryption ("mode=...&seq=...").
    static std::string joinPairs(const engine::Array* pairs);

    // --- sign-in and account ---
    static void callMakeLoginKey(long long socialId);
    // "init" for a social id; the second argument is not used.
    static void callAppPlayFriendsInfo(std::string socialId, std::string unused);
    // "uinfo" of the player, or of the shop with that social id.
    static void callUInfo();
    static void callUInfo(const std::string& socialId);
    // "reinit": the app came back to the foreground in the player's own shop.
    static void callAppEnterForeground();
    static void callGetServerTime();
    static void callSystemAlert();
    // "addaccount": the new character of the scene's character-creation record.
    static void callNewCharacMake();
    // "dmapinfo" and "dtileinfo": the new shop's default furniture and tiles for the new character's gender.
    static void callDefaultFurnitureInfo();
    static void callDefaultTileInfo();
    // "setusernm": the nickname changed through the platform.
    static void callChangeNickName(const std::string& nickname);
    // "infodevicetoken" and "addpushoption": the device id and the push registration id.
    static void callDeviceID();
    static void callPushDeviceToken();
    static void callUpdateTutorialSetp(unsigned step);
    // "confirmlevelup": the profile's level.
    static void callConfirmLevelUp();
    // "dailycnt": asks for the join-days reward.
    static void callGameJoinDays();
    static void callMyDailyBonus();
    // "setusercash": the reward of the store review.
    static void callEventReward();
    // "saveviewerdata": the player state's free-item text as "ConfigData".
    static void saveEtcFuncs();

    // --- economy and activity ---
    // "saveap": the current action points and the seconds since the last gain (the argument is not used).
    static void saveAP(bool unused);
    // Stacks one activity record and, once the stack is full (or with exp or force), sends them all merged.
    // licence 99999 means none.
    static void saveActivity(int gold, unsigned exp, unsigned licence, bool force, unsigned cash, int popPoint,
                             int count);
    static void callSaveActivity(int gold, unsigned cash, unsigned exp, engine::Array* licencePairs, int popPoint);
    // "saveactivity" when hearts change.
    static void callSaveActivityHeart(int gold, unsigned cash, int heart, unsigned exp, engine::Array* sales,
                                      int popPoint);
    static void callSaveActivityNotLevelUp(int gold, int exp);
    // kind 0: the gold pack of the cash and gold shop; 1: action points; 2: wings.
    static void callPurchaseFunctionalItem(unsigned kind);
    static void callAddMagicBox(int box, int moneyType);
    static void callSaveGoldKey();
    static void callSavePopDesigner();
    static void callUpdateDpGame(int exp);
    static void callAddPopDeco(int resetFlag);
    static void callUpdateSimul(unsigned quantity, unsigned callType);
    static void callPurchaseCity(int city);

    // --- licences, materials, production and collections ---
    static void callAddLicense(int licence, bool free);
    static void callMyLicense();
    static void callMaterialLevelUp(int licence);
    static void callMyMtrlLoad();
    // "mfree" of the first entry's material code and count (the daily free materials).
    static void callMaterialFreeDaily(engine::Array* materials);
    // "mfree": materials taken free, as ["code", "count"] entries.
    static void callMaterialFree(engine::Array* materials, int type);
    static void callMaterialPurchase(engine::Array* basket);
    // "product": sewing started and items made.
    static void callMakeSave(engine::Array* orders, unsigned apTime);
    static void callGetPressLic();
    static void callAddPressLicCollectNo(int collection, int licence);
    static void callGetPressLicReward();
    static void callPreseeLicRewardCollectNo(int collection, int itemType, int code1, int code2);
    // Sends nothing.
    static void callFirstAddHanger() {}

    // --- shop floor: staff, clothes, mannequins, sales and orders ---
    // "hangerlist": the clothes on the hangers of the shop on screen.
    static void callHangerStackLoad();
    static void callStaffListForPopup();
    static void callStaffListForSetting();
    static void callSaveStaff(const std::string& staffId, const std::string& nickname, const std::string& job);
    static void callKickStaff(const std::string& staffId);
    static void callHireStaff(const std::string& socialId, const std::string& nickname, int gender, int cash);
    static void loadCharacterInvenData();
    static void callBatchClothesSet(engine::Array* batch);
    // "inslicsale": entries of [licence, count] texts.
    static void callSlicsale(engine::Array* sales);
    // "savedp": the "user_dp" and "cur_dp" texts of the record, those present.
    static void callDPSave(unsigned displayId, engine::Dictionary* outfits);
    // The set and/or current outfit of the mannequin with that object id, saved and copied into its record.
    static void saveMannequinDP(unsigned mannequinId, bool set, bool current);
    static void callOrderListR(int status);
    static void callOrderListO();
    static void acceptOrder(int orderId);
    static void callRefuseOder(int orderId);
    static void callSaveOrder(const std::string& licence, int count, const char* message, int type);
    static void callOrderable(const std::string& ordererId, const std::string& receiverId);
    static void callConfirmCompleteReceive();
    static void callConfirmCompleteOrder();

    // --- decoration, shop extension and functional slots ---
    static void callMyItemList();
    // "getfslot": the shop's item slots.
    static void callGetFSlot();
    static void callSaveFSlot(int code, bool free);
    static void callBatchShopDPSetBuyingItem(engine::Array* batch);
    // The batch of decoration mode; its last element is a flag text. A short batch whose flag is "0" is not sent
    // (outside the tutorial): decoration mode ends at once.
    static void callBatchShopDPSet(engine::Array* batch);
    // "expandmap": the shop's furniture and tile records after an extension.
    static void callShopExtendMap(unsigned typeFlag, engine::Array* furniture, engine::Array* tiles);

    // --- friends, letters and visits ---
    static void callLetterSend(const std::string& message, int type);
    static void callLetterRemove(int index);
    static void visitTimeLoad(int friendId);
    // "vset": the AP and EXP of a visit bonus.
    static void callSaveVisitBonus(int ap, int exp);
    static void callShopGrade(const std::string& userId, bool ownShop);

    // --- kept for the server's sake; no screen sends them ---
    static void callCheckPromotion(int promotion);
    static void callInbox();
    static void callInsappushdata();
    static void callChangePush(engine::Array* pushInfo);

private:
    static void ensureState();
};
