/*
 * Builds the world map and handles leaving it. If the stage asks for it, init first shows a
 * loading bar that runs on a timer, and init_post builds the map when it is full; otherwise
 * init_post runs at once. The background comes first there, because it creates the scroll view
 * that holds the landscape, the level menu, the clouds and the decorations. Answers from dialogs
 * arrive in doDialogAction, which refreshes the bars and then plays the level, closes the dialog
 * or lets the marker walk on.
 */
#include "layer/LayerStageMap.h"

#include <algorithm>

#include "Common/Audio.h"
#include "dialog/DialogPub.h"
#include "dialog/DialogVeil.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "layer/LayerGame.h"
#include "layer/StageMenu.h"
#include "model/progress/CandyManager.h"
#include "panel/SureNodes.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr int kLoadingZ = 3;
constexpr Vec2 kTipsFromLoadingBar{0, -150};
constexpr float kPercentPerStep = 10;
constexpr float kSecondsPerStep = 0.03f;
constexpr float kSecondsAfterLoading = 0.1f;
constexpr float kSecondsWithoutKeys = 3;

constexpr std::string_view kMapLayout = "csb_map/panel_map.csb";
constexpr std::string_view kLittleMapLayout = "csb_map/panel_map_little.csb";
constexpr int kMenuAboveLandscape = 1;
constexpr int kCloudsAboveLandscape = 3;

// A particle system keeps a twentieth of its particles, but not fewer than 30 unless it had fewer
// to begin with.
constexpr int kParticleThinning = 20;
constexpr int kFewestParticles = 30;

struct Decoration {
    const char* skeleton;
    Vec2 position;
};

constexpr Decoration kWinterDecorations[] = {
    {"spine/shengdanshu", {100, 9260}},  // A Christmas tree,
    {"spine/xueren3and4", {390, 7922}},  // two pairs
    {"spine/xueren1and2", {460, 8726}},  // of snowmen,
    {"spine/lihe_map", {140, 8181}},     // and presents.
};

}  // namespace

Scene* LayerStageMap::createScene() {
    return Scene::create(create());
}

LayerStageMap* LayerStageMap::create() {
    return make<LayerStageMap>();
}

bool LayerStageMap::init() {
    if (!Layer::init()) return false;
    ++g->pub_map_init_count;
    LayerGame::let_go_of_sheets();
    g->of_set_test_data();
    // Comes before either way of building the map, so the button pointers are reset before
    // anything fills them in.
    of_init_buttons_nullptr();
    if (g->pub_stage->ib_show_loading) {
        show_loading();
    } else {
        init_post();
    }
    Audio::GetInstance()->PlayBackground("music_menu", true);
    return true;
}

float LayerStageMap::screen_height() {
    return g->pub_visible_size.height / g->pub_scale_w640;
}

void LayerStageMap::play_click() {
    Audio::GetInstance()->Play("button_clicked");
}

void LayerStageMap::show_loading() {
    const Vec2 middle = g->pub_visible_size.center();
    panel_loading = sure::or_blank(PUI::of_place(loadLayout("csb_ui_dialog/panel_loading.csb"),
                                                 this, middle.x, middle.y, kLoadingZ),
                                   this);
    panel_loading->setScale(g->pub_scale_w640);
    loadingbar_percent = PUI::of_require<LoadingBar>(panel_loading, "loadingbar_percent");
    after(kSecondsPerStep, [this] { of_play_loading(); });

    const Vec2 below = middle + kTipsFromLoadingBar;
    // The tips need their root before they can be placed on the layer, so Create comes first. They
    // lie at z 0, beneath the loading panel.
    m_UiTips.Create();
    PUI::of_place(m_UiTips.GetRoot(), this, below.x, below.y, 0);
    m_UiTips.Show();
}

// The bar measures time, not work. Starting from 0, ten steps of 0.03 s fill it, and the map is
// built 0.1 s after that.
void LayerStageMap::of_play_loading() {
    loadingbar_percent->setPercent(loadingbar_percent->percent() + kPercentPerStep);
    if (loadingbar_percent->percent() < 100) {
        after(kSecondsPerStep, [this] { of_play_loading(); });
    } else {
        after(kSecondsAfterLoading, [this] { init_post(); });
    }
}

void LayerStageMap::init_post() {
    if (panel_loading) panel_loading->setVisible(false);
    // Has to be the first of these steps: it sets sprite_back and scrollview_map, and
    // of_init_ui_spine places its skeletons in the latter.
    of_init_background();
    of_init_ui();
    of_init_buttons();
    of_init_doors();
    of_init_ui_spine();
    of_refresh();
    of_cal();
    if (g->pub_stage->ib_show_loading) of_everyday_sign_show();
    // For the first three seconds this layer does not hear the Back key, so a press then does not
    // close the map.
    after(kSecondsWithoutKeys, [this] { init_post_keylistener(); });
    // The tips are created only in show_loading, so on a visit without the loading bar there may
    // be no root.
    if (Node* const tips = m_UiTips.GetRoot()) tips->setVisible(false);
}

void LayerStageMap::init_post_keylistener() {
    addListener(KeyListener::create([this](Key key) { onKey(key); }));
}

void LayerStageMap::of_init_background() {
    sprite_back = sure::picture(this, {}, "pic/pic_128.png", 1);
    sprite_back->setAnchor({0, 0});
    sprite_back->setScale(g->pub_scale_w640);

    const bool little = g->is_little_screen();
    Node* const layout = sure::or_blank(
        PUI::of_place(loadLayout(little ? kLittleMapLayout : kMapLayout), sprite_back, 0, 0, 1),
        sprite_back);
    layout->setAnchor({0, 0});
    // The little layout skips both the looping timeline and the thinning of particles.
    if (!little) {
        PUI::of_loop_timeline(layout, kMapLayout);
        of_init_background_clear_particle(layout);
    }

    scrollview_map = PUI::of_require<ScrollView>(layout, "scrollview_map");
    // The height is converted to map units, as sprite_back is already scaled: a screen 1920 high
    // at a scale of 1.5 gives 1280.
    scrollview_map->setContentSize({kWidth, screen_height()});
    // Depths are counted from the landscape's own z order, so they hold for either layout:
    // decorations share its level, the menu lies one above and the clouds three above. landscape_z
    // looks in scrollview_map, which must be set by now.
    PUI::of_require(scrollview_map, "node_cloud")->setZOrder(landscape_z() + kCloudsAboveLandscape);
    menu_stage = StageMenu::create();
    scrollview_map->addChild(menu_stage, landscape_z() + kMenuAboveLandscape);
    m_Animations.Init(layout);
}

int LayerStageMap::landscape_z() const {
    return PUI::of_require(scrollview_map, "node_map")->zOrder();
}

void LayerStageMap::of_init_background_clear_particle(Node* node) {
    for (Node* child : node->children()) {
        if (auto* const particles = dynamic_cast<ParticleSystem*>(child)) {
            const int total = particles->totalParticles();
            // 1000 particles become 50; 400 would become 20 and are held at 30; a system of 20
            // keeps its 20, because the min below never lets the number grow.
            const int thinned = std::max(total / kParticleThinning, kFewestParticles);
            particles->setTotalParticles(std::min(total, thinned));
        } else {
            // Other nodes are searched all the way down; the search does not go below a particle
            // system.
            of_init_background_clear_particle(child);
        }
    }
}

void LayerStageMap::of_init_ui_spine() {
    for (const auto& [skeleton, position] : kWinterDecorations) {
        const std::string name = skeleton;
        Skeleton* const decoration = Skeleton::create(name + ".json", name + ".atlas");
        // A decoration that fails to load is left out, and the others are still placed.
        if (!decoration) continue;
        decoration->setAnimation("animation", /*loop=*/true);
        PUI::of_place(decoration, scrollview_map, position.x, position.y, landscape_z());
    }
}

void LayerStageMap::onKey(Key key) {
    // While a dialog is open, Back leaves the map alone.
    if (key == Key::Back && g->pub_dialog_count < 1) of_close();
}

void LayerStageMap::of_close() {
    director().popScene();
    play_click();
}

void LayerStageMap::doDialogAction(DialogPub* pub, DialogAction action) {
    // Refreshed for every action, since the dialog may have changed what the bars show.
    of_refresh();
    switch (action) {
        case DialogAction::select_play:
            DialogVeil::hold_for_next_scene(pub);  // The level shows its goals on it.
            if (pub) pub->of_close_dialog();
            // The level takes the map's place on the scene stack, whereas of_close pops back to
            // the scene beneath.
            director().replaceScene(LayerGame::createScene());
            break;
        case DialogAction::select_close:
            if (pub) pub->of_close_dialog();
            break;
        case DialogAction::rate_close:
            // Resumes the walk only if the marker was under way when the rating dialog came up.
            if (ib_girl_moving) of_play_girl_move_do();
            break;
        default:
            break;
    }
    // The flag is cleared before the login is offered, so a later dialog's answer does not offer
    // it again. This runs after every action, those without a case of their own included.
    if (std::exchange(ib_facebook_offer, false)) of_facebook_dialog_login();
}
