#pragma once

#include <string>
#include <string_view>

#include "dialog/DialogListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "services/PUI.h"

/// The base of the modal dialogs. Each builds itself from one layout, whose timeline opens and
/// closes it, and tells its listener what the player chose.
class DialogPub : public engine::Layer {
public:
    static constexpr int kOpenedFrame = 40;
    static constexpr int kClosingFrame = 45;
    /// As an end frame: play the timeline to its last frame.
    static constexpr int kToTheEnd = -1;
    /// The z order of a dialog over a scene, and of one that another dialog opens on itself.
    static constexpr int kOverSceneZ = 999;
    static constexpr int kOverDialogZ = 9;

    /// What `make` added the dialog to. Like the listener, it is still null in `of_init_ui`.
    engine::Node* pub_parent = nullptr;
    DialogListener* pub_listener = nullptr;
    /// What the closing timeline runs on. Without it the dialog goes at once.
    engine::Node* pub_root = nullptr;
    std::string is_csb_file;
    int pub_close_frame = kClosingFrame;
    /// Any other value skips the closing animation.
    int pub_end_frame = kToTheEnd;

    /// The dialog stops counting as open at once, and leaves when its closing has played. Closing
    /// it again does nothing.
    void of_close_dialog();

protected:
    /// The node of a layout that opens and closes.
    static constexpr std::string_view kPanel = "panel_pub1";

    ~DialogPub() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void of_init_ui() = 0;

    /// Adds a layout and plays its opening. The dialog will close without animation.
    engine::Node* open_layout(std::string_view file, int z = 0, int end_frame = kOpenedFrame);
    /// The same for a dialog whose panel plays the closing frames.
    engine::Node* open_animated_layout(std::string_view file);

    /// A node that the layout has to have.
    template <class T = engine::Node>
    T* require(std::string_view name) {
        return PUI::of_require<T>(this, name);
    }

    engine::Button* bind(std::string_view button, std::function<void()> handler);
    template <class Self>
    engine::Button* bind(std::string_view button, void (Self::*handler)()) {
        return bind(button, [self = static_cast<Self*>(this), handler] { (self->*handler)(); });
    }

    void show_number(std::string_view label, long number);
    /// Hides and disables a button.
    void withdraw(std::string_view button);

    /// Tells the listener, if there is one, and leaves the closing to it.
    void report(DialogAction action);
    /// Tells the listener, if there is one, and closes.
    void leave(DialogAction action);

    /// Whether the player has the coins. If not, a dialog that gives some opens on this one.
    bool can_afford(int price);

    static void play_click();
    static void play_award();

private:
    void play_closing();
    void count_as_open(bool open);

    bool ib_closed = false;
    bool ib_counted = false;
};

/// Gives the dialog class `Self` its two factories.
template <class Self, class Base = DialogPub>
class DialogOf : public Base {
public:
    static Self* create() { return engine::make<Self>(); }

    /// Opens the dialog on `parent`, which owns it from then on. The listener may be null.
    static Self* make(engine::Node* parent, int z, DialogListener* listener) {
        Self* const dialog = create();
        if (!dialog) return nullptr;
        dialog->pub_listener = listener;
        dialog->pub_parent = parent;
        parent->addChild(dialog, z);
        return dialog;
    }
};
