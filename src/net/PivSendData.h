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

    // The joined pair text of the key/value form, before encryption ("mode=...&seq=...").
    static std::string joinPairs(const engine::Array* pairs);

    // "confirmlevelup": the profile's level.
    static void callConfirmLevelUp();
    // "dailycnt": asks for the join-days reward.
    static void callGameJoinDays();
    // "saveap": the current action points (the argument is not used).
    static void saveAP(bool unused);
    // "expandmap": the shop's furniture and tile records after an extension.
    static void callShopExtendMap(unsigned typeFlag, engine::Array* furniture, engine::Array* tiles);
    // "saveactivity" when hearts change.
    static void callSaveActivityHeart(int gold, unsigned cash, int heart, unsigned exp, engine::Array* sales,
                                      int popPoint);
    // "mfree": materials taken free, as ["code", "1"] pairs.
    static void callMaterialFree(engine::Array* materials, int type);
    // "mfree" of the daily gift (call type "daily_bonus"): the drawn materials as ["code", "1"] pairs.
    static void callMaterialFreeDaily(engine::Array* materials);
    // "saveviewerdata": the player state's free-item text.
    static void saveEtcFuncs();
    // "addpopdeco": one decoration-bonus step ("exp" "1"), or with resetFlag 1 the reset of the bonus.
    static void callAddPopDeco(int resetFlag);
    // Stacks one activity record (gold, experience and cash, or one piece of a licence other than 99999) and
    // sends the stack as "saveactivity" when it is full, when experience is not 0, or when flush is set.
    static void saveActivity(int gold, unsigned exp, unsigned licenseNum, bool flush, unsigned cash, int popPoint,
                             int count);
    // "reinit": the app came back to the foreground in the player's own shop.
    static void callAppEnterForeground();
    // "setusernm": the nickname changed through the platform.
    static void callChangeNickName(const std::string& nickname);
    // "savevisitbonus": the AP and EXP of a visit bonus.
    static void callSaveVisitBonus(int ap, int exp);
    // "hangerstackload": the clothes on the hangers.
    static void callHangerStackLoad();
    // "getfslot": the shop's item slots.
    static void callGetFSlot();

private:
    static void ensureState();
};
