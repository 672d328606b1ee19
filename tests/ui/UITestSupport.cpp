/*
 * Builds a small, repeatable game around each test and takes it down again. Set-up opens the
 * window, fixes the clock, points the resource look-up at a fresh temporary folder and starts an
 * empty scene; the packaged fixtures then redirect the look-up and add tables and shop on top.
 * Touches go through the director's dispatcher, and time moves on only when a test runs frames.
 * Much of the state lives in process-wide singletons, so whatever set-up installs there has to be
 * undone or set anew for the next test.
 */
#include "UITestSupport.h"

#include <GLES/gl.h>
#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "ResourcePaths.h"
#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/WZUserData.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/effects/EffectManager.h"
#include "support/OffscreenDirector.h"
#include "ui/popups/PopupManager.h"

// The GL driver and SDL keep a few allocations until the process ends; they are not the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its exact name, hence the C linkage. Each line holds
    // one pattern, and a leak with a match in its stack is not reported.
    return "leak:libGLX_mesa\nleak:libEGL_mesa\nleak:libgallium\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\n"
           "leak:libdrm\nleak:dri\nleak:libfontconfig\nleak:libfreetype\n";
}

namespace uitest {
namespace {
constexpr int kWidthPixels = testsupport::kWindowWidth, kHeightPixels = testsupport::kWindowHeight;
constexpr double kWallStart = 1'772'366'400;  // 1 March 2026, 12:00 UTC

}  // namespace

void UiTest::SetUp() {
    ASSERT_TRUE(testsupport::openOffscreenGL()) << SDL_GetError();
    // The clock is switched before the director and the game data are reset, so that they start on
    // simulated time.
    engine::Clock::useSimulatedClock(kWallStart);
    testsupport::resetDirectorToGameScreen(kWidthPixels, kHeightPixels);
    auto& director = engine::Director::shared();
    director.setAnimationInterval(1.0 / 30);

    // mkdtemp replaces the X's in place, so the string must be writable, and afterwards it holds
    // the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "glimora-ui-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The trailing slash matters: file names are appended to this string directly.
    m_resources = pattern + "/";
    testsupport::useResourceFolder(m_resources);
    auto& files = engine::FileUtils::shared();
    // The handler captures this fixture, so TearDown has to clear it before the fixture is
    // destroyed.
    files.setMissingResourceHandler([this](const std::string& name) { m_missing.push_back(name); });

    PivGameData::removesharedData();
    // TearDown does not release this singleton, so its level is set anew for each test.
    WZUserData::sharedWZUserData()->setServerLevel(1);
    PopupManager::sharedManager()->removeAllPopupWindow();

    m_scene = engine::Scene::create();
    director.runWithScene(m_scene.get());
    // move() and lift() use m_touch without a check; this keeps it non-null before the first
    // press().
    m_touch = engine::make<engine::Touch>(0, engine::Point{});
}

void UiTest::TearDown() {
    // Popups are removed while the scene and the director are still up.
    PopupManager::sharedManager()->removeAllPopupWindow();
    m_scene.reset();
    m_touch.reset();
    engine::Director::shared().reset();
    engine::TextureCache::shared().removeAllTextures();
    engine::FileUtils::shared().setMissingResourceHandler(nullptr);
    // The per-play singletons go as they go when the player leaves the shop: an effect manager kept from one test
    // would stay on that test's scene, which no longer runs, and tick no effect of the next.
    PivGameData::removesharedData();
    EffectManager::releaseSharedMng();
    // A request that a popup sent may still be waiting on the simulated clock to retry; on the real clock it
    // sees the worker stop when the process exits instead of waiting for a frame that never comes.
    engine::Clock::useRealClock();
    // The error_code form does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::error_code ignored;
    std::filesystem::remove_all(m_resources, ignored);
}

void PackagedUiTest::SetUp() {
    UiTest::SetUp();
    // Only the look-up moves to the package. m_resources must keep naming the temporary folder,
    // because TearDown deletes that folder with everything in it.
    engine::FileUtils::shared().setResourceRoot(std::string(resource_paths::kPackageResources) + "/");
}

void PackagedShopTest::SetUp() {
    PackagedUiTest::SetUp();
    // The tables are loaded once the look-up points at the package, and before the shop scene is
    // made.
    cPivPlistManager::GetInstance().loadAllPlistFiles();
    m_shop = addShopScene();
}

void PackagedShopTest::TearDown() {
    cPivPlistManager::GetInstance().init();
    // Objects waiting in the pool are released here, while the director and the textures still
    // exist.
    engine::AutoreleasePool::shared().drain();
    PackagedUiTest::TearDown();
}

void UiTest::writePicture(const std::string& name, int widthPoints, int heightPoints, engine::Color4B colour) {
    const std::filesystem::path path = m_resources + name;
    std::filesystem::create_directories(path.parent_path());
    // Sizes double because the content scale is 2: a picture of 20 x 10 points is saved as 40 x 20
    // pixels.
    auto image = engine::Image::create(widthPoints * 2, heightPoints * 2, colour);
    ASSERT_TRUE(image->saveToFile(path.string(), false)) << name;
}

void UiTest::writeText(const std::string& name, const std::string& text) {
    const std::filesystem::path path = m_resources + name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << text;
}

GameScene* UiTest::addShopScene() {
    auto shop = engine::make<GameScene>();
    m_scene->addChild(shop.get(), 0, SceneTag::ShopScene);
    // The scene's reference keeps the shop alive after the local one ends; callers get a pointer
    // they do not own.
    return shop.get();
}

void UiTest::press(engine::Point at) {
    // Each press makes a new touch, so nothing carries over from the last gesture; move() and
    // lift() go on with the same object.
    m_touch = engine::make<engine::Touch>(0, at);
    engine::Director::shared().getTouchDispatcher().touchesBegan({m_touch.get()});
}

void UiTest::move(engine::Point to) {
    m_touch->moveTo(to);
    engine::Director::shared().getTouchDispatcher().touchesMoved({m_touch.get()});
}

void UiTest::lift(engine::Point at) {
    // The end point is set without a moved event, so a lift elsewhere reaches the handlers as an
    // end only.
    m_touch->moveTo(at);
    engine::Director::shared().getTouchDispatcher().touchesEnded({m_touch.get()});
}

void UiTest::tap(engine::Point at) {
    press(at);
    lift(at);
}

void UiTest::tapNode(engine::Node* node) {
    ASSERT_TRUE(node && node->getParent());
    const engine::Rect box = node->boundingBox();
    // A bounding box is in the parent's coordinates, so the parent converts its middle, not the
    // node itself.
    tap(node->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    frame(3);
}

void UiTest::frame(int count) {
    for (int i = 0; i < count; ++i) engine::Director::shared().mainLoop();
}

// Draws without running the main loop, so timers and actions stay where they are. With no running
// scene the window is just cleared to black.
void UiTest::drawScene() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    engine::gl::loadIdentity();
    if (auto* running = engine::Director::shared().getRunningScene()) running->visit();
    engine::gl::endFrame();
}

engine::Color4B UiTest::pixelAt(int x, int y) const {
    // Drawing the engine still holds back has to reach the window before the pixel is read.
    engine::gl::flush();
    std::uint8_t p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

std::string UiTest::screenshot(const std::string& name) {
    drawScene();
    engine::gl::flush();
    std::vector<std::uint8_t> pixels(std::size_t(kWidthPixels) * kHeightPixels * 4);
    glReadPixels(0, 0, kWidthPixels, kHeightPixels, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    auto image = engine::Image::create(kWidthPixels, kHeightPixels);
    // With 640 rows, image row 0 is copied from GL row 639 and image row 639 from GL row 0.
    for (int y = 0; y < kHeightPixels; ++y)  // GL rows start at the bottom, the image's at the top
        std::copy_n(pixels.data() + std::size_t(kHeightPixels - 1 - y) * kWidthPixels * 4, kWidthPixels * 4,
                    image->data() + std::size_t(y) * kWidthPixels * 4);
    const char* build = std::getenv("GLIMORA_BUILD_DIR");
    const std::filesystem::path folder = std::filesystem::path(build ? build : ".") / "ui-screenshots";
    std::filesystem::create_directories(folder);
    const auto path = (folder / (name + ".png")).string();
    image->saveToFile(path, false);
    return path;
}

// Converts two opposite corners and takes the size from their difference, so a parent's scale of 2
// turns a 10 x 10 box into 20 x 20. A node without a parent gives its box unchanged.
engine::Rect worldBox(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    const engine::Node* parent = node.getParent();
    if (!parent) return box;
    const engine::Point low = parent->convertToWorldSpace(box.origin);
    const engine::Point high = parent->convertToWorldSpace({box.maxX(), box.maxY()});
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace uitest
