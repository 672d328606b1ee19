// The popup in which the player names the shop character: the device keyboard opens, the typed name goes to the
// server for a duplicate check, and the answer either closes the popup and keeps the name or shows that the name
// is taken and opens the keyboard again. The length rule shown is the server's to enforce; a name that the request
// could not carry as typed is refused here with the same answer.
#pragma once

#include <functional>
#include <string>

#include "shopscene/PopupState.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class PopupCreateNickname : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Image_UI_popup/phone/nicknameUi.xml";
    static constexpr int kTag = ShopChild::TwoButtonPopup;
    static constexpr int kNicknameKeyboard = 1;  // the facade's keyboard value while a name is typed
    static constexpr int kNameRefused = 1;       // an answer of createNickNameComplete

    PopupCreateNickname();
    ~PopupCreateNickname() override;

    bool load(const char* script) override;
    void createControl(UIResource* resource) override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    void loopCheckTouched(float dt);
    void onSelectYes(engine::Object* sender);
    void onSelectNo(engine::Object* sender);
    void alertText(int show);
    // The server's answer: 0 the name is taken for the character, anything else rejected.
    void createNickNameComplete(int result);
    // What the screen that asked does with the name kept, given the shop layer the popup was opened on (or null).
    using OnNamed = std::function<void(engine::Node* shopLayer, const std::string& name)>;
    void setOnNamed(OnNamed onNamed) { m_onNamed = std::move(onNamed); }

    cUIButtonAction* getOkButton() const { return m_okButton.get(); }
    engine::LabelTTF* getWarningLabel() const { return m_warningLabel.get(); }

private:
    engine::WeakPtr<engine::Node> m_shopLayer;
    OnNamed m_onNamed;
    engine::RefPtr<cUIButtonAction> m_okButton;
    engine::RefPtr<engine::LabelTTF> m_warningLabel;
};
