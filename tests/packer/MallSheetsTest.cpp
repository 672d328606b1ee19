// The malls' background sheets: every tile and building has its frame, and the notice board's four buildings
// draw pieces of their own rather than the street pieces that the other buildings share.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Files.h"
#include "MallSheets.h"
#include "Tsv.h"

namespace glimora::packer {
namespace {

Tsv sheetSource(const std::string& board, const std::string& buildings = "2002-2010,2239-2242",
                const std::string& fronts = "", const std::string& leftOfGap = "", const std::string& rightOfGap = "",
                const std::string& tallFronts = "") {
    return parseTsv(
        "mall\ttiles\tbuildings\tboard\tfronts\tleft_of_gap\tright_of_gap\ttall_fronts\tpaving\tpaving_alt\twall\t"
        "accent\n"
        "multiplex\t132-133\t" +
            buildings + "\t" + board + "\t" + fronts + "\t" + leftOfGap + "\t" + rightOfGap + "\t" + tallFronts +
            "\t#e8dcc8\t#d8c8ae\t#f3e6c8\t#e06b8b\n",
        "sheets.tsv");
}

std::map<std::string, SheetFrame> framesOf(const MallSheet& sheet) {
    std::map<std::string, SheetFrame> frames;
    for (const SheetFrame& frame : sheet.frames) frames[frame.name] = frame;
    return frames;
}

TEST(MallSheets, TheNoticeBoardsBuildingsDrawPiecesOfTheirOwnInTheirOrder) {
    const auto sheets = MallSheets::read(sheetSource("2239-2242"));
    ASSERT_EQ(sheets.size(), 1u);
    auto frames = framesOf(sheets[0]);
    ASSERT_EQ(frames.size(), 2u + 13u);
    // The street pieces' row, and the board's below it.
    const int streetTop = frames["Furniture2002.png"].y;
    const int boardTop = frames["Furniture2239.png"].y;
    EXPECT_EQ(boardTop, streetTop + MallSheets::kPieceHeight);
    EXPECT_EQ(sheets[0].height, boardTop + MallSheets::kPieceHeight);
    for (int i = 0; i < MallSheets::kBoardPieces; ++i) {
        const SheetFrame& piece = frames["Furniture" + std::to_string(2239 + i) + ".png"];
        EXPECT_EQ(piece.y, boardTop) << i;
        EXPECT_EQ(piece.x, i * MallSheets::kPieceWidth) << i;
    }
    for (int number = 2002; number <= 2010; ++number)
        EXPECT_EQ(frames["Furniture" + std::to_string(number) + ".png"].y, streetTop) << number;

    // A mall without a board has no row for it.
    const auto bare = MallSheets::read(sheetSource(""));
    EXPECT_EQ(bare[0].height, framesOf(bare[0])["Furniture2239.png"].y + MallSheets::kPieceHeight);
}

// The shop fronts beside the art's open cell have pieces of their own, in a row under the fronts' row: each twice a
// piece's width, the building in its middle and the half of the opening next to it on its side.
TEST(MallSheets, TheFrontsBesideTheArtsOpenCellReachHalfACellOverIt) {
    const auto sheets = MallSheets::read(sheetSource("2239-2242", "2002-2010,2239-2242", "2002-2006", "2003", "2004"));
    ASSERT_EQ(sheets.size(), 1u);
    auto frames = framesOf(sheets[0]);
    const SheetFrame front = frames["Furniture2002.png"], left = frames["Furniture2003.png"],
                     right = frames["Furniture2004.png"];
    EXPECT_EQ(front.width, MallSheets::kPieceWidth);
    EXPECT_EQ(left.y, front.y + MallSheets::kPieceHeight);
    EXPECT_EQ(right.y, left.y);
    EXPECT_EQ(left.x, 0);
    EXPECT_EQ(right.x, 2 * MallSheets::kPieceWidth);
    EXPECT_EQ(left.width, 2 * MallSheets::kPieceWidth);
    EXPECT_EQ(right.width, 2 * MallSheets::kPieceWidth);
    EXPECT_EQ(left.height, MallSheets::kPieceHeight);
    EXPECT_EQ(sheets[0].height, left.y + MallSheets::kPieceHeight);
    EXPECT_EQ(frames["Furniture2005.png"].y, front.y);
}

// The tall fronts (the art's back row, a front before an open cell) stand on a row of pieces of their own, a storey
// taller than the others, at the foot of the sheet; a tall front is a plain shop front.
TEST(MallSheets, TallFrontsRiseAStoreyHigherOnARowOfTheirOwn) {
    const auto sheets =
        MallSheets::read(sheetSource("2239-2242", "2002-2010,2239-2242", "2002-2006", "2003", "", "2005-2006"));
    ASSERT_EQ(sheets.size(), 1u);
    auto frames = framesOf(sheets[0]);
    const SheetFrame front = frames["Furniture2002.png"], beside = frames["Furniture2003.png"],
                     tall = frames["Furniture2005.png"];
    EXPECT_EQ(tall.y, beside.y + MallSheets::kPieceHeight);
    EXPECT_EQ(tall.height, MallSheets::kPieceHeight + MallSheets::kStorey);
    EXPECT_EQ(tall.x, 2005 % MallSheets::kPieces * MallSheets::kPieceWidth);
    EXPECT_EQ(frames["Furniture2006.png"].y, tall.y);
    EXPECT_EQ(front.height, MallSheets::kPieceHeight);
    EXPECT_EQ(sheets[0].height, tall.y + tall.height);
    // Not a building of the fronts, nor one beside the open cell.
    EXPECT_THROW(MallSheets::read(sheetSource("2239-2242", "2002-2010,2239-2242", "2002-2006", "", "", "2007")),
                 PackError);
    EXPECT_THROW(MallSheets::read(sheetSource("2239-2242", "2002-2010,2239-2242", "2002-2006", "2003", "", "2003")),
                 PackError);
}

TEST(MallSheets, ABoardOfOtherThanFourBuildingsOrOfNoBuildingIsRefused) {
    EXPECT_THROW(MallSheets::read(sheetSource("2239-2241")), PackError);
    EXPECT_THROW(MallSheets::read(sheetSource("2239-2242", "2002-2010")), PackError);
    // A shop front is one of the street's buildings, not a piece of the board.
    EXPECT_THROW(MallSheets::read(sheetSource("2239-2242", "2002-2010,2239-2242", "2011")), PackError);
    EXPECT_THROW(MallSheets::read(sheetSource("2239-2242", "2002-2010,2239-2242", "2239")), PackError);
    // A building beside the art's open cell is one of its shop fronts, one on each side at most.
    EXPECT_THROW(MallSheets::read(sheetSource("2239-2242", "2002-2010,2239-2242", "2002-2004", "2005")), PackError);
    EXPECT_THROW(MallSheets::read(sheetSource("2239-2242", "2002-2010,2239-2242", "2002-2004", "", "2002-2003")),
                 PackError);
}

}  // namespace
}  // namespace glimora::packer
