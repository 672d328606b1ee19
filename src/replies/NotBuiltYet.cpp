// The reply handlers that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "replies/PivCallBack.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"

void PivCallBack::callBackPurchaseFunctionalItem(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackSaveGoldKey(ReplyMap*) {
    NOT_BUILT();
}
void PivCallBack::callBackAddMagicBox(ReplyMap*) {
    NOT_BUILT();
}
