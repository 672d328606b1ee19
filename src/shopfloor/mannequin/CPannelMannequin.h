// The mannequin panel (child 22 of the shop scene, popup state 22): one mannequin of the shop dressed with finished
// clothes from the hanger stock. It shows the body wearing the outfit being edited, the stock under six category
// tabs, the outfit's display score with its rating and the markers of a complete style set. "Koordinasi selesai"
// hands the outfit to the scene and saves it; the close button leaves without saving. The scene makes the panel
// once and reopens the same object.
#pragma once

#include <array>
#include <map>
#include <string>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class GameSceneLicenses;
class CPannelMannequinDP;
class cPivSprite;
class cUIButtonAction;
class cUICustomScroll;

// The clothes kinds a mannequin wears ("Kind" of a stock record).
namespace MannequinKind {
inline constexpr int Top = 1;
inline constexpr int Bottom = 2;
inline constexpr int OnePiece = 3;
inline constexpr int Shoes = 4;
inline constexpr int Accessory = 5;
}  // namespace MannequinKind

class CPannelMannequin : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kCategories = 6;
    enum Rating : int { kGood = 0, kLike = 1, kExcellent = 2, kPerfect = 3 };

    CPannelMannequin();
    ~CPannelMannequin() override;

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void BackToGamePlay() override;

    void initWithScene(GameScene* scene);
    void setVariableWithID(int mannequinId, engine::Array* userSetting, engine::Array* hangerItems, int sex,
                           GameSceneLicenses* licences);
    void indicateMannequinState();
    // The stock that can be shown, given again after a sale, and the rebuild of the cards from it.
    void setHangerItemList(engine::Array* items);
    void RefreshDPList();
    void setScrollEnable(bool enable);
    // The popup stack's switches: touches locked while a sale popup is up, and its question closed.
    void setTouchLock(bool locked) { m_isInputBlocked = locked; }
    void setPopupOpen(bool open);
    cUICustomScroll* getScroller();

    // The pose of the outfit being edited: sex, head (0), top and bottom poses (0 a, 1 b, 2 c).
    static void setMannequinPose();
    static int m_SEX;
    static engine::RefPtr<engine::Array> m_userSetting;
    static std::array<int, 4> m_POSE;

    // The rating label and gauge fraction of a score; `set` when the score came from IT-only scoring.
    struct ScoreShown {
        int rating = -1;  // -1: no label
        const char* label = nullptr;
        const char* sound = nullptr;
        float fraction = 0;
    };
    static ScoreShown scoreShown(int score, bool set);

    // What tests and the scene read.
    int getM_currentCategory() const { return m_category; }
    int getM_ratingShown() const { return m_rating; }
    bool isInputBlocked() const { return m_isInputBlocked; }
    engine::Array* categoryList(int category) const;

    void putInItemWithNum(int index);
    void takeAllOff();
    void completeOutfit();

private:
    void showMannequin();
    void MannequinSpritesUI();
    void MannequinSpritesDPPoint();
    void MannequinSpritesITStyle();
    void linkWithBitmap();
    void sortItem();
    void ResetDPList();
    void showItems();
    void selectCategory(int category);
    void loadClothes();
    void finishClothDownload();
    void loopCheckTouched(float dt);
    void redrawLabels();
    void tutorialTouchEnded(engine::Point point);
    engine::RefPtr<engine::Array> wornLicences() const;
    void removeFirstOfKind(int kind);
    bool sameSubtype(int a, int b) const;
    void pulse(engine::Node* node);

    GameScene* m_scene = nullptr;
    GameSceneLicenses* m_licences = nullptr;
    engine::Size m_winSize;
    unsigned m_mannequinId = 0;
    engine::RefPtr<engine::Array> m_openingOutfit = engine::Array::create();
    engine::RefPtr<engine::Array> m_hangerItems = engine::Array::create();
    std::array<engine::RefPtr<engine::Array>, kCategories> m_lists;
    int m_category = 0;
    int m_chosenIndex = 100;
    bool m_isInputBlocked = false, m_isTouchArmed = true, m_isOutfitChanged = false, m_isScoreSound = false,
         m_isSetComplete = false, m_isTutorial = false;
    int m_tutorialStage = 0;
    int m_rating = kGood;
    std::map<std::string, int> m_pendingCloths;
    engine::Point m_touchStart;
    std::array<std::array<std::string, 3>, 2> m_chestNames, m_hipNames;
    std::array<std::string, 2> m_headNames;

    engine::RefPtr<engine::Node> m_container;
    engine::RefPtr<engine::Sprite> m_body;
    std::array<engine::RefPtr<cPivSprite>, kCategories> m_tabHighlights, m_tabIcons;
    engine::RefPtr<cUIButtonAction> m_btnClose, m_btnHelp, m_btnComplete, m_btnTakeOff;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel, m_emptyLabel;
    engine::RefPtr<cPivSprite> m_ratingLabel, m_gaugeBack, m_gauge, m_completed, m_tutorialArrow;
    std::array<engine::RefPtr<cPivSprite>, 5> m_setMarkers;  // top, bottom, shoes, accessory, accessory
    engine::RefPtr<cUICustomScroll> m_list;
};
