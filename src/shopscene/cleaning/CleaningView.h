// Draws cleaning mode: the dirt on the map, the duster, rag and mop that play on a tapped dirt, the counter of
// dirt left during a full cleaning, and the gold and material drops of a cleaned dirt (it also pays the gold).
// It keeps no rules: the controller decides what happens and when. Every picture is in "Image_UI_clean/".
#pragma once

#include <array>

#include "engine/Engine.h"

class GameScene;
class DirtyThing;

class CleaningView : public engine::Node {
public:
    static constexpr const char* kFolder = "Image_UI_clean/";
    static constexpr int kToolCount = 3;  // duster, rag, mop: the kinds of dirt they take away

    void init(GameScene* scene);
    void generateSprites(int total, int left);
    void generateSpritesUI(int total, int left);
    void generateAnimations();
    // A strip of frames side by side, played once at 0.1 s a frame and ending on its first frame.
    void generateAnimationWithFile(const char* name, int kind, int frames);
    void addSpritesToScene(GameScene* scene, engine::Array* dirtList);
    void addSpritesForPlayingToScene(GameScene* scene);
    void setSpriteNumLeft(int left);
    void hideAllCleanUI();
    void showAllCleanUI();
    void removeAllCleanSpriteFromScene();
    void removeSpritesFromScene(GameScene* scene, engine::Array* dirtList, engine::Array* droppedList);
    // Pays and records the 10 gold of a cleaned dirt, then takes its picture away.
    void removeSpriteDirtyThingFromScene(GameScene* scene, DirtyThing* dirt);
    void addSpriteMtrlToScene(GameScene* scene, int materialCode, DirtyThing* dirt);
    void runAnimationCleaningWithDirty(DirtyThing* dirt);
    bool getVisibilityOfAnimationWithKind(int kind);
    void setVisibilityOfAnimationWithKind(int kind, bool visible);
    bool isDoneAnimationWithKind(int kind);

    engine::Sprite* getLeftNumber() const { return m_leftNumber.get(); }
    engine::Sprite* getTotalNumber() const { return m_totalNumber.get(); }
    engine::Sprite* getTool(int kind) const { return m_tools[std::size_t(kind)].get(); }

private:
    GameScene* m_scene = nullptr;
    engine::RefPtr<engine::Sprite> m_leftNumber, m_totalNumber, m_slash, m_counterLabel;
    std::array<engine::RefPtr<engine::Action>, kToolCount> m_toolAnimations;
    std::array<engine::RefPtr<engine::Sprite>, kToolCount> m_tools;
};
