// Whether a screen is laid out inside its frame, judged from the screen listing alone: every picture, label and
// button drawn over a panel's frame picture lies inside it, every label's letters fit the label's box (across, to
// part of a pixel: the label cuts what is wider), and no two tappable widgets of the panel overlap (a tap on the one
// would be taken by the other): its buttons, and the pictures that the panel hit-tests itself (tabs, category
// buttons, switches, cards). On a money box (a picture named "back_gold..."), each count stays inside the box and
// clear of its icons, and no tappable widget reaches over the box; elsewhere a count written after an icon of any
// size on its row (a coin, a heart, an XP badge) stands 2 points clear of it, and a count on a button 2 points inside
// its rim. A popup's window drawn over the panel (a picture
// named "popup_main...") frames what is drawn after it, and inside it no picture lies over a text's letters, nor under
// them but a plate that holds them all, and no box framed by lines of its own is drawn over part of a picture (it lies
// clear of it or holds it whole). A scroll list's cells stay inside the window it scrolls in, and the digits of a
// number written with one picture a digit stand as their font sets two digits: neither apart as if a blank stood
// between them, nor over one another. No letters, and no plate, button or bubble with an edge of its own, lie across a
// line that frames a picture under them (a card's rim, a panel's stitched seam, the rim of a button under its caption):
// the lines are read from the drawings the pictures are made from. A tab lying on a framed picture, and a plate drawn
// on a window that does not fill the screen (a level-up window's digit tiles), stand inside its seam as well. A
// picture laid inside a card with a stitched seam (an icon, a badge, a photo's frame) crosses neither the card's rim
// nor its seam, and one whose middle lies inside the seam does not stick out past the rim; a panel that covers half
// the window, a box laid over a whole card, a button (judged by its plate's
// edge) and a list's cells are not such marks. A caption alone on a button stands at the button's middle across. On a
// row of tabs, the chosen one stands out from the others in the colours of the screenshot, and on the screenshot
// every text of the topmost window stands out from what it is written on and no black shows through a hole in what
// the screen draws.
// A count on a row of the gold and cash coins stands nearer the coin before it than the one after it, or on a money
// box with that coin: so it reads as that coin's count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/Picture.h"
#include "support/Player.h"

namespace journey {

// A deliberate exception, named on one line of the test with its reason: the item that the text names (a label's
// text or a picture's name, as a script names it) is left out of the checks.
struct LayoutException {
    std::string item;
    std::string reason;
};

// What a check looks at: the panel's frame, the picture that everything drawn after it (over it) must stay inside;
// an empty frame is the window, for a full-screen panel, and then every item of the listing counts.
// `until`, when given, names the first item drawn over the panel that is no longer the panel's (the HUD, where it
// stays over a panel that leaves it room); `from` the first item that is, where what is drawn before it is not
// (the shop floor under the HUD). `overlays` names pictures that stand over the panel for a while, a bubble over
// its gauge: such a picture may cover none of the panel's tappable widgets. `onCards` names pictures that belong on
// a card of the panel, each inside one of the cards (a caption's letters also clear of the card's sides). `cards` names
// the pictures of one list's cards, and those laid over a whole card (a make box, a tutorial frame): all of them that
// are drawn share one height (a list scrolls across, so its window cuts the width of the cards at its sides but never
// their height). `icons` names pictures set beside a text, a price's coin: none of them may lie over the letters of a
// label. `apart` names pairs of items that stand side by side on one card, a radio and its caption, an icon and its
// figure: no item of the one name overlaps an item of the other (a label by where its letters are), nor comes closer
// to it than the pair's gap, where one is a picture drawn to its edge that would seem to stand on the other.
struct OnCards {
    std::string picture;  // as an item is named, or the folder its picture is in; a label by its whole text
    std::string card;
    // A picture drawn over a card also crosses none of the card's lines, judged by where its picture draws (a badge
    // may leave a margin of its picture clear), or by its rounded edge where it has one: a coin not on the card's edge.
    // The same picture drawn off the cards is not judged. A card with a stitched seam has its lines judged for every
    // picture inside it without this; the flag keeps a mark off the rim of a card that has none.
    bool inTheSeam = false;
    // A caption's letters keep this many points at least from the card's sides, more than its rim and seam take,
    // where letters close to them would seem to touch the card's edge (and short of its top, always); a
    // picture named with a room keeps it too.
    float room = 0;
    // And this many from the card's foot, where the last line of a text low on the card would sit on its seam.
    float foot = 0;
};
struct Apart {
    std::string one, other;  // as items are named; a label by its whole text, and an empty other names every text
    float gap = 0;           // points that stay between them
};
// A row of tabs: the plate that marks the chosen tab, and the pictures of the tabs (their plates or captions), each
// of which stands for a tab not chosen where the chosen plate does not lie over it.
struct TabRow {
    std::string chosen;             // as an item is named
    std::vector<std::string> tabs;  // as items are named
};
// A backdrop that draws a figure of its own (a guide's portrait) beside the cards laid over it: a card covers only its
// plain ground and its frame lines, and cuts no figure of it.
struct Backdrop {
    std::string picture;  // as items are named
    std::string card;
};
// `lists` names the cells of the panel's scroll lists (their cards, as items are named) with the picture that frames
// each list, the panel's frame when none is named: a list clips what it draws to its window, so every cell drawn
// lies inside the frame less its stitched border, at rest and while the list is dragged. A list scrolls across, so
// its window never cuts a card at its top or foot; and where the list stands as it was opened (at its start, or at
// the card the game moved it to), its leftmost card is drawn whole, not cut at the window's left side. The list
// scrolls under the panel's header: no cell reaches up over the line drawn under the header.
struct ListCells {
    std::string cell;
    std::string window{};
    bool dragged = false;  // the player has scrolled the list on: its leftmost card may be cut at the window's left
};
struct LayoutCheck {
    std::string frame{};
    std::vector<LayoutException> exceptions{};
    std::string until{};
    std::string from{};
    std::vector<std::string> overlays{};
    std::vector<OnCards> onCards{};
    std::vector<std::string> cards{};
    std::vector<std::string> icons{};
    // Icons drawn after a figure on its row, which stand apart from its last letter as well as off its letters.
    std::vector<std::string> iconsAfterFigures{};
    std::vector<Apart> apart{};
    // The beginnings of texts of one kind on cards side by side (a locked card's note): all that are shown stand at
    // one size, not one card's note smaller than its neighbour's.
    std::vector<std::string> oneSize{};
    std::vector<TabRow> tabs{};
    bool frameLines = true;    // whether letters and edges are judged against the frame lines under them
    bool textContrast = true;  // whether the texts are judged against what they are written on (on a screenshot)
    // The controls drawn faint on purpose while they cannot be used (a reward not yet earned, a batch larger than the
    // stock), their texts with them: a text lying on one is not judged against what it is written on.
    std::vector<std::string> dimmed{};
    std::vector<ListCells> lists{};
    std::vector<Backdrop> backdrops{};
    // Whether the screenshot is searched for holes (below): not where the listing checked is a part of the screen's.
    bool holes = true;
};

inline constexpr float kWindowWidth = kScreenWidth, kWindowHeight = kScreenHeight;
// Drawing rounds positions to pixels: what strays by less than this many points is inside.
inline constexpr float kLayoutTolerance = 1.0f;
// What a list shows stays this many points inside its frame picture's edge, clear of the stitched seam (a point
// wide, 3.5 points in).
inline constexpr float kFrameBorder = 4.0f;

// One line a fault, naming the item, its rectangle and the rule it breaks; empty when the screen is laid out well.
// The tab rows are judged on the screenshot of the same screen: without it a check that names them is a fault.
std::vector<std::string> layoutFaults(const std::vector<ScreenItem>& items, const LayoutCheck& check,
                                      const Picture* screenshot = nullptr);

// How far apart two colours look: their distance in the CIE L*a*b* space (about 2 is the least an eye tells apart,
// 100 lies between black and white).
float colourDifference(const Colour& one, const Colour& other);
// A chosen tab stands out from one not chosen by at least this difference: more than a white plate among cream ones.
inline constexpr float kTabDifference = 20;
// A text stands out from what it is written on by at least this contrast ratio of their luminances (from 1, one
// colour, to 21, black on white), as bold letters need: beige on cream, or white on light pink, is less.
inline constexpr float kTextContrast = 3.0f;

// Where black shows through what the screen draws: a black area of the screenshot, larger than a few letters'
// outlines, where no item of the screen's listing draws dark (the screen's clear colour, bare or under a veil).
// Labels and people may draw in any colour over their boxes, and so may pictures whose pixels cannot be read.
// One line a hole, empty when there is none; `layoutFaults` judges it on every screenshot it is given.
std::vector<std::string> holeFaults(const std::vector<ScreenItem>& items, const Picture& shot);

// The faults as one text, for a failure message.
std::string describeFaults(const std::vector<std::string>& faults);

}  // namespace journey
