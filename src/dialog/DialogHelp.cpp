/*
 * Steps through the pages with a single handler for both buttons, which also shows the first page
 * and leaves after the last.
 */
#include "dialog/DialogHelp.h"

void DialogHelp::of_init_ui() {
    open_animated_layout("csb_ui_dialog/dialog_help.csb");
    bind("button_close", &DialogHelp::on_exit);
    button_next = bind("button_next", &DialogHelp::on_next);
    button_ok = bind("button_ok", &DialogHelp::on_next);
    for (const char* page : {"help_page1", "help_page2", "help_page3", "help_page4"}) {
        pub_pages.push_back(require(page));
    }
    on_next();
}

void DialogHelp::on_next() {
    // From -1, the call in `of_init_ui` gives page 0. On page 3, the last of four, the OK button
    // replaces the next one; pressing it gives 4, which matches no page and leaves.
    ++pub_page;
    const int page_count = static_cast<int>(pub_pages.size());
    for (int page = 0; page < page_count; ++page) pub_pages[page]->setVisible(page == pub_page);

    const bool more_pages = pub_page < page_count - 1;
    button_next->setVisible(more_pages);
    button_ok->setVisible(!more_pages);

    if (pub_page >= page_count) return on_exit();
    play_click();
}

void DialogHelp::on_exit() {
    leave(DialogAction::map_dialog_exit);
    play_click();
}
