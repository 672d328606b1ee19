// The platform layer's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "net/platform/MobilePivImpl.h"
#include "net/platform/PMPManager.h"

void PMPManagerAndroid::processKill() {
    NOT_BUILT();
}
std::string PMPManagerAndroid::getClientVersion() {
    NOT_BUILT();
    return "";
}
void MobilePivImplAndroid::AppDriverStart() {
    NOT_BUILT();
}
