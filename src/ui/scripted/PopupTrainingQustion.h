// The help page of the management screens. One UI script holds the pages of every screen; the popup is built for
// one topic and shows only that topic's page and title, with a close and a confirm button. The topic is also the
// popup state of the screen that opened the help, to which closing returns.
#pragma once

#include <string>

#include "shopscene/PopupState.h"
#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class PopupTrainingQustion : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kScript = "Help/help_new.xml";
    static constexpr int kTag = ShopChild::TwoButtonPopup;

    explicit PopupTrainingQustion(int topic);
    ~PopupTrainingQustion() override;

    bool load(const char* script) override;
    void createControl(UIResource* resource) override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }

    void loopCheckTouched(float dt);
    void onBtnX(engine::Object* sender);

    // The page resource and title picture of a topic; null for a topic without a page.
    static const char* pageOf(int topic, bool visiting);
    int getTopic() const { return m_topic; }
    cUIButtonAction* getCloseButton() const { return m_closeButton.get(); }
    cUIButtonAction* getOkButton() const { return m_okButton.get(); }
    engine::Sprite* getPage() const { return m_page.get(); }
    engine::Sprite* getTitle() const { return m_title.get(); }

private:
    engine::WeakPtr<engine::Node> m_shopLayer;
    engine::RefPtr<cUIButtonAction> m_closeButton, m_okButton;
    engine::RefPtr<engine::Sprite> m_title, m_page;
    int m_topic = 0;
};
