#include "engine/json/JsonText.h"

#include <vector>

namespace engine {
namespace {
using json = nlohmann::json;

// A first pass over the text that builds nothing: it knows the JSON path at
// every event, so it can say where a number overflowed or nesting went too
// deep, and it stops there instead of building a tree nothing can use.
class CheckingReader final : public nlohmann::json_sax<json> {
public:
    explicit CheckingReader(int maxDepth) : _maxDepth(maxDepth) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& k) override {
        _frames.back().key = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, ..." reads
        // better without the bracketed id.
        if (!what.empty() && what.front() == '[')
            if (const auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
        Fail(what);
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    struct Frame {
        bool array = false;
        size_t index = 0;
        std::string key;
    };

    std::string Path() const {
        std::string path;
        for (const Frame& f : _frames) {
            if (f.array) path += "[" + std::to_string(f.index) + "]";
            else path += (path.empty() ? "" : ".") + f.key;
        }
        return path;
    }
    void Fail(const std::string& what) {
        const std::string where = Path();
        _error = where.empty() ? what : where + ": " + what;
    }
    bool Value() {
        if (!_frames.empty() && _frames.back().array) ++_frames.back().index;
        return true;
    }
    bool Open(bool array) {
        if (int(_frames.size()) >= _maxDepth) {
            Fail("nested deeper than " + std::to_string(_maxDepth) + " levels");
            return false;
        }
        _frames.push_back({array, 0, {}});
        return true;
    }
    bool Close() {
        _frames.pop_back();
        return Value();
    }

    int _maxDepth;
    std::vector<Frame> _frames;
    std::string _error;
};
} // namespace

std::optional<json> JsonText::Parse(std::string_view text, std::string* error, JsonReadOptions options) {
    try {
        CheckingReader checker(options.maxDepth);
        if (!json::sax_parse(text, &checker, json::input_format_t::json, true, options.allowComments)) {
            *error = checker.Error().empty() ? "not valid JSON" : checker.Error();
            return std::nullopt;
        }
        json doc = json::parse(text, nullptr, false, options.allowComments);
        if (doc.is_discarded()) {
            *error = "not valid JSON";
            return std::nullopt;
        }
        return doc;
    } catch (const std::exception& e) {
        // Nothing above should throw for any input; an allocation failure on
        // a huge document still ends here rather than in the caller.
        *error = e.what();
        return std::nullopt;
    }
}

std::string JsonText::Write(const json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

std::string JsonText::Write(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int JsonText::Depth(const json& value) {
    // Iterative: the values asked about may be the very ones too deep to recurse over.
    int deepest = 0;
    std::vector<std::pair<const json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [v, depth] = pending.back();
        pending.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const json& child : *v) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

} // namespace engine
