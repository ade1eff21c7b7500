#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "layer/LayerStageSelect.h"

/// An older level-select screen whose entries lie on a strip of pages, turned by swiping, with a
/// dot for each page. Its places are those of a 480 x 800 screen.
class LayerPaged : public LayerStageSelect {
protected:
    static constexpr float kPageWidth = 480;
    /// A finger that has come further than this across turns the page.
    static constexpr float kShortestSwipe = 5;

    struct Style {
        std::string_view background;
        int background_z;
        int strip_z;
        float seconds_per_page;
        float dots_y;
        /// From the first dot to the last, when there are more than two.
        float dots_span;
    };

    explicit LayerPaged(const Style& style) : style(style) {}
    bool init() override;

    virtual int of_get_page_count() const = 0;
    /// An entry of `entries` was tapped.
    virtual void on_entry(int index) = 0;
    virtual void of_set_page(int wanted, bool animated);

    /// A distance in the world, as the strip measures it.
    static float of_on_strip(float distance);
    void of_move_strip(float x);

    /// Lies over the background, and holds the strip, the dots and whatever stays put.
    engine::Node* node_screen = nullptr;
    engine::Sprite* sprite_strip = nullptr;
    std::vector<engine::Sprite*> entries;
    int page = 0;

private:
    void on_tap(engine::Vec2 location) override;
    void on_drag_end(engine::Vec2 way) override;
    void of_init_page_points();

    Style style;
    engine::Sprite* sprite_points = nullptr;
};
