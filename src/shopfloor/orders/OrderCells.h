// What the cells and lists of the order panels share: the licence's icon, which may still have to be downloaded,
// the photo of the player who placed the order, and the list of cards.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

class cUICustomScroll;

namespace orders {

// The licence's picture from the downloaded icons, as the order and sale cells show it.
std::string licenceIconFile(int licence);
inline constexpr const char* kIconFolder = "/Icon/MannequinItem";

// The picture of the player who placed an order: the non-player customers have their own faces, everyone else
// the member photo of their site id. Added to `parent` at `at`, anchored at its lower left.
engine::RefPtr<engine::Node> orderPhoto(engine::Node& parent, int orderUser, const std::string& siteId,
                                        engine::Point at);
// Heights on a card of a licence's icon and of the loading mark that stands for it until it has come; the mark
// stands where the icon will unless a card says otherwise.
struct IconHeights {
    float icon = 0;
    float mark = 0;

    constexpr IconHeights(float icon) : icon(icon), mark(icon) {}
    constexpr IconHeights(float icon, float mark) : icon(icon), mark(mark) {}
};

// The icon of a licence on its card, centred across it, in a holder that shows the loading mark while it
// downloads; `onArrived` runs when the download has come, never once `owner` is gone.
engine::RefPtr<engine::Node> licenceIcon(engine::Node& card, int licence, IconHeights heights, engine::Object* owner,
                                         std::function<void()> onArrived, float scale = 1);

// The sets of an order on its card: the hanger from `left` (its left end, at its middle's height) and the count 2
// points after it, in the size-10 rose of the order cards.
void addSets(engine::Node& card, const std::string& count, engine::Point left);

// The list of an order panel, three cards of the full width in view, on the parent. `loadCards` runs when the
// cards in view are to be built. Without a sub-list the sub-list is hidden; with one, it shows when `subShown`.
engine::RefPtr<cUICustomScroll> addCardList(engine::Node& parent, int cards, engine::Object* owner,
                                            std::function<void()> loadCards, bool subList = false,
                                            bool subShown = false);

}  // namespace orders
