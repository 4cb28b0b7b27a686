#include "platform/ThreadHandOff.h"

#include <memory>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define MOXALINE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MOXALINE_THREAD_SANITIZER 1
#endif
#endif

#ifdef MOXALINE_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace {

// The queued call. Qt constructs it in its slot object by moving it there, on the worker, then
// posts it; the release comes at the end of that move, after the slot object's own fields are
// written, so the worker's writes to it are ordered too. The slot's address changes with the
// move; the hand-off's does not, so it is the address both sides name.
class HandOff {
public:
    explicit HandOff(std::function<void()> call) : call_(std::make_unique<std::function<void()>>(std::move(call))) {}
    HandOff(HandOff&& other) noexcept : call_(std::move(other.call_))
    {
#ifdef MOXALINE_THREAD_SANITIZER
        __tsan_release(call_.get());
#endif
    }
    HandOff(const HandOff&) = delete;
    HandOff& operator=(const HandOff&) = delete;
    HandOff& operator=(HandOff&&) = delete;
    // Dropped uncalled (its context went first), it still ends on the receiving side.
    ~HandOff()
    {
#ifdef MOXALINE_THREAD_SANITIZER
        if (call_)
            __tsan_acquire(call_.get());
#endif
    }

    void operator()() const
    {
#ifdef MOXALINE_THREAD_SANITIZER
        __tsan_acquire(call_.get());
#endif
        (*call_)();
    }

private:
    std::unique_ptr<std::function<void()>> call_;
};

} // namespace

void callOnThreadOf(QObject* context, std::function<void()> call)
{
    QMetaObject::invokeMethod(context, HandOff(std::move(call)), Qt::QueuedConnection);
}
