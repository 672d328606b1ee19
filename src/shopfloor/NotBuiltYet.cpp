// The shop floor's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "shopfloor/CGameSceneEmployee.h"
#include "shopfloor/CPannelMannequin.h"
#include "shopfloor/CPannelNPCPromotion.h"
#include "shopfloor/GameSceneCharac.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopfloor/orders/CPannelOrderCheck.h"
#include "shopfloor/orders/CPannelOrderCompleteO.h"
#include "shopfloor/orders/CPannelOrderCompleteR.h"
#include "shopfloor/orders/CPannelOrderManage.h"

// The sale-done answer calls this with false to give the panel its touches back.
void CPannelMannequin::setTouchLock(bool) {
    NOT_BUILT();
}
// The money-short answer calls this with false on both yes and no, right after it has handed the
// panel's list to listOn.
void CPannelMannequin::setPopupOpen(bool) {
    NOT_BUILT();
}
// The answer is null on every call, and the money-short answer passes it straight to listOn, so
// that helper receives a null list for this panel.
cUICustomScroll* CPannelMannequin::getScroller() {
    NOT_BUILT();
    return nullptr;
}
void CPannelNPCPromotion::setPopupOpen(bool) {
    NOT_BUILT();
}
void CPannelNPCPromotion::RemoveSpriteUI() {
    NOT_BUILT();
}
void CPannelMannequin::initWithScene(GameScene*) {
    NOT_BUILT();
}
void CPannelNPCPromotion::initWithScene(GameScene*) {
    NOT_BUILT();
}
void CPannelMannequin::setHangerItemList(engine::Array*) {
    NOT_BUILT();
}
void CPannelMannequin::RefreshDPList() {
    NOT_BUILT();
}
