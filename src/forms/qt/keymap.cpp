/*
 * Translates one Qt key press into two independent answers: a virtual-key code worked out from the
 * key, its modifiers and, as a last resort, its native scan code, and a character byte worked out
 * from the text Qt delivers. The code is found first, because the character falls back on it when
 * the event carries no text. Either half may be 0 while the other is set. The modifier test at the
 * end works on the resulting codes, not on Qt keys, so its numbers have to match those the
 * translation returns. Nothing is kept between calls.
 */
#include "keymap.h"

#include "forms/text.h"

namespace forms::qt {

namespace {
// Returns 0 for a key that is not a digit, operator or Enter, which sends the caller on to its
// general table: Home on the keypad thus becomes vk::Home.
uint16_t keypadCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return uint16_t(0x60 + (key - Qt::Key_0));  // VK_NUMPAD0..9
    switch (key) {
        case Qt::Key_Asterisk: return 0x6A;  // VK_MULTIPLY
        case Qt::Key_Plus: return 0x6B;      // VK_ADD
        case Qt::Key_Minus: return 0x6D;     // VK_SUBTRACT
        case Qt::Key_Period:
        case Qt::Key_Comma: return 0x6E;     // VK_DECIMAL
        case Qt::Key_Slash: return 0x6F;     // VK_DIVIDE
        case Qt::Key_Enter: return vk::Return;
        default: return 0;
    }
}

uint16_t virtualKey(int key, Qt::KeyboardModifiers mods, uint32_t scanCode) {
    // The keypad has to be tried first, since Qt gives its digits and signs the same key values as
    // the main block: Key_5 yields 0x65 here but 0x35 ('5') below, and Key_Plus 0x6B instead of
    // 0xBB.
    if (mods & Qt::KeypadModifier) {
        if (uint16_t k = keypadCode(key)) return k;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return uint16_t('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return uint16_t('0' + (key - Qt::Key_0));
    // Relies on both ranges running without gaps: F5 is vk::F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return uint16_t(vk::F1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Escape: return vk::Escape;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vk::Return;
        case Qt::Key_Backspace: return vk::Back;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; it is still the Tab key, and Shift travels
        // separately in the shift state.
        case Qt::Key_Backtab: return vk::Tab;
        case Qt::Key_Space: return vk::Space;
        case Qt::Key_PageUp: return vk::PageUp;
        case Qt::Key_PageDown: return vk::PageDown;
        case Qt::Key_End: return vk::End;
        case Qt::Key_Home: return vk::Home;
        case Qt::Key_Left: return vk::Left;
        case Qt::Key_Up: return vk::Up;
        case Qt::Key_Right: return vk::Right;
        case Qt::Key_Down: return vk::Down;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return vk::Delete;
        case Qt::Key_Shift: return vk::Shift;
        case Qt::Key_Control: return vk::Control;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return vk::Menu;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        case Qt::Key_Meta: return 91;
        case Qt::Key_Menu: return 93;
        case Qt::Key_Print: return 44;
        // The punctuation keys of a US layout (VK_OEM_*).
        case Qt::Key_Semicolon:
        // Qt names a key by the character it gives, so the plain and the shifted name of one key
        // share a code.
        case Qt::Key_Colon: return 0xBA;
        case Qt::Key_Plus:
        case Qt::Key_Equal: return 0xBB;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 0xBC;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return 0xBD;
        case Qt::Key_Period:
        case Qt::Key_Greater: return 0xBE;
        case Qt::Key_Slash:
        case Qt::Key_Question: return 0xBF;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 0xC0;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 0xDB;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 0xDC;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 0xDD;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 0xDE;
        default: break;
    }
    // Letters with diacritics of the Czech layout: the number row gives the digit keys (X11 key
    // codes 10..19 are the keys 1..0), the others their base letter where one is known.
    if (scanCode >= 10 && scanCode <= 19) return uint16_t(scanCode == 19 ? '0' : '1' + (scanCode - 10));
    return 0;
}
}  // namespace

// Only the first character of `text` counts; the rest is ignored.
KeyCodes mapKey(int qtKey, Qt::KeyboardModifiers mods, const QString& text, uint32_t scanCode) {
    KeyCodes k;
    k.vk = virtualKey(qtKey, mods, scanCode);
    if (!text.isEmpty()) {
        // One character: a surrogate pair is one too (and has no Windows-1250 byte).
        QString one = text.left(text.at(0).isHighSurrogate() ? 2 : 1);
        // Has to stay a named variable, as the view passed to charToCp1250 points into its bytes.
        QByteArray utf8 = one.toUtf8();
        char16_t u = one.at(0).unicode();
        if (u < 0x80) {
            // Delete types no character; the other control characters pass as they are
            // (Enter 13, Back 8, Esc 27, Tab 9, Ctrl+letter 1..26).
            k.ch = u == 0x7F ? 0 : uint8_t(u);
        } else {
            k.ch = text::charToCp1250(std::string_view(utf8.constData(), size_t(utf8.size())));
        }
    } else {
        // Platforms that give no text for the control keys.
        switch (k.vk) {
            case vk::Return: k.ch = 13; break;
            case vk::Escape: k.ch = 27; break;
            case vk::Back: k.ch = 8; break;
            case vk::Tab: k.ch = 9; break;
            default: break;
        }
    }
    return k;
}

// Modifiers and buttons without a test here, such as Meta or the keypad flag, are dropped.
Shift shiftState(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    Shift s = ShiftNone;
    if (mods & Qt::ShiftModifier) s = s | ShiftKey;
    if (mods & Qt::ControlModifier) s = s | CtrlKey;
    if (mods & Qt::AltModifier) s = s | AltKey;
    if (buttons & Qt::LeftButton) s = s | LeftButton;
    if (buttons & Qt::RightButton) s = s | RightButton;
    if (buttons & Qt::MiddleButton) s = s | MiddleButton;
    return s;
}

bool isModifierKey(uint16_t k) {
    // The plain numbers are what virtualKey gives for Caps Lock (20), Meta (91), Num Lock (144)
    // and Scroll Lock (145); AltGr counts too, as it maps to vk::Menu.
    return k == vk::Shift || k == vk::Control || k == vk::Menu || k == 20 || k == 91 || k == 144 || k == 145;
}

}  // namespace forms::qt
