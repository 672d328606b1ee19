// The reply handlers that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "replies/PivCallBack.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"

void PivCallBack::callBackMakeLoginKey(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSetUserInfo(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMyMtrlLoad(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMyLicense(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAppPlayFriendInfo(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackDefaultTileInfo(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackDefaultFurnitureInfo(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackNewCharacMake(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMakeSave(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackStaffListForPopup(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackStaffListForSetting(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackHangerStackLoad(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackUpdateSimul(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackOrderable(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSaveOrder(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackOrderListO(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackOrderListR(ReplyMap*) {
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
void PivCallBack::callBackSaveActivity(ReplyMap*) {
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
void PivCallBack::callBackMyItemList(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackVisitTerm(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackUpdateTutorialSetp(ReplyMap*) {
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
void PivCallBack::callBackGameJoinDays(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackMyDailyBonus(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackBatchShopDPSet(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackBatchShopDPSetBuyingItem(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackPurchaseFunctionalItem(ReplyMap*) {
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
void PivCallBack::callBackAppEnterForeground(ReplyMap*) {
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
void PivCallBack::callBackUpdateDpGame(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAddPopDeco(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackShopExtend(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackInbox(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackLetterSend(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackLetterRemove(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSaveActivityNotLevelUp(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackChangeNickName(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackGetServerTime(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSystemAlert(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackEventReward(ReplyMap*) {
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
void PivCallBack::callBackPromotion(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSaveGoldKey(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAddMagicBox(ReplyMap*) {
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
void PivCallBackSocial::callBackFriends(ReplyMap*) {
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

tTILE_INFO* cMsgTileMap::getTileInfoByIdx(std::size_t) const {
    NOT_BUILT();
    return nullptr;
}
int cMsgTileMap::getTilePosX(std::size_t) const {
    NOT_BUILT();
    return 0;
}
int cMsgTileMap::getTilePosY(std::size_t) const {
    NOT_BUILT();
    return 0;
}
int cMsgTileMap::getTileType(std::size_t) const {
    NOT_BUILT();
    return 0;
}
void cMsgTileMap::removeTileData(std::size_t) {
    NOT_BUILT();
}
void cMsgTileMap::setTileMap(const ReplyList*) {
    NOT_BUILT();
}
void cMsgTileMap::addTile(tTILE_INFO) {
    NOT_BUILT();
}
tFURNITURE_DATA* cMsgFurnitureData::getFurnitureDataByIdx(std::size_t) const {
    NOT_BUILT();
    return nullptr;
}
int cMsgFurnitureData::getX(std::size_t) const {
    NOT_BUILT();
    return 0;
}
int cMsgFurnitureData::getY(std::size_t) const {
    NOT_BUILT();
    return 0;
}
int cMsgFurnitureData::getObjType(std::size_t) const {
    NOT_BUILT();
    return 0;
}
int cMsgFurnitureData::getObjNum(std::size_t) const {
    NOT_BUILT();
    return 0;
}
int cMsgFurnitureData::getObjSize(std::size_t) const {
    NOT_BUILT();
    return 0;
}
int cMsgFurnitureData::getObjOrder(std::size_t) const {
    NOT_BUILT();
    return 0;
}
int cMsgFurnitureData::getObjDirection(std::size_t) const {
    NOT_BUILT();
    return 0;
}
void cMsgFurnitureData::setFurnitureData(const ReplyList*) {
    NOT_BUILT();
}
void cMsgFurnitureData::addFurniture(tFURNITURE_DATA) {
    NOT_BUILT();
}
bool isLayoutCellInGrid(int, int) {
    NOT_BUILT();
    return false;
}
