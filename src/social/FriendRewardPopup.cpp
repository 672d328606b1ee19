// The friend window opens the reward notice of an added friend over itself.
#include "app/PivUtility.h"
#include "shopscene/PopupState.h"
#include "social/list/UIFriendList.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {
void openReward(int type, int amount, int z) {
    auto* running = engine::Director::shared().getRunningScene();
    auto* shopLayer = running ? running->getChildByTag(SceneTag::ShopScene) : nullptr;
    if (!shopLayer) return;
    PivUtility::setGamePopupState(int(PopupState::OneButtonPopup), true, true);
    auto popup = engine::make<PopupXmlOneButton>(POPUP_XML_FRIEND_REWARD, type, amount);
    shopLayer->addChild(popup.get(), z, PopupXmlOneButton::kTag);
}
}  // namespace

void UIFriendList::setViewAddRewardPopup(int type, int amount) {
    openReward(type, amount, kZ);  // at the window's own z, added after it: over it
}
