/*
 * Picks a digit strip by style name, builds a label from it and scales the label to the wanted
 * character size.
 */
#include "services/NMStar.h"

#include "services/NumberStyle.h"
#include "services/PUI.h"

namespace {

// The order matters at the end: an unknown style name gets the last entry, whose strip starts at
// '+' instead of '0'.
constexpr NumberStyle kStyles[] = {
    {"number_combo", {48, 70}},         {"number_score", {17, 21}},
    {"number_time", {61, 79}},          {"number_finish_level", {37, 47}},
    {"number_finish_score", {24, 29}},  {"number_stage_a_level", {28, 35}},
    {"number_stage_a_group", {31, 39}}, {"number_score_adding", {22, 32}, '+'},
};

}  // namespace

engine::BitmapLabel* NMStar::of_create_number(const std::string& style, engine::Node* parent,
                                              float x, float y, float width, float height, int z) {
    const auto& [name, cell, first] = NumberStyle::find(kStyles, style);
    auto* const label = engine::BitmapLabel::createFromStrip(
        "pic_number/" + std::string(name) + ".png", cell, first);
    // A "number_score" character of 17 x 21 asked for at 34 x 42 gets scale 2 both ways.
    if (label) label->setScale(width / cell.width, height / cell.height);
    return PUI::of_place(label, parent, x, y, z);
}
