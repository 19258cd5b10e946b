/*
 * Keeps the device's settings in a single record file, named after the product inside the
 * application's data directory, so changing either one points to a different file.
 */
#include "game/save/LocalSaveSystem.h"

#include "engine/core/Application.h"
#include "services/files/RecordFile.h"

namespace game {

LocalSaveData LocalSaveSystem::Load() {
    return services::LoadRecordFile<LocalSaveData>(GetPath());
}

void LocalSaveSystem::Save(const LocalSaveData& data) {
    services::SaveRecordFile(GetPath(), data);
}

std::filesystem::path LocalSaveSystem::GetPath() {
    const engine::Application& application = engine::Application::Current();
    return application.dataDirectory / application.productName;
}

}  // namespace game
