// Seeded random play: taps, drags, pinches, waits and trips to the background, anywhere on the screen.
#pragma once

#include <random>
#include <string>

#include "support/Player.h"

namespace journey {

// Plays about `seconds` game seconds of random touches and returns what was done, one step a line, for a failure
// message. Returns early when the program has ended.
inline std::string playRandomly(Player& player, std::mt19937_64& random, double seconds) {
    auto uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
    auto x = [&] { return float(uniform(0, 480)); };
    auto y = [&] { return float(uniform(0, 320)); };
    double played = 0;
    std::string steps;
    while (played < seconds && player.isRunning()) {
        const double roll = uniform(0, 1);
        if (roll < 0.55) {
            const float at[] = {x(), y()};
            player.tap(at[0], at[1]);
            steps += "tap " + std::to_string(int(at[0])) + " " + std::to_string(int(at[1])) + "\n";
            played += 0.1;
        } else if (roll < 0.70) {
            player.drag(x(), y(), x(), y());
            steps += "drag\n";
            played += 0.3;
        } else if (roll < 0.75) {
            player.pinch(uniform(0.5, 2.0));
            steps += "pinch\n";
            played += 0.3;
        } else if (roll < 0.97) {
            const double wait = uniform(0.2, 6);
            player.wait(wait);
            steps += "wait\n";
            played += wait;
        } else {
            player.background();
            player.wait(uniform(0.5, 3));
            player.foreground();
            steps += "background\n";
            played += 1;
        }
    }
    return steps;
}

}  // namespace journey
