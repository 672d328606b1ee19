/*
 * Holds a command with a weak target and an off switch, and runs it on request.
 */
#include "ui/lists/cUIScrollitem.h"

cUICmdTarget::cUICmdTarget() : UIBase(true, nullptr, nullptr) {}

cUICmdTarget::~cUICmdTarget() {
    m_isCmdOff = 1;
    m_cmdTarget.reset();
    m_cmdSelector = nullptr;
}

void cUICmdTarget::setCommand(engine::Object* target, Command command) {
    m_cmdTarget = target;
    m_cmdSelector = std::move(command);
}

void cUICmdTarget::onCallFn() {
    if (m_isCmdOff != 0 || !m_cmdSelector) return;
    engine::RefPtr<engine::Object> self(this);
    auto target = m_cmdTarget.lock();
    if (!target) return;
    // Runs a copy, since the command may replace or clear the stored one through setCommand.
    auto command = m_cmdSelector;
    command(this);
}
