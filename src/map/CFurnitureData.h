// The furniture catalogue: each item code's picture and shape.
#pragma once

class CFurnitureData {
public:
    // The image number of an item code.
    static int getImgNum(int type);
};
