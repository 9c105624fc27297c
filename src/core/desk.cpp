/*
 * Shows a key's position through its picture and its Left together.
 */
#include "core/desk.h"

#include "core/windows.h"

namespace core::desk {

void setKey(forms::Image& key, int neutral, Key k, const KeyPictures& pictures) {
    // Without the picture store, Left stays unchanged too.
    if (!A3 || k == Key::Astray) return;
    key.assignFrom(*(A3->*(k == Key::Left ? pictures.left : k == Key::Right ? pictures.right : pictures.neutral)));
    key.setLeft(keyLeft(neutral, k));
}

}  // namespace core::desk
