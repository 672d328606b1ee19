// The frame's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivUtility.h"

void PivUtility::MoveUiAnimation(engine::Node*, tUiMove, engine::Point) {
    NOT_BUILT();
}
void PivUtility::MoveUiAnimationScreen(engine::Node*, tUiMove, engine::Point) {
    NOT_BUILT();
}
