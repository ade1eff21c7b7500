/*
 * Mirrors the package in a temporary folder of symbolic links, with one file left out or halved,
 * and points the engine at it. The destructor points the engine back before the folder member
 * goes.
 */
#include "breakage/DamagedPackage.h"

#include <filesystem>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/ReadRecord.h"

namespace fs = std::filesystem;

const char* nameOf(Damage damage) {
    return damage == Damage::missing ? "missing" : "halved";
}

bool parseDamage(std::string_view text, Damage& damage) {
    for (const Damage each : {Damage::missing, Damage::halved}) {
        if (text == nameOf(each)) {
            damage = each;
            return true;
        }
    }
    return false;
}

DamagedPackage::DamagedPackage(const std::string& original, const std::string& file, Damage damage)
    : original_(engine::files::assetsDir()), damaged_(folder_.path() + file) {
    // A relative link target would be resolved from the link's own folder, so the source is made
    // absolute.
    const fs::path source = fs::absolute(original);
    if (!fs::is_regular_file(source / file)) {
        throw std::runtime_error("the package has no file " + file);
    }
    // A directory is visited before its contents, so the parent of each link exists by then.
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path link = folder_.path() / entry.path().lexically_relative(source);
        if (entry.is_directory()) {
            fs::create_directory(link);
        } else if (link != damaged_) {
            fs::create_symlink(entry.path(), link);
        }
    }
    if (damage == Damage::halved) {
        // Read from the source, as the copy has no such file yet. Of 101 bytes, 50 are left.
        const auto bytes = engine::files::read((source / file).string());
        if (!bytes || !engine::files::replace(damaged_, bytes->substr(0, bytes->size() / 2))) {
            throw std::runtime_error("cannot halve " + file);
        }
    }
    engine::files::setAssetsDir(folder_.path());
}

DamagedPackage::~DamagedPackage() {
    engine::files::setAssetsDir(original_);
}

bool DamagedPackage::wasRead() const {
    return engine::readRecord::wasOpened(damaged_);
}
