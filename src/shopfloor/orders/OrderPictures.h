// The pictures of an order's cell: the licence's icon, which may still have to be downloaded, and the photo of the
// player who placed the order.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace orders {

// The licence's picture from the downloaded icons, as the order and sale cells show it.
std::string licenceIconFile(int licence);
inline constexpr const char* kIconFolder = "/Icon/MannequinItem";

// The picture of the player who placed an order: the non-player customers have their own faces, everyone else
// the member photo of their site id. Added to `parent` at `at`, anchored at its lower left.
engine::RefPtr<engine::Node> orderPhoto(engine::Node& parent, int orderUser, const std::string& siteId,
                                        engine::Point at);
// The icon of a licence in a holder that shows the loading mark while it downloads; `onArrived` runs when the
// download has come, never once `owner` is gone.
engine::RefPtr<engine::Node> licenceIcon(engine::Node& parent, int licence, engine::Point at, engine::Object* owner,
                                         std::function<void()> onArrived, float scale = 1);

}  // namespace orders
