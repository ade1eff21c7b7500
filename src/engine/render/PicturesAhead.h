#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Gpu.h"

namespace engine {

/// Packaged pictures being decoded on worker threads ahead of their first load, in the order they
/// were asked for. Only the main thread comes here.
class PicturesAhead {
public:
    /// What a worker made of a picture: no pixels when it is missing or broken. It reports
    /// nothing, since such a picture is loaded again in place, which does.
    struct Decoded {
        std::optional<Gpu::Pixels> pixels;
        bool blank = false;
    };

    /// A picture whose pixels are ready to go to the graphics card.
    struct Ready {
        std::string file;
        /// Whoever asked for it wants its mipmaps soon.
        bool drawnAtOnce;
    };

    static PicturesAhead& instance();

    /// Starts decoding `file` on a worker, unless that has been done already.
    void start(std::string_view file, bool drawnAtOnce);
    bool contains(std::string_view file) const;
    /// What was decoded of `file`, waiting for it if need be, and forgets the file. Nothing when
    /// it was not being decoded.
    std::optional<Decoded> take(std::string_view file);
    /// Forgets `file` at once, without waiting for what a worker is making of it.
    void drop(std::string_view file);
    /// The first picture, in the order asked for, whose decoding is done and gave pixels. It stays
    /// until it is taken.
    std::optional<Ready> firstReady();
    /// Forgets every picture, once those still being decoded are done, dropped ones included.
    void clear();

private:
    struct Picture {
        std::string file;
        bool drawnAtOnce;
        std::future<Decoded> decoding;
        /// Once the decoding is done.
        std::optional<Decoded> decoded;

        bool isDone();
    };

    std::vector<Picture>::iterator find(std::string_view file);

    std::vector<Picture> pictures_;
    /// The decodings of dropped pictures that may not be done yet.
    std::vector<std::future<Decoded>> dropped_;
};

}  // namespace engine
