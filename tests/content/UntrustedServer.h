/*
 * Runs a local HTTPS server on a background thread for as long as the object lives. A fresh key
 * signs its own certificate, the server takes both, and the system picks the port. The constructor
 * returns only once the server is running, so Url() can be used straight away.
 */
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace tesselko {

// Answers every HTTPS request with "{}", under a certificate that it signed itself.
class UntrustedServer {
public:
  UntrustedServer() {
    const auto answer = [](const httplib::Request&, httplib::Response& reply) { reply.body = "{}"; };
    https.Get(".*", answer).Post(".*", answer);
    port = https.bind_to_any_port("127.0.0.1");
    listener = std::thread([this] { https.listen_after_bind(); });
    while (!https.is_running()) std::this_thread::yield();
  }

  ~UntrustedServer() {
    // Stopping ends listen_after_bind(); without it the join below would wait forever.
    https.stop();
    listener.join();
  }

  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port); }

private:
  using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
  using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

  static Certificate SelfSigned(const Key& key) {
    Certificate certificate{X509_new(), X509_free};
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return certificate;
  }

  // Members are initialised in this order, and it matters: the certificate needs the key, and the
  // server needs both.
  Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
  Certificate certificate = SelfSigned(key);
  httplib::SSLServer https{certificate.get(), key.get()};
  int port = 0;
  std::thread listener;
};

}  // namespace tesselko
