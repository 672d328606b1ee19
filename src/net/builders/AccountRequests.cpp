// Sign-in and account requests.
#include <cstdlib>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "net/builders/RequestValues.h"
#include "shopscene/GameScene.h"

namespace {

using namespace request;

// The scene's character-creation record: its first entry holds the gender at 4 and the outfit index at 5.
constexpr std::size_t kCreationGender = 4;
constexpr std::size_t kCreationOutfit = 5;

// Null when there is no scene, no creation record or no first entry; newCharacterElement() turns
// that into an empty text.
engine::Array* newCharacter() {
    GameScene* scene = shop();
    engine::Array* creation = scene ? scene->getM_staffList() : nullptr;
    return creation ? creation->at<engine::Array>(0) : nullptr;
}

std::string newCharacterElement(std::size_t index) {
    engine::Array* entry = newCharacter();
    auto* text = entry ? entry->at<engine::String>(index) : nullptr;
    return text ? text->text() : std::string();
}

// The gender goes as the text stands, so a missing one is sent as an empty value, while
// callNewCharacMake() turns it into "0".
void sendWithGender(const char* word) {
    begin(word);
    pair("gender", newCharacterElement(kCreationGender));
    send();
}

}  // namespace

// The reply to this request brings the login key that the activity and production saves later send
// as login_key.
void PivSendData::callMakeLoginKey(long long socialId) {
    begin("makeloginkey");
    pair("site_id", number(socialId));
    send();
}

// The second argument is ignored, and friends is "0" whatever the caller passes.
void PivSendData::callAppPlayFriendsInfo(std::string socialId, std::string) {
    begin("init");
    pair("site_id", std::move(socialId));
    pair("friends", "0");
    send();
}

// Without an argument the player's own social id is asked for; the overload below takes another
// one.
void PivSendData::callUInfo() {
    callUInfo(ownSocialId());
}

void PivSendData::callUInfo(const std::string& socialId) {
    begin("uinfo");
    pair("site_id", socialId);
    send();
}

void PivSendData::callAppEnterForeground() {
    begin("reinit");
    pair("site_id", ownSocialId());
    send();
}

void PivSendData::callGetServerTime() {
    begin("chktime");
    send();
}

void PivSendData::callSystemAlert() {
    begin("getsystemalert");
    send();
}

// Builds the account from the creation record. All values except the ids and nickname are worked
// out before begin(), so the pairs are added in one run. A missing gender or outfit reads as 0,
// because atoi gives 0 for an empty text.
void PivSendData::callNewCharacMake() {
    const std::string gender = number(std::atoi(newCharacterElement(kCreationGender).c_str()));
    std::string appearance;
    if (GameScene* scene = shop()) {
        const int outfit = std::atoi(newCharacterElement(kCreationOutfit).c_str());
        // The outfit index is turned into the appearance text by the scene. Without a scene or a
        // result the appearance stays empty, and the account request is still sent with it.
        if (auto text = scene->GetCharClothByDBformWithIdx(outfit)) appearance = text->text();
    }
    engine::log("%s", appearance.c_str());
    begin("addaccount");
    pair("site_id", ownSocialId());
    pair("nickname", WZUserData::sharedWZUserData()->getServerNickName());
    pair("job", "0");
    pair("appearance", appearance);
    pair("gender", gender);
    send();
}

void PivSendData::callDefaultFurnitureInfo() {
    sendWithGender("dmapinfo");
}

void PivSendData::callDefaultTileInfo() {
    sendWithGender("dtileinfo");
}

// The new name goes with both ids: site_id is the social id, user_id the server's number for the
// player.
void PivSendData::callChangeNickName(const std::string& nickname) {
    begin("setusernm");
    pair("site_id", ownSocialId());
    pair("user_id", ownId());
    pair("nickname", nickname);
    send();
}

void PivSendData::callDeviceID() {
    // The device id identifies the phone: it is sent, never logged.
    engine::log("callDeviceID::Device_ID sent");
    begin("infodevicetoken");
    pair("user_id", ownId());
    pair("device_token", PMPManagerAndroid::getInstance()->getDeviceID());
    send();
}

// The push registration id uses the same key, device_token, as the device id in callDeviceID();
// only the mode tells the two requests apart.
void PivSendData::callPushDeviceToken() {
    engine::log("push test >> send GCP_RegID");
    begin("addpushoption");
    pair("user_id", ownId());
    pair("device_token", PMPManagerAndroid::getInstance()->getGCMRegistrationId());
    send();
}

void PivSendData::callUpdateTutorialSetp(unsigned step) {
    begin("updatetstep");
    pair("user_id", ownId());
    pair("step", number(step));
    send();
}

// The level is read from the user data at the time of the call, so a new level must be stored
// there first.
void PivSendData::callConfirmLevelUp() {
    begin("confirmlevelup");
    pair("user_id", ownId());
    pair("level", number(WZUserData::sharedWZUserData()->getServerLevel()));
    send();
}

void PivSendData::callGameJoinDays() {
    engine::log("callGameJoinDays start");
    begin("dailycnt");
    pair("user_id", ownId());
    send();
    engine::log("callGameJoinDays end");
}

void PivSendData::callMyDailyBonus() {
    engine::log("callMyDailyBonus start");
    begin("rewarddaily");
    pair("user_id", ownId());
    send();
    engine::log("callMyDailyBonus end");
}

// No amount is sent: the request names only the player.
void PivSendData::callEventReward() {
    begin("setusercash");
    pair("site_id", ownSocialId());
    send();
}

// The free-item text is wrapped in a small dictionary and sent as JSON inside one pair. Without
// that text the dictionary stays empty, but the request still goes out.
void PivSendData::saveEtcFuncs() {
    auto config = engine::Dictionary::create();
    engine::String* freeItems = PivGameData::sharedData()->getM_getFreeItemString();
    if (freeItems) config->setString(freeItems->text(), "ConfigData");
    begin("saveviewerdata");
    pair("site_id", ownSocialId());
    pair("data", getJsonString(config.get()));
    send();
}
