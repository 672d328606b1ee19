// What OK does for each one-button kind, before and after the popup stack pops the popup.
#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "decoration/mode/GameSceneDeco.h"
#include "net/PivSendData.h"
#include "production/collection/CPannelCollection.h"
#include "production/collection/CPannelCollectionList.h"
#include "quests/CPannelTutorial.h"
#include "rewards/boxes/CPannelMagicBox.h"
#include "rewards/boxes/CPannelMagicBoxItem.h"
#include "rewards/currency/CPannelAddAP.h"
#include "rewards/currency/CPannelAddAngel.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "shopfloor/GameSceneHanger.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/buttons/cUIButton.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupOneButton.h"

namespace {
using namespace OneButton;

constexpr unsigned kTutorialStepOfSewing = 19;
constexpr int kLicenceBoxType = 1;

template <class Panel>
Panel* panelWithTag(GameScene* scene, int tag) {
    return scene ? dynamic_cast<Panel*>(scene->getChildByTag(tag)) : nullptr;
}

void backToPlaying(GameScene* scene) {
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    if (auto* hud = scene ? scene->getGameUI() : nullptr) {
        hud->showMainUI();
        hud->showTopUI();
        hud->addMainMenuTouchDelegate();
    }
}

void enableBoxItemScrolling(GameScene* scene) {
    if (auto* panel = scene ? scene->getM_pannelMagicBoxItem() : nullptr) panel->ScrollEnable(true);
}
}  // namespace

void PopupOneButton::loopCheckTouched(float) {
    if (!m_okButton || !m_okButton->isSelected()) return;
    // The pop below releases this popup; it stays alive until the handling is over.
    engine::RefPtr<PopupOneButton> self(this);
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
    auto* scene = PivUtility::getGameScene();
    if (scene && scene->getGameUI()) scene->getGameUI()->hideTopMyUI();
    if (!runFirstStage()) return;
    runSecondStage();
    PopupManager::sharedManager()->popPopup();
    if (m_kind == int(MagicBox)) afterPopMagicBox();
}

bool PopupOneButton::runFirstStage() {
    auto* scene = PivUtility::getGameScene();
    auto* hud = scene ? scene->getGameUI() : nullptr;
    auto* data = PivGameData::sharedData();
    const int state = PivUtility::getGamePopupState();
    const int previous = scene ? int(scene->getGameOldPopupState()) : 0;
    switch (unsigned(m_kind)) {
        case VisitBonus:
            if (hud) hud->hideTopMyUI();
            break;
        case SewingBusy:
        case NoSewingStaff: {
            auto* tutorial = scene ? scene->getM_isPannelTutorial() : nullptr;
            if (scene && scene->getM_isTutorialMode() && tutorial &&
                unsigned(tutorial->getM_isTutorialStep()) == kTutorialStepOfSewing) {
                engine::RefPtr<CPannelTutorial> held(tutorial);
                tutorial->BackToGamePlay();
                tutorial->TutorialSprites();
            } else if (scene) {
                scene->setGamePopupState(PopupState::Playing, true, true);
                if (hud) {
                    hud->showMainUI();
                    hud->showTopUI();
                    hud->addMainMenuTouchDelegate();
                }
            }
            break;
        }
        case NetworkFailure:
        case ServiceUnstable:
        case DatabaseType:
        case DatabaseSequence:
        case BackToTitle:
            if (scene) scene->BackToMenuScene();
            break;
        case ConnectionLost:
            if (scene) scene->setM_isNetworkPopupShown(false);
            [[fallthrough]];
        case SignedInElsewhere:
        case SignIn56:
        case AccountWithdrawn:
        case GameInfoMissing:
            if (scene) scene->BackToMenuSceneLogin();
            return false;
        case BackgroundSale:
            data->addEXP(data->getM_BGoundExp() + data->getM_BGoundBonusExp());
            data->addGold(data->getM_BGoundGold() + data->getM_BGoundBonusGold());
            if (hud) {
                hud->LabelTTFWithExp();
                hud->LabelTTFWithGold();
                if (previous == int(PopupState::Playing)) hud->addMainMenuTouchDelegate();
            }
            PivSendData::callHangerStackLoad();
            if (state == int(PopupState::CollectionDetail) || previous == int(PopupState::CollectionDetail)) {
                if (auto* list = scene ? scene->getM_pannelCollectionList() : nullptr) list->setTouchEnable(true);
            }
            if (state == int(PopupState::MagicBox)) {
                if (auto* box = scene ? scene->getM_pannelMagicBox() : nullptr) box->ScrollEnable(true);
            }
            if (state == int(PopupState::MagicBoxItem)) enableBoxItemScrolling(scene);
            break;
        case Producing: backToPlaying(scene); break;
        case SaleDone:
            if (state == int(PopupState::Hanger) || previous == int(PopupState::Hanger)) {
                if (auto* hanger = panelWithTag<GameSceneHanger>(scene, int(PopupState::Hanger)))
                    hanger->setTouchLock(false);
            } else if (state == int(PopupState::Mannequin) || previous == int(PopupState::Mannequin)) {
                if (auto* mannequin = panelWithTag<CPannelMannequin>(scene, int(PopupState::Mannequin)))
                    mannequin->setTouchLock(false);
            }
            break;
        default: break;
    }
    return true;
}

void PopupOneButton::runSecondStage() {
    auto* scene = PivUtility::getGameScene();
    auto* hud = scene ? scene->getGameUI() : nullptr;
    const int state = PivUtility::getGamePopupState();
    const int previous = scene ? int(scene->getGameOldPopupState()) : 0;
    auto releaseWings = [&] {
        if (auto* wings = panelWithTag<CPannelAddAngel>(scene, int(PopupState::AddAngel))) wings->setTouchLock(false);
    };
    auto releaseCollectionDetail = [&] {
        if (state == int(PopupState::OneButtonPopup) && previous == int(PopupState::CollectionItem)) {
            if (auto* detail = panelWithTag<CPannelCollection>(scene, int(PopupState::CollectionItem)))
                detail->setTouchLock(false);
        }
    };
    switch (unsigned(m_kind)) {
        case WingsBought:
            releaseWings();
            ++CPannelAddCashGold::WingClickCount;
            break;
        case FreeWingRefused: releaseWings(); break;
        case HangerTooSmall:
            if (scene) scene->setM_isSewingStarted(false);
            break;
        case DecorationButton:
            if (hud) hud->addMainMenuTouchDelegate();
            break;
        case 29:
        case 30:
        case 31:
        case 32:
            if (previous == int(PopupState::Playing)) {
                if (auto* deco = scene ? scene->getM_gameDeco() : nullptr) deco->setM_mode(0);
            }
            break;
        case OrderPlaced:
            if (hud) hud->hideTopMyUI();
            break;
        case CashShort:
            if (previous == int(PopupState::AddAngel)) {
                releaseWings();
            } else if (state != int(PopupState::CashGold) && previous == int(PopupState::AddAP)) {
                if (auto* ap = panelWithTag<CPannelAddAP>(scene, int(PopupState::AddAP))) ap->setTouchLock(false);
            }
            releaseCollectionDetail();
            break;
        case EventAlert:
            if (scene) scene->setM_isEventAlert(false);
            removePopupWindow();
            break;
        case CollectionLicence: releaseCollectionDetail(); break;
        case NeedMachineAndHanger:
            if (hud) {
                hud->removeTargetTouchDelegate();
                hud->hideSubUIAction();
            }
            PivSendData::callGetFSlot();
            break;
        case GoldenKey:
            PivUtility::setGamePopupState(int(PopupState::MagicBox), true, true);
            if (auto* box = scene ? scene->getM_pannelMagicBox() : nullptr) box->ShowMagicBox();
            break;
        case PurchaseError:
        case KeysShort:
        case LicenceOwned:
        case KeysUsedUp:
        case AllLicences: enableBoxItemScrolling(scene); break;
        default: break;
    }
}

void PopupOneButton::afterPopMagicBox() {
    auto* scene = PivUtility::getGameScene();
    auto* data = PivGameData::sharedData();
    engine::RefPtr<CPannelMagicBoxItem> panel(scene ? scene->getM_pannelMagicBoxItem() : nullptr);
    if (data->getM_isLevelUpPending()) {
        if (panel) panel->BackToGamePlay();
        data->LevelUp();
        data->setM_isLevelUpPending(false);
    } else if (data->getM_goldKey() > 0) {
        if (panel) panel->ScrollEnable(true);
    } else if (panel && panel->getM_moneyType() == kLicenceBoxType) {
        PopupManager::sharedManager()->pushPopupOneButton(KeysUsedUp, nullptr);
        panel->ScrollEnable(false);
    } else if (panel) {
        panel->ScrollEnable(true);
    }
}
