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
int CGameSceneEmployee::getM_viewState() {
    NOT_BUILT();
    return kClerks;
}
engine::Layer* CGameSceneEmployee::getM_clerkList() {
    NOT_BUILT();
    return nullptr;
}
void CGameSceneEmployee::setPopupOpen(bool) {
    NOT_BUILT();
}
void CGameSceneEmployee::EmployeeKick() {
    NOT_BUILT();
}
void CGameSceneEmployee::RemoveSpritesFromScene() {
    NOT_BUILT();
}
void CPannelNPCPromotion::setPopupOpen(bool) {
    NOT_BUILT();
}
void CPannelNPCPromotion::RemoveSpriteUI() {
    NOT_BUILT();
}
cUICustomScroll* GameSceneCharac::getScroller() {
    NOT_BUILT();
    return nullptr;
}
void GameSceneCharac::initBuyChargePopup() {
    NOT_BUILT();
}
void GameSceneCharac::initAllBuyChargePopup() {
    NOT_BUILT();
}
void GameSceneCharac::changeLabelName(std::string) {
    NOT_BUILT();
}
void GameSceneCharac::openNickName() {
    NOT_BUILT();
}
// The staff panel's list: defined here until the panel itself is built.
engine::RefPtr<engine::Array> CGameSceneEmployee::m_employeeList;
engine::RefPtr<CGameSceneEmployee> CGameSceneEmployee::create() {
    NOT_BUILT();
    return nullptr;
}
void CGameSceneEmployee::showEmployee() {
    NOT_BUILT();
}
void CGameSceneEmployee::RemoveSpritesFromClerk() {
    NOT_BUILT();
}
void CGameSceneEmployee::EmployeeSpritesClerk() {
    NOT_BUILT();
}
void CGameSceneEmployee::ResetEmployeeDpList() {
    NOT_BUILT();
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
void CPannelMannequin::initWithScene(GameScene*) {
    NOT_BUILT();
}

void CPannelNPCPromotion::initWithScene(GameScene*) {
    NOT_BUILT();
}

void GameSceneHanger::setVariableWithHanger(engine::Object*, engine::Object*) {
    NOT_BUILT();
}
void CPannelOrder::OrderSprites() {
    NOT_BUILT();
}
