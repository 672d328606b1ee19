// The blinking eyes and moving mouth over a quest character's picture: a 3 x 5 sheet of eye frames and a 4 x 5
// sheet of mouth frames, 0.1 s a frame, one cycle after another for as long as the picture is up.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace questwindow {

// Where the overlays sit on the picture, by the character's number: as drawn on the left of the screen, or as
// drawn mirrored on the right.
enum class Side { Left, RightMirrored };
engine::Point eyesAt(int npc, Side side);
engine::Point mouthAt(int npc, Side side);

class NpcFace {
public:
    NpcFace() = default;
    NpcFace(const NpcFace&) = delete;
    NpcFace& operator=(const NpcFace&) = delete;
    ~NpcFace() { stop(); }
    // The character's pictures are "ep_charc<code>", "ep_charc<code>_eye" and "ep_charc<code>_Mouth".
    void start(engine::Node* picture, const std::string& code, int npc, Side side, bool mirrored);
    void stop();
    engine::Sprite* eyes() const { return m_spEye.get(); }
    engine::Sprite* mouth() const { return m_spMouth.get(); }

private:
    void repeatAniEye();
    void repeatAniMouth();

    engine::WeakPtr<engine::Node> m_picture;
    std::string m_code;
    int m_npc = 0;
    Side m_side = Side::Left;
    bool m_mirrored = false;
    engine::RefPtr<engine::Sprite> m_spEye, m_spMouth;
    engine::RefPtr<engine::Action> m_actEye, m_actMouth;  // the running cycles
};

// The gold count of the quest windows, right-aligned in a box centred on (305, 302): it ends 7 points before the
// cash coin (from 372), and is written smaller where it would come closer than 2 points to its own coin (267 to 291),
// which a gold of ten digits keeps 4 points from.
inline constexpr engine::Size kGoldCountBox{120, 20};
inline constexpr engine::Point kGoldCountAt{305, 302};
inline constexpr float kGoldCountRoom = 72;
// A label of a fixed box centred on a point of the parent, in points (the money of the quest windows), written
// smaller where the text would not fit its box, or the room given where that is narrower.
engine::LabelTTF* moneyLabel(engine::Node& parent, const char* text, engine::Size box, engine::TextHAlignment alignment,
                             engine::Point centre, int fontSize, engine::Color3B colour, float room = 0);

// Splits a text at any of the separator characters; empty pieces are skipped.
std::vector<std::string> parseString(const std::string& text, const std::string& separators);

}  // namespace questwindow
