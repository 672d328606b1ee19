// The one window that says the game's folder cannot take what it writes (full, or not writable at all): the storage
// message in the start-up popup, over whatever scene runs, taking every touch until "Konfirmasi" closes it. Nothing
// is lost meanwhile: what failed to be written is still held in memory and is written again by its next save; a
// screen whose work must be redone when the player has made room passes that along as the close action.
#pragma once

#include <functional>

#include "app/logo/StartPopup.h"
#include "engine/Engine.h"

class StorageNotice : public engine::Layer {
public:
    // Shows the fault's message over the running scene. While one is shown, another fault only changes its text
    // (a full disk outweighs the rest) and adds its close action.
    static void show(engine::StorageFault fault, std::function<void()> onClose = {});
    // The notice on the running scene, if any.
    static StorageNotice* shown();
    // Every storage fault that the engine hears of ends up here.
    static void listen();

    const StartPopup& popup() const { return m_popup; }

    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    void say(engine::StorageFault fault);

    StartPopup m_popup;
    engine::StorageFault m_fault = engine::StorageFault::None;
    std::vector<std::function<void()>> m_onClose;
};
