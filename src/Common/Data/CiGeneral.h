#pragma once

#include <string>

/// A row of the General table: the switches that differ from one edition of the game to another.
struct CiGeneral {
    std::string Id;
    std::string UiAboutDisplayMode;  ///< "QZ" shows the about window's node of that name.
    std::string PackageType;         ///< "Channel" lets the sale window pop up.
    std::string UiQuitPopupMode;     ///< "Tesk" and "Vornaquil" leave quitting to the Java side.
    std::string StatisticalAppKey;   ///< Names the game to the analytics service.
    std::string StatisticalChannel;
    bool ShowMoreGamesButton = false;
};
