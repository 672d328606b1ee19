// Carries one finished request body to the HTTP worker. The builder makes it, calls requesToServer once and lets
// it go; the object's address travels with the request and its reply only as a non-null tag of the requester.
#pragma once

#include <string>

#include "engine/Engine.h"

class RequestHTTP : public engine::Object {
public:
    bool init() { return true; }

    // Queues the body for the page "qx_call".
    void requesToServer(engine::String* body);
    // Queues the body for the page of the procedure index.
    void requesToServer(engine::String* body, int procedureIndex);
    // `askedWord` is the request's "mode": the reply has to answer it.
    void requesToServer(const std::string& body, int procedureIndex, const std::string& askedWord = {});
};
