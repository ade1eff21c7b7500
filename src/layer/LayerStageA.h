#pragma once

#include <string>

#include "engine/text/BitmapLabel.h"
#include "layer/LayerPaged.h"

/// The older grid of the selected group's levels, sixteen to a page. A tap starts one.
class LayerStageA : public LayerPaged {
public:
    static engine::Scene* createScene() { return engine::Scene::create(create()); }
    static LayerStageA* create() { return engine::make<LayerStageA>(); }
    LayerStageA();

protected:
    bool init() override;
    void onEnter() override;

private:
    void of_init_buttons();
    static engine::BitmapLabel* of_create_stage_level_number(engine::Node* parent, float x, float y,
                                                             int z, const std::string& text);
    int of_get_page_count() const override;

    void on_drag(engine::Vec2 step) override;
    void on_entry(int index) override { on_play(index); }
    void on_play(int index);
    static void of_start(int level);

    /// The number of the level that the first button stands for.
    int first_level = 1;
};
