// What the popups read of the game's tables to fill a message: material names and pictures, the licences, the
// mystery box's items, the friends and the quests. The features that hold the tables fill these in while the
// program loads; a lookup nobody filled finds nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

namespace ui {

// A quest's texts and reward as its notices show them.
struct QuestNotice {
    std::string storyTitle, storySubject, storyImage;
    std::string rewardText;
    int rewardType = -1, rewardValue = -1;
};

struct PopupTables {
    // A material's name, picture file and download name; null when the code names no material.
    std::function<engine::String*(int code)> materialName, materialImage, materialUrl;
    // Credits one material of the code: as a one-time grant, or added to the inventory.
    std::function<void(int code)> grantMaterial, addMaterial;
    // The licence table's record at an index; null past its end.
    std::function<engine::Dictionary*(int index)> licenceAt;
    // The licence book's list of every licence, and learning the licence at an index of it as the player's own.
    std::function<engine::Array*()> allLicences;
    std::function<void(int index)> acquireLicence;
    // The items of the mystery box panel open in the shop; null without one.
    std::function<engine::Array*()> boxItems;
    // Whether the owner of the shop visited is one of the player's friends.
    std::function<bool()> visitedOwnerIsFriend;
    // Whether the quest of a slot is done, and its texts; nothing without quests or without a quest there.
    std::function<std::optional<bool>(int slot)> questDone;
    std::function<std::optional<QuestNotice>(int slot)> questNotice;

    // Fills in lookups when it is made; it stands at namespace scope in the source of the feature.
    struct Fill {
        explicit Fill(void (*fill)(PopupTables&)) { fill(shared()); }
    };

    static PopupTables& shared() {
        static PopupTables tables;
        return tables;
    }

    // Asks a lookup of the shared tables; one not filled in answers nothing (null, false, no value).
    template <class Result, class... Params, class... Args>
    static Result ask(std::function<Result(Params...)> PopupTables::*lookup, Args&&... args) {
        const auto& filled = shared().*lookup;
        if (!filled) return Result();
        return filled(std::forward<Args>(args)...);
    }
};

}  // namespace ui
