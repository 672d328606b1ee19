// The toolkit's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "ui/PivBaseLayer.h"

PivBaseLayer::PivBaseLayer() {
    NOT_BUILT();
}
bool PivBaseLayer::init() {
    NOT_BUILT();
    return true;
}
void PivBaseLayer::BackToGamePlay() {
    NOT_BUILT();
}
void PivBaseLayer::notDrawCharacterAndMapProc(bool, bool) {
    NOT_BUILT();
}
void PivBaseLayer::finishActionMove(engine::Node*) {
    NOT_BUILT();
}
