#pragma once

#include <string>

/// The place for a message box. The game has none, so showing one does nothing.
class InformationBox {
public:
    static void Show(const std::string& /*text*/) {}
};
