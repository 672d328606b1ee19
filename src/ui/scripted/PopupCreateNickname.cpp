#include "ui/scripted/PopupCreateNickname.h"

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendDataSocial.h"
#include "net/platform/MobilePivImpl.h"
#include "shopscene/PopupState.h"
#include "ui/Widgets.h"

namespace {
struct HintLabel {
    const char* text;
    int fontSize;
    engine::Point anchor;
    engine::Color3B colour;
    engine::Point at;
};
constexpr HintLabel kLabels[] = {
    {"Daftar Nama Panggilan", 13, {0, 0}, ui::kWhite, {10, 158}},
    {"Silakan input nama karakter", 12, {0.5f, 0}, ui::kBrown, {134, 125}},
    {"(Huruf Indonesian lebih dari 2 ", 9, {0.5f, 0}, ui::kBrown, {134, 112}},
    {"huruf dan kurang dari 6 huruf)", 9, {0.5f, 0}, ui::kBrown, {134, 102}},
};
constexpr HintLabel kWarning{"Nama sudah pernah digunakan", 10, {0.5f, 0}, ui::kBrown, {134, 60}};

engine::RefPtr<engine::LabelTTF> makeLabel(const HintLabel& hint) {
    auto label = engine::LabelTTF::create(hint.text, ui::kFont, float(hint.fontSize));
    label->setAnchorPoint(hint.anchor);
    label->setColor(hint.colour);
    label->setPosition(hint.at);
    return label;
}
}  // namespace

PopupCreateNickname::PopupCreateNickname() : TakesTouches(true, nullptr, nullptr) {
    ui::click();
    auto* running = engine::Director::shared().getRunningScene();
    m_shopLayer = running ? running->getChildByTag(SceneTag::ShopScene) : nullptr;
    schedule(&PopupCreateNickname::loopCheckTouched);
    load(kScript);
    const auto window = engine::Director::shared().getWinSize();
    const auto size = getContentSize();
    setPosition((window.width - size.width) / 2, (window.height - size.height) / 2 + 44);
}

PopupCreateNickname::~PopupCreateNickname() {
    removeAllChildrenWithCleanup(true);
    removeNamedSprites();
    removeNonameSprites();
}

bool PopupCreateNickname::load(const char* script) {
    if (!UIBase::load(script)) return false;
    for (const auto& hint : kLabels) addChild(makeLabel(hint).get());
    m_warningLabel = makeLabel(kWarning);
    addChild(m_warningLabel.get());
    alertText(0);
    auto* facade = PMPManagerAndroid::getInstance();
    facade->setKeyboardValue(kNicknameKeyboard);
    facade->OpenKeyBoardNickName();
    return true;
}

void PopupCreateNickname::createControl(UIResource* resource) {
    if (resource->id != "btn_yes") return;
    m_okButton = createSpriteButtonAction("btn_yes", "Konfirmasi", 12, ui::kBrown);
    if (!m_okButton) return;
    m_okButton->setPositionX(m_okButton->getPositionX() + 40);
    PivUtility::setCenterAnchorPoint(m_okButton.get());
    m_okButton->setTarget(this, &PopupCreateNickname::onSelectYes);
}

void PopupCreateNickname::loopCheckTouched(float) {
    if (m_okButton) m_okButton->isSelected();
}

void PopupCreateNickname::onSelectYes(engine::Object*) {
    PMPManagerAndroid::getInstance()->chirpaSetNickName();
    const std::string name = WZUserData::sharedWZUserData()->getTempNickName();
    // A name that would not reach the server as typed gets the answer of a refused name, without asking.
    if (!WZUserData::isNicknameForTheWire(name)) {
        engine::log("PopupCreateNickname: the name cannot be sent as typed");
        createNickNameComplete(kNameRefused);
        return;
    }
    PivSendDataSocial::callCreateNickName(name);
}

void PopupCreateNickname::onSelectNo(engine::Object*) {
    PMPManagerAndroid::getInstance()->ShowKeyBoard();
    alertText(0);
}

void PopupCreateNickname::alertText(int show) {
    if (m_warningLabel) m_warningLabel->setVisible(show != 0);
}

void PopupCreateNickname::createNickNameComplete(int result) {
    auto* facade = PMPManagerAndroid::getInstance();
    facade->CloseKeyBoard();
    if (result != 0) {
        alertText(1);
        if (auto* portal = facade->orvana()) portal->OpenKeyBoardNickName();
        facade->OpenKeyBoardNickName();
        return;
    }
    // Removing this popup may drop its last reference; it stays alive until the answer is handled.
    engine::RefPtr<PopupCreateNickname> self(this);
    auto shopLayer = m_shopLayer.lock();
    if (shopLayer) shopLayer->removeChildByTag(kTag, true);
    facade->setKeyboardValue(0);
    PivUtility::setGamePopupState(int(PopupState::Charac), true, true);
    auto* profile = WZUserData::sharedWZUserData();
    profile->setServerNickName(profile->getTempNickName());
    if (m_onNamed) m_onNamed(shopLayer.get(), profile->getServerNickName());
}
