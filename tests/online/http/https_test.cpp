#include "engine/net/http_client.h"
#include "engine/net/http_transfer.h"
#include "online/online_test.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <array>
#include <csignal>

namespace {

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

// Its certificate names 127.0.0.1 and is sound in every way, except that nobody vouches for it.
Owned<SSL_CTX> self_signed_context()
{
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

// Answers every request that gets through the handshake with the same response.
class TlsServer {
public:
    explicit TlsServer(std::string response = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello")
        : response_(std::move(response))
    {
        // OpenSSL writes to the socket in a way that raises it when the client has hung up.
        std::signal(SIGPIPE, SIG_IGN);
    }

    std::string url(std::string_view host) const { return fmt::format("https://{}:{}/", host, server_.port()); }

    void put_certificate_into(const std::filesystem::path& folder) const
    {
        X509* certificate = SSL_CTX_get0_certificate(context_.get());
        const auto path = folder / fmt::format("{:08x}.0", X509_subject_name_hash(certificate));
        const Owned<BIO> file(BIO_new_file(path.c_str(), "w"), BIO_free_all);
        PEM_write_bio_X509(file.get(), certificate);
    }

    // For each connection so far, "a request" or "nothing".
    std::vector<std::string> heard(std::size_t connections) const
    {
        EXPECT_TRUE(step_until([&] { return heard_.size() >= connections; }));
        return heard_.items();
    }

private:
    void serve(int socket)
    {
        const Owned<SSL> session(SSL_new(context_.get()), SSL_free);
        SSL_set_fd(session.get(), socket);
        std::array<char, 1024> request{};
        const bool asked =
            SSL_accept(session.get()) == 1 && SSL_read(session.get(), request.data(), request.size()) > 0;
        heard_.add(asked ? "a request" : "nothing");
        if (asked)
            SSL_write(session.get(), response_.data(), static_cast<int>(response_.size()));
    }

    std::string response_;
    Owned<SSL_CTX> context_ = self_signed_context();
    peer::Inbox heard_;
    LoopbackServer server_{[this](int socket) { serve(socket); }};
};

class HttpClientTest : public OnlineTest {
protected:
    static std::optional<int> status_of(const std::string& url)
    {
        std::optional<int> result;
        engine::HttpClient::get(url, [&](int status, const std::string&) { result = status; });
        EXPECT_TRUE(step_until([&] { return result.has_value(); }));
        return result;
    }

    engine::HttpReply get_trusting(const TlsServer& server, const std::string& url)
    {
        server.put_certificate_into(data_dir.path());
        std::optional<engine::HttpReply> result;
        const engine::HttpTransfer transfer({.url = url, .certificate_folder = data_dir.path().string()},
                                            [&](engine::HttpReply reply) { result = std::move(reply); });
        EXPECT_TRUE(step_until([&] { return result.has_value(); }));
        return result.value_or(engine::HttpReply{});
    }
};

TEST_F(HttpClientTest, SendsNothingToAServerWhoseCertificateIsNotTrusted)
{
    const TlsServer server;
    EXPECT_EQ(status_of(server.url("127.0.0.1")), engine::net_status::no_connection);
    EXPECT_TRUE(log.contains("certificate")) << log.text();
    EXPECT_EQ(server.heard(1), Texts{"nothing"});
}

TEST_F(HttpClientTest, AcceptsATrustedCertificateOnlyFromTheHostThatItNames)
{
    const TlsServer server;
    EXPECT_EQ(get_trusting(server, server.url("127.0.0.1")).body, "hello");
    EXPECT_THAT(get_trusting(server, server.url("localhost")).error, testing::HasSubstr("certificate"));
    EXPECT_EQ(server.heard(2), (Texts{"a request", "nothing"}));
}

TEST_F(HttpClientTest, FollowsNoRedirectionFromHttpsToHttp)
{
    FileServer plain;
    plain.put("/open", "in the clear");
    const TlsServer server("HTTP/1.0 302 Found\r\nContent-Length: 0\r\nLocation: " + plain.url() + "/open\r\n\r\n");
    for (const char* scheme : {"https", "HTTPS"})
        EXPECT_FALSE(get_trusting(server, server.url("127.0.0.1").replace(0, 5, scheme)).ok()) << scheme;
    EXPECT_EQ(server.heard(2), (Texts{"a request", "a request"}));
}

TEST_F(HttpClientTest, OpensNothingButHttpAndHttps)
{
    write_asset("private.json", "{}");
    for (const std::string& url : {"file://" + (data_dir.path() / "assets/private.json").string(),
                                   std::string("/kelmar/api.php?type=reg"), std::string()})
        EXPECT_EQ(status_of(url), engine::net_status::no_connection) << url;
}

} // namespace
