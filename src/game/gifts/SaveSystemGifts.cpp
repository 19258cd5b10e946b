/*
 * Loads and saves the gift record as one file in the application's data directory; both directions
 * take their path from GetPath, so they share that file.
 */
#include "game/gifts/SaveSystemGifts.h"

#include "engine/core/Application.h"
#include "services/files/RecordFile.h"

namespace game {

SaveDataGifts SaveSystemGifts::Load() {
    return services::LoadRecordFile<SaveDataGifts>(GetPath());
}

void SaveSystemGifts::Save(const SaveDataGifts& data) {
    services::SaveRecordFile(GetPath(), data);
}

std::filesystem::path SaveSystemGifts::GetPath() {
    return engine::Application::Current().dataDirectory / "QuorvelGifts.svd";
}

}  // namespace game
