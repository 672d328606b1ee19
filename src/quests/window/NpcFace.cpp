// The quest characters' faces.
#include "quests/window/NpcFace.h"

#include <array>
#include <vector>

#include "app/PivUtility.h"
#include "ui/Widgets.h"

namespace questwindow {

namespace {

// Plays eye and mouth animations over a character's picture, and holds two helpers for quest
// windows, one for money labels and one for splitting text. NpcFace::start notes the picture and
// the character, then starts two separate loops. Each loop puts a fresh sprite on the picture,
// plays its sheet once and ends in a call that starts the next round. stop breaks both loops and
// must run before the NpcFace goes away, because the running actions point back to it.
constexpr const char* kFolder = "Image_UI_Quest/Quest_Episode/";
// The eye sheet's 15 frames take 1.5 seconds and the mouth sheet's 20 take 2, so the two loops do
// not run in step.
constexpr float kFrameSeconds = 0.1f;
constexpr int kFaceZ = 100;

// Points are in the picture's own coordinates, since the face sprites are its children; they move
// and scale with it.
struct FacePlaces {
    engine::Point eyes, mouth;
};
// Characters 0 to 8, then every later number.
constexpr std::array<FacePlaces, 10> kMirrored = {{{{78, 138}, {73, 121}},
                                                   {{55, 136}, {52, 117}},
                                                   {{55, 141}, {50, 122}},
                                                   {{61, 133}, {54, 114}},
                                                   {{50, 138}, {48, 113}},
                                                   {{47, 141}, {45, 120}},
                                                   {{62, 155}, {63, 127}},
                                                   {{55, 142}, {49, 119}},
                                                   {{60, 129}, {56, 113}},
                                                   {{56, 136}, {53, 117}}}};
constexpr std::array<FacePlaces, 10> kLeft = {{{{69, 138}, {73, 121}},
                                               {{74, 136}, {78, 117}},
                                               {{75, 141}, {79, 122}},
                                               {{69, 133}, {75, 114}},
                                               {{80, 138}, {82, 113}},
                                               {{83, 141}, {85, 120}},
                                               {{68, 155}, {67, 127}},
                                               {{75, 142}, {80, 119}},
                                               {{69, 129}, {73, 113}},
                                               {{56, 178}, {54, 150}}}};

const FacePlaces& placesOf(int npc, Side side) {
    // Clamped before the cast, because a negative number would turn into a huge index. Character
    // 12 uses entry 9 and character -1 uses entry 0.
    const std::size_t at = std::size_t(std::clamp(npc, 0, 9));
    return side == Side::Left ? kLeft[at] : kMirrored[at];
}

// Cuts a sheet into equal cells, row by row from the left. Cell sizes are cut to whole points: a
// sheet 100 wide in 3 columns gives cells of 33 starting at 0, 33 and 66, and the last point is
// unused.
std::vector<engine::RefPtr<engine::SpriteFrame>> gridFrames(engine::Texture2D* texture, int columns, int rows) {
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    const engine::Size size = texture->getContentSize();
    const float w = float(int(size.width / float(columns))), h = float(int(size.height / float(rows)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            frames.push_back(engine::SpriteFrame::create(texture, {w * float(c), h * float(r), w, h}));
    return frames;
}

}  // namespace

engine::Point eyesAt(int npc, Side side) {
    return placesOf(npc, side).eyes;
}

engine::Point mouthAt(int npc, Side side) {
    return placesOf(npc, side).mouth;
}

// May be called again for another character, as it stops the old face first. code goes into the
// names of the sheets, while npc and side only choose where the eyes and mouth sit.
void NpcFace::start(engine::Node* picture, const std::string& code, int npc, Side side, bool mirrored) {
    stop();
    m_picture = picture;
    m_code = code;
    m_npc = npc;
    m_side = side;
    m_mirrored = mirrored;
    repeatAniEye();
    repeatAniMouth();
}

// Does no harm when nothing is running, so start can call it every time. Actions are stopped
// before the sprites are let go, so neither loop can start another round.
void NpcFace::stop() {
    m_actEye = m_actMouth = nullptr;
    for (auto* part : {&m_spEye, &m_spMouth}) {
        if (*part) {
            (*part)->stopAllActions();
            if ((*part)->getParent()) (*part)->removeFromParentAndCleanup(true);
        }
        *part = nullptr;
    }
    m_picture = nullptr;
}

// One cycle of a sheet on a fresh sprite, then the next cycle; the previous sprite goes first.
void NpcFace::repeatAniEye() {
    engine::Node* picture = m_picture.get();
    if (m_spEye && m_spEye->getParent()) m_spEye->removeFromParentAndCleanup(true);
    m_spEye = nullptr;
    // Tested after the old sprite is removed, so a face without a picture is left with no eyes.
    if (!picture) return;
    engine::Texture2D* texture =
        PivUtility::initTexture(engine::String::format("ep_charc%s_eye", m_code.c_str())->text() + ".png", kFolder);
    // Without a sheet this loop simply ends; the mouth has its own and is not affected.
    if (!texture) return;
    auto frames = gridFrames(texture, 3, 5);
    m_spEye = engine::Sprite::createWithSpriteFrame(frames.front().get());
    m_spEye->setFlipX(m_mirrored);
    m_spEye->setPosition(eyesAt(m_npc, m_side));
    picture->addChild(m_spEye.get(), kFaceZ);
    auto cycle = engine::Animate::create(engine::Animation::create(frames, kFrameSeconds));
    // The sequence plays one round and then calls this method again, which removes the sprite it
    // ran on. The call uses this NpcFace directly, so the face must outlive the action or be
    // stopped first.
    m_actEye = engine::Sequence::create({cycle, engine::CallFunc::create([this] { repeatAniEye(); })});
    m_spEye->runAction(m_actEye.get());
}

void NpcFace::repeatAniMouth() {
    engine::Node* picture = m_picture.get();
    if (m_spMouth && m_spMouth->getParent()) m_spMouth->removeFromParentAndCleanup(true);
    m_spMouth = nullptr;
    if (!picture) return;
    // The name ends in _Mouth with a capital, unlike _eye, which matters where file names are
    // case-sensitive.
    engine::Texture2D* texture =
        PivUtility::initTexture(engine::String::format("ep_charc%s_Mouth", m_code.c_str())->text() + ".png", kFolder);
    if (!texture) return;
    auto frames = gridFrames(texture, 4, 5);
    m_spMouth = engine::Sprite::createWithSpriteFrame(frames.front().get());
    m_spMouth->setFlipX(m_mirrored);
    m_spMouth->setPosition(mouthAt(m_npc, m_side));
    picture->addChild(m_spMouth.get(), kFaceZ);
    auto cycle = engine::Animate::create(engine::Animation::create(frames, kFrameSeconds));
    m_actMouth = engine::Sequence::create({cycle, engine::CallFunc::create([this] { repeatAniMouth(); })});
    m_spMouth->runAction(m_actMouth.get());
}

engine::LabelTTF* moneyLabel(engine::Node& parent, const char* text, engine::Size box, engine::TextHAlignment alignment,
                             engine::Point centre, int fontSize, engine::Color3B colour, float room) {
    // Created empty because fitText sets the text, fitting it to the room given. The label is
    // owned by parent, so the returned pointer is valid only while it stays there.
    auto label = engine::LabelTTF::create("", "meiryob_0.ttf", float(fontSize), box, alignment);
    ui::fitText(*label, text, float(fontSize), room);
    label->setColor(colour);
    label->setPosition(centre);
    parent.addChild(label.get());
    return label.get();
}

// Each character in separators splits on its own, not the string as a whole. Empty pieces are
// dropped: "a\n\nb" gives a and b, so a blank line in a quest text takes no row, and an empty text
// gives an empty list.
std::vector<std::string> parseString(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no separator after it and is added here.
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

}  // namespace questwindow
