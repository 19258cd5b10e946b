#include "backend/ContentFile.h"

#include <spdlog/spdlog.h>

#include "backend/JsonObject.h"
#include "backend/ReadFile.h"
#include "backend/Refusal.h"

namespace backend {

ContentFile::ContentFile(std::filesystem::path file) : file(std::move(file)) {
    Refresh();
}

std::string ContentFile::Read() {
    const std::scoped_lock lock(mutex);
    try {
        Refresh();
        loggedProblem.clear();
    } catch (const std::runtime_error& problem) {
        if (loggedProblem != problem.what()) {
            spdlog::error("Keeping the last good content: {}", problem.what());
        }
        loggedProblem = problem.what();
    }
    return content;
}

// The file is small and read only when a game starts or saves; its size and date can both miss an edit.
void ContentFile::Refresh() {
    try {
        content = ParseObject(ReadFile(file)).dump();
    } catch (const Refusal& flaw) {
        throw std::runtime_error(fmt::format("the content file {} is {}", file.string(), flaw.what()));
    }
}

}  // namespace backend
