// Sprites of the start-up screens, by name and folder kind: kind 0 is "Intro/phone/", kind 3 "Image_UI/phone/".
#pragma once

#include <string>

#include "engine/Engine.h"

enum class IntroFolder : int { Intro = 0, Ui = 3 };

// The sprite of folder + name + ".png", placed at `position`; an empty sprite when the file cannot be read.
engine::RefPtr<engine::Sprite> initSpriteWithFileName(const std::string& name, engine::Point position,
                                                      IntroFolder kind);
