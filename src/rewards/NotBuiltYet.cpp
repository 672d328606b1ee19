// The reward, currency and option panels' operations that are still to come; each logs its name once and does
// nothing.
#include "app/NotBuilt.h"
#include "rewards/CPannelAddAP.h"
#include "rewards/CPannelAddAngel.h"
#include "rewards/CPannelAddCashGold.h"
#include "rewards/CPannelDaily.h"
#include "rewards/CPannelEventNotice.h"
#include "rewards/CPannelInbox.h"
#include "rewards/CPannelLevelUp.h"
#include "rewards/CPannelMBox.h"
#include "rewards/CPannelMagicBox.h"
#include "rewards/CPannelMagicBoxItem.h"
#include "rewards/CPannelReview.h"
#include "rewards/CmainProccess.h"
#include "rewards/GameSceneOptionNewAccount.h"

// The one definition of the static counter, shared by all instances of the panel; it starts at 0.
int CPannelAddCashGold::WingClickCount = 0;
engine::Array* CPannelMagicBoxItem::getItemList() {
    NOT_BUILT();
    // Callers get null rather than an empty array, so they must check before walking the list.
    return nullptr;
}
void CPannelMagicBoxItem::ScrollEnable(bool) {
    NOT_BUILT();
}
int CPannelMagicBoxItem::getM_moneyType() {
    NOT_BUILT();
    // Differs from 1, the value that marks the licence box.
    return 0;
}
// Overrides the base class's closing step and does not call it, so none of the base's work runs
// through this call.
void CPannelMagicBoxItem::BackToGamePlay() {
    NOT_BUILT();
}
void CPannelMagicBox::ShowMagicBox() {
    NOT_BUILT();
}
void CPannelMagicBox::ScrollEnable(bool) {
    NOT_BUILT();
}
// The answer is not looked at: true and false take the same path.
void CPannelAddAngel::buyWing(bool) {
    NOT_BUILT();
}
// The parameter is unnamed, and no lock state is stored.
void CPannelAddAngel::setTouchLock(bool) {
    NOT_BUILT();
}
void CPannelAddAP::buyAP(bool) {
    NOT_BUILT();
}
void CPannelAddAP::setTouchLock(bool) {
    NOT_BUILT();
}
int CPannelAddCashGold::getChargeCash() {
    NOT_BUILT();
    // The same value as when no gold pack is selected, so a caller cannot tell the two cases
    // apart.
    return 0;
}
void CPannelAddCashGold::chargeCahsGold(bool) {
    NOT_BUILT();
}
void CPannelAddCashGold::setTouchLock(bool) {
    NOT_BUILT();
}
void CPannelAddCashGold::setListEnable(bool) {
    NOT_BUILT();
}
// Runs as soon as the window is made, so creating one is enough to write the log entry.
GameSceneOptionNewAccount::GameSceneOptionNewAccount() {
    NOT_BUILT();
}
int CPannelAddAP::getExchange() {
    NOT_BUILT();
    return 0;
}
int CPannelAddAngel::getFitemCode() {
    NOT_BUILT();
    return 0;
}
int CPannelAddCashGold::getGoldExchange() {
    // Lies below the pack codes, which start at 6, so it matches no gold pack.
    NOT_BUILT();
    return 0;
}
void CmainProccess::UpdateDPGameExp() {
    NOT_BUILT();
}
// An empty body, without the log entry that the other operations of this class write.
void CPannelMBox::generateSprites() {}
void CPannelAddAP::LabelTTFWithWing() {
    NOT_BUILT();
}
void CPannelAddAngel::LabelTTFWithWing() {
    NOT_BUILT();
}
void CPannelAddCashGold::LabelTTFWithWing() {
    NOT_BUILT();
}
void CmainProccess::initWithScene(GameScene*) {
    NOT_BUILT();
}
void CPannelAddAngel::initWithScene(GameScene*) {
    NOT_BUILT();
}
void CPannelAddAP::initWithScene(GameScene*) {
    NOT_BUILT();
}
void CPannelAddCashGold::initWithScene(GameScene*) {
    NOT_BUILT();
}
// Silent as well: neither side of the shop leaves a trace in the log.
void CPannelAddCashGold::CASHGOLDSprites(bool) {}
void CPannelInbox::showInbox() {
    NOT_BUILT();
}
void CPannelInbox::BackToGamePlay() {
    NOT_BUILT();
}
void CPannelMBox::showBoxUI() {
    NOT_BUILT();
}
void CPannelMBox::hideBoxUI() {
    NOT_BUILT();
}
void CPannelReview::initWithScene(GameScene*) {
    NOT_BUILT();
}
void CPannelReview::showReview() {
    NOT_BUILT();
}
