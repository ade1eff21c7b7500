#pragma once

#include <string>
#include <string_view>

#include "Common/Node/NodeFind.h"
#include "engine/scene/Sprite.h"

namespace engine {
class BitmapLabel;
class Button;
class Menu;
class MenuItem;
class TrueTypeLabel;
}  // namespace engine

/// Builds the elements of a screen in one call each. What is made is added to `parent` at `z` and
/// returned; when its asset is missing, nothing is added and the result is null.
class PUI {
public:
    using Node = engine::Node;
    using Sprite = engine::Sprite;

    /// Adds a node, unless it is null, at (x, y).
    template <class T>
    static T* of_place(T* node, Node* parent, float x, float y, int z) {
        if (!node) return nullptr;
        node->setPosition(x, y);
        parent->addChild(node, z);
        return node;
    }

    // Sprites, from a picture file or a frame of a loaded sheet. They are stretched to the
    // rectangle, or to w x h where those are above 0.

    static Sprite* of_create_sprite_by_rect(Node* parent, const engine::Rect& rect,
                                            std::string_view file, int z);
    static Sprite* of_create_sprite_by_rect_frame(Node* parent, const engine::Rect& rect,
                                                  std::string_view frame, int z);
    static Sprite* of_create_sprite_by_position(Node* parent, float x, float y,
                                                std::string_view file, int z);
    static Sprite* of_create_sprite_by_position(Node* parent, float x, float y, float w, float h,
                                                std::string_view file, int z);
    static Sprite* of_create_sprite_by_position_frame(Node* parent, float x, float y,
                                                      std::string_view frame, int z);
    static Sprite* of_create_sprite_by_position_frame(Node* parent, float x, float y, float w,
                                                      float h, std::string_view frame, int z);

    /// Loads the frames of the sheet `name` + ".plist".
    static void of_add_cache(const std::string& name);

    // Menu items.

    static engine::MenuItem* of_set_menuitemimage(engine::Menu* menu, float x, float y, int z,
                                                  engine::MenuItem* item);
    static engine::MenuItem* of_set_menuitemimage(engine::Menu* menu, float x, float y, float w,
                                                  float h, int z, engine::MenuItem* item);

    // Number labels, centred at (x, y).

    /// The style is "price", or anything else for the common digits.
    static engine::BitmapLabel* of_create_number(std::string_view style, Node* parent, float x,
                                                 float y, float scale, int z,
                                                 const std::string& text);
    static engine::BitmapLabel* of_create_number(std::string_view style, Node* parent, float x,
                                                 float y, int z);
    /// The style names a strip under "number/".
    static engine::BitmapLabel* create_number(std::string_view style, Node* parent, float x,
                                              float y, int z, const std::string& text,
                                              float kerning);
    /// A "0" in the normal font. Null unless the style is "font_normal".
    static engine::TrueTypeLabel* of_create_number(std::string_view style, Node* parent, float x,
                                                   float y, float unused, float font_size, int z);

    // Layout files.

    /// Plays the file's timeline once, after which the node removes itself.
    static Node* of_create_movie_by_csb_once(Node* parent, std::string_view file, float x, float y,
                                             int z, float scale);
    /// Centres the layout on the screen and plays its timeline up to `end_frame`, or with a
    /// negative one to its end.
    static Node* of_create_dialog(Node* parent, std::string_view file, int z, float scale,
                                  int end_frame);

    /// Plays the file's timeline on a node that is there already: all of it once, all of it again
    /// and again, or a named range again and again. A null node is left alone.
    static void of_play_timeline(Node* node, std::string_view file);
    static void of_loop_timeline(Node* node, std::string_view file);
    static void of_loop_timeline(Node* node, std::string_view file, std::string_view range);

    // Node trees. A null node is an empty tree.

    /// The first node of that name, searching `node` itself and then each child's tree in turn.
    static Node* of_find_by_name(Node* node, std::string_view name);

    /// The same search for a node that the layout has to have. Never null: a missing one is
    /// reported and stood in for.
    template <class T = Node>
    static T* of_require(Node* root, std::string_view name) {
        return NodeFind::OrStandIn<T>(of_find_by_name(root, name), root, name);
    }

    /// Switch every button and menu of the tree, without looking inside them.
    static void of_set_buttons_disabled(Node* node);
    static void of_set_buttons_enabled(Node* node);

    /// Hides and thins out the particle systems below `node`, for slow devices.
    static void of_remove_particles(Node* node);

    /// Looks at every node that could carry a translated picture. None has one, so nothing changes.
    static void of_translate_by_language(Node* node, const std::string& language);
    static bool of_translate_by_language_button(Node* node, const std::string& language);
    static bool of_translate_by_language_sprite(Node* node, const std::string& language);
    static bool of_translate_by_language_imageview(Node* node, const std::string& language);

    /// Buttons bring their own pressed look, so there is nothing to add.
    static void of_set_ui_button_effect(engine::Button*, std::string_view /*effect*/) {}
};
