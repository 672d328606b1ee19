// The material catalogue: names and images by material code; null for an unknown code.
#pragma once

#include "engine/Engine.h"

class CmtrlItem {
public:
    static engine::String* getName(int code);
    static engine::String* getImageName(int code);
    // The image file name, used with the folder "Mtrl/".
    static engine::String* getUrl(int code);
};
