#include "app/logo/UnzipApkScene.h"

#include <cstdio>

#include "app/StorageNotice.h"
#include "app/logo/SceneScale.h"
#include "app/logo/UnzipUtil.h"
#include "app/title/MenuScene.h"

namespace {

constexpr const char* kPackageFolder = "assets/Resources/";
constexpr const char* kDestination = "data/";
constexpr float kPollSeconds = 0.25f;

}  // namespace

engine::RefPtr<engine::Scene> UnzipApkScene::scene() {
    auto scene = engine::Scene::create();
    auto layer = engine::make<UnzipApkScene>();
    layer->init();
    applySceneScale(layer.get());
    scene->addChild(layer.get(), 0);
    engine::Director::shared().resume();
    return scene;
}

std::string UnzipApkScene::markerPath() {
    return engine::FileUtils::shared().getWritablePath() + "1.0.0" + ".dat";
}

UnzipApkScene::UnzipApkScene() = default;
UnzipApkScene::~UnzipApkScene() = default;

bool UnzipApkScene::init() {
    m_winSize = engine::Director::shared().getWinSize();
    return true;
}

void UnzipApkScene::onEnter() {
    engine::Layer::onEnter();
    if (engine::FileUtils::shared().isFileExist(markerPath())) {
        changeMenuScene();
        return;
    }
    buildScreen();
    startCopy();
    scheduleUpdate();
    schedule(&UnzipApkScene::updateProgress, kPollSeconds);
}

void UnzipApkScene::update(float dt) {
    updateProgress(dt);
}

void UnzipApkScene::buildScreen() {
    m_back = engine::Sprite::create("Intro/phone/intro_back.png");
    if (!m_back) m_back = engine::Sprite::create();
    m_back->setAnchorPoint({0, 0});
    m_back->setPosition({0, 0});
    addChild(m_back.get());

    m_message = engine::Sprite::create("Intro/phone/login_mg_02.png");
    if (!m_message) m_message = engine::Sprite::create();
    m_message->setAnchorPoint({0.5f, 0.5f});
    m_message->setPosition({m_winSize.width / 2, 47});
    addChild(m_message.get());

    m_percent = engine::LabelTTF::create("", "meiryob_0.ttf", 13);
    m_percent->setColor({255, 255, 255});
    m_percent->setAnchorPoint({0.5f, 0.5f});
    m_percent->setPosition({m_winSize.width / 2, 27});
    addChild(m_percent.get());
}

void UnzipApkScene::startCopy() {
    const std::string package = engine::FileUtils::shared().getPackagePath();
    m_unzip = engine::make<UnzipUtil>();
    m_unzip->setSelecter(
        this, [this](UnzipUtil* u) { onUnzipProgress(u); }, [this](UnzipUtil* u) { onUnzipComplete(u); },
        [this](UnzipUtil* u) { onUnzipError(u); });
    const std::vector<std::string> filters{kPackageFolder};
    m_unzip->setRemoveString(kPackageFolder);
    // When the package cannot be opened nothing follows and the label stays at 0%.
    m_unzip->unzip(package.c_str(), kDestination, &filters);
}

void UnzipApkScene::updateProgress(float) {
    if (!m_unzip || !m_percent) return;
    m_maxCount = m_unzip->getMaxCount();
    const int count = m_unzip->getCount();
    const int percent =
        (count == 0 || m_maxCount == 0) ? 0 : static_cast<int>(static_cast<float>(count) / m_maxCount * 100);
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    m_percent->setString(text);
}

void UnzipApkScene::onUnzipComplete(UnzipUtil*) {
    if (std::FILE* marker = std::fopen(markerPath().c_str(), "wb")) std::fclose(marker);
    changeMenuScene();
}

void UnzipApkScene::onUnzipError(UnzipUtil* unzip) {
    // A damaged package stays at its percentage (no notice): copying it again would end the same way. A disk that
    // cannot take the files is the player's to mend; once the notice is closed the copy starts again from the first
    // entry and writes anew the files it had copied.
    engine::WeakPtr<UnzipApkScene> self(this);
    StorageNotice::show(unzip->storageFault(), [self] {
        if (engine::RefPtr<UnzipApkScene> scene = self.lock()) scene->startCopy();
    });
}

void UnzipApkScene::changeMenuScene() {
    auto title = MenuScene::scene();
    unschedule(&UnzipApkScene::updateProgress);
    engine::Director::shared().replaceScene(title.get());
}
