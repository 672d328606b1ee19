/*
 * Turns parts of a reply into checked values and pushes them into the game's shared state and
 * screens. The reading helpers give nothing, or throw, before a bad value can reach a setter, and
 * the storing helpers skip whatever is empty. Scenes are looked up afresh on each call and tested
 * for null, so a handler can call the screen helpers when no shop is running.
 */
#include "replies/HandlerSupport.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "app/title/MenuScene.h"
#include "map/CIsometricMap.h"
#include "net/PVSsl.h"
#include "replies/ReplyValues.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace replies {

namespace {

MenuScene* titleScene() {
    return dynamic_cast<MenuScene*>(PivUtility::getMenuScene());
}
}  // namespace

// Ownership passes through to the caller, who may then index below `elements` without another size
// check; a null list and a short one give the same message.
std::unique_ptr<ReplyList> needed(std::unique_ptr<ReplyList> list, std::size_t elements, const char* what) {
    if (!list || list->size() < elements) throw UnreadableAnswer(std::string("no ") + what);
    return list;
}

// "12^9" gives {12, 9}; pieces after the second are ignored, and a side of 0 is accepted.
std::optional<ShopSize> shopSizeOf(const std::string& text) {
    const auto parts = PivUtility::ArrayByString(text, "^");
    if (!parts || parts->count() < 2) return std::nullopt;
    // No side of the shop is longer than the map has rows.
    constexpr ReplyRange kSide{0, CIsometricMap::kHeight};
    const auto x = checkedNumberOfText(parts->at<engine::String>(0)->text(), kSide, "hsize x");
    const auto y = checkedNumberOfText(parts->at<engine::String>(1)->text(), kSide, "hsize y");
    if (!x || !y) return std::nullopt;
    return ShopSize{static_cast<int>(*x), static_cast<int>(*y)};
}

void storeCleaningCount(PivCallBack& callBack, const ReplyMap* data) {
    if (!data) return;
    const auto count = callBack.getCheckedNumberOfTextFromMap(data, "cleancnt", ReplyRanges::kCount);
    if (!count) return;
    engine::log("CleanCount : %d", static_cast<int>(*count));
    // Outside the shop the count is read and logged but kept nowhere.
    if (GameScene* scene = shopScene()) scene->setM_cleanCount(static_cast<int>(*count));
}

GameScene* shopScene() {
    return PivUtility::getGameScene();
}

GameSceneUI* shopHud() {
    GameScene* scene = shopScene();
    return scene ? scene->getGameUI() : nullptr;
}

void stepLoadingGauge(int from, int to, float seconds, int step) {
    GameSceneUI* hud = shopHud();
    if (!hud) return;
    hud->initAniLoadingGauge();
    hud->UpdateLoadingGauge(from);
    // With `to` at or below `from` the gauge is set to `from` and no animation starts.
    if (to > from) hud->setAniLoadingGauge(from, to, seconds, step);
}

void showServiceUnstable() {
    PopupManager* popups = PopupManager::sharedManager();
    if (shopScene() || !titleScene()) {
        // Its OK leads back to the title scene and a new sign-in, so one on the stack is enough.
        if (!popups->isShowing(OneButton::ServiceUnstable)) popups->pushPopupOneButton(OneButton::ServiceUnstable);
    } else {
        // The notice leads back through the shop scene, which the title scene does not have.
        titleScene()->showUiforRSP(PVSsl::kTitleDisconnectState);
    }
}

// The casts narrow without a check, so the caller must have read cash, experience and hearts
// within 32 bits. A total of 0 is stored; only an empty one is skipped.
void storeTotals(const Totals& totals) {
    PivGameData* state = PivGameData::sharedData();
    if (totals.gold) state->setGold(*totals.gold);
    if (totals.cash) state->setCash(static_cast<unsigned>(*totals.cash));
    if (totals.exp) state->setEXP(static_cast<int>(*totals.exp));
    if (totals.hearts) state->setSocialHeart(static_cast<int>(*totals.hearts));
}

void levelUpCheck(int level, bool unsignedCompare) {
    if (level < 0 || level > PivGameData::kMaxLevel) {
        engine::log("Level %d is no level of the tables: ignored", level);
        return;
    }
    WZUserData* profile = WZUserData::sharedWZUserData();
    const int stored = profile->getServerLevel();
    // As `level` is not negative here, the two comparisons differ only for a negative stored
    // level: with -1 stored, 3 is higher signed, but not unsigned, where -1 becomes 4294967295.
    const bool higher = unsignedCompare ? static_cast<unsigned>(level) > static_cast<unsigned>(stored) : level > stored;
    if (!higher) return;
    engine::log("Level UP:%d -> %d", stored, level);
    profile->setServerLevel(level);
    PivGameData::sharedData()->LevelUp();
}

void refreshMoneyLabels() {
    GameSceneUI* hud = shopHud();
    if (!hud) return;
    hud->LabelTTFWithGold();
    hud->LabelTTFWithCash();
    hud->LabelTTFWithExp();
    hud->LabelTTFWithLevel();
}

}  // namespace replies
