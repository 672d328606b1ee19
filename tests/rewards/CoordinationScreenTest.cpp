// The coordination game's windows drawn from the game's own pictures over a shop scene: what the player sees of
// the shop behind them.
#include <gtest/gtest.h>

#include <string>

#include "UITestSupport.h"
#include "engine/HostInterface.h"
#include "rewards/minigame/CtitleWindow.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "support/Picture.h"

namespace {

class CoordinationScreen : public uitest::PackagedUiTest {};

TEST_F(CoordinationScreen, TheTitleWindowDarkensTheShopAroundItByHalf) {
    // The shop's floor under the scene, for the shade to fall on: a picture of the package stretched over the
    // screen, in a layer of its own below the shop scene as the map is.
    auto map = engine::Layer::create();
    scene().addChild(map.get(), -1, SceneTag::MapLayer);
    auto floor =
        engine::Sprite::create(engine::FileUtils::shared().fullPathForFilename("Image_UI/phone/main_back.png"));
    ASSERT_TRUE(floor);
    floor->setAnchorPoint({0, 0});
    map->addChild(floor.get());
    GameScene* shop = addShopScene();
    drawScene();
    const engine::Color4B shown = pixelAt(20, 20);  // a corner of the screen, outside the window, in pixels
    ASSERT_GT(shown.r + shown.g + shown.b, 300);
    auto window = engine::make<CtitleWindow>();
    window->initWithScene(shop, nullptr);
    window->TitleWindowSprites();
    shop->addChild(window.get(), coordination::kWindowZ, coordination::kTitleState);
    frame();
    screenshot("coordination-title");
    const engine::Color4B shaded = pixelAt(20, 20);
    EXPECT_NEAR(shaded.r, shown.r / 2, 2);
    EXPECT_NEAR(shaded.g, shown.g / 2, 2);
    EXPECT_NEAR(shaded.b, shown.b / 2, 2);
    // The same in the picture that the game's screenshot call writes.
    const std::string file = m_resources + "screenshot.png";
    ASSERT_TRUE(glimoraEngineSaveScreenshot(file.c_str()));
    const auto picture = journey::Picture::read(file);
    const auto saved = picture.pixel(20, picture.height() - 1 - 20);
    EXPECT_NEAR(saved.r, shown.r / 2, 2);
    EXPECT_NEAR(saved.g, shown.g / 2, 2);
    window->RemoveTitleWindow();
}

}  // namespace
