// The licences a player owns, as the shop's loading asks for them: a player may own none yet, while an "OK" without
// the list at all cannot be read and is a failed answer.
#include <gtest/gtest.h>

#include "../shopscene/ShopSceneTestSupport.h"
#include "LoadReplyTestSupport.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

using namespace loadtest;

class OwnedLicencesReply : public shoptest::ShopSceneTest {};

TEST_F(OwnedLicencesReply, AnEmptyListKeepsThemAndAnAnswerWithoutTheListIsAFailedAnswer) {
    GameScene& shop = enterShop();
    engine::Array* owned = shop.getOwnLicense();
    ASSERT_NE(owned, nullptr);
    owned->addObject(record({{"LicenseNum", "5"}, {"LcLevel", "2"}}));
    PopupManager* popups = PopupManager::sharedManager();
    popups->removeAllPopupWindow();

    auto none = ok("licenselist", List{});
    answer(none);
    EXPECT_EQ(owned->count(), 1u) << "an empty list leaves the licences held";
    EXPECT_EQ(popups->stackSize(), 0u);

    Reply unreadable(Map{{"mode", "licenselist"}, {"return", "OK"}, {"data", Map{}}});
    answer(unreadable);
    EXPECT_EQ(owned->count(), 1u);
    ASSERT_EQ(popups->stackSize(), 1u);
    EXPECT_EQ(popups->getLastKind(), OneButton::ServiceUnstable);
    popups->removeAllPopupWindow();
}

}  // namespace
