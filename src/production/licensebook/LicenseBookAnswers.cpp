// The licence book's answers: learning the chosen licence (and the question's text, which names it), "not
// enough cash or gold" over the book, and the notice of too few hearts over it.
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "production/GameSceneLicenses.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/lists/cUICustomScroll.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/questions/TwoButtonAnswers.h"
#include "ui/scripted/PopupXmlOneButton.h"
#include "ui/scripted/XmlOneButtonAnswers.h"

namespace {
using ui::answer::listOn;
using ui::answer::state;

// The server call in answerLicense reports this step only when the learn was confirmed in tutorial
// mode; outside the tutorial it is unused.
constexpr int kTutorialStepOfLicense = 3;

// The name comes from the open book, found by its tag under the shop, so the book must have set
// its chosen licence before the text is built. With no shop or no book the name is empty and the
// text ends in "lisensi ?".
void learnMessage(const TwoButtonMessage& text) {
    engine::log("license learn popup init text");
    auto* scene = text.popup.shop();
    auto* book = scene ? dynamic_cast<GameSceneLicenses*>(scene->getChildByTag(int(PopupState::Licenses))) : nullptr;
    const std::string name = book ? book->GetLearnLicenseName() : std::string();
    text.message = std::string("Ingin mulai belajar lisensi") + " " + name + "?";
    engine::log("license learn popup init text ok");
}

// Kind 30: learning the licence chosen in the licence book.
void answerLicense(const TwoButtonAnswer& answer) {
    auto& popup = answer.popup;
    const bool yes = answer.yes;
    auto* scene = popup.shop();
    const bool tutorial = scene && scene->getM_isTutorialMode();
    // In the tutorial a "no" is dropped before clickAndClose runs, so the question stays up until
    // the player agrees.
    if (!yes && tutorial) return;
    popup.clickAndClose();
    state(PopupState::Licenses);
    auto* book = dynamic_cast<GameSceneLicenses*>(popup.panel(int(PopupState::Licenses)));
    if (!book) return;
    // The reference keeps the book alive while the calls below run on it.
    engine::RefPtr<GameSceneLicenses> held(book);
    if (yes) {
        // The chosen number and its free flag are read while the book still holds them. This
        // branch does not reset the choice or the book's popup state; it only turns the list on
        // and releases the touch lock.
        listOn(book->getM_Scroller());
        PivSendData::callAddLicense(book->getLearnLicenseNum(), book->getLearnLicenseFree());
        book->setPopupOpen(false);
        if (tutorial) PivSendData::callUpdateTutorialSetp(kTutorialStepOfLicense);
    } else {
        // Refusing clears the choice to -1. Without that, setAddLicense would return at its first
        // line on the next tap.
        book->resetAddLicense();
        listOn(book->getM_Scroller());
        book->setM_Popup_State(0);
        book->setPopupOpen(false);
    }
}

// The asker may be something other than the book, so the cast can give null and the book's steps
// are then skipped. The popup state goes back to where the question was asked before either answer
// is handled.
void moneyShortOverBook(const MoneyShortAnswer& answer) {
    state(answer.askedIn);
    auto* book = dynamic_cast<GameSceneLicenses*>(answer.asker);
    if (!answer.yes) {
        if (book) {
            listOn(book->getM_Scroller());
            book->setM_Popup_State(0);
            book->resetAddLicense();
            book->setPopupOpen(false);
        }
        return;
    }
    if (book) {
        book->setM_Popup_State(0);
        // Closing the book sets the shop's popup state, so it runs before openShop and cannot
        // overwrite what that call sets.
        book->BackToGamePlay();
    }
    answer.popup.removePopupWindow();
    answer.openShop();
}

// Too few hearts to learn: the book takes its licences' touches again.
void heartsShortOverBook(const XmlOneButtonAnswer& answer) {
    answer.popup.giveBack(answer.old);
    auto* shopLayer = answer.shopLayer;
    if (auto* book = shopLayer ? dynamic_cast<GameSceneLicenses*>(shopLayer->getChildByTag(int(PopupState::Licenses)))
                               : nullptr) {
        // This releases the same touch lock that setPopupOpen(false) does.
        book->setLearnInProgress(false);
        book->setM_Popup_State(0);
    }
}

const HeartsShortRows::Entry kHeartsShortRows[] = {{PopupState::Licenses, heartsShortOverBook}};
const TwoButtonMessages::Entry kMessages[] = {{POPUP_TWO_LEARN_LICENSE, learnMessage}};
const TwoButtonAnswers::Entry kAnswers[] = {{POPUP_TWO_LEARN_LICENSE, answerLicense}};
const MoneyShortAnswers::Entry kMoneyShortRows[] = {{PopupState::Licenses, moneyShortOverBook}};
}  // namespace
