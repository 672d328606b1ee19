/*
 * Shows storage faults in a layer on the running scene, which is found again by its tag, so a
 * repeated fault reuses it. Faults arrive through `show`, called directly or by the engine handler
 * that `listen` installs, and `say` picks the text. A touch on the confirm button removes the
 * layer and then runs the collected close actions.
 */
#include "app/StorageNotice.h"

#include <climits>

#include "app/StorageFaultText.h"
#include "engine/StorageFaults.h"
#include "ui/TakesTouches.h"

namespace {

constexpr int kNoticeTag = 0x5707;
constexpr int kNoticeZ = INT_MAX;  // over every window of every scene
// Asked before every other handler, and swallowing: the screen under it waits until the notice is closed.
constexpr int kNoticePriority = INT_MIN + 1;

}  // namespace

StorageNotice* StorageNotice::shown() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    return scene ? dynamic_cast<StorageNotice*>(scene->getChildByTag(kNoticeTag)) : nullptr;
}

void StorageNotice::show(engine::StorageFault fault, std::function<void()> onClose) {
    if (fault == engine::StorageFault::None) return;
    StorageNotice* notice = shown();
    if (!notice) {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        if (!scene) return;
        auto made = engine::make<StorageNotice>();
        made->setTouchEnabled(true);
        scene->addChild(made.get(), kNoticeZ, kNoticeTag);
        notice = made.get();
    }
    notice->say(fault);
    if (onClose) notice->m_onClose.push_back(std::move(onClose));
}

void StorageNotice::listen() {
    engine::setStorageFaultHandler([](engine::StorageFault fault) { show(fault); });
}

void StorageNotice::say(engine::StorageFault fault) {
    // Full sticks: a ReadOnly that follows it still shows the Full text, while a Full after
    // ReadOnly replaces the message.
    if (m_fault == engine::StorageFault::Full) fault = m_fault;
    m_fault = fault;
    m_popup.show(*this, storageFaultMessage(fault), false);
}

void StorageNotice::onExit() {
    ui::removeTouches(this);
    engine::Layer::onExit();
}

void StorageNotice::registerWithTouchDispatcher() {
    ui::addTouches(this, kNoticePriority);
}

bool StorageNotice::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (m_popup.touched(m_popup.confirmButton(), touch->getLocation())) {
        // Removal drops the scene's reference, so `self` keeps the notice alive until this
        // function returns.
        engine::RefPtr<StorageNotice> self(this);
        // The actions run from a local list after the removal, so one that calls `show` again gets
        // a new notice, not this closing one.
        auto actions = std::move(m_onClose);
        removeFromParentAndCleanup(true);
        for (auto& action : actions) action();
    }
    return true;  // nothing under the notice is touched while it is up
}
