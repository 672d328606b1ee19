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
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"

// The flag has no name because the body does not read it: passing true or false leaves the list in
// the same state.
void CPannelCollectionList::setTouchEnable(bool) {
    NOT_BUILT();
}
void CPannelCollection::setTouchLock(bool) {
    NOT_BUILT();
}
void CPannelCollection::clearPending() {
    NOT_BUILT();
}
// The 0 is a constant and not read from a set, so callers must not take it as proof that a set is
// shown.
int CPannelCollection::getCollectionNumber() {
    NOT_BUILT();
    return 0;
}
// This 0 is a constant too. It does not mean "no licence": piecesOf() accepts 0 as an index into
// the licence table.
int CPannelCollection::getLicenseCode() {
    NOT_BUILT();
    return 0;
}

void CPannelLicCollection::ShowCollectMap() {
    NOT_BUILT();
}

// --- the collections ---
void CPannelCollection::showCollect(int, engine::Array*, bool) {
    NOT_BUILT();
}
void CPannelCollection::RemoveSpriteUI() {
    NOT_BUILT();
}
void CPannelCollection::LabelTTFWithCash() {
    NOT_BUILT();
}
void CPannelCollectionList::SetCollectionList() {
    NOT_BUILT();
}
void CPannelLicCollection::LabelTTFWithGold() {
    NOT_BUILT();
}
void CPannelLicCollection::loadingCity() {
    NOT_BUILT();
}
