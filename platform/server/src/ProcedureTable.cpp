/*
 * Holds one table of game procedures and one of platform procedures, each built on first use, so
 * that a registration object can add to them during static initialisation, whatever order that
 * runs in.
 */
#include "server/ProcedureTable.h"

namespace server {

GameProcedureTable& registeredGameProcedures() {
    static GameProcedureTable table;
    return table;
}

PlatformProcedureTable& registeredPlatformProcedures() {
    static PlatformProcedureTable table;
    return table;
}

GameProcedureRegistration::GameProcedureRegistration(std::string mode, GameProcedure procedure) {
    registeredGameProcedures().add(std::move(mode), std::move(procedure));
}

PlatformProcedureRegistration::PlatformProcedureRegistration(std::string mode, PlatformProcedure procedure) {
    registeredPlatformProcedures().add(std::move(mode), std::move(procedure));
}

}  // namespace server
