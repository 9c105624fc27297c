#pragma once
// The pictures of the picture store: name, the exact size the program expects, whether the
// picture is drawn with its background (bottom-left) colour left out, and how to draw it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "palette.h"
#include "raster.h"

namespace art {

struct PictureRecipe {
    std::string name;  // file name without its extension
    int width, height;
    bool transparent;
    std::function<void(Canvas&)> draw;
    // Written as a JPEG file (".jpg") instead of a bitmap. A transparent JPEG picture gets black
    // for its key colour: the codec blurs colours at edges, and a fringe of near-black reads as
    // an outline where a fringe of near-magenta would show.
    bool jpeg = false;
};

// A set's recipes in the order they are listed. add() appends one written as a bitmap and
// returns it, so that a recipe written as a JPEG file sets its flag there.
struct PictureSet {
    std::vector<PictureRecipe> recipes;
    PictureRecipe& add(std::string name, int width, int height, bool transparent, std::function<void(Canvas&)> draw) {
        recipes.push_back({std::move(name), width, height, transparent, std::move(draw)});
        return recipes.back();
    }
};

// The pictures of the set this generator draws.
std::vector<PictureRecipe> pictures();

}  // namespace art
