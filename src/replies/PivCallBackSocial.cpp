// The social answers: the friend list and the records it is made of, added and removed friends, favourites,
// profiles and shop visits; the player's account, invitations and their rewards, event and outside-service
// rewards, push options and the profile photo.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/OutsideNumbers.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacterManager.h"
#include "decoration/list/GameSceneDecoList.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendDataSocial.h"
#include "net/platform/MobilePivImpl.h"
#include "production/CmyMtrlInven.h"
#include "quests/QuestManager.h"
#include "replies/CurrentUserProfile.h"
#include "replies/HandlerSupport.h"
#include "replies/PivCallBack.h"
#include "replies/ReplyRows.h"
#include "replies/ReplyValues.h"
#include "rewards/GameSceneOptionNewCoupon.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "social/add/UIFriendAdd.h"
#include "social/cFriendManager.h"
#include "social/list/UIFriendList.h"
#include "social/visit/UIFriendShop.h"
#include "ui/Layering.h"
#include "ui/scripted/PopupCreateNickname.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {

using replyrows::Row;

// Any other code makes callBackFriends return before it touches the friend manager, so the lists
// shown so far stay in place.
constexpr int kFriendListCodes[] = {0, 131, 132};
constexpr int kShopChildCoupon = 206;
// Serves twice in callBackSaveUserPhoto: as the file name inside the photo folder and, without the
// folder, as the player's stored picture path.
constexpr const char* kMyPicture = "myPic.jpg";
constexpr const char* kPhotoFolder = "userPhoto/";  // in the cache folder

// The handlers here have no lookup methods of their own; they borrow the ones of the shared
// PivCallBack object, which is assumed to exist and is not checked for null.
PivCallBack& read() {
    return *PivCallBack::sharedCallBack();
}

// "retCode" as a number; an answer without one is refused.
int codeOf(const ReplyMap* reply) {
    return replies::numberOrText(read(), reply, "retCode", -1);
}
// "retCode" as its text; empty when absent.
std::string codeText(const ReplyMap* reply) {
    const engine::String* code = read().getValueObjectPointFromMap(reply, "retCode");
    return code ? code->text() : std::string();
}

// Returns a reference, so the fallback has to be static: it outlives the call, whereas a local
// string would leave the reference dangling. In the normal case the reference points into the row
// and is good only as long as the row lives.
const std::string& at(const Row& row, std::size_t index) {
    static const std::string empty;
    return index < row.size() ? row[index] : empty;
}
// The element's decimal number; 0 for a text that holds no 32-bit number.
int intAt(const Row& row, std::size_t index) {
    // The range limits are applied before the cast, so the narrowing to int loses nothing. "12"
    // gives 12; an index past the end gives an empty text and so 0.
    return static_cast<int>(outside::decimalNumber(at(row, index), INT_MIN, INT_MAX).value_or(0));
}

// A record of one of the friend answers, the five elements member, user id, nickname, picture and level.
tFriendInfo* addedFriendRecord(const Row& row, int kind) {
    auto* info = cFriendManager::initFriendInfo(new tFriendInfo());
    info->m_memberNo = at(row, 0);
    info->m_userID = intAt(row, 1);
    info->m_nickName = at(row, 2);
    info->m_picURL = at(row, 3);
    info->m_level = intAt(row, 4);
    info->m_kind = kind;
    return info;
}

// Gives null without a shop scene, without a child under that tag, or when the child is of another
// class. Answers can arrive after their window was closed, so callers look the window up each time
// and test the result.
template <class Screen>
Screen* shopChild(int tag) {
    GameScene* scene = replies::shopScene();
    return scene ? dynamic_cast<Screen*>(scene->getChildByTag(tag)) : nullptr;
}

UIFriendList* friendList() {
    return shopChild<UIFriendList>(ShopChild::FriendList);
}
UIFriendAdd* friendAdd() {
    return shopChild<UIFriendAdd>(ShopChild::AddFriend);
}
UIFriendShop* friendShop() {
    return shopChild<UIFriendShop>(UIFriendShop::kTag);
}

// The cast gives the state the unsigned type in which the handlers compare it with the window
// constants.
unsigned popupState() {
    return unsigned(PivUtility::getGamePopupState());
}

// Must be called after the friends were added, because it reads the count from the friend manager
// at that moment.
void reportFriendCount() {
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance())
        platform->fiveRocksFcount(cFriendManager::sharedFriendManager()->myFriendCount());
}

// Counts one step, and only while a quest of this kind is running; otherwise the action leaves the
// quests untouched.
void questStep(QUEST_KIND kind) {
    QuestManager* quests = QuestManager::sharedQuestManager();
    if (quests && quests->IsLiveQuestKind(kind)) quests->Change_Quest_Value(kind, 0, 1);
}

// "rdata" carries back what the request had sent, and its first element is the user id concerned.
// The favourite, removal and visit answers depend on it to know which friend they are about.
// Without it the id is 0.
int echoedUserId(const ReplyMap* reply) {
    const auto echoed = read().getValueListFromMap(reply, "rdata");
    return echoed ? replies::numberOrText(read(), echoed.get(), 0) : 0;
}

struct AddFriendError {
    int code;
    const char* first;
    const char* second;
};
constexpr AddFriendError kAddFriendErrors[] = {
    {119, "今日削除したフレンドです。", "明日にフレンド追加ができます。"},
    {110, "もうフレンドがいっぱいだよ!", "今いるフレント\u3099を削除した後追加してね。"},
};
// Used for every code missing from the table above. Its own code is never compared: the search
// walks the table only, and code 0 is success and does not get that far.
constexpr AddFriendError kAddFriendOtherError{0, "エラーです。", "もう一度お試しください。"};

// Seconds of wings bought per sub-value of the analytics reward.
struct WingPeriod {
    int subValue;
    std::int64_t seconds;
};
// The periods run from one hour (3600) over 8 hours, 1 day, 7 days and 15 days to 30 days
// (2592000). A sub-value that is not listed adds no time.
constexpr WingPeriod kWingPeriods[] = {
    {41, 3600}, {42, 28800}, {43, 86400}, {44, 604800}, {45, 1296000}, {46, 2592000},
};

// An empty text is refused explicitly, since all_of is true for an empty range. Plain comparisons
// are used, so signs, dots and path separators are all turned down.
bool onlyDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// --- friends ---

void PivCallBackSocial::callBackFriends(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackFriends");
    const int code = codeOf(reply);
    if (std::find(std::begin(kFriendListCodes), std::end(kFriendListCodes), code) == std::end(kFriendListCodes)) return;
    const std::unique_ptr<ReplyMap> data = read().getValueMapFromMap(reply, "data");
    FriendListReply friends;
    friends.friends = replyrows::rowsAt(data.get(), "friends");
    friends.noinvite = replyrows::textsAt(data.get(), "noinvite");
    friends.recommand = replyrows::rowsAt(data.get(), "recommand");
    friends.todayinvite = replyrows::rowsAt(data.get(), "todayinvite");
    const int invites = data ? replies::numberOrText(read(), data.get(), "totalinvitecnt", 0) : 0;
    // A negative total from the server is raised to 0 before the friend manager sees it.
    friends.totalinvitecnt = std::max(invites, 0);
    cFriendManager::sharedFriendManager()->applyFriendListReply(friends);
    engine::log("--------[%s end]---------", "callBackFriends");
}

// A refusal ends in a popup with two lines of text and changes no friend data. On success the
// order is add, report, quest step, refresh: the reported count and the redrawn list both have to
// include the new friend.
void PivCallBackSocial::callBackAddFriend(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackAddFriend");
    const int code = codeOf(reply);
    if (code != 0) {
        // Starts with the general message and replaces it when the code is known: 110 picks the
        // entry for a full list, 119 the one for a friend removed today, and 115, say, keeps the
        // general one.
        const AddFriendError* error = &kAddFriendOtherError;
        for (const AddFriendError& known : kAddFriendErrors)
            if (known.code == code) error = &known;
        GameScene* scene = replies::shopScene();
        if (!scene) return;
        auto popup = engine::make<PopupXmlOneButton>(POPUP_XML_FRIENDS_REMOVED, 0);
        popup->setLabelMainText(error->first, error->second);
        PivUtility::setPopupAnimation(popup.get(), {0, 0});
        PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
        scene->addChild(popup.get(), ShopZOrder::FriendList, PopupXmlOneButton::kTag);
        return;
    }
    const Row added = replyrows::textsAt(reply, "data");
    if (!added.empty())
        cFriendManager::sharedFriendManager()->AddMyFriend(addedFriendRecord(added, FriendKind::Friend));
    read().getValueListFromMap(reply, "rdata");
    reportFriendCount();
    questStep(QUEST_KIND_FRIEND_ADDED);
    if (UIFriendList* list = friendList()) list->resetDPList();
    engine::log("--------[%s end]---------", "callBackAddFriend");
}

// Replaces the request list as a whole: it is emptied first, so requests that are no longer in the
// answer disappear. A refused answer returns earlier and keeps the old list.
void PivCallBackSocial::callBackGetAddedFriends(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackGetAddedFriends");
    if (codeOf(reply) != 0) return;
    cFriendManager* friends = cFriendManager::sharedFriendManager();
    friends->ResetRequestFriendList();
    const std::vector<Row> rows = replyrows::rowsAt(reply, "data");
    for (const Row& row : rows) friends->AddRequstFriend(addedFriendRecord(row, FriendKind::Request));
    const unsigned state = popupState();
    UIFriendList* list = friendList();
    if (!rows.empty()) {
        // The argument tells the friend window whether requests came in: 1 when there are rows, 0
        // when there are none. In both cases the window is told only in the matching popup state
        // and while it exists.
        if ((state == PopupState::Playing || state == PopupState::FriendShopPlaying) && list) list->onAddedFriends(1);
    } else if (state == ShopChild::FriendList && list) {
        list->onAddedFriends(0);
    }
    engine::log("--------[%s end]---------", "callBackGetAddedFriends");
}

// Old results are dropped only once the code is accepted, and the search window is answered in
// either case, so it is not left waiting. The elements here are member, picture, level, gender and
// nickname, which is why addedFriendRecord cannot be used.
void PivCallBackSocial::callBackFindNickName(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackFindNickName");
    bool found = false;
    if (codeOf(reply) == 0) {
        cFriendManager* friends = cFriendManager::sharedFriendManager();
        friends->ClearSearchFriendList();
        const std::string self = WZUserData::sharedWZUserData()->getSocialID();
        for (const Row& row : replyrows::rowsAt(reply, "data")) {
            // Leaves out member 1004 and the player's own entry. found is set only past this line,
            // so an answer holding nothing but these two reports 0, the same as an empty one.
            if (std::atoll(at(row, 0).c_str()) == 1004 || at(row, 0) == self) continue;
            auto* info = cFriendManager::initFriendInfo(new tFriendInfo());
            info->m_memberNo = at(row, 0);
            info->m_picURL = at(row, 1);
            info->m_level = intAt(row, 2);
            info->m_gender = intAt(row, 3);
            info->m_nickName = at(row, 4);
            info->m_kind = FriendKind::SearchResult;
            friends->AddSearchFriendList(info);
            found = true;
        }
    }
    if (popupState() == PopupState::AddFriend)
        if (UIFriendAdd* add = friendAdd()) add->onBtnFind(found ? 1 : 0);
    engine::log("--------[%s end]---------", "callBackFindNickName");
}

void PivCallBackSocial::callBackAddPlatformFriends(ReplyMap* reply) {
    if (codeText(reply) != "0") {
        engine::log("callBackLinkPlatform Err");
        return;
    }
    const auto data = read().getValueListFromMap(reply, "data");
    // The rows lie one level deeper than in the other friend answers: "data" is a list whose first
    // element is the list of rows. A missing list yields no rows, and the count is still reported
    // and the window refreshed.
    const auto entries = data ? read().getElementListFromList(data.get(), 0) : nullptr;
    for (const Row& row : replyrows::rowsOf(entries.get()))
        cFriendManager::sharedFriendManager()->AddMyFriend(addedFriendRecord(row, FriendKind::Friend));
    reportFriendCount();
    if (UIFriendAdd* add = friendAdd()) add->resetDPList();
}

// The friend is found by the echoed user id. Someone who has left the list in the meantime gives
// null, and the answer then changes nothing.
void PivCallBackSocial::callBackSetFavoriteFriend(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("Visit callback Err");
    if (tFriendInfo* info = cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(echoedUserId(reply)))
        info->m_isFavorite = true;
}

void PivCallBackSocial::callBackDelFavoriteFriend(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("Visit callback Err");
    if (tFriendInfo* info = cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(echoedUserId(reply)))
        info->m_isFavorite = false;
}

void PivCallBackSocial::callBackDelFriend(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("Visit callback Err");
    // Removal goes by the user id echoed from the request, not by the member number under which
    // friends are otherwise looked up by social id.
    cFriendManager::sharedFriendManager()->delFriendInfoByServerID(echoedUserId(reply));
}

// One answer serves several screens, and the echoed purpose says which one asked. The profile is
// stored with the friend manager first and the screen is called afterwards, because isFriend below
// reads it back from there and the screens are not passed the profile itself.
void PivCallBackSocial::callBackGetUserProfile(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackGetUserProfile");
    const auto echoed = read().getValueListFromMap(reply, "rdata");
    const int purpose = echoed ? replies::numberOrText(read(), echoed.get(), 0) : 0;
    UIFriendList* list = friendList();
    if (codeOf(reply) != 0) {
        // No screen opens: the friend window's own-profile button answers again.
        if (purpose == 2 && list) list->onProfileNotShown();
        return;
    }
    const Row data = replyrows::textsAt(reply, "data");
    cFriendManager* friends = cFriendManager::sharedFriendManager();
    if (data.empty()) {
        // An answer without a profile opens no screen rather than the one of the player asked about last.
        friends->SetInfoProfile(nullptr);
    } else {
        // Each profile answer makes a new record; screens keep the one they opened with.
        static std::vector<std::unique_ptr<CurrentUserProfile>> kept;
        auto profile = std::make_unique<CurrentUserProfile>();
        profile->m_serverID = intAt(data, 0);
        profile->m_socialID = at(data, 1);
        profile->m_nickName = at(data, 2);
        profile->m_picPath = at(data, 3);
        profile->m_age = intAt(data, 4);
        profile->m_sex = intAt(data, 5);
        profile->m_intorSay = at(data, 6);
        profile->m_level = intAt(data, 7);
        profile->m_lastPlayDate = at(data, 8);
        profile->m_friendsCnt = intAt(data, 9);
        profile->m_followerCnt = intAt(data, 10);
        profile->m_byfriendCnt = intAt(data, 11);
        profile->m_todayCnt = intAt(data, 12);
        profile->m_licenseGrade = intAt(data, 13);
        // The raw pointer is handed over before the unique_ptr is moved into kept. That is fine
        // because the move changes the owner and not the address; after the move, profile itself
        // would be null and get() useless.
        friends->SetInfoProfile(profile.get());
        WZUserData* user = WZUserData::sharedWZUserData();
        // When the profile is the player's own, the picture path and the user data are refreshed
        // from it as well, so they follow the server's latest answer.
        if (profile->m_socialID == user->getSocialID()) {
            user->setSocialPicPath(profile->m_picPath);
            user->SetUserInfoData(*profile);
        }
        kept.push_back(std::move(profile));
    }
    UIFriendShop* shop = friendShop();
    // The shop on screen may be a player's who is no friend (or no longer one): that profile offers adding.
    const auto isFriend = [friends] {
        const CurrentUserProfile* profile = friends->GetInfoProfile();
        return profile && friends->checkFriendInfoBySocialID(profile->m_socialID) == 1;
    };
    switch (purpose) {
        case 2:
            if (list) list->onBtnProfile_Callback(1);
            break;
        // For purpose 3 the friend window comes first. Only when it is not open, and the game
        // really is in a friend's shop, does the answer go to the shop bar. Purpose 4 goes to the
        // bar alone.
        case 3:
            if (list)
                list->onBtnProfile_Callback(3);
            else if (popupState() == PopupState::FriendShopPlaying && shop)
                shop->onBtnProfile_Callback(isFriend() ? 2 : 3);
            break;
        case 4:
            if (shop) shop->onBtnProfile_Callback(isFriend() ? 2 : 3);
            break;
        default: break;
    }
    engine::log("--------[%s end]---------", "callBackGetUserProfile");
}

// The answer brings no data to store; a success only moves the quest for saving a profile on by
// one step.
void PivCallBackSocial::callBackSaveUserProfile(ReplyMap* reply) {
    if (codeOf(reply) != 0) return;
    engine::log("---callBackSaveUserProfile---success --");
    questStep(QUEST_KIND_PROFILE_SAVED);
}

// Credits the hearts of a visit and stamps the friend with the visit time. hearts stays 0 when the
// code is not "0"; the bar is still told, with 0, as long as the friend's shop is on screen.
void PivCallBackSocial::callBackFriendShopVisit(ReplyMap* reply) {
    engine::log("--------[%s start]---------", "callBackFriendShopVisit");
    int hearts = 0;
    if (codeText(reply) == "0") {
        const auto data = replies::needed(read().getValueListFromMap(reply, "data"), 1, "data");
        const std::string time = read().getElementStringFromList(data.get(), 0);
        // The second element is the number of hearts, the first the visit time as text. Only the
        // time is tied to the echoed friend; the hearts go to the player.
        hearts = replies::numberOrText(read(), data.get(), 1);
        cFriendManager::sharedFriendManager()->friendlastVisitTimeUpdate(echoedUserId(reply), time);
    } else {
        engine::log("Visit callback Err");
    }
    // Credited independently of the screen: leaving the friend's shop before the answer arrives
    // costs the player the display but not the hearts.
    if (hearts > 0) PivGameData::sharedData()->addSocialHeart(hearts);
    if (popupState() == PopupState::FriendShopPlaying)
        if (UIFriendShop* shop = friendShop()) shop->dropVisitReward(hearts);
    engine::log("--------[%s end]---------", "callBackFriendShopVisit");
}

// --- account ---

void PivCallBackSocial::callBackCreateNickName(ReplyMap* reply) {
    // 1 is the result whenever the server gave none, be it through a refused code or through
    // missing data. The popup is therefore always answered when it is still open.
    int result = 1;
    if (codeText(reply) == "0") {
        const auto data = read().getValueListFromMap(reply, "data");
        result = data ? replies::numberOrText(read(), data.get(), 0) : 1;
    } else {
        engine::log("callBackNewSocialID Err");
    }
    // A second answer may come after the first one closed the popup.
    if (auto* popup = shopChild<PopupCreateNickname>(PopupCreateNickname::kTag)) popup->createNickNameComplete(result);
}

// Decides how an outside account is connected. Empty data means nothing was found for it, and the
// link is requested at once with the temporary social id. Otherwise the add-friend window shows
// the record found, if it is open, and no link is requested here.
void PivCallBackSocial::callBackSearchLastPlay(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("callBackSearchLastPlay Err");
    const Row data = replyrows::textsAt(reply, "data");
    if (data.empty()) {
        PivSendDataSocial::callLinkPlatfrom(WZUserData::sharedWZUserData()->getTempSocialID());
        return;
    }
    if (UIFriendAdd* add = friendAdd()) add->socialConnetPopup(at(data, 1), at(data, 4), intAt(data, 2));
}

// The temporary social id becomes the real one only now that the server has agreed. This happens
// before the friends are sent and the event reward is requested, so both follow with the new id in
// place.
void PivCallBackSocial::callBackLinkPlatform(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("callBackLinkPlatform Err");
    WZUserData* user = WZUserData::sharedWZUserData();
    user->setSocialID(user->getTempSocialID());
    user->setGeustPlay(false);
    cFriendManager::sharedFriendManager()->serverAddFriendsList();
    PivSendDataSocial::callEventReward(1, nullptr);
}

void PivCallBackSocial::callBackDelGuestPlay(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("callBackLinkPlatform Err");
    WZUserData* user = WZUserData::sharedWZUserData();
    // The id has to be stored before processKill, since nothing after that call can be relied on
    // to run.
    user->setSocialID(user->getTempSocialID());
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->processKill();
}

// --- invitations ---

void PivCallBackSocial::callBackReqInvite(ReplyMap* reply) {
    const std::string code = codeText(reply);
    if (code != "0" && code != "201" && code != "202" && code != "203") return;
    const auto data = read().getValueListFromMap(reply, "data");
    const auto echoed = read().getValueListFromMap(reply, "rdata");
    const int reward = data ? replies::numberOrText(read(), data.get(), 0) : 0;
    const int amount = data ? replies::numberOrText(read(), data.get(), 1) : 0;
    const int inviteCount = data ? replies::numberOrText(read(), data.get(), 2) : 0;
    const int today = data ? replies::numberOrText(read(), data.get(), 3) : 0;
    const std::string member = echoed ? read().getElementStringFromList(echoed.get(), 0) : std::string();
    // The counts are stored before the window is looked up, so they are kept even when the player
    // has closed it while the request was under way.
    cFriendManager::sharedFriendManager()->socialFriendInviteCountUpdate(member, inviteCount);
    WZUserData::sharedWZUserData()->setTodayInvitePersonCount(today);
    UIFriendAdd* add = friendAdd();
    if (!add) return;
    // Enables the window's controls again in both cases below, whether a reward popup follows or
    // only the list is redrawn.
    add->setControlEnable(true);
    if (reward > 0)
        add->setViewAddRewardPopup(reward, amount);
    else
        add->resetDPList();
}

void PivCallBackSocial::callBackInviteSuccessList(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("callBackInviteSuccessList Err");
    const auto data = read().getValueListFromMap(reply, "data");
    if (!data) return;
    // The total is stored before the member list is checked, so it is up to date even when there
    // is nobody to claim for.
    WZUserData::sharedWZUserData()->setAllInviteSuccessPersonCount(replies::numberOrText(read(), data.get(), 0));
    const Row members = replyrows::textsOf(read().getElementListFromList(data.get(), 1).get());
    if (members.empty()) return;
    // Only the first successful invitation is claimed at a time.
    auto claim = engine::Array::create();
    claim->addObject(engine::String::create(members.front()));
    PivSendDataSocial::callRewardInvite(claim.get());
}

// Shows the popup for a claimed invitation. A reward below 1 shows none, and without a shop scene
// there is nothing to attach it to.
void PivCallBackSocial::callBackRewardInvite(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("callBackRewardInvite Err");
    const auto data = read().getValueListFromMap(reply, "data");
    const int reward = data ? replies::numberOrText(read(), data.get(), 1) : 0;
    GameScene* scene = replies::shopScene();
    if (reward < 1 || !scene) return;
    // The popup's button answers only in the popup state.
    PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
    auto popup = engine::make<PopupXmlOneButton>(POPUP_XML_INVITE_REWARD, reward, 0, 0, 0);
    scene->addChild(popup.get(), ZOrder::Question, PopupXmlOneButton::kTag);
}

namespace {
// The two step rewards of invitations: the first step whose friend count is the one answered loses its bonus.
struct Step {
    int (WZUserData::*count)();
    void (WZUserData::*clearBonus)(int);
};
constexpr Step kMessengerSteps[] = {
    {&WZUserData::getStepOneFBFriendCount, &WZUserData::setStepOneFBFriendBonus},
    {&WZUserData::getStepTwoFBFriendCount, &WZUserData::setStepTwoFBFriendBonus},
    {&WZUserData::getStepThreeFBFriendCount, &WZUserData::setStepThreeFBFriendBonus},
};
constexpr Step kGameSteps[] = {
    {&WZUserData::getStepOneFriendCount, &WZUserData::setStepOneFriendBonus},
    {&WZUserData::getStepTwoFriendCount, &WZUserData::setStepTwoFriendBonus},
    {&WZUserData::getStepThreeFriendCount, &WZUserData::setStepThreeFriendBonus},
};

// With step counts 5, 10 and 20, an answer for 10 sets the second bonus to 0 and leaves the
// others. A count that matches no step changes nothing. The search ends at the first match, so of
// two steps with the same count only the earlier is cleared.
void clearStep(const Step (&steps)[3], int count) {
    WZUserData* user = WZUserData::sharedWZUserData();
    for (const Step& step : steps)
        if ((user->*step.count)() == count) {
            (user->*step.clearBonus)(0);
            return;
        }
}
}  // namespace

// Here "data" holds the number of successful invitations and then the reward, and the echo holds
// the friend count of the claimed step. The bonus is cleared before the popup is shown, whether or
// not the window is open.
void PivCallBackSocial::callBackRewardStackInvite(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("callBackRewardStackInvite Err");
    const auto data = read().getValueListFromMap(reply, "data");
    const auto echoed = read().getValueListFromMap(reply, "rdata");
    if (data)
        WZUserData::sharedWZUserData()->setAllInviteSuccessPersonCount(replies::numberOrText(read(), data.get(), 0));
    clearStep(kMessengerSteps, echoed ? replies::numberOrText(read(), echoed.get(), 0) : 0);
    if (UIFriendList* list = friendList())
        list->setViewAddRewardPopup(2, data ? replies::numberOrText(read(), data.get(), 1) : 0);
}

void PivCallBackSocial::callBackRewardFriendHave(ReplyMap* reply) {
    if (codeText(reply) != "0") return engine::log("--callBackRewardFriendHave Err");
    const auto data = read().getValueListFromMap(reply, "data");
    const auto echoed = read().getValueListFromMap(reply, "rdata");
    // Unlike in callBackRewardStackInvite, the reward is the first element here; there is no total
    // in front of it.
    const int reward = data ? replies::numberOrText(read(), data.get(), 0) : 0;
    clearStep(kGameSteps, echoed ? replies::numberOrText(read(), echoed.get(), 0) : 0);
    if (UIFriendList* list = friendList()) list->setViewAddRewardPopup(2, reward);
}

// --- event rewards ---

void PivCallBackSocial::callBackEventRewardList(ReplyMap* reply) {
    if (codeOf(reply) != 0) return;
    for (const std::string& kind : replyrows::textsAt(reply, "data"))
        if (checkedNumberOfText(kind, ReplyRanges::kInt, "event reward kind") == 4)
            PivGameData::sharedData()->setM_hasEventReward(true);
}

// Handles rewards of several kinds with one layout: kind in element 0, cash in 1 and hearts in 4.
// Cash and hearts are credited by their amounts whatever the kind; the kind decides only what else
// happens, such as a popup or the event-reward flag.
void PivCallBackSocial::callBackEventReward(ReplyMap* reply) {
    PivGameData* state = PivGameData::sharedData();
    // The coupon window, when it is open, shows what came of the coupon.
    auto showCoupon = [] {
        if (auto* coupon = shopChild<GameSceneOptionNewCoupon>(kShopChildCoupon)) coupon->viewRewardPopup();
    };
    const int code = codeOf(reply);
    if (code != 0) {
        // The error code is stored as the coupon's result only while the player is entering a
        // coupon. A refused reward of another sort passes without a trace on screen.
        if (popupState() == PopupState::CouponEntry) {
            state->setM_couponReward(code);
            showCoupon();
        }
        return;
    }
    // The coupon window waits for what the reward was.
    const Row data = replyrows::textsAt(reply, "data");
    // Thrown before any money is touched, so an answer without data credits nothing.
    if (data.empty()) throw replies::UnreadableAnswer("no data");
    const int kind = intAt(data, 0);
    const int cash = intAt(data, 1);
    const int hearts = intAt(data, 4);
    if (cash > 0) {
        // The cast to unsigned is sound only because of the test for more than 0 above; a negative
        // number would turn into a huge amount.
        state->addCash(unsigned(cash));
        if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithCash();
        if (kind == 1)
            if (UIFriendAdd* add = friendAdd()) add->socialCashRewardPopup();
    }
    if (kind == 4) {
        state->setM_hasEventReward(true);
        // The shop's cash mode is never on, so its list is never refilled here.
    } else if (kind == 2) {
        // The result has to be stored before showCoupon, which passes nothing to the window. 1
        // stands for a coupon with hearts, 0 for one without.
        state->setM_couponReward(hearts > 0 ? 1 : 0);
        showCoupon();
    }
    if (hearts > 0) {
        state->addSocialHeart(hearts);
        if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithHeart();
    }
}

// --- rewards of outside services ---

void PivCallBackSocial::callBackReward5rocks(ReplyMap* reply) {
    const std::string code = codeText(reply);
    engine::log("callBackReward5rocks ret = %s", code.c_str());
    if (code != "0") return engine::log("Visit callback Err");
    const Row echoed = replyrows::textsAt(reply, "rdata");
    const int kind = intAt(echoed, 1);
    const int subValue = intAt(echoed, 2);
    const int amount = intAt(echoed, 3);
    PivGameData* state = PivGameData::sharedData();
    GameScene* scene = replies::shopScene();
    GameSceneUI* hud = replies::shopHud();
    // Gold, cash and hearts come as a count that the total can take; anything else is refused whole.
    const auto count = [&]() -> std::optional<int> {
        const auto value = checkedNumberOfText(at(echoed, 3), ReplyRanges::kCount, "analytics reward");
        // Written as a subtraction from the maximum so that the sum is never formed and cannot
        // overflow. If the player is 100 below the maximum, 100 gold is accepted and 101 is
        // refused entirely rather than cut down. Negative gold counts as 0 in this test.
        if (value && kind == 1 && *value > ReplyRanges::kGold.high - std::max<long long>(state->getM_gold(), 0)) {
            engine::log("analytics reward refused: %lld gold would pass the most the gold holds", *value);
            return std::nullopt;
        }
        if (!value) engine::log("analytics reward refused: no count");
        return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
    };
    switch (kind) {
        case 1: {
            const auto gold = count();
            // Returns without crediting when there is no scene or no valid count, so gold and its
            // display change together or not at all.
            if (!scene || !gold) return;
            state->addGold(std::int64_t(*gold));
            if (hud) hud->LabelTTFWithGold();
            break;
        }
        case 2: {
            const auto cash = count();
            if (!scene || !cash) return;
            state->addCash(unsigned(*cash));
            if (hud) hud->LabelTTFWithCash();
            break;
        }
        case 3: {
            const std::int64_t now = PivUtility::getCurrentTimeSecond();
            // Wings still running are extended from their end, expired ones from now. With 600
            // seconds left, sub-value 41 gives an end 600 + 3600 = 4200 seconds ahead; with none
            // left, 3600 seconds ahead.
            std::int64_t end = std::max(state->getM_remainWing(), now);
            for (const WingPeriod& period : kWingPeriods)
                if (period.subValue == subValue) end += period.seconds;
            state->setM_remainWing(end);
            // Called after the new end time is stored and without arguments, so the limits are
            // worked out with the extended wings already in the game data.
            state->setCapaAndAPlimit();
            // The animation needs wings that really run: an unknown sub-value on expired wings
            // leaves the end at now and attaches nothing. It is also left out while WingClickCount
            // is above 0.
            if (state->getM_remainWing() > now && CPannelAddCashGold::WingClickCount <= 0 && scene)
                if (GCharacterManager* people = scene->getM_charManager()) people->attachWingAnimation();
            break;
        }
        case 4:
            // One count, however large: a loop over the server's number could run for ever.
            if (CmyMtrlInven* materials = GameScene::get_myMtrlInven()) materials->addMtrls(subValue, amount);
            break;
        case 5: {
            const auto hearts = count();
            if (!scene || !hearts) return;
            state->addSocialHeart(*hearts);
            if (hud) hud->LabelTTFWithHeart();
            break;
        }
        default: break;
    }
}

// Credits cash earned through an offer. The platform is told that the points are spent only at the
// very end; every early return, such as for empty data, an amount of 0 or a missing scene, leaves
// them unspent.
void PivCallBackSocial::callBackRewardOfferwall(ReplyMap* reply) {
    const std::string code = codeText(reply);
    engine::log("%s , retCode == %s", "void PivCallBackSocial::callBackRewardOfferwall(ReplyMap*)", code.c_str());
    if (code != "0")
        return engine::log("%s , retCode != 0", "void PivCallBackSocial::callBackRewardOfferwall(ReplyMap*)");
    const Row data = replyrows::textsAt(reply, "data");
    const int cash = intAt(data, 0);
    GameScene* scene = replies::shopScene();
    if (data.empty() || cash <= 0 || !scene) return;
    PivGameData::sharedData()->addCash(unsigned(cash));
    if (GameSceneUI* hud = replies::shopHud()) hud->LabelTTFWithCash();
    // The decoration list shows the money too.
    if (popupState() == PopupState::DecoList)
        if (GameSceneDecoList* list = scene->getM_gameDecoList()) list->initLabelTTF();
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->appDriverPointSpend();
}

// --- push options ---

void PivCallBackSocial::callBacksetpushoption(ReplyMap* reply) {
    if (codeOf(reply) == 0) engine::log("callBacksetpushoption success");
}

void PivCallBackSocial::callBacksavepushtoken(ReplyMap* reply) {
    if (codeOf(reply) == 0) engine::log("callBacksavepushtoken success");
}

// Copies the four push options in the order the server sends them. Empty data keeps the present
// settings, while a list that is merely too short sets the missing options to 0.
void PivCallBackSocial::callBackgetpushoption(ReplyMap* reply) {
    if (codeOf(reply) != 0) return;
    const Row data = replyrows::textsAt(reply, "data");
    if (!data.empty()) {
        WZUserData* user = WZUserData::sharedWZUserData();
        user->setOptionOne(intAt(data, 0));
        user->setOptionTwo(intAt(data, 1));
        user->setOptionThree(intAt(data, 2));
        user->setOptionFour(intAt(data, 3));
    }
    engine::log("callBackgetpushoption success");
}

// --- photo ---

void PivCallBackSocial::callBackSaveUserPhoto(ReplyMap* reply) {
    if (codeOf(reply) != 0) return;
    const Row data = replyrows::textsAt(reply, "data");
    const std::string url = at(data, 0);
    UIFriendList* list = friendList();
    if (!list) {
        const Row echoed = replyrows::textsAt(reply, "rdata2");
        // With the friend window closed, the work goes on only if the echoed first number is 0; a
        // missing echo reads as 0 and goes on as well. With the window open the echo is not looked
        // at.
        if (intAt(echoed, 0) != 0) return;
    }
    WZUserData* user = WZUserData::sharedWZUserData();
    const std::string folder = engine::FileUtils::shared().getCachePath() + kPhotoFolder;
    engine::Texture2D* picture = PivUtility::initTextureJpg(folder + kMyPicture);
    if (list) {
        // Stores the local file name, not the server's address, so the player's own picture is the
        // one just loaded from the photo folder. The window and the main display get the same
        // texture.
        user->setSocialPicPath(kMyPicture);
        list->resetMyProfilePic(picture);
        if (GameSceneUI* hud = replies::shopHud()) hud->resetMyProfilePic(picture);
    }
    const std::string member = user->getSocialID();
    // Dropped from the photo manager before the file is deleted below, so neither the cached
    // picture nor the file on disk keeps the old photo.
    UserPhotoManager::sharedManager()->removeCache(std::atoll(member.c_str()));
    // The id names a file of the photo folder: only a plain number may.
    if (!onlyDigits(member)) return;
    const std::string old = folder + member + ".jpg";
    // std::remove returns 0 only when it really deleted a file. The new address is therefore put
    // on the photo list only if an old photo of this member was on disk; otherwise the list stays
    // unchanged.
    if (std::remove(old.c_str()) == 0) cFriendManager::sharedFriendManager()->addPhotoList(member, url);
}
