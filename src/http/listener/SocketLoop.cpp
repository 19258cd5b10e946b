#include "http/listener/SocketLoop.h"

#include <microhttpd.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace http {
namespace {

/// Enough rounds to see an ordinary request through. A daemon that still claims to have work after that many
/// with no news from any socket is most likely spinning, and gets a pause before each further round.
constexpr int eagerRounds = 8;
constexpr int pauseMilliseconds = 2;

int MillisecondsUntilDue(MHD_Daemon* daemon) {
    constexpr MHD_UNSIGNED_LONG_LONG longest = 60'000;
    MHD_UNSIGNED_LONG_LONG milliseconds = longest;
    MHD_get_timeout(daemon, &milliseconds);
    return static_cast<int>(std::min(milliseconds, longest));
}

}  // namespace

SocketLoop::SocketLoop() : wakeSignal(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeSignal < 0) throw std::system_error(errno, std::generic_category(), "cannot start the listener");
}

SocketLoop::~SocketLoop() {
    if (daemon) {
        thread.request_stop();
        Wake();
        thread.join();
        MHD_stop_daemon(daemon);
    }
    close(wakeSignal);
}

void SocketLoop::Start(MHD_Daemon* started) {
    daemon = started;
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void SocketLoop::Wake() const {
    eventfd_write(wakeSignal, 1);
}

void SocketLoop::Run(const std::stop_token& stop) const {
    const int sockets = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
    int quietRounds = 0;
    while (!stop.stop_requested()) {
        MHD_run(daemon);

        const int shortestWait = quietRounds < eagerRounds ? 0 : pauseMilliseconds;
        pollfd watched[] = {{wakeSignal, POLLIN}, {sockets, POLLIN}};
        const bool news = poll(watched, 2, std::max(MillisecondsUntilDue(daemon), shortestWait)) > 0;
        quietRounds = news ? 0 : std::min(quietRounds + 1, eagerRounds);

        eventfd_t wakeCount = 0;
        if (watched[0].revents) eventfd_read(wakeSignal, &wakeCount);
    }
}

}  // namespace http
