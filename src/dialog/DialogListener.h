#pragma once

class DialogPub;

/// What the player chose. `goon` is "go on": a continue after the moves or the time ran out.
enum class DialogAction {
    select_play = 0,
    select_close = 1,
    buy_close = 2,
    finish_retry = 5,
    finish_menu = 6,
    finish_next = 7,
    pause_resume = 8,
    pause_menu = 9,
    pause_retry = 10,
    buy_magic_close = 11,
    goon_exit = 12,
    goon_move_coins = 13,
    goon_move_granted = 14,
    goon_time_coins = 15,
    goon_time_granted = 16,
    goon_video_done = 17,
    thanks_getit = 18,
    thanks_close = 19,
    rate_close = 20,
    map_dialog_exit = 21,
};

/// The scene that opened a dialog and acts on its result.
class DialogListener {
public:
    /// A dialog that passes itself leaves its closing to the listener; one that passes null closes
    /// itself.
    virtual void doDialogAction(DialogPub* dialog, DialogAction action) = 0;

protected:
    ~DialogListener() = default;
};
