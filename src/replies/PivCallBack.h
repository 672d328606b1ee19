// The reply dispatcher: hands each decoded game-server reply to its handler by the reply's procedure word.
#pragma once

#include "engine/Object.h"

class PivCallBack : public engine::Object {
public:
    // Never null; made on first use, with the first-load flag set.
    static PivCallBack* sharedCallBack();

    // While set, the friend-shop information handler asks for the player's own information once.
    bool getM_isFirstLoad() const { return m_isFirstLoad; }
    void setM_isFirstLoad(bool on) { m_isFirstLoad = on; }

private:
    bool m_isFirstLoad = true;
};
