/*
 * Builds and closes the small coupon windows. Each constructor calls build, which lays out the
 * board and its buttons and starts a poll that runs until the window closes. Both buttons end in
 * onBtnClose, which takes the window off its parent and then pops the popup stack.
 */
#include "rewards/GameSceneOptionNewCoupon.h"

#include "app/PivUtility.h"
#include "net/PMPManagerAndroid.h"
#include "rewards/GameSceneOptionNewCouponSub.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {
constexpr const char* kWindow = "Image_UI_popup/phone/pop_s/popup_main";
constexpr const char* kButton = "Image_UI/phone/btn_pink";
constexpr const char* kCloseButton = "Image_UI/phone/btn_orange";
}  // namespace

void CouponWindow::build(const char* title, const char* text, bool withClose) {
    const auto window = engine::Director::shared().getWinSize();
    auto board = ui::addPicture(*this, kWindow, {window.width / 2, window.height / 2});
    // Without the board there are no buttons and no poll, so both button getters return null.
    if (!board) return;
    ui::addLabel(*board, title, {10, 156}, 13, ui::kWhite, ui::Anchor::BottomLeft);
    ui::addLabel(*board, text, {135, 100}, 14, ui::kBrown, ui::Anchor::Centre, {250, 70});
    // A lone button sits at the board's text centre, 135; a pair stands around it at 88 and 183.
    const float okX = withClose ? 88 : 135;
    m_ok = ui::addButton(
        *board, kButton, {okX, 35}, [this] { onBtnOk(); }, "Konfirmasi", 13);
    if (withClose)
        m_close = ui::addButton(
            *board, kCloseButton, {183, 35}, [this] { onBtnClose(); }, "Tutup", 13);
    schedule(&CouponWindow::loopCheckTouched);
}

void CouponWindow::loopCheckTouched(float) {
    // Closing releases the window; it stays alive until the poll has returned.
    engine::RefPtr<CouponWindow> self(this);
    // Once the confirm button is selected, the close button is not polled in the same frame, so
    // one frame cannot pop the stack twice.
    if (m_ok && m_ok->isSelected()) return;
    if (m_close) m_close->isSelected();
}

void CouponWindow::onBtnClose() {
    // Removal may drop the last reference held elsewhere; this one lasts until the pop is done.
    engine::RefPtr<CouponWindow> self(this);
    removeFromParentAndCleanup(true);
    PopupManager::sharedManager()->popPopup();
}

void CouponWindow::onBtnOk() {
    onBtnClose();
}

GameSceneOptionNewCoupon::GameSceneOptionNewCoupon() {
    build("Kupon", "Masukkan nomor kupon", true);
    PMPManagerAndroid::getInstance()->OpenKeyBoardCoupon();
}

void GameSceneOptionNewCoupon::viewRewardPopup() {
    // The stack opens this kind as a GameSceneOptionNewCouponSub.
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::CouponResult);
}

GameSceneOptionNewCouponSub::GameSceneOptionNewCouponSub() {
    build("Kupon", "Kupon sudah diproses.", false);
}
