/*
 * The overloads taking an engine::String pass on an empty body for null and no asked word; all end
 * in the last one, which queues on the shared PVCurl.
 */
#include "net/RequestHTTP.h"

#include "net/PVCurl.h"
#include "net/PivSendData.h"

void RequestHTTP::requesToServer(engine::String* body) {
    requesToServer(body, ProcedureIndex::KeyValue);
}

void RequestHTTP::requesToServer(engine::String* body, int procedureIndex) {
    requesToServer(body ? body->text() : std::string(), procedureIndex);
}

void RequestHTTP::requesToServer(const std::string& body, int procedureIndex, const std::string& askedWord) {
    PVCurl::sharedPVCurl()->requestToSeverAsync(procedureIndex, body, this, askedWord);
}
