#include "MallSheets.h"

#include <algorithm>
#include <charconv>

#include "Files.h"

namespace glimora::packer {
namespace {

constexpr int kTilesPerRow = 16;
constexpr const char* kOutline = "#5b3a29";

int readInt(std::string_view text, const std::string& where) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw PackError(where + ": \"" + std::string(text) + "\" is not a number");
    }
    return value;
}

std::string num(double value) {
    std::string text = std::to_string(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// A diamond of the cell's footprint with its top-left corner at (x, y).
std::string diamond(double x, double y, double w, double h, const std::string& fill, const std::string& extra = {}) {
    return "<path d=\"M" + num(x + w / 2) + "," + num(y) + " L" + num(x + w) + "," + num(y + h / 2) + " L" +
           num(x + w / 2) + "," + num(y + h) + " L" + num(x) + "," + num(y + h / 2) + " Z\" fill=\"" + fill + "\"" +
           extra + "/>";
}

std::string tile(int column, int row, int number, const std::string& paving, const std::string& alt,
                 const std::string& accent) {
    const double x = column * MallSheets::kTileWidth, y = row * MallSheets::kTileHeight;
    const std::string fill = number % 2 == 0 ? paving : alt;
    std::string out = diamond(x, y, MallSheets::kTileWidth, MallSheets::kTileHeight, fill,
                              " stroke=\"" + alt + "\" stroke-width=\"1.5\"");
    // Some slabs carry an inlay, so the pavement is not one flat colour.
    if (number % 5 == 0) {
        out += diamond(x + 26, y + 13, 36, 18, "none", " stroke=\"" + accent + "\" stroke-width=\"2\" opacity=\"0.5\"");
    }
    return out;
}

// One street piece standing on the footprint at the bottom of its frame.
std::string piece(int index, double x, double y, const std::string& wall, const std::string& accent) {
    const double w = MallSheets::kPieceWidth, h = MallSheets::kPieceHeight;
    const double cx = x + w / 2, foot = y + h - 22;
    const std::string line = std::string(" stroke=\"") + kOutline + "\" stroke-width=\"2\" stroke-linejoin=\"round\"";
    std::string out = diamond(x + 4, y + h - 42, w - 8, 40, "#000000", " opacity=\"0.12\"");  // shadow
    const auto box = [&](double left, double top, double width, double height, const std::string& fill) {
        return "<rect x=\"" + num(left) + "\" y=\"" + num(top) + "\" width=\"" + num(width) + "\" height=\"" +
               num(height) + "\" rx=\"4\" fill=\"" + fill + "\"" + line + "/>";
    };
    const auto circle = [&](double ox, double oy, double r, const std::string& fill) {
        return "<circle cx=\"" + num(ox) + "\" cy=\"" + num(oy) + "\" r=\"" + num(r) + "\" fill=\"" + fill + "\"" +
               line + "/>";
    };
    switch (index) {
        case 0:  // a kiosk with an awning
            out += box(cx - 30, foot - 60, 60, 60, wall) + box(cx - 34, foot - 74, 68, 16, accent) +
                   box(cx - 18, foot - 44, 36, 22, "#bfe3f0");
            break;
        case 1:  // a tree
            out += box(cx - 5, foot - 40, 10, 40, "#8a5a2b") + circle(cx, foot - 62, 26, "#6cbf73") +
                   circle(cx - 14, foot - 50, 14, "#5aa862");
            break;
        case 2:  // a bench
            out += box(cx - 32, foot - 26, 64, 8, "#c8935a") + box(cx - 32, foot - 40, 64, 10, "#c8935a") +
                   box(cx - 28, foot - 18, 6, 16, "#6b4a2b") + box(cx + 22, foot - 18, 6, 16, "#6b4a2b");
            break;
        case 3:  // a lamp post
            out += box(cx - 3, foot - 96, 6, 96, "#3b3440") + circle(cx, foot - 100, 9, "#fff3b0");
            break;
        case 4:  // a planter
            out += box(cx - 26, foot - 26, 52, 26, accent) + circle(cx - 12, foot - 34, 11, "#6cbf73") +
                   circle(cx + 10, foot - 36, 12, "#5aa862") + circle(cx, foot - 44, 6, "#f39aa8");
            break;
        case 5:  // a fountain
            out += diamond(cx - 38, foot - 20, 76, 30, "#bfe3f0", line) + box(cx - 5, foot - 44, 10, 32, wall) +
                   circle(cx, foot - 48, 8, "#bfe3f0");
            break;
        case 6:  // a shop front
            out += box(cx - 40, foot - 100, 80, 100, wall) + box(cx - 40, foot - 100, 80, 16, accent) +
                   box(cx - 30, foot - 74, 24, 40, "#bfe3f0") + box(cx + 6, foot - 60, 24, 60, "#c8935a");
            break;
        default:  // a column
            out += box(cx - 10, foot - 104, 20, 104, wall) + box(cx - 14, foot - 108, 28, 8, accent);
            break;
    }
    return out;
}

// The ground and shop front that a piece of the background art stands before: its cell paved, and a front as wide
// as the cell rising from the cell's middle. Side by side along a row the fronts join into one street of shops,
// each as tall as four rows of cells, so that the art's rows hide the street behind them.
// A tall front (`storey` the pixels it rises higher) carries an upper floor with windows of its own.
std::string shopFront(double x, double y, const std::string& paving, const std::string& alt, const std::string& wall,
                      const std::string& accent, int storey = 0) {
    const double w = MallSheets::kPieceWidth, h = MallSheets::kPieceHeight + storey;
    const double foot = y + h - MallSheets::kTileHeight / 2.0, top = foot - 2 * MallSheets::kTileHeight - storey;
    const auto rect = [&](double left, double upper, double width, double height, const std::string& fill) {
        return "<rect x=\"" + num(left) + "\" y=\"" + num(upper) + "\" width=\"" + num(width) + "\" height=\"" +
               num(height) + "\" fill=\"" + fill + "\"/>";
    };
    std::string out = diamond(x, y + h - MallSheets::kTileHeight, w, MallSheets::kTileHeight, paving,
                              " stroke=\"" + alt + "\" stroke-width=\"1.5\"");
    out += rect(x, top, w, foot - top, wall);
    out += rect(x, top, w, 12, accent);  // the awning, or the cornice of a tall front
    for (double floor = top + 24; floor + 38 <= top + storey; floor += 48)  // the upper floor's windows
        out += rect(x + 18, floor, w - 36, 26, "#bfe3f0");
    out += rect(x, top + storey, w, 12, accent);                                         // the awning
    out += rect(x + 14, top + storey + 24, w - 28, 34, "#bfe3f0");                       // the shop window
    out += rect(x, foot - 8, w, 8, alt);                                                 // the kerb
    out += rect(x, top, 2, foot - top, alt) + rect(x + w - 2, top, 2, foot - top, alt);  // where two shops meet
    return out;
}

// The side of the open cell that a row of the background art leaves, for a building beside it: the street through
// the opening, paved up to the next row of shop fronts, which stands as far behind as a front is tall (four rows of
// cells), and the shade of the building's front along it. It takes the half cell of the opening next to the
// building, `x` its left edge; `y` the top of the building's frame.
std::string alleyHalf(double x, double y, bool left, const std::string& paving, const std::string& alt) {
    const double w = MallSheets::kPieceWidth, h = MallSheets::kPieceHeight, tileH = MallSheets::kTileHeight;
    const double foot = y + h - tileH / 2.0, top = foot - 2 * tileH;
    const double middle = left ? x + w / 2 : x;  // the opening's middle, where its cells stand
    const std::string clip = left ? "alley-left" : "alley-right";
    std::string out = "<clipPath id=\"" + clip + "\"><rect x=\"" + num(x) + "\" y=\"" + num(top) + "\" width=\"" +
                      num(w / 2) + "\" height=\"" + num(foot - top) + "\"/></clipPath><g clip-path=\"url(#" + clip +
                      ")\">";
    const std::string stroke = " stroke=\"" + alt + "\" stroke-width=\"1.5\"";
    // The cells seen through the opening, row by row from the next front back down to the open cell itself: on the
    // opening's middle and, on the rows between, at its sides.
    for (int row = 0; row <= 4; ++row) {
        const double centre = top + row * tileH / 2;
        if (row % 2 == 0)
            out += diamond(middle - w / 2, centre - tileH / 2, w, tileH, paving, stroke);
        else
            for (double side : {middle - w / 2, middle + w / 2})
                out += diamond(side - w / 2, centre - tileH / 2, w, tileH, alt, stroke);
    }
    const double shadeX = left ? x : x + w / 2 - 10;
    out += "<rect x=\"" + num(shadeX) + "\" y=\"" + num(top) + "\" width=\"10\" height=\"" + num(foot - top) +
           "\" fill=\"#000000\" opacity=\"0.12\"/></g>";
    return out;
}

// One of the notice board's four pieces, from its front end: a panel slanting up to the right along the row of
// cells it stands on, so that the four join into one board, with a post under each end.
std::string boardPiece(int index, double x, double y, const std::string& accent) {
    const double w = MallSheets::kPieceWidth, h = MallSheets::kPieceHeight;
    const auto at = [&](double u, double v) { return num(x + u * w / 50) + "," + num(y + v * h / 100); };
    const std::string line = std::string(" stroke=\"") + kOutline + "\" stroke-width=\"2\" stroke-linejoin=\"round\"";
    std::string out;
    // Across u (0 to 50) the panel's top runs at 40 - u / 2 and its foot at 80 - u / 2, down to the cell's
    // footprint at the picture's foot.
    const auto post = [&](double u) {
        const auto side = [&](double across, double down) { return at(across, down - across / 2); };
        out += "<path d=\"M" + side(u - 2, 78) + " L" + side(u + 2, 78) + " L" + side(u + 2, 96) + " L" +
               side(u - 2, 96) + " Z\" fill=\"#8a5a2b\"" + line + "/>";
    };
    if (index == 0) post(4);
    if (index == MallSheets::kBoardPieces - 1) post(46);
    // The panel, its plum frame along the top and the foot, and a rose band of notices across it.
    out += "<path d=\"M" + at(0, 40) + " L" + at(50, 15) + " L" + at(50, 55) + " L" + at(0, 80) +
           " Z\" fill=\"#fff8ec\"" + line + "/>";
    out += "<path d=\"M" + at(0, 40) + " L" + at(50, 15) + " L" + at(50, 21) + " L" + at(0, 46) +
           " Z\" fill=\"#6b2d5c\"/>";
    out += "<path d=\"M" + at(0, 74) + " L" + at(50, 49) + " L" + at(50, 55) + " L" + at(0, 80) +
           " Z\" fill=\"#6b2d5c\"/>";
    out += "<path d=\"M" + at(8, 52) + " L" + at(42, 35) + " L" + at(42, 47) + " L" + at(8, 64) + " Z\" fill=\"" +
           accent + "\" opacity=\"0.8\"/>";
    return out;
}

}  // namespace

std::vector<int> MallSheets::readNumbers(const std::string& text, const std::string& where) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view part = std::string_view(text).substr(start, end - start);
        const std::size_t dash = part.find('-');
        const int from = readInt(part.substr(0, dash), where);
        const int to = dash == std::string_view::npos ? from : readInt(part.substr(dash + 1), where);
        if (to < from) throw PackError(where + ": the range " + std::string(part) + " runs backwards");
        for (int n = from; n <= to; ++n) numbers.push_back(n);
        start = end + 1;
    }
    return numbers;
}

std::vector<MallSheet> MallSheets::read(const Tsv& sheets) {
    std::vector<MallSheet> out;
    for (const auto& row : sheets.rows) {
        const std::string where = sheets.source + ":" + std::to_string(row.line);
        MallSheet sheet;
        sheet.mall = sheets.cell(row, "mall");
        checkResourcePath(sheet.listPath(), where);
        const auto tiles = readNumbers(sheets.cell(row, "tiles"), where);
        const auto buildings = readNumbers(sheets.cell(row, "buildings"), where);
        const auto board = readNumbers(sheets.cell(row, "board"), where);
        const auto fronts = readNumbers(sheets.cell(row, "fronts"), where);
        // The buildings beside the cell that the art's rows leave open, left and right of it.
        const std::vector<int> besideGap[2] = {readNumbers(sheets.cell(row, "left_of_gap"), where),
                                               readNumbers(sheets.cell(row, "right_of_gap"), where)};
        for (const auto& beside : besideGap)
            if (beside.size() > 1 ||
                (beside.size() == 1 && std::find(fronts.begin(), fronts.end(), beside[0]) == fronts.end()))
                throw PackError(where + ": a building beside the art's open cell is one of its shop fronts");
        const auto tallFronts = readNumbers(sheets.cell(row, "tall_fronts"), where);
        for (int number : tallFronts)
            if (std::find(fronts.begin(), fronts.end(), number) == fronts.end() ||
                std::ranges::any_of(besideGap, [&](const auto& beside) { return beside == std::vector{number}; }))
                throw PackError(where + ": the tall front " + std::to_string(number) + " is no plain shop front");
        if (!board.empty() && int(board.size()) != kBoardPieces)
            throw PackError(where + ": a notice board has " + std::to_string(kBoardPieces) + " pieces");
        const std::string& paving = sheets.cell(row, "paving");
        const std::string& alt = sheets.cell(row, "paving_alt");
        const std::string& wall = sheets.cell(row, "wall");
        const std::string& accent = sheets.cell(row, "accent");

        const int tileRows = int((tiles.size() + kTilesPerRow - 1) / kTilesPerRow);
        sheet.width = kTilesPerRow * kTileWidth;
        const bool gap = !besideGap[0].empty() || !besideGap[1].empty();
        sheet.height = tileRows * kTileHeight +
                       kPieceHeight * (1 + (board.empty() ? 0 : 1) + (fronts.empty() ? 0 : 1) + (gap ? 1 : 0)) +
                       (tallFronts.empty() ? 0 : kPieceHeight + kStorey);
        std::string body;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const int column = int(i) % kTilesPerRow, line = int(i) / kTilesPerRow;
            body += tile(column, line, tiles[i], paving, alt, accent);
            sheet.frames.push_back({"Tile" + std::to_string(tiles[i]) + ".png", column * kTileWidth, line * kTileHeight,
                                    kTileWidth, kTileHeight});
        }
        const int pieceTop = tileRows * kTileHeight;
        for (int i = 0; i < kPieces; ++i) body += piece(i, i * kPieceWidth, pieceTop, wall, accent);
        // The notice board has a row of pieces of its own, under the street pieces.
        const int boardTop = pieceTop + kPieceHeight;
        for (int i = 0; i < int(board.size()); ++i) body += boardPiece(i, i * kPieceWidth, boardTop, accent);
        // The street pieces again, before their shop fronts, for the buildings of the art's full rows.
        const int frontTop = boardTop + (board.empty() ? 0 : kPieceHeight);
        if (!fronts.empty())
            for (int i = 0; i < kPieces; ++i)
                body += shopFront(i * kPieceWidth, frontTop, paving, alt, wall, accent) +
                        piece(i, i * kPieceWidth, frontTop, wall, accent);
        // The buildings beside the open cell, each with the half of the opening next to it: their frames are twice
        // a piece's width, the building in the middle.
        const int gapTop = frontTop + (fronts.empty() ? 0 : kPieceHeight);
        for (int side = 0; side < 2; ++side)
            for (int number : besideGap[side]) {
                const int left = side * 2 * kPieceWidth;
                body += shopFront(left + kPieceWidth / 2, gapTop, paving, alt, wall, accent) +
                        piece(number % kPieces, left + kPieceWidth / 2, gapTop, wall, accent) +
                        alleyHalf(side == 0 ? left + 3 * kPieceWidth / 2 : left, gapTop, side == 0, paving, alt);
            }
        // The tall fronts, a storey higher than the others, on a row of their own.
        const int tallTop = gapTop + (gap ? kPieceHeight : 0);
        if (!tallFronts.empty())
            for (int i = 0; i < kPieces; ++i)
                body += shopFront(i * kPieceWidth, tallTop, paving, alt, wall, accent, kStorey) +
                        piece(i, i * kPieceWidth, tallTop + kStorey, wall, accent);
        for (int number : buildings) {
            if (std::find(tallFronts.begin(), tallFronts.end(), number) != tallFronts.end()) {
                sheet.frames.push_back({"Furniture" + std::to_string(number) + ".png", number % kPieces * kPieceWidth,
                                        tallTop, kPieceWidth, kPieceHeight + kStorey});
                continue;
            }
            const auto beside =
                std::ranges::find_if(besideGap, [&](const auto& b) { return b == std::vector{number}; });
            if (beside != std::end(besideGap)) {
                sheet.frames.push_back({"Furniture" + std::to_string(number) + ".png",
                                        int(beside - std::begin(besideGap)) * 2 * kPieceWidth, gapTop, 2 * kPieceWidth,
                                        kPieceHeight});
                continue;
            }
            const auto onBoard = std::find(board.begin(), board.end(), number);
            const bool boardPart = onBoard != board.end();
            const bool front = std::find(fronts.begin(), fronts.end(), number) != fronts.end();
            const int column = boardPart ? int(onBoard - board.begin()) : number % kPieces;
            sheet.frames.push_back({"Furniture" + std::to_string(number) + ".png", column * kPieceWidth,
                                    boardPart ? boardTop : (front ? frontTop : pieceTop), kPieceWidth, kPieceHeight});
        }
        for (int number : fronts)
            if (std::find(buildings.begin(), buildings.end(), number) == buildings.end() ||
                std::find(board.begin(), board.end(), number) != board.end())
                throw PackError(where + ": the shop front " + std::to_string(number) + " is no street building");
        for (int number : board)
            if (std::find(buildings.begin(), buildings.end(), number) == buildings.end())
                throw PackError(where + ": the notice board's " + std::to_string(number) + " is no building");
        sheet.svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(sheet.width) +
                    "\" height=\"" + std::to_string(sheet.height) + "\" viewBox=\"0 0 " + std::to_string(sheet.width) +
                    " " + std::to_string(sheet.height) + "\">" + body + "</svg>";
        out.push_back(std::move(sheet));
    }
    return out;
}

std::string MallSheets::propertyList(const MallSheet& sheet) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const SheetFrame& frame : sheet.frames) {
        const std::string size = "{" + std::to_string(frame.width) + "," + std::to_string(frame.height) + "}";
        out += "<key>" + frame.name + "</key>\n<dict>\n<key>frame</key>\n<string>{{" + std::to_string(frame.x) + "," +
               std::to_string(frame.y) + "}," + size + "}</string>\n<key>offset</key>\n<string>{0,0}</string>\n" +
               "<key>rotated</key>\n<false/>\n<key>sourceSize</key>\n<string>" + size + "</string>\n</dict>\n";
    }
    out +=
        "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key>\n<integer>2</integer>\n"
        "<key>textureFileName</key>\n<string>bg_" +
        sheet.mall + "_universal.png</string>\n</dict>\n</dict>\n</plist>\n";
    return out;
}

}  // namespace glimora::packer
