// The reply dispatch: every game-server reply names the procedure it answers in its "mode" word, and the
// dispatcher runs the one handler of that word and then releases the shop scene's network lock, which the request
// builder took when the request went out.
//
// PivCallBack holds the dispatcher, the typed getters through which every handler reads a reply, and the handlers
// of the key/value procedures; PivCallBackCare, PivCallBackQuest and PivCallBackSocial group the handlers of the
// JSON procedures. The handlers themselves live beside the features whose state they update.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

struct ReplyMap;
struct ReplyNumberMap;
struct ReplyList;

// The values a number from the server may take to be of use to the game; the checked getters give nothing for a
// value outside them.
struct ReplyRange {
    long long low;
    long long high;
};
namespace ReplyRanges {
// Counts and amounts held in 32 bits: cash, hearts, experience, stock, keys, gold where it is read as 32 bits.
inline constexpr ReplyRange kCount{0, INT_MAX};
// Gold held in 64 bits.
inline constexpr ReplyRange kGold{0, LLONG_MAX};
// Any 32-bit value, for numbers whose meaning the handler checks itself.
inline constexpr ReplyRange kInt{INT_MIN, INT_MAX};
}  // namespace ReplyRanges

// A number kept as text (a reply row read as texts, a staff record): the whole text is one decimal number in the
// range, or nothing, logged with `where`. The same reading as the checked getters give a raw value.
std::optional<long long> checkedNumberOfText(std::string_view text, ReplyRange range, std::string_view where);

class PivCallBack {
public:
    virtual ~PivCallBack() = default;

    // The dispatcher; made on first use, and made anew after removeShardData.
    static PivCallBack* sharedCallBack();
    // Forgets the dispatcher, so that the next sharedCallBack builds a fresh one (the shop scene leaves).
    static void removeShardData();
    bool init();

    // Dispatches one reply to `askedWord`, the word of the request it answers (null: the reply could not be read).
    // The caller owns the map and frees it afterwards. A reply whose word is not the one asked, or whose handler
    // stops on a value it cannot read, is a failed answer.
    void processWithRecivedData(ReplyMap* reply, std::string_view askedWord);
    // A failed answer to the request of `askedWord` (its reply could not be read, named another word or stopped
    // its handler): the request's own failure path runs, its handler given the refusal kFailedAnswerWord, which
    // releases whatever waits for it (the loading screen, a panel's question, the network lock, a touch lock);
    // then the player is told with the service-unstable notice, once.
    void processFailedAnswer(std::string_view askedWord);
    // The refusal word of a failed answer; no server sends it, so every handler takes its general refusal branch.
    static constexpr const char* kFailedAnswerWord = "NO_ANSWER";

    // Set by init, cleared by the start-up when it first obtains the dispatcher and by the "init" reply: a
    // dispatcher made again after the player went back to the title scene has it set.
    bool m_bReentry = false;

    // Typed getters over a reply map. A missing key logs the getter's line and yields -1, -1.0, "" or null; a
    // value of another wire type yields the getter's neutral value (see each); a conversion that is impossible
    // (an integer read as a real, say) throws msgpack::type_error, which the dispatch contains.
    std::string getValueStringFromMap(const ReplyMap* map, const std::string& key);           // raw only
    long long getValueLongLongFromMap(const ReplyMap* map, const std::string& key);           // integers; others 0
    int getValueIntegerFromMap(const ReplyMap* map, const std::string& key);                  // integers; others 0
    double getValueDoubleFromMap(const ReplyMap* map, const std::string& key);                // reals only
    float getValueFloatFromMap(const ReplyMap* map, const std::string& key);                  // reals only
    int covertIntFromNumber(const ReplyMap* map, const std::string& key);                     // integer or real; -2
    engine::String* getValueObjectPointFromMap(const ReplyMap* map, const std::string& key);  // autoreleased
    std::string getValueObjectFromMap(const ReplyMap* map, const std::string& key);
    std::unique_ptr<ReplyList> getValueListFromMap(const ReplyMap* map, const std::string& key);
    std::unique_ptr<ReplyMap> getValueMapFromMap(const ReplyMap* map, const std::string& key);
    std::unique_ptr<ReplyNumberMap> getValueLMapFromMap(const ReplyMap* map, const std::string& key);

    // Checked numbers, for the values the game stores, counts or looks up with: an integer, a real (toward zero) or
    // a decimal text, when it lies in the range. A missing key (logged as by getValueIntegerFromMap), a value of
    // any other kind and a number outside the range (logged) give nothing, so that a handler that stores only
    // what it is given leaves the stored value as it was.
    std::optional<long long> getCheckedNumberFromMap(const ReplyMap* map, const std::string& key, ReplyRange range);
    // The same for a value that the game takes as text (as getValueObjectPointFromMap gives it): a missing key is
    // logged as by that getter.
    std::optional<long long> getCheckedNumberOfTextFromMap(const ReplyMap* map, const std::string& key,
                                                           ReplyRange range);
    std::optional<long long> getCheckedNumberFromList(const ReplyList* list, unsigned index, ReplyRange range);

    // Getters over a number-keyed map.
    engine::String* getValuelongFromMap(const ReplyNumberMap* map, std::int64_t key);  // autoreleased
    std::unique_ptr<ReplyMap> getValueMapFromMap(const ReplyNumberMap* map, std::int64_t key);

    // Getters over a reply list by position. An index at or past the end reads nothing: "", 0 or null.
    std::string getElementStringFromList(const ReplyList* list, unsigned index);
    long long getElementLongLongFromList(const ReplyList* list, unsigned index);
    int getElementIntergerFromList(const ReplyList* list, unsigned index);
    double getElementDoubleFromList(const ReplyList* list, unsigned index);
    float getElementFloatFromList(const ReplyList* list, unsigned index);
    engine::String* getElementObjectPointFromList(const ReplyList* list, unsigned index);  // autoreleased
    std::string getElementObjectFromList(const ReplyList* list, unsigned index);
    std::unique_ptr<ReplyList> getElementListFromList(const ReplyList* list, unsigned index);
    std::unique_ptr<ReplyMap> getElementMapFromList(const ReplyList* list, unsigned index);
    // A map element as a dictionary of texts (numbers formatted, other values empty), held by the caller.
    engine::RefPtr<engine::Dictionary> getElementDictFromList(const ReplyList* list, unsigned index);

    // Handlers of the key/value procedures.
    void callBackMakeLoginKey(ReplyMap* reply);
    void callBackSetUserInfo(ReplyMap* reply);
    void callBackSetUserInfoMain(ReplyMap* reply);
    void callBackSetUserInfoNoUser(ReplyMap* reply);
    void callBackMyMtrlLoad(ReplyMap* reply);
    void callBackMyLicense(ReplyMap* reply);
    void callBackAppPlayFriendInfo(ReplyMap* reply);
    void callBackDefaultTileInfo(ReplyMap* reply);
    void callBackDefaultFurnitureInfo(ReplyMap* reply);
    void callBackNewCharacMake(ReplyMap* reply);
    void callBackMakeSave(ReplyMap* reply);
    void callBackStaffListForPopup(ReplyMap* reply);
    void callBackStaffListForSetting(ReplyMap* reply);
    void callBackHangerStackLoad(ReplyMap* reply);
    void callBackUpdateSimul(ReplyMap* reply);
    void callBackOrderable(ReplyMap* reply);
    void callBackSaveOrder(ReplyMap* reply);
    void callBackOrderListO(ReplyMap* reply);
    void callBackOrderListR(ReplyMap* reply);
    void callBackAcceptOrder(ReplyMap* reply);
    void callBackRefuseOrder(ReplyMap* reply);
    void callBackConfirmCompleteOrder(ReplyMap* reply);
    void callBackConfirmCompleteReceive(ReplyMap* reply);
    void callBackAddLicense(ReplyMap* reply);
    void callBackSaveActivity(ReplyMap* reply);
    void callBackHireStaff(ReplyMap* reply);
    void callBackKickStaff(ReplyMap* reply);
    void callBackSaveStaff(ReplyMap* reply);
    void callBackMyItemList(ReplyMap* reply);
    void callBackVisitTerm(ReplyMap* reply);
    void callBackUpdateTutorialSetp(ReplyMap* reply);
    void callBackConfirmLevelUp(ReplyMap* reply);
    void callBackBatchClothesSet(ReplyMap* reply);
    void callBackMyClothesList(ReplyMap* reply);
    void callBackGameJoinDays(ReplyMap* reply);
    void callBackMyDailyBonus(ReplyMap* reply);
    void callBackBatchShopDPSet(ReplyMap* reply);
    void callBackBatchShopDPSetBuyingItem(ReplyMap* reply);
    void callBackPurchaseFunctionalItem(ReplyMap* reply);
    void callBackMaterialPurchase(ReplyMap* reply);
    void callBackMaterialLevelUp(ReplyMap* reply);
    void callBackMaterialFreeDaily(ReplyMap* reply);
    void callBackMaterialFree(ReplyMap* reply);
    void callBackSaveRating(ReplyMap* reply);
    void callBackSaveViewerData(ReplyMap* reply);
    void callBackAppEnterForeground(ReplyMap* reply);
    void callBackSlicsale(ReplyMap* reply);
    void callBackPushDeviceToken(ReplyMap* reply);
    void callBackChangePush(ReplyMap* reply);
    void callBackInsappushdata(ReplyMap* reply);
    void callBackSaveFSlot(ReplyMap* reply);
    void callBackGetFSlot(ReplyMap* reply);
    void callBackFirstAddHanger(ReplyMap* reply);
    void callBackUpdateDpGame(ReplyMap* reply);
    void callBackAddPopDeco(ReplyMap* reply);
    void callBackShopExtend(ReplyMap* reply);
    void callBackInbox(ReplyMap* reply);
    void callBackLetterSend(ReplyMap* reply);
    void callBackLetterRemove(ReplyMap* reply);
    void callBackSaveActivityNotLevelUp(ReplyMap* reply);
    void callBackChangeNickName(ReplyMap* reply);
    void callBackGetServerTime(ReplyMap* reply);
    void callBackSystemAlert(ReplyMap* reply);
    void callBackEventReward(ReplyMap* reply);
    void callBackVisitBonus(ReplyMap* reply);
    void callBackPurchaseCity(ReplyMap* reply);
    void callBackGetPressLic(ReplyMap* reply);
    void callBackAddPressLicCollectNo(ReplyMap* reply);
    void callBackPreseeLicRewardCollectNo(ReplyMap* reply);
    void callBackGetPressLicReward(ReplyMap* reply);
    void callBackPromotion(ReplyMap* reply);
    void callBackSaveGoldKey(ReplyMap* reply);
    void callBackSavePopDesigner(ReplyMap* reply);
    void callBackAddMagicBox(ReplyMap* reply);

    // True for a viewer record that is absent or holds nothing.
    bool isEmptyViewerData(const ReplyMap* viewer);
    // The distinct licence numbers ("%d" texts, in order of first appearance) shown by the mannequin records'
    // "user_dp" texts ("k:n^n|k:n...").
    engine::RefPtr<engine::Array> getLicenseNumInDPinfo(const engine::Array* records);
    // True while decoration mode shows the slot-extension view, which a bought slot refreshes.
    bool isUpdateFSlot();

private:
    static std::unique_ptr<PivCallBack>& instance();
    // Steps of the sign-in record.
    void applyDisplayRecords(const ReplyMap* data);
    void applyMachineRecords(const ReplyMap* data);
    void applyTileRecords(const ReplyMap* user);
    void applyFurnitureRecords(const ReplyMap* user);
    void applyActionPoints(const ReplyMap* user);
};

// The handlers of the care procedures (visits and care between friends' shops).
class PivCallBackCare {
public:
    static PivCallBackCare* sharedCallBack();
    bool init() { return true; }

    void callBackFriendCareList(ReplyMap* reply);
    void callBackHomeCareList(ReplyMap* reply);
    void callBackFriendCare(ReplyMap* reply);
    void callBackHomeCareReward(ReplyMap* reply);
};

// The handlers of the quest procedures.
class PivCallBackQuest {
public:
    static PivCallBackQuest* sharedCallBack();
    bool init() { return true; }

    void callBackQuestState(ReplyMap* reply);
    void callBackGameQuestUpdate(ReplyMap* reply);
    void callBackGameQuestUpdateMulti(ReplyMap* reply);
};

// The handlers of the social procedures (friends, profile, guest accounts, invitations, push options, rewards).
class PivCallBackSocial {
public:
    static PivCallBackSocial* sharedCallBack();
    bool init() { return true; }

    void callBackFriends(ReplyMap* reply);
    void callBackAddFriend(ReplyMap* reply);
    void callBackDelFriend(ReplyMap* reply);
    void callBackSetFavoriteFriend(ReplyMap* reply);
    void callBackDelFavoriteFriend(ReplyMap* reply);
    void callBackGetUserProfile(ReplyMap* reply);
    void callBackSaveUserProfile(ReplyMap* reply);
    void callBackSaveUserPhoto(ReplyMap* reply);
    void callBackGetAddedFriends(ReplyMap* reply);
    void callBackFindNickName(ReplyMap* reply);
    void callBackNewSocialID(ReplyMap* reply);
    void callBackCreateNickName(ReplyMap* reply);
    void callBackSearchLastPlay(ReplyMap* reply);
    void callBackLinkPlatform(ReplyMap* reply);
    void callBackDelGuestPlay(ReplyMap* reply);
    void callBackAddPlatformFriends(ReplyMap* reply);
    void callBackReqInvite(ReplyMap* reply);
    void callBackInviteSuccessList(ReplyMap* reply);
    void callBackRewardInvite(ReplyMap* reply);
    void callBackRewardStackInvite(ReplyMap* reply);
    void callBackRewardFriendHave(ReplyMap* reply);
    void callBackFriendShopVisit(ReplyMap* reply);
    void callBackReward5rocks(ReplyMap* reply);
    void callBackRewardOfferwall(ReplyMap* reply);
    void callBackEventRewardList(ReplyMap* reply);
    void callBackEventReward(ReplyMap* reply);
    void callBacksavepushtoken(ReplyMap* reply);
    void callBacksetpushoption(ReplyMap* reply);
    void callBackgetpushoption(ReplyMap* reply);
};
