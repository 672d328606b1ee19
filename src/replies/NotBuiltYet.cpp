// The reply handlers that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "replies/PivCallBack.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"

void PivCallBack::callBackNewCharacMake(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackOrderable(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSaveOrder(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAcceptOrder(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackRefuseOrder(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackConfirmCompleteOrder(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackConfirmCompleteReceive(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAddLicense(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackHireStaff(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackKickStaff(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSaveStaff(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackConfirmLevelUp(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackBatchClothesSet(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMyClothesList(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackBatchShopDPSet(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackBatchShopDPSetBuyingItem(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMaterialPurchase(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMaterialLevelUp(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMaterialFreeDaily(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMaterialFree(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSlicsale(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSaveFSlot(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackGetFSlot(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackFirstAddHanger(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAddPopDeco(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackShopExtend(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackPurchaseCity(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackGetPressLic(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAddPressLicCollectNo(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackPreseeLicRewardCollectNo(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackGetPressLicReward(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackCare::callBackFriendCareList(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackCare::callBackHomeCareList(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackCare::callBackFriendCare(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackCare::callBackHomeCareReward(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackQuest::callBackQuestState(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackQuest::callBackGameQuestUpdate(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackQuest::callBackGameQuestUpdateMulti(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackAddFriend(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackDelFriend(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackSetFavoriteFriend(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackDelFavoriteFriend(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackGetUserProfile(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackSaveUserProfile(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackSaveUserPhoto(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackGetAddedFriends(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackFindNickName(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackCreateNickName(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackSearchLastPlay(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackLinkPlatform(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackDelGuestPlay(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackAddPlatformFriends(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackReqInvite(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackInviteSuccessList(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackRewardInvite(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackRewardStackInvite(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackRewardFriendHave(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackFriendShopVisit(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackReward5rocks(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackRewardOfferwall(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackEventRewardList(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackEventReward(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBacksavepushtoken(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBacksetpushoption(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBackSocial::callBackgetpushoption(ReplyMap*) {
    NOT_BUILT();
}
