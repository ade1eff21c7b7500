#pragma once

#include <utility>
#include <vector>

#include "dialog/DialogPub.h"
#include "harness/GameSession.h"
#include "model/progress/CandyManager.h"
#include "support/SoundLog.h"

constexpr engine::Size kLittleScreen{240, 320};

/// The loaded game with an empty screen that opens dialogs and notes what they report.
class DialogStage : public GameSession, public DialogListener {
public:
    using Report = std::pair<DialogPub*, DialogAction>;
    using Reports = std::vector<Report>;
    using Sounds = std::vector<std::string>;

    /// What the map's dialogs report when they are left.
    static constexpr Report kLeft{nullptr, DialogAction::map_dialog_exit};

    explicit DialogStage(const SessionOptions& options = {}) : GameSession(options) {
        loadGame();
        screen = add(engine::make<engine::Layer>());
    }

    virtual ~DialogStage() = default;

    /// Opens a dialog, lets its opening play, and forgets earlier reports and sounds.
    template <class Dialog>
    Dialog* open() {
        reports.clear();
        sounds.clear();
        Dialog* const dialog = Dialog::make(screen, 999, this);
        run(0.7);
        return dialog;
    }

    /// Presses a button and waits for any closing to play.
    void choose(std::string_view button) {
        tapNamed(button);
        run(0.4);
    }

    bool isBare() const { return screen->children().empty() && g->pub_dialog_count == 0; }

    engine::Node* screen;
    Reports reports;
    SoundLog sounds;

private:
    void doDialogAction(DialogPub* dialog, DialogAction action) override {
        reports.emplace_back(dialog, action);
    }
};
