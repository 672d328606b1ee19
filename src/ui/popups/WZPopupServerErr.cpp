/*
 * Builds a panel from a UI script and ends the application from either of its two buttons. The
 * constructor runs the whole set-up: it loads the script, centres the panel, adds the message from
 * the client information and registers for touches last. createControl keeps the buttons it
 * recognises by id, and touchBegan tests those stored pointers, so a button that was not created
 * is skipped. onExit takes the touch registration back.
 */
#include "ui/popups/WZPopupServerErr.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "net/PMPManagerAndroid.h"
#include "ui/Layering.h"
#include "ui/TakesTouches.h"

namespace {
constexpr int kMessageLine = 1, kLinkLine = 2;  // of the client information
}

engine::RefPtr<WZPopupServerErr> WZPopupServerErr::create() {
    return engine::make<WZPopupServerErr>();
}

// load is virtual, but a call from the constructor runs this class's version, even when the object
// belongs to a class derived from it.
WZPopupServerErr::WZPopupServerErr() : UIBase(false, nullptr, nullptr) {
    load(kScript);
    setPositionCenter();
    createEtcControl();
    ui::addTouches(this, TouchPriority::Panel);
}

WZPopupServerErr::~WZPopupServerErr() {
    removeNamedSprites();
    removeNonameSprites();
}

bool WZPopupServerErr::load(const char* script) {
    return UIBase::load(script);
}

void WZPopupServerErr::createControl(UIResource* resource) {
    if (resource->id == "btn_popup_1") {
        m_detailButton = createSpriteButtonAction("btn_popup_1", "Lihat detail", 12, ui::kBrown);
        if (m_detailButton) m_detailButton->setPositionY(m_detailButton->getPositionY() - 20);
    } else if (resource->id == "btn_popup_2") {
        m_closeButton = createSpriteButtonAction("btn_popup_2", "Tutup", 12, ui::kBrown);
        if (m_closeButton)
            m_closeButton->setPosition(m_closeButton->getPositionX() - 10, m_closeButton->getPositionY() - 20);
    }
}

void WZPopupServerErr::createEtcControl() {
    m_messageLabel = engine::LabelTTF::create(PivGameData::sharedData()->getClientInfo(kMessageLine), ui::kFont, 11,
                                              {230, 100}, engine::TextHAlignment::Left);
    m_messageLabel->setColor(ui::kWhite);
    m_messageLabel->setPosition(165, 120);
    addChild(m_messageLabel.get());
}

bool WZPopupServerErr::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    const auto point = touch->getLocation();
    auto* facade = PMPManagerAndroid::getInstance();
    if (m_detailButton && PivUtility::PtInRectToSpace(m_detailButton.get(), point)) {
        // The link has to be opened first, since processKill ends the application.
        facade->openUrl(PivGameData::sharedData()->getClientInfo(kLinkLine).c_str());
        facade->processKill();
    } else if (m_closeButton && PivUtility::PtInRectToSpace(m_closeButton.get(), point)) {
        facade->processKill();
    }
    return true;
}

void WZPopupServerErr::onExit() {
    ui::removeTouches(this);
    UIBase::onExit();
}
