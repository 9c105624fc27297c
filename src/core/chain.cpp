/*
 * Places the head image first, then closes the others up against it, nearest neighbour first.
 */
#include "core/chain.h"

namespace core {

void Chain::lay() const {
    const size_t h = headIndex();
    for (size_t k = h + 1; k < images_.size(); ++k)
        images_[k]->setLeft(images_[k - 1]->left() + images_[k - 1]->width());
    // Makes no pass going left, where the head is image 0.
    for (size_t k = h; k-- > 0;) images_[k]->setLeft(images_[k + 1]->left() - images_[k]->width());
}

void Chain::step() const {
    head().setLeft(head().left() + d_);
    lay();
}

void Chain::setFront(int x) const {
    head().setLeft(d_ < 0 ? x : x - head().width());
    lay();
}

// For x = 100 the front lands at 140 going left, at 60 going right.
void Chain::placeBefore(int x) const { setFront(x - 40 * d_); }

void Chain::takePictures(const TrainImages& from) const {
    for (size_t k = 0; k < images_.size(); ++k) images_[k]->assignFrom(*from[k]);
}

}  // namespace core
