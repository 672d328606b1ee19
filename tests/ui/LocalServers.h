// The local game, platform and content servers of a panel test, started in the test process, with the game's
// addresses and request key pointed at them.
#pragma once

#include <memory>

#include "net/ServerSettings.h"
#include "support/GameServer.h"

namespace uitest {

inline std::unique_ptr<journey::GameServer> startLocalServers() {
    auto servers = std::make_unique<journey::GameServer>();
    ServerSettings::setRequestKey(servers->requestKey());
    ServerSettings::setGameBaseUrl(servers->local().gameBaseUrl());
    ServerSettings::setPlatformBaseUrl(servers->local().platformBaseUrl());
    ServerSettings::setContentBaseUrl(servers->local().contentBaseUrl());
    return servers;
}

}  // namespace uitest
