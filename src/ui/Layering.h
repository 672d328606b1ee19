// What draws over what, and who is asked first about a touch: the drawing orders and touch priorities that every
// panel, popup and widget shares. Folders keep their own orders for what only they stack.
#pragma once

namespace ZOrder {
// A question, help page or notice on the running scene, over the panels there: the popup stack stands here too.
inline constexpr int Question = 99;
// Over everything else under the same parent: a panel's cards, icons and labels over its back, balloons and gauges
// over furniture and avatars, the HUD's buttons, the loading icon over the shop.
inline constexpr int Top = 415;
// A panel's back, its root sprite or its list, over the scene's parts at Top; what lies on it stands at Top.
inline constexpr int PanelBack = 425;
// A mannequin shown over a panel's back.
inline constexpr int Mannequin = 430;
// A popup window or a question over a panel and its parts.
inline constexpr int Popup = 440;
}  // namespace ZOrder

// The touch dispatcher asks the lowest priority first. A button takes minus the popup state as it enters the scene, so
// the buttons of whatever has the screen are asked before those of what lies beneath: the popup stack and the
// questions (states 200 and over) before any panel's. A list takes 2 or 3 more than the buttons entering with it, so a
// button standing over a list gets its tap. A panel sits at `Panel`, under every panel's state (all below 127), so
// it sees a touch before its own buttons and lists, yet after the buttons of a popup over it.
namespace TouchPriority {
inline constexpr int Panel = -127;
inline constexpr int ListOffset = 2;      // scrolling lists
inline constexpr int TextListOffset = 3;  // scrolling texts
// The priority of a button that enters the scene while `popupState` has the screen.
constexpr int button(int popupState) {
    return -popupState;
}
// The priority of a scrolling list (`offset` is `ListOffset` or `TextListOffset`) entering under `popupState`.
constexpr int list(int popupState, int offset) {
    return offset - popupState;
}
}  // namespace TouchPriority
