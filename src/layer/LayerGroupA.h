#pragma once

#include "engine/ui/Menu.h"
#include "layer/LayerPaged.h"

/// The older list of level groups: a page for each, with the stars earned in it.
class LayerGroupA : public LayerPaged {
public:
    static engine::Scene* createScene() { return engine::Scene::create(create()); }
    static LayerGroupA* create() { return engine::make<LayerGroupA>(); }
    LayerGroupA();

protected:
    bool init() override;
    void onEnter() override;

private:
    void of_init_buttons();
    /// Turns to the last opened group.
    void of_set_max_page();
    int of_get_page_count() const override;
    void of_set_page(int wanted, bool animated) override;

    bool is_drag(engine::Vec2 way) const override;
    void on_drag(engine::Vec2 step) override;
    void on_entry(int index) override { on_clicked(index); }
    void on_clicked(int index);
    void of_selected(int index) { of_open_group(index); }
    void on_backward() { of_set_page(page - 1, true); }
    void on_forward() { of_set_page(page + 1, true); }

    /// Holds the two arrows.
    engine::Menu* menu = nullptr;
};
