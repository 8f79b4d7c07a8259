#include "engine/net/http_client.h"
#include "online/online_test.h"

#include <openssl/ssl.h>

#include <csignal>

namespace {

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

// Sound in every way, except that nobody vouches for it.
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

class HttpClientTest : public OnlineTest {
protected:
    static std::optional<int> status_of(const std::string& url)
    {
        std::optional<int> result;
        engine::HttpClient::get(url, [&](int status, const std::string&) { result = status; });
        EXPECT_TRUE(step_until([&] { return result.has_value(); }));
        return result;
    }
};

TEST_F(HttpClientTest, SendsNothingToAServerWhoseCertificateIsNotTrusted)
{
    // OpenSSL writes to the socket in a way that raises it when the client has hung up.
    std::signal(SIGPIPE, SIG_IGN);
    const auto context = self_signed_context();
    peer::Inbox heard;
    const LoopbackServer server([&](int socket) {
        const Owned<SSL> session(SSL_new(context.get()), SSL_free);
        SSL_set_fd(session.get(), socket);
        char first = 0;
        heard.add(SSL_accept(session.get()) == 1 && SSL_read(session.get(), &first, 1) == 1 ? "a request" : "nothing");
    });

    EXPECT_EQ(status_of(server.url("https") + "/?user_pass=x"), engine::net_status::no_connection);
    EXPECT_TRUE(log.contains("certificate")) << log.text();
    ASSERT_TRUE(step_until([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard.items().front(), "nothing");
}

TEST_F(HttpClientTest, OpensNothingButHttpAndHttps)
{
    write_asset("private.json", "{}");
    for (const std::string& url : {"file://" + (data_dir.path() / "assets/private.json").string(),
                                   std::string("/kelmar/api.php?type=reg"), std::string()})
        EXPECT_EQ(status_of(url), engine::net_status::no_connection) << url;
}

} // namespace
