#pragma once

#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <string>

#include "engine/core/Guarded.h"

namespace autoplay {

/// The engine logs an error that a callback throws and carries on. This picks such errors out of the log.
class UncaughtErrors : public spdlog::sinks::base_sink<std::mutex> {
public:
    void ThrowIfAny() {
        const std::lock_guard lock(mutex_);
        if (!first.empty()) throw std::runtime_error(first);
    }

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        const std::string_view text(message.payload.data(), message.payload.size());
        if (first.empty() && text.starts_with(engine::uncaughtMarker)) first = text;
    }
    void flush_() override {}

    std::string first;
};

}  // namespace autoplay
