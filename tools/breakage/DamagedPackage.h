#pragma once

#include <string>
#include <string_view>

#include "harness/TempDir.h"

/// What is done to one file of the package.
enum class Damage {
    missing,  ///< It is taken away.
    halved,   ///< Only the first half of its bytes are left.
};

const char* nameOf(Damage damage);
/// False when the text names no damage.
bool parseDamage(std::string_view text, Damage& damage);

/// A copy of the asset package made of links to its files, but for one file that is missing or cut
/// short. It is the engine's package for as long as it lives.
class DamagedPackage {
public:
    DamagedPackage(const std::string& original, const std::string& file, Damage damage);
    ~DamagedPackage();
    DamagedPackage(const DamagedPackage&) = delete;
    DamagedPackage& operator=(const DamagedPackage&) = delete;

    /// Whether the game has read the halved file, or looked for the missing one, as the engine's
    /// record of this process's readings has it.
    bool wasRead() const;

private:
    TempDir folder_;
    std::string original_;
    std::string damaged_;
};
