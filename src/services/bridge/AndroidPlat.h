#pragma once

#include "services/bridge/BrixTolva.h"

/// The bridge that hands each request to the app's Java side.
class AndroidPlat : public BrixTolva {
public:
    void initBrix(void* /*platform*/) override {}
    std::string invokeBrix(int op, std::string argument) override;
};

/// Calls `static String method(int, String)`; answers "" when Java gives no answer.
std::string invokeJFunc(const std::string& class_path, const std::string& method, int op,
                        const std::string& argument);
