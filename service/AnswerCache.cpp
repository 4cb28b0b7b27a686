#include "service/AnswerCache.h"

#include <unordered_map>

namespace MoxService {
namespace {

// At most this many answers per thread and generation: made-up requests cannot fill memory.
constexpr std::size_t AnswersKept = 256;
// Longer requests are not kept.
constexpr std::size_t LongestKey = 512;

struct Kept {
    std::uint64_t generation = 0;
    std::unordered_map<std::string, std::string> answers;
};

Kept& keptHere()
{
    thread_local Kept kept;
    return kept;
}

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
    Kept& kept = keptHere();
    if (kept.generation != generation || path.size() + body.size() >= LongestKey)
        return std::nullopt;
    const auto found = kept.answers.find(keyOf(path, body));
    if (found == kept.answers.end())
        return std::nullopt;
    return found->second;
}

void AnswerCache::keep(std::string_view path, std::string_view body, std::uint64_t generation,
                       const std::string& answer) const
{
    if (path.size() + body.size() >= LongestKey)
        return;
    Kept& kept = keptHere();
    if (kept.generation != generation || kept.answers.size() >= AnswersKept) {
        kept.answers.clear();
        kept.generation = generation;
    }
    kept.answers.emplace(keyOf(path, body), answer);
}

} // namespace MoxService
