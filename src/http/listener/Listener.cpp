#include "http/listener/Listener.h"

#include <microhttpd.h>
#include <strings.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "http/JsonResponse.h"
#include "http/listener/ListeningSocket.h"
#include "http/listener/SocketLoop.h"

namespace http {
namespace {

constexpr unsigned laneCount = 4;
/// Holds a request's headers; bodies only pass through it.
constexpr std::size_t bytesPerConnection = 16 * 1024;
/// A client that is cut off while sending may never see our answer, so a body that is too large is still
/// read and thrown away, unless it is larger than this.
constexpr unsigned long long maxDiscardedBytes = 16 * 1024 * 1024;

/// Each client takes a file descriptor, and the usual allowance of 1,024 is far below what we can serve.
unsigned RaiseConnectionLimit() {
    constexpr rlim_t mostFiles = 65'536;
    constexpr rlim_t filesForOtherUses = 64;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::min(files.rlim_max, mostFiles);
    setrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur - filesForOtherUses;
}

bool StartsWithInAnyCase(const char* text, std::string_view start) {
    return strncasecmp(text, start.data(), start.size()) == 0;
}

/// Goes by the start of the name, to which libmicrohttpd adds a space before the colon, or a folded line.
MHD_Result CountFramingHeader(void* count, MHD_ValueKind, const char* name, const char*) {
    if (StartsWithInAnyCase(name, "Content-Length") || StartsWithInAnyCase(name, "Transfer-Encoding")) {
        ++*static_cast<int*>(count);
    }
    return MHD_YES;
}

/// Whether a proxy in front of us is sure to agree on where the body ends. If it did not, the rest of the
/// body could pass for a request that the proxy has never seen.
bool IsPlainlyFramed(MHD_Connection* connection) {
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length");
    const char* encoding = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Transfer-Encoding");
    const bool chunked = encoding && strcasecmp(encoding, "chunked") == 0;
    int count = 0;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, CountFramingHeader, &count);
    return count == (length || chunked ? 1 : 0);
}

Response BadlyFramed() {
    return ErrorResponse(400, "send either one Content-Length or Transfer-Encoding: chunked");
}
Response TooLarge() {
    return ErrorResponse(413, "the body is too large");
}
Response ShuttingDown() {
    return ErrorResponse(503, "the server is shutting down; try again shortly");
}

}  // namespace

/// One of the threads that watch sockets. Each keeps the clients that it was first to accept.
struct Listener::Lane {
    Listener& listener;
    SocketLoop loop;
};

/// One request, from its first line until its answer is sent. The static functions are libmicrohttpd's way
/// in.
class Listener::Exchange {
public:
    /// The only callback that sees the url before it is decoded, when "%2F" can still be told from "/".
    static void* OnFirstLine(void* lane, const char* url, MHD_Connection* connection) {
        return new Exchange(*static_cast<Lane*>(lane), connection, url ? url : "");
    }

    /// Called for the headers, for each piece of the body, at its end, and once more when a worker is done.
    static MHD_Result OnProgress(void*, MHD_Connection*, const char*, const char* method, const char*,
                                 const char* piece, size_t* pieceSize, void** state) {
        Exchange& exchange = *static_cast<Exchange*>(*state);
        if (!exchange.inHand) return exchange.Begin(method);
        if (*pieceSize > 0) return exchange.Receive({piece, std::exchange(*pieceSize, 0)});
        return exchange.response ? exchange.Answer(*exchange.response) : exchange.Handle();
    }

    static void OnEnd(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        delete static_cast<Exchange*>(std::exchange(*state, nullptr));
    }

private:
    Exchange(Lane& lane, MHD_Connection* connection, const char* url)
        : listener(lane.listener), loop(lane.loop), connection(connection), request{.url = url} {}

    ~Exchange() {
        const std::scoped_lock lock(listener.mutex);
        if (inHand && --listener.requestsInHand == 0) listener.becameIdle.notify_all();
    }

    static MHD_Result AddHeader(void* headers, MHD_ValueKind, const char* name, const char* value) {
        static_cast<Headers*>(headers)->emplace(name, value ? value : "");
        return MHD_YES;
    }

    MHD_Result Begin(const char* method) {
        {
            const std::scoped_lock lock(listener.mutex);
            if (listener.stopping) return Answer(ShuttingDown());
            ++listener.requestsInHand;
            inHand = true;
        }
        // An answer that comes before the body also closes the connection.
        if (!IsPlainlyFramed(connection)) return Answer(BadlyFramed());

        request.method = method;
        MHD_get_connection_values(connection, MHD_HEADER_KIND, AddHeader, &request.headers);
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length");
        return length && std::strtoull(length, nullptr, 10) > maxDiscardedBytes ? Answer(TooLarge())
                                                                                : MHD_YES;
    }

    MHD_Result Receive(std::string_view piece) {
        receivedBytes += piece.size();
        // libmicrohttpd cannot answer in the middle of a body, only hang up.
        if (receivedBytes > maxDiscardedBytes) return MHD_NO;
        if (receivedBytes > listener.settings.maxBodyBytes) response = TooLarge();
        if (!response) request.body += piece;
        return MHD_YES;
    }

    MHD_Result Handle() {
        return listener.settings.isInstant(request) ? Answer(listener.handler(request)) : HandToWorker();
    }

    MHD_Result HandToWorker() {
        const std::scoped_lock lock(listener.mutex);
        if (!listener.workers) return Answer(ShuttingDown());

        // The connection wakes when the callback is let go, so also if the workers drop it uncalled.
        MHD_suspend_connection(connection);
        std::shared_ptr<MHD_Connection> asleep(connection, [&owner = loop](MHD_Connection* suspended) {
            MHD_resume_connection(suspended);
            owner.Wake();
        });
        listener.workers->Send(std::move(request), [this, asleep = std::move(asleep)](Response answer) {
            response = std::move(answer);
        });
        return MHD_YES;
    }

    MHD_Result Answer(const Response& answer) {
        const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> reply(
            MHD_create_response_from_buffer(answer.body.size(), const_cast<char*>(answer.body.data()),
                                            MHD_RESPMEM_MUST_COPY),
            MHD_destroy_response);
        for (const auto& [name, value] : answer.headers) {
            MHD_add_response_header(reply.get(), name.c_str(), value.c_str());
        }
        if (listener.stopping) MHD_add_response_header(reply.get(), "Connection", "close");
        return MHD_queue_response(connection, answer.status, reply.get());
    }

    Listener& listener;
    const SocketLoop& loop;
    MHD_Connection* connection;
    Request request;
    std::optional<Response> response;
    std::size_t receivedBytes = 0;
    bool inHand = false;
};

Listener::Listener(Settings chosen, InProcessTransport::Handler handler)
    : settings(std::move(chosen)),
      handler(handler),
      workers(std::make_unique<InProcessTransport>(std::move(handler), settings.workerCount)) {
    const ListeningSocket socket = ListeningSocket::Open(settings.address);
    url = (settings.tls ? "https://" : "http://") + socket.address;
    const unsigned connectionsEach = RaiseConnectionLimit() / laneCount;
    // A daemon closes the socket that it is given, so each needs a descriptor of its own.
    AddLane(socket.descriptor, connectionsEach);
    while (lanes.size() < laneCount) AddLane(dup(socket.descriptor), connectionsEach);
}

Listener::~Listener() {
    std::unique_lock lock(mutex);
    stopping = true;
    becameIdle.wait_for(lock, settings.gracePeriod, [this] { return requestsInHand == 0; });
    auto lastWorkers = std::move(workers);
    lock.unlock();

    // libmicrohttpd aborts if it is stopped while a connection still waits for a worker.
    lastWorkers.reset();
    lanes.clear();
}

void Listener::AddLane(int socket, unsigned connectionLimit) {
    Lane& lane = *lanes.emplace_back(new Lane{*this});
    const bool secure = settings.tls.has_value();
    Tls tls = settings.tls.value_or(Tls{});
    char versions[] = "NORMAL:-VERS-TLS1.0:-VERS-TLS1.1";
    MHD_OptionItem tlsOptions[] = {{MHD_OPTION_HTTPS_MEM_CERT, 0, tls.certificate.data()},
                                   {MHD_OPTION_HTTPS_MEM_KEY, 0, tls.privateKey.data()},
                                   {MHD_OPTION_HTTPS_PRIORITIES, 0, versions},
                                   {MHD_OPTION_END}};
    const unsigned flags = MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | (secure ? MHD_USE_TLS : 0);
    // clang-format off
    MHD_Daemon* daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, Exchange::OnProgress, nullptr,
        MHD_OPTION_URI_LOG_CALLBACK, Exchange::OnFirstLine, &lane,
        MHD_OPTION_NOTIFY_COMPLETED, Exchange::OnEnd, nullptr,
        MHD_OPTION_LISTEN_SOCKET, socket,
        MHD_OPTION_CONNECTION_LIMIT, connectionLimit,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, bytesPerConnection,
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(settings.idleTimeout.count()),
        secure ? MHD_OPTION_ARRAY : MHD_OPTION_END, tlsOptions,
        MHD_OPTION_END);
    // clang-format on
    if (daemon) return lane.loop.Start(daemon);
    throw std::runtime_error(
        secure ? "cannot start TLS: give a certificate and its own unencrypted key, both as PEM"
               : "cannot start the listener");
}

}  // namespace http
