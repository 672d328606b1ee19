// The animation tables as the files give them, and the numbering of the avatar's animations.
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "characters/avatar/CanimationId.h"

using namespace avatartest;

TEST(TextureNames, OneNameALineFeedWithoutTheByteOrderMarkAndCutTo63Bytes) {
    const std::string longName(70, 'x');
    const auto names = pivdata::readTextureNames(
        "\xEF\xBB\xBF"
        "first\nsecond\r\n" +
        longName + "\nunfinished");
    // The last piece has no line feed after it, so it does not count as a name.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "first");
    EXPECT_EQ(names[1], "second\r");  // every byte but the line feed belongs to the name
    EXPECT_EQ(names[2], std::string(63, 'x'));
}

TEST(TextureNames, ANameThatWouldLeaveTheImageFolderIsNoName) {
    CtextureManager manager;
    PivdataFiles files;
    // The refused names are an absolute path and two with ".." at the start or in the middle. Each
    // still takes up its index, so "ok/inner" stays at 4 and the numbers in the other tables keep
    // their meaning.
    files.textureName = "girl_top\n/etc/passwd\n../../secret\nhair/../../x\nok/inner\n";
    manager.loadTables(files);
    EXPECT_EQ(manager.textureName(0), "girl_top");
    EXPECT_EQ(manager.textureName(1), "");
    EXPECT_EQ(manager.textureName(2), "");
    EXPECT_EQ(manager.textureName(3), "");
    EXPECT_EQ(manager.textureName(4), "ok/inner");
    EXPECT_EQ(manager.textureName(5), "");   // past the list
    EXPECT_EQ(manager.textureName(-1), "");  // an index from the table file is not trusted
    EXPECT_EQ(manager.getTextureId(7), nullptr);
}

TEST(AnimationTables, RecordsByIndexAndTheFirstRecordOfAKindAndItem) {
    CtextureManager manager;
    PivdataFiles files;
    // Records 0 and 1 are equal on purpose, to show that a lookup by kind and item stops at the
    // first match.
    files.textureInfo = bytesOf<_TEXTUREINFO>({info(9, 5), info(9, 5), info(14, -1), info(14, -2), info(9, 6)});
    files.textureInfo += "partial";  // a partial last record is ignored
    files.animation = bytesOf<_ANIMATION_DATA>({{0, 0, 3}, {1, 4, 4}});
    manager.loadTables(files);

    EXPECT_EQ(manager.textureInfoCount(), 5);
    EXPECT_EQ(manager.getTextureInfoByIndex(-1), nullptr);
    EXPECT_EQ(manager.getTextureInfoByIndex(5), nullptr);
    EXPECT_EQ(manager.getTextureInfoByKindType(9, 5), manager.getTextureInfoByIndex(0));
    EXPECT_EQ(manager.getTextureInfoByKindType(9, 6), manager.getTextureInfoByIndex(4));
    EXPECT_EQ(manager.getTextureInfoByKindType(9, 7), nullptr);
    // Base part n is the record whose item is -1 - n: part 0 is item -1 (record 2), part 1 is item
    // -2 (record 3). Kind 9 has only positive items, so it has no base part.
    EXPECT_EQ(manager.getTextureInfoBasePart(14, 0), manager.getTextureInfoByIndex(2));
    EXPECT_EQ(manager.getTextureInfoBasePart(14, 1), manager.getTextureInfoByIndex(3));
    EXPECT_EQ(manager.getTextureInfoBasePart(9, 0), nullptr);
    EXPECT_EQ(manager.getAnimationDataById(1)->firstFrame, 4);
    EXPECT_EQ(manager.getAnimationDataById(2), nullptr);
    // A missing table leaves every lookup in it empty.
    EXPECT_EQ(manager.getFrameDataByIndex(0), nullptr);
    EXPECT_EQ(manager.getOffsetDataByIndex(0), nullptr);
}

TEST(AnimationNumbers, BlocksOfFiveGiveOneRecordEachOrOneForAllViews) {
    const auto& ids = CanimationId::shared();
    // Pairs of animation number and record id. 10 and 14 share id 10, so that block has one record
    // for all views; 30 gives 14 and 35 gives 19, so the block between them uses five. In the last
    // block only 460 has its own record, and 461 and 464 fall back to 119.
    const std::pair<int, int> cases[] = {
        {0, 0},    {4, 4},    {5, 5},     {9, 9},     {10, 10},   {14, 10},   {25, 13},   {30, 14},
        {35, 19},  {40, 24},  {55, 27},   {60, 28},   {65, 33},   {105, 41},  {135, 47},  {139, 51},
        {245, 73}, {250, 78}, {455, 119}, {459, 119}, {460, 120}, {461, 119}, {464, 119},
    };
    for (const auto& [number, id] : cases) {
        EXPECT_EQ(ids.idFor(number, 0), id) << "animation " << number;
        // The ids of the first set run from 0 to 120, so the second set starts right behind them
        // at 121.
        EXPECT_EQ(ids.idFor(number, 1), id + 121) << "animation " << number;
        EXPECT_EQ(ids.idFor(-number, 0), id) << "mirrored animation " << number;
    }
    // 464 is the last number with a record.
    EXPECT_EQ(ids.idFor(465, 0), -1);
}
