// The reward, currency and option panels' operations that are still to come; each logs its name once and does
// nothing.
#include "app/NotBuilt.h"
#include "rewards/CPannelLevelUp.h"
#include "rewards/CPannelMBox.h"
#include "rewards/CPannelMagicBox.h"
#include "rewards/CPannelMagicBoxItem.h"
#include "rewards/CmainProccess.h"

engine::Array* CPannelMagicBoxItem::getItemList() {
    NOT_BUILT();
    return nullptr;
}
void CPannelMagicBoxItem::ScrollEnable(bool) {
    NOT_BUILT();
}
int CPannelMagicBoxItem::getM_moneyType() {
    NOT_BUILT();
    return 0;
}
void CPannelMagicBoxItem::BackToGamePlay() {
    NOT_BUILT();
}
void CPannelMagicBox::ShowMagicBox() {
    NOT_BUILT();
}
void CPannelMagicBox::ScrollEnable(bool) {
    NOT_BUILT();
}
void CPannelLevelUp::init(GameScene*) {
    NOT_BUILT();
}
void CPannelLevelUp::showLevelUp(int) {
    NOT_BUILT();
}

void CmainProccess::UpdateDPGameExp() {
    NOT_BUILT();
}
void CPannelMBox::generateSprites() {}

void CmainProccess::initWithScene(GameScene*) {
    NOT_BUILT();
}

void CPannelMBox::showBoxUI() {
    NOT_BUILT();
}
void CPannelMBox::hideBoxUI() {
    NOT_BUILT();
}
