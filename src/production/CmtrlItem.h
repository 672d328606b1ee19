// The material catalogue: names and images by material code; null for an unknown code.
#pragma once

#include "engine/Engine.h"

class CmtrlItem {
public:
    // The material table (records with "m_cd"), loaded and kept; getM_MTRITEMS gives the one kept.
    static engine::Array* getData();
    static engine::Array* getM_MTRITEMS();
    static engine::String* getName(int code);
    static engine::String* getImageName(int code);
    // The image file name, used with the folder "Mtrl/".
    static engine::String* getUrl(int code);
};
