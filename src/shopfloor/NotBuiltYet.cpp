// The shop floor's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/orders/CPannelOrder.h"
#include "shopfloor/orders/CPannelOrderCheck.h"
#include "shopfloor/orders/CPannelOrderCompleteO.h"
#include "shopfloor/orders/CPannelOrderCompleteR.h"
#include "shopfloor/orders/CPannelOrderManage.h"
#include "shopfloor/orders/CPannelSales.h"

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

engine::RefPtr<engine::Array> CPannelOrderCompleteO::getOrderIDs() {
    NOT_BUILT();
    return nullptr;
}
engine::RefPtr<engine::Array> CPannelOrderCompleteR::getOrderIDs() {
    NOT_BUILT();
    return nullptr;
}
void CPannelOrder::TotalOrderCount() {
    NOT_BUILT();
}
void CPannelOrderCheck::setOrderList(engine::Array*) {
    NOT_BUILT();
}
void CPannelOrderCheck::showOrderCheck() {
    NOT_BUILT();
}
void CPannelOrderManage::RemoveDPList() {
    NOT_BUILT();
}
void CPannelOrderManage::ResetDpList() {}

void GameSceneHanger::setVariableWithHanger(engine::Object*, engine::Object*) {
    NOT_BUILT();
}
void CPannelSales::ShowSalesWithLicense(engine::Dictionary*) {
    NOT_BUILT();
}
