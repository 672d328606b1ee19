// The screenshot panel (child 43 of the shop scene): a capture frame over the shop without the HUD; a tap takes a
// picture of the whole scene and saves it as a JPEG in the device gallery.
#pragma once

#include <string>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class cPivSprite;
class cUIButtonAction;

class CPannelScreenShot : public ui::TakesTouches<PivBaseLayer> {
public:
    // The gallery folder of the device, and the path of the last picture saved (empty until one is).
    static constexpr const char* kGalleryFolder = "/mnt/sdcard/DCIM/";
    static constexpr const char* kAlbum = "Glimora";
    static std::string sImagePath;
    // "Glimora%d_%d_%d_%d_%d.jpg" in the album: month from 0, day, hour, minute and second, no year.
    static std::string pictureName(int monthFromZero, int day, int hour, int minute, int second);

    CPannelScreenShot();
    ~CPannelScreenShot() override;
    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ScreenSpritesUI();
    // Takes and saves the picture; true when the file was written.
    bool screenshot();
    void RemoveSpritesFromScene();
    void ShowUi(float dt = 0);
    void BackToGamePlay() override;

    bool isShooting() const { return m_isShooting; }

private:
    engine::Size m_winSize;
    bool m_isShooting = false;
    engine::RefPtr<cPivSprite> m_center, m_corners[4];
    engine::RefPtr<cPivSprite> m_cancelButton;
    engine::RefPtr<engine::LabelTTF> m_cancelLabel;
};
