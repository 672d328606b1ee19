#include "support/ScreenLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "PictureFrames.h"
#include "ResourcePaths.h"
#include "support/Picture.h"

namespace journey {

namespace {

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    float right() const { return x + width; }
    float top() const { return y + height; }
};

Box boxOf(const ScreenItem& item) {
    return {item.x, item.y, item.width, item.height};
}

// Where a label's letters are drawn: across, where its letters are, inside its box, which cuts the rest away; up
// and down, the whole box (the listing places the lines there only roughly).
Box drawnLetters(const ScreenItem& item) {
    if (!item.letters) return boxOf(item);
    const auto& l = *item.letters;
    const float x0 = std::max(l.x, item.x), x1 = std::min(l.x + l.width, item.x + item.width);
    return {x0, item.y, std::max(x1 - x0, 0.0f), item.height};
}

// Where a label's lines stand, for what may be drawn over them: its drawn letters, up and down only as far as its
// lines reach inside the box.
Box drawnLines(const ScreenItem& item) {
    Box lines = drawnLetters(item);
    if (!item.letters || item.letters->height <= 0) return lines;
    const float y0 = std::max(item.letters->y, item.y);
    const float y1 = std::min(item.letters->y + item.letters->height, item.y + item.height);
    lines.y = y0;
    lines.height = std::max(y1 - y0, 0.0f);
    return lines;
}

bool inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x - kLayoutTolerance && inner.y >= outer.y - kLayoutTolerance &&
           inner.right() <= outer.right() + kLayoutTolerance && inner.top() <= outer.top() + kLayoutTolerance;
}

bool overlapBeyond(const Box& a, const Box& b, float allowanceAcross, float allowanceUp) {
    const float across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float up = std::min(a.top(), b.top()) - std::max(a.y, b.y);
    return across > allowanceAcross && up > allowanceUp;
}

bool overlapBeyond(const Box& a, const Box& b, float allowance) {
    return overlapBeyond(a, b, allowance, allowance);
}

bool overlap(const Box& a, const Box& b) {
    return overlapBeyond(a, b, kLayoutTolerance);
}

// A line's box holds the room above and below its letters: a picture that reaches less far into it than this many
// points touches the ends of the letters at most.
constexpr float kLineLeading = 2.0f;

// Across, a line's box ends where its first and last letters do: a picture reaching more than this into it stands
// on a letter.
constexpr float kLetterEdge = 0.5f;

// A label measures its letters as it draws them, in whole pixels of its own box: letters wider than the box by
// more than part of a pixel lose their last column, however little they stray.
constexpr float kLetterCut = 0.25f;

std::string describe(const std::string& name, const Box& box) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, " at (%.1f, %.1f) %.1f x %.1f", box.x, box.y, box.width, box.height);
    return "\"" + name + "\"" + numbers;
}

bool contains(const Box& outer, const Box& inner) {
    return inside(inner, outer);
}

// The pictures that their panels hit-test themselves, in a touch handler, rather than as a `Button`: named by the
// start of their file names, with as many of their folders as it takes where another panel draws a picture of that
// name only to be seen.
// A tab is its plate and its caption, a category button its plate and its icon.
constexpr std::string_view kTappedByHand[] = {
    "furniture_tab_main_0",          // the decoration list's tab captions (the plate only shows the chosen one)
    "btn_menu_",                     // the decoration list's category buttons: plate and icon
    "btn_pink_s",                    // the options' switch knobs
    "thumb_",                        // the collection map's cities
    "collection_title",              // the collection's title, which goes back to the map
    "tab_",                          // the staff screen's, the dressing room's and the friend list's tabs
    "order_sub_",                    // the order panels' tab captions
    "Image_UI_employee/icon_",       // a staff card's role and dismissal icons
    "Image_UI_employee/shop",        // a staff card's way to the dressing room
    "Image_UI_employee/label_hire",  // an open staff slot
    "icon_gold",                     // the top bar's money, which opens the currency panel
    "icon_cash",
    "shopdeco_level_",                    // the top bar's popularity, which opens its bubble
    "Mtrl/mtrl_",                         // a licence card's materials, each of which shows its name
    "Image_UI_charac/phone/box",          // the dressing room's clothes cells and the chosen one's highlight
    "Image_UI/phone/btn_pink_l",          // the courier's button that sends the made orders
    "Image_UI_order/btn_order",           // an order row's visit or add-friend button
    "Image_UI_ShopDeco/phone/btn_theme",  // the decoration list's way back to the themes
};

// The end of a file name without its extension, with as many folders before it as `start` names.
std::string tailOf(const std::filesystem::path& file, std::string_view start) {
    std::string tail = file.stem().string();
    std::filesystem::path folder = file.parent_path();
    for (auto folders = std::ranges::count(start, '/'); folders > 0 && !folder.empty(); --folders) {
        tail = folder.filename().string() + "/" + tail;
        folder = folder.parent_path();
    }
    return tail;
}

bool tappedByHand(const ScreenItem& item) {
    if (item.kind == kLabelKind) return false;
    const std::filesystem::path file(item.text);
    return std::ranges::any_of(kTappedByHand,
                               [&](std::string_view start) { return tailOf(file, start).starts_with(start); });
}

bool tappable(const ScreenItem& item) {
    return item.kind == "Button" || tappedByHand(item);
}

// Two tappable widgets over one another: a tap on the one could be taken by the other. A picture tested by hand
// that lies wholly inside another tappable one, or holds one wholly, is part of that widget (a caption on its tab's
// plate, an icon on its card); two `Button`s never are.
bool clash(const ScreenItem& a, const ScreenItem& b) {
    const Box boxA = boxOf(a), boxB = boxOf(b);
    if (!overlap(boxA, boxB)) return false;
    const bool bothButtons = !tappedByHand(a) && !tappedByHand(b);
    return bothButtons || !(contains(boxA, boxB) || contains(boxB, boxA));
}

// A money box: the plate that a panel's gold and cash counts stand on, with their icons.
bool moneyBox(const ScreenItem& item) {
    return item.kind != kLabelKind && std::filesystem::path(item.text).stem().string().starts_with("back_gold");
}

// Letters closer to an icon or the box's end than this many points run into it.
constexpr float kCountGap = 2.0f;
// Two texts whose letters' heights differ by no more than this many points stand at one size.
constexpr float kSizeTolerance = 0.25f;
// What drawing rounds away from a gap between two items.
constexpr float kGapRounding = 0.01f;

// How far apart two boxes stand across, where they share a height: below 0 where they overlap.
float gapAcross(const Box& a, const Box& b) {
    return std::max(a.x, b.x) - std::min(a.right(), b.right());
}

// A count: a label of figures alone.
bool aCount(const ScreenItem& item) {
    return item.kind == kLabelKind && item.letters && !item.text.empty() &&
           std::ranges::all_of(item.text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// A coin of the money row: gold or cash.
bool moneyIcon(const ScreenItem& item) {
    return item.kind != kLabelKind &&
           (item.text == "Image_UI/phone/gold.png" || item.text == "Image_UI/phone/cash.png");
}

// A count on a money row is read as the count of the coin before it where it stands nearer that coin than the next
// one after it, or where a money box holds it with that coin (the panels' plate under the whole row): a count that ends
// close before the other coin, with nothing drawn behind the row, reads as that coin's.
void checkCountsReadAsTheirCoins(const std::vector<const ScreenItem*>& drawn, std::vector<std::string>& faults) {
    const auto holds = [](const Box& box, const Box& part) {
        const float middle = part.x + part.width / 2;
        return middle >= box.x && middle <= box.right() && part.y < box.top() && part.top() > box.y;
    };
    for (const ScreenItem* count : drawn) {
        if (!aCount(*count)) continue;
        const Box letters = drawnLetters(*count);
        const ScreenItem *before = nullptr, *after = nullptr;
        for (const ScreenItem* coin : drawn) {
            if (!moneyIcon(*coin)) continue;
            const Box coinBox = boxOf(*coin);
            if (std::min(letters.top(), coinBox.top()) - std::max(letters.y, coinBox.y) <= 0) continue;
            if (coinBox.right() <= letters.x + kLayoutTolerance &&
                (!before || coinBox.right() > boxOf(*before).right()))
                before = coin;
            if (coinBox.x >= letters.right() - kLayoutTolerance && (!after || coinBox.x < boxOf(*after).x))
                after = coin;
        }
        if (!before || !after || before->text == after->text) continue;
        const Box own = boxOf(*before), next = boxOf(*after);
        if (gapAcross(own, letters) <= gapAcross(letters, next)) continue;
        const bool onItsPlate = std::ranges::any_of(drawn, [&](const ScreenItem* box) {
            const Box plate = boxOf(*box);
            return moneyBox(*box) && holds(plate, own) && holds(plate, letters);
        });
        if (!onItsPlate)
            faults.push_back(describe(count->text, letters) + " reads as the count of " + describe(after->text, next) +
                             ", nearer than its own coin " + describe(before->text, own));
    }
}

// Every count on a money box stays inside it, off its rim and clear of its icons, and no tappable widget reaches over
// the box.
void checkMoneyBoxes(const std::vector<const ScreenItem*>& drawn, const std::vector<const ScreenItem*>& tappables,
                     std::vector<std::string>& faults) {
    for (std::size_t b = 0; b < drawn.size(); ++b) {
        if (!moneyBox(*drawn[b])) continue;
        const Box box = boxOf(*drawn[b]);
        for (const ScreenItem* tappable : tappables)
            if (overlap(boxOf(*tappable), box))
                faults.push_back("the tappable " + describe(tappable->text, boxOf(*tappable)) +
                                 " reaches over the money box " + describe(drawn[b]->text, box));
        for (std::size_t l = b + 1; l < drawn.size(); ++l) {
            const ScreenItem& count = *drawn[l];
            if (count.kind != kLabelKind || !count.letters) continue;
            const Box letters = drawnLetters(count);
            if (!overlap(letters, box)) continue;
            const bool offTheRim = letters.x >= box.x + kCountGap && letters.right() <= box.right() - kCountGap;
            if (!inside(letters, box) || !offTheRim)
                faults.push_back(describe(count.text, letters) + " leaves its money box " +
                                 describe(drawn[b]->text, box));
            for (std::size_t i = b + 1; i < drawn.size(); ++i) {
                const ScreenItem& icon = *drawn[i];
                if (icon.kind == kLabelKind || !overlap(boxOf(icon), box)) continue;
                if (std::min(letters.top(), boxOf(icon).top()) - std::max(letters.y, boxOf(icon).y) <= 0) continue;
                if (gapAcross(letters, boxOf(icon)) < kCountGap - kGapRounding)
                    faults.push_back(describe(count.text, letters) + " runs into the icon " +
                                     describe(icon.text, boxOf(icon)));
            }
        }
    }
    checkCountsReadAsTheirCoins(drawn, faults);
}

// A popup's window: the frame of all that is drawn after it, which stands over the panel.
bool popupWindow(const ScreenItem& item) {
    return item.kind != kLabelKind && std::filesystem::path(item.text).stem().string().starts_with("popup_main");
}

// The lines that frame the game's pictures, read once from the drawings the pictures are made from.
const std::map<std::string, glimora::packer::FramedPicture, std::less<>>& pictureFrames() {
    static const auto frames = [] {
        const char* source = std::getenv("GLIMORA_SOURCE_DIR");
        return glimora::packer::readPictureFrames(std::filesystem::path(source ? source : ".") / "resources/pictures");
    }();
    return frames;
}

// The drawing of a listed picture, by the longest end of its path that names one (a downloaded picture lies in the
// data folder); none for a label.
const glimora::packer::FramedPicture* drawingOf(const ScreenItem& item) {
    if (item.kind == kLabelKind || !item.text.ends_with(".png")) return nullptr;
    const std::string_view name = std::string_view(item.text).substr(0, item.text.size() - 4);
    const auto& frames = pictureFrames();
    for (std::size_t from = 0; from != std::string_view::npos;) {
        if (const auto found = frames.find(name.substr(from)); found != frames.end()) return &found->second;
        from = name.find('/', from);
        if (from != std::string_view::npos) ++from;
    }
    return nullptr;
}

// A frame line on the screen: the rounded rectangles of its stroke's outer and inner edges.
struct Outline {
    Box outer, inner;
    float outerRadius = 0, innerRadius = 0;
    bool filled = false;
    bool stitched = false;
};

// The lines of a picture's drawing where the picture is drawn, from its whole rectangle where a scroll list's window
// cuts it (the lines that the window hides lie outside what it shows); none for a picture drawn out of its drawing's
// shape.
std::vector<Outline> outlinesOf(const ScreenItem& item, const std::vector<glimora::packer::FrameLine>& lines) {
    const auto* drawing = drawingOf(item);
    if (!drawing || lines.empty()) return {};
    const Box whole =
        item.whole ? Box{item.whole->x, item.whole->y, item.whole->width, item.whole->height} : boxOf(item);
    const float sx = whole.width / float(drawing->width), sy = whole.height / float(drawing->height);
    if (std::abs(sx - sy) > 0.05f * std::max(sx, sy)) return {};
    std::vector<Outline> outlines;
    for (const auto& line : lines) {
        // The drawing counts down from its top, the screen up from its bottom.
        const Box centre{whole.x + float(line.x) * sx, whole.y + whole.height - float(line.y + line.height) * sy,
                         float(line.width) * sx, float(line.height) * sy};
        const float half = float(line.stroke) * sx / 2, radius = float(line.radius) * sx;
        outlines.push_back({{centre.x - half, centre.y - half, centre.width + 2 * half, centre.height + 2 * half},
                            {centre.x + half, centre.y + half, centre.width - 2 * half, centre.height - 2 * half},
                            radius + half,
                            std::max(radius - half, 0.0f),
                            line.filled,
                            line.stitched});
    }
    return outlines;
}

// The frame lines of a picture where it is drawn.
std::vector<Outline> outlinesOf(const ScreenItem& item) {
    const auto* drawing = drawingOf(item);
    return drawing ? outlinesOf(item, drawing->lines) : std::vector<Outline>{};
}

// The box inside a rounded rectangle that its corners leave square.
Box coreOf(const Box& box, float radius) {
    return {box.x + radius, box.y + radius, std::max(box.width - 2 * radius, 0.0f),
            std::max(box.height - 2 * radius, 0.0f)};
}

// How far apart two boxes stand, across and up: 0 where they overlap that way.
std::array<float, 2> distance(const Box& a, const Box& b) {
    return {std::max({a.x - b.right(), b.x - a.right(), 0.0f}), std::max({a.y - b.top(), b.y - a.top(), 0.0f})};
}

bool insideRounded(const Box& box, const Box& rounded, float radius) {
    radius = std::min({radius, rounded.width / 2, rounded.height / 2});
    const Box core = coreOf(rounded, radius);
    for (const float x : {box.x, box.right()})
        for (const float y : {box.y, box.top()}) {
            const auto [dx, dy] = distance({x, y, 0, 0}, core);
            if (dx * dx + dy * dy > radius * radius) return false;
        }
    return true;
}

bool meetsRounded(const Box& box, const Box& rounded, float radius) {
    radius = std::min({radius, rounded.width / 2, rounded.height / 2});
    const auto [dx, dy] = distance(box, coreOf(rounded, radius));
    return dx * dx + dy * dy < radius * radius || (radius == 0 && overlapBeyond(box, rounded, 0));
}

Box grown(const Box& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

// The letters of an item that may not lie across the frame lines under them: a label's lines, or a caption
// picture's box, short of the room above and below the letters. A label that a scroll list's window cuts at the
// screen's edge (the listing cuts its letters there too) is the list's to judge, and is left out.
std::optional<Box> lettersOf(const ScreenItem& item) {
    if (item.kind == kLabelKind) {
        if (!item.letters) return std::nullopt;
        Box lines = drawnLines(item);
        // The listing cuts a list's letters at the screen's very edge; letters ending a point short of it are
        // whole, and lie over the panel's rim there.
        constexpr float kCutEdge = 0.1f;
        const bool cut = lines.x <= kCutEdge || lines.right() >= kWindowWidth - kCutEdge;
        if (lines.width <= 0 || cut) return std::nullopt;
        if (lines.height > 2 * kLineLeading)
            lines = {lines.x, lines.y + kLineLeading, lines.width, lines.height - 2 * kLineLeading};
        return lines;
    }
    const auto* drawing = drawingOf(item);
    if (!drawing || !drawing->lettersOnly) return std::nullopt;
    const Box box = boxOf(item);
    return box.height > 2 * kLineLeading ? Box{box.x, box.y + kLineLeading, box.width, box.height - 2 * kLineLeading}
                                         : box;
}

// Strokes overlapping by more than this many points across their width run along one another; a button's drawn
// edge (the listing's letters are rougher) stays this close to a line at most.
constexpr float kStrokeOverlap = 0.25f;

// A plate's own edge: the outermost filled frame line of its picture (a button, a bubble).
std::optional<Outline> plateEdgeOf(const ScreenItem& item) {
    std::optional<Outline> edge;
    for (const Outline& line : outlinesOf(item))
        if (line.filled && (!edge || line.outer.width * line.outer.height > edge->outer.width * edge->outer.height))
            edge = line;
    return edge;
}

// Where a stitched card is drawn: the outer edge of the widest line its picture draws (a card drawn some points
// inside its picture); the picture's box for any other picture (a button's face is judged by its own rules).
Box drawnCardOf(const ScreenItem& card) {
    const auto lines = outlinesOf(card);
    if (std::ranges::none_of(lines, &Outline::stitched)) return boxOf(card);
    Box drawn = lines.front().outer;
    for (const Outline& line : lines)
        if (line.outer.width * line.outer.height > drawn.width * drawn.height) drawn = line.outer;
    return drawn;
}

// Whether a box lies across a frame line: it reaches the line's outer edge but is not inside its inner one, by more
// than the allowance.
bool crosses(const Box& box, const Outline& line, float allowance = kLayoutTolerance) {
    return meetsRounded(grown(box, -allowance), line.outer, line.outerRadius) &&
           !insideRounded(box, grown(line.inner, allowance), line.innerRadius + allowance);
}

// Whether a plate's edge, a box whose corners are rounded so far, lies across a frame line: as a box does, but by its
// rounded outline, so that a plate's round foot in the rounded corner of a card's seam stands clear of it.
bool crossesRounded(const Outline& edge, const Outline& line, float allowance) {
    const float rounded = std::min({edge.outerRadius, edge.outer.width / 2, edge.outer.height / 2});
    if (rounded <= allowance) return crosses(edge.outer, line, allowance);
    // The plate is its core box grown by its radius: it meets or lies inside a rounded box where its core does, in
    // that box grown or shrunk by the radius.
    const Box core = grown(edge.outer, -rounded);
    return meetsRounded(core, grown(line.outer, rounded - allowance), line.outerRadius + rounded - allowance) &&
           !insideRounded(core, grown(line.inner, allowance - rounded),
                          std::max(line.innerRadius + allowance - rounded, 0.0f));
}

// The straight bands of a frame line's stroke: below, above, left and right.
std::array<Box, 4> bandsOf(const Outline& line) {
    const Box& o = line.outer;
    const Box& i = line.inner;
    return {Box{o.x, o.y, o.width, i.y - o.y}, Box{o.x, i.top(), o.width, o.top() - i.top()},
            Box{o.x, o.y, i.x - o.x, o.height}, Box{i.right(), o.y, o.right() - i.right(), o.height}};
}

// Whether a plate's edge runs along a frame line, a side of it on the line's stroke (crossing the line is not).
bool runsAlong(const Outline& edge, const Outline& line) {
    const auto sides = bandsOf(edge), bands = bandsOf(line);
    for (std::size_t s = 0; s < 4; ++s)
        for (std::size_t b = 0; b < 4; ++b) {
            if ((s < 2) != (b < 2)) continue;  // a side across the line
            const Box &side = sides[s], &band = bands[b];
            const float along = s < 2 ? std::min(side.right(), band.right()) - std::max(side.x, band.x)
                                      : std::min(side.top(), band.top()) - std::max(side.y, band.y);
            const float width = s < 2 ? std::min(side.top(), band.top()) - std::max(side.y, band.y)
                                      : std::min(side.right(), band.right()) - std::max(side.x, band.x);
            if (along > kLayoutTolerance && width > kStrokeOverlap) return true;
        }
    return false;
}

// A picture drawn as a button: one that the screen lists as a button, or one of a button's shape that its panel
// tests the taps on by hand.
bool drawnAsButton(const ScreenItem& item) {
    if (item.kind == "Button") return true;
    const auto* drawing = drawingOf(item);
    return drawing && drawing->button && tappedByHand(item);
}

// A picture of a button's shape, however the game draws it: the letters written on it (its caption) stay inside its
// plate's rim, though the rim is the one line it draws.
bool buttonShaped(const ScreenItem& item) {
    const auto* drawing = drawingOf(item);
    return item.kind == "Button" || (drawing && drawing->button);
}

// Whether a picture reaches past another one on both sides, across or up: laid over it (a switch's knob over its
// track), it does not stand on it.
bool spans(const Box& over, const Box& under) {
    return (over.x < under.x && over.right() > under.right()) || (over.y < under.y && over.top() > under.top());
}

// The room a button's picture keeps from the lines of the window it stands in: closer, its lifted foot (a point
// inside the picture) reads as standing on the window's rim.
constexpr float kButtonRoom = 1.0f;

// Whether a button, a box whose corners are rounded so far, stands on a frame line of the window under it: its
// picture and the room round it meet the line's outer edge but do not lie inside its inner one.
bool standsOn(const Box& button, float rounded, const Outline& line) {
    const Box room = grown(button, kButtonRoom);
    const float corner = rounded + kButtonRoom;
    return meetsRounded(room, line.outer, line.outerRadius) &&
           !insideRounded(grown(room, -corner), grown(line.inner, -corner), std::max(line.innerRadius - corner, 0.0f));
}

// Over a frame picture (a rim and a seam inside it) no letters lie across its lines: what is drawn over the panel's
// frame, and over a picture before it in the same popup's window. A button on a card lies inside its seam or clear
// of its rim as well, and so does a plate on a popup's window; one drawn on the window's frame itself keeps its whole
// picture a little way inside the seam. The frame itself (a bubble over the panel it stands on, drawn before it by the
// check's first items) may lie across the panel's lines, but its edge does not run along them. A picture of one line
// (a tick box) frames nothing laid over it, but for a button's caption, which stays inside the button's rim.
enum class Judged { Letters, Button, Plate, OnTheWindow, Overlay };

// A tab: a plate with rounded top corners, drawn 9 points in from its picture's sides, that stands on the window
// it opens; lying on a framed picture, it stays inside the picture's seam as a plate does.
constexpr float kTabCorner = 8.0f;
bool aTab(const ScreenItem& item) {
    return item.kind != kLabelKind && std::filesystem::path(item.text).stem().string().starts_with("tab_");
}

// A window drawn over the screen (a level-up window), not a panel that fills it: the plates drawn on it, a tile of
// figures or a box, keep their edges off its rim and seam.
bool aWindow(const ScreenItem& frame) {
    return frame.width < kWindowWidth - kLayoutTolerance || frame.height < kWindowHeight - kLayoutTolerance;
}

void checkFrameLines(const std::vector<const ScreenItem*>& drawn, const std::vector<int>& popupOf,
                     const ScreenItem* frame, const std::vector<const ScreenItem*>& underFrame,
                     std::vector<std::string>& faults) {
    const auto judge = [&](const ScreenItem& item, const ScreenItem& picture, Judged judged) {
        const auto lines = outlinesOf(picture);
        const bool caption = judged == Judged::Letters && item.kind == kLabelKind && buttonShaped(picture);
        if (lines.size() < 2 && !caption) return;
        const auto letters = lettersOf(item);
        const auto plate = judged != Judged::Letters ? plateEdgeOf(item) : std::nullopt;
        auto edge = judged != Judged::OnTheWindow ? plate : std::nullopt;
        if (!edge && judged == Judged::Plate) {
            const float corner = aTab(item) ? kTabCorner : 0;
            edge = Outline{boxOf(item), boxOf(item), corner, corner};
        }
        for (const Outline& line : lines) {
            if ((letters && crosses(*letters, line)) ||
                (edge && (judged == Judged::Button || judged == Judged::Plate) &&
                 crossesRounded(*edge, line, kStrokeOverlap))) {
                faults.push_back(describe(item.text, letters ? *letters : edge->outer) +
                                 " lies across the rim or seam of " + describe(picture.text, boxOf(picture)));
                return;
            }
            if (judged == Judged::OnTheWindow && standsOn(boxOf(item), plate ? plate->outerRadius : 0, line)) {
                faults.push_back(describe(item.text, boxOf(item)) + " stands on the rim or seam of " +
                                 describe(picture.text, boxOf(picture)));
                return;
            }
            if (edge && judged == Judged::Overlay && runsAlong(*edge, line)) {
                faults.push_back(describe(item.text, edge->outer) + " runs along the rim or seam of " +
                                 describe(picture.text, boxOf(picture)));
                return;
            }
        }
    };
    if (frame)
        for (const ScreenItem* picture : underFrame) judge(*frame, *picture, Judged::Overlay);
    // Whether a picture drawn between a frame picture (from the first drawn item on) and an item holds the item
    // whole: the item then lies on that picture (a badge on a card's corner, a list opened over the cards), which
    // hides the lines under it.
    const auto onALaterPicture = [&](std::size_t from, std::size_t i) {
        const auto shown = drawn[i]->kind == kLabelKind ? lettersOf(*drawn[i]) : std::optional<Box>(boxOf(*drawn[i]));
        if (!shown) return false;
        for (std::size_t q = from; q < i; ++q)
            if (drawn[q]->kind != kLabelKind && popupOf[q] == popupOf[i] && inside(*shown, boxOf(*drawn[q])))
                return true;
        return false;
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // A list's cards and strips run across the panel's seam, under the list's window: only letters are judged.
        // A picture drawn in a popup's window (an inner box, a badge) keeps its edge, or without one its whole box,
        // off the window's seam as a button does.
        // A tab that lies wholly on a framed picture, and a plate of its own drawn on a window's frame (not a list's
        // card, which the list's window cuts), are judged as plates too.
        const bool button = drawnAsButton(*drawn[i]);
        const bool picture = drawn[i]->kind != kLabelKind;
        const auto* drawing = drawingOf(*drawn[i]);
        const auto tabOn = [&](const ScreenItem& under) {
            return aTab(*drawn[i]) && inside(boxOf(*drawn[i]), boxOf(under));
        };
        const bool plateOnWindow =
            frame && picture && !button && !drawn[i]->whole && aWindow(*frame) && plateEdgeOf(*drawn[i]).has_value();
        if (frame && !onALaterPicture(0, i))
            judge(*drawn[i], *frame,
                  button && drawing && drawing->button                                            ? Judged::OnTheWindow
                  : picture && !button && (popupWindow(*frame) || plateOnWindow || tabOn(*frame)) ? Judged::Plate
                                                                                                  : Judged::Letters);
        for (std::size_t p = 0; p < i; ++p) {
            if (popupOf[p] != popupOf[i] || onALaterPicture(p + 1, i)) continue;
            const bool onIt = button && !spans(boxOf(*drawn[i]), boxOf(*drawn[p]));
            const bool onWindow = picture && !button && (popupWindow(*drawn[p]) || tabOn(*drawn[p]));
            judge(*drawn[i], *drawn[p], onIt ? Judged::Button : onWindow ? Judged::Plate : Judged::Letters);
        }
    }
}

// A caption stands this many points at most aside of the middle of the button it is alone on: further, it reads as
// pushed off towards the button's end (a button that holds a figure or an icon beside its caption is not judged).
constexpr float kCaptionAside = 4.0f;

// The caption alone on a button's plate (a picture drawn from a button's drawing) stands at the plate's middle
// across; both are judged where they stand whole, where a list's window cuts the card they are on.
void checkCaptionsCentred(const std::vector<const ScreenItem*>& drawn, const std::vector<int>& popupOf,
                          std::vector<std::string>& faults) {
    const auto wholeOf = [](const ScreenItem& item) {
        if (item.kind == kLabelKind)
            return item.letters ? Box{item.letters->x, item.letters->y, item.letters->width, item.letters->height}
                                : boxOf(item);
        return item.whole ? Box{item.whole->x, item.whole->y, item.whole->width, item.whole->height} : boxOf(item);
    };
    for (std::size_t b = 0; b < drawn.size(); ++b) {
        const auto* drawing = drawingOf(*drawn[b]);
        if (!drawing || !drawing->button) continue;
        const Box plate = wholeOf(*drawn[b]);
        const ScreenItem* caption = nullptr;
        int onIt = 0;
        for (std::size_t i = b + 1; i < drawn.size(); ++i)
            if (popupOf[i] == popupOf[b] && wholeOf(*drawn[i]).width > 0 &&
                inside(wholeOf(*drawn[i]), grown(plate, kLayoutTolerance))) {
                ++onIt;
                caption = drawn[i];
            }
        if (onIt != 1 || caption->kind != kLabelKind) continue;
        const Box letters = wholeOf(*caption);
        const float aside = letters.x + letters.width / 2 - (plate.x + plate.width / 2);
        if (std::abs(aside) > kCaptionAside)
            faults.push_back(describe(caption->text, letters) + " stands " + std::to_string(int(std::lround(aside))) +
                             " points aside of the middle of " + describe(drawn[b]->text, plate));
    }
}

// An icon that a count is written after on its row (a coin, a heart, a gem, an XP badge) is at most this many
// points each way; a larger picture is a card or a plate that the count stands on.
constexpr float kIconSize = 40;
// A count this near after an icon is that icon's figure, on a row of figures with the icons after it.
constexpr float kFigureReach = 40;

// A count that follows an icon of any size on its row keeps the count's gap from it, as it does on a money box
// (whose icons are judged with the box): closer, the icon reads as one more figure. An icon over the letters is
// judged by the checks that name it. A count on a button's plate keeps the same gap inside the plate's rim, judged
// by the rim's rounded inner edge: closer, its figures run into the rim at the button's rounded end.
void checkCountsBesideIcons(const std::vector<const ScreenItem*>& drawn, const std::vector<int>& popupOf,
                            std::vector<std::string>& faults) {
    for (std::size_t l = 0; l < drawn.size(); ++l) {
        const ScreenItem& count = *drawn[l];
        if (!aCount(count)) continue;
        const Box letters = drawnLetters(count);
        // A count that follows an icon on a row of figures (a coin and its price, then an XP badge and its points)
        // keeps the gap from the next icon of the row as well.
        bool followsAnIcon = false;
        std::vector<const ScreenItem*> next;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const ScreenItem& icon = *drawn[i];
            const Box iconBox = boxOf(icon);
            if (i == l || popupOf[i] != popupOf[l] || icon.kind == kLabelKind || moneyBox(icon) || buttonShaped(icon) ||
                iconBox.width > kIconSize || iconBox.height > kIconSize)
                continue;
            // On its row where its letters share a third of the shorter one's height with the icon: a count raised or
            // lowered nearly half its height still reads as the icon's; one that only touches its corner with its
            // top (a mark above the figures' row) is on a row of its own.
            const float shared = std::min(letters.top(), iconBox.top()) - std::max(letters.y, iconBox.y);
            const bool onItsRow = shared >= std::min(letters.height, iconBox.height) / 3;
            if (!onItsRow || std::ranges::any_of(drawn, [&](const ScreenItem* box) {
                    return moneyBox(*box) && overlap(boxOf(*box), iconBox);
                }))
                continue;
            const float gap = gapAcross(letters, iconBox);
            const bool follows = letters.x >= iconBox.x + iconBox.width / 2;
            if (!follows) {
                if (iconBox.x >= letters.x) next.push_back(&icon);
                continue;
            }
            followsAnIcon = followsAnIcon || gap < kFigureReach;
            if (gap < kCountGap - kGapRounding && gap > -kLayoutTolerance)
                faults.push_back(describe(count.text, letters) + " runs into the icon " + describe(icon.text, iconBox));
        }
        for (const ScreenItem* icon : next) {
            const float gap = gapAcross(letters, boxOf(*icon));
            const std::string runsInto =
                describe(count.text, letters) + " runs into the icon " + describe(icon->text, boxOf(*icon));
            if (followsAnIcon && gap < kCountGap - kGapRounding && gap > -kLayoutTolerance &&
                std::ranges::find(faults, runsInto) == faults.end())
                faults.push_back(describe(count.text, letters) + " runs up to the icon " +
                                 describe(icon->text, boxOf(*icon)));
        }
        const auto shown = lettersOf(count);
        for (std::size_t b = 0; b < l && shown; ++b) {
            if (popupOf[b] != popupOf[l] || !buttonShaped(*drawn[b])) continue;
            const auto edge = plateEdgeOf(*drawn[b]);
            if (!edge || !insideRounded(*shown, edge->inner, edge->innerRadius)) continue;
            if (!insideRounded(grown(*shown, kCountGap - kGapRounding), edge->inner, edge->innerRadius))
                faults.push_back(describe(count.text, *shown) + " runs into the rim of " +
                                 describe(drawn[b]->text, boxOf(*drawn[b])));
        }
    }
}

// The pixels of the shot under a box of the screen (points, origin lower left), cut to the shot.
struct Pixels {
    int x0, x1, y0, y1;
};

Pixels pixelsUnder(const Box& box, const Picture& shot) {
    const float scale = float(shot.width()) / kWindowWidth;
    return {std::max(int(box.x * scale), 0), std::min(int(box.right() * scale), shot.width()),
            std::max(int((kWindowHeight - box.top()) * scale), 0),
            std::min(int((kWindowHeight - box.y) * scale), shot.height())};
}

// The colour that most of the pixels show, colours of the same upper four bits counting as one.
Colour mostCommonColour(const Pixels& area, const Picture& shot) {
    std::map<int, std::pair<int, Colour>> counts;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            const Colour c = shot.pixel(x, y);
            auto& [count, colour] = counts[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
            if (count++ == 0) colour = c;
        }
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second.first; });
    return most == counts.end() ? Colour{} : most->second.second;
}

// The colour that most of an item's pixels on the screenshot show, its edges left out: a tab's plate, or the panel
// round a tab's caption. Colours are grouped by their upper four bits, so that the letters' smoothing does not split
// a plate's colour.
Colour mainColour(const ScreenItem& item, const Picture& shot) {
    return mostCommonColour(pixelsUnder(grown(boxOf(item), -2), shot), shot);
}

// The relative luminance of a colour, from 0 (black) to 1 (white).
float luminanceOf(const Colour& c) {
    const auto linear = [](std::uint8_t value) {
        const float v = float(value) / 255;
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastOf(float one, float other) {
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

// Of the pixels in a box of the screenshot, this share at least shows the letters' own colour: less is the soft
// edge of the letters or a stray pixel of a picture beside them.
constexpr float kLetterShare = 0.05f;
// Letters narrower than this many points (a sliver that a list's window leaves, a letter that a talk types in) are
// too few pixels to judge.
constexpr float kJudgedLetters = 8.0f;

// Every text of the topmost window stands out from what it is written on: the colour that most pixels of its
// letters' box show is its ground, and the pixels that differ most from it (a share of the box) its letters. A text
// that a picture drawn after it lies over is judged by the rules of pictures over texts, not here; one on a control
// that the screen dims on purpose until it can be used is faint with it.
void checkTextContrast(const std::vector<const ScreenItem*>& drawn, const std::vector<int>& popupOf,
                       const std::vector<const ScreenItem*>& dimmed, const Picture& shot,
                       std::vector<std::string>& faults) {
    const int top = popupOf.empty() ? 0 : *std::ranges::max_element(popupOf);
    for (std::size_t l = 0; l < drawn.size(); ++l) {
        const ScreenItem& label = *drawn[l];
        if (label.kind != kLabelKind || popupOf[l] != top || !label.letters || label.letters->width <= 0) continue;
        const Box lines = drawnLines(label);
        if (lines.width < kJudgedLetters) continue;
        const bool covered = std::any_of(drawn.begin() + std::ptrdiff_t(l) + 1, drawn.end(), [&](const ScreenItem* p) {
            return p->kind != kLabelKind && overlapBeyond(boxOf(*p), lines, kLineLeading);
        });
        // The controls come from the same listing as the label: the earlier ones are drawn under it.
        const bool onADimmedControl = std::ranges::any_of(dimmed, [&](const ScreenItem* control) {
            return control < &label && overlapBeyond(boxOf(*control), lines, kLineLeading);
        });
        if (covered || onADimmedControl) continue;
        const auto [x0, x1, y0, y1] = pixelsUnder(lines, shot);
        if (x1 - x0 < 2 || y1 - y0 < 2) continue;
        const Colour ground = mostCommonColour({x0, x1, y0, y1}, shot);
        const float groundLight = luminanceOf(ground);
        std::vector<float> contrasts;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) contrasts.push_back(contrastOf(luminanceOf(shot.pixel(x, y)), groundLight));
        const auto rank = std::size_t(float(contrasts.size()) * kLetterShare);
        std::nth_element(contrasts.begin(), contrasts.begin() + std::ptrdiff_t(rank), contrasts.end(),
                         std::greater<>());
        const float contrast = contrasts[rank];
        if (contrast >= kTextContrast) continue;
        char figure[64];
        std::snprintf(figure, sizeof figure, " (contrast %.2f, ground #%02x%02x%02x)", contrast, ground.r, ground.g,
                      ground.b);
        faults.push_back(describe(label.text, lines) + " does not stand out from what it is written on" + figure);
    }
}

// On each tab row, the chosen plate stands out from every tab it does not lie over.
void checkTabRows(const std::vector<const ScreenItem*>& drawn, const std::vector<TabRow>& rows, const Picture& shot,
                  std::vector<std::string>& faults) {
    for (const TabRow& row : rows) {
        std::vector<const ScreenItem*> chosen, tabs;
        for (const ScreenItem* item : drawn) {
            if (item->isNamed(row.chosen)) chosen.push_back(item);
            if (std::ranges::any_of(row.tabs, [&](const std::string& name) { return item->isNamed(name); }))
                tabs.push_back(item);
        }
        if (chosen.empty()) faults.push_back("no chosen tab \"" + row.chosen + "\" on the screen");
        for (const ScreenItem* plate : chosen) {
            const Colour mark = mainColour(*plate, shot);
            for (const ScreenItem* tab : tabs) {
                if (overlap(boxOf(*tab), boxOf(*plate))) continue;  // the chosen tab itself
                const float difference = colourDifference(mark, mainColour(*tab, shot));
                if (difference >= kTabDifference) continue;
                char figure[48];
                std::snprintf(figure, sizeof figure, " (colour difference %.1f)", difference);
                faults.push_back("the chosen tab " + describe(plate->text, boxOf(*plate)) +
                                 " does not stand out from " + describe(tab->text, boxOf(*tab)) + figure);
            }
        }
    }
}

// Where a picture covers anything on the screen, and where a line picture draws its bar (both below).
std::optional<Box> coveredBy(const ScreenItem& item);
std::optional<Box> barOf(const ScreenItem& item);

// Every cell of a list lies inside the window the list scrolls in: the picture named, else the panel's frame, less
// the frame's stitched border; the window cuts no cell at its top or foot, and none at its left side unless the list
// was dragged.
void checkLists(const std::vector<const ScreenItem*>& drawn, const Box& panelFrame, const ScreenItem* frameItem,
                const LayoutCheck& check, std::vector<std::string>& faults) {
    for (const ListCells& list : check.lists) {
        Box window = panelFrame;
        const ScreenItem* windowItem = frameItem;
        std::string name = check.frame.empty() ? "the window" : check.frame;
        if (!list.window.empty()) {
            const auto found = std::find_if(drawn.rbegin(), drawn.rend(),
                                            [&](const ScreenItem* item) { return item->isNamed(list.window); });
            if (found == drawn.rend()) {
                faults.push_back("the list's window \"" + list.window + "\" is not on the screen");
                continue;
            }
            window = boxOf(**found);
            windowItem = *found;
            name = list.window;
        }
        // The stitched lines the window's picture is drawn with: a cell stays off their runs at its top and foot
        // (the list scrolls across, under the lines at its sides).
        std::vector<Outline> seams;
        if (windowItem)
            for (const Outline& line : outlinesOf(*windowItem))
                if (!line.filled) seams.push_back(line);
        const Box inner{window.x + kFrameBorder, window.y + kFrameBorder, window.width - 2 * kFrameBorder,
                        window.height - 2 * kFrameBorder};
        for (const ScreenItem* cell : drawn) {
            if (!cell->isNamed(list.cell)) continue;
            if (!inside(boxOf(*cell), inner)) {
                faults.push_back(describe(cell->text, boxOf(*cell)) + " is drawn outside its list's window " +
                                 describe(name, inner));
                continue;
            }
            const Box shown = boxOf(*cell);
            const auto acrossARun = [&](const Outline& seam) {
                const bool under =
                    shown.right() > seam.outer.x + kLayoutTolerance && shown.x < seam.outer.right() - kLayoutTolerance;
                const auto crossesRun = [&](float from, float to) {
                    return shown.y < to - kLayoutTolerance / 2 && shown.top() > from + kLayoutTolerance / 2;
                };
                return under &&
                       (crossesRun(seam.outer.y, seam.inner.y) || crossesRun(seam.inner.top(), seam.outer.top()));
            };
            if (const auto seam = std::ranges::find_if(seams, acrossARun); seam != seams.end()) {
                faults.push_back(describe(cell->text, shown) + " lies over the stitched line of its list's window " +
                                 describe(name, seam->outer));
                continue;
            }
            // The list scrolls under the panel's header: no cell reaches up over the line drawn under it.
            const Box covered = coveredBy(*cell).value_or(shown);
            const auto crossed = std::ranges::find_if(drawn, [&](const ScreenItem* line) {
                const auto bar = line == cell ? std::nullopt : barOf(*line);
                return bar && overlapBeyond(covered, *bar, kLayoutTolerance, kStrokeOverlap);
            });
            if (crossed != drawn.end()) {
                faults.push_back(describe(cell->text, covered) + " reaches over the header's line " +
                                 describe((*crossed)->text, *barOf(**crossed)));
                continue;
            }
            if (!cell->whole) continue;
            const Box whole{cell->whole->x, cell->whole->y, cell->whole->width, cell->whole->height};
            const bool cutAcross = whole.y < inner.y - kLayoutTolerance || whole.top() > inner.top() + kLayoutTolerance;
            const bool cutAtStart = !list.dragged && whole.x < inner.x - kLayoutTolerance;
            // A card that the window cuts by no more than a rim's width at its right side reads as a whole card whose
            // rim is missing: where the list stands as it was opened, the cards it shows whole fit its window.
            const float cutAtRight = whole.right() - shown.right();
            const bool rimCut = !list.dragged && cutAtRight > kLayoutTolerance && cutAtRight <= 2 * kFrameBorder;
            if (cutAcross || cutAtStart || rimCut)
                faults.push_back(describe(cell->text, whole) + " is cut at its list's " +
                                 (cutAcross    ? "top or foot"
                                  : cutAtStart ? "left, where the list starts,"
                                               : "right, through its rim,") +
                                 " by its window " + describe(name, inner));
        }
    }
}

// The game's digit fonts: a number written with one picture a digit, each named by its font and the digit.
constexpr std::string_view kDigitFonts[] = {
    "Image_UI/phone/xp_", "Image_UI/phone/ap_",        "Image_UI/phone/gold_",          "Image_UI/phone/cash_",
    "Image_UI/phone/lv_", "Image_UI_Popularity/deco_", "Image_UI/phone/category/guage", "Image_UI_popup/phone/levelup/",
};

// The font of a digit picture, or nothing for any other item.
std::optional<std::string_view> digitFontOf(const ScreenItem& item) {
    if (item.kind == kLabelKind) return std::nullopt;
    const std::filesystem::path file(item.text);
    for (std::string_view font : kDigitFonts) {
        const std::string tail = tailOf(file, font);
        if (tail.size() == font.size() + 1 && tail.starts_with(font) && std::isdigit((unsigned char)tail.back()))
            return font;
    }
    return std::nullopt;
}

// Where a picture's strokes are, in its pixels (from the top left), and its size in pixels. What a player reads of a
// digit is its light letter, not the dark outline round it, which melts into a dark plate.
struct Strokes {
    int width = 0, height = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the light, opaque pixels lie in [x0, x1) x [y0, y1)
};

// A listed picture's file: a downloaded one by its whole path, one of the package by its name there.
std::filesystem::path fileOf(const std::string& name) {
    const std::filesystem::path file(name);
    return file.is_absolute() ? file : std::filesystem::path(resource_paths::kPackageResources) / file;
}

// A pixel at least this opaque is drawn: less is the soft edge round a picture's shape.
constexpr int kOpaque = 128;

// `light` asks for the light strokes alone; else every opaque pixel counts (what a picture covers).
std::optional<Strokes> strokesOf(const std::filesystem::path& file, bool light = true) {
    static std::mutex guard;
    static std::map<std::pair<std::filesystem::path, bool>, std::optional<Strokes>> read;
    const std::lock_guard lock(guard);
    if (const auto known = read.find({file, light}); known != read.end()) return known->second;
    std::optional<Strokes> strokes;
    try {
        const Picture picture = Picture::read(file);
        constexpr int kLight = 330;  // red + green + blue
        Strokes found{picture.width(), picture.height(), picture.width(), picture.height(), 0, 0};
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const Colour c = picture.pixel(x, y);
                if (c.a < kOpaque || (light && c.r + c.g + c.b < kLight)) continue;
                found.x0 = std::min(found.x0, x), found.x1 = std::max(found.x1, x + 1);
                found.y0 = std::min(found.y0, y), found.y1 = std::max(found.y1, y + 1);
            }
        if (found.x1 > found.x0) strokes = found;
    } catch (const std::runtime_error&) {
    }
    read.emplace(std::pair{file, light}, strokes);
    return strokes;
}

// The widest letter of a digit font, in pixels: the spacing of a number is judged by it, as a font sets its digits
// one width apart whatever they are.
std::optional<int> widestDigit(const std::filesystem::path& oneDigit) {
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        std::filesystem::path file = oneDigit;
        std::string stem = file.stem().string();
        stem.back() = digit;
        file.replace_filename(stem + file.extension().string());
        const auto strokes = strokesOf(file);
        if (!strokes) return std::nullopt;
        widest = std::max(widest, strokes->x1 - strokes->x0);
    }
    return widest;
}

// A font leaves between two digits a sliver of their height; a gap of this much of it reads as a blank between them,
// and letters that run this far into one another read as one blot (less is the outlines meeting).
constexpr float kDigitGap = 0.25f;

// Two digits of one number: one digit picture drawn right after another of the same font, to its right on the same
// row, stand as the font sets them.
void checkDigitStrips(const std::vector<const ScreenItem*>& drawn, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        const ScreenItem& left = *drawn[i];
        const ScreenItem& right = *drawn[i + 1];
        const auto font = digitFontOf(left);
        if (!font || digitFontOf(right) != font) continue;
        if (std::abs(left.y - right.y) > kLayoutTolerance || std::abs(left.height - right.height) > kLayoutTolerance ||
            right.x <= left.x)
            continue;
        const auto strokes = strokesOf(fileOf(left.text));
        const auto widest = widestDigit(fileOf(left.text));
        if (!strokes || !widest) {
            faults.push_back(describe(left.text, boxOf(left)) + " is a digit whose picture cannot be read");
            continue;
        }
        const float across = left.width / float(strokes->width), up = left.height / float(strokes->height);
        const float letterHeight = float(strokes->y1 - strokes->y0) * up;
        const float gap = right.centreX() - left.centreX() - float(*widest) * across;
        char figures[96];
        std::snprintf(figures, sizeof figures, " by %.1f points", std::abs(gap));
        if (gap > kDigitGap * letterHeight)
            faults.push_back(describe(left.text, boxOf(left)) + " and " + describe(right.text, boxOf(right)) +
                             " stand apart" + figures + ", wider than their font sets two digits");
        else if (gap < -kDigitGap * letterHeight)
            faults.push_back(describe(left.text, boxOf(left)) + " and " + describe(right.text, boxOf(right)) +
                             " run into one another" + figures);
    }
}

// A line picture: one drawn as a thin bar (a divider under a panel's header), at most this many points high where
// it is opaque and this many times as wide.
constexpr float kBarHeight = 4.0f, kBarLength = 20.0f;

// Where a picture covers anything on the screen: the box of its opaque pixels.
std::optional<Box> coveredBy(const ScreenItem& item) {
    if (item.kind == kLabelKind || !item.text.ends_with(".png")) return std::nullopt;
    const auto opaque = strokesOf(fileOf(item.text), false);
    if (!opaque) return std::nullopt;
    const float across = item.width / float(opaque->width), up = item.height / float(opaque->height);
    return Box{item.x + float(opaque->x0) * across, item.y + item.height - float(opaque->y1) * up,
               float(opaque->x1 - opaque->x0) * across, float(opaque->y1 - opaque->y0) * up};
}

// Where a line picture's bar is drawn; nothing for any other picture.
std::optional<Box> barOf(const ScreenItem& item) {
    const auto bar = coveredBy(item);
    if (!bar || bar->height > kBarHeight + kLayoutTolerance || bar->width < kBarLength * bar->height)
        return std::nullopt;
    return bar;
}

// The letters that a bar may not run through: a label's lines, or where a caption picture draws its letters.
std::optional<Box> struckLetters(const ScreenItem& item) {
    auto letters = lettersOf(item);
    const auto drawn = letters && item.kind != kLabelKind ? coveredBy(item) : std::nullopt;
    if (drawn) {
        const float x0 = std::max(letters->x, drawn->x), x1 = std::min(letters->right(), drawn->right());
        const float y0 = std::max(letters->y, drawn->y), y1 = std::min(letters->top(), drawn->top());
        *letters = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }
    return letters;
}

// No line picture runs through letters, drawn under them or over them, in the same window: a bar through a text
// strikes it out. Letters on a plate drawn over the bar (a chosen tab's highlight) hide it.
void checkBars(const std::vector<const ScreenItem*>& drawn, const std::vector<int>& popupOf,
               std::vector<std::string>& faults) {
    for (std::size_t b = 0; b < drawn.size(); ++b) {
        const auto bar = barOf(*drawn[b]);
        if (!bar) continue;
        for (std::size_t l = 0; l < drawn.size(); ++l) {
            const auto letters = l == b || popupOf[l] != popupOf[b] ? std::nullopt : struckLetters(*drawn[l]);
            if (!letters || !overlap(*letters, *bar)) continue;
            const bool onAPlate =
                std::any_of(drawn.begin() + std::ptrdiff_t(b) + 1, drawn.begin() + std::ptrdiff_t(std::max(b, l)),
                            [&](const ScreenItem* p) { return p->kind != kLabelKind && inside(*letters, boxOf(*p)); });
            if (l > b && onAPlate) continue;
            faults.push_back(describe(drawn[l]->text, *letters) + " is struck through by the line " +
                             describe(drawn[b]->text, *bar));
        }
    }
}

// A picture that covers this share of the window or more is a panel, not a card: what is laid over it (a list's
// cards, the tabs along its top) is judged by the frame and list rules, which let a list run under its seam.
constexpr float kPanelShare = 0.5f;

// Whether a picture is a card with a stitched seam inside its rim, on which small pictures are laid.
bool stitchedCard(const ScreenItem& item) {
    if (item.kind == kLabelKind || popupWindow(item) ||
        item.width * item.height >= kPanelShare * kWindowWidth * kWindowHeight)
        return false;
    const auto lines = outlinesOf(item);
    return lines.size() >= 2 && std::ranges::any_of(lines, [](const Outline& line) { return line.stitched; });
}

// A picture that reaches out of a card is a mark on it while it covers less than this share of the card; larger, it
// is a board of its own that stands over the card.
constexpr float kMarkShare = 0.5f;

// A listed picture's file read into pixels, once; none where it cannot be read.
std::shared_ptr<const Picture> pixelsOf(const std::filesystem::path& file) {
    static std::mutex guard;
    static std::map<std::filesystem::path, std::shared_ptr<const Picture>> read;
    const std::lock_guard lock(guard);
    if (const auto known = read.find(file); known != read.end()) return known->second;
    std::shared_ptr<const Picture> picture;
    try {
        picture = std::make_shared<const Picture>(Picture::read(file));
    } catch (const std::runtime_error&) {
    }
    read.emplace(file, picture);
    return picture;
}

// Whether what a picture draws lies across a frame line: one of its opaque pixels, where the item shows it, reaches
// the line's outer edge and is not inside its inner one. A mark's box may reach over the round of a card's corner
// where its shape leaves the box's corner empty (a heart, whose foot is a point at its middle). A picture whose file
// is not what its box shows whole (a frame cut from a strip, another shape) is judged by its box.
bool drawnAcross(const ScreenItem& item, const Outline& line) {
    const auto picture = item.text.ends_with(".png") ? pixelsOf(fileOf(item.text)) : nullptr;
    if (!picture || picture->width() == 0 || item.height <= 0) return true;
    const float across = item.width / float(picture->width()), up = item.height / float(picture->height());
    if (std::abs(across - up) > 0.05f * std::max(across, up)) return true;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            if (picture->pixel(x, y).a < kOpaque) continue;
            const Box pixel{item.x + float(x) * across, item.y + item.height - float(y + 1) * up, across, up};
            if (crosses(pixel, line, kStrokeOverlap)) return true;
        }
    return false;
}

// A picture laid inside a card with a stitched seam (an icon in its slot, a badge, a photo's frame) crosses none of
// the card's lines, its rim or its seam, by more than a stroke's edge, where its picture draws (its opaque pixels),
// or by its rounded edge where it has one (a button, a plate): a mark on the seam reads as lying across the card's
// edge, and one that reaches from inside the seam out past the rim sticks out of the card. Not marks on the card: a
// picture that reaches across the seam from side to side or from top to foot, which is laid over the card (a box
// that covers it, a list's next card); one that lies whole on a picture drawn after the card, which hides the card's
// lines under it; a button, whose plate's edge is judged with the frame lines; and a list's cell, which scrolls
// under its window's seam as the list rule judges it.
void checkMarksOnCards(const std::vector<const ScreenItem*>& drawn, const std::vector<int>& popupOf,
                       const LayoutCheck& check, std::vector<std::string>& faults) {
    const auto listCell = [&](const ScreenItem& item) {
        return item.whole ||
               std::ranges::any_of(check.lists, [&](const ListCells& list) { return item.isNamed(list.cell); });
    };
    for (std::size_t c = 0; c < drawn.size(); ++c) {
        const ScreenItem& card = *drawn[c];
        if (!stitchedCard(card)) continue;
        const Box cardBox = boxOf(card);
        const auto lines = outlinesOf(card);
        const auto seam = std::ranges::find_if(lines, [](const Outline& line) { return line.stitched; });
        for (std::size_t m = c + 1; m < drawn.size(); ++m) {
            const ScreenItem& mark = *drawn[m];
            if (mark.kind == kLabelKind || popupOf[m] != popupOf[c] || popupWindow(mark) || drawnAsButton(mark) ||
                listCell(mark))
                continue;
            if (spans(grown(boxOf(mark), kLayoutTolerance), seam->inner)) continue;
            // A divider drawn along the card is judged by the rule for bars, not as a mark on the card.
            if (barOf(mark)) continue;
            const Box shown = coveredBy(mark).value_or(boxOf(mark));
            // A mark whose middle lies inside the seam but that reaches out past the card's rim sticks out of it (an
            // icon over its box's top, a card on a backdrop too small for it). One whose middle lies outside the seam
            // is not the card's (a menu opened over its edge), nor is a board as large as half the card that stands
            // over it.
            const Box& in = seam->inner;
            const float midX = shown.x + shown.width / 2, midY = shown.y + shown.height / 2;
            const bool middleInside = midX > in.x && midX < in.right() && midY > in.y && midY < in.top();
            if (!inside(boxOf(mark), cardBox) &&
                (!middleInside || mark.width * mark.height >= kMarkShare * card.width * card.height))
                continue;
            const bool onALaterPicture = std::any_of(
                drawn.begin() + std::ptrdiff_t(c) + 1, drawn.begin() + std::ptrdiff_t(m), [&](const ScreenItem* p) {
                    return p->kind != kLabelKind && inside(shown, boxOf(*p)) && !inside(boxOf(*p), shown);
                });
            if (onALaterPicture) continue;
            const auto edge = plateEdgeOf(mark);
            const auto across = [&](const Outline& line) {
                return edge ? crossesRounded(*edge, line, kStrokeOverlap)
                            : crosses(shown, line, kStrokeOverlap) && drawnAcross(mark, line);
            };
            if (std::ranges::any_of(lines, across))
                faults.push_back(describe(mark.text, edge ? edge->outer : shown) +
                                 " lies across the rim or seam of the card " + describe(card.text, cardBox));
        }
    }
}

// A pixel of a backdrop this far from its ground colour draws a figure on it; less is the ground's own shading.
constexpr float kFigureDifference = 10;

// Under every card laid over a backdrop, the backdrop's pixels show its ground (its most common colour), or a frame
// line it draws, or nothing: a figure of the backdrop that reaches under a card is cut by it.
void checkBackdrops(const std::vector<const ScreenItem*>& drawn, const LayoutCheck& check,
                    std::vector<std::string>& faults) {
    for (const Backdrop& rule : check.backdrops)
        for (std::size_t b = 0; b < drawn.size(); ++b) {
            const ScreenItem& backdrop = *drawn[b];
            if (backdrop.kind == kLabelKind || !backdrop.isNamed(rule.picture)) continue;
            Picture picture;
            try {
                picture = Picture::read(fileOf(backdrop.text));
            } catch (const std::runtime_error&) {
                faults.push_back(describe(backdrop.text, boxOf(backdrop)) + " is a backdrop that cannot be read");
                continue;
            }
            const Colour ground = mostCommonColour({0, picture.width(), 0, picture.height()}, picture);
            const auto lines = outlinesOf(backdrop);
            const Box whole = boxOf(backdrop);
            const float across = whole.width / float(picture.width()), up = whole.height / float(picture.height());
            // Within a point of a line's stroke, a pixel is the line's, smoothed.
            const auto onALine = [&](const Box& point) {
                return std::ranges::any_of(lines, [&](const Outline& line) {
                    return meetsRounded(grown(point, kLayoutTolerance), line.outer, line.outerRadius) &&
                           !insideRounded(point, grown(line.inner, -kLayoutTolerance),
                                          std::max(line.innerRadius - kLayoutTolerance, 0.0f));
                });
            };
            for (std::size_t c = b + 1; c < drawn.size(); ++c) {
                const ScreenItem& card = *drawn[c];
                if (card.kind == kLabelKind || !card.isNamed(rule.card)) continue;
                const Box box = boxOf(card);
                const int x0 = std::max(int((box.x - whole.x) / across), 0);
                const int x1 = std::min(int(std::ceil((box.right() - whole.x) / across)), picture.width());
                const int y0 = std::max(int((whole.top() - box.top()) / up), 0);
                const int y1 = std::min(int(std::ceil((whole.top() - box.y) / up)), picture.height());
                int figure = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        const Colour colour = picture.pixel(x, y);
                        if (colour.a < 128 || colourDifference(colour, ground) <= kFigureDifference) continue;
                        const Box point{whole.x + (float(x) + 0.5f) * across, whole.top() - (float(y) + 0.5f) * up, 0,
                                        0};
                        if (!onALine(point)) ++figure;
                    }
                if (figure > 0)
                    faults.push_back(describe(card.text, box) + " cuts a figure of the backdrop " +
                                     describe(backdrop.text, whole) + " (" + std::to_string(figure) + " pixels)");
            }
        }
}

// A pixel with no channel above this (of 255) shows black: the screen's clear colour, bare or under a veil.
constexpr int kBlack = 40;
// A picture's own opaque pixel with no channel above this may show black on the screen, under a veil that halves
// its light; and a pixel of this alpha at least is opaque.
constexpr int kDarkInk = 96, kOpaqueInk = 192;
// A black area of the screenshot this large (square points) where nothing drawn there draws dark is a hole in what
// the screen draws; a letter's outline or a lamp post is smaller.
constexpr float kHoleArea = 50;

// The pixels of a listed picture: its file, or its frame on a sheet ("sheet.png Frame.png"), cut where the sheet's
// frame list beside it says.
struct Pixmap {
    std::shared_ptr<const Picture> picture;
    int x = 0, y = 0, width = 0, height = 0;  // the frame in the picture, in its pixels from the top left
};

// The frame that a sheet's frame list gives a name, as x, y, width and height; none where the list has no such
// frame or draws it turned.
std::optional<std::array<int, 4>> sheetFrame(const std::filesystem::path& list, const std::string& name) {
    std::ifstream in(list);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t key = text.find("<key>" + name + "</key>");
    if (key == std::string::npos) return std::nullopt;
    const std::size_t frame = text.find("<string>{{", key), rotated = text.find("<key>rotated</key>", key);
    if (frame == std::string::npos) return std::nullopt;
    if (rotated != std::string::npos && text.compare(text.find('<', rotated + 18), 7, "<true/>") == 0)
        return std::nullopt;
    std::array<int, 4> rect{};
    if (std::sscanf(text.c_str() + frame, "<string>{{%d,%d},{%d,%d}}", &rect[0], &rect[1], &rect[2], &rect[3]) != 4)
        return std::nullopt;
    return rect;
}

std::optional<Pixmap> pixmapOf(const ScreenItem& item) {
    if (item.kind == kLabelKind || item.isPerson()) return std::nullopt;
    static std::mutex guard;
    static std::map<std::string, std::optional<Pixmap>, std::less<>> known;
    static std::map<std::filesystem::path, std::shared_ptr<const Picture>> pictures;
    const std::lock_guard lock(guard);
    if (const auto found = known.find(item.text); found != known.end()) return found->second;
    const std::size_t space = item.text.find(".png ");
    const std::filesystem::path file = fileOf(space == std::string::npos ? item.text : item.text.substr(0, space + 4));
    std::optional<Pixmap> pixmap;
    try {
        auto& picture = pictures[file];
        if (!picture) picture = std::make_shared<const Picture>(Picture::read(file));
        pixmap = Pixmap{picture, 0, 0, picture->width(), picture->height()};
        if (space != std::string::npos) {
            const auto frame =
                sheetFrame(std::filesystem::path(file).replace_extension(".plist"), item.text.substr(space + 5));
            const bool onTheSheet = frame && (*frame)[0] >= 0 && (*frame)[1] >= 0 && (*frame)[2] > 0 &&
                                    (*frame)[3] > 0 && (*frame)[0] + (*frame)[2] <= picture->width() &&
                                    (*frame)[1] + (*frame)[3] <= picture->height();
            pixmap = onTheSheet ? std::optional(Pixmap{picture, (*frame)[0], (*frame)[1], (*frame)[2], (*frame)[3]})
                                : std::nullopt;
        }
    } catch (const std::runtime_error&) {
        pixmap.reset();
    }
    known.emplace(item.text, pixmap);
    return pixmap;
}

// Whether an item draws dark at a point of the screen, or may: a label's letters (of any colour), a person, and a
// picture whose pixels cannot be read, anywhere on them; a picture where its pixel there is opaque and dark. The
// listing does not tell a picture drawn mirrored: the pixel counts where the picture or its mirror image draws dark.
bool drawsDark(const ScreenItem& item, float x, float y) {
    const Box shown = item.kind == kLabelKind ? drawnLetters(item) : boxOf(item);
    if (x < shown.x || x >= shown.right() || y < shown.y || y >= shown.top()) return false;
    const auto pixmap = pixmapOf(item);
    if (!pixmap) return true;
    const Box whole = item.whole ? Box{item.whole->x, item.whole->y, item.whole->width, item.whole->height} : shown;
    const int across = std::clamp(int((x - whole.x) / whole.width * float(pixmap->width)), 0, pixmap->width - 1);
    const int down = std::clamp(int((whole.top() - y) / whole.height * float(pixmap->height)), 0, pixmap->height - 1);
    const auto dark = [&](int u) {
        const Colour c = pixmap->picture->pixel(pixmap->x + u, pixmap->y + down);
        return c.a >= kOpaqueInk && std::max({c.r, c.g, c.b}) <= kDarkInk;
    };
    return dark(across) || dark(pixmap->width - 1 - across);
}

bool excepted(const ScreenItem& item, const LayoutCheck& check) {
    return std::ranges::any_of(check.exceptions,
                               [&](const LayoutException& exception) { return item.isNamed(exception.item); });
}

}  // namespace

float colourDifference(const Colour& one, const Colour& other) {
    // sRGB to CIE L*a*b* under the D65 white.
    const auto lab = [](const Colour& c) {
        const auto linear = [](std::uint8_t value) {
            const float v = float(value) / 255;
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
        const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
        const float x = f((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
        const float y = f(0.2126f * r + 0.7152f * g + 0.0722f * b);
        const float z = f((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
        return std::array<float, 3>{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const auto a = lab(one), b = lab(other);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

std::vector<std::string> holeFaults(const std::vector<ScreenItem>& items, const Picture& shot) {
    std::vector<std::string> faults;
    const int width = shot.width(), height = shot.height();
    const float scale = float(width) / kWindowWidth;
    const auto black = [&](int at) {
        const Colour c = shot.pixel(at % width, at / width);
        return std::max({c.r, c.g, c.b}) <= kBlack;
    };
    std::vector<bool> seen(std::size_t(width) * std::size_t(height));
    std::vector<int> area, stack;
    for (int start = 0; start < width * height; ++start) {
        if (seen[std::size_t(start)] || !black(start)) continue;
        // The black pixels joined to this one, side by side or one above the other.
        area.clear();
        stack = {start};
        seen[std::size_t(start)] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            area.push_back(at);
            const int x = at % width, y = at / width;
            for (const int next : {x > 0 ? at - 1 : -1, x + 1 < width ? at + 1 : -1, y > 0 ? at - width : -1,
                                   y + 1 < height ? at + width : -1})
                if (next >= 0 && !seen[std::size_t(next)] && black(next)) {
                    seen[std::size_t(next)] = true;
                    stack.push_back(next);
                }
        }
        const float least = kHoleArea * scale * scale;
        if (float(area.size()) < least) continue;
        // Of it, the pixels where nothing drawn there draws dark, judged by the items over the area.
        int x0 = width, x1 = 0, y0 = height, y1 = 0;
        for (const int at : area)
            x0 = std::min(x0, at % width), x1 = std::max(x1, at % width + 1), y0 = std::min(y0, at / width),
            y1 = std::max(y1, at / width + 1);
        const Box around{float(x0) / scale, kWindowHeight - float(y1) / scale, float(x1 - x0) / scale,
                         float(y1 - y0) / scale};
        std::vector<const ScreenItem*> over;
        for (const ScreenItem& item : items)
            if (overlapBeyond(item.kind == kLabelKind ? drawnLetters(item) : boxOf(item), around, 0))
                over.push_back(&item);
        int bare = 0, bx0 = width, bx1 = 0, by0 = height, by1 = 0;
        for (const int at : area) {
            const int x = at % width, y = at / width;
            const float px = (float(x) + 0.5f) / scale, py = kWindowHeight - (float(y) + 0.5f) / scale;
            if (std::ranges::any_of(over, [&](const ScreenItem* item) { return drawsDark(*item, px, py); })) continue;
            ++bare;
            bx0 = std::min(bx0, x), bx1 = std::max(bx1, x + 1), by0 = std::min(by0, y), by1 = std::max(by1, y + 1);
        }
        if (float(bare) < least) continue;
        const Box hole{float(bx0) / scale, kWindowHeight - float(by1) / scale, float(bx1 - bx0) / scale,
                       float(by1 - by0) / scale};
        char figure[64];
        std::snprintf(figure, sizeof figure, " (%.0f square points)", float(bare) / (scale * scale));
        faults.push_back(describe("black", hole) + figure +
                         " shows through what the screen draws: no picture there draws black");
    }
    return faults;
}

std::vector<std::string> layoutFaults(const std::vector<ScreenItem>& items, const LayoutCheck& check,
                                      const Picture* screenshot) {
    std::vector<std::string> faults;
    Box frame{0, 0, kWindowWidth, kWindowHeight};
    const ScreenItem* frameItem = nullptr;
    std::vector<const ScreenItem*> underFrame;
    std::size_t first = 0;
    if (!check.from.empty()) {
        const auto start =
            std::ranges::find_if(items, [&](const ScreenItem& item) { return item.isNamed(check.from); });
        if (start == items.end()) return {"the first item \"" + check.from + "\" is not on the screen"};
        first = std::size_t(start - items.begin());
    }
    if (!check.frame.empty()) {
        const auto top = std::find_if(items.rbegin(), items.rend() - std::ptrdiff_t(first),
                                      [&](const ScreenItem& item) { return item.isNamed(check.frame); });
        if (top == items.rend() - std::ptrdiff_t(first))
            return {"the frame \"" + check.frame + "\" is not on the screen"};
        frame = boxOf(*top);
        frameItem = &*top;
        const std::size_t frameIndex = std::size_t(items.rend() - top) - 1;
        if (!check.from.empty())
            for (std::size_t i = first; i < frameIndex; ++i) underFrame.push_back(&items[i]);
        first = frameIndex + 1;  // what is drawn after the frame stands over it
    }
    std::string frameName = check.frame.empty() ? "the window" : describe(check.frame, frame);
    const Box panelFrame = frame;

    std::vector<const ScreenItem*> tappables, overlays, drawn;
    // What is drawn, the excepted items too: a pair kept apart is judged even where one of them is left out of the
    // other checks (a ring that reaches past the window's edge still keeps off a text).
    std::vector<const ScreenItem*> shownAll;
    // The controls dimmed until they can be used, an excepted one too: the texts on them are faint on purpose.
    std::vector<const ScreenItem*> dimmed;
    // Which popup's window each drawn item belongs to, counted from 1; 0 before any (the panel's own).
    std::vector<int> popupOf;
    int popups = !check.frame.empty() && first > 0 && popupWindow(items[first - 1]) ? 1 : 0;
    for (std::size_t i = first; i < items.size(); ++i) {
        const ScreenItem& item = items[i];
        if (!check.until.empty() && item.isNamed(check.until)) break;
        if (item.kind != kLabelKind &&
            std::ranges::any_of(check.dimmed, [&](const std::string& name) { return item.isNamed(name); }))
            dimmed.push_back(&item);
        shownAll.push_back(&item);
        if (excepted(item, check)) continue;
        const bool label = item.kind == kLabelKind;
        const Box shown = label ? drawnLetters(item) : boxOf(item);
        if (label && shown.width <= 0) continue;  // a scroll list's window hides all its letters
        if (!inside(shown, frame)) faults.push_back(describe(item.text, shown) + " leaves " + frameName);
        if (popupWindow(item)) {  // a popup opened over the panel frames what it draws
            frame = shown;
            frameName = describe(item.text, shown);
            ++popups;
        }
        // Letters that a scroll list's window hides entirely are not judged.
        if (label && item.letters && item.letters->width > 0 && item.letters->height > 0) {
            const Box letters{item.letters->x, item.letters->y, item.letters->width, item.letters->height};
            const Box box = boxOf(item);
            const bool cutAcross = letters.x < box.x - kLetterCut || letters.right() > box.right() + kLetterCut;
            if (!inside(letters, box) || cutAcross)
                faults.push_back(describe(item.text, boxOf(item)) + " cuts its text, which needs" +
                                 describe("", letters).substr(2));
        }
        if (tappable(item)) tappables.push_back(&item);
        drawn.push_back(&item);
        popupOf.push_back(popups);
        if (std::ranges::any_of(check.overlays, [&](const std::string& name) { return item.isNamed(name); }))
            overlays.push_back(&item);
    }
    // A card is drawn over the panel's frame, or is the frame itself (a caption along the window's side).
    std::vector<const ScreenItem*> cardsAndFrame = drawn;
    if (frameItem) cardsAndFrame.push_back(frameItem);
    for (const OnCards& rule : check.onCards) {
        const auto isCard = [&](const ScreenItem* item) { return item->isNamed(rule.card); };
        for (const ScreenItem* item : drawn) {
            // A label belongs by its whole text (a caption on its tab), a picture also by its folder.
            const bool label = item->kind == kLabelKind;
            const bool inFolder = !label && std::filesystem::path(item->text).parent_path().filename() == rule.picture;
            if (!(inFolder || (label ? item->text == rule.picture : item->isNamed(rule.picture)))) continue;
            const Box shown = label ? drawnLetters(*item) : boxOf(*item);
            // A mark kept off the card's lines is judged where it stands on a card: the same coin elsewhere is not
            // the card's.
            if (rule.inTheSeam && std::ranges::none_of(cardsAndFrame, [&](const ScreenItem* card) {
                    return isCard(card) && overlap(shown, boxOf(*card));
                }))
                continue;
            // A caption's letters also stay off the card's rim at its sides, by the rule's room where it keeps more,
            // short of its top (a line written up against a tab's top lies under its rim), and off its foot by the
            // rule's room there; a caption drawn in a picture keeps the room where one is given.
            const auto offTheRim = [&](const ScreenItem& card) {
                const Box box = drawnCardOf(card);
                const float room = std::max(kCountGap, rule.room);
                return (!label && rule.room <= 0) ||
                       (shown.x >= box.x + room && shown.right() <= box.right() - room &&
                        shown.y >= box.y + rule.foot && (!label || shown.top() <= box.top() - kLayoutTolerance));
            };
            // A mark held off a card's lines crosses none of those its picture draws, its rim or its stitched seam,
            // by more than a stroke's edge, where it draws them: a badge may lie a little way inside its picture, and
            // a box with rounded corners is judged by its rounded edge, which rounds off in a seam's rounded corner.
            const Box mark = label ? shown : coveredBy(*item).value_or(shown);
            const auto edge = label ? std::nullopt : plateEdgeOf(*item);
            // A card with a stitched seam has its lines judged for every picture laid on it (checkMarksOnCards).
            const auto inTheSeam = [&](const ScreenItem& card) {
                return label || !rule.inTheSeam || stitchedCard(card) ||
                       std::ranges::none_of(outlinesOf(card), [&](const Outline& line) {
                           return edge ? crossesRounded(*edge, line, kStrokeOverlap)
                                       : crosses(mark, line, kStrokeOverlap);
                       });
            };
            const bool onOne = std::ranges::any_of(cardsAndFrame, [&](const ScreenItem* card) {
                return isCard(card) && inside(shown, boxOf(*card)) && offTheRim(*card) && inTheSeam(*card);
            });
            if (!onOne) faults.push_back(describe(item->text, shown) + " stands on no \"" + rule.card + "\"");
        }
    }
    const ScreenItem* firstCard = nullptr;
    for (const ScreenItem* item : drawn) {
        if (!std::ranges::any_of(check.cards, [&](const std::string& name) { return item->isNamed(name); })) continue;
        if (!firstCard) {
            firstCard = item;
        } else if (std::abs(item->height - firstCard->height) > kLayoutTolerance) {
            faults.push_back(describe(item->text, boxOf(*item)) + " is not the height of the card " +
                             describe(firstCard->text, boxOf(*firstCard)));
        }
    }
    const auto named = [](const ScreenItem* item, const std::vector<std::string>& names) {
        return std::ranges::any_of(names, [&](const std::string& name) { return item->isNamed(name); });
    };
    // An icon lies clear of the letters; one that follows a figure on its row also stands apart from its last
    // letter, where it would read as one more of them.
    for (const ScreenItem* icon : drawn) {
        const bool afterFigures = named(icon, check.iconsAfterFigures);
        if (icon->kind == kLabelKind || !(afterFigures || named(icon, check.icons))) continue;
        const Box iconBox = boxOf(*icon);
        for (const ScreenItem* label : drawn) {
            if (label->kind != kLabelKind) continue;
            const Box letters = drawnLetters(*label);
            if (overlap(iconBox, letters)) {
                faults.push_back(describe(icon->text, iconBox) + " covers the letters of " +
                                 describe(label->text, letters));
            } else if (afterFigures && overlapBeyond(iconBox, drawnLines(*label), -kCountGap, kLineLeading) &&
                       iconBox.x > letters.x + letters.width / 2 && gapAcross(letters, iconBox) < kCountGap) {
                faults.push_back(describe(label->text, letters) + " runs into the icon " +
                                 describe(icon->text, iconBox));
            }
        }
    }
    // In a popup's window, no picture is drawn over the letters of a text, and none under them but a plate that holds
    // them all (a button under its caption): the one hides the letters, the other's edge runs through them. Nor do
    // the lines of two texts run into one another.
    for (std::size_t l = 0; l < drawn.size(); ++l) {
        const ScreenItem& label = *drawn[l];
        if (label.kind != kLabelKind || popupOf[l] == 0) continue;
        const Box lines = drawnLines(label);
        for (std::size_t other = 0; other < l; ++other)
            if (drawn[other]->kind == kLabelKind && popupOf[other] == popupOf[l] &&
                overlapBeyond(drawnLines(*drawn[other]), lines, kLineLeading))
                faults.push_back(describe(label.text, lines) + " overlaps the letters of " +
                                 describe(drawn[other]->text, drawnLines(*drawn[other])));
        for (std::size_t p = 0; p < drawn.size(); ++p) {
            const ScreenItem& picture = *drawn[p];
            if (p == l || popupOf[p] != popupOf[l] || picture.kind == kLabelKind || popupWindow(picture)) continue;
            if (named(&picture, check.icons) || named(&picture, check.iconsAfterFigures)) continue;  // judged above
            if (!overlapBeyond(boxOf(picture), lines, kLetterEdge, kLineLeading)) continue;
            if (p < l && inside(lines, boxOf(picture))) continue;
            faults.push_back(describe(picture.text, boxOf(picture)) + (p < l ? " runs under" : " covers") +
                             " the letters of " + describe(label.text, lines));
        }
    }
    // In a popup's window, a plate framed by lines of its own (a box of figures) drawn after a picture lies clear of
    // it, holds it whole or lies on it: one that covers part of it cuts the picture off at its edge.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const ScreenItem& plate = *drawn[i];
        if (plate.kind == kLabelKind || popupOf[i] == 0 || popupWindow(plate) || outlinesOf(plate).empty()) continue;
        for (std::size_t p = 0; p < i; ++p) {
            const ScreenItem& picture = *drawn[p];
            if (picture.kind == kLabelKind || popupOf[p] != popupOf[i] || popupWindow(picture)) continue;
            const Box under = boxOf(picture), over = boxOf(plate);
            if (overlap(under, over) && !inside(under, over) && !inside(over, under))
                faults.push_back(describe(plate.text, over) + " covers part of " + describe(picture.text, under));
        }
    }
    for (const Apart& pair : check.apart) {
        const auto shownOf = [](const ScreenItem* item) {
            return item->kind == kLabelKind ? drawnLetters(*item) : boxOf(*item);
        };
        for (const ScreenItem* one : shownAll) {
            if (!one->isNamed(pair.one)) continue;
            for (const ScreenItem* other : shownAll)
                if (other != one &&
                    (pair.other.empty() ? other->kind == kLabelKind && other->letters : other->isNamed(pair.other)) &&
                    overlap(grown(shownOf(one), pair.gap), shownOf(other)))
                    faults.push_back(describe(one->text, shownOf(one)) +
                                     (overlap(shownOf(one), shownOf(other)) ? " overlaps " : " stands on ") +
                                     describe(other->text, shownOf(other)));
        }
    }
    for (const std::string& kind : check.oneSize) {
        const ScreenItem* first = nullptr;
        for (const ScreenItem* label : shownAll) {
            if (label->kind != kLabelKind || !label->letters || !label->text.starts_with(kind)) continue;
            if (!first) {
                first = label;
            } else if (std::abs(drawnLetters(*label).height - drawnLetters(*first).height) > kSizeTolerance) {
                faults.push_back(describe(label->text, drawnLetters(*label)) + " is not the size of " +
                                 describe(first->text, drawnLetters(*first)));
            }
        }
    }
    checkMoneyBoxes(drawn, tappables, faults);
    checkCaptionsCentred(drawn, popupOf, faults);
    checkCountsBesideIcons(drawn, popupOf, faults);
    if (check.frameLines) checkFrameLines(drawn, popupOf, frameItem, underFrame, faults);
    if (screenshot && check.textContrast) checkTextContrast(drawn, popupOf, dimmed, *screenshot, faults);
    if (!check.tabs.empty()) {
        if (screenshot)
            checkTabRows(drawn, check.tabs, *screenshot, faults);
        else
            faults.push_back("the tab rows are judged on a screenshot, and there is none");
    }
    if (screenshot && check.holes) std::ranges::copy(holeFaults(items, *screenshot), std::back_inserter(faults));
    checkLists(drawn, panelFrame, frameItem, check, faults);
    checkBackdrops(drawn, check, faults);
    checkMarksOnCards(drawn, popupOf, check, faults);
    checkDigitStrips(drawn, faults);
    if (check.frameLines) checkBars(drawn, popupOf, faults);
    for (const ScreenItem* over : overlays)
        for (const ScreenItem* under : tappables)
            if (under != over && overlap(boxOf(*over), boxOf(*under)))
                faults.push_back(describe(over->text, boxOf(*over)) + " covers the tappable " +
                                 describe(under->text, boxOf(*under)));
    for (std::size_t a = 0; a < tappables.size(); ++a)
        for (std::size_t b = a + 1; b < tappables.size(); ++b)
            if (clash(*tappables[a], *tappables[b]))
                faults.push_back("the tappable " + describe(tappables[a]->text, boxOf(*tappables[a])) + " and " +
                                 describe(tappables[b]->text, boxOf(*tappables[b])) + " overlap");
    return faults;
}

std::string describeFaults(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& fault : faults) text += "\n  " + fault;
    return text;
}

}  // namespace journey
