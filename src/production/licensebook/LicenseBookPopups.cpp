// The licence book's answers and popups: a licence learnt or levelled up with its result popup, the bonus
// choice, the material-buy popup with its purchase, and the top-up questions.
#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "production/ClicenseData.h"
#include "production/CmtrlItem.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "production/LicenseRecipe.h"
#include "production/licensebook/CPannelLicenseDP.h"
#include "production/materials/GameSceneMTRL.h"
#include "quests/CPannelTutorial.h"
#include "rewards/notices/CPannelReview.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

namespace {

constexpr int kBonusBackZ = ZOrder::Top - 1;  // the free-choice frame lies under the list
// The tab picture is 88 x 26, just inside the window's stitched border: its caption keeps clear of the tab's rim.
constexpr float kBonusTabRoom = 80;
// A licence's picture (60 points, at its scale) and the experience box of the large window (140) side by side, 10
// points apart, the pair centred on the window.
constexpr float kLicencePicture = 60, kExpBoxWidth = 140, kBesideTheBox = 10;
// Only the top-level popup uses this scale. It goes both to the icon and to besideTheBox, and the
// two must agree or the picture and the experience box stop being centred as a pair.
constexpr float kLevelMaxScale = 1.4f;
// The least number of digit pictures an experience box creates. It is no upper limit: a figure of
// six digits gets six pictures.
constexpr int kExpDigits = 5;
// The tutorial step during which the learn popup points at its confirm button, and from which
// onBtnPiv moves the tutorial on to step 3.
constexpr int kTutorialLearn = 2;
constexpr engine::Color3B kHeadline{119, 57, 72};
constexpr engine::Color3B kBonusText{108, 67, 67};
constexpr engine::Color3B kCaption{166, 89, 107};
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLarge = "Image_UI_popup/phone/pop_l/";
constexpr const char* kSmall = "Image_UI_popup/phone/pop_s/";
constexpr const char* kIconFolder = "/Icon/MannequinItem";
// The materials' box of the purchase (70 points high, 91 to 161) between the total's row and the question, and a
// material's cell inside its seam: from the top its picture (48 points, drawn 28 high from 128 to 156), its name (two
// lines at most, 104 to 128) and its price.
constexpr float kMaterialBoxY = 126, kMaterialY = 142, kMaterialNameY = 116, kMaterialPriceY = 104;
constexpr float kMaterialScale = 0.58f;

void play(const char* sound) {
    PivSoundManager::sharedData()->PlaySoundEffec(sound);
}

// Writes one unwrapped line on a popup's frame at the popup order. The pointer handed back is a
// plain one, so the caller must not treat it as its own reference.
engine::LabelTTF* addText(engine::Node& frame, const std::string& text, engine::Point at, int size,
                          engine::Color3B colour, ui::Anchor anchor = ui::Anchor::Centre) {
    return ui::addLabel(frame, text, at, size, colour, anchor, {}, ZOrder::Popup).get();
}

// May give null for an index without a record, which is why the callers below test the result
// before reading a name, level or price from it.
engine::Dictionary* licenceRecord(int licence) {
    return ClicenseData::recordAt(licence);
}

// Where the picture and the experience box beside it stand across, from the window's middle: their centres.
struct PictureAndBox {
    float picture, box;
};
// Lays the pair out from its left edge. At scale 1 the picture is 60 wide, the pair 210, so left
// is -105, the picture's centre -75 and the box's centre 35. At 1.4 the picture is 84 wide, left
// is -117, and the centres are -75 and 47: the picture's centre stays put and the box moves right.
PictureAndBox besideTheBox(float scale) {
    const float picture = kLicencePicture * scale;
    const float left = -(picture + kBesideTheBox + kExpBoxWidth) / 2;
    return {left + picture / 2, left + picture + kBesideTheBox + kExpBoxWidth / 2};
}

}  // namespace

// Turns a figure into picture names, the leading digit first: 120 gives xp_1, xp_2, xp_0. A
// negative figure is raised to 0 and gives the single name xp_0, so the minus sign can't end up in
// a picture's name and the list is not empty.
std::vector<std::string> GameSceneLicenses::expDigitImages(int exp) {
    std::vector<std::string> images;
    for (const char digit : std::to_string(std::max(exp, 0))) images.push_back(std::string("xp_") + digit);
    return images;
}

// --- the answers ---

void GameSceneLicenses::addLicense(int exp, bool levelled) {
    // A negative m_learnLicense means that no licence is waiting for this answer. The block is
    // then skipped, while the level-up flag and the list's line boxes below are still dealt with.
    if (m_learnLicense >= 0) {
        if (auto* record = licenceRecord(m_learnLicense)) {
            // The containsObject test keeps a record from standing twice in the owned list when
            // the same licence is granted again.
            if (engine::Array* owned = getMyOwnLicense(); owned && !owned->containsObject(record))
                owned->addObject(record);
        }
        // A licence just learnt starts at level 1. It is recorded before the views are filtered
        // and before a popup is built.
        acquireLicenseWithNum(m_learnLicense, 1);
        LabelTTFWithGold();
        LabelTTFWithCash();
        m_views.filterLicense();
        if (m_views.view() == LicenseView::Learnable) --m_start;
        // A free choice gets the bonus popup, which has no experience box, so exp is not shown
        // there. onBtnPiv tests the same flag to decide where the confirm button leads.
        if (m_AddLicenseFree)
            GenerateSpritesPopup_Bonus(m_learnLicense);
        else
            GenerateSpritesPopup_Learn(m_learnLicense, exp);
        if (m_scene) m_scene->setM_isOwnLicenseChanged(true);
    }
    // Kept until the popup is confirmed: onBtnPiv then calls PivGameData::LevelUp, so the player's
    // level-up does not cut into the licence's own popup.
    m_levelUpPending = levelled;
    // Cleared only after the popup has been given the number. A second answer without a new choice
    // finds -1 and grants nothing.
    m_learnLicense = -1;
    for (int i = 0; i < cellCount(); ++i)
        if (auto* cell = cellAt(i); cell && cell->hasLineBox()) cell->removeLineBox();
    m_focusMode = false;
}

// Applies the answer to a licence's level-up in a fixed order: the materials are taken, the new
// level is written, and then the popup that fits is opened. The licence comes from the inventory's
// getLvLicense, not from a parameter; newLicence is the one granted at the top level.
void GameSceneLicenses::LicenseLevelUp(int exp, int newLicence, bool reachedMax, bool levelled) {
    CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
    // A missing inventory is treated like no licence chosen, so the return below also protects the
    // later uses of the inventory pointer.
    const int licence = inventory ? inventory->getLvLicense() : CmyMtrlInven::kNoLicense;
    if (licence == CmyMtrlInven::kNoLicense) return;
    m_levelUpPending = levelled;
    auto* record = licenceRecord(licence);
    const auto codes = production::recipeMaterials(licence);
    // Only a recipe of three codes is paid for; any other takes nothing away.
    if (codes.size() == production::kRecipeMaterials && isAcquireLicense(licence)) {
        // One delMtrl call is made for each place in the recipe, so a code named twice is taken
        // twice. The held list is rebuilt afterwards, because its rows mirror the inventory's
        // entries.
        for (const int code : codes) inventory->delMtrl(code);
        sortMtrlItem();
    }
    // The next level is the record's own level plus one, for example 2 becomes 3; without a record
    // it is 1. It must be written back before the popup opens, since GenerateSpritesPopup_LevelUp
    // reads LcLevel again for its congratulation.
    const int level = record ? PivUtility::valueForKeyInt("LcLevel", record) + 1 : 1;
    if (record) record->setString(std::to_string(level), "LcLevel");
    acquireLicenseWithNum(licence, level);
    m_lastExp = exp;
    // Null in two cases: the top level was not reached, or newLicence has no record. Both end in
    // the ordinary level-up popup.
    auto* granted = reachedMax ? licenceRecord(newLicence) : nullptr;
    if (granted) {
        if (engine::Array* owned = getMyOwnLicense(); owned && !owned->containsObject(granted))
            owned->addObject(granted);
        acquireLicenseWithNum(newLicence, 1);
        // exp is what this level-up earned, while Price and EXP are read from the granted licence
        // and fill the lower row of the popup.
        GenerateSpritesPopup_LevelMax(newLicence, exp, PivUtility::valueForKeyInt("Price", granted),
                                      PivUtility::valueForKeyInt("EXP", granted));
        m_views.filterLicense();
    } else {
        // A top level that names no licence grants nothing: the ordinary level-up is shown.
        GenerateSpritesPopup_LevelUp(licence, exp);
    }
    if (m_scene) m_scene->setM_isOwnLicenseChanged(true);
}

// Nothing was taken or changed for a refused level-up, so giving touches back is enough.
void GameSceneLicenses::levelUpRefused() {
    m_touchLock = false;
}

// Two states are set here: the game-wide one says that a two-button question is open, and
// m_Popup_State says which of the book's questions it is. kPopupCharge has no frame of its own, so
// RemoveSpritesFromPopup merely resets it.
void GameSceneLicenses::ShowChargePopup(bool cash) {
    auto question = engine::make<PopupTwoButton>();
    question->initWithButtonText(cash ? POPUP_TWO_CASH_SHORT : POPUP_TWO_GOLD_SHORT);
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    if (m_scene) m_scene->addChild(question.get(), ZOrder::Popup, ShopChild::TwoButtonPopup);
    m_Popup_State = kPopupCharge;
}

// Settles a purchase from the bucket that was sent: each material is put into the inventory and
// paid for, the held list catches up, and the bucket is emptied. The bucket must therefore survive
// from onBtnBuy until this answer.
void GameSceneLicenses::MtrlBuySuccess() {
    engine::Array* bucket = GameSceneMTRL::getBuyBucketList();
    // With nothing in the bucket the method ends before it touches money, states or the list.
    if (!bucket || bucket->count() == 0) return;
    CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
    PivGameData* state = PivGameData::sharedData();
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    for (const auto& item : *bucket) {
        auto* material = dynamic_cast<SmyMtrl*>(item.get());
        // Payment follows addMtrl: a material the inventory does not accept is passed over and
        // costs nothing.
        if (!material || !inventory || !inventory->addMtrl(material)) continue;
        if (GameSceneMTRL::m_buyType == GameSceneMTRL::kBuyGold) {
            // The gold price depends on the player's level alone, so each material of one purchase
            // costs the same; a missing price counts as 0. The cash price below is asked for by
            // material code instead.
            const engine::String* gold = CmtrlItem::getGold(level);
            state->reduceGold(gold ? gold->intValue() : 0);
            // The book's own money labels are refreshed only while the book is the current popup;
            // the HUD's labels are refreshed once, after the loop.
            if (PivUtility::getGamePopupState() == int(PopupState::Licenses)) LabelTTFWithGold();
        } else if (GameSceneMTRL::m_buyType == GameSceneMTRL::kBuyCash) {
            state->reduceCash(unsigned(GameSceneMTRL::cashPaidFor(material->code)));
            if (PivUtility::getGamePopupState() == int(PopupState::Licenses)) LabelTTFWithCash();
        }
        engine::Array* entries = inventory->entries();
        // The held list runs parallel to the inventory's entries, so its count is the index of the
        // first entry without a row. With 4 rows held and 5 entries, only entry 4 is looked up. If
        // addMtrl added no entry, the loop does not run.
        for (std::size_t i = m_heldMaterials->count(); entries && i < entries->count(); ++i)
            if (auto* entry = entries->at<SmyMtrl>(i))
                for (const auto& row : *CmtrlItem::getM_MTRITEMS())
                    if (auto* r = dynamic_cast<engine::Dictionary*>(row.get());
                        r && PivUtility::valueForKeyInt("m_cd", r) == entry->code) {
                        m_heldMaterials->addObject(r);
                        // One row for an entry: without the break a second row with the same code
                        // would push the held list out of step with the entries.
                        break;
                    }
    }
    if (GameSceneUI* hud = m_scene ? m_scene->getGameUI() : nullptr) {
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
    }
    // Bucket and buy type are cleared only now because the loop above reads both. Left in place,
    // the same materials would be charged again by another success answer.
    GameSceneMTRL::removeBuyBucketList();
    GameSceneMTRL::setBuyType(GameSceneMTRL::kBuyNone);
    listTouch(true);
    // Comes after the materials are stored and the bucket is empty, so the licence is set against
    // the new stock.
    setLicense();
    m_Popup_State = kPopupNone;
}

// Unlike ShowChargePopup, this one also stops the list's touches, uses kPopupQuestion and puts the
// question at the higher-level Question order. The bucket is left as it is.
void GameSceneLicenses::MtrlBuyFailed(bool cash) {
    m_Popup_State = kPopupQuestion;
    listTouch(false);
    auto question = engine::make<PopupTwoButton>();
    question->initWithButtonText(cash ? POPUP_TWO_CASH_SHORT : POPUP_TWO_GOLD_SHORT);
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    if (m_scene) m_scene->addChild(question.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
}

// Undoes what the material popup and onBtnBuy leave behind while an answer is awaited: the state
// kPopupMtrlBuy and a list that takes no touches.
void GameSceneLicenses::purchaseRefused() {
    m_Popup_State = kPopupNone;
    m_touchLock = false;
    listTouch(true);
}

// Despite its name it orders nothing: it rebuilds the held list from scratch, one table row for
// each entry with a known code, in the inventory's order. MtrlBuySuccess relies on that order when
// it appends from the held count onwards.
void GameSceneLicenses::sortMtrlItem() {
    if (!m_heldMaterials) m_heldMaterials = engine::Array::create();
    m_heldMaterials->removeAllObjects();
    CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
    engine::Array* rows = CmtrlItem::getM_MTRITEMS();
    // The list has been emptied by now, so a missing inventory or table leaves an empty list, not
    // a null one.
    if (!inventory || !rows) return;
    for (const auto& item : *inventory->entries()) {
        auto* entry = dynamic_cast<SmyMtrl*>(item.get());
        if (!entry) continue;
        for (const auto& row : *rows)
            if (auto* r = dynamic_cast<engine::Dictionary*>(row.get());
                r && PivUtility::valueForKeyInt("m_cd", r) == entry->code) {
                m_heldMaterials->addObject(r);
                break;
            }
    }
}

void GameSceneLicenses::addBuyBucket(SmyMtrl* material) {
    GameSceneMTRL::addBuyBucket(material);
}

// --- the popups ---

void GameSceneLicenses::openPopupFrame(const char* startLog, int sub, bool small) {
    engine::log("%s", startLog);
    listTouch(false);
    // The sub-state is what RemoveSpritesFromPopup later switches on; a popup opened with a value
    // it does not list would keep its dim and frame on the screen.
    m_Popup_State = sub;
    PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    const engine::Point centre = PivUtility::getPointCenterOfWindow();
    m_popupDim = ui::addPicture(*this, std::string(kPhone) + "opacity50", centre, ui::Anchor::Centre, ZOrder::Popup);
    auto frame = ui::addPicture(*this, std::string(small ? kSmall : kLarge) + "popup_main", centre, ui::Anchor::Centre,
                                ZOrder::Popup);
    // A missing picture is replaced by a plain node, so that the popup builders can use
    // *m_popupFrame without a test. That node still has to be added by hand, whereas addPicture
    // has already attached a real one.
    m_popupFrame = frame ? engine::RefPtr<engine::Node>(frame) : engine::Node::create();
    if (!frame) addChild(m_popupFrame.get(), ZOrder::Popup);
    // The starting size for StartPopupAction, whose steps multiply: 0.4 x 3.0 = 1.2, then 1.2 x
    // 0.84 = 1.008. Changing this value alone changes the size at which the popup comes to rest.
    m_popupFrame->setScale(0.4f);
    m_popupButtons.clear();
    m_popupActions.clear();
}

void GameSceneLicenses::addConfirmButton() {
    auto button = ui::addButton(*m_popupFrame, std::string(kPhone) + "btn_pink.png", {136, 35}, nullptr, "Konfirmasi",
                                13, ZOrder::Popup);
    // Buttons and actions are parallel lists: the action at an index belongs to the button at that
    // index, so both must grow together.
    m_popupButtons.push_back(button);
    m_popupActions.push_back([this] { onBtnPiv(); });
}

// Builds a row of bonus sign, XP sign and digits. With the box picture, places count from the
// box's own corner; without it the row is put straight on the frame, starting at the given point.
void GameSceneLicenses::addExpBox(engine::Node& frame, const char* box, engine::Point at, int exp) {
    auto back = ui::addPicture(frame, std::string(kLarge) + box, at, ui::Anchor::Centre, ZOrder::Popup);
    engine::Node& parent = back ? *back : frame;
    const engine::Point base = back ? engine::Point{20, back->getContentSize().height / 2} : at;
    ui::addPicture(parent, std::string(kPhone) + "bonus", base, ui::Anchor::Centre, ZOrder::Popup);
    ui::addPicture(parent, std::string(kPhone) + "xp", {base.x + 30, base.y}, ui::Anchor::Centre, ZOrder::Popup);
    // One picture a digit, however long the figure.
    const auto digits = expDigitImages(exp);
    // Runs to the longer of the figure and kExpDigits. For 120 the first three pictures show 1, 2
    // and 0, and two hidden xp_0 pictures follow. Inside the box the digits start at x 70 and
    // stand 11 apart, so the fifth is at 114.
    for (std::size_t i = 0; i < digits.size() || i < std::size_t(kExpDigits); ++i) {
        const bool shown = i < digits.size();
        auto digit = ui::addPicture(parent, std::string(kPhone) + (shown ? digits[i] : "xp_0"),
                                    {base.x + 50 + 11 * float(i), base.y}, ui::Anchor::Centre, ZOrder::Popup);
        if (digit) digit->setVisible(shown);
    }
}

void GameSceneLicenses::StartPopupAction() {
    engine::log("License Popup Action start");
    // While this is set, the three button handlers return at once, so a popup can't be closed in
    // the 0.4 seconds in which it grows.
    m_popupAnimating = true;
    // The callback holds a counted reference, so this object still exists when the sequence ends
    // and calls FinishPopupAction.
    engine::RefPtr<GameSceneLicenses> self(this);
    m_popupFrame->runAction(
        engine::Sequence::create({engine::ScaleBy::create(0.2f, 3.0f), engine::ScaleBy::create(0.2f, 0.84f),
                                  engine::CallFunc::create([self] { self->FinishPopupAction(); })})
            .get());
}

void GameSceneLicenses::FinishPopupAction() {
    m_popupAnimating = false;
    engine::log("License Popup Action end");
}

void GameSceneLicenses::GenerateSpritesPopup_Learn(int licence, int exp) {
    openPopupFrame("GameSceneLicenses::GenerateSpritesPopup_Learn() start.", kPopupLearn, false);
    m_shownLicence = licence;
    auto* record = licenceRecord(licence);
    engine::Node& frame = *m_popupFrame;
    const float middle = frame.getContentSize().width / 2;
    addText(frame, "Perolehan lisensi", {9, 247}, 12, ui::kWhite, ui::Anchor::BottomLeft);
    addText(frame, "Lisensi sudah diperoleh", {middle, 213}, 14, kHeadline);
    if (record) {
        // The picture may arrive by download, and RemoveSpritesFromPopup takes back the download
        // callback when the state is kPopupLearn.
        auto icon = engine::make<ui::DownloadIcon>(kIconFolder, record->valueForKey("ImageName") + ".png");
        icon->setPosition(middle + besideTheBox(1).picture, 140);
        frame.addChild(icon.get(), ZOrder::Popup);
        addText(frame, ClicenseData::nameOnOneLine(record), {middle, 180}, 12, kHeadline);
    }
    addExpBox(frame, "box_2", {middle + besideTheBox(1).box, 130}, exp);
    addConfirmButton();
    // On the learning step a box and a bouncing arrow are laid on the frame. The box shares the
    // confirm button's place, 136 by 35, so moving the button in addConfirmButton means moving
    // these too.
    if (m_scene && m_scene->getM_isTutorialMode() && int(m_scene->getM_isCurrTutorialStep()) == kTutorialLearn) {
        ui::addPicture(frame, "Image_UI/phone/Tutorial/box4", {136, 35}, ui::Anchor::Centre, ZOrder::Popup);
        if (auto arrow = ui::addPicture(frame, "Image_UI/phone/Tutorial/arrow_down", {136, 70}, ui::Anchor::Centre,
                                        ZOrder::Popup))
            arrow->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.5f, {0, 0}, 15, 1)).get());
    }
    StartPopupAction();
    engine::log("GameSceneLicenses::GenerateSpritesPopup_Learn() end.");
}

void GameSceneLicenses::GenerateSpritesPopup_Bonus(int licence) {
    openPopupFrame("GenerateSpritesPopup_Bonus start", kPopupBonus, false);
    m_shownLicence = licence;
    auto* record = licenceRecord(licence);
    engine::Node& frame = *m_popupFrame;
    const engine::Size size = frame.getContentSize();
    engine::log("GenerateSpritesPopup_Bonus init sprite");
    addText(frame, "Perolehan lisensi", {9, 247}, 12, ui::kWhite, ui::Anchor::BottomLeft);
    // Heights here count from the frame's middle, with the headline 70 above, the picture 10 above
    // and the name 50 below. No experience box stands beside the picture, so it is centred.
    addText(frame, "Lisensi sudah diperoleh", {size.width / 2, size.height / 2 + 70}, 16, kBonusText);
    engine::log("GenerateSpritesPopup_Bonus init label");
    if (record) {
        auto icon = engine::make<ui::DownloadIcon>(kIconFolder, record->valueForKey("ImageName") + ".png", 1.4f);
        icon->setPosition(size.width / 2, size.height / 2 + 10);
        frame.addChild(icon.get(), ZOrder::Popup);
        addText(frame, ClicenseData::nameOnOneLine(record), {size.width / 2, size.height / 2 - 50}, 12, kBonusText);
    }
    engine::log("GenerateSpritesPopup_Bonus addchild");
    addConfirmButton();
    engine::log("GenerateSpritesPopup_Bonus startAction");
    StartPopupAction();
}

// Uses the small frame, hence the title at height 158 where the large frames have 247. The confirm
// button needs no change, as it is placed from the bottom left.
void GameSceneLicenses::GenerateSpritesPopup_LevelUp(int licence, int exp) {
    openPopupFrame("GameSceneLicenses::GenerateSpritesPopup_LevelUp start.", kPopupLevelUp, true);
    auto* record = licenceRecord(licence);
    engine::Node& frame = *m_popupFrame;
    const float middle = frame.getContentSize().width / 2;
    addText(frame, "Lisensi", {9, 158}, 12, ui::kWhite, ui::Anchor::BottomLeft);
    // LicenseLevelUp has already raised LcLevel, so the figure is the level just reached; without
    // a record it reads 0.
    addText(frame,
            MakeStr("Selamat atas prestasi level %d!", record ? PivUtility::valueForKeyInt("LcLevel", record) : 0),
            {middle, 126}, 14, kBonusText);
    addExpBox(frame, "box_1", {135, 83}, exp);
    addConfirmButton();
    StartPopupAction();
    engine::log("GameSceneLicenses::GenerateSpritesPopup_LevelUp send.");
}

// Two pairs of figures meet here: exp goes into the experience box, while price and itExp, which
// belong to the granted licence, stand under the caption.
void GameSceneLicenses::GenerateSpritesPopup_LevelMax(int itLicence, int exp, int price, int itExp) {
    openPopupFrame("GameSceneLicenses::GenerateSpritesPopup_LevelMax() start.", kPopupLevelMax, false);
    m_shownLicence = itLicence;
    auto* record = licenceRecord(itLicence);
    engine::Node& frame = *m_popupFrame;
    const float middle = frame.getContentSize().width / 2;
    addText(frame, "Lisensi", {9, 247}, 12, ui::kWhite, ui::Anchor::BottomLeft);
    addText(frame, "Selamat atas peraihan It Lisensi!", {middle, 218}, 13, kHeadline);
    if (record) {
        auto icon =
            engine::make<ui::DownloadIcon>(kIconFolder, record->valueForKey("ImageName") + ".png", kLevelMaxScale);
        icon->setPosition(middle + besideTheBox(kLevelMaxScale).picture, 160);
        frame.addChild(icon.get(), ZOrder::Popup);
    }
    addExpBox(frame, "box_2", {middle + besideTheBox(kLevelMaxScale).box, 150}, exp);
    // The caption is wider than the window: it takes two lines above the figures it names.
    ui::addLabel(frame, "Kenaikan experience point dan emas yang didapat waktu penjualan", {middle, 99}, 12, kCaption,
                 ui::Anchor::Centre, {230, 36}, ZOrder::Popup);
    ui::addPicture(frame, std::string(kPhone) + "gold", {83, 67}, ui::Anchor::Centre, ZOrder::Popup);
    addText(frame, MakeStr("%d", price), {105, 67}, 12, kHeadline, ui::Anchor::Left);
    ui::addPicture(frame, std::string(kPhone) + "xp", {146, 68}, ui::Anchor::Centre, ZOrder::Popup);
    addText(frame, MakeStr("%d", itExp), {168, 67}, 12, kHeadline, ui::Anchor::Left);
    addConfirmButton();
    StartPopupAction();
    engine::log("GameSceneLicenses::GenerateSpritesPopup_LevelMax() end.");
}

// Offers the recipe's missing materials for cash. One loop draws the cells, adds up the total and
// fills the bucket, so what is shown and what onBtnBuy sends come from the same pass.
void GameSceneLicenses::GenerateSpritesPopup_MtrlBuy(int licence) {
    openPopupFrame("GameSceneLicenses::GenerateSpritesPopup_MtrlBuy() start.", kPopupMtrlBuy, false);
    engine::Node& frame = *m_popupFrame;
    const float middle = frame.getContentSize().width / 2;
    // From the top: the headline under the window's seam, the question, the materials' pictures on their box with
    // their names and prices, the total and the buttons; each picture, drawn smaller, and each price stand inside the
    // box's seam, above and under the material's name.
    ui::addPicture(frame, std::string(kLarge) + "box_3", {middle, kMaterialBoxY}, ui::Anchor::Centre, ZOrder::Popup);
    ui::addPicture(frame, std::string(kPhone) + "cash", {middle + 45, 76}, ui::Anchor::Centre, ZOrder::Popup);
    // A bucket left from an earlier attempt would be paid for again.
    GameSceneMTRL::removeBuyBucketList();
    CmyMtrlInven* inventory = GameScene::get_myMtrlInven();
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    int total = 0, cells = 0;
    for (const int code : production::recipeMaterials(licence)) {
        // isExist gives a negative result for a material not held, and only those go on. Without
        // an inventory all the recipe's materials count as missing.
        if (inventory && inventory->isExist(code) >= 0) continue;
        const engine::String* image = CmtrlItem::getImageName(code);
        const engine::String* name = CmtrlItem::getName(code);
        const engine::String* cash = CmtrlItem::getCash(level);
        // A material of the day has its fixed price; any other takes the cash price for the
        // player's level, or 0 if there is none.
        const int price =
            GameSceneMTRL::isTodayMaterial(code) ? GameSceneMTRL::kTodayPrice : (cash ? cash->intValue() : 0);
        // cells counts the materials drawn, not the recipe's places, so the cells fill from the
        // left without gaps. Three missing stand at middle - 75, middle and middle + 75; if the
        // first is held, the second takes the left cell.
        const float x = middle - 75 + 75 * float(cells++);
        if (image)
            if (auto picture =
                    ui::addPicture(frame, "Mtrl/" + image->text(), {x, kMaterialY}, ui::Anchor::Centre, ZOrder::Popup))
                picture->setScale(kMaterialScale);
        // The name stands under the material's picture, above its price.
        ui::addLabel(frame, name ? name->text() : std::string(), {x, kMaterialNameY}, 9, kBonusText, ui::Anchor::Centre,
                     {72, 24}, ZOrder::Popup);
        ui::addPicture(frame, std::string(kPhone) + "cash_s", {x - 8, kMaterialPriceY}, ui::Anchor::Centre,
                       ZOrder::Popup);
        addText(frame, MakeStr("%d", price), {x + 2, kMaterialPriceY}, 11, kBonusText, ui::Anchor::Left);
        total += price;
        // One piece is put into the bucket for each missing place of the recipe.
        auto entry = engine::make<SmyMtrl>(code, 1);
        addBuyBucket(entry.get());
    }
    addText(frame, MakeStr("%d", total), {middle + 60, 76}, 15, kBonusText, ui::Anchor::Left);
    addText(frame, "Beli item", {9, 247}, 12, ui::kWhite, ui::Anchor::BottomLeft);
    addText(frame, "Kurang bahan", {middle, 219}, 15, kBonusText);
    ui::addLabel(frame, "Ingin membeli bahan yang diperlukan di level up?", {middle, 190}, 12, kBonusText,
                 ui::Anchor::Centre, {244, 36}, ZOrder::Popup);
    addText(frame, "Jumlah total kancing", {middle - 32, 76}, 12, kBonusText);
    auto buy = ui::addButton(frame, std::string(kPhone) + "btn_pink.png", {85, 40}, nullptr, "Beli", 13, ZOrder::Popup);
    auto cancel =
        ui::addButton(frame, std::string(kPhone) + "btn_orange.png", {185, 40}, nullptr, "Batal", 13, ZOrder::Popup);
    // Assigned in the same order, since the index ties each button to its action: 0 buys, 1
    // cancels.
    m_popupButtons = {buy, cancel};
    m_popupActions = {[this] { onBtnBuy(); }, [this] { onBtnCancel(); }};
    StartPopupAction();
    engine::log("GameSceneLicenses::GenerateSpritesPopup_MtrlBuy() end.");
}

void GameSceneLicenses::RemoveSpritesFromPopup() {
    // Only the states opened through openPopupFrame have a dim and a frame to remove. Any other
    // state falls to the default and is just reset.
    switch (m_Popup_State) {
        case kPopupLearn:
        case kPopupLevelUp:
        case kPopupLevelMax:
        case kPopupMtrlBuy:
        case kPopupBonus:
            // Has to be decided before m_Popup_State is reset at the end of the method.
            if (m_Popup_State == kPopupLearn) PivUtility::removeDownloadCallBack(this);
            if (m_popupDim) m_popupDim->removeFromParentAndCleanup(true);
            if (m_popupFrame) m_popupFrame->removeFromParentAndCleanup(true);
            // Both members are cleared along with the removal, so a second call finds nothing left
            // to remove.
            m_popupDim = m_popupFrame = nullptr;
            m_popupButtons.clear();
            m_popupActions.clear();
            break;
        default: break;
    }
    m_Popup_State = kPopupNone;
}

// --- the popups' buttons ---

void GameSceneLicenses::onBtnPiv() {
    engine::log("GameSceneLicenses::onBtnPiv start.");
    if (m_popupAnimating) return;
    // Holds this object until the method returns, whatever the calls below release. The scene
    // pointer is copied for a like reason: it is still used after BackToGamePlay.
    engine::RefPtr<GameSceneLicenses> self(this);
    play("Sound/get_license.mp3");
    m_touchLock = false;
    GameScene* scene = m_scene;
    // The confirm button has three ways on: an ordinary popup returns to the book, a free choice
    // returns to the game and may open a notice, and the tutorial moves to its next step.
    if (!m_tutorial && !m_AddLicenseFree) {
        // If the reward popup was the earlier state, it becomes current again and the book is
        // noted as the old one; otherwise the book itself becomes current.
        if (scene && scene->getGameOldPopupState() == PopupState::PopupReward) {
            scene->setGamePopupState(PopupState::PopupReward, true, true);
            scene->SetGameOldPopupState(PopupState::Licenses);
        } else {
            PivUtility::setGamePopupState(int(PopupState::Licenses), true, true);
        }
        if (m_levelUpPending) {
            PivGameData::sharedData()->LevelUp();
            // Cleared at once, so that confirming a later popup does not level the player up a
            // second time.
            m_levelUpPending = false;
            // The list keeps scrolling under the level-up.
            listTouch(true);
        } else {
            listTouch(true);
            engine::log("reset data start");
            // The page is read before ResetDPList and handed to setDPStartedByIndex, so the
            // rebuilt list opens where the player left it. Without a scroller it starts at page 0.
            const int shown = m_Scroller ? m_Scroller->getCurPage() : 0;
            ResetDPList();
            setDPStartedByIndex(shown);
            engine::log("reset data end");
        }
        RemoveSpritesFromPopup();
    } else if (!m_tutorial) {
        RemoveSpritesFromPopup();
        BackToGamePlay();
        const int level = WZUserData::sharedWZUserData()->getServerLevel();
        // The tests run in order and one branch is taken. Level 7 is caught by the free-cash
        // popup, so the review is in effect for levels 8 to 15 while its event is on. Whatever is
        // left goes to the daily bonus check.
        if (level == 5) {
            if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) hud->TutorialNoticeState();
        } else if (level == 7) {
            PopupManager::sharedManager()->pushPopupOneButton(OneButton::FreeCash, nullptr);
        } else if (PivGameData::sharedData()->getM_isEventReview() && level >= 7 && level <= 15 && scene) {
            auto review = engine::make<CPannelReview>();
            review->initWithScene(scene);
            review->showReview();
        } else {
            PivGameData::sharedData()->checkDailyBonus();
        }
    } else if (scene && int(scene->getM_isCurrTutorialStep()) == kTutorialLearn) {
        RemoveSpritesFromTutorial();
        RemoveSpritesFromPopup();
        // Cleared before the return to the game, so the flag no longer marks the book as part of
        // the tutorial from there on.
        m_tutorial = false;
        BackToGamePlay();
        scene->setM_isCurrTutorialStep(kTutorialLearn + 1);
        if (auto* tutorial = scene->getM_isPannelTutorial()) {
            // The panel is given the new step before it draws, so that TutorialSprites works with
            // step 3, the same step the scene now holds.
            tutorial->setM_isTutorialStep(kTutorialLearn + 1);
            tutorial->TutorialSprites();
        }
        scene->setM_licenseSortView(0);
    }
    engine::log("GameSceneLicenses::onBtnPiv end.");
}

void GameSceneLicenses::onBtnBuy() {
    if (m_popupAnimating) return;
    m_touchLock = false;
    RemoveSpritesFromPopup();
    // Must follow RemoveSpritesFromPopup, which resets the state to kPopupNone. The frame is gone,
    // but the state marks the purchase as under way until MtrlBuySuccess, MtrlBuyFailed or
    // purchaseRefused changes it.
    m_Popup_State = kPopupMtrlBuy;
    PivUtility::setGamePopupState(int(PopupState::Licenses), true, true);
    // Set before the bucket is sent, because MtrlBuySuccess chooses between gold and cash by this
    // value when the answer comes.
    GameSceneMTRL::setBuyType(GameSceneMTRL::kBuyCash);
    GameSceneMTRL::sendBuyBucketList();
    play(PivSoundManager::kClick);
}

void GameSceneLicenses::onBtnCancel() {
    if (m_popupAnimating) return;
    m_touchLock = false;
    // The popup filled the bucket while it was being built, so declining has to empty it again.
    GameSceneMTRL::removeBuyBucketList();
    RemoveSpritesFromPopup();
    // openPopupFrame stopped the list's touches; onBtnBuy leaves them stopped until the answer,
    // but a cancelled popup has no answer to wait for.
    listTouch(true);
    m_Popup_State = kPopupNone;
    PivUtility::setGamePopupState(int(PopupState::Licenses), true, true);
    play(PivSoundManager::kClick);
}

// --- the free-choice frame ---

void GameSceneLicenses::GenerateSpritesLevelUPBonus() {
    engine::log("GenerateSpritesLevelUPBonus start");
    bClicked_Tab = false;
    const engine::Point centre = PivUtility::getPointCenterOfWindow();
    // Beneath the list (at the top order), which would otherwise be covered by it.
    auto back =
        ui::addPicture(*m_panel, std::string(kPhone) + "main_back", {0, 0}, ui::Anchor::BottomLeft, kBonusBackZ);
    // Without the background picture, line, tab and captions go straight onto the panel. The
    // places still hold, since the background sits at the panel's corner 0, 0.
    engine::Node& parent = back ? *back : *m_panel;
    ui::addPicture(parent, std::string(kPhone) + "main_line", {centre.x, 269}, ui::Anchor::Centre, ZOrder::Top);
    auto tab = ui::addPicture(parent, std::string(kPhone) + "tab_on", {centre.x - 192, centre.y + 139},
                              ui::Anchor::Centre, ZOrder::Top);
    engine::log("GenerateSpritesLevelUPBonus sprite init");
    // At 13 points the caption is as wide as the tab: it narrows to the room inside the tab's rim, its line at the
    // tab's middle (a box as high as the tab would write it at its top, against the tab's rim).
    ui::addFittedLabel(parent, "Bonus level up", tab ? tab->getPosition() : engine::Point{48, 299}, kBonusTabRoom, 13,
                       ui::kBrown, ZOrder::Top);
    ui::addLabel(parent, "Silakan pilih baju yang akan diterima", {centre.x, 280}, 11, ui::kBrown, ui::Anchor::Centre,
                 {}, ZOrder::Top);
    engine::log("GenerateSpritesLevelUPBonus end");
}
