// The transport's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "net/PivSendDataSocial.h"
#include "net/WZSocialMain.h"

void PivSendData::callConfirmLevelUp() {
    NOT_BUILT();
}
void PivSendData::callGameJoinDays() {
    NOT_BUILT();
}
void PivSendData::saveAP(bool) {
    NOT_BUILT();
}
void PivSendData::callShopExtendMap(unsigned, engine::Array*, engine::Array*) {
    NOT_BUILT();
}
void PivSendData::callSaveActivityHeart(int, unsigned, int, unsigned, engine::Array*, int) {
    NOT_BUILT();
}
void PivSendData::callMaterialFree(engine::Array*, int) {
    NOT_BUILT();
}

void PivSendDataSocial::callSaveUserPhoto(std::string, int) {
    NOT_BUILT();
}

PMPManagerAndroid* PMPManagerAndroid::getInstance() {
    NOT_BUILT();
    return nullptr;
}
void PMPManagerAndroid::cohortVariable(int, const std::string&) {
    NOT_BUILT();
}
void PMPManagerAndroid::fiveRocksLevel(int) {
    NOT_BUILT();
}
bool PMPManagerAndroid::fivePlacementContent() {
    NOT_BUILT();
    return false;
}

void PivSendDataSocial::callNewSocialID() {
    NOT_BUILT();
}
bool WZSocialMain::socialLogInChk() {
    NOT_BUILT();
    return false;
}
void WZSocialMain::socialLogIn() {
    NOT_BUILT();
}
void PivSendData::callSaveVisitBonus(int, int) {
    NOT_BUILT();
}
void PivSendData::callHangerStackLoad() {
    NOT_BUILT();
}
void PivSendData::callGetFSlot() {
    NOT_BUILT();
}
