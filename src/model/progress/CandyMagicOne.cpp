/*
 * Turns a booster's two saved numbers into text and back, and passes its level state on to
 * whatever widgets a panel has put into the record. Nothing here watches the fields, so code that
 * changes a flag or a count calls `of_set_gaming_state` or `of_set_check_state` afterwards to make
 * it visible.
 */
#include "model/progress/CandyMagicOne.h"

#include <utility>

#include "model/progress/SavedValues.h"
#include "services/PF.h"

namespace {

// Part of the save format: writing, loading and `record_names` share it, and a changed suffix
// would no longer match the tallies in existing saves.
constexpr const char* kCheckedSuffix = "_count_total_checked";

/// A booster's records have no line end.
std::string record(const std::string& name, int value) {
    // The same tag opens and closes the value, so a name "x" with the value 3 becomes "[x]3[x]".
    const std::string tag = "[" + name + "]";
    return tag + PF::tostring(value) + tag;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

CandyMagicOne::CandyMagicOne(std::string name, std::string tex, std::string tex_select,
                             std::string tex_lock, long price, long price2, long max_gaming)
    : is_name(std::move(name)),
      is_tex(std::move(tex)),
      is_tex_select(std::move(tex_select)),
      is_tex_lock(std::move(tex_lock)),
      pub_price(static_cast<int>(price)),
      pub_price2(static_cast<int>(price2)),
      pub_count(1),
      pub_max_gaming(static_cast<int>(max_gaming)) {}

std::string CandyMagicOne::of_get_save_string() const {
    return record(is_name, pub_count) + record(is_name + kCheckedSuffix, pub_count_total_checked);
}

std::array<std::string, 2> CandyMagicOne::record_names(const std::string& name) {
    return {name, name + kCheckedSuffix};
}

void CandyMagicOne::of_load(const std::string& wallet_text) {
    pub_count = saved::owned(wallet_text, is_name);
    // A tally, not something the player spends: read as it stands.
    pub_count_total_checked = saved::count(wallet_text, is_name + kCheckedSuffix);
}

// Has to run before the new level's panels put in their widgets, since it would drop those too.
// The stock, the tally and `pub_max_gaming` stay.
void CandyMagicOne::of_reset_level_state() {
    pub_count_gaming = pub_used_gaming = 0;
    ib_select = ib_checked = ib_gaming = ib_doing = false;
    node_check = node_add = node_number_frame = node_doing = nullptr;
    button_select = button_gaming = nullptr;
    label_number = nullptr;
}

// The two stocks are not added here: with 2 granted and 5 owned this gives "2", while
// `of_set_gaming_state` shows 7.
std::string CandyMagicOne::of_get_text_count_gaming() const {
    if (pub_count_gaming >= 1) return PF::tostring(pub_count_gaming);
    return pub_count >= 1 ? PF::tostring(pub_count) : "";
}

void CandyMagicOne::of_set_gaming_state() {
    if (button_gaming) button_gaming->setEnabled(ib_gaming);
    if (!ib_gaming) {
        show(label_number, false);
        show(node_add, false);
        return;
    }
    const int count = of_get_count_usable();
    // At zero the old text may stay, because the label is hidden and the badge takes its place.
    if (count >= 1 && label_number) label_number->setText(PF::tostring(count));
    show(label_number, count >= 1);
    show(node_number_frame, count >= 1);
    show(node_add, count < 1);
    show(node_doing, ib_doing);
}

void CandyMagicOne::of_set_check_state() {
    show(node_check, ib_checked);
}
