#pragma once

#include <string>

/// A word that the feedback window refuses to send.
struct CiSensitiveWord {
    std::string Id;  ///< The word itself.
};
