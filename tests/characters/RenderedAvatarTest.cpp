// A clerk drawn from the package's own animation tables and part pictures: a person with a head, clothes and
// feet, facing the way the animation says, in every view and mirrored.
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "ResourcePaths.h"
#include "characters/avatar/CbaseSprite.h"
#include "characters/avatar/CpivCharacter.h"

using namespace avatartest;

namespace {

constexpr int kCellPoints = 50, kCellHeightPoints = 64;

class RenderedAvatar : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        engine::FileUtils::shared().setResourceRoot(std::string(resource_paths::kPackageResources) + "/");
        m_tables.loadPivData();
    }

    // A counter clerk in the outfit of cloth type 30, with the pictures attached as a finished download would.
    engine::RefPtr<CpivCharacter> clerk(int animation) {
        auto avatar = engine::make<CpivCharacter>(nullptr, false);
        avatar->linkWithTextureManager(&m_tables);
        avatar->prepareForRendering(0);
        for (const auto& [slot, item] : {std::pair{0, 33}, {6, 268}, {9, 351}, {10, 375}}) {
            EXPECT_TRUE(avatar->setClothesWithSubParts(slot, item)) << slot << ":" << item;
        }
        for (int i = 0; i < CpivCharacter::kBodyParts; ++i) {
            for (CbaseSprite* part : {avatar->bodyPart(i), avatar->clothPart(i)}) {
                if (part->getTextureInfo() && !part->hasImage()) {
                    part->setTexturePiv(m_tables.getTextureId(part->getTextureInfo()->textureIndex));
                }
            }
        }
        avatar->setActive(true);
        avatar->setAnimationById(animation);
        return avatar;
    }

    CtextureManager m_tables;
};

bool isSkin(engine::Color4B c) {
    return c.a > 200 && c.r > 200 && c.g > 150 && c.g < 225 && c.b > 110 && c.b < 190;
}
bool isOpaque(engine::Color4B c) {
    return c.a > 200;
}

}  // namespace

TEST_F(RenderedAvatar, EveryAnimationNumberHasARecordForBothSexes) {
    EXPECT_EQ(m_tables.animationCount(), 242);
    for (int id = 0; id < 242; ++id) {
        const _ANIMATION_DATA* animation = m_tables.getAnimationDataById(id);
        ASSERT_NE(animation, nullptr) << id;
        EXPECT_LE(animation->firstFrame, animation->lastFrame) << id;
        EXPECT_NE(m_tables.getFrameDataByIndex(animation->lastFrame), nullptr) << id;
    }
}

TEST_F(RenderedAvatar, AClerkHasAHeadClothesAndFeetInEveryView) {
    // Walking towards the viewer, down-right, right, up-right, away, and to the left (mirrored).
    const int animations[] = {0, 1, 2, 3, 4, -2};
    const int count = int(std::size(animations));
    auto target = engine::RenderTexture::create(kCellPoints * count, kCellHeightPoints);
    ASSERT_TRUE(target);
    std::vector<engine::RefPtr<CpivCharacter>> clerks;
    target->beginWithClear({1, 1, 1, 0});
    for (int i = 0; i < count; ++i) {
        clerks.push_back(clerk(animations[i]));
        clerks.back()->setPosition(float(i * kCellPoints), 0);
        clerks.back()->visit();
    }
    target->end();
    auto image = target->newImage();
    ASSERT_TRUE(image);
    image->saveToFile(m_resources + "clerks.png", false);

    for (int i = 0; i < count; ++i) {
        const int x = i * kCellPoints * 2 + 50;  // the middle of the cell, in pixels
        const int width = clerks[std::size_t(i)]->drawListCount();
        EXPECT_GE(width, 5) << "animation " << animations[i] << " draws legs, shoes, top, head and hair";
        // The feet stand near the bottom and the head is near the top, with the clothes between.
        bool feet = false, body = false, head = false;
        for (int dx = -14; dx <= 14; ++dx) {
            for (int y = 112; y <= 124; ++y) feet |= isOpaque(image->pixel(x + dx, y));
            for (int y = 55; y <= 85; ++y)
                body |= isOpaque(image->pixel(x + dx, y)) && !isSkin(image->pixel(x + dx, y));
            for (int y = 20; y <= 60; ++y) head |= isOpaque(image->pixel(x + dx, y));
        }
        EXPECT_TRUE(feet) << "animation " << animations[i];
        EXPECT_TRUE(body) << "animation " << animations[i];
        EXPECT_TRUE(head) << "animation " << animations[i];
        // Nothing is drawn far outside the person.
        EXPECT_FALSE(isOpaque(image->pixel(i * kCellPoints * 2 + 2, 4))) << "animation " << animations[i];
    }
    // Seen from the front the face shows skin; from behind the hair covers the head.
    bool frontSkin = false, backSkin = false;
    for (int dx = -6; dx <= 6; ++dx) {
        for (int y = 38; y <= 52; ++y) {
            frontSkin |= isSkin(image->pixel(50 + dx, y));
            backSkin |= isSkin(image->pixel(4 * kCellPoints * 2 + 50 + dx, y - 8));
        }
    }
    EXPECT_TRUE(frontSkin);
    EXPECT_FALSE(backSkin);
}
