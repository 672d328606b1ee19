// A layered, animated avatar: 40 body parts, 40 clothing parts and 70 extra parts, laid out every animation step
// from the current frame's layer records and drawn in the order of its draw list. Clothing is put on by item id;
// an item may bring sub-parts that are put on with it. Map characters and panel avatars share the class.
#pragma once

#include <array>
#include <cstdint>

#include "characters/GameIsoSprite.h"
#include "characters/avatar/PivdataTables.h"
#include "engine/Engine.h"

class CbaseSprite;
class CtextureManager;
class GCharacter;

// Clothing slots of the avatar (the list of 40 entries, of which 0-21 are used).
namespace ClothSlot {
inline constexpr int Hair = 0;
inline constexpr int Top = 9;
inline constexpr int Bottom = 10;
inline constexpr int Shoes = 6;
inline constexpr int Carried = 15;  // the carrying pose
inline constexpr int FirstMirror = 16;
inline constexpr int Count = 40;
}  // namespace ClothSlot

// Layer parts with a meaning of their own.
namespace LayerPart {
inline constexpr int Head = 14;     // also draws the clothing slots 0, 1, 2 and 12
inline constexpr int Carried = 15;  // no body part
inline constexpr int LastBodyPart = 39;
}  // namespace LayerPart

inline constexpr int kOnePieceKind = 10;

class CpivCharacter : public GameIsoSprite {
public:
    static constexpr int kBodyParts = 40;
    static constexpr int kClothParts = 40;
    static constexpr int kExtraParts = 70;
    static constexpr int kMaxDrawList = 150;
    static constexpr int kMaxQueue = 150;
    static constexpr double kStepSeconds = 0.043;
    static constexpr float kBoxWidth = 100, kBoxHeight = 125;

    // A map character's avatar; with `async` its part changes are queued and looked up on the worker.
    CpivCharacter(GCharacter* character, bool async);
    // A panel avatar.
    CpivCharacter();
    ~CpivCharacter() override;

    // --- preparation ---
    void prepareForRendering(int sex);
    void readyToRender(int sex, const int* clothes, int animation);
    void linkWithTextureManager(CtextureManager* manager);
    void setChildren();
    void linkBaseParts(int sex);

    // --- clothing ---
    bool setClothesWithSubParts(int slot, int item);
    void setSetClothes(int a, int b, int c, int d, int e, int f);
    void setSetClothes(const int* list);  // six items for the slots 0, 1, 2, 9, 10, 6
    void setClothes(const int* list);     // 16 items for the slots 0-15
    void clothesAllOff();
    void removeClothesWithKind(int slot);
    void ItemRemoveWithKind(int slot);
    void ItemSetWithKind(int kind, int item) {}
    bool isOnepiece(int kind, int item);
    void setDefaultClothForOnepiece(int which);
    void setLift(int pose);
    const int* getClothesInfo() const { return m_clothes.data(); }
    int getClothAt(int slot) const { return slot >= 0 && slot < ClothSlot::Count ? m_clothes[slot] : 0; }
    int getSex() const { return m_sex; }
    int getAnimationID() const { return m_animationNumber; }
    void setClothType(int type) { m_clothType = type; }
    int getClothType() const { return m_clothType; }
    // The texture kind of a clothing slot.
    static int kindOfSlot(int slot);
    // The mirror slot of a slot, or -1.
    static int mirrorOfSlot(int slot);

    // --- animation ---
    void setAnimationById(int n);
    void setAnimation(int n) { setAnimationById(n); }
    void setAnimation(int n, int facing) { setAnimationById(facing == -1 ? -n : n); }
    void setAnimation(int n, int facing, bool carrying) { setAnimation(n, facing); }
    void setAnimation(int n, int facing, int loops) {
        setAnimation(n, facing);
        m_loopCount = loops;
    }
    void setAnimationAndLoopCount(int n, int loops) {
        setAnimationById(n);
        m_loopCount = loops;
    }
    void callbackEndAnimation();
    bool isAnimationEnded() const { return m_isAnimationEnded; }
    void setAnimationEnded(bool ended) { m_isAnimationEnded = ended; }
    void goOneFrame();
    void goOneFrame(int frames);
    void makeFrameAni();

    // The map character's step: at most one behaviour step each 0.043 s of accumulated frame time.
    void updateAniFrame(float dt);
    // A step for avatars shown over a panel: no behaviour, movement or visibility.
    void updateAniFrameByPopPup(float dt);
    bool isPopupStateToRender() const;
    void checkVisible();
    void setFlipCharacter(float flip) { m_flip = flip; }
    float getFlip() const { return m_flip; }
    void setCoord(float x, float y) { m_coord = {x, y}; }
    engine::Point getCoord() const { return m_coord; }
    void setScaleObject(float scale);
    void setAsyncReadTextureAndSet() { m_isAsync = true; }
    bool isAsync() const { return m_isAsync; }
    void removeSpriteFromLayer(engine::Node* layer);
    void setActive(bool active) { m_isActive = active; }
    bool isActive() const { return m_isActive; }
    GCharacter* getCharacter() const { return m_character; }

    // Applies the newest queued part change, if any.
    void extractPartQueue();
    int queuedPartChanges() const { return m_queueCount; }

    // What the current frame draws, in order.
    int drawListCount() const { return m_drawCount; }
    CbaseSprite* drawListAt(int i) const { return i >= 0 && i < m_drawCount ? m_drawList[i] : nullptr; }
    CbaseSprite* bodyPart(int kind) const { return m_bodyParts[kind].get(); }
    CbaseSprite* clothPart(int slot) const { return m_clothParts[slot].get(); }

    // --- engine sprite ---
    void update(float dt) override;
    void draw() override;
    virtual void kill();
    virtual void updateFrame(float dt, int frames);
    virtual void callBackAnimation() { m_isAnimationEnded = true; }
    const char* kindName() const override { return "CpivCharacter"; }
    // On the screen's listing a map character is "person <role> <slot> <animation>" over its touch box.
    std::string automationText() const override;
    engine::Rect automationBox() const override;

private:
    void initVariables();
    template <class Visit>
    void forEachPart(Visit visit);
    void linkBasePart(int kind);
    void linkItem(int slot, int item);
    void linkItemNow(int slot, int item);
    void queuePartChange(int slot, int item);
    void dropExtraParts();
    void makeLayer(const _ANIDATA_LAYER& layer);
    void makeBasePartLayer(const _ANIDATA_LAYER& layer);
    void makeItemPartLayer(const _ANIDATA_LAYER& layer, CbaseSprite* sprite);
    void makeExtraPart(const _ANIDATA_LAYER& layer);
    void placeLikeLayer(const _ANIDATA_LAYER& layer, CbaseSprite* sprite) const;
    void appendToDrawList(CbaseSprite* sprite);
    void insertIntoDrawList(CbaseSprite* sprite, int index);
    bool slotHoldsRecord(int slot) const;

    GCharacter* m_character = nullptr;  // the character owns its avatar
    CtextureManager* m_textureManager = nullptr;
    std::array<engine::RefPtr<CbaseSprite>, kBodyParts> m_bodyParts;
    std::array<engine::RefPtr<CbaseSprite>, kClothParts> m_clothParts;
    std::array<engine::RefPtr<CbaseSprite>, kExtraParts> m_extraParts;
    std::array<bool, kExtraParts> m_extraLoaded{};
    int m_extraCount = 0;
    std::array<CbaseSprite*, kMaxDrawList> m_drawList{};
    int m_drawCount = 0;
    const _ANIMATION_DATA* m_animation = nullptr;
    const _FRAMEDATA* m_frame = nullptr;
    const _ANIDATA_LAYER* m_layer = nullptr;
    int m_frameCounter = 0;
    int m_animationNumber = -1;
    bool m_hasAnimation = false;  // -1 is also "animation 1 mirrored"
    int m_loopCount = -1;
    float m_objectScale = 1.0f;
    bool m_isAsync = false;
    float m_accumulator = 0;
    struct PartChange {
        int slot;
        int item;  // -1: a body part
    };
    std::array<PartChange, kMaxQueue> m_queue{};
    int m_queueCount = 0;
    float m_flip = 1.0f;
    engine::Point m_coord;
    int m_clothType = -1;
    bool m_isActive = false;
    int m_sex = 0;
    std::array<int, ClothSlot::Count> m_clothes{};
    bool m_isAnimationEnded = true;
};
