/*
 * Creates sprites, number labels and animated layouts, places menu items, and walks node trees to
 * find nodes, switch buttons or quieten particles. A sprite or label is loaded, scaled where a
 * size or scale is given, and put into its parent by of_place; a failed load travels through these
 * steps as null, so callers have one result to test. Animations go through runTimeline, which
 * attaches the timeline to the node but leaves it to the caller to start it with a frame range and
 * repetition.
 */
#include "services/PUI.h"

#include "Common/Node/NodeTraversal.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "services/NumberStyle.h"

using namespace engine;

namespace {

// The styles of create_number. Each name is also the file name of its strip, and the pair is the
// cell size used to cut it: "up_number_level" reads number/up_number_level.png in cells of 13 x
// 16. A changed picture needs its cell size changed here too.
constexpr NumberStyle kNumberStyles[] = {
    {"up_number_level", {13, 16}},
    {"up_number_moves", {43, 52}},
    {"up_number_score", {15, 18}},
    {"up_number_target", {12, 15}},
    {"up_number_time", {20, 27}},
    {"down_number_magic_count", {19, 21}},
    {"target_dialog_number_target", {18, 21}},
    {"select_number_level", {25, 29}},
    {"select_number_coin", {12, 13}},
    {"number_stage_a_group", {12, 13}},
    {"number_target_level", {25, 30}},
    {"number_finish_best", {14, 18}},
    {"number_up_move", {16, 21}},
    {"number_text", {33, 35}},
};
// These two stand outside the table because the bitmap overloads of of_create_number choose
// between them directly, each with its own kerning.
constexpr NumberStyle kPriceStyle{"number_price", {26, 33}};
constexpr NumberStyle kCommonStyle{"number_pub", {35, 40}};
constexpr float kPriceKerning = -5;
constexpr float kCommonKerning = -8;

constexpr int kParticlesWhenRemoved = 3;

/// A number label of the style, placed and added to the parent, its text set after that.
BitmapLabel* addNumberLabel(const NumberStyle& style, float kerning, Node* parent, float x, float y,
                            int z, const std::string& text) {
    auto* const label =
        BitmapLabel::createFromStrip("number/" + std::string(style.name) + ".png", style.cell);
    if (!label) return nullptr;
    label->setKerning(kerning);
    PUI::of_place(label, parent, x, y, z);
    label->setText(text);
    return label;
}

/// An axis on which the node has no extent keeps its scale.
template <class T>
T* stretched(T* node, Size wanted) {
    // The scale is the wanted size over the content size: 50 x 40 stretched to 100 x 20 gets 2 and
    // 0.5. An extent of 0 gets 1, which avoids a division by zero. Any scale set on the node
    // before is overwritten.
    if (!node) return nullptr;
    const auto [width, height] = node->contentSize();
    node->setScale(width > 0 ? wanted.width / width : 1, height > 0 ? wanted.height / height : 1);
    return node;
}

/// An axis for which no size is given keeps its scale.
template <class T>
T* stretchedWhereGiven(T* node, float w, float h) {
    if (!node) return nullptr;
    const auto [width, height] = node->contentSize();
    // A missing size is replaced by the node's own, which makes that ratio 1: a 50 x 40 node with
    // w = 100 and h = 0 gets the scales 2 and 1.
    return stretched(node, {w > 0 ? w : width, h > 0 ? h : height});
}

// The position is the centre of the rectangle, so the sprite covers it only while its anchor is
// its middle.
Sprite* placeInRect(Sprite* sprite, Node* parent, const Rect& rect, int z) {
    return PUI::of_place(stretched(sprite, rect.size), parent, rect.center().x, rect.center().y, z);
}

/// Runs a layout's timeline on a node, ready to be played.
Timeline* runTimeline(Node* node, std::string_view file) {
    // The result is null both for a null node and for a timeline that did not load, so callers
    // need a single check.
    Timeline* const timeline = node ? Timeline::load(file) : nullptr;
    if (timeline) node->run(timeline);
    return timeline;
}

void setButtonsEnabled(Node* node, bool enabled) {
    if (auto* const button = dynamic_cast<Button*>(node)) {
        button->setEnabled(enabled);
    } else if (auto* const menu = dynamic_cast<Menu*>(node)) {
        menu->setEnabled(enabled);
    } else if (node) {
        // Only a node that is neither a button nor a menu is descended into. A null node fails
        // both casts and stops at the test above.
        for (Node* child : node->children()) setButtonsEnabled(child, enabled);
    }
}

}  // namespace

Sprite* PUI::of_create_sprite_by_rect(Node* parent, const Rect& rect, std::string_view file,
                                      int z) {
    return placeInRect(Sprite::create(file), parent, rect, z);
}

Sprite* PUI::of_create_sprite_by_rect_frame(Node* parent, const Rect& rect, std::string_view frame,
                                            int z) {
    return placeInRect(Sprite::createWithFrame(frame), parent, rect, z);
}

Sprite* PUI::of_create_sprite_by_position(Node* parent, float x, float y, std::string_view file,
                                          int z) {
    return of_place(Sprite::create(file), parent, x, y, z);
}

Sprite* PUI::of_create_sprite_by_position(Node* parent, float x, float y, float w, float h,
                                          std::string_view file, int z) {
    // Stretching after placing is fine here, as it changes the scale and not the position. A null
    // sprite passes through.
    return stretchedWhereGiven(of_create_sprite_by_position(parent, x, y, file, z), w, h);
}

Sprite* PUI::of_create_sprite_by_position_frame(Node* parent, float x, float y,
                                                std::string_view frame, int z) {
    return of_place(Sprite::createWithFrame(frame), parent, x, y, z);
}

Sprite* PUI::of_create_sprite_by_position_frame(Node* parent, float x, float y, float w, float h,
                                                std::string_view frame, int z) {
    return stretchedWhereGiven(of_create_sprite_by_position_frame(parent, x, y, frame, z), w, h);
}

// The name comes without its extension, and the call has to precede the creators that take a frame
// of this sheet.
void PUI::of_add_cache(const std::string& name) {
    sheets::preload(name + ".plist");
}

MenuItem* PUI::of_set_menuitemimage(Menu* menu, float x, float y, int z, MenuItem* item) {
    return of_place(item, menu, x, y, z);
}

MenuItem* PUI::of_set_menuitemimage(Menu* menu, float x, float y, float w, float h, int z,
                                    MenuItem* item) {
    return of_place(stretchedWhereGiven(item, w, h), menu, x, y, z);
}

BitmapLabel* PUI::of_create_number(std::string_view style, Node* parent, float x, float y,
                                   float scale, int z, const std::string& text) {
    const bool price = style == "price";
    // Strip and kerning are chosen by the same test, so they stay paired. An unknown style falls
    // back to the common digits and is not reported.
    BitmapLabel* const label =
        addNumberLabel(price ? kPriceStyle : kCommonStyle, price ? kPriceKerning : kCommonKerning,
                       parent, x, y, z, text);
    if (label) label->setScale(scale);
    return label;
}

BitmapLabel* PUI::of_create_number(std::string_view style, Node* parent, float x, float y, int z) {
    return of_create_number(style, parent, x, y, 1, z, "");
}

BitmapLabel* PUI::create_number(std::string_view style, Node* parent, float x, float y, int z,
                                const std::string& text, float kerning) {
    // Here the caller supplies the kerning, and the label's scale is left alone.
    return addNumberLabel(NumberStyle::find(kNumberStyles, style), kerning, parent, x, y, z, text);
}

// The last argument tells this overload from the bitmap one with a scale: an int z here, a text
// there.
TrueTypeLabel* PUI::of_create_number(std::string_view style, Node* parent, float x, float y,
                                     float /*unused*/, float font_size, int z) {
    if (style != "font_normal") return nullptr;
    return of_place(TrueTypeLabel::create("0", "fonts/font_normal.ttf", font_size), parent, x, y,
                    z);
}

Node* PUI::of_create_movie_by_csb_once(Node* parent, std::string_view file, float x, float y, int z,
                                       float scale) {
    Node* const movie = loadLayout(file);
    Timeline* const timeline = runTimeline(movie, file);
    // Without a timeline nothing would ever remove the movie, so it is not added to the parent at
    // all.
    if (!timeline) return nullptr;
    movie->setScale(scale);
    timeline->playFrom(0);
    // The movie leaves its parent when the timeline ends, so callers must not rely on the returned
    // node still being on screen later.
    timeline->setOnEnd([movie] { movie->removeFromParent(); });
    return of_place(movie, parent, x, y, z);
}

Node* PUI::of_create_dialog(Node* parent, std::string_view file, int z, float scale,
                            int end_frame) {
    Node* const dialog = loadLayout(file);
    Timeline* const timeline = runTimeline(dialog, file);
    if (!timeline) return nullptr;
    dialog->setScale(scale);
    // Only a negative end frame means the last one; 0 is a real frame and plays from 0 to 0.
    timeline->play(0, end_frame >= 0 ? end_frame : timeline->lastFrame());
    // The content size is unscaled, so its half is multiplied by the scale. With a screen centre
    // of (320, 480), a 400 x 600 dialog at scale 0.5 goes to (220, 330). This counts on the layout
    // being positioned by its lower left corner and on a parent that is itself unshifted and
    // unscaled.
    const Vec2 corner = director().visibleSize().center() - dialog->contentSize().center() * scale;
    return of_place(dialog, parent, corner.x, corner.y, z);
}

void PUI::of_play_timeline(Node* node, std::string_view file) {
    if (Timeline* const timeline = runTimeline(node, file)) timeline->playFrom(0);
}

void PUI::of_loop_timeline(Node* node, std::string_view file) {
    if (Timeline* const timeline = runTimeline(node, file)) {
        timeline->playFrom(0, Timeline::Repeat::Loop);
    }
}

void PUI::of_loop_timeline(Node* node, std::string_view file, std::string_view range) {
    if (Timeline* const timeline = runTimeline(node, file)) {
        timeline->play(range, Timeline::Repeat::Loop);
    }
}

Node* PUI::of_find_by_name(Node* node, std::string_view name) {
    if (!node || node->name() == name) return node;
    // The search is depth first, so with duplicate names a match deep inside an earlier child wins
    // over a later direct child.
    for (Node* child : node->children()) {
        if (Node* const found = of_find_by_name(child, name)) return found;
    }
    return nullptr;
}

void PUI::of_set_buttons_disabled(Node* node) {
    setButtonsEnabled(node, false);
}

void PUI::of_set_buttons_enabled(Node* node) {
    setButtonsEnabled(node, true);
}

// The node itself is not tested, only what lies below it, and the children of a particle system
// are not visited.
void PUI::of_remove_particles(Node* node) {
    if (!node) return;
    for (Node* child : node->children()) {
        if (auto* const particles = dynamic_cast<ParticleSystem*>(child)) {
            // The minimum only ever lowers the count: 200 becomes 3, while 2 stays 2. The system
            // remains in the tree, so it can still be found by name.
            particles->setTotalParticles(
                std::min(particles->totalParticles(), kParticlesWhenRemoved));
            particles->setVisible(false);
        } else {
            of_remove_particles(child);
        }
    }
}

void PUI::of_translate_by_language(Node* node, const std::string& language) {
    // The three results are ignored; each call only tells whether the node is of its type.
    NodeTraversal::TraverseAll(node, [&](Node* each) {
        of_translate_by_language_button(each, language);
        of_translate_by_language_sprite(each, language);
        of_translate_by_language_imageview(each, language);
    });
}

bool PUI::of_translate_by_language_button(Node* node, const std::string& /*language*/) {
    return dynamic_cast<Button*>(node) != nullptr;
}

bool PUI::of_translate_by_language_sprite(Node* node, const std::string& /*language*/) {
    return dynamic_cast<Sprite*>(node) != nullptr;
}

bool PUI::of_translate_by_language_imageview(Node* node, const std::string& /*language*/) {
    return dynamic_cast<ImageView*>(node) != nullptr;
}
