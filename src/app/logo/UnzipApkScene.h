// The first-run unpacking: copies the package's resources into the resource root once, shows the percentage,
// and writes a marker file when the copy is complete. With the marker present it hands over to the title scene
// at once. A copy that the disk cannot take says so and starts again when the player closes the message.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

class UnzipUtil;

class UnzipApkScene : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();
    // The marker of a finished copy: "1.0.0.dat" directly in the writable folder.
    static std::string markerPath();

    UnzipApkScene();
    ~UnzipApkScene() override;
    bool init();
    void onEnter() override;
    void update(float dt) override;

    // For the screen's tests.
    const UnzipUtil* extractor() const { return m_unzip.get(); }
    engine::LabelTTF* percentLabel() const { return m_percent.get(); }

private:
    void buildScreen();
    void startCopy();
    void updateProgress(float dt);
    void onUnzipComplete(UnzipUtil* unzip);
    void onUnzipError(UnzipUtil* unzip);
    void onUnzipProgress(UnzipUtil* unzip) {}
    void changeMenuScene();

    engine::Size m_winSize;
    engine::RefPtr<engine::Sprite> m_back, m_message;
    engine::RefPtr<engine::LabelTTF> m_percent;
    engine::RefPtr<UnzipUtil> m_unzip;
    int m_maxCount = 0;
};
