// What the game shows, as the engine lists it: one item a visible label or picture, in drawing order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// The last match in drawing order: the one on top.
std::optional<ScreenItem> findOnScreen(const std::vector<ScreenItem>& items, std::string_view wanted);

}  // namespace host
