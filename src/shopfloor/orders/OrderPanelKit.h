// What the shop-floor panels that take their touches themselves share: their text colours, the press look of a
// button and the click.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace orderkit {

inline constexpr engine::Color3B kRose{119, 57, 72};       // message lines and figures
inline constexpr engine::Color3B kNickname{159, 84, 102};  // the other player's name, headings
inline constexpr engine::Color3B kDarkRose{108, 67, 67};   // radio labels
inline constexpr engine::Color3B kWarning{255, 70, 70};    // finished deliveries
inline constexpr float kPressedScale = 1.1f;

// A button pressed under the finger grows to 1.1; the end of the touch brings it back.
inline void press(engine::Node* button) {
    if (button) button->setScale(kPressedScale);
}
inline void release(engine::Node* button) {
    if (button) button->setScale(1.0f);
}

// The button hit test of these panels: the node's box, 5 points wider each way; hidden nodes are never hit.
bool hits(engine::Node* node, engine::Point point);
void click();
// A label in the game's font anchored at its lower left; a box of width 0 sizes itself.
engine::RefPtr<engine::LabelTTF> label(engine::Node& parent, const std::string& text, engine::Point at, int size,
                                       engine::Color3B colour, engine::Point anchor = {0, 0}, engine::Size box = {},
                                       int z = 0);
// The licence's picture from the downloaded icons, as the order and sale cells show it.
std::string licenceIconFile(int licence);
inline constexpr const char* kIconFolder = "/Icon/MannequinItem";

// The picture of the player who placed an order: the non-player customers have their own faces, everyone else
// the member photo of their site id. Added to `parent` at `at`, anchored at its lower left.
engine::RefPtr<engine::Node> orderPhoto(engine::Node& parent, int orderUser, const std::string& siteId,
                                        engine::Point at);
// A picture in the game's folders, anchored as given; null when it cannot be loaded.
engine::RefPtr<engine::Sprite> picture(engine::Node& parent, const std::string& image, engine::Point at,
                                       engine::Point anchor = {0.5f, 0.5f}, int z = 0);
// A picture with a centred caption, as the order panels draw their buttons.
engine::RefPtr<engine::Sprite> captionedButton(engine::Node& parent, const std::string& image, engine::Point at,
                                               const std::string& caption, int size,
                                               engine::Color3B colour = {84, 44, 44}, engine::Size box = {});
// The icon of a licence in a holder that shows the loading mark while it downloads; `onArrived` runs when the
// download has come, never once `owner` is gone.
engine::RefPtr<engine::Node> licenceIcon(engine::Node& parent, int licence, engine::Point at, engine::Object* owner,
                                         std::function<void()> onArrived, float scale = 1);

}  // namespace orderkit
