// The dispatch table: one row a mode word, in the order the words are looked up. Words that several builders
// share are told apart by the call-type slot that the last builder of the word wrote, by the reply's "Calltype",
// or by whether the player is visiting a friend.
#include <array>
#include <exception>
#include <string_view>

#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "replies/HandlerSupport.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyValues.h"
#include "shopscene/GameScene.h"

namespace {

// The static is built on the first call for each Group type and lives until the program ends, so
// the pointer stays valid and belongs to nobody who receives it.
template <class Group>
Group* sharedGroup() {
    static Group group;
    return &group;
}

using Route = void (*)(PivCallBack&, ReplyMap*, GameScene*);

// The word is only a view, so it has to point at text that lives as long as the table; string
// literals do. The route is a plain function pointer, which lets the table be built at compile
// time but leaves no room for captured state.
struct Row {
    std::string_view word;
    Route route;
};

// The handler is a template argument rather than a stored member pointer, so each instantiation is
// an ordinary function that fits Route. The handler runs on the dispatcher that is processing the
// reply.
template <void (PivCallBack::*Handler)(ReplyMap*)>
void own(PivCallBack& callBack, ReplyMap* reply, GameScene*) {
    (callBack.*Handler)(reply);
}
// The dispatcher passed in is ignored: the handler runs on the care group's own singleton, so
// members it changes there are still changed at the next reply. The quest and social routes work
// the same way.
template <void (PivCallBackCare::*Handler)(ReplyMap*)>
void care(PivCallBack&, ReplyMap* reply, GameScene*) {
    (PivCallBackCare::sharedCallBack()->*Handler)(reply);
}
template <void (PivCallBackQuest::*Handler)(ReplyMap*)>
void quest(PivCallBack&, ReplyMap* reply, GameScene*) {
    (PivCallBackQuest::sharedCallBack()->*Handler)(reply);
}
template <void (PivCallBackSocial::*Handler)(ReplyMap*)>
void social(PivCallBack&, ReplyMap* reply, GameScene*) {
    (PivCallBackSocial::sharedCallBack()->*Handler)(reply);
}

// The slot's text equal to `word` selects the first handler, anything else (an empty slot too) the second.
template <unsigned Slot, const char* const* Word, void (PivCallBack::*IfEqual)(ReplyMap*),
          void (PivCallBack::*Otherwise)(ReplyMap*)>
void bySlot(PivCallBack& callBack, ReplyMap* reply, GameScene*) {
    // The slot is read when the reply arrives, not when the request was sent, so it yields the
    // latest value written. With the slot holding the text of kDailyBonus, "mfree" goes to
    // callBackMaterialFreeDaily; with a null or different text it goes to callBackMaterialFree.
    const engine::String* text = PivSendData::getCallType(Slot);
    (callBack.*((text && text->text() == *Word) ? IfEqual : Otherwise))(reply);
}

// A string literal cannot be a template argument, but the address of a namespace-scope pointer
// can. These constants exist to give bySlot such an address, which is why it takes a pointer to a
// pointer.
constexpr const char* kStaffForPopup = CallTypeSlot::StaffForPopup;
constexpr const char* kConfirmOrder = CallTypeSlot::ConfirmOrder;
constexpr const char* kDailyBonus = CallTypeSlot::DailyBonus;
constexpr const char* kBatchShopAll = CallTypeSlot::BatchShopAll;

// The choice comes from the reply itself and not from a slot, so two order lists under way at once
// cannot change each other's handler. A missing or non-text "Calltype" reads as an empty text and
// goes to callBackOrderListR, as does a refusal built by processFailedAnswer, which has no such
// key.
void orderList(PivCallBack& callBack, ReplyMap* reply, GameScene*) {
    engine::log("CallBack OrderList");
    const std::string callType = callBack.getValueStringFromMap(reply, "Calltype");
    engine::log("CallBack OrderList CallType -> [%s]", callType.c_str());
    if (callType == "order") {
        callBack.callBackOrderListO(reply);
    } else {
        callBack.callBackOrderListR(reply);
    }
}

// Care lists belong to the shop scene: a reply that arrives after the shop was left finds none and is dropped.
void careList(PivCallBack&, ReplyMap* reply, GameScene* scene) {
    if (!scene) return;
    // Whether the player is visiting is asked on arrival, so the list is shown for the shop the
    // player is in now.
    if (scene->getM_isVisiting()) {
        PivCallBackCare::sharedCallBack()->callBackFriendCareList(reply);
    } else {
        PivCallBackCare::sharedCallBack()->callBackHomeCareList(reply);
    }
}

// A route for a word that has a row but needs no work. It returns normally, so handled reports
// success and processWithRecivedData goes on to release the network lock.
void nothing(PivCallBack&, ReplyMap*, GameScene*) {}

using C = PivCallBack;
using S = PivCallBackSocial;
using Q = PivCallBackQuest;
using K = PivCallBackCare;

// To answer a new request with a handler, add a row here. Words are compared exactly and by case,
// and rowOf takes the first match, so a second row with the same word would never run. The array's
// size is deduced from its elements, which is why each one is spelled out as a Row.
constexpr std::array kModeTable = {
    Row{"makeloginkey", own<&C::callBackMakeLoginKey>},
    Row{"uinfo", own<&C::callBackSetUserInfo>},
    Row{"mmylist", own<&C::callBackMyMtrlLoad>},
    Row{"licenselist", own<&C::callBackMyLicense>},
    Row{"init", own<&C::callBackAppPlayFriendInfo>},
    Row{"dtileinfo", own<&C::callBackDefaultTileInfo>},
    Row{"dmapinfo", own<&C::callBackDefaultFurnitureInfo>},
    Row{"addaccount", own<&C::callBackNewCharacMake>},
    Row{"product", own<&C::callBackMakeSave>},
    Row{"stafflist",
        bySlot<CallTypeSlot::Staff, &kStaffForPopup, &C::callBackStaffListForPopup, &C::callBackStaffListForSetting>},
    Row{"hangerlist", own<&C::callBackHangerStackLoad>},
    Row{"updatesimul", own<&C::callBackUpdateSimul>},
    Row{"orderablelicenses", own<&C::callBackOrderable>},
    Row{"saveorder", own<&C::callBackSaveOrder>},
    Row{"orderlist", orderList},
    Row{"receiveorder", own<&C::callBackAcceptOrder>},
    Row{"refuseorder", own<&C::callBackRefuseOrder>},
    Row{"confirmcomplete", bySlot<CallTypeSlot::ConfirmComplete, &kConfirmOrder, &C::callBackConfirmCompleteOrder,
                                  &C::callBackConfirmCompleteReceive>},
    Row{"addlicense", own<&C::callBackAddLicense>},
    Row{"saveactivity", own<&C::callBackSaveActivity>},
    Row{"hirestaff", own<&C::callBackHireStaff>},
    Row{"kickstaff", own<&C::callBackKickStaff>},
    Row{"savestaff", own<&C::callBackSaveStaff>},
    Row{"myitemlist", own<&C::callBackMyItemList>},
    Row{"visitterm", own<&C::callBackVisitTerm>},
    Row{"updatetstep", own<&C::callBackUpdateTutorialSetp>},
    Row{"confirmlevelup", own<&C::callBackConfirmLevelUp>},
    Row{"batchclothesset", own<&C::callBackBatchClothesSet>},
    Row{"myclotheslist", own<&C::callBackMyClothesList>},
    Row{"dailycnt", own<&C::callBackGameJoinDays>},
    Row{"rewarddaily", own<&C::callBackMyDailyBonus>},
    Row{"batchshopdpset", bySlot<CallTypeSlot::BatchShop, &kBatchShopAll, &C::callBackBatchShopDPSet,
                                 &C::callBackBatchShopDPSetBuyingItem>},
    Row{"purchasefitem", own<&C::callBackPurchaseFunctionalItem>},
    Row{"mpurchase", own<&C::callBackMaterialPurchase>},
    Row{"mlevelup", own<&C::callBackMaterialLevelUp>},
    Row{"mfree",
        bySlot<CallTypeSlot::MaterialFree, &kDailyBonus, &C::callBackMaterialFreeDaily, &C::callBackMaterialFree>},
    Row{"saverating", own<&C::callBackSaveRating>},
    Row{"saveviewerdata", own<&C::callBackSaveViewerData>},
    Row{"qstatus", quest<&Q::callBackQuestState>},
    Row{"qupdate", quest<&Q::callBackGameQuestUpdate>},
    Row{"qupdatem", quest<&Q::callBackGameQuestUpdateMulti>},
    Row{"reinit", own<&C::callBackAppEnterForeground>},
    Row{"inslicsale", own<&C::callBackSlicsale>},
    Row{"addpushoption", own<&C::callBackPushDeviceToken>},
    Row{"changepush", own<&C::callBackChangePush>},
    Row{"insappushdata", own<&C::callBackInsappushdata>},
    Row{"savefslot", own<&C::callBackSaveFSlot>},
    Row{"getfslot", own<&C::callBackGetFSlot>},
    Row{"addfirstlic", own<&C::callBackFirstAddHanger>},
    Row{"addexpdp", own<&C::callBackUpdateDpGame>},
    Row{"addpopdeco", own<&C::callBackAddPopDeco>},
    Row{"expandmap", own<&C::callBackShopExtend>},
    Row{"gblist", own<&C::callBackInbox>},
    Row{"gbsave", own<&C::callBackLetterSend>},
    Row{"gbbatch", own<&C::callBackLetterRemove>},
    Row{"savenoexp", own<&C::callBackSaveActivityNotLevelUp>},
    Row{"setusernm", own<&C::callBackChangeNickName>},
    Row{"chktime", own<&C::callBackGetServerTime>},
    Row{"getsystemalert", own<&C::callBackSystemAlert>},
    Row{"setusercash", own<&C::callBackEventReward>},
    Row{"vset", own<&C::callBackVisitBonus>},
    Row{"purchasecity", own<&C::callBackPurchaseCity>},
    Row{"getpreseelic", own<&C::callBackGetPressLic>},
    Row{"addpreseelic", own<&C::callBackAddPressLicCollectNo>},
    Row{"preseelicreward", own<&C::callBackPreseeLicRewardCollectNo>},
    Row{"getpreseelicreward", own<&C::callBackGetPressLicReward>},
    Row{"checkpromotion", own<&C::callBackPromotion>},
    Row{"savegoldkey", own<&C::callBackSaveGoldKey>},
    Row{"savepopdesigner", own<&C::callBackSavePopDesigner>},
    Row{"addmagicbox", own<&C::callBackAddMagicBox>},
    Row{"friends", social<&S::callBackFriends>},
    Row{"addfriend", social<&S::callBackAddFriend>},
    Row{"delfriend", social<&S::callBackDelFriend>},
    Row{"setfavoritefriend", social<&S::callBackSetFavoriteFriend>},
    Row{"delfavoritefriend", social<&S::callBackDelFavoriteFriend>},
    Row{"getranking", nothing},
    Row{"getuserprofile", social<&S::callBackGetUserProfile>},
    Row{"saveuserprofile", social<&S::callBackSaveUserProfile>},
    Row{"saveuserphoto", social<&S::callBackSaveUserPhoto>},
    Row{"getaddedfriends", social<&S::callBackGetAddedFriends>},
    Row{"findnickname", social<&S::callBackFindNickName>},
    Row{"getnewsid", social<&S::callBackNewSocialID>},
    Row{"chkdupnick", social<&S::callBackCreateNickName>},
    Row{"searchlastplay", social<&S::callBackSearchLastPlay>},
    Row{"linkplatform", social<&S::callBackLinkPlatform>},
    Row{"delguestplay", social<&S::callBackDelGuestPlay>},
    Row{"addplatformfriends", social<&S::callBackAddPlatformFriends>},
    Row{"reqinvite", social<&S::callBackReqInvite>},
    Row{"invitesuccesslist", social<&S::callBackInviteSuccessList>},
    Row{"rewardinvite", social<&S::callBackRewardInvite>},
    Row{"rewardstackinvite", social<&S::callBackRewardStackInvite>},
    Row{"rewardfriendhave", social<&S::callBackRewardFriendHave>},
    Row{"fvisit", social<&S::callBackFriendShopVisit>},
    Row{"reward5rocks", social<&S::callBackReward5rocks>},
    Row{"rewardofferwall", social<&S::callBackRewardOfferwall>},
    Row{"geteventrewardlist", social<&S::callBackEventRewardList>},
    Row{"geteventreward", social<&S::callBackEventReward>},
    Row{"getcare", careList},
    Row{"setcare", care<&K::callBackFriendCare>},
    Row{"getcarereward", care<&K::callBackHomeCareReward>},
    Row{"savepushtoken", social<&S::callBacksavepushtoken>},
    Row{"setpushoption", social<&S::callBacksetpushoption>},
    Row{"getpushoption", social<&S::callBackgetpushoption>},
};

// The first-run flag of each singleton: set until the first instance is made, set again by removeShardData.
bool& dispatcherFirstRun() {
    // Returned by reference because sharedCallBack clears the flag and removeShardData sets it
    // through the same function.
    static bool firstRun = true;
    return firstRun;
}

}  // namespace

// Hands out the owning pointer itself, not the object, so that sharedCallBack can fill it and
// removeShardData can empty it. Being a static inside the function, it exists before its first use
// whatever the order in which other statics are built.
std::unique_ptr<PivCallBack>& PivCallBack::instance() {
    static std::unique_ptr<PivCallBack> dispatcher;
    return dispatcher;
}

PivCallBack* PivCallBack::sharedCallBack() {
    auto& dispatcher = instance();
    // The flag is cleared last. If making the object throws, the flag is still set and the pointer
    // still empty, so the next call tries again.
    if (dispatcherFirstRun() && !dispatcher) {
        dispatcher = std::make_unique<PivCallBack>();
        dispatcher->init();
        dispatcherFirstRun() = false;
    }
    return dispatcher.get();
}

// Destroys the dispatcher, so pointers obtained earlier from sharedCallBack must not be used
// again. Both the pointer and the flag have to be reset: with the flag left clear, sharedCallBack
// would return null from then on. The care, quest and social singletons are not touched.
void PivCallBack::removeShardData() {
    instance().reset();
    dispatcherFirstRun() = true;
}

// Runs once for each dispatcher that sharedCallBack makes, so again after removeShardData. The
// result is not looked at there.
bool PivCallBack::init() {
    m_bReentry = true;
    return true;
}

// Unlike the dispatcher, the three groups have no removal: what they hold outlasts
// removeShardData, and a handler that needs a fresh start has to reset its own members.
PivCallBackCare* PivCallBackCare::sharedCallBack() {
    return sharedGroup<PivCallBackCare>();
}
PivCallBackQuest* PivCallBackQuest::sharedCallBack() {
    return sharedGroup<PivCallBackQuest>();
}
PivCallBackSocial* PivCallBackSocial::sharedCallBack() {
    return sharedGroup<PivCallBackSocial>();
}

namespace {

// A linear search, run once or twice a reply. The result points into the constant table and stays
// valid; null means that the word has no handler, which callers must expect.
const Row* rowOf(std::string_view word) {
    for (const Row& row : kModeTable)
        if (row.word == word) return &row;
    return nullptr;
}

// Runs the row's handler; false when it stopped on a value it could not read.
bool handled(const Row& row, PivCallBack& callBack, ReplyMap* reply, GameScene* scene) {
    // A strict getter throws msgpack::type_error, which derives from std::exception, when a field
    // has the wrong wire type. Without this catch one bad field would leave processWithRecivedData
    // before the lock is released. What the handler changed before the throw stays changed, so
    // handlers do well to read their fields before storing them.
    try {
        row.route(callBack, reply, scene);
        return true;
    } catch (const std::exception& error) {
        // The word is copied into a string because %s needs a closing zero byte, which a view does
        // not promise.
        engine::log(">> PivCallBack::processWithRecivedData -> [%s] not handled: %s", std::string(row.word).c_str(),
                    error.what());
        return false;
    }
}

// The scene may have been replaced by the handler (back to the title scene): only the one found before is freed.
void releaseLock(GameScene* scene) {
    // The old pointer is compared before it is used, and used only if it is still the current
    // scene; a scene the handler has destroyed is therefore not touched.
    if (scene && PivUtility::getGameScenePtr() == scene) scene->setNetworkLock(false);
}

}  // namespace

// The entry point for a reply, with the word of the request that it answers. Every return passes
// through releaseLock, here or in processFailedAnswer, so a new early exit has to do the same or
// the shop stays locked.
void PivCallBack::processWithRecivedData(ReplyMap* reply, std::string_view askedWord) {
    // A reply still on its way when the shop was left arrives on the title scene: no scene, no lock.
    GameScene* scene = PivUtility::getGameScenePtr();
    // Without a reply there is no "mode" to read, so askedWord alone tells which handler has to
    // learn of the failure.
    if (!reply) {
        engine::log(">> PivCallBack::processWithRecivedData -> data: nil !!");
        processFailedAnswer(askedWord);
        return;
    }
    // Every request is answered with its own word; a word without a row (a request the game only reports, such
    // as "getranking" or "saveap") is taken as it comes, and only the lock is released.
    const std::string word = getValueStringFromMap(reply, "mode");
    // If "saveorder" is answered as "orderlist", the order list is not run; the "saveorder"
    // handler gets a refusal instead. A reply without a "mode" text reads as an empty word and
    // fails in the same way for any request that has a word.
    if (word != askedWord) {
        engine::log(">> PivCallBack::processWithRecivedData -> [%s] answered as [%s]", std::string(askedWord).c_str(),
                    word.c_str());
        processFailedAnswer(askedWord);
        return;
    }
    // A null row skips the handler and falls through to the release. When the handler threw, the
    // same handler is run a second time by processFailedAnswer, now with a refusal, so it must
    // cope with having done part of its work.
    if (const Row* row = rowOf(word); row && !handled(*row, *this, reply, scene)) {
        processFailedAnswer(askedWord);
        return;
    }
    releaseLock(scene);
}

// Lets the waiting handler take its own refusal branch, then frees the lock and tells the player.
// A word without a row gets only the last two.
void PivCallBack::processFailedAnswer(std::string_view askedWord) {
    // Asked for again instead of being passed in, because a handler that threw may already have
    // replaced the scene.
    GameScene* scene = PivUtility::getGameScenePtr();
    engine::log(">> PivCallBack::processFailedAnswer -> [%s]", std::string(askedWord).c_str());
    if (const Row* row = rowOf(askedWord)) {
        // The refusal as the server would write it, in both forms: "return" for a key/value request, a "retCode"
        // that is neither the text nor the number 0 for a JSON one.
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        // The count must match the pairs that follow: three keys and three values, six packs.
        // Adding a pair means raising it.
        packer.pack_map(3);
        packer.pack("mode");
        packer.pack(std::string(askedWord));
        packer.pack("return");
        packer.pack(kFailedAnswerWord);
        packer.pack("retCode");
        packer.pack(-1);
        // The objects in the refusal map refer to memory that this handle owns, so the handle has
        // to stay alive until the handler has returned.
        const msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
        ReplyMap refusal(handle.get());
        // The result is ignored on purpose: a handler that throws on the refusal too is logged,
        // and the release and the notice below still happen.
        handled(*row, *this, &refusal, scene);
    }
    releaseLock(scene);
    replies::showServiceUnstable();
}
