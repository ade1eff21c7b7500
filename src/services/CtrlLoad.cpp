/*
 * Runs the start-up steps one after another, with a log line between them that shows how far a
 * start got. The configuration is loaded first, as the analytics key is read from it afterwards,
 * and the sounds come last.
 */
#include "services/CtrlLoad.h"

#include "Common/Audio.h"
#include "Common/Data/CfgGeneral.h"
#include "Common/Data/ConfigLoader.h"
#include "Common/Data/TableAudio.h"
#include "Common/Data/UserDataKv.h"
#include "engine/base/Log.h"
#include "services/StatisticalUmeng.h"

namespace {

constexpr const char* kAnalyticsChannel = "quenbrid_android";

}  // namespace

void CtrlLoad::Load() {
    engine::log("Test CtrlLoad::Load 1");
    ConfigLoader::GetInstance()->Load();
    engine::log("Test CtrlLoad::Load 2");
    engine::log("Test CtrlLoad::Load 3");
    UserDataKv::GetInstance()->Load();
    engine::log("Test CtrlLoad::Load 4");
    StatisticalUmeng::GetInstance()->Init(CfgGeneral::GetInstance()->StatisticalAppKey,
                                          kAnalyticsChannel);
    engine::log("Test CtrlLoad::StatisticalUmeng::Init");
    SetAudio();
    engine::log("Test CtrlLoad::Load 5");
}

void CtrlLoad::SetAudio() {
    Audio::Config sounds;
    // The sounds are keyed by the table's own key, while the row's Id becomes the name.
    for (const auto& [id, row] : *TableAudio::GetInstance()) {
        sounds[id] = {.m_Name = row.Id,
                      .m_FilePath = row.FileName,
                      .m_IsLoop = row.IsLoop,
                      .m_IsBackground = row.IsBackground};
    }
    // The list must be handed over first, since Preload is given none.
    Audio::GetInstance()->SetConfig(sounds);
    Audio::GetInstance()->Preload();
}
