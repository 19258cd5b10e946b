#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Clock;

/// Seconds on the world's two clocks.
struct Times {
    double scaled = 0;
    double real = 0;
};

/// What a suspended task waits for. It is tested once a frame, and the task goes on when it says true.
using WaitTest = std::function<bool(Times waited)>;

/// A coroutine that has not begun; `Component::StartTask` runs it. It can await what Waits.h offers, an
/// `Async` and a `TaskHandle`.
///
/// g++ 12 can free a temporary inside a `co_await` expression twice. So name a braced list, a capturing
/// lambda or a `?:` before awaiting it, put the awaited value in a variable before testing it, and take
/// arguments by value.
class [[nodiscard]] Task {
public:
    class promise_type {
    public:
        promise_type() = default;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitTest waitTest;
        Times waitBegan;
    };

    using Coroutine = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Task& operator=(Task other) noexcept;
    ~Task();

    bool IsDone() const { return !coroutine || coroutine.done(); }
    /// Runs to the next wait, if the present one is over. An error ends the task and is logged.
    void ResumeIfDue(const Clock& clock);

private:
    explicit Task(Coroutine handle) : coroutine(handle) {}

    Coroutine coroutine;
};

}  // namespace engine
