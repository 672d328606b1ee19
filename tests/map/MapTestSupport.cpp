/*
 * Gives each map test a fresh map, an offscreen window and an empty temporary resource folder, and
 * clears the shared state around it. SetUp builds these and TearDown takes them down again, so
 * tests do not see each other's pieces. The helpers register and place pieces, lay a shop, read
 * back what stands on a cell, and write pictures and texts into the folder.
 */
#include "MapTestSupport.h"

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "map/AStar.h"
#include "map/CFurnitureUtil.h"
#include "support/OffscreenDirector.h"

// The GL driver and SDL keep a few allocations until the process ends; they are not the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\nleak:libEGL_mesa\nleak:libgallium\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\n"
           "leak:libdrm\nleak:dri\nleak:libfontconfig\nleak:libfreetype\n";
}

namespace maptest {
namespace {

constexpr int kWidthPixels = testsupport::kWindowWidth, kHeightPixels = testsupport::kWindowHeight;

}  // namespace

void MapTest::SetUp() {
    ASSERT_TRUE(testsupport::openOffscreenGL()) << SDL_GetError();
    testsupport::resetDirectorToGameScreen(kWidthPixels, kHeightPixels);

    std::string pattern = (std::filesystem::temp_directory_path() / "glimora-map-XXXXXX").string();
    // mkdtemp replaces the Xs inside the string itself, so pattern holds the real folder name only
    // after this call. The slash added next lets the writers simply append a file name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_resources = pattern + "/";
    testsupport::useResourceFolder(m_resources);

    // These singletons outlive a single test, so what an earlier one left is dropped before the
    // map is made.
    PivGameData::removesharedData();
    WZUserData::sharedWZUserData()->setServerLevel(1);
    AStar::resetMapInfo();
    CFurnitureUtil::clearTouchPictures();
    CFurnitureMng::releaseSharedMng();
    m_map = engine::make<CIsometricMap>();
    // The map has no scene here; a test that needs one makes its own map.
    m_map->init(nullptr, CIsometricMap::kWidth, CIsometricMap::kHeight, 44, 22);
    m_map->SetScreenPosWithPosX(200, 121);
}

void MapTest::TearDown() {
    AStar::resetMapInfo();
    CFurnitureUtil::clearTouchPictures();
    // The pieces are emptied while the map still exists, and their manager is released only after
    // the map.
    pieces().furnitureInit();
    m_map.reset();
    CFurnitureMng::releaseSharedMng();
    PivGameData::removesharedData();
    engine::Director::shared().reset();
    std::error_code ignored;
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::filesystem::remove_all(m_resources, ignored);
}

void MapTest::registerPiece(int kind, int type, int size) {
    pieces().loadFurniture(kind, type, type, size);
}

int MapTest::create(int type, int kind, int size, int x, int y) {
    // The type serves as both of the first two arguments. Registering it is left to the caller,
    // whereas place does so itself.
    return pieces().furnitureCreateByFurnitureType(type, type, unsigned(x), unsigned(y), 0, size, kind);
}

int MapTest::place(int kind, int type, int x, int y, int direction) {
    registerPiece(kind, type);
    return map().setNewFurnitureByType(x, y, type, direction, 1, kind, true, false);
}

void MapTest::layShop(unsigned level) {
    // The level must be set first, because isRealShopTile decides by it which cells get floor.
    map().setCheckTile(level);
    for (int y = 0; y < map().getHeight(); ++y)
        for (int x = 0; x < map().getWidth(); ++x)
            if (map().isRealShopTile(x, y)) map().setNewTile(x, y, CIsometricMap::kFloorKind);
    // The wall type is registered before PatchShopFurniture, which puts up the walls.
    registerPiece(FurnitureKind::WallPanel, CIsometricMap::kWallKind);
    map().PatchShopFurniture();
}

Stack MapTest::stackOf(int x, int y) {
    Stack stack;
    for (int k = 0; k < map().getLengthFurnitureArray(x, y); ++k) {
        const Furniture* found = map().getFurnitureWithTileXY(x, y, k);
        // An entry without a piece becomes (-1, -1), so the stack keeps its length and order.
        stack.emplace_back(found ? found->getType() : -1, found ? found->getKind() : -1);
    }
    return stack;
}

void MapTest::writePicture(const std::string& name, int w, int h, engine::Color4B colour) {
    writePicture(name, *engine::Image::create(w, h, colour));
}

void MapTest::writePicture(const std::string& name, const engine::Image& image) {
    const std::string path = m_resources + name;
    // Names may contain folders, such as Manequin/Cloth/, which do not exist in the new folder
    // yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(image.saveToFile(path, false)) << path;
}

void MapTest::writeText(const std::string& name, const std::string& text) {
    const std::string path = m_resources + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode writes the text byte for byte, and the temporary stream closes the file at the
    // end of the statement.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace maptest
