// Test procedures that write: "addgold" adds "amount" (or the first element of "data") to the sender's counter in the
// test table counters and answers the new total; "addgoldthenfail" writes the same and then throws, a ProcedureError
// for "word" or else a plain exception.
#pragma once

#include "server/ProcedureTable.h"

#include <string>

void addCounterProcedures(server::GameProcedureTable& table);

// The counter of a social id in the database behind a transaction; 0 when it has none.
std::string counterQuery(const std::string& socialNo);
