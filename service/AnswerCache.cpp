#include "service/AnswerCache.h"

#include <mutex>

namespace MoxService {
namespace {

// At most this many answers per generation: made-up requests cannot fill memory.
constexpr std::size_t AnswersKept = 512;
// Longer requests are not kept.
constexpr std::size_t LongestKey = 512;

std::string keyOf(std::string_view path, std::string_view body)
{
    std::string key(path);
    key += '\n';
    key += body;
    return key;
}

} // namespace

std::optional<std::string> AnswerCache::find(std::string_view path, std::string_view body,
                                             std::uint64_t generation) const
{
    if (!trusted_.load(std::memory_order_acquire))
        return std::nullopt;
    if (path.size() + body.size() >= LongestKey)
        return std::nullopt;
    std::shared_lock lock(mutex_);
    if (keptGeneration_ != generation)
        return std::nullopt;
    const auto found = answers_.find(keyOf(path, body));
    if (found == answers_.end())
        return std::nullopt;
    return found->second;
}

void AnswerCache::keep(std::string_view path, std::string_view body, std::uint64_t generation,
                       const std::string& answer) const
{
    if (path.size() + body.size() >= LongestKey)
        return;
    std::unique_lock lock(mutex_);
    if (generation < keptGeneration_) // read before a change that others have seen: stale
        return;
    if (keptGeneration_ != generation || answers_.size() >= AnswersKept) {
        answers_.clear();
        keptGeneration_ = generation;
    }
    answers_.emplace(keyOf(path, body), answer);
}

} // namespace MoxService
