#pragma once
// The pictures of the picture store: name, the exact size the program expects, whether the
// picture is drawn with its background (bottom-left) colour left out, and how to draw it.
#include <functional>
#include <string>
#include <vector>

#include "raster.h"

namespace art {

struct PictureRecipe {
    std::string name;  // file name without ".bmp"
    int width, height;
    bool transparent;
    std::function<void(Canvas&)> draw;
};

const std::vector<PictureRecipe>& pictures();

}  // namespace art
