// What the game shows, as the engine lists it: one item a visible label or picture, in drawing order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct ScreenItem {
    std::string kind;           // "Label", "Sprite", ...
    std::string text;           // a label's text or a picture's file name
    float x, y, width, height;  // points, origin lower left

    float centreX() const { return x + width / 2; }
    float centreY() const { return y + height / 2; }
};

// Lines "kind\ttext\tx\ty\twidth\theight", a label's followed by the rectangle of its letters; malformed lines
// are left out.
std::vector<ScreenItem> parseScreenListing(std::string_view listing);

// True when `wanted` names the item: its whole text, or for a picture its file name with or without the folders
// and the extension ("Image_UI/phone/btn_pink.png", "btn_pink.png", "btn_pink"). An item that is no label and is
// named in words, as a person is ("person courier 3 65": role, slot, animation), also answers to its first words
// ("person courier").
bool itemMatches(const ScreenItem& item, std::string_view wanted);

// A person on the shop floor: "person <role> <slot> <animation>".
bool isPerson(const ScreenItem& item);

// The last match in drawing order: the one on top.
std::optional<ScreenItem> findOnScreen(const std::vector<ScreenItem>& items, std::string_view wanted);

// Where a tap on what `wanted` names lands, as a player taps where the item is clearly seen: a point of the top
// item so named (of those that lie at `at`, when given) that nothing else under the finger takes first. That is
// another person (the shop asks every person under the finger, in an order of its own), the dirt (taken before
// the people) and, drawn over the item, a button or a person. A piece of the floor is never tapped on the body of
// a mannequin of another tile, before or over it: the floor may ask the mannequin first. The centre when it is
// free, else the free point nearest to it.
struct TapPoint {
    std::optional<ScreenItem> item;  // nothing when none shows
    std::size_t index = 0;           // the item's place in the listing
    std::optional<std::pair<float, float>> point;
    // When the item shows without a free point: what takes a tap at the least covered point, or what hides it.
    std::string cover;
    // The point under the fewest people and dirt (the free one when there is one); none on another piece.
    std::optional<std::pair<float, float>> leastCovered;
    // Every point of the item lies on a mannequin of another tile: no tap reaches it.
    bool hidden = false;
    // Set by a wait that ended while the shop still waited for the server.
    bool waitsForServer = false;
    // Set by a wait that ended with the item drawn over (`cover`) at every point that a tap may take.
    bool outOfSight = false;
};
// The top item that `wanted` names among the first `below` of the listing (all of it by default).
TapPoint tapPointOf(const std::vector<ScreenItem>& items, std::string_view wanted,
                    std::optional<std::pair<float, float>> at = std::nullopt,
                    std::size_t below = static_cast<std::size_t>(-1));

// Every point of the item at `index` that nothing else under the finger takes first, by the rules above, nearest
// the centre first: on the coarse pattern that tapPointOf tries, then on a grid of `step` points over the same
// part of the item. A player taps such a point only where the item is seen there, which the listing cannot tell.
std::vector<std::pair<float, float>> freePointsOf(const std::vector<ScreenItem>& items, std::size_t index, float step);

// What is drawn over the item at `index` at (x, y), as far as the listing tells: the last item drawn after it whose
// rectangle holds the point.
std::optional<ScreenItem> drawnOver(const std::vector<ScreenItem>& items, std::size_t index, float x, float y);

// The shop is waiting for the server, its turning mark shown in the middle of the screen: it takes no tap until the
// answer is in.
bool waitsForServer(const std::vector<ScreenItem>& items);

}  // namespace host
