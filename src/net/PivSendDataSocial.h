// The social procedures' request builders: friends, profile, guest accounts, invitations, push options and
// rewards granted by outside services. All use the JSON form: "data" and, for some, "rdata" and "rdata2" arrays,
// encrypted to the page "platform" or plain to "platformh".
#pragma once

#include <string>

#include "engine/Engine.h"

class PivSendDataSocial {
public:
    static void callGetProfile(std::string socialId, int n);
    static void callSaveUserProfile(int age, int sex, const std::string& intro, int level);
    static void callFriends();
    static void callAddFriend(std::string socialId, int n);
    static void callDeleteFriend(int n);
    static void callGetAddedFriends();
    static void callSetFavoriteFriend(int n);
    static void callDeleteFavoriteFriend(int n);
    static void callFindNickName(const std::string& nickname);
    // "saveuserphoto": the photo as Base64 text ("0" when empty).
    static void callSaveUserPhoto(std::string photo, int n);
    static void callNewSocialID();
    static void callCreateNickName(std::string nickname);
    static void callSearchLastPlay(std::string socialId);
    static void callLinkPlatfrom(std::string platformId);
    static void callDelGuestPlay();
    static void callAddPlatformFriends(engine::Array* list);
    // With send false nothing happens.
    static void callReqInvite(std::string socialId, bool send);
    static void callInviteSuccessList();
    static void callRewardInvite(engine::Array* list);
    static void callRewardStackInvite(int n);
    static void callFriendShopVisit();
    static void callReward5rocks(int kind, int value, int count, std::string first, std::string last);
    // A null list sends nothing.
    static void callRewardOfferwall(engine::Array* list);
    static void callRewardFriendHave(int n);
    static void callSavePushToken();
    static void callSetPushOption();
    static void callGetPushOption();
    static void callEventRewardList();
    // The code, when given, is a third element of "data".
    static void callEventReward(int kind, const char* code);
    static void callGameUnregisted();
    static void callGameRejoingame();
    static void callVisitFriends() {}
    // Requests of features that the game no longer offers: they fill the request but are never sent.
    static void callFallClean();
    static void callGetCollectItem();
    static void callSetCollectItem();
    static void callExchangeCollectItem();
    static void callFindAndAddFriends();
    static void callGetChirpaStoryCount();
    static void callSetChirpaStoryCount();
    static void callReviveMaterialShelf();
    static void callSetReviveMaterialShelf();
};
