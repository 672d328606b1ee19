// The NPC talk before a new quest.
#include "quests/window/CPannelQuestNpcTalk.h"

#include <cmath>
#include <cstring>
#include <map>

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "engine/Engine.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/script/uiutil.h"

namespace {

constexpr float kTypeStep = 0.08f;  // seconds a character
constexpr float kPause = 0.8f;      // after a complete line
constexpr int kBlinkTicks = 5;
constexpr int kFontSize = 11;
constexpr engine::Color3B kName{104, 43, 58};
constexpr engine::Color3B kLine{161, 59, 88};
constexpr engine::Color4B kShade{51, 50, 46, 128};
constexpr const char* kFolder = "Image_UI_Quest/Quest_Episode/";
// The portraits are waist-up pictures whose chin lies 98 points above their foot, and the talk box covers the
// lowest 110 points of the screen: the speaker stands this much higher, so that the whole face shows above it.
constexpr float kSpeakerLift = 24;
// The one-byte marks a line may hold besides letters and digits.
constexpr const char* kMarks = ".?!,~#$*()+=-|_\\/<{}>[]@`";

enum CharClass { ThreeBytes = 0, OneByte = 1, LineBreak = 2, Space = 3, End = 4 };

// How wide a text is drawn in the talk's font, in points; the talk's few dozen characters are measured once.
float widthOf(const std::string& text) {
    static std::map<std::string, float> widths;
    const auto known = widths.find(text);
    if (known != widths.end()) return known->second;
    const float width = engine::LabelTTF::create(text, ui::kFont, float(kFontSize))->getContentSize().width;
    widths.emplace(text, width);
    return width;
}

}  // namespace

CPannelQuestNpcTalk::CPannelQuestNpcTalk(int slot) : TakesTouches(true, nullptr, nullptr), m_nSlot(slot) {
    ui::click();
    m_ment = QuestManager::sharedQuestManager()->get_quest_ment(slot);
    engine::log("Get Ment Quest_Type - %d", slot);
    Create_BG_Shadow();
    load(kScript);
}

CPannelQuestNpcTalk::~CPannelQuestNpcTalk() {
    m_face.stop();
    removeAllChildrenWithCleanup(true);
}

void CPannelQuestNpcTalk::Create_BG_Shadow() {
    auto shade = engine::LayerColor::create(kShade, 480, 320);
    m_spShadow = engine::Sprite::create();
    m_spShadow->setContentSize({480, 320});
    m_spShadow->setAnchorPoint({0, 0});
    m_spShadow->setPosition({0, 0});
    m_spShadow->addChild(shade.get());
    addChild(m_spShadow.get(), -1);
}

void CPannelQuestNpcTalk::resetQuestNpcTalk() {
    for (auto* part : {&m_spBack, &m_spTab, &m_spNpc, &m_spArrow}) {
        if (*part && (*part)->getParent()) (*part)->removeFromParentAndCleanup(true);
        *part = nullptr;
    }
    if (m_labelName && m_labelName->getParent()) m_labelName->removeFromParentAndCleanup(true);
    m_labelName = nullptr;
    // The characters of the earlier line go too, so that speakers do not write over each other.
    for (auto& character : m_characters)
        if (character->getParent()) character->removeFromParentAndCleanup(true);
    m_characters.clear();
    m_strMent.clear();
    m_nMentLen = m_nMultiCount = m_nSingleCount = m_nLineMulti = m_nLine = m_nLineSingle = 0;
    m_nLineEnd = m_nLineWidth = 0;
    m_rowAdvance = 0;
    m_bSkip = false;
}

bool CPannelQuestNpcTalk::load(const char* script) {
    if (m_spBack) resetQuestNpcTalk();
    if (!UIBase::load(script)) return false;
    createControlsNoXml();
    schedule(&CPannelQuestNpcTalk::loopSetMent, kTypeStep);
    if (m_spNpc && m_ment) {
        const std::string& code = m_ment->npc[std::size_t(m_nMent)];
        m_face.start(m_spNpc.get(), code, PivUtility::numberOfText(code, "npc code"),
                     oddSpeaker() ? questwindow::Side::RightMirrored : questwindow::Side::Left, oddSpeaker());
    }
    return true;
}

void CPannelQuestNpcTalk::createControl(UIResource* resource) {
    UIBase::createControl(resource);
    const std::string& id = resource->id;
    const bool odd = oddSpeaker();
    auto take = [this](const std::string& name) {
        auto sprite = uiutil::SpritePivWithResource(idMap(), name);
        if (sprite) addChild(sprite.get());
        return engine::RefPtr<engine::Sprite>(sprite.get());
    };
    if (id == "_sub_back") {
        m_spBack = take(id);
    } else if ((id == "_btn_arrow" && !odd) || (id == "_btn_arrow1" && odd)) {
        m_spArrow = take(id);
    } else if ((id == "_sp_tab" && !odd) || (id == "_sp_tab1" && odd)) {
        m_spTab = take(id);
    } else if ((id == "_sp_char" && !odd) || (id == "_sp_char1" && odd)) {
        const std::string code = m_ment ? m_ment->npc[std::size_t(m_nMent)] : "0";
        auto npc = PivUtility::initPivSprite(engine::String::format("ep_charc%s", code.c_str())->text(), kFolder);
        if (!npc) return;
        m_spNpc = npc;
        m_spNpc->setAnchorPoint({odd ? 1.f : 0.f, 0});
        m_spNpc->setPosition({odd ? 480.f : 0.f, kSpeakerLift});
        m_spNpc->setFlipX(odd);
        addChild(m_spNpc.get());
    }
}

void CPannelQuestNpcTalk::createControlsNoXml() {
    if (!m_ment || m_nMent < 0 || m_nMent >= kSpeakers) return;
    const std::size_t i = std::size_t(m_nMent);
    m_labelName = engine::LabelTTF::create(m_ment->npc_name[i], ui::kFont, 13);
    m_labelName->setColor(kName);
    m_strMent = m_ment->npc_ment[i];
    m_nMentLen = int(m_strMent.size());
    engine::log("story_no: %d - Npc Ment num : %d - %s", m_ment->story_no, m_nMent, m_strMent.c_str());
    m_labelName->setAnchorPoint({oddSpeaker() ? 0.f : 1.f, 0});
    m_labelName->setPosition({oddSpeaker() ? 46.f : 434.f, 86 - 3});
    addChild(m_labelName.get());
}

int CPannelQuestNpcTalk::CheckEtcString(std::size_t at) const {
    if (at >= m_strMent.size()) return End;
    const unsigned char c = static_cast<unsigned char>(m_strMent[at]);
    if (c == '\n') return LineBreak;
    if (c == ' ') return Space;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || std::strchr(kMarks, c))
        return OneByte;
    return ThreeBytes;
}

float CPannelQuestNpcTalk::advanceAt(std::size_t at) const {
    switch (CheckEtcString(at)) {
        case Space: return widthOf("a a") - widthOf("aa");
        case OneByte: return widthOf(m_strMent.substr(at, 1));
        case ThreeBytes: return widthOf(m_strMent.substr(at, 3));
        default: return 0;
    }
}

// The characters are drawn one by one, each as wide as its own letter: at an even share per byte a wide letter ran
// into the next and a narrow one stood apart. The width given back is that of the row from here to its line break
// (and a margin), so that each row of a speaker on the left ends near the window's edge.
int CPannelQuestNpcTalk::countingString() {
    std::size_t at = position();
    float row = 0;
    while (at < m_strMent.size() && CheckEtcString(at) != LineBreak) {
        row += advanceAt(at);
        at += CheckEtcString(at) == ThreeBytes ? 3 : 1;
    }
    // Just after the row's line break, where the next row starts.
    m_nLineEnd = int(at < m_strMent.size() ? at + 1 : m_strMent.size());
    return int(std::ceil(row)) + 5;
}

void CPannelQuestNpcTalk::aniStringMent(int fontSize) {
    const std::size_t at = position();
    const int kind = CheckEtcString(at);
    if (kind == End) return;
    if (kind == Space) {
        m_rowAdvance += advanceAt(at);
        ++m_nSingleCount;
        ++m_nLineSingle;
        return;
    }
    if (kind == LineBreak) {
        m_nLineMulti = m_nLineSingle = 0;
        m_rowAdvance = 0;
        ++m_nLine;
        ++m_nSingleCount;
        return;
    }
    // A character cut short by the end of the line is shown as far as it goes.
    const std::string text = m_strMent.substr(at, kind == OneByte ? 1 : 3);
    auto character = engine::LabelTTF::create(text, ui::kFont, float(fontSize), {50, float(fontSize + 5)},
                                              engine::TextHAlignment::Left);
    character->setColor(kLine);
    character->setOpacity(0);
    const engine::Size size = getContentSize().width > 0 ? getContentSize() : engine::Size{480, 320};
    const double x =
        oddSpeaker() ? size.width / 2 - 185 + m_rowAdvance : size.width / 2 + 240 + m_rowAdvance - m_nLineWidth;
    character->setPosition({float(x), size.height / 2 - 90 - 16 * float(m_nLine)});
    character->runAction(engine::FadeIn::create(0.7f).get());
    addChild(character.get());
    m_characters.push_back(character);
    m_rowAdvance += advanceAt(at);
    if (kind == OneByte) {
        ++m_nSingleCount;
        ++m_nLineSingle;
    } else {
        ++m_nMultiCount;
        ++m_nLineMulti;
    }
}

void CPannelQuestNpcTalk::loopSetMent(float) {
    if (++m_nBlink > kBlinkTicks) {
        m_nBlink = 0;
        if (m_spArrow) m_spArrow->setVisible(!m_spArrow->isVisible());
    }
    if (CheckEtcString(position()) == End) {
        if (!m_bNextReady) scheduleOnce(&CPannelQuestNpcTalk::delayTime, kPause);
        unschedule(&CPannelQuestNpcTalk::loopSetMent);
        if (m_spArrow) m_spArrow->setVisible(true);
        return;
    }
    if (m_bSkip) {
        while (position() < m_strMent.size()) {
            if (position() == 0 || int(position()) == m_nLineEnd) m_nLineWidth = countingString();
            aniStringMent(kFontSize);
        }
        scheduleOnce(&CPannelQuestNpcTalk::delayTime, kPause);
        return;
    }
    if (position() == 0 || int(position()) == m_nLineEnd) m_nLineWidth = countingString();
    aniStringMent(kFontSize);
}

void CPannelQuestNpcTalk::delayTime(float) {
    m_bNextReady = true;
}

bool CPannelQuestNpcTalk::touchBegan(engine::Touch*, engine::TouchEvent*) {
    if (position() < m_strMent.size()) m_bSkip = true;
    return true;
}

void CPannelQuestNpcTalk::nextSpeaker() {
    unschedule(&CPannelQuestNpcTalk::delayTime);
    m_bNextReady = false;
    ++m_nMent;
    m_face.stop();
}

void CPannelQuestNpcTalk::touchEnded(engine::Touch*, engine::TouchEvent*) {
    engine::RefPtr<CPannelQuestNpcTalk> self(this);
    if (m_nMent < kSpeakers - 1) {
        if (!m_bNextReady) return;
        nextSpeaker();
        load(kScript);
    } else if (m_nMent == kSpeakers - 1) {
        nextSpeaker();
        BackToGamePlay();
    }
}

void CPannelQuestNpcTalk::BackToGamePlay() {
    engine::RefPtr<CPannelQuestNpcTalk> self(this);
    PivBaseLayer::BackToGamePlay();
    unschedule(&CPannelQuestNpcTalk::loopSetMent);
    m_face.stop();
    for (auto* part : {&m_spBack, &m_spNpc, &m_spTab, &m_spArrow, &m_spShadow}) {
        if (*part && (*part)->getParent()) (*part)->removeFromParentAndCleanup(true);
        *part = nullptr;
    }
    if (m_labelName && m_labelName->getParent()) m_labelName->removeFromParentAndCleanup(true);
    GameScene* shop = PivUtility::getGameScene();
    if (getParent()) removeFromParentAndCleanup(true);
    if (GameSceneUI* hud = shop ? shop->getGameUI() : nullptr) hud->addMainMenuTouchDelegate();
    ui::click();
    if (m_nSlot >= 1) QuestManager::sharedQuestManager()->OpenStoryQuestMenu(m_nSlot);
}
