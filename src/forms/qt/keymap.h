#pragma once
// Qt key events as the form library takes them: virtual-key codes (forms::vk) for KeyDown/KeyUp
// and the typed character as a Windows-1250 byte for KeyPress.
#include <QString>
#include <Qt>
#include <cstdint>

#include "forms/control.h"

namespace forms::qt {

struct KeyCodes {
    uint16_t vk = 0;  // 0: a key with no virtual-key code (no KeyDown/KeyUp)
    uint8_t ch = 0;   // 0: the key types no character (no KeyPress)
};

// `scanCode` is the native scan code (X11 key codes) and lets the number row of national
// layouts (ě š č ř ž ý á í é on a Czech keyboard) report the digit keys they sit on.
KeyCodes mapKey(int qtKey, Qt::KeyboardModifiers mods, const QString& text, uint32_t scanCode = 0);

// Shift state of an event.
Shift shiftState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);

// Shift, Ctrl, Alt and the other modifier keys: they never repeat.
bool isModifierKey(uint16_t vk);

}  // namespace forms::qt
