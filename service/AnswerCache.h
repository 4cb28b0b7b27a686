#pragma once
// The answers of the quick reads (the tables, the counts, the profiles) and the web pages,
// kept until the store changes. Every call that may write ends a generation; an answer is
// reused only within the generation it was read in. With several processes on one store, the
// others' changes end the generation too, as soon as they are heard. The answers are read on
// the workers and reused on the event threads: one map for all, a reuse takes a shared lock.
#include <atomic>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace MoxService {

class AnswerCache {
public:
    // The generation to read in: take it before reading the store.
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }
    // After a call that may have written: every answer kept so far is stale.
    void storeChanged() const { generation_.fetch_add(1, std::memory_order_acq_rel); }

    // False while changes made by other processes may go unheard (PostgresChangeListener):
    // then nothing is answered from the copy.
    void trustCopies(bool trusted) const { trusted_.store(trusted, std::memory_order_release); }
    bool copiesTrusted() const { return trusted_.load(std::memory_order_acquire); }

    // The answer kept for the request in that generation, if any.
    std::optional<std::string> find(std::string_view path, std::string_view body, std::uint64_t generation) const;
    void keep(std::string_view path, std::string_view body, std::uint64_t generation, const std::string& answer) const;

private:
    mutable std::atomic<std::uint64_t> generation_{0};
    mutable std::shared_mutex mutex_;
    mutable std::uint64_t keptGeneration_ = 0;                       // of the answers kept
    mutable std::unordered_map<std::string, std::string> answers_;   // by address and body
    mutable std::atomic<bool> trusted_{true};
};

} // namespace MoxService
