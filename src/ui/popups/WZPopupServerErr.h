// The service-check notice of the title scene: the maintenance message, a button that opens its detail page and
// a button that closes. Both end the application; every other touch is swallowed.
#pragma once

#include "ui/script/UIBase.h"

class WZPopupServerErr : public UIBase {
public:
    static constexpr const char* kScript = "UI_Resources/service_check.xml";

    static engine::RefPtr<WZPopupServerErr> create();
    WZPopupServerErr();
    ~WZPopupServerErr() override;

    bool load(const char* script) override;
    void createControl(UIResource* resource) override;
    void createEtcControl();
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onExit() override;

    cUIButtonAction* getDetailButton() const { return m_detailButton.get(); }
    cUIButtonAction* getCloseButton() const { return m_closeButton.get(); }
    engine::LabelTTF* getMessageLabel() const { return m_messageLabel.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_messageLabel;
    engine::RefPtr<cUIButtonAction> m_detailButton, m_closeButton;
};
