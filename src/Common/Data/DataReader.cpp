#include "Common/Data/DataReader.h"

#include "engine/base/Files.h"

std::string DataReader::GetString(const std::string& path) {
    return engine::files::read(engine::files::assetPath(path)).value_or("");
}
