// The reply handlers that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "replies/PivCallBack.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"

void PivCallBack::callBackConfirmLevelUp(ReplyMap*) {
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
void PivCallBack::callBackSaveFSlot(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackGetFSlot(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAddPopDeco(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackShopExtend(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSaveGoldKey(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAddMagicBox(ReplyMap*) {
    NOT_BUILT();
}
