#include "Common/Data/UserDataKv.h"

#include "Common/Data/DataAccess.h"

namespace {

std::string FilePath() {
    return DataAccess::GetDataDirPath() + "user_data_kv.txt";
}

}  // namespace

void UserDataKv::Load() {
    KeyValueData::Load(FilePath());
}

void UserDataKv::Save() const {
    KeyValueData::Save(FilePath());
}
