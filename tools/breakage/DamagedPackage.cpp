#include "breakage/DamagedPackage.h"

#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

#include "engine/base/Files.h"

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
    const fs::path source = fs::absolute(original);
    if (!fs::is_regular_file(source / file)) {
        throw std::runtime_error("the package has no file " + file);
    }
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path link = folder_.path() / entry.path().lexically_relative(source);
        if (entry.is_directory()) {
            fs::create_directory(link);
        } else if (link != damaged_) {
            fs::create_symlink(entry.path(), link);
        }
    }
    // A link to nowhere is as missing as no file, and it shows whether the game looked for it.
    if (damage == Damage::missing) fs::create_symlink(folder_.path() + "nowhere", damaged_);
    if (damage == Damage::halved) {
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

bool DamagedPackage::wasReadSinceMade(const std::string& path) {
    // The access time of a file, or of a link that is followed, moves on at its first reading
    // after it was made, also under "relatime".
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return false;
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<long long>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return nanoseconds(status.st_atim) > nanoseconds(status.st_mtim);
}
