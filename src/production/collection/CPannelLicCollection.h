// The licence collection's city map (child 70 of the shop scene): the four malls, each with its own collection
// sets. An owned city opens its sets; a city the player's level has reached can be bought with gold, and the shop
// then loads again in it.
#pragma once

#include <array>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class PopupTwoButton;
class cPivSprite;
class cUIButtonAction;

class CPannelLicCollection : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kCities = 4;
    // The player level from which a city shows its price, by city.
    static constexpr int kUnlockLevel[kCities] = {0, 16, 30, 46};
    static constexpr int kPrice[kCities] = {0, 10000, 15000, 20000};

    void initWithScene(GameScene* scene);
    void ShowCollectMap();
    void BackToGamePlay() override;
    void LabelTTFWithGold();
    void LabelTTFWithCash();
    // Closes the map and loads the shop again in the city just bought, behind the loading screen.
    void loadingCity();
    void setPopupState(unsigned kind) { m_popupKind = int(kind); }

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    // A tap on a city, as the touch handler routes it.
    void tapCity(int city);
    int getSelectedCity() const { return m_selectedCity; }
    int getPopupKind() const { return m_popupKind; }
    // Whether a city shows as open, with its price, or with its padlock.
    bool isCityOpen(int city) const;
    bool showsPrice(int city) const;
    bool showsPadlock(int city) const;

private:
    void GenerateSpriteUI();
    void GenerateSpriteMap();
    void setMapVisible();
    void RemoveSpriteUI();
    void answerMove(bool yes);
    bool tapButtons(engine::Point point);

    struct City {
        engine::RefPtr<cPivSprite> thumb, lock, gold, padlock;
        engine::RefPtr<engine::LabelTTF> price;
    };

    GameScene* m_scene = nullptr;
    engine::RefPtr<cPivSprite> m_back, m_title;
    engine::RefPtr<cUIButtonAction> m_close, m_help;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel;
    std::array<City, kCities> m_cities;
    int m_popupKind = 0;
    int m_selectedCity = 0;
    engine::RefPtr<PopupTwoButton> m_question;
};
