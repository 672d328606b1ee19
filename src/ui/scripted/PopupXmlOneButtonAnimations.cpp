// The richer kinds of the scripted popup: the gift box, the guide's blinking and talking face, the typewriter
// text, the story picture and the reward pictures.
#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "net/PMPManagerAndroid.h"
#include "net/platform/MobilePivImpl.h"
#include "shopscene/PopupState.h"
#include "ui/Layering.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/PopupTables.h"
#include "ui/scripted/FrameStrip.h"
#include "ui/scripted/PopupXmlOneButton.h"

namespace {
// Runs the moving parts of the popup on sprites and actions that it adds as children. Box and face
// cut a picture into frames through stripOf; the box plays once, while eyes and mouth end each
// pass with a callback that builds the next one. The typewriter is driven by the scheduled
// loopSetMent, which has aniStringMent place characters and lets delayTime mark the end that
// onBtnOk waits for. Pictures that are not there yet show a loading icon until their finish method
// runs. The callbacks use the popup directly, so their sprites must not outlive it.
constexpr const char* kFolder = "UI_Resources/";
constexpr int kFaceZ = 100;
// Sets the length of a pass: if the strips yield their whole grid, the eyes' 3 by 5 frames last
// 1.5 seconds and the mouth's 4 by 5 last 2, so the two drift apart instead of moving in step.
constexpr float kFaceFrameSeconds = 0.1f;
constexpr float kBoxFrameSeconds = 0.2f;
constexpr float kMentFinishDelay = 0.8f;
constexpr float kProfileWidth = 50;

// Returns null and leaves `first` untouched when the picture gives no frames, so callers test the
// result before they use the frame. The first frame is copied out before the list is moved into
// the animation, after which the list can't be relied on.
engine::RefPtr<engine::Animation> stripOf(const std::string& file, int columns, int rows, float seconds,
                                          engine::RefPtr<engine::SpriteFrame>* first) {
    auto frames = ui::cutFrames(PivUtility::initTexture(file), columns, rows);
    if (frames.empty()) return nullptr;
    *first = frames.front();
    return engine::Animation::create(std::move(frames), seconds);
}
}  // namespace

void PopupXmlOneButton::GenerateSpriteAnimation() {
    engine::RefPtr<engine::SpriteFrame> first;
    auto animation = stripOf(std::string(kFolder) + "ani_box.png", 4, 4, kBoxFrameSeconds, &first);
    if (!animation) return;
    m_boxSprite = engine::Sprite::createWithSpriteFrame(first.get());
    m_boxSprite->setPosition(140, 125);
    // The box picture is drawn for the retina display, so other displays show it at half size.
    m_boxSprite->setScale(PivUtility::isRetinaDisplay() ? 1.0f : 0.5f);
    addChild(m_boxSprite.get(), ZOrder::Top);
    // Only prepared here; it starts when setEnableBoxAni runs it on the box sprite.
    m_boxAnimation = engine::Animate::create(animation);
    m_openBoxSprite = PivUtility::makeSprite("OpenBox", kFolder, {140, 147}, {0.5f, 0.5f});
    if (m_openBoxSprite) addChild(m_openBoxSprite.get(), ZOrder::Top);
}

void PopupXmlOneButton::setEnableBoxAni(bool enable) {
    if (!enable) {
        removeBoxAnimation();
        return;
    }
    // Builds the box on demand, so enabling also works after removeBoxAnimation has taken it away.
    // If the picture is missing, sprite and animation stay null and nothing is run.
    if (!m_boxAnimation) GenerateSpriteAnimation();
    if (!m_boxSprite || !m_boxAnimation) return;
    // The fields hold plain actions, while a sequence takes only actions with an end, hence the
    // casts. A callback that was not set casts to null, and then the animation runs alone.
    auto* animate = dynamic_cast<engine::FiniteTimeAction*>(m_boxAnimation.get());
    auto* callback = dynamic_cast<engine::FiniteTimeAction*>(m_boxCallback.get());
    if (!animate) return;
    if (callback)
        m_boxSprite->runAction(engine::Sequence::create({engine::RefPtr<engine::FiniteTimeAction>(animate),
                                                         engine::RefPtr<engine::FiniteTimeAction>(callback)})
                                   .get());
    else
        m_boxSprite->runAction(animate);
}

// Clears sprite and animation together, which is what makes a later setEnableBoxAni(true) build
// new ones. The callback is kept for that next run.
void PopupXmlOneButton::removeBoxAnimation() {
    if (!m_boxSprite || !m_boxAnimation) return;
    m_boxSprite->stopAllActions();
    m_boxSprite->removeFromParentAndCleanup(true);
    m_boxAnimation.reset();
    m_boxSprite.reset();
    if (m_openBoxSprite) m_openBoxSprite->removeFromParentAndCleanup(true);
    m_openBoxSprite.reset();
}

void PopupXmlOneButton::startFace(bool questComplete) {
    (void)questComplete;
    repeatAniEye();
    repeatAniMouth();
}

// One pass of the face strip, then the next one: the face moves for as long as the popup is open.
void PopupXmlOneButton::repeatAniEye() {
    // The sprite of the last pass has to go first, or each pass would leave another one in the
    // popup.
    removeEyeEffect();
    engine::RefPtr<engine::SpriteFrame> first;
    auto animation = stripOf(MakeStr("%s%s.png", kFolder, "ruda_eye"), 3, 5, kFaceFrameSeconds, &first);
    if (!animation) return;
    m_eyeSprite = engine::Sprite::createWithSpriteFrame(first.get());
    // For a completed quest the eyes move by (-60, -16), and the mouth in repeatAniMouth moves by
    // the same. The mouth must stay 5 to the left of the eyes and 20 below them in both layouts.
    m_eyeSprite->setPosition(m_kind == POPUP_XML_QUEST_COMPLETE ? engine::Point{75, 219} : engine::Point{135, 235});
    addChild(m_eyeSprite.get(), kFaceZ);
    m_eyeAnimation = engine::Sequence::create(
        {engine::Animate::create(animation), engine::CallFunc::create([this] { repeatAniEye(); })});
    m_eyeSprite->runAction(m_eyeAnimation.get());
}

void PopupXmlOneButton::repeatAniMouth() {
    removeMouthEffect();
    engine::RefPtr<engine::SpriteFrame> first;
    auto animation = stripOf(MakeStr("%s%s.png", kFolder, "ruda_Mouth"), 4, 5, kFaceFrameSeconds, &first);
    if (!animation) return;
    m_mouthSprite = engine::Sprite::createWithSpriteFrame(first.get());
    m_mouthSprite->setPosition(m_kind == POPUP_XML_QUEST_COMPLETE ? engine::Point{70, 199} : engine::Point{130, 215});
    addChild(m_mouthSprite.get(), kFaceZ);
    m_mouthAnimation = engine::Sequence::create(
        {engine::Animate::create(animation), engine::CallFunc::create([this] { repeatAniMouth(); })});
    m_mouthSprite->runAction(m_mouthAnimation.get());
}

void PopupXmlOneButton::removeEyeEffect() {
    if (!m_eyeSprite) return;
    // The finishing pass may be the caller: the sprite lives until it has returned.
    engine::RefPtr<engine::Sprite> held = m_eyeSprite;
    // Leaving the parent with cleanup also stops the sequence, so removing the sprite is enough to
    // end the repetition.
    m_eyeSprite->removeFromParentAndCleanup(true);
    m_eyeSprite.reset();
}

void PopupXmlOneButton::removeMouthEffect() {
    if (!m_mouthSprite) return;
    engine::RefPtr<engine::Sprite> held = m_mouthSprite;
    m_mouthSprite->removeFromParentAndCleanup(true);
    m_mouthSprite.reset();
}

void PopupXmlOneButton::loopSetMent(float) {
    // While text is left, a tick writes one character, so 40 characters take about 2 seconds. With
    // fast forward, one tick writes the rest; that loop ends because aniStringMent moves m_mentPos
    // on with each call.
    if (m_mentPos < m_ment.size()) {
        if (!m_isFastForward) {
            aniStringMent(10);
            return;
        }
        while (m_mentPos < m_ment.size()) aniStringMent(10);
        scheduleOnce(&PopupXmlOneButton::delayTime, kMentFinishDelay);
        return;
    }
    // Reached when the text has run out at normal speed. An empty text never counts as finished,
    // since it may not have been set yet.
    if (!m_ment.empty() && !m_isMentFinished) scheduleOnce(&PopupXmlOneButton::delayTime, kMentFinishDelay);
}

// One character a call. Letters, digits and signs (one byte) take a narrow column, every other character a
// wide one; a space only advances, a line break starts the next line.
void PopupXmlOneButton::aniStringMent(int fontSize) {
    if (m_mentPos >= m_ment.size()) return;
    // The cast is needed where char is signed: a lead byte such as 0xEA would be negative there,
    // pass the test below 0x80 and be cut as a single byte.
    const auto c = static_cast<unsigned char>(m_ment[m_mentPos]);
    if (c == ' ') {
        ++m_narrowCount;
        ++m_narrowColumn;
        ++m_mentPos;
        return;
    }
    if (c == '\n') {
        // Only the columns start again. The wide and narrow counts run on over the whole text, and
        // the break itself is counted as narrow.
        m_wideColumn = m_narrowColumn = 0;
        ++m_line;
        ++m_narrowCount;
        ++m_mentPos;
        return;
    }
    // The first byte of a UTF-8 character tells its length: 0x41 gives 1, 0xC3 gives 2, 0xEA gives
    // 3 and 0xF0 gives 4. Taking the whole character keeps m_mentPos on a character start for the
    // next call.
    const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    const std::string character = m_ment.substr(m_mentPos, length);
    const auto content = getContentSize();
    auto glyph = engine::LabelTTF::create(character, ui::kFont, float(fontSize), {50, float(fontSize + 5)},
                                          engine::TextHAlignment::Left);
    glyph->setColor(ui::kDarkBrown);
    // Wide characters advance 10 and narrow ones 6. After 2 wide and 3 narrow characters, x is the
    // middle - 45 + 20 + 18, that is 7 left of it; on the third line, y is 15 - 38, that is 23
    // below the middle.
    glyph->setPosition(content.width / 2 - 45 + float(m_wideColumn * 10 + m_narrowColumn * 6),
                       content.height / 2 + 15 - float(m_line * 19));
    // Starts invisible for the fade. A fade lasts 0.7 seconds and a tick 0.05, so about 14
    // characters are fading in at the same time.
    glyph->setOpacity(0);
    glyph->runAction(engine::FadeIn::create(0.7f));
    addChild(glyph.get());
    m_mentPos += length;
    if (length == 1) {
        ++m_narrowCount;
        ++m_narrowColumn;
    } else {
        ++m_wideCount;
        ++m_wideColumn;
    }
}

void PopupXmlOneButton::delayTime(float) {
    // From here on onBtnOk lets a story close, and loopSetMent stops asking for this call.
    m_isMentFinished = true;
}

void PopupXmlOneButton::GenerateIcon() {
    const auto quest = ui::PopupTables::ask(&ui::PopupTables::questNotice, m_param1);
    const std::string name = quest ? quest->storyImage : std::string();
    const engine::Point at{m_size.width / 2 + 125, m_size.height / 2 - 3};
    // If the file is there, the picture is shown at once. If not, a loading icon takes its place,
    // and the callback passed here comes back through finishDownloadIconResource.
    if (PivUtility::isExistResourceFile(
            "/UI_Resources/story_image", name, false, this, [this] { finishDownloadIconResource(); }, false)) {
        m_storyImage = PivUtility::initPivSpriteJpg(PivUtility::getResourceFilePath("/UI_Resources/story_image", name));
        if (m_storyImage) {
            m_storyImage->setPosition(at);
            m_storyImage->setScale(0.5f);
            addChild(m_storyImage.get());
        }
        return;
    }
    m_loadingIcon = engine::make<cPivIcon>();
    m_loadingIcon->initLoadingAni(at);
    addChild(m_loadingIcon.get(), ZOrder::Top);
}

void PopupXmlOneButton::finishDownloadIconResource() {
    // The loading icon goes before GenerateIcon runs again, because that call may put a new one
    // into the same field.
    if (m_loadingIcon) m_loadingIcon->removeFromParentAndCleanup(true);
    m_loadingIcon.reset();
    GenerateIcon();
}

void PopupXmlOneButton::initIcon() {
    // With the flag at 0 no loading picture is shown, and the reward text stands alone.
    if (!m_furnitureIconFlag) return;
    m_furnitureIcon = engine::make<cPivIcon>();
    m_furnitureIcon->initLoadingAni({89, 93});
    addChild(m_furnitureIcon.get(), ZOrder::Top);
}

void PopupXmlOneButton::finishDownloadFIconDP() {
    // When another state has the screen, the furniture icon is left as it is.
    if (PivUtility::getGamePopupState() != int(PopupState::OneButtonPopup)) return;
    if (m_furnitureIcon) m_furnitureIcon->removeFromParentAndCleanup(true);
    m_furnitureIcon.reset();
    initIcon();
}

void PopupXmlOneButton::setRewardSprite(int type, int) {
    struct RewardPicture {
        int type;
        const char* image;
        const char* folder;
        const char* text;
    };
    static constexpr RewardPicture kPictures[] = {
        {1, "gold_m", "UI_Resources/Image_UI/", "골드 %d"},
        {2, "xp_m", "UI_Resources/", "경험치 %d"},
        {3, "material_L", "UI_Resources/", "미용재료 %d"},
    };
    std::string text;
    // Types 1 to 3 show a picture and the box's amount: type 2 with an amount of 30 gives "경험치
    // 30". The text is set even if the picture can't be made.
    for (const auto& picture : kPictures) {
        if (picture.type != type) continue;
        if (auto icon = PivUtility::makeSprite(picture.image, picture.folder, {140, 140}, {0.5f, 0.5f}))
            addChild(icon.get(), ZOrder::Top);
        text = MakeStr(picture.text, m_boxContentAmount);
    }
    // Type 4 shows no text at all; other types without a row get the fixed text.
    if (text.empty() && type != 4) text = "선물이름";
    if (text.empty()) return;
    auto made = engine::LabelTTF::create(text, ui::kFont, 10);
    made->setColor({64, 44, 13});
    made->setPosition(m_size.width / 2 - 100, m_size.height / 2 - 80);
    addChild(made.get(), ZOrder::Top);
}

void PopupXmlOneButton::finishDownloadIconMystery() {
    if (!m_frameSprite || !m_storyImage) return;
    // Moves the picture from the popup into the frame. m_storyImage keeps it alive in between, and
    // the position set next counts from the frame's corner: in a frame of 100 by 80 the picture
    // stands at (50, 40).
    m_storyImage->removeFromParentAndCleanup(false);
    const auto frame = m_frameSprite->getContentSize();
    m_storyImage->setPosition(frame.width / 2, frame.height / 2);
    m_frameSprite->addChild(m_storyImage.get());
}

void PopupXmlOneButton::Create_BG_Shadow() {
    m_shadowSprite = engine::Sprite::create();
    // The sprite has no picture of its own, so this rectangle gives it its size; at opacity 128 of
    // 255 about half of what lies behind shows through.
    m_shadowSprite->setTextureRect({0, 0, 480, 320});
    m_shadowSprite->setColor({51, 50, 46});
    m_shadowSprite->setOpacity(128);
    m_shadowSprite->setAnchorPoint({0, 0});
    m_shadowSprite->setPosition(0, 0);
    addChild(m_shadowSprite.get());
}

void PopupXmlOneButton::resetMyProfilePic(engine::Texture2D* texture) {
    if (!m_profilePicture || !texture) return;
    // Read before the sprite is set up again with the new texture, and put back at the end
    // together with the anchor, so that the new picture stands where the old one was.
    const auto at = m_profilePicture->getPosition();
    m_profilePicture->initWithTexture(texture);
    const float width = m_profilePicture->getContentSize().width;
    // Fits the picture to a width of 50 and keeps its proportions: 200 by 300 is scaled by 0.25 to
    // 50 by 75. A width of 0 is left out to avoid dividing by it.
    if (width > 0) m_profilePicture->setScale(kProfileWidth / width);
    m_profilePicture->setAnchorPoint({0, 0});
    m_profilePicture->setPosition(at);
    m_isPictureSet = true;
}

void PopupXmlOneButton::onBtnEditPhoto() {
    // Without a portal the button does nothing.
    if (auto* portal = PMPManagerAndroid::getInstance()->orvana()) portal->OpenPhotoAlbum();
}
