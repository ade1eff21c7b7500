/*
 * Each node type of a layout has a reader here that turns its description into a node, and a table
 * picks the reader by the "type" field. Readers handle only what is special to their type. The
 * caller applies readCommonFields afterwards, once a node exists, so that step can override what a
 * reader set. A null result means that a font or file could not be used, while malformed values
 * throw.
 */
#include "engine/layout/NodeReaders.h"

#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sheet.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace engine {

namespace {

using namespace fields;

constexpr std::pair<std::string_view, TextAlign> kAlignments[] = {
    {"", TextAlign::Center},
    {"centre", TextAlign::Center},
    {"left", TextAlign::Left},
    {"right", TextAlign::Right},
};

// An absent value gives an empty frame, which the readers accept as a blank picture.
SpriteFrame picture(const PropertyList& value) {
    return value.isPresent() ? loadPicture(text(value)) : SpriteFrame();
}

// Absent insets are all zero. Given ones must be four numbers, and negative ones are raised to
// zero: -4, 2, 0, 0 becomes 0, 2, 0, 0.
Insets insets(const PropertyList& value) {
    if (!value.isPresent()) return {};
    const auto& sides = tuple(value, 4);
    const auto side = [&sides](std::size_t index) { return std::max(0.f, number(sides[index])); };
    return {side(0), side(1), side(2), side(3)};
}

// Unlike most text fields this one has no default: it must be given and be at least 1.
float fontSize(const PropertyList& content) {
    const PropertyList& value = required(content, "font_size");
    if (number(value) < 1) reject(value, "a font size");
    return number(value);
}

TextStyle textStyle(const PropertyList& content) {
    TextStyle style{.fontSize = fontSize(content),
                    .color = color(content["colour"]),
                    .align = choice(content["align"], kAlignments),
                    .box = size(content["box"]),
                    .wrap = flag(content["wrap"], true) ? TextWrap::BetweenWords : TextWrap::Never};
    // An outline is a colour and a width, and a shadow is a colour and its x and y offset. When
    // either is absent, the style keeps its own defaults.
    if (content["outline"].isPresent()) {
        const auto& outline = tuple(content["outline"], 2);
        style.outlineColor = color(outline[0]);
        style.outlineWidth = number(outline[1]);
    }
    if (content["shadow"].isPresent()) {
        const auto& shadow = tuple(content["shadow"], 3);
        style.shadowColor = color(shadow[0]);
        style.shadowOffset = {number(shadow[1]), number(shadow[2])};
    }
    return style;
}

TrueTypeLabel* trueTypeLabel(const PropertyList& content) {
    return TrueTypeLabel::create(text(content["text"]), text(content["font"]), textStyle(content));
}

// Passes a null label on, so that callers can hand over the result of a create call unchecked.
Node* withText(BitmapLabel* label, const PropertyList& content) {
    if (!label) return nullptr;
    label->setKerning(number(content["kerning"]));
    label->setText(text(content["text"]));
    return label;
}

// The widget must not be null, as it is used without a check.
Node* withTouches(Widget* widget, const PropertyList& content) {
    if (flag(content["touchable"])) widget->makeTouchable();
    return widget;
}

Node* readNode(const PropertyList&) {
    return Node::create();
}

Node* readSprite(const PropertyList& content) {
    Sprite* const sprite = make<Sprite>();
    // Without a texture the sprite stays as it was made, and can still get a picture later from a
    // timeline.
    if (const SpriteFrame frame = picture(content["picture"]); frame.texture)
        sprite->setFrame(frame);
    if (flag(content["additive"])) sprite->setBlend(Blend::Additive);
    return sprite;
}

Node* readImage(const PropertyList& content) {
    return withTouches(ImageView::create(picture(content["picture"]), insets(content["insets"])),
                       content);
}

Node* readButton(const PropertyList& content) {
    Button* const button = Button::create(
        {picture(content["picture"]), picture(content["pressed"]), picture(content["disabled"])},
        insets(content["insets"]));
    // The size is set before the title is attached. The caller's readCommonFields sets it again
    // from the same field, which changes nothing.
    button->setContentSize(size(content["size"], button->contentSize()));
    if (const PropertyList& title = content["title"]; title.isPresent()) {
        TrueTypeLabel* const label = trueTypeLabel(title);
        // A title whose label cannot be made fails the whole button, and with it the layout.
        if (!label) return nullptr;
        // The title is not a child entry of the layout, so LayoutBuilder never sees it and its
        // common fields have to be applied here.
        readCommonFields(title, *label);
        button->setTitle(label);
    }
    return button;
}

Node* readText(const PropertyList& content) {
    return trueTypeLabel(content);
}

Node* readBitmapText(const PropertyList& content) {
    return withText(BitmapLabel::create(text(required(content, "font"))), content);
}

Node* readStripText(const PropertyList& content) {
    const std::string& first = text(content["first"]);
    return withText(BitmapLabel::createFromStrip(text(required(content, "picture")),
                                                 size(required(content, "cell")),
                                                 first.empty() ? '0' : first.front()),
                    content);
}

Node* readLoadingBar(const PropertyList& content) {
    LoadingBar* const bar =
        LoadingBar::create(picture(content["picture"]), insets(content["insets"]));
    bar->setPercent(number(content["percent"]));
    return bar;
}

Node* readTextField(const PropertyList& content) {
    TextField* const field =
        TextField::create(size(required(content, "size")), text(content["font"]), fontSize(content),
                          color(content["colour"]));
    if (!field) return nullptr;
    field->setPlaceholder(text(content["placeholder"]));
    // Zero or a negative length sets no limit.
    if (const int length = integer(content["max_length"]); length > 0) field->setMaxLength(length);
    return field;
}

Node* readPanel(const PropertyList& content) {
    Panel* const panel = Panel::create(color(content["colour"], Panel::kClear));
    panel->setClipsToBounds(flag(content["clips"]));
    return withTouches(panel, content);
}

Node* readScrollView(const PropertyList& content) {
    return ScrollView::create(size(required(content, "size")), number(content["inner_height"]));
}

Node* readParticles(const PropertyList& content) {
    return ParticleSystem::create(text(required(content, "file")));
}

// A new type needs an entry here. "layout" is absent because LayoutBuilder handles it before it
// asks for a reader.
constexpr std::pair<std::string_view, Node* (*)(const PropertyList&)> kReaders[] = {
    {"node", readNode},
    {"sprite", readSprite},
    {"image", readImage},
    {"button", readButton},
    {"text", readText},
    {"bitmap_text", readBitmapText},
    {"strip_text", readStripText},
    {"loading_bar", readLoadingBar},
    {"text_field", readTextField},
    {"panel", readPanel},
    {"scroll_view", readScrollView},
    {"particles", readParticles},
};

}  // namespace

Node* createNodeOfType(const PropertyList& content) {
    return choice(required(content, "type"), kReaders)(content);
}

// Most defaults are the node's present values, so an absent field keeps what the type's reader or
// a nested layout's root has set. If such a root has opacity 128 and the outer entry gives none,
// it stays 128. Name, custom property and size have no such default and are skipped when not
// given.
void readCommonFields(const PropertyList& content, Node& node) {
    if (const std::string& name = text(content["name"]); !name.empty()) node.setName(name);
    if (content["custom"].isPresent()) node.setCustomProperty(text(content["custom"]));
    if (content["size"].isPresent()) node.setContentSize(size(content["size"]));
    node.setPosition(point(content["position"], node.position()));
    node.setAnchor(point(content["anchor"], node.anchor()));
    const Vec2 scale = point(content["scale"], {node.scaleX(), node.scaleY()});
    node.setScale(scale.x, scale.y);
    node.setRotation(number(content["rotation"], node.rotation()));
    node.setOpacity(integer(content["opacity"], node.opacity()));
    node.setColor(color(content["tint"], node.color()));
    node.setVisible(flag(content["visible"], node.isVisible()));
    node.setZOrder(integer(content["z"], node.zOrder()));
}

}  // namespace engine
