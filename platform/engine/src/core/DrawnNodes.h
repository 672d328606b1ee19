// While the screen is being listed, every node that draws itself in a visit is told here, so that the listing
// holds what is really drawn, clipped as it is drawn.
#pragma once

namespace engine {
class Node;
}

namespace engine::detail {

using DrawnNodeSink = void (*)(const Node& node);
// Null except while a listing is made.
extern DrawnNodeSink g_drawnNodeSink;
// A node that a visit walks through without drawing itself (its children still draw): null except while the
// automation looks where a listed item shows, by drawing the scene without it.
extern const Node* g_undrawnNode;

}  // namespace engine::detail
