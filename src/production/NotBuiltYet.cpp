// Production's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "production/CMtrlDropTable.h"

CMtrlDropTable* CMtrlDropTable::sharedData() {
    NOT_BUILT();
    return nullptr;
}
void CMtrlDropTable::shakeMtrlRandom() {
    NOT_BUILT();
}
int CMtrlDropTable::getRandomMtrlCD() {
    NOT_BUILT();
    return 0;
}
