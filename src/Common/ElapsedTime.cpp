#include "Common/ElapsedTime.h"

#include <cstdio>
#include <ctime>

void ElapsedTime::Start() {
    m_StartTicks = static_cast<float>(std::clock());
}

float ElapsedTime::GetElapsed() const {
    return (static_cast<float>(std::clock()) - m_StartTicks) / CLOCKS_PER_SEC * 1000;
}

std::string ElapsedTime::GetElapsedString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", GetElapsed());
    return text;
}
