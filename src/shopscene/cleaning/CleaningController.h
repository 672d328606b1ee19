// Cleaning mode: dust on hangers, stains on mannequins and water on the floor, which the player taps away for 10
// gold each. A shop left alone long enough starts fully dirty, and clearing it all shows the all-clean panel with
// its reward; otherwise a new dirt comes every 60 seconds of play. The controller holds the rules and the frame
// step, CleaningData the lists, DirtyThing one dirt and DroppedMtrl one dropped material; CleaningView draws.
#pragma once

#include "engine/Engine.h"

class GameScene;
class CleaningView;
class CPannelAllClean;
class PivSpriteMap;

// What a dirt is; the cleaning tool that takes it away has the same number.
namespace DirtKind {
inline constexpr int Dust = 0;   // on a hanger
inline constexpr int Stain = 1;  // on a mannequin
inline constexpr int Water = 2;  // on a floor tile
}  // namespace DirtKind

class DirtyThing : public engine::Node {
public:
    void initWithKind(int kind, engine::Point position);
    void generateSprite();
    int getKind() const { return m_kind; }
    engine::Point getM_position() const { return m_position; }
    engine::Sprite* getM_sprite() const { return m_sprite.get(); }
    void forgetSprite() { m_sprite = nullptr; }
    PivSpriteMap* getM_ownerSprite() const { return m_ownerSprite; }
    void setM_ownerSprite(PivSpriteMap* owner) { m_ownerSprite = owner; }

private:
    engine::Point m_position;  // in map-layer points
    engine::RefPtr<engine::Sprite> m_sprite;
    int m_kind = DirtKind::Dust;
    PivSpriteMap* m_ownerSprite = nullptr;  // the hanger's, mannequin's or floor tile's sprite; the map owns it
};

class DroppedMtrl : public engine::Node {
public:
    // Keeps the code only when the material table knows it, else 0; the count is always 1.
    void initWithIdx(int code);
    int getCode() const { return m_code; }
    int getCount() const { return m_count; }

private:
    int m_code = 0;
    int m_count = 1;
};

class CleaningData : public engine::Node {
public:
    void initWithGameScale(GameScene* scene);
    engine::Array* getDirtList() const { return m_dirtList.get(); }
    engine::Array* getDroppedList() const { return m_droppedList.get(); }
    int getGeneratedCount() const { return m_generatedCount; }
    void setGeneratedCount(int count) { m_generatedCount = count; }
    int getCountOfLeftAllTrashes() const { return int(m_dirtList->count()); }
    // A new dirt on the owner sprite, moved for dust by -20 in x and for water by (-15, -5).
    DirtyThing* generateDirtyThingWithKind(int kind, PivSpriteMap* ownerSprite);
    // Draws whether a cleaned dirt drops a material; when it does, the material is listed and requested.
    bool generateMtrl();
    // The material a drop gives, by the server's count of the player's drops so far: a fixed sequence for the
    // first fifteen, then the drop table of the player's level.
    static int dropCodeFor(int cleanCount);

private:
    GameScene* m_scene = nullptr;
    engine::RefPtr<engine::Array> m_dirtList;     // DirtyThing, in the order made
    engine::RefPtr<engine::Array> m_droppedList;  // DroppedMtrl of the last drop
    int m_generatedCount = 0;                     // dirt made since the last full start
};

class CleaningController : public engine::Node {
public:
    // Full cleaning ends with the all-clean panel; cleaning during play adds dirt by the clock.
    static constexpr int kModeFull = 0;
    static constexpr int kModePlaying = 1;
    // The visit term of a shop left alone long enough to start fully dirty.
    static constexpr int kFullyDirtyTerm = 100;

    CleaningController();
    ~CleaningController() override;
    void initWithScene(GameScene* scene);
    void MakeAllTrashWithTime(int term);
    void startCleaningMode();
    void startCleaningModeAtGamePlaying();
    void addTrashByTimer();
    bool isCanAddTrash();
    // The new dirt, or null when no place for it was found.
    DirtyThing* generateDirtyThingWithKind(int kind);
    void updateFrame(float dt);
    // True when the tap hit a dirt.
    bool touchCleanEndedWithLocation(engine::Point point);
    bool isDoingCleaningAnimate();
    void finishCleaningMode();

    int getMode() const { return m_mode; }
    CleaningData* getData() const { return m_data.get(); }
    CleaningView* getView() const { return m_view.get(); }
    CPannelAllClean* getAllCleanPanel() const { return m_allClean.get(); }
    void forgetAllCleanPanel();
    float getDirtTimer() const { return m_dirtTimer; }

private:
    void allClean();

    GameScene* m_scene = nullptr;  // the scene owns the controller
    engine::RefPtr<CleaningData> m_data;
    float m_dirtTimer = 0;  // seconds of play towards the next dirt
    engine::RefPtr<CleaningView> m_view;
    engine::RefPtr<CPannelAllClean> m_allClean;
    int m_mode = kModeFull;
};
