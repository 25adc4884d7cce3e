#pragma once
// A multicast callback list for engine components (button clicks, value
// changes). Add returns a token that removes exactly that handler; handlers
// may add or remove handlers while the signal is being raised (removed ones
// are skipped, added ones wait for the next raise).
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token AddListener(Handler handler) {
        _entries.push_back({++_lastToken, std::make_shared<Handler>(std::move(handler))});
        return _lastToken;
    }
    /// Removes the handler of that token; false when it was not there.
    bool RemoveListener(Token token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->token == token) {
                _entries.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { _entries.clear(); }
    int ListenerCount() const { return static_cast<int>(_entries.size()); }

    void Invoke(Args... args) {
        auto snapshot = _entries;
        for (auto& e : snapshot) {
            bool stillThere = false;
            for (auto& live : _entries)
                if (live.token == e.token) { stillThere = true; break; }
            if (stillThere && e.handler && *e.handler) (*e.handler)(args...);
        }
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> _entries;
    Token _lastToken = 0;
};

} // namespace engine
