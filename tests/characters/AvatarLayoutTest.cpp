// Laying an avatar's parts out from small fixture tables: clothing with its mirror slots and sub-parts, the draw
// order under the hair, mirroring, opacity, and the queued part changes of an asynchronous avatar.
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "characters/avatar/CbaseSprite.h"
#include "characters/avatar/CpivCharacter.h"

using namespace avatartest;

namespace {

// Texture-info records of the fixture, by index.
enum Record {
    BodyUnderHair,  // body part 3
    BodyHead,       // body part 14
    Hair5,          // slot 0, item 5
    Sleeve7,        // slot 4, item 7
    Top8,           // slot 9, item 8, brings Sleeve70 and two sub-parts that fit no slot
    Sleeve70,       // slot 5, item 70
    Dress11,        // slot 9, item 11, with a one-piece part
    Skirt12,        // kind 10, item 12
    Carried7,       // slot 15, item 7
    OddKind,        // a sub-part of kind 55
    EmptySub,       // a sub-part of kind -1
};

class AvatarLayout : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        PivdataFiles files;
        files.textureInfo = bytesOf<_TEXTUREINFO>({
            info(3, -1),
            info(14, -1),
            info(0, 5),
            info(4, 7),
            info(9, 8, {Sleeve70, OddKind, EmptySub, 99, -1}),
            info(5, 70),
            info(9, 11, {Skirt12, -1, -1, -1, -1}),
            info(10, 12),
            info(15, 7),
            info(55, 3),
            info(-1, 4),
        });
        // Animation record 1 (number 1) and 2 (number 2) play frame 0 or frame 1.
        files.animation = bytesOf<_ANIMATION_DATA>({{0, 0, 0}, {1, 1, 1}, {2, 0, 0}});
        files.frame = bytesOf<_FRAMEDATA>({{0, 0, 4}, {1, 5, 9}});  // layers 7-9 are missing
        files.layer = bytesOf<_ANIDATA_LAYER>({
            layer(3, 40, 25, 10),
            layer(14, 50, 50),
            layer(4, 30, 60, 0, 50),
            layer(-1, 0, 0),
            layer(15, 45, 70),
            layer(14, 50, 50),
            layer(3, 40, 25),
        });
        m_tables.loadTables(files);
    }

    engine::RefPtr<CpivCharacter> avatar(bool async = false) {
        auto made = engine::make<CpivCharacter>(nullptr, async);
        made->linkWithTextureManager(&m_tables);
        made->prepareForRendering(0);
        return made;
    }

    // The fixture has no image files: every part that holds a record gets a plain picture.
    void attachPictures(CpivCharacter& avatar) {
        for (int i = 0; i < CpivCharacter::kBodyParts; ++i) {
            if (avatar.bodyPart(i)->getTextureInfo()) avatar.bodyPart(i)->setTexturePiv(plainTexture(80, 40));
            if (avatar.clothPart(i)->getTextureInfo()) avatar.clothPart(i)->setTexturePiv(plainTexture(80, 40));
        }
    }

    std::vector<CbaseSprite*> drawn(const CpivCharacter& avatar) {
        std::vector<CbaseSprite*> list;
        for (int i = 0; i < avatar.drawListCount(); ++i) list.push_back(avatar.drawListAt(i));
        return list;
    }

    CtextureManager m_tables;
};

}  // namespace

TEST_F(AvatarLayout, ClothingFillsItsMirrorSlotAndPutsOnTheSubPartsThatFitASlot) {
    auto a = avatar();
    EXPECT_TRUE(a->setClothesWithSubParts(4, 7));
    EXPECT_EQ(a->getClothAt(4), 7);
    EXPECT_EQ(a->getClothAt(16), 7);

    EXPECT_TRUE(a->setClothesWithSubParts(9, 8));
    EXPECT_EQ(a->getClothAt(9), 8);
    EXPECT_EQ(a->getClothAt(5), 70);
    EXPECT_EQ(a->getClothAt(17), 70);
    // Kinds 55 and -1 and a missing index name no slot: nothing else is worn.
    for (int slot = 0; slot < ClothSlot::Count; ++slot) {
        if (slot != 4 && slot != 16 && slot != 9 && slot != 5 && slot != 17) {
            EXPECT_EQ(a->getClothAt(slot), 0) << slot;
        }
    }

    EXPECT_FALSE(a->setClothesWithSubParts(9, 404));  // no record: nothing changes
    EXPECT_EQ(a->getClothAt(9), 8);
    EXPECT_TRUE(a->isOnepiece(9, 11));
    EXPECT_FALSE(a->isOnepiece(9, 8));
    EXPECT_FALSE(a->isOnepiece(9, 404));

    a->ItemRemoveWithKind(9);  // the sub-parts come off, the top stays for the next item
    EXPECT_EQ(a->getClothAt(5), 0);
    EXPECT_EQ(a->getClothAt(17), 0);
    EXPECT_EQ(a->getClothAt(9), 8);
}

TEST_F(AvatarLayout, LiftingZeroClearsTheSlotAndLeavesItsPart) {
    auto a = avatar();
    a->setLift(7);
    EXPECT_EQ(a->getClothAt(15), 7);
    ASSERT_NE(a->clothPart(15)->getTextureInfo(), nullptr);
    a->setLift(0);
    EXPECT_EQ(a->getClothAt(15), 0);
    EXPECT_NE(a->clothPart(15)->getTextureInfo(), nullptr);
}

TEST_F(AvatarLayout, AFrameLaysTheBodyUnderTheHairAndSkipsLayersItCannotDraw) {
    auto a = avatar();
    a->setClothesWithSubParts(0, 5);
    a->setClothesWithSubParts(4, 7);
    attachPictures(*a);
    // Frame 1: the head first, then body part 3, which goes in just before the hair.
    a->setAnimationById(1);
    ASSERT_EQ(a->getAnimationID(), 1);
    EXPECT_EQ(drawn(*a), (std::vector<CbaseSprite*>{a->bodyPart(14), a->bodyPart(3), a->clothPart(0)}));
    EXPECT_EQ(a->clothPart(0)->getOpacity(), 0);  // hidden under part 3 until a later head layer

    // Frame 0: part 3 first, then the head shows the hair again; the sleeve at half opacity; the layer without a
    // part, the carried layer with nothing carried and the layer the table lacks draw nothing.
    a->setAnimationById(2);
    EXPECT_EQ(drawn(*a),
              (std::vector<CbaseSprite*>{a->bodyPart(3), a->bodyPart(14), a->clothPart(0), a->clothPart(4)}));
    EXPECT_EQ(a->clothPart(0)->getOpacity(), 255);
    EXPECT_EQ(a->clothPart(4)->getOpacity(), 127);

    // On a retina display a layer at (40, 25) is at (20, 50) points.
    EXPECT_FLOAT_EQ(a->bodyPart(3)->getPosition().x, 20);
    EXPECT_FLOAT_EQ(a->bodyPart(3)->getPosition().y, 50);
    EXPECT_FLOAT_EQ(a->bodyPart(3)->getRotation(), 10);
    EXPECT_FALSE(a->bodyPart(3)->isFlipX());
}

TEST_F(AvatarLayout, ANegativeNumberPlaysTheAnimationMirrored) {
    auto a = avatar();
    attachPictures(*a);
    a->setAnimationById(-2);
    ASSERT_EQ(a->getAnimationID(), -2);
    EXPECT_FLOAT_EQ(a->getFlip(), -1);
    EXPECT_FLOAT_EQ(a->bodyPart(3)->getPosition().x, 30);  // (100 - 40) / 2
    EXPECT_FLOAT_EQ(a->bodyPart(3)->getRotation(), -10);
    EXPECT_TRUE(a->bodyPart(3)->isFlipX());
}

TEST_F(AvatarLayout, ANewAvatarStartsAnimationOneMirrored) {
    auto a = avatar();
    a->setAnimationById(-1);  // the first step of a walk in direction 7
    EXPECT_EQ(a->getAnimationID(), -1);
    EXPECT_FLOAT_EQ(a->getFlip(), -1);
    a->setAnimationById(99);  // no record: the animation goes on
    EXPECT_EQ(a->getAnimationID(), -1);
}

TEST_F(AvatarLayout, AnAsynchronousAvatarAppliesOneQueuedChangeAStepNewestFirst) {
    auto a = avatar(true);
    EXPECT_EQ(a->queuedPartChanges(), CpivCharacter::kBodyParts);  // the body parts wait too
    for (int i = 0; i < CpivCharacter::kBodyParts; ++i) a->extractPartQueue();
    EXPECT_NE(a->bodyPart(14)->getTextureInfo(), nullptr);

    a->setClothesWithSubParts(0, 5);
    a->setClothesWithSubParts(15, 7);
    EXPECT_EQ(a->queuedPartChanges(), 2);
    EXPECT_EQ(a->getClothAt(0), 0);
    a->extractPartQueue();
    EXPECT_EQ(a->getClothAt(15), 7);  // the newest first
    EXPECT_EQ(a->getClothAt(0), 0);
    a->extractPartQueue();
    EXPECT_EQ(a->getClothAt(0), 5);
}
