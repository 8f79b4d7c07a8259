#include "engine/net/http_transfer.h"

#include "engine/core/fault.h"

#include <curl/curl.h>

namespace engine {

struct HttpTransfer::Connection {
    explicit Connection(HttpRequest wanted) : request(std::move(wanted))
    {
        require(easy && multi, "libcurl did not start");
        constexpr long most_redirections = 5;
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, most_redirections);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name look-up that is still under way.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stall_timeout.count()));
        set(CURLOPT_BUFFERSIZE, static_cast<long>(CURL_MAX_WRITE_SIZE * 16));
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, this);
        prefer_certificate_folder();
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->data());
        }
        for (const std::string& header : request.headers)
            headers.reset(curl_slist_append(headers.release(), header.c_str()));
        set(CURLOPT_HTTPHEADER, headers.get());
        curl_multi_add_handle(multi.get(), easy.get());
    }

    ~Connection() { curl_multi_remove_handle(multi.get(), easy.get()); }

    template <class Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(easy.get(), option, value);
    }

    // Reading the bundle of all trusted certificates takes longer than a frame; from the folder only one is read.
    void prefer_certificate_folder()
    {
        const char* folder = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &folder);
        if (request.certificate_folder)
            folder = request.certificate_folder->c_str();
        if (!folder)
            return;
        set(CURLOPT_CAPATH, folder);
        set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* owner)
    {
        auto& self = *static_cast<Connection*>(owner);
        if (self.received.size() + count > self.request.largest_reply)
            return 0;
        self.received.append(bytes, count);
        return count;
    }

    HttpReply reply(CURLcode result)
    {
        if (result != CURLE_OK) {
            long request_size = 0;
            curl_easy_getinfo(easy.get(), CURLINFO_REQUEST_SIZE, &request_size);
            return {.error = result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(result),
                    .connected = request_size > 0};
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(received)};
    }

    HttpRequest request;
    std::string received;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

HttpTransfer::HttpTransfer(HttpRequest request, OnReply on_reply)
    : connection_(std::make_unique<Connection>(std::move(request))), on_reply_(std::move(on_reply)),
      polling_(scheduler().every(0, [this](double) { poll(); }))
{
}

HttpTransfer::~HttpTransfer() = default;

double HttpTransfer::progress() const
{
    if (!connection_)
        return 1;
    curl_off_t length = 0;
    curl_easy_getinfo(connection_->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.0, static_cast<double>(connection_->received.size()) / length) : 0;
}

void HttpTransfer::poll()
{
    int unused = 0;
    curl_multi_perform(connection_->multi.get(), &unused);
    const CURLMsg* done = curl_multi_info_read(connection_->multi.get(), &unused);
    if (!done)
        return;

    HttpReply reply = connection_->reply(done->data.result);
    polling_.cancel();
    connection_.reset();
    const OnReply on_reply = std::move(on_reply_);
    on_reply(std::move(reply));
}

} // namespace engine
