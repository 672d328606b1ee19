// The level-up window, shown through the popup stack, and the new-item window that its confirm button opens.
//
// The level-up window announces the new level with its number and the features it unlocks, refills the action
// points, saves the tutorial step of the first levels and asks for the order list. The new-item window then shows
// the furniture and licences of the new level, four at a time, and closing it decides what comes next: the
// licence book, a notice, the daily bonus or the tutorial's next chapter. It pops the level-up entry off the
// popup stack.
#pragma once

#include <string>
#include <vector>

#include "ui/PivBaseLayer.h"

class GameScene;
class PivSoundManager;
class cPivIcon;
class cUIButtonAction;

// The flag bits of PivGameData::getLevelUpPopupState.
namespace LevelUpFlag {
inline constexpr int Normal = 1;
inline constexpr int Unlock = 2;
inline constexpr int Staff = 8;
inline constexpr int Mannequin = 16;
inline constexpr int DressRoom = 32;
inline constexpr int SewingMachine = 64;
inline constexpr int Hanger = 128;
}  // namespace LevelUpFlag

class CLevelUpNewItem;

class CPannelLevelUp : public PivBaseLayer {
public:
    CPannelLevelUp();
    ~CPannelLevelUp() override;
    void init(GameScene* scene);
    void showLevelUp(int levelUpPopupState);
    void levelUpSpriteNormal();
    void levelUpSpriteAdd();
    void showParticle();
    void loopCheckTouched(float dt);
    void onBtnOK(engine::Object* sender);
    void backToGamePlay();
    void removeSpritesFromNormal();
    void removeSpritesFromAdd();

    // The icon names of the features a flag set unlocks, in the order shown.
    static std::vector<const char*> featureIcons(int flags);

    int getM_nFlags() const { return m_nFlags; }
    engine::Node* getBack() const { return m_pBack.get(); }
    const std::vector<engine::RefPtr<engine::Sprite>>& digits() const { return m_digits; }
    const std::vector<engine::RefPtr<engine::Sprite>>& icons() const { return m_icons; }
    cUIButtonAction* getConfirmButton() const { return m_pBtnOK.get(); }
    CLevelUpNewItem* getNewItem() const;

private:
    void addDigits(float y);
    void addConfirm();
    void removeSprites();

    engine::Size m_winSize;
    GameScene* m_pScene = nullptr;
    int m_nFlags = 0;
    unsigned m_nOldPopupState = 0;
    PivSoundManager* m_pSoundManager = nullptr;
    engine::RefPtr<engine::Sprite> m_pBack;
    std::vector<engine::RefPtr<engine::Sprite>> m_digits, m_icons;
    engine::RefPtr<engine::LabelTTF> m_pListLabel;
    engine::RefPtr<cUIButtonAction> m_pBtnOK;
    engine::WeakPtr<CLevelUpNewItem> m_pNewItem;
};

// One icon of the new-item window: the loading mark until the picture has downloaded, then the picture at scale 0,
// which the window grows in. The furniture and the licence icons differ only in where the picture is found.
class NewItemIcon : public engine::Node {
public:
    bool isReady() const { return m_ready; }

protected:
    // A fresh holder with the picture or the loading mark; a download that arrives builds it again.
    void showIcon();
    void loadPicture();
    void pictureArrived();
    // Drops the pending download callbacks and everything shown.
    void removeIcon();
    engine::Sprite* picture() const { return m_sprite.get(); }
    virtual const char* pictureFolder() const = 0;
    virtual std::string pictureFile() const = 0;

    int m_index = 0;
    engine::RefPtr<engine::Dictionary> m_record;

private:
    engine::RefPtr<cPivIcon> m_icon;
    engine::RefPtr<engine::Sprite> m_sprite;
    bool m_ready = false;
};

// One furniture icon of the new-item window.
class CPannelLevelUpFIcon : public NewItemIcon {
public:
    void initFur(int index);
    void setFurniture(engine::Dictionary* record);
    void FurIcon() { showIcon(); }
    void GenerateSpriteFurnitureIcon() { loadPicture(); }
    void finishDownloadIconResourceDP() { pictureArrived(); }
    engine::Sprite* FurnitureIcon() const { return picture(); }
    void removeSpritesFurniture() { removeIcon(); }
    std::string imageName() const;

private:
    const char* pictureFolder() const override { return "/Icon"; }
    std::string pictureFile() const override { return imageName(); }
};

// One licence icon of the new-item window.
class CPannelLevelUpIcon : public NewItemIcon {
public:
    void initLic(int index);
    void setLicense(engine::Dictionary* record);
    void LicIcon() { showIcon(); }
    void GenerateSpriteIcon() { loadPicture(); }
    void finishDownloadIconResource() { pictureArrived(); }
    engine::Sprite* LicenseIcon() const { return picture(); }
    void removeSprites() { removeIcon(); }

private:
    const char* pictureFolder() const override { return "/Icon/MannequinItem"; }
    std::string pictureFile() const override;
};

class CLevelUpNewItem : public engine::Layer {
public:
    explicit CLevelUpNewItem(unsigned oldPopupState);
    ~CLevelUpNewItem() override;

    void initNewItemArr();
    void SpriteNewItem();
    void SpriteNewItemIcon();
    void FurnitureDownLoadAction(float dt);
    void LicenseDownLoadAction(float dt);
    void StartFurnitureAction();
    void StartLicenseAction();
    void FurnitureRepeatAction();
    void LicenseRepeatAction();
    void loopCheckTouched(float dt);
    void onBtn_ok(engine::Object* sender);
    void BacktoGamePlay();
    void RemoveSpritesFromNewItem();

    // The icons of a carousel page: page p of n items shows 4p to 4p + 3 (the last page the rest).
    static std::pair<int, int> pageRange(int page, int count);
    // The page after p: with at most four items always 0, else the next page, back to 0 after the last.
    static int nextPage(int page, int count);

    engine::Array* getNewFurnitures() const { return m_newFurnitures.get(); }
    engine::Array* getNewLicenses() const { return m_newLicenses.get(); }
    bool hasNoFurniture() const { return m_bNoFurniture; }
    engine::Node* getWindow() const { return m_pWindow.get(); }
    cUIButtonAction* getConfirmButton() const { return m_pBtnOk.get(); }

private:
    void startPage(engine::Array* icons, int page, bool furniture, bool first);

    GameScene* m_pScene = nullptr;
    unsigned m_nOldPopupState = 0;
    engine::RefPtr<engine::Sprite> m_pDimmer, m_pWindow;
    engine::RefPtr<engine::LabelTTF> m_pTitle, m_pFurnitureLabel, m_pLicenseLabel;
    engine::RefPtr<cUIButtonAction> m_pBtnOk;
    engine::RefPtr<engine::Array> m_newFurnitures, m_newLicenses, m_furnitureIcons, m_licenseIcons;
    bool m_bNoFurniture = false;
    int m_nLicensePage = 0, m_nFurniturePage = 0;
};
