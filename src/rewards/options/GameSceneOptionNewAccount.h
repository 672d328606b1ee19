// The account popup of the options (tag 208): where to write to about the account. It builds itself from its UI
// script and closes through the popup stack, back to the options.
#pragma once

#include "ui/script/UIBase.h"

class GameScene;

class GameSceneOptionNewAccount : public UIBase {
public:
    // The support address shown in the popup, a setting of the build.
    static constexpr const char* kSupportAddress = "support@glimora.example";

    GameSceneOptionNewAccount();
    ~GameSceneOptionNewAccount() override;
    void createControl(UIResource* resource) override;
    void showLabel();
    void onBtnOk();
    void loopCheckTouched(float dt);

private:
    GameScene* m_scene = nullptr;
    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<cUIButtonAction> m_confirmButton;
};
