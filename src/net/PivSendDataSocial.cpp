// The social builders. Each resets the request state, fills "mode", "data" (and "rdata"/"rdata2" where the
// procedure has them) and sends the JSON form: numbers are texts ("%d") unless they are PivNumbers.
#include "net/PivSendDataSocial.h"

#include <cstdlib>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "net/JsonRequests.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"

using namespace jsonrequest;

namespace {

using engine::RefPtr;

WZUserData& profile() {
    return *WZUserData::sharedWZUserData();
}

// A null list becomes an empty array, so the list keeps its place in "data"; a null element would
// end the array when it is written as JSON.
RefPtr<engine::Array> copyOf(engine::Array* list) {
    auto copy = engine::Array::create();
    if (list) copy->addObjectsFromArray(*list);
    return copy;
}

}  // namespace

// The profile asked for is named by socialId alone, without the player's own id; n travels only in
// "rdata".
void PivSendDataSocial::callGetProfile(std::string socialId, int n) {
    send("getuserprofile", array({text(socialId)}), array({number(n)}));
}

// The local profile takes the new values at once, before the server has answered. This builder and
// the two that send a nickname use JsonPlain; the others here name no procedure index.
void PivSendDataSocial::callSaveUserProfile(int age, int sex, const std::string& intro, int level) {
    profile().setServerAge(age);
    profile().setServerSex(sex);
    profile().setServerIntorSay(intro);
    profile().setServerLevel(level);
    send("saveuserprofile", array({ownId(), number(age), number(sex), text(intro), number(level)}), nullptr, nullptr,
         ProcedureIndex::JsonPlain);
}

void PivSendDataSocial::callFriends() {
    send("friends", array({ownId(), osType()}));
}

void PivSendDataSocial::callAddFriend(std::string socialId, int n) {
    send("addfriend", array({ownId(), text(socialId), osType()}), array({number(n)}));
}

// The same n goes into "data" behind the player's id and alone into "rdata"; the two favorite
// builders below do likewise.
void PivSendDataSocial::callDeleteFriend(int n) {
    send("delfriend", array({ownId(), number(n)}), array({number(n)}));
}
void PivSendDataSocial::callGetAddedFriends() {
    send("getaddedfriends", array({ownId()}));
}
void PivSendDataSocial::callSetFavoriteFriend(int n) {
    send("setfavoritefriend", array({ownId(), number(n)}), array({number(n)}));
}
void PivSendDataSocial::callDeleteFavoriteFriend(int n) {
    send("delfavoritefriend", array({ownId(), number(n)}), array({number(n)}));
}

void PivSendDataSocial::callFindNickName(const std::string& nickname) {
    send("findnickname", array({ownId(), text(nickname)}), nullptr, nullptr, ProcedureIndex::JsonPlain);
}

// "rdata" is left out, and n goes into "rdata2" instead. It is made with integer, where the other
// builders here use number.
void PivSendDataSocial::callSaveUserPhoto(std::string photo, int n) {
    // No photo is sent as "0".
    auto sent = photo.empty() ? text("0") : text(std::move(photo));
    send("saveuserphoto", array({ownId(), sent, text("7")}), nullptr, array({integer(n)}));
}

// There is no id to send yet, so a fixed "0" is the only element.
void PivSendDataSocial::callNewSocialID() {
    send("getnewsid", array({text("0")}));
}

void PivSendDataSocial::callCreateNickName(std::string nickname) {
    send("chkdupnick", array({ownSocialId(), text(nickname)}), nullptr, nullptr, ProcedureIndex::JsonPlain);
}

void PivSendDataSocial::callSearchLastPlay(std::string socialId) {
    send("searchlastplay", array({text(socialId)}));
}

void PivSendDataSocial::callLinkPlatfrom(std::string platformId) {
    send("linkplatform", array({ownSocialId(), text(platformId)}));
}

// The request goes out in both cases; the condition only decides whether the profile switches to
// its temporary id first.
void PivSendDataSocial::callDelGuestPlay() {
    // Reads the id as a decimal number: "123" enters the branch, while "0", a negative number, an
    // empty text or one that starts with letters does not.
    if (std::strtoll(profile().getSocialID().c_str(), nullptr, 10) > 0) {
        // Must come before send: callCommonProcess reads "sNo" from getSocialID, so after this
        // line the request carries the temporary id there.
        profile().setSocialID(profile().getTempSocialID());
        PMPManagerAndroid::getInstance()->processKill();
    }
    send("delguestplay", array({ownSocialId(), text(profile().getTempSocialID())}));
}

// A null list is sent as [id, []], not skipped; callRewardInvite does the same.
void PivSendDataSocial::callAddPlatformFriends(engine::Array* list) {
    send("addplatformfriends", array({ownId(), copyOf(list)}));
}

// The invited id is sent twice, behind the player's id in "data" and alone in "rdata".
void PivSendDataSocial::callReqInvite(std::string socialId, bool sendIt) {
    if (!sendIt) return;
    send("reqinvite", array({ownId(), text(socialId)}), array({text(socialId)}));
}

void PivSendDataSocial::callInviteSuccessList() {
    send("invitesuccesslist", array({ownId()}));
}
void PivSendDataSocial::callRewardInvite(engine::Array* list) {
    send("rewardinvite", array({ownId(), copyOf(list)}));
}
void PivSendDataSocial::callRewardStackInvite(int n) {
    send("rewardstackinvite", array({ownId(), number(n)}), array({number(n)}));
}
void PivSendDataSocial::callFriendShopVisit() {
    send("fvisit", array({ownId(), shopId()}), array({shopId()}));
}

// "rdata" repeats the first four elements of "data"; the two texts first and last travel in "data"
// only.
void PivSendDataSocial::callReward5rocks(int kind, int value, int count, std::string first, std::string last) {
    send("reward5rocks", array({ownId(), number(kind), number(value), number(count), text(first), text(last)}),
         array({ownId(), number(kind), number(value), number(count)}));
}

void PivSendDataSocial::callRewardOfferwall(engine::Array* list) {
    engine::log("%s ___ START", __PRETTY_FUNCTION__);
    // An empty list that is not null is still sent. The null test differs from
    // callAddPlatformFriends and callRewardInvite, which send a null list as an empty one.
    if (list) send("rewardofferwall", array({ownId(), copyOf(list), text("googleplay")}));
    engine::log("%s _____ END", __PRETTY_FUNCTION__);
}

void PivSendDataSocial::callRewardFriendHave(int n) {
    send("rewardfriendhave", array({ownId(), number(n)}), array({number(n)}));
}

// Reads the token from the profile at the time of the call, so it has to be stored there
// beforehand.
void PivSendDataSocial::callSavePushToken() {
    send("savepushtoken", array({ownId(), text("2"), text(profile().getPushToken())}));
}

// Takes no arguments: the four options must already be set in the profile. They follow the id in
// the order One to Four and have no keys, so the order matters.
void PivSendDataSocial::callSetPushOption() {
    send("setpushoption", array({ownId(), number(profile().getOptionOne()), number(profile().getOptionTwo()),
                                 number(profile().getOptionThree()), number(profile().getOptionFour())}));
}

void PivSendDataSocial::callGetPushOption() {
    send("getpushoption", array({ownId()}));
}

void PivSendDataSocial::callEventRewardList() {
    engine::log("callEventRewardList start");
    send("geteventrewardlist", array({ownId()}));
    engine::log("callEventRewardList end");
}

void PivSendDataSocial::callEventReward(int kind, const char* code) {
    engine::log("callEventReward start");
    auto data = array({ownId(), number(kind)});
    // Tests for null only: kind 3 with no code gives [id, 3], while an empty code still adds a
    // third, empty element.
    if (code) data->addObject(text(code));
    send("geteventreward", data);
    engine::log("callEventReward end");
}

void PivSendDataSocial::callGameUnregisted() {
    send("exitgame", array({ownId()}));
}
// Names the player by ownSocialId, where callGameUnregisted uses ownId.
void PivSendDataSocial::callGameRejoingame() {
    send("rejoingame", array({ownSocialId()}));
}

// From here on the builders call fill instead of send. What they leave in the shared request state
// stays there until the next reset.
void PivSendDataSocial::callFallClean() {
    fill("fallclean", array({ownId()}));
}
void PivSendDataSocial::callGetCollectItem() {
    fill("getcollectitem", array({ownId()}));
}
void PivSendDataSocial::callSetCollectItem() {
    fill("setcollectitem", array({ownId()}));
}
void PivSendDataSocial::callExchangeCollectItem() {
    fill("exchangecollectitem", array({ownId()}));
}
void PivSendDataSocial::callFindAndAddFriends() {
    fill("findnaddfriends", array({ownId()}));
}
void PivSendDataSocial::callGetChirpaStoryCount() {
    fill("getchirpastorycnt", array({ownId()}));
}
// Differs from callGetChirpaStoryCount in the mode word only; no count travels with it.
void PivSendDataSocial::callSetChirpaStoryCount() {
    fill("setchirpastorycnt", array({ownId()}));
}
void PivSendDataSocial::callReviveMaterialShelf() {
    fill("revivemtrlshelf", array({ownId()}));
}
// As in the request above, the id is the only element: no shelf is named.
void PivSendDataSocial::callSetReviveMaterialShelf() {
    fill("setrevivemtrlshelf", array({ownId()}));
}
