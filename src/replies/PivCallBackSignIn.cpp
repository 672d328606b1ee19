// The sign-in reply: one shop owner's whole record. At sign-in it is the player's own shop; while the player
// visits, the same reply brings the friend's shop and leaves the player's own economy alone.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "app/patch/PatchManager.h"
#include "decoration/popularity/DecoPop.h"
#include "map/CIsometricMap.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "net/PivSendDataSocial.h"
#include "production/GameSceneLicenses.h"
#include "quests/QuestManager.h"
#include "replies/HandlerSupport.h"
#include "replies/ReplyValues.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/visit/UIFriendShop.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

// Both patch states are handed over at the end of callBackSetUserInfo, straight after the scene
// goes to Loading. This one follows a record that was applied; the one below follows
// USER_NOT_EXIST, where there is no record to apply.
constexpr int kPatchStateLoadShop = 6;
constexpr int kPatchStateLoadNewShop = 8;

constexpr int kTutorialStepFour = 4;
constexpr int kTutorialCourierStep = 20;
// Upper end of the steps that can reopen the tutorial, inclusive: step 23 still does, step 24 does
// not.
constexpr int kLastTutorialStep = 23;
// Also inclusive: a player at level 4 can still resume the tutorial, one at level 5 cannot,
// whatever step the record carries.
constexpr int kTutorialLevelLimit = 4;
constexpr int kGoldKeyLevel = 4;
constexpr int kGoldKeyLimit = 20;
// Compared with a strict "greater than", so the 20th key held, the same number as kGoldKeyLimit,
// is the first that turns today's key off.
constexpr int kGoldKeysBeforeUnavailable = 19;
constexpr const char* kDailyKey = "DAILY";

// The format must hold exactly one %lld: the time is widened to long long to match it, and a
// narrower conversion would misread the argument.
void logMillis(const char* format) {
    engine::log(format, static_cast<long long>(PivUtility::getCurrentTime()));
}

// The day of the month in a YYMMDDhhmmss text: its characters 4 and 5. Too short a text gives day 0.
int dayOfDate(const std::string& date) {
    if (date.size() < 6) return 0;
    return std::atoi(date.substr(4, 2).c_str());
}

// The first sign-in of the day decides whether the daily bonus is due.
void checkNewDay() {
    PivGameData* data = PivGameData::sharedData();
    const auto lastVisit = data->getM_strLastVisitDate();
    const std::string text = lastVisit ? lastVisit->text() : std::string();
    engine::log("%s", text.c_str());
    const int day = dayOfDate(text);
    auto& defaults = engine::UserDefault::shared();
    const int stored = defaults.getIntegerForKey(kDailyKey, 0);
    engine::log("userDefault - %d, today - %d", stored, day);
    // Day 0 means that no date could be read, and it is also the default for a key never written.
    // It must not count as "already seen today", so a stored 0 falls through to the branch that
    // sets the flag.
    if (stored == day && stored != 0) {
        data->setM_isJoinDaysCheck(false);
        return;
    }
    defaults.setIntegerForKey(kDailyKey, day);
    // The new day is flushed at once, before the flag is raised, so that a restart on the same day
    // finds it and does not raise the flag again.
    defaults.flush();
    data->setM_isJoinDaysCheck(true);
}

// "X^Y": the shop map's size in cells. A text without two sides the map can hold gives nothing.
bool readShopSize(const engine::String* text, int& x, int& y) {
    const auto size = text ? replies::shopSizeOf(text->text()) : std::nullopt;
    if (!size) return false;
    x = size->x;
    y = size->y;
    return true;
}

// Element i of a list of integers; 0 when the list is shorter.
int listInteger(PivCallBack& callBack, const ReplyList* list, unsigned index) {
    return (list && index < list->size()) ? callBack.getElementIntergerFromList(list, index) : 0;
}

// The [count, value] pairs of a step list, one pair for each of the three steps; 0 where a pair is missing.
struct Step {
    int count = 0;
    int value = 0;
};

// The result has three entries whatever the reply held. Given [[5, 100], [10, 200]] it returns {5,
// 100}, {10, 200} and {0, 0}; a null list returns three zero pairs.
std::array<Step, 3> readSteps(PivCallBack& callBack, const ReplyList* steps) {
    std::array<Step, 3> read{};
    for (unsigned i = 0; i < read.size(); ++i) {
        std::unique_ptr<ReplyList> pair;
        if (steps && i < steps->size()) {
            const auto& element = *std::next(steps->begin(), i);
            // An element is opened as a list only once its type is known to be an array. Any other
            // type leaves pair null, which listInteger turns into 0 and 0.
            if (element.type == msgpack::type::ARRAY) pair = callBack.getElementListFromList(steps, i);
        }
        read[i] = {listInteger(callBack, pair.get(), 0), listInteger(callBack, pair.get(), 1)};
    }
    return read;
}

// Invitation limits and the bonus values for invitations and friend counts.
void readInvitations(PivCallBack& callBack, const ReplyMap* data) {
    WZUserData* profile = WZUserData::sharedWZUserData();
    if (const auto invite = callBack.getValueListFromMap(data, "inviteconf")) {
        profile->setLimitInvitePersonCount(listInteger(callBack, invite.get(), 0));
        profile->setLimitMessage(listInteger(callBack, invite.get(), 1));
    }
    if (const auto reward = callBack.getValueListFromMap(data, "rewardconf")) {
        // Opens one nested list of "rewardconf". An index past the end or an element that is no
        // array gives null, so the values read from that part become 0 while the other parts are
        // still read.
        auto part = [&](unsigned index) -> std::unique_ptr<ReplyList> {
            if (index >= reward->size()) return nullptr;
            const auto& element = *std::next(reward->begin(), index);
            return element.type == msgpack::type::ARRAY ? callBack.getElementListFromList(reward.get(), index)
                                                        : nullptr;
        };
        const auto invite = part(0);
        profile->setInviteGoldBonusValue(listInteger(callBack, invite.get(), 0));
        profile->setInviteCashBonusValue(listInteger(callBack, invite.get(), 1));
        profile->setInviteExpBonusValue(listInteger(callBack, invite.get(), 2));
        profile->setInviteAPBonusValue(listInteger(callBack, invite.get(), 3));
        // Element 1 of "rewardconf" is a plain number, unlike elements 0, 2 and 3, so it is read
        // from the outer list and not through part().
        profile->setInviteSuccessBonusValue(listInteger(callBack, reward.get(), 1));
        const auto fbSteps = readSteps(callBack, part(2).get());
        profile->setStepOneFBFriendCount(fbSteps[0].count);
        profile->setStepOneFBFriendBonusValue(fbSteps[0].value);
        profile->setStepTwoFBFriendCount(fbSteps[1].count);
        profile->setStepTwoFBFriendBonusValue(fbSteps[1].value);
        profile->setStepThreeFBFriendCount(fbSteps[2].count);
        profile->setStepThreeFBFriendBonusValue(fbSteps[2].value);
        const auto friendSteps = readSteps(callBack, part(3).get());
        profile->setStepOneFriendCount(friendSteps[0].count);
        profile->setStepOneFriendBonusValue(friendSteps[0].value);
        profile->setStepTwoFriendCount(friendSteps[1].count);
        profile->setStepTwoFriendBonusValue(friendSteps[1].value);
        profile->setStepThreeFriendCount(friendSteps[2].count);
        profile->setStepThreeFriendBonusValue(friendSteps[2].value);
    }
    // These bonuses are what clearStep in the social answers sets to 0 once a step has been
    // claimed; the friend counts set above are what it searches by. The next sign-in reply writes
    // both afresh.
    const auto friends = callBack.getValueListFromMap(data, "rewardfqty");
    profile->setStepOneFriendBonus(listInteger(callBack, friends.get(), 0));
    profile->setStepTwoFriendBonus(listInteger(callBack, friends.get(), 1));
    profile->setStepThreeFriendBonus(listInteger(callBack, friends.get(), 2));
    const auto fbFriends = callBack.getValueListFromMap(data, "rewardsqty");
    profile->setStepOneFBFriendBonus(listInteger(callBack, fbFriends.get(), 0));
    profile->setStepTwoFBFriendBonus(listInteger(callBack, fbFriends.get(), 1));
    profile->setStepThreeFBFriendBonus(listInteger(callBack, fbFriends.get(), 2));
}

// The wing end time: the first element whose date lies ahead; a date already past ends the walk.
void readWings(PivCallBack& callBack, const ReplyList* items) {
    PivGameData* data = PivGameData::sharedData();
    data->setM_remainWing(0);
    for (unsigned i = 0; i < items->size(); ++i) {
        const auto& element = *std::next(items->begin(), i);
        if (element.type != msgpack::type::ARRAY) continue;
        const auto entry = callBack.getElementListFromList(items, i);
        const engine::String* date = callBack.getElementObjectPointFromList(entry.get(), 0);
        if (!date || date->text().empty()) continue;
        const std::int64_t remain = PivUtility::calcRemainTime(date);
        if (remain <= 0) break;
        // What is stored is a point in time, not a duration: the current second plus the seconds
        // left. The wing reward in callBackReward5rocks compares it with the current second and
        // extends it. Each date still ahead overwrites the value stored before it.
        data->setM_remainWing(PivUtility::getCurrentTimeSecond() + remain);
    }
}

}  // namespace

// Sorts the answer by its "return" word before anything is changed. Only "OK" with a usable owner
// reaches callBackSetUserInfoMain; USER_NOT_EXIST prepares a new player's shop, and the remaining
// cases end in a notice. Both paths that load a shop finish alike, with the game state set to
// Loading and then a change of the patch manager's state.
void PivCallBack::callBackSetUserInfo(ReplyMap* reply) {
    engine::log("----callBackSetUserInfo start");
    GameScene* scene = replies::shopScene();
    const std::string word = getValueStringFromMap(reply, "return");
    PivGameData* data = PivGameData::sharedData();

    if (word == "USER_NOT_EXIST") {
        engine::log("callBackSetUserInfo 2----USER_NOT_EXIST---");
        if (scene && scene->getM_isVisiting()) {
            // The friend's shop cannot be found. The player's own account stays as it is: the notice leads back
            // to the title, whose sign-in brings the player home.
            replies::showServiceUnstable();
            engine::log("---------callBackSetUserInfo--- end");
            return;
        }
        // Runs before the download and the state change because it marks the player as new and
        // loads the starting map. The new-player flag set there is read again when the next full
        // record arrives.
        callBackSetUserInfoNoUser(reply);
        data->setM_isNewUser(true);
        if (scene && scene->getM_isometricManager()) scene->getM_isometricManager()->defaultResourceDownload();
        if (scene) scene->setGameState(GameState::Loading);
        cPatchManager::GetInstance()->changeState(kPatchStateLoadNewShop);
        engine::log("---------callBackSetUserInfo--- end");
        return;
    }
    if (word == "DUPLICATE_SEQ") {
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::ServiceUnstable, nullptr);
        return;
    }
    if (word != "OK") {
        // Nothing else would end the load: say so rather than leave the loading screen up.
        replies::showServiceUnstable();
        engine::log("---------callBackSetUserInfo--- end");
        return;
    }
    // A record without its owner cannot build a shop.
    const auto body = getValueMapFromMap(reply, "data");
    const auto user = body ? getValueMapFromMap(body.get(), "user") : nullptr;
    if (!scene || !user || getValueIntegerFromMap(user.get(), "qx_user_id") == -1) {
        replies::showServiceUnstable();
        return;
    }

    logMillis(">> Default Resource Start (currentTime = %lld)");
    engine::log("removeAllReserveDownload - start");
    // This has to be tested before callBackSetUserInfoMain, because applyActionPoints clears the
    // new-player flag at the end of its work. For a new player the reserved downloads are left in
    // place.
    if (!scene->getM_isNewPlayer()) cPatchManager::GetInstance()->removeAllReserveDownload();
    engine::log("removeAllReserveDownload - end");
    if (scene->getM_isometricManager()) scene->getM_isometricManager()->defaultResourceDownload();
    logMillis(">> Default Resource End (currentTime = %lld)");
    engine::log("callBackSetUserInfo 3");

    callBackSetUserInfoMain(reply);
    engine::log("-------------");

    PivSendDataSocial::callFriends();
    PivSendDataSocial::callEventRewardList();
    engine::log("callBackSetUserInfo 19");
    GameScene::getOneTimeMtrlInfo();
    checkNewDay();
    PivSendDataSocial::callGetProfile(WZUserData::sharedWZUserData()->getSocialID(), 1);

    scene->setGameState(GameState::Loading);
    cPatchManager::GetInstance()->changeState(kPatchStateLoadShop);
    data->setM_isNewUser(true);
    engine::log("callBackSetUserInfo 22");
    engine::log("---------callBackSetUserInfo--- end");
}

// Sets up the shop of a player without an account and needs nothing from the reply. It raises the
// new-player flag, which later makes callBackSetUserInfoMain keep the map loaded here and makes
// applyActionPoints fill the action points to the limit. Without a shop scene nothing happens
// apart from the log lines.
void PivCallBack::callBackSetUserInfoNoUser(ReplyMap*) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (scene) {
        if (engine::Node* layer = scene->getLayerMap()) layer->setPosition({0, 0});
        CIsometricMap* map = scene->getM_isometricManager();
        if (map) map->SetScreenPosWithPosX(scene->getM_ScreenStartPosX(), scene->getM_ScreenStartPosY());
        scene->setM_isNewPlayer(true);
        scene->setM_isNewPlayerShopMade(false);
        // The city is stored before the map is loaded with the same city, so the game data and the
        // map agree. Edge level 0 and check tile 0 stand in for the size that a full record would
        // supply.
        PivGameData::sharedData()->setM_cityNo(CityType::Multiplex);
        if (map) {
            map->MapDataLoad(CityType::Multiplex);
            map->ShopEdgeWithLevle(0);
            map->setCheckTile(0);
        }
    }
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Applies one record from top to bottom, and the order matters: the level is stored before the
// level-up test, the tutorial test, the action points and the gold keys, which all read it back.
// The map is loaded before the friend's shop edge is set and before the display, machine, tile and
// furniture records are applied.
void PivCallBack::callBackSetUserInfoMain(ReplyMap* reply) {
    engine::log("--------[%s start]---------", __PRETTY_FUNCTION__);
    GameScene* scene = replies::shopScene();
    if (!scene) return;
    if (engine::Node* layer = scene->getLayerMap()) layer->setPosition({0, 0});
    engine::log("callBackSetUserInfo 4");

    const auto body = getValueMapFromMap(reply, "data");
    const auto user = body ? getValueMapFromMap(body.get(), "user") : nullptr;
    if (!user) return;
    const int userId = getValueIntegerFromMap(user.get(), "qx_user_id");
    if (userId == -1) return;
    const ReplyMap* D = body.get();
    const ReplyMap* U = user.get();

    PivGameData* data = PivGameData::sharedData();
    WZUserData* profile = WZUserData::sharedWZUserData();
    CIsometricMap* map = scene->getM_isometricManager();
    // Taken once and used for the whole record. True means the record is the player's own; when
    // false, the blocks that write gold, cash, hearts, action points, keys and the tutorial are
    // skipped.
    const bool own = !scene->getM_isVisiting();

    // Set for the player's own record too, so after sign-in this id is the player's own and during
    // a visit it is the friend's.
    data->setCurrentFriendServerID(userId);
    engine::RefPtr<engine::String> serverDate = getValueObjectPointFromMap(D, "sdate");
    const auto items = getValueListFromMap(D, "bitem");
    engine::log("callBackSetUserInfo 5");

    // The owner's sex follows whichever shop is on screen. It is copied into the player's own
    // field only at home, so a visit does not overwrite it.
    data->setM_ownerSex(getValueIntegerFromMap(U, "gender"));
    if (map) map->initBasicUsershop();
    if (own) data->setM_mySex(data->getM_ownerSex());
    if (QuestManager* quests = QuestManager::sharedQuestManager()) quests->MenuQuestVisible(own);

    // Step 6: on the way to a friend's shop the friend-shop bar comes up; on the way back it has already gone.
    if (scene->getGamePopupState() == PopupState::FriendShopLoading) {
        // The old bar is removed by its tag before a new one is added under the same tag. Later
        // lookups such as friendShop() search by that tag and must find the current bar.
        scene->removeChildByTag(UIFriendShop::kTag, true);
        scene->setGamePopupState(PopupState::FriendShopPlaying, true, true);
        auto bar = UIFriendShop::create();
        if (bar) {
            scene->addChild(bar, UIFriendShop::kZ, UIFriendShop::kTag);
            // Sent only once a bar exists. Its answer, callBackFriendShopVisit, looks the bar up
            // again to show the hearts.
            PivSendDataSocial::callFriendShopVisit();
            scene->setFriendShopUI(bar.get());
        }
    } else if (scene->getGamePopupState() == PopupState::GoingHome) {
        scene->setFriendShopUI(nullptr);
        scene->setGamePopupState(PopupState::Playing, true, true);
    }

    engine::log("callBackSetUserInfo 6");
    if (serverDate) {
        data->setTodayDate(serverDate.get());
        // Keeps the first six characters, the part before the time of day. A shorter text is taken
        // whole, since substr from 0 does not throw.
        if (data->getM_sYYMMDD()) data->getM_sYYMMDD()->assign(serverDate->text().substr(0, 6));
    }
    if (items) readWings(*this, items.get());

    engine::log("callBackSetUserInfo 7");
    if (own) {
        // The values already held are the fallback: a missing or refused dp_exp or dp_level keeps
        // its old number, while the other one is still taken. Both are then handed over in a
        // single call.
        int dpExp = data->getm_nDPGameExp(), dpLevel = data->getm_nDPGameLevel();
        dpExp = static_cast<int>(getCheckedNumberOfTextFromMap(U, "dp_exp", ReplyRanges::kCount).value_or(dpExp));
        dpLevel = static_cast<int>(getCheckedNumberOfTextFromMap(U, "dp_level", ReplyRanges::kCount).value_or(dpLevel));
        data->setDPGame(dpLevel, dpExp);
    }
    // The level names a row of the level tables; any other number leaves the level as it is.
    const std::optional<long long> recordLevel = getCheckedNumberFromMap(U, "level", {0, PivGameData::kMaxLevel});
    // At home the level must be stored here, ahead of the blocks below that read getServerLevel().
    // On a visit the same number goes to the friend's level instead.
    if (own && recordLevel) profile->setServerLevel(static_cast<int>(*recordLevel));

    // Work for the first accepted record only; the flag is cleared inside the block, so later
    // records, such as those of visits and returns, skip it. It stores the player's identity and
    // sends the push and device requests.
    if (data->getM_isFirstUserInfo()) {
        // A level that is missing or out of range falls back to the one already stored, so the
        // profile is never given a number outside the level tables from this reply.
        const int level = static_cast<int>(recordLevel.value_or(profile->getServerLevel()));
        profile->setServerID(userId);
        profile->setServerNickName(getValueStringFromMap(U, "nickname"));
        profile->setServerLevel(level);
        PMPManagerAndroid::getInstance()->fiveRocksLevel(level);
        engine::log("callBackSetUserInfo 8-----[%d]-[%s]-[%d]", profile->getServerID(),
                    profile->getServerNickName().c_str(), profile->getServerLevel());
        PivSendDataSocial::callGetPushOption();
        PivSendDataSocial::callSavePushToken();
        data->setM_isFirstUserInfo(false);
        PivSendData::callPushDeviceToken();
        PivSendData::callDeviceID();
        engine::log("GameState = %d", scene->getGameState());
        const auto viewer = getValueMapFromMap(U, "viewer_data");
        // Missing viewer data and empty viewer data are treated alike: the configuration text
        // becomes empty.
        if (viewer && !isEmptyViewerData(viewer.get())) {
            data->getM_strConfigData(getValueStringFromMap(viewer.get(), "ConfigData"));
        } else {
            data->getM_strConfigData("");
        }
        if (DecoPop* bonus = scene->getM_decoPop()) {
            // The points may arrive as a number or as text; an absent field counts as 0.
            const int points = replies::numberOrText(*this, U, "deco_point", 0);
            engine::log(">> gameScene->getM_decoPop()->getPopBonusMax() = %d", bonus->getPopBonusMax());
            // The bonus also marks itself full once the points reach its maximum.
            if (DecoPopBonus* part = bonus->getM_decoPopBonus()) part->setSignInPoints(points);
        }
    }

    engine::log("callBackSetUserInfo 9");
    int sizeX = 0, sizeY = 0;
    const engine::String* shopSize = getValueObjectPointFromMap(U, "hsize");
    // hasSize also guards the use of shopSize in the log line, because readShopSize returns false
    // for a null text. It is used once more below for the edge of a friend's shop.
    const bool hasSize = readShopSize(shopSize, sizeX, sizeY);
    if (hasSize) {
        engine::log(">> hsize = %s", shopSize->text().c_str());
        data->setShopSize(sizeX, sizeY);
        if (map) map->setCheckTile(map->getTempShopLevelX(sizeX, sizeY));
    }
    // A starting value: the city from the record replaces it further down, but a new player skips
    // that block and stays in Multiplex, the city whose map callBackSetUserInfoNoUser has loaded.
    data->setM_cityNo(CityType::Multiplex);

    if (own) {
        using ReplyRanges::kCount;
        // Each total is passed as an optional, so a count that could not be read arrives empty and
        // is not turned into 0 here. Hearts follow in a call of their own, after the level-up
        // test.
        replies::storeTotals({.gold = getCheckedNumberFromMap(U, "gold", kCount),
                              .cash = getCheckedNumberFromMap(U, "cash", kCount),
                              .exp = getCheckedNumberFromMap(U, "exp", kCount)});
        data->setM_Popularity(getValueFloatFromMap(U, "pop_point"));
        // Compares the level from before with the one stored above: 6 against 7 marks a level-up
        // as pending, 7 against 7 does not. Moved above the storing of the level, it would compare
        // with the old value.
        if (getValueIntegerFromMap(U, "before_level") < profile->getServerLevel()) scene->setM_isLevelUpPending(true);
        replies::storeTotals({.hearts = getCheckedNumberFromMap(U, "heart", kCount)});
    }

    engine::log("callBackSetUserInfo 10");
    // A new player's map was already loaded when the account was found missing, so it is not
    // loaded again. The flag is still set at this point; applyActionPoints clears it later in the
    // same pass.
    if (!scene->getM_isNewPlayer()) {
        const int city = replies::numberOrText(*this, D, "cityno", CityType::Multiplex);
        // A city number outside Multiplex to NewYork falls back to Multiplex, so MapDataLoad below
        // is given a city from that range only.
        data->setM_cityNo(city >= CityType::Multiplex && city <= CityType::NewYork ? city : CityType::Multiplex);
        engine::log("callBackSetUserInfo 13-1 Level :%d ", data->getM_cityNo());
        logMillis(">> Map Setting Start (currentTime = %lld)");
        if (map) map->MapDataLoad(data->getM_cityNo());
    }
    // A friend's level and experience go into fields of their own, so the player's level and
    // experience survive the visit. Popularity has one field for both: it follows the shop on
    // screen and is written again from the player's record on the way home.
    if (!own) {
        if (recordLevel) data->setM_FriendLevel(static_cast<int>(*recordLevel));
        data->setM_FriendExp(getValueIntegerFromMap(U, "exp"));
        data->setM_Popularity(getValueFloatFromMap(U, "pop_point"));
        if (map) {
            map->checkCityType(data->getM_FriendLevel());
            // Needs both a readable size and the map loaded above. Without a size the edge is left
            // as the map load made it.
            if (hasSize) map->ShopEdgeWithLevle(map->getTempShopLevelX(sizeX, sizeY));
        }
        const std::string ownId = std::to_string(profile->getServerID());
        PivSendData::callShopGrade(ownId, false);
        scene->getShopOwnerBitmapWithID(ownId, 1);
    }
    logMillis(">> Map Setting End (currentTime = %lld)");

    engine::log("callBackSetUserInfo 11");
    logMillis(">> DP, Mannequin, License Start (currentTime = %lld)");
    // Display and machine records are read from the reply's "data" map, tiles and furniture
    // further down from the "user" map inside it. Passing the wrong one of the two would make the
    // lookups miss.
    applyDisplayRecords(D);
    engine::log("callBackSetUserInfo 12");
    applyMachineRecords(D);
    engine::log("callBackSetUserInfo 13");
    if (own) {
        if (GameSceneLicenses* book = scene->getM_isGameLicenses()) book->setVariable();
        PivSendData::callMyLicense();
    }
    engine::log("callBackSetUserInfo 14");
    logMillis(">> DP, Mannequin, License End (currentTime = %lld)");

    applyTileRecords(U);
    applyFurnitureRecords(U);
    engine::log("callBackSetUserInfo 16");

    const int step = getValueIntegerFromMap(U, "tutorial_step");
    engine::log("callBackSetUserInfo 16---tempTutorialMode[%d]", step);
    scene->setM_isCurrTutorialStep(static_cast<unsigned>(step));
    // Steps 4 and 20 wait long in a first play, for the sewing and the courier to be seen; coming back, those
    // have already been seen.
    if (step == kTutorialStepFour || step == kTutorialCourierStep) scene->setM_isTutorialFastResume(true);
    // All three conditions must hold. At home with step 10 and level 3 the tutorial is made ready;
    // with step 0, step 24 or level 5 it is not, and neither is it during a visit.
    if (own && step >= 1 && step <= kLastTutorialStep && profile->getServerLevel() <= kTutorialLevelLimit) {
        scene->setM_isTutorialModeReady(true);
    }

    // Without the table the interaction value keeps what it held before.
    if (const auto drops = getValueMapFromMap(D, "mtrldroptable")) {
        data->setM_interaction(getValueIntegerFromMap(drops.get(), "interaction"));
    }
    PivSendData::callSystemAlert();

    data->setM_isEventReview(getValueIntegerFromMap(D, "eventreview") == 0);
    const int promotion = getValueIntegerFromMap(D, "eventpromotion");
    // -1 is what an absent number reads as here, and it is turned into 0, which means no promotion
    // and skips the two tests below.
    data->setM_eventPromotion(promotion == -1 ? 0 : promotion);
    // The reply's number only says whether there is a promotion at all. Once it is not 0, the
    // value of CheckEventNoticShow takes its place, and it is this value that the test for 2 or 3
    // below looks at.
    if (data->getM_eventPromotion() != 0) data->setM_eventPromotion(PivUtility::CheckEventNoticShow());
    if (data->getM_eventPromotion() == 2 || data->getM_eventPromotion() == 3) {
        data->setM_strEventPromotionUrl(getValueObjectPointFromMap(D, "eventpromotionurl"));
    }
    data->setStaff_Event(getValueIntegerFromMap(D, "staff_event"));
    engine::log("callBackSetUserInfo 17");

    if (own) applyActionPoints(U);
    engine::log("callBackSetUserInfo 18");
    engine::log("callBackSetUserInfo 19");

    // The keys are read only at home and from level 4 on. The level was stored earlier from this
    // same record, so a player who has just reached 4 is included.
    if (own && profile->getServerLevel() >= kGoldKeyLevel) {
        if (const auto keys = getValueMapFromMap(D, "goldkey")) {
            const int today = static_cast<int>(
                getCheckedNumberFromMap(keys.get(), "today_key", ReplyRanges::kCount).value_or(data->getM_todayKey()));
            data->setM_isTodayKeyAvailable(today != 0);
            data->setM_todayKey(today);
            const int now = static_cast<int>(
                getCheckedNumberFromMap(keys.get(), "now_key", ReplyRanges::kCount).value_or(data->getM_goldKey()));
            data->setM_goldKey(now);
            data->setM_keysShown(now);
            // Has to come after the flag was set from today's key, since it overrules it. With
            // today_key 1 and now_key 19 the key stays available; with now_key 20 it does not.
            if (now > kGoldKeysBeforeUnavailable) data->setM_isTodayKeyAvailable(false);
            data->setM_isPopDesigner(getValueIntegerFromMap(keys.get(), "pop_designer") != 0);
            data->setM_goldKeyLimit(kGoldKeyLimit);
            // Called without arguments after the designer flag and the key limit have been stored,
            // so it runs with the new values already in place.
            data->setPopDesigner();
        }
    }

    if (GameSceneUI* hud = scene->getGameUI()) hud->MBoxVisible(false);
    readInvitations(*this, D);
    engine::log("--------[%s end]---------", __PRETTY_FUNCTION__);
}

// Action points: whole refill periods since the last refill are added (not capped here), and the refill clock
// keeps the part of a period already run.
void PivCallBack::applyActionPoints(const ReplyMap* user) {
    GameScene* scene = replies::shopScene();
    PivGameData* data = PivGameData::sharedData();
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    // Points and seconds are counts; the refill below is summed wide and kept within 32 bits.
    const int ap = static_cast<int>(
        getCheckedNumberFromMap(user, "ap", ReplyRanges::kCount).value_or(static_cast<long long>(data->getM_AP())));
    const int since = static_cast<int>(getCheckedNumberFromMap(user, "ap_time", ReplyRanges::kCount).value_or(0));
    const unsigned wait = PivGameData::getAddAPWaitTime(level);
    const unsigned interval = PivGameData::getAddAPinterval(level);
    const int period = static_cast<int>(wait / 1000);
    // An interval of 0 would divide by zero, so the gain becomes 0 and no points are added.
    const int gain = interval ? static_cast<int>(wait / interval) : 0;
    const std::int64_t now = PivUtility::getRunningTimeSecond();
    // Guards the division and the remainder below. A wait under 1000 gives period 0; the points
    // are then taken as they came and the clock is only set back by the seconds gone.
    if (period > 0) {
        data->setM_AP(static_cast<int>(
            std::min<long long>(ap + static_cast<long long>(since / period) * gain, ReplyRanges::kCount.high)));
        // When points were added, only the remainder of the running period is kept, since the
        // whole periods are already paid. When none were added, the full time counts on: after 500
        // of 600 seconds the clock stands 500 seconds back, and the next point is due in 100.
        data->setM_lastAddAPtime(static_cast<int>(data->getM_AP()) > ap ? now - since % period : now - since);
    } else {
        data->setM_AP(ap);
        data->setM_lastAddAPtime(now - since);
    }
    // A new player starts with full points whatever the refill above gave. Clearing the flag here
    // ends the new-player handling, so this must stay behind the places in callBackSetUserInfo and
    // callBackSetUserInfoMain that still test it.
    if (scene && scene->getM_isNewPlayer()) {
        data->setM_APlimit(PivGameData::getAPLimit(level) + PivGameData::getTotalAPLimitWithLevel(level));
        data->setM_AP(static_cast<int>(data->getM_APlimit()));
        scene->setM_isNewPlayer(false);
    }
}
