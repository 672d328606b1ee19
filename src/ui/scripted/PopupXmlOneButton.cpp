// The scripted one-button popup: its kinds, their layout and what the confirm button does.
#include "ui/scripted/PopupXmlOneButton.h"

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupTables.h"
#include "ui/script/uiutil.h"
#include "ui/scripted/CPopupEffectSprite.h"
#include "ui/scripted/XmlOneButtonAnswers.h"

namespace {
// Builds a notice in its constructor, credits the rewards that belong to it and answers its
// confirm button. The constructor stores kind and parameters, makes the labels and loads the
// kind's script; createControl takes the button from it, and layoutKind then places the texts and
// credits friend and invite rewards. onEnter notes the popup state the notice took the screen
// from, and loopCheckTouched later reveals the gift box's button. Confirming removes the popup
// first and then gives a state back through giveBack or runs a row of the answer tables. Labels
// therefore have to exist before load, and load may run only once for a kind that credits
// something.
constexpr const char* kSmallScript = "Image_UI_popup/phone/popup_s1.xml";
constexpr const char* kQuestScript = "Image_UI_Quest/quest_reward_popup.xml";
constexpr const char* kTutorialScript = "UI_Resources/tutorial.xml";
constexpr const char* kGiftScript = "UI_Resources/popup_L_gift_btn1.xml";
constexpr const char* kUIFolder = "Image_UI/phone/";
constexpr engine::Color3B kGuideBrown{64, 44, 13};
constexpr engine::Color3B kPlainBrown = ui::kDarkBrown;  // (101, 70, 35)
// The notices answer in the popup stack's state and in the one its panels use for a notice of their own.
constexpr int kPanelNoticeState = 202;

// The labels a kind makes when it is built: title, main and sub, each with its font size and box.
struct LabelSpec {
    const char* text;
    int fontSize;
    engine::Size box;
};
struct KindLabels {
    tPopXmlOneBtn kind;
    LabelSpec title, main, sub;
};
// A kind has at most one row here. Kinds without a row make their labels elsewhere, such as in
// layoutQuestComplete or the tutorial constructor, or have none, so the layout code tests labels
// for null. A box left as {} has no height and is passed on unchanged by label().
const KindLabels kKindLabels[] = {
    {POPUP_XML_VISIT_BONUS, {"Info", 14, {}}, {"Terima bonus kunjung teman!", 12, {}}, {"", 12, {230, 20}}},
    {POPUP_XML_FRIEND_REWARD, {"Info", 14, {}}, {"Berhasil undang teman", 12, {}}, {"", 12, {}}},
    {POPUP_XML_INVITE_REWARD,
     {"Hadiah undang teman", 13, {}},
     {"Bermain game dengan teman FB.", 12, {}},
     {"Pemberian cash melalui hadiah", 12, {230, 20}}},
    {POPUP_XML_FRIENDS_REMOVED,
     {"Info", 13, {}},
     {"Teman yang dihapus hari ini", 12, {}},
     {"Besok silakan tambah lagi", 12, {}}},
    {POPUP_XML_HEARTS_SHORT,
     {"Info", 14, {}},
     {"Tidak bisa upgrade karena kurang heart", 14, {260, 40}},
     {"Carilah teman yang banyak untuk mengumpulkan heart!", 12, {250, 36}}},
    {POPUP_XML_DECO_SCORE_SHORT,
     {"Info", 14, {}},
     {"Tidak bisa melakukan pembelian\nkarena skor dekorasi toko kurang.", 10, {}},
     {"Silakan tempatkan perabotan\nyang lebih banyak di toko", 10, {}}},
};

// Null means that buildKind loads nothing, and so layoutKind is not run from there either. The
// gift box and the tutorial load their scripts in their own constructors.
const char* scriptOf(tPopXmlOneBtn kind) {
    switch (kind) {
        case POPUP_XML_VISIT_BONUS:
        case POPUP_XML_FRIEND_REWARD:
        case POPUP_XML_INVITE_REWARD:
        case POPUP_XML_FRIENDS_REMOVED:
        case POPUP_XML_HEARTS_SHORT:
        case POPUP_XML_DECO_SCORE_SHORT: return kSmallScript;
        case POPUP_XML_QUEST_COMPLETE: return kQuestScript;
        default: return nullptr;
    }
}

void state(unsigned value) {
    PivUtility::setGamePopupState(int(value), true, true);
}
}  // namespace

// A text box at least one line of its font high, so that the letters that reach below the line are not cut off.
static float atLeastOneLine(float height, int fontSize) {
    // The box grows but never shrinks: with a measured line of 18, a height of 20 stays 20 and a
    // height of 12 becomes 18.
    return std::max(height, engine::LabelTTF::create("Ag", ui::kFont, float(fontSize))->getContentSize().height);
}

engine::RefPtr<engine::LabelTTF> PopupXmlOneButton::label(const std::string& text, int fontSize, engine::Size box,
                                                          engine::TextHAlignment alignment) {
    // A height of 0 stands for no fixed box and must stay 0; only a box that was really given is
    // raised to one line.
    if (box.height > 0) box.height = atLeastOneLine(box.height, fontSize);
    auto made = engine::LabelTTF::create(text, ui::kFont, float(fontSize), box, alignment);
    made->setColor(ui::kWhite);
    return made;
}

// Takes null and nodes that already have a parent without doing anything, so layoutKind and load
// can both ask for the same label, and a picture that could not be made needs no test at the call.
void PopupXmlOneButton::add(engine::Node* node, int z) {
    if (node && !node->getParent()) addChild(node, z);
}

// Must run before the constructor stores its arguments and before a script is loaded: it sets
// m_param1 to 0 and drops the confirm button. The opening state kept by onEnter is not touched
// here.
void PopupXmlOneButton::clearFields() {
    m_okButton.reset();
    for (auto& button : m_extraButtons) button.reset();
    m_mainLabel = m_subLabel = m_questTitleLabel = m_titleLabel = m_rewardLabel = nullptr;
    m_param1 = m_textLength = m_wideCount = m_narrowCount = 0;
    m_wideColumn = m_line = m_narrowColumn = 0;
    m_isFastForward = m_isMentFinished = false;
}

PopupXmlOneButton::PopupXmlOneButton(tPopXmlOneBtn kind, int param1, int param2, int param3, int param4)
    : TakesTouches(true, nullptr, nullptr) {
    auto* running = engine::Director::shared().getRunningScene();
    // Held weakly, so the popup does not keep the shop layer alive; without a running scene it
    // stays null, and onBtnOk then hands a null layer to the answer.
    m_shopLayer = running ? running->getChildByTag(SceneTag::ShopScene) : nullptr;
    clearFields();
    m_kind = kind;
    m_param1 = param1;
    m_param2 = param2;
    m_param3 = param3;
    m_param4 = param4;
    m_size = engine::Director::shared().getWinSize();
    // Everything the kind reads, m_kind, the parameters and m_size, has to be set by now, since
    // this call goes through load to layoutKind. Virtual calls made during construction reach this
    // class's own load and createControl, not those of a derived class.
    buildKind();
    schedule(&PopupXmlOneButton::loopCheckTouched);
    setPositionCenter();
}

PopupXmlOneButton::PopupXmlOneButton(tPopXmlOneBtn kind, int index, bool) : TakesTouches(true, nullptr, nullptr) {
    auto* running = engine::Director::shared().getRunningScene();
    m_shopLayer = running ? running->getChildByTag(SceneTag::ShopScene) : nullptr;
    clearFields();
    m_kind = kind;
    m_param1 = index;
    m_size = engine::Director::shared().getWinSize();
    if (kind == POPUP_XML_QUEST_COMPLETE) PivSoundManager::sharedData()->PlaySoundEffec("Sound/get_license.mp3");
    // Index 0 asks nothing and leaves the amount at 0. For other quests the amount becomes 1 when
    // the table answers that the quest is done, and 0 when it answers that it is not.
    if (index != 0) {
        if (const auto done = ui::PopupTables::ask(&ui::PopupTables::questDone, index))
            m_boxContentAmount = *done ? 1 : 0;
    }
    if (kind == POPUP_XML_TUTORIAL) {
        const auto quest = ui::PopupTables::ask(&ui::PopupTables::questNotice, index);
        // Both labels come before load, because load places them through layoutKind and then adds
        // the main one. A quest that is not found gives an empty title, and the page still opens.
        m_mainLabel = label("T U T O R I A L", 14, {180, 20});
        m_questTitleLabel = label(quest ? quest->storyTitle : "", 11, {230, 12}, engine::TextHAlignment::Left);
        load(kTutorialScript);
        // The story lines start at y 300 and go down 35 at a time, so a text of three lines stands
        // at 300, 265 and 230.
        if (quest) setLableTTFLine(quest->storySubject, 35, {350, 300}, kPlainBrown, nullptr, 10);
        m_loadingIcon = engine::make<cPivIcon>();
        // A quest without a story picture shows none.
        if (quest && !quest->storyImage.empty() &&
            PivUtility::isSafeFileName("UI_Resources/story_image/", quest->storyImage))
            m_storyImage =
                PivUtility::initPivSpriteJpg(MakeStr("UI_Resources/story_image/%s", quest->storyImage.c_str()));
        // Null when the quest has no picture name, when the name was turned down or when the
        // picture could not be made; the page then simply has no picture.
        if (m_storyImage) {
            m_storyImage->setPosition(m_size.width / 2 + 125, m_size.height / 2 - 3);
            add(m_storyImage.get());
        }
    } else if (kind == POPUP_XML_STORY) {
        // No script is loaded for the story here, so layoutKind and the adding of the main label
        // are called by hand, in the order load uses. The typewriter scheduled below ticks every
        // 0.05 seconds but does nothing until setTypewriterText has given it a text.
        m_mainLabel = label("", 14);
        m_subLabel = label("", 12);
        layoutKind();
        add(m_mainLabel.get());
        // The typewriter runs as soon as the story has a text.
        schedule(&PopupXmlOneButton::loopSetMent, 0.05f);
    }
    schedule(&PopupXmlOneButton::loopCheckTouched);
    setPositionCenter();
}

PopupXmlOneButton::PopupXmlOneButton() : TakesTouches(true, nullptr, nullptr) {
    auto* running = engine::Director::shared().getRunningScene();
    m_shopLayer = running ? running->getChildByTag(SceneTag::ShopScene) : nullptr;
    clearFields();
    // Set before the script is loaded, since createControl reads the kind to choose the button's
    // handler and to hide the button at first.
    m_kind = POPUP_XML_GIFT_BOX;
    m_size = engine::Director::shared().getWinSize();
    // Calls the base load directly and so skips this class's load with its layoutKind: the gift
    // box has no labels to place.
    UIBase::load(kGiftScript);
    setPositionCenter();
    GenerateSpriteAnimation();
    // The callback has to exist before setEnableBoxAni, which joins it to the end of the opening
    // animation; made later, it would be left out of the sequence.
    m_boxCallback = engine::CallFunc::create([this] { BuyBoxKey(); });
    setEnableBoxAni(true);
    schedule(&PopupXmlOneButton::loopCheckTouched);
}

PopupXmlOneButton::~PopupXmlOneButton() {
    // The face and box actions call back into this object through a bare this. Removing the
    // children with cleanup ends those actions while the fields they use still exist.
    removeAllChildrenWithCleanup(true);
}

// Labels and effect are made first and the script is loaded last, because loading ends in
// layoutKind, which places what it finds.
void PopupXmlOneButton::buildKind() {
    for (const auto& row : kKindLabels) {
        if (row.kind != m_kind) continue;
        m_titleLabel = label(row.title.text, row.title.fontSize, row.title.box);
        m_mainLabel = label(row.main.text, row.main.fontSize, row.main.box);
        m_subLabel = label(row.sub.text, row.sub.fontSize, row.sub.box);
    }
    if (m_kind == POPUP_XML_QUEST_COMPLETE) {
        PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
        m_effect = engine::make<CPopupEffectSprite>();
        m_effect->CreateBgSprite();
        if (auto* sprite = m_effect->getEffectSprite()) {
            const auto size = sprite->getContentSize();
            // Moves the effect left by half its width plus 40 and down by half its height: a
            // sprite of 200 by 100 shifts by (-140, -50).
            sprite->setPosition(sprite->getPosition() + engine::Point{-(size.width / 2) - 40, -(size.height / 2)});
        }
        addChild(m_effect.get());
    }
    if (const char* script = scriptOf(m_kind)) load(script);
}

// A script that does not load leaves the kind without layout, and so without the credit that
// layoutKind gives. The main label is added only after the layout, since for a completed quest
// layoutQuestComplete is what makes it.
bool PopupXmlOneButton::load(const char* script) {
    if (!UIBase::load(script)) return false;
    layoutKind();
    add(m_mainLabel.get());
    return true;
}

void PopupXmlOneButton::createControl(UIResource* resource) {
    if (resource->id == "sub_pop") {
        m_scriptSprite = uiutil::SpritePivWithResource(resource->toSpriteResource());
        add(m_scriptSprite.get());
    } else if (resource->id == "btn_ok") {
        m_okButton = createSpriteButtonAction("btn_ok", "Konfirmasi", 11, ui::kBrown);
        // Without a button there is nothing to wire; the other methods test m_okButton before they
        // use it.
        if (!m_okButton) return;
        PivUtility::setCenterAnchorPoint(m_okButton.get());
        // The gift box confirms through onBuyYes, which credits the content of the box, and its
        // button stays hidden until loopCheckTouched finds the opening animation finished. Other
        // kinds can be confirmed at once through onBtnOk.
        if (m_kind == POPUP_XML_GIFT_BOX) {
            m_okButton->setTarget(this, &PopupXmlOneButton::onBuyYes);
            m_okButton->setVisible(false);
        } else {
            m_okButton->setTarget(this, &PopupXmlOneButton::onBtnOk);
            m_okButton->setVisible(true);
        }
    }
}

void PopupXmlOneButton::layoutKind() {
    // Two measures are in use below: W and H are the whole screen, w and h the popup's own content
    // size. Changing one for the other moves a text whenever the two sizes differ.
    const float W = m_size.width, H = m_size.height;
    const auto content = getContentSize();
    const float w = content.width, h = content.height;
    auto titleAtTop = [&] {
        if (!m_titleLabel) return;
        m_titleLabel->setAnchorPoint({0, 0});
        m_titleLabel->setPosition(14, 156);
        add(m_titleLabel.get());
    };
    auto colour = [](engine::LabelTTF* made, engine::Color3B c) {
        if (made) made->setColor(c);
    };
    // The texts were made before the script gave the window its size: their boxes now keep inside its seam.
    for (engine::LabelTTF* text : {m_mainLabel.get(), m_subLabel.get()})
        if (text) ui::keepInsideWindow(*text, w);
    switch (m_kind) {
        case POPUP_XML_VISIT_BONUS:
        case POPUP_XML_INVITE_REWARD: {
            titleAtTop();
            colour(m_mainLabel.get(), ui::kBrown);
            colour(m_subLabel.get(), ui::kBrown);
            // The invite notice stands its two texts 10 higher than the visit bonus. With a main
            // label 14 high, its y is 7 + 111 = 118 for the visit and 128 for the invite.
            const float up = m_kind == POPUP_XML_INVITE_REWARD ? 10 : 0;
            if (m_mainLabel) m_mainLabel->setPosition(139, m_mainLabel->getContentSize().height / 2 + 111 + up);
            if (m_subLabel) {
                m_subLabel->setPosition(w / 2, h / 2 + 12 + up);
                add(m_subLabel.get());
            }
            if (m_kind == POPUP_XML_VISIT_BONUS) {
                add(PivUtility::makeSprite("heart", kUIFolder, {112, 81}, {0, 0}).get());
                auto plus = label(MakeStr("+ %d", 1), 13, {50, 15}, engine::TextHAlignment::Left);
                plus->setColor(ui::kBrown);
                plus->setAnchorPoint({0, 0});
                plus->setPosition(142, 78);
                add(plus.get());
            } else {
                add(PivUtility::makeSprite("sales_box", "Image_UI_popup/phone/pop_l/", {12, 61}, {0, 0}).get());
                add(PivUtility::makeSprite("cash_b", kUIFolder, {100, 62}, {0, 0}).get());
                auto amount = label(MakeStr("+%d", m_param1), 15);
                amount->setColor(ui::kBrown);
                amount->setAnchorPoint({0.5f, 0});
                amount->setPosition(147, 67);
                add(amount.get());
                // The credit is given by the layout itself, not by the confirm button, so running
                // the layout twice would pay twice. The clamp matters because addCash gets an
                // unsigned number: -5 would otherwise turn into a huge amount, and now adds 0.
                PivGameData::sharedData()->addCash(unsigned(std::max(m_param1, 0)));
            }
            break;
        }
        case POPUP_XML_PLAIN:
            if (m_subLabel) {
                m_subLabel->setColor(kPlainBrown);
                m_subLabel->setPosition(w / 2, h / 2 + 85);
                add(m_subLabel.get());
            }
            break;
        case POPUP_XML_STORY:
            if (m_mainLabel) m_mainLabel->setPosition(W / 2, H / 2 + 62);
            if (m_subLabel) {
                m_subLabel->setColor(kPlainBrown);
                m_subLabel->setPosition(w / 2 + 100, h / 2 - 25);
            }
            startFace(false);
            break;
        case POPUP_XML_TUTORIAL:
            if (m_mainLabel) m_mainLabel->setPosition(W / 2, H / 2 + 62);
            if (m_questTitleLabel) {
                m_questTitleLabel->setColor(kPlainBrown);
                m_questTitleLabel->setPosition(w / 2 + 50, h / 2 + 15);
                add(m_questTitleLabel.get());
            }
            startFace(false);
            break;
        case POPUP_XML_QUEST_COMPLETE: layoutQuestComplete(); break;
        case POPUP_XML_FRIEND_REWARD:
            titleAtTop();
            colour(m_mainLabel.get(), kPlainBrown);
            colour(m_subLabel.get(), kPlainBrown);
            if (m_mainLabel) m_mainLabel->setPosition(138, 124);
            if (m_subLabel) m_subLabel->setPosition(138, 71);
            // Fills the sub label with the reward's text and credits it, so this belongs to the
            // single layout pass as well.
            creditFriendReward();
            add(m_subLabel.get());
            break;
        case POPUP_XML_FRIENDS_REMOVED:
        case POPUP_XML_HEARTS_SHORT:
        case POPUP_XML_DECO_SCORE_SHORT: {
            // Main and sub of each kind. The hearts notice's main text takes two lines under the window's seam and
            // its two-line sub text stands under them; both, as wide as the room inside the seam, are centred on the
            // window, since off its centre they would reach its right seam.
            const float mainX[] = {139, w / 2, 139}, subX[] = {142, w / 2, 142};
            static constexpr float kMainY[] = {119, 120, 116};
            static constexpr float kSubY[] = {104, 80, 88};
            // Turns the kind into a column of the tables above, which only works while these three
            // kinds have consecutive values in this order. The hearts notice is 9 - 8 = 1, so its
            // main text stands at (w / 2, 120) and its sub text at (w / 2, 80).
            const auto row = std::size_t(int(m_kind) - int(POPUP_XML_FRIENDS_REMOVED));
            colour(m_mainLabel.get(), ui::kBrown);
            colour(m_subLabel.get(), ui::kBrown);
            if (m_mainLabel) m_mainLabel->setPosition(mainX[row], kMainY[row]);
            if (m_subLabel) {
                m_subLabel->setPosition(subX[row], kSubY[row]);
                add(m_subLabel.get());
            }
            titleAtTop();
            break;
        }
        default:
            if (m_mainLabel) {
                m_mainLabel->setPosition(W / 2 - 100, H / 2 + 60);
                m_mainLabel->setColor(kGuideBrown);
            }
            break;
    }
}

// m_param1 is the reward type and m_param2 its amount, except for a material, where m_param2 is
// the material's code. An unknown type credits nothing, adds no picture and empties the sub label.
void PopupXmlOneButton::creditFriendReward() {
    auto* data = PivGameData::sharedData();
    engine::RefPtr<engine::Sprite> picture;
    std::string sub;
    switch (m_param1) {
        case kRewardGold:
            picture = PivUtility::spriteWithFile("Image_UI/phone/gold_b.png");
            sub = MakeStr("gold %d", m_param2);
            data->addGold(m_param2);
            break;
        case kRewardCash:
            picture = PivUtility::spriteWithFile("Image_UI/phone/cash_b.png");
            sub = MakeStr("cash %d", m_param2);
            // Clamped before the cast for the same reason as the invite cash: a negative amount
            // adds nothing instead of wrapping around.
            data->addCash(unsigned(std::max(m_param2, 0)));
            break;
        case kRewardMaterial: {
            // A code that names no material shows no picture and no name.
            if (auto* url = ui::PopupTables::ask(&ui::PopupTables::materialUrl, m_param2))
                picture = PivUtility::spriteWithFile("Mtrl/" + url->text());
            if (auto* name = ui::PopupTables::ask(&ui::PopupTables::materialName, m_param2)) sub = name->text();
            // Called for its effect; the answer is not looked at. The credit does not depend on
            // whether the picture or the name was found.
            ui::PopupTables::ask(&ui::PopupTables::addMaterial, m_param2);
            break;
        }
        case kRewardAP:
            picture = PivUtility::spriteWithFile("Image_UI/phone/ap_b.png");
            sub = MakeStr("AP %d", m_param2);
            // AP has no add call here, so the new total is written: 7 AP and a reward of 3 store
            // 10.
            data->setM_AP(int(data->getM_AP()) + m_param2);
            break;
        default: break;
    }
    if (m_subLabel) m_subLabel->setString(sub);
    if (picture) {
        picture->setPosition(139, 99);
        add(picture.get());
    }
}

// Runs inside load, after the script has given the window its size. When the quest is not found,
// only the heading is shown.
void PopupXmlOneButton::layoutQuestComplete() {
    const auto quest = ui::PopupTables::ask(&ui::PopupTables::questNotice, m_param1);
    m_mainLabel = label("Quest selesai", 13);
    m_mainLabel->setAnchorPoint({0, 0});
    m_mainLabel->setPosition(10, 251);
    if (quest) {
        setLableTTFLine(quest->rewardText, 30, {55, 395}, ui::kBrown, nullptr, 11);
        static const char* const kIcons[] = {"gold_b.png", "xp_b.png", "cash_b.png"};
        // Types 0 to 2 have an icon and types 0 to 3 a text, so the two range tests differ on
        // purpose; a type outside them shows neither. Type 0 with value 50 gives the gold icon and
        // "Emas + 50".
        if (quest->rewardType >= 0 && quest->rewardType < 3) {
            m_rewardSprite = PivUtility::makeSprite(kIcons[quest->rewardType], kUIFolder, {119, 93}, {0, 0});
            add(m_rewardSprite.get(), ZOrder::Top);
        }
        static const char* const kTexts[] = {"Emas + %d", "Experience Point + %d", "Kancing + %d", "Perabotan + %d"};
        if (quest->rewardType >= 0 && quest->rewardType < 4) {
            // Furniture has no fixed icon in the table above. initIcon puts a loading picture
            // there if its flag is set, and the text moves from x 134 to 234 to leave room for it.
            if (quest->rewardType == 3) initIcon();
            m_rewardLabel = label(MakeStr(kTexts[quest->rewardType], quest->rewardValue), 14);
            m_rewardLabel->setColor(ui::kBrown);
            m_rewardLabel->setAnchorPoint({0.5f, 0});
            m_rewardLabel->setPosition(quest->rewardType == 3 ? 234 : 134, 74);
            add(m_rewardLabel.get(), ZOrder::Top);
        }
    }
    // Heading and reward text end 3 lower than set above, at 248 and 71; the reward label is null
    // when there was no quest or no text for its type.
    for (auto* moved : {m_mainLabel.get(), m_rewardLabel.get()})
        if (moved) moved->setPositionY(moved->getPositionY() - 3);
}

// The title goes to the main label and the text to the sub label; m_titleLabel, the one at the top
// of the window, is not changed. Null counts as an empty text, and a label the kind does not have
// is passed over.
void PopupXmlOneButton::setLabelMainText(const char* title, const char* text) {
    if (m_mainLabel) m_mainLabel->setString(title ? title : "");
    if (m_subLabel) m_subLabel->setString(text ? text : "");
}

void PopupXmlOneButton::setLableTTFLine(const std::string& text, int lineStep, engine::Point at, engine::Color3B colour,
                                        engine::LabelTTF*, int fontSize) {
    const float lineHeight = atLeastOneLine(float(fontSize + 2), fontSize);
    std::size_t start = 0;
    // Splits at line breaks, and an empty line still takes its step: "A\n\nB" from y 395 with step
    // 30 puts A at 395 and B at 335. A break at the very end adds no further line, and an empty
    // text makes no label.
    for (int line = 0; start < text.size(); ++line) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        engine::log("%s", piece.c_str());
        createDefaultTTF(piece.c_str(), {450, lineHeight}, engine::TextHAlignment::Left,
                         {at.x, at.y - float(lineStep * line)}, fontSize, colour);
        start = end + 1;
    }
}

void PopupXmlOneButton::onEnter() {
    // Done only on the first entry. If the popup enters the scene again, it keeps its place in the
    // order of openings and the state it has to give back.
    if (!m_isOpened) {
        // Openers set popup state 200 just before adding the popup: the state before that is the one to give back.
        m_isOpened = true;
        m_opening = PopupManager::nextOpening();
        auto* scene = PivUtility::getGameScene();
        const unsigned now = scene ? scene->getGamePopupState() : PopupState::Playing;
        // If the screen already stands at OneButtonPopup, the opener has switched it and the
        // wanted state is the old one; otherwise the current state is still the one before. Opened
        // from FriendShopPlaying either way, m_stateBefore is FriendShopPlaying. Without a scene,
        // Playing is assumed.
        m_stateBefore = scene && now == PopupState::OneButtonPopup ? scene->getGameOldPopupState() : now;
    }
    TakesTouches::onEnter();
}

void PopupXmlOneButton::loopCheckTouched(float) {
    const int current = PivUtility::getGamePopupState();
    // The poll rests while the screen is in a state other than the two in which notices answer.
    if (current != int(PopupState::OneButtonPopup) && current != kPanelNoticeState) return;
    // The confirm callback removes this popup; it stays alive until the poll has returned.
    engine::RefPtr<PopupXmlOneButton> self(this);
    if (m_okButton && m_okButton->isSelected()) return;
    // Only the gift box has this sprite. When no action is left on it, the animation is over: both
    // box pictures are hidden and the confirm button takes their place.
    if (m_boxSprite && m_boxSprite->numberOfRunningActions() == 0) {
        m_boxSprite->setVisible(false);
        if (m_openBoxSprite) m_openBoxSprite->setVisible(false);
        if (m_okButton) m_okButton->setVisible(true);
    }
    for (auto& button : m_extraButtons)
        if (button && button->isSelected()) return;
}

void PopupXmlOneButton::onBtnOk(engine::Object*) {
    if (m_kind == POPUP_XML_STORY) {
        // A story takes up to two steps to close. While text is still to come, a press only sets
        // fast forward, and loopSetMent writes the rest at its next tick. Presses in the short
        // wait after that are ignored until delayTime has marked the text as finished; the next
        // one closes the popup.
        if (m_mentPos < m_ment.size()) {
            m_isFastForward = true;
            return;
        }
        if (!m_isMentFinished) return;
        unschedule(&PopupXmlOneButton::delayTime);
        unschedule(&PopupXmlOneButton::loopSetMent);
        removeEyeEffect();
        removeMouthEffect();
    }
    // Leaving the parent can drop the last reference to this popup, while the rest of the method
    // still reads m_kind and m_stateBefore and passes *this on in the answer.
    engine::RefPtr<PopupXmlOneButton> self(this);
    BackToGamePlay();
    engine::RefPtr<engine::Node> shopLayer = m_shopLayer.lock();
    // Only this popup goes: another notice with the same tag may still be open.
    if (getParent()) removeFromParentAndCleanup(true);
    auto* scene = PivUtility::getGameScene();
    auto* hud = scene ? scene->getGameUI() : nullptr;
    unsigned old = scene ? scene->getGameOldPopupState() : PopupState::Playing;
    // A popup that was added trusts the state it noted itself, since other popups opened in the
    // meantime may have changed the scene's old state.
    if (m_isOpened) old = m_stateBefore;
    const XmlOneButtonAnswer answer{*this, scene, hud, shopLayer.get(), old};
    switch (m_kind) {
        case POPUP_XML_VISIT_BONUS: giveBack(PopupState::FriendShopPlaying); break;
        case POPUP_XML_GIFT_BOX: break;
        case POPUP_XML_PLAIN: giveBack(PopupState::Playing); break;
        case POPUP_XML_INVITE_REWARD:
            // The state is given back first, then the cash display is refreshed; the cash itself
            // was already added when the popup was laid out.
            giveBack(old);
            if (hud) hud->LabelTTFWithCash();
            break;
        case POPUP_XML_HEARTS_SHORT:
            // Playing, or any screen without a row of its own: it gets the screen back.
            if (!HeartsShortRows::run(old, answer)) giveBack(old);
            break;
        // The notices of the quests, the friends and the decoration mode are theirs to answer.
        default: XmlOneButtonAnswers::run(unsigned(m_kind), answer); break;
    }
}

unsigned PopupXmlOneButton::giveBack(unsigned value) {
    // A popup opened over this one and still up keeps the screen, and gives back what this one would have.
    const unsigned given = m_isOpened ? PopupManager::sharedManager()->handBack(m_opening, value) : value;
    state(given);
    return given;
}

void PopupXmlOneButton::onBuyYes(engine::Object*) {
    // Keeps the popup alive after it has left its parent, because the box's kind and amount are
    // read below.
    engine::RefPtr<PopupXmlOneButton> self(this);
    BackToGamePlay();
    if (getParent()) removeFromParentAndCleanup(true);
    auto* scene = PivUtility::getGameScene();
    auto* hud = scene ? scene->getGameUI() : nullptr;
    auto* data = PivGameData::sharedData();
    // Kind 1 pays gold and kind 2 experience; other values credit nothing. This credit is given on
    // confirm, and the display is refreshed after it so that it shows the new total.
    if (m_boxContentKind == 1) {
        data->addGold(m_boxContentAmount);
        if (hud) hud->LabelTTFWithGold();
    } else if (m_boxContentKind == 2) {
        data->addEXP(m_boxContentAmount);
        if (hud) hud->LabelTTFWithExp();
    }
    if (hud) {
        hud->hideTopMyUI();
        hud->hideMainUI();
    }
}
