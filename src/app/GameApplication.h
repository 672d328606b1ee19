// The library's door: the application object that the engine drives through launch, going to the background,
// coming back and the end of a texture reload. It configures the director once and starts the first scene; it
// draws nothing itself.
#pragma once

#include "engine/Director.h"

class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    bool onInitInstance() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    // Rebuilds what the texture cache cannot reload from files: the shop map's door walls.
    void reloadAllTexturesEnd() override;

    bool isInBackground() const { return m_inBackground; }

private:
    // Set by going to the background; the only guard of the return to the foreground.
    bool m_inBackground = false;
};

// The scene the game opens with.
engine::RefPtr<engine::Scene> firstScene();
