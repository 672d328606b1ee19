// The transport's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "net/PivSendData.h"

// The signatures must match the declarations in PivSendData even where a body reads nothing, since
// callers compile against them.
void PivSendData::callConfirmLevelUp() {
    NOT_BUILT();
}
void PivSendData::callGameJoinDays() {
    NOT_BUILT();
}
// Parameters stay unnamed where the body does not read them, which also keeps unused-parameter
// warnings away. A body that reads one has to name it here first.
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
void PivSendData::callChangeNickName(const std::string&) {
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

// Takes no argument and returns nothing, so the caller has no result to wait for.
void PivSendData::callAppEnterForeground() {
    NOT_BUILT();
}
void PivSendData::callMaterialFreeDaily(engine::Array*) {
    NOT_BUILT();
}
void PivSendData::saveEtcFuncs() {
    NOT_BUILT();
}
void PivSendData::callAddPopDeco(int) {
    NOT_BUILT();
}
void PivSendData::saveActivity(int, unsigned, unsigned, bool, unsigned, int, int) {
    NOT_BUILT();
}
