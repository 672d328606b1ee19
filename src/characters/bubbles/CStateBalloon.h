// A short speech bubble over a character's head, showing its mood or what it wants. The shop scene keeps the
// bubbles in a list and sweeps them every 2 s; a bubble lives through one sweep and goes at the next.
#pragma once

#include "engine/Engine.h"

class GCharacter;

// The kinds of bubble the behaviour asks for.
namespace BalloonKind {
inline constexpr int Like = 2;
inline constexpr int Hey = 3;
inline constexpr int Exclamation = 4;
inline constexpr int Yes = 9;
inline constexpr int LikeIt = 10;
inline constexpr int Complete = 11;
inline constexpr int YesSir = 12;
inline constexpr int Question = 19;
inline constexpr int Good = 23;
inline constexpr int Excellent = 24;
inline constexpr int Mannequin = 25;
inline constexpr int DressRoom = 26;
inline constexpr int ParcelToSend = 27;
inline constexpr int Bad = 28;
inline constexpr int OrderArrived = 30;
inline constexpr int Hanger = 31;
inline constexpr int ShopTooSmall = 40;
inline constexpr int ShopIsLarge = 41;
inline constexpr int DecoAdmirer = 42;
inline constexpr int License = 43;
inline constexpr int Perfect = 44;
inline constexpr int Why = 45;
inline constexpr int Bag = 46;
inline constexpr int Thanks = 47;
}  // namespace BalloonKind

class CStateBalloon : public engine::Object {
public:
    static constexpr int kStartLife = 2;
    static constexpr const char* kFolder = "Image_UI_popup/phone/bubble/";

    ~CStateBalloon() override;

    void InitBalloonWithType(int kind, int life);
    // Builds the bubble of that kind on the character's avatar; an unknown kind shows nothing.
    void BalloonWithKind(int kind, GCharacter* character);
    // One sweep: the bubble loses one life; false once it has none left.
    bool isLive();
    // Every frame of the shop: a bubble over a character near the screen's edge is moved onto the screen, its icon
    // and text with it. A bubble whose character is not on the stage stays where it was built.
    void keepOnScreen();

    int getKind() const { return m_kind; }
    int getLife() const { return m_life; }
    engine::Sprite* getBalloon() const { return m_balloon.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::LabelTTF* getLabel() const { return m_label.get(); }

private:
    int m_kind = 0;
    int m_life = kStartLife;
    engine::RefPtr<engine::Sprite> m_balloon;
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::LabelTTF> m_label;
    // Where the bubble, its icon and its text were built, on the character's avatar.
    engine::Point m_balloonAt, m_iconAt, m_labelAt;
};
