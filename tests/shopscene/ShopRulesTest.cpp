// The shop scene's rules that need no running shop: zoom, drawing order, mannequin choices, clothing kinds, the
// placement order of two-tile pieces and the clothes strings of the staff records.
#include <gtest/gtest.h>

#include "characters/GameIsoSprite.h"
#include "map/GameObject.h"
#include "shopscene/GameScene.h"

namespace {

struct Pinch {
    float scale;
    engine::Point a1, a2, b1, b2;  // the fingers now and before
    float expected;
};

TEST(ShopZoom, PinchFollowsTheFingersAndStopsAtTheLimits) {
    const Pinch cases[] = {
        {1.0f, {0, 0}, {200, 0}, {0, 0}, {100, 0}, 1.7f},  // far apart: the maximum, not 2
        {1.0f, {0, 0}, {10, 0}, {0, 0}, {100, 0}, 0.7f},   // pinched hard: the minimum
        {1.0f, {0, 0}, {120, 0}, {0, 0}, {100, 0}, 1.2f},  // within the limits it follows the fingers
        {1.3f, {5, 5}, {90, 40}, {5, 5}, {5, 5}, 1.3f},    // fingers that started together: unchanged
        {1.3f, {5, 5}, {5, 5}, {0, 0}, {100, 0}, 1.3f},    // fingers now together: unchanged
    };
    for (const Pinch& pinch : cases)
        EXPECT_FLOAT_EQ(GameScene::pinchScale(pinch.scale, pinch.a1, pinch.a2, pinch.b1, pinch.b2, 0.7f, 1.7f),
                        pinch.expected)
            << "from " << pinch.scale << " with fingers at " << pinch.a2.x;
}

class Standing : public GameObject {
public:
    Standing(float x, float y, int type) : m_tile{x, y}, m_type(type) {}
    unsigned getIso_Y() override { return unsigned(m_tile.y); }
    engine::Node* getIso_Sprite() override { return nullptr; }
    int getObjectType() override { return m_type; }
    engine::Point getTilePos() override { return m_tile; }

private:
    engine::Point m_tile;
    int m_type;
};

// A map object's sprite, bound to its object as the map and the character manager bind them, added to the layer at
// the z-order its maker gives it (walls 14, floor furniture 4, people 4 or 2).
struct OnFloor {
    float x, y;
    int type, tag, zOrder;
};

engine::RefPtr<engine::Node> place(engine::Layer& layer, const OnFloor& piece,
                                   std::vector<engine::RefPtr<Standing>>& objects) {
    objects.push_back(engine::make<Standing>(piece.x, piece.y, piece.type));
    auto sprite = engine::make<GameIsoSprite>(objects.back().get());
    sprite->setTag(piece.tag);
    layer.addChild(sprite.get(), piece.zOrder);
    return sprite;
}

std::vector<int> drawnOrder(const std::vector<OnFloor>& pieces) {
    auto layer = engine::Layer::create();
    std::vector<engine::RefPtr<Standing>> objects;
    for (const OnFloor& piece : pieces) place(*layer, piece, objects);
    layer->sortChildren(&GameScene::drawsBefore);
    std::vector<int> order;
    for (const auto& child : layer->getChildren()) order.push_back(child->getTag());
    return order;
}

TEST(ShopDrawingOrder, RowsAscendColumnsDescendAndFurnitureGoesUnderACharacterOnItsTile) {
    enum { CustomerAt5_10 = 1, TableAt7_10, ClerkAt5_9, CustomerAt3_12, HangerAt3_12 };
    constexpr int kCharacter = ObjectType::Character, kFurniture = ObjectType::Furniture;
    // Added in the wrong order on purpose: the sort must fix every pair.
    EXPECT_EQ(drawnOrder({{5, 10, kCharacter, CustomerAt5_10, 4},
                          {7, 10, kFurniture, TableAt7_10, 4},
                          {5, 9, kCharacter, ClerkAt5_9, 4},
                          {3, 12, kCharacter, CustomerAt3_12, 4},
                          {3, 12, kFurniture, HangerAt3_12, 4}}),
              (std::vector<int>{ClerkAt5_9, TableAt7_10, CustomerAt5_10, HangerAt3_12, CustomerAt3_12}));
}

TEST(ShopDrawingOrder, AFigureInFrontOfAPieceIsDrawnOverItWhateverOrderAndLayerTheyCameIn) {
    enum { Figure = 1, Piece };
    constexpr int kCharacter = ObjectType::Character, kFurniture = ObjectType::Furniture;
    struct Case {
        const char* what;
        OnFloor figure, piece;
        std::vector<int> order;
    };
    const Case cases[] = {
        // The caps of the wall cells are added after everyone, at the walls' z-order, and the figures' heads reach
        // up over them from the cells in front.
        {"a customer on the cell in front of a wall cap",
         {10, 31, kCharacter, Figure, 4},
         {9, 30, kFurniture, Piece, 14},
         {Piece, Figure}},
        {"a courier two rows in front of a wall cap",
         {12, 33, kCharacter, Figure, 2},
         {11, 31, kFurniture, Piece, 14},
         {Piece, Figure}},
        {"a customer in front of a sewing table",
         {11, 31, kCharacter, Figure, 4},
         {11, 30, kFurniture, Piece, 4},
         {Piece, Figure}},
        {"a customer on the mirror's own cell",
         {4, 28, kCharacter, Figure, 2},
         {4, 28, kFurniture, Piece, 4},
         {Piece, Figure}},
        {"a customer behind a hanger", {8, 29, kCharacter, Figure, 4}, {8, 30, kFurniture, Piece, 4}, {Figure, Piece}},
        {"a clerk beside a machine in the same row, to its left",
         {7, 30, kCharacter, Figure, 4},
         {8, 30, kFurniture, Piece, 4},
         {Piece, Figure}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawnOrder({c.figure, c.piece}), c.order) << c.what << ", figure first";
        EXPECT_EQ(drawnOrder({c.piece, c.figure}), c.order) << c.what << ", piece first";
    }
}

TEST(MannequinChoices, UserDpNamesLicencesAfterATwoLetterPrefix) {
    EXPECT_EQ(GameScene::licencesInUserDp("ab1^4|cd"), (std::vector<int>{1, 4}));
    EXPECT_EQ(GameScene::licencesInUserDp("t:12|b:7^^9"), (std::vector<int>{12, 7, 9}));
    EXPECT_TRUE(GameScene::licencesInUserDp("").empty());
    EXPECT_TRUE(GameScene::licencesInUserDp("xy|z|").empty());
}

TEST(MannequinChoices, LicencesOfSeveralRecordsAreListedOnceAndRecordsWithoutAChoiceAddNothing) {
    auto records = engine::Array::create();
    for (const char* userDp : {"ab3^5", "cd5^3|ef8"}) {
        auto record = engine::Dictionary::create();
        record->setString(userDp, "user_dp");
        records->addObject(record);
    }
    auto bare = engine::Dictionary::create();
    bare->setString("4", "x");
    records->addObject(bare);

    auto licences = GameScene::getLicenseNumInDPinfo(records.get());
    std::vector<std::string> texts;
    for (const auto& entry : *licences) texts.push_back(static_cast<engine::String*>(entry.get())->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "5", "8"}));
    EXPECT_EQ(GameScene::getLicenseNumInDPinfo(nullptr)->count(), 0u);
}

TEST(ClothingKinds, EachKindHasItsAvatarSlotMannequinSlotAndCarryingPose) {
    struct Row {
        unsigned kind;
        int avatar, mannequin, carrying;
    };
    // Licence -1: no licence, so the subtype rules of kind 5 take their other branch.
    const Row rows[] = {{0, 0, 0, 0}, {1, 9, 0, 1}, {2, 10, 3, 4}, {3, 9, 4, 1},
                        {4, 6, 1, 2}, {5, 2, 2, 3}, {6, 1, 0, 0},  {7, 0, 0, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(GameScene::convertNum(row.kind, -1), row.avatar) << "kind " << row.kind;
        EXPECT_EQ(GameScene::convertNum2(row.kind, -1), row.mannequin) << "kind " << row.kind;
        EXPECT_EQ(GameScene::convertNum3(row.kind, -1), row.carrying) << "kind " << row.kind;
    }
}

TEST(FurniturePlacement, TwoTilePiecesArePlacedByColumnThenFromTheFarthestRow) {
    const std::vector<GameScene::FurnitureCell> cells = {{3, 5}, {3, 9}, {1, 2}, {3, 9}};
    EXPECT_EQ(GameScene::middlePassOrder(cells), (std::vector<std::size_t>{2, 1, 3, 0}));
}

TEST(StaffClothes, SlotsAreReadInOrderAndMissingFieldsCountAsNothing) {
    const auto full = GameScene::clothesSlotsOf("6^13^^^50^50^35^18^18^50^51^^^");
    EXPECT_EQ(full, (std::vector<int>{6, 13, 0, 0, 50, 50, 35, 18, 18, 50, 51, 0, 0, 0}));
    // A server text cut short must not be read past its end.
    const auto cut = GameScene::clothesSlotsOf("7^2");
    EXPECT_EQ(cut.size(), GameScene::kClothesSlots);
    EXPECT_EQ(cut[0], 7);
    EXPECT_EQ(cut[1], 2);
    EXPECT_EQ(cut[10], 0);
    EXPECT_EQ(GameScene::clothesSlotsOf(""), std::vector<int>(GameScene::kClothesSlots, 0));
}

}  // namespace
