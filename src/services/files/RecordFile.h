#pragma once

#include <spdlog/spdlog.h>

#include "services/files/BinaryRecord.h"
#include "services/files/LocalFile.h"

// A file that holds one `Data`, which offers `className`, `ToRecord()` and `FromRecord(record)`. Trouble with
// such a file is logged and never stops the game.
namespace services {

template <class Data>
void SaveRecordFile(const std::filesystem::path& path, const Data& data) {
    try {
        SaveFile(path, data.ToRecord().Serialise());
    } catch (const std::exception& error) {
        spdlog::error("{} was not saved: {}", Data::className, error.what());
    }
}

/// A missing file is made from the defaults. So is a damaged one, after it has been set aside.
template <class Data>
Data LoadRecordFile(const std::filesystem::path& path) {
    Data data;
    const bool loaded = LoadFile(path, [&](const std::string& bytes) {
        const BinaryRecord record = BinaryRecord::Parse(bytes);
        if (record.className != Data::className) throw std::runtime_error("it holds another class");
        data = Data::FromRecord(record);
    });
    if (!loaded) SaveRecordFile(path, data);
    return data;
}

}  // namespace services
