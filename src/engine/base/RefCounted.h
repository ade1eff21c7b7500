#pragma once

#include <utility>

namespace engine {

template <class T, class... Arguments>
T* make(Arguments&&... arguments);

/// An object that lives for as long as something holds it, and in any case until the frame ends.
/// A plain pointer to one is therefore safe within a frame; keep a `Ref` to hold it for longer.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() { ++holders_; }
    void release() {
        if (--holders_ == 0) freeUnlessHeld();
    }
    int referenceCount() const { return holders_; }

    /// Frees every object that nothing holds. The director calls it as each frame ends.
    static void collect();

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

    /// The part of construction that may fail or needs virtual calls. `make` runs it.
    virtual bool init() { return true; }

private:
    template <class T, class... Arguments>
    friend T* make(Arguments&&... arguments);

    void freeUnlessHeld();

    int holders_ = 0;
    bool awaitsCollection_ = false;
};

/// Constructs a counted object and runs its `init`; null when that fails. Unless something holds
/// the object by the end of the frame, it is freed then.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* const object = new T(std::forward<Arguments>(arguments)...);
    RefCounted* const counted = object;
    counted->freeUnlessHeld();
    return counted->init() ? object : nullptr;
}

}  // namespace engine
