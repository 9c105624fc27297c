#pragma once
// The drag by which the player works every key of the interlocking: the signal boxes' route,
// shunting and signal keys and the office's route knobs and direction locks.
//
// A group of keys (the keys of one signal box; the office's three knobs; its three locks) shares
// one remembered pointer coordinate, and each of its keys has a dragging flag, both program-wide.
// A press sets the key's flag and remembers the pointer; a release clears the flag. A move of a
// dragged key past the remembered coordinate by more than the key's threshold (a cell of A1) runs
// the key's step that way, one step per move, and the remembered coordinate follows the pointer
// whenever the threshold is passed. The office's knobs differ: they try each way whose threshold
// is passed, and the coordinate follows only a knob that moved.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace interlocking {

class KeyDrag {
public:
    enum class Follow { WhenPassed, WhenMoved };

    // A group of `keys` keys; its state returns to rest with the program's state.
    KeyDrag(const std::string& name, size_t keys, Follow follow = Follow::WhenPassed);
    ~KeyDrag();
    KeyDrag(const KeyDrag&) = delete;
    KeyDrag& operator=(const KeyDrag&) = delete;

    // The press of key k with the pointer at `pointer` (X for keys dragged sideways, Y for knobs).
    void press(size_t k, int pointer);
    void release(size_t k);
    // A move of key k. Nothing happens unless the key is dragged and `may` holds. Past the
    // threshold strictly towards larger coordinates `more` runs, towards smaller ones `less`; each
    // says whether the key moved (which only a group of knobs asks).
    void move(size_t k, int pointer, int64_t threshold, bool may, const std::function<bool()>& more,
              const std::function<bool()>& less);

    bool dragging(size_t k) const { return k < dragging_.size() && dragging_[k]; }
    int reference() const { return reference_; }
    void reset();

private:
    std::string name_;
    Follow follow_;
    std::vector<bool> dragging_;
    int reference_ = 0;
};

}  // namespace interlocking
