#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/layout/Ease.h"

namespace engine {

/// The keyed values of one property, in a timeline or a skeleton's animation. The first and last
/// values hold before and after their keys.
class Track {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Opacity, Tint, Visible, Picture };

    /// Gives the number that a picture's name stands for.
    using PictureIndex = std::function<int(const std::string& name)>;

    /// Throws `MalformedAsset`.
    Track(const PropertyList& content, const PictureIndex& pictureIndex);

    const std::string& target() const { return target_; }
    Property property() const { return property_; }

    float numberAt(float time) const;
    Color colorAt(float time) const;
    /// For what changes only at a key: a picture's number, or 1 for visible.
    int choiceAt(float time) const;

private:
    struct Key {
        float time = 0;
        /// The way from the key before to this one.
        Ease ease = nullptr;
        float number = 0;
        Color color;
    };

    struct Span {
        const Key& from;
        const Key& to;
        float progress;
    };

    Key readKey(const PropertyList& content, const PictureIndex& pictureIndex) const;
    Span spanAt(float time) const;

    std::string target_;
    Property property_;
    std::vector<Key> keys_;
};

}  // namespace engine
