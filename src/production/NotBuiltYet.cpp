// Production's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "production/CMtrlDropTable.h"
#include "production/CPannelCollection.h"
#include "production/CPannelCollectionList.h"
#include "production/CPannelLicCollection.h"
#include "production/CPannelSewing.h"
#include "production/ClicenseData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "production/GameSceneMTRL.h"

std::string GameSceneLicenses::GetLearnLicenseName() {
    NOT_BUILT();
    return {};
}
void GameSceneLicenses::resetAddLicense() {
    NOT_BUILT();
}
cUICustomScroll* GameSceneLicenses::getM_Scroller() {
    NOT_BUILT();
    return nullptr;
}
void GameSceneLicenses::setM_Popup_State(int) {
    NOT_BUILT();
}
int GameSceneLicenses::getLearnLicenseNum() {
    NOT_BUILT();
    return -1;
}
bool GameSceneLicenses::getLearnLicenseFree() {
    NOT_BUILT();
    return false;
}
void GameSceneLicenses::setPopupOpen(bool) {
    NOT_BUILT();
}
void GameSceneLicenses::setLearnInProgress(bool) {
    NOT_BUILT();
}
void GameSceneMTRL::sendBuyBucketList() {
    NOT_BUILT();
}
void GameSceneMTRL::removeBuyBucketList() {
    NOT_BUILT();
}
cUICustomScroll* GameSceneMTRL::getScroller() {
    NOT_BUILT();
    return nullptr;
}
void GameSceneMTRL::setPopupOpen(int) {
    NOT_BUILT();
}
void CPannelCollectionList::setTouchEnable(bool) {
    NOT_BUILT();
}
void CPannelCollection::setTouchLock(bool) {
    NOT_BUILT();
}
void CPannelCollection::clearPending() {
    NOT_BUILT();
}
int CPannelCollection::getCollectionNumber() {
    NOT_BUILT();
    return 0;
}
int CPannelCollection::getLicenseCode() {
    NOT_BUILT();
    return 0;
}
// Today's offered materials: defined here until the material catalogue is built.

GameSceneLicenses::GameSceneLicenses(bool, int, int) {
    NOT_BUILT();
}

int CPannelSewing::m_currentKind = 0;
int CPannelSewing::m_currPage = 0;
int CPannelSewing::IsButtonState_make() {
    NOT_BUILT();
    return 0;
}
void CPannelSewing::setVariableWithGold(int, engine::Array*, int, bool, int, int, int, int, int) {
    NOT_BUILT();
}
void CPannelSewing::HideAllCategory() {
    NOT_BUILT();
}
void CPannelSewing::ShowCategory(int) {
    NOT_BUILT();
}
int CPannelSewing::getIndex() {
    NOT_BUILT();
    return 0;
}
bool CPannelSewing::getM_isMachineMaking() {
    NOT_BUILT();
    return false;
}
engine::Array* CPannelSewing::getLicenseListOfTab(int) {
    NOT_BUILT();
    return nullptr;
}
int CPannelSewing::getOrderEa(int) {
    NOT_BUILT();
    return 0;
}
int CPannelSewing::getChosenOrderId() {
    NOT_BUILT();
    return -1;
}
void CPannelSewing::setOrderListWithArray(engine::Array*) {}
void CPannelLicCollection::ShowCollectMap() {
    NOT_BUILT();
}
void GameSceneLicenses::setDPStartedByIndex(int) {
    NOT_BUILT();
}
