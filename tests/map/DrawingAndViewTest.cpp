// The map on screen: every mall drawn with a furnished shop at its smallest and largest size (the screenshots go
// to map-screenshots/ in the build folder), touches that fall through transparent pixels, positions through the
// layer's zoom, and the bounds that stop scrolling.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "MapPictures.h"
#include "MapTestSupport.h"
#include "app/PivGameData.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/CFurnitureUtil.h"
#include "map/CMannequin.h"
#include "map/CTileMng.h"
#include "map/MallLayouts.h"

namespace maptest {
namespace {

using namespace FurnitureKind;

// These colours are more than decoration. kCream paints the floor picture, and the mall test
// compares a screenshot pixel with its red and blue. All six are fully opaque, and the tap tests
// use kTeal and kSand as solid pixels, so a lower alpha here would change what those tests check.
constexpr engine::Color4B kCream{250, 238, 214, 255}, kRose{224, 96, 126, 255}, kTeal{35, 156, 151, 255},
    kPlum{94, 42, 83, 255}, kSand{243, 226, 196, 255}, kGold{245, 184, 58, 255};

// The pavement colours of each mall: walkable stone and the pieces that block.
constexpr engine::Color4B kPaving[4][2] = {{{214, 214, 222, 255}, {150, 150, 170, 255}},
                                           {{236, 220, 200, 255}, {170, 140, 120, 255}},
                                           {{226, 214, 190, 255}, {140, 120, 100, 255}},
                                           {{200, 210, 220, 255}, {110, 120, 140, 255}}};

// Gives the map a layer of its own that hangs in no scene. Tests scale and move m_layer directly,
// and screenshot() draws it by visiting it. furnishedShop() builds the content, showShop() places
// the layer over it, screenshot() stores the picture and shotPixel() reads from it, so they have
// to be called in that order.
class DrawingTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        m_layer = engine::Node::create();
        // The map gets the bare pointer, while m_layer holds the reference that keeps the node
        // alive during the test.
        map().setLayerMap(m_layer.get());
        // The shop's pictures are unpacked before the map registers them: a slot keeps a missing picture.
        writeShopPictures();
    }
    void TearDown() override {
        // Taking down runs opposite to setting up: the map lets go of its sprites while the layer
        // still exists, then the layer's reference is dropped, and the base fixture goes last
        // because map() is needed until then.
        map().RemoveSpriteAllTileFurniture(true);
        m_layer = nullptr;
        MapTest::TearDown();
    }

    // The mall's sheet: a frame per tile number and per building, with its frame list.
    void writeSheet(int mallType) {
        struct Frame {
            std::string name;
            engine::RefPtr<engine::Image> image;
        };
        std::vector<Frame> frames;
        // Tries the numbers 0 to 199 and keeps those the mall's layout uses. A layout with a tile
        // number of 200 or more would get no frame for it, so the limit has to grow with the
        // layouts.
        for (int n = 0; n < 200; ++n) {
            bool used = false;
            for (const mall::TileRow& row : mall::tileLayout(mallType)) used = used || row.number == n;
            if (!used) continue;
            // Whether a tile number can be walked on is the map's own knowledge, so cell (0, 66)
            // is borrowed to ask: the number is put there, isWalkable() is read, and the former
            // number is put back so that the map is left as it was.
            const int kept = map().getTileKind(0, 66);
            map().setNewTile(0, 66, n);
            const bool walkable = map().isWalkable(0, 66);
            map().setNewTile(0, 66, kept);
            engine::Color4B c = kPaving[mallType][walkable ? 0 : 1];
            // Odd numbers come out slightly darker, so that different tiles can be told apart in
            // the screenshots: mall 0's walkable stone goes from 214, 214, 222 to 204, 204, 216.
            // The smallest paving channel is 100, so the subtraction can't wrap below zero.
            if (n % 2) c = {std::uint8_t(c.r - 10), std::uint8_t(c.g - 10), std::uint8_t(c.b - 6), 255};
            frames.push_back({"Tile" + std::to_string(n) + ".png", floorDiamond(c)});
        }
        for (const mall::BuildingRow& row : mall::buildingLayout(mallType)) {
            const std::string name = "Furniture" + std::to_string(row.number) + ".png";
            // A building number can stand in several rows of the layout but needs one frame, so
            // later rows with the same name are skipped and the first row decides the look. Number
            // 7 outside the own-shop case takes shade 7 % 5 = 2, kPlum, and size 60 + (7 % 3) * 20
            // = 80.
            if (std::any_of(frames.begin(), frames.end(), [&](auto& f) { return f.name == name; })) continue;
            const engine::Color4B shades[] = {kRose, kTeal, kPlum, kSand, kGold};
            frames.push_back({name, isoBox(shades[row.number % 5], row.ownShopOnly ? 70 : 60 + (row.number % 3) * 20)});
        }
        constexpr int kColumns = 20, kCellW = 88, kCellH = 120;
        // Rounds up, so that a last row that is partly filled still gets its space: 40 frames need
        // 59 / 20 = 2 rows, 41 need 60 / 20 = 3.
        const int rows = int(frames.size() + kColumns - 1) / kColumns;
        auto sheet = engine::Image::create(kColumns * kCellW, rows * kCellH);
        std::string list =
            R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)";
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Frames fill the sheet row by row. Frame 23 lands in column 3 of row 1, at x 264, y
            // 120.
            const int x0 = int(i % kColumns) * kCellW, y0 = int(i / kColumns) * kCellH;
            const engine::Image& image = *frames[i].image;
            // The picture is copied to the corner of its cell without a check against the cell's
            // size. One wider than 88 or higher than 120 would run into its neighbour, so larger
            // building shapes need larger cells.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) sheet->setPixel(x0 + x, y0 + y, image.pixel(x, y));
            auto field = [](const char* key, int value) {
                return std::string("<key>") + key + "</key><string>" + std::to_string(value) + "</string>";
            };
            // The rectangle has to match the place the pixels were copied to above. Zero offsets
            // and an original size equal to the frame's say that nothing was trimmed from the
            // picture.
            list += "<key>" + frames[i].name + "</key><dict>" + field("x", x0) + field("y", y0) +
                    field("width", image.width()) + field("height", image.height()) + field("offsetX", 0) +
                    field("offsetY", 0) + field("originalWidth", image.width()) +
                    field("originalHeight", image.height()) + "</dict>";
        }
        list += "</dict></dict></plist>";
        // Sheet and frame list take their paths from the same function and differ in the extension
        // alone. Both must be written before MapDataLoad() is called for this mall, which is the
        // order the callers keep.
        writePicture(CTileMng::sheetPath(mallType, ".png"), *sheet);
        writeText(CTileMng::sheetPath(mallType, ".plist"), list);
    }

    // The shop's own pictures: floor, walls, door, trim and the furniture of the fixture.
    void writeShopPictures() {
        writePicture("Tile/Furniture21200.png", *floorDiamond(kCream));
        writePicture("Tile/Tile20.png", *floorDiamond(kTeal));
        writePicture("Tile/Tile21.png", *floorDiamond(kRose));
        writePicture("Furniture/Furniture20100.png", *wallSlab({236, 200, 210, 255}));
        writePicture("Furniture/Furniture23039.png", *doorStrip(60, 100));
        writePicture("Furniture/Furniture902.png", *isoBox(kSand, 50));
        writePicture("Furniture/Furniture12670.png", *isoBox(kTeal, 80));
        writePicture("Furniture/Furniture12670A.png", *isoBox(kRose, 80));
        auto room = isoBox(kPlum, 110);  // a fitting room is a strip of five frames, like a door
        // The five frames lie side by side, frame k starting at k times the room's width. They are
        // all the same picture, so the room looks alike whichever frame is shown.
        auto strip = engine::Image::create(5 * room->width(), room->height());
        for (int k = 0; k < 5; ++k)
            for (int y = 0; y < room->height(); ++y)
                for (int x = 0; x < room->width(); ++x) strip->setPixel(k * room->width() + x, y, room->pixel(x, y));
        writePicture("Furniture/Furniture14642.png", *strip);
        writePicture("Furniture/Furniture5000.png", *isoBox(kRose, 40, 60));
        writePicture("Furniture/Furniture5002.png", *isoBox(kSand, 50));
        writePicture("Furniture/Furniture5003.png", *isoBox(kTeal, 30, 50));
        writePicture("Furniture/Furniture24013.png", *isoBox({180, 220, 240, 255}, 40, 40));
        const std::pair<const char*, engine::RefPtr<engine::Image>> trim[] = {
            {"wallcenter", isoBox(kPlum, 150, 24)}, {"wallup", isoBox(kPlum, 30, 20)},
            {"wallend", isoBox(kPlum, 150, 24)},    {"shopedge", isoBox(kPlum, 30)},
            {"shopedgecenter", isoBox(kPlum, 30)},
        };
        for (const auto& [name, image] : trim) writePicture(std::string("BackGroundBuilding/") + name + ".png", *image);
        for (int k = 0; k < 5; ++k) {
            writePicture("BackGroundBuilding/expand" + std::to_string(k) + ".png", *isoBox(kGold, 36));
            writePicture("BackGroundBuilding/expand_r" + std::to_string(k) + ".png", *isoBox(kGold, 36));
        }
    }

    // A shop of that level in that mall, furnished, drawn and shown.
    void furnishedShop(int mallType, unsigned level) {
        // The order matters here: the city number and the sheet's files are in place before the
        // map loads that mall, the shop is laid before its edge and furniture, each type is
        // registered before put() uses it, and drawing comes last, when the cells have their
        // content.
        PivGameData::sharedData()->setM_cityNo(mallType);
        writeSheet(mallType);
        map().MapDataLoad(mallType);
        map().Tileload();
        layShop(level);
        map().ShopEdgeWithLevle(level);
        for (auto [kind, type] : std::vector<std::pair<int, int>>{{Ordinary, 902},
                                                                  {Hanger, 12670},
                                                                  {FittingRoom, 14642},
                                                                  {SewingMachine, 5000},
                                                                  {Door, 23039},
                                                                  {Window, 24013}})
            registerPiece(kind, type);
        // The side of the shop in cells: level 0 has 5, and the callers get the largest level by
        // taking 5 off largestSide(). All places below are counted from it, so that one layout
        // fits both sizes.
        const int n = int(level) + 5;
        auto at = [](int i, int j) { return CIsometricMap::diamondCell(i, j); };
        auto put = [&](int type, int kind, MapCell c, int direction = 0) {
            return map().setNewFurnitureByType(c.x, c.y, type, direction, 1, kind, true, false);
        };
        put(23039, Door, at(n / 2, 0));
        put(24013, Window, at(0, 1));
        put(24013, Window, at(1, 0));
        put(14642, FittingRoom, at(0, n - 1), 1);
        put(5000, SewingMachine, at(1, n - 2));
        // Hangers stand on every second cell of one row and alternate their direction. With n = 9,
        // k runs over 0, 2, 4 and gives cells (7, 1), (7, 3), (7, 5) with directions 0, 1, 0; with
        // n = 5 there is a single hanger at (3, 1).
        for (int k = 0; k < n - 3; k += 2) put(12670, Hanger, at(n - 2, k + 1), k % 4 ? 1 : 0);
        put(902, Ordinary, at(n / 2, n / 2));
        put(902, Ordinary, at(n / 2 + 1, n / 2));
        pieces().setHangerFillState(n);  // some stock on the biggest hangers
        map().DrawAllTile();
        map().drawAllFurniture();
    }

    void showShop(unsigned level, float scale) {
        // For level 0 this is cell (10, 31); it moves one row further with each level, as the shop
        // grows.
        const engine::Point middle = map().getCellPosition(10, 26 + int(level) + 5);
        m_layer->setScale(scale);
        // A point p of the layer appears at position + p * scale, so this brings the middle cell
        // to (240, 190) on the 480 by 320 screen, a little above its centre. The next call may
        // still shift it.
        m_layer->setPosition({240 - middle.x * scale, 190 - middle.y * scale});
        map().SetMapLayerPositionByScale();  // as after a pinch: no edge of the mall shows
        // Which sprites count as visible depends on the layer's place and zoom, so this follows
        // the last move.
        map().SetIsometricMapVisiblility();
    }

    // Draws the layer alone, saves the picture and keeps it in m_shot for shotPixel(). The read
    // covers 960 by 640 pixels, two for each point of the screen in both directions.
    std::string screenshot(const std::string& name) {
        glClearColor(0.1f, 0.08f, 0.12f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        engine::gl::loadIdentity();
        m_layer->visit();
        engine::gl::endFrame();
        // glReadPixels() returns what GL has been given up to then, so the frame is ended and
        // flushed first.
        engine::gl::flush();
        constexpr int w = 960, h = 640;
        std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        auto image = engine::Image::create(w, h);
        // GL delivers the bottom row first and the image starts at the top, so the rows are turned
        // over: image row 0 is taken from row 639 of the buffer.
        for (int y = 0; y < h; ++y)
            std::copy_n(pixels.data() + std::size_t(h - 1 - y) * w * 4, w * 4, image->data() + std::size_t(y) * w * 4);
        // Without the variable the pictures go below the current directory. An existing folder is
        // fine for create_directories().
        const char* build = std::getenv("GLIMORA_BUILD_DIR");
        const auto folder = std::filesystem::path(build ? build : ".") / "map-screenshots";
        std::filesystem::create_directories(folder);
        const auto path = (folder / (name + ".png")).string();
        image->saveToFile(path, false);
        m_shot = image;
        return path;
    }
    // Converts a screen point, counted from the bottom left, to a pixel counted from the top left:
    // (240, 160) becomes (480, 320). It needs a screenshot() before it, and a point on the screen
    // with y above 0, since y = 0 would give row 640, one past the last.
    engine::Color4B shotPixel(engine::Point points) const {
        return m_shot->pixel(int(points.x * 2), int((320 - points.y) * 2));
    }

    engine::RefPtr<engine::Node> m_layer;
    // The latest screenshot; each new one replaces it, and it is empty until the first.
    engine::RefPtr<engine::Image> m_shot;
};

TEST_F(DrawingTest, EveryMallShowsAFurnishedShopAtItsSmallestAndLargestSize) {
    for (int mallType = 0; mallType < 4; ++mallType) {
        for (unsigned level : {0u, unsigned(mall::largestSide(mallType) - 5)}) {
            SCOPED_TRACE(testing::Message() << "mall " << mallType << " level " << level);
            // One fixture goes through all eight shops, so each round starts by emptying what the
            // previous one left: the sprites first, then the furniture and the map's data, before
            // the next mall is loaded.
            map().RemoveSpriteAllTileFurniture(true);
            pieces().furnitureInit();
            m_map->MapDataInit();
            map().initDataStruct();
            furnishedShop(mallType, level);
            // The small shop is shown at full size, the largest at 0.55 so that more of it fits on
            // the screen.
            showShop(level, level == 0 ? 1.0f : 0.55f);
            screenshot("mall" + std::to_string(mallType) + "_level" + std::to_string(level));
            // The shop floor shows the plain floor picture, and the door stands on its cell.
            const MapCell floor = CIsometricMap::diamondCell(2, int(level) + 3);
            // This cell, (2, 3) at level 0, is one on which furnishedShop() puts no piece.
            PivSpriteMap* tile = map().getShopTilePivSpriteMap(floor.x, floor.y);
            ASSERT_TRUE(tile);
            EXPECT_TRUE(tile->isVisible());
            const engine::Point at = map().GetRealPositionWithMapObject(tile);
            const engine::Color4B seen = shotPixel(at);
            // Both channels are needed to tell the floor from the tables: kSand's red of 243 is
            // within 12 of kCream's 250, but its blue of 196 is 18 away from 214.
            EXPECT_NEAR(seen.r, kCream.r, 12);
            EXPECT_NEAR(seen.b, kCream.b, 12);
            EXPECT_FALSE(map().getM_tileMng()->isDummyTile(CIsometricMap::kFloorKind))
                << "the plain floor is always ready";
            EXPECT_TRUE(map().getTopBoundTile());
            EXPECT_TRUE(map().getBottomBoundTile());
        }
    }
}

TEST_F(DrawingTest, TapsOnTransparentPixelsFallThrough) {
    layShop(0);
    // A hanger whose picture is opaque on its left half only.
    auto half = engine::Image::create(80, 80, {0, 0, 0, 0});
    fillPolygon(*half, {{0, 0}, {40, 0}, {40, 80}, {0, 80}}, kTeal);
    // Replaces the solid picture from SetUp(), and has to do so before the type is registered.
    writePicture("Furniture/Furniture12670.png", *half);
    registerPiece(Hanger, 12670);
    const MapCell c = CIsometricMap::diamondCell(2, 2);
    Furniture* hanger = piece(map().setNewFurnitureByType(c.x, c.y, 12670, 0, 1, Hanger, true, false));
    map().drawAllFurniture();
    // The two points lie at a quarter and three quarters of the drawn box, columns 20 and 60 of
    // the 80 wide picture. That is the middle of each half, well away from the edge at 40, so
    // rounding can't move a point to the other side.
    const engine::Rect box = PivUtility::getRectInMap(hanger->getM_sprite());
    const engine::Point left{box.origin.x + box.size.width * 0.25f, box.origin.y + box.size.height * 0.5f};
    const engine::Point right{box.origin.x + box.size.width * 0.75f, box.origin.y + box.size.height * 0.5f};
    EXPECT_TRUE(CFurnitureUtil::isTouchFurniture(hanger, left, 0));
    EXPECT_FALSE(CFurnitureUtil::isTouchFurniture(hanger, right, 0));
    hanger->getM_sprite()->setFlipX(true);  // a mirrored piece is tested on its mirrored pixels
    EXPECT_FALSE(CFurnitureUtil::isTouchFurniture(hanger, left, 0));
    EXPECT_TRUE(CFurnitureUtil::isTouchFurniture(hanger, right, 0));
    hanger->getM_sprite()->setFlipX(false);

    // A machine's transparent pixel over its desk's opaque one still picks the machine.
    writePicture("Furniture/Furniture5000.png", 80, 80, {0, 0, 0, 0});
    writePicture("Furniture/Furniture5002.png", 80, 80, kSand);
    // The machine is the only one registered and placed here; its desk comes with it and is looked
    // up through getSewingDeskId() below.
    registerPiece(SewingMachine, 5000);
    const MapCell m = CIsometricMap::diamondCell(1, 3);
    Furniture* machine = piece(map().setNewFurnitureByType(m.x, m.y, 5000, 0, 1, SewingMachine, true, false));
    map().drawAllFurniture();
    const engine::Point onMachine = map().GetRealPositionWithMapObject(machine->getM_sprite());
    EXPECT_TRUE(CFurnitureUtil::isTouchFurniture(machine, onMachine, 0));
    Furniture* desk = piece(machine->getSewingDeskId());
    EXPECT_FALSE(CFurnitureUtil::isTouchFurniture(desk, onMachine, 0)) << "a desk is touched through its machine";

    // Outside the shop a piece is touched by its box; buildings never by their pixels.
    auto building = pieces().furnitureCreate(2002, "Furniture2002", MallBuilding, false, 1.0f);
    EXPECT_FALSE(CFurnitureUtil::isTouchFurnitureByAlpha(piece(building), left, 0));
}

TEST_F(DrawingTest, APiecesPictureThatArrivesLaterIsTappedByItsPixels) {
    layShop(0);
    const std::string file = "Furniture/Furniture902.png";
    // The whole picture is opaque, so a tap in the middle can fail for no other reason than the
    // missing file.
    writePicture(file, 40, 40, kSand);
    registerPiece(Ordinary, 902);
    const MapCell c = CIsometricMap::diamondCell(2, 2);
    Furniture* table = piece(map().setNewFurnitureByType(c.x, c.y, 902, 0, 1, Ordinary, true, false));
    map().drawAllFurniture();
    const engine::Rect box = PivUtility::getRectInMap(table->getM_sprite());
    const engine::Point middle{box.origin.x + box.size.width * 0.5f, box.origin.y + box.size.height * 0.5f};
    // The file goes after the piece is drawn but before the first touch test, so no earlier tap
    // can have read its pixels. The failed test must not be remembered either: the same tap has to
    // succeed as soon as the file is back.
    std::filesystem::remove(resources() + file);  // gone, as while a damaged file is downloaded again
    EXPECT_FALSE(CFurnitureUtil::isTouchFurniture(table, middle, 0));
    writePicture(file, 40, 40, kSand);
    EXPECT_TRUE(CFurnitureUtil::isTouchFurniture(table, middle, 0)) << "once it has arrived";
}

TEST_F(DrawingTest, PositionsConvertThroughTheLayersZoom) {
    // The sprite has no parent. The conversion has to come from the map layer's scale and
    // position: at scale 0.5 the point (300, 200) is seen at (-40 + 150, 25 + 100) = (110, 125).
    auto sprite = engine::Sprite::create();
    sprite->setPosition({300, 200});
    for (float scale : {1.0f, 0.5f, 1.5f}) {
        m_layer->setScale(scale);
        m_layer->setPosition({-40, 25});
        const engine::Point seen = map().GetRealPositionWithMapObject(sprite.get());
        EXPECT_FLOAT_EQ(seen.x, -40 + 300 * scale);
        EXPECT_FLOAT_EQ(seen.y, 25 + 200 * scale);
        // Back from the screen to the layer: the inverse of the same scaling.
        EXPECT_FLOAT_EQ((seen.x + 40) / scale, 300);
    }
    // The visibility margin is a tile, scaled with the zoom.
    m_layer->setScale(1);
    m_layer->setPosition({0, 0});
    // With the layer at the origin and scale 1, -43 is still inside and -44 is outside, so the
    // margin is 44 and its border no longer counts as visible.
    sprite->setPosition({-43, 100});
    EXPECT_TRUE(map().isSpriteInVisibleArea(sprite.get()));
    sprite->setPosition({-44, 100});
    EXPECT_FALSE(map().isSpriteInVisibleArea(sprite.get()));
    m_layer->setScale(0.5f);
    sprite->setPosition({-45, 100});
    EXPECT_FALSE(map().isSpriteInVisibleArea(sprite.get())) << "-22.5 is beyond a margin of 22";
    m_layer->setScale(1);
    // Characters are held to a narrower margin than tiles: the limit lies between 35 and 35.3,
    // where a tile would still be visible.
    sprite->setPosition({-35, 100});
    EXPECT_TRUE(map().isSpriteInVisibleAreaCharac(sprite.get()));
    sprite->setPosition({-35.3f, 100});
    EXPECT_FALSE(map().isSpriteInVisibleAreaCharac(sprite.get()));
}

TEST_F(DrawingTest, ScrollingStopsAtTheMallsBounds) {
    // No mall is loaded yet, so there are no bound tiles to measure against, and the answer is no
    // movement at all.
    EXPECT_EQ(map().GetModifiedPointWithMovedPoint({10, -30}), (engine::Point{0, 0})) << "no bounds, no drag";
    PivGameData::sharedData()->setM_cityNo(2);
    writeSheet(2);
    map().MapDataLoad(2);
    map().DrawAllTile();
    ASSERT_TRUE(map().getTopBoundTile());
    // Top bound at (-100, H + 20): a drag down of 30 would pull it below the top edge.
    const engine::Point top = map().getTopBoundTile()->getPosition();
    // Puts the top bound 20 points above the screen's upper edge and 100 to the left of it. Each
    // axis is judged alone: 30 down would bring the bound to 310, below 320, so y is refused while
    // x keeps its 10; 10 down leaves it at 330 and passes; 120 to the right would bring it to 20,
    // inside the screen, and is refused.
    m_layer->setPosition({-100 - top.x, 340 - top.y});
    EXPECT_EQ(map().GetModifiedPointWithMovedPoint({10, -30}), (engine::Point{10, 0}));
    EXPECT_EQ(map().GetModifiedPointWithMovedPoint({10, -10}), (engine::Point{10, -10}));
    EXPECT_EQ(map().GetModifiedPointWithMovedPoint({120, 0}), (engine::Point{0, 0})) << "the left edge";

    // Zoomed out too far, the layer is pushed back so that no edge shows.
    m_layer->setScale(0.3f);
    m_layer->setPosition({100, 100});
    map().SetMapLayerPositionByScale();
    const engine::Point t = map().GetRealPositionWithMapObject(map().getTopBoundTile());
    // The top bound marks the mall's upper left corner, so it must lie at or beyond (0, 320). The
    // hundredth allows for float rounding.
    EXPECT_GE(t.y, 320 - 0.01f);
    EXPECT_LE(t.x, 0.01f);
}

TEST_F(DrawingTest, AnOpenedShopStandsInTheMiddleAndALargeOneShowsItsBackUnderTheTopBar) {
    constexpr float kTopBar = 56;
    // The screen rectangle of the shop floor's tiles.
    auto floorExtent = [this] {
        // Starts from the first tile found, since zeros would stretch the extent to the screen's
        // corner. Cells without a shop tile are skipped. The position is already in screen points
        // but the content size is not, hence the scale on the size alone. Without any floor tile
        // the result is an empty rectangle.
        float left = 0, right = 0, bottom = 0, top = 0;
        bool first = true;
        for (int y = 0; y < 68; ++y)
            for (int x = 0; x < 21; ++x) {
                PivSpriteMap* tile = map().getShopTilePivSpriteMap(x, y);
                if (!tile) continue;
                const engine::Point at = map().GetRealPositionWithMapObject(tile);
                const float scale = m_layer->getScale();
                const float x2 = at.x + tile->getContentSize().width * scale;
                const float y2 = at.y + tile->getContentSize().height * scale;
                left = first ? at.x : std::min(left, at.x);
                right = first ? x2 : std::max(right, x2);
                bottom = first ? at.y : std::min(bottom, at.y);
                top = first ? y2 : std::max(top, y2);
                first = false;
            }
        return engine::Rect{left, bottom, right - left, top - bottom};
    };
    for (unsigned level : {0u, unsigned(mall::largestSide(2) - 5)}) {
        SCOPED_TRACE(level);
        furnishedShop(2, level);
        // A zoom and place that are not the answer, so that the centring itself has to move the
        // layer.
        m_layer->setScale(1.1f);
        m_layer->setPosition({0, 0});
        map().CentreLayerOnShop(kTopBar);
        const engine::Rect floor = floorExtent();
        EXPECT_NEAR(floor.midX(), 240, 1);
        // The bar's height is kept free at both ends, which leaves 320 - 112 = 208 points. A floor
        // 207 high, centred on 160, reaches up to 263.5 and just clears the bar at 264. From 208
        // on, the floor's top is set to 264 instead and the front may run off below.
        if (floor.size.height < 320 - 2 * kTopBar) {
            EXPECT_NEAR(floor.midY(), 160, 1);
        } else {
            EXPECT_NEAR(floor.maxY(), 320 - kTopBar, 1) << "the back of the shop shows under the top bar";
        }
        // No edge of the mall comes into view.
        const engine::Point top = map().GetRealPositionWithMapObject(map().getTopBoundTile());
        const engine::Point bottom = map().GetRealPositionWithMapObject(map().getBottomBoundTile());
        // The two bounds are opposite corners: the top one must stay at or beyond (0, 320) and the
        // bottom one at or beyond (480, 0), which together keep the whole screen covered by the
        // mall.
        EXPECT_GE(top.y, 320 - 0.01f);
        EXPECT_LE(top.x, 0.01f);
        EXPECT_LE(bottom.y, 0.01f);
        EXPECT_GE(bottom.x, 480 - 0.01f);
        map().RemoveSpriteAllTileFurniture(true);
    }
}

}  // namespace
}  // namespace maptest
