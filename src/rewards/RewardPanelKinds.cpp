// The panels that the popup stack opens for its panel kinds: the daily bonus, the coupon entry and its reward,
// the account window, the level-up and the event notice.
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "rewards/CPannelLevelUp.h"
#include "rewards/GameSceneOptionNewCoupon.h"
#include "rewards/GameSceneOptionNewCouponSub.h"
#include "rewards/daily/CPannelDaily.h"
#include "rewards/notices/CPannelEventNotice.h"
#include "rewards/options/GameSceneOptionNewAccount.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PanelKinds.h"

namespace {
// The tags of the option windows are their popup state values, so a window can be found among the
// scene's children by its state.
constexpr int kCouponTag = int(PopupState::CouponEntry);
constexpr int kCouponRewardTag = int(PopupState::CouponReward);
constexpr int kAccountTag = int(PopupState::Account);

void openDaily(const PanelKindOpening& opening) {
    auto& scene = opening.scene;
    engine::log("pushPopupOneButtonEtc(POPUP_ONE_BUTTON_TYPE_E_DAILY_BONUS) start");
    auto panel = engine::make<CPannelDaily>();
    panel->initWithScene();
    // The panel joins the scene before showDaily runs, so it already has a parent when it is
    // shown.
    scene.addChild(panel.get(), ZOrder::Popup);
    panel->showDaily();
    // The HUD may be null; the bonus then opens without bringing the top and main bars back.
    if (auto* hud = scene.getGameUI()) {
        hud->showTopUI();
        hud->showMainUI();
    }
    // Hands the panel to whoever asked for the opening; an opener that returns early leaves this
    // field untouched.
    opening.opened = panel;
    engine::log("pushPopupOneButtonEtc(POPUP_ONE_BUTTON_TYPE_E_DAILY_BONUS) end");
}

// A window of the options, added to the shop under its own tag.
template <class Window, int kTag>
void openWindow(const PanelKindOpening& opening) {
    // These windows build themselves in their constructors, so no init or show call follows.
    auto panel = engine::make<Window>();
    opening.scene.addChild(panel.get(), ZOrder::Popup, kTag);
    opening.opened = panel;
}

void openLevelUp(const PanelKindOpening& opening) {
    auto& scene = opening.scene;
    // No level-up window opens during a visit to a friend's shop, and opened is not set.
    if (scene.getM_isVisiting()) return;
    // An open friend list is closed first, before the window is made.
    if (auto* hud = scene.getGameUI(); hud && hud->getM_isFriendListOpened()) hud->BackToFriendList();
    auto panel = engine::make<CPannelLevelUp>();
    panel->init(&scene);
    // The z-order comes from the panel itself and is read after init.
    scene.addChild(panel.get(), panel->getZOrder());
    // The flags that choose the window's content are derived from the level the server reported,
    // not from a level passed in.
    panel->showLevelUp(PivGameData::getLevelUpPopupState(WZUserData::sharedWZUserData()->getServerLevel()));
    opening.opened = panel;
}

// Unlike the other openers, this one does not add the panel to the scene, because the notice
// places itself.
void openEventNotice(const PanelKindOpening& opening) {
    auto panel = engine::make<CPannelEventNotice>();
    panel->initWithScene();
    panel->showEventNotice();
    opening.opened = panel;
}

// Pairs each one-button kind with its opener. Pushing OneButton::CouponResult, for example, leads
// to openWindow with the result notice and its tag. All openers share one signature, so a new kind
// needs a function of that shape and a row here.
const PanelKinds::Entry kPanelKinds[] = {
    {OneButton::DailyBonus, openDaily},
    {OneButton::Coupon, openWindow<GameSceneOptionNewCoupon, kCouponTag>},
    {OneButton::CouponResult, openWindow<GameSceneOptionNewCouponSub, kCouponRewardTag>},
    {OneButton::Account, openWindow<GameSceneOptionNewAccount, kAccountTag>},
    {OneButton::LevelUp, openLevelUp},
    {OneButton::EventNotice, openEventNotice},
};
}  // namespace
