// Decoration mode's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivIcon.h"
#include "decoration/GameSceneDecoList.h"
#include "decoration/ShopDeocExtend.h"
#include "decoration/ShopItem.h"
#include "ui/lists/cUICustomScroll.h"

// Constructor and destructor are defined here, after the includes, so code that sees only the
// class header does not have to generate the building and destruction of its members.
GameSceneDecoList::GameSceneDecoList() = default;
GameSceneDecoList::~GameSceneDecoList() = default;
// The scene pointer is not kept, so nothing here depends on how long the scene lives.
void GameSceneDecoList::initWithScene(GameScene*) {
    NOT_BUILT();
}
void GameSceneDecoList::onEnter() {
    NOT_BUILT();
}
void GameSceneDecoList::onExit() {
    NOT_BUILT();
}
bool GameSceneDecoList::touchBegan(engine::Touch*, engine::TouchEvent*) {
    NOT_BUILT();
    // NOT_BUILT() only logs, so a function with a result still has to return one. The 0 becomes
    // false, by the usual convention the answer of a layer that does not claim the touch.
    return 0;
}
void GameSceneDecoList::touchMoved(engine::Touch*, engine::TouchEvent*) {
    NOT_BUILT();
}
void GameSceneDecoList::touchEnded(engine::Touch*, engine::TouchEvent*) {
    NOT_BUILT();
}
void GameSceneDecoList::initVariable() {
    NOT_BUILT();
}
void GameSceneDecoList::initMenuIcons() {
    NOT_BUILT();
}
void GameSceneDecoList::initMenuIconsCategory() {
    NOT_BUILT();
}
void GameSceneDecoList::initMenuIconsTab() {
    NOT_BUILT();
}
void GameSceneDecoList::initScroll() {
    NOT_BUILT();
}
void GameSceneDecoList::initScrollTheme() {
    NOT_BUILT();
}
void GameSceneDecoList::LoadDPList() {
    NOT_BUILT();
}
void GameSceneDecoList::ResourceUpdate() {
    NOT_BUILT();
}
// The list is the same after this call as before it; the catalogue model is not read.
void GameSceneDecoList::ResetDPList() {
    NOT_BUILT();
}
void GameSceneDecoList::ResetThemeDPList() {
    NOT_BUILT();
}
void GameSceneDecoList::ResetExtendDPList() {
    NOT_BUILT();
}
void GameSceneDecoList::showDPitems() {
    NOT_BUILT();
}
void GameSceneDecoList::LoadLicenseSprite() {
    NOT_BUILT();
}
void GameSceneDecoList::showThemeDPList() {
    NOT_BUILT();
}
void GameSceneDecoList::showExtendDPList() {
    NOT_BUILT();
}
void GameSceneDecoList::setDPStartedByIndex(int) {
    NOT_BUILT();
}
void GameSceneDecoList::HideWaitingTime() {
    NOT_BUILT();
}
void GameSceneDecoList::DecoPopupAction() {
    NOT_BUILT();
}
void GameSceneDecoList::StartPopupAction() {
    NOT_BUILT();
}
void GameSceneDecoList::FinishPopupAction() {
    NOT_BUILT();
}
void GameSceneDecoList::processAfterSelectShopOrInven() {
    NOT_BUILT();
}
void GameSceneDecoList::processAfterSelectThemeItem() {
    NOT_BUILT();
}
void GameSceneDecoList::processAfterSelectBesides() {
    NOT_BUILT();
}
void GameSceneDecoList::showShopExtend() {
    NOT_BUILT();
}
void GameSceneDecoList::GenerateSpriteShopExtend() {
    NOT_BUILT();
}
void GameSceneDecoList::RemoveScroll() {
    NOT_BUILT();
}
void GameSceneDecoList::RemoveThemeTap() {
    NOT_BUILT();
}
void GameSceneDecoList::setCategoryTabVisibility() {
    NOT_BUILT();
}
void GameSceneDecoList::setCategoryIconVisibility() {
    NOT_BUILT();
}
void GameSceneDecoList::setCategoryIconVisibilityHide() {
    NOT_BUILT();
}
void GameSceneDecoList::setCategoryPosition(int) {
    NOT_BUILT();
}
void GameSceneDecoList::showTalkVisible() {
    NOT_BUILT();
}
void GameSceneDecoList::initLabelTTF() {
    NOT_BUILT();
}
// The value is neither stored nor drawn.
void GameSceneDecoList::UpdateDecoPointGauge(int) {
    NOT_BUILT();
}
void GameSceneDecoList::GenerateSpriteThemeTap(int) {
    NOT_BUILT();
}
void GameSceneDecoList::createThemeBanner(int) {
    NOT_BUILT();
}
void GameSceneDecoList::finishDownloadIconResource() {
    NOT_BUILT();
}
void GameSceneDecoList::showMenuIcons() {
    NOT_BUILT();
}
void GameSceneDecoList::hideMenuIcons() {
    NOT_BUILT();
}
void GameSceneDecoList::removeMenuIconsCategory() {
    NOT_BUILT();
}
void GameSceneDecoList::removeMenuIcons() {
    NOT_BUILT();
}
// The yes branch of answerExtension() sets the popup state and the game state to Playing itself
// right after this call, so it does not depend on this function for either.
void GameSceneDecoList::BackToGamePlay() {
    NOT_BUILT();
}
void GameSceneDecoList::callMyItemList() {
    NOT_BUILT();
}
// The point is ignored: the result is 0 wherever the touch ends. The next two touch functions
// answer in the same way.
int GameSceneDecoList::touchEndedDecoListWithLocation(engine::Point) {
    NOT_BUILT();
    return 0;
}
int GameSceneDecoList::touchEndedDecoListWithLocationButton(engine::Point) {
    NOT_BUILT();
    return 0;
}
int GameSceneDecoList::touchBeganDecoListWithLocation(engine::Point) {
    NOT_BUILT();
    return 0;
}
// answerExtension() reads this when the player agrees to buy a slot and passes it straight to
// callSaveFSlot(), so the value returned here is the slot code in that request.
int GameSceneDecoList::getM_slotCode() {
    NOT_BUILT();
    return 0;
}
// Null for every index, and without a log line, unlike the functions above. A caller has to test
// the pointer before using it; the same goes for categoryOn().
engine::Sprite* GameSceneDecoList::categoryOff(int) const {
    return nullptr;
}
engine::Sprite* GameSceneDecoList::categoryOn(int) const {
    return nullptr;
}
ShopItem::~ShopItem() = default;
void ShopItem::onEnter() {}
void ShopItem::onExit() {}
// The three touch functions of ShopItem answer 0 for every point and log nothing, so calling them
// often does not fill the log.
int ShopItem::touchBeganWithLocation(engine::Point) {
    return 0;
}
int ShopItem::touchMovedWithLocation(engine::Point) {
    return 0;
}
int ShopItem::touchEndedWithLocation(engine::Point) {
    return 0;
}
// Creates no sprites, which is why removeSprites() can be empty. The two belong together: a sprite
// made in one has to be released in the other.
void ShopItem::loadSprite() {
    NOT_BUILT();
}
void ShopItem::removeSprites() {}
// The number is ignored and the label keeps the text it had.
void ShopDeocExtend::updateLabelPreName(int) {
    NOT_BUILT();
}
