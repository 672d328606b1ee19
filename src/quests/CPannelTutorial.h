// The tutorial overlay: the guide "Dizevaz" leads a new player through 23 steps in four chapters (sewing,
// mannequin, decoration, orders). It lives on the shop scene while tutorial mode is on, holds the current step,
// draws the step's dialog, instruction, pointer or bonus box over the shop, takes the taps on its own buttons and
// grants the chapter bonuses. Most steps are finished by the screen the player is sent to, which reads the step
// here, takes the overlay's sprites down, sets the next step and calls TutorialSprites.
#pragma once

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class PivSoundManager;
class cUIButtonAction;

class CPannelTutorial : public ui::TakesTouches<PivBaseLayer> {
public:
    void initWithScene(int step);
    int getM_isTutorialStep();
    // Also the shop scene's current step, which its map taps read.
    void setM_isTutorialStep(int step);
    // Draws the current step after its delay.
    void TutorialSprites();
    // The scheduled drawing of the current step; it runs once per TutorialSprites.
    void TutorialSpritesWithMain(float dt);
    void RemoveSpritesFromMain();
    void RemoveSpritesFromSpritePoint();
    // The sewing machine on the map answers a tap at steps 3 and 19 only while this holds. It stays for the whole
    // step: a tap on a machine whose clerk is not ready shows a popup and must not use it up, and while the
    // sewing panel is open it holds the screen itself.
    bool takeSewingMachinePermission();
    // The mannequin on the map opens its panel at step 7 once the step's arrow is drawn, and only once: in the
    // tutorial the panel closes only by finishing the step.
    bool takeMannequinPermission();
    // The courier who picks the tutorial's order up answers a tap once step 20 has told the player to tap him.
    bool allowsCourierTap() const;
    // Set once the pointer of step 7 or the order button copy of step 18 is drawn; the copy answers only then.
    bool getM_isTargetReady() const { return m_isTargetReady; }
    void setM_isFurnitureType(int type);
    int getM_isFurnitureType() const { return m_isFurnitureType; }
    bool IsWaitTime() const { return m_isWaitTime; }
    void BackToGamePlay() override;

    void GenerateSpriteAnimation();
    void Particle();
    // A sprite's rectangle in its parent's space: position less the anchored, scaled size.
    static engine::Rect GetRectWithSprite(engine::Node* sprite);
    // The same rectangle in screen points, which is what a touch is tested against.
    static engine::Rect screenRectOf(engine::Node* sprite);

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    // What is up, for the screens and tests that look at the overlay.
    engine::Node* getConfirmButton() const;
    engine::Node* getHighlightFrame() const { return m_pHighlightFrame.get(); }
    engine::Node* getMenuCopy() const { return m_pMenuCopy.get(); }
    engine::Node* getPointArrow() const { return m_pPointArrow.get(); }
    engine::Node* getTargetSprite() const { return m_pTargetSprite.get(); }
    engine::LabelTTF* getTextLabel() const { return m_pTextLabel.get(); }
    engine::Node* getTalkBox() const { return m_pTalkBox.get(); }

private:
    void onConfirm();
    void grantBonus();
    void onHighlightTap();
    // The step's popup state, unless an event alert holds the screen.
    void takeScreen();
    void buildDialog();
    void buildInstruction();
    void buildBonus();
    void buildPointer();
    void buildMessage();
    void addTalkBox(const char* image, engine::Point at, int z);
    void addText();
    void addDimmer();
    void addConfirmButton(engine::Node& parent, engine::Point at);
    void addHighlight(const char* copyImage, engine::Point at);
    void pointAtSewingMachine();
    void pointAtMannequin();
    // The arrow on the map's sprite, at the point in the sprite's space.
    void pointArrowOn(engine::Sprite& sprite, engine::Point at);
    void clearMakingAndRelocation();

    GameScene* m_pGameScene = nullptr;
    engine::Size m_winSize;
    int m_isTutorialStep = 0;
    bool m_isWaitTime = false;
    int m_isFurnitureType = 0;
    bool m_isTargetReady = false;
    bool m_sewingPermission = false;
    bool m_mannequinPermission = false;
    bool m_courierPermission = false;
    PivSoundManager* m_pSoundManager = nullptr;

    engine::RefPtr<engine::Sprite> m_pDimmer, m_pTalkBox, m_pEye, m_pMouth, m_pHighlightFrame, m_pPointArrow,
        m_pMenuCopy, m_pBonusBack, m_pGoldIcon, m_pExpIcon, m_pRoomPicture;
    engine::RefPtr<engine::LabelTTF> m_pTextLabel, m_pBonusTitle, m_pGoldLabel, m_pExpLabel;
    engine::RefPtr<cUIButtonAction> m_pBtnConfirm;
    engine::RefPtr<engine::Node> m_pParticle;
    engine::WeakPtr<engine::Node> m_pTargetSprite;  // the map's sprite that carries the arrow
};
