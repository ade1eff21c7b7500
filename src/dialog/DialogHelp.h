#pragma once

#include <vector>

#include "dialog/DialogPub.h"

/// Four pages on how to play, one after the other.
class DialogHelp : public DialogOf<DialogHelp> {
private:
    void of_init_ui() override;
    /// Turns the page, and leaves after the last.
    void on_next();
    void on_exit();

    int pub_page = -1;
    engine::Button* button_next = nullptr;
    engine::Button* button_ok = nullptr;
    std::vector<engine::Node*> pub_pages;
};
