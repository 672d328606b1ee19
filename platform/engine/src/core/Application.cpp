// The single application object.
#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Keeps the most recently constructed application reachable through shared(), while run() turns
// its two start hooks into an exit code.
Application* g_application = nullptr;
}

Application::Application() {
    if (g_application) log("Application: a second application object replaces the first");
    g_application = this;
}

Application::~Application() {
    // An object that was replaced must not clear its successor.
    if (g_application == this) g_application = nullptr;
}

Application* Application::shared() {
    return g_application;
}

int Application::run() {
    if (!onInitInstance()) return 0;
    return onLaunch() ? 0 : 1;
}

}  // namespace engine
