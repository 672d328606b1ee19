// What the running shop scene says about touches: a request out (network lock), the HUD's loading screen, and the
// popup state that fixes a touch handler's priority. Without a shop scene or a HUD, lock and loading count as off.
#pragma once

namespace ui {
bool networkLocked();
bool loadingShown();
bool shopSceneRuns();
// Popup state 200 with the popup stack letting buttons through (connection-error popups, no loading screen).
bool popupStackAcceptsTouches();
}  // namespace ui
