// TLS verification is on: an https server on loopback with a self-signed
// certificate is refused, and the lookup falls back to its default.
#include "RemoteTestSupport.h"

#include "services/remote/RemoteManager.h"
#include "services/remote/RemoteUtils.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// Starts an https server on loopback with a freshly made self-signed certificate and requests a
// valid answer from it. Getting the default instead, with a certificate warning, shows that the
// connection was refused because of the certificate.
TEST_F(RemoteFixture, AnHttpsServerWithACertificateNobodyVouchesForIsRefused) {
    std::filesystem::path dir = saveDir / "tls";
    std::filesystem::create_directories(dir);
    std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key + " -out " +
                       cert + " > /dev/null 2>&1";
    // Without a working openssl command the test is skipped, not failed.
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl could not make a test certificate";

    httplib::SSLServer tls(cert.c_str(), key.c_str());
    tls.Get("/geo", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status": "success", "country": "DE"})", "application/json");
    });
    // Binding before the thread starts makes the port known for the address below.
    int port = tls.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { tls.listen_after_bind(); });

    engine::LogCapture log;
    std::optional<GeoDataInfo> answer;
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(Settings("https://127.0.0.1:" + std::to_string(port) + "/geo"),
                                            [&](GeoDataInfo info) { answer = info; });
    RunUntil([&] { return answer.has_value(); });
    // stop() lets the listening thread return so it can be joined. Both come before the ASSERT,
    // since leaving with a joinable thread would terminate the program.
    tls.stop();
    thread.join();

    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->country, "XX");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "certificate"));
}

} // namespace
