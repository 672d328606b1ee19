// Mannequins: the body they stand in, the layers of what they wear, and the sparkle of a perfect outfit.
#include <gtest/gtest.h>

#include "MapTestSupport.h"
#include "app/PivPlistManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/CFurnitureUtil.h"
#include "map/CMannequin.h"

namespace maptest {
namespace {

// Writes its own body and cloth pictures and a small cloth table into the temporary resource
// folder, loads them, and puts one undressed female mannequin in m_mannequin. The tests read the
// layers of its sprite by picture width, so no pixels need comparing.
class MannequinTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Each body and cloth picture has its own size, so that a layer tells which picture it shows.
        const char* bodies[] = {"M_head_0",  "M_chest_0_a", "M_hip_0_a", "M_chest_0_b",
                                "M_hip_0_b", "M_chest_0_c", "M_hip_0_c"};
        // The widths follow the array: head 20, chest a 22, hip a 24, chest b 26, hip b 28, chest
        // c 30, hip c 32. The expected layers in the tests are these numbers, so the order of the
        // array matters.
        for (int i = 0; i < 7; ++i)
            writePicture(std::string("Manequin/body/female/") + bodies[i] + ".png", 20 + 2 * i, 40,
                         {250, 220, 200, 255});
        std::string table = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)";
        // Licences 11 (hips, kind 1), 12 (chest, kind 2), 13 and 14 (any pose): poses 0 to 2 of 11 and 12.
        int width = 60;
        // Widths go on from 60 without a gap: licence 11 gets 60 to 62, licence 12 gets 63 to 65,
        // 13 gets 66 and 14 gets 67. None equals a body width.
        for (auto [licence, kind, poses] :
             std::vector<std::tuple<int, int, int>>{{11, 1, 3}, {12, 2, 3}, {13, 5, 1}, {14, 4, 1}})
            for (int pose = 0; pose < poses; ++pose) {
                const std::string name = "cloth_" + std::to_string(licence) + "_" + std::to_string(pose);
                writePicture("Manequin/Cloth/" + name + ".png", width, 40, {90, 110, 200, 255});
                // Records the width just written and only then moves on to the next one.
                m_clothWidth[{licence, pose}] = width++;
                table += "<dict><key>m_LICENSE</key><string>" + std::to_string(licence) +
                         "</string><key>NAME</key><string>" + name + "</string><key>m_Kind</key><string>" +
                         std::to_string(kind) + "</string><key>m_pose</key><string>" + std::to_string(pose) +
                         "</string></dict>";
            }
        writeText("Plist/ClothInfo.plist", table + "</array></plist>");
        // The table must be on disk before this call, and loaded before the pieces are set up from
        // it and the mannequin is created.
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        pieces().init();
        pieces().furnitureload();
        // The cast gives null if the piece created is not a mannequin, and the assertion then
        // stops the test before it is used.
        m_mannequin = dynamic_cast<CMannequin*>(piece(create(CMannequin::kFemaleType, FurnitureKind::Mannequin)));
        ASSERT_TRUE(m_mannequin);
    }
    void TearDown() override {
        // The plist manager is shared by all tests, so the small cloth table is dropped before the
        // base class removes the folder.
        cPivPlistManager::GetInstance().init();
        MapTest::TearDown();
    }
    // The pixel widths of the sprite's layers, base first.
    std::vector<int> layers() {
        // The sprite is asked for again at each call, so that it shows the poses and clothes set
        // just before.
        engine::Sprite* sprite = m_mannequin->getFurniture();
        std::vector<int> widths{sprite->getTexture()->pixelsWide()};
        for (const auto& child : sprite->getChildren())
            if (auto* layer = dynamic_cast<engine::Sprite*>(child.get()))
                widths.push_back(layer->getTexture()->pixelsWide());
        return widths;
    }
    CMannequin* m_mannequin = nullptr;
    std::map<std::pair<int, int>, int> m_clothWidth;
};

TEST_F(MannequinTest, AnUndressedMannequinStandsInItsBody) {
    EXPECT_EQ(layers(), (std::vector<int>{22, 20, 24})) << "chest a, then head and hip a";
    // The second argument picks the part, 0 for the chest and 3 for the hip, and the third the
    // pose, 0 to 2 for a to c.
    m_mannequin->changeMannequinCloth(0, 0, 2);  // chest c
    m_mannequin->changeMannequinCloth(0, 3, 1);  // hip b
    EXPECT_EQ(layers(), (std::vector<int>{30, 20, 28}));
    EXPECT_EQ(m_mannequin->getManequinBodyFileName(1), "female/M_chest_0_c");
    // An index that names no body part gives an empty name.
    EXPECT_EQ(m_mannequin->getManequinBodyFileName(7), "");
}

TEST_F(MannequinTest, AMaleMannequinHasNoThirdPoseAndKeepsItsOwn) {
    auto* male = dynamic_cast<CMannequin*>(piece(create(CMannequin::kMaleType, FurnitureKind::Mannequin)));
    ASSERT_TRUE(male);
    // Pose b is set first, so that the refused pose c can be told from a fall back to pose a. Only
    // names are compared, as no male pictures are written.
    male->changeMannequinCloth(0, 0, 1);  // chest b
    male->changeMannequinCloth(0, 3, 1);  // hip b
    male->changeMannequinCloth(0, 0, 2);  // no chest c
    male->changeMannequinCloth(0, 3, 2);  // no hip c
    EXPECT_EQ(male->getManequinBodyFileName(1), "male/M_m_chest_1_b");
    EXPECT_EQ(male->getManequinBodyFileName(2), "male/M_m_hip_1_b");
}

TEST_F(MannequinTest, ClothesAreLayeredByFallingKindWithOnePiecesLast) {
    for (int licence : {11, 12, 13, 14}) EXPECT_TRUE(pieces().loadCloth(licence));
    EXPECT_FALSE(pieces().loadCloth(11)) << "loaded once";
    auto name = engine::String::create("x");
    // Outfit kinds 1, 3, 2 and 5: a top, a one-piece, the bottom and an accessory.
    m_mannequin->addThisItem(14, 1, 0, 0, 0, name.get(), 0, 0);
    m_mannequin->addThisItem(13, 3, 0, 0, 0, name.get(), 0, 0);
    m_mannequin->addThisItem(11, 2, 0, 0, 0, name.get(), 0, 0);
    m_mannequin->addThisItem(12, 5, 0, 0, 0, name.get(), 0, 0);
    m_mannequin->changeMannequinCloth(0, 3, 2);  // hip c: the bottom follows with its pose c picture
    const auto w = [this](int licence, int pose) { return m_clothWidth.at({licence, pose}); };
    // After the body come kinds 5, 2 and 1 and then the one-piece of kind 3, so the widths are 22,
    // 20, 32, 63, 62, 67, 66. Licence 12 keeps pose 0 because the chest did not change.
    EXPECT_EQ(layers(), (std::vector<int>{22, 20, 32, w(12, 0), w(11, 2), w(14, 0), w(13, 0)}));
    m_mannequin->removeThisItem(11);
    EXPECT_EQ(m_mannequin->getM_currentItem()->count(), 3u);
    EXPECT_EQ(pieces().getManequinClothBitmap(11, 3), nullptr) << "a hip cloth has no picture for a chest index";
}

TEST_F(MannequinTest, ATapThroughAClearPartOfTheBodyTriesTheNextPart) {
    // Head and chest a clear, hip a solid: the tap goes down the body until a part is hit.
    writePicture("Manequin/body/female/M_head_0.png", 20, 40, {0, 0, 0, 0});
    writePicture("Manequin/body/female/M_chest_0_a.png", 22, 40, {0, 0, 0, 0});
    // Builds the sprite whose box the tap is measured against.
    m_mannequin->getFurniture();
    ASSERT_TRUE(m_mannequin->getM_sprite());
    const engine::Rect box = PivUtility::getRectInMap(m_mannequin->getM_sprite());
    const engine::Point middle{box.origin.x + box.size.width * 0.5f, box.origin.y + box.size.height * 0.5f};
    EXPECT_TRUE(CFurnitureUtil::isTouchFurnitureByAlpha(m_mannequin, middle, 0));
    EXPECT_FALSE(CFurnitureUtil::isTouchFurnitureByAlpha(m_mannequin, middle, 3)) << "no part below the hip";
    writePicture("Manequin/body/female/M_hip_0_a.png", 24, 40, {0, 0, 0, 0});
    // The touch test keeps the pictures it has read. Without this call the solid hip from the
    // first tap would still be hit.
    CFurnitureUtil::clearTouchPictures();
    EXPECT_FALSE(CFurnitureUtil::isTouchFurnitureByAlpha(m_mannequin, middle, 0)) << "clear all through";
}

TEST_F(MannequinTest, ThePerfectSparkleLoopsOverItsThreeFrames) {
    writePicture("Image_Ani/ani_perfect_manequin.png", 120, 40, {255, 230, 120, 255});
    m_mannequin->getFurniture();
    m_mannequin->SetPerfectCoordiEffectEnable(true);
    EXPECT_EQ(m_mannequin->getFrameIndex(), 1u);
    // Enabling starts at frame 1, and each update moves one frame on and wraps after 2, even with
    // a time step of 0.
    for (unsigned expected : {2u, 0u, 1u}) {
        m_mannequin->updateManeequinAniFrame(0);
        EXPECT_EQ(m_mannequin->getFrameIndex(), expected);
    }
    m_mannequin->SetPerfectCoordiEffectEnable(false);
    // The loop ended on frame 1, so a 0 here comes from switching the effect off.
    EXPECT_EQ(m_mannequin->getFrameIndex(), 0u);
}

}  // namespace
}  // namespace maptest
