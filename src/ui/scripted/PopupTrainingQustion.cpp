#include "ui/scripted/PopupTrainingQustion.h"

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/Widgets.h"
#include "ui/script/uiutil.h"

namespace {
struct HelpTopic {
    int topic;
    const char* page;
    const char* title;
    const char* folder;
};
// The order management help shows the order page while visiting a friend's shop (first row of 50).
constexpr HelpTopic kTopics[] = {
    {3, "sp_license", "license_title", "Image_UI_license/phone/"},
    {4, "sp_employee", "title_employee_01", "Image_UI_employee/"},
    {8, "sp_deco_shop", "furniture_title", "Image_UI_ShopDeco/phone/"},
    {11, "sp_order_check", "title_order", "Image_UI_order/"},
    {14, "sp_order", "title_order", "Image_UI_order/"},
    {22, "sp_mannequin", "mannequin_title", "Image_UI_license/phone/"},
    {50, "sp_order_check", "title_order", "Image_UI_order/"},
    {70, "sp_collection", "collection_title", "Image_UI_license/phone/"},
    {71, "sp_collection", "collection_title", "Image_UI_license/phone/"},
    {72, "sp_collection", "collection_title", "Image_UI_license/phone/"},
};
constexpr int kOrderManageTopic = 50;

const HelpTopic* topicOf(int topic) {
    for (const auto& row : kTopics)
        if (row.topic == topic) return &row;
    return nullptr;
}
}  // namespace

const char* PopupTrainingQustion::pageOf(int topic, bool visiting) {
    if (topic == kOrderManageTopic && visiting) return "sp_order";
    const auto* row = topicOf(topic);
    return row ? row->page : nullptr;
}

PopupTrainingQustion::PopupTrainingQustion(int topic) : TakesTouches(true, nullptr, nullptr) {
    ui::click();
    auto* running = engine::Director::shared().getRunningScene();
    m_shopLayer = running ? running->getChildByTag(SceneTag::ShopScene) : nullptr;
    m_topic = topic;
    load(kScript);
    const auto window = engine::Director::shared().getWinSize();
    const auto size = getContentSize();
    setPosition((window.width - size.width) / 2, (window.height - size.height) / 2);
    schedule(&PopupTrainingQustion::loopCheckTouched);
}

PopupTrainingQustion::~PopupTrainingQustion() {
    removeAllChildrenWithCleanup(true);
    removeNamedSprites();
    removeNonameSprites();
}

void PopupTrainingQustion::createControl(UIResource* resource) {
    if (resource->id == "btn_close") {
        m_closeButton = createCloseButton(10, ui::kWhite);
        if (!m_closeButton) return;
        PivUtility::setCenterAnchorPoint(m_closeButton.get());
        m_closeButton->setTarget(this, &PopupTrainingQustion::onBtnX);
        return;
    }
    if (resource->id == "btn_ok") {
        m_okButton = createSpriteButtonAction("btn_ok", "Konfirmasi", 13, ui::kBrown);
        if (!m_okButton) return;
        PivUtility::setCenterAnchorPoint(m_okButton.get());
        m_okButton->setTarget(this, &PopupTrainingQustion::onBtnX);
        return;
    }
    auto* scene = PivUtility::getGameScene();
    const char* page = pageOf(m_topic, scene && scene->getM_isVisiting());
    if (page && resource->id == page && !m_page) {
        m_page = uiutil::SpritePivWithResource(resource->toSpriteResource());
        if (m_page) addChild(m_page.get());
    }
}

bool PopupTrainingQustion::load(const char* script) {
    if (!UIBase::load(script)) return false;
    if (const auto* row = topicOf(m_topic)) {
        m_title = PivUtility::makePivSprite(row->title, row->folder, {8, 291}, {0, 0});
        if (m_title) addChild(m_title.get());
    }
    return true;
}

void PopupTrainingQustion::loopCheckTouched(float) {
    if (PivUtility::getGamePopupState() != int(PopupState::TwoButtonPopup)) return;
    engine::RefPtr<PopupTrainingQustion> self(this);
    if (m_okButton && m_okButton->isSelected()) return;
    if (m_closeButton) m_closeButton->isSelected();
}

void PopupTrainingQustion::onBtnX(engine::Object*) {
    engine::RefPtr<PopupTrainingQustion> self(this);
    if (m_page) {
        m_page->removeFromParentAndCleanup(true);
        m_page.reset();
    }
    if (auto shopLayer = m_shopLayer.lock()) shopLayer->removeChildByTag(kTag, true);
    if (getParent()) removeFromParentAndCleanup(true);
    if (topicOf(m_topic)) PivUtility::setGamePopupState(m_topic, true, true);
}
