// The steps of the popups that reach into a feature's screens. The popups of ui/ know no feature: each feature
// adds, from its own source while the program loads, the steps of the questions and messages it shows, and the
// popup runs the step it finds under its key (a popup kind, or the popup state of the screen that asked).
//
//     const TwoButtonAnswers::Entry kAnswers[] = {
//         {POPUP_TWO_LEARN_LICENSE, answerLicense},
//     };
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>

namespace ui {

// One table of steps taking a `Context`. Each popup has context types of its own, so each has its own tables
// (a second table of the same context takes a `Tag` of its own); a key has one owner.
template <class Context, class Tag = Context>
class FeatureSteps {
public:
    using Step = std::function<void(const Context&)>;

    // Adds a step when it is made; the entries stand at namespace scope in the feature's source. A key that
    // already has a step stops the program as it loads: one of the two would otherwise never run, and which one
    // would hang on the order the sources happen to be linked in.
    struct Entry {
        Entry(unsigned key, Step step) {
            if (steps().emplace(key, std::move(step)).second) return;
            std::fprintf(stderr, "step %u is added twice\n", key);
            std::abort();
        }
    };

    // The step under the key, or null when no feature added one.
    static const Step* find(unsigned key) {
        const auto found = steps().find(key);
        return found == steps().end() ? nullptr : &found->second;
    }

    // Runs the step under the key; false when there is none.
    static bool run(unsigned key, const Context& context) {
        const auto* step = find(key);
        if (!step) return false;
        (*step)(context);
        return true;
    }

private:
    // Made on first use, so that an entry of any source may add to it while the program loads.
    static std::map<unsigned, Step>& steps() {
        static std::map<unsigned, Step> table;
        return table;
    }
};

}  // namespace ui
