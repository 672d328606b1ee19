/*
 * Gives each avatar test a fresh offscreen GL context, director and temporary resource folder, and
 * clears them away afterwards. SetUp drops the shared game data, so a test does not start with
 * what an earlier one loaded.
 */
#include "AvatarFixture.h"

#include <stdlib.h>

#include <filesystem>

#include "app/PivGameData.h"
#include "support/OffscreenDirector.h"

// The GL driver and SDL keep a few allocations until the process ends; they are not the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\nleak:libEGL_mesa\nleak:libgallium\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\n"
           "leak:libdrm\nleak:dri\nleak:libfontconfig\nleak:libfreetype\n";
}

namespace avatartest {

void GLTest::SetUp() {
    ASSERT_TRUE(testsupport::openOffscreenGL());
    testsupport::resetDirectorToGameScreen();
    // mkdtemp writes the real name over the X's in place, so the pattern must be a writable string
    // and names the folder afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "glimora-avatar-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_resources = pattern + "/";
    testsupport::useResourceFolder(m_resources);
    PivGameData::removesharedData();
}

void GLTest::TearDown() {
    engine::TextureCache::shared().removeAllTextures();
    engine::Director::shared().reset();
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(m_resources, ignored);
}

engine::Texture2D* GLTest::plainTexture(int w, int h) {
    auto image = engine::Image::create(w, h, {200, 80, 120, 255});
    return engine::TextureCache::shared().addUIImage(*image, "plain" + std::to_string(w) + "x" + std::to_string(h));
}

}  // namespace avatartest
