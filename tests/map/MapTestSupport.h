// Shared set-up of the shop map tests: an offscreen GL window with the director as on a phone (480 x 320 points,
// content scale 2), a private resource folder, a fresh player state and a fresh map of 21 x 68 cells of 44 x 22
// points, with helpers that register and place furniture the way the shop's load does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"

namespace maptest {

// A cell's furniture as (catalogue number, kind) pairs, slot 0 first: what a player would see stacked there.
using Stack = std::vector<std::pair<int, int>>;

class MapTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CIsometricMap& map() { return *m_map; }
    CFurnitureMng& pieces() { return *CFurnitureMng::sharedMng(); }
    // Registers a catalogue number (drawn with its own number) as a kind, as the shop's load does.
    void registerPiece(int kind, int type, int size = 1);
    // Creates a piece of a registered catalogue number without placing it; answers its id.
    int create(int type, int kind, int size = 1, int x = 0, int y = 0);
    // Registers, creates and places a one-cell piece through the map's placement; answers its id.
    int place(int kind, int type, int x, int y, int direction = 0);
    // Lays the shop of a level: floor marks, plain floor tiles and plain wall panels on both walls.
    void layShop(unsigned level);
    Stack stackOf(int x, int y);
    Furniture* piece(int id) { return pieces().getFurniture(id); }

    // A PNG of w x h pixels in one colour under the resource root.
    void writePicture(const std::string& name, int w, int h, engine::Color4B colour);
    void writePicture(const std::string& name, const engine::Image& image);
    void writeText(const std::string& name, const std::string& text);
    const std::string& resources() const { return m_resources; }

    engine::RefPtr<CIsometricMap> m_map;
    std::string m_resources;
};

}  // namespace maptest
