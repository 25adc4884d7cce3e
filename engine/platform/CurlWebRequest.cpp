/*
 * Runs a GET as a polled transfer on curl's multi interface, with one multi and one easy handle
 * per request. The constructor sets up the first hop through Begin, and bytes move only while the
 * caller polls IsDone. When curl reports the end of a hop, OnTransferEnd either ends the request
 * or points the same easy handle at the redirect target and calls Begin again. Every outcome goes
 * through Finish, which fills the response and frees both handles, so no curl call may follow it.
 */
#include "engine/platform/CurlWebRequest.h"

#include "engine/platform/NetworkAccess.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

std::string SecondsText(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

class CurlOperation final : public IWebOperation {
public:
    CurlOperation(std::string url, WebRequestSettings settings)
        : _url(std::move(url)), _settings(settings), _start(Clock::now()) {
        _multi = curl_multi_init();
        _easy = curl_easy_init();
        // Finish copes with only one of the two handles existing, and the object is then done from
        // its first poll.
        if (!_multi || !_easy) {
            Finish("the HTTP client could not start");
            return;
        }
        Begin();
    }
    ~CurlOperation() override { Release(); }

    bool IsDone() override {
        if (_done) return true;
        // With a 10 s limit this fires after 10.5 s; the half second lets curl report its own
        // timeout first.
        if (Elapsed() > _settings.totalTimeoutSeconds + 0.5) {
            // curl keeps its own timer; this is the backstop when a hop restarts it.
            Finish("timed out after " + SecondsText(_settings.totalTimeoutSeconds));
            return true;
        }
        int running = 0;
        if (curl_multi_perform(_multi, &running) != CURLM_OK) {
            Finish("the HTTP client failed");
            return true;
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
            if (msg->msg == CURLMSG_DONE) OnTransferEnd(msg->data.result);
            // Finish has freed the multi handle by now, so reading another message would use a
            // null handle. After a redirect the loop goes on, and later polls move the new hop.
            if (_done) break;
        }
        return _done;
    }
    const WebResponse& Response() const override { return _response; }
    double Seconds() const override { return _done ? _response.seconds : Elapsed(); }

private:
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

    void Begin() {
        // All hops share one time budget: with a 10 s limit, a redirect that arrives after 4 s
        // leaves the next hop 6 s.
        double left = _settings.totalTimeoutSeconds - Elapsed();
        if (left <= 0) {
            Finish("timed out after " + SecondsText(_settings.totalTimeoutSeconds));
            return;
        }
        // A redirect's own body must neither count towards the next hop's cap nor end up in the
        // final text.
        _body.clear();
        _overCap = false;
        curl_easy_reset(_easy);
        curl_easy_setopt(_easy, CURLOPT_URL, _url.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L); // each hop is checked here
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        long connectMs = static_cast<long>(std::min(_settings.connectTimeoutSeconds, left) * 1000.0);
        // Curl reads 0 as its default connect limit, and as no limit at all for the total time.
        // With 0.0004 s left the cast gives 0, so both are raised to 1 ms.
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, connectMs));
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left * 1000.0)));
        // Stops a transfer whose announced length is too large; Write counts the bytes for answers
        // that announce none.
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_settings.maxBytes));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlOperation::Write);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_USERAGENT, "RagdollDuel/1.0");
        // A local test server is never reached through a proxy.
        if (NetworkAccess::IsLoopback(_url)) curl_easy_setopt(_easy, CURLOPT_NOPROXY, "*");
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) Finish("the HTTP client failed");
        else _attached = true;
    }

    // Curl calls this with each piece of the body. It must be static, as curl takes a plain
    // function pointer, so the object comes in through WRITEDATA. A body of exactly maxBytes still
    // passes.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* op = static_cast<CurlOperation*>(self);
        size_t n = size * count;
        if (static_cast<long long>(op->_body.size() + n) > op->_settings.maxBytes) {
            op->_overCap = true;
            return 0; // aborts the transfer
        }
        op->_body.append(data, n);
        return n;
    }

    void OnTransferEnd(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = status;
        // Tested before the other results, because an abort from Write reaches here as a general
        // write error, which would hide the real reason.
        if (_overCap || result == CURLE_FILESIZE_EXCEEDED) {
            Finish("the answer is over " + std::to_string(_settings.maxBytes) + " bytes");
            return;
        }
        if (result == CURLE_OPERATION_TIMEDOUT) {
            Finish("timed out after " + SecondsText(Elapsed()));
            return;
        }
        if (result != CURLE_OK) {
            Finish(curl_easy_strerror(result));
            return;
        }
        if (status >= 300 && status < 400) {
            char* location = nullptr;
            curl_easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &location);
            // Copied at once, since the pointer belongs to the easy handle, which Begin resets.
            std::string next = location ? location : "";
            if (next.empty()) {
                Finish("HTTP " + std::to_string(status) + " without a usable Location");
                return;
            }
            // Counted before the comparison: with a limit of 3 the third redirect is followed and
            // the fourth fails.
            if (++_redirects > _settings.maxRedirects) {
                Finish("more than " + std::to_string(_settings.maxRedirects) + " redirects");
                return;
            }
            std::string why;
            if (NetworkAccess::Scheme(_url) == "https" && NetworkAccess::Scheme(next) != "https") {
                Finish("refused a redirect from https to " + next);
                return;
            }
            if (!NetworkAccess::Allows(next, &why)) {
                Finish("refused a redirect to " + next + ": " + why);
                return;
            }
            // The handle must leave the multi handle before it gets new options, and adding it
            // again is what starts the next hop.
            curl_multi_remove_handle(_multi, _easy);
            _attached = false;
            _url = next;
            Begin();
            return;
        }
        if (status < 200 || status >= 300) {
            Finish("HTTP " + std::to_string(status));
            return;
        }
        _response.ok = true;
        _response.text = std::move(_body);
        Finish({});
    }

    // An empty error means success and keeps the text. The elapsed time is frozen here, and
    // finalUrl is the last hop tried, not the address first asked for.
    void Finish(std::string error) {
        _response.error = std::move(error);
        if (!_response.error.empty()) _response.text.clear();
        _response.seconds = Elapsed();
        _response.finalUrl = _url;
        _done = true;
        Release();
    }

    // Runs from Finish and again from the destructor; the nulled handles make the second run do
    // nothing. The easy handle is detached before either is cleaned up, the order curl asks for.
    void Release() {
        if (_easy && _multi && _attached) curl_multi_remove_handle(_multi, _easy);
        _attached = false;
        if (_easy) curl_easy_cleanup(_easy);
        if (_multi) curl_multi_cleanup(_multi);
        _easy = nullptr;
        _multi = nullptr;
    }

    std::string _url;
    WebRequestSettings _settings;
    Clock::time_point _start;
    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    bool _attached = false;
    bool _done = false;
    bool _overCap = false;
    int _redirects = 0;
    std::string _body;
    WebResponse _response;
};

} // namespace

CurlWebRequest::CurlWebRequest() {
    // Curl's global setup has to come before any handle is made, and once is enough however many
    // of these objects exist.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::shared_ptr<IWebOperation> CurlWebRequest::Get(const std::string& url, const WebRequestSettings& settings) {
    return std::make_shared<CurlOperation>(url, settings);
}

} // namespace engine
