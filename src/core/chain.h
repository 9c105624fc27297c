#pragma once
// Trains in the views are chains of ten images, vehicles left to right. One image, the head (the
// vehicle in front in the direction of travel), is placed or moved; every other image is placed
// against its neighbour towards the head, so that vehicles of any length stay closed up. The line
// trains on the signal boxes' overviews and the vehicle rows of the platform tracks are all laid
// out by this one helper.
#include <array>
#include <cstddef>

#include "forms/control.h"

namespace core {

using TrainImages = std::array<forms::Image*, 10>;

class Chain {
public:
    // The images left to right; the chain travels to the left (direction -1) or to the right (+1).
    Chain(const TrainImages& images, int direction) : images_(images), d_(direction < 0 ? -1 : 1) {}

    forms::Image& head() const { return *images_[headIndex()]; }
    forms::Image& tail() const { return *images_[tailIndex()]; }
    // The front edge: the head's left edge on the way left, its right edge on the way right.
    int front() const { return d_ < 0 ? head().left() : head().left() + head().width(); }
    // The back edge: the tail's right edge on the way left, its left edge on the way right.
    int back() const { return d_ < 0 ? tail().left() + tail().width() : tail().left(); }
    // Whether the front edge, or the whole chain, has gone past the line x.
    bool frontPast(int x) const { return (front() - x) * d_ > 0; }
    bool wholePast(int x) const { return (back() - x) * d_ > 0; }

    // Lays every image from the head: images to its right follow at the neighbour's Left + Width,
    // images to its left at the neighbour's Left - their own Width.
    void lay() const;
    // One pixel in the direction of travel.
    void step() const;
    // Puts the chain just short of the line x, 40 px clear, on the side it comes from, ready to
    // cross it.
    void placeBefore(int x) const;
    // Each image takes the picture of the image at the same place of the other chain.
    void takePictures(const TrainImages& from) const;

private:
    size_t headIndex() const { return d_ < 0 ? 0 : images_.size() - 1; }
    size_t tailIndex() const { return d_ < 0 ? images_.size() - 1 : 0; }
    void setFront(int x) const;

    TrainImages images_;
    int d_;
};

}  // namespace core
