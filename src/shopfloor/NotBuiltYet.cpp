// The shop floor's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "shopfloor/CPannelMannequin.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/orders/CPannelOrderCompleteO.h"
#include "shopfloor/orders/CPannelOrderCompleteR.h"

void GameSceneHanger::setTouchLock(bool) {
    NOT_BUILT();
}
void GameSceneHanger::setPopupOpen(bool) {
    NOT_BUILT();
}
cUICustomScroll* GameSceneHanger::getScroller() {
    NOT_BUILT();
    return nullptr;
}
void CPannelMannequin::setTouchLock(bool) {
    NOT_BUILT();
}
void CPannelMannequin::setPopupOpen(bool) {
    NOT_BUILT();
}
cUICustomScroll* CPannelMannequin::getScroller() {
    NOT_BUILT();
    return nullptr;
}

engine::RefPtr<engine::Array> CPannelOrderCompleteO::getOrderIDs() {
    NOT_BUILT();
    return nullptr;
}
engine::RefPtr<engine::Array> CPannelOrderCompleteR::getOrderIDs() {
    NOT_BUILT();
    return nullptr;
}
