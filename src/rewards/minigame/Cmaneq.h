// The mannequin of the coordination game window: the body of the customer's sex in the poses the picked clothes
// ask for, with the picked clothes drawn over it. It stands on the scene above the game window.
#pragma once

#include <string>

#include "engine/Engine.h"

class CmainProccess;
class GameScene;

class Cmaneq : public engine::Node {
public:
    static constexpr int kPoses = 3;  // pose letters "a", "b", "c"

    ~Cmaneq() override;
    void initWithScene(GameScene* scene, CmainProccess* controller);
    // Takes the poses from the worn items and draws the mannequin again (only while the game window is up).
    void showMannequin();
    void updateMannequinBitmap();
    void indicateMannequinState();
    // The clothing code of a worn item: subtype 2 follows the hip pose (2, 4, 6), subtype 1 the chest pose
    // (3, 1, 5), any other subtype 0.
    static int clothCode(int subtype, int chestPose, int hipPose);
    // The picture of a licence's garment for a clothing code, from the mannequin clothing table; empty for none.
    static std::string getClothTextureName(int licence, int code);
    static std::string getClothTextureNameLicense(int licence, int pose);
    // The body pictures of a sex (0 female, 1 male) by part and pose; empty where the sex has none.
    static std::string bodyPicture(int sex, int part, int pose);
    void finishDownloadIconResourceCodiGameManeq();
    void removeMannequin();

    int chestPose() const { return m_nChestPose; }
    int hipPose() const { return m_nHipPose; }
    engine::Node* body() const { return m_pMannequin.get(); }

private:
    void addLayer(const std::string& folder, const std::string& name);

    engine::Size m_winSize;
    GameScene* m_pScene = nullptr;
    CmainProccess* m_pController = nullptr;
    engine::RefPtr<engine::Node> m_pMannequin;  // holds the body and clothing layers
    int m_sex = 0;
    int m_nHeadPose = 0, m_nChestPose = 0, m_nHipPose = 0;
};
