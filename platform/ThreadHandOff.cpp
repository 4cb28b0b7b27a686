#include "platform/ThreadHandOff.h"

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
// posts it; the release comes at the end of each move, so the last one, into the slot object,
// follows every write the worker makes to it. Both sides name the call's own address: the
// receiving side knows it without reading what the worker wrote.
class HandOff {
public:
    explicit HandOff(std::function<void()> call) : call_(std::move(call)) {}
    HandOff(HandOff&& other) noexcept : call_(std::move(other.call_))
    {
#ifdef MOXALINE_THREAD_SANITIZER
        __tsan_release(this);
#endif
    }
    HandOff(const HandOff&) = delete;
    HandOff& operator=(const HandOff&) = delete;
    HandOff& operator=(HandOff&&) = delete;
    // Dropped uncalled (its context went first), it still ends on the receiving side.
    ~HandOff()
    {
#ifdef MOXALINE_THREAD_SANITIZER
        __tsan_acquire(this);
#endif
    }

    void operator()() const
    {
#ifdef MOXALINE_THREAD_SANITIZER
        __tsan_acquire(const_cast<HandOff*>(this));
#endif
        call_();
    }

private:
    std::function<void()> call_;
};

} // namespace

void callOnThreadOf(QObject* context, std::function<void()> call)
{
    QMetaObject::invokeMethod(context, HandOff(std::move(call)), Qt::QueuedConnection);
}
