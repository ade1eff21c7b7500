#pragma once

#include "dialog/DialogPub.h"

/// What analytics is told that a continue is worth, however it was paid for.
constexpr int kGoonReportedPrice = 100;

/// What the two offers to go on for coins share. They only take the coins: their listener closes
/// them and grants the moves or the time.
class DialogAskGoon : public DialogPub {
protected:
    void open_offer(std::string_view layout);
    /// Takes the price and reports `paid`, or offers coins when they are short.
    void sell(DialogAction paid, const std::string& item);

    virtual void on_exit() = 0;
    virtual void on_goon() = 0;
};
