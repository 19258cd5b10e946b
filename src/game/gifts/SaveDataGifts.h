/*
 * Converts one gift time, kept as text, to and from a binary record; ToRecord and FromRecord must
 * use the same key.
 */
#pragma once

#include <string>

#include "services/files/BinaryRecord.h"

namespace game {

struct SaveDataGifts {
    static constexpr const char* className = "SaveDataGifts";

    std::string LastTimeGift;

    services::BinaryRecord ToRecord() const { return {className, {{"LastTimeGift", LastTimeGift}}}; }

    static SaveDataGifts FromRecord(const services::BinaryRecord& record) {
        return {record.Get<std::string>("LastTimeGift")};
    }
};

}  // namespace game
