/*
 * Brings the home screen up in timed steps, each scheduling the next, so that frames can be drawn
 * in between. init starts the decoding of pictures; init2 sets up the app data, shows the
 * background, logo and loading panel, and runs CtrlLoad. The preload then takes names off two
 * lists, one per call, and the bar is worked out from what is left in them. Once both are empty,
 * init_post hides the panel, adds the home layout and starts to listen for touches and keys. Play
 * pushes the map on top of this screen.
 */
#include "layer/LayerMenu.h"

#include "Common/Audio.h"
#include "Common/Data/CfgGeneral.h"
#include "dialog/HostApp.h"
#include "dialog/UiQuit.h"
#include "engine/base/Files.h"
#include "engine/base/Language.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sheet.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "layer/LayerStageMap.h"
#include "layer/Preload.h"
#include "model/progress/CandyManager.h"
#include "services/CtrlLoad.h"
#include "services/PFJava.h"
#include "services/PUI.h"

using namespace engine;

namespace {

constexpr float kSecondsBeforeLoad = 0.1f;

constexpr const char* kBackground = "pic_background/background_menu.jpg";
constexpr const char* kLogoAtlas = "spine/logo.atlas";
constexpr const char* kParticleSheet = "tex/particle_tex";
/// The sheet of the stars and the loading panel, which are shown before the preload reaches it.
constexpr const char* kLoadingSheet = "ui/ui.plist";

constexpr float kStarsAboveMiddle = 180;
constexpr float kLogoAboveMiddle = 80;
constexpr Vec2 kLoadingPosition{320, 220};
constexpr int kLogoZ = 2;
constexpr int kPanelZ = 3;

constexpr std::pair<Language, std::string_view> kLogoSkins[] = {
    {Language::French, "fayu"},       {Language::German, "deyu"},  {Language::Spanish, "xibanya"},
    {Language::Russian, "eyu"},       {Language::Korean, "hanyu"}, {Language::Japanese, "riyu"},
    {Language::Portuguese, "baxiyu"},
};

// Takes the first row whose language matches the manager's number; a language without a row,
// English among them, gets the skin "yingyu".
std::string_view logo_skin() {
    for (const auto& [language, skin] : kLogoSkins) {
        if (static_cast<int>(language) == g->pub_language) return skin;
    }
    return "yingyu";
}

/// Adds a node that is drawn for a width of 640.
Node* add_scaled(Node* node, Node* parent, Vec2 position, int z) {
    // Only the node is scaled here. The position is used as it comes, so callers multiply it by
    // the scale first, as above_middle and init2 do.
    if (node) node->setScale(g->pub_scale_w640);
    return PUI::of_place(node, parent, position.x, position.y, z);
}

// The height is in units of the 640-wide design: at a scale of 1.5, 80 becomes 120 above the
// centre.
Vec2 above_middle(float height) {
    return g->pub_visible_size.center() + Vec2(0, height * g->pub_scale_w640);
}

}  // namespace

Scene* LayerMenu::createScene() {
    return Scene::create(create());
}

LayerMenu* LayerMenu::create() {
    return make<LayerMenu>();
}

bool LayerMenu::init() {
    if (!Layer::init()) return false;
    log("path:%s", files::dataDir().c_str());
    decode_ahead();
    after(kSecondsBeforeLoad, [this] { init2(); });
    return true;
}

void LayerMenu::onExit() {
    // The listener is made in init_post, so a screen left before then has none; clearing the
    // pointer makes a second exit harmless.
    if (listener_touch) listener_touch->remove();
    listener_touch = nullptr;
}

void LayerMenu::decode_ahead() {
    Texture::decodeAhead(kBackground, /*drawnAtOnce=*/true);
    Sheet::decodeAhead(kLogoAtlas, /*drawnAtOnce=*/true);
    Sheet::decodeAhead(kLoadingSheet, /*drawnAtOnce=*/true);
    // The constant carries no extension because of_add_cache is given the bare name, while
    // decodeAhead is given the file itself.
    Sheet::decodeAhead(std::string(kParticleSheet) + ".plist");
    preload_list.decode_sheets_ahead();
}

void LayerMenu::init2() {
    log("Test LayerMenu::init2");
    // Has to come before the nodes below, which take the visible size, the scale and the language
    // from the manager.
    g->of_init_app_data();

    PUI::of_create_sprite_by_rect(this, {{}, g->pub_visible_size}, kBackground, 0);
    add_scaled(ParticleSystem::create("particle/particle_homepage_star.plist"), this,
               above_middle(kStarsAboveMiddle), kLogoZ);
    add_logo();
    panel_loading = add_scaled(loadLayout("csb_ui_dialog/panel_loading.csb"), this,
                               kLoadingPosition * g->pub_scale_w640, kPanelZ);
    after(preload::kSecondsBefore, [this] { of_init_buf_list(); });

    log("Test LayerMenu::init2 2");
    // Runs last, when the panel is already in the scene and the preload is scheduled.
    CtrlLoad().Load();
}

void LayerMenu::add_logo() {
    Skeleton* const logo = Skeleton::create("spine/logo.json", kLogoAtlas);
    if (!logo) return;
    logo->setSkin(logo_skin());
    logo->setAnimation("animation", /*loop=*/false);
    add_scaled(logo, this, above_middle(kLogoAboveMiddle), kLogoZ);
}

void LayerMenu::of_init_buf_list() {
    log("Test LayerMenu::of_init_buf_list 1");
    PUI::of_add_cache(kParticleSheet);
    list_sounds = preload_list.names("sound");
    list_texture = preload_list.names("picture");
    // The lengths are kept now because of_load_buf empties the lists, and show_progress needs the
    // full count to divide by.
    list_sounds_total = static_cast<float>(list_sounds.size());
    list_texture_total = static_cast<float>(list_texture.size());
    of_load_buf();
    log("Test LayerMenu::of_init_buf_list 2");
}

// Handles one name per call and then schedules itself, sounds first. The bar is set before the
// name is taken off, so it shows the steps already finished: 0 on the first call, and 100 on the
// last one, which finds both lists empty and schedules the end.
void LayerMenu::of_load_buf() {
    show_progress();
    if (!list_sounds.empty()) {
        list_sounds.pop_front();
        after(preload::kSecondsPerSound, [this] { of_load_buf(); });
    } else if (!list_texture.empty()) {
        PUI::of_add_cache(list_texture.front());
        list_texture.pop_front();
        after(preload::kSecondsPerSheet, [this] { of_load_buf(); });
    } else {
        after(preload::kSecondsAfter, [this] { of_load_buf_end(); });
    }
}

void LayerMenu::show_progress() {
    const float total = list_sounds_total + list_texture_total;
    const auto left = static_cast<float>(list_sounds.size() + list_texture.size());
    auto* const bar =
        dynamic_cast<LoadingBar*>(PUI::of_find_by_name(panel_loading, "loadingbar_percent"));
    // With 5 sounds and 15 sheets the total is 20; once the sounds are gone 15 are left, and the
    // bar stands at 100 - 15 * 100 / 20 = 25. Two empty lists would divide by zero, so the bar is
    // then left alone.
    if (bar && total > 0) bar->setPercent(100 - left * 100 / total);
}

void LayerMenu::of_load_buf_end() {
    log("Test LayerMenu::of_load_buf_end");
    init_post();
}

void LayerMenu::init_post() {
    log("Test LayerMenu::init_post 1");
    if (panel_loading) panel_loading->setVisible(false);
    add_home_layout();
    add_listeners();
    Audio::GetInstance()->PlayBackground("music_menu", true);
    log("Test LayerMenu::init_post 2");
}

void LayerMenu::add_home_layout() {
    Node* const home =
        add_scaled(loadLayout("csb_ui_dialog/panel_hompage_icon.csb"), this, {}, kPanelZ);
    // If the layout has no such widget, the screen still comes up, without a way to play.
    if (auto* const play = dynamic_cast<Widget*>(PUI::of_find_by_name(home, "button_play"))) {
        play->setOnClick([this] { on_play(); });
    }
    PUI::of_loop_timeline(PUI::of_find_by_name(home, "node_play"),
                          "csb_ui_dialog/effect_Button_play1.csb");
}

// Called only from init_post, so this layer does not react to the Back key while the loading panel
// is up.
void LayerMenu::add_listeners() {
    listener_touch = TouchListener::create();
    listener_touch->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener_touch->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener_touch->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    addListener(listener_touch);
    addListener(KeyListener::create([this](Key key) { onKey(key); }));
}

void LayerMenu::on_play() {
    g->of_init_model("001");
    // Set before the map is created, because LayerStageMap::init reads it to choose between
    // showing its loading bar and building the map at once.
    g->pub_stage->ib_show_loading = true;
    director().pushScene(LayerStageMap::createScene());
    Audio::GetInstance()->Play("button_clicked");
}

void LayerMenu::onKey(Key key) {
    if (key != Key::Back && key != Key::Backspace) return;
    const std::string& mode = CfgGeneral::GetInstance()->UiQuitPopupMode;
    // An exact, case-sensitive match. Any other setting, an empty one included, asks through the
    // dialog instead of leaving at once.
    if (mode == "Tesk" || mode == "Vornaquil") {
        host_app::call_activity("Exit");
    } else {
        UiBaseWindow::CreateAndShow<UiQuit>();
    }
}

void LayerMenu::on_close() {
    PFJava::of_static_call_pubfun_void("of_exit");
}

void LayerMenu::on_rank() {
    PFJava::of_static_show_leaderboard();
}

void LayerMenu::on_rate() {
    host_app::ask_for_rating();
}
